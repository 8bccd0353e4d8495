#pragma once
// Placement of an object: local position, rotation (degrees about z) and scale, composed up the parent
// chain. `RectTransform` adds the UI layout rectangle: anchors, pivot, anchored position and size delta.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform : public Component {
public:
    virtual Vector3 localPosition() const { return m_localPosition; }
    virtual void SetLocalPosition(Vector3 v) { m_localPosition = v; }
    Vector3 localScale() const { return m_localScale; }
    void SetLocalScale(Vector3 v) { m_localScale = v; }
    Vector3 localEulerAngles() const { return m_localEuler; }
    void SetLocalEulerAngles(Vector3 v) { m_localEuler = v; }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Vector3 lossyScale() const;
    float rotationZ() const;  // world rotation about z in degrees

    // Maps a point from this transform's local space to world space and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    size_t childCount() const;
    Transform* GetChild(size_t index) const;
    // Finds a descendant by a "/"-separated path of names, inactive ones included.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

protected:
    Vector3 m_localPosition{};
    Vector3 m_localScale{1, 1, 1};
    Vector3 m_localEuler{};
};

class RectTransform final : public Transform {
public:
    // The pivot's place is kept as the anchored position, so it follows the parent's size.
    Vector3 localPosition() const override;
    void SetLocalPosition(Vector3 v) override;

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 p);
    // The rectangle in local space, relative to this object's pivot.
    Rect rect() const;
    // The rectangle in world space (ignores rotation); used for ray casts and layout.
    Rect WorldRect() const;
    Vector2 size() const { return {rect().width, rect().height}; }
    void SetSizeWithCurrentAnchors(bool horizontal, float size);

private:
    Rect ParentRect() const;
    Vector2 AnchorReference() const;
    Vector2 m_anchored{};
};

} // namespace engine

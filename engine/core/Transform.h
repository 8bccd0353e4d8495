#pragma once
// Placement of an object: local position, rotation (degrees about z) and scale, composed up the parent
// chain. `RectTransform` adds the UI layout rectangle: anchors, pivot, anchored position and size delta.
//
// Each transform caches what it derives from its parent chain (its resolved local position, its rectangle
// and its world rectangle). A read checks the cache against the values it was made from, and against the
// parent's cache stamp, so any change (a setter, a write to a public field, a new parent) is seen by the
// next read without anyone having to announce it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>

namespace engine {

class Transform : public Component {
public:
    virtual Vector3 localPosition() const { return m_localPosition; }
    virtual void SetLocalPosition(Vector3 v) {
        m_localPosition = v;
        Touched();
    }
    Vector3 localScale() const { return m_localScale; }
    void SetLocalScale(Vector3 v) {
        m_localScale = v;
        Touched();
    }
    Vector3 localEulerAngles() const { return m_localEuler; }
    void SetLocalEulerAngles(Vector3 v) {
        m_localEuler = v;
        Touched();
    }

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

    // While one is open, each transform checks its cache once and then trusts it: for walks that read
    // many placements and change none (a ray cast over every graphic). A setter called meanwhile ends
    // the trust; a write to a `RectTransform` public field meanwhile is not seen until the scope closes.
    class ReadScope {
    public:
        ReadScope();
        ~ReadScope();
        ReadScope(const ReadScope&) = delete;
        ReadScope& operator=(const ReadScope&) = delete;

    private:
        bool m_outer;
    };

protected:
    friend class GameObject;
    friend class RectTransform;
    // Anything that may change a placement ends the trust of an open `ReadScope`.
    static void Touched() {
        if (s_pass != 0) s_pass = ++s_passes;
    }

    // The values a cache was derived from; any difference makes it stale.
    struct Inputs {
        Vector3 localPosition, localScale, localEuler;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        bool operator==(const Inputs&) const = default;
    };
    // What a ray cast reads comes first, on one cache line.
    struct alignas(64) Cache {
        uint64_t pass = 0;     // the `ReadScope` pass that last checked it
        Rect worldRect;
        bool hasWorldRect = false;
        uint64_t stamp = 0;    // unique over the process: a new one whenever the derived values are remade
        const Transform* parent = nullptr;
        uint64_t parentStamp = 0;
        Vector3 localPosition; // resolved: a rectangle's pivot follows its anchors in the parent's rectangle
        Vector2 anchorReference;
        Rect rect;
        Inputs inputs;
    };
    // The cache, brought up to date along with every ancestor's.
    const Cache& Cached() const;
    Vector3 CachedTransformPoint(Vector3 local) const;
    Vector3 CachedInverseTransformPoint(Vector3 world) const;

    Vector3 m_localPosition{};
    Vector3 m_localScale{1, 1, 1};
    Vector3 m_localEuler{};
    bool m_isRect = false;

private:
    Inputs CurrentInputs() const;
    void Remake(const Transform* parent, uint64_t parentStamp, const Inputs& now) const;

    mutable Cache m_cache;
    static inline uint64_t s_stamps = 0;  // the main thread owns every transform
    static inline uint64_t s_passes = 0;
    static inline uint64_t s_pass = 0;    // 0: no `ReadScope` is open
};

class RectTransform final : public Transform {
public:
    RectTransform() { m_isRect = true; }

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
    friend class Transform;
    Rect ParentRect() const;
    Vector2 m_anchored{};
};

} // namespace engine

#pragma once
// Placement of an object: local position, rotation (degrees about z) and scale, composed up the parent
// chain. `RectTransform` adds the UI layout rectangle: anchors, pivot, anchored position and size delta.
//
// Each transform caches what it derives from its parent chain (its resolved local position, its rectangle
// and its world rectangle). A read checks the cache against the parent's cache stamp, against the flags
// its setters and a new parent raise, and a rectangle's against the public fields it was made from, so
// any change (a setter, a write to a public field, a new parent) is seen by the next read.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>

namespace engine {

class Transform : public Component {
public:
    virtual Vector3 localPosition() const { return m_localPosition; }
    virtual void SetLocalPosition(Vector3 v) {
        m_localPosition = v;
        Changed();
    }
    Vector3 localScale() const { return m_localScale; }
    void SetLocalScale(Vector3 v) {
        m_localScale = v;
        Changed();
    }
    Vector3 localEulerAngles() const { return m_localEuler; }
    void SetLocalEulerAngles(Vector3 v) {
        m_localEuler = v;
        Changed();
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
    // A setter changed a private input. Only setters write those, so they say so instead of having every
    // read compare them; a rectangle's public fields are compared on read.
    void Changed() {
        m_dirty = true;
        Touched();
    }
    // The object moved to another parent: the next read takes the parent from the object again.
    void Reparented() {
        m_stamp = 0;
        Touched();
    }

    // Brings the cache up to date along with every ancestor's; inside a `ReadScope` a second call is one
    // comparison.
    void Validate() const {
        if (s_pass == 0 || m_pass != s_pass) Revalidate();
    }
    // The cached walks below rely on `Validate()` having been called on this transform first.
    Vector3 CachedTransformPoint(Vector3 local) const;
    Vector3 CachedInverseTransformPoint(Vector3 world) const;

    Vector3 m_localPosition{};
    Vector3 m_localScale{1, 1, 1};
    Vector3 m_localEuler{};

private:
    // The public fields of a rectangle, as the cache last saw them.
    struct RectInputs {
        Vector2 anchorMin, anchorMax, pivot, sizeDelta;
        bool operator==(const RectInputs&) const = default;
    };
    void Revalidate() const;
    void Remake(const Transform* parent, uint64_t parentStamp) const;

    // Derived from the parent chain and only read when something is remade or placed.
    mutable Vector3 m_resolvedPosition;  // a rectangle's pivot follows its anchors in the parent's rectangle
    mutable Vector2 m_anchorReference;
    mutable Rect m_rect;

    // What every read checks and what a ray cast reads, from here on: a rectangle's public fields follow
    // right after (in the tail of this class), so checking a rectangle touches two cache lines.
    alignas(64) mutable uint64_t m_pass = 0;  // the `ReadScope` pass that last checked it
    mutable Rect m_worldRect;
    mutable uint64_t m_stamp = 0;             // unique over the process: new whenever the cache is remade
    mutable const Transform* m_parent = nullptr;  // valid while `m_stamp` is not 0
    mutable uint64_t m_parentStamp = 0;
    mutable bool m_hasWorldRect = false;
    mutable bool m_dirty = true;
    bool m_isRect = false;
    mutable RectInputs m_made;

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
    Rect WorldRect() const {
        Validate();
        return m_hasWorldRect ? m_worldRect : MakeWorldRect();
    }
    Vector2 size() const { return {rect().width, rect().height}; }
    void SetSizeWithCurrentAnchors(bool horizontal, float size);

private:
    friend class Transform;
    Rect ParentRect() const;
    Rect MakeWorldRect() const;
    Vector2 m_anchored{};
};

} // namespace engine

/*
 * Computes placements lazily and caches them per transform. Setters only raise flags; the next
 * read calls Validate, which refreshes ancestors first and remakes this cache if its inputs
 * changed. The Cached functions then walk up m_parent without checking again. Stamps carry a
 * change downwards: a remade parent gets a new one, which its children notice on their own next
 * read. The counters are plain statics, so all of this belongs on one thread.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <cmath>

namespace engine {

namespace {
Vector3 Rotate(Vector3 v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * Mathf::Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
// An axis scaled to zero has no inverse; its coordinate becomes 0 instead of infinity or NaN.
float SafeDiv(float a, float b) { return b == 0 ? 0 : a / b; }
} // namespace

Transform* Transform::parent() const {
    auto* p = gameObject().parent();
    return p ? &p->transform() : nullptr;
}

Transform::ReadScope::ReadScope() : m_outer(s_pass == 0) {
    // Only the outermost scope starts and ends a pass. Pass numbers keep rising, so a mark left by
    // an earlier scope never matches a later one.
    if (m_outer) s_pass = ++s_passes;
}

Transform::ReadScope::~ReadScope() {
    if (m_outer) s_pass = 0;
}

void Transform::Revalidate() const {
    // The cached parent holds until Reparented zeroes the stamp; after that it is asked from the
    // object again.
    const Transform* par = m_stamp != 0 ? m_parent : parent();
    uint64_t parentStamp = 0;
    if (par) {
        // The parent goes first, since its stamp may change in the process. If it moves from 5 to
        // 8, a child that stored 5 is remade and takes a new stamp itself, which reaches the
        // grandchildren.
        par->Validate();
        parentStamp = par->m_stamp;
    }
    // Stamps are never reused, so an equal stamp proves the parent's placement (and the whole chain
    // above it) is the one this cache was made from.
    bool stale = m_stamp == 0 || m_dirty || parentStamp != m_parentStamp;
    if (!stale && m_isRect) {
        auto& rt = static_cast<const RectTransform&>(*this);
        stale = !(m_made == RectInputs{rt.anchorMin, rt.anchorMax, rt.pivot, rt.sizeDelta});
    }
    if (stale) Remake(par, parentStamp);
    m_pass = s_pass;
}

void Transform::Remake(const Transform* par, uint64_t parentStamp) const {
    m_parent = par;
    m_parentStamp = parentStamp;
    m_stamp = ++s_stamps;
    m_hasWorldRect = false;
    m_dirty = false;
    if (!m_isRect) {
        m_resolvedPosition = m_localPosition;
        return;
    }
    auto& rt = static_cast<const RectTransform&>(*this);
    const RectInputs now{rt.anchorMin, rt.anchorMax, rt.pivot, rt.sizeDelta};
    m_made = now;
    Rect p = par && par->m_isRect ? par->m_rect : Rect{};
    // In a parent 200 wide with a centred pivot (p.x = -100), anchors 0 to 1 and a sizeDelta of
    // -20 give a width of 180. With a pivot of 0.5 the anchor reference is -100 + 0.5 * 200 = 0,
    // and the rectangle starts at -90.
    float w = (now.anchorMax.x - now.anchorMin.x) * p.width + now.sizeDelta.x;
    float h = (now.anchorMax.y - now.anchorMin.y) * p.height + now.sizeDelta.y;
    m_rect = {-now.pivot.x * w, -now.pivot.y * h, w, h};
    float ax = now.anchorMin.x + (now.anchorMax.x - now.anchorMin.x) * now.pivot.x;
    float ay = now.anchorMin.y + (now.anchorMax.y - now.anchorMin.y) * now.pivot.y;
    m_anchorReference = {p.x + ax * p.width, p.y + ay * p.height};
    m_resolvedPosition = {m_anchorReference.x + rt.m_anchored.x, m_anchorReference.y + rt.m_anchored.y, m_localPosition.z};
}

Vector3 Transform::CachedTransformPoint(Vector3 v) const {
    // Scale, then rotation, then offset gives a point in the parent's space; the recursion repeats
    // this up to the root.
    Vector3 p = m_resolvedPosition + Rotate(Vector3::Scale(m_localScale, v), m_localEuler.z);
    return m_parent ? m_parent->CachedTransformPoint(p) : p;
}

Vector3 Transform::CachedInverseTransformPoint(Vector3 w) const {
    // Ancestors are undone first, from the root down, then this transform's offset, rotation and
    // scale in the reverse order of CachedTransformPoint.
    Vector3 p = m_parent ? m_parent->CachedInverseTransformPoint(w) : w;
    Vector3 r = Rotate(p - m_resolvedPosition, -m_localEuler.z);
    Vector3 s = m_localScale;
    return {SafeDiv(r.x, s.x), SafeDiv(r.y, s.y), SafeDiv(r.z, s.z)};
}

Vector3 Transform::TransformPoint(Vector3 v) const {
    Validate();
    return CachedTransformPoint(v);
}

Vector3 Transform::InverseTransformPoint(Vector3 w) const {
    Validate();
    return CachedInverseTransformPoint(w);
}

Vector3 Transform::position() const {
    Validate();
    // The resolved position is already in the parent's space, so this transform's own rotation and
    // scale play no part.
    return m_parent ? m_parent->CachedTransformPoint(m_resolvedPosition) : m_resolvedPosition;
}

void Transform::SetPosition(Vector3 world) {
    Validate();
    // The call is virtual: a rectangle turns the local position into an anchored one.
    SetLocalPosition(m_parent ? m_parent->CachedInverseTransformPoint(world) : world);
}

Vector3 Transform::lossyScale() const {
    auto* par = parent();
    return par ? Vector3::Scale(par->lossyScale(), m_localScale) : m_localScale;
}

float Transform::rotationZ() const {
    auto* par = parent();
    // A plain sum that is not wrapped: 350 under a parent at 20 gives 370.
    return (par ? par->rotationZ() : 0.0f) + m_localEuler.z;
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
    gameObject().SetParent(p ? &p->gameObject() : nullptr, worldPositionStays);
}

size_t Transform::childCount() const { return gameObject().childCount(); }

Transform* Transform::GetChild(size_t index) const {
    auto* c = gameObject().GetChild(index);
    return c ? &c->transform() : nullptr;
}

// An empty path returns this transform. Each step takes the first child with a matching name and
// never backtracks, so "a/b" fails if the first "a" has no "b", even when a second "a" does.
Transform* Transform::Find(std::string_view path) const {
    const GameObject* cur = &gameObject();
    while (!path.empty()) {
        auto slash = path.find('/');
        auto name = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (size_t i = 0; i < cur->childCount(); ++i) {
            if (cur->GetChild(i)->GetName() == name) {
                next = cur->GetChild(i);
                break;
            }
        }
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return &cur->transform();
}

int Transform::GetSiblingIndex() const { return gameObject().GetSiblingIndex(); }
void Transform::SetSiblingIndex(int index) { gameObject().SetSiblingIndex(index); }
void Transform::SetAsLastSibling() { gameObject().SetSiblingIndex(1 << 30); }

Rect RectTransform::ParentRect() const {
    Validate();
    return m_parent && m_parent->m_isRect ? m_parent->m_rect : Rect{};
}

Vector3 RectTransform::localPosition() const {
    Validate();
    return m_resolvedPosition;
}

void RectTransform::SetLocalPosition(Vector3 v) {
    // The anchor reference has to be current before it is subtracted. With the reference at x =
    // 100, a local x of 80 is stored as an anchored x of -20.
    Validate();
    m_anchored = {v.x - m_anchorReference.x, v.y - m_anchorReference.y};
    m_localPosition.z = v.z;
    Changed();
}

Vector2 RectTransform::anchoredPosition() const { return m_anchored; }

void RectTransform::SetAnchoredPosition(Vector2 p) {
    // Layouts put many objects where they already are every frame; only a move touches the caches.
    if (p == m_anchored) return;
    m_anchored = p;
    Changed();
}

Rect RectTransform::rect() const {
    Validate();
    return m_rect;
}

// Expects a validated cache, as WorldRect ensures. Taking the minimum and absolute difference of
// two opposite corners keeps the size positive under a negative scale: at -1, corners -50 and 50
// swap, yet x stays -50 and the width 100. The result holds until Remake clears the flag.
Rect RectTransform::MakeWorldRect() const {
    Vector3 a = CachedTransformPoint({m_rect.x, m_rect.y, 0});
    Vector3 b = CachedTransformPoint({m_rect.xMax(), m_rect.yMax(), 0});
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    m_hasWorldRect = true;
    m_worldRect = {x0, y0, std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    return m_worldRect;
}

void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float size) {
    // Solves the size formula in Remake for sizeDelta: a size of 180 with anchors 0 to 1 in a
    // parent 200 wide stores -20.
    Rect p = ParentRect();
    if (horizontal)
        sizeDelta.x = size - (anchorMax.x - anchorMin.x) * p.width;
    else
        sizeDelta.y = size - (anchorMax.y - anchorMin.y) * p.height;
    // No dirty flag is needed, as reads compare sizeDelta themselves; this only makes an open
    // ReadScope check again.
    Touched();
}

} // namespace engine

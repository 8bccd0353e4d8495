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
float SafeDiv(float a, float b) { return b == 0 ? 0 : a / b; }
} // namespace

Transform* Transform::parent() const {
    auto* p = gameObject().parent();
    return p ? &p->transform() : nullptr;
}

Transform::ReadScope::ReadScope() : m_outer(s_pass == 0) {
    if (m_outer) s_pass = ++s_passes;
}

Transform::ReadScope::~ReadScope() {
    if (m_outer) s_pass = 0;
}

Transform::Inputs Transform::CurrentInputs() const {
    Inputs now;
    now.localPosition = m_localPosition;
    now.localScale = m_localScale;
    now.localEuler = m_localEuler;
    if (m_isRect) {
        auto& rt = static_cast<const RectTransform&>(*this);
        now.anchorMin = rt.anchorMin;
        now.anchorMax = rt.anchorMax;
        now.pivot = rt.pivot;
        now.sizeDelta = rt.sizeDelta;
        now.anchored = rt.m_anchored;
    }
    return now;
}

const Transform::Cache& Transform::Cached() const {
    if (s_pass != 0 && m_cache.pass == s_pass) return m_cache;
    const Transform* par = parent();
    uint64_t parentStamp = par ? par->Cached().stamp : 0;
    Inputs now = CurrentInputs();
    // Stamps are never reused, so an equal stamp proves the parent's placement (and the whole chain
    // above it) is the one this cache was made from, even if an object was freed and another took its
    // address.
    if (m_cache.stamp == 0 || par != m_cache.parent || parentStamp != m_cache.parentStamp || !(now == m_cache.inputs))
        Remake(par, parentStamp, now);
    m_cache.pass = s_pass;
    return m_cache;
}

void Transform::Remake(const Transform* par, uint64_t parentStamp, const Inputs& now) const {
    Cache& c = m_cache;
    c.inputs = now;
    c.parent = par;
    c.parentStamp = parentStamp;
    c.stamp = ++s_stamps;
    c.hasWorldRect = false;
    if (!m_isRect) {
        c.localPosition = now.localPosition;
        return;
    }
    Rect p = par && par->m_isRect ? par->m_cache.rect : Rect{};
    float w = (now.anchorMax.x - now.anchorMin.x) * p.width + now.sizeDelta.x;
    float h = (now.anchorMax.y - now.anchorMin.y) * p.height + now.sizeDelta.y;
    c.rect = {-now.pivot.x * w, -now.pivot.y * h, w, h};
    float ax = now.anchorMin.x + (now.anchorMax.x - now.anchorMin.x) * now.pivot.x;
    float ay = now.anchorMin.y + (now.anchorMax.y - now.anchorMin.y) * now.pivot.y;
    c.anchorReference = {p.x + ax * p.width, p.y + ay * p.height};
    c.localPosition = {c.anchorReference.x + now.anchored.x, c.anchorReference.y + now.anchored.y, now.localPosition.z};
}

// The cached walks below rely on `Cached()` having been called on this transform first.
Vector3 Transform::CachedTransformPoint(Vector3 v) const {
    Vector3 p = m_cache.localPosition + Rotate(Vector3::Scale(m_cache.inputs.localScale, v), m_cache.inputs.localEuler.z);
    return m_cache.parent ? m_cache.parent->CachedTransformPoint(p) : p;
}

Vector3 Transform::CachedInverseTransformPoint(Vector3 w) const {
    Vector3 p = m_cache.parent ? m_cache.parent->CachedInverseTransformPoint(w) : w;
    Vector3 r = Rotate(p - m_cache.localPosition, -m_cache.inputs.localEuler.z);
    Vector3 s = m_cache.inputs.localScale;
    return {SafeDiv(r.x, s.x), SafeDiv(r.y, s.y), SafeDiv(r.z, s.z)};
}

Vector3 Transform::TransformPoint(Vector3 v) const {
    Cached();
    return CachedTransformPoint(v);
}

Vector3 Transform::InverseTransformPoint(Vector3 w) const {
    Cached();
    return CachedInverseTransformPoint(w);
}

Vector3 Transform::position() const {
    const Cache& c = Cached();
    return c.parent ? c.parent->CachedTransformPoint(c.localPosition) : c.localPosition;
}

void Transform::SetPosition(Vector3 world) {
    const Cache& c = Cached();
    SetLocalPosition(c.parent ? c.parent->CachedInverseTransformPoint(world) : world);
}

Vector3 Transform::lossyScale() const {
    auto* par = parent();
    return par ? Vector3::Scale(par->lossyScale(), m_localScale) : m_localScale;
}

float Transform::rotationZ() const {
    auto* par = parent();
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
    const Transform* par = Cached().parent;
    return par && par->m_isRect ? static_cast<const RectTransform*>(par)->m_cache.rect : Rect{};
}

Vector3 RectTransform::localPosition() const { return Cached().localPosition; }

void RectTransform::SetLocalPosition(Vector3 v) {
    Vector2 ref = Cached().anchorReference;
    m_anchored = {v.x - ref.x, v.y - ref.y};
    m_localPosition.z = v.z;
    Touched();
}

Vector2 RectTransform::anchoredPosition() const { return m_anchored; }

void RectTransform::SetAnchoredPosition(Vector2 p) {
    m_anchored = p;
    Touched();
}

Rect RectTransform::rect() const { return Cached().rect; }

Rect RectTransform::WorldRect() const {
    const Cache& c = Cached();
    if (!c.hasWorldRect) {
        Rect r = c.rect;
        Vector3 a = CachedTransformPoint({r.x, r.y, 0});
        Vector3 b = CachedTransformPoint({r.xMax(), r.yMax(), 0});
        float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
        m_cache.hasWorldRect = true;
        m_cache.worldRect = {x0, y0, std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    }
    return c.worldRect;
}

void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float size) {
    Rect p = ParentRect();
    if (horizontal)
        sizeDelta.x = size - (anchorMax.x - anchorMin.x) * p.width;
    else
        sizeDelta.y = size - (anchorMax.y - anchorMin.y) * p.height;
    Touched();
}

} // namespace engine

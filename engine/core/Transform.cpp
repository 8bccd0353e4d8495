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

Vector3 Transform::TransformPoint(Vector3 v) const {
    Vector3 p = localPosition() + Rotate(Vector3::Scale(m_localScale, v), m_localEuler.z);
    auto* par = parent();
    return par ? par->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 w) const {
    auto* par = parent();
    Vector3 p = par ? par->InverseTransformPoint(w) : w;
    Vector3 r = Rotate(p - localPosition(), -m_localEuler.z);
    return {SafeDiv(r.x, m_localScale.x), SafeDiv(r.y, m_localScale.y), SafeDiv(r.z, m_localScale.z)};
}

Vector3 Transform::position() const {
    auto* par = parent();
    return par ? par->TransformPoint(localPosition()) : localPosition();
}

void Transform::SetPosition(Vector3 world) {
    auto* par = parent();
    SetLocalPosition(par ? par->InverseTransformPoint(world) : world);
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
    auto* par = parent();
    auto* rt = par ? dynamic_cast<RectTransform*>(par) : nullptr;
    return rt ? rt->rect() : Rect{};
}

Vector2 RectTransform::AnchorReference() const {
    Rect p = ParentRect();
    float ax = anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x;
    float ay = anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y;
    return {p.x + ax * p.width, p.y + ay * p.height};
}

Vector3 RectTransform::localPosition() const {
    Vector2 ref = AnchorReference();
    return {ref.x + m_anchored.x, ref.y + m_anchored.y, m_localPosition.z};
}

void RectTransform::SetLocalPosition(Vector3 v) {
    Vector2 ref = AnchorReference();
    m_anchored = {v.x - ref.x, v.y - ref.y};
    m_localPosition.z = v.z;
}

Vector2 RectTransform::anchoredPosition() const { return m_anchored; }
void RectTransform::SetAnchoredPosition(Vector2 p) { m_anchored = p; }

Rect RectTransform::rect() const {
    Rect p = ParentRect();
    float w = (anchorMax.x - anchorMin.x) * p.width + sizeDelta.x;
    float h = (anchorMax.y - anchorMin.y) * p.height + sizeDelta.y;
    return {-pivot.x * w, -pivot.y * h, w, h};
}

Rect RectTransform::WorldRect() const {
    Rect r = rect();
    Vector3 a = TransformPoint({r.x, r.y, 0});
    Vector3 b = TransformPoint({r.xMax(), r.yMax(), 0});
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float size) {
    Rect p = ParentRect();
    if (horizontal)
        sizeDelta.x = size - (anchorMax.x - anchorMin.x) * p.width;
    else
        sizeDelta.y = size - (anchorMax.y - anchorMin.y) * p.height;
}

} // namespace engine

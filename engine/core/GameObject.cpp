#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>
#include <unordered_set>

namespace engine {

namespace {
const Log s_log("engine");
}

GameObject::GameObject(std::string name, Scene* scene, bool rect) : m_name(std::move(name)), m_isRect(rect), m_scene(scene) {
    std::unique_ptr<Transform> t = rect ? std::unique_ptr<Transform>(new RectTransform()) : std::unique_ptr<Transform>(new Transform());
    t->m_gameObject = this;
    t->m_awoken = true;
    m_transform = t.get();
    m_components.push_back(std::move(t));
}

GameObject::~GameObject() {
    MarkDead();
    m_children.clear();
    m_components.clear();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->m_gameObject = this;
    m_heldRoles |= c->roles();
    m_components.push_back(std::move(component));
    if (!m_activeInHierarchy) return;
    c->m_awoken = true;
    c->Awake();
    if (auto* b = dynamic_cast<Behaviour*>(c); b && b->m_enabled && !b->m_destroyMarked && m_activeInHierarchy) b->EnableNow();
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && m_activeSelf;
    if (now == m_activeInHierarchy) return;
    m_activeInHierarchy = now;
    if (now) {
        // Components may add components or children from their hooks: walk by index.
        for (size_t i = 0; i < m_components.size() && m_activeInHierarchy; ++i) {
            Component* c = m_components[i].get();
            if (c->m_destroyMarked) continue;
            if (!c->m_awoken) {
                c->m_awoken = true;
                c->Awake();
            }
            if (auto* b = dynamic_cast<Behaviour*>(c); b && b->m_enabled && m_activeInHierarchy) b->EnableNow();
        }
    } else {
        for (size_t i = 0; i < m_components.size(); ++i) {
            if (auto* b = dynamic_cast<Behaviour*>(m_components[i].get())) b->DisableNow(true);
        }
    }
    for (size_t i = 0; i < m_children.size(); ++i) m_children[i]->UpdateActiveInHierarchy(m_activeInHierarchy);
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    UpdateActiveInHierarchy(m_parent ? m_parent->m_activeInHierarchy : true);
}

std::vector<std::unique_ptr<GameObject>>& GameObject::SiblingList() {
    return m_parent ? m_parent->m_children : m_scene->m_roots;
}

int GameObject::GetSiblingIndex() const {
    auto& list = const_cast<GameObject*>(this)->SiblingList();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = SiblingList();
    int cur = GetSiblingIndex();
    if (cur < 0) return;
    int target = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (target == cur) return;
    // A rotation over the span between the two places moves only the entries in it.
    if (target < cur)
        std::rotate(list.begin() + target, list.begin() + cur, list.begin() + cur + 1);
    else
        std::rotate(list.begin() + cur, list.begin() + cur + 1, list.begin() + target + 1);
    s_siblingMoves += static_cast<std::uint64_t>(std::abs(target - cur) + 1);
}

void GameObject::PlaceChildren(int index, std::span<GameObject* const> block) {
    std::unordered_set<const GameObject*> wanted;
    for (auto* child : block) {
        if (child && child->m_parent == this) wanted.insert(child);
    }
    if (wanted.empty()) return;
    std::vector<std::unique_ptr<GameObject>> rest;
    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> taken;
    rest.reserve(m_children.size());
    for (auto& child : m_children) {
        if (wanted.contains(child.get())) {
            const GameObject* key = child.get();
            taken.emplace(key, std::move(child));
        } else {
            rest.push_back(std::move(child));
        }
    }
    const size_t at = std::clamp<size_t>(static_cast<size_t>(std::max(index, 0)), 0, rest.size());
    m_children.clear();
    m_children.reserve(rest.size() + taken.size());
    for (size_t i = 0; i < at; ++i) m_children.push_back(std::move(rest[i]));
    for (auto* child : block) {
        auto it = child ? taken.find(child) : taken.end();
        if (it == taken.end()) continue;
        m_children.push_back(std::move(it->second));
        taken.erase(it);
    }
    for (size_t i = at; i < rest.size(); ++i) m_children.push_back(std::move(rest[i]));
    s_siblingMoves += m_children.size();
}

void GameObject::SetSceneRecursive(Scene* scene) {
    m_scene = scene;
    for (auto& c : m_children) c->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == m_parent) return;
    for (GameObject* p = newParent; p; p = p->m_parent) {
        if (p == this) {
            s_log.Error("'{}' cannot become a child of its own descendant", m_name);
            return;
        }
    }
    Vector3 worldPos = m_transform->position();
    Vector3 worldScale = m_transform->lossyScale();
    float worldRot = m_transform->rotationZ();

    auto& from = SiblingList();
    auto it = std::find_if(from.begin(), from.end(), [this](auto& p) { return p.get() == this; });
    auto owned = std::move(*it);
    from.erase(it);
    m_parent = newParent;
    m_transform->Reparented();
    if (newParent) {
        newParent->m_children.push_back(std::move(owned));
        if (newParent->m_scene != m_scene) SetSceneRecursive(newParent->m_scene);
    } else {
        m_scene->m_roots.push_back(std::move(owned));
    }

    if (worldPositionStays) {
        Vector3 parentScale = newParent ? newParent->transform().lossyScale() : Vector3::One();
        float parentRot = newParent ? newParent->transform().rotationZ() : 0.0f;
        auto div = [](float a, float b) { return b == 0 ? 0 : a / b; };
        m_transform->SetLocalScale({div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y), div(worldScale.z, parentScale.z)});
        auto e = m_transform->localEulerAngles();
        e.z = worldRot - parentRot;
        m_transform->SetLocalEulerAngles(e);
        m_transform->SetPosition(worldPos);
    }
    UpdateActiveInHierarchy(newParent ? newParent->m_activeInHierarchy : true);
}

void Destroy(GameObject* object) {
    if (!object || !object->IsAlive() || object->IsMarkedForDestroy()) return;
    World::Current()->MarkForDestroy(*object);
}

void Destroy(Component* component) {
    if (!component || !component->IsAlive()) return;
    if (dynamic_cast<Transform*>(component)) {
        s_log.Error("a transform cannot be destroyed; destroy its object instead");
        return;
    }
    World::Current()->MarkForDestroy(*component);
}

void DestroyImmediate(GameObject* object) {
    if (!object || !object->IsAlive()) return;
    World::Current()->DestroyImmediateObject(*object);
}

} // namespace engine

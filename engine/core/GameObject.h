#pragma once
// An object in a scene: name, tag, active flag, a transform, children in sibling order and components.
// Owned by its parent or its scene; `Destroy` frees it at the end of the frame.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Scene;
class GameObject;
void DontDestroyOnLoad(GameObject& object);

class GameObject final : public Object {
public:
    ~GameObject() override;

    const std::string& GetName() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    Transform& transform() const { return *m_transform; }
    RectTransform* rectTransform() const { return m_isRect ? static_cast<RectTransform*>(m_transform) : nullptr; }
    Scene* scene() const { return m_scene; }
    GameObject* parent() const { return m_parent; }
    // Moves the object under `parent` (null: a root of its scene). With `worldPositionStays` its world
    // placement is kept; otherwise its local values are.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    size_t childCount() const { return m_children.size(); }
    GameObject* GetChild(size_t index) const { return index < m_children.size() ? m_children[index].get() : nullptr; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    // Puts `block`, children of this object in the order given, together at `index` among the children
    // not in it (clamped), in one pass over the child list: a cell list filled one by one in front of its
    // earlier cells places them all at once instead of shifting the list on every cell. Entries that are
    // null, repeated or not children of this object are left out.
    void PlaceChildren(int index, std::span<GameObject* const> block);
    // Child-list entries moved by sibling-order changes since the process started (a cost measure).
    static std::uint64_t SiblingMoves() { return s_siblingMoves; }
    bool IsMarkedForDestroy() const { return m_destroyMarked; }
    // Whether a component attached here ever had the role bit `role` (`Component::RoleBit`). Bits are only
    // added, so a false answer is certain and lets per-frame walks up a hierarchy skip the object.
    bool MayHoldRole(uint8_t role) const { return (m_heldRoles & role) != 0; }

    template <class T, class... A>
    T& AddComponent(A&&... args) {
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : m_components) {
            if (c->m_destroyMarked) continue;
            if (auto* t = As<T>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : m_components) {
            if (auto* t = As<T>(c.get()); t && !c->m_destroyMarked) out.push_back(t);
        }
        return out;
    }
    // Calls `f(T&)` for each live component of type T, in order, without collecting them first (for
    // look-ups made every frame).
    template <class T, class F>
    void ForEachComponent(F&& f) const {
        for (auto& c : m_components) {
            if (auto* t = As<T>(c.get()); t && !c->m_destroyMarked) f(*t);
        }
    }
    // Depth-first in hierarchy order, this object first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !m_activeInHierarchy) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : m_children) {
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->m_parent) {
            if (auto* t = g->GetComponent<T>()) return t;
        }
        return nullptr;
    }

    // Visits this object and every descendant, depth-first in sibling order.
    template <class F>
    void ForEachInHierarchy(F&& f) {
        f(*this);
        for (size_t i = 0; i < m_children.size(); ++i) m_children[i]->ForEachInHierarchy(f);
    }

private:
    friend class Scene;
    friend void DontDestroyOnLoad(GameObject& object);
    friend class World;
    friend class Transform;
    friend class Component;
    GameObject(std::string name, Scene* scene, bool rect);

    // The component as a T, or null. The transform is a `Transform` or a `RectTransform` and nothing
    // else, so for any other T it is passed over without a type check (each check compares type names);
    // a class that marks itself in `roles()` offers `FastCast` and needs none either.
    template <class T>
    T* As(Component* c) const {
        if constexpr (!std::is_base_of_v<T, RectTransform>) {
            if (c == m_transform) return nullptr;
        }
        if constexpr (requires { { T::FastCast(c) } -> std::same_as<std::remove_cv_t<T>*>; })
            return T::FastCast(c);
        else
            return dynamic_cast<T*>(c);
    }

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !m_activeInHierarchy) return;
        for (auto& c : m_components) {
            if (auto* t = As<T>(c.get()); t && !c->m_destroyMarked) out.push_back(t);
        }
        for (auto& child : m_children) child->CollectInChildren<T>(out, includeInactive);
    }

    void Attach(std::unique_ptr<Component> component);
    void UpdateActiveInHierarchy(bool parentActive);
    void SetSceneRecursive(Scene* scene);
    std::vector<std::unique_ptr<GameObject>>& SiblingList();

    std::string m_name;
    // What a ray cast reads of every object fills exactly the second cache line (the base and the name
    // fill the first), so a walk over thousands of objects loads one line of each.
    alignas(64) bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_destroyMarked = false;
    bool m_isRect = false;  // the transform is a `RectTransform` (kept here: ray casts ask on every object)
    uint8_t m_heldRoles = 0;  // every role bit of every component ever attached
    Transform* m_transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
    std::vector<std::unique_ptr<GameObject>> m_children;
    GameObject* m_parent = nullptr;
    Scene* m_scene = nullptr;
    std::string m_tag = "Untagged";

    static inline std::uint64_t s_siblingMoves = 0;  // the main thread owns every object
};

// Deferred destruction: the object (or component) is freed after the current frame's last phase.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Frees at once: hooks run now and every `Ref` reads null on return.
void DestroyImmediate(GameObject* object);

template <class T> T* Component::GetComponent() const { return m_gameObject->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return m_gameObject->GetComponentInParent<T>(); }

} // namespace engine

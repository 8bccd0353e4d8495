#pragma once
// An object in a scene: name, tag, active flag, a transform, children in sibling order and components.
// Owned by its parent or its scene; `Destroy` frees it at the end of the frame.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Scene;
class GameObject;
void DontDestroyOnLoad(GameObject& object);

// The children of an object, or the roots of a scene, in sibling order, owned. Kept as a gap buffer: the
// free room of the array stays where the last insertion or removal was, so a run of insertions at one
// place (a list filled one cell at a time in front of its earlier cells) moves no entries, where a plain
// array shifts every entry behind the place each time. Reads by index and in order cost as in an array.
class ChildList {
public:
    ChildList() = default;
    ChildList(const ChildList&) = delete;
    ChildList& operator=(const ChildList&) = delete;
    ~ChildList() { Clear(); }

    size_t size() const { return m_slots.size() - (m_gapEnd - m_gapBegin); }
    bool empty() const { return size() == 0; }
    GameObject* operator[](size_t index) const { return m_slots[index < m_gapBegin ? index : index + (m_gapEnd - m_gapBegin)]; }
    GameObject* back() const { return (*this)[size() - 1]; }
    // The entry's index, or -1.
    int IndexOf(const GameObject* child) const;
    // Puts `child` at `index` (clamped to the end).
    void Insert(size_t index, std::unique_ptr<GameObject> child);
    void PushBack(std::unique_ptr<GameObject> child) { Insert(size(), std::move(child)); }
    // Takes the entry at `index` out; the caller owns it.
    std::unique_ptr<GameObject> Erase(size_t index);
    // Puts the entry at `from` at `to`; the entries between shift by one place.
    void Move(size_t from, size_t to);
    // Frees every entry, in order.
    void Clear();
    // Takes out and frees every entry that is no longer alive (torn down), in one pass.
    void FreeDead();
    // Entries moved (shifted, copied on growth, rotated) by every child list since the process started:
    // a cost measure.
    static std::uint64_t Moves() { return s_moves; }

    class Iterator {
    public:
        Iterator(const ChildList& list, size_t index) : m_list(&list), m_index(index) {}
        GameObject* operator*() const { return (*m_list)[m_index]; }
        Iterator& operator++() {
            ++m_index;
            return *this;
        }
        bool operator==(const Iterator& other) const { return m_index == other.m_index; }

    private:
        const ChildList* m_list;
        size_t m_index;
    };
    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, size()}; }

private:
    // Puts the gap before the entry at `index`.
    void MoveGap(size_t index);
    // Makes room, with the gap before the entry at `index`.
    void Grow(size_t index);

    std::vector<GameObject*> m_slots;  // owned entries; null in the gap [m_gapBegin, m_gapEnd)
    size_t m_gapBegin = 0;
    size_t m_gapEnd = 0;

    static inline std::uint64_t s_moves = 0;  // the main thread owns every object
};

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
    // `SetParent`, placing the object at `siblingIndex` among the new parent's children (clamped); under
    // the same parent, a sibling move.
    void SetParentAt(GameObject* parent, int siblingIndex, bool worldPositionStays = true);
    size_t childCount() const { return m_children.size(); }
    GameObject* GetChild(size_t index) const { return index < m_children.size() ? m_children[index] : nullptr; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    // Child-list entries moved by insertions, removals and sibling-order changes since the process
    // started (a cost measure).
    static std::uint64_t SiblingMoves() { return ChildList::Moves(); }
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
        for (auto* child : m_children) {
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
        for (auto* child : m_children) child->CollectInChildren<T>(out, includeInactive);
    }

    void Attach(std::unique_ptr<Component> component);
    void UpdateActiveInHierarchy(bool parentActive);
    void SetSceneRecursive(Scene* scene);
    // Moves the object from its sibling list to `newParent`'s (the scene's roots when null) at `index`.
    void Reparent(GameObject* newParent, bool worldPositionStays, size_t index);
    ChildList& SiblingList();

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
    ChildList m_children;
    GameObject* m_parent = nullptr;
    Scene* m_scene = nullptr;
    std::string m_tag = "Untagged";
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

/*
 * Keeps the object tree: who owns whom, in what sibling order, and which objects are active.
 * Siblings sit in a gap buffer of owning raw pointers, so repeated insertions at one place move
 * few entries. A change of parent takes the object out of one list, puts it in another, and then
 * brings scene, transform and active state into line. Activation runs from parent to children and
 * calls component hooks that may change the tree while it is being walked. `Destroy` only marks
 * through the world, while `DestroyImmediate` asks the world to act now.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {
const Log s_log("engine");

// Takes a position in the array with the gap counted in, unlike the sibling index used by the
// list's callers.
std::vector<GameObject*>::iterator Slot(std::vector<GameObject*>& slots, size_t physical) {
    return slots.begin() + static_cast<std::ptrdiff_t>(physical);
}
} // namespace

// ---- ChildList ----

int ChildList::IndexOf(const GameObject* child) const {
    const size_t n = size();
    for (size_t i = 0; i < n; ++i) {
        if ((*this)[i] == child) return static_cast<int>(i);
    }
    return -1;
}


// Shifts the gap so that it begins at `index`, keeping the order of the entries. With slots A B C
// _ _ D and index 1, B and C move to the gap's far end, giving A _ _ B C D.
void ChildList::MoveGap(size_t index) {
    if (index < m_gapBegin) {
        // The entries between the place and the gap go to the gap's far end.
        const size_t count = m_gapBegin - index;
        std::move_backward(Slot(m_slots, index), Slot(m_slots, m_gapBegin), Slot(m_slots, m_gapEnd));
        // When more entries move than the gap is wide, source and target overlap; only the slots
        // that now form the gap may be cleared.
        std::fill_n(Slot(m_slots, index), std::min(count, m_gapEnd - m_gapBegin), nullptr);
        m_gapBegin -= count;
        m_gapEnd -= count;
        s_moves += count;
    } else if (index > m_gapBegin) {
        // The entries after the gap up to the place go to its near end.
        const size_t count = index - m_gapBegin;
        std::move(Slot(m_slots, m_gapEnd), Slot(m_slots, m_gapEnd + count), Slot(m_slots, m_gapBegin));
        m_gapBegin += count;
        m_gapEnd += count;
        std::fill(Slot(m_slots, std::max(m_gapBegin, m_gapEnd - count)), Slot(m_slots, m_gapEnd), nullptr);
        s_moves += count;
    }
}

// Reallocates to at least 8 slots or twice the entries, which always leaves a gap, and opens it at
// `index`. Six entries with index 2 give 12 slots: two in front, four in slots 8 to 11, and the
// gap between them.
void ChildList::Grow(size_t index) {
    const size_t n = size();
    std::vector<GameObject*> slots(std::max<size_t>(8, 2 * n), nullptr);
    for (size_t i = 0; i < index; ++i) slots[i] = (*this)[i];
    const size_t tail = n - index;
    for (size_t i = 0; i < tail; ++i) slots[slots.size() - tail + i] = (*this)[index + i];
    m_slots = std::move(slots);
    m_gapBegin = index;
    m_gapEnd = m_slots.size() - tail;
    s_moves += n;
}

void ChildList::Insert(size_t index, std::unique_ptr<GameObject> child) {
    if (!child) return;
    // A larger index means the end; `SetParent` relies on this when it passes `SIZE_MAX`.
    index = std::min(index, size());
    const bool append = index == size();
    if (m_gapBegin == m_gapEnd) Grow(index);
    else MoveGap(index);
    // An entry added at the end leaves the gap behind it, for the next one at the end; any other leaves
    // the gap in front of it, for the next one at the same place.
    if (append) m_slots[m_gapBegin++] = child.release();
    else m_slots[--m_gapEnd] = child.release();
}

std::unique_ptr<GameObject> ChildList::Erase(size_t index) {
    if (index >= size()) return nullptr;
    GameObject* out = nullptr;
    // The entry just before the gap is taken by widening the gap backwards, without moving
    // anything. For any other, the gap is brought to it and widened forwards.
    if (index + 1 == m_gapBegin) {
        out = m_slots[--m_gapBegin];
        m_slots[m_gapBegin] = nullptr;
    } else {
        MoveGap(index);
        out = m_slots[m_gapEnd];
        m_slots[m_gapEnd++] = nullptr;
    }
    return std::unique_ptr<GameObject>(out);
}

// `to` is the index the entry has afterwards: moving 0 to 2 in A B C D gives B C A D.
void ChildList::Move(size_t from, size_t to) {
    const size_t n = size();
    if (from >= n || to >= n || from == to) return;
    const size_t lo = std::min(from, to), hi = std::max(from, to);
    // The entries between the two places are rotated in one piece of the array: a gap among them first
    // goes to the nearer end of the span.
    if (lo < m_gapBegin && m_gapBegin <= hi) MoveGap(m_gapBegin - lo <= hi + 1 - m_gapBegin ? lo : hi + 1);
    // Once the gap lies outside the span, one offset turns the sibling index into an array
    // position: none when the gap is behind the span, the gap's width when it is in front.
    const size_t at = lo < m_gapBegin ? lo : lo + (m_gapEnd - m_gapBegin);
    auto first = Slot(m_slots, at);
    auto last = Slot(m_slots, at + hi - lo + 1);
    if (to < from) std::rotate(first, last - 1, last);
    else std::rotate(first, first + 1, last);
    s_moves += hi - lo + 1;
}

void ChildList::Clear() {
    std::vector<GameObject*> entries;
    entries.reserve(size());
    for (auto* child : *this) entries.push_back(child);
    // The list is emptied before anything is deleted, so code run by a child's destructor does not
    // find pointers to freed siblings in it.
    m_slots.clear();
    m_gapBegin = m_gapEnd = 0;
    for (auto* child : entries) delete child;
}

void ChildList::FreeDead() {
    // With the gap at the end, sibling index and array position are the same, and the survivors
    // can be packed forward in one pass.
    MoveGap(size());
    std::vector<GameObject*> dead;
    size_t kept = 0;
    for (size_t i = 0; i < m_gapBegin; ++i) {
        GameObject* child = m_slots[i];
        if (!child->IsAlive()) {
            dead.push_back(child);
            continue;
        }
        if (kept != i) {
            m_slots[kept] = child;
            ++s_moves;
        }
        ++kept;
    }
    std::fill(Slot(m_slots, kept), Slot(m_slots, m_gapBegin), nullptr);
    m_gapBegin = kept;
    // Deleted last, when the list is consistent again and no longer holds the dead objects.
    for (auto* child : dead) delete child;
}

// ---- GameObject ----

GameObject::GameObject(std::string name, Scene* scene, bool rect) : m_name(std::move(name)), m_isRect(rect), m_scene(scene) {
    std::unique_ptr<Transform> t = rect ? std::unique_ptr<Transform>(new RectTransform()) : std::unique_ptr<Transform>(new Transform());
    t->m_gameObject = this;
    // Marked as awoken at creation, so the activation walk never calls `Awake` on the transform.
    t->m_awoken = true;
    m_transform = t.get();
    m_components.push_back(std::move(t));
}

GameObject::~GameObject() {
    MarkDead();
    // Children go before the components, so this object's transform still exists while they are
    // destroyed.
    m_children.Clear();
    m_components.clear();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->m_gameObject = this;
    m_heldRoles |= c->roles();
    m_components.push_back(std::move(component));
    // On an inactive object `Awake` is put off until `UpdateActiveInHierarchy` first activates it.
    if (!m_activeInHierarchy) return;
    c->m_awoken = true;
    c->Awake();
    // `Awake` may have disabled or destroyed the component or deactivated the object, so all of
    // that is checked again before enabling.
    if (auto* b = dynamic_cast<Behaviour*>(c); b && b->m_enabled && !b->m_destroyMarked && m_activeInHierarchy) b->EnableNow();
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && m_activeSelf;
    // An unchanged state ends the walk here, leaving the whole subtree untouched.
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
    // Passes on the member, not `now`, because a hook above may have switched this object again.
    for (size_t i = 0; i < m_children.size(); ++i) m_children[i]->UpdateActiveInHierarchy(m_activeInHierarchy);
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    // A root has no parent to hold it back and counts as having an active one.
    UpdateActiveInHierarchy(m_parent ? m_parent->m_activeInHierarchy : true);
}

ChildList& GameObject::SiblingList() { return m_parent ? m_parent->m_children : m_scene->m_roots; }

int GameObject::GetSiblingIndex() const { return const_cast<GameObject*>(this)->SiblingList().IndexOf(this); }

void GameObject::SetSiblingIndex(int index) {
    auto& list = SiblingList();
    const int cur = list.IndexOf(this);
    if (cur < 0) return;
    const int target = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    list.Move(static_cast<size_t>(cur), static_cast<size_t>(target));
}

void GameObject::SetSceneRecursive(Scene* scene) {
    m_scene = scene;
    for (auto* c : m_children) c->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == m_parent) return;
    Reparent(newParent, worldPositionStays, SIZE_MAX);
}

void GameObject::SetParentAt(GameObject* newParent, int siblingIndex, bool worldPositionStays) {
    if (newParent == m_parent) {
        SetSiblingIndex(siblingIndex);
        return;
    }
    Reparent(newParent, worldPositionStays, static_cast<size_t>(std::max(siblingIndex, 0)));
}

void GameObject::Reparent(GameObject* newParent, bool worldPositionStays, size_t index) {
    // Walking up from the new parent finds this object if it is that parent or one of its
    // ancestors; either would close a loop in the tree.
    for (GameObject* p = newParent; p; p = p->m_parent) {
        if (p == this) {
            s_log.Error("'{}' cannot become a child of its own descendant", m_name);
            return;
        }
    }
    // World values are read while the old parent still applies, for use after the move.
    Vector3 worldPos = m_transform->position();
    Vector3 worldScale = m_transform->lossyScale();
    float worldRot = m_transform->rotationZ();

    // `SiblingList` goes by `m_parent`, so the old list has to be fetched before that changes.
    auto& from = SiblingList();
    auto owned = from.Erase(static_cast<size_t>(from.IndexOf(this)));
    m_parent = newParent;
    m_transform->Reparented();
    if (newParent) {
        newParent->m_children.Insert(index, std::move(owned));
        if (newParent->m_scene != m_scene) SetSceneRecursive(newParent->m_scene);
    } else {
        m_scene->m_roots.Insert(index, std::move(owned));
    }

    if (worldPositionStays) {
        Vector3 parentScale = newParent ? newParent->transform().lossyScale() : Vector3::One();
        float parentRot = newParent ? newParent->transform().rotationZ() : 0.0f;
        // Local scale is world scale over parent scale, so 2 under a parent of 4 becomes 0.5. A
        // parent axis of 0 gives 0 instead of dividing by it.
        auto div = [](float a, float b) { return b == 0 ? 0 : a / b; };
        m_transform->SetLocalScale({div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y), div(worldScale.z, parentScale.z)});
        auto e = m_transform->localEulerAngles();
        e.z = worldRot - parentRot;
        m_transform->SetLocalEulerAngles(e);
        m_transform->SetPosition(worldPos);
    }
    // Runs last, so enable and disable hooks see the new parent, scene and transform.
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

// Unlike `Destroy`, this also accepts an object already marked for destruction.
void DestroyImmediate(GameObject* object) {
    if (!object || !object->IsAlive()) return;
    World::Current()->DestroyImmediateObject(*object);
}

} // namespace engine

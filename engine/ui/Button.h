#pragma once
// The button of the UI kit: `onClick` fires on a tap released over it while it is interactable and the
// kit's global click lock is off. `ButtonClickLock` is that lock: owners engage it (scene changes, long
// sequences) and it stays on until each owner released it, or until it is released by force.
#include "engine/rx/Event.h"
#include "engine/ui/Selectable.h"

#include <cstdint>
#include <vector>

namespace engine {

class Object;
class World;

class ButtonClickLock {
public:
    explicit ButtonClickLock(World& world);

    // The current world's lock. Null owners count as one anonymous owner.
    static void Engage(const Object* owner);
    static void Release(const Object* owner);
    static void ReleaseByForce();
    static bool IsLocked();

    void EngageFor(const Object* owner);
    void ReleaseFor(const Object* owner);
    void ReleaseAll();
    bool locked() const { return !m_owners.empty(); }
    size_t ownerCount() const { return m_owners.size(); }

private:
    static ButtonClickLock& Current();
    std::vector<uint64_t> m_owners;  // instance ids; ids are never reused, so a dead owner keeps its hold
};

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEventData& eventData) override;
    // Whether a tap would click now: interactable and not locked.
    bool CanClick() const;
};

} // namespace engine

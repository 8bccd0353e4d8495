/*
 * Gates button clicks behind a per-world list of lock holders. Engaging adds an owner's instance
 * id and releasing removes it, so clicks stay blocked while any id is left. A button asks for the
 * lock's state at the moment of the click, and a click that is refused is dropped, not kept for
 * later.
 */
#include "engine/ui/Button.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

namespace {
const Log s_log("ui");
uint64_t OwnerId(const Object* owner) { return owner ? owner->GetInstanceID() : 0; }
} // namespace

ButtonClickLock::ButtonClickLock(World&) {}

ButtonClickLock& ButtonClickLock::Current() { return World::Current()->Service<ButtonClickLock>(); }

void ButtonClickLock::Engage(const Object* owner) { Current().EngageFor(owner); }
void ButtonClickLock::Release(const Object* owner) { Current().ReleaseFor(owner); }
void ButtonClickLock::ReleaseByForce() { Current().ReleaseAll(); }
bool ButtonClickLock::IsLocked() { return Current().locked(); }

void ButtonClickLock::EngageFor(const Object* owner) {
    uint64_t id = OwnerId(owner);
    // Holds are not counted: an owner that engages twice is freed by one release.
    if (std::find(m_owners.begin(), m_owners.end(), id) != m_owners.end()) return;
    m_owners.push_back(id);
    s_log.Debug("button clicks locked by #{} ({} holder(s))", id, m_owners.size());
}

void ButtonClickLock::ReleaseFor(const Object* owner) {
    uint64_t id = OwnerId(owner);
    auto n = std::erase(m_owners, id);
    // Releasing an owner that holds nothing changes nothing and logs nothing.
    if (n > 0) s_log.Debug("button click lock released by #{} ({} holder(s) left)", id, m_owners.size());
}

void ButtonClickLock::ReleaseAll() {
    if (!m_owners.empty()) s_log.Debug("button click lock released by force");
    m_owners.clear();
}

bool Button::CanClick() const { return IsInteractable() && !ButtonClickLock::IsLocked(); }

void Button::OnPointerClick(const PointerEventData&) {
    if (!CanClick()) return;
    onClick.Invoke();
}

} // namespace engine

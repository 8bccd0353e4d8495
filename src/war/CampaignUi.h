#pragma once
// Small helpers of the campaign, bounty and raid screens: term lookup, guarded setters, the shared confirm
// dialog, a button wired to a member through a weak reference, and the placeholder widgets of their layouts.
#include "core/BaseScene.h"
#include "core/GameCommon.h"
#include "data/TextTables.h"
#include "player/PlayerWarSituation.h"
#include "ui/DialogConfirm.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UiForward.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Norvik::Network {
class HttpAction;
}

namespace Norvik::War::campaignui {

inline std::string Term(std::string_view key) { return InfoTermTable::GetValue(key); }

inline void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->SetText(value);
}

inline void SetActive(const engine::Ref<engine::GameObject>& go, bool value) {
    if (auto* g = go.Get()) g->SetActive(value);
}

inline DialogConfirm* ConfirmDialog() {
    auto* common = GameCommon::Instance();
    return common ? common->GetDlgConfirm().Get<DialogConfirm>() : nullptr;
}

// Runs `handler` on `owner` for each click while the owner lives; the subscription ends with the owner.
template <class T>
void Wire(const engine::Ref<engine::Button>& button, T& owner, std::function<void(T&)> handler) {
    auto* b = button.Get();
    if (!b) return;
    engine::Ref<T> self(&owner);
    b->onClick.Subscribe([self, handler] {
        if (auto* me = self.Get()) handler(*me);
    }).AddTo(owner);
}

// Fills the war situation for a fight against `enemy` (no buff) and changes from `scene` to the ready room.
void EnterReadyRoom(BaseScene& scene, const Player::PlayerWarSituationHeader& header, std::shared_ptr<Player::PlayerWarSituationEnemy> enemy);

// Sends every call at once and ends once each has answered, however it answered, or once `owner` is gone.
engine::Routine SendAndWait(engine::Ref<engine::Behaviour> owner, std::vector<std::shared_ptr<Network::HttpAction>> calls);
// The same for one call of each of `Actions`, each made for `owner`.
template <class... Actions, class Owner> engine::Routine SendEachAndWait(const engine::Ref<Owner>& owner) {
    return SendAndWait(owner, {std::make_shared<Actions>(owner)...});
}

// Layout pieces: a panel with a background colour, a white label, a button with its label.
engine::GameObject& Panel(engine::Scene& scene, const char* name, engine::GameObject& parent, float x, float y, float w, float h,
                          engine::Color color);
engine::Text& Label(engine::Scene& scene, const char* name, engine::GameObject& parent, float x, float y, float w, float h);
engine::Button& MakeButton(engine::Scene& scene, const char* name, engine::GameObject& parent, float x, float y, float w, float h,
                           engine::Ref<engine::Text>* label = nullptr);
// A window's close button of `w` by `h` at (`x`, `y`), captioned "X".
engine::Button& MakeCloseButton(engine::Scene& scene, engine::GameObject& parent, float x, float y, float w, float h);

// Calls `method` on `owner` every `period` seconds after `firstDelay`, under `name`, while the owner lives.
template <class T> void RepeatWhileAlive(T& owner, const char* name, void (T::*method)(), float firstDelay, float period) {
    engine::Ref<T> self(&owner);
    owner.InvokeRepeating(name, [self, method] {
        if (auto* me = self.Get()) (me->*method)();
    }, firstDelay, period);
}

} // namespace Norvik::War::campaignui

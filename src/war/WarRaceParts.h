#pragma once
// Small helpers the race war's panels and windows share: the dimmed look of a switched-off control, the
// thousands-separated numbers, the player's side and the schedule record, the panels' slides and the way
// into the medal exchange.
#include "war/CampaignUi.h"
#include "war/MedalExchangeWindow.h"

#include "core/HelperColor.h"
#include "core/HelperNumber.h"
#include "core/SoundPlayers.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerWarRace.h"
#include "ui/UIMover.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <functional>
#include <memory>
#include <string>

namespace Norvik::War::raceparts {

inline const engine::Color kWhite{1, 1, 1, 1};
inline const engine::Color kDimmed = HelperColor::Make("#AEAEAE", 1.0f);

inline std::string Grouped(double value) { return HelperNumber::ToCurreny(value, false); }

inline void ShowGo(const engine::Ref<engine::GameObject>& go, bool value) { campaignui::SetActive(go, value); }

// A control that can be used now has white words; one that cannot, dimmed ones.
inline void SetButton(const engine::Ref<engine::Button>& button, const engine::Ref<engine::Text>& label, bool on) {
    if (auto* b = button.Get()) b->SetInteractable(on);
    if (auto* t = label.Get()) t->SetColor(on ? kWhite : kDimmed);
}

inline int PlayerSide() {
    auto* empire = Player::PlayerEmpire::Instance();
    const auto& info = empire ? empire->GetInfo() : nullptr;
    return info ? info->side : 0;
}

// The schedule record, made empty when no reply has brought one yet.
inline std::shared_ptr<Player::PlayerWarRace::InfoSchedule> Schedule() {
    auto& rx = Player::PlayerWarRace::Instance().RxInfoSchedule();
    if (!rx.Value()) rx.SetValue(std::make_shared<Player::PlayerWarRace::InfoSchedule>());
    return rx.Value();
}

// A panel slides in and out by its mover, linearly; without a mover it stays where it is.
inline void SlideIn(engine::GameObject& panel, std::function<void()> completed) {
    if (auto* mover = panel.GetComponent<UIMover>()) mover->Enter(std::move(completed), true, engine::Ease::Linear);
    else if (completed) completed();
}

inline void SlideOut(engine::GameObject& panel, std::function<void()> completed) {
    if (auto* mover = panel.GetComponent<UIMover>()) mover->Exit(std::move(completed), true, engine::Ease::Linear);
    else if (completed) completed();
}

inline void OpenMedalExchange(MedalExchangeWindow* window) {
    SfxManager::Play(SfxKind::ui_btn_common);
    if (!window) return;
    window->Init();
    window->Show();
}

} // namespace Norvik::War::raceparts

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
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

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

// ---- record lists and their tabs ----

inline const engine::Color kRowOdd = HelperColor::Make("#A8A9C0", 1.0f);
inline const engine::Color kRowEven = HelperColor::Make("#B5B6C9", 1.0f);

inline void SetRowColor(const engine::Ref<engine::Image>& image, std::size_t k) {
    if (auto* i = image.Get()) i->SetColor(k % 2 == 1 ? kRowOdd : kRowEven);
}

// Shows the first `count` rows of a list, making the missing ones under `content` with `make` (it stops
// where none can be made): each is filled by `fill(row, k)`, takes its stripe colour and is shown, then
// `shown(row, k)` runs. The rows past `count` are hidden.
template <class Row>
using RowMaker = std::type_identity_t<std::function<Row&(engine::GameObject& parent)>>;

template <class Row, class Fill, class Shown>
void ShowRows(std::vector<engine::Ref<Row>>& rows, engine::GameObject* content, const RowMaker<Row>& make, std::size_t count, Fill fill,
              Shown shown) {
    for (std::size_t k = 0; k < count; ++k) {
        if (k >= rows.size()) {
            if (!content || !make) return;
            rows.emplace_back(&make(*content));
        }
        auto* row = rows[k].Get();
        if (!row) continue;
        fill(*row, k);
        SetRowColor(row->m_background, k);
        row->gameObject().SetActive(true);
        shown(*row, k);
    }
    for (std::size_t k = count; k < rows.size(); ++k)
        if (auto* row = rows[k].Get()) row->gameObject().SetActive(false);
}

template <class Row, class Fill>
void ShowRows(std::vector<engine::Ref<Row>>& rows, engine::GameObject* content, const RowMaker<Row>& make, std::size_t count, Fill fill) {
    ShowRows(rows, content, make, count, std::move(fill), [](Row&, std::size_t) {});
}

inline void SetTab(const engine::Ref<engine::GameObject>& deco, const engine::Ref<engine::Text>& label, const engine::Ref<engine::GameObject>& body,
                   bool on) {
    campaignui::SetActive(deco, on);
    campaignui::SetActive(body, on);
    if (auto* t = label.Get()) t->SetColor(on ? kWhite : kDimmed);
}

inline void WireToggle(const engine::Ref<engine::Toggle>& toggle, engine::Behaviour& owner, std::function<void(bool)> handler) {
    if (auto* t = toggle.Get()) t->onValueChanged.Subscribe(std::move(handler)).AddTo(owner);
}

inline std::string Coloured(const char* colour, const std::string& text) { return std::string("<color=") + colour + ">" + text + "</color>"; }

// A window's two tabs to its handlers, and its close button to the back sound and a close.
template <class Window>
void WireTabsAndClose(Window& window, const engine::Ref<engine::Toggle>& first, void (Window::*onFirst)(bool),
                      const engine::Ref<engine::Toggle>& second, void (Window::*onSecond)(bool), const engine::Ref<engine::Button>& close) {
    engine::Ref<Window> self(&window);
    for (const auto& tab : {std::pair{&first, onFirst}, std::pair{&second, onSecond}}) {
        auto handler = tab.second;
        WireToggle(*tab.first, window, [self, handler](bool on) {
            if (auto* me = self.Get()) (me->*handler)(on);
        });
    }
    campaignui::Wire<Window>(close, window, [](Window& me) {
        SfxManager::Play(SfxKind::ui_btn_back);
        me.Close({}, true);
    });
}

} // namespace Norvik::War::raceparts

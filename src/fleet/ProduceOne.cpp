/*
 * Builds one fleet card and keeps its widgets in step with the fleet and the plan shown on it.
 * Build wires the widgets into the view, SetInfo binds a fleet or empties the card, and
 * SetReserveInfo starts the planned figures from that fleet. The figures and the widgets are
 * separate: changing the reserve data redraws no count or slider, so the caller follows it with
 * ReserveCount. Display methods do nothing while the view is missing.
 */
#include "fleet/ProduceOne.h"

#include "fleet/ProduceWidgets.h"

#include "core/HelperColor.h"
#include "core/HelperNumber.h"
#include "core/TermLookup.h"
#include "lobby/LobbyWidgets.h"
#include "player/PlayerFleetInfoDto.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>

namespace Norvik::Fleet {

using namespace Lobby::widgets;
using namespace produce;
using Player::PlayerFleetInfo;

namespace {
// Tints the slider handle when the plan reaches the fleet's maximum.
constexpr engine::Color kFull{0, 1, 0, 1};
} // namespace

void ProduceOneView::Start() { SetText(m_fleetStateDesc.Get(), Term("info_fleet_empty")); }

// Position counts from 0, while the object's name counts from 1: position 0 becomes "ProduceOne1".
ProduceOne& ProduceOne::Build(engine::Scene& scene, engine::GameObject* parent, engine::Rect rect, int position) {
    auto& root = MakeRect(scene, "ProduceOne", parent, rect);
    root.SetName("ProduceOne" + std::to_string(position + 1));
    auto& view = root.AddComponent<ProduceOneView>();
    auto& selected = MakeImage(scene, "Selected", &root, {0, 0, rect.width, rect.height});
    selected.SetColor(HelperColor::Make("#FFD857", 1.0f));
    view.m_selected = &selected.gameObject();
    // Being 12 units smaller each way than the selection image, the background leaves that image
    // visible as a rim.
    auto& background = MakeImage(scene, "Background", &root, {0, 0, rect.width - 12, rect.height - 12});
    background.SetColor(HelperColor::Make("#3A4654", 1.0f));
    view.m_background = &background;
    view.m_buttonOne = &background.gameObject().AddComponent<engine::Button>();

    auto& face = MakeRect(scene, "FleetInfo", &background.gameObject(), {0, 60, rect.width - 30, 150});
    view.m_fleetInfoRoot = &face;
    view.m_fleetIcon = &MakeImage(scene, "FleetIcon", &face, {0, 0, 190, 110});
    view.m_fleetGrade = &MakeImage(scene, "FleetGrade", &face, {-85, 55, 44, 44});

    // Shares its place with the fleet's face, so the two are switched on and off rather than laid
    // out together.
    auto& state = MakeRect(scene, "FleetState", &background.gameObject(), {0, 60, rect.width - 30, 110});
    view.m_fleetStateRoot = &state;
    view.m_fleetStateDesc = &MakeLightLabel(scene, "FleetStateDesc", &state, {0, 0, rect.width - 30, 110});

    view.m_fleetCount = &MakeLightLabel(scene, "FleetCount", &background.gameObject(), {0, -45, rect.width - 30, 40});
    // The change belongs to the fleet's face: an empty position has nothing to change, so its card shows no
    // count at all rather than a lone "0".
    view.m_fleetAdd = &MakeLightLabel(scene, "FleetAdd", &face, {0, -145, rect.width - 30, 36});
    auto& slider = MakeBarSlider(scene, "FleetSlider", &background.gameObject(), {0, -128, rect.width - 50, 20}, false);
    view.m_fleetSlider = &slider;
    // The fill is kept as an object because it is only shown or hidden; the handle is kept as an
    // image because ReserveCount also tints it.
    view.m_fleetSliderFill = &slider.fillRect()->gameObject();
    view.m_fleetSliderHandle = slider.handleRect()->gameObject().GetComponent<engine::Image>();

    auto& one = root.AddComponent<ProduceOne>();
    one.m_view = &view;
    return one;
}

// Null without a view or slider, so the result needs a check before use.
engine::Slider* ProduceOne::ReserveSlider() const {
    auto* view = m_view.Get();
    return view ? view->m_fleetSlider.Get() : nullptr;
}

// The fleet is stored before the view is looked up, so the binding changes even when nothing can
// be drawn. The reserve figures stay those of the previous fleet until SetReserveInfo is called.
void ProduceOne::SetInfo(std::shared_ptr<PlayerFleetInfo> fleet) {
    m_fleetInfo = std::move(fleet);
    auto* view = m_view.Get();
    if (!view) return;
    auto* slider = view->m_fleetSlider.Get();
    if (m_fleetInfo) {
        const Player::PlayerFleetInfoDto dto(m_fleetInfo);
        const auto empire = Empire();
        // Without an empire the icon is looked up for side 0.
        const int side = empire ? empire->side : 0;
        if (auto* icon = view->m_fleetIcon.Get()) {
            const auto sprite = dto.GetSpriteSmall(side, false);
            // A missing sprite clears the image, so the previous fleet's picture does not stay on
            // the card.
            icon->SetSprite(sprite ? &*sprite : nullptr);
        }
        if (auto* grade = view->m_fleetGrade.Get()) {
            const auto sprite = dto.GetSpriteGrade();
            grade->SetSprite(sprite ? &*sprite : nullptr);
        }
        if (slider) {
            // The range goes in before ReserveCount writes the value, so 40 ships of 100 are
            // placed on this fleet's scale and not on the last one's.
            slider->SetMinValue(0);
            slider->SetMaxValue(static_cast<float>(m_fleetInfo->max_output));
        }
        ReserveCount(m_fleetInfo->number, m_fleetInfo->max_output, 0);
        if (auto* fill = view->m_fleetSliderFill.Get()) fill->SetActive(m_fleetInfo->number > 0);
    } else {
        if (auto* icon = view->m_fleetIcon.Get()) icon->SetSprite(nullptr);
        if (auto* grade = view->m_fleetGrade.Get()) grade->SetSprite(nullptr);
        if (slider) {
            slider->SetMinValue(0);
            slider->SetMaxValue(0);
        }
        // Here planned equals maximum at 0, which tints the handle as full; hiding it just below
        // keeps that from showing. Binding a fleet later does not bring the handle back: that
        // takes ShowSliderHandle(true).
        ReserveCount(0, 0, 0);
        if (auto* fill = view->m_fleetSliderFill.Get()) fill->SetActive(false);
        ShowSliderHandle(false);
    }
    if (auto* face = view->m_fleetInfoRoot.Get()) face->SetActive(m_fleetInfo != nullptr);
    // An empty position takes no taps.
    if (auto* background = view->m_background.Get()) background->SetRaycastTarget(m_fleetInfo != nullptr);
    if (auto* button = view->m_buttonOne.Get()) button->SetInteractable(m_fleetInfo != nullptr);
    // Every binding drops the selection, so a caller that wants the card selected does so
    // afterwards.
    Selected(false);
    FleetStateRoot(false);
}

// The plan starts equal to the present state: a fleet of 30 ships gets 30 current and 30 planned,
// with the same upkeep on both sides, so the difference is 0. Null leaves the defaults.
void ProduceOne::SetReserveInfo(const std::shared_ptr<PlayerFleetInfo>& fleet) {
    m_reserveInfo = {};
    if (!fleet) return;
    m_reserveInfo.currentFleetCount = m_reserveInfo.reserveFleetCount = fleet->number;
    m_reserveInfo.currentPowerUsage = m_reserveInfo.reservePowerUsage = Player::PlayerFleetInfoDto(fleet).GetUpkeep();
}

void ProduceOne::Selected(bool on) {
    if (auto* view = m_view.Get(); view && view->m_selected.Get()) view->m_selected->SetActive(on);
}

// The selection image's own active flag is the only record of the selection; it is read by itself,
// so a hidden parent does not change the answer.
bool ProduceOne::IsSelected() const {
    auto* view = m_view.Get();
    return view && view->m_selected.Get() && view->m_selected->activeSelf();
}

// Clears only the planned side and keeps the current count and power. For a fleet of 30 ships,
// planned minus current is then -30, not 0.
void ProduceOne::ClearReserve() {
    m_reserveInfo.reserveFleetCount = 0;
    m_reserveInfo.reservePowerUsage = 0;
    m_reserveInfo.reserveAp = 0;
    m_reserveInfo.reserveGold = 0;
    m_reserveInfo.reserveMineral = 0;
    Selected(false);
}

void ProduceOne::ReserveCount(int planned, int maximum, int change) {
    auto* view = m_view.Get();
    if (!view) return;
    if (auto* count = view->m_fleetCount.Get()) {
        count->SetText(engine::text::Format("{0}/{1}", planned, maximum));
        count->gameObject().SetActive(maximum > 0);
    }
    // Written without notifying, so showing a plan does not come back as a slider change made by
    // the player.
    if (auto* slider = view->m_fleetSlider.Get()) slider->SetValueWithoutNotify(static_cast<float>(planned));
    if (auto* handle = view->m_fleetSliderHandle.Get()) handle->SetColor(planned == maximum ? kFull : engine::Color::White());
    SetText(view->m_fleetAdd.Get(), HelperNumber::ToCurreny(change, true));
}

void ProduceOne::FleetStateRoot(bool on) {
    if (auto* view = m_view.Get(); view && view->m_fleetStateRoot.Get()) view->m_fleetStateRoot->SetActive(on);
}

// The fill follows the handle whatever the count, overriding SetInfo's rule that hides it for a
// fleet of 0 ships.
void ProduceOne::ShowSliderHandle(bool on) {
    auto* view = m_view.Get();
    if (!view) return;
    if (auto* handle = view->m_fleetSliderHandle.Get()) handle->gameObject().SetActive(on);
    if (auto* fill = view->m_fleetSliderFill.Get()) fill->SetActive(on);
}

} // namespace Norvik::Fleet

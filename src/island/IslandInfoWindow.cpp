/*
 * Shows the selected island in detail, with its governor, value, size, environment bonus and
 * resource gauges, and starts the actions open to it. Selection drives it: a newly selected record
 * is kept in m_info, the view is redrawn from it and the buttons follow the island's status. A
 * one-second timer moves the gauges of a Normal island, while the alert store drives the marks.
 * Selling, developing and abandoning first ask the server for a cost and open their popup from the
 * reply.
 */
#include "island/IslandInfoWindow.h"

#include "island/IslandDesignWindow.h"
#include "island/IslandDevelopeWindow.h"
#include "island/IslandDiscoverWindow.h"
#include "island/IslandLinks.h"
#include "island/IslandOwnWindow.h"
#include "island/IslandScene.h"
#include "island/IslandSellWindow.h"
#include "island/IslandWidgets.h"
#include "island/IslandWorldWindow.h"

#include "core/GameCommon.h"
#include "core/GameConstant.h"
#include "core/GameContentLocker.h"
#include "core/GameController.h"
#include "core/HelperColor.h"
#include "core/HelperDateTime.h"
#include "core/HelperNumber.h"
#include "core/ResourceAtlas.h"
#include "core/SoundPlayers.h"
#include "core/TermLookup.h"
#include "hero/HeroEquipWindow.h"
#include "network/actions/HttpActionEmpire.h"
#include "network/actions/HttpActionIsland.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerHeroInfoDto.h"
#include "player/PlayerIslandInfoDto.h"
#include "player/PlayerSelect.h"
#include "ui/DialogConfirm.h"
#include "ui/DialogConfirmItem.h"
#include "ui/IslandDiscoverButton.h"
#include "ui/ToastMessageBox.h"
#include "ui/UIButtonOne.h"
#include "ui/UIEquipSlot.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Norvik::Island {

using Player::PlayerAlertIsland;
using Player::PlayerAlertItemKind;
using Player::PlayerIslandInfoDto;
using Player::PlayerIslandStatus;
using Player::PlayerSelect;

namespace {

// The stocks of the window's five gauges, in gauge order: the refinery's three, the city hall's, the mine's.
constexpr int kInfoStocks[5] = {6, 7, 8, 0, 1};
// The cur_size at which development is complete. It is the full length of the progress shown for
// an Occupy island, and abandoning is possible just below it: 9 leaves that button usable, 10
// disables it.
constexpr int kDevelopeDone = 10;

// The harvest label's colours, ready and not ready, then the orange-red fill of a full gauge; a
// gauge still filling is drawn in white.
const engine::Color kLabelEnabled = HelperColor::Make(31, 31, 31, 255);
const engine::Color kLabelDisabled = HelperColor::Make("#AEAEAE", 1.0f);
const engine::Color kFullFill = HelperColor::Make(255, 48, 0, 255);

// A null record matches no status, so a true result also proves that the record is there.
// UpdateButtons reads m_info->cur_size on the strength of that.
bool IsStatus(const Player::PlayerIsland::InfoPtr& info, const char* status) { return info && info->status == status; }

// A cost query's reply: the quoted cost, or none when the reply carried no cost.
template <class TCall>
const typename TCall::Extra* CostOf(const Network::HttpResponse& response) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, which is how
    // a reply without this call's cost shows up. The result points into the response, so whatever
    // is needed later has to be copied before the handler returns.
    return std::any_cast<typename TCall::Extra>(&response.extra);
}

void PutStatusFailure(Network::HttpStatusCode status) { ToastMessageBox::PutFailed(Network::HttpStatusUtil::ToStr(status)); }

// Asks the server for the cost `Call` names for the island `islandUid`; once it answers while `window`
// lives, `open(window, cost)` runs, `cost` null when the answer holds none. A refused call toasts its
// status.
template <class Call, class Open>
void RequestCost(IslandInfoWindow& window, std::int64_t islandUid, Open open) {
    // The handler gets a ref because the plain reference could dangle by the time the reply
    // arrives.
    engine::Ref<IslandInfoWindow> self(&window);
    auto call = std::make_shared<Call>(engine::Ref<engine::Behaviour>(&window), islandUid);
    call->OnCompleted(
        [self, open = std::move(open)](const Network::HttpResponse& response) {
            if (auto* me = self.Get()) open(*me, CostOf<Call>(response));
        },
        &PutStatusFailure);
    call->RequestAsync();
}

// Null without a GameCommon; callers then give up without a message.
DialogConfirm* Confirm() {
    auto* common = GameCommon::Instance();
    return common ? common->GetDlgConfirm().Get<DialogConfirm>() : nullptr;
}

// The owner ref is empty, so the request is not tied to the info window. The harvest uses it when
// the reply brings no resources to show and when the call fails.
void RequestEmpireOnce() { std::make_shared<Network::HttpAction_Empire_Info>(engine::Ref<engine::Behaviour>())->RequestAsyncOnce(); }

} // namespace

// ---- Views ----

void IslandInfoWindowView::Start() {
    SetText(m_title, TermLookup::GetValue("info_island"));
    // The order is shared with RedrawIsland, which writes the point value to effect 0, the size to
    // 1 and the environment bonus to 2. Reordering one side alone would put numbers under the
    // wrong labels, and a fourth effect would read past this array.
    constexpr const char* effectTerms[3] = {"info_island_point", "info_island_size", "info_island_env_bonus"};
    for (size_t i = 0; i < m_effects.size(); ++i) SetText(m_effects[i].label, TermLookup::GetValue(effectTerms[i]));
    const std::pair<engine::Ref<UIButtonOne>*, const char*> buttons[] = {
        {&m_developeUp, "button_colonize_go"}, {&m_developeAbandon, "button_colonize_cancel"}, {&m_sell, "button_sell"},
        {&m_visit, "button_visit"}, {&m_harvest, "button_retrieve"}};
    for (const auto& [button, term] : buttons) {
        if (auto* b = button->Get()) b->SetLabel(TermLookup::GetValue(term));
    }
    if (auto* discover = m_discover.Get()) discover->SetLabel(TermLookup::GetValue("button_discover"));
    SetText(m_effectHeading, TermLookup::GetValue("hero_stat_info"));
    SetText(m_stockHeading, TermLookup::GetValue("sub_resource"));
    for (auto& gauge : m_gauges) SetText(gauge.current, TermLookup::GetValue("info_stored_resource"));
    SetText(m_developeLabel, TermLookup::GetValue("info_in_colonize"));
}

void IslandInfoBaloonView::Start() {
    SetText(m_pointLabel, TermLookup::GetValue("info_island_point"));
    SetText(m_sizeLabel, TermLookup::GetValue("info_island_size"));
    SetText(m_envLabel, TermLookup::GetValue("info_island_env_bonus"));
}

// Closing only deactivates the object, so the same balloon and its one subscription serve the next
// Show.
void IslandInfoBaloon::Start() {
    auto* view = m_view.Get();
    if (!view || !view->m_closeButton.Get()) return;
    engine::Ref<IslandInfoBaloon> self(this);
    view->m_closeButton->onClick.Subscribe([self] {
        if (auto* me = self.Get()) me->gameObject().SetActive(false);
    }).AddTo(*this);
}

// A null record leaves the balloon as it was, shown or hidden, and plays no sound. The texts go in
// before activation, so a hidden balloon appears with the new island's figures already in place.
void IslandInfoBaloon::Show(const Player::PlayerIsland::InfoPtr& record) {
    if (!record) return;
    if (auto* view = m_view.Get()) {
        PlayerIslandInfoDto dto(record);
        SetText(view->m_title, dto.GetName());
        SetText(view->m_point, HelperNumber::ToCurreny(static_cast<double>(dto.GetPoint()), false));
        SetText(view->m_maxLevel, engine::text::Format("Lv{0}", dto.GetMaxLevel()));
    }
    gameObject().SetActive(true);
    SfxManager::Play(SfxKind::ui_popup_tip);
}

// ---- Window ----

void IslandInfoWindow::Start() {
    engine::Ref<IslandInfoWindow> self(this);
    // This subscription keeps the marks current between redraws, which is why the per-second gauge
    // redraw can leave them out.
    m_alertChanged = PlayerAlertIsland::Instance().evtStatusChanged.Subscribe([self] {
        if (auto* me = self.Get()) me->RefreshAlertMarks();
    });
    m_selectSubscribe = PlayerSelect::Instance().Island.Subscribe([self](const Player::PlayerIsland::InfoPtr& info) {
        if (auto* me = self.Get()) me->UpdateSelectIsland(info);
    });
    if (auto* view = m_view.Get()) {
        // A null button is skipped, so a view lacking one still gets the others wired. The raw
        // this serves only during wiring; the click handler keeps the ref and the member pointer
        // and looks the window up again on each click.
        auto wire = [this, self](engine::Button* button, void (IslandInfoWindow::*handler)()) {
            if (!button) return;
            button->onClick.Subscribe([self, handler] {
                if (auto* me = self.Get()) (me->*handler)();
            }).AddTo(*this);
        };
        auto buttonOf = [](const engine::Ref<UIButtonOne>& one) { return one.Get() ? one->Button() : nullptr; };
        wire(view->m_heroButton.Get(), &IslandInfoWindow::OnClick_SlotHero);
        wire(buttonOf(view->m_visit), &IslandInfoWindow::OnClick_VisitButton);
        wire(buttonOf(view->m_sell), &IslandInfoWindow::OnClick_SellIsland);
        wire(buttonOf(view->m_developeUp), &IslandInfoWindow::OnClick_DevelopeButton);
        wire(buttonOf(view->m_developeAbandon), &IslandInfoWindow::OnClick_DevelopeAbandon);
        wire(buttonOf(view->m_harvest), &IslandInfoWindow::OnClick_HarvestResource);
        wire(view->m_discover.Get() ? view->m_discover->Button() : nullptr, &IslandInfoWindow::OnClick_OpenDiscoverPopUp);
    }
    InvokeRepeating("UpdateSec", [self] {
        if (auto* me = self.Get()) me->UpdateSec();
    }, 1.0f, 1.0f);
}

void IslandInfoWindow::Init(Action completed) {
    // The hero-assignment popup is made and initialised when the governor slot first opens it.
    BaseWindow::Init(std::move(completed));
}

// Marks and scroll position are set before the base class shows the window, so it opens at the top
// with current marks. The island data is not redrawn here; that happens on selection.
void IslandInfoWindow::Show(Action completed, bool ani) {
    RefreshAlertMarks();
    if (auto* scroll = m_scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
    BaseWindow::Show(std::move(completed), ani);
}

// With no island the full mark goes off, because the && stops before the uid is read. The discover
// button's mark is set either way.
void IslandInfoWindow::RefreshAlertMarks() {
    auto* view = m_view.Get();
    if (!view) return;
    auto& alerts = PlayerAlertIsland::Instance();
    SetActive(view->m_harvestFullMark, m_info && alerts.IsOn(m_info->uid, PlayerAlertItemKind::Island_FullResouces));
    if (auto* discover = view->m_discover.Get()) discover->SetIsNewIcon(IsExplorationDoneMarked());
}

// The record has to be stored first, since the redraw methods and UpdateButtons read m_info and
// take no argument for it. UpdateButtons comes last because UpdateGauge also touches the harvest
// button, and after a new selection CanHarvest has the final word on it.
void IslandInfoWindow::UpdateSelectIsland(Player::PlayerIsland::InfoPtr info) {
    m_info = std::move(info);
    RedrawView();
    UpdateButtons();
}

void IslandInfoWindow::RedrawView() {
    RedrawGovernor();
    RedrawIsland();
    RedrawGauges(true);
}

// Fills the governor slot or empties it. The slot is emptied with no island, with no governor and
// with a hero whose image id is not positive. The in-development label appears in just one case:
// an Occupy island without a governor.
void IslandInfoWindow::RedrawGovernor() {
    auto* view = m_view.Get();
    if (!view) return;
    auto clear = [view] {
        SetSpriteNative(view->m_heroPortrait.Get(), std::nullopt);
        SetSpriteNative(view->m_heroGrade.Get(), std::nullopt);
        // Without a governor the slot shows no name, level or job at all rather than empty labels.
        for (auto* label : {view->m_heroLevel.Get(), view->m_heroName.Get(), view->m_heroJob.Get()}) {
            if (label) label->gameObject().SetActive(false);
        }
    };
    auto developeLabel = [view](bool on) {
        if (auto* label = view->m_developeLabel.Get()) label->gameObject().SetActive(on);
    };
    if (!m_info) {
        clear();
        developeLabel(false);
        return;
    }
    auto governor = Player::PlayerIsland::FindGovernor(m_info->uid);
    if (!governor) {
        clear();
        developeLabel(IsStatus(m_info, PlayerIslandStatus::Occupy));
        return;
    }
    Player::PlayerHeroInfoDto hero(governor);
    if (hero.GetImageId() <= 0) {
        clear();
        developeLabel(false);
        return;
    }
    SetSpriteNative(view->m_heroPortrait.Get(), hero.GetSprite());
    SetSpriteNative(view->m_heroGrade.Get(), hero.GetGradeSprite());
    // Undoes what clear did for an earlier island; without this the labels would stay hidden after
    // moving from an island without a governor to one with.
    for (auto* label : {view->m_heroLevel.Get(), view->m_heroName.Get(), view->m_heroJob.Get()}) {
        if (label) label->gameObject().SetActive(true);
    }
    SetText(view->m_heroLevel, engine::text::Format("Lv {0}", hero.GetLevel()));
    // The name is shown in a rich text label, so markup characters in it are escaped and appear as
    // typed instead of changing the label's style.
    SetText(view->m_heroName, engine::ui::EscapeRichText(hero.GetName()));
    SetText(view->m_heroJob, hero.GetJobName());
    developeLabel(false);
}

// Writes the three effect rows and passes the banner and development progress on to the design
// window. That window is optional: without it, the rows are still filled. With no island the
// banner and progress go off, the size is blank, the value reads 0 and the bonus row is hidden.
void IslandInfoWindow::RedrawIsland() {
    auto* view = m_view.Get();
    if (!view) return;
    auto* design = m_designWindow.Get();
    auto& value = view->m_effects[0];
    auto& level = view->m_effects[1];
    auto& bonus = view->m_effects[2];
    if (!m_info) {
        if (design) {
            design->IslandBanner(false, {}, std::nullopt);
            design->DevelopeProgress(false, 0, kDevelopeDone);
        }
        SetText(level.number, {});
        SetText(value.number, "0");
        SetActive(bonus.root, false);
        return;
    }
    PlayerIslandInfoDto dto(m_info);
    if (design) {
        design->IslandBanner(true, dto.GetName(), dto.GetSpriteGrade());
        design->DevelopeProgress(IsStatus(m_info, PlayerIslandStatus::Occupy), m_info->cur_size, kDevelopeDone);
    }
    const int maxLevel = dto.GetMaxLevel();
    // A maximum level of 0 or less gives an empty text, unlike the point value below, which falls
    // back to 0.
    SetText(level.number, maxLevel > 0 ? HelperNumber::ToCurreny(maxLevel, false) : std::string());
    if (IsStatus(m_info, PlayerIslandStatus::Occupy)) {
        // While the island is being developed its value is withheld, whatever points the record
        // gives.
        SetText(value.number, "???");
    } else {
        const auto point = dto.GetPoint();
        SetText(value.number, point > 0 ? HelperNumber::ToCurreny(static_cast<double>(point), false) : std::string("0"));
    }
    // Environment 0 has no bonus, so the whole row is hidden with its old text and icon still in
    // it. For other values the row is activated last, after both have been replaced.
    if (m_info->env == 0) {
        SetActive(bonus.root, false);
        return;
    }
    const auto [title, rate] = dto.GetEnviormentBonus();
    SetText(bonus.number, engine::text::Format("{0}+{1}", title, rate));
    if (auto* atlas = ResourceAtlas::Instance()) SetSpriteNative(bonus.icon.Get(), atlas->GetCommon("icon_common_enviroment"));
    SetActive(bonus.root, true);
}

// Gauge g shows stock kInfoStocks[g], so the gauges' order has to match that array and there can
// be no more than five. Without an island the three amounts stay 0, which UpdateGauge draws as a
// resource that is not made. The timer tick passes false for withMark and leaves the alert store
// unasked.
void IslandInfoWindow::RedrawGauges(bool withMark) {
    auto* view = m_view.Get();
    if (!view) return;
    for (size_t g = 0; g < view->m_gauges.size(); ++g) {
        std::int64_t min = 0, max = 0, cur = 0;
        if (m_info) std::tie(min, max, cur) = PlayerIslandInfoDto(m_info).GetTakeHarvestItemInfo(kInfoStocks[g]);
        UpdateGauge(view->m_gauges[g], min, max, cur);
    }
    if (!withMark) return;
    auto& alerts = PlayerAlertIsland::Instance();
    SetActive(view->m_harvestFullMark, m_info && alerts.IsOn(m_info->uid, PlayerAlertItemKind::Island_FullResouces));
}

// Draws one gauge in one of three states: not made (max 0 or less) with the timer and fill hidden,
// full with a red FULL, or filling with the time left. The amounts are in milliseconds of
// production, so max minus cur is directly the time until full.
void IslandInfoWindow::UpdateGauge(IslandInfoResItem& gauge, std::int64_t min, std::int64_t max, std::int64_t cur) {
    auto* slider = gauge.slider.Get();
    // The range is set before the value, so the value is measured against the new maximum and not
    // the previous island's. Setting it without notification keeps a redraw from looking like a
    // user's change.
    auto setSlider = [slider, max, cur] {
        if (!slider) return;
        slider->SetMinValue(0);
        slider->SetMaxValue(static_cast<float>(max));
        slider->SetValueWithoutNotify(static_cast<float>(cur));
    };
    auto* gage = gauge.gage.Get();
    auto* timer = gauge.timer.Get();
    // A resource the island does not make has no time to show: its timer is hidden.
    if (timer) timer->gameObject().SetActive(max > 0);
    if (max <= 0) {
        if (timer) {
            timer->SetText({});
            timer->SetColor(engine::Color::White());
        }
        setSlider();
        if (gage) gage->gameObject().SetActive(false);
        return;
    }
    // Clamped at 0 so that a stock past its maximum also counts as full. With max 3600000 and cur
    // 2700000, 900000 ms remain and the timer shows fifteen minutes; with cur 3700000 the result
    // is 0 and the gauge is full.
    const std::int64_t remaining = std::max<std::int64_t>(0, max - cur);
    if (remaining == 0) {
        if (timer) {
            timer->SetText("FULL");
            timer->SetColor(engine::Color(1, 0, 0, 1));
        }
        if (gage) {
            gage->SetColor(kFullFill);
            gage->gameObject().SetActive(true);
        }
        setSlider();
        return;
    }
    if (timer) timer->SetText(HelperDateTime::MilliSecToHHMMSS(remaining));
    if (gage) {
        gage->SetColor(engine::Color::White());
        // Nothing stored yet means no fill at all; from the first millisecond on it is shown.
        gage->gameObject().SetActive(cur > 0);
    }
    setSlider();
    if (auto* view = m_view.Get(); view && view->m_harvest.Get()) {
        auto* harvest = view->m_harvest.Get();
        const bool ready = cur >= min;
        if (auto* button = harvest->Button()) button->SetInteractable(ready);
        harvest->SetLabelColor(ready ? kLabelEnabled : kLabelDisabled);
    }
}

// Runs once a second. An Occupy island or an empty selection is passed over, and its gauges stay
// as the last full redraw left them.
void IslandInfoWindow::UpdateSec() {
    if (IsStatus(m_info, PlayerIslandStatus::Normal)) RedrawGauges(false);
}

// Sets which buttons fit the island's status. Normal offers visiting, discovering and, with a
// condition, selling; Occupy offers developing and abandoning. Without an island both flags are
// false, so these are all hidden and the governor slot and harvest button are disabled.
void IslandInfoWindow::UpdateButtons() {
    auto* view = m_view.Get();
    if (!view) return;
    const bool normal = IsStatus(m_info, PlayerIslandStatus::Normal);
    const bool occupy = IsStatus(m_info, PlayerIslandStatus::Occupy);
    auto visible = [](const engine::Ref<UIButtonOne>& button, bool on) {
        if (auto* b = button.Get()) b->SetIsVisible(on);
    };
    visible(view->m_visit, normal);
    // Selling needs a second Normal island: with a count of 1 the button is hidden, with 2 it
    // appears. Islands still in development do not count.
    visible(view->m_sell, normal && Player::PlayerIsland::Instance().FindCountByStatus(PlayerIslandStatus::Normal) > 1);
    if (auto* discover = view->m_discover.Get()) {
        discover->SetIsVisible(normal);
        if (normal) {
            const auto [locked, level] = GameContentLocker::IsLockedIslandDiscover();
            discover->SetLockVisible(locked, level);
            discover->SetIsNewIcon(false);
        }
    }
    visible(view->m_developeUp, occupy);
    visible(view->m_developeAbandon, occupy);
    if (occupy) {
        if (auto* abandon = view->m_developeAbandon.Get()) abandon->SetInteractableButton(m_info->cur_size < kDevelopeDone);
    }
    SetInteractable(view->m_heroButton, normal);
    // The && keeps the record from being read unless the island is Normal, which also rules out a
    // null m_info.
    if (auto* harvest = view->m_harvest.Get()) harvest->SetInteractableButton(normal && PlayerIslandInfoDto(m_info).CanHarvest());
}

// ---- Actions ----

BaseWindow* IslandInfoWindow::OpenByAddress(const char* address, engine::Ref<BaseWindow>& held) {
    // Popups go under the popup root, or under this window when no root is set. The caller's ref
    // holds the popup, so each kind of popup needs a ref of its own.
    return BaseWindow::OpenByAddress(address, held, m_popupRoot.Get() ? *m_popupRoot.Get() : gameObject());
}

void IslandInfoWindow::OnClick_SlotHero() {
    SfxManager::Play(SfxKind::ui_slot_common);
    if (!m_info) return;
    // Has to be read before OpenByAddress, which gets the same ref to hold the popup; afterwards a
    // new popup could not be told from one already initialised.
    const bool first = !m_heroEquipPopUp.Get();
    auto* window = OpenByAddress(kHeroEquipWindow, m_heroEquipPopUp);
    auto* popup = dynamic_cast<Hero::HeroEquipWindow*>(window);
    // A missing popup is passed over silently, while one of the wrong type is logged, since that
    // points to a wrong prefab behind the address.
    if (!popup) {
        if (window) engine::Log("island").Warn("{} cannot take an island's governor; nothing opens", kHeroEquipWindow);
        return;
    }
    if (first) popup->Init();
    // A copy of the pointer, so the setup and the callbacks below keep to this island even if the
    // selection replaces m_info meanwhile.
    const auto island = m_info;
    // The hero popup shares the sort popup; its sort changes must not reload the island list meanwhile.
    if (auto* own = m_islandOwn.Get()) own->EquipPopupOnOff(true);
    popup->SetIslandOwnWindow(m_islandOwn.Get());
    popup->SetInfoList(Player::PlayerIsland::FindGovernor(island->uid));
    popup->SetSceneKind(Hero::HeroEquipWindow::SceneKind::Island);
    if (auto* slot = m_equipSlot.Get()) popup->SetEquippedSlot(*slot);
    popup->SetIslandUId(island->uid);
    popup->Show({}, true);
    // Once the popup has closed after an assignment: the new governor's voice, then the slot's animation
    // for as long as the voice (at most 0.3 s) and its effect without a sound.
    engine::Ref<UIEquipSlot> slot(m_equipSlot.Get());
    auto play = [slot, uid = island->uid](bool deployed) {
        auto* s = slot.Get();
        if (!s) return;
        const float duration = s->PlayHeroVoiceByIsland(uid);
        if (deployed) s->Deployed(duration);
        else s->Switched(duration);
        s->PlayFx(false, static_cast<int>(SfxKind::ui_slot_common));
    };
    popup->onDeployed = [play] { play(true); };
    popup->onSwitched = [play] { play(false); };
}

// Changing the scene needs both the controller and the island scene; if either is absent, the
// click only makes its sound.
void IslandInfoWindow::OnClick_VisitButton() {
    SfxManager::Play(SfxKind::ui_btn_common);
    auto* controller = GameController::Instance();
    auto* scene = m_islandMain.Get();
    if (controller && scene) controller->ChangeSceneAsync(*scene, SceneKind::IslandBuilding);
}

// Creates the sell window on first need and then reuses it. If the prefab cannot be instantiated
// or lacks the component, the ref stays null, the caller opens nothing and the next click tries
// again.
IslandSellWindow* IslandInfoWindow::SellWindow() {
    if (auto* window = m_islandSellWindow.Get()) return window;
    auto* parent = m_popupRoot.Get() ? m_popupRoot.Get() : &gameObject();
    engine::GameObject* go = engine::AssetSystem::Get().Instantiate(IslandSellWindow::kPrefabAddress, parent);
    m_islandSellWindow = go ? go->GetComponent<IslandSellWindow>() : nullptr;
    return m_islandSellWindow.Get();
}

// One window serves both selling and abandoning; viewKind is an IslandSellWindow::ViewKind passed
// as an int and cast back here. The closing callback is replaced on each opening, so it carries
// the island of this opening and not that of an earlier one.
void IslandInfoWindow::OpenSellWindow(int viewKind, const Player::PlayerIsland::InfoPtr& island, const SellCost& cost) {
    auto* window = SellWindow();
    if (!window) return;
    engine::Ref<IslandInfoWindow> self(this);
    window->m_onClosed = [self, island](bool result, int level) {
        if (auto* me = self.Get()) me->OnSellWindowClosed(result, level, island);
    };
    window->SetInfo(static_cast<IslandSellWindow::ViewKind>(viewKind), island, cost);
    window->Show({}, true);
}

// A false result means the island stays, so nothing is removed. Otherwise it leaves both the own
// list and the world view, whichever of them are set, before the level-up is offered. Abandoning a
// development comes through here as well.
void IslandInfoWindow::OnSellWindowClosed(bool result, int level, const Player::PlayerIsland::InfoPtr& island) {
    if (!result) return;
    if (auto* own = m_islandOwn.Get()) own->RemoveIsland(island);
    if (auto* world = m_worldOwn.Get()) world->RemoveIsland(island);
    OfferLevelUp(level);
}

void IslandInfoWindow::OfferLevelUp(int level) { PlayEmpireLevelUp(level, 0); }

void IslandInfoWindow::OnClick_SellIsland() {
    SfxManager::Play(SfxKind::ui_btn_common);
    // The island is read from the selection store at the click and captured for the reply, so a
    // selection changed during the request cannot put another island next to this cost.
    auto island = PlayerSelect::Instance().Island.Value();
    if (!island) return;
    RequestCost<Network::HttpAction_Island_CostSell>(*this, island->uid, [island](IslandInfoWindow& me, const auto* cost) {
        // A reply without a cost is reported as an unknown failure here; the develop and abandon
        // handlers just open nothing.
        if (!cost) {
            PutStatusFailure(Network::HttpStatusCode::FAILED_Unknown);
            return;
        }
        me.OpenSellWindow(static_cast<int>(IslandSellWindow::ViewKind::Sell), island, SellCost::From(cost->cost));
    });
}

void IslandInfoWindow::OnClick_DevelopeButton() {
    SfxManager::Play(SfxKind::ui_btn_common);
    auto island = PlayerSelect::Instance().Island.Value();
    if (!island) return;
    RequestCost<Network::HttpAction_Island_CostDevelopment>(*this, island->uid, [](IslandInfoWindow& me, const auto* cost) {
        if (!cost) return;
        auto* window = dynamic_cast<IslandDevelopeWindow*>(me.OpenByAddress(kDevelopeWindow, me.m_islandDevelop));
        if (!window) return;
        // The window is reused, so a callback left from an earlier opening is dropped before it is
        // shown again.
        window->OnClosed = nullptr;
        window->SetInfo(cost->cost);
        window->Show({}, true);
    });
}

// Follows the same path as selling, with the cost of giving up the development and the other view
// kind, and so ends in OnSellWindowClosed too.
void IslandInfoWindow::OnClick_DevelopeAbandon() {
    SfxManager::Play(SfxKind::ui_btn_common);
    auto island = PlayerSelect::Instance().Island.Value();
    if (!island) return;
    RequestCost<Network::HttpAction_Island_CostGiveupDevelopment>(*this, island->uid, [island](IslandInfoWindow& me, const auto* cost) {
        if (!cost) return;
        me.OpenSellWindow(static_cast<int>(IslandSellWindow::ViewKind::DevelopeAbandon), island, SellCost::From(cost->cost));
    });
}

void IslandInfoWindow::OnClick_HarvestResource() {
    SfxManager::Play(SfxKind::ui_btn_common);
    auto island = PlayerSelect::Instance().Island.Value();
    if (!island) {
        ToastMessageBox::Put(TermLookup::GetValue("toast_island_gone"), 0);
        return;
    }
    PlayerIslandInfoDto dto(island);
    if (dto.GetHero().first && !dto.CanTakeHarvestItems()) {
        ToastMessageBox::Put(TermLookup::GetValue("toast_resource_notenough"), 0);
        return;
    }
    auto* dialog = Confirm();
    if (!dialog) return;
    dialog->SetViewMode(ViewMode::ConfirmNote);
    dialog->TextClear();
    dialog->SetNote(TermLookup::GetValue("popup_collect_resource"));
    engine::Ref<IslandInfoWindow> self(this);
    // The id is fixed when the question is asked, so OK harvests that island even if another is
    // selected by then. The request goes out only after the dialog has closed, which leaves the
    // shared dialog free for ShowReclaim.
    const auto islandId = island->uid;
    dialog->onOkAfterClosed = [self, islandId] {
        if (auto* me = self.Get()) me->SendHarvest(islandId);
    };
    dialog->Show(BoxButton::OK);
}

// Asks the server to hand over the island's whole stock. Neither handler uses the window itself:
// they work with the captured id, the stores and static methods.
void IslandInfoWindow::SendHarvest(std::int64_t islandId) {
    using Call = Network::HttpAction_Island_TakeResourceAll;
    auto call = std::make_shared<Call>(engine::Ref<engine::Behaviour>(this), islandId);
    call->OnCompleted(
        [islandId](const Network::HttpResponse& response) {
            const auto* extra = std::any_cast<Call::Extra>(&response.extra);
            // The reply's resources feed the reward dialog; when it has none there is nothing to
            // list, and the empire information is requested instead.
            if (extra && extra->reward.resources) ShowReclaim(*extra->reward.resources, extra->level);
            else RequestEmpireOnce();
            // The local stock is cleared only after the server has agreed, and the full alert goes
            // off with it, or the mark would outlast the harvest. A failed call leaves both
            // untouched.
            Player::PlayerIsland::Instance().ClearTakeResource(islandId, true);
            auto& alerts = PlayerAlertIsland::Instance();
            alerts.SetOff(islandId, PlayerAlertItemKind::Island_FullResouces);
            alerts.Save();
        },
        [](Network::HttpStatusCode status) {
            PutStatusFailure(status);
            RequestEmpireOnce();
        });
    call->RequestAsync();
}

// Lists what was harvested in the shared confirm dialog. Without the dialog it returns early, and
// the level-up that hangs on its OK is not offered either.
void IslandInfoWindow::ShowReclaim(const IslandReward::Resources& resources, int level) {
    auto* dialog = Confirm();
    if (!dialog) return;
    DialogConfirmItemList items;
    const std::pair<int, int> amounts[] = {{GameConstant::ITEM_ID_GOLD, resources.gold},
                                           {GameConstant::ITEM_ID_MINERAL, resources.mineral},
                                           {GameConstant::ITEM_ID_RARE_Fyrite, resources.element1},
                                           {GameConstant::ITEM_ID_RARE_Crimsonite, resources.element2},
                                           {GameConstant::ITEM_ID_RARE_Razulite, resources.element3}};
    // Only positive amounts get an entry: 500 gold, 0 mineral and 20 of element1 give two, in the
    // order of the table above.
    for (const auto& [id, count] : amounts) {
        if (count > 0) items.push_back(DialogConfirmItemFactory::CreateReclaim(id, count));
    }
    dialog->SetViewMode(ViewMode::ConfirmReclaim);
    dialog->TextClear();
    dialog->SetReclaimList(items);
    dialog->OnVip(true);
    dialog->SetTitle(TermLookup::GetValue("toast_msg_pickupall"));
    // The level-up waits until the dialog has closed, so the two do not overlap.
    dialog->onOkAfterClosed = [level] { OfferLevelUp(level); };
    dialog->Show(BoxButton::OK);
}

// Opens the discovery window. It is given the own and world windows on each opening, before Show,
// so it works with the ones set here at that moment.
void IslandInfoWindow::OnClick_OpenDiscoverPopUp() {
    SfxManager::Play(SfxKind::ui_btn_common);
    auto* window = dynamic_cast<IslandDiscoverWindow*>(OpenByAddress(kDiscoverWindow, m_islandDiscover));
    if (!window) return;
    window->SetIslandOwn(m_islandOwn.Get());
    window->SetWorldOwn(m_worldOwn.Get());
    // Moved under the popup root only when there is one; otherwise it stays where OpenByAddress
    // put it.
    if (auto* root = m_popupRoot.Get()) window->SetParent(root->rectTransform(), false, true, true, true);
    window->Show({}, true);
}

} // namespace Norvik::Island

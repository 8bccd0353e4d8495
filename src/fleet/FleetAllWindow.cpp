/*
 * Fills the roster grid from a list that the sort controller owns and the window only points to.
 * Show loads that list, the recycled layout group asks back through GetNumberOfCells and
 * SetupCell, and each row draws itself from its record. A tap runs from the row to SetSelectedOne,
 * which stores the selection and then switches the dashboard's view mode. Init has to come before
 * Show, because without the sort controller no list is loaded. Changes of the empire record redraw
 * the counter and the create button, not the rows.
 */
#include "fleet/FleetAllWindow.h"

#include "fleet/FleetCalculatorStatFactory.h"
#include "fleet/FleetDashBoardWindow.h"
#include "fleet/FleetSlot.h"
#include "fleet/FleetSlotPurchase.h"

#include "core/GameCommon.h"
#include "core/HelperNumber.h"
#include "core/PlayerSkillUtil.h"
#include "core/ResourceAtlas.h"
#include "core/SoundPlayers.h"
#include "core/TermLookup.h"
#include "data/HeroSkillTables.h"
#include "hero/HeroSceneWidgets.h"
#include "island/IslandPanelWidgets.h"
#include "network/HttpStatusCode.h"
#include "network/actions/HttpActionFleet.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerFleetInfoDto.h"
#include "player/PlayerFleetPreset.h"
#include "player/PlayerHero.h"
#include "player/PlayerHeroInfoDto.h"
#include "player/PlayerSelect.h"
#include "popups/PopupWidgets.h"
#include "popups/SortPopup.h"
#include "popups/SortPopupControls.h"
#include "ui/DialogBase.h"
#include "ui/ListCells.h"
#include "ui/ToastMessageBox.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Norvik::Fleet {

using namespace Popups::widgets;
using namespace Hero::widgets;
using Island::widgets::BindClick;
using Player::PlayerEmpire;
using Player::PlayerFleet;

namespace {

constexpr float kCellWidth = 420;
constexpr float kCellHeight = 240;
// The ship pictures of the roster are drawn for this side whatever the empire's.
constexpr int kShipSide = 1;

// The first fleet of the empire's ready preset that has no captain; 0 when every one has.
std::int64_t ReadyPresetFleetWithoutCommander() {
    const auto* empire = Player::PlayerEmpire::CurrentInfo().get();
    const auto preset = empire ? Player::PlayerFleetPreset::Instance().GetInfoOrNull(empire->preset_slot) : nullptr;
    if (!preset) return 0;
    // Ids of 0 or below and ids without a fleet record are passed over. With the list 0, 12, 15
    // and a captain on 12 alone, the result is 15, provided its record exists.
    for (const auto id : preset->list)
        if (id > 0 && PlayerFleet::Instance().GetInfoOrNull(id) && !PlayerFleet::HasCommander(id)) return id;
    return 0;
}

} // namespace

// ---- Row ----

engine::GameObject& FleetAllOne::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& go = Hero::widgets::MakeCellRoot(scene, "FleetAllOne", parent, {kCellWidth, kCellHeight});
    auto& view = go.AddComponent<FleetAllOneView>();
    view.m_background = &go.AddComponent<engine::Image>();
    view.m_button = &go.AddComponent<engine::Button>();

    auto& normal = MakeRect(scene, "StateNormal", &go, {0, 0, kCellWidth, kCellHeight});
    view.m_stateNormal = &normal;
    view.m_fleet = &MakeImage(scene, "Fleet", &normal, {-90, 35, 220, 120});
    view.m_fleetGrade = &MakeImage(scene, "FleetGrade", &normal, {-180, 90, 48, 48});
    view.m_assignPreset = &MakeImage(scene, "AssignPreset", &normal, {30, 90, 40, 40});
    view.m_shipNumber = &MakeLabel(scene, "ShipNumber", &normal, {-90, -40, 220, 36});
    view.m_assignHeroImage = &MakeImage(scene, "HeroImage", &normal, {130, 35, 110, 110});
    view.m_assignHeroSkillIcon = &MakeImage(scene, "HeroSkillIcon", &normal, {175, -10, 40, 40});
    view.m_assignHeroRarity = &MakeImage(scene, "HeroRarity", &normal, {175, 20, 24, 24}).gameObject();
    // The icons and the label references below are matched by index, so both arrays must keep the
    // same order: attack, heal, avoid.
    const char* statIcons[] = {"icon_stat_001", "icon_stat_008", "icon_stat_009"};
    engine::Ref<engine::Text>* statTexts[] = {&view.m_shipAttack, &view.m_shipHeal, &view.m_shipAvoid};
    for (int i = 0; i < 3; ++i) {
        // The three columns are centred on -135, 0 and 135; the icon sits 45 left of the centre
        // and the number 20 right of it.
        const float x = -135.0f + 135.0f * static_cast<float>(i);
        auto& icon = MakeImage(scene, "StatIcon", &normal, {x - 45, -90, 36, 36});
        SetSprite(&icon, ResourceAtlas::Instance() ? ResourceAtlas::Instance()->GetCommon(statIcons[i]) : std::nullopt);
        *statTexts[i] = &MakeLabel(scene, i == 0 ? "ShipAttack" : i == 1 ? "ShipHeal" : "ShipAvoid", &normal, {x + 20, -90, 90, 36});
    }
    // The badge hangs on the cell root, not on the normal face, so switching faces does not hide
    // it and UpdateInfo has to do so itself.
    view.m_alertNewIcon = &MakeImage(scene, "AlertNew", &go, {-190, 100, 28, 28}).gameObject();

    auto& empty = MakeRect(scene, "StateEmpty", &go, {0, 0, kCellWidth, kCellHeight});
    view.m_stateEmpty = &empty;
    auto& add = MakeImage(scene, "AddFleet", &empty, {0, 0, 120, 120});
    SetSprite(&add, ResourceAtlas::Instance() ? ResourceAtlas::Instance()->GetCommon("icon_fleet_add") : std::nullopt);

    auto& lockDiamond = MakeRect(scene, "StateLockDiamond", &go, {0, 0, kCellWidth, kCellHeight});
    view.m_stateLockDiamond = &lockDiamond;
    view.m_lockDiamond = &MakeLabel(scene, "Diamond", &lockDiamond, {0, 0, 200, 40});
    auto& lockLevel = MakeRect(scene, "StateLockLevel", &go, {0, 0, kCellWidth, kCellHeight});
    view.m_stateLockLevel = &lockLevel;
    view.m_lockLevel = &MakeLabel(scene, "Level", &lockLevel, {0, 0, 200, 40});
    // Only the normal face is left on; UpdateInfo later chooses between it and the empty one.
    for (auto* face : {&empty, &lockDiamond, &lockLevel, view.m_alertNewIcon.Get()}) face->SetActive(false);

    go.AddComponent<RecycleCell>();
    auto& one = go.AddComponent<FleetAllOne>();
    one.m_view = &view;
    return go;
}

void FleetAllOne::Start() {
    if (auto* view = m_view.Get()) BindClick(*this, view->m_button.Get(), &FleetAllOne::OnClick_Selected);
}

void FleetAllOne::SetInfo(InfoPtr info) {
    BaseOneInfo::SetInfo(std::move(info));
    UpdateInfo(m_info);
}

void FleetAllOne::UpdateInfo(const InfoPtr& record) {
    auto* view = m_view.Get();
    if (!view) return;
    // A record with uid 0 gets the empty face just as a missing record does. Unlike a missing one
    // it is still drawn below, into the hidden normal face.
    const bool manage = record && record->uid > 0;
    SetActive(view->m_stateNormal.Get(), manage);
    SetActive(view->m_stateEmpty.Get(), !manage);
    SetActive(view->m_stateLockDiamond.Get(), false);
    SetActive(view->m_stateLockLevel.Get(), false);
    if (!record) {
        SetActive(view->m_alertNewIcon.Get(), false);
        return;
    }
    DrawHero(*view, *record);
    const Player::PlayerFleetInfoDto dto(record);
    SetSprite(view->m_fleet.Get(), dto.GetSpriteSmall(kShipSide, false));
    SetSprite(view->m_fleetGrade.Get(), dto.GetSpriteGrade());
    DrawStats(*view, record);
    SetText(view->m_shipNumber.Get(), HelperNumber::ToCurreny(record->number, false));
    const Player::PlayerEmpireInfo* empire = Player::PlayerEmpire::CurrentInfo().get();
    const auto badge = Player::PlayerFleetPresetUtil::FindReadyPreset(*record, empire ? empire->preset_slot : 0);
    if (auto* preset = view->m_assignPreset.Get()) {
        SetSprite(preset, badge.sprite);
        preset->SetColor(badge.color);
        // The cell may have shown another fleet before, so the picture is switched both on and off
        // here, not only on.
        preset->gameObject().SetActive(badge.sprite.has_value());
    }
    SetActive(view->m_alertNewIcon.Get(), Player::PlayerAlertFleetOwn::Instance().IsOn(record->uid));
}

// Draws the captain's part of the row. The hero is found by its assignment to this fleet's uid,
// and `hero` stays null when there is none; the pictures are then emptied so that nothing of the
// cell's former fleet remains.
void FleetAllOne::DrawHero(FleetAllOneView& view, const Player::PlayerFleetInfo& fleet) {
    Player::PlayerHero::InfoPtr hero;
    Player::PlayerHero::Instance().FindInfoByAssignId(Player::PlayerHeroStatus::Fleet, fleet.uid, hero);
    if (!hero) {
        SetSprite(view.m_assignHeroImage.Get(), std::nullopt);
        SetSprite(view.m_assignHeroSkillIcon.Get(), std::nullopt);
        SetActive(view.m_assignHeroRarity.Get(), false);
        return;
    }
    SetSprite(view.m_assignHeroImage.Get(), Player::PlayerHeroInfoDto(hero).GetSprite());
    const auto skillIcon = hero->skill > 0 ? PlayerSkillUtil::GetSprite(PlayerSkillCategory::Hero, hero->skill) : std::nullopt;
    SetSprite(view.m_assignHeroSkillIcon.Get(), skillIcon);
    // The skill icon's object follows the skill id in both directions, because a hero without a
    // skill may have turned it off when the cell last showed one.
    if (auto* icon = view.m_assignHeroSkillIcon.Get()) icon->gameObject().SetActive(hero->skill > 0);
    const auto* skill = HeroSkillTable::Instance().GetInfoById(hero->skill);
    SetActive(view.m_assignHeroRarity.Get(), skill && skill->rarity == 1);
}

void FleetAllOne::DrawStats(FleetAllOneView& view, const InfoPtr& fleet) {
    // Computed afresh each time the row is filled, also while the grid scrolls.
    const std::pair<FleetInfoStatKind, engine::Text*> stats[] = {{FleetInfoStatKind::Attack, view.m_shipAttack.Get()},
                                                                 {FleetInfoStatKind::Durability, view.m_shipHeal.Get()},
                                                                 {FleetInfoStatKind::Evasion, view.m_shipAvoid.Get()}};
    for (const auto& [kind, label] : stats) {
        const auto calculator = FleetCalculatorStatFactory::Create(kind, *fleet);
        // A kind for which the factory gives no calculator shows as 0.
        const int value = calculator ? calculator->GetValue() : 0;
        SetText(label, HelperNumber::ToCurrenyShort(static_cast<float>(value), 2));
    }
}

void FleetAllOne::OnClick_Selected() {
    auto* view = m_view.Get();
    // The lit badge is the condition for touching the alert store, so taps on rows without one
    // cause no save. The mark is cleared before Save, so that the saved state already lacks it.
    if (auto* badge = view ? view->m_alertNewIcon.Get() : nullptr; badge && badge->activeSelf()) {
        auto& alerts = Player::PlayerAlertFleetOwn::Instance();
        if (m_info) alerts.SetOff(m_info->uid);
        alerts.Save();
        badge->SetActive(false);
    }
    if (auto* window = m_window.Get()) window->SetSelectedOne(this);
}

// ---- Roster ----

void FleetAllWindowView::Start() {
    if (auto* create = m_createFleetBtn.Get()) create->SetLabel(TermLookup::GetValue("button_ship_make_ok"));
    if (auto* label = m_createFleetBtnText.Get()) label->SetText(TermLookup::GetValue("button_ship_make_ok"));
    if (auto* sort = m_sortButton.Get()) sort->SetLabel(TermLookup::GetValue("button_hero_sort"));
    if (auto* label = m_sortBtnLabel.Get()) label->SetText(TermLookup::GetValue("button_hero_sort"));
}

// Constructor and destructor are defined here because the header only forward-declares
// SortPopupFleet, and the unique_ptr member needs the complete type to delete it.
FleetAllWindow::FleetAllWindow() = default;
FleetAllWindow::~FleetAllWindow() = default;

void FleetAllWindow::Start() {
    engine::Ref<FleetAllWindow> self(this);
    if (auto* empire = PlayerEmpire::Instance()) {
        // The callback goes through a reference it checks, and AddTo ties the subscription to this
        // window. The owned count and the slot limit can change with the empire record, hence the
        // redraw, without the pop.
        empire->RxInfo().Subscribe([self](const PlayerEmpire::InfoPtr&) {
            if (auto* me = self.Get()) me->UpdateView(false);
        }).AddTo(*this);
    }
    auto* view = m_view.Get();
    if (!view) return;
    OnPress(view->m_createFleetBtn.Get(), *this, &FleetAllWindow::OnClick_CreateFleet);
    OnPress(view->m_slotCountBtn.Get(), *this, &FleetAllWindow::OnClick_ExtendSlot);
    OnPress(view->m_sortButton.Get(), *this, &FleetAllWindow::OnClick_Sort);
}

// Later calls keep the first controller. `completed` runs in any case, even when there is no popup
// to build a controller over, so a caller waiting for it is not held up.
void FleetAllWindow::Init(Action completed) {
    if (!m_sortPopupFleet) {
        if (auto* popup = m_sortPopup.Get()) {
            m_sortPopupFleet = std::make_unique<Popups::SortPopupFleet>(*popup);
            m_sortPopupFleet->Init();
        }
    }
    if (completed) completed();
}

void FleetAllWindow::Show(Action completed, bool ani) {
    (void)ani;
    gameObject().SetActive(true);
    if (auto* scroll = m_scrollView.Get()) scroll->SetEnabled(true);
    RefreshList();
    UpdateView(false);
    if (completed) completed();
}

// Clearing the list empties the sort controller's own vector, since m_infoList points into it. The
// pointer is dropped before the group is cleared, so a cell count asked for meanwhile is 0. The
// null pointer also makes the next Show load afresh, whatever the sort settings say.
void FleetAllWindow::Close(Action completed, bool ani) {
    (void)ani;
    if (m_infoList) m_infoList->clear();
    m_infoList = nullptr;
    if (auto* group = m_recycleLayoutGroup.Get()) group->Clear();
    gameObject().SetActive(false);
    if (completed) completed();
}

void FleetAllWindow::RefreshList() {
    auto* control = m_sortPopupFleet.get();
    if (!control) return;
    // After a close the pointer is null and the list is loaded in any case; while a list is held,
    // IsSkip decides. The pointer has to be set before ReloadData, because the group's callbacks
    // read the list through it.
    if (!m_infoList || !control->IsSkip()) {
        m_infoList = &control->LoadInfoList();
        if (auto* group = m_recycleLayoutGroup.Get()) group->ReloadData();
    }
    if (auto* empty = m_emptyIcon.Get()) empty->SetActive(m_infoList->empty());
}

void FleetAllWindow::UpdateView(bool ani) {
    auto* view = m_view.Get();
    if (!view) return;
    const Player::PlayerEmpireInfo* empire = Player::PlayerEmpire::CurrentInfo().get();
    const int count = PlayerFleet::Instance().Count();
    SetText(view->m_slotCountText.Get(), engine::text::Format("{0}/{1}", count, empire ? empire->fleet_slot_max : 0));
    // At the limit the create button is both disabled and hidden, which leaves the counter as the
    // way to more slots. The rule gets the empire as a pointer that may be null.
    const bool canCreate = !FleetSlot::IsFullSlot(count, empire);
    if (auto* create = view->m_createFleetBtn.Get()) {
        create->SetInteractableButton(canCreate);
        create->gameObject().SetActive(canCreate);
    }
    if (auto* slot = view->m_slotCountBtn.Get(); slot && ani) {
        // A pop still running has to end first, or its tween would go on pulling at the scale set
        // next. The counter then shrinks from three times its size to normal in half a second.
        engine::KillTweensOf(&slot->transform());
        slot->transform().SetLocalScale({3, 3, 3});
        engine::DOScale(slot->transform(), 1.0f, 0.5f);
    }
}

// No list counts as no cells, which keeps SetupCell from being asked for a record while the window
// is closed.
int FleetAllWindow::GetNumberOfCells() { return m_infoList ? static_cast<int>(m_infoList->size()) : 0; }

// Needs a loaded list and an index below GetNumberOfCells, as the record is read without a further
// check. The row is cleared before it is filled because the cell may still hold another fleet, and
// it gets its window so that a tap can reach SetSelectedOne.
void FleetAllWindow::SetupCell(RecycleVerticalLayoutGroup& recycleVerticalLayout, RecycleCell& cell, int cellIndex) {
    auto* one = PlaceRecycleCell<FleetAllOne>(*this, recycleVerticalLayout, cell, cellIndex);
    if (!one) return;
    one->m_window = this;
    one->Clear();
    one->SetInfo((*m_infoList)[static_cast<size_t>(cellIndex)]);
}

std::vector<FleetAllOne*> FleetAllWindow::GetOneArray() const {
    std::vector<FleetAllOne*> out;
    auto* group = m_recycleLayoutGroup.Get();
    if (!group) return out;
    for (size_t i = 0; i < group->transform().childCount(); ++i) {
        // Children without a FleetAllOne are passed over, so positions in the result can differ
        // from child indexes.
        if (auto* one = group->transform().GetChild(i)->gameObject().GetComponent<FleetAllOne>()) out.push_back(one);
    }
    return out;
}

void FleetAllWindow::SetSelectedOne(FleetAllOne* one) {
    if (!one) return;
    const auto record = one->Info();
    // The selection is stored before the view mode changes, so whatever opens with the new mode
    // can already read it. The part balloon, for one, takes its fleet from there.
    Player::PlayerSelect::Instance().Fleet.SetValue(record);
    SfxManager::Play(SfxKind::ui_card);
    // A row with uid 0 or no record leads to Make; a fleet with a uid, say 12, leads to Manage.
    if (auto* dashBoard = m_dashBoard.Get()) dashBoard->SetViewMode(one->IsManage() ? FleetViewMode::Manage : FleetViewMode::Make, record);
}

// Hands an empty record straight to the dashboard and, unlike a tapped row, does not set the
// selection itself.
void FleetAllWindow::OnClick_CreateFleet() {
    SfxManager::Play(SfxKind::ui_btn_common);
    if (auto* dashBoard = m_dashBoard.Get()) dashBoard->SetViewMode(FleetViewMode::Make, PlayerFleet::Empty());
}

void FleetAllWindow::OnClick_Sort() {
    SfxManager::Play(SfxKind::ui_btn_common);
    if (auto* control = m_sortPopupFleet.get()) control->Show();
}

void FleetAllWindow::OnClick_ExtendSlot() {
    SfxManager::Play(SfxKind::ui_btn_common);
    engine::Ref<FleetAllWindow> self(this);
    // The counter takes no press until the purchase's answer came.
    m_slotPurchase.Ask(
        *this,
        [self](bool pending) {
            // The answer may come after the window or its view is gone, so both are looked up
            // again at that time.
            auto* me = self.Get();
            if (auto* view = me ? me->m_view.Get() : nullptr; view && view->m_slotCountBtn) view->m_slotCountBtn->SetInteractableButton(!pending);
        },
        [self] {
            // The one place that asks for the counter's pop; Show and the empire subscription
            // redraw without it.
            if (auto* me = self.Get()) me->UpdateView(true);
        });
}

// Tries in turn: a visible row of the ready preset's fleet without a captain, that same fleet put
// into the first row, the first visible row whose fleet has no captain, and any such fleet put
// into the first row. Null means that there is no row to point at or that no fleet lacks a
// captain.
FleetAllOne* FleetAllWindow::GetOneForTutorial(std::int64_t tutorialId) {
    (void)tutorialId;
    const auto ones = GetOneArray();
    // The captain goes first to a fleet of the ready preset that lacks one: that is the fleet the battles
    // start with, and the ready room refuses a preset with a fleet without a captain.
    if (const auto ready = ReadyPresetFleetWithoutCommander(); ready > 0) {
        for (auto* one : ones)
            if (const auto record = one->Info(); record && record->uid == ready) return one;
        if (auto fleet = PlayerFleet::Instance().GetInfoOrNull(ready); fleet && !ones.empty()) {
            // The fleet may be scrolled out of the grid, so the first row takes its record. Only
            // the row changes, not m_infoList; when the grid next sets up that cell, the list's
            // own record returns.
            ones.front()->SetInfo(fleet);
            return ones.front();
        }
    }
    for (auto* one : ones) {
        const auto record = one->Info();
        if (record && !PlayerFleet::HasCommander(record->uid)) return one;
    }
    // Despite the name, the entries are records rather than ids: the first one goes into SetInfo
    // as it is.
    const auto unled = PlayerFleet::Instance().GetIdsAtEmptyAssign();
    if (ones.empty() || unled.empty()) return nullptr;
    ones.front()->SetInfo(unled.front());
    return ones.front();
}

} // namespace Norvik::Fleet

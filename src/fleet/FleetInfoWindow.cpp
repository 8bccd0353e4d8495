/*
 * Builds the panel that shows one fleet and carries out the actions on it: commander, disband,
 * hull upgrade, designing a new fleet. A fleet arrives from the shared selection or through
 * UpdateFleetInfo, is held in m_fleetInfoCur, and UpdateView then draws it with DrawFleet or
 * empties the panel with ClearView when it is null. Build creates the widgets and fills the view's
 * references, and Start wires the buttons to the handlers. Disband and activation ask first, then
 * go through SendRequest, which keeps m_requestPending set until the reply so that a second one
 * cannot start. Callbacks that may come late hold an engine::Ref to the window and test it before
 * use.
 */
#include "fleet/FleetInfoWindow.h"

#include "fleet/FleetCalculatorStatFactory.h"
#include "fleet/FleetInfoStatBaloon.h"
#include "fleet/FleetInfoWindowPopups.h"
#include "fleet/FleetInfoWindowWidgets.h"
#include "fleet/FleetOwnWindow.h"
#include "fleet/FleetSelectFollow.h"

#include "core/HelperColor.h"
#include "core/HelperNumber.h"
#include "core/SoundPlayers.h"
#include "data/ShipTables.h"
#include "lobby/LobbyWidgets.h"
#include "network/actions/HttpActionFleet.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerFleetInfoDto.h"
#include "player/PlayerFleetPart.h"
#include "player/PlayerFleetPreset.h"
#include "player/PlayerHero.h"
#include "player/PlayerHeroInfoDto.h"
#include "player/PlayerScienceTechnology.h"
#include "player/PlayerSelect.h"
#include "ui/DialogConfirm.h"
#include "ui/ToastMessageBox.h"
#include "ui/UIButtonOne.h"
#include "ui/UIEquipSlot.h"
#include "ui/UIMover.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Norvik::Fleet {

using namespace Lobby::widgets;
using Popups::widgets::MakeWindowFrame;
using namespace widgets;
using Player::PlayerFleetInfoDto;
using Player::PlayerHeroStatus;
using Player::PlayerSelect;

namespace {

const engine::Log s_log("fleet");

constexpr int kPresetIcons = 5;
// The label colour that SetMakeOk gives a button that cannot be pressed; white is the colour for
// one that can.
const engine::Color kMakeOkDisabled = HelperColor::Make("#AEAEAE", 1.0f);

// Returns a reference, so the case without a store needs an object that outlives the call: the
// static empty pointer. Callers test the result for null, as DrawPreset does when it falls back to
// slot 0.
const Player::PlayerEmpire::InfoPtr& EmpireRecord() {
    static const Player::PlayerEmpire::InfoPtr none;
    auto* store = Player::PlayerEmpire::Instance();
    return store ? store->GetInfo() : none;
}

// The link is looked up from the hero's side, by its assignment to the fleet's uid, and not read
// from the fleet record. Null means the fleet has no commander.
std::shared_ptr<Player::PlayerHeroInfo> CommanderOf(std::int64_t fleetUid) {
    return Player::PlayerHero::Instance().GetInfoByAssignId(PlayerHeroStatus::Fleet, fleetUid);
}

// The number texts of a per-weapon breakdown, repeater to railgun.
std::vector<std::string> WeaponNumbers(FleetInfoStatKind kind, const Player::PlayerFleetInfo& fleet) {
    std::vector<std::string> numbers;
    // Without a calculator for the kind the list stays empty, and DrawStats then leaves the labels
    // as they are. The rows keep the calculator's order, because the caller matches them to the
    // labels by index.
    if (auto calculator = FleetCalculatorStatFactory::Create(kind, fleet)) {
        for (const auto& row : calculator->Run()) numbers.push_back(row.number);
    }
    return numbers;
}

// The confirm dialog with a note and OK; `ok` runs after it closed with OK.
void AskNote(const char* termKey, std::function<void()> ok) {
    // Without a dialog nothing is asked and `ok` never runs, so an action behind this question
    // cannot start unconfirmed. The callback is set before Show. It may run long after the click,
    // which is why the callers capture a Ref to the window and not a bare pointer.
    auto* dialog = Confirm();
    if (!dialog) return;
    dialog->SetViewMode(ViewMode::ConfirmNote);
    dialog->SetNote(Term(termKey));
    dialog->onOkAfterClosed = std::move(ok);
    dialog->Show(BoxButton::OK);
}

} // namespace

// ---- Widgets ----

FleetInfoMenuOne& FleetInfoMenuOne::Create(engine::Scene& scene, engine::GameObject* parent, engine::Rect rect) {
    auto& go = MakeRect(scene, "FleetInfoMenuOne", parent, rect);
    go.AddComponent<engine::Image>();
    auto& menu = go.AddComponent<FleetInfoMenuOne>();
    menu.m_button = &go.AddComponent<engine::Button>();
    menu.m_title = &MakeLabel(scene, "Title", &go, {0, 0, rect.width, rect.height});
    return menu;
}

void FleetInfoMenuOne::Title(const std::string& text) { SetLabel(m_title, text); }

void FleetInfoMenuOne::LabelColor(engine::Color color) {
    if (auto* label = m_title.Get()) label->SetColor(color);
}

// These getters yield null while their menu reference is empty, so a caller need not look at the
// menu first.
engine::Button* FleetInfoWindowView::BtnMakeOk() const { return m_menuMakeOk ? m_menuMakeOk->Button() : nullptr; }
engine::Button* FleetInfoWindowView::BtnMakeCancel() const { return m_menuMakeCancel ? m_menuMakeCancel->Button() : nullptr; }
engine::Button* FleetInfoWindowView::BtnDisband() const { return m_menuDiscard ? m_menuDiscard->Button() : nullptr; }
engine::Button* FleetInfoWindowView::BtnUpgrade() const { return m_menuUpgrade ? m_menuUpgrade->Button() : nullptr; }
engine::Button* FleetInfoWindowView::BtnMake() const { return m_menuMake ? m_menuMake->Button() : nullptr; }
engine::Button* FleetInfoWindowView::BtnProduce() const { return m_menuProduce ? m_menuProduce->Button() : nullptr; }

// The one place that ties a stat kind to its widget; the field names differ from the kinds for
// Durability (m_fleetStatHeal) and Evasion (m_fleetStatAvoid). Kinds without a widget of this
// type, such as WeaponResist and WeaponEvasion, give null, so callers test the result.
FleetInfoStatOne* FleetInfoWindowView::StatOne(FleetInfoStatKind kind) const {
    switch (kind) {
    case FleetInfoStatKind::Attack: return m_fleetStatAttack.Get();
    case FleetInfoStatKind::Accuracy: return m_fleetStatAccuracy.Get();
    case FleetInfoStatKind::Reload: return m_fleetStatReload.Get();
    case FleetInfoStatKind::Range: return m_fleetStatRange.Get();
    case FleetInfoStatKind::Durability: return m_fleetStatHeal.Get();
    case FleetInfoStatKind::Evasion: return m_fleetStatAvoid.Get();
    default: return nullptr;
    }
}

// Writes the fixed captions once. Names and numbers that depend on the fleet are left to the
// window's draw methods.
void FleetInfoWindowView::Start() {
    SetLabel(m_title, Term("info_fleet"));
    SetLabel(m_statTitle, Term("hero_stat_info"));
    SetLabel(m_statResistanceTitle, Term("info_ship_resist_weapon"));
    SetLabel(m_statEvadeTitle, Term("info_ship_evade_weapon"));
    SetLabel(m_powerTitle, Term("info_ship_require_power"));
    // Each pair names its own kind, so the order here has no bearing on where a stat stands; the
    // positions come from Build.
    const std::pair<FleetInfoStatKind, const char*> stats[] = {
        {FleetInfoStatKind::Attack, "info_ship_attack"},   {FleetInfoStatKind::Accuracy, "info_ship_accuracy"},
        {FleetInfoStatKind::Range, "info_ship_range"},     {FleetInfoStatKind::Reload, "info_ship_reload"},
        {FleetInfoStatKind::Durability, "info_ship_resist"}, {FleetInfoStatKind::Evasion, "info_ship_evade"}};
    for (const auto& [kind, term] : stats) {
        if (auto* one = StatOne(kind)) one->Title(Term(term));
    }
    // Pointers to the view's references, so the table names the menus without copying the
    // references. The menu that enters design mode and the one that confirms a design share one
    // term.
    const std::pair<const engine::Ref<FleetInfoMenuOne>*, const char*> menus[] = {
        {&m_menuDiscard, "button_ship_disband"}, {&m_menuUpgrade, "btn_upgrade"},         {&m_menuMake, "button_ship_make_ok"},
        {&m_menuProduce, "button_ship_production"}, {&m_menuMakeOk, "button_ship_make_ok"}, {&m_menuMakeCancel, "button_fleet_cancel"}};
    for (const auto& [menu, term] : menus) {
        if (auto* m = menu->Get()) m->Title(Term(term));
    }
    // Build puts the resistance names in the first half and the evasion names in the second, with
    // the terms at the same indexes. A name without a term keeps its text.
    for (size_t i = 0; i < m_weaponNames.size(); ++i) {
        if (m_weaponTerms[i]) SetLabel(m_weaponNames[i], Term(m_weaponTerms[i]));
    }
}

// ---- Disband result ----

engine::GameObject& FleetDisbandWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    // Positions are relative to the panel's centre with y pointing up: on the 500 high panel the
    // title stands at 190 and the OK button at -170.
    const auto [root, panel] = MakeWindowFrame(scene, "FleetDisbandWindow", parent, {0, 0, 800, 500});
    auto& window = root->AddComponent<FleetDisbandWindow>();
    window.m_title = &MakeLabel(scene, "Title", panel, {0, 190, 700, 60});
    window.m_subTitle = &MakeLabel(scene, "SubTitle", panel, {0, 40, 700, 120});
    auto& ok = MakeButton(scene, "BtnOk", panel, {0, -170, 260, 90});
    window.m_okButton = ok.Button();
    window.m_okLabel = ok.Label();
    window.m_closeButton = MakeButton(scene, "BtnClose", panel, {350, 200, 80, 80}, UIButtonOne::Kind::Close).Button();
    return *root;
}

void FleetDisbandWindow::Start() {
    SetLabel(m_title, Term("popup_msg_ship_disband_result"));
    SetLabel(m_okLabel, Term("button_confirm"));
    // OK and the close button do the same; the disbanding is already done when this result is
    // shown, so there is nothing to cancel.
    OnClick(m_okButton.Get(), *this, [this] { Close({}, true); });
    OnClick(m_closeButton.Get(), *this, [this] { Close({}, true); });
}

void FleetDisbandWindow::SetInfo(const Player::PlayerFleetInfo& fleet) {
    // The DTO takes a shared pointer while the caller passes a reference, so a copy of the record
    // is made just to read the display name.
    const std::string name = PlayerFleetInfoDto(std::make_shared<Player::PlayerFleetInfo>(fleet)).GetName();
    // A fleet of 30 ships named Alpha reads as the term followed by " : 30(Alpha)".
    SetLabel(m_subTitle, engine::text::Format("{0} : {1}({2})", Term("popup_msg_ship_disband_num"), fleet.number, name));
}

// ---- Window ----

engine::GameObject& FleetInfoWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    // Laid over the fleet scene's four areas (fleet, status, weapon resistance, weapon evasion) left of
    // the owned-fleet list; the root itself draws nothing.
    auto& root = MakeRect(scene, "FleetInfoWindow", parent, {0, 0, 1920, 1080});
    auto& view = root.AddComponent<FleetInfoWindowView>();
    auto& window = root.AddComponent<FleetInfoWindow>();
    window.m_view = &view;
    // The window is a panel of the fleet scene and not a popup of its own, so it is kept off the
    // back-button stack.
    window.SetUseBackButtonStack(false);

    auto& viewport = MakeRect(scene, "Viewport", &root, {-225, -30, 1350, 880});
    auto& scroll = viewport.AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    scroll.movementType = engine::MovementTypeKind::Clamped;
    scroll.SetViewport(viewport.rectTransform());
    // The content has exactly the viewport's size, 1350 by 880. A widget placed beyond that needs
    // a taller content rect to be reached by scrolling.
    auto& content = MakeRect(scene, "Content", &viewport, {0, 0, 1350, 880});
    scroll.SetContent(content.rectTransform());
    window.m_scrollRect = &scroll;
    // Content coordinates: the screen's, shifted by the viewport's centre.
    const auto at = [](float x, float y, float w, float h) { return engine::Rect{x + 225, y + 30, w, h}; };

    // The fleet area.
    view.m_title = &MakeLabel(scene, "Title", &content, at(-520, 385, 600, 40));
    // The viewport's centre lies at (-225, -30), so this screen position (-400, 335) becomes
    // (-175, 365) inside the content. Widgets parented to the content go through `at`; children of
    // a nested rect, such as Hero, use that rect's own centre.
    view.m_fleetName = &MakeLabel(scene, "FleetName", &content, at(-400, 335, 420, 44));
    auto& hero = MakeRect(scene, "Hero", &content, at(-770, 190, 210, 250));
    hero.AddComponent<engine::Image>();
    view.m_heroButton = &hero.AddComponent<engine::Button>();
    view.m_heroPortrait = &MakeImage(scene, "Portrait", &hero, {0, 35, 150, 150});
    view.m_heroGrade = &MakeImage(scene, "Grade", &hero, {-75, 95, 46, 46});
    // Lies over the middle of the portrait and is shown while the fleet has no commander; DrawHero
    // empties the portrait in that case.
    view.m_heroAdd = &MakeImage(scene, "HeroAdd", &hero, {0, 35, 80, 80}).gameObject();
    // Light: the level stands on the commander's portrait, not on the button's own ground.
    view.m_heroLevel = &MakeLabel(scene, "Level", &hero, {60, 95, 90, 36});
    view.m_heroLevel->SetColor(engine::Color::White());
    view.m_heroName = &MakeLabel(scene, "Name", &hero, {0, -70, 200, 34});
    view.m_heroJob = &MakeLabel(scene, "Job", &hero, {0, -103, 200, 30});
    // Covers the same rectangle as the portrait. OnClick_Fleet_Hero hands this slot to the equip
    // popup and plays the commander's voice and effects on it.
    auto& slot = MakeRect(scene, "EquipSlot", &hero, {0, 35, 150, 150});
    window.m_equipSlot = &slot.AddComponent<UIEquipSlot>();
    view.m_shipClassName = &MakeLabel(scene, "ShipClassName", &content, at(-400, 280, 420, 40));
    view.m_shipClassDesc = &MakeLabel(scene, "ShipClassDesc", &content, at(-400, 238, 420, 36));
    view.m_shipNumber = &MakeLabel(scene, "ShipNumber", &content, at(-400, 185, 420, 40));
    auto& gage = MakeImage(scene, "ShipGage", &content, at(-400, 150, 400, 18));
    // Filled from one side, so that DrawHero can show the ship count as a share between 0 and 1
    // through the fill amount.
    gage.SetType(engine::ImageTypeKind::Filled);
    gage.SetFillMethod(engine::FillMethodKind::Horizontal);
    view.m_shipGage = &gage;
    view.m_powerTitle = &MakeLabel(scene, "PowerTitle", &content, at(-460, 100, 300, 40));
    view.m_powerNumber = &MakeLabel(scene, "PowerNumber", &content, at(-240, 100, 140, 40));
    auto& preset = MakeRect(scene, "PresetRoot", &content, at(-400, 35, 440, 70));
    view.m_presetRoot = &preset;
    view.m_presetDefaultIcon = &MakeImage(scene, "DefaultIcon", &preset, {-180, 0, 56, 56});
    view.m_presetName = &MakeLabel(scene, "PresetName", &preset, {-10, 0, 260, 44});
    auto& presetButton = MakePlainButton(scene, "BtnPreset", &preset, {180, 0, 64, 64});
    view.m_presetButton = &presetButton;
    view.m_presetBtnDeco = &MakeImage(scene, "Deco", &presetButton.gameObject(), {0, 0, 36, 36}).gameObject();
    auto& presetInfo = MakeRect(scene, "PresetInfoRoot", &content, at(-400, -35, 440, 90));
    presetInfo.AddComponent<engine::Image>().SetColor({0.1f, 0.12f, 0.16f, 0.95f});
    view.m_presetInfoRoot = &presetInfo;
    // The panel's whole background is the button, so a press on it closes the preset details.
    view.m_presetInfoClose = &presetInfo.AddComponent<engine::Button>();
    // Five icons 85 apart start at -170 and end at 170, which centres the row in the 440 wide
    // panel. DrawPreset uses an icon's index as the member's index in the preset, so the order of
    // creation matters.
    for (int i = 0; i < kPresetIcons; ++i)
        view.m_presetIcons.emplace_back(&MakeImage(scene, "PresetIcon", &presetInfo, {-170.0f + 85.0f * static_cast<float>(i), 0, 60, 60}));

    // The status area: six stats in two columns.
    view.m_statTitle = &MakeLabel(scene, "StatTitle", &content, at(-520, -105, 600, 40));
    // Holds the addresses of the view's references, because the loop below assigns through them.
    // The columns are 380 apart and a widget is 360 wide, which leaves a gap of 20; the rows are
    // 90 apart.
    const std::pair<engine::Ref<FleetInfoStatOne>*, engine::Vector2> rows[] = {
        {&view.m_fleetStatAttack, {-710, -170}}, {&view.m_fleetStatAccuracy, {-330, -170}}, {&view.m_fleetStatRange, {-710, -260}},
        {&view.m_fleetStatReload, {-330, -260}}, {&view.m_fleetStatHeal, {-710, -350}},     {&view.m_fleetStatAvoid, {-330, -350}}};
    for (const auto& [row, pos] : rows) *row = &FleetInfoStatOne::Create(scene, &content, at(pos.x, pos.y, 360, 56));

    // The weapon resistance and evasion areas side by side below the ship design panel, one line per
    // weapon kind.
    view.m_statResistanceTitle = &MakeLabel(scene, "ResistTitle", &content, at(30, -105, 260, 40));
    view.m_statEvadeTitle = &MakeLabel(scene, "EvadeTitle", &content, at(310, -105, 260, 40));
    // The order must match the rows of the per-weapon calculators, since DrawStats pairs names and
    // numbers by index alone.
    constexpr const char* weapons[FleetInfoWindowView::kWeaponKinds] = {"info_weapon_repeater", "info_weapon_ballista", "info_weapon_beam",
                                                                       "info_weapon_railgun"};
    // One pass builds a line in both areas. The lines go down by 70: the first four stand at y
    // -170, -240, -310 and -380. The evasion name is stored kWeaponKinds places after the
    // resistance name, and both take the same term.
    for (size_t i = 0; i < FleetInfoWindowView::kWeaponKinds; ++i) {
        const float dy = -70.0f * static_cast<float>(i);
        view.m_weaponNames[i] = &MakeLabel(scene, "ResistWeapon", &content, at(-25, -170 + dy, 150, 40));
        view.m_statResistanceDetailNumber[i] = &MakeLabel(scene, "ResistNumber", &content, at(110, -170 + dy, 100, 40));
        view.m_weaponNames[i + FleetInfoWindowView::kWeaponKinds] = &MakeLabel(scene, "EvadeWeapon", &content, at(255, -170 + dy, 150, 40));
        view.m_statEvadeDetailNumber[i] = &MakeLabel(scene, "EvadeNumber", &content, at(390, -170 + dy, 100, 40));
        view.m_weaponTerms[i] = view.m_weaponTerms[i + FleetInfoWindowView::kWeaponKinds] = weapons[i];
    }

    // The menu bar slides in from below with the window.
    auto& menu = MakeRect(scene, "FleetMenu", &root, {-225, -505, 1350, 64});
    // The bar is a child of the root and not of the content, so scrolling does not move it. It
    // spans y -473 to -537, just below the viewport's lower edge at -470 and still within the
    // screen, which ends at -540.
    UIMover::Settings mover;
    mover.dir = UIMover::Direction::Bottom;
    mover.useTweenWhenEnter = true;
    mover.useTweenWhenExit = true;
    window.m_fleetMenu = &menu.AddComponent<UIMover>(mover);
    // Both button groups fill the same rectangle, so one has to be hidden while the other shows;
    // UpdateViewMode switches them by mode.
    auto& basic = MakeRect(scene, "BasicForms", &menu, {0, 0, 1350, 64});
    auto& make = MakeRect(scene, "MakeForms", &menu, {0, 0, 1350, 64});
    view.m_basicForms.emplace_back(&basic);
    view.m_makeForms.emplace_back(&make);
    view.m_menuDiscard = &FleetInfoMenuOne::Create(scene, &basic, {-495, 0, 300, 60});
    view.m_menuUpgrade = &FleetInfoMenuOne::Create(scene, &basic, {-165, 0, 300, 60});
    view.m_menuMake = &FleetInfoMenuOne::Create(scene, &basic, {165, 0, 300, 60});
    view.m_menuProduce = &FleetInfoMenuOne::Create(scene, &basic, {495, 0, 300, 60});
    view.m_menuMakeOk = &FleetInfoMenuOne::Create(scene, &make, {-165, 0, 300, 60});
    view.m_menuMakeCancel = &FleetInfoMenuOne::Create(scene, &make, {165, 0, 300, 60});
    // The panel starts in the manage layout with the preset details closed, which holds until
    // UpdateViewMode or a press on the preset button changes it.
    make.SetActive(false);
    presetInfo.SetActive(false);

    // Parented to the root, outside the scrolling content, since Show places it by world position.
    window.m_statBaloon = &FleetInfoStatBaloon::Create(scene, &root);
    return root;
}

void FleetInfoWindow::Awake() { Subscribe(); }

// Called from Awake, Init and Show with the same m_fleetSubscribe, so the window follows the
// selection whichever of them comes first.
void FleetInfoWindow::Subscribe() {
    // Every new value is drawn; the value held when the window starts is the manage window's to hand over.
    FollowSelectedFleet(m_fleetSubscribe, *this, &FleetInfoWindow::UpdateSelectFleet);
}

void FleetInfoWindow::Start() {
    auto* view = m_view.Get();
    // Without a view there are no buttons to wire. Build sets the reference right after adding
    // both components.
    if (!view) return;
    OnClick(view->BtnHero(), *this, [this] { OnClick_Fleet_Hero(); });
    OnClick(view->BtnDisband(), *this, [this] { OnClick_Fleet_Disband(); });
    OnClick(view->BtnUpgrade(), *this, [this] { OnClick_Fleet_BodyUpgrade(); });
    OnClick(view->BtnMake(), *this, [this] { OnClick_Fleet_Make(); });
    OnClick(view->BtnProduce(), *this, [this] { OnClick_Fleet_Produce(); });
    OnClick(view->BtnMakeOk(), *this, [this] { OnClick_Fleet_MakeOk(); });
    OnClick(view->BtnMakeCancel(), *this, [this] { OnClick_Fleet_MakeCancel(); });
    OnClick(view->BtnPreset(), *this, [this] { OnClick_PresetInfos(); });
    OnClick(view->m_presetInfoClose.Get(), *this, [this] { OnClick_AutoClose_PresetInfo(); });
    for (auto kind : {FleetInfoStatKind::Attack, FleetInfoStatKind::Accuracy, FleetInfoStatKind::Range, FleetInfoStatKind::Reload,
                      FleetInfoStatKind::Durability, FleetInfoStatKind::Evasion}) {
        auto* one = view->StatOne(kind);
        if (!one) continue;
        // The press handler keeps a Ref and not the loop's pointer, and tests it when pressed,
        // because the widget could be gone by then. The kind is captured by value, so each button
        // opens the balloon for its own stat.
        engine::Ref<engine::GameObject> target(&one->gameObject());
        OnClick(one->MoreButton(), *this, [this, kind, target] {
            if (auto* go = target.Get()) OnPointerDown_Stat_Baloon(kind, *go);
        });
    }
}

void FleetInfoWindow::Init(Action completed) {
    Subscribe();
    if (auto* scroll = m_scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1);
    BaseWindow::Init(std::move(completed));
}

// The subscription comes before the base call, so a selection change during it already reaches the
// panel. The menu bar slides in after the base has been told to show.
void FleetInfoWindow::Show(Action completed, bool ani) {
    Subscribe();
    if (auto* scroll = m_scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1);
    BaseWindow::Show(std::move(completed), ani);
    if (auto* mover = m_fleetMenu.Get()) mover->Enter({}, true, engine::Ease::Linear);
}

void FleetInfoWindow::Close(Action completed, bool ani) {
    // The balloon is not on the back-button stack and has no closing of its own tied to this
    // window, so it is closed here; otherwise it would still be open at the next Show.
    if (auto* balloon = m_statBaloon.Get()) balloon->Close();
    BaseWindow::Close(std::move(completed), ani);
    if (auto* mover = m_fleetMenu.Get()) mover->Exit({}, true, engine::Ease::Linear);
}

void FleetInfoWindow::UpdateViewMode() {
    auto* view = m_view.Get();
    // Modes other than Manage and Make leave the buttons as they were.
    if (!view || (m_viewMode != FleetViewMode::Manage && m_viewMode != FleetViewMode::Make)) return;
    const bool manage = m_viewMode == FleetViewMode::Manage;
    for (auto& form : view->m_basicForms) SetActive(form, manage);
    for (auto& form : view->m_makeForms) SetActive(form, !manage);
    // DrawPreset sets the same object by whether the fleet matches a preset, so the later of the
    // two calls decides what is seen.
    SetActive(view->m_presetRoot, manage);
}

// The direct way in, for an owner that hands over a fleet without a change of selection. Null is
// allowed and empties the panel.
void FleetInfoWindow::UpdateFleetInfo(InfoPtr fleet) {
    m_fleetInfoCur = std::move(fleet);
    UpdateView();
}

void FleetInfoWindow::UpdateSelectFleet(InfoPtr fleet) {
    m_fleetInfoCur = std::move(fleet);
    UpdateView();
}

// Redraws from m_fleetInfoCur and the current m_requestPending, so it can be called again at any
// time. SendRequest relies on this to refresh the buttons when a request starts and ends.
void FleetInfoWindow::UpdateView() {
    if (m_fleetInfoCur) DrawFleet(m_fleetInfoCur);
    else ClearView();
}

void FleetInfoWindow::SetMenuInteractable(const engine::Ref<FleetInfoMenuOne>& menu, bool on) {
    if (auto* m = menu.Get(); m && m->Button()) m->Button()->SetInteractable(on);
}

// The one place that enables the confirm button. A finished design shown while a request runs
// gives interactable true and pending true, so the button is off and grey; the redraw after the
// reply turns it on again.
void FleetInfoWindow::SetMakeOk(bool interactable) {
    auto* view = m_view.Get();
    auto* menu = view ? view->m_menuMakeOk.Get() : nullptr;
    if (!menu) return;
    // No second creation while one waits for its reply.
    const bool on = interactable && !m_requestPending;
    if (auto* button = menu->Button()) button->SetInteractable(on);
    menu->LabelColor(on ? engine::Color::White() : kMakeOkDisabled);
}

void FleetInfoWindow::EnableAssignHeroButton(bool enabled) {
    auto* view = m_view.Get();
    if (auto* button = view ? view->BtnHero() : nullptr) button->SetInteractable(enabled);
}

// The state without a fleet: numbers go to zero and the actions that need a fleet are switched
// off.
void FleetInfoWindow::ClearView() {
    auto* view = m_view.Get();
    if (!view) return;
    SetOptionalLabel(view->m_fleetName, {});
    SetOptionalLabel(view->m_shipNumber, {});
    if (auto* gage = view->m_shipGage.Get()) gage->SetFillAmount(0);
    SetMenuInteractable(view->m_menuProduce, false);
    SetSprite(view->m_heroPortrait.Get(), std::nullopt);
    SetSprite(view->m_heroGrade.Get(), std::nullopt);
    // The add mark is hidden too, because there is no fleet to assign a commander to; the hero
    // button goes off for the same reason.
    SetActive(view->m_heroAdd, false);
    if (auto* level = view->m_heroLevel.Get()) level->gameObject().SetActive(false);
    EnableAssignHeroButton(false);
    SetMenuInteractable(view->m_menuDiscard, false);
    SetMenuInteractable(view->m_menuUpgrade, false);
    SetMakeOk(false);
    // Stays on without a fleet, so that design mode can still be left.
    SetMenuInteractable(view->m_menuMakeCancel, true);
    for (auto kind : {FleetInfoStatKind::Attack, FleetInfoStatKind::Accuracy, FleetInfoStatKind::Range, FleetInfoStatKind::Reload,
                      FleetInfoStatKind::Durability, FleetInfoStatKind::Evasion}) {
        if (auto* one = view->StatOne(kind)) one->Number(0);
    }
    for (size_t i = 0; i < FleetInfoWindowView::kWeaponKinds; ++i) {
        SetLabel(view->m_statResistanceDetailNumber[i], "0");
        SetLabel(view->m_statEvadeDetailNumber[i], "0");
    }
}

// Expects a view and a fleet that are not null: UpdateView has tested the fleet and DrawFleet the
// view.
void FleetInfoWindow::DrawHero(const InfoPtr& fleet) {
    auto* view = m_view.Get();
    const auto hero = CommanderOf(fleet->uid);
    if (hero) {
        Player::PlayerHeroInfoDto dto(hero);
        SetOptionalLabel(view->m_heroName, Outside(dto.GetName()));
        SetOptionalLabel(view->m_heroJob, dto.GetJobName());
        SetSprite(view->m_heroPortrait.Get(), dto.GetSprite());
        SetSprite(view->m_heroGrade.Get(), dto.GetGradeSprite());
        // The level label is shown from level 1 up; at 0 it is hidden instead of showing a zero.
        if (auto* level = view->m_heroLevel.Get()) {
            level->SetText(HelperNumber::ToLevel(dto.GetLevel()));
            level->gameObject().SetActive(dto.GetLevel() > 0);
        }
    } else {
        SetOptionalLabel(view->m_heroName, {});
        SetOptionalLabel(view->m_heroJob, {});
        SetSprite(view->m_heroPortrait.Get(), std::nullopt);
        SetSprite(view->m_heroGrade.Get(), std::nullopt);
        if (auto* level = view->m_heroLevel.Get()) level->gameObject().SetActive(false);
    }
    SetActive(view->m_heroAdd, !hero);
    // Producing ships needs a commander. The add mark and this button are therefore opposites: one
    // is on exactly when the other is off.
    SetMenuInteractable(view->m_menuProduce, hero != nullptr);
    EnableAssignHeroButton(true);
    SetOptionalLabel(view->m_shipNumber, HelperNumber::ToCurrenyAdivideB(fleet->number, fleet->max_output));
    // The casts avoid integer division: 30 of 120 ships fills 0.25, where whole numbers would give
    // 0. A max_output of 0 or less gives an empty gauge and not a division by zero.
    if (auto* gage = view->m_shipGage.Get())
        gage->SetFillAmount(fleet->max_output > 0 ? static_cast<float>(fleet->number) / static_cast<float>(fleet->max_output) : 0.0f);
}

void FleetInfoWindow::DrawPreset(const Player::PlayerFleetInfo& fleet) {
    auto* view = m_view.Get();
    const auto& empire = EmpireRecord();
    // Without an empire record the search runs with slot 0.
    const auto badge = Player::PlayerFleetPresetUtil::FindReadyPreset(fleet, empire ? empire->preset_slot : 0);
    // A negative index means that no preset matched. The lookup can still come back empty for a
    // valid index, so the lines below test the preset and not the index.
    const auto preset = badge.index >= 0 ? Player::PlayerFleetPreset::Instance().GetInfoOrNullById(badge.index) : nullptr;
    SetActive(view->m_presetRoot, preset != nullptr);
    SetOptionalLabel(view->m_presetName, preset ? Outside(preset->name) : std::string());
    SetSprite(view->m_presetDefaultIcon.Get(), badge.sprite);
    if (auto* icon = view->m_presetDefaultIcon.Get()) icon->SetColor(badge.color);
    for (size_t i = 0; i < view->m_presetIcons.size(); ++i) {
        auto* icon = view->m_presetIcons[i].Get();
        if (!icon) continue;
        const auto member = Player::PlayerFleetPresetUtil::MemberOfPreset(fleet, static_cast<int>(i));
        // A member without a sprite gets null, which clears the icon left from the previously
        // drawn fleet.
        icon->SetSprite(member.sprite ? &*member.sprite : nullptr);
        icon->SetColor(member.color);
    }
}

void FleetInfoWindow::DrawStats(const Player::PlayerFleetInfo& fleet) {
    auto* view = m_view.Get();
    for (auto kind : {FleetInfoStatKind::Attack, FleetInfoStatKind::Accuracy, FleetInfoStatKind::Range, FleetInfoStatKind::Reload,
                      FleetInfoStatKind::Durability, FleetInfoStatKind::Evasion}) {
        auto* one = view->StatOne(kind);
        auto calculator = FleetCalculatorStatFactory::Create(kind, fleet);
        // A stat without a widget or a calculator is skipped and the others are still drawn.
        if (!one || !calculator) continue;
        // With a basic ability of 120, an attack of 0 shows 120 and an attack of 300 shows 300.
        // The fallback is for Attack alone: an evasion of 0 shows 0.
        const int value = calculator->GetValue();
        // An attack that comes to nothing shows the hull's own attack instead.
        one->Number(kind == FleetInfoStatKind::Attack && value <= 0 ? calculator->GetBasicAbility() : static_cast<float>(value));
    }
    const auto resist = WeaponNumbers(FleetInfoStatKind::WeaponResist, fleet);
    const auto evade = WeaponNumbers(FleetInfoStatKind::WeaponEvasion, fleet);
    // Each list is checked against its own length, so a short or empty one never reads past its
    // end; the labels beyond it keep their text.
    for (size_t i = 0; i < FleetInfoWindowView::kWeaponKinds; ++i) {
        if (i < resist.size()) SetLabel(view->m_statResistanceDetailNumber[i], resist[i]);
        if (i < evade.size()) SetLabel(view->m_statEvadeDetailNumber[i], evade[i]);
    }
}

// Draws the whole panel from the record, button states included. These depend on m_requestPending
// as well, so a change of that flag has to be followed by a redraw.
void FleetInfoWindow::DrawFleet(const InfoPtr& fleet) {
    auto* view = m_view.Get();
    if (!view) return;
    DrawHero(fleet);
    DrawPreset(*fleet);
    PlayerFleetInfoDto dto(fleet);
    SetOptionalLabel(view->m_fleetName, dto.GetName());
    SetLabel(view->m_powerNumber, engine::text::Format("{0}", dto.GetEnergy()));
    // The ship class comes from the hull's id. A class missing from the table leaves name and
    // description empty.
    const auto* type = ShipTypeTable::Instance().GetInfoById(Player::PlayerFleetInfo::ShipClassOf(fleet->body_type));
    SetOptionalLabel(view->m_shipClassName, type ? type->name : std::string());
    SetOptionalLabel(view->m_shipClassDesc, type ? type->desc : std::string());
    DrawStats(*fleet);
    SetMenuInteractable(view->m_menuDiscard, !m_requestPending);
    SetMenuInteractable(view->m_menuUpgrade, CanUpgradeBody(*fleet));
    SetMenuInteractable(view->m_menuMakeCancel, true);
    // Set in both modes, though the button is seen in Make mode only: a design has to carry the
    // minimal parts before it can be confirmed.
    SetMakeOk(Player::PlayerFleetInfoPartDto(fleet).IsEquippedMinimal());
}

bool FleetInfoWindow::CanUpgradeBody(const Player::PlayerFleetInfo& fleet) {
    // The next hull is the technology whose id is one higher: for body_type 101 that is 101 + 1 =
    // 102. No record there means no further hull, so the upgrade is off; a record in any state but
    // Lock allows it.
    const auto next = Player::PlayerScienceTechnology::Instance().GetInfoOrNull(fleet.body_type + 1);
    return next && next->state != Player::ScienceTechnologyStateKind::Lock;
}

// ---- Actions ----

BaseWindow* FleetInfoWindow::OpenByAddress(const char* address, engine::Ref<BaseWindow>& held) {
    // Popups hang from the popup root when one is set and otherwise from this window's own object.
    // The caller passes the reference that holds the window, one for each kind of popup.
    return BaseWindow::OpenByAddress(address, held, m_popupRoot.Get() ? *m_popupRoot.Get() : gameObject());
}

void FleetInfoWindow::OnClick_Fleet_Hero() {
    SfxManager::Play(SfxKind::ui_slot_common);
    const auto fleet = m_fleetInfoCur;
    if (!fleet) return;
    auto* window = OpenByAddress(kHeroEquipWindow, m_heroEquipPopUp);
    // A cast of null gives null, so the test below covers both a window that did not open and one
    // of the wrong type. The warning is kept for the second case.
    auto* popup = dynamic_cast<IHeroEquipFleetPopup*>(window);
    if (!popup) {
        if (window) s_log.Warn("{} cannot take a fleet's commander; nothing opens", kHeroEquipWindow);
        return;
    }
    // Init comes before the setters and Show after them, so the popup is already filled with this
    // fleet's data when it appears.
    window->Init();
    if (auto* own = m_fleetOwn.Get()) own->EquipPopupOnOff(true);
    popup->SetFleetOwnWindow(m_fleetOwn.Get());
    popup->SetInfoList(CommanderOf(fleet->uid));
    popup->SetSceneKind(IHeroEquipFleetPopup::SceneKind::Fleet);
    if (auto* slot = m_equipSlot.Get()) window->SetEquippedSlot(*slot);
    popup->SetFleetUId(fleet->uid);
    window->Show({}, true);
    // Closing redraws the panel also when no hero changed. A new commander's reply replaces the fleet's
    // record (a weaker hero may have shed ships), so the panel takes the store's record, not `fleet`.
    window->onClosed = [uid = fleet->uid] {
        PlayerSelect::Instance().Fleet.SetValueAndForceNotify(Player::PlayerFleet::Instance().GetInfoOrNull(uid));
    };
    engine::Ref<UIEquipSlot> slot(m_equipSlot.Get());
    // Shared by both popup events, with the flag choosing between them. The voice starts first
    // because its length is what Deployed and Switched take. The slot is held as a Ref, since the
    // popup may call after this panel is gone.
    auto play = [slot, uid = fleet->uid](bool deployed) {
        auto* s = slot.Get();
        if (!s) return;
        const float duration = s->PlayHeroVoiceByFleet(uid);
        if (deployed) s->Deployed(duration);
        else s->Switched(duration);
        s->PlayFx(true, static_cast<int>(SfxKind::ui_btn_common));
    };
    popup->SetOnDeployed([play] { play(true); });
    popup->SetOnSwitched([play] { play(false); });
}

void FleetInfoWindow::OnClick_Fleet_Disband() {
    const auto fleet = m_fleetInfoCur;
    if (!fleet || m_requestPending) return;
    // Checked before the question, so the player gets the reason at once and no request is sent.
    if (!PlayerFleetInfoDto(fleet).CanDisband()) {
        ToastTerm("toast_cannot_disband", true);
        return;
    }
    engine::Ref<FleetInfoWindow> self(this);
    // The captured pointer keeps the record alive and fixes the choice: what is disbanded is the
    // fleet shown at the click, even if the selection changes while the dialog is open.
    AskNote("popup_msg_ship_disband", [self, fleet] {
        if (auto* me = self.Get()) me->Request_Disband(*fleet);
    });
}

void FleetInfoWindow::EndRequest() {
    // The flag has to fall before the redraw, because the draw methods read it to set the buttons.
    m_requestPending = false;
    UpdateView();
}

// Common path for requests that change a fleet. The caller tests m_requestPending first; this
// method sets it without looking. `done` runs on success only and gets the window as an argument,
// so it need not capture one.
void FleetInfoWindow::SendRequest(std::shared_ptr<Network::HttpAction> call, std::function<void(FleetInfoWindow&)> done) {
    m_requestPending = true;
    // Redrawn at once, so that Disband and the confirm button go off before the call leaves.
    UpdateView();
    engine::Ref<FleetInfoWindow> self(this);
    call->OnCompleted(
        [self, done = std::move(done)](const Network::HttpResponse&) {
            auto* me = self.Get();
            if (!me) return;
            // Cleared before `done`, because `done` may change the selection and so redraw the
            // panel, which should already show the buttons as free. The UpdateView after it covers
            // a `done` that triggers no redraw.
            me->m_requestPending = false;
            done(*me);
            me->UpdateView();
        },
        [self](Network::HttpStatusCode status) {
            // The failure is reported even when the window is gone; just the reset needs the
            // window.
            ToastStatus(status);
            if (auto* me = self.Get()) me->EndRequest();
        });
    // Sent last, after both handlers are in place, so no reply can arrive without one.
    call->RequestAsync();
}

void FleetInfoWindow::Request_Disband(const Player::PlayerFleetInfo& fleet) {
    // Tested again, because time passes between the click and the OK in the dialog, and another
    // request may have started.
    if (m_requestPending) return;
    // Copied out, as the reference may no longer be valid when the reply arrives.
    const std::int64_t uid = fleet.uid;
    SendRequest(std::make_shared<Network::HttpAction_Fleet_Disband>(engine::Ref<engine::Behaviour>(this), fleet), [uid](FleetInfoWindow& me) {
        InfoPtr first;
        if (auto* own = me.m_fleetOwn.Get()) {
            // Removed before the new choice is made, so that SelectFirstOne cannot pick the
            // disbanded fleet. With no list, `first` stays null and the panel is emptied.
            own->RemoveId(uid);
            first = own->SelectFirstOne();
        }
        PlayerSelect::Instance().Fleet.SetValue(first);
    });
}

void FleetInfoWindow::OnClick_Fleet_BodyUpgrade() {
    const auto fleet = m_fleetInfoCur;
    if (!fleet) return;
    using Call = Network::HttpAction_Fleet_CostUpgradeBody;
    engine::Ref<FleetInfoWindow> self(this);
    // Asks for the price first; the popup opens with the reply. This query changes no fleet, so it
    // goes around SendRequest and leaves m_requestPending alone.
    auto call = std::make_shared<Call>(engine::Ref<engine::Behaviour>(this), fleet->uid);
    call->OnCompleted(
        [self, fleet](const Network::HttpResponse& response) {
            auto* me = self.Get();
            if (!me) return;
            // The pointer form of any_cast gives null for a missing or different type where the
            // reference form would throw, so an unexpected reply ends in a message.
            const auto* cost = std::any_cast<Call::Extra>(&response.extra);
            if (!cost) {
                ToastStatus(Network::HttpStatusCode::FAILED_Unknown);
                return;
            }
            auto* window = me->OpenByAddress(kBodyUpgradeWindow, me->m_fleetBodyUpgrade);
            auto* popup = dynamic_cast<IFleetBodyUpgradePopup*>(window);
            if (!popup) return;
            popup->SetInfo(fleet, EmpireRecord(), cost->cost);
            window->Show({}, true);
        },
        &ToastStatus);
    call->RequestAsync();
}

void FleetInfoWindow::OnClick_Fleet_Make() {
    SfxManager::Play(SfxKind::ui_btn_common);
    engine::Ref<FleetInfoWindow> self(this);
    AskNote("popup_msg_fleet_make_ok", [self] {
        // The owner switches the mode through m_setViewMode and is given an empty fleet to start
        // the design from. Without that callback the confirmation has no effect.
        if (auto* me = self.Get(); me && me->m_setViewMode) me->m_setViewMode(FleetViewMode::Make, Player::PlayerFleet::Empty());
    });
}

void FleetInfoWindow::OnClick_Fleet_MakeCancel() {
    SfxManager::Play(SfxKind::ui_btn_common);
    // Leaves design mode without asking and passes no fleet along.
    if (m_setViewMode) m_setViewMode(FleetViewMode::Manage, nullptr);
}

void FleetInfoWindow::OnClick_Fleet_MakeOk() {
    const auto fleet = m_fleetInfoCur;
    if (!fleet || m_requestPending) return;
    engine::Ref<FleetInfoWindow> self(this);
    // As with disbanding, the design is held by pointer, so what is sent is the one that was on
    // screen at the click.
    AskNote("popup_msg_fleet_make_ok", [self, fleet] {
        if (auto* me = self.Get()) me->Request_Activate(*fleet);
    });
}

void FleetInfoWindow::Request_Activate(const Player::PlayerFleetInfo& designed) {
    if (m_requestPending) return;
    SendRequest(std::make_shared<Network::HttpAction_Fleet_Activate>(engine::Ref<engine::Behaviour>(this), designed), [](FleetInfoWindow& me) {
        SfxManager::Play(SfxKind::result_fleet_build);
        // The mode changes back before the list gets its new entry. The fleet handed over is the
        // selection at the time of the reply, not the design that was sent.
        if (me.m_setViewMode) me.m_setViewMode(FleetViewMode::Manage, PlayerSelect::Instance().Fleet.Value());
        if (auto* own = me.m_fleetOwn.Get()) own->AddLast();
    });
}

void FleetInfoWindow::OnClick_PresetInfos() {
    SfxManager::Play(SfxKind::ui_popup_tip);
    auto* view = m_view.Get();
    if (!view) return;
    // The details and the mark on the preset button are never shown together: opening hides the
    // mark, and OnClick_AutoClose_PresetInfo reverses both.
    SetActive(view->m_presetInfoRoot, true);
    SetActive(view->m_presetBtnDeco, false);
}

void FleetInfoWindow::OnClick_AutoClose_PresetInfo() {
    auto* view = m_view.Get();
    if (!view) return;
    SetActive(view->m_presetInfoRoot, false);
    SetActive(view->m_presetBtnDeco, true);
}

void FleetInfoWindow::OnPointerDown_Stat_Baloon(FleetInfoStatKind kind, engine::GameObject& target) {
    SfxManager::Play(SfxKind::ui_popup_tip);
    auto* balloon = m_statBaloon.Get();
    // Without a fleet there is nothing to break down, so the press gives its sound and no balloon.
    if (!balloon || !m_fleetInfoCur) return;
    // The position is read at the press, so the balloon appears by the widget even after the
    // content has been scrolled.
    balloon->Show(kind, target.transform().position(), *m_fleetInfoCur);
}

void FleetInfoWindow::OnPointerUp_Stat_Baloon(FleetInfoStatKind kind) {
    (void)kind;
    // One balloon serves the six stats, so closing it does not depend on the kind.
    if (auto* balloon = m_statBaloon.Get()) balloon->Close();
}

} // namespace Norvik::Fleet

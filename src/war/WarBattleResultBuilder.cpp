// The layout of the battle result window and its panels, built in code with labelled placeholder art.
#include "war/WarBattleExp.h"
#include "war/WarBattleRaidNotice.h"
#include "war/WarBattleRandomReward.h"
#include "war/WarBattleResultUi.h"
#include "war/WarBattleResultWindow.h"
#include "war/WarBattleReward.h"
#include "war/WarBattleSummary.h"
#include "war/WarCampaignScene.h"

#include "popups/PopupWidgets.h"
#include "tutorial/DialogTalk.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace Norvik::War {

using campaignui::Label;
using campaignui::MakeButton;
using campaignui::Panel;
using campaignui::Term;
using Popups::widgets::MakeFull;
using Popups::widgets::MakeRect;

namespace {

const engine::Color kDim{0, 0, 0, 0.6f};
const engine::Color kPanel{0.12f, 0.14f, 0.22f, 0.95f};
const engine::Color kCardBack{0.35f, 0.25f, 0.5f, 1};
const engine::Color kGauge{0.3f, 0.8f, 0.4f, 1};

// Gives the Image that Panel puts on its object, so callers can store it straight in a view. The
// result is dereferenced unchecked and relies on Panel adding that component.
engine::Image& ImageOf(engine::Scene& scene, const char* name, engine::GameObject& parent, float x, float y, float w, float h, engine::Color c) {
    return *Panel(scene, name, parent, x, y, w, h, c).GetComponent<engine::Image>();
}

// Builds a dark track with a fill of the same size on it and returns the fill, which is the part
// whose amount changes.
engine::Image& Gauge(engine::Scene& scene, const char* name, engine::GameObject& parent, float x, float y, float w, float h) {
    Panel(scene, name, parent, x, y, w, h, {0.1f, 0.1f, 0.1f, 1});
    // The track is found as the parent's last child, so nothing may be added to the parent between
    // these two lines.
    return ImageOf(scene, "Fill", *parent.GetChild(parent.childCount() - 1), 0, 0, w, h, kGauge);
}

// Builds the summary row that both sides share; only the name and the height differ. The texts
// that never change are set here, and the names and numbers are left for WarResultInfoOne to fill
// through the view.
WarResultInfoOne& InfoRow(engine::Scene& scene, const char* name, engine::GameObject& parent, float y) {
    auto& row = Panel(scene, name, parent, 0, y, 1100, 150, {0.2f, 0.22f, 0.32f, 1});
    auto& view = row.AddComponent<WarResultInfoOneView>();
    view.m_userIcon = &ImageOf(scene, "UserIcon", row, -470, 0, 120, 120, {0.5f, 0.5f, 0.6f, 1});
    view.m_userName = &Label(scene, "UserName", row, -250, 40, 300, 50);
    auto& title = Label(scene, "ShipLeftTitle", row, -250, -30, 300, 50);
    title.SetText(Term("wbr_ship_left"));
    view.m_shipLeftTitle = &title;
    view.m_shipLeftGage = &Gauge(scene, "ShipLeftGage", row, 100, 0, 360, 30);
    view.m_shipLeftNumber = &Label(scene, "ShipLeftNumber", row, 100, 45, 360, 40);
    view.m_shipDestroyPercent = &Label(scene, "ShipDestroyPercent", row, 440, 0, 160, 60);
    auto& wind = Label(scene, "WinMark", row, 520, 50, 100, 40);
    wind.SetText(Term("title_result_win"));
    // The view keeps the object and not the text, so the whole mark can be switched on or off.
    view.m_wind = &wind.gameObject();
    auto& one = row.AddComponent<WarResultInfoOne>();
    one.m_view = &view;
    return one;
}

// The face a reward card and a random card share: the turning panel of `w` by `h` on the cards' back
// colour, and the item root on it. Returns the panel.
template <class View> engine::GameObject& CardFace(engine::Scene& scene, engine::GameObject& card, View& view, float w, float h) {
    // The turning panel is a child of the card, so turning it leaves the card's own rectangle,
    // which the grid places, untouched. The item root hangs on the panel and therefore turns with
    // it.
    auto& frame = MakeRect(scene, "Panel", &card, {0, 0, w, h});
    view.m_panelRect = frame.rectTransform();
    view.m_cardImage = &frame.AddComponent<engine::Image>();
    view.m_cardImage->SetColor(kCardBack);
    view.m_itemRoot = &MakeRect(scene, "ItemRoot", &frame, {0, 0, w, h});
    return frame;
}

// Its size equals the cell size of the reward grid, so a change to one needs the same change to
// the other. Icon, name and number sit under the item root and disappear together when it is
// hidden.
WarResultRewardOne& RewardCard(engine::Scene& scene, engine::GameObject& parent) {
    auto& card = MakeRect(scene, "RewardOne", &parent, {0, 0, 180, 240});
    auto& view = card.AddComponent<WarResultRewardOneView>();
    CardFace(scene, card, view, 180, 240);
    auto& root = *view.m_itemRoot.Get();
    view.m_itemIcon = &ImageOf(scene, "ItemIcon", root, 0, 30, 100, 100, engine::Color::White());
    view.m_itemName = &Label(scene, "ItemName", root, 0, -70, 170, 40);
    view.m_itemNumber = &Label(scene, "ItemNumber", root, 0, -100, 170, 40);
    auto& one = card.AddComponent<WarResultRewardOne>();
    one.m_view = &view;
    return one;
}

// Stacks three blocks in a panel that reaches from -280 to 280: the hero from 0 to 280, the fleet
// from -160 to -20 and the damage from -270 to -170. Each block has its own root, so one can be
// hidden without moving the others.
WarResultExpOwnOne& ExpCard(engine::Scene& scene, engine::GameObject& parent, float x) {
    auto& card = MakeRect(scene, "ExpOne", &parent, {x, 0, 300, 560});
    auto& view = card.AddComponent<WarResultExpOwnOneView>();
    auto& panel = Panel(scene, "Panel", card, 0, 0, 300, 560, {0.2f, 0.22f, 0.32f, 1});
    view.m_panel = &panel;
    auto& hero = MakeRect(scene, "HeroRoot", &panel, {0, 140, 300, 280});
    view.m_heroRoot = &hero;
    // This root holds the hero image alone, so hiding it leaves the grade, level and experience
    // gauge in place.
    view.m_heroSingleRoot = &MakeRect(scene, "HeroSingleRoot", &hero, {0, 30, 200, 200});
    view.m_heroImage = &ImageOf(scene, "HeroImage", *view.m_heroSingleRoot, 0, 0, 200, 200, engine::Color::White());
    view.m_heroGrade = &ImageOf(scene, "HeroGrade", hero, -110, 110, 60, 60, engine::Color::White());
    view.m_heroLevel = &Label(scene, "HeroLevel", hero, 90, 110, 120, 40);
    view.m_heroExpGage = &Gauge(scene, "HeroExpGage", hero, 0, -90, 260, 20);
    view.m_heroGainExpNumber = &Label(scene, "HeroGainExp", hero, 0, -125, 260, 40);
    // Takes the same place and size as the gained experience label, so the two should not be
    // visible together or their texts would overlap.
    auto& max = Label(scene, "HeroMax", hero, 0, -125, 260, 40);
    max.SetText(Term("wbr_hero_max"));
    view.m_heroMaxRoot = &max.gameObject();
    auto& levelUp = Label(scene, "HeroLevelUp", hero, 0, 60, 260, 50);
    levelUp.SetText(Term("wbr_level_up"));
    view.m_heroLevelUp = &levelUp.gameObject();
    // The skeleton sits on the label's own object, so switching m_heroLevelUp shows or hides the
    // text and the animation as one.
    view.m_heroLevelUpSpine = &levelUp.gameObject().AddComponent<engine::SkeletonGraphic>();
    auto& fleet = MakeRect(scene, "FleetRoot", &panel, {0, -90, 300, 140});
    view.m_fleetRoot = &fleet;
    view.m_fleetIcon = &ImageOf(scene, "FleetIcon", fleet, -90, 0, 90, 90, engine::Color::White());
    view.m_fleetDamages = &Label(scene, "FleetDamages", fleet, 50, 45, 180, 40);
    view.m_fleetShipDestroyNumber = &Label(scene, "FleetShipDestroy", fleet, 50, 0, 180, 40);
    view.m_fleetShipLeftGage = &Gauge(scene, "FleetShipLeftGage", fleet, 50, -40, 180, 16);
    auto& damage = MakeRect(scene, "DamageRoot", &panel, {0, -220, 300, 100});
    view.m_damageRoot = &damage;
    view.m_damageTitle = &Label(scene, "DamageTitle", damage, 0, 25, 280, 40);
    view.m_damageNumber = &Label(scene, "DamageNumber", damage, 0, -20, 280, 40);
    view.m_BuffEffectTransform = &MakeRect(scene, "BuffEffect", &panel, {0, 260, 280, 40});
    auto& one = card.AddComponent<WarResultExpOwnOne>();
    one.m_view = &view;
    return one;
}

// Builds one face-down card of the random reward. The window is passed in because the card reports
// its tap to it, so it must exist before its cards are made.
WarResultRandomOne& RandomCard(engine::Scene& scene, engine::GameObject& parent, WarResultRandomWindow& window) {
    auto& card = MakeRect(scene, "RandomOne", &parent, {0, 0, 240, 340});
    auto& view = card.AddComponent<WarResultRandomOneView>();
    auto& frame = CardFace(scene, card, view, 240, 340);
    // The button sits on the turning panel, so the area that takes the tap turns along with the
    // card.
    view.m_button = &frame.AddComponent<engine::Button>();
    auto& root = *view.m_itemRoot.Get();
    // The y of 125 is only a starting value; WarResultRandomOne::Data moves and scales the icon
    // according to the item id.
    view.m_icon = &ImageOf(scene, "Icon", root, 0, 125, 120, 120, engine::Color::White());
    view.m_label = &Label(scene, "Label", root, 0, -110, 230, 50);
    // The mark hangs on the panel and not on the item root, so Spin can switch it separately from
    // the item.
    auto& spin = Label(scene, "Spin", frame, 0, 150, 230, 40);
    spin.SetText(Term("wbr_gain"));
    view.m_spin = &spin.gameObject();
    auto& one = card.AddComponent<WarResultRandomOne>();
    one.m_view = &view;
    one.m_window = &window;
    return one;
}

} // namespace

// Builds the complete tree under one root, then stores the panels in the window. The root is
// returned inactive, and whoever asked for it has to activate it.
engine::GameObject& WarBattleResultWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& root = MakeFull(scene, "WarBattleResultWindow", parent);
    // Hidden while it is built: the panels wake with their references set.
    root.SetActive(false);
    auto& window = root.AddComponent<WarBattleResultWindow>();
    window.SetUseBackButtonStack(false);

    auto& target = MakeRect(scene, "Target", &root, {0, 380, 10, 10});
    window.m_target = &target;
    // Both banners are built with the same layout, and the conditional on the left of each
    // assignment picks the member to fill. The first pass, with win true, fills m_victory,
    // m_victorySpine and m_viectoryText; the second fills the three defeat members.
    for (bool win : {true, false}) {
        auto& banner = MakeRect(scene, win ? "Victory" : "Defeat", &root, {0, 0, 900, 300});
        auto& art = MakeRect(scene, "Spine", &banner, {0, 0, 900, 300});
        auto& spine = art.AddComponent<engine::SkeletonGraphic>();
        auto& text = Label(scene, "Text", banner, 0, 0, 900, 160);
        text.SetColor(win ? engine::Color{1, 0.85f, 0.3f, 1} : engine::Color{0.8f, 0.3f, 0.3f, 1});
        (win ? window.m_victory : window.m_defeat) = &banner;
        (win ? window.m_victorySpine : window.m_defeatSpine) = &spine;
        (win ? window.m_viectoryText : window.m_defeatText) = &text;
    }

    // The battle summary.
    auto& infoGo = MakeFull(scene, "WarResultInfoWindow", &root);
    auto& info = infoGo.AddComponent<WarResultInfoWindow>();
    info.SetUseBackButtonStack(false);
    // Between the banner and the reward cards, which stand under it; Skip at its top right, beside the
    // first caption.
    auto& infoPanel = Panel(scene, "Panel", infoGo, 0, 95, 1200, 450, kPanel);
    info.m_panelTransform = infoPanel.rectTransform();
    // The heights leave no room to spare: the first caption spans 170 to 220, its row 17 to 167,
    // the second caption -35 to 15 and its row -190 to -40. Moving or enlarging one of them means
    // moving its neighbours.
    info.m_myOneText = &Label(scene, "MyOneText", infoPanel, -380, 195, 400, 50);
    info.m_myOne = &InfoRow(scene, "MyOne", infoPanel, 92);
    info.m_enemyOneText = &Label(scene, "EnemyOneText", infoPanel, -380, -10, 400, 50);
    info.m_enemyOne = &InfoRow(scene, "EnemyOne", infoPanel, -115);
    // Shares its line with the first caption and Skip: the caption ends at x -180, this button
    // spans -120 to 120 and Skip begins at 380.
    info.m_btnOk = &MakeButton(scene, "BtnOk", infoPanel, 0, 195, 240, 50, &info.m_btnOKLabel);
    // MakeButton fills this reference with the button's label. A local is enough because the text
    // is set once, while the OK label is kept in the window.
    engine::Ref<engine::Text> skipLabel;
    info.m_btnSkip = &MakeButton(scene, "BtnSkip", infoPanel, 480, 195, 200, 50, &skipLabel);
    skipLabel->SetText(Term("button_war_skip"));

    // The reward cards, under the summary.
    auto& rewardGo = MakeFull(scene, "WarResultRewardWindow", &root);
    auto& reward = rewardGo.AddComponent<WarResultRewardWindow>();
    reward.SetUseBackButtonStack(false);
    // Spans -520 to -140, which leaves 10 units below the summary panel, whose lower edge is at 95
    // - 225 = -130.
    auto& rewardPanel = Panel(scene, "Panel", rewardGo, 0, -330, 1200, 380, kPanel);
    auto& own = rewardPanel.AddComponent<WarResultRewardOwn>();
    auto& grid = MakeRect(scene, "Grid", &rewardPanel, {0, 20, 1100, 260});
    // The grid is 1100 wide, so one row holds five cards: 5 * 180 + 4 * 20 = 980, while a sixth
    // would need 1180.
    auto& layout = grid.AddComponent<engine::GridLayoutGroup>();
    layout.cellSize = {180, 240};
    layout.spacing = {20, 0};
    own.m_rewardOwn = &layout;
    // Reward cards are made on demand through this function, unlike the fixed sets of the
    // experience and random panels. It captures the scene by reference, so it must not be called
    // after the scene is gone.
    own.m_onePrefab = [&scene](engine::GameObject& parent) -> WarResultRewardOne& { return RewardCard(scene, parent); };
    own.m_infoWindow = &info;
    own.m_rewardWindow = &reward;
    own.m_okButton = &MakeButton(scene, "BtnOk", rewardPanel, 0, -150, 240, 70, &own.m_okBtnLabel);
    reward.m_own = &own;

    // The experience cards.
    auto& expGo = MakeFull(scene, "WarResultExpWindow", &root);
    auto& exp = expGo.AddComponent<WarResultExpWindow>();
    exp.SetUseBackButtonStack(false);
    Panel(scene, "Dim", expGo, 0, 0, 1920, 1080, kDim);
    exp.m_title = &Label(scene, "Title", expGo, 0, 420, 800, 70);
    exp.m_title->SetText(Term("wbr_exp_title"));
    auto& expOwn = MakeRect(scene, "Own", &expGo, {0, 0, 1700, 600}).AddComponent<WarResultExpOwn>();
    // Places five cards at x -640, -320, 0, 320 and 640. Each is 300 wide, which leaves gaps of
    // 20, and their order in m_oneArray runs from left to right.
    for (int i = 0; i < 5; ++i) expOwn.m_oneArray.emplace_back(&ExpCard(scene, expOwn.gameObject(), -640.0f + 320.0f * i));
    engine::Ref<engine::Text> expSkipLabel;
    // The button belongs to the panel that holds it in m_btnSkip, but it is placed on the window's
    // object, so its position is measured from the window's centre.
    expOwn.m_btnSkip = &MakeButton(scene, "BtnSkip", expGo, 700, -420, 200, 70, &expSkipLabel);
    expSkipLabel->SetText(Term("button_war_skip"));
    exp.m_own = &expOwn;
    exp.m_btnOkOne = &MakeButton(scene, "BtnOk", expGo, 0, -420, 240, 70, &exp.m_btnOkLabel);

    // The campaign's random reward.
    auto& randomGo = MakeFull(scene, "WarResultRandomWindow", &root);
    auto& random = randomGo.AddComponent<WarResultRandomWindow>();
    random.SetUseBackButtonStack(false);
    Panel(scene, "Dim", randomGo, 0, 0, 1920, 1080, kDim);
    auto& randomTitle = Label(scene, "Title", randomGo, 0, 420, 800, 70);
    randomTitle.SetText(Term("wbr_random_title"));
    // The height fits two rows of cards, 2 * 340 + 30 = 710. The column count is not set here;
    // SetUpItems sets it before each deal.
    auto& randomGrid = MakeRect(scene, "Grid", &randomGo, {0, 40, 1300, 720});
    auto& randomLayout = randomGrid.AddComponent<engine::GridLayoutGroup>();
    randomLayout.cellSize = {240, 340};
    randomLayout.spacing = {30, 30};
    random.m_resultOwn = &randomLayout;
    // Six cards are the upper limit of a deal: WarResultRandomWindow walks this array, so a
    // seventh item would get no card.
    for (int i = 0; i < 6; ++i) random.m_oneArray.emplace_back(&RandomCard(scene, randomGrid, random));
    // WarResultRandomWindow::Awake sets the texts of both buttons and hides them, and they come
    // back once a card has been tapped.
    random.m_okButton = &MakeButton(scene, "BtnOk", randomGo, -160, -440, 260, 70, &random.m_okLabel);
    random.m_reloadButton = &MakeButton(scene, "BtnAgain", randomGo, 160, -440, 260, 70, &random.m_reloadLabel);

    // The raid discovery notice.
    auto& raidGo = MakeFull(scene, "WarResultRaidWindow", &root);
    auto& raid = raidGo.AddComponent<WarResultRaidWindow>();
    raid.SetUseBackButtonStack(false);
    Panel(scene, "Dim", raidGo, 0, 0, 1920, 1080, kDim);
    auto& warning = MakeRect(scene, "Warning", &raidGo, {0, 200, 900, 300});
    raid.m_warningSpine = &warning.AddComponent<engine::SkeletonGraphic>();
    // Both notices hang on the window's object and not on the info root, so they can stay visible
    // while the details are hidden.
    raid.m_noticeLabel = &Label(scene, "Notice", raidGo, 0, 200, 900, 90);
    raid.m_noticeLabel2 = &Label(scene, "Notice2", raidGo, 0, 380, 900, 60);
    // Everything placed on this root is measured from its centre at y -40, so the buttons at -190
    // end up at -230 in the window.
    auto& details = MakeRect(scene, "Info", &raidGo, {0, -40, 900, 420});
    raid.m_infoRoot = &details;
    raid.m_apostleImage = &ImageOf(scene, "Apostle", details, 0, 60, 260, 260, engine::Color::White());
    raid.m_apostleLevel = &Label(scene, "Level", details, -200, -120, 200, 50);
    raid.m_apostleName = &Label(scene, "Name", details, 100, -120, 400, 50);
    raid.m_btnClose = &MakeButton(scene, "BtnClose", details, -160, -190, 260, 70, &raid.m_btnCloseLabel);
    raid.m_btnRaid = &MakeButton(scene, "BtnRaid", details, 160, -190, 260, 70, &raid.m_btnRaidLabel);

    // The chapter ending's talk.
    auto& talk = DialogTalk::Build(scene, root);
    // Two members refer to the same talk object, so they have to be set together.
    window.m_dlgTalkBehaviour = &talk;
    window.m_dlgTalk = &talk;

    window.m_infoWindow = &info;
    window.m_rewardWindow = &reward;
    window.m_expWindow = &exp;
    window.m_randomWindow = &random;
    window.m_raidWindow = &raid;

    // Each panel is switched off on its own, so activating the root later does not bring up all
    // five at once. Each then has to be activated when its turn comes.
    for (auto* go : {&infoGo, &rewardGo, &expGo, &randomGo, &raidGo}) go->SetActive(false);
    return root;
}

// Ties the prefab address to Build, so this has to run before the window is requested by that
// address.
void WarBattleResultWindow::Register() { engine::PrefabRegistry::Register(kPrefabAddress, &WarBattleResultWindow::Build); }

} // namespace Norvik::War

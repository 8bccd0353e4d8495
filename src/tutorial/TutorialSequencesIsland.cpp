/*
 * Plays the island tutorials: giving an island a governor, upgrading its city hall, exploring for
 * a new island, colonising and developing it. The sequences are built from shared steps that show
 * a tip, wait up to five seconds for a screen to be ready, look up the target and run the screen's
 * own handler on the tap. Steps find scenes and windows again after a wait, because a window may
 * appear late. Rewards are claimed for ActiveId, so a sequence that plays two tutorials claims the
 * first before it moves the id on. The ones that play to the end switch the overlay off and clear
 * IsPlaying themselves.
 */
#include "tutorial/TutorialSequencesIsland.h"

#include "core/GameCommon.h"
#include "hero/HeroEquipWindow.h"
#include "island/BuildingScene.h"
#include "island/BuildingUpgradeWindow.h"
#include "island/IslandCompareWindow.h"
#include "island/IslandDevelopeWindow.h"
#include "island/IslandDiscoverWindow.h"
#include "island/IslandInfoWindow.h"
#include "island/IslandScene.h"
#include "island/IslandWorldWindow.h"
#include "lobby/MainScene.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerHero.h"
#include "player/PlayerInventory.h"
#include "player/PlayerIsland.h"
#include "player/PlayerTutorial.h"
#include "tutorial/TutorialManager.h"
#include "ui/DialogConfirm.h"
#include "ui/IslandDiscoverButton.h"
#include "ui/UIButtonOne.h"
#include "ui/UIEquipSlot.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Camera.h"
#include "engine/ui/Button.h"

namespace Norvik {

namespace {

using Player::PlayerIslandStatus;
using Player::PlayerTutorialStatus;

// Taken from the discovery window, so the item granted here stays the one its quick exploration
// uses.
constexpr int kTelescopeItemId = Island::IslandDiscoverWindow::QUICK_ITEM_TELESCOPE_ID;

// Any status other than Complete or Rewarded counts as open. A tutorial without a record is not
// open.
bool IsOpen(std::int64_t id) {
    const auto info = Player::PlayerTutorial::Instance().GetInfoOrNull(id);
    return info && info->status != PlayerTutorialStatus::Complete && info->status != PlayerTutorialStatus::Rewarded;
}

// The records of `ids` exist in the store and the first of them, in the store's order, is still open.
bool FirstOpen(const std::vector<std::int64_t>& ids) {
    // Later records are not looked at. If 1001 and 1002 come back in that order, with 1001
    // complete and 1002 open, the result is false.
    const auto records = Player::PlayerTutorial::Instance().GetInfos(ids);
    return !records.empty() && records.front() && IsOpen(records.front()->tutorial_id);
}

bool HasBuildingResources() {
    const auto* empire = Player::PlayerEmpire::Instance();
    const auto info = empire ? empire->GetInfo() : nullptr;
    // The limits are exclusive: a_point 10, gold 10000 and mineral 5000 pass, while gold 9999
    // fails. Without an empire or its info the answer is false.
    return info && info->a_point > 9 && info->gold > 9999 && info->mineral > 4999;
}

// Both sides are needed, an island free of a hero and a hero free of an island; one without the
// other leaves nothing to assign.
bool CanAssignGovernor() { return Player::PlayerIsland::Instance().IsEmptyAssign() && Player::PlayerHero::Instance().IsEmptyAssign(); }

// Counts the islands whose status is in the list. With one Occupy and two Normal islands, {Occupy}
// gives 1 and {Normal, Occupy} gives 3. The statuses must differ from each other, as a repeated
// one would count the same island twice.
int IslandsWith(std::initializer_list<const char*> statuses) {
    int count = 0;
    for (const auto& island : Player::PlayerIsland::Instance().GetInfoList())
        for (const char* status : statuses)
            if (island && island->status == status) ++count;
    return count;
}

// A screen that has just opened fills itself over the next frames: waits, a few seconds at most, until
// `ready` holds. The arrow that follows gives the sequence up when its target still is not there.
engine::Routine DoSettle(std::function<bool()> ready) {
    // The deadline uses unscaled time, so a paused game clock cannot stretch it. The routine does
    // not report whether `ready` held or time ran out, so callers look their target up again and
    // test it.
    const double deadline = engine::Time::unscaledTime() + 5.0;
    auto wait = engine::Until([ready, deadline] { return ready() || engine::Time::unscaledTime() >= deadline; });
    co_await wait;
}

// The telescope the quick exploration uses: one more in the inventory, the record made when there is none.
void GrantTelescope() {
    // A record holding 2 telescopes goes to 3; without a record, one is made that holds 1.
    auto& inventory = Player::PlayerInventory::Instance();
    if (inventory.AddItemCount(kTelescopeItemId, 1)) return;
    auto info = std::make_shared<Player::PlayerInventory::Info>();
    info->item_id = kTelescopeItemId;
    info->item_cnt = 1;
    inventory.UpdateInfoIfNotExitThenCreate(info, true);
}

} // namespace

// ---- Shared steps ----

bool TutorialSequenceIslandBase::IsPlayable_1002(std::int64_t id) const { return IsOpen(id) && HasBuildingResources(); }

bool TutorialSequenceIslandBase::IsPlayable_1001(std::int64_t id) const { return IsOpen(id) && CanAssignGovernor(); }

// Searched afresh on each call, so a pointer from before a wait need not be kept.
Island::IslandScene* TutorialSequenceIslandBase::IslandSceneOrNull() const { return FindScene(&TutorialLinkFromScene::GetIsland); }

bool TutorialSequenceIslandBase::IsIslandSceneReady() const {
    const auto* scene = IslandSceneOrNull();
    // The scene must exist, be shown and be idle, and the map must accept input. UNLOCK_INPUT
    // belongs to the class and not to one window, so it can be read without looking up the map.
    return scene && scene->IsShown() && !scene->IsDoingFunction() && Island::IslandWorldWindow::UNLOCK_INPUT;
}

Island::IslandInfoWindow* TutorialSequenceIslandBase::InfoPanel() const {
    auto* scene = IslandSceneOrNull();
    auto* manage = scene ? scene->GetManage() : nullptr;
    return manage ? manage->GetInfoPanel() : nullptr;
}

// Null until the info panel has a discovery window, so callers ask again after the tap that opens
// it.
Island::IslandDiscoverWindow* TutorialSequenceIslandBase::DiscoverWindow() const {
    auto* info = InfoPanel();
    return info ? dynamic_cast<Island::IslandDiscoverWindow*>(info->GetDiscoverWindow()) : nullptr;
}

engine::Routine TutorialSequenceIslandBase::DoOpenIsland(std::int64_t id, const char* tag, int voiceId, double settle) {
    IsPlaying = true;
    // Set before the opening, so that the reward steps later in the sequence claim this tutorial.
    ActiveId = id;
    NORVIK_AWAIT(DoOpening(ActiveId, tag, voiceId, MainScene_MainButton::Island));
    NORVIK_AWAIT(DoWaitingLinkAtTryReconnect(SceneKind::Island));
    {
        // The world map takes taps once the scene has shown itself.
        NORVIK_AWAIT(DoSettle([this] { return IsIslandSceneReady(); }));
    }
    // A further pause once the scene is ready; callers choose its length, from 0.2 to 0.5 seconds.
    co_await engine::Seconds(settle);
}

engine::Routine TutorialSequenceIslandBase::DoSelectWorldOne() {
    ShowTip(101, PositionKind::Bottom);
    // Readiness is tested first in the condition, which also guarantees that `scene` is not null
    // when its map is read. The wait also covers the moment in which the map has no island free of
    // a hero to show yet.
    NORVIK_AWAIT(DoSettle([this] {
        auto* scene = IslandSceneOrNull();
        return IsIslandSceneReady() && scene->GetWorld() && scene->GetWorld()->GetOneNotAssignedHero();
    }));
    // The wait may have ended by timeout, so the scene and the island are looked up and tested
    // once more.
    auto* scene = IslandSceneOrNull();
    auto* one = scene && scene->GetWorld() ? scene->GetWorld()->GetOneNotAssignedHero() : nullptr;
    engine::Ref<Island::IslandWorldOne> slot(one);
    // The tip is hidden in the tap, even when the island's widget has gone in the meantime.
    NORVIK_AWAIT(DoClick(scene ? scene->GetCamera() : nullptr, ObjectOf(one), true, ArrowKind::Down, [this, slot] {
        if (auto* s = slot.Get()) s->OnClick_One();
        HideTip();
    }));
    // Gives the handler's changes one frame before the caller goes on.
    co_await engine::NextFrame();
}

// Expects the info panel to be showing the island picked in DoSelectWorldOne. Tapping its hero
// slot opens the choice that DoHeroAssignToIsland then uses.
engine::Routine TutorialSequenceIslandBase::DoSelectHeroAtInfoPanel() {
    ShowTip(102, PositionKind::Middle);
    NORVIK_AWAIT(DoSettle([this] { return IsIslandSceneReady(); }));
    auto* scene = IslandSceneOrNull();
    auto* info = InfoPanel();
    engine::Ref<Island::IslandInfoWindow> panel(info);
    NORVIK_AWAIT(DoClick(scene ? scene->GetCamera() : nullptr, ObjectOf(info ? info->GetEquipSlot() : nullptr), false, ArrowKind::Down,
                         [this, panel] {
                             if (auto* p = panel.Get()) p->OnClick_SlotHero();
                             HideTip();
                         }));
    co_await engine::NextFrame();
}

engine::Routine TutorialSequenceIslandBase::DoHeroAssignToIsland() {
    auto* scene = IslandSceneOrNull();
    auto* info = InfoPanel();
    // The popup comes from the tap on the hero slot, so this step has to follow
    // DoSelectHeroAtInfoPanel.
    engine::Ref<Hero::HeroEquipWindow> popup(info ? dynamic_cast<Hero::HeroEquipWindow*>(info->GetHeroEquipPopup()) : nullptr);
    NORVIK_GIVE_UP_IF(!popup, "the governor choice is not open");
    engine::Ref<engine::Camera> camera(scene ? scene->GetCamera() : nullptr);
    // The popup can be open before its list is filled, so the wait is for a hero without an
    // assignment, the one to be deployed next.
    NORVIK_AWAIT(DoSettle([popup] { return !popup || popup->GetOneOrNullWithNotAssign() != nullptr; }));
    NORVIK_AWAIT(DoDeployFreeHero(camera.Get(), popup.Get()));
}

engine::Routine TutorialSequenceIslandBase::DoVisitBuilding(bool sequenceislandHero) {
    auto* scene = IslandSceneOrNull();
    engine::Ref<engine::Camera> camera(scene ? scene->GetCamera() : nullptr);
    // After the governor steps the info panel already shows an island, so the caller passes true
    // and no island is tapped. When the sequence starts from the map, the first island is tapped
    // to open the panel.
    if (!sequenceislandHero) {
        auto* one = scene && scene->GetWorld() ? scene->GetWorld()->GetIslandOneFirst() : nullptr;
        engine::Ref<Island::IslandWorldOne> slot(one);
        NORVIK_AWAIT(DoClickCall(camera.Get(), ObjectOf(one), true, slot.Get(), &Island::IslandWorldOne::OnClick_One));
    }
    // The visit button must be active in the hierarchy, not merely exist, because the panel can
    // hold it while it is hidden.
    NORVIK_AWAIT(DoSettle([this] {
        auto* info = InfoPanel();
        auto* view = info ? info->GetView() : nullptr;
        auto* visit = view ? view->BtnVisitOne() : nullptr;
        return IsIslandSceneReady() && visit && visit->gameObject().activeInHierarchy();
    }));
    // Read again after the wait, so that the panel and the button come from the same moment.
    auto* info = InfoPanel();
    auto* view = info ? info->GetView() : nullptr;
    engine::Ref<Island::IslandInfoWindow> panel(info);
    NORVIK_AWAIT(DoClickCall(camera.Get(), ObjectOf(view ? view->BtnVisitOne() : nullptr), false, panel.Get(),
                             &Island::IslandInfoWindow::OnClick_VisitButton));
    co_await engine::NextFrame();
}

engine::Routine TutorialSequenceIslandBase::DoSelectCityHall() {
    ShowTip(111, PositionKind::Bottom);
    // The building scene fills in its own buildings after it opens, so the wait goes on until the
    // city hall can be reached.
    NORVIK_AWAIT(DoSettle([this] {
        auto* building = FindScene(&TutorialLinkFromScene::GetBuilding);
        return building && building->GetOwn() && building->GetOwn()->GetCityHall();
    }));
    auto* building = FindScene(&TutorialLinkFromScene::GetBuilding);
    auto* cityHall = building && building->GetOwn() ? building->GetOwn()->GetCityHall() : nullptr;
    engine::Ref<Island::BuildingScene> scene(building);
    engine::Ref<Island::BuildingOne> hall(cityHall);
    // The arrow is placed on the screen through the scene's 3D camera; the overlay needs no other.
    NORVIK_AWAIT(DoClick(nullptr, ObjectOf(cityHall), true, ArrowKind::Down, [this, scene, hall] {
        // The handler takes the building by reference, so both the scene and the hall must still
        // exist when the tap comes.
        if (scene && hall) scene->OnClick_Select_BuildingOne(*hall);
        HideTip();
    }));
    co_await engine::NextFrame();
}

engine::Routine TutorialSequenceIslandBase::DoUpgradeBuilding() {
    ShowTip(112, PositionKind::Middle);
    auto* building = FindScene(&TutorialLinkFromScene::GetBuilding);
    // The window object is fetched before it is visible; the wait below is for it to become
    // active.
    engine::Ref<Island::BuildingUpgradeWindow> window(building ? building->GetUpgrade() : nullptr);
    {
        // The window opens once the upgrade cost has come back.
        NORVIK_AWAIT(DoSettle([window] { return window && window->gameObject().activeInHierarchy(); }));
    }
    auto* view = window ? window->GetView() : nullptr;
    // A null camera is passed here, as for the city hall, since the overlay needs none in this
    // scene.
    NORVIK_AWAIT(DoClick(nullptr, ObjectOf(view ? view->BtnOk() : nullptr), false, ArrowKind::Down,
                         [this, window] {
                             if (auto* w = window.Get()) w->OnClick_OK();
                             HideTip();
                         }));
    // Holds the caller's tip and reward back until the upgrade window has closed. The wait is
    // bounded and also ends when the window is destroyed.
    NORVIK_AWAIT(DoWaitBounded([window] { return !window || !window->gameObject().activeInHierarchy(); }, "the upgrade window to close",
                               nullptr));
}

// The whole visit to the building screen: a first tip, the city hall, the upgrade, the reward and
// a closing tip. The reward goes to ActiveId, so it must be 1002 by now. The closing tip stays 3
// seconds when the governor sequence calls this and half a second otherwise.
engine::Routine TutorialSequenceIslandBase::DoUpgradeCityHall(double closingTipSeconds) {
    // The visit button leads to another scene, and the city hall can be looked up only once that
    // scene is current.
    NORVIK_AWAIT(DoWaitingLinkAtTryReconnect(SceneKind::IslandBuilding));
    ShowTip(110, PositionKind::Bottom);
    co_await engine::Seconds(0.5);
    HideTip();
    NORVIK_AWAIT(DoSelectCityHall());
    NORVIK_AWAIT(DoUpgradeBuilding());
    NORVIK_AWAIT(DoTipAndReward(113));
    ShowTip(114, PositionKind::Middle);
    co_await engine::Seconds(closingTipSeconds);
    HideTip();
}

engine::Routine TutorialSequenceIslandBase::DoDevelop() {
    NORVIK_AWAIT(DoSettle([this] { return IsIslandSceneReady(); }));
    auto* scene = IslandSceneOrNull();
    // The island chosen is one without a governor, which a newly colonised island is. Its tap
    // opens the info panel that holds the develop button.
    auto* one = scene && scene->GetWorld() ? scene->GetWorld()->GetOneNotAssignedHero() : nullptr;
    engine::Ref<Island::IslandWorldOne> slot(one);
    NORVIK_AWAIT(DoClickCall(scene ? scene->GetCamera() : nullptr, ObjectOf(one), true, slot.Get(), &Island::IslandWorldOne::OnClick_One));
    co_await engine::Seconds(0.5);
}

// An optional step: the comparison does not appear each time, so a missing or hidden window costs
// one frame and is no failure. `window` is tested before `button` is used, and the caller passes a
// null button when there is no window.
engine::Routine TutorialSequenceIslandBase::DoCompare(const engine::Camera* camera, Island::IslandCompareWindow* window, engine::Button* button) {
    if (!window || !window->gameObject().activeInHierarchy()) {
        co_await engine::NextFrame();
        co_return;
    }
    NORVIK_AWAIT(DoClickButton(camera, button));
    co_await engine::Seconds(0.5);
}

// The callers choose where the two tips stand, as the exploration and the development sequences
// place them differently. The reward goes to ActiveId, which both have set to 1212.
engine::Routine TutorialSequenceIslandBase::DoDevelopAndReward(PositionKind developTip, PositionKind okTip) {
    auto* scene = IslandSceneOrNull();
    engine::Ref<engine::Camera> camera(scene ? scene->GetCamera() : nullptr);
    ShowTip(122, developTip);
    {
        auto* info = InfoPanel();
        auto* view = info ? info->GetView() : nullptr;
        NORVIK_AWAIT(DoClickButton(camera.Get(), ButtonOf(view ? view->BtnDevelopeUpOne() : nullptr)));
    }
    co_await engine::Seconds(0.5);
    // Replaces the first tip before the wait, so the new text is already up while the cost is
    // being fetched.
    ShowTip(123, okTip);
    {
        // The info panel makes the development window once the cost has come back.
        auto developWindow = [this] {
            // Looks the window up from the info panel on each call, because it may not exist on
            // the first tries.
            auto* info = InfoPanel();
            return info ? dynamic_cast<Island::IslandDevelopeWindow*>(info->GetDevelopeWindow()) : nullptr;
        };
        NORVIK_AWAIT(DoSettle([developWindow] {
            auto* develop = developWindow();
            return develop && develop->gameObject().activeInHierarchy();
        }));
        // Called again after the wait, which hands back no window and may have ended by timeout.
        auto* develop = developWindow();
        auto* view = develop ? develop->GetView() : nullptr;
        NORVIK_AWAIT(DoClickButton(camera.Get(), ButtonOf(view ? view->m_btnOk.Get() : nullptr)));
    }
    HideTip();
    co_await engine::Seconds(0.5);
    NORVIK_AWAIT(DoTipAndReward(124));
}

// ---- Governor and city hall ----

bool TutorialSequenceIslandHero::IsPlayable() const { return FirstOpen(GetIds()) && CanAssignGovernor(); }

// Plays 1001 and, if the conditions for 1002 hold by then, goes straight on to the city hall. If
// not, it ends after the first reward and 1002 stays open for TutorialSequenceIslandBuilding.
engine::Routine TutorialSequenceIslandHero::DoProgress() {
    NORVIK_AWAIT(DoOpenIsland(1001, "island_hero", 701604, 0.5));
    NORVIK_AWAIT(DoTalk(701603));
    NORVIK_AWAIT(DoSelectWorldOne());
    co_await engine::Seconds(0.5);
    NORVIK_AWAIT(DoSelectHeroAtInfoPanel());
    co_await engine::Seconds(0.5);
    NORVIK_AWAIT(DoHeroAssignToIsland());
    co_await engine::Seconds(0.5);
    // Claimed while ActiveId is still 1001; after the change below, this call would name 1002.
    NORVIK_AWAIT(Mgr().DoReward(ActiveId));
    if (IsPlayable_1002(1002)) {
        ActiveId = 1002;
        NORVIK_AWAIT(DoToastTitle(ActiveId));
        // The panel still shows the island that has just received its governor, so no island has
        // to be tapped.
        NORVIK_AWAIT(DoVisitBuilding(true));
        NORVIK_AWAIT(DoUpgradeCityHall(3.0));
        co_await engine::Seconds(0.5);
    }
    Mgr().SetActive(false);
    IsPlaying = false;
}

bool TutorialSequenceIslandBuilding::IsPlayable() const { return FirstOpen(GetIds()) && HasBuildingResources(); }

engine::Routine TutorialSequenceIslandBuilding::DoProgress() {
    NORVIK_AWAIT(DoOpenIsland(1002, "island", 0, 0.2));
    // Nothing has been selected on the map yet, so the step taps the first island itself.
    NORVIK_AWAIT(DoVisitBuilding(false));
    NORVIK_AWAIT(DoUpgradeCityHall(0.5));
    Mgr().SetActive(false);
    IsPlaying = false;
}

// ---- Exploration and colonisation ----

bool TutorialSequenceIslandFind::IsPlayable() const {
    const auto* empire = Player::PlayerEmpire::Instance();
    const auto info = empire ? empire->GetInfo() : nullptr;
    // No island may be in Occupy, and there must be room for another. As Occupy is zero by then,
    // the second count is that of the Normal islands: with max_planet 5, four of them pass and
    // five do not.
    return TutorialSequence::IsPlayable() && info && IslandsWith({PlayerIslandStatus::Occupy}) == 0 &&
           IslandsWith({PlayerIslandStatus::Normal, PlayerIslandStatus::Occupy}) != info->max_planet;
}

void TutorialSequenceIslandFind::OnClick_MainScene_Island() {
    // Does nothing unless the lobby is the current scene.
    if (auto* lobby = FindScene(&TutorialLinkFromScene::GetMain)) lobby->OnClick_MainMenu_Island();
}

// Plays 1211, the exploration, then 1212, the colonisation and development of the island it found.
// The discovery window is kept as a Ref and serves both parts.
engine::Routine TutorialSequenceIslandFind::DoProgress() {
    NORVIK_AWAIT(DoOpenIsland(1211, "island_find", 701618, 0.5));
    // The scene and its camera, looked up once. The info panel makes its discovery window when the
    // discover button first opens it, so the window is looked up after that tap.
    auto* scene = IslandSceneOrNull();
    engine::Ref<engine::Camera> camera(scene ? scene->GetCamera() : nullptr);
    {
        auto* button = scene && scene->BtnDiscover() ? scene->BtnDiscover()->Button() : nullptr;
        NORVIK_AWAIT(DoClickButton(camera.Get(), button));
    }
    co_await engine::Seconds(0.5);
    engine::Ref<Island::IslandDiscoverWindow> discover(DiscoverWindow());
    // An ordinary function that returns DoCompare's routine, not a coroutine itself, so its
    // captures are read only during the call. It looks the comparison window up anew, which
    // matters because it is used twice, before and after the exploration.
    auto compare = [this, camera, discover]() -> engine::Routine {
        auto* window = discover ? discover->GetCompareWindow() : nullptr;
        auto* view = window ? window->GetView() : nullptr;
        return DoCompare(camera.Get(), window, ButtonOf(view ? view->YesButtonOne() : nullptr));
    };
    NORVIK_AWAIT(compare());
    ShowTip(120, PositionKind::Middle);
    {
        auto* view = discover ? discover->GetViewDefault() : nullptr;
        // The grant is handed to the click step instead of being run here, so an arrow that is
        // never tapped adds no telescope.
        NORVIK_AWAIT(DoClickButton(camera.Get(), ButtonOf(view ? view->m_btnExploreQuick.Get() : nullptr), GrantTelescope));
    }
    HideTip();
    co_await engine::Seconds(0.5);
    NORVIK_AWAIT(DoRequestTutorialStart(1211));
    {
        auto* quick = discover ? discover->GetViewQuick() : nullptr;
        // Entry 1 of the quick view is the telescope, the item granted above.
        auto* telescope = quick ? quick->m_ones[1].Get() : nullptr;
        NORVIK_AWAIT(DoClickButton(camera.Get(), ButtonOf(telescope ? telescope->m_button.Get() : nullptr)));
    }
    co_await engine::Seconds(0.5);
    // The reward for 1211 has to be claimed before ActiveId moves on to 1212.
    NORVIK_AWAIT(Mgr().DoReward(ActiveId));
    ActiveId = 1212;
    // A found island already waited: the exploration was held for the overwrite question.
    auto* common = GameCommon::Instance();
    auto* dialog = common ? common->GetDlgConfirm().Get<DialogConfirm>() : nullptr;
    // The dialog object may exist while it is closed, so its panel is checked, and the question is
    // answered only when it is really on the screen.
    if (dialog && dialog->GetPanel() && dialog->GetPanel()->activeInHierarchy()) {
        NORVIK_AWAIT(DoClickButton(camera.Get(), ButtonOf(dialog->GetBtnOk())));
        co_await engine::Seconds(0.5);
    }
    // The exploration may have opened the comparison again, for the island just found.
    NORVIK_AWAIT(compare());
    ShowTip(121, PositionKind::Top);
    NORVIK_AWAIT(DoClickButton(camera.Get(), ButtonOf(discover ? discover->BtnDevelopStart() : nullptr)));
    HideTip();
    co_await engine::Seconds(0.5);
    NORVIK_AWAIT(DoDevelop());
    NORVIK_AWAIT(DoDevelopAndReward(PositionKind::Middle, PositionKind::OverTop));
    Mgr().SetActive(false);
    IsPlaying = false;
}

bool TutorialSequenceIslandDevelop::IsPlayable() const {
    // One island in Occupy is enough, since developing needs an island that is already colonised.
    return TutorialSequence::IsPlayable() && IslandsWith({PlayerIslandStatus::Occupy}) > 0;
}

engine::Routine TutorialSequenceIslandDevelop::DoProgress() {
    NORVIK_AWAIT(DoOpenIsland(1212, "island_develop", 0, 0.5));
    auto* scene = IslandSceneOrNull();
    engine::Ref<engine::Camera> camera(scene ? scene->GetCamera() : nullptr);
    // Counted again after the opening, from the store as it is then. With an island in Occupy the
    // block is skipped, even if another is in Find; with none in Occupy and one in Find, that one
    // is colonised first.
    if (IslandsWith({PlayerIslandStatus::Occupy}) == 0 && IslandsWith({PlayerIslandStatus::Find}) > 0) {
        // The found island is colonised first, through the discovery window the discover button opens.
        {
            auto* button = scene && scene->BtnDiscover() ? scene->BtnDiscover()->Button() : nullptr;
            NORVIK_AWAIT(DoClickButton(camera.Get(), button));
        }
        co_await engine::Seconds(0.5);
        // Fetched after the discover button's tap and the pause, because the window may not exist
        // earlier.
        engine::Ref<Island::IslandDiscoverWindow> discover(DiscoverWindow());
        {
            auto* window = discover ? discover->GetCompareWindow() : nullptr;
            auto* view = window ? window->GetView() : nullptr;
            NORVIK_AWAIT(DoCompare(camera.Get(), window, ButtonOf(view ? view->YesButtonOne() : nullptr)));
        }
        ShowTip(121, PositionKind::Top);
        NORVIK_AWAIT(DoClickButton(camera.Get(), ButtonOf(discover ? discover->BtnDevelopStart() : nullptr)));
        HideTip();
    }
    // Both paths meet here. DoDevelop waits for the map to be ready by itself, so no pause is
    // needed after the colonisation tap.
    NORVIK_AWAIT(DoDevelop());
    NORVIK_AWAIT(DoDevelopAndReward(PositionKind::Top, PositionKind::Top));
    Mgr().SetActive(false);
    IsPlaying = false;
}

} // namespace Norvik

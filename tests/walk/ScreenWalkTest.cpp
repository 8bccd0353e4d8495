// Walks the built screens as a new player reaches them, through their own buttons, against the stand-in
// server: the start-up prompt, the terms, tap-to-start and the server list, the sign-in entries and their
// dialog, the side cards and the side introduction, the opening battle, the commander name, the lobby with
// the windows it opens on entry, and the lobby's side-menu windows. At every stop each visible label must show a text
// (not the missing-term fallback, not nothing) and every shown window must lie within the screen.
#include "walk/ScreenWalk.h"
#include "war/SupportEffectWindow.h"
#include "war/WarSelectScene.h"
#include "war/WarSituationRoomScene.h"
#include "war/WarTargetEnemyWindow.h"
#include "player/PlayerWarSituation.h"

#include "battle/BattleEntry.h"

#include "fleet/FleetFixture.h"
#include "island/IslandFixture.h"
#include "support/DragIntoView.h"
#include "support/StandinWorld.h"
#include "tutorial/TutorialManager.h"

#include "tutorial/DialogTalk.h"
#include "battle/WarBattleFleetOwn.h"
#include "battle/WarBattleInfo.h"
#include "battle/WarBattlePrologue.h"
#include "battle/WarBattleScene.h"
#include "war/WarBattleExp.h"
#include "war/WarBattleResultWindow.h"
#include "war/WarBattleReward.h"
#include "data/InfoTermTable.h"
#include "fleet/FleetBaloons.h"
#include "fleet/FleetBodyUpgradeWindow.h"
#include "fleet/FleetDesignWindow.h"
#include "fleet/FleetInfoStatBaloon.h"
#include "fleet/FleetInfoWindow.h"
#include "fleet/FleetPartEquipWindow.h"
#include "fleet/ShipOwnWindow.h"
#include "fleet/ProduceAllWindow.h"
#include "fleet/FleetOwnWindow.h"
#include "fleet/FormationEquipWindow.h"
#include "fleet/PresetInfoWindow.h"
#include "fleet/PresetOwnWindow.h"
#include "fleet/PresetRenameWindow.h"
#include "fleet/PresetScene.h"
#include "gremlin/GremlinMakerIncubator.h"
#include "gremlin/GremlinMakerScene.h"
#include "gremlin/GremlinMakerWindows.h"
#include "gremlin/GremlinPartsOwnWindow.h"
#include "gremlin/RewardItemWindow.h"
#include "core/GameStatus.h"
#include "core/TermLookup.h"
#include "engine/fs/Files.h"
#include "engine/tween/TweenManager.h"
#include "engine/net/HttpService.h"
#include "fleet/FleetHeroConfirmWindow.h"
#include "hero/HeroEquipOne.h"
#include "hero/HeroEquipWindow.h"
#include "gremlin/GremlinDesignWindow.h"
#include "gremlin/GremlinInfoWindow.h"
#include "gremlin/GremlinOwnBaloon.h"
#include "gremlin/GremlinPendantOne.h"
#include "gremlin/GremlinRoster.h"
#include "gremlin/GremlinScene.h"
#include "hero/HeroGremlinOwn.h"
#include "hero/HeroGremlinOwnOne.h"
#include "hero/HeroAllOne.h"
#include "hero/HeroAllWindow.h"
#include "hero/HeroCollectionWindow.h"
#include "hero/HeroDashBoardWindow.h"
#include "hero/HeroScene.h"
#include "science/Reinforce.h"
#include "science/ScienceScene.h"
#include "hero/HeroRecruitCardWindow.h"
#include "hero/HeroRecruitOpenWindow.h"
#include "hero/HeroRecruitScene.h"
#include "hero/HeroRecruitTicketWindow.h"
#include "hero/HeroDesignAllWindow.h"
#include "hero/HeroDesignWindow.h"
#include "hero/HeroDetailInfoWindow.h"
#include "hero/HeroGremlinOne.h"
#include "hero/HeroProfileWindow.h"
#include "hero/HeroSingle.h"
#include "hero/HeroSingleHolder.h"
#include "player/PlayerHero.h"
#include "hero/HeroInfoStatus.h"
#include "hero/HeroInfoWindow.h"
#include "hero/HeroManageWindow.h"
#include "hero/HeroOwnOne.h"
#include "hero/HeroOwnWindow.h"
#include "hero/HeroSkillUpgradeWindow.h"
#include "player/PlayerFleetPreset.h"
#include "ui/DialogConfirm.h"
#include "engine/assets/AssetSystem.h"
#include "engine/ui/Canvas.h"
#include "lobby/AdvertisementPopupWindow.h"
#include "lobby/BattleReportPopup.h"
#include "island/BuildingInfoPanelWindow.h"
#include "island/BuildingScene.h"
#include "island/LevelUpHeroPanel.h"
#include "island/RewardResoucePanel.h"
#include "island/BuildingUpgradeWindow.h"
#include "island/IslandCompareWindow.h"
#include "island/IslandDevelopeWindow.h"
#include "island/IslandDiscoverWindow.h"
#include "island/IslandInfoWindow.h"
#include "island/IslandOwnWindow.h"
#include "island/IslandScene.h"
#include "island/IslandSellWindow.h"
#include "island/IslandWorldWindow.h"
#include "lobby/BuffIcon.h"
#include "lobby/MainMenu.h"
#include "gremlin/DiscardItemWindow.h"
#include "gremlin/GremlinEquipWindow.h"
#include "gremlin/GremlinPendantConfirmWindow.h"
#include "gremlin/PartsAllWindow.h"
#include "gremlin/PendantAllWindow.h"
#include "gremlin/PendantEquipWindow.h"
#include "gremlin/UpgradeItemWindow.h"
#include "science/ScienceInfo.h"
#include "science/ScienceLeaf.h"
#include "science/ScienceTreeNode.h"
#include "science/TechnologyAlienUpgradeWindow.h"
#include "science/TechnologyCompare.h"
#include "science/TechnologyOne.h"
#include "science/TechnologyOwn.h"
#include "science/TechnologyPanelWindow.h"
#include "science/TechnologyUpgradeWindow.h"
#include "popups/LevelUpUserPanel.h"
#include "popups/SortPopup.h"
#include "player/PlayerHero.h"
#include "player/PlayerHeroInfoDto.h"
#include "player/PlayerIsland.h"
#include "player/PlayerSelect.h"
#include "lobby/FriendWindow.h"
#include "lobby/MyInfoWindow.h"
#include "core/BackgroundController.h"
#include "core/GameCommon.h"
#include "core/GameController.h"
#include "core/SceneLoader.h"
#include "core/GameStatus.h"
#include "player/PlayerEmpire.h"
#include "lobby/MainScene.h"
#include "mail/InventoryWindow.h"
#include "mail/MailWindow.h"
#include "mail/AttendanceWindow.h"
#include "mail/ContractSubscribeWindow.h"
#include "mail/DailyComplexWindow.h"
#include "mail/DropEventWindow.h"
#include "mail/MissionWindow.h"
#include "lobby/NoticeWindow.h"
#include "lobby/WarRaceInfoBoardSimple.h"
#include "start/AgreementPanel.h"
#include "start/LoginOwnPanel.h"
#include "start/RaceIntroduce.h"
#include "start/RaceOwnPanel.h"
#include "start/ServerOwnPanel.h"
#include "ui/BaseWindow.h"
#include "ui/DialogConfirm.h"
#include "ui/IslandDiscoverButton.h"
#include "ui/ToastMessageBox.h"
#include "ui/ToastMessageOne.h"
#include "ui/ToolTip.h"
#include "ui/UIButtonOne.h"

#include "engine/anim/SpriteRenderer.h"
#include "engine/input/Camera.h"
#include "engine/core/Log.h"
#include "engine/fs/Files.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Toggle.h"

#include "core/BackButtonStack.h"
#include "war/WarBountyScene.h"
#include "war/WarCampaignScene.h"
#include "war/WarCampaignTarget.h"
#include "war/WarRaidScene.h"

#include <map>

namespace boottest {
namespace {

using namespace Norvik::Start;
using namespace std::chrono_literals;

class ScreenWalkTest : public StandinWorldTest {
protected:
    // The base set-up has to run first, because the audit draws the world that it provides. The
    // look starts here, ahead of the boot, so the first layouts are already measured with the
    // drawing fonts. Derived classes that want another server replace it after calling this.
    void SetUp() override {
        StandinWorldTest::SetUp();
        audit.StartLook(World());
    }
    // The reverse order of `SetUp`: the audit ends its drawing while the world still exists, and
    // then the base takes the world down.
    void TearDown() override {
        audit.EndLook();
        StandinWorldTest::TearDown();
    }

    // Looked up anew at each call, so callers keep no pointer across a scene change. It is null
    // while no login scene is live; `StartUpPrompt` waits that out, since the steps after it
    // dereference the result without asking.
    LoginScene* Login() { return World().FindObjectOfType<LoginScene>(); }
    // A null component counts as not shown, so a wait can pass the result of a lookup straight in.
    // The hierarchy is asked and not the object's own flag: a button under a switched-off panel
    // isn't shown.
    static bool Shown(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }
    // Gives the confirmation dialog while it is up and null otherwise, so waits can use it for
    // both ends: `Confirm() != nullptr` until a question appears, `Confirm() == nullptr` until it
    // has gone.
    Norvik::DialogConfirm* Confirm() {
        // The search takes in inactive objects, since the dialog can exist without being shown;
        // `IsShow` then decides.
        auto* dialog = World().FindObjectOfType<Norvik::DialogConfirm>(true);
        return dialog && dialog->IsShow() ? dialog : nullptr;
    }

    // A few frames for fades and slides to settle, then every visible label and shown window of the world.
    void Stop(const std::string& screen) {
        Settle();
        // The settle ends at any moment of the game's clock, and how much of it passes depends on how busy
        // the machine is: a toast the game put up meanwhile (a free recruit, a call's refusal) may be popping
        // in at the screen centre or resting in its stack low on the screen, over the screen's own labels
        // (the mileage view's buy button read 1.28:1 under one). A toast goes after its few seconds.
        EXPECT_TRUE(Pump([] { return NoToastShown(); }, 30s)) << screen << ": a toast never went";
        // An amount that changed meanwhile (a reward came in) flies its difference into the top bar and then
        // swells its number to twice its size for 0.3 s: looked at then, it overlaps its neighbour.
        EXPECT_TRUE(Pump([this] { return AmountsAtRest(); }, 30s)) << screen << ": the top bar's amounts never came to rest";
        // While a call is out its window holds its buttons, which show their disabled tint; the screen is
        // looked at once every call has completed (a reply that came in is completed by the request queue
        // on a later frame, one a frame) and the tints have gone back. On a busy machine a reply can take
        // longer than the settle.
        if (!CallsAnswered()) {
            // A call still out after 30 seconds fails the stop by its name, but the stop goes on
            // and the screen is audited as it stands.
            EXPECT_TRUE(Pump(CallsAnswered, 30s)) << screen << ": a call was never answered";
            // Twelve frames are 0.2 s of the game's clock, for the tints to go back after the last
            // reply. A stop that found no call out skips them.
            for (int frame = 0; frame < 12; ++frame) World().Step();
        }
        int labels = 0;
        // Only active objects without a parent are handed to `Labels`, which searches their
        // children itself. Passing the children too would count a label again for each of its
        // ancestors.
        World().ForEachLiveObject([&](engine::GameObject& go) {
            if (go.transform().parent() || !go.activeInHierarchy()) return;
            labels += audit.Labels(screen, go);
        });
        // A blank screen has no findings either, so the count is what tells a screen that never
        // came up from one without faults.
        EXPECT_GT(labels, 0) << screen << ": no visible label at all";
        // Each shown window is measured against the whole reference screen. No name is left out
        // here, unlike in `OpenWindows`, so a lobby menu that is a window is measured as well.
        for (auto* window : World().FindObjectsOfType<Norvik::BaseWindow>()) {
            if (!window->gameObject().activeInHierarchy()) continue;
            audit.Fits(screen, window->gameObject(), walk::ReferenceScreen());
        }
        // The drawn look is checked after the labels on the same settled screen and under the same
        // name. For a stop without a screenshot `ShotOf` gives an empty string, and then no
        // picture is saved.
        audit.Look(screen, ShotOf(screen));
        // Recorded whatever the checks above found: the counts that tests compare at their end
        // tell how far a walk came, not what the audit thought of its screens.
        visited.push_back(screen);
    }
    // At least 600 ms of real time for replies on their way and at least 45 frames (0.75 s of the game's
    // own clock) for fades and slides: frames run on the game's clock, and a busy machine runs fewer of them
    // in the same real time, which had left the preset scene's panels caught mid-slide.
    void Settle() {
        // The deadline is on the real clock, because replies come in at the server's pace and not
        // at the game's.
        const auto end = std::chrono::steady_clock::now() + 600ms;
        int frames = 0;
        // The count is raised in the first operand, so it advances on each call even while the 600
        // ms are running; with the operands swapped, the frames before the deadline would go
        // uncounted. The first half of the condition holds from call 46 on. The result isn't
        // looked at: after 10 seconds the walk goes on with what it has.
        Pump([&] { return ++frames > 45 && std::chrono::steady_clock::now() >= end; }, 10s);
    }
    // No amount of the top bar is changing: no change effect flies and no number swells.
    bool AmountsAtRest() {
        // Each amount is asked for two things, a running tween on its number and an active effect
        // below it. The flight comes before the swelling, so either question alone would let a
        // change through half-way.
        for (auto* amount : World().FindObjectsOfType<Norvik::GameStatusAmount>()) {
            // An amount without a number label has nothing to swell and is passed over. The tween
            // is looked up by the label's transform, the object that is scaled.
            if (auto* label = amount->m_numberLabel.Get(); label && engine::IsTweening(&label->transform())) return false;
            // Only a flying effect is active: the idle ones wait switched off.
            if (!amount->gameObject().GetComponentsInChildren<Norvik::GameStatusAmountEffect>(false).empty()) return false;
        }
        return true;
    }
    // No toast waits to show or shows.
    static bool NoToastShown() {
        // While there is no toast box there is no toast to wait for, so the answer is yes; the
        // early screens would otherwise depend on the box being there.
        auto* box = Norvik::ToastMessageBox::Instance();
        if (!box) return true;
        // A queued toast can't be seen yet but could pop in during the look, so it counts as much
        // as a shown one.
        if (box->QueuedCount() > 0) return false;
        // Being in the list of used ones isn't enough to count; a toast blocks the stop while its
        // object is active.
        return std::none_of(box->UsedOnes().begin(), box->UsedOnes().end(),
                            [](const Norvik::ToastMessageOne* one) { return one->gameObject().activeInHierarchy(); });
    }
    // A stop without settling, for screens whose game clock must not run on (the opening battle).
    void Look(const std::string& screen) {
        // The same steps as `Stop` without the waits and without the window check: labels from the
        // active roots, the count above zero, the drawn look and the record of the stop. Callers
        // have to make sure themselves that the screen is ready, since nothing here lets the world
        // run.
        int labels = 0;
        World().ForEachLiveObject([&](engine::GameObject& go) {
            if (go.transform().parent() || !go.activeInHierarchy()) return;
            labels += audit.Labels(screen, go);
        });
        EXPECT_GT(labels, 0) << screen << ": no visible label at all";
        audit.Look(screen, ShotOf(screen));
        visited.push_back(screen);
    }
    // The stops whose frames are saved as the main screens' screenshots, by file name.
    static std::string ShotOf(const std::string& screen) {
        // The keys are the names given to `Stop` and `Look`, compared whole. Renaming a stop in a
        // walk therefore ends its screenshot without any failure unless the key is renamed with
        // it. The map is static and built on the first call.
        static const std::map<std::string, std::string> shots = {
            {"lobby", "lobby"},
            {"hero roster", "hero"},
            {"recruit friendship tab", "recruit"},
            {"fleet roster", "fleet"},
            {"preset scene", "preset"},
            {"gremlin dashboard", "gremlin"},
            {"GremlinMaker assembling", "maker"},
            {"science dashboard", "science"},
            {"war lobby", "war_lobby"},
            {"ready room", "ready_room"},
            {"battle HUD", "battle"},
            {"result summary and reward cards", "battle_result"},
            {"race war map", "race_war"},
            {"mailbox, notices", "mail"},
            {"missions daily", "missions"},
            {"daily hub monthly attendance", "daily"},
            {"chat dashboard, race", "chat"},
        };
        auto it = shots.find(screen);
        // An unlisted name gives the empty string, which `ScreenAudit::Look` takes as no
        // screenshot.
        return it == shots.end() ? std::string() : it->second;
    }

    // The opening battle after the side choice: its narration, the talk and the skip question, then
    // skipped through its own button.
    void OpeningBattle() {
        using Norvik::War::WarBattlePrologue;
        // A lambda and not a pointer: when the side has just been confirmed the prologue may not
        // exist yet, and each call finds the one that is live.
        auto prologue = [&] { return World().FindObjectOfType<WarBattlePrologue>(); };
        // Playing alone isn't enough. `Labels` reports an empty label, so the wait goes on until
        // the first narration text is in place.
        ASSERT_TRUE(Pump([&] { return prologue() && prologue()->IsPlaying() && !prologue()->m_narrationLabel->text().empty(); }, 30s));
        Look("opening battle narration");
        // The dialog hangs on the prologue whether it is shown or not, so the pointer is taken
        // first and its showing is waited for.
        auto* talk = prologue()->m_dlgTalk.Get();
        ASSERT_TRUE(Pump([&] { return talk->IsShow(); }));
        Look("opening battle talk");
        // Skipping asks before it ends the battle. That question is the third stop here, and its
        // OK leads on to the commander's name.
        TapOn(prologue()->m_btnSkip.Get());
        ASSERT_TRUE(Pump([&] { return Confirm() != nullptr; }));
        Look("opening battle skip question");
        TapButton(Confirm()->GetBtnOk());
    }

    // Taps a component as a finger would, at the middle of its place on the screen, so a button
    // covered by something else fails here. The wait first lets the click lock go and the
    // component appear. The asserts leave this function alone: a caller goes on after a failed tap
    // unless it asks `HasFatalFailure`.
    void TapOn(engine::Component* c) {
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(Pump([&] { return !engine::ButtonClickLock::IsLocked() && Shown(c); })) << c->gameObject().GetName();
        const engine::Vector2 at = engine::testing::ScreenCenterOf(c->gameObject());
        // What lies on top is read before the tap, since the tap may already change the screen. It
        // serves the failure message and doesn't decide the result.
        const engine::GameObject* top = World().Service<engine::EventSystem>().RaycastTop(at);
        ASSERT_TRUE(engine::testing::Tap(World(), c->gameObject()))
            << walk::PathOf(c->gameObject()) << " lies under " << (top ? walk::PathOf(*top) : std::string("nothing"));
    }
    // A null button is passed on as a null component, so it ends in the first assert of `TapOn`
    // instead of a crash at the call.
    void TapButton(Norvik::UIButtonOne* b) { TapOn(b ? b->Button() : nullptr); }

    // A battle result's reward cards, then its experience panel, each a stop closed through its OK button.
    void RewardCardsAndExperience(Norvik::War::WarBattleResultWindow& window, const std::string& cards, const std::string& experience) {
        // Both panels hang in the window from the start, so references are taken at once and the
        // waits are for their OK buttons to appear. The caller has to have the result window
        // shown. What follows the second OK differs: a race battle returns to its map, a campaign
        // battle may go on to a raid notice.
        auto& own = *window.m_rewardWindow->m_own;
        ASSERT_TRUE(Pump([&] { return Shown(own.m_okButton.Get()); }, 30s));
        Stop(cards);
        // This tap replaces the cards by the experience panel, so the stop at the cards has to
        // come before it.
        TapOn(own.m_okButton.Get());
        auto& exp = *window.m_expWindow;
        ASSERT_TRUE(Pump([&] { return Shown(exp.m_btnOkOne.Get()); }, 30s));
        Stop(experience);
        TapOn(exp.m_btnOkOne.Get());
    }

    // ---- one function per screen: each opens its screen through its own buttons and stops there ----

    void StartUpPrompt() {
        Boot();
        // The boot ends in one of two ways, with a prompt or straight at the login, and the wait
        // takes either. A prompt becomes a stop of its own and is answered with yes.
        ASSERT_TRUE(Pump([&] { return ShownDialog() != nullptr || LoginActive(); }));
        if (auto* dialog = ShownDialog()) {
            Stop("start-up prompt");
            TapOn(dialog->BtnYes());
        }
        // The active scene and its object are asked for together, because `Terms` and the steps
        // after it dereference `Login()` unchecked.
        ASSERT_TRUE(Pump([&] { return LoginActive() && Login() != nullptr; }, 30s));
    }

    void Terms() {
        auto* terms = Login()->m_agreement.Get();
        // Tap-to-start ends the wait as well. If the client went past the terms, the next line
        // fails at once with its reason instead of after a time-out.
        ASSERT_TRUE(Pump([&] { return Shown(terms) || Login()->IsTapToStart(); }));
        ASSERT_TRUE(Shown(terms)) << "a first run shows the terms";
        Stop("terms");
        TapOn(terms->FullOne()->BtnCheck());
        TapButton(terms->BtnAgree());
    }

    void ServerList() {
        // The tap below replaces this screen by the server list, so it has to be looked at first.
        ASSERT_TRUE(Pump([&] { return Login()->IsTapToStart(); }));
        Stop("tap to start");
        EXPECT_EQ(Login()->m_txtCopyright->text(), Norvik::TermLookup::GetValue("copyright"));
        // The caption is reached by its object name, so renaming the `Label` object under the
        // tap-to-start panel breaks this check.
        EXPECT_EQ(engine::testing::FindByName(*Login()->m_tapToStart, "Label")->GetComponent<engine::Text>()->text(),
                  Norvik::TermLookup::GetValue("info_tap_to_start"));
        TapOn(Login()->m_btnTapToStart.Get());
        auto* servers = Login()->m_serverOwn.Get();
        // The panel can be up before its rows are, so the wait asks for both; row 0 is used
        // straight afterwards.
        ASSERT_TRUE(Pump([&] { return Shown(servers) && !servers->GetOneArray().empty(); }));
        // A server is picked before the stop, so the list is looked at with a selection in it and
        // the start button has a server to go to.
        TapOn(servers->GetOneArray()[0]->Button());
        Stop("server list");
        TapButton(servers->BtnGameStart());
    }

    void NewAccountDialog() {
        // The question comes up some time after the game-start tap, so the step begins with a
        // wait. Yes leads on to the sign-in entries.
        ASSERT_TRUE(Pump([&] { return Confirm() != nullptr; }));
        Stop("new account dialog");
        TapButton(Confirm()->GetBtnYes());
    }

    void SignInEntries() {
        auto* login = Login()->m_loginOwn.Get();
        // The wait is for the root that holds the entries and not for the panel component, which
        // is already at hand.
        ASSERT_TRUE(Pump([&] { return login->OwnRoot()->activeInHierarchy(); }));
        Stop("sign-in entries");
        // The guest entry is the one the walk can follow to its end inside the client: it opens a
        // dialog, the next stop, whose OK signs in.
        TapOn(login->Entry(Norvik::LoginKind::Guest)->m_button.Get());
        ASSERT_TRUE(Pump([&] { return Confirm() != nullptr; }));
        Stop("guest dialog");
        TapButton(Confirm()->GetBtnOk());
    }

    void SideChoice() {
        auto* race = Login()->m_raceOwn.Get();
        ASSERT_TRUE(Pump([&] { return Shown(race->Cards()); }));
        Stop("side choice");
        // Inactive children are left out, so the two counted below are cards that a player can
        // choose.
        auto cards = race->Cards()->gameObject().GetComponentsInChildren<RaceOwnOne>(false);
        ASSERT_EQ(cards.size(), 2u);
        for (auto* card : cards) EXPECT_EQ(card->m_view->m_chooseText->text(), Norvik::TermLookup::GetValue("info_select_race"));
        // The introduction waits hidden until a card is chosen.
        EXPECT_FALSE(Shown(race->Cards()->m_introduce->m_talker.Get()));
        // Card 0 settles the side for the rest of the walk; `Backdrop` later expects the lobby
        // picture that goes with it.
        TapOn(cards[0]->m_view->RaceButton());
        auto* intro = race->Cards()->m_introduce.Get();
        // A running introduction and a usable done button are asked for together, because the
        // button need not take taps from the first frame.
        ASSERT_TRUE(Pump([&] { return intro->IsPlaying() && intro->m_btnDone->Button()->interactable(); }));
        // Tapped before the stop, so that the message is compared with its whole text and not with
        // a part of it still being told.
        TapButton(intro->m_btnDone.Get());
        Stop("side introduction");
        EXPECT_EQ(intro->m_message->text(), Norvik::TermLookup::GetValue("race_axis_desc"));
        EXPECT_FALSE(intro->m_talker->text().empty());
        TapButton(intro->m_btnConfirm.Get());
    }

    void CommanderName() {
        auto* empire = Login()->m_raceOwn->Empire();
        // The name panel comes up after the opening battle has been skipped, so this step starts
        // with a wait and not with an assert on its state.
        ASSERT_TRUE(Pump([&] { return Shown(empire); }));
        Stop("commander name");
        // Both sides are brought to `Graphic` pointers, because the field gives its placeholder by
        // that base type and pointers of different types wouldn't compare.
        EXPECT_EQ(empire->m_input->placeholder(), static_cast<const engine::Graphic*>(empire->m_placeholder.Get()));
        EXPECT_EQ(empire->m_btnOk->Label()->text(), Norvik::TermLookup::GetValue("button_confirm"));
        EXPECT_EQ(empire->m_btnCancel->Label()->text(), Norvik::TermLookup::GetValue("button_cancel"));
        EXPECT_FALSE(empire->m_btnOk->Button()->interactable()) << "no name typed yet";
        // Setting the text stands in for typing. The check above saw OK refuse taps without a
        // name, so the tap below also shows that a name releases it.
        empire->m_input->SetText("Walker");
        TapButton(empire->m_btnOk.Get());
    }

    // The lobby, and the windows it opens by itself on entry (the notice board, the defence report),
    // each closed through its own close button.
    void Lobby() {
        // A client that quits ends the wait too, rather than running out the 40 seconds.
        ASSERT_TRUE(Pump([&] { return LobbyActive() || Quit(); }, 40s)) << "the lobby never became active";
        ASSERT_TRUE(Pump([&] { return Shown(World().FindObjectOfType<Norvik::Lobby::NoticeWindow>()); }));
        auto* notices = World().FindObjectOfType<Norvik::Lobby::NoticeWindow>();
        // The window is up before its notices are in, so the stop waits for the filled list.
        ASSERT_TRUE(Pump([&] { return notices->IsFilled(); }));
        Stop("lobby notice board");
        TapOn(notices->m_closeButton.Get());
        // A calendar with a day to take opens the daily hub first; it is closed through its own button.
        ASSERT_TRUE(Pump([&] {
            return Shown(World().FindObjectOfType<Norvik::Mail::DailyComplexWindow>()) ||
                   Shown(World().FindObjectOfType<Norvik::Lobby::BattleReportPopup>());
        }));
        // The hub is no stop here: it is closed with a direct click on its button, and
        // `MissionWalkTest` walks its tabs. With no hub on show the block is skipped.
        if (auto* hub = World().FindObjectOfType<Norvik::Mail::DailyComplexWindow>(); hub && Shown(hub)) {
            World().Step(2);   // the hub binds its buttons on its first frame
            ASSERT_TRUE(engine::testing::Click(*hub->m_view.m_btnClose->Button()));
        }
        ASSERT_TRUE(Pump([&] { return Shown(World().FindObjectOfType<Norvik::Lobby::BattleReportPopup>()); }));
        auto* report = World().FindObjectOfType<Norvik::Lobby::BattleReportPopup>();
        Stop("defence report");
        auto* board = World().FindObjectOfType<Norvik::Lobby::WarRaceInfoBoardSimple>();
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(engine::testing::FindByName(board->ReportButton()->gameObject(), "Label")->GetComponent<engine::Text>()->text(),
                  Norvik::TermLookup::GetValue("button_defensereport"));
        auto* mainMenu = World().FindObjectOfType<Norvik::Lobby::MainMenuMainOwn>();
        ASSERT_NE(mainMenu, nullptr);
        const engine::Rect menu = mainMenu->gameObject().rectTransform()->WorldRect();
        const engine::Rect screen = walk::ReferenceScreen();
        // Compared on the spot and without the half-unit slack that `ScreenAudit::Fits` allows;
        // all four edges have to lie inside.
        EXPECT_TRUE(menu.x >= screen.x && menu.xMax() <= screen.xMax() && menu.y >= screen.y && menu.yMax() <= screen.yMax())
            << "the main menu (" << menu.x << ", " << menu.y << ", " << menu.width << " x " << menu.height << ") leaves the screen";
        ASSERT_TRUE(report->View() && report->View()->BtnClose());
        TapOn(report->View()->BtnClose());
        Promotions();
        // Whatever else the entry shows (level-up, results) closes through the back-button stack.
        auto* lobby = World().FindObjectOfType<Norvik::Lobby::MainScene>();
        // Five rounds at most. Each waits for a further window or for the end of the entry checks,
        // stops at the window and closes it. The loop leaves early once the checks are over with
        // nothing open; checks still running after the fifth round fail the assert below.
        for (int i = 0; i < 5 && !(lobby->IsEntryDone() && !OpenWindow()); ++i) {
            Pump([&] { return OpenWindow() != nullptr || lobby->IsEntryDone(); }, 10s);
            // The wait can end because the checks are over, with no window to close. The loop
            // condition then decides whether another round is needed.
            if (!OpenWindow()) continue;
            // The stop takes the name of the window's object, because which windows open here
            // depends on the sample world.
            Stop("lobby entry window " + OpenWindow()->gameObject().GetName());
            OpenWindow()->Close({}, false);
            Settle();
        }
        ASSERT_TRUE(lobby->IsEntryDone());
        Stop("lobby");
        // Comes last, on the lobby without popups, because the measuring passes over buttons that
        // are switched off.
        MenusApart();
    }

    // Every menu button of the bare lobby (the main row, the side and bottom groups) and the race-war board
    // stand clear of each other, so each takes its own taps.
    void MenusApart() {
        // Name and world rectangle of each thing that takes taps in the lobby. The names are for
        // the messages; the rectangles are compared below.
        std::vector<std::pair<std::string, engine::Rect>> buttons;
        // A generic lambda, as it takes three different component types that offer the same calls.
        // A hidden button takes no taps, so it is passed over and may share its place with
        // another.
        auto collect = [&](auto* one) {
            if (!one->gameObject().activeInHierarchy()) return;
            buttons.emplace_back(one->gameObject().GetName(), one->gameObject().rectTransform()->WorldRect());
        };
        for (auto* one : World().FindObjectsOfType<Norvik::Lobby::MainMenuMainOne>()) collect(one);
        for (auto* one : World().FindObjectsOfType<Norvik::Lobby::MainMenuSubOne>()) collect(one);
        for (auto* board : World().FindObjectsOfType<Norvik::Lobby::WarRaceInfoBoardSimple>()) collect(board);
        // The top bar stands inside the screen, clear of the menus.
        auto* status = Norvik::GameCommon::Instance()->GetGameStatus();
        ASSERT_NE(status, nullptr);
        const engine::Rect bar = status->gameObject().rectTransform()->WorldRect();
        const engine::Rect screen = walk::ReferenceScreen();
        EXPECT_TRUE(bar.x >= screen.x && bar.xMax() <= screen.xMax() && bar.y >= screen.y && bar.yMax() <= screen.yMax())
            << "the top bar (" << bar.x << ", " << bar.y << ") leaves the screen";
        // The top bar joins the list as one more rectangle, so the pair loop also keeps the menus
        // clear of it.
        buttons.emplace_back("GameStatus", bar);
        // The pair loop finds nothing wrong with an empty list, so a least number is asked for
        // first.
        ASSERT_GE(buttons.size(), 14u) << "the lobby shows its main row, its side and bottom groups and the board";
        // Starting j past i compares each pair once and nothing with itself: 14 rectangles make 14
        // x 13 / 2 = 91 pairs.
        for (std::size_t i = 0; i < buttons.size(); ++i)
            for (std::size_t j = i + 1; j < buttons.size(); ++j) {
                const auto& [a, ra] = buttons[i];
                const auto& [b, rb] = buttons[j];
                // Two rectangles are apart when one ends before the other begins on either axis.
                // Touching edges count as apart: a button over x 0 to 100 and a neighbour from x
                // 100 pass through `ra.xMax() <= rb.x`. A neighbour from x 99 fails if the two
                // also share some height.
                const bool apart = ra.xMax() <= rb.x || rb.xMax() <= ra.x || ra.yMax() <= rb.y || rb.yMax() <= ra.y;
                EXPECT_TRUE(apart) << a << " (" << ra.x << ", " << ra.y << ") overlaps " << b << " (" << rb.x << ", " << rb.y << ")";
            }
    }

    // The sample world runs one promotion: its card offers the shop and closes through its own button,
    // which closes the window with the last card.
    void Promotions() {
        auto* lobby = World().FindObjectOfType<Norvik::Lobby::MainScene>();
        auto* ads = lobby->AdPopupWindow();
        ASSERT_NE(ads, nullptr);
        ASSERT_TRUE(Pump([&] { return ads->IsActive(); }, 30s)) << "the promotion never showed";
        Stop("promotions");
        // Five cards at most, so a close button without effect ends in the last check of this
        // function instead of keeping the walk here.
        for (int i = 0; i < 5 && ads->IsActive(); ++i) {
            // The cards are read afresh in each round, since the one just closed is no longer
            // among the shown ones.
            auto cards = ads->GetOneArray(false);
            ASSERT_FALSE(cards.empty());
            EXPECT_EQ(cards[0]->m_txtGoTo->text(), Norvik::InfoTermTable::GetValue("button_goshop"));
            // Two failed lookups would agree with each other in the line above, so the caption is
            // compared with the fallback as well.
            EXPECT_NE(cards[0]->m_txtGoTo->text(), Norvik::TermLookup::kMissing);
            TapOn(cards[0]->m_btnClose.Get());
        }
        EXPECT_FALSE(ads->IsActive());
    }

    // A side-menu button of the lobby opens its window; the walk stops there and closes it again.
    void LobbySideWindow(const std::string& screen, Norvik::Lobby::MainMenuSubOne* one) {
        // For buttons whose window is a single stop. `OpenWindow` returns whatever popup it finds,
        // so the lobby has to be bare when this is called; an older window would end the wait at
        // once and be taken for the new one.
        ASSERT_NE(one, nullptr) << screen;
        TapOn(one->Button());
        ASSERT_TRUE(Pump([&] { return OpenWindow() != nullptr; }, 30s)) << screen << " never opened";
        Stop(screen);
        // Closed by call and not by a tap on its button. The settle then leaves the lobby bare, as
        // the next button needs it.
        OpenWindow()->Close({}, false);
        Settle();
    }

    // The friends window from the side menu on its own list, then its search and requests tabs.
    void Friends(Norvik::Lobby::MainMenuSubOne* one) {
        ASSERT_NE(one, nullptr);
        TapOn(one->Button());
        // Assigned inside the wait below. A window of another kind casts to null, so the wait goes
        // on until the friends window is the one found.
        Norvik::Lobby::FriendWindow* window = nullptr;
        ASSERT_TRUE(Pump([&] { return (window = dynamic_cast<Norvik::Lobby::FriendWindow*>(OpenWindow())); }, 30s))
            << "the friends never opened";
        Stop("friends");
        // Each tab brings up a window of its own inside the friends window. The stop follows when
        // that one is shown and not right after the tap, or it would look at the tab before.
        TapOn(window->m_tabAdd.Get());
        ASSERT_TRUE(Pump([&] { return Shown(window->m_addWindow.Get()); }, 30s));
        Stop("friends, search tab");
        TapOn(window->m_tabRecieve.Get());
        ASSERT_TRUE(Pump([&] { return Shown(window->m_recieveWindow.Get()); }, 30s));
        Stop("friends, requests tab");
        window->Close({}, false);
        Settle();
    }

    // Taps `button`, waits for a window that was not open before and stops there; the window, or null.
    Norvik::BaseWindow* OpenThrough(const std::string& screen, engine::Component* button) {
        // The windows already open are remembered, because the new one opens over others, as the
        // options do over the profile, and `OpenWindow` could return the old one. If several
        // appear in the same frame, the last one found is taken.
        const auto before = OpenWindows();
        TapOn(button);
        Norvik::BaseWindow* opened = nullptr;
        // The outcome is read from `opened` and not from the wait. The function returns a pointer,
        // so it can't use an ASSERT; a failure is an EXPECT and a null result that callers have to
        // expect.
        Pump([&] {
            for (auto* w : OpenWindows())
                if (std::find(before.begin(), before.end(), w) == before.end()) opened = w;
            return opened != nullptr;
        }, 30s);
        EXPECT_NE(opened, nullptr) << screen << " never opened";
        if (opened) Stop(screen);
        return opened;
    }
    // Null is let through, so `CloseWindow(OpenThrough(...))` carries on with the next window when
    // one failed to open.
    void CloseWindow(Norvik::BaseWindow* window) {
        if (!window) return;
        window->Close({}, false);
        Settle();
    }

    // The commander's profile from the top bar, and the windows it opens: titles, ranking, account, options.
    void PlayerInfo() {
        auto* status = Norvik::GameCommon::Instance()->GetGameStatus();
        ASSERT_TRUE(status && status->m_view);
        // `OpenThrough` returns the base type. A window of another kind casts to null, and the
        // assert ends the function before its view is used.
        auto* window = dynamic_cast<Norvik::Lobby::MyInfoWindow*>(OpenThrough("player info", status->m_view->UserButton()));
        ASSERT_NE(window, nullptr);
        // Level and medals are compared with the client's own record and not with fixed numbers,
        // so the check holds whatever the sample world gives the player.
        const auto& empire = Norvik::Player::PlayerEmpire::Instance()->GetInfo();
        ASSERT_TRUE(empire);
        EXPECT_EQ(window->View().m_level->text(), "Lv." + std::to_string(empire->level));
        EXPECT_EQ(window->View().m_medal->text(), std::to_string(empire->medal));
        auto& v = window->View();
        // Five windows in turn over the profile, each closed before the next button is tapped, as
        // an open one would cover the buttons below it. The profile itself stays open throughout,
        // which keeps `v` valid.
        CloseWindow(OpenThrough("titles", v.m_changeStyle.Get()));
        CloseWindow(OpenThrough("portrait chooser", v.m_heroButton.Get()));
        CloseWindow(OpenThrough("ranking", v.m_totalRank.Get()));
        CloseWindow(OpenThrough("account management", v.m_optionAccount.Get()));
        CloseWindow(OpenThrough("options", v.m_option.Get()));
        CloseWindow(window);
    }

    // Whether some shown label reads `text` (a toast, a caption).
    bool ShowsText(const std::string& text) {
        // Compares whole texts: a label that merely contains the words doesn't count, nor does one
        // that isn't active in the hierarchy.
        for (auto* label : World().FindObjectsOfType<engine::Text>())
            if (label->gameObject().activeInHierarchy() && label->text() == text) return true;
        return false;
    }

    // The race-war board's report button: the defence report when the player was attacked while away,
    // else the toast that there is none.
    void RaceWarReport() {
        auto* board = World().FindObjectOfType<Norvik::Lobby::WarRaceInfoBoardSimple>();
        ASSERT_NE(board, nullptr);
        TapOn(board->ReportButton());
        // Fetched ahead of the wait, which has to recognise two outcomes: the report window, or a
        // label with exactly this text.
        const std::string none = Norvik::TermLookup::GetValue("popup_info_noreport");
        Norvik::Lobby::BattleReportPopup* report = nullptr;
        ASSERT_TRUE(Pump([&] {
            report = World().FindObjectOfType<Norvik::Lobby::BattleReportPopup>();
            return (report && Shown(report)) || ShowsText(none);
        }, 30s)) << "the report button showed nothing";
        // The report object can exist without being shown, so the branch asks again for its
        // showing and not just for the pointer.
        if (report && Shown(report)) {
            Stop("defence report from the board");
            TapOn(report->View()->BtnClose());
        } else {
            Stop("no-report toast");
        }
        Settle();
    }

    // The lobby's menus are `BaseWindow`s too and are left out by the beginning of their object
    // names. A popup whose object is named `MainMenu...` would be left out with them, and
    // `OpenThrough` would then wait for it in vain.
    std::vector<Norvik::BaseWindow*> OpenWindows() {
        std::vector<Norvik::BaseWindow*> out;
        for (auto* window : World().FindObjectsOfType<Norvik::BaseWindow>())
            if (window->gameObject().activeInHierarchy() && !window->gameObject().GetName().starts_with("MainMenu")) out.push_back(window);
        return out;
    }

    // A shown popup window; the lobby's own menus are windows too but stay.
    Norvik::BaseWindow* OpenWindow() {
        // The first match ends the search, so with several windows open it depends on the order of
        // the lookup which one comes back. Walks that stack windows use `OpenThrough`.
        for (auto* window : World().FindObjectsOfType<Norvik::BaseWindow>())
            if (window->gameObject().activeInHierarchy() && !window->gameObject().GetName().starts_with("MainMenu")) return window;
        return nullptr;
    }

    // The lobby's backdrop shows the side's placeholder pictures, and the boot found the content labels the
    // built screens draw from (the pack has no skeletons, hero figures or localised pictures yet).
    void Backdrop() {
        // The log capture is a member of the fixture, so it holds the lines of the boot as well. A
        // line of this form for one of these labels means that the boot asked for it and didn't
        // find it.
        for (const char* label : {"Table", "Atlas", "Single"})
            EXPECT_FALSE(log.Contains(std::string("download size of label ") + label + ":")) << label;
        EXPECT_FALSE(log.Contains("cannot instantiate bg/"));
        EXPECT_FALSE(log.Contains("load of single/"));
        auto* backdrop = Norvik::BackgroundController::Instance();
        // The controller and its renderers are asserted one by one before their sprites are read,
        // so a missing part fails with its own line.
        ASSERT_NE(backdrop, nullptr);
        ASSERT_NE(backdrop->FarRenderer(), nullptr);
        EXPECT_EQ(backdrop->FarRenderer()->sprite, "bg_lobby_far");
        ASSERT_NE(backdrop->EmpireRenderer(), nullptr);
        EXPECT_EQ(backdrop->EmpireRenderer()->sprite, "bg_lobby_arvon") << "the walk chose the Arvon card";
        EXPECT_TRUE(backdrop->FarRenderer()->enabled()) << "sharp on the lobby";
    }

    // ---- the island scene, from the lobby's main menu ----

    Norvik::Island::IslandScene* Islands() { return World().FindObjectOfType<Norvik::Island::IslandScene>(); }
    // No mode change, scene change or request under way, and the map takes input.
    bool IslandSettled() {
        // The running function, the scene change, open requests and the map's input lock can each
        // outlast the others, so all are asked. Without a scene, as during the change from the
        // lobby, the answer is no, which lets the function be polled from the first tap on.
        auto* scene = Islands();
        return scene && scene->IsShown() && !scene->IsDoingFunction() && !Norvik::GameController::Instance()->IsChangingScene() &&
               engine::net::Http().ActiveCount() == 0 && Norvik::Island::IslandWorldWindow::UNLOCK_INPUT;
    }
    void PumpIslandSettled() {
        // One frame first: right after a press its work may not have begun, and the old settled
        // state would end the wait at once.
        World().Step();
        ASSERT_TRUE(Pump([&] { return IslandSettled(); }, 15s));
    }
    // World-space markers and cells take no screen tap here (no camera renders them): their buttons are pressed.
    static void Press(engine::Button* button) {
        // The click goes to the button object itself. Unlike `TapOn` it doesn't show that the
        // button can be reached on the screen, but it fails on one that isn't interactable.
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(engine::testing::Click(*button)) << button->gameObject().GetName() << " is not interactable";
    }

    void IslandScreens() {
        WorldMap();
        // An assert inside `WorldMap` ends just that function. Without this line the walk would go
        // on and dereference a scene that never showed.
        if (HasFatalFailure()) return;
        Stop("world map");
        auto& map = *Islands()->GetWorld();
        // Owned means the normal status alone. Islands that are being explored, have been found or
        // are being colonised carry other statuses and are left out.
        const auto owned = Norvik::Player::PlayerIsland::Instance().GetInfosByStatus({Norvik::Player::PlayerIslandStatus::Normal});
        ASSERT_FALSE(owned.empty()) << "the sample world owns islands";
        // Checked for each owned island before one of them is opened, so a missing marker is
        // reported with its island's name.
        for (const auto& island : owned) EXPECT_NE(map.FindOne(island->uid), nullptr) << "no marker for " << island->name;

        // A marker opens its island's detail beside the owned list.
        auto* marker = map.FindOne(owned.front()->uid);
        ASSERT_NE(marker, nullptr);
        Press(marker->View()->m_touchButton.Get());
        PumpIslandSettled();
        auto& manage = *Islands()->GetManage();
        auto* info = manage.GetInfoPanel();
        // The info panel is checked here once; the sell window, the visit button and the texts
        // below all go through it.
        ASSERT_TRUE(info && Shown(info));
        Stop("island detail and owned list");
        EXPECT_TRUE(Shown(manage.GetOwnPanel()));
        ASSERT_NE(info->GetView(), nullptr);
        EXPECT_EQ(info->GetView()->m_title->text(), Norvik::TermLookup::GetValue("info_island"));
        // The first island's governor is the Tessal aide.
        EXPECT_EQ(info->GetView()->m_heroName->text(), "Aide Mira");
        EXPECT_EQ(info->GetView()->m_heroLevel->text(), "Lv 3");

        // The sell window from the detail's sell button, closed by its cancel button.
        ASSERT_NE(info->GetView()->BtnSellOne(), nullptr);
        // The sell window is opened, looked at and cancelled. Nothing may be sold here, because
        // the same island is visited further down.
        Press(info->GetView()->BtnSellOne()->Button());
        ASSERT_TRUE(Pump([&] { return info->GetSellWindow() && info->GetSellWindow()->IsShow(); }, 30s)) << "no sell window";
        Stop("sell island");
        auto* sell = info->GetSellWindow()->GetView();
        ASSERT_NE(sell, nullptr);
        // The sale has to be offered as possible, although the walk answers with cancel.
        EXPECT_TRUE(sell->m_okButton->Button()->interactable());
        Press(sell->m_cancelButton->Button());
        ASSERT_TRUE(Pump([&] { return !info->GetSellWindow()->IsShow(); }, 30s));
        Settle();

        // The owned list's sort button opens the shared sort popup.
        auto* own = manage.GetOwnPanel();
        ASSERT_TRUE(own && own->m_view && own->m_view->m_sortButton);
        EXPECT_EQ(own->m_view->m_sortButton->Label()->text(), Norvik::TermLookup::GetValue("button_hero_sort"));
        Press(own->m_view->m_sortButton->Button());
        // The wait asks for the pointer too, as the popup need not exist before the press.
        ASSERT_TRUE(Pump([&] { return own->m_sortPopup && Shown(own->m_sortPopup.Get()); }, 30s)) << "no sort popup";
        Stop("sort popup");
        own->m_sortPopup->Close();
        Settle();

        // The detail's visit button changes to the island's building scene; a building opens its upgrade.
        ASSERT_TRUE(info->GetView()->m_visit);
        Press(info->GetView()->m_visit->Button());
        Norvik::Island::BuildingScene* buildings = nullptr;
        // The new scene's object can be found before the change is over. The wait therefore also
        // asks that the scene is the active one, that its area is switched on, that the click lock
        // is free and that no change is running; a tap before that could be lost.
        ASSERT_TRUE(Pump([&] {
            buildings = World().FindObjectOfType<Norvik::Island::BuildingScene>();
            return buildings && Norvik::SceneLoader::IsActiveScene(Norvik::SceneKind::IslandBuilding) && buildings->GetOwn() &&
                   buildings->GetOwn()->gameObject().activeSelf() && !engine::ButtonClickLock::IsLocked() &&
                   !Norvik::GameController::Instance()->IsChangingScene();
        }, 30s)) << "the building scene never showed";
        Settle();
        Stop("building scene");
        auto* cityHall = buildings->GetView()->m_cityHall.Get();
        ASSERT_NE(cityHall, nullptr);
        // The visited island is the one whose marker was pressed, the first of `owned`, so its
        // `b_0` is the level that the city hall has to show.
        EXPECT_EQ(cityHall->m_view->m_level->text(), "Lv " + std::to_string(owned.front()->b_0));
        auto* camera = buildings->GetOwn()->m_camera.Get();
        ASSERT_NE(camera, nullptr);
        // The building stands in world space and has no rectangle on the screen. Its position goes
        // through the scene's own camera, and the tap lands on the projected point.
        const auto at = camera->WorldToScreenPoint(cityHall->transform().position());
        engine::testing::TapAt(World(), {at.x, at.y});
        auto* upgrade = buildings->GetUpgrade();
        ASSERT_TRUE(Pump([&] { return upgrade->IsShow(); }, 30s)) << "no upgrade window";
        Settle();
        Stop("building upgrade");
        EXPECT_TRUE(upgrade->GetView()->BtnOk()->Button()->interactable());
        // Cancelled, so the building keeps its level and the harvest that follows starts from the
        // scene as it was.
        Press(upgrade->GetView()->BtnCancel()->Button());
        ASSERT_TRUE(Pump([&] { return !upgrade->IsShow(); }, 30s));
        Settle();
        Harvest(*buildings);
    }

    // The info panel's harvest: the governor's panel and the reward panel show in turn (or, without a
    // governor, the confirmation), each closed through its own button.
    void Harvest(Norvik::Island::BuildingScene& buildings) {
        auto* panel = buildings.GetInfo()->GetView();
        ASSERT_TRUE(panel && panel->HarvestButton());
        EXPECT_EQ(panel->HarvestButton()->Label()->text(), Norvik::TermLookup::GetValue("button_retrieve"));
        Press(panel->HarvestButton()->Button());
        // Looked up at each question, as the panels come and go while the harvest runs; null
        // stands for absent or not shown. The lambda for the governor's panel below works the same
        // way.
        auto shownReward = [&]() -> Norvik::Island::RewardResoucePanel* {
            auto* r = World().FindObjectOfType<Norvik::Island::RewardResoucePanel>();
            return r && Shown(r) ? r : nullptr;
        };
        auto shownGovernor = [&]() -> Norvik::Island::LevelUpHeroPanel* {
            auto* g = World().FindObjectOfType<Norvik::Island::LevelUpHeroPanel>();
            return g && Shown(g) ? g : nullptr;
        };
        // Which panels come depends on the island's governor, so up to four are taken in whatever
        // order they appear. Eight seconds without a new one is the ordinary end of the loop and
        // no failure.
        for (int step = 0; step < 4; ++step) {
            if (!Pump([&] { return shownReward() || shownGovernor() || Confirm(); }, 8s)) break;
            Settle();
            // With several up at once the governor's panel is closed first, then the reward, then
            // the question. The next round finds what is left.
            if (auto* governor = shownGovernor()) {
                Stop("governor level-up panel");
                TapButton(governor->GetView()->m_btnCloseOne.Get());
            } else if (auto* reward = shownReward()) {
                Stop("resource reward panel");
                TapButton(reward->GetView()->OkButton());
            } else if (auto* dialog = Confirm()) {
                Stop("harvest confirmation");
                TapButton(dialog->GetBtnOk());
            }
            Settle();
        }
        // The loop can end without having seen a panel, so the record of stops is searched for at
        // least one of its three names.
        EXPECT_TRUE(std::find_if(visited.begin(), visited.end(), [](const std::string& v) {
                        return v == "resource reward panel" || v == "harvest confirmation" || v == "governor level-up panel";
                    }) != visited.end())
            << "the harvest showed nothing";
    }

    // The lobby's entry windows (walked by the first-run test) are put away.
    void PutAwayEntryWindows() {
        auto* lobby = World().FindObjectOfType<Norvik::Lobby::MainScene>();
        ASSERT_NE(lobby, nullptr);
        // Entry windows come one after another, so each round waits for a window, the promotion or
        // the end of the checks, and closes what it finds. None of this is a stop: a walk that
        // begins here still has an empty `visited`, which the exact counts at the end of some
        // tests rely on.
        for (int i = 0; i < 10 && !(lobby->IsEntryDone() && !OpenWindow() && !lobby->AdPopupWindow()->IsActive()); ++i) {
            Pump([&] { return OpenWindow() != nullptr || lobby->AdPopupWindow()->IsActive() || lobby->IsEntryDone(); }, 10s);
            if (auto* window = OpenWindow()) window->Close({}, false);
            // The promotion window is asked for separately, through the lobby that holds it and by
            // its own `IsActive`.
            if (lobby->AdPopupWindow()->IsActive()) lobby->AdPopupWindow()->Close();
            Settle();
        }
        // The entry checks open windows by themselves. Had they not ended, one could still come up
        // over the first button that a walk taps.
        ASSERT_TRUE(lobby->IsEntryDone());
    }

    // The lobby's booster icon (shown while the empire has a system booster) opens its tooltip.
    void BoosterTooltip() {
        // Held by reference and not by plain pointer, because the icon is replaced while the test
        // runs; each use inside the waits tests it first.
        engine::Ref<Norvik::Lobby::BuffIcon> icon;
        ASSERT_TRUE(Pump([&] {
            icon = World().FindObjectOfType<Norvik::Lobby::BuffIcon>();
            return icon && Shown(icon.Get());
        }, 30s)) << "no booster icon in the lobby";
        TapOn(icon->m_Button.Get());
        ASSERT_TRUE(Pump([&] { return icon && Shown(icon->m_ToolTip.Get()); }, 30s)) << "the booster icon opened no tooltip";
        // The icon is made anew every minute, so the tooltip is audited at once rather than after a settle.
        EXPECT_GT(audit.Labels("booster tooltip", icon->gameObject()), 2);
        // Entered by hand, as this screen doesn't go through `Stop`, which would have made the
        // entry.
        visited.push_back("booster tooltip");
        auto* desc = engine::testing::FindByName(icon->m_ToolTip->gameObject(), "Desc");
        ASSERT_NE(desc, nullptr);
        EXPECT_EQ(desc->GetComponent<engine::Text>()->text(), Norvik::TermLookup::GetValue("desc_event_battleap"));
        // Ninety minutes, less what the game timer has counted down since the sign-in.
        const std::string left = icon->m_TextBuffTimer->text();
        // 5,400,000 ms are ninety minutes, shown as 01:30 at first and as 01:29 once the timer has
        // counted into the next minute. Both are right, since the sign-in and the entry windows
        // take some time.
        EXPECT_TRUE(left == "01:30" || left == "01:29") << left;
        icon->ToolTipClose();
    }

    // The world map from the lobby's main menu.
    void WorldMap() {
        auto* mainMenu = World().FindObjectOfType<Norvik::Lobby::MainMenuMainOwn>();
        ASSERT_NE(mainMenu, nullptr);
        ASSERT_NE(mainMenu->IslandOne(), nullptr);
        TapOn(mainMenu->IslandOne()->Button());
        // The wait is for the settled map and not just for the scene, so a caller may press a
        // marker straight away.
        ASSERT_TRUE(Pump([&] { return IslandSettled(); }, 30s)) << "the island scene never showed";
    }

    // The ids of the islands in one status. The walks use the number to see that a reply has been
    // worked in, and the ids to know which island it concerned.
    static std::vector<std::int64_t> IslandsWithStatus(std::string_view status) {
        std::vector<std::int64_t> out;
        for (const auto& island : Norvik::Player::PlayerIsland::Instance().GetInfosByStatus({status})) out.push_back(island->uid);
        return out;
    }
    // Null if there is no island scene, no info panel, a window of another kind or one that isn't
    // shown. That lets a wait poll it from the tap on, while code past the wait may dereference
    // it.
    Norvik::Island::IslandDiscoverWindow* ShownDiscovery() {
        auto* info = Islands() ? Islands()->GetManage()->GetInfoPanel() : nullptr;
        auto* discover = info ? dynamic_cast<Norvik::Island::IslandDiscoverWindow*>(info->GetDiscoverWindow()) : nullptr;
        return discover && discover->IsShow() ? discover : nullptr;
    }

    // The map's discover button opens the discovery window; its start button runs an exploration.
    void Discovery() {
        auto* discoverButton = Islands()->GetWorld()->m_discoverButton.Get();
        ASSERT_NE(discoverButton, nullptr);
        TapOn(discoverButton->Button());
        ASSERT_TRUE(Pump([&] { return ShownDiscovery() != nullptr; }, 30s)) << "the discovery window never showed";
        Settle();
        Stop("discovery");
        // Taken after the wait, as `ShownDiscovery` gives null until the window is up.
        auto& view = *ShownDiscovery()->GetViewDefault();
        ASSERT_TRUE(Shown(view.m_btnExploreStart.Get()));
        EXPECT_EQ(view.m_btnExploreStart->Label()->text(), Norvik::TermLookup::GetValue("button_discover_refresh"));
        EXPECT_TRUE(view.m_btnExploreStart->Button()->interactable());
        // Before an exploration the start button shows and the end button doesn't. The window
        // stays open on purpose of the next step: `Exploration` begins on it.
        EXPECT_FALSE(Shown(view.m_btnExploreEnd.Get()));
    }

    // The running exploration: its gauge, then the end button once its time is up.
    void Exploration() {
        // Works on the window that `Discovery` left open; without it `ShownDiscovery` would give
        // null here.
        auto& view = *ShownDiscovery()->GetViewDefault();
        TapButton(view.m_btnExploreStart.Get());
        // The start counts as done when one island has the explore status and the scene is
        // settled, so the reply is in and the screen takes taps again.
        ASSERT_TRUE(Pump([&] { return IslandsWithStatus(Norvik::Player::PlayerIslandStatus::Explore).size() == 1 && IslandSettled(); }, 30s));
        // The start puts a toast over the window.
        const std::string started = Norvik::TermLookup::GetValue("toast_start_discover");
        ASSERT_TRUE(Pump([&] { return ShowsText(started); }, 30s)) << "no toast for the started exploration";
        auto* toast = Norvik::ToastMessageBox::Instance();
        ASSERT_NE(toast, nullptr);
        int toastLabels = 0;
        // A comparison adds 1 or 0, so the sum is the number of visible labels with this text. Two
        // would mean that the same toast is up twice.
        for (auto* label : walk::ScreenAudit::VisibleLabels(toast->gameObject())) toastLabels += label->text() == started;
        EXPECT_EQ(toastLabels, 1) << "the toast box shows the started exploration once";
        // Audited by hand, because `Stop` waits until toasts have gone and would therefore never
        // look at this one.
        audit.Labels("toast", toast->gameObject());
        visited.push_back("toast");
        ASSERT_TRUE(Pump([&] { return Shown(view.m_gaugeLabel.Get()); }, 30s)) << "no gauge while exploring";
        Stop("exploration");
        EXPECT_FALSE(view.m_gaugeLabel->text().empty());
        // The start button has to be away while an exploration runs; the quick button and, later,
        // the end button are what the panel offers instead.
        EXPECT_FALSE(Shown(view.m_btnExploreStart.Get()));
        // The quick exploration's offers in place of the panel, closed by their own close button.
        TapButton(view.m_btnExploreQuick.Get());
        auto* quick = ShownDiscovery()->GetViewQuick();
        ASSERT_TRUE(Pump([&] { return quick && quick->gameObject().activeInHierarchy(); })) << "no quick exploration offers";
        Stop("quick exploration offers");
        TapButton(quick->m_btnClose.Get());
        // The offers stand in place of the panel, so the panel being active again is the sign that
        // they have closed.
        ASSERT_TRUE(Pump([&] { return view.m_panel->activeInHierarchy(); })) << "the offers never closed";
        // Moves the game's clock on by seven seconds, so the exploration's time runs out without a
        // wait in real time.
        World().Advance(7.0);
        ASSERT_TRUE(Pump([&] { return Shown(view.m_btnExploreEnd.Get()); }, 30s)) << "the exploration never ended";
        Stop("exploration done");
        EXPECT_EQ(view.m_btnExploreEnd->Label()->text(), Norvik::TermLookup::GetValue("button_discover_finished"));
        TapButton(view.m_btnExploreEnd.Get());
        // Ending the exploration turns the explored island into a found one. One island with the
        // find status and a settled scene show that the reply has been worked in.
        ASSERT_TRUE(Pump([&] { return IslandsWithStatus(Norvik::Player::PlayerIslandStatus::Find).size() == 1 && IslandSettled(); }, 30s));
        Settle();
        Stop("found island");
        EXPECT_TRUE(view.m_foundRoot && view.m_foundRoot->activeInHierarchy());
        ASSERT_TRUE(view.BtnDevelopStart());
        EXPECT_TRUE(view.BtnDevelopStart()->Button()->interactable());
    }

    // A second exploration over the find offers the choice between the two found islands.
    void Compare() {
        // Needs the find that `Exploration` left. With one island already found, ending a second
        // exploration brings up the choice between the two.
        auto& view = *ShownDiscovery()->GetViewDefault();
        TapButton(view.m_btnExploreStart.Get());
        ASSERT_TRUE(Pump([&] { return IslandsWithStatus(Norvik::Player::PlayerIslandStatus::Explore).size() == 1 && IslandSettled(); }, 30s));
        World().Advance(7.0);
        ASSERT_TRUE(Pump([&] { return Shown(view.m_btnExploreEnd.Get()); }, 30s));
        TapButton(view.m_btnExploreEnd.Get());
        Norvik::Island::IslandCompareWindow* compare = nullptr;
        ASSERT_TRUE(Pump([&] {
            // Looked up at each turn, as the window need not exist before the second find is in;
            // being settled is asked as well, so that its buttons take the taps below.
            compare = World().FindObjectOfType<Norvik::Island::IslandCompareWindow>();
            return compare && compare->IsShow() && IslandSettled();
        }, 30s)) << "two finds showed no compare window";
        Settle();
        Stop("island compare");
        ASSERT_NE(compare->GetView(), nullptr);
        EXPECT_TRUE(compare->GetView()->YesButtonOne()->Button()->interactable());
        EXPECT_EQ(compare->GetView()->Title()->text(), Norvik::TermLookup::GetValue("popup_title_island_compare"));
        // The answer leaves a single find, which the next wait checks. `Colonisation` goes on with
        // whichever island that is, by its id.
        TapButton(compare->GetView()->YesButtonOne());
        ASSERT_TRUE(Pump([&] { return IslandsWithStatus(Norvik::Player::PlayerIslandStatus::Find).size() == 1 && IslandSettled(); }, 30s));
        Settle();
    }

    // Choosing the find starts its colonisation; its marker's detail opens the colonisation window.
    void Colonisation() {
        auto* discover = ShownDiscovery();
        ASSERT_NE(discover, nullptr);
        // Read before the tap, because the island gives up the find status with it. `front` relies
        // on the one find that `Compare` has just waited for.
        const std::int64_t id = IslandsWithStatus(Norvik::Player::PlayerIslandStatus::Find).front();
        TapButton(discover->BtnDevelopStart());
        // Compared as a whole list, so a second occupied island or another id keeps the wait from
        // ending.
        ASSERT_TRUE(Pump([&] { return IslandsWithStatus(Norvik::Player::PlayerIslandStatus::Occupy) == std::vector<std::int64_t>{id} && IslandSettled(); }, 30s));
        // The choice closes the discovery window without a further tap, and the walk lets it go
        // before it turns to the marker on the map.
        ASSERT_TRUE(Pump([&] { return !discover->gameObject().activeSelf(); }, 30s));
        auto* marker = Islands()->GetWorld()->FindOne(id);
        ASSERT_NE(marker, nullptr) << "no marker for the new island";
        Press(marker->View()->m_touchButton.Get());
        PumpIslandSettled();
        auto* info = Islands()->GetManage()->GetInfoPanel();
        ASSERT_TRUE(info && info->GetView() && info->GetView()->BtnDevelopeUpOne());
        TapButton(info->GetView()->BtnDevelopeUpOne());
        Norvik::Island::IslandDevelopeWindow* develope = nullptr;
        ASSERT_TRUE(Pump([&] {
            // Cast anew at each turn, since the window may not be there until the tap has been
            // worked on.
            develope = dynamic_cast<Norvik::Island::IslandDevelopeWindow*>(info->GetDevelopeWindow());
            return develope && develope->IsShow() && IslandSettled();
        }, 30s)) << "the colonisation window never showed";
        Settle();
        Stop("colonisation");
        // The cost is an optional, so it is asserted before its gold is read. The amount is then
        // checked twice, as a number and as shown: 1200 becomes `1,200`.
        ASSERT_TRUE(develope->Cost().has_value());
        EXPECT_EQ(develope->Cost()->gold, 1200);
        EXPECT_EQ(develope->GetView()->m_gold->text(), "1,200");
        EXPECT_TRUE(develope->GetView()->m_btnOk->Button()->interactable());
        EXPECT_EQ(develope->GetView()->m_btnOk->Label()->text(), Norvik::TermLookup::GetValue("button_colonize_go"));
        // Cancelled and not confirmed, so the walk leaves the colonisation unpaid and goes on with
        // an unchanged island.
        TapButton(develope->GetView()->m_btnCancel.Get());
        ASSERT_TRUE(Pump([&] { return !develope->IsShow(); }, 30s));
        Settle();
    }

    // The detail's harvest on a governor-less island: its question, the reclaim list, then the empire's
    // level-up panel when the reply raises the level.
    void EmpireLevelUp(std::int64_t islandId) {
        auto* marker = Islands()->GetWorld()->FindOne(islandId);
        ASSERT_NE(marker, nullptr);
        // From another island's detail a marker tap first returns to the map; the next one opens its detail.
        auto selected = [] {
            // -1 stands for no selected island. It equals none of the ids the walk asks for, so
            // the loop below keeps tapping.
            const auto& island = Norvik::Player::PlayerSelect::Instance().Island.Value();
            return island ? island->uid : std::int64_t{-1};
        };
        // Two presses at most, as the first may merely lead back to the map. The loop stops as
        // soon as the right island is selected, because a further press on a marker can leave a
        // detail again.
        for (int tap = 0; tap < 2 && selected() != islandId; ++tap) {
            Press(marker->View()->m_touchButton.Get());
            PumpIslandSettled();
        }
        ASSERT_EQ(selected(), islandId);
        auto* info = Islands()->GetManage()->GetInfoPanel();
        ASSERT_TRUE(info && info->GetView() && info->GetView()->BtnHarvestOne());
        TapButton(info->GetView()->BtnHarvestOne());
        ASSERT_TRUE(Pump([&] { return Confirm() != nullptr; }, 30s)) << "the harvest asked nothing";
        Stop("harvest question");
        TapButton(Confirm()->GetBtnOk());
        // The reclaim list uses the same dialog as the question before it, so a shown dialog
        // proves little by itself. That no request is open any more is the further sign that the
        // harvest's reply is in.
        ASSERT_TRUE(Pump([&] { return Confirm() != nullptr && engine::net::Http().ActiveCount() == 0; }, 30s)) << "no reclaim list";
        Settle();
        Stop("reclaim list");
        TapButton(Confirm()->GetBtnOk());
        Norvik::Popups::LevelUpUserPanel* panel = nullptr;
        ASSERT_TRUE(Pump([&] {
            auto* common = Norvik::GameCommon::Instance();
            // The panel is held by the shared object and comes back null until it exists, which
            // the next line tests before asking whether it shows.
            panel = common ? common->GetLevelPanel().Get<Norvik::Popups::LevelUpUserPanel>() : nullptr;
            return panel && panel->IsShow();
        }, 30s)) << "no empire level-up panel";
        Settle();
        Stop("empire level-up panel");
        // The reply to the harvest carries level 31 for an empire that the test's world starts at
        // 30. That rise is what opens the panel.
        EXPECT_EQ(panel->Level(), 31);
    }

    // The top bar's gold amount opens the quick purchase, closed by its own close button.
    void QuickPurchase() {
        auto* status = Norvik::GameCommon::Instance()->GetGameStatus();
        ASSERT_TRUE(status && status->m_goldAmount);
        // `OpenThrough` already stops at the window, so what is left here is the caption of its
        // close button and the closing itself.
        auto* window = OpenThrough("quick purchase", status->m_goldAmount->Button());
        ASSERT_NE(window, nullptr);
        // The window is held as a plain `BaseWindow`, so its button is reached by object name;
        // renaming `BtnClose` breaks this step.
        auto* close = engine::testing::FindByName(window->gameObject(), "BtnClose");
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(close->GetComponent<Norvik::UIButtonOne>()->Label()->text(), Norvik::TermLookup::GetValue("button_close"));
        TapOn(close->GetComponent<engine::Button>());
        ASSERT_TRUE(Pump([&] { return !Shown(window); }, 30s));
        Settle();
    }

    // ---- the fleet scene, from the lobby's main menu ----

    Norvik::Fleet::FleetScene* Fleets() { return World().FindObjectOfType<Norvik::Fleet::FleetScene>(); }
    // The fleet scene's counterpart of `IslandSettled`. Roster, manage and make views are modes of
    // one scene object, so a tap could land between two views if `IsChangingMode` weren't asked
    // beside the scene change and the open requests.
    bool FleetSettled() {
        auto* scene = Fleets();
        return scene && scene->IsShown() && !scene->IsChangingMode() && !Norvik::GameController::Instance()->IsChangingScene() &&
               engine::net::Http().ActiveCount() == 0;
    }
    // Steps once so that the tap's work can begin, then waits and settles. If the wait fails, the
    // settle is left out and the caller goes on to its own check of the mode.
    void PumpFleetSettled() {
        World().Step();
        ASSERT_TRUE(Pump([&] { return FleetSettled(); }, 15s));
        Settle();
    }
    // Inactive rows are passed over, as a list may keep some that are out of use. Walks ask for a
    // row again after the list has changed and don't hold on to the pointer.
    Norvik::Fleet::FleetAllOne* FleetRow(std::int64_t uid) {
        for (auto* one : Fleets()->GetDashBoard()->GetAllList()->GetOneArray())
            if (one->gameObject().activeSelf() && one->IsEqualId(uid)) return one;
        return nullptr;
    }

    // The roster, its sort popup and slot purchase, then a fleet's manage view and a new design, each
    // reached by tapping the screen and left through the bar's back button.
    void FleetScreens() {
        auto* mainMenu = World().FindObjectOfType<Norvik::Lobby::MainMenuMainOwn>();
        ASSERT_TRUE(mainMenu && mainMenu->FleetOne());
        TapOn(mainMenu->FleetOne()->Button());
        ASSERT_TRUE(Pump([&] { return FleetSettled(); }, 30s)) << "the fleet scene never showed";
        Settle();
        Stop("fleet roster");
        auto* dashBoard = Fleets()->GetDashBoard();
        auto& roster = *dashBoard->GetAllList();
        auto& view = *roster.GetView();
        EXPECT_EQ(dashBoard->GetView()->m_tabTitle->text(), Norvik::TermLookup::GetValue("info_fleet_list"));
        // The figures come from the world that `FleetWalkTest` prepares: four fleets in its fleet
        // reply, and a slot limit of 12 written into the player's record.
        EXPECT_EQ(view.m_slotCountText->text(), "4/12");
        EXPECT_EQ(view.m_createFleetBtnText->text(), Norvik::TermLookup::GetValue("button_ship_make_ok"));
        ASSERT_NE(FleetRow(503), nullptr);
        EXPECT_EQ(FleetRow(503)->View()->m_shipNumber->text(), "1,200");

        TapButton(view.m_sortButton.Get());
        auto* sort = Fleets()->GetSortPopup();
        ASSERT_TRUE(Pump([&] { return Shown(sort); }, 30s)) << "no sort popup";
        Stop("fleet sort popup");
        // Closed by call, without choosing an order, so the rows stay as they are for the taps
        // that follow.
        sort->Close();
        Settle();

        TapButton(view.m_slotCountBtn.Get());
        auto* common = Norvik::GameCommon::Instance();
        // The shared dialog is fetched by type and may be null, so the wait tests it before asking
        // whether it shows.
        auto* extend = common->GetDlgExtendSlot().Get<Norvik::DialogExtendSlot>();
        ASSERT_TRUE(Pump([&] { return extend && extend->IsShow(); }, 30s)) << "no slot purchase dialog";
        Settle();
        Stop("fleet slot purchase");
        EXPECT_EQ(extend->ItemNumber()->text(), "200");
        EXPECT_EQ(extend->GetNoteLabel()->text(), Norvik::TermLookup::GetValue("popup_msg_buy_slot_ship"));
        TapButton(extend->GetBtnOk());
        // The label counts 4/12 before the purchase and 4/13 after it, so the text itself is the
        // sign that the reply is in. The settled scene is asked too, as the next tap is on a row
        // of the same list.
        ASSERT_TRUE(Pump([&] { return view.m_slotCountText->text() == "4/13" && FleetSettled(); }, 30s)) << "the slot was not bought";
        Settle();

        // Looked up after the purchase, whose reply may have renewed the rows.
        auto* row = FleetRow(502);
        ASSERT_NE(row, nullptr);
        TapOn(row->View()->m_button.Get());
        PumpFleetSettled();
        // The manage view is a mode of the same scene, so the mode is what tells that the tap on
        // the row arrived.
        ASSERT_EQ(Fleets()->GetViewMode(), Norvik::FleetViewMode::Manage);
        Stop("fleet manage");
        EXPECT_EQ(Fleets()->m_statusText->text(), Norvik::TermLookup::GetValue("info_ship_status"));
        auto* info = dynamic_cast<Norvik::Fleet::FleetInfoWindow*>(Fleets()->GetManage()->GetInfoPanel());
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->GetView()->m_fleetName->text(), "Cog II");
        EXPECT_EQ(info->GetView()->m_shipNumber->text(), "5/20");
        // The attack breakdown from the stat's more button.
        TapOn(info->GetView()->m_fleetStatAttack->MoreButton());
        auto* balloon = info->GetStatBaloon();
        // The balloon belongs to the info window and is there before the tap, so its showing is
        // waited for and not its existence.
        ASSERT_TRUE(Pump([&] { return Shown(balloon); }, 30s)) << "no stat breakdown";
        Stop("fleet attack breakdown");
        EXPECT_EQ(balloon->GetView()->m_headerTitle->text(), Norvik::TermLookup::GetValue("popup_info_ship_attack"));
        // The breakdown is put away through the window's pointer-up handler and not by a tap; the
        // settle lets it go before the next button is tapped.
        info->OnPointerUp_Stat_Baloon(Norvik::Fleet::FleetInfoStatKind::Attack);
        Settle();
        // The disband question, answered no.
        TapOn(info->GetView()->BtnDisband());
        auto* confirm = common->GetDlgConfirm().Get<Norvik::DialogConfirm>();
        ASSERT_TRUE(Pump([&] { return confirm && confirm->IsShow(); }, 30s)) << "no disband question";
        Settle();
        Stop("fleet disband question");
        // The close button answers the question with no, so the fleet is still there when the
        // roster is shown again.
        TapOn(confirm->GetBtnClose());
        ASSERT_TRUE(Pump([&] { return !confirm->IsShow(); }, 30s));
        Settle();
        auto* bar = common->GetGameStatus();
        // One back button serves both views. The mode check after it shows that it led to the
        // roster and not out of the scene.
        TapOn(bar->GetBackbutton());
        PumpFleetSettled();
        ASSERT_EQ(Fleets()->GetViewMode(), Norvik::FleetViewMode::DashBoard);

        TapButton(view.m_createFleetBtn.Get());
        PumpFleetSettled();
        ASSERT_EQ(Fleets()->GetViewMode(), Norvik::FleetViewMode::Make);
        Stop("fleet make");
        // Leaves the make view with nothing designed, so no fleet is added to the roster.
        TapOn(bar->GetBackbutton());
        PumpFleetSettled();
        EXPECT_EQ(Fleets()->GetViewMode(), Norvik::FleetViewMode::DashBoard);
        PresetProduction();
    }

    // The preset's production window, opened as its opener does: the quote first, then the preset.
    void PresetProduction() {
        auto [scene, kind] = Norvik::SceneLoader::GetActive();
        auto& canvas = scene->CreateUIObject("ProduceCanvas");
        // A canvas of its own, sorted at 100, so the window is drawn over what the fleet scene
        // shows.
        canvas.AddComponent<engine::Canvas>().SetSortingOrder(100);
        auto* go = engine::AssetSystem::Get().Instantiate(Norvik::Fleet::ProduceAllWindow::kPrefabAddress, &canvas);
        auto* produce = go ? go->GetComponent<Norvik::Fleet::ProduceAllWindow>() : nullptr;
        ASSERT_NE(produce, nullptr);
        // The quote's reply comes on a later frame. The callback therefore holds a reference and
        // not the pointer: if the window has gone by then, `Get` gives null and nothing is filled
        // or shown.
        engine::Ref<Norvik::Fleet::ProduceAllWindow> ref(produce);
        Norvik::Fleet::ProduceAllWindow::Request_CostProduceShip(produce, 0, [ref] {
            if (auto* w = ref.Get()) {
                w->SetInfo(Norvik::Player::PlayerFleetPreset::Instance().GetInfoOrNullById(0));
                w->Show({}, true);
            }
        }, {});
        // Showing happens inside the callback, so a quote that never comes leaves the window
        // hidden and ends in this time-out.
        ASSERT_TRUE(Pump([&] { return produce->IsShow() && engine::net::Http().ActiveCount() == 0; }, 30s)) << "no production window";
        Settle();
        Stop("preset production");
        EXPECT_EQ(produce->GetView()->m_title->text(), Norvik::TermLookup::GetValue("popup_title_fleet_production"));
        produce->Close({}, false);
        Settle();
    }

    // ---- the preset scene, from the lobby's main menu ----

    Norvik::Fleet::PresetScene* Presets() { return World().FindObjectOfType<Norvik::Fleet::PresetScene>(); }
    // The preset scene has a request flag of its own beside the count of open calls. The change
    // between normal and edit mode isn't covered here, so `PresetScreens` waits for the mode
    // itself.
    bool PresetSettled() {
        auto* scene = Presets();
        return scene && scene->IsShown() && !scene->IsRequesting() && !Norvik::GameController::Instance()->IsChangingScene() &&
               engine::net::Http().ActiveCount() == 0;
    }
    static std::string Term(const char* key) { return Norvik::TermLookup::GetValue(key); }

    // The scene in both modes, the rename popup, the slot purchase (bought), the formation popup with
    // another formation picked and the production window, each reached by tapping the screen.
    void PresetScreens() {
        auto* mainMenu = World().FindObjectOfType<Norvik::Lobby::MainMenuMainOwn>();
        ASSERT_TRUE(mainMenu && mainMenu->PresetOne());
        TapOn(mainMenu->PresetOne()->Button());
        ASSERT_TRUE(Pump([&] { return PresetSettled(); }, 30s)) << "the preset scene never showed";
        Settle();
        Stop("preset scene");
        auto* scene = Presets();
        auto* panel = scene->GetInfoPanel();
        auto& info = *panel->GetView();
        EXPECT_EQ(info.m_presetTitle->text(), Term("info_preset_info"));
        // `Alpha` is preset 0 in the reply of `PresetWalkTest`, so this also shows that the scene
        // opens on the first preset.
        EXPECT_EQ(info.m_presetNameLabel->text(), "Alpha");
        EXPECT_EQ(info.BtnEdit()->Label()->text(), Term("button_preset_edit"));
        EXPECT_EQ(info.BtnBattleReady()->Label()->text(), Term("button_preset_ready"));

        TapButton(info.BtnPresetName());
        auto* rename = panel->GetRenamePreset();
        ASSERT_TRUE(Pump([&] { return rename->IsShow(); }, 30s)) << "no rename popup";
        Settle();
        Stop("preset rename");
        EXPECT_EQ(rename->GetView()->m_title->text(), Term("popup_title_preset_name_change"));
        // Closed without a new name, so the preset is still `Alpha` afterwards.
        TapButton(rename->GetView()->m_closeButton.Get());
        ASSERT_TRUE(Pump([&] { return !rename->IsShow(); }, 30s));
        Settle();

        auto& list = *scene->GetPresetOwn();
        TapButton(list.GetView()->m_addSlotButton.Get());
        auto* extend = Norvik::GameCommon::Instance()->GetDlgExtendSlot().Get<Norvik::DialogExtendSlot>();
        ASSERT_TRUE(Pump([&] { return extend && extend->IsShow(); }, 30s)) << "no slot purchase dialog";
        Settle();
        Stop("preset slot purchase");
        EXPECT_EQ(extend->ItemNumber()->text(), "150");
        EXPECT_EQ(extend->GetNoteLabel()->text(), Term("popup_msg_buy_slot_preset"));
        TapButton(extend->GetBtnOk());
        // The count with the bought slot in it and a settled scene are waited for together, so the
        // formation popup isn't opened before the reply has been worked in.
        ASSERT_TRUE(Pump([&] { return list.GetView()->m_count->text() == "4/4" && PresetSettled(); }, 30s)) << "the slot was not bought";
        Settle();

        TapButton(info.BtnFormation());
        auto* formations = scene->GetFormationEquipPupup();
        ASSERT_TRUE(Pump([&] { return formations->IsShow(); }, 30s)) << "no formation popup";
        Settle();
        // Formation 6004 is the one shown as `Arrow`. The tap picks it inside the popup, whose
        // name, effect title and deploy caption are compared after the stop.
        auto* arrow = formations->FindOne(6004);
        ASSERT_NE(arrow, nullptr);
        TapOn(arrow->m_view->m_button.Get());
        Stop("preset formations");
        EXPECT_EQ(formations->GetView()->m_effectTitle->text(), Term("info_preset_formationeffect"));
        EXPECT_EQ(formations->GetView()->m_presetName->text(), "Arrow");
        EXPECT_EQ(formations->GetView()->m_btnSwitchOne->Label()->text(), Term("button_deploy"));
        // Closed without deploying, so the preset keeps the formation it had.
        TapButton(formations->GetView()->m_btnClose.Get());
        ASSERT_TRUE(Pump([&] { return !formations->IsShow(); }, 30s));
        Settle();

        TapButton(info.BtnShip());
        auto* produce = scene->GetProduceAllWindow();
        // The scene's own production window, in contrast to the copy that `PresetProduction`
        // builds. It has the same title, and a settled scene is part of the wait so that no
        // request is open at the stop.
        ASSERT_TRUE(Pump([&] { return produce->IsShow() && PresetSettled(); }, 30s)) << "no production window";
        Settle();
        Stop("preset production from the scene");
        EXPECT_EQ(produce->GetView()->m_title->text(), Term("popup_title_fleet_production"));
        TapButton(produce->GetView()->m_btnClose.Get());
        ASSERT_TRUE(Pump([&] { return !produce->IsShow(); }, 30s));
        Settle();

        TapButton(info.BtnEdit());
        // The mode and the fleet list are asked for together, since the mode may change before the
        // list is in place.
        ASSERT_TRUE(Pump([&] { return scene->GetViewMode() == Norvik::Fleet::PresetViewMode::Edit && Shown(scene->GetFleetOwn()); }, 30s));
        Settle();
        Stop("preset edit");
        EXPECT_EQ(info.BtnSave()->Label()->text(), Term("button_preset_save"));
        EXPECT_EQ(info.BtnReset()->Label()->text(), Term("button_preset_reset"));
        // Cancel leaves the edit mode without saving; the wait for the normal mode shows that it
        // did.
        TapButton(info.BtnCancel());
        ASSERT_TRUE(Pump([&] { return scene->GetViewMode() == Norvik::Fleet::PresetViewMode::Normal; }, 30s));
        Settle();
    }

    // ---- the hero scene, from the lobby's main menu ----

    Norvik::Hero::HeroScene* Heroes() { return World().FindObjectOfType<Norvik::Hero::HeroScene>(); }
    // The same questions as in `FleetSettled`, put to the hero scene, where roster and manage view
    // are modes as well. It is false while the scene is absent, so it can be polled from the lobby
    // on.
    bool HeroSettled() {
        auto* scene = Heroes();
        return scene && scene->IsShown() && !scene->IsChangingMode() && !Norvik::GameController::Instance()->IsChangingScene() &&
               engine::net::Http().ActiveCount() == 0;
    }
    // Null when no active row has the id. A row that exists but is switched off isn't found
    // either, so the result can be tapped if it isn't null.
    Norvik::Hero::HeroAllOne* HeroRow(std::int64_t uid) {
        for (auto* one : Heroes()->GetDashBoard()->GetAll()->GetOneArray())
            if (one->gameObject().activeSelf() && one->IsEqualId(uid)) return one;
        return nullptr;
    }

    // The roster, its dismiss mode with the dismiss question (answered no), the slot purchase (bought),
    // and the collection tab, each reached by tapping the screen.
    void HeroScreens() {
        auto* mainMenu = World().FindObjectOfType<Norvik::Lobby::MainMenuMainOwn>();
        ASSERT_TRUE(mainMenu && mainMenu->HeroOne());
        TapOn(mainMenu->HeroOne()->Button());
        ASSERT_TRUE(Pump([&] { return HeroSettled(); }, 30s)) << "the hero scene never showed";
        Settle();
        Stop("hero roster");
        auto* dashBoard = Heroes()->GetDashBoard();
        auto& roster = *dashBoard->GetAll();
        auto& view = *roster.GetView();
        EXPECT_EQ(dashBoard->GetView()->m_tabHeroListTitle->text(), Norvik::TermLookup::GetValue("tab_hero_list"));
        // Eight heroes in thirty slots, as the sample world has them. The purchase further down is
        // recognised by the second number going from 30 to 31.
        EXPECT_EQ(view.m_slotNumber->text(), "8 / 30");
        ASSERT_NE(HeroRow(9005), nullptr);
        EXPECT_EQ(HeroRow(9005)->GetView()->m_heroLevel->text(), "Lv.20");

        // Dismiss mode changes what a tap on a row does: it marks the hero instead of opening the
        // manage view. That is why the OK button has something to work on after the one tap below.
        TapButton(view.m_fireOn.Get());
        Settle();
        TapOn(HeroRow(9007)->GetButton());
        Settle();
        Stop("hero dismiss mode");
        EXPECT_TRUE(view.m_fireOK->Button()->interactable());
        TapButton(view.m_fireOK.Get());
        auto* common = Norvik::GameCommon::Instance();
        auto* confirm = common->GetDlgConfirm().Get<Norvik::DialogConfirm>();
        ASSERT_TRUE(Pump([&] { return confirm && confirm->IsShow(); }, 30s)) << "no dismiss question";
        Settle();
        Stop("hero dismiss question");
        EXPECT_EQ(confirm->GetNoteLabel()->text(), Norvik::TermLookup::GetValue("popup_msg_hero_fire"));
        // Answered with close, which means no. The roster therefore still counts eight heroes at
        // the slot purchase.
        TapOn(confirm->GetBtnClose());
        ASSERT_TRUE(Pump([&] { return !confirm->IsShow(); }, 30s));
        Settle();
        // The mode is kept in the shared selection and not in the window, so it is checked there.
        // Left on, the next row tapped would be marked for dismissal.
        EXPECT_FALSE(Norvik::Player::PlayerSelect::Instance().HERO_FIRE_MODE);

        TapButton(view.m_slotButton.Get());
        auto* extend = common->GetDlgExtendSlot().Get<Norvik::DialogExtendSlot>();
        ASSERT_TRUE(Pump([&] { return extend && extend->IsShow(); }, 30s)) << "no slot purchase dialog";
        Settle();
        Stop("hero slot purchase");
        EXPECT_EQ(extend->ItemNumber()->text(), "200");
        EXPECT_EQ(extend->GetNoteLabel()->text(), Norvik::TermLookup::GetValue("popup_msg_buy_slot_hero"));
        TapButton(extend->GetBtnOk());
        // Text and settled scene together: the label shows that the slot was bought, the scene
        // that nothing else of the reply is under way.
        ASSERT_TRUE(Pump([&] { return view.m_slotNumber->text() == "8 / 31" && HeroSettled(); }, 30s)) << "the slot was not bought";
        Settle();

        // Roster and collection are toggles of one dashboard. The scene and its mode stay the
        // same, so the wait asks the tab's own window.
        TapOn(dashBoard->GetView()->m_collectionToggle.Get());
        ASSERT_TRUE(Pump([&] { return dashBoard->GetCollection()->IsShow(); }, 30s)) << "no collection tab";
        Settle();
        Stop("hero collection");
        EXPECT_EQ(dashBoard->GetView()->m_tabCollectionTitle->text(), Norvik::TermLookup::GetValue("tab_hero_dic"));
        EXPECT_EQ(dashBoard->GetCollection()->GetOneArray().size(), 8u);
        TapOn(dashBoard->GetView()->m_allToggle.Get());
        ASSERT_TRUE(Pump([&] { return roster.IsShow(); }, 30s));
        Settle();
    }

    // The test's own copy of the sample world, with `replies` in place of the sample replies of those calls.
    fs::path CopyWorld(const boost::json::object& replies) {
        // The copy lies in the test's own folder, so neither the file written here nor later edits
        // of it change the sample world that other tests start from.
        const std::filesystem::path world = m_dir / "world";
        std::filesystem::copy(standin::SampleWorldFolder(), world, fs::copy_options::recursive);
        // The `zz-` prefix puts this file behind the sample's own reply files in name order; its
        // replies are the ones meant to count where both have the same call.
        engine::fs::WriteAll(world / "replies" / "zz-island-walk.json", engine::json::Serialize(replies));
        // Returned so that a caller can go on to edit `player.json` in the copy before it starts
        // the server.
        return world;
    }

    // Begins with the fixture and so ahead of the boot, which lets `Backdrop` look for lines that
    // the start-up wrote.
    engine::LogCapture log;
    walk::ScreenAudit audit;
    // The stops in the order in which they were reached, repeats included. Tests compare its size,
    // `Harvest` searches it for its panels and the mission test counts one of its names.
    std::vector<std::string> visited;
};

// The order is the game's own: each step begins on the screen that the one before left open, so
// none can be moved or left out. Their asserts end just the step in which they fail, so after a
// fault later steps may fail as well, and the first message is the one to read.
TEST_F(ScreenWalkTest, EveryScreenOfAFirstRunShowsReadableLabelsWithinTheScreen) {
    StartUpPrompt();
    const engine::Rect reference = walk::ReferenceScreen();
    // The rectangle checks are made against the reference size. On a screen of another size they
    // would say nothing about the layouts, so the test ends here.
    ASSERT_EQ(engine::Screen::Get().width(), static_cast<int>(reference.width)) << "the walk runs on the reference screen";
    ASSERT_EQ(engine::Screen::Get().height(), static_cast<int>(reference.height));
    Terms();
    ServerList();
    NewAccountDialog();
    SignInEntries();
    SideChoice();
    OpeningBattle();
    CommanderName();
    Lobby();
    Backdrop();
    // The side menu comes after `Lobby` has closed the entry windows, because `LobbySideWindow`
    // and `Friends` take whatever window is open for theirs.
    auto* menu = World().FindObjectOfType<Norvik::Lobby::MainMenuSubOwn>();
    ASSERT_NE(menu, nullptr);
    LobbySideWindow("notices from the side menu", menu->m_notice.Get());
    Friends(menu->m_friend.Get());
    PlayerInfo();
    RaceWarReport();
    QuickPurchase();

    // A least number, since the windows that the lobby opens on entry depend on the sample world.
    EXPECT_GE(visited.size(), 20u);
    EXPECT_TRUE(audit.Findings().empty()) << audit.Findings().size() << " finding(s):\n" << audit.Report();
}

// The island screens over a world whose player owns islands (two colonised, one being colonised, one
// exploring), reached from the lobby's main menu after the automatic sign-in.
class IslandWalkTest : public ScreenWalkTest {
protected:
    // The base has given the test its folder and the look. The client hasn't booted at this point,
    // since booting is left to the test body, so it meets just the server started at the end.
    void SetUp() override {
        ScreenWalkTest::SetUp();
        // The first server goes before the other is started, so the two don't run side by side.
        server.reset();
        boost::json::object replies;
        replies["IslandInfoList"] = *engine::json::Parse(islandtest::kIslands);
        // The fixture's heroes, with the governor's job, as the server sends it.
        replies["HeroInfoList"] = *engine::json::Parse(R"({"hero": [
  {"uid": 9001, "img_idx": 701, "status": "N", "level": 1, "grade": 1, "job": 101},
  {"uid": 9002, "img_idx": 702, "status": "I", "assign_id": 101, "level": 3, "grade": 2, "job": 301}]})");
        StartServer(CopyWorld(replies));
    }
};

TEST_F(IslandWalkTest, EveryIslandScreenShowsReadableLabelsWithinTheScreen) {
    // The automatic sign-in takes the place of the first-run steps, and closing the entry windows
    // adds no stops, so `visited` begins with the world map.
    SignInToLobby();
    PutAwayEntryWindows();
    IslandScreens();
    // A least count: `Harvest` adds one stop or more, depending on the panels that come.
    EXPECT_GE(visited.size(), 6u);
    EXPECT_TRUE(audit.Findings().empty()) << audit.Findings().size() << " finding(s):\n" << audit.Report();
}

// The fleet screens over a world whose player owns four fleets in twelve slots, two of them led by heroes.
class FleetWalkTest : public ScreenWalkTest {
protected:
    // Virtual, so that `PresetWalkTest` can put its own presets under the same fleets. `SetUp`
    // calls it when the object is complete, so the override counts.
    virtual const char* Presets() const { return fleettest::kScenePresets; }
    void SetUp() override {
        ScreenWalkTest::SetUp();
        server.reset();
        boost::json::object replies;
        replies["FleetInfoList"] = *engine::json::Parse(fleettest::kSceneFleets);
        replies["HeroInfoList"] = *engine::json::Parse(fleettest::kSceneHeroes);
        replies["PresetInfoList"] = *engine::json::Parse(Presets());
        // The replies are written before the player's record is edited, and the server starts
        // last, over the finished folder.
        const fs::path world = CopyWorld(replies);
        std::string player = engine::fs::ReadAll(world / "player.json").value_or("");
        // The slot limit stands in the player's record and not in one of the replaced replies, so
        // the file itself is edited. The pattern takes any number after the key, negative ones
        // included, and so doesn't depend on the sample's value.
        player = std::regex_replace(player, std::regex(R"("fleet_slot_max": *-?[0-9]+)"), R"("fleet_slot_max": 12)");
        engine::fs::WriteAll(world / "player.json", player);
        StartServer(world);
    }
    static bool Settled() { return engine::net::Http().ActiveCount() == 0 && !Norvik::GameController::Instance()->IsChangingScene(); }
};

TEST_F(FleetWalkTest, EveryFleetScreenShowsReadableLabelsWithinTheScreen) {
    SignInToLobby();
    PutAwayEntryWindows();
    FleetScreens();
    EXPECT_GE(visited.size(), 8u);
    EXPECT_TRUE(audit.Findings().empty()) << audit.Findings().size() << " finding(s):\n" << audit.Report();
}

// The hero manage view over the sample world's eight heroes, opened as a player opens it: the hero scene
// from the lobby, then Cass's row of the roster. Its owned-hero list with the information window, a stat
// block's breakdown and the skill upgrade popup, each reached through the panels' buttons.
class HeroManageWalkTest : public ScreenWalkTest {
protected:
    // Ends on the manage view with the upgrade popup closed. `HeroGremlinWalkTest` calls it too,
    // builds its lists over that view and counts the three stops made here.
    void HeroManageScreens() {
        using namespace Norvik::Hero;
        auto* mainMenu = World().FindObjectOfType<Norvik::Lobby::MainMenuMainOwn>();
        ASSERT_TRUE(mainMenu && mainMenu->HeroOne());
        TapOn(mainMenu->HeroOne()->Button());
        ASSERT_TRUE(Pump([&] { return HeroSettled(); }, 30s)) << "the hero scene never showed";
        Settle();
        ASSERT_NE(HeroRow(9002), nullptr);
        TapOn(HeroRow(9002)->GetButton());
        auto* manage = Heroes()->GetManage();
        // The row switches the scene to another mode, so the view's showing and the end of the
        // change are waited for together.
        ASSERT_TRUE(Pump([&] { return manage->IsShow() && HeroSettled(); }, 30s)) << "the row opened no manage view";
        // The manage view gives its panels by their base types. A failed cast is null and ends the
        // walk with a message of its own.
        auto* own = dynamic_cast<HeroOwnWindow*>(manage->GetOwn());
        auto* info = dynamic_cast<HeroInfoWindow*>(manage->GetInfo());
        ASSERT_TRUE(own && info) << "the hero manage panels are not registered";
        Stop("hero owned list and information");
        EXPECT_EQ(own->GetView()->m_slotCount->text(), "8/30");
        EXPECT_EQ(info->GetView()->m_heroLevel->text(), "Lv 12");

        // The list scrolled to Cass, near its end; Brann, last, commands a fleet.
        auto* cell = own->FindOwnOne(9001);
        ASSERT_NE(cell, nullptr);
        TapOn(cell->BtnClick());
        // Two frames and no wait: what is checked next is the client's own display of a hero it
        // already knows, and no reply is awaited for it.
        World().Step(2);
        // The level goes from 12 to 1, which shows that the information window followed the tap in
        // the list.
        EXPECT_EQ(info->GetView()->m_heroLevel->text(), "Lv 1");
        EXPECT_EQ(info->GetView()->m_assignName->text(), "Cog I");
        auto* attack = info->GetView()->m_statAttack.Get();
        TapOn(attack->View()->m_expendButton.Get());
        World().Step(2);
        // The breakdown unfolds inside the stat block and isn't a window, so the object that holds
        // it is asked directly.
        ASSERT_TRUE(attack->View()->m_descObject->activeSelf()) << "no stat breakdown";
        Stop("hero stat breakdown");

        TapOn(info->GetView()->BtnSkillUpgrade());
        // The popup can be null until the button has been tapped, and it may have a call out when
        // it appears. Pointer, showing and open calls are therefore all part of the wait.
        ASSERT_TRUE(Pump([&] { return info->GetUpgrade() && info->GetUpgrade()->IsShow() && engine::net::Http().ActiveCount() == 0; }, 30s))
            << "no upgrade popup";
        Stop("hero skill upgrade");
        auto* upgrade = info->GetUpgrade()->GetView();
        EXPECT_EQ(upgrade->m_cur.level->text(), "Lv1");
        EXPECT_EQ(upgrade->m_next.level->text(), "Lv2");
        // Closed without upgrading, so the skill stays at the level compared above.
        TapOn(upgrade->m_closeButton.Get());
        ASSERT_TRUE(Pump([&] { return !info->GetUpgrade()->IsShow(); }, 30s));
    }
};

TEST_F(HeroManageWalkTest, TheOwnedListTheInformationWindowAndTheUpgradePopupShowReadableLabels) {
    SignInToLobby();
    PutAwayEntryWindows();
    HeroManageScreens();
    // An exact count, as the path has three fixed stops and no part of it depends on what the
    // lobby opened.
    EXPECT_EQ(visited.size(), 3u);
    EXPECT_TRUE(audit.Findings().empty()) << audit.Findings().size() << " finding(s):\n" << audit.Report();
}

// The fleet scene's design side over the same world: the ship body list and the design panel of a new
// design, the part equipment popup of an empty and of a fitted slot, the hull upgrade of a managed Cog I,
// and the fleet and part balloons, built from their prefabs since no flow opens them.
class ShipDesignWalkTest : public FleetWalkTest {
protected:
    // Asked anew each time and null if the manage view holds a panel of another type.
    Norvik::Fleet::FleetDesignWindow* Design() {
        return dynamic_cast<Norvik::Fleet::FleetDesignWindow*>(Fleets()->GetManage()->GetDesignPanel());
    }
    // Null unless the popup is there and shown, so a wait can use it for the opening and, compared
    // with null, for the closing.
    Norvik::Fleet::FleetPartEquipWindow* PartPopup() {
        auto* popup = Design() ? Design()->GetEquipPopUp() : nullptr;
        return popup && popup->IsShow() ? popup : nullptr;
    }
    // The top bar's button goes back by one step: with a popup open it closes that first, and
    // otherwise it leaves the mode. Where a change of mode is expected, `PumpFleetSettled`
    // follows.
    void TapBack() {
        TapOn(Norvik::GameCommon::Instance()->GetGameStatus()->GetBackbutton());
        Settle();
    }
    // Puts the prefab on a new canvas of the active scene, sorted at 60 to lie over it. The result
    // is null if the prefab can't be made or its root has no `T`, so callers assert on it before
    // use. Each call makes a canvas of its own.
    template <class T> T* BuildOverScene(const char* address) {
        auto [scene, kind] = Norvik::SceneLoader::GetActive();
        auto& canvas = scene->CreateUIObject("BalloonCanvas");
        canvas.AddComponent<engine::Canvas>().SetSortingOrder(60);
        auto* go = engine::AssetSystem::Get().Instantiate(address, &canvas);
        return go ? go->GetComponent<T>() : nullptr;
    }

    // Starts and ends on the roster: a hull and a weapon are put into a new design, and the back
    // button then leaves it. `ManagedFleet` relies on finding the roster again.
    void MakeDesign() {
        auto& roster = *Fleets()->GetDashBoard()->GetAllList();
        TapButton(roster.GetView()->m_createFleetBtn.Get());
        PumpFleetSettled();
        ASSERT_EQ(Fleets()->GetViewMode(), Norvik::FleetViewMode::Make);
        auto* ships = dynamic_cast<Norvik::Fleet::ShipOwnWindow*>(Fleets()->GetManage()->GetShipOwn());
        ASSERT_NE(ships, nullptr);
        ASSERT_NE(Design(), nullptr);
        Stop("ship body list");
        EXPECT_EQ(ships->ShipCount()->text(), "4");
        EXPECT_EQ(Design()->GetPartWeapon()->View()->m_title->text(), Norvik::TermLookup::GetValue("slot_ship_weapon"));
        TapOn(ships->GetOneOrNullByIndex(0)->GetButton());
        Settle();
        Stop("ship design");
        // The design in progress is kept in the shared selection, so that is where the chosen hull
        // has to have left its type.
        EXPECT_EQ(Norvik::Player::PlayerSelect::Instance().Fleet.Value()->body_type, 1102);

        TapOn(Design()->GetPartWeapon()->Button());
        ASSERT_TRUE(Pump([&] { return PartPopup() != nullptr; }, 30s)) << "no part equipment popup";
        Settle();
        Stop("part equipment");
        auto* popup = PartPopup();
        TapOn(popup->GetOneOrNull(1)->GetButton());
        Settle();
        EXPECT_EQ(popup->GetView()->m_next.name->text(), "Beam I");
        TapButton(popup->GetView()->m_btnDeployOne.Get());
        // Deploying closes the popup by itself; null from `PartPopup` is the sign of it.
        ASSERT_TRUE(Pump([&] { return PartPopup() == nullptr; }, 30s));
        Settle();
        // Read from the shared design, as the popup with its own labels has closed by now.
        EXPECT_EQ(Norvik::Player::PlayerSelect::Instance().Fleet.Value()->weapon1, 2301);
        TapBack();
        PumpFleetSettled();
        ASSERT_EQ(Fleets()->GetViewMode(), Norvik::FleetViewMode::DashBoard);
    }

    void ManagedFleet() {
        TapOn(FleetRow(501)->View()->m_button.Get());
        PumpFleetSettled();
        ASSERT_EQ(Fleets()->GetViewMode(), Norvik::FleetViewMode::Manage);
        // Device 1 of this fleet carries a part, so the popup opens with its current side filled.
        // The empty weapon slot of the new design couldn't show that case.
        TapOn(Design()->GetPartDevice(1)->Button());
        ASSERT_TRUE(Pump([&] { return PartPopup() != nullptr; }, 30s)) << "no part equipment popup";
        Settle();
        Stop("part equipment of a fitted device");
        EXPECT_EQ(PartPopup()->GetView()->m_cur.name->text(), "Targeting array");
        // With the popup open this tap has to close the popup and leave the manage view standing;
        // the rest of the function goes on there.
        TapBack();
        ASSERT_EQ(PartPopup(), nullptr) << "the back button closes the popup first";

        auto* info = dynamic_cast<Norvik::Fleet::FleetInfoWindow*>(Fleets()->GetManage()->GetInfoPanel());
        ASSERT_NE(info, nullptr);
        TapOn(info->GetView()->BtnUpgrade());
        // A lambda called on the spot keeps wait and cast together and leaves one pointer behind.
        // After a time-out it can hold a hidden window, so the assert below asks for the showing
        // as well.
        auto* upgrade = [&]() -> Norvik::Fleet::FleetBodyUpgradeWindow* {
            Norvik::Fleet::FleetBodyUpgradeWindow* w = nullptr;
            Pump([&] {
                w = dynamic_cast<Norvik::Fleet::FleetBodyUpgradeWindow*>(info->m_fleetBodyUpgrade.Get());
                return w && w->IsShow();
            }, 30s);
            return w;
        }();
        ASSERT_TRUE(upgrade && upgrade->IsShow()) << "no body upgrade window";
        Settle();
        Stop("body upgrade");
        EXPECT_EQ(upgrade->GetView()->m_bodyNext.bodyName->text(), "Cog II");
        TapOn(upgrade->GetView()->CloseButton());
        ASSERT_TRUE(Pump([&] { return !upgrade->IsShow(); }, 30s));
        Settle();
    }

    void Balloons() {
        // The balloons are filled from the client's record of fleet 501, the one `ManagedFleet`
        // has just walked, so their texts can be compared with known figures.
        const auto fleet = Norvik::Player::PlayerFleet::Instance().GetInfoOrNull(501);
        ASSERT_TRUE(fleet);
        auto* summary = BuildOverScene<Norvik::Fleet::FleetInfoBaloon>(Norvik::Fleet::FleetInfoBaloon::kPrefabAddress);
        ASSERT_NE(summary, nullptr);
        summary->Show(fleet);
        Stop("fleet balloon");
        EXPECT_EQ(summary->GetView()->m_shipNumber->text(), "12");
        // The balloon is tapped as a whole, since a tap on it is what closes it.
        TapOn(summary);
        ASSERT_FALSE(summary->gameObject().activeSelf());
        auto* part = BuildOverScene<Norvik::Fleet::FleetPartBaloon>(Norvik::Fleet::FleetPartBaloon::kPrefabAddress);
        ASSERT_NE(part, nullptr);
        // The balloon picks the part by slot kind and number, so both are set before `Show`.
        // Device 1 is the part that `ManagedFleet` saw fitted, and its name is expected again.
        part->m_partKind = Norvik::FleetPartKind::Device;
        part->m_deviceNumber = 1;
        part->Show(Norvik::FleetViewMode::Manage, fleet, {});
        Stop("part balloon");
        EXPECT_EQ(part->GetView()->m_title->text(), "Targeting array");
        TapOn(part);
        ASSERT_FALSE(part->IsShow());
    }
};

TEST_F(ShipDesignWalkTest, DesignBodyListPartsBalloonsAndUpgradeShowReadableLabelsWithinTheScreen) {
    SignInToLobby();
    PutAwayEntryWindows();
    auto* mainMenu = World().FindObjectOfType<Norvik::Lobby::MainMenuMainOwn>();
    ASSERT_TRUE(mainMenu && mainMenu->FleetOne());
    // The scene is entered here and not through `FleetScreens`, so the slot purchase and the stops
    // of that walk aren't repeated.
    TapOn(mainMenu->FleetOne()->Button());
    ASSERT_TRUE(Pump([&] { return FleetSettled(); }, 30s)) << "the fleet scene never showed";
    Settle();
    // In this order, because the new design gives the roster back, the managed fleet leaves its
    // view open and the balloons are drawn over it.
    MakeDesign();
    ManagedFleet();
    Balloons();
    EXPECT_GE(visited.size(), 7u);
    EXPECT_TRUE(audit.Findings().empty()) << audit.Findings().size() << " finding(s):\n" << audit.Report();
}

// The preset scene over the fleet walk's fleets and three presets, one in each slot; the ready one holds a fleet.
class PresetWalkTest : public FleetWalkTest {
protected:
    // Preset 0 holds fleet 501 and preset 1 fleet 503; -1 marks an empty one of the five places.
    // The three records fill the slots, so the purchase in `PresetScreens` has a full list to add
    // to.
    const char* Presets() const override {
        return R"({"preset_list": [
  {"index": 0, "name": "Alpha", "formation": 6001, "list": [501, -1, -1, -1, -1]},
  {"index": 1, "name": "Beta", "formation": 6004, "list": [503, -1, -1, -1, -1]},
  {"index": 2, "name": "Gamma", "formation": 6012, "list": [-1, -1, -1, -1, -1]}]})";
    }
};

TEST_F(PresetWalkTest, ThePresetSceneAndItsPopupsShowReadableLabelsWithinTheScreen) {
    SignInToLobby();
    PutAwayEntryWindows();
    PresetScreens();
    EXPECT_GE(visited.size(), 6u);
    EXPECT_TRUE(audit.Findings().empty()) << audit.Findings().size() << " finding(s):\n" << audit.Report();
}

// The hero screens over the sample world's eight heroes in thirty slots.
class HeroWalkTest : public ScreenWalkTest {};

TEST_F(HeroWalkTest, EveryHeroScreenShowsReadableLabelsWithinTheScreen) {
    SignInToLobby();
    PutAwayEntryWindows();
    // Needs no world of its own: the names, levels and the 8 / 30 count compared inside belong to
    // the sample world.
    HeroScreens();
    EXPECT_GE(visited.size(), 5u);
    EXPECT_TRUE(audit.Findings().empty()) << audit.Findings().size() << " finding(s):\n" << audit.Report();
}

// One colonised island and an empire past the discovery's level with a booster running, so the lobby shows
// the booster icon and the map's discover button explores, finds, compares and colonises.
class IslandDiscoveryWalkTest : public ScreenWalkTest {
protected:
    void SetUp() override {
        ScreenWalkTest::SetUp();
        server.reset();
        boost::json::object replies;
        replies["IslandInfoList"] = *engine::json::Parse(
            R"({"island": [{"uid": 101, "name": "Aurora", "status": "N", "max_size": 10, "cur_size": 10, "env": 1, "degree": 3,
  "b_0": 1, "b_0_take_min": 1000, "b_0_take_max": 10000, "b_0_take_cur": 4000}]})");
        // A harvest that raises the empire a level.
        replies["Island_TakeResourceAll"] = *engine::json::Parse(
            R"({"resources": {"gold": 1500, "mineral": 0, "element1": 0, "element2": 40, "element3": 0}, "empire": {"level": 31}})");
        // The game timer's fresh record keeps the booster (below) running.
        replies["Empire_RawInfo"] = *engine::json::Parse(R"({"empire": {"gold": 25000, "mineral": 18000, "credit": 150, "medal": 0,
  "a_point": 80, "max_ap": 100, "element1": 300, "element2": 200, "element3": 100,
  "system_buff_list": [{"remain_time": 5400000, "buff_type": 3001, "buff_ratio": 10}]}})");
        // All edits of the copy are made before the server is started over it at the end.
        const fs::path world = CopyWorld(replies);
        std::string player = engine::fs::ReadAll(world / "player.json").value_or("");
        const std::string level = R"("level": 10, "exp")";
        const auto at = player.find(level);
        // The text is searched for and asserted, so a sample world that has changed is reported
        // here by name and not by a walk that fails later for want of the level.
        ASSERT_NE(at, std::string::npos) << "the sample empire's level moved";
        // Level and exp are matched together, which tells the empire's level from other `level`
        // keys of the file.
        player.replace(at, level.size(), R"("level": 30, "exp")");
        // An action-point booster for ninety minutes, so the lobby shows its icon.
        const std::string boosters = R"("system_buff_list": [])";
        const auto list = player.find(boosters);
        ASSERT_NE(list, std::string::npos) << "the sample empire's boosters moved";
        // The same booster as in the `Empire_RawInfo` reply above, 5,400,000 ms or ninety minutes.
        // If the two differed, the refreshed record could take the icon away again.
        player.replace(list, boosters.size(), R"("system_buff_list": [{"remain_time": 5400000, "buff_type": 3001, "buff_ratio": 10}])");
        engine::fs::WriteAll(world / "player.json", player);
        StartServer(world);
    }
};

TEST_F(IslandDiscoveryWalkTest, BoosterDiscoveryExplorationCompareAndColonisationShowReadableLabels) {
    SignInToLobby();
    PutAwayEntryWindows();
    BoosterTooltip();
    WorldMap();
    // Discovery needs the raised level, and the later level-up panel counts from it, so it is
    // checked that the edited record reached the client.
    EXPECT_EQ(Norvik::Player::PlayerEmpire::Instance()->GetInfo()->level, 30);
    // From here to `Colonisation` each step works on the islands and the window that the step
    // before left, so the four can't change places.
    Discovery();
    Exploration();
    Compare();
    Colonisation();
    // Island 101 is the colonised one of this world. Without a governor its harvest asks first,
    // which is the path that this step expects.
    EmpireLevelUp(101);
    EXPECT_GE(visited.size(), 6u);
    EXPECT_TRUE(audit.Findings().empty()) << audit.Findings().size() << " finding(s):\n" << audit.Report();
}

// The hero assignment window in both modes: for an island's governor from the island detail's hero slot,
// then for a fleet's commander from the fleet manage view, with the change-of-commander confirmation.
class HeroEquipWalkTest : public ScreenWalkTest {
protected:
    // Islands, fleets and heroes are replaced as one set, because the heroes name their posts by
    // id: a hero assigned to 501 needs a fleet 501 in the fleet reply.
    void SetUp() override {
        ScreenWalkTest::SetUp();
        server.reset();
        boost::json::object replies;
        replies["IslandInfoList"] = *engine::json::Parse(islandtest::kIslands);
        replies["FleetInfoList"] = *engine::json::Parse(fleettest::kSceneFleets);
        replies["PresetInfoList"] = *engine::json::Parse(fleettest::kScenePresets);
        // 9002 governs Aurora (101), 9003 commands Vanguard (501); 9001 and 9005 have no post.
        replies["HeroInfoList"] = *engine::json::Parse(R"({"hero": [
  {"uid": 9001, "img_idx": 1021, "status": "N", "level": 3, "grade": 2, "job": 101, "attack": 30, "defence": 20, "govern": 10,
   "leadership": 140, "skill": 1, "skill_lvl": 2},
  {"uid": 9002, "img_idx": 1031, "status": "I", "assign_id": 101, "level": 12, "grade": 3, "job": 301, "attack": 60, "defence": 45,
   "govern": 60, "leadership": 260, "skill": 1, "skill_lvl": 4},
  {"uid": 9003, "img_idx": 1041, "status": "F", "assign_id": 501, "level": 5, "grade": 1, "job": 105, "attack": 18, "defence": 12,
   "govern": 8, "leadership": 300, "skill": 2, "skill_lvl": 1},
  {"uid": 9005, "img_idx": 1061, "status": "N", "level": 20, "grade": 5, "job": 105, "attack": 110, "defence": 90, "govern": 50,
   "leadership": 400, "skill": 1, "skill_lvl": 15}]})");
        // With no gremlins and no pendants in the world, the figures compared below can be read
        // off the hero reply: govern is 60 for 9002 and 50 for 9005.
        replies["GremlinInfoList"] = *engine::json::Parse(R"({"gremlin": []})");
        replies["PendantInfoList"] = *engine::json::Parse(R"({"pendant": []})");
        StartServer(CopyWorld(replies));
    }

    // Takes the popup by its base type, checks its kind and waits until it shows. Null covers a
    // wrong kind as well as a window that never appeared. The function returns a value and so
    // can't ASSERT; its callers do that.
    Norvik::Hero::HeroEquipWindow* Appeared(Norvik::BaseWindow* popup) {
        auto* window = dynamic_cast<Norvik::Hero::HeroEquipWindow*>(popup);
        EXPECT_NE(window, nullptr) << "the hero slot opened no assignment window";
        if (!window || !Pump([&] { return window->IsShow(); }, 30s)) return nullptr;
        Settle();
        return window;
    }
    // The tap chooses a hero for the comparison and changes no post by itself; that takes the
    // switch button. A cell has to exist for the id, or the function ends with it in the message.
    void Choose(Norvik::Hero::HeroEquipWindow& window, std::int64_t uid) {
        auto* one = window.FindOne(uid);
        ASSERT_NE(one, nullptr) << "no cell for " << uid;
        TapOn(one->GetView()->m_button.Get());
        Settle();
    }
    void CloseEquip(Norvik::Hero::HeroEquipWindow& window) {
        TapOn(window.GetView()->CloseButton());
        ASSERT_TRUE(Pump([&] { return !window.IsShow(); }, 30s));
        Settle();
    }

    void IslandGovernor() {
        WorldMap();
        // Keeps a failed `WorldMap` from ending in a null scene on the next line.
        if (HasFatalFailure()) return;
        auto* marker = Islands()->GetWorld()->FindOne(101);
        ASSERT_NE(marker, nullptr);
        Press(marker->View()->m_touchButton.Get());
        PumpIslandSettled();
        auto* info = Islands()->GetManage()->GetInfoPanel();
        ASSERT_TRUE(info && Shown(info));
        TapOn(info->GetView()->BtnHero());
        auto* window = Appeared(info->GetHeroEquipPopup());
        ASSERT_NE(window, nullptr);
        Stop("hero assignment for an island");
        auto& view = *window->GetView();
        EXPECT_EQ(window->GetSceneKind(), Norvik::Hero::HeroEquipWindow::SceneKind::Island);
        // The window opens on the present governor, 9002. The expected name goes through the
        // client's own data object and isn't written out here.
        EXPECT_EQ(view.m_next.name->text(), Norvik::Player::PlayerHeroInfoDto(Norvik::Player::PlayerHero::Instance().GetInfoOrNull(9002)).GetName());
        EXPECT_EQ(view.m_next.level->text(), "Lv12");
        // Option 2 is the govern value, 60 for hero 9002 in this test's reply.
        EXPECT_EQ(view.m_next.options[2].value->text(), "60");
        Choose(*window, 9005);
        Stop("hero assignment for an island, another hero chosen");
        EXPECT_TRUE(view.SwitchButtonOne()->IsVisible());
        EXPECT_EQ(view.SwitchButtonOne()->Label()->text(), Norvik::TermLookup::GetValue("button_switch"));
        // Hero 9005 governs at 50 against the present 60, so the label adds the difference, 50 -
        // 60 = -10, in red markup. The line for the present governor above carries none.
        EXPECT_EQ(view.m_next.options[2].value->text(), "50 (<color=red>-10</color>)");
        // Closed without switching, so 9002 stays the governor.
        CloseEquip(*window);
    }

    void BackToLobby() {
        auto* bar = Norvik::GameCommon::Instance()->GetGameStatus();
        // The back button goes step by step, from the detail to the map and from there to the
        // lobby, so up to three taps are allowed. The inner wait ends at either place, and the
        // loop condition decides whether another tap is needed.
        for (int tap = 0; tap < 3 && !LobbyActive(); ++tap) {
            TapOn(bar->GetBackbutton());
            Pump([&] { return LobbyActive() || IslandSettled(); }, 20s);
            Settle();
        }
        ASSERT_TRUE(Pump([&] { return LobbyActive(); }, 20s)) << "the back button never led to the lobby";
        // Back in the lobby the entry checks run again, and the calendar's day still to take opens the hub.
        auto* lobby = World().FindObjectOfType<Norvik::Lobby::MainScene>();
        // An open hub would lie over the main menu that `FleetCommander` taps next. The end of the
        // entry checks is handed in as the point from which no hub is to be expected.
        PassDailyHub([&] { return lobby->IsEntryDone(); });
        ASSERT_TRUE(Pump([&] { return lobby->IsEntryDone(); }, 20s)) << "the lobby's entry checks never ended";
        Settle();
    }

    void FleetCommander() {
        auto* mainMenu = World().FindObjectOfType<Norvik::Lobby::MainMenuMainOwn>();
        ASSERT_TRUE(mainMenu && mainMenu->FleetOne());
        TapOn(mainMenu->FleetOne()->Button());
        ASSERT_TRUE(Pump([&] { return FleetSettled(); }, 30s)) << "the fleet scene never showed";
        Settle();
        auto* row = FleetRow(501);
        ASSERT_NE(row, nullptr);
        TapOn(row->View()->m_button.Get());
        PumpFleetSettled();
        auto* info = dynamic_cast<Norvik::Fleet::FleetInfoWindow*>(Fleets()->GetManage()->GetInfoPanel());
        ASSERT_NE(info, nullptr);
        TapOn(info->GetView()->BtnHero());
        auto* window = Appeared(info->GetHeroEquipPopup());
        ASSERT_NE(window, nullptr);
        Stop("hero assignment for a fleet");
        EXPECT_EQ(window->GetSceneKind(), Norvik::Hero::HeroEquipWindow::SceneKind::Fleet);
        ASSERT_NE(window->GetHeroInfoCur(), nullptr);
        // Hero 9003 commands fleet 501 in the reply, so the window must know a present commander.
        // Replacing one is what brings up the confirmation further down.
        EXPECT_EQ(window->GetHeroInfoCur()->uid, 9003);
        Choose(*window, 9001);
        EXPECT_TRUE(window->GetView()->SwitchButtonOne()->IsVisible());
        TapButton(window->GetView()->SwitchButtonOne());
        auto* confirm = window->GetConfirmWindow();
        ASSERT_TRUE(confirm && Pump([&] { return confirm->IsShow(); }, 30s)) << "no change-of-commander confirmation";
        Settle();
        Stop("fleet commander change confirmation");
        EXPECT_EQ(confirm->GetView()->m_title->text(), Norvik::TermLookup::GetValue("popup_title_fleet_hero_confirm"));
        // Closed and not confirmed, so 9003 keeps the command. The confirmation lies over the
        // assignment window and has to go first.
        TapOn(confirm->GetView()->m_closeButton.Get());
        ASSERT_TRUE(Pump([&] { return !confirm->IsShow(); }, 30s));
        Settle();
        CloseEquip(*window);
    }
};

TEST_F(HeroEquipWalkTest, TheAssignmentWindowShowsReadableLabelsWithinTheScreenInBothModes) {
    SignInToLobby();
    PutAwayEntryWindows();
    IslandGovernor();
    // `FleetCommander` starts from the lobby's main menu, so the island scene has to be left in
    // between.
    BackToLobby();
    FleetCommander();
    EXPECT_GE(visited.size(), 4u);
    EXPECT_TRUE(audit.Findings().empty()) << audit.Findings().size() << " finding(s):\n" << audit.Report();
}

// The hero design windows over the sample world, built from their prefabs on a canvas of the lobby and
// opened as their openers do (until the hero scene holds them): the design panel with a top-grade hero,
// its full view from the rotate button, the detail window of an owned hero and the profile of a
// collection entry.
class HeroDesignWalkTest : public ScreenWalkTest {
protected:
    template <class W>
    W* BuildWindow(engine::GameObject& canvas, const char* address) {
        // A prefab that can't be made or whose root lacks the component gives null; callers assert
        // before they use the window.
        auto* go = engine::AssetSystem::Get().Instantiate(address, &canvas);
        return go ? go->GetComponent<W>() : nullptr;
    }
    // Until the figure of `holder` stands (the spinner gone), then a few frames more.
    void PumpFigure(Norvik::Hero::HeroSingleHolder& holder) {
        // Both are asked, since a figure object may stand while its loading is still going on.
        // Figure pictures come in late, and a stop before that would look at the spinner.
        ASSERT_TRUE(Pump([&] { return holder.Figure() && !holder.IsLoading(); }, 30s)) << "no figure";
        Settle();
    }

    void HeroDesignScreens() {
        using namespace Norvik::Hero;
        auto [scene, kind] = Norvik::SceneLoader::GetActive();
        auto& canvas = scene->CreateUIObject("HeroCanvas");
        canvas.AddComponent<engine::Canvas>().SetSortingOrder(100);
        auto& heroes = Norvik::Player::PlayerHero::Instance();
        auto gudrun = heroes.GetInfoOrNullById(9005);
        auto cass = heroes.GetInfoOrNullById(9002);
        // Both records are used further down, so a changed sample world is reported here and not
        // as a null inside a window.
        ASSERT_TRUE(gudrun && cass) << "the sample world's heroes moved";

        auto* design = BuildWindow<HeroDesignWindow>(canvas, HeroDesignWindow::kPrefabAddress);
        ASSERT_NE(design, nullptr);
        // The panel takes its hero from the shared selection, so this has to be set before `Init`
        // and `Show`.
        Norvik::Player::PlayerSelect::Instance().Hero.SetValue(gudrun);
        design->Init();
        design->Show({}, true);
        PumpFigure(*design->GetView()->m_heroSingle.Get());
        Stop("hero design");
        EXPECT_EQ(design->GetView()->m_heroName->text(), "Gudrun <size=24></size>");
        EXPECT_EQ(design->GetBattleOne()->m_title->text(), Norvik::TermLookup::GetValue("slot_gremlin_combat"));
        EXPECT_TRUE(design->GetView()->m_rotateButton->IsVisible());

        TapButton(design->GetView()->m_rotateButton.Get());
        auto* full = design->GetDesignAll();
        ASSERT_NE(full, nullptr);
        // The full view has a holder of its own, so its figure is waited for again although the
        // panel already showed the same hero.
        PumpFigure(*full->GetView()->m_heroSingle.Get());
        Stop("hero full view");
        // 1061 is the id of the figure and not that of the owned hero, which is 9005.
        EXPECT_EQ(full->GetView()->GetHeroSingle()->GetId(), 1061);
        // The full view's own rotate button leads back to the panel; closing is waited for before
        // the panel itself is put away.
        TapButton(full->GetView()->m_rotateButton.Get());
        ASSERT_TRUE(Pump([&] { return !full->IsShow(); }, 30s));
        design->Close({}, false);
        Settle();

        auto* detail = BuildWindow<HeroDetailInfoWindow>(canvas, HeroDetailInfoWindow::kPrefabAddress);
        ASSERT_NE(detail, nullptr);
        // This window is given its hero by call, unlike the design panel, so the shared selection
        // isn't touched.
        detail->SetDetail(cass);
        detail->Show({}, true);
        // The frame opens before it reveals its text. Labels that aren't shown yet aren't audited,
        // so a stop before this point would pass over them.
        ASSERT_TRUE(Pump([&] { return detail->GetView()->IsBasicInfoVisible(); }, 30s)) << "the frame never revealed the text";
        PumpFigure(*detail->GetView()->m_heroSingle.Get());
        Stop("hero detail");
        EXPECT_EQ(detail->GetView()->m_nameTitle->text(), "Cass");
        EXPECT_EQ(detail->GetView()->m_skill.label->text(), "Broadside Lv14");
        TapButton(detail->m_okButton.Get());
        ASSERT_TRUE(Pump([&] { return !detail->IsShow(); }, 30s));

        auto* profile = BuildWindow<HeroProfileWindow>(canvas, IHeroProfilePopup::kAddress);
        ASSERT_NE(profile, nullptr);
        // The collection is searched by the figure id 1061, as its entries stand for heroes in
        // general and not for an owned one.
        auto entry = Norvik::Player::PlayerHeroCollection::Instance().GetInfoOrNullById(1061);
        ASSERT_NE(entry, nullptr);
        // Called through the popup interface, as an opener does that knows the window by no other
        // type.
        static_cast<IHeroProfilePopup*>(profile)->SetProfile(entry);
        profile->Show({}, true);
        PumpFigure(*profile->GetView()->m_heroSingle.Get());
        Stop("hero profile");
        EXPECT_EQ(profile->GetView()->m_profileSpeach->text().front(), '"');
        EXPECT_TRUE(profile->GetView()->RotateButton()->IsVisible());
        TapButton(profile->m_closeButton.Get());
        ASSERT_TRUE(Pump([&] { return !profile->IsShow(); }, 30s));
        Settle();
    }
};

TEST_F(HeroDesignWalkTest, TheHeroDesignDetailAndProfileWindowsShowReadableLabelsWithinTheScreen) {
    SignInToLobby();
    PutAwayEntryWindows();
    HeroDesignScreens();
    EXPECT_GE(visited.size(), 4u);
    EXPECT_TRUE(audit.Findings().empty()) << audit.Findings().size() << " finding(s):\n" << audit.Report();
}


// The gremlin item windows over the sample world with two more pendants that fit gremlin 7001: the
// gremlin equip window from a hero design panel's battle slot (the worn gremlin, then another picked), and
// in the gremlin scene the parts tab, a part's window and its exchange, the pendant tab, the design
// window's pendant popup and its comparison.
class GremlinItemsWalkTest : public ScreenWalkTest {
protected:
    void SetUp() override {
        ScreenWalkTest::SetUp();
        // The folder is copied here and not through `CopyWorld`, since the extra replies are
        // written as one text with the call's name inside.
        const fs::path world = m_dir / "items-world";
        fs::copy(standin::SampleWorldFolder(), world, fs::copy_options::recursive);
        // Pendant 7501 is worn by gremlin 7001, while 7506 and 7507 are free (`assign_id` 0) and
        // share its main type. The popup therefore has pendants to switch to and the comparison
        // has two sides.
        engine::fs::WriteAll(world / "replies" / "zz-walk-pendants.json", R"({"PendantInfoList": {"pendant": [
  {"uid": 7501, "grade": 2, "level": 3, "status": "N", "assign_id": 7001, "main_type": 2, "main_value": 30, "option_type": 21, "option_value": 2},
  {"uid": 7506, "grade": 2, "level": 4, "status": "N", "assign_id": 0, "main_type": 2, "main_value": 45, "option_type": 21, "option_value": 5},
  {"uid": 7507, "grade": 1, "level": 1, "status": "N", "assign_id": 0, "main_type": 2, "main_value": 20, "option_type": 22, "option_value": 1}]}})");
        server.reset();
        StartServer(world);
    }

    void GremlinEquipScreens() {
        using namespace Norvik::Gremlin;
        auto [scene, kind] = Norvik::SceneLoader::GetActive();
        auto& canvas = scene->CreateUIObject("HeroCanvas");
        canvas.AddComponent<engine::Canvas>().SetSortingOrder(100);
        auto* go = engine::AssetSystem::Get().Instantiate(Norvik::Hero::HeroDesignWindow::kPrefabAddress, &canvas);
        ASSERT_NE(go, nullptr);
        auto* design = go->GetComponent<Norvik::Hero::HeroDesignWindow>();
        // Hero 9002 wears a gremlin in the battle slot, so the equip window opens with a current
        // one and offers to take it off.
        Norvik::Player::PlayerSelect::Instance().Hero.SetValue(Norvik::Player::PlayerHero::Instance().GetInfoOrNullById(9002));
        design->Init();
        design->Show({}, true);
        Settle();
        TapOn(design->GetBattleOne()->Button());
        auto* equip = dynamic_cast<GremlinEquipWindow*>(design->GetGremlinEquip());
        ASSERT_TRUE(Pump([&] { return equip && equip->IsShow(); }, 30s)) << "no gremlin equip window";
        Stop("gremlin equip window");
        EXPECT_TRUE(equip->GetView()->m_btnUnEquipOne->IsVisible());
        EXPECT_EQ(equip->GetView()->m_cur.typeLabel->text(), Norvik::TermLookup::GetValue("gremlin_type_battle"));
        auto cells = equip->GetOneArray(false);
        ASSERT_GE(cells.size(), 2u);
        // Another cell than that of the worn gremlin turns the offer from taking off to switching.
        // Two frames are enough for that, as no reply is awaited.
        TapOn(cells[1]->GetView()->m_button.Get());
        World().Step(2);
        EXPECT_TRUE(equip->GetView()->m_btnSwitchOne->IsVisible());
        Stop("gremlin equip switch");
        TapOn(equip->GetView()->m_closeButton.Get());
        ASSERT_TRUE(Pump([&] { return !equip->IsShow(); }, 30s));
        // The panel lies on a canvas over the lobby and would cover the main menu, which the next
        // function taps.
        design->Close({}, false);
        Settle();
    }

    void GremlinSceneItemScreens() {
        using namespace Norvik::Gremlin;
        auto* mainMenu = World().FindObjectOfType<Norvik::Lobby::MainMenuMainOwn>();
        ASSERT_TRUE(mainMenu && mainMenu->GremlinOne());
        TapOn(mainMenu->GremlinOne()->Button());
        // Named because the condition is long: the scene found and shown, no change running and no
        // request open. `gremlinScene` is fetched after it holds.
        auto sceneShown = [&] {
            auto* s = World().FindObjectOfType<GremlinScene>();
            return s && s->IsShown() && !Norvik::GameController::Instance()->IsChangingScene() && engine::net::Http().ActiveCount() == 0;
        };
        ASSERT_TRUE(Pump(sceneShown, 20s)) << "the gremlin scene never showed";
        auto* gremlinScene = World().FindObjectOfType<GremlinScene>();
        // Gremlins, parts and pendants are tabs of this one dashboard, so the walk moves between
        // them by toggles without leaving the scene.
        auto* dash = gremlinScene->GetDashBoard();

        TapOn(dash->GetView()->m_partsToggle.Get());
        auto* parts = dynamic_cast<PartsAllWindow*>(dash->GetPartsAll());
        ASSERT_TRUE(Pump([&] { return parts && parts->IsShow(); }, 30s)) << "no parts tab";
        Stop("gremlin parts tab");
        auto* part = parts->FindOne(1312);
        ASSERT_NE(part, nullptr);
        TapOn(part->ClickButton());
        auto* discard = parts->GetDiscardItem();
        ASSERT_TRUE(Pump([&] { return discard->IsShow(); }, 30s));
        Stop("gremlin part window");
        TapButton(discard->m_upgrade.Get());
        auto* exchange = discard->m_upgradeitem.Get();
        // The exchange takes the place of the part's window. The wait asks for the one to show and
        // the other to be gone, so the stop doesn't catch both.
        ASSERT_TRUE(Pump([&] { return exchange->IsShow() && !discard->IsShow(); }, 30s));
        Stop("gremlin part exchange");
        TapOn(exchange->m_view->m_closeButton.Get());
        ASSERT_TRUE(Pump([&] { return !exchange->IsShow(); }, 30s));

        TapOn(dash->GetView()->m_pendantToggle.Get());
        auto* pendants = dynamic_cast<PendantAllWindow*>(dash->GetPendantAll());
        // Here too the old tab has to be gone, or its labels would be audited along with the new
        // ones.
        ASSERT_TRUE(Pump([&] { return pendants && pendants->IsShow() && !parts->IsShow(); }, 30s)) << "no pendant tab";
        Stop("gremlin pendant tab");

        TapOn(dash->GetView()->m_gremlinToggle.Get());
        // The card is searched for inside the wait, as the list may not hold it right after the
        // toggle. 7001 is the gremlin that wears pendant 7501.
        GremlinAllOne* card = nullptr;
        ASSERT_TRUE(Pump([&] {
            for (auto* one : dash->GetGremlinAll()->GetGremlinOneArray(false))
                if (one->GetId() == 7001) card = one;
            return card != nullptr;
        }, 30s));
        TapOn(card->GetView()->m_button.Get());
        auto* manage = gremlinScene->GetManage();
        ASSERT_TRUE(Pump([&] { return manage->IsShow() && engine::net::Http().ActiveCount() == 0; }, 30s));
        Settle();
        auto* designWindow = manage->GetDesignPanel();
        // The slot of a gremlin with a fitting pendant opens the popup; the cast below gives null
        // for a window of another kind, which the wait then reports.
        TapOn(designWindow->GetPendantOne()->m_button.Get());
        auto* popup = dynamic_cast<PendantEquipWindow*>(designWindow->GetPendantEquip());
        ASSERT_TRUE(Pump([&] { return popup && popup->IsShow(); }, 30s)) << "no pendant popup";
        Stop("gremlin pendant popup");
        auto* other = popup->FindOne(7506);
        ASSERT_NE(other, nullptr);
        TapOn(other->GetView()->m_button.Get());
        World().Step(2);
        // Switching asks first, with the worn pendant and 7506 side by side. The comparison is
        // closed without a change, and then the popup under it.
        TapButton(popup->GetView()->m_btnSwitchOne.Get());
        auto* confirm = popup->GetConfirm();
        ASSERT_TRUE(Pump([&] { return confirm->IsShow(); }, 30s));
        Stop("gremlin pendant comparison");
        TapOn(confirm->GetView()->m_closeButton.Get());
        ASSERT_TRUE(Pump([&] { return !confirm->IsShow(); }, 30s));
        TapOn(popup->GetView()->m_closeButton.Get());
        ASSERT_TRUE(Pump([&] { return !popup->IsShow(); }, 30s));
    }
};

TEST_F(GremlinItemsWalkTest, TheEquipPendantPartAndExchangeWindowsShowReadableLabelsWithinTheScreen) {
    SignInToLobby();
    PutAwayEntryWindows();
    GremlinEquipScreens();
    GremlinSceneItemScreens();
    // Two stops in the equip window and six in the gremlin scene. The path has no optional part,
    // so the count is exact.
    EXPECT_EQ(visited.size(), 8u);
    EXPECT_TRUE(audit.Findings().empty()) << audit.Findings().size() << " finding(s):\n" << audit.Report();
}

// The hero gremlin list over the manage view's panels: the battle slot of Ysolde's hero (9002, wearing
// gremlin 7001) with that gremlin chosen, then the support slot; built from its prefab since no flow opens it.
class HeroGremlinWalkTest : public HeroManageWalkTest {};

TEST_F(HeroGremlinWalkTest, TheGremlinListShowsReadableLabelsWithinTheScreen) {
    using Norvik::Hero::HeroGremlinOwn;
    using Norvik::Hero::HeroGremlinOwnOne;
    SignInToLobby();
    PutAwayEntryWindows();
    // Leaves the manage view open as the ground for the lists and has already made three stops.
    HeroManageScreens();
    auto [scene, kind] = Norvik::SceneLoader::GetActive();
    auto& canvas = scene->CreateUIObject("GremlinCanvas");
    canvas.AddComponent<engine::Canvas>().SetSortingOrder(110);
    // Two prefabs of one panel class, so one body walks both. The address also serves as the name
    // of the stop and as the trace of a failure.
    for (const char* address : {HeroGremlinOwn::kBattleAddress, HeroGremlinOwn::kSupportAddress}) {
        SCOPED_TRACE(address);
        auto* go = engine::AssetSystem::Get().Instantiate(address, &canvas);
        ASSERT_NE(go, nullptr);
        auto* panel = go->GetComponent<HeroGremlinOwn>();
        panel->Show();
        // The cells aren't there right after `Show`, so the panel is asked whether it has been
        // built before one of them is searched for.
        ASSERT_TRUE(Pump([&] { return panel->IsBuilt(); }, 30s));
        World().Step(2);
        HeroGremlinOwnOne* one = nullptr;
        // Any active cell will do here; a list without one fails the assert, and `one` is then not
        // used.
        ASSERT_TRUE(panel->FindOneInChildren([](const HeroGremlinOwnOne& c) { return c.gameObject().activeSelf(); }, false, one));
        TapOn(one->ClickButton());
        World().Step(2);
        EXPECT_TRUE(panel->GetView()->m_optionArray[0].root->activeSelf());
        Stop(address);
        // Closed at the end of each round, so the support list isn't drawn over the battle list.
        panel->Close();
    }
    // Three stops of `HeroManageScreens` and one for each of the two addresses.
    EXPECT_EQ(visited.size(), 5u);
    EXPECT_TRUE(audit.Findings().empty()) << audit.Findings().size() << " finding(s):\n" << audit.Report();
}


// The gremlin maker with a rare egg, tonic and tube in stock: the empty incubator, the ingredient popup, the
// chosen recipe, the countdown, the finished egg, the result after the birth; then the maker's part strip
// and the reward window, built from their prefabs since no flow opens them.
class GremlinMakerWalkTest : public ScreenWalkTest {
protected:
    void SetUp() override {
        ScreenWalkTest::SetUp();
        const fs::path world = m_dir / "world";
        fs::copy(standin::SampleWorldFolder(), world, std::filesystem::copy_options::recursive);
        // The sample world's egg would open the maker on its countdown: the walk starts from an empty incubator.
        auto replies = engine::json::Parse(R"({"InventoryItemList": {"item": [{"item_id": 1031, "item_cnt": 4}, {"item_id": 1131, "item_cnt": 7},
                                 {"item_id": 1231, "item_cnt": 4}]}})");
        // The sample's gremlin reply is read back and edited instead of written anew, so the other
        // gremlins stay as they are.
        auto sample = engine::json::Parse(engine::fs::ReadAll(world / "replies" / "gremlins.json").value_or("{}"));
        auto gremlins = sample->as_object()["GremlinInfoList"];
        auto& list = gremlins.as_object()["gremlin"].as_array();
        // Drops the entries whose status is `I`, the egg in the incubator. The list belongs to the
        // copy in `gremlins`, which is then put into the replacement reply; the sample object it
        // came from stays whole.
        list.erase(std::remove_if(list.begin(), list.end(), [](const auto& g) { return g.as_object().at("status").as_string() == "I"; }),
                   list.end());
        replies->as_object()["GremlinInfoList"] = gremlins;
        engine::fs::WriteAll(world / "replies" / "zz-maker-walk.json", engine::json::Serialize(*replies));
        server.reset();
        StartServer(world);
    }
};

TEST_F(GremlinMakerWalkTest, EveryMakerScreenShowsReadableLabelsWithinTheScreen) {
    using Norvik::Gremlin::GremlinMakerScene;
    SignInToLobby();
    PutAwayEntryWindows();
    auto* lobby = World().FindObjectOfType<Norvik::Lobby::MainScene>();
    // The scene is asked of the game controller directly, with the lobby as the scene to leave; no
    // menu button is tapped.
    ASSERT_TRUE(Norvik::GameController::Instance()->ChangeSceneAsync(*lobby, Norvik::SceneKind::GremlinMaker));
    GremlinMakerScene* maker = nullptr;
    // `maker` is assigned inside the condition. It is null until the scene exists and points to
    // the shown one when the wait ends.
    ASSERT_TRUE(Pump([&] { return (maker = World().FindObjectOfType<GremlinMakerScene>()) && maker->IsShown(); }));
    Stop("GremlinMaker assembling");
    auto* design = maker->GetDesign();
    auto* incubator = maker->GetIncubator();
    // Each ingredient takes the same path: touch its socket, deploy what the popup has chosen, let
    // it settle. One stop at the popup is enough and is made at the last of the three.
    for (auto* slot : {design->GetPartEgg(), design->GetPartTonic(), design->GetPartTube()}) {
        // A touch where the slot's socket stands on the machine.
        const auto at = incubator->m_camera->WorldToScreenPoint(slot->transform().position());
        engine::testing::TapAt(World(), {at.x, at.y});
        ASSERT_TRUE(Pump([&] { return incubator->GetPartsEquip()->IsShow(); }));
        if (slot == design->GetPartTube()) Stop("GremlinPartsEquipWindow");
        // Deploying is called on the popup directly. Thirty frames, half a second of the game's
        // clock, pass before the next socket is touched.
        incubator->GetPartsEquip()->OnClick_Deploy();
        World().Step(30);
    }
    Stop("GremlinMaker recipe");
    TapOn(maker->GetInfo()->GetView()->BtnStartOne()->Button());
    // The incubation is taken as running when the info panel is up, the machine has stopped taking
    // touches by ray and no call is open.
    ASSERT_TRUE(Pump([&] { return maker->GetInfo()->IsShow() && !incubator->TouchByRaycast() && engine::net::Http().ActiveCount() == 0; }));
    Stop("GremlinMaker incubating");
    // The remaining time is set to zero in the client's own record, so the walk needn't wait for
    // the egg.
    Norvik::Player::PlayerSelect::Instance().GremlinHatch.Value()->remain_time = 0;
    ASSERT_TRUE(Pump([&] { return maker->IsDoneHatching(); }));
    Stop("GremlinMaker finished");
    TapOn(maker->GetInfo()->GetView()->BtnEndOne()->Button());
    // The result counts as complete once any touch would close it, and the stop waits for that
    // point of the birth.
    ASSERT_TRUE(Pump([&] { return maker->IsCloseAnyTouch(); }));
    Stop("GremlinMaker result");

    auto& canvas = World().Scenes().GetActiveScene()->CreateUIObject("MakerCanvas");
    canvas.AddComponent<engine::Canvas>().SetSortingOrder(110);
    auto* stripGo = engine::AssetSystem::Get().Instantiate(Norvik::Gremlin::GremlinPartsOwnWindow::kPrefabAddress, &canvas);
    ASSERT_NE(stripGo, nullptr);
    auto* strip = stripGo->GetComponent<Norvik::Gremlin::GremlinPartsOwnWindow>();
    strip->Show();
    // The strip shows the parts for the chosen slot and learns of the choice by notification. It
    // is forced, so that the strip hears of it even if the tonic's slot is the one already chosen.
    Norvik::Player::PlayerSelect::Instance().GremlinMakerDesignOne.SetValueAndForceNotify(engine::Ref<Norvik::Gremlin::GremlinMakerDesignOne>(design->GetPartTonic()));
    ASSERT_TRUE(Pump([&] { return !strip->GetOneArray(false).empty(); }));
    // A single kind of tonic is in stock, so the strip has one cell.
    EXPECT_EQ(strip->GetOneArray(false).size(), 1u);
    Stop("GremlinPartsOwnWindow");
    strip->Close();
    auto* rewardGo = engine::AssetSystem::Get().Instantiate(Norvik::Gremlin::RewardItemWindow::kPrefabAddress, &canvas);
    auto* reward = rewardGo->GetComponent<Norvik::Gremlin::RewardItemWindow>();
    // Two frames let the new window start up before it is given its title and items.
    World().Step(2);
    reward->SetTitle(Norvik::TermLookup::GetValue("info_gremlin"));
    reward->SetItems({{1031, 2}, {1131, 1}});
    reward->Show();
    Stop("RewardItemWindow");
    // Six stops in the maker itself, the popup included, and one for each of the two windows built
    // here.
    EXPECT_EQ(visited.size(), 8u);
    EXPECT_TRUE(audit.Findings().empty()) << audit.Findings().size() << " finding(s):\n" << audit.Report();
}

// The technology screens: the panel from the science dashboard with its fleet and weapon trees, the
// research window of an open technology with its comparison block and drop-down, and the alien and
// comparison windows, built from their prefabs over a tapped navigator cell (the navigator opens them).
class TechnologyWalkTest : public ScreenWalkTest {};

TEST_F(TechnologyWalkTest, TheTechnologyScreensShowReadableLabelsWithinTheScreen) {
    using namespace Norvik::Science;
    SignInToLobby();
    PutAwayEntryWindows();
    auto* menu = World().FindObjectOfType<Norvik::Lobby::MainMenuMainOwn>();
    ASSERT_TRUE(menu && menu->ScienceOne());
    TapOn(menu->ScienceOne()->Button());
    // The shown scene isn't enough: the technology card of its dashboard has to be active too,
    // since it is tapped next.
    ASSERT_TRUE(Pump([&] {
        auto* science = World().FindObjectOfType<ScienceScene>();
        return science && science->IsShown() && science->GetDashBoard()->GetTechnologyOne()->gameObject().activeInHierarchy();
    }));
    auto* science = World().FindObjectOfType<ScienceScene>();
    Settle();
    TapOn(science->GetDashBoard()->GetTechnologyOne()->GetView()->m_btnSelect.Get());
    auto* panel = dynamic_cast<TechnologyPanelWindow*>(science->GetTechnologyPanel());
    ASSERT_NE(panel, nullptr);
    // The tree is laid out over some frames, so the wait also asks that the layout has ended and
    // that node 1101 exists.
    ASSERT_TRUE(Pump([&] { return panel->IsShow() && !panel->GetOwn()->IsLayingOut() && panel->GetOwn()->GetOneOrNull(1101); }));
    Stop("technology panel");
    TapOn(panel->GetOneOrNull(TreeKind::Tech_Weapon)->m_view->m_button.Get());
    // Node 2136 belongs to the tree just chosen, so finding it shows that the weapon tree has
    // taken the place of the fleet tree.
    ASSERT_TRUE(Pump([&] { return !panel->GetOwn()->IsLayingOut() && panel->GetOwn()->GetOneOrNull(2136); }));
    Stop("technology panel, repeater tree");
    TapOn(panel->GetOwn()->GetOneOrNull(2111)->m_view->m_button.Get());
    auto* research = panel->GetOwn()->GetUpgrade();
    ASSERT_TRUE(Pump([&] { return research->IsShow(); }));
    Stop("research window");
    // The comparison unfolds inside the research window and is no window of its own. `Stop` can
    // follow the tap directly, as its settle gives the block time.
    TapButton(research->GetView()->m_compareButton.Get());
    Stop("research window, comparison block");
    TapOn(research->m_compareSelect->m_view.m_button.Get());
    Stop("research window, comparison drop-down");
    TapOn(research->GetView()->m_closeButton.Get());
    ASSERT_TRUE(Pump([&] { return !research->IsShow(); }));

    auto [scene, kind] = Norvik::SceneLoader::GetActive();
    auto& canvas = scene->CreateUIObject("AlienCanvas");
    canvas.AddComponent<engine::Canvas>().SetSortingOrder(110);
    // Stands in for a cell of the navigator. It is tapped before the alien window is built, so the
    // technology is chosen the way the navigator would have left it.
    auto& cell = TechnologyOne::Build(*scene, &canvas, {-700, 300, 150, 150});
    cell.SetData(2171);
    TapOn(cell.m_view->m_button.Get());
    auto* go = engine::AssetSystem::Get().Instantiate(TechnologyAlienUpgradeWindow::kPrefabAddress, &canvas);
    ASSERT_NE(go, nullptr);
    auto* alien = go->GetComponent<TechnologyAlienUpgradeWindow>();
    alien->SetInfo(2171);
    alien->Show({}, true);
    Stop("alien window");
    TapOn(alien->GetView()->m_compareButton.Get());
    ASSERT_TRUE(Pump([&] { return alien->GetCompare()->IsShow(); }));
    Stop("comparison window");
    // Five stops from the panel to the drop-down and two for the windows built by hand; none is
    // optional.
    EXPECT_EQ(visited.size(), 7u);
    EXPECT_TRUE(audit.Findings().empty()) << audit.Findings().size() << " finding(s):\n" << audit.Report();
}

// The science scene of an empire at level 10: the dashboard, the reinforcement panel with each category's
// chains and the upgrade window of the building chain, reached through their own buttons.
class ScienceWalkTest : public ScreenWalkTest {
protected:
    void SetUp() override {
        ScreenWalkTest::SetUp();
        server.reset();
        // No reply is replaced. The copy is needed because `player.json` is edited in it.
        const fs::path world = CopyWorld({});
        std::string player = engine::fs::ReadAll(world / "player.json").value_or("");
        // `format_first_only` changes the first match alone, so other entries with level 5 further
        // down the file keep theirs.
        player = std::regex_replace(player, std::regex(R"("level": 5,)"), R"("level": 10,)", std::regex_constants::format_first_only);
        engine::fs::WriteAll(world / "player.json", player);
        StartServer(world);
    }
};

TEST_F(ScienceWalkTest, TheScienceDashboardReinforcementPanelAndUpgradeWindowShowReadableLabels) {
    using namespace Norvik::Science;
    SignInToLobby();
    PutAwayEntryWindows();
    auto* mainMenu = World().FindObjectOfType<Norvik::Lobby::MainMenuMainOwn>();
    ASSERT_TRUE(mainMenu && mainMenu->ScienceOne());
    TapOn(mainMenu->ScienceOne()->Button());
    // A lambda, so the scene can be polled while it doesn't exist yet and is found again at each
    // later use.
    auto scene = [&] { return World().FindObjectOfType<ScienceScene>(); };
    ASSERT_TRUE(Pump([&] { return scene() && scene()->IsShown(); }, 30s)) << "the science scene never showed";
    Stop("science dashboard");
    auto* board = scene()->GetDashBoard();
    // With the level raised to 10 in `SetUp`, the reinforcement card has to be without its lock;
    // the tap on it comes next.
    EXPECT_FALSE(board->GetReinforceOne()->GetView()->m_lockRoot->activeSelf());
    TapOn(board->GetReinforceOne()->GetView()->m_btnSelect.Get());
    auto& panel = *scene()->GetReinforcePanel();
    ASSERT_TRUE(Pump([&] { return panel.IsShow() && panel.GetSelectedOwn(); }, 30s));
    Stop("reinforcement buildings");
    // The buildings are selected when the panel opens and were the stop before. The loop taps the
    // cards of the other two categories, which it finds by kind and not by place.
    for (auto kind : {TreeKind::Reinforce_Weapon, TreeKind::Reinforce_Fleet}) {
        for (auto& card : panel.m_cards)
            if (card->GetKind() == kind) TapOn(card->m_view->m_button.Get());
        Settle();
        EXPECT_EQ(panel.GetSelectedOwn()->GetKind(), kind);
        Stop(kind == TreeKind::Reinforce_Weapon ? "reinforcement weapons" : "reinforcement fleets");
    }
    // Back to the buildings, since the upgrade window is asked of the building chain below and
    // cell 0 has to be one of its cells.
    for (auto& card : panel.m_cards)
        if (card->GetKind() == TreeKind::Reinforce_Building) TapOn(card->m_view->m_button.Get());
    Settle();
    TapOn(panel.GetOneOrNullByIndex(0)->GetButton());
    auto& upgrade = *panel.GetOwn(TreeKind::Reinforce_Building)->GetUpgradeWindow();
    ASSERT_TRUE(Pump([&] { return upgrade.IsShow(); }, 30s));
    Stop("reinforcement upgrade");
    EXPECT_EQ(upgrade.GetView()->m_title->text(), "Gold mining");
    EXPECT_GE(visited.size(), 5u);
    EXPECT_TRUE(audit.Findings().empty()) << audit.Findings().size() << " finding(s):\n" << audit.Report();
}

// The recruitment scene from the lobby's recruit menu: the four tabs, the mileage guide, the rates window,
// a ten-hero recruit's cards and the reveal of one of them, in both its modes.
class RecruitWalkTest : public ScreenWalkTest {
protected:
    Norvik::Hero::HeroRecruitScene* Recruit() { return World().FindObjectOfType<Norvik::Hero::HeroRecruitScene>(); }

    void RecruitScreens() {
        auto* mainMenu = World().FindObjectOfType<Norvik::Lobby::MainMenuMainOwn>();
        ASSERT_TRUE(mainMenu && mainMenu->HeroHireOne());
        TapOn(mainMenu->HeroHireOne()->Button());
        ASSERT_TRUE(Pump([&] { return Recruit() && Recruit()->IsShown() && !Norvik::GameController::Instance()->IsChangingScene(); }, 30s))
            << "the recruitment scene never showed";
        auto& ticket = *Recruit()->GetTicket();
        auto& tabs = *ticket.GetTapView();
        // The friendship tab is the one open on entry, so it needs no tap.
        Stop("recruit friendship tab");
        for (auto [tab, name] : {std::pair{tabs.m_btnNormalTicket.Get(), "recruit normal tab"},
                                 std::pair{tabs.m_btnAdvanceTicket.Get(), "recruit advanced tab"},
                                 std::pair{tabs.m_btnSpecialTicket.Get(), "recruit special tab"}}) {
            TapOn(tab);
            Stop(name);
        }
        auto& mileage = *ticket.GetMileageView();
        TapButton(mileage.m_btnQuestion.Get());
        Stop("recruit mileage guide");
        // The guide lies in the mileage view and has a close button of its own; it has to go
        // before the rates button is tapped.
        TapButton(mileage.m_btnGuideClose.Get());
        TapButton(mileage.m_btnRecruitInfo.Get());
        ASSERT_TRUE(Pump([&] { return Recruit()->GetInfo()->IsShow(); }));
        Stop("recruit rates");
        TapButton(Recruit()->GetInfo()->m_closeButton.Get());
        ASSERT_TRUE(Pump([&] { return !Recruit()->GetInfo()->IsShow(); }));

        // The loop above ended on the special tab, and the ten-hero ticket stands on the normal
        // one.
        TapOn(tabs.m_btnNormalTicket.Get());
        TapButton(ticket.GetNormalPanel()->GetOneOrNull(Norvik::Hero::HeroRecruitTicketKind::Normal_Ten_Ticket)->m_button.Get());
        ASSERT_TRUE(Pump([&] { return Confirm() != nullptr; }));
        Stop("recruit confirmation");
        TapButton(Confirm()->GetBtnOk());
        auto& cards = *Recruit()->GetCard();
        // The cards are dealt before they can be turned. With the opening over and the skip button
        // visible, the stop isn't made in the middle of the dealing.
        ASSERT_TRUE(Pump([&] { return cards.IsShow() && !cards.IsOpening && cards.GetView()->m_btnSkip->IsVisible(); }, 30s));
        Stop("recruit cards");
        auto& open = *Recruit()->GetOpen();
        // Card 2 is turned by hand, which opens the reveal. The skip further down turns the others
        // at once.
        TapOn(cards.GetOneByIndex(2)->m_view->m_button.Get());
        ASSERT_TRUE(Pump([&] { return open.IsShow() && !open.IsOpening; }, 30s));
        Stop("recruit reveal");
        TapButton(open.m_closeButton.Get());
        TapButton(cards.GetView()->m_btnSkip.Get());
        // The complete button appears when the cards have been turned and is the sign that the
        // skip has run through.
        ASSERT_TRUE(Pump([&] { return cards.GetView()->m_btnComplete->IsVisible(); }, 30s));
        Stop("recruit cards turned");
        // Card 5 was turned by the skip, so the same window now opens in its other mode, as a
        // detail. Here its visible close button tells that it is ready.
        TapOn(cards.GetOneByIndex(5)->m_view->m_button.Get());
        ASSERT_TRUE(Pump([&] { return open.IsShow() && open.m_closeButton->IsVisible(); }, 30s));
        Stop("recruit detail");
        TapButton(open.m_closeButton.Get());
        TapButton(cards.GetView()->m_btnComplete.Get());
        ASSERT_TRUE(Pump([&] { return !cards.IsShow(); }));
        Stop("recruit after the cards");
    }
};

TEST_F(RecruitWalkTest, EveryRecruitmentScreenShowsReadableLabelsWithinTheScreen) {
    SignInToLobby();
    PutAwayEntryWindows();
    RecruitScreens();
    // Twelve is the number of stops on the path, so a single one left out fails the test.
    EXPECT_GE(visited.size(), 12u);
    EXPECT_TRUE(audit.Findings().empty()) << audit.Findings().size() << " finding(s):\n" << audit.Report();
}

// The battle scene of a race battle entered from the lobby: the field with both sides' cards, the pause
// panel and the skip question, then on to the race war the tile belongs to.
class BattleWalkTest : public ScreenWalkTest {};

TEST_F(BattleWalkTest, TheBattleSceneItsPausePanelAndSkipQuestionShowReadableLabels) {
    SignInToLobby();
    // The entry windows aren't put away. The battle is started by code and not by a tap, so it is
    // enough that no scene change is running.
    ASSERT_TRUE(Pump([] { return !Norvik::GameController::Instance()->IsChangingScene(); }));
    ASSERT_TRUE(battletest::StartRaceBattle(World()));
    auto scene = [&] { return World().FindObjectOfType<Norvik::War::WarBattleScene>(); };
    ASSERT_TRUE(Pump([&] { return scene() && scene()->m_control->activeInHierarchy(); }, 30s));
    // `Look` and not `Stop`: a settle would let the battle run on while its first field is to be
    // looked at.
    Look("battle field");
    EXPECT_EQ(scene()->m_info->m_view->m_my.name->text(), Norvik::Player::PlayerEmpire::Instance()->GetInfo()->name);
    EXPECT_FLOAT_EQ(scene()->m_myHeroOwn->GetOne(0)->View()->m_shipGageCur->fillAmount(), 1);
    // The start banner opens the HUD's info bar, which counts the player's 12 + 8 ships up.
    ASSERT_TRUE(Pump([&] { return scene()->m_info->m_view->m_my.fleetAmount->text() == "20"; }, 30s));
    Look("battle HUD");
    EXPECT_EQ(scene()->m_info->m_view->m_enemy.fleetAmount->text(), "11");
    TapOn(scene()->m_btnPause.Get());
    // With the pause panel up the full stop with its settle can be used again.
    Stop("battle pause panel");
    EXPECT_EQ(scene()->m_pause->GetComponentInChildren<engine::Text>()->text(), Norvik::TermLookup::GetValue("info_war_pause"));
    // The battle is resumed first, and the skip is asked of the running battle.
    TapOn(scene()->m_btnStart.Get());
    TapOn(scene()->m_btnSkip.Get());
    ASSERT_TRUE(Pump([&] { return Confirm() != nullptr; }));
    Stop("battle skip question");
    EXPECT_EQ(Confirm()->GetNoteLabel()->text(), Norvik::TermLookup::GetValue("msg_war_skipwarshowresult"));
    TapButton(Confirm()->GetBtnOk());
    // The race record carries the empire's record: the summary and the reward cards, then the experience.
    auto window = [&] { return World().FindObjectOfType<Norvik::War::WarBattleResultWindow>(true); };
    // The window can be found while it is inactive, so its showing is asked for separately.
    // `window` looks it up at each call.
    ASSERT_TRUE(Pump([&] { return window() && window()->IsShow(); }, 30s));
    RewardCardsAndExperience(*window(), "race battle result and reward cards", "race battle experience cards");
    // The helper's asserts end the helper alone; this keeps the test from waiting another 30
    // seconds for a scene that can't come.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Pump([&] {
        return Norvik::SceneLoader::IsActiveScene(Norvik::SceneKind::WarRace) && !Norvik::GameController::Instance()->IsChangingScene();
    }, 30s)) << "the battle never returned to the race war";
    EXPECT_GE(visited.size(), 5u);
    EXPECT_TRUE(audit.Findings().empty()) << audit.Findings().size() << " finding(s):\n" << audit.Report();
}

// The gremlin scene over the sample world's seven gremlins (an egg among them) in ten slots: the
// dashboard, the slot purchase, the hatching question, the manage view with an option's detail, the
// pendant slot's refusal, and the release question and result.
class GremlinWalkTest : public ScreenWalkTest {};

TEST_F(GremlinWalkTest, EveryGremlinScreenShowsReadableLabelsWithinTheScreen) {
    using namespace Norvik::Gremlin;
    SignInToLobby();
    PutAwayEntryWindows();
    auto* mainMenu = World().FindObjectOfType<Norvik::Lobby::MainMenuMainOwn>();
    ASSERT_TRUE(mainMenu && mainMenu->GremlinOne());
    TapOn(mainMenu->GremlinOne()->Button());
    GremlinScene* scene = nullptr;
    ASSERT_TRUE(Pump([&] { return (scene = World().FindObjectOfType<GremlinScene>()) && scene->IsShown(); }, 30s)) << "no gremlin scene";
    Settle();
    Stop("gremlin dashboard");
    auto& list = *scene->GetDashBoard()->GetGremlinAll();
    EXPECT_EQ(list.GetView()->m_slotLabel->text(), "7/10");

    auto* common = Norvik::GameCommon::Instance();
    TapButton(list.GetView()->m_slotButton.Get());
    auto* extend = common->GetDlgExtendSlot().Get<Norvik::DialogExtendSlot>();
    ASSERT_TRUE(Pump([&] { return extend && extend->IsShow(); }, 30s)) << "no slot purchase dialog";
    Settle();
    Stop("gremlin slot purchase");
    EXPECT_EQ(extend->ItemNumber()->text(), "100");
    // Cancelled through the dialog's handler, so no slot is bought and the list stays at 7/10.
    extend->OnClick_Cancel();
    Settle();

    // Looked up by uid at each use, as the list can renew its cards; null if no active card has
    // the id.
    auto card = [&](std::int64_t uid) {
        GremlinAllOne* one = nullptr;
        list.FindGremlinOneInChildren(one, [uid](const GremlinAllOne& c) { return c.IsEqualId(uid); }, false);
        return one;
    };
    ASSERT_NE(card(7007), nullptr);
    // 7007 is the egg, whose card opens the hatching question instead of the manage view.
    TapOn(card(7007)->GetView()->m_button.Get());
    auto* confirm = common->GetDlgConfirm().Get<Norvik::DialogConfirm>();
    ASSERT_TRUE(Pump([&] { return confirm && confirm->IsShow(); }, 30s)) << "no hatching question";
    Settle();
    Stop("gremlin hatching question");
    TapOn(confirm->GetBtnClose());
    ASSERT_TRUE(Pump([&] { return !confirm->IsShow(); }, 30s));
    Settle();

    ASSERT_NE(card(7001), nullptr);
    TapOn(card(7001)->GetView()->m_button.Get());
    auto& manage = *scene->GetManage();
    // The dashboard has to have gone as well, or its labels would be audited together with those
    // of the manage view.
    ASSERT_TRUE(Pump([&] { return manage.GetGremlinOwn()->IsShow() && !scene->GetDashBoard()->IsShow(); }, 30s)) << "no manage view";
    Settle();
    Stop("gremlin manage");
    auto& info = *manage.GetInfoPanel()->GetView();
    TapOn(info.m_mainOption->View()->m_descButton.Get());
    Settle();
    Stop("gremlin option detail");
    // The detail has a close button of its own and is put away before the pendant slot is tapped.
    TapOn(info.m_mainOption->View()->m_closeButton.Get());

    TapOn(manage.GetDesignPanel()->GetPendantOne()->m_button.Get());
    Settle();
    Stop("gremlin pendant slot");
    // 7001's pendant fits it, so the slot opens the pendant popup; its close button puts it away.
    if (auto* popup = dynamic_cast<PendantEquipWindow*>(manage.GetDesignPanel()->GetPendantEquip()); popup && popup->IsShow()) {
        TapOn(popup->GetView()->m_closeButton.Get());
        ASSERT_TRUE(Pump([&] { return !popup->IsShow(); }, 30s));
        Settle();
    }

    // No gremlin screen places the balloon; it is built from its prefab over the side list's chosen cell.
    auto* balloonGo = engine::AssetSystem::Get().Instantiate(GremlinOwnBaloon::kSupportAddress, &manage.gameObject());
    ASSERT_NE(balloonGo, nullptr);
    auto* balloon = balloonGo->GetComponent<GremlinOwnBaloon>();
    balloon->Show({});
    // The balloon follows the chosen cell of the side list by notification. It is forced, because
    // 7001 may be the chosen one already and a plain set might then tell nobody.
    Norvik::Player::PlayerSelect::Instance().GremlinOwnOne.SetValueAndForceNotify(engine::Ref<GremlinOwnOne>(manage.GetGremlinOwn()->FindOwnOne(7001)));
    Settle();
    Stop("gremlin balloon");
    EXPECT_TRUE(Shown(balloon->GetView()->m_btnDeployOne.Get()));
    balloon->Close();

    // Releasing comes last, since this question is answered with yes and the other stops need the
    // gremlin.
    TapButton(info.m_liberlateButtonOne.Get());
    ASSERT_TRUE(Pump([&] { return confirm->IsShow(); }, 30s)) << "no release question";
    Settle();
    Stop("gremlin release question");
    TapButton(confirm->GetBtnOk());
    // Question and result share one dialog. `IsShow` alone could still mean the question, so the
    // wait asks for the result's view mode as well.
    ASSERT_TRUE(Pump([&] { return confirm->IsShow() && confirm->GetViewMode() == Norvik::ViewMode::ConfirmReclaim; }, 30s)) << "no release result";
    Settle();
    Stop("gremlin release result");
    TapButton(confirm->GetBtnOk());
    Settle();
    EXPECT_GE(visited.size(), 9u);
    EXPECT_TRUE(audit.Findings().empty()) << audit.Findings().size() << " finding(s):\n" << audit.Report();
}

// The science tree navigator from its button on the science screen: both roots, the technology kinds
// down to a hull leaf, the repeater leaf with its research window, the alien devices with the alien
// window, and the reinforcement kinds down to the building chains with their upgrade window.
class ScienceNavigatorWalkTest : public ScreenWalkTest {
protected:
    using Kind = Norvik::Science::ScienceTreeNodeKind;
    // Finds the item by kind among the active ones of a column. `return TapOn(...)` leaves after
    // the first match, which is allowed because both functions are void; coming past the loop
    // means that the column has no such item.
    void TapItem(Norvik::Science::ScienceTreeNode* node, Kind kind) {
        ASSERT_NE(node, nullptr);
        for (auto* item : node->GetItems())
            if (item->GetKind() == kind && item->gameObject().activeInHierarchy()) return TapOn(item->GetButton());
        FAIL() << "no item " << static_cast<int>(kind);
    }
    // Until no column of the navigator moves.
    void Idle() {
        // All columns are asked, because opening or folding one can move its neighbours, and a tap
        // on a moving column could miss its item.
        ASSERT_TRUE(Pump([&] {
            for (auto* node : World().FindObjectsOfType<Norvik::Science::ScienceTreeNode>())
                if (node->IsMoving()) return false;
            return true;
        }));
    }
    // A column slid left past a leaf shows its right part at the left edge; a tap there goes back.
    void TapEdge() {
        // Rests before the tap, so that the column's part stands at the fixed point, and after it,
        // so that the next tap meets columns at rest.
        Idle();
        engine::testing::TapAt(World(), {100, 520});
        Idle();
    }
    // Searches inactive children as well and returns the first leaf of the type whose own flag is
    // on. Callers use it after the leaf has been opened and assert on the result.
    template <class Leaf> static Leaf* ShownLeaf(Norvik::Science::ScienceTreeNode* node) {
        for (auto* leaf : node->gameObject().GetComponentsInChildren<Leaf>(true))
            if (leaf->gameObject().activeSelf()) return leaf;
        return nullptr;
    }
};

TEST_F(ScienceNavigatorWalkTest, TheNavigatorsColumnsLeavesAndWindowsShowReadableLabelsWithinTheScreen) {
    using namespace Norvik::Science;
    SignInToLobby();
    PutAwayEntryWindows();
    auto* menu = World().FindObjectOfType<Norvik::Lobby::MainMenuMainOwn>();
    ASSERT_TRUE(menu && menu->ScienceOne());
    TapOn(menu->ScienceOne()->Button());
    ASSERT_TRUE(Pump([&] {
        auto* science = World().FindObjectOfType<ScienceScene>();
        return science && science->IsShown() && science->GetDashBoard()->GetTechnologyOne()->gameObject().activeInHierarchy();
    }));
    auto* info = World().FindObjectOfType<ScienceInfo>();
    ASSERT_NE(info, nullptr);
    TapButton(info->m_btnNavigator.Get());
    Stop("navigator roots");
    // The columns are chained by `m_child`: root, kinds, sub-kinds, leaf. The pointers are taken
    // once, since the same columns serve each technology branch in turn.
    auto* tech = info->m_techNodeRoot.Get();
    auto* reinforce = info->m_reinforceNodeRoot.Get();
    auto* techList = tech->m_child.Get();
    auto* techSubList = techList->m_child.Get();
    auto* techLeaf = techSubList->m_child.Get();

    TapItem(tech, Kind::Tech);
    Stop("navigator, technology kinds");
    TapItem(techList, Kind::Tech_Fleet);
    Stop("navigator, ship kinds");
    TapItem(techSubList, Kind::Tech_Fleet_Body);
    Stop("navigator, hull leaf");
    // The way back takes two steps: the edge leaves the leaf, then a second tap on the open kind
    // folds its column. That puts the navigator at the technology kinds, where the next branch
    // starts.
    TapEdge();
    TapItem(techList, Kind::Tech_Fleet);
    Idle();

    TapItem(techList, Kind::Tech_Weapon);
    Stop("navigator, weapon kinds");
    TapItem(techSubList, Kind::Tech_Weapon_Repeater);
    Stop("navigator, repeater leaf");
    // One leaf column serves several branches, so the shown leaf is asked for after its branch has
    // been opened.
    auto* repeater = ShownLeaf<ScienceLeafTechnology>(techLeaf);
    ASSERT_NE(repeater, nullptr);
    TapOn(repeater->GetOneOrNull(2111));
    auto* research = repeater->m_techUpgradeWindow.Get();
    ASSERT_TRUE(Pump([&] { return research->IsShow(); }));
    Stop("navigator, research window");
    TapOn(research->GetView()->m_closeButton.Get());
    ASSERT_TRUE(Pump([&] { return !research->IsShow(); }));
    // The research window has to be closed before this, or it would lie over the edge; the same
    // two steps back as after the hull leaf follow.
    TapEdge();
    TapItem(techList, Kind::Tech_Weapon);
    Idle();

    TapItem(techList, Kind::Tech_Alien);
    Stop("navigator, alien kinds");
    TapItem(techSubList, Kind::Tech_Alien_Device);
    Stop("navigator, alien device leaf");
    // Asked for again and not taken from `repeater`, as the branch has changed since.
    auto* devices = ShownLeaf<ScienceLeafTechnology>(techLeaf);
    ASSERT_NE(devices, nullptr);
    TapOn(devices->GetOneOrNull(5701));
    auto* alien = devices->m_oneAlienUpgrade.Get();
    ASSERT_TRUE(Pump([&] { return alien->IsShow(); }));
    Stop("navigator, alien window");
    TapOn(alien->GetView()->m_cancelButton.Get());
    ASSERT_TRUE(Pump([&] { return !alien->IsShow(); }));
    TapEdge();
    TapItem(techList, Kind::Tech_Alien);
    Idle();
    // A further tap on the open root folds it. The reinforcement root was away meanwhile, and the
    // next line waits for it to come back.
    TapItem(tech, Kind::Tech);
    ASSERT_TRUE(Pump([&] { return reinforce->gameObject().activeSelf(); }));

    TapItem(reinforce, Kind::Reinforce);
    Stop("navigator, reinforcement kinds");
    auto* reinforceList = reinforce->m_child.Get();
    TapItem(reinforceList, Kind::Reinforce_Building);
    Stop("navigator, building chains");
    auto* buildings = ShownLeaf<ScienceLeafReinforce>(reinforceList->m_child.Get());
    ASSERT_NE(buildings, nullptr);
    auto* chain = buildings->GetOneOrNull(1101);
    ASSERT_NE(chain, nullptr);
    TapOn(chain->m_view->m_button.Get());
    auto* upgrade = buildings->m_reinforceOneUpgrade.Get();
    ASSERT_TRUE(Pump([&] { return upgrade->IsShow(); }));
    Stop("navigator, reinforcement upgrade window");
    TapButton(upgrade->GetView()->m_btnCancelOne.Get());
    ASSERT_TRUE(Pump([&] { return !upgrade->IsShow(); }));

    // The button that opened the navigator also closes it; the wait is for its root object to be
    // switched off.
    TapButton(info->m_btnNavigator.Get());
    ASSERT_TRUE(Pump([&] { return !info->m_navigator->activeSelf(); }));
    // Ten stops on the technology side, the roots included, and three on the reinforcement side.
    // No branch is optional.
    EXPECT_EQ(visited.size(), 13u);
    EXPECT_TRUE(audit.Findings().empty()) << audit.Findings().size() << " finding(s):\n" << audit.Report();
}

// The mission window with each tab, the drop-event exchange with its confirmation, and the daily rewards
// hub with each calendar, all from the lobby's side menu of the sample world.
class MissionWalkTest : public ScreenWalkTest {};

TEST_F(MissionWalkTest, TheMissionDropEventAndDailyHubWindowsShowReadableLabelsWithinTheScreen) {
    using namespace Norvik::Mail;
    SignInToLobby();
    PutAwayEntryWindows();
    auto* menu = World().FindObjectOfType<Norvik::Lobby::MainMenuSubOwn>();
    ASSERT_NE(menu, nullptr);

    TapOn(menu->m_mission->Button());
    MissionWindow* missions = nullptr;
    ASSERT_TRUE(Pump([&] {
        missions = World().FindObjectOfType<MissionWindow>();
        return missions && missions->IsFilled();
    }, 30s));
    // The names follow the order of the window's toggles and share the index `i`, so a further tab
    // needs a name here. The list of known look faults refers to stops by these names, so renaming
    // one brings its listed fault back.
    static const char* kTabs[] = {"missions daily", "missions weekly", "missions main", "missions commander"};
    for (int i = 0; i < MissionWindowView::kTabs; ++i) {
        auto* toggle = missions->m_view.m_toggles[static_cast<std::size_t>(i)].Get();
        // A tab that is switched off is passed over; the check after the loop asks at least for
        // the daily one.
        if (!toggle->gameObject().activeSelf()) continue;
        // The first tab is open on entry and is looked at without a tap.
        if (i > 0) TapOn(toggle);
        Stop(kTabs[i]);
    }
    EXPECT_GE(std::count(visited.begin(), visited.end(), std::string("missions daily")), 1);
    TapButton(missions->m_view.m_closeButton.Get());
    // The wait ends when the lookup finds no mission window any more. `missions` isn't used past
    // this point.
    ASSERT_TRUE(Pump([&] { return World().FindObjectOfType<MissionWindow>() == nullptr; }, 30s));

    TapOn(menu->m_event->Button());
    DropEventWindow* drop = nullptr;
    ASSERT_TRUE(Pump([&] {
        drop = World().FindObjectOfType<DropEventWindow>();
        // The window shows before its products need be there, so one product is part of the wait;
        // the first is tapped next.
        return drop && drop->IsShow() && !drop->Products(false).empty();
    }, 30s));
    Stop("drop-event exchange");
    TapOn(drop->Products(false).front()->m_view.m_button.Get());
    ASSERT_TRUE(Pump([&] { return Confirm() != nullptr; }, 30s));
    Stop("drop-event confirmation");
    // Answered with close, so nothing is exchanged.
    TapOn(Confirm()->GetBtnClose());
    ASSERT_TRUE(Pump([&] { return Confirm() == nullptr; }, 30s));
    TapButton(drop->m_closeButton.Get());
    ASSERT_TRUE(Pump([&] { return World().FindObjectOfType<DropEventWindow>() == nullptr; }, 30s));

    TapOn(menu->m_attendance->Button());
    DailyComplexWindow* hub = nullptr;
    ASSERT_TRUE(Pump([&] {
        hub = World().FindObjectOfType<DailyComplexWindow>();
        // The monthly tab is the one that the first stop is named after, so the wait asks for it
        // as well as for the window.
        return hub && hub->IsShow() && hub->m_view.m_attedanceOne->gameObject().activeSelf();
    }, 30s));
    Stop("daily hub monthly attendance");
    const std::pair<DailyComplexOne*, const char*> tabs[] = {{hub->m_view.m_newAttendanceOne.Get(), "daily hub new-player attendance"},
                                                             {hub->m_view.m_normalSubscribeOne.Get(), "daily hub contract"},
                                                             {hub->m_view.m_advSubscribeOne.Get(), "daily hub premium contract"}};
    for (const auto& [tab, screen] : tabs) {
        // Each of the three tabs has to be on offer in the sample world; a missing one ends the
        // test with its name.
        ASSERT_TRUE(tab->gameObject().activeSelf()) << screen;
        TapOn(tab->Toggle());
        Stop(screen);
    }
    TapButton(hub->m_view.m_btnClose.Get());
    ASSERT_TRUE(Pump([&] { return World().FindObjectOfType<DailyComplexWindow>() == nullptr; }, 30s));

    EXPECT_GE(visited.size(), 9u);
    EXPECT_TRUE(audit.Findings().empty()) << audit.Findings().size() << " finding(s):\n" << audit.Report();
}

} // namespace
} // namespace boottest

namespace boottest {
namespace {

// The mailbox over the sample world's mails (every type, every body form) and the inventory over its
// items, both opened from the lobby's side menu: each tab of the mailbox, a claim and its reward dialog,
// both main categories of the inventory, an item's detail and the reward of its use.
class MailWalkTest : public ScreenWalkTest {};

TEST_F(MailWalkTest, TheMailboxAndTheInventoryShowReadableLabelsWithinTheScreen) {
    using Norvik::Mail::InventoryDetailWindow;
    using Norvik::Mail::InventoryWindow;
    using Norvik::Mail::MailWindow;
    SignInToLobby();
    PutAwayEntryWindows();
    auto* menu = World().FindObjectOfType<Norvik::Lobby::MainMenuSubOwn>();
    ASSERT_NE(menu, nullptr);
    TapOn(menu->m_mail->Button());
    ASSERT_TRUE(Pump([&] {
        auto* w = World().FindObjectOfType<MailWindow>();
        return w && w->IsFilled() && engine::net::Http().ActiveCount() == 0;
    }, 30s)) << "the mailbox never filled";
    // Held by reference, as the window is kept across several stops and a claim. `IsFilled` was
    // waited for, so it isn't null here.
    engine::Ref<MailWindow> mail(World().FindObjectOfType<MailWindow>());
    Stop("mailbox, notices");
    TapOn(mail->View()->m_toggles[1].Get());
    Stop("mailbox, purchases");
    TapOn(mail->View()->m_toggles[2].Get());
    Stop("mailbox, content");
    // Back to the notices, because mail 1002 stands in that list.
    TapOn(mail->View()->m_toggles[0].Get());
    // The fourth notice lies below the list's view until the list is dragged up.
    ASSERT_TRUE(testsupport::DragIntoView(World(), *mail->TabOf(MailWindow::ViewMode::Manage).list.Get(), mail->GetOne(1002)->gameObject()));
    TapButton(mail->GetOne(1002)->View()->m_receive.Get());
    // The shared dialog is fetched once and serves a second time for the reward of the used item,
    // after the mailbox has closed.
    auto* dialog = Norvik::GameCommon::Instance()->GetDlgConfirm().Get<Norvik::DialogConfirm>();
    ASSERT_TRUE(Pump([&] { return dialog->IsShow(); }, 30s)) << "no reward dialog";
    Stop("mailbox reward");
    TapButton(dialog->GetBtnOk());
    ASSERT_TRUE(Pump([&] { return !dialog->IsShow(); }, 30s));
    // The mailbox has to be closed before the inventory's button in the side menu can be tapped.
    mail->Close({}, false);
    Settle();

    TapOn(menu->m_inventory->Button());
    ASSERT_TRUE(Pump([&] {
        auto* w = World().FindObjectOfType<InventoryWindow>();
        return w && w->IsFilled() && Shown(w);
    }, 30s)) << "the inventory never filled";
    engine::Ref<InventoryWindow> inventory(World().FindObjectOfType<InventoryWindow>());
    Stop("inventory, consumables");
    // Categories are addressed by their place: sub-tab 3 of main category 0 holds the boosters,
    // main category 1 the books. A new order of the tabs needs other numbers here.
    TapOn(inventory->m_mains[0]->m_sub->m_ones[3].Get());
    Stop("inventory, boosters");
    TapOn(inventory->m_mains[1].Get());
    Stop("inventory, books");
    TapOn(inventory->m_mains[0].Get());
    // The first category is filled again after the change, and a cell has to be there, since the
    // first one is opened next.
    ASSERT_TRUE(Pump([&] { return inventory->IsFilled() && !inventory->Cells(false).empty(); }, 30s));
    TapOn(inventory->Cells(false).front());
    ASSERT_TRUE(Pump([&] {
        auto* d = World().FindObjectOfType<InventoryDetailWindow>();
        return d && d->IsShow();
    }, 30s));
    Stop("item detail");
    TapButton(World().FindObjectOfType<InventoryDetailWindow>()->m_ok.Get());
    ASSERT_TRUE(Pump([&] { return dialog->IsShow(); }, 30s)) << "no use reward";
    Stop("item use reward");
    TapButton(dialog->GetBtnOk());
    // The detail window isn't closed by a button here; confirming the reward has to make it go.
    ASSERT_TRUE(Pump([&] { return World().FindObjectOfType<InventoryDetailWindow>() == nullptr; }, 30s));
    EXPECT_GE(visited.size(), 9u);
    EXPECT_TRUE(audit.Findings().empty()) << audit.Findings().size() << " finding(s):\n" << audit.Report();
}

// The war lobby from the lobby's battle menu, the target enemy window over it, and the ready room of a
// revenge fight with its support effects, booster and revenge support windows and the preset balloon.
class WarWalkTest : public ScreenWalkTest {};

TEST_F(WarWalkTest, TheWarLobbyTargetWindowAndReadyRoomShowReadableLabelsWithinTheScreen) {
    using namespace Norvik::War;
    SignInToLobby();
    PutAwayEntryWindows();
    auto* mainMenu = World().FindObjectOfType<Norvik::Lobby::MainMenuMainOwn>();
    ASSERT_TRUE(mainMenu && mainMenu->BattleOne());
    TapOn(mainMenu->BattleOne()->Button());
    auto lobby = [&] { return World().FindObjectOfType<WarSelectScene>(); };
    ASSERT_TRUE(Pump([&] { return lobby() && lobby()->IsShown(); }, 30s)) << "the war lobby never showed";
    Stop("war lobby");
    EXPECT_EQ(lobby()->GetSelect()->GetCampaign()->m_title->text(), Norvik::InfoTermTable::GetValue("info_campaign"));

    // The target window is built by code over the war lobby and given its enemy by hand, so the
    // walk doesn't depend on a fight that would lead to it.
    auto& target = WarTargetEnemyWindow::Build(*lobby()->gameObject().scene(), lobby()->GetSelect()->gameObject());
    target.SetInfo(WarTargetEnemyInfo::CreateByBountyNpc(8001));
    target.Show({}, false);
    Stop("target enemy window");
    EXPECT_EQ(target.m_view->m_name->text(), "Dread Corsair");
    // Closed again before the scene is changed.
    target.Close({}, false);
    Settle();

    // The ready room gets its fight from the shared situation, so header, own side and enemy are
    // set before the change of scene.
    auto& situation = Norvik::Player::PlayerWarSituation::Instance();
    situation.SetHeader(Norvik::Player::PlayerWarSituationHeader::CreateForRace(Norvik::Player::PlayerWarKind::RaceRevenge, 4242, 0));
    situation.SetMy(std::make_shared<Norvik::Player::PlayerWarSituationMy>());
    situation.SetEnemy(std::make_shared<Norvik::Player::PlayerWarSituationEnemyBounty>(8001));
    ASSERT_TRUE(Norvik::GameController::Instance()->ChangeSceneAsync(*lobby(), Norvik::SceneKind::WarSituationRoom));
    auto room = [&] { return World().FindObjectOfType<WarSituationRoomScene>(); };
    ASSERT_TRUE(Pump([&] { return room() && room()->IsShown(); }, 30s)) << "the ready room never showed";
    Stop("ready room");
    auto& ready = *room()->GetReady();
    EXPECT_EQ(ready.GetView()->m_startLabel->text(), Norvik::InfoTermTable::GetValue("msg_battle_start"));
    TapOn(ready.m_presetBaloon->m_btnBaloon.Get());
    Stop("preset balloon");
    // A second tap on the same button folds the balloon, so that it is out of the way of the
    // effect button.
    TapOn(ready.m_presetBaloon->m_btnBaloon.Get());
    TapOn(ready.GetView()->m_btnEffect.Get());
    auto& support = *ready.m_supportEffectPopUp.Get();
    ASSERT_TRUE(Pump([&] { return support.IsShow(); }, 30s));
    Stop("support effects");
    TapOn(support.m_boosterButton.Get());
    ASSERT_TRUE(Pump([&] { return support.m_boosterWindow->IsShow(); }, 30s));
    Stop("boosters");
    // The booster and revenge windows open over the support effects. The one is closed before the
    // button of the other is tapped.
    TapOn(support.m_boosterWindow->m_closeButton.Get());
    ASSERT_TRUE(Pump([&] { return !support.m_boosterWindow->IsShow(); }, 30s));
    TapOn(support.m_revengeButton.Get());
    ASSERT_TRUE(Pump([&] { return support.m_revengeWindow->IsShow(); }, 30s));
    Stop("revenge support");
    // Seven stops lie on this path, so one left out fails the test.
    EXPECT_GE(visited.size(), 7u);
    EXPECT_TRUE(audit.Findings().empty()) << audit.Findings().size() << " finding(s):\n" << audit.Report();
}

// The campaign, bounty hunt and raid scenes, entered the way the war lobby enters them: the chapter strip
// after a chapter opening with round 101's target window and the talk replays, a running hunt with its
// target window, and the raid list with its ranking.
class WarModesWalkTest : public ScreenWalkTest {
protected:
    void SetUp() override {
        ScreenWalkTest::SetUp();
        server.reset();
        // The seed gives the server a running hunt with three targets, one raid of the player's
        // own and one entry for the ranking. Without it the hunt and raid steps would have nothing
        // to tap; the campaign isn't seeded.
        StartServer(CopyWorld(boost::json::object{
            {"WarModesSeed", boost::json::object{{"bounty", boost::json::object{{"uid", 1}, {"status", "P"}, {"degree", 3}, {"pendant_id1", 9002},
                                                                              {"pendant_id2", 9003}, {"target_id1", 8001}, {"target_id2", 8001},
                                                                              {"target_id3", 8001}, {"free_count", 0}}},
                                                 {"raids", boost::json::array{boost::json::object{{"uid", 502}, {"raid_id", 7}, {"finder", "Commander"},
                                                                                                  {"remain_time", 3600000}, {"remain_num", 99},
                                                                                                  {"total_num", 99}, {"mine", true},
                                                                                                  {"request_time", 600000}, {"request", true}}}},
                                                 {"raid_history", boost::json::array{boost::json::object{
                                                                      {"hero_img_id", 1}, {"rank", 1}, {"name", "Captain Rook"}, {"level", 31},
                                                                      {"attack_count", 4}, {"total_damage", 125000}}}}}}}));
    }
    // Changes from whichever scene is active to the one of `kind` and gives its component, which
    // the caller names as `S`. It returns a value and so uses EXPECT, with null when there is no
    // scene to leave or none of type `S` was found.
    template <class S> S* EnterScene(Norvik::SceneKind kind) {
        auto* active = Norvik::SceneLoader::GetActive().first;
        Norvik::BaseScene* from = nullptr;
        // The controller wants the scene to leave as an object. Several `BaseScene`s may be live,
        // so the one is taken whose own scene is the active one.
        World().ForEachLiveObject([&](engine::GameObject& go) {
            if (auto* scene = go.GetComponent<Norvik::BaseScene>(); scene && go.scene() == active) from = scene;
        });
        EXPECT_NE(from, nullptr);
        if (!from) return nullptr;
        Norvik::GameController::Instance()->ChangeSceneAsync(*from, kind);
        S* found = nullptr;
        // The new scene's object can be found and shown while the change is still running, so the
        // end of the change is asked for too.
        EXPECT_TRUE(Pump([&] {
            found = World().FindObjectOfType<S>();
            return found && found->IsShown() && !Norvik::GameController::Instance()->IsChangingScene();
        }, 30s));
        return found;
    }
};

TEST_F(WarModesWalkTest, TheCampaignBountyAndRaidScreensShowReadableLabelsWithinTheScreen) {
    using namespace Norvik::War;
    SignInToLobby();
    PutAwayEntryWindows();
    auto* campaign = EnterScene<WarCampaignScene>(Norvik::SceneKind::WarCampaign);
    ASSERT_NE(campaign, nullptr);
    Stop("campaign chapters");
    TapOn(campaign->GetChapter()->GetIndex(0)->m_button.Get());
    // A new chapter opens with its talk, read through line by line as a reader does.
    auto talkShown = [&] {
        // The message has to be complete, so the stop isn't made on a line that is still being
        // written.
        for (auto* talk : World().FindObjectsOfType<Norvik::DialogTalk>())
            if (talk->IsShow() && talk->IsCompletedMessage()) return true;
        return false;
    };
    ASSERT_TRUE(Pump([&] { return talkShown(); }, 30s)) << "the new chapter opened without its talk";
    Stop("campaign chapter talk");
    // The condition works as well as asks: each turn reads the talk on, and the wait ends when the
    // chapter's opening is over.
    ASSERT_TRUE(Pump([&] {
        ReadTalkLine();
        return !campaign->GetChapter()->IsOpenning;
    }, 60s)) << "the chapter's talk never ended";
    Stop("campaign chapter opened");
    auto& rounds = *campaign->GetRound();
    TapOn(rounds.m_roundDescButton.Get());
    // The frame slides, and the open flag alone doesn't tell whether it has arrived. Both are
    // asked here and again for the closing below.
    ASSERT_TRUE(Pump([&] { return !rounds.IsFrameMoving() && rounds.m_isOpen; }));
    Stop("campaign chapter description");
    TapOn(rounds.m_roundDescButton.Get());
    ASSERT_TRUE(Pump([&] { return !rounds.IsFrameMoving() && !rounds.m_isOpen; }));
    TapOn(campaign->GetRound()->GetIndex(0)->m_button.Get());
    ASSERT_TRUE(Pump([&] { return campaign->GetTarget()->IsWindowShown(); }));
    Stop("campaign target");
    EXPECT_EQ(campaign->GetTarget()->GetShownName(), "Pirate Vex");
    // The target window is closed through the back-button stack and not by a tap on a button of
    // its own.
    Norvik::BackButtonStack::Instance()->Play();
    ASSERT_TRUE(Pump([&] { return !campaign->GetTarget()->IsWindowShown(); }));
    TapOn(campaign->GetChapter()->m_btnReplayBtn.Get());
    ASSERT_TRUE(Pump([&] { return campaign->GetReplay()->IsShown(); }));
    Stop("campaign talk replays");
    TapOn(campaign->GetReplay()->m_btnClose.Get());

    // The campaign scene is left here, so `campaign` and `rounds` aren't used any further.
    auto* bounty = EnterScene<WarBountyScene>(Norvik::SceneKind::WarBounty);
    ASSERT_NE(bounty, nullptr);
    Stop("bounty hunt");
    // A target has to be picked before OK leads to its window.
    TapOn(bounty->GetWanted()->m_oneArray[0]->m_btnClick.Get());
    TapOn(bounty->GetWanted()->m_btnOk.Get());
    ASSERT_TRUE(Pump([&] { return bounty->GetTargetEnemy()->IsWindowShown(); }));
    Stop("bounty target");
    Norvik::BackButtonStack::Instance()->Play();
    ASSERT_TRUE(Pump([&] { return !bounty->GetTargetEnemy()->IsWindowShown(); }));
    // No flow of the hunt opens the reward window; shown here as a screen would.
    auto& reward = *bounty->m_rewardWindow.Get();
    reward.SetInfo(Norvik::Player::PlayerBountyItem{101, 1});
    reward.Show({}, false);
    ASSERT_TRUE(Pump([&] { return reward.IsShow(); }));
    Stop("bounty reward window");
    // Closed before the next scene is entered.
    reward.Close({}, false);

    auto* raid = EnterScene<WarRaidScene>(Norvik::SceneKind::WarRaid);
    ASSERT_NE(raid, nullptr);
    // The list is built from the raid in the seed. An empty one means that the seed didn't arrive,
    // and element 0 is used right after the stop.
    ASSERT_FALSE(raid->GetApostle()->m_oneArray.empty());
    Stop("raid list");
    TapOn(raid->GetApostle()->m_oneArray[0]->m_view->m_btnRecord.Get());
    ASSERT_TRUE(Pump([&] { return raid->GetApostle()->m_warRaidRecordWindow->IsShow(); }));
    Stop("raid ranking");
    // Eleven stops: six in the campaign, three in the hunt and two in the raid scene.
    EXPECT_GE(visited.size(), 11u);
    EXPECT_TRUE(audit.Findings().empty()) << audit.Findings().size() << " finding(s):\n" << audit.Report();
}

} // namespace
} // namespace boottest

#include "chat/ChatChannelWindow.h"
#include "chat/ChatDashboardWindow.h"
#include "chat/UserProfileWindow.h"
#include "chat/UserSearchWindow.h"
#include "chat/WebSocketMgr.h"
#include "player/PlayerAccount.h"
#include "support/StandinChatClient.h"
#include "chat/BlockListWindow.h"
#include "chat/FriendChoiceWindow.h"
#include "chat/ShareFriendsWindow.h"
#include "chat/ShareTargetWindow.h"
#include "chat/UserReportWindow.h"
#include "player/PlayerFriend.h"

namespace boottest {
namespace {

// The chat dashboard from the HUD's chat button with a peer's race line, a whisper channel, the peer's
// profile from the line's portrait and the user search from the new-whisper button.
class ChatWalkTest : public ScreenWalkTest {};

TEST_F(ChatWalkTest, TheChatDashboardProfileAndSearchShowReadableLabelsWithinTheScreen) {
    using namespace Norvik::Chat;
    SignInToLobby();
    PutAwayEntryWindows();
    // The chat runs over a socket that opens some time after the sign-in, so it is waited for
    // before a peer is brought in.
    ASSERT_TRUE(Pump([&] { return WebSocketMgr::Instance() && WebSocketMgr::Instance()->IsOpen(); }, 30s));
    // The peer joins with the player's own side and channel, read from the server's record through
    // the access token, because its race line has to arrive in the room that the dashboard shows.
    const auto own = *server->Service().EmpireByAccessToken(Norvik::Player::PlayerAccount::Instance().AccessToken);
    testsupport::RawChatClient peer(*server, testsupport::MakeChatEmpire(*server, "Peer", own.side, own.channel));
    // A first frame from the server shows that the peer has been taken in before it sends
    // anything.
    ASSERT_TRUE(peer.Frame(0).has_value());

    TapOn(Norvik::GameCommon::Instance()->GetGameStatus()->m_view->ChatButton());
    // Searched among inactive objects too, as the dashboard can exist before it is shown; the wait
    // then asks for the showing.
    auto* dashboard = World().FindObjectOfType<ChatDashboardWindow>(true);
    ASSERT_TRUE(Pump([&] { return dashboard->IsShow(); }, 30s));
    peer.Send(R"({"flag":5,"text":"hello","language_code":"en"})");
    // Kept beyond the wait: the portrait button of this line opens the peer's profile further
    // down, after the channels have been changed and changed back.
    ChatOne* line = nullptr;
    ASSERT_TRUE(Pump([&] {
        for (auto* one : dashboard->GetChatWindow()->GetAllOnes(false))
            if (one->View()->m_msgLabel->text() == "hello") line = one;
        return line != nullptr;
    }, 30s));
    Stop("chat dashboard, race");

    // A whisper goes by the receiver's name. On the player's side it makes a channel cell, which
    // is found by its kind and the sender's name.
    peer.Send(R"({"flag":9,"target_name":")" + own.name + R"(","text":"psst"})");
    ChatChannelOne* cell = nullptr;
    ASSERT_TRUE(Pump([&] { return (cell = dashboard->ChannelWindow()->FindOne(Norvik::Player::PlayerChatChannelKind::WHISPER, "Peer")); }, 30s));
    Stop("chat dashboard, new whisper");
    TapOn(cell->View()->m_button.Get());
    Stop("chat dashboard, whisper");
    // Back to the race channel, because the line with the peer's portrait belongs there.
    TapOn(dashboard->ChannelWindow()->m_view->m_raceButton.Get());
    Stop("chat dashboard, back to race");

    auto* profile = Norvik::GameCommon::Instance()->GetUserProfileWindow().Get<UserProfileWindow>();
    TapOn(line->View()->GetBtnOther());
    ASSERT_TRUE(Pump([&] { return profile->IsShow(); }, 30s));
    Stop("user profile");
    TapButton(profile->m_btnClose.Get());
    ASSERT_TRUE(Pump([&] { return !profile->IsShow(); }, 30s));

    TapButton(dashboard->ChannelWindow()->m_view->m_btnPrivate.Get());
    auto* search = World().FindObjectOfType<SearchUserWindow>(true);
    ASSERT_TRUE(Pump([&] { return search->IsShow(); }, 30s));
    Stop("user search");
    TapButton(search->View()->m_btnCancel.Get());
    ASSERT_TRUE(Pump([&] { return !search->IsShow(); }, 30s));

    // Four stops on the dashboard, the profile and the search.
    EXPECT_EQ(visited.size(), 6u);
}

// The chat's small windows: the share window from the hero design panel's share button and its friend
// picker, the block list over the sample world's blocked players, the friend choice over the own friends,
// and the user report as the profile opens it.
class ChatWindowsWalkTest : public HeroDesignWalkTest {};

TEST_F(ChatWindowsWalkTest, TheShareBlockListFriendChoiceAndReportWindowsShowReadableLabelsWithinTheScreen) {
    using namespace Norvik::Chat;
    SignInToLobby();
    PutAwayEntryWindows();
    auto [scene, kind] = Norvik::SceneLoader::GetActive();
    // The hero design panel lies below the persistent popups, as the scenes' canvases do: the share window
    // opens over it. The chat's own windows lie above them, as the chat dashboard's windows do.
    auto& heroCanvas = scene->CreateUIObject("HeroCanvas");
    heroCanvas.AddComponent<engine::Canvas>().SetSortingOrder(-10);
    auto& canvas = scene->CreateUIObject("ChatCanvas");
    canvas.AddComponent<engine::Canvas>().SetSortingOrder(100);

    using Norvik::Hero::HeroDesignWindow;
    auto* design = BuildWindow<HeroDesignWindow>(heroCanvas, HeroDesignWindow::kPrefabAddress);
    ASSERT_NE(design, nullptr);
    // The panel reads its hero from the shared selection, so this comes before `Init`.
    Norvik::Player::PlayerSelect::Instance().Hero.SetValue(Norvik::Player::PlayerHero::Instance().GetInfoOrNullById(9005));
    design->Init();
    design->Show({}, true);
    PumpFigure(*design->GetView()->m_heroSingle.Get());
    TapButton(design->GetView()->m_shareButton.Get());
    auto* share = Norvik::GameCommon::Instance()->GetShareTargetWindow().Get<ShareTargetWindow>();
    ASSERT_NE(share, nullptr);
    ASSERT_TRUE(Pump([&] { return share->IsShow(); }, 30s)) << "the hero's share button opened no share window";
    // An empty payload would leave the window open with nothing to share, and its labels wouldn't
    // tell.
    EXPECT_FALSE(share->Payload().empty());
    Stop("share window");
    // The design panel goes, so the chat windows that follow are looked at alone.
    design->Close({}, false);
    Settle();
    TapButton(share->View().m_btnFriends.Get());
    // The picker belongs to the share window, which stays open below it and is closed after it.
    auto* picker = share->FriendsWindow();
    ASSERT_TRUE(Pump([&] { return Shown(picker); }, 30s));
    Stop("share friend picker");
    TapButton(picker->SubmitButton());
    ASSERT_TRUE(Pump([&] { return !Shown(picker); }, 30s));
    TapButton(share->View().m_btnCancel.Get());
    ASSERT_TRUE(Pump([&] { return !share->IsShow(); }, 30s));

    auto& bans = BanUsersWindow::Build(*canvas.scene(), &canvas);
    bans.Show({}, true);
    // The list has to hold at least one blocked player, since the first is tapped after the stop.
    ASSERT_TRUE(Pump([&] { return Shown(&bans) && !bans.Ones().empty(); }, 30s));
    Stop("block list");
    // Picking marks an entry and is a state of its own to look at; the list is then closed without
    // unblocking anyone.
    TapOn(bans.Ones().front()->Button());
    Stop("block list, one picked");
    TapButton(bans.CloseButton());
    ASSERT_TRUE(Pump([&] { return !Shown(&bans); }, 30s));

    auto& choice = ChoiceUsersWindow::Build(*canvas.scene(), &canvas);
    // The own friends are handed in by the caller, as the profile's or chat's openers would; the
    // window is shown after that.
    choice.SetInfos(Norvik::Player::PlayerFriend::Instance().GetInfoList(Norvik::Player::PlayerFriendListKind::Own));
    choice.Show({}, true);
    ASSERT_TRUE(Pump([&] { return Shown(&choice); }, 30s));
    Stop("friend choice");
    TapButton(choice.CloseButton());
    ASSERT_TRUE(Pump([&] { return !Shown(&choice); }, 30s));

    // This window is the shared one and isn't built here. It gets the reported name before it is
    // shown.
    auto* report = Norvik::GameCommon::Instance()->GetUserReportWindow().Get<UserReportWindow>();
    ASSERT_NE(report, nullptr);
    report->SetUserName("Halvard");
    report->Show({}, true);
    ASSERT_TRUE(Pump([&] { return report->IsShow(); }, 30s));
    Stop("user report");
    TapButton(report->CloseButton());
    ASSERT_TRUE(Pump([&] { return !report->IsShow(); }, 30s));

    // Six stops: two of the share window, two of the block list, the friend choice and the report.
    EXPECT_GE(visited.size(), 6u);
    EXPECT_TRUE(audit.Findings().empty()) << audit.Findings().size() << " finding(s):\n" << audit.Report();
}

// ---- The tutorial overlay: its title toast and reward dialog over the screens it leads through, for a
// new guest of a server that starts every tutorial.
class TutorialWalkTest : public ScreenWalkTest {
protected:
    void SetUp() override {
        ScreenWalkTest::SetUp();
        server.reset();
        // The sample world is used as it is, without a copy, since nothing in it is edited. The
        // flag is what makes this server start the tutorials.
        StartServer(standin::SampleWorldFolder(), true);
    }
    // Waits for the tutorial's arrow and taps it. `what` names the step in the messages and has no
    // part in finding the arrow, so the order of the calls has to follow the tutorial.
    void TapTutorialArrow(const char* what) {
        auto* arrow = Norvik::TutorialManager::Instance()->GetButtonArrow();
        ASSERT_TRUE(Pump([&] {
            // Talk lines can stand before the arrow, so the wait reads them on while it asks.
            ReadTalkLine();
            return arrow->IsActive();
        }, 30s)) << "no arrow for " << what;
        // Two frames for the arrow to take its place before its position is tapped.
        World().Step(2);
        ASSERT_TRUE(engine::testing::Tap(World(), arrow->m_button->gameObject())) << what;
    }
};

TEST_F(TutorialWalkTest, TheTutorialsToastAndRewardShowReadableLabels) {
    SignInToLobby();
    CloseEntryPopups();
    auto* manager = Norvik::TutorialManager::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(Pump([&] { return manager->GetToast()->IsActive(); }, 30s));
    Stop("tutorial title toast");
    EXPECT_EQ(manager->GetToast()->Message(), "Appoint a captain");
    // The steps of this tutorial in their order. `ASSERT_NO_FATAL_FAILURE` ends the test at the
    // first arrow that fails, because the later ones can't come without it.
    for (const char* step : {"fleet button", "fleet", "captain slot", "free hero", "deploy"}) ASSERT_NO_FATAL_FAILURE(TapTutorialArrow(step));
    auto* reward = manager->GetDlgReward();
    ASSERT_TRUE(Pump([&] { return reward->IsShow(); }, 30s));
    Stop("tutorial reward");
    EXPECT_EQ(reward->GetSubTitleLabel()->text(), "Appoint a captain complete");
    TapButton(reward->GetBtnOk());
    ASSERT_TRUE(Pump([&] { return !reward->IsShow(); }, 30s));
    EXPECT_TRUE(audit.Findings().empty()) << audit.Findings().size() << " finding(s):\n" << audit.Report();
}

} // namespace
} // namespace boottest

#include "war/MedalExchangeOpenWindow.h"
#include "war/MedalExchangeWindow.h"
#include "engine/ui/Canvas.h"
#include "war/WarBattleRaidNotice.h"
#include "war/WarBattleRandomReward.h"
#include "war/WarBattleResultWindow.h"
#include "war/WarBattleReward.h"
#include "war/WarBattleSummary.h"
#include "network/actions/HttpActionWarCampaign.h"

namespace boottest {
namespace {

// The medal exchange with its offers and purchase note, then the reveal of a hero and of an item, in a
// scene canvas of the war lobby, opened the way the race war's panels open it.
class MedalExchangeWalkTest : public ScreenWalkTest {};

TEST_F(MedalExchangeWalkTest, TheOffersTheNoteAndBothRevealsShowReadableLabelsWithinTheScreen) {
    using namespace Norvik::War;
    SignInToLobby();
    PutAwayEntryWindows();
    auto* mainMenu = World().FindObjectOfType<Norvik::Lobby::MainMenuMainOwn>();
    ASSERT_TRUE(mainMenu && mainMenu->BattleOne());
    TapOn(mainMenu->BattleOne()->Button());
    auto lobby = [&] { return World().FindObjectOfType<WarSelectScene>(); };
    ASSERT_TRUE(Pump([&] { return lobby() && lobby()->IsShown(); }, 30s)) << "the war lobby never showed";
    auto& scene = *lobby()->gameObject().scene();
    auto& canvas = scene.CreateUIObject("RaceCanvas");
    // Sorted below zero, so that the shared confirmation with the purchase note is drawn over the
    // exchange.
    canvas.AddComponent<engine::Canvas>().SetSortingOrder(-5);
    auto& window = MedalExchangeWindow::Build(scene, canvas);
    window.Init();
    window.Show({}, true);
    Stop("medal exchange");
    // Offer 0 is bought in earnest: the note is confirmed, and the reveals and the remaining
    // medals below follow from it.
    TapOn(window.m_ones[0]->Button());
    ASSERT_TRUE(Pump([&] { return Confirm() != nullptr; }, 30s));
    Stop("medal exchange note");
    TapButton(Confirm()->GetBtnOk());
    auto& open = *window.GetOpenWindow();
    // One purchase brings three reveals through the same window. Each round waits for the box,
    // opens it, waits for the confirm button, stops and confirms; the box showing again begins the
    // next round.
    for (const char* screen : {"medal reveal, hero", "medal reveal, item", "medal reveal, item 2"}) {
        ASSERT_TRUE(Pump([&] { return open.IsShow() && Shown(open.m_btnBox.Get()); }, 30s)) << screen;
        TapOn(open.m_btnBox.Get());
        ASSERT_TRUE(Pump([&] { return Shown(open.m_btnConfirm.Get()); }, 30s)) << screen;
        Stop(screen);
        TapButton(open.m_btnConfirm.Get());
    }
    // The reveal window and the exchange's own state both have to end before the medals are
    // compared.
    ASSERT_TRUE(Pump([&] { return !open.IsShow() && !window.IsRevealing(); }, 30s));
    EXPECT_EQ(window.m_view->m_oneMedalNumaber->text(), "800");
    EXPECT_GE(visited.size(), 5u);
    EXPECT_TRUE(audit.Findings().empty()) << audit.Findings().size() << " finding(s):\n" << audit.Report();
}

// The battle result window after the sample campaign round 102 (three item cards and a raid): the random
// cards dealt and picked, the summary, the reward cards, the experience cards and the raid notice.
class BattleResultWalkTest : public ScreenWalkTest {};

TEST_F(BattleResultWalkTest, TheResultPanelsOfACampaignBattleShowReadableLabelsWithinTheScreen) {
    using namespace Norvik::War;
    SignInToLobby();
    PutAwayEntryWindows();
    auto* lobby = World().FindObjectOfType<Norvik::Lobby::MainScene>();
    ASSERT_NE(lobby, nullptr);
    // The battle call below is handed no round, so the shared header has to name round 102 before
    // it.
    Norvik::Player::PlayerWarSituation::Instance().SetHeader(Norvik::Player::PlayerWarSituationHeader::CreateForCampaign(102));
    // The reply comes on a later frame, so the callback holds a reference and changes to the
    // battle scene if the lobby is still there.
    engine::Ref<Norvik::Lobby::MainScene> from(lobby);
    std::make_shared<Norvik::Network::HttpAction_WarCampaign_BattleNPC>(engine::Ref<engine::Behaviour>(lobby))
        ->OnCompleted([from](const Norvik::Network::HttpResponse&) {
            if (auto* scene = from.Get()) Norvik::GameController::Instance()->ChangeSceneAsync(*scene, Norvik::SceneKind::WarBattle);
        })
        ->RequestAsync();
    auto window = [&] { return World().FindObjectOfType<WarBattleResultWindow>(true); };
    // The battle runs before the window comes, so the wait is 60 seconds. The window may be found
    // while still inactive, hence the question for its showing.
    ASSERT_TRUE(Pump([&] { return window() && window()->IsShow(); }, 60s));
    auto& random = *window()->m_randomWindow;
    auto& firstCard = *random.m_oneArray[0]->m_view->m_button;
    // Shown, interactable and enabled are asked together, so the tap doesn't meet a card that is
    // still being dealt.
    ASSERT_TRUE(Pump([&] { return Shown(&firstCard) && firstCard.interactable() && firstCard.enabled(); }, 30s));
    Stop("result random cards dealt");
    TapOn(&firstCard);
    Stop("result random cards picked");
    TapOn(random.m_okButton.Get());
    auto& info = *window()->m_infoWindow;
    // The summary has to have run to its end before the reward cards follow.
    ASSERT_TRUE(Pump([&] { return Shown(&info) && info.IsDone(); }, 30s));
    RewardCardsAndExperience(*window(), "result summary and reward cards", "result experience cards");
    if (HasFatalFailure()) return;
    auto& raid = *window()->m_raidWindow;
    ASSERT_TRUE(Pump([&] { return raid.m_infoRoot->activeInHierarchy(); }, 30s));
    Stop("result raid notice");
    TapOn(raid.m_btnClose.Get());
    // Closing the raid notice has to lead back to the campaign, the place that the header named.
    ASSERT_TRUE(Pump([] { return Norvik::SceneLoader::IsActiveScene(Norvik::SceneKind::WarCampaign); }, 30s));
    // Two stops at the random cards, two in the helper and the raid notice.
    EXPECT_EQ(visited.size(), 5u);
    EXPECT_TRUE(audit.Findings().empty()) << audit.Findings().size() << " finding(s):\n" << audit.Report();
}

} // namespace
} // namespace boottest

#include "war/WarRaceScene.h"

namespace boottest {
namespace {

// The race war from the lobby with a season result waiting: the result window, the map, a tile's enemy
// choice, the battle records, the ranking with its reward explanation.
class RaceWarWalkTest : public ScreenWalkTest {
protected:
    void SetUp() override {
        ScreenWalkTest::SetUp();
        server.reset();
        // The map's reply carries a `reward` record, the season result waiting for the player. It
        // is what opens the result window ahead of the map.
        StartServer(CopyWorld(boost::json::object{
            {"War_MapInfoList", boost::json::object{{"reward", boost::json::object{{"medal", 1500}, {"ranking", 12}, {"round", 2}, {"score", 40},
                                                                                   {"total_1", 123456}, {"total_2", 98765}}}}}}));
    }
};

TEST_F(RaceWarWalkTest, TheRaceWarMapEnemiesRecordsRankingAndSeasonResultShowReadableLabels) {
    using namespace Norvik::War;
    SignInToLobby();
    PutAwayEntryWindows();
    auto* lobby = World().FindObjectOfType<Norvik::Lobby::MainScene>();
    ASSERT_NE(lobby, nullptr);
    ASSERT_TRUE(Norvik::GameController::Instance()->ChangeSceneAsync(*lobby, Norvik::SceneKind::WarRace));
    auto race = [&] { return World().FindObjectOfType<WarRaceScene>(); };
    ASSERT_TRUE(Pump([&] { return race() && race()->IsShown() && race()->getMap()->m_shown; }, 30s));
    auto& result = *race()->GetResult();
    // The result builds up bit by bit, so the wait asks for the whole of it and not just for its
    // window.
    ASSERT_TRUE(Pump([&] { return result.IsShownWhole(); }, 30s));
    Stop("race season result");
    TapOn(result.m_btnOk.Get());
    ASSERT_TRUE(Pump([&] { return !result.IsShow(); }, 30s));
    Stop("race war map");
    auto& map = *race()->getMap();
    // The board takes its taps by ray, not through the UI.
    engine::testing::TapAt(World(), engine::testing::ScreenCenterOf(map.GetRandomOneOrNullOnBattleStatus()->gameObject()));
    // Waits for the buttons of the enemy window and not for the window alone, as the choice is
    // what the stop is to show.
    ASSERT_TRUE(Pump([&] { return map.m_enemyWindow->m_buttonRoot->activeInHierarchy(); }, 30s));
    Stop("race enemy choice");
    Norvik::BackButtonStack::Instance()->Play();
    ASSERT_TRUE(Pump([&] { return !map.m_enemyWindow->IsShow(); }, 30s));
    TapOn(race()->m_warRaceInfo->m_view->m_btnRecord.Get());
    auto& records = *race()->m_battleRecordWindow.Get();
    // The window can be up before its rows, so at least one attack row is part of the wait.
    ASSERT_TRUE(Pump([&] { return records.IsShow() && !records.m_attackRows.empty(); }, 30s));
    Stop("race battle records");
    TapOn(records.m_closeButton.Get());
    ASSERT_TRUE(Pump([&] { return !records.IsShow(); }, 30s));
    TapOn(race()->m_warRaceInfo->m_view->m_btnRanking.Get());
    auto& ranking = *race()->m_recordWindow.Get();
    // All ten rows of the ranking have to be in, or the stop would look at a list half filled.
    ASSERT_TRUE(Pump([&] { return ranking.IsShow() && ranking.m_rankRows.size() == 10; }, 30s));
    Stop("race ranking");
    TapOn(ranking.m_endRewardButton.Get());
    ASSERT_TRUE(Pump([&] { return ranking.m_rewardInfoWindow->IsShow(); }, 30s));
    Stop("race season rewards");
    // The advice of the race tutorial, steps 1 and 3 with their texts.
    auto& desc = *race()->GetDesc();
    desc.Show();
    desc.SetAdvice(1);
    ASSERT_TRUE(Pump([&] { return desc.IsShow() && desc.m_leftDesc->gameObject().activeInHierarchy(); }, 30s));
    Stop("race advice 1");
    desc.SetAdvice(3);
    // Step 3 changes the texts of the panel that is already up. There is no showing to wait for,
    // so two frames are enough.
    World().Step(2);
    Stop("race advice 3");
    // Eight stops lie on the path, the two pieces of advice included.
    EXPECT_GE(visited.size(), 8u);
    EXPECT_TRUE(audit.Findings().empty()) << audit.Findings().size() << " finding(s):\n" << audit.Report();
}

} // namespace
} // namespace boottest

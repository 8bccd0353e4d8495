#pragma once
// The battle scene over the in-process stand-in server: a new guest signs in (passing the opening battle,
// which the sign-in's auto-answer skips), the lobby asks the stand-in for a race battle
// (`HttpAction_WarBattle_Enemy`, answered from world/battles/1100.json) and changes to the battle scene as
// a war screen does. Tests go on through the scene's own buttons and the back key.
#include "support/StandinWorld.h"

#include "BattleEntry.h"

#include "tutorial/DialogTalk.h"
#include "battle/WarBattle.h"
#include "battle/WarBattleFleetOwn.h"
#include "battle/WarBattleInfo.h"
#include "battle/WarBattleMap.h"
#include "battle/WarBattlePrologue.h"
#include "battle/WarBattleScene.h"
#include "core/FakeScene.h"
#include "core/GameCommon.h"
#include "core/SoundPlayers.h"
#include "core/GameController.h"
#include "core/SceneLoader.h"
#include "core/TermLookup.h"
#include "network/actions/HttpActionWar.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerSelect.h"
#include "player/PlayerWarBattle.h"
#include "player/PlayerWarSituation.h"
#include "start/LoginScene.h"
#include "tutorial/ITutorialManager.h"
#include "ui/DialogConfirm.h"
#include "ui/UIButtonOne.h"
#include "war/WarBattleExp.h"
#include "war/WarBattleReward.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <filesystem>
#include <string>
#include <vector>

namespace battletest {

namespace fs = std::filesystem;
using namespace Norvik;
using namespace Norvik::War;

// The tutorial manager as the battle scene sees it: a running sequence of a chosen id, recording what
// the scene tells it.
class BattleTutorial final : public ITutorialManager {
public:
    std::int64_t id = 0;
    bool battle = false, battleWin = false, touchblock = false;
    std::vector<std::string> calls;

    bool IsActive() const override { return id != 0; }
    std::int64_t ActiveId() const override { return id; }
    void SetLink(TutorialLinkFromScene*) override {}
    void Clear() override {}
    bool IsBattle() const override { return battle; }
    void SetBattle(bool value) override {
        battle = value;
        calls.push_back(value ? "battle on" : "battle off");
    }
    bool IsBattleWin() const override { return battleWin; }
    void SetBattleWin(bool value) override {
        battleWin = value;
        calls.push_back(value ? "won" : "lost");
    }
    void SetTouchblock(bool value) override { touchblock = value; }
    engine::Routine DoCustomWarBounty() override {
        calls.push_back("bounty step");
        co_await engine::NextFrame();
    }
};

class WarBattleSceneTest : public boottest::StandinWorldTest {
protected:
    // Members that add or replace sample replies of this world.
    virtual std::string ExtraReplies() const { return "{}"; }

    void SetUp() override {
        StandinWorldTest::SetUp();
        if (ExtraReplies() == "{}") return;
        const fs::path world = m_dir / "world";
        fs::copy(standin::SampleWorldFolder(), world, fs::copy_options::recursive);
        engine::fs::WriteAll(world / "replies" / "zz-battle-test.json", ExtraReplies());
        server.reset();
        StartServer(world);
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        StandinWorldTest::TearDown();
    }

    WarBattleScene* Scene() { return World().FindObjectOfType<WarBattleScene>(); }
    bool ChangingScene() { return GameController::Instance()->IsChangingScene(); }
    // A race battle ends in the race war its tile belongs to.
    bool RaceBack() { return SceneLoader::IsActiveScene(SceneKind::WarRace) && !SceneLoader::IsLoaded(SceneKind::WarBattle) && !ChangingScene(); }

    // Presses the result window's OK buttons as they show (its panels wait for the player).
    void PressResultOks() {
        if (auto* exp = World().FindObjectOfType<WarResultExpWindow>(); exp && exp->m_btnOkOne && exp->m_btnOkOne->gameObject().activeInHierarchy())
            engine::testing::Click(*exp->m_btnOkOne.Get());
        if (auto* own = World().FindObjectOfType<WarResultRewardOwn>(); own && own->m_okButton && own->m_okButton->gameObject().activeInHierarchy())
            engine::testing::Click(*own->m_okButton.Get());
    }
    bool RaceBackThroughResult() {
        PressResultOks();
        return RaceBack();
    }

    // Asks the stand-in for the race battle of tile 7 and changes from the lobby to the battle scene.
    void EnterBattle() {
        ASSERT_TRUE(Pump([&] { return !ChangingScene(); }));
        ASSERT_TRUE(StartRaceBattle(World()));
        ASSERT_TRUE(Pump([&] { return Scene() && !ChangingScene() && SceneLoader::IsActiveScene(SceneKind::WarBattle); }))
            << "the battle scene never became active";
    }
    // Frames until the fleets have entered and the control bar shows.
    void UntilControls() {
        ASSERT_TRUE(Pump([&] { return Scene()->m_control->activeInHierarchy(); })) << "the control bar never showed";
    }
    // Game seconds at the current time scale, in frames of 1/60 s.
    void PumpFor(double seconds) {
        const int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) World().Step();
    }
    bool Press(engine::Button* button) { return button && engine::testing::Tap(World(), button->gameObject()); }
    bool Press(UIButtonOne* button) { return button && Press(button->Button()); }
    void Escape() {
        engine::Input::Get().TapKey(engine::Input::BackKey);
        World().Step();
    }
    DialogConfirm* Confirm() {
        auto* common = GameCommon::Instance();
        return common ? common->GetDlgConfirm().Get<DialogConfirm>() : nullptr;
    }
    bool ConfirmShown() { return Confirm() && Confirm()->IsShow(); }
    std::vector<std::string> AnalyticsEvents() const {
        std::vector<std::string> out;
        for (const auto& e : analytics->Events()) out.push_back(e.name);
        return out;
    }
    static std::string Term(const char* key) { return TermLookup::GetValue(key); }
};

} // namespace battletest

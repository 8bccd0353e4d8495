// A player with only the hero training left, against the stand-in started with new tutorials: the lobby
// leads them through the hero screen's own ability upgrade, which carries the tutorial id, to the reward
// and back to the lobby.
#include "support/StandinWorld.h"

#include "tutorial/IDialogTalk.h"
#include "tutorial/IDialogTip.h"
#include "tutorial/TutorialManager.h"

#include "core/SceneLoader.h"
#include "hero/HeroAllOne.h"
#include "hero/HeroAllWindow.h"
#include "hero/HeroDashBoardWindow.h"
#include "hero/HeroScene.h"
#include "player/PlayerInventory.h"
#include "player/PlayerSelect.h"
#include "player/PlayerTutorial.h"
#include "ui/DialogConfirm.h"
#include "ui/DialogConfirmOne.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace tutorialtest {
namespace {

using namespace std::chrono_literals;
using namespace Norvik;

// The overlay's talk box: writes down the voice of each line and plays it for a moment.
class RecordingTalk final : public engine::Behaviour, public IDialogTalk {
public:
    std::vector<std::string> voices;
    bool playing = false;

    engine::Routine DoPlayPrologue(EmpireSideKind, std::vector<int>, std::vector<CampaignDialogueLine>, std::function<void()> completed) override {
        if (completed) completed();
        co_return;
    }
    void Close() override { playing = false; }
    bool IsPlaying() const override { return playing; }
    engine::Routine DoPlayTutorial(EmpireSideKind, std::string, int, WordsMent ment) override {
        voices.push_back(ment.voice_file);
        playing = true;
        co_await engine::Seconds(0.2);
        playing = false;
    }
};

// The overlay's tip panel: keeps each tip it is given and where.
class RecordingTip final : public engine::Behaviour, public IDialogTip {
public:
    std::vector<std::pair<std::int64_t, PositionKind>> shown;
    bool active = false;
    std::int64_t current = 0;

    void SetTip(std::int64_t tipId) override { current = tipId; }
    void SetPosition(PositionKind kind) override {
        if (current) shown.emplace_back(current, kind);
    }
    bool IsActive() const override { return active; }
    void IsActive(bool on) override { active = on; }
};

class HeroTrainingStandinTest : public boottest::StandinWorldTest {
protected:
    void SetUp() override {
        StandinWorldTest::SetUp();
        server.reset();
        StartServer(NORVIK_STANDIN_WORLD, true);
    }
    TutorialManager* Manager() { return TutorialManager::Instance(); }
    void TapArrow(const char* what) {
        SCOPED_TRACE(what);
        auto* arrow = Manager()->GetButtonArrow();
        ASSERT_TRUE(Pump([&] { return arrow->IsActive(); }, 10s)) << "no arrow for " << what;
        World().Step(2);
        ASSERT_TRUE(engine::testing::Tap(World(), arrow->m_button->gameObject())) << "the arrow is covered: " << what;
    }
    static std::string Status(int id) {
        auto info = Player::PlayerTutorial::Instance().GetInfoOrNull(id);
        return info ? info->status : "";
    }
};

TEST_F(HeroTrainingStandinTest, TheHeroScreenUpgradesAnAbilityWithTheTutorialId) {
    SignInToLobby();
    auto* manager = Manager();
    ASSERT_NE(manager, nullptr);
    auto* talk = &manager->gameObject().AddComponent<RecordingTalk>();
    auto* tip = &manager->gameObject().AddComponent<RecordingTip>();
    manager->SetDlgTalk(talk);
    manager->SetDlgTip(tip);
    // Everything before the training is behind this player.
    for (const auto& info : Player::PlayerTutorial::Instance().GetInfoList()) {
        auto copy = std::make_shared<Player::PlayerTutorial::Info>(*info);
        copy->status = copy->tutorial_id == 1121 ? "N" : "R";
        Player::PlayerTutorial::Instance().UpdateInfo(copy, true);
    }
    const int upgradeItems = Player::PlayerInventory::Instance().GetNumberById(301);

    CloseEntryPopups();
    ASSERT_TRUE(Pump([&] { return manager->GetToast()->IsActive(); }, 5s));
    EXPECT_EQ(manager->GetToast()->Message(), "Train a hero");
    EXPECT_TRUE(TutorialManager::IsActiveId(1121));
    ASSERT_NO_FATAL_FAILURE(TapArrow("the lobby's hero button"));
    EXPECT_EQ(talk->voices, std::vector<std::string>{"701610"});
    ASSERT_TRUE(Pump([&] { return SceneLoader::IsActiveScene(SceneKind::Hero) && !SceneLoader::IsLoaded(SceneKind::Main); }, 20s));

    ASSERT_NO_FATAL_FAILURE(TapArrow("the third hero of the roster"));
    auto* scene = World().FindObjectOfType<Hero::HeroScene>();
    ASSERT_NE(scene, nullptr);
    auto* third = scene->GetDashBoard()->GetAll()->GetOneByIndex(2);
    ASSERT_NE(third, nullptr);
    const auto selected = Player::PlayerSelect::Instance().Hero.Value();
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->uid, third->Info()->uid) << "the tap selected the cell the arrow pointed at";
    const auto heroUid = selected->uid;

    ASSERT_TRUE(Pump([&] { return tip->active; }, 5s));
    ASSERT_FALSE(tip->shown.empty());
    EXPECT_EQ(tip->shown.back(), std::make_pair(std::int64_t{170}, IDialogTip::PositionKind::Middle));
    ASSERT_NO_FATAL_FAILURE(TapArrow("the ability upgrade area"));
    EXPECT_EQ(Player::PlayerInventory::Instance().GetNumberById(301), upgradeItems + 1) << "one upgrade item granted before the popup";
    ASSERT_NO_FATAL_FAILURE(TapArrow("the upgrade popup's OK"));

    ASSERT_TRUE(Pump([&] { return Status(1121) == "C" || Status(1121) == "R"; }, 10s));
    const auto args = server->Service().LastArguments("Tutorial_Hero_Ability_Upgrade");
    EXPECT_NE(std::find(args.begin(), args.end(), "TutorialID=1121"), args.end()) << "the tutorial variant of the upgrade";
    EXPECT_NE(std::find(args.begin(), args.end(), "HeroID=" + std::to_string(heroUid)), args.end());
    EXPECT_EQ(CountMethod("mutation Hero_Ability_Upgrade 100"), 0) << "not the ordinary upgrade";

    auto* reward = manager->GetDlgReward();
    ASSERT_TRUE(Pump([&] { return reward->IsShow(); }, 10s)) << "the reward dialog of tutorial 1121";
    EXPECT_EQ(reward->GetSubTitleLabel()->text(), "Train a hero complete");
    EXPECT_EQ(Status(1121), "R");
    EXPECT_NE(std::find(tip->shown.begin(), tip->shown.end(), std::make_pair(std::int64_t{216}, IDialogTip::PositionKind::Middle)), tip->shown.end());
    World().Step(5);
    ASSERT_TRUE(engine::testing::Click(*reward->GetBtnOk()->Button()));

    ASSERT_NO_FATAL_FAILURE(TapArrow("the back button"));
    ASSERT_NO_FATAL_FAILURE(TapArrow("the back button again"));
    ASSERT_TRUE(Pump([&] { return SceneLoader::IsActiveScene(SceneKind::Main) && !SceneLoader::IsLoaded(SceneKind::Hero); }, 20s));
    // Nothing else is open for this player: the lobby ends the tutorial and the game is theirs.
    ASSERT_TRUE(Pump([&] { return !manager->IsActive(); }, 20s));
    EXPECT_FALSE(manager->GetButtonArrow()->IsActive());
    EXPECT_FALSE(TutorialManager::IsActiveId(1121));
}

} // namespace
} // namespace tutorialtest

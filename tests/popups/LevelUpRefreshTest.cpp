// The level-up panel against the loopback game server: its sequence ends with a silent "EmpireInfo"
// once-request, and a refused refresh still ends the sequence without a dialog.
#include "popups/LevelUpUserPanel.h"

#include "../network/NetworkFixture.h"

#include "player/PlayerEmpire.h"
#include "player/PlayerSelect.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

using namespace Norvik;
using namespace Norvik::Popups;
using testsupport::TestReply;

namespace {

const char* kSpin = R"({"name":"spin","events":{"txt_on":{},"lv_change":{}},
  "animations":{"into":{"duration":1,"events":[{"name":"txt_on","time":0.2},{"name":"lv_change","time":0.6}]},"idle":{"duration":1}}})";

struct LevelUpRefresh : nettest::NetworkTest {
    LevelUpUserPanel* panel = nullptr;
    int completed = 0;

    // The base SetUp has to run first, because the scene used on the next line comes from it.
    void SetUp() override {
        NetworkTest::SetUp();
        auto& canvas = scene->CreateUIObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        panel = &LevelUpUserPanel::Create(canvas);
        auto& spinGo = scene->CreateUIObject("Spin", panel->Body());
        auto& spin = spinGo.AddComponent<engine::SkeletonGraphic>(engine::SkeletonData::FromJson(kSpin));
        spin.Initialize(true);
        panel->SetAnimations(&spin, nullptr);
        // The empire record and the last seen level both start at 9, so level 10 counts as a rise.
        auto empire = std::make_shared<Player::PlayerEmpireInfo>();
        empire->level = 9;
        Player::PlayerEmpire::Instance()->UpdateInfo(empire, true);
        Player::PlayerSelect::Instance().EmpireLevel = 9;
    }
    // Plays a rise to level 10 and taps close once the close button shows.
    void PlayAndClose() {
        panel->SetLevel(10);
        ASSERT_TRUE(panel->TryLevelUp());
        panel->Init(true);
        panel->Play(0, [this] { ++completed; });
        // 2.2 seconds cover the scale-in and the whole "into" animation, after which the close
        // button appears.
        world.Advance(2.2);
        ASSERT_TRUE(panel->CloseButton()->activeSelf());
        ASSERT_TRUE(engine::testing::Click(*panel->CloseButton()->GetComponent<engine::Button>()));
    }
};

TEST_F(LevelUpRefresh, TheSequenceEndsAfterTheEmpireRecordIsRefreshed) {
    server.OnGraphQL("EmpireInfo",
                     TestReply::Ok(nettest::GameReply("EmpireInfo", 100, R"({"empire":{"level":10,"gold":777}})")));
    PlayAndClose();
    // The end now depends on a server reply, so the test pumps until the callback has run instead
    // of advancing a fixed time.
    ASSERT_TRUE(Pump([&] { return completed == 1; }));
    EXPECT_EQ(server.RequestCount(), 1u);
    // Gold 777 occurs only in the reply, which proves that the record was stored before the
    // callback was seen.
    EXPECT_EQ(Player::PlayerEmpire::Instance()->GetInfo()->gold, 777);
}

TEST_F(LevelUpRefresh, ARefusedRefreshStillEndsTheSequenceSilently) {
    // The transport succeeds here; the refusal is the game result code 500 inside the reply, where
    // the other test answers with 100.
    server.OnGraphQL("EmpireInfo", TestReply::Ok(nettest::GameReply("EmpireInfo", 500)));
    PlayAndClose();
    // Completion must not hang on a good reply, or whoever waits for the callback would wait
    // forever.
    ASSERT_TRUE(Pump([&] { return completed == 1; }));
    EXPECT_EQ(server.RequestCount(), 1u);
    EXPECT_FALSE(Queue().View().IsDialogShown());
}

} // namespace

// A new guest against the stand-in started with new tutorials: the lobby greets them with the aide's
// line and leads them through giving a fleet its captain, to the reward, and back to a usable lobby.
#include "TutorialStandinFixture.h"

#include "player/PlayerFleet.h"
#include "ui/DialogConfirmOne.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace tutorialtest {
namespace {

using namespace std::chrono_literals;
using namespace Norvik;

// Plays tutorials against a running server and compares what the overlay shows, the status in the
// client's store and the status the server keeps. Two tests go through the screens by tapping
// where the arrow points, one to the reward and on to the next sequence, the other into a refused
// claim. A third sends the start, end and claim calls directly, each building on the status the
// one before left. The last signs in to a world without tutorial records and expects an idle
// overlay.
TEST_F(TutorialStandinTest, ANewGuestIsWelcomedAndAppointsACaptain) {
    SignInToLobby();
    auto* manager = Manager();
    ASSERT_NE(manager, nullptr) << "the persistent scene carries the manager";
    talk = &manager->gameObject().AddComponent<RecordingTalk>();
    // Has to happen before the entry popups are closed, since the welcome line is expected in the
    // recorder right after that.
    manager->SetDlgTalk(talk);
    EXPECT_EQ(Status(1000), "N");
    EXPECT_EQ(Status(1311), "N");
    EXPECT_EQ(Player::PlayerTutorial::Instance().Count(), 20);

    CloseEntryPopups();
    ASSERT_FALSE(talk->lines.empty());
    // The recorder joins side, aide name, aide id, voice file and text with spaces: side 1, Aide
    // Lena, 701, 701601, then the words.
    EXPECT_EQ(talk->lines.front(), "1 Aide Lena 701 701601 Welcome, commander. I will show you around.");
    ASSERT_TRUE(Pump([&] { return manager->GetToast()->IsActive(); }, 5s));
    EXPECT_EQ(manager->GetToast()->Message(), "Appoint a captain");
    EXPECT_TRUE(manager->IsActive());
    EXPECT_TRUE(manager->IsTouchblock());
    EXPECT_TRUE(TutorialManager::IsActiveId(1000));

    // An ASSERT inside a helper leaves only the helper. The wrapper ends the test too, so it does
    // not go on to later screens after a missed arrow.
    ASSERT_NO_FATAL_FAILURE(TapArrow("the lobby's fleet button"));
    ASSERT_EQ(talk->lines.size(), 2u);
    EXPECT_EQ(talk->lines[1], "1 Aide Lena 701 701602 Every fleet needs a captain. Let us appoint one.");
    // Waits for the lobby to be unloaded as well as for the fleet scene to be active, so the next
    // arrow is looked for with the lobby gone.
    ASSERT_TRUE(Pump([&] { return SceneLoader::IsActiveScene(SceneKind::Fleet) && !SceneLoader::IsLoaded(SceneKind::Main); }, 20s));
    ASSERT_NO_FATAL_FAILURE(TapArrow("a fleet without a captain"));
    ASSERT_NO_FATAL_FAILURE(TapArrow("the captain slot"));
    ASSERT_NO_FATAL_FAILURE(TapArrow("a free hero"));
    ASSERT_NO_FATAL_FAILURE(TapArrow("the deploy button"));
    // The claim can follow the completion closely enough that C is never seen between two looks,
    // so R is accepted too. Once the dialog is up, only R will do.
    ASSERT_TRUE(Pump([&] { return Status(1000) == "C" || Status(1000) == "R"; }, 10s));
    const auto args = server->Service().LastArguments("Fleet_AssignHeroTo");
    EXPECT_NE(std::find(args.begin(), args.end(), "Tutorial=1000"), args.end()) << "the captain call carries the tutorial id";

    auto* reward = manager->GetDlgReward();
    ASSERT_TRUE(Pump([&] { return reward->IsShow(); }, 10s)) << "the reward dialog of tutorial 1000";
    EXPECT_EQ(Status(1000), "R");
    std::vector<std::string> tiles;
    // Tiles that are switched off or have no view are passed over, so the count is of tiles in
    // use. Each becomes the sprite's name, a space and the number label.
    for (auto* tile : reward->TilesUnder(reward->Content()))
        if (tile->gameObject().activeSelf() && tile->View()) {
            const auto* sprite = tile->View()->Item()->sprite();
            tiles.push_back((sprite ? sprite->name : std::string("?")) + " " + tile->View()->NumLabel()->text());
        }
    ASSERT_EQ(tiles.size(), 2u) << "500 gold, then the items; no tile for 0 credit or 0 mineral";
    EXPECT_NE(tiles[0].find("5001"), std::string::npos) << tiles[0];
    // The leading space belongs to the check: a label of 1500 ends with 500 but not with a space
    // and 500.
    EXPECT_TRUE(tiles[0].ends_with(" 500")) << tiles[0];
    EXPECT_NE(tiles[1].find("601"), std::string::npos) << tiles[1];
    EXPECT_TRUE(tiles[1].ends_with(" 2")) << tiles[1];
    EXPECT_EQ(reward->GetTitleLabel()->text(), "Reward");
    EXPECT_EQ(reward->GetSubTitleLabel()->text(), "Appoint a captain complete");
    World().Step(5);
    ASSERT_TRUE(engine::testing::Click(*reward->GetBtnOk()->Button()));

    ASSERT_NO_FATAL_FAILURE(TapArrow("the back button"));
    ASSERT_NO_FATAL_FAILURE(TapArrow("the back button again"));
    ASSERT_TRUE(Pump([&] { return SceneLoader::IsActiveScene(SceneKind::Main) && !SceneLoader::IsLoaded(SceneKind::Fleet); }, 20s));
    // The overlay stays on: the lobby goes on with the city hall (the guest's island has its governor).
    ASSERT_TRUE(Pump([&] { return TutorialManager::IsActiveId(1002); }, 20s));
    EXPECT_TRUE(manager->IsActive());
    EXPECT_FALSE(TutorialManager::IsActiveId(1000));
    EXPECT_EQ(server->Service().Store().IsOpen(), true);
}

TEST_F(TutorialStandinTest, ARefusedRewardClaimLeavesTheGameUsable) {
    SignInToLobby();
    auto* manager = Manager();
    talk = &manager->gameObject().AddComponent<RecordingTalk>();
    manager->SetDlgTalk(talk);
    // Set before the first tap, so it is waiting when the deploy step leads to the claim. 1303 is
    // also the status a claim made too early gets in the status test below.
    server->Service().RefuseNext("Tutorial_GetReward", 1303);
    CloseEntryPopups();
    ASSERT_NO_FATAL_FAILURE(TapArrow("the lobby's fleet button"));
    ASSERT_NO_FATAL_FAILURE(TapArrow("a fleet without a captain"));
    ASSERT_NO_FATAL_FAILURE(TapArrow("the captain slot"));
    ASSERT_NO_FATAL_FAILURE(TapArrow("a free hero"));
    ASSERT_NO_FATAL_FAILURE(TapArrow("the deploy button"));
    // No reward dialog comes to wait for, so the overlay going off marks the end. The checks below
    // would mean little before that.
    ASSERT_TRUE(Pump([&] { return !manager->IsActive(); }, 20s)) << "the refused claim ends the tutorial";
    EXPECT_FALSE(manager->GetDlgReward()->IsShow());
    EXPECT_FALSE(manager->GetButtonArrow()->IsActive());
    // The captain call has already completed the id and only the claim was refused, so the status
    // stays at C instead of going back to N.
    EXPECT_EQ(Status(1000), "C") << "the claim waits for the next lobby visit";
    EXPECT_FALSE(TutorialManager::IsActiveId(1000));
}

// The rows share one server and one empire, so their order is part of the test: the claim passes
// only because the end ran before it.
TEST_F(TutorialStandinTest, TheServerMovesEachIdThroughItsStatuses) {
    SignInToLobby();
    using namespace Network;
    // The call is a factory, so each action object is made when its row is reached and not while
    // the table is built.
    struct Step {
        const char* name;
        std::function<std::shared_ptr<HttpAction>()> call;
        int status;
        int id;
        const char* server;   // the id's status on the server afterwards
        const char* client;   // and in the client's store
    };
    auto owner = Owner();
    // Server and client have a column each because they do not move together: start takes the
    // server to S while the client's store stays at N.
    const std::vector<Step> steps = {
        {"a claim before the end is refused", [owner] { return std::make_shared<HttpAction_Tutorial_GetReward>(owner, 1011); }, 1303, 1011, "N", "N"},
        {"start", [owner] { return std::make_shared<HttpAction_Tutorial_Start>(owner, 1011); }, 100, 1011, "S", "N"},
        {"end", [owner] { return std::make_shared<HttpAction_Tutorial_End>(owner, 1011); }, 100, 1011, "C", "C"},
        {"claim", [owner] { return std::make_shared<HttpAction_Tutorial_GetReward>(owner, 1011); }, 100, 1011, "R", "R"},
        {"a second claim", [owner] { return std::make_shared<HttpAction_Tutorial_GetReward>(owner, 1011); }, 1303, 1011, "R", "R"},
        {"an end after the claim keeps it", [owner] { return std::make_shared<HttpAction_Tutorial_End>(owner, 1011); }, 100, 1011, "R", "C"},
        {"an unknown id", [owner] { return std::make_shared<HttpAction_Tutorial_End>(owner, 4242); }, 100, 4242, "", ""},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        // Fresh for each row, so the reward read below can only come from that row's own reply.
        std::any extra;
        EXPECT_EQ(Send(step.call(), &extra), step.status);
        EXPECT_EQ(ServerStatus(step.id), step.server);
        // Status gives an empty string for an id the store does not hold, which is what the row
        // for 4242 expects.
        EXPECT_EQ(Status(step.id), step.client);
        if (std::string(step.name) == "claim") {
            // The pointer form of any_cast gives null for another type instead of throwing, so a
            // wrong reply fails the next line with a clear message.
            const auto* reward = std::any_cast<HttpAction_Tutorial_GetReward::Extra>(&extra);
            ASSERT_NE(reward, nullptr);
            EXPECT_EQ(reward->resources.gold, 500);
            ASSERT_TRUE(reward->item_list.has_value());
            // Checked before front() is used, which is undefined on an empty list.
            ASSERT_EQ(reward->item_list->size(), 1u);
            EXPECT_EQ(reward->item_list->front().item_id, 601);
            EXPECT_EQ(reward->item_list->front().item_cnt, 2);
        }
    }
}

// The sample world without the switch: nobody has tutorial records, so other tests never see one.
class TutorialSampleWorldTest : public boottest::StandinWorldTest {};

TEST_F(TutorialSampleWorldTest, ANewGuestHasNoTutorialAndTheLobbyStartsNone) {
    SignInToLobby();
    CloseEntryPopups();
    auto* manager = TutorialManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(Player::PlayerTutorial::Instance().Count(), 0);
    // With no records both answers are expected to be true at once: nothing has been begun, and
    // nothing is left without its reward.
    EXPECT_TRUE(manager->IsFirst());
    EXPECT_TRUE(manager->IsRewardedAll());
    EXPECT_FALSE(manager->IsActive());
    // The 100 at the end is the status an accepted claim gets in the table above.
    EXPECT_EQ(CountMethod("mutation Tutorial_GetReward 100"), 0);
}

} // namespace
} // namespace tutorialtest

#include "support/StandinWorld.h"

#include "network/actions/HttpActionFleet.h"
#include "network/actions/HttpActionFleetPreset.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerFleet.h"
#include "player/PlayerFleetPreset.h"
#include "player/PlayerHero.h"
#include "player/PlayerResponse.h"
#include "player/PlayerScienceTechnology.h"
#include "player/PlayerSelect.h"

namespace boottest {
namespace {

using namespace Norvik;
using namespace Norvik::Network;

// The client's own fleet and preset calls against the stand-in: what they send is understood, and what
// the server answers lands in the client's stores.
class StandinFleetCalls : public StandinWorldTest {
protected:
    // The status the call's success or failure callback saw.
    int Status(const std::shared_ptr<HttpAction>& call) {
        auto status = std::make_shared<int>(-1);
        call->OnCompleted([status](const HttpResponse& r) { *status = ToInt(r.statusCode); },
                          [status](HttpStatusCode code) { *status = ToInt(code); });
        call->RequestAsync();
        EXPECT_TRUE(Pump([&] { return *status != -1; }));
        return *status;
    }
    engine::Ref<engine::Behaviour> Owner() { return engine::Ref<engine::Behaviour>(World().FindObjectOfType<Lobby::MainScene>()); }
    Player::PlayerEmpireInfo& Empire() { return *Player::PlayerEmpire::Instance()->GetInfo(); }
    int Ships(int64_t uid) {
        auto fleet = Player::PlayerFleet::Instance().GetInfoOrNull(uid);
        return fleet ? fleet->number : -1;
    }
};

TEST_F(StandinFleetCalls, TheSignedInClientHoldsTheSampleFleetsAndTheirCommander) {
    SignInToLobby();
    auto& fleets = Player::PlayerFleet::Instance();
    EXPECT_EQ(fleets.Count(), 4);
    EXPECT_EQ(Empire().fleet_slot_max, 12);
    auto commander = Player::PlayerFleet::FindCommander(8001);
    ASSERT_TRUE(commander);
    EXPECT_EQ(commander->uid, 9001);
    EXPECT_TRUE(Player::PlayerFleet::HasCommander(8002)) << "every fleet of a preset has a commander";
    auto preset = Player::PlayerFleetPreset::Instance().GetInfoOrNull(0);
    ASSERT_TRUE(preset);
    EXPECT_EQ(preset->list, (Player::PlayerFleetPresetFleetList{8001, 8002}));
    EXPECT_EQ(preset->upkeep, 12 * 1 + 8 * 5);
    // The Cog's next hull is open to the upgrade.
    auto next = Player::PlayerScienceTechnology::Instance().GetInfoOrNull(1101 + 1);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->state, Player::ScienceTechnologyStateKind::Done);
}

TEST_F(StandinFleetCalls, CommissionDisbandSlotAndPresetProductionReachTheStores) {
    SignInToLobby();
    const int success = ToInt(HttpStatusCode::SUCCESS);
    auto& fleets = Player::PlayerFleet::Instance();

    Player::PlayerFleetInfo design;
    design.body_type = 1401;
    design.weapon1 = 2301;
    design.armor = 4001;
    design.engine = 3001;
    design.device1 = 5002;
    ASSERT_EQ(Status(std::make_shared<HttpAction_Fleet_Activate>(Owner(), design)), success);
    ASSERT_EQ(fleets.Count(), 5);
    const auto made = Player::PlayerSelect::Instance().Fleet.Value();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->body_type, 1401);
    EXPECT_EQ(made->device1, 5002);
    EXPECT_EQ(made->max_output, 16);

    // The commanded fleet stays while it stands in the ready preset; taken out of it, disbanding it frees
    // its hero and pays back the sample refund.
    const int gold = Empire().gold;
    EXPECT_EQ(Status(std::make_shared<HttpAction_Fleet_Disband>(Owner(), *fleets.GetInfoOrNull(8001))), standin::StandinFleet::kFleetSet);
    ASSERT_EQ(Status(std::make_shared<HttpAction_FleetPreset_InfoList>(Owner())), success);
    auto preset = *Player::PlayerFleetPreset::Instance().GetInfoOrNull(0);
    preset.list = Player::PlayerFleetPresetFleetList{-1, 8002};
    ASSERT_EQ(Status(std::make_shared<HttpAction_FleetPreset_Update>(Owner(), preset)), success);
    ASSERT_EQ(Status(std::make_shared<HttpAction_Fleet_Disband>(Owner(), *fleets.GetInfoOrNull(8001))), success);
    EXPECT_FALSE(fleets.GetInfoOrNull(8001));
    EXPECT_EQ(Empire().gold, gold + 1200);
    EXPECT_EQ(Player::PlayerHero::Instance().GetInfoOrNull(9001)->status, "N");
    Player::PlayerFleetInfo unknown;
    unknown.uid = 8001;
    EXPECT_EQ(Status(std::make_shared<HttpAction_Fleet_Disband>(Owner(), unknown)), standin::StandinFleet::kNoFleet);

    ASSERT_EQ(Status(std::make_shared<HttpAction_Fleet_IncreaseLimit>(Owner())), success);
    EXPECT_EQ(Empire().fleet_slot_max, 13);
    EXPECT_EQ(Empire().credit, 1300);

    // The quote and the production of the ready preset, whose first position is empty now.
    ASSERT_EQ(Status(std::make_shared<HttpAction_FleetPreset_InfoList>(Owner())), success);
    EXPECT_EQ(Player::PlayerFleetPreset::Instance().GetInfoOrNull(0)->list, (Player::PlayerFleetPresetFleetList{-1, 8002}));
    ASSERT_EQ(Status(std::make_shared<HttpAction_FleetPreset_Cost_CreateShipToMax>(Owner(), 0)), success);
    const auto& quote = Player::PlayerResponse::Instance().presetResourceShipMax;
    const auto [cost, gain] = quote.GetDataByFleetId(8002);
    ASSERT_TRUE(cost && gain);
    EXPECT_EQ(cost->gold, 16 * 160);
    EXPECT_EQ(gain->gold, 8 * 60);
    EXPECT_EQ(quote.empire.max_energy, 400);
    ASSERT_EQ(Status(std::make_shared<HttpAction_FleetPreset_CreateAndDisbandShip>(Owner(), 0, std::vector<int>{5, 30, 0, 0, 0})), success);
    EXPECT_EQ(Ships(8002), 24);
    EXPECT_EQ(Empire().gold, gold + 1200 - 16 * 160);
    ASSERT_EQ(Status(std::make_shared<HttpAction_Tutorial_Preset_CreateAndDisbandShip>(Owner(), 0, std::vector<int>{0, -30, 0, 0, 0})),
              success);
    // The tutorial call changes nothing on the client; the server's list shows the ships gone.
    EXPECT_EQ(Ships(8002), 24);
    ASSERT_EQ(Status(std::make_shared<HttpAction_Fleet_InfoList>(Owner())), success);
    EXPECT_EQ(Ships(8002), 0);
    EXPECT_EQ(Status(std::make_shared<HttpAction_FleetPreset_Cost_CreateShipToMax>(Owner(), 5)), standin::StandinFleet::kNoPreset);
}

} // namespace
} // namespace boottest

#include "support/StandinWorld.h"

#include "network/actions/HttpActionEmpire.h"
#include "network/actions/HttpActionHero.h"
#include "network/actions/HttpActionInventory.h"
#include "player/PlayerDropEvent.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerHero.h"

#include <any>

namespace boottest {
namespace {

using namespace Norvik;
using namespace Norvik::Network;

// The calls the client makes outside the screens' own samples, answered from the sample world: the
// timer's empire refresh, one hero, the drop-event list and the three steps of a quick purchase.
class StandinSampleCalls : public StandinWorldTest {
protected:
    struct Outcome {
        int status = -1;   // what the success or failure callback saw; -1 while neither ran
        std::any extra;
    };
    // The callbacks own the outcome through a shared pointer, so one that runs after Pump has
    // given up still writes to live memory. They are set before RequestAsync starts the call.
    // Without any reply the status stays -1, which also fails the caller's comparison.
    Outcome Send(const std::shared_ptr<HttpAction>& call) {
        auto out = std::make_shared<Outcome>();
        call->OnCompleted(
            [out](const HttpResponse& response) {
                out->status = ToInt(response.statusCode);
                out->extra = response.extra;
            },
            [out](HttpStatusCode status) { out->status = ToInt(status); });
        call->RequestAsync();
        EXPECT_TRUE(Pump([&] { return out->status != -1; }));
        return *out;
    }
    // Compares the whole line, kind, method and status together, so the same method answered with
    // another status does not match.
    bool Answered(const std::string& line) const {
        const auto methods = GraphQLMethods();
        return std::find(methods.begin(), methods.end(), line) != methods.end();
    }
};

TEST_F(StandinSampleCalls, EachIsAnsweredAndTheClientTakesTheReply) {
    SignInToLobby();
    auto* lobby = World().FindObjectOfType<Lobby::MainScene>();
    ASSERT_NE(lobby, nullptr);
    engine::Ref<engine::Behaviour> owner(lobby);
    auto& empire = *Player::PlayerEmpire::Instance()->GetInfo();
    const int success = ToInt(HttpStatusCode::SUCCESS);

    // Both values differ from the sample's 25000 and 80, so the checks below hold only if the
    // reply overwrote them.
    empire.gold = 1;
    empire.a_point = 2;
    EXPECT_EQ(Send(std::make_shared<HttpAction_Empire_InfoRaw>(owner)).status, success);
    EXPECT_TRUE(Answered("query Empire_RawInfo 100"));
    EXPECT_EQ(empire.gold, 25000);
    EXPECT_EQ(empire.a_point, 80);

    auto hero = Player::PlayerHero::Instance().GetInfoOrNull(9001);
    ASSERT_TRUE(hero);
    // The sample hero has level 1. The hero is looked up again after the call, so the check does
    // not depend on the old object being updated in place.
    hero->level = 7;
    EXPECT_EQ(Send(std::make_shared<HttpAction_Hero_Info>(owner, 9001)).status, success);
    EXPECT_TRUE(Answered("query HeroInfo 100"));
    EXPECT_EQ(Player::PlayerHero::Instance().GetInfoOrNull(9001)->level, 1);

    EXPECT_EQ(Send(std::make_shared<HttpAction_DropEvent_InfoList>(owner)).status, success);
    EXPECT_TRUE(Answered("query Event_Drop_Switchboard 100"));
    const auto& events = Player::PlayerDropEvent::Instance().GetInfoList();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]->event_id, "winter_drop");
    ASSERT_EQ(events[0]->product_list.size(), 1u);
    EXPECT_EQ(events[0]->product_list[0].reward_list.item.size(), 1u);

    // The quick purchase: the gain preview, the diamond purchase and the use of a held item.
    const auto preview = Send(std::make_shared<HttpAction_ShopGain_Resource>(owner, 1002));
    EXPECT_EQ(preview.status, success);
    EXPECT_TRUE(Answered("query ShopGain_Resource 100"));
    // The pointer form of any_cast gives null for an empty or different type instead of throwing.
    // The result points into preview, which therefore has to stay alive.
    const auto* gain = std::any_cast<HttpAction_ShopGain_Resource::Extra>(&preview.extra);
    ASSERT_NE(gain, nullptr);
    EXPECT_EQ(gain->value, 1200);

    EXPECT_EQ(Send(std::make_shared<HttpAction_Buy_ProductByDiamond>(owner, 1002)).status, success);
    EXPECT_TRUE(Answered("mutation Shop_BuyProductByDiamond 100"));
    EXPECT_EQ(empire.credit, 1480);

    EXPECT_EQ(Send(std::make_shared<HttpAction_Inven_UseItem>(owner, 131, 1)).status, success);
    EXPECT_TRUE(Answered("mutation Inventory_UseItem 100"));
}

} // namespace
} // namespace boottest

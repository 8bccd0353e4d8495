#pragma once
#include "support/StandinWorld.h"

#include "network/HttpServerInfo.h"
#include "network/actions/HttpActionEmpire.h"
#include "network/actions/HttpActionGremlin.h"
#include "network/actions/HttpActionHero.h"
#include "network/actions/HttpActionInventory.h"
#include "network/actions/HttpActionIsland.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerFleet.h"
#include "player/PlayerGremlin.h"
#include "player/PlayerHero.h"
#include "player/PlayerInventory.h"
#include "player/PlayerIsland.h"
#include "player/PlayerPendant.h"

#include "engine/fs/Files.h"

namespace boottest {

using namespace Norvik;
using namespace Norvik::Network;

inline constexpr int kSuccess = 100;

// The client's own calls against the stand-in, sent from the lobby once signed in: each call's status and
// extra result, the stores it reached, and the server again over the same database.
class StandinClientCalls : public StandinWorldTest {
protected:
    struct Outcome {
        int status = -1;
        std::any extra;   // a success's extra result
    };
    Outcome Send(const std::shared_ptr<HttpAction>& call) {
        auto outcome = std::make_shared<Outcome>();
        call->OnCompleted(
            [outcome](const HttpResponse& r) {
                outcome->extra = r.extra;
                outcome->status = ToInt(r.statusCode);
            },
            [outcome](HttpStatusCode code) { outcome->status = ToInt(code); });
        call->RequestAsync();
        EXPECT_TRUE(Pump([&] { return outcome->status != -1; }));
        return *outcome;
    }
    template <class Call, class... Args> int Status(Args&&... args) {
        return Send(std::make_shared<Call>(Owner(), std::forward<Args>(args)...)).status;
    }
    engine::Ref<engine::Behaviour> Owner() { return engine::Ref<engine::Behaviour>(World().FindObjectOfType<Lobby::MainScene>()); }

    Player::PlayerEmpireInfo& Empire() { return *Player::PlayerEmpire::Instance()->GetInfo(); }
    std::shared_ptr<Player::PlayerHeroInfo> Hero(int64_t uid) { return Player::PlayerHero::Instance().GetInfoOrNull(uid); }
    std::string Post(int64_t uid) {
        auto hero = Hero(uid);
        return hero ? hero->status + " " + std::to_string(hero->assign_id) : "gone";
    }
    int64_t Worn(int64_t gremlin) {
        auto info = Player::PlayerGremlin::Instance().GetInfoOrNull(gremlin);
        return info ? info->assign_id : -1;
    }
    int Items(int64_t item) { return Player::PlayerInventory::Instance().GetNumberById(item); }

    // Forgets the heroes, gremlins and items the client holds and asks the server's lists again.
    void Reload() {
        Player::PlayerHero::Instance().Clear();
        Player::PlayerGremlin::Instance().Clear();
        Player::PlayerInventory::Instance().Clear();
        ASSERT_EQ(Status<HttpAction_Hero_InfoList>(), kSuccess);
        ASSERT_EQ(Status<HttpAction_Gremlin_InfoList>(), kSuccess);
        ASSERT_EQ(Status<HttpAction_Inven_ItemList>(), kSuccess);
        ASSERT_EQ(Status<HttpAction_Empire_Info>(), kSuccess);
    }
    // The server again over the same database, with `replies` (a JSON object text) over the sample replies.
    void Restart(const std::string& replies = "{}") {
        const fs::path world = m_dir / ("world" + std::to_string(++m_restarts));
        fs::copy(standin::SampleWorldFolder(), world, fs::copy_options::recursive);
        engine::fs::WriteAll(world / "replies" / "zz-test.json", replies);
        server.reset();
        StartServer(world);
        // The new server listens on a port of its own: the channel's addresses follow it.
        HttpServerInfo::UrlGame = server->Service().BaseUrl() + "/graphql";
        HttpServerInfo::UrlLogin = server->Service().BaseUrl();
    }

    int m_restarts = 0;
};

} // namespace boottest

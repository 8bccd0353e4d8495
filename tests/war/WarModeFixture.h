#pragma once
// The war-mode scenes over the stand-in server: signed in to the lobby, then moved to a war scene. Where a
// test goes on past the target window, a small room of the test's own stands in for the ready room: it
// sends the battle call of the war situation's kind and changes to the scene the kind returns to, as the
// room and the battle scene do between them.
#include "support/StandinWorld.h"

#include "core/BaseScene.h"
#include "core/GameController.h"
#include "core/SceneLoader.h"
#include "core/TermLookup.h"
#include "lobby/MainScene.h"
#include "network/actions/HttpActionWarCampaign.h"
#include "network/actions/HttpActionWarRaid.h"
#include "player/PlayerWarSituation.h"

#include "engine/core/Scene.h"
#include "engine/routine/Routine.h"
#include "engine/fs/Files.h"
#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <filesystem>
#include <memory>
#include <string>

namespace wartest {

namespace fs = std::filesystem;

class TestReadyRoom : public Norvik::BaseScene {
public:
    Norvik::SceneKind GetSceneKind() const override { return Norvik::SceneKind::WarSituationRoom; }
    static void Build(engine::Scene& scene) {
        auto& root = scene.CreateObject("TestReadyRoom");
        root.AddComponent<TestReadyRoom>();
    }

protected:
    void Start() override { StartRoutine(DoBattle()); }

private:
    // The scene change into the room ends before the call goes out, and the change back waits for it too.
    engine::Routine DoBattle() {
        engine::Ref<TestReadyRoom> self(this);
        auto* controller = Norvik::GameController::Instance();
        while (self && controller->IsChangingScene()) co_await engine::NextFrame();
        if (!self) co_return;
        std::shared_ptr<Norvik::Network::HttpAction> call;
        switch (Norvik::Player::PlayerWarSituation::Instance().GetWarKind()) {
        case Norvik::Player::PlayerWarKind::Campaign: call = std::make_shared<Norvik::Network::HttpAction_WarCampaign_BattleNPC>(self); break;
        case Norvik::Player::PlayerWarKind::Bounty: call = std::make_shared<Norvik::Network::HttpAction_WarBounty_BattleNPC>(self); break;
        default: call = std::make_shared<Norvik::Network::HttpAction_WarRaid_BattleNPC>(self); break;
        }
        auto done = std::make_shared<bool>(false);
        call->OnCompleted([done](const Norvik::Network::HttpResponse&) { *done = true; })->RequestAsync();
        while (self && !*done) co_await engine::NextFrame();
        while (self && controller->IsChangingScene()) co_await engine::NextFrame();
        if (self) controller->ChangeSceneAsync(*this, Norvik::Player::PlayerWarSituation::Instance().GetScene());
    }
};

class WarModeTest : public boottest::StandinWorldTest {
protected:
    virtual std::string Seed() const { return "{}"; }

    void SetUp() override {
        boottest::StandinWorldTest::SetUp();
        server.reset();
        const fs::path world = m_dir / "world";
        fs::copy(NORVIK_STANDIN_WORLD, world, fs::copy_options::recursive);
        engine::fs::WriteAll(world / "replies" / "zz-war-test.json", Seed());
        StartServer(world);
        // The real room's start does not yet send its battle call in these worlds; the test's room stands in.
        Norvik::SceneLoader::RegisterScene(Norvik::SceneKind::WarSituationRoom, &TestReadyRoom::Build);
    }

    void Enter(Norvik::SceneKind kind) {
        SignInToLobby();
        ASSERT_TRUE(Pump([] { return !Norvik::GameController::Instance()->IsChangingScene(); }));
        auto* lobby = World().FindObjectOfType<Norvik::Lobby::MainScene>();
        ASSERT_NE(lobby, nullptr);
        ASSERT_TRUE(Norvik::GameController::Instance()->ChangeSceneAsync(*lobby, kind));
        ASSERT_TRUE(Pump([kind] { return Norvik::SceneLoader::IsActiveScene(kind) && !Norvik::GameController::Instance()->IsChangingScene(); }));
    }

    static std::string Term(const char* key) { return Norvik::TermLookup::GetValue(key); }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
    static bool Interactable(const engine::Ref<engine::Button>& b) { return b && b->interactable(); }
    static std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text() : std::string(); }
    std::string Arg(const std::string& method, const std::string& key) {
        for (const auto& a : server->Service().LastArguments(method))
            if (a.starts_with(key + "=")) return a.substr(key.size() + 1);
        return {};
    }
};

} // namespace wartest

#pragma once
// The gremlin maker over the stand-in server: the sample world plus four rare eggs, seven rare tonics and
// four rare tubes (and an incubating egg when a test asks for one), signed in to the lobby and changed to
// the maker scene. Tests go on through the scene's own slots and buttons; a test world replaces sample
// replies through `ExtraReplies` (a "status" other than 100 refuses).
#include "support/StandinWorld.h"

#include "gremlin/GremlinMakerIncubator.h"
#include "gremlin/GremlinMakerScene.h"
#include "gremlin/GremlinMakerWindows.h"

#include "core/GameController.h"
#include "core/SceneLoader.h"
#include "core/TermLookup.h"
#include "lobby/MainScene.h"
#include "player/PlayerGremlin.h"
#include "player/PlayerInventory.h"
#include "player/PlayerSelect.h"
#include "ui/UIButtonOne.h"

#include "engine/anim/SpriteRenderer.h"
#include "engine/core/Transform.h"
#include "engine/fs/Files.h"
#include "engine/input/Camera.h"
#include "engine/json/Json.h"
#include "engine/net/HttpService.h"
#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

namespace gremlintest {

namespace fs = std::filesystem;
using Norvik::Gremlin::GremlinMakerDesignOne;
using Norvik::Gremlin::GremlinMakerScene;

inline constexpr const char* kParts = R"([
    {"item_id": 300, "item_cnt": 30}, {"item_id": 1031, "item_cnt": 4}, {"item_id": 1131, "item_cnt": 7},
    {"item_id": 1231, "item_cnt": 4}])";

class GremlinMakerTest : public boottest::StandinWorldTest {
protected:
    void SetUp() override {
        StandinWorldTest::SetUp();
        server.reset();
        StartServer(MakeWorld());
    }

    virtual std::string ExtraReplies() const { return "{}"; }
    // An extra gremlin record for the world's list, none when empty.
    virtual std::string ExtraGremlin() const { return {}; }
    virtual std::string Parts() const { return kParts; }

    fs::path MakeWorld() {
        const fs::path world = m_dir / "world";
        fs::copy(standin::SampleWorldFolder(), world, fs::copy_options::recursive);
        auto replies = engine::json::Parse(ExtraReplies());
        EXPECT_TRUE(replies.has_value());
        auto& object = replies->as_object();
        object["InventoryItemList"] = {{"item", *engine::json::Parse(Parts())}};
        auto sample = engine::json::Parse(engine::fs::ReadAll(world / "replies" / "gremlins.json").value_or("{}"));
        auto gremlins = sample->as_object()["GremlinInfoList"];
        // The sample world's egg would be the visit's hatch record: the maker starts empty here.
        auto& list = gremlins.as_object()["gremlin"].as_array();
        list.erase(std::remove_if(list.begin(), list.end(), [](const auto& g) { return g.as_object().at("status").as_string() == "I"; }),
                   list.end());
        if (!ExtraGremlin().empty()) gremlins.as_object()["gremlin"].as_array().push_back(*engine::json::Parse(ExtraGremlin()));
        object["GremlinInfoList"] = gremlins;
        engine::fs::WriteAll(world / "replies" / "zz-maker-test.json", engine::json::Serialize(*replies));
        return world;
    }

    // Signs in and changes from the lobby to the maker; true once its show routine released the input.
    void EnterMaker() {
        SignInToLobby();
        ASSERT_TRUE(Pump([] { return !Norvik::GameController::Instance()->IsChangingScene(); }));
        auto* lobby = World().FindObjectOfType<Norvik::Lobby::MainScene>();
        ASSERT_NE(lobby, nullptr);
        ASSERT_TRUE(Norvik::GameController::Instance()->ChangeSceneAsync(*lobby, Norvik::SceneKind::GremlinMaker));
        ASSERT_TRUE(Pump([&] { return Scene() && Scene()->IsShown() && Settled(); })) << "the maker never showed";
    }

    GremlinMakerScene* Scene() { return World().FindObjectOfType<GremlinMakerScene>(); }
    Norvik::Gremlin::GremlinMakerInfoWindowView& Info() { return *Scene()->GetInfo()->GetView(); }
    Norvik::Gremlin::GremlinMakerDesignWindowView& Design() { return *Scene()->GetDesign()->GetView(); }
    Norvik::Gremlin::GremlinPartsEquipWindow& Popup() { return *Scene()->GetIncubator()->GetPartsEquip(); }

    bool Settled() {
        return !Norvik::GameController::Instance()->IsChangingScene() && engine::net::Http().ActiveCount() == 0;
    }
    void PumpFor(double seconds) {
        const int frames = static_cast<int>(seconds * 60.0);
        Pump([&, n = 0]() mutable { return n++ >= frames; });
    }

    // A touch on the screen where the slot stands, found by the incubator's ray cast.
    void TapSlot(GremlinMakerDesignOne& slot) {
        auto* camera = Scene()->GetIncubator()->m_camera.Get();
        const auto screen = camera->WorldToScreenPoint(slot.transform().position());
        engine::testing::TapAt(World(), {screen.x, screen.y});
        PumpFor(0.5);
    }
    // Touches the slot and equips the popup's highlighted part.
    void Choose(GremlinMakerDesignOne& slot) {
        TapSlot(slot);
        ASSERT_TRUE(Popup().IsShow());
        ASSERT_TRUE(Press(Popup().GetView()->BtnDeployOne()));
        PumpFor(0.5);
    }
    void ChooseAll() {
        auto* design = Scene()->GetDesign();
        for (auto* slot : {design->GetPartEgg(), design->GetPartTonic(), design->GetPartTube()}) Choose(*slot);
    }

    static bool Press(Norvik::UIButtonOne* button) { return button && button->Button() && engine::testing::Click(*button->Button()); }
    static bool Visible(const Norvik::UIButtonOne* button) { return button && button->IsVisible(); }
    static bool Clickable(const Norvik::UIButtonOne* button) { return Visible(button) && button->Button()->interactable(); }
    static std::string Text(const engine::Ref<engine::Text>& t) { return t ? t->text() : std::string("<none>"); }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
    static std::string Term(const char* key) { return Norvik::TermLookup::GetValue(key); }
    static int Count(int itemId) { return Norvik::Player::PlayerInventory::Instance().GetNumberById(itemId); }
    static std::shared_ptr<Norvik::Player::PlayerGremlinInfo> Hatch() { return Norvik::Player::PlayerSelect::Instance().GremlinHatch.Value(); }
};

} // namespace gremlintest

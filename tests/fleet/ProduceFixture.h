#pragma once
// The preset's production window over the stand-in server: a sample world with three fleets and a
// preset holding two of them (positions 1 and 3), signed in to the lobby. The stand-in quotes and produces
// from the fleets' per-ship prices, so every cost and refund the window shows follows from the prices
// below. The window is opened as its openers do: the quote is asked first, then `SetInfo` and `Show`.
// Tests go on through the window's own buttons and slider.
#include "support/StandinWorld.h"

#include "fleet/ProduceAllWindow.h"

#include "core/SceneLoader.h"
#include "network/HttpGet.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerFleet.h"
#include "player/PlayerFleetPreset.h"
#include "tutorial/ITutorialManager.h"
#include "ui/ToastMessageBox.h"
#include "ui/UIButtonOne.h"

#include "engine/assets/AssetSystem.h"
#include "engine/fs/Files.h"
#include "engine/json/Json.h"
#include "engine/net/HttpService.h"
#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace fleettest {

namespace fs = std::filesystem;

// Per ship: AP, gold, mineral and power to build, gold back when disbanded. Power is the hull row's (7 for
// 1101, 12 for 1301), which is what the stand-in counts as power in use. The window plans power by hull
// class (1 and 15 a ship); for the ships the preset's fleets hold now both give 10 x 7 + 20 x 12 =
// 10 x 1 + 20 x 15 = 310, so the window opens with no change of power.
// Fleet 101: 10 of 30 ships at 2 AP, 100 gold, 50 mineral, 40 gold back.
// Fleet 102: in no position of the preset.
// Fleet 103: 20 of 30 ships at 2 AP, 240 gold, 120 mineral, 90 gold back.
inline constexpr const char* kFleets = R"({"fleet": [
  {"uid": 101, "name": "First", "body_type": 1101, "number": 10, "max_output": 30, "weapon1": 2101, "armor": 4001, "engine": 3001,
   "ship_cost_ap": 2, "ship_cost_gold": 100, "ship_cost_mine": 50, "ship_cost_power": 7, "destory_cost_ap": 0, "destory_cost_gold": 40},
  {"uid": 102, "name": "Second", "body_type": 1102, "number": 2, "max_output": 10,
   "ship_cost_ap": 1, "ship_cost_gold": 140, "ship_cost_mine": 70, "ship_cost_power": 8, "destory_cost_ap": 0, "destory_cost_gold": 55},
  {"uid": 103, "name": "Third", "body_type": 1301, "number": 20, "max_output": 30, "weapon1": 2201, "armor": 4001, "engine": 3001,
   "ship_cost_ap": 2, "ship_cost_gold": 240, "ship_cost_mine": 120, "ship_cost_power": 12, "destory_cost_ap": 0, "destory_cost_gold": 90}]})";

// The stand-in works out each preset's power in use ("upkeep") from its fleets.
inline constexpr const char* kPresets = R"({"preset_list": [
  {"index": 0, "name": "Alpha", "formation": 6001, "list": [101, -1, 103, -1, -1]},
  {"index": 1, "name": "Bravo", "formation": 6001, "list": [-1, -1, -1, -1, -1]}]})";

struct FakeTutorial : Norvik::ITutorialManager {
    bool active = false;
    bool IsActive() const override { return active; }
    std::int64_t ActiveId() const override { return active ? 1041 : 0; }
    void SetLink(Norvik::TutorialLinkFromScene*) override {}
    void Clear() override {}
};

class ProduceWindowTest : public boottest::StandinWorldTest {
protected:
    void TearDown() override {
        Norvik::TutorialManagerLink::Unset(&tutorial);
        StandinWorldTest::TearDown();
    }

    // The empire's holdings in this world (the sample empire with these replaced).
    int gold = 25000;
    int ap = 80;
    // The empire's power, a budget for each preset's fleets.
    int power = 600;
    // The status the server refuses production with; 0 lets it produce.
    int refusal = 0;

    fs::path MakeWorld() {
        const fs::path world = m_dir / ("world" + std::to_string(++m_worlds));
        fs::copy(standin::SampleWorldFolder(), world, fs::copy_options::recursive);
        auto player = engine::json::Parse(*engine::fs::ReadAll(world / "player.json"));
        boost::json::object replies;
        auto empire = player->as_object()["EmpireInfo"];
        auto& record = empire.as_object()["empire"].as_object();
        record["gold"] = gold;
        record["mineral"] = 18000;
        record["a_point"] = ap;
        record["max_energy"] = power;
        replies["EmpireInfo"] = empire;
        replies["FleetInfoList"] = *engine::json::Parse(kFleets);
        replies["PresetInfoList"] = *engine::json::Parse(kPresets);
        if (refusal != 0) replies["Preset_CreateAndDisbandShip"] = boost::json::object{{"status", refusal}};
        engine::fs::WriteAll(world / "replies" / "zz-produce-test.json", engine::json::Serialize(replies));
        return world;
    }

    // Starts the server on this test's world, signs in, asks the quote of preset `slot` and opens the
    // window on it; null when it never shows.
    Norvik::Fleet::ProduceAllWindow* Open(int slot = 0) {
        server.reset();
        StartServer(MakeWorld());
        SignInToLobby();
        auto [scene, kind] = Norvik::SceneLoader::GetActive();
        auto& canvas = scene->CreateUIObject("ProduceCanvas");
        canvas.AddComponent<engine::Canvas>().SetSortingOrder(100);
        auto* go = engine::AssetSystem::Get().Instantiate(Norvik::Fleet::ProduceAllWindow::kPrefabAddress, &canvas);
        auto* window = go ? go->GetComponent<Norvik::Fleet::ProduceAllWindow>() : nullptr;
        if (!window) return nullptr;
        engine::Ref<Norvik::Fleet::ProduceAllWindow> ref(window);
        Norvik::Fleet::ProduceAllWindow::Request_CostProduceShip(window, slot, [ref, slot] {
            if (auto* w = ref.Get()) {
                w->SetInfo(Norvik::Player::PlayerFleetPreset::Instance().GetInfoOrNullById(slot));
                w->Show({}, true);
            }
        }, {});
        if (!Pump([&] { return window->IsShow() && Idle(); })) return nullptr;
        World().Step(3);
        return window;
    }

    bool Idle() { return engine::net::Http().ActiveCount() == 0; }
    bool Settle() { return Pump([&] { return Idle(); }) && (World().Step(3), true); }

    static bool Press(Norvik::UIButtonOne* button) { return button && button->Button() && engine::testing::Click(*button->Button()); }
    static bool Press(engine::Button* button) { return button && engine::testing::Click(*button); }
    static std::string TextOf(const engine::Ref<engine::Text>& label) { return label.Get() ? label->text() : "<none>"; }
    static bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }


    // Frames until the queue has completed a call of `method`; that call, or null.
    std::shared_ptr<Norvik::Network::HttpAction> CompletedCall(const std::string& method) {
        std::shared_ptr<Norvik::Network::HttpAction> found;
        Pump([&] {
            auto* queue = Norvik::Network::HttpGet::Instance();
            const auto& last = queue ? queue->LastAction() : nullptr;
            if (last && last->GetDataParams().GetMethod() == method) found = last;
            return found != nullptr;
        });
        return found;
    }

    static std::shared_ptr<Norvik::Player::PlayerFleetInfo> StoredFleet(std::int64_t uid) {
        return Norvik::Player::PlayerFleet::Instance().GetInfoOrNullById(uid);
    }

    FakeTutorial tutorial;

private:
    int m_worlds = 0;
};

} // namespace fleettest

#pragma once
// The fleet scene over the stand-in server: a sample world with four fleets (two led by heroes, one of
// them in the ready preset, one without ships), twelve fleet slots and no reinforcement research, signed
// in to the lobby and moved to
// the fleet scene through the lobby's fleet menu. Tests go on through the scene's own buttons. A test
// world adds or replaces sample replies through `ExtraReplies` (a "status" other than 100 refuses) or
// leaves a call out through `Removed`, so the server refuses it as unknown.
#include "support/StandinWorld.h"

#include "fleet/FleetAllWindow.h"
#include "fleet/FleetDashBoardWindow.h"
#include "fleet/FleetManageWindow.h"
#include "fleet/FleetScene.h"

#include "core/GameCommon.h"
#include "core/GameController.h"
#include "core/SceneLoader.h"
#include "core/TermLookup.h"
#include "lobby/MainMenu.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerFleet.h"
#include "player/PlayerSelect.h"
#include "player/PlayerSortData.h"
#include "ui/DialogBase.h"
#include "ui/ToastMessageBox.h"
#include "ui/UIButtonOne.h"

#include "engine/core/World.h"
#include "engine/fs/Files.h"
#include "engine/input/Input.h"
#include "engine/json/Json.h"
#include "engine/net/HttpService.h"
#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

namespace fleettest {

namespace fs = std::filesystem;
using Norvik::FleetViewMode;
using Norvik::Fleet::FleetAllOne;
using Norvik::Fleet::FleetAllWindow;
using Norvik::Fleet::FleetDashBoardWindow;
using Norvik::Fleet::FleetManageWindow;
using Norvik::Fleet::FleetScene;

inline constexpr const char* kSceneFleets = R"({"fleet": [
  {"uid": 501, "name": "Vanguard", "body_type": 1101, "number": 12, "max_output": 30, "weapon1": 2101, "armor": 4001, "engine": 3001,
   "device1": 5001},
  {"uid": 502, "name": "Raider", "body_type": 1102, "number": 5, "max_output": 20, "weapon1": 2402, "armor": 4002, "engine": 3002},
  {"uid": 503, "name": "Bastion", "body_type": 1301, "number": 1200, "max_output": 1500, "weapon1": 2301, "armor": 4001, "engine": 3001},
  {"uid": 504, "name": "Drifter", "body_type": 1101, "number": 0, "max_output": 30, "weapon1": 2201, "armor": 4001, "engine": 3001}]})";

// 9002 leads 501 (skill 1, ordinary), 9003 leads 503 (skill 2, the rare one); 9001 has no post.
inline constexpr const char* kSceneHeroes = R"({"hero": [
  {"uid": 9001, "img_idx": 701, "status": "N", "level": 1, "grade": 1},
  {"uid": 9002, "img_idx": 1011, "status": "F", "assign_id": 501, "level": 3, "grade": 2, "skill": 1, "leadership": 300},
  {"uid": 9003, "img_idx": 1021, "status": "F", "assign_id": 503, "level": 5, "grade": 3, "skill": 2, "leadership": 900}]})";

// The ready preset (slot 0) holds 501; preset 1 holds 503.
inline constexpr const char* kScenePresets = R"({"preset_list": [
  {"index": 0, "name": "Alpha", "formation": 6001, "list": [501, -1, -1, -1, -1]},
  {"index": 1, "name": "Beta", "formation": 6001, "list": [503, -1, -1, -1, -1]}]})";

class FleetSceneTest : public boottest::StandinWorldTest {
protected:
    static constexpr int kSlotMax = 12;

    void SetUp() override {
        ResetFleetSort();
        StandinWorldTest::SetUp();
        server.reset();
        StartServer(MakeWorld());
    }
    void TearDown() override {
        StandinWorldTest::TearDown();
        ResetFleetSort();
    }
    // The fleet sort settings live for the whole run; every test starts from the defaults.
    static void ResetFleetSort() {
        using Norvik::Player::PlayerSortDataFleet;
        PlayerSortDataFleet::OrderBy = false;
        PlayerSortDataFleet::Group1 = Norvik::Player::SortData::Group1::Day;
        PlayerSortDataFleet::Flag = Norvik::Player::SortData::FleetFlag::All;
    }

    // Members that add or replace sample replies of this world.
    virtual std::string ExtraReplies() const { return "{}"; }
    // Sample replies this world leaves out.
    virtual std::vector<std::string> Removed() const { return {}; }
    virtual std::string Fleets() const { return kSceneFleets; }
    virtual int SlotMax() const { return kSlotMax; }
    // The empire's diamonds; below 0 keeps the sample world's.
    virtual int Credit() const { return -1; }

    fs::path MakeWorld() {
        const fs::path world = m_dir / "world";
        fs::copy(standin::SampleWorldFolder(), world, fs::copy_options::recursive);
        for (const auto& entry : fs::directory_iterator(world / "replies")) {
            auto doc = engine::json::Parse(*engine::fs::ReadAll(entry.path()));
            if (!doc || !doc->is_object()) continue;
            for (const auto& key : Removed()) doc->as_object().erase(key);
            engine::fs::WriteAll(entry.path(), engine::json::Serialize(*doc));
        }
        auto replies = engine::json::Parse(ExtraReplies());
        EXPECT_TRUE(replies.has_value());
        auto& object = replies->as_object();
        object["FleetInfoList"] = *engine::json::Parse(Fleets());
        object["HeroInfoList"] = *engine::json::Parse(kSceneHeroes);
        // Its heroes wear nothing: the sample world's gremlins and pendants name heroes of its own.
        object["GremlinInfoList"] = *engine::json::Parse(R"({"gremlin": []})");
        object["PendantInfoList"] = *engine::json::Parse(R"({"pendant": []})");
        object["PresetInfoList"] = *engine::json::Parse(kScenePresets);
        // No reinforcement research: the rows' stats do not follow the sample world's research levels.
        object["ResearchInfoAllList"] = *engine::json::Parse(R"({"research": []})");
        for (const auto& key : Removed()) object.erase(key);
        engine::fs::WriteAll(world / "replies" / "zz-fleet-test.json", engine::json::Serialize(*replies));
        // The empire's slot limit, ready preset and diamonds, wherever the sample world puts them.
        std::string player = engine::fs::ReadAll(world / "player.json").value_or("");
        player = std::regex_replace(player, std::regex(R"("fleet_slot_max": *-?[0-9]+)"), "\"fleet_slot_max\": " + std::to_string(SlotMax()));
        player = std::regex_replace(player, std::regex(R"("preset_slot": *[0-9]+)"), "\"preset_slot\": 0");
        if (Credit() >= 0) player = std::regex_replace(player, std::regex(R"("credit": *[0-9]+)"), "\"credit\": " + std::to_string(Credit()));
        auto doc = engine::json::Parse(player);
        EXPECT_TRUE(doc && doc->is_object());
        for (const auto& key : Removed()) doc->as_object().erase(key);
        engine::fs::WriteAll(world / "player.json", engine::json::Serialize(*doc));
        return world;
    }

    // Signs in and taps the lobby's fleet menu; true once the scene's start routine has shown the roster.
    void EnterFleetScene() {
        SignInToLobby();
        ASSERT_TRUE(Pump([] { return !Norvik::GameController::Instance()->IsChangingScene(); }));
        ASSERT_TRUE(TapFleetMenu());
        ASSERT_TRUE(Pump([&] { return Scene() && Scene()->IsShown() && Settled(); })) << "the fleet scene never showed";
    }
    bool TapFleetMenu() {
        auto* menu = World().FindObjectOfType<Norvik::Lobby::MainMenuMainOwn>();
        auto* fleet = menu ? menu->FleetOne() : nullptr;
        return fleet && Press(fleet->Button());
    }

    FleetScene* Scene() { return World().FindObjectOfType<FleetScene>(); }
    FleetDashBoardWindow& DashBoard() { return *Scene()->GetDashBoard(); }
    FleetAllWindow& Roster() { return *DashBoard().GetAllList(); }
    FleetManageWindow& Manage() { return *Scene()->GetManage(); }
    Norvik::Fleet::FleetAllWindowView& RosterView() { return *Roster().GetView(); }

    // No mode change, scene change or request is under way.
    bool Settled() {
        auto* scene = Scene();
        return scene && !scene->IsChangingMode() && !Norvik::GameController::Instance()->IsChangingScene() &&
               engine::net::Http().ActiveCount() == 0;
    }
    bool PumpSettled() {
        // A frame first, so a tap's effects have started; then time for the panels' animations.
        World().Step();
        const bool settled = Pump([&] { return Settled(); });
        PumpFor(0.5);
        return settled && Settled();
    }
    void PumpFor(double seconds) {
        const int frames = static_cast<int>(seconds * 60.0);
        Pump([&, n = 0]() mutable { return n++ >= frames; });
    }
    // The back key held for one frame, then released, and time for its action.
    void PressBack() {
        engine::Input::Get().PressKey(engine::Input::BackKey);
        World().Step();
        engine::Input::Get().ReleaseKey(engine::Input::BackKey);
        PumpFor(0.3);
    }

    static bool Press(engine::Button* button) { return button && engine::testing::Click(*button); }
    static bool Press(Norvik::UIButtonOne* button) { return button && Press(button->Button()); }

    // The roster row of a fleet (among the rows the grid holds now), or null.
    FleetAllOne* Row(std::int64_t uid) {
        for (auto* one : Roster().GetOneArray())
            if (one->gameObject().activeSelf() && one->IsEqualId(uid)) return one;
        return nullptr;
    }
    bool TapRow(std::int64_t uid) {
        auto* row = Row(uid);
        return row && Press(row->View()->m_button.Get());
    }
    std::vector<std::int64_t> ListedUids() {
        std::vector<std::int64_t> out;
        if (const auto* list = Roster().GetInfoList())
            for (const auto& info : *list) out.push_back(info ? info->uid : 0);
        return out;
    }
    static std::int64_t SelectedUid() {
        const auto& info = Norvik::Player::PlayerSelect::Instance().Fleet.Value();
        return info ? info->uid : -99;
    }
    static const Norvik::Player::PlayerEmpireInfo& Empire() { return *Norvik::Player::PlayerEmpire::Instance()->GetInfo(); }

    Norvik::DialogExtendSlot* ExtendSlotDialog() {
        auto* common = Norvik::GameCommon::Instance();
        auto* dialog = common ? common->GetDlgExtendSlot().Get<Norvik::DialogExtendSlot>() : nullptr;
        return dialog && dialog->IsShow() ? dialog : nullptr;
    }
    static std::string Term(const char* key) { return Norvik::TermLookup::GetValue(key); }
};

} // namespace fleettest

#pragma once
// The hero assignment window over the stand-in server, opened the way the game opens it: the fleet
// manage view's windows on a canvas of the lobby (four fleets, four heroes: two commanders, one free,
// one governor of the home island), its hero button opening the window for a fleet, and the same
// window opened for the home island the way the island detail does. Tests go on through the window's
// own buttons and cells.
#include "fleet/FleetManageFixture.h"

#include "fleet/FleetHeroConfirmWindow.h"
#include "hero/HeroEquipOne.h"
#include "hero/HeroEquipWindow.h"

#include "player/PlayerHero.h"
#include "player/PlayerHeroInfoDto.h"
#include "player/PlayerIsland.h"
#include "player/PlayerSortData.h"
#include "ui/UIEquipSlot.h"

#include "engine/fs/Files.h"
#include "lobby/LobbyWidgets.h"
#include "engine/json/Json.h"

#include <string>
#include <vector>

namespace heroequiptest {

using fleettest::FleetManageTest;
using Norvik::Hero::HeroEquipOne;
using Norvik::Hero::HeroEquipWindow;
using Norvik::Player::PlayerHero;
using Norvik::Player::PlayerHeroInfo;

// 8001 keeps a ship for every 10 leadership of its commander and refunds 40 gold for each one it drops.
inline constexpr const char* kFleets = R"({"fleet": [
  {"uid": 8001, "status": "N", "name": "", "body_type": 1101, "number": 12, "max_output": 20, "weapon1": 2101, "armor": 4001,
   "engine": 3001, "ship_cost_power": 10, "destory_cost_gold": 40},
  {"uid": 8002, "status": "N", "name": "", "body_type": 1201, "number": 8, "max_output": 24, "weapon1": 2201, "armor": 4002,
   "engine": 3002},
  {"uid": 8003, "status": "N", "name": "", "body_type": 1301, "number": 0, "max_output": 30, "weapon1": 2402, "armor": 4002,
   "engine": 3002},
  {"uid": 8004, "status": "N", "name": "", "body_type": 1401, "number": 5, "max_output": 16, "weapon1": 2301, "armor": 4001,
   "engine": 3001}]})";

// 9001 commands 8001, 9002 commands 8004, 9003 is free, 9004 governs the home island 6101.
inline constexpr const char* kHeroes = R"({"hero": [
  {"uid": 9001, "img_idx": 1021, "name": "", "status": "F", "assign_id": 8001, "level": 3, "job": 101, "grade": 2,
   "attack": 30, "defence": 20, "govern": 10, "leadership": 140, "skill": 1, "skill_lvl": 2},
  {"uid": 9002, "img_idx": 1031, "name": "", "status": "F", "assign_id": 8004, "level": 1, "job": 101, "grade": 3,
   "attack": 10, "defence": 10, "govern": 10, "leadership": 300, "skill": 2, "skill_lvl": 1},
  {"uid": 9003, "img_idx": 1041, "name": "", "status": "N", "assign_id": 0, "level": 5, "job": 105, "grade": 1,
   "attack": 50, "defence": 15, "govern": 12, "leadership": 90, "skill": 1, "skill_lvl": 3},
  {"uid": 9004, "img_idx": 1051, "name": "", "status": "I", "assign_id": 6101, "level": 8, "job": 301, "grade": 4,
   "attack": 40, "defence": 40, "govern": 95, "leadership": 180, "skill": 1, "skill_lvl": 5}]})";

class HeroEquipTest : public FleetManageTest {
protected:
    void SetUp() override {
        ResetHeroSort();
        FleetManageTest::SetUp();
        server.reset();
        const std::filesystem::path world = m_dir / "manage-world";
        boost::json::object replies;
        replies["HeroInfoList"] = *engine::json::Parse(kHeroes);
        engine::fs::WriteAll(world / "replies" / "zzz-hero-equip-test.json", engine::json::Serialize(replies));
        StartServer(world);
    }
    void TearDown() override {
        FleetManageTest::TearDown();
        ResetHeroSort();
    }
    std::string Fleets() const override { return kFleets; }

    // The hero sort settings live for the whole run; every test starts from the defaults.
    static void ResetHeroSort() {
        using Norvik::Player::PlayerSortDataHero;
        PlayerSortDataHero::OrderBy = false;
        PlayerSortDataHero::Group1 = Norvik::Player::SortData::Group1::Day;
        PlayerSortDataHero::GradeFlag = Norvik::Player::SortData::GradeFlag::All;
    }

    // The fleet's manage view, then its hero button; the window once it has appeared with its grid filled.
    HeroEquipWindow* OpenForFleet(std::int64_t fleetUid) {
        Manage(fleetUid);
        if (!Press(View().BtnHero())) return nullptr;
        return Appeared(dynamic_cast<HeroEquipWindow*>(info->GetHeroEquipPopup()));
    }

    // What the island detail does for the home island, with a window of its own beside the fleet's.
    HeroEquipWindow* OpenForIsland(std::int64_t islandUid) {
        auto* go = engine::AssetSystem::Get().Instantiate(HeroEquipWindow::kPrefabAddress, info->m_popupRoot.Get());
        islandWindow = go ? go->GetComponent<HeroEquipWindow>() : nullptr;
        if (!islandWindow) return nullptr;
        islandWindow->Init();
        islandWindow->SetInfoList(Norvik::Player::PlayerIsland::FindGovernor(islandUid));
        islandWindow->SetSceneKind(HeroEquipWindow::SceneKind::Island);
        islandWindow->SetIslandUId(islandUid);
        islandWindow->Show({}, true);
        islandWindow->onDeployed = [this] { callbacks.push_back("deployed"); };
        islandWindow->onSwitched = [this] { callbacks.push_back("switched"); };
        return Appeared(islandWindow);
    }

    HeroEquipWindow* Appeared(HeroEquipWindow* window) {
        if (!window || !Pump([&] { return window->IsShow(); }, std::chrono::seconds(3))) return nullptr;
        PumpFor(0.6);
        return window;
    }

    // Taps a hero's cell; false when the grid shows no cell of that hero.
    static bool TapHero(HeroEquipWindow& window, std::int64_t heroUid) {
        auto* one = window.FindOne(heroUid);
        return one && one->GetView() && Press(one->GetView()->m_button.Get());
    }
    static std::vector<std::int64_t> Listed(const HeroEquipWindow& window) {
        std::vector<std::int64_t> uids;
        for (const auto& hero : window.GetInfoList()) uids.push_back(hero ? hero->uid : 0);
        return uids;
    }
    // The heroes whose cells carry the selection mark.
    static std::vector<std::int64_t> Marked(const HeroEquipWindow& window) {
        std::vector<std::int64_t> uids;
        for (auto* one : window.gameObject().GetComponentsInChildren<HeroEquipOne>(false))
            if (one->IsSelected()) uids.push_back(one->GetId());
        return uids;
    }
    // Frames until the window has closed and no call is under way.
    bool Closed(HeroEquipWindow& window) {
        World().Step();
        const bool closed = Pump([&] { return !window.IsShow() && engine::net::Http().ActiveCount() == 0; }, std::chrono::seconds(5));
        PumpFor(0.3);
        return closed;
    }

    static std::shared_ptr<PlayerHeroInfo> Hero(std::int64_t uid) { return PlayerHero::Instance().GetInfoOrNull(uid); }
    static std::string Name(std::int64_t uid) { return Norvik::Player::PlayerHeroInfoDto(Hero(uid)).GetName(); }
    static std::int64_t CommanderOf(std::int64_t fleetUid) {
        auto hero = PlayerHero::Instance().GetInfoByAssignId(Norvik::Player::PlayerHeroStatus::Fleet, fleetUid);
        return hero ? hero->uid : 0;
    }

    HeroEquipWindow* islandWindow = nullptr;
    std::vector<std::string> callbacks;
};

} // namespace heroequiptest

#pragma once
// The fleet manage view's own windows over the stand-in server: a world of four fleets (one commanded and
// in the battle preset, one only in the preset, one empty, one commanded outside any preset), signed in
// to the lobby, with the owned-fleet list and the information window built from their prefabs on a canvas
// of the lobby and wired the way the fleet scene wires them. The scene's mode switch is recorded.
// Tests go on through the windows' own buttons.
#include "StandinService.h"
#include "FleetFixture.h"

#include "fleet/FleetInfoWindow.h"
#include "fleet/FleetOwnWindow.h"

#include "core/GameCommon.h"
#include "core/TermLookup.h"
#include "network/HttpGet.h"
#include "network/HttpStatusCode.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerFleet.h"
#include "player/PlayerSelect.h"
#include "popups/SortPopup.h"
#include "tutorial/ITutorialManager.h"
#include "ui/DialogBase.h"
#include "ui/DialogConfirm.h"
#include "ui/UIButtonOne.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/World.h"
#include "engine/fs/Files.h"
#include "engine/json/Json.h"
#include "engine/net/HttpService.h"
#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace fleettest {

namespace fs = std::filesystem;
using Norvik::FleetViewMode;
using Norvik::Fleet::FleetInfoWindow;
using Norvik::Fleet::FleetOwnWindow;
using Norvik::Player::PlayerFleet;
using Norvik::Player::PlayerSelect;

inline constexpr const char* kEmpire = R"({"empire": {
  "uid": 0, "status": "N", "side": 1, "name": "", "level": 5, "exp": 120, "gold": 25000, "mineral": 18000,
  "a_point": 80, "max_ap": 100, "credit": 1500, "max_energy": 300, "used_energy": 100, "num_planet": 1, "max_planet": 5,
  "preset_slot": 0, "preset_max": 3, "fleet_slot_max": 12, "gremlin_slot_max": 10, "max_hero": 20, "hero_img_id": 701,
  "show_title": 101, "server_number": 1, "vip": 0, "friend_point": 0, "buff_list": [], "system_buff_list": []}})";

// 8001 Cog I, commanded by 9001 and in the battle preset; 8002 Caraval I with a zero-damage ballista, in
// the preset without commander; 8003 Galleon H without ships; 8004 Armion I commanded by 9002, in no preset.
inline constexpr const char* kFleets = R"({"fleet": [
  {"uid": 8001, "status": "N", "name": "", "body_type": 1101, "number": 12, "max_output": 20, "weapon1": 2101, "armor": 4001,
   "engine": 3001, "device1": 5001, "res_repeater": 2, "eva_beam": 12},
  {"uid": 8002, "status": "N", "name": "", "body_type": 1201, "number": 8, "max_output": 24, "weapon1": 2201, "armor": 4002,
   "engine": 3002, "eva_repeater": 3, "res_ballista": 2},
  {"uid": 8003, "status": "N", "name": "", "body_type": 1301, "number": 0, "max_output": 30, "weapon1": 2402, "armor": 4002,
   "engine": 3002},
  {"uid": 8004, "status": "N", "name": "", "body_type": 1401, "number": 5, "max_output": 16, "weapon1": 2301, "armor": 4001,
   "engine": 3001, "res_beam": 4}]})";

inline constexpr const char* kHeroes = R"({"hero": [
  {"uid": 9001, "img_idx": 1021, "name": "", "status": "F", "assign_id": 8001, "level": 3, "job": 101, "grade": 2,
   "attack": 30, "defence": 20, "govern": 10, "leadership": 140},
  {"uid": 9002, "img_idx": 1021, "name": "", "status": "F", "assign_id": 8004, "level": 1, "job": 101, "grade": 1,
   "attack": 10, "defence": 10, "govern": 10, "leadership": 300},
  {"uid": 9003, "img_idx": 1021, "name": "", "status": "N", "assign_id": 0, "level": 1, "job": 101, "grade": 1,
   "attack": 10, "defence": 10, "govern": 10, "leadership": 90}]})";

inline constexpr const char* kPresets =
    R"({"preset_list": [{"index": 0, "name": "Vanguard", "formation": 6001, "list": [8001, 8002, -1, -1, -1], "upkeep": 16}]})";

// The Cog hull's next tier is researched; the other hulls have no next tier in the tables.
inline constexpr const char* kTechnologies = R"({"technology": [
  {"item_id": 1101, "state": 2}, {"item_id": 1102, "state": 2}, {"item_id": 1201, "state": 2}, {"item_id": 1301, "state": 2},
  {"item_id": 1401, "state": 2}]})";

// A tutorial manager that runs one step of the given id.
struct StepTutorial : Norvik::ITutorialManager {
    std::int64_t id = 0;
    bool IsActive() const override { return id != 0; }
    std::int64_t ActiveId() const override { return id; }
    void SetLink(Norvik::TutorialLinkFromScene*) override {}
    void Clear() override { id = 0; }
};

// The fleet scene's fixture (its helpers and world handling) over this fixture's own world.
class FleetManageTest : public FleetSceneTest {
protected:
    void SetUp() override {
        FleetSceneTest::SetUp();
        server.reset();
        StartServer(MakeManageWorld());
    }
    void TearDown() override {
        Norvik::TutorialManagerLink::Set(nullptr);
        FleetSceneTest::TearDown();
    }

    std::string Fleets() const override { return kFleets; }
    virtual std::string EmpireJson() const { return kEmpire; }

    fs::path MakeManageWorld() {
        const fs::path world = m_dir / "manage-world";
        fs::copy(standin::SampleWorldFolder(), world, fs::copy_options::recursive);
        auto replies = engine::json::Parse(ExtraReplies());
        EXPECT_TRUE(replies.has_value());
        auto& object = replies->as_object();
        object["EmpireInfo"] = *engine::json::Parse(EmpireJson());
        object["FleetInfoList"] = *engine::json::Parse(Fleets());
        object["HeroInfoList"] = *engine::json::Parse(kHeroes);
        // Its heroes wear nothing: the sample world's gremlins and pendants name heroes of its own.
        object["GremlinInfoList"] = *engine::json::Parse(R"({"gremlin": []})");
        object["PendantInfoList"] = *engine::json::Parse(R"({"pendant": []})");
        object["PresetInfoList"] = *engine::json::Parse(kPresets);
        object["TechnologyInfoAllList"] = *engine::json::Parse(kTechnologies);
        engine::fs::WriteAll(world / "replies" / "zz-fleet-manage-test.json", engine::json::Serialize(*replies));
        return world;
    }

    // Signs in and builds both windows on a canvas of the lobby, initialised and hidden.
    void OpenWindows() {
        SignInToLobby();
        auto [scene, kind] = Norvik::SceneLoader::GetActive();
        ASSERT_NE(scene, nullptr);
        auto& canvas = scene->CreateUIObject("FleetCanvas");
        canvas.AddComponent<engine::Canvas>().SetSortingOrder(50);
        auto& popups = scene->CreateUIObject("FleetPopups", &canvas);
        sortPopup = &Norvik::Popups::SortPopup::Create(popups);
        auto& assets = engine::AssetSystem::Get();
        auto* ownGo = assets.Instantiate(FleetOwnWindow::kPrefabAddress, &canvas);
        auto* infoGo = assets.Instantiate(FleetInfoWindow::kPrefabAddress, &canvas);
        ASSERT_TRUE(ownGo && infoGo) << "the windows' prefabs are not registered";
        own = ownGo->GetComponent<FleetOwnWindow>();
        info = infoGo->GetComponent<FleetInfoWindow>();
        own->m_sortPopup = sortPopup;
        own->m_setViewMode = [this](FleetViewMode mode, PlayerFleet::InfoPtr fleet) { modes.emplace_back(mode, std::move(fleet)); };
        info->m_fleetOwn = own;
        info->m_popupRoot = &popups;
        info->m_setViewMode = own->m_setViewMode;
        own->Init();
        info->Init();
        World().Step(2);
    }

    // What the fleet scene's manage entry does: select the fleet (forced), present it in the mode, show both.
    void Present(FleetViewMode mode, PlayerFleet::InfoPtr fleet) {
        if (mode == FleetViewMode::Manage && fleet) PlayerSelect::Instance().Fleet.SetValueAndForceNotify(fleet);
        info->SetViewMode(mode);
        info->UpdateViewMode();
        info->SetInfoCur(fleet);
        info->UpdateView();
        info->Show({}, true);
        if (mode == FleetViewMode::Manage) own->Show({}, true);
        PumpFor(0.8);
    }
    void Manage(std::int64_t uid) { Present(FleetViewMode::Manage, Fleet(uid)); }

    static PlayerFleet::InfoPtr Fleet(std::int64_t uid) { return PlayerFleet::Instance().GetInfoOrNull(uid); }
    static std::int64_t SelectedUid() {
        auto fleet = PlayerSelect::Instance().Fleet.Value();
        return fleet ? fleet->uid : 0;
    }
    Norvik::Fleet::FleetInfoWindowView& View() { return *info->GetView(); }

    static Norvik::DialogConfirm* Confirm() { return Norvik::GameCommon::Instance()->GetDlgConfirm().Get<Norvik::DialogConfirm>(); }
    static Norvik::DialogExtendSlot* ExtendSlot() {
        return Norvik::GameCommon::Instance()->GetDlgExtendSlot().Get<Norvik::DialogExtendSlot>();
    }
    // The shown confirm dialog's note, then OK on it; false when no dialog shows.
    bool AnswerOk(Norvik::DialogBase* dialog, std::string* note = nullptr) {
        if (!dialog || !Pump([&] { return dialog->IsShow(); })) return false;
        World().Step(2);
        if (note && dialog->GetNoteLabel()) *note = dialog->GetNoteLabel()->text();
        return Press(dialog->GetBtnOk());
    }

    static std::string StatusText(int status) { return Norvik::Network::HttpStatusUtil::ToStr(static_cast<Norvik::Network::HttpStatusCode>(status)); }

    // The uids of the list's records in list order.
    std::vector<std::int64_t> Listed() const {
        std::vector<std::int64_t> uids;
        if (const auto* list = own->InfoList())
            for (const auto& fleet : *list) uids.push_back(fleet ? fleet->uid : 0);
        return uids;
    }

    Norvik::Popups::SortPopup* sortPopup = nullptr;
    FleetOwnWindow* own = nullptr;
    FleetInfoWindow* info = nullptr;
    std::vector<std::pair<FleetViewMode, PlayerFleet::InfoPtr>> modes;
};

} // namespace fleettest

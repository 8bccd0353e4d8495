// The governor of an island from the island scene: the detail's hero slot opens the assignment window
// for the island, a chosen hero is deployed, then replaced by Switch, against the stand-in server.
#include "island/IslandFixture.h"

#include "hero/HeroEquipOne.h"
#include "hero/HeroEquipWindow.h"

#include "player/PlayerHero.h"
#include "player/PlayerHeroInfoDto.h"
#include "player/PlayerSortData.h"
#include "ui/UIEquipSlot.h"

namespace islandtest {
namespace {

using Norvik::Hero::HeroEquipWindow;
using Norvik::Player::PlayerHero;

// 9002 governs Aurora (101); Cinder (103) has no governor; 9003 commands a fleet of the sample world.
constexpr const char* kEquipHeroes = R"({"hero": [
  {"uid": 9001, "img_idx": 1021, "status": "N", "level": 3, "grade": 2, "job": 101, "attack": 30, "govern": 10},
  {"uid": 9002, "img_idx": 1031, "status": "I", "assign_id": 101, "level": 12, "grade": 3, "job": 301, "govern": 60},
  {"uid": 9003, "img_idx": 1041, "status": "F", "assign_id": 8001, "level": 5, "grade": 1, "job": 105},
  {"uid": 9005, "img_idx": 1061, "status": "N", "level": 20, "grade": 5, "job": 105, "govern": 50}]})";

// Runs the governor's assignment end to end on one island scene: the fixture swaps the hero rows
// the server answers with, the helpers drive the detail's slot and the window's cells, and the
// test deploys to an empty island, then replaces that governor.
class HeroEquipIslandTest : public IslandSceneTest {
protected:
    void SetUp() override {
        using Norvik::Player::PlayerSortDataHero;
        // These settings are static and outlive a test, so they are put back before the base
        // set-up runs. The list order expected below depends on them.
        PlayerSortDataHero::OrderBy = false;
        PlayerSortDataHero::Group1 = Norvik::Player::SortData::Group1::Day;
        PlayerSortDataHero::GradeFlag = Norvik::Player::SortData::GradeFlag::All;
        IslandSceneTest::SetUp();
        // The server the base started is dropped first, then the reply file is written, then a new
        // server starts on that world. The file has to be there before StartServer for the replies
        // to be in place from sign-in on.
        server.reset();
        const fs::path world = m_dir / "world";
        boost::json::object replies;
        replies["HeroInfoList"] = *engine::json::Parse(kEquipHeroes);
        replies["GremlinInfoList"] = *engine::json::Parse(R"({"gremlin": []})");
        replies["PendantInfoList"] = *engine::json::Parse(R"({"pendant": []})");
        engine::fs::WriteAll(world / "replies" / "zzz-hero-equip-island.json", engine::json::Serialize(replies));
        StartServer(world);
    }

    // The detail's governor slot; the window once it has appeared with its grid filled.
    HeroEquipWindow* OpenFromSlot() {
        // The press can only start the opening, so the popup is looked up afterwards and then
        // given up to three seconds to appear. Null means that one of these steps failed, and
        // callers must assert on it before going on.
        if (!Press(Info().GetView()->BtnHero())) return nullptr;
        auto* window = dynamic_cast<HeroEquipWindow*>(Info().GetHeroEquipPopup());
        if (!window || !Pump([&] { return window->IsShow(); }, std::chrono::seconds(3))) return nullptr;
        PumpFor(0.6);
        return window;
    }
    bool Choose(HeroEquipWindow& window, std::int64_t uid) {
        // A hero without a cell in the grid, such as one the island's list leaves out, gives false
        // instead of a null dereference.
        auto* one = window.FindOne(uid);
        return one && Press(one->GetView()->m_button.Get());
    }
    bool Closed(HeroEquipWindow& window) {
        World().Step();
        // A hidden window is not enough: the wait also needs Settled(), so that the checks that
        // follow don't read the hero and island records too early.
        const bool closed = Pump([&] { return !window.IsShow() && Settled(); }, std::chrono::seconds(5));
        PumpFor(0.4);
        return closed;
    }
    static std::string Name(std::int64_t uid) {
        // The rows of this world carry no name, so the expected text comes from the same DTO call
        // for any hero and isn't written out as a literal.
        return Norvik::Player::PlayerHeroInfoDto(PlayerHero::Instance().GetInfoOrNull(uid)).GetName();
    }
    static std::int64_t Governor(std::int64_t islandUid) {
        // 0 stands for an island without a governor, which keeps a failed comparison readable.
        auto hero = Norvik::Player::PlayerIsland::FindGovernor(islandUid);
        return hero ? hero->uid : 0;
    }
};

TEST_F(HeroEquipIslandTest, TheHeroSlotDeploysAGovernorThenSwitchesHim) {
    EnterIslandScene();
    ASSERT_TRUE(TapMarker(103));
    ASSERT_TRUE(PumpSettled());
    ASSERT_EQ(Info().GetId(), 103);
    auto& detail = *Info().GetView();
    EXPECT_FALSE(detail.m_heroName->gameObject().activeSelf()) << "no governor yet";
    auto* slot = Info().GetEquipSlot();
    ASSERT_NE(slot, nullptr);
    // Opening the window moves the slot widget under the window, so its own parent has to be
    // remembered before that.
    auto* home = slot->transform().parent();

    // Deploy: the island's list leaves the fleet's commander out; a free hero is chosen and deployed.
    auto* window = OpenFromSlot();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetSceneKind(), HeroEquipWindow::SceneKind::Island);
    EXPECT_EQ(window->IslandUId, 103);
    EXPECT_EQ(window->GetHeroInfoCur(), nullptr);
    EXPECT_EQ(slot->transform().parent(), window->GetEquipSlotPostion());
    std::vector<std::int64_t> listed;
    for (const auto& hero : window->GetInfoList()) listed.push_back(hero->uid);
    // Highest uid first. 9002 stays in the list although it governs island 101; 9003 has status F
    // and is left out. With no governor on 103, no hero is moved to the front.
    EXPECT_EQ(listed, (std::vector<std::int64_t>{9005, 9002, 9001}));
    ASSERT_TRUE(Choose(*window, 9001));
    EXPECT_EQ(window->GetView()->m_next.name->text(), Name(9001));
    ASSERT_TRUE(window->GetView()->DeployButtonOne()->IsVisible());
    ASSERT_TRUE(Press(window->GetView()->DeployButtonOne()));
    ASSERT_TRUE(Closed(*window));
    EXPECT_TRUE(Requested("mutation Island_AssignHero 100"));
    EXPECT_TRUE(ToastShown(Norvik::TermLookup::GetValue("toast_island_hero_deploy")));
    EXPECT_EQ(Governor(103), 9001);
    EXPECT_TRUE(detail.m_heroName->gameObject().activeSelf());
    EXPECT_EQ(detail.m_heroName->text(), Name(9001));
    EXPECT_EQ(detail.m_heroLevel->text(), "Lv 3");
    EXPECT_EQ(slot->transform().parent(), home) << "the slot went back to the detail";

    // Switch: the governor leads the list with its deployed marker; the hero taking over comes free.
    window = OpenFromSlot();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->GetHeroInfoCur(), nullptr);
    EXPECT_EQ(window->GetHeroInfoCur()->uid, 9001);
    ASSERT_NE(window->FindOne(9001), nullptr);
    EXPECT_TRUE(window->FindOne(9001)->IsDeployed());
    EXPECT_FALSE(window->GetView()->SwitchButtonOne()->IsVisible()) << "the governor himself is chosen first";
    ASSERT_TRUE(Choose(*window, 9005));
    // Option 2 is the govern value: 9005 has 50 and the governor 9001 has 10, so the difference is
    // +40.
    EXPECT_EQ(window->GetView()->m_next.options[2].value->text(), "50 (<color=green>+40</color>)");
    ASSERT_TRUE(window->GetView()->SwitchButtonOne()->IsVisible());
    ASSERT_TRUE(Press(window->GetView()->SwitchButtonOne()));
    ASSERT_TRUE(Closed(*window));
    EXPECT_TRUE(ToastShown(Norvik::TermLookup::GetValue("toast_island_hero_switch")));
    EXPECT_EQ(Governor(103), 9005);
    // 9005 held no post before the switch, so 9001 is left without one.
    EXPECT_EQ(PlayerHero::Instance().GetInfoOrNull(9001)->status, "N");
    EXPECT_EQ(detail.m_heroName->text(), Name(9005));
    EXPECT_EQ(detail.m_heroLevel->text(), "Lv 20");
    EXPECT_EQ(Governor(101), 9002) << "the other island keeps its governor";
}

} // namespace
} // namespace islandtest

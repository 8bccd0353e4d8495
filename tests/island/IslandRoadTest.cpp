#include "IslandFixture.h"

#include "island/IslandDevelopeWindow.h"
#include "island/IslandDiscoverWindow.h"
#include "player/PlayerEmpire.h"
#include "ui/IslandDiscoverButton.h"

#include "engine/core/World.h"

#include <algorithm>

namespace islandtest {
namespace {

using Norvik::Island::IslandDiscoverWindow;
using Norvik::Player::PlayerIsland;
using Norvik::Player::PlayerIslandStatus;

// One colonised island and nothing exploring, so the map's discover button starts a new search.
class IslandRoadTest : public IslandSceneTest {
protected:
    std::string Islands() const override {
        return R"({"island": [{"uid": 101, "name": "Aurora", "status": "N", "max_size": 10, "cur_size": 10, "env": 1, "degree": 3}]})";
    }
    static std::vector<std::int64_t> WithStatus(std::string_view status) {
        std::vector<std::int64_t> out;
        for (const auto& island : PlayerIsland::Instance().GetInfosByStatus({status})) out.push_back(island->uid);
        return out;
    }
};

TEST_F(IslandRoadTest, FromTheMapsDiscoverButtonToAColonisedIslandInTheOwnedList) {
    EnterIslandScene();
    // Discovery opens at a higher empire level than the sample empire's.
    Norvik::Player::PlayerEmpire::Instance()->GetInfo()->level = 30;
    Map().RefreshDiscoverButton();
    auto* discoverButton = Map().m_discoverButton.Get();
    ASSERT_NE(discoverButton, nullptr);
    ASSERT_TRUE(Press(discoverButton->Button()));
    IslandDiscoverWindow* discover = nullptr;
    ASSERT_TRUE(Pump([&] {
        discover = dynamic_cast<IslandDiscoverWindow*>(Info().GetDiscoverWindow());
        return discover && discover->IsShow();
    })) << "the discovery window never showed";
    World().Step(2);
    auto& view = *discover->GetViewDefault();

    // A normal exploration runs on the manual clock until its end button shows.
    ASSERT_TRUE(Press(view.m_btnExploreStart.Get()));
    ASSERT_TRUE(Pump([&] { return WithStatus(PlayerIslandStatus::Explore).size() == 1 && Settled(); }));
    const std::int64_t id = WithStatus(PlayerIslandStatus::Explore).front();
    World().Advance(7.0);
    ASSERT_TRUE(view.m_btnExploreEnd && view.m_btnExploreEnd->gameObject().activeSelf());
    ASSERT_TRUE(Press(view.m_btnExploreEnd.Get()));
    ASSERT_TRUE(Pump([&] { return WithStatus(PlayerIslandStatus::Find) == std::vector<std::int64_t>{id} && Settled(); }));

    // Choosing the find starts its colonisation: the map and the owned list take it at once.
    ASSERT_TRUE(Press(view.BtnDevelopStart()));
    ASSERT_TRUE(Pump([&] { return WithStatus(PlayerIslandStatus::Occupy) == std::vector<std::int64_t>{id} && Settled(); }));
    ASSERT_TRUE(Pump([&] { return !discover->gameObject().activeSelf(); }));
    ASSERT_NE(Marker(id), nullptr) << "the map has no marker for the new island";
    EXPECT_NE(Own().FindOne(id), nullptr);

    // The detail window of the new island takes it through the ten colonisation steps.
    ASSERT_TRUE(TapMarker(id));
    ASSERT_TRUE(PumpSettled());
    ASSERT_EQ(SelectedUid(), id);
    ASSERT_TRUE(Press(Info().GetView()->BtnDevelopeUpOne()));
    Norvik::Island::IslandDevelopeWindow* develope = nullptr;
    ASSERT_TRUE(Pump([&] {
        develope = dynamic_cast<Norvik::Island::IslandDevelopeWindow*>(Info().GetDevelopeWindow());
        return develope && develope->IsShow() && Settled();
    })) << "the colonisation window never showed";
    ASSERT_TRUE(develope->Cost().has_value()) << "the detail window handed no cost";
    EXPECT_EQ(develope->Cost()->gold, 1200);
    World().Step(2);
    for (int step = 1; step <= 10; ++step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(Press(develope->GetView()->m_btnOk.Get()));
        ASSERT_TRUE(Pump([&] { return PlayerIsland::Instance().GetInfoOrNull(id)->cur_size == step && Settled(); }));
        World().Step(2);
    }
    EXPECT_TRUE(Pump([&] { return !develope->gameObject().activeSelf(); }));
    EXPECT_EQ(PlayerIsland::Instance().GetInfoOrNull(id)->status, PlayerIslandStatus::Normal);

    // The owned list shows it as a colonised island, and the server's list agrees.
    auto* cell = Own().FindOne(id);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->gameObject().activeSelf());
    const auto methods = GraphQLMethods();
    EXPECT_EQ(std::count(methods.begin(), methods.end(), "mutation Island_ProgressDevelopment 100"), 10);
}

} // namespace
} // namespace islandtest

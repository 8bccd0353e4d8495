/*
 * Checks how the island scene changes between the world map and the manage view, through marker
 * taps, owned-list cells, the back key and direct SetViewMode calls. The outcome is read from the
 * scene's mode, the selection in PlayerSelect and the camera's position. Tests wait for
 * PumpSettled after a change, because a change asked for while another runs is refused. The map's
 * markers and the discover button are also compared with the player stores they follow.
 */
#include "IslandFixture.h"

#include "island/IslandCamera.h"

#include "core/BackButtonStack.h"
#include "player/PlayerAlertStores.h"
#include "ui/IslandDiscoverButton.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"

namespace islandtest {
namespace {

using Norvik::Island::IslandCamera;
using Norvik::Player::PlayerSelect;

TEST_F(IslandSceneTest, OpensOnTheWorldMapWithOneMarkerPerColonisedIsland) {
    EnterIslandScene();
    auto* scene = Scene();
    EXPECT_EQ(scene->ViewMode(), ViewModeKind::World);
    EXPECT_FALSE(PlayerSelect::Instance().VIEW_MODE_MANAGE);
    // The first record of the store, whatever its status, is the selection the scene starts with.
    EXPECT_EQ(SelectedUid(), 101);
    const auto& markers = Map().m_islands;
    ASSERT_EQ(markers.size(), 5u);
    // Five markers serve three islands: 101 to 103 are bound in list order, and the two left over
    // report id 0. Island 104 is still exploring and takes none.
    const std::int64_t expected[5] = {101, 102, 103, 0, 0};
    for (size_t i = 0; i < markers.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(markers[i]->GetId(), expected[i]);
        const auto spawn = Map().Spawns()[i];
        EXPECT_FLOAT_EQ(markers[i]->transform().localPosition().x, spawn.x);
    }
    // Bound markers have faded in; the exploring island is nowhere on the map.
    EXPECT_FLOAT_EQ(markers[0]->View()->m_canvasGroup->alpha(), 1.0f);
    // An unbound marker keeps its status panel off.
    EXPECT_FALSE(markers[3]->View()->m_statusPanel->activeSelf());
    EXPECT_EQ(Map().FindOne(104), nullptr);
    // Island 102 has env 2 and status "O", so its marker plays the desert animation and shows the
    // colonising panel in place of the normal one.
    EXPECT_EQ(markers[1]->View()->ChosenAnimation(), "desert");
    EXPECT_TRUE(markers[1]->View()->m_developePanel->activeSelf());
    EXPECT_FALSE(markers[1]->View()->m_normalPanel->activeSelf());
}

TEST_F(IslandSceneTest, MarkersAndTheDiscoverMarkFollowTheStores) {
    EnterIslandScene();
    // Every change the island badges announce sets the discover button's mark from them.
    auto& alerts = Norvik::Player::PlayerAlertIsland::Instance();
    // The mark has to be off to begin with, or its appearance below would prove nothing.
    ASSERT_FALSE(Scene()->BtnDiscover()->IsNewIcon());
    alerts.SetOn(104, Norvik::Player::PlayerAlertItemKind::Island_DoneExploring, false);
    // Clearing a badge of another island must still turn the mark on, since 104 is flagged: the
    // mark comes from the badges as they stand, not from the last change alone.
    alerts.SetOff(101, Norvik::Player::PlayerAlertItemKind::NewArrival);
    EXPECT_TRUE(Scene()->BtnDiscover()->IsNewIcon());
    alerts.SetOff(104, Norvik::Player::PlayerAlertItemKind::Island_DoneExploring);
    EXPECT_FALSE(Scene()->BtnDiscover()->IsNewIcon());

    // A full stock shows a full, red gauge on its marker.
    auto island = Norvik::Player::PlayerIsland::Instance().GetInfoOrNullById(101);
    island->b_1_take_cur = island->b_1_take_max;
    Norvik::Player::PlayerIsland::Instance().UpdateInfo(island, true);
    auto& gauge = Marker(101)->View()->m_gauges[1];
    // The slider holds the amount itself, not a fraction, so a full stock reads as its maximum.
    EXPECT_FLOAT_EQ(gauge.slider->value(), static_cast<float>(island->b_1_take_max));
    EXPECT_EQ(gauge.gage->color(), engine::Color(1, 0, 0, 1));
    // Only the full stock turns red; the other one has room left and stays white.
    EXPECT_EQ(Marker(101)->View()->m_gauges[0].gage->color(), engine::Color::White());
}

TEST_F(IslandSceneTest, MarkerTapZoomsOntoItsIslandAndAnyMarkerTapReturns) {
    EnterIslandScene();
    auto* camera = Map().m_islandCamera.Get();
    // Kept from before the zoom, to check that leaving the manage view brings the camera back
    // here.
    const auto worldPosition = camera->transform().position();
    ASSERT_TRUE(TapMarker(102));
    // A second tap during the zoom is dropped: the tapped island stays selected.
    EXPECT_FALSE(Norvik::Island::IslandWorldWindow::UNLOCK_INPUT);
    // The result is not checked, because only the selection after the zoom tells whether the tap
    // was dropped.
    TapMarker(103);
    ASSERT_TRUE(PumpSettled());
    EXPECT_EQ(Scene()->ViewMode(), ViewModeKind::Manage);
    EXPECT_EQ(SelectedUid(), 102);
    EXPECT_TRUE(PlayerSelect::Instance().VIEW_MODE_MANAGE);
    EXPECT_TRUE(Manage().gameObject().activeSelf());
    EXPECT_TRUE(Info().gameObject().activeSelf());
    EXPECT_TRUE(Marker(102)->IsSelected());
    // The zoom ends at the marker's position less a fixed offset, so the expected place is worked
    // out from the marker and not written as numbers.
    const auto target = Marker(102)->transform().position() - IslandCamera::kZoomOffset;
    EXPECT_NEAR(camera->transform().position().x, target.x, 1e-3);
    EXPECT_NEAR(camera->transform().position().z, target.z, 1e-3);
    EXPECT_FALSE(camera->IsMove());

    // Any marker, not only the selected one, goes back to the world view.
    ASSERT_TRUE(TapMarker(101));
    ASSERT_TRUE(PumpSettled());
    EXPECT_EQ(Scene()->ViewMode(), ViewModeKind::World);
    // SelectedUid gives 0 when PlayerSelect holds no island, so this means the selection was
    // cleared.
    EXPECT_EQ(SelectedUid(), 0);
    EXPECT_FALSE(Manage().gameObject().activeSelf());
    EXPECT_NEAR(camera->transform().position().x, worldPosition.x, 1e-3);
    EXPECT_TRUE(camera->IsMove());
    EXPECT_EQ(Map().SelectedOne(), nullptr);

    // Tapping the managed island's own marker also returns, and that marker is seen on the map again.
    ASSERT_TRUE(TapMarker(103));
    ASSERT_TRUE(PumpSettled());
    ASSERT_TRUE(TapMarker(103));
    ASSERT_TRUE(PumpSettled());
    // Runs 72 more frames, so the alphas below are read when any fade of the markers has had time
    // to end.
    PumpFor(1.2);
    EXPECT_EQ(Scene()->ViewMode(), ViewModeKind::World);
    for (std::int64_t uid : {101, 102, 103}) {
        SCOPED_TRACE(uid);
        EXPECT_FLOAT_EQ(Marker(uid)->View()->m_canvasGroup->alpha(), 1.0f);
        EXPECT_TRUE(Marker(uid)->View()->m_statusPanel->activeSelf());
    }
}

TEST_F(IslandSceneTest, ListCellsRetargetTheManagedIslandAndTheSelectedCellReturns) {
    EnterIslandScene();
    ASSERT_TRUE(TapMarker(101));
    ASSERT_TRUE(PumpSettled());
    auto* selected = Own().SelectedOne();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->GetId(), 101);
    auto* other = Own().FindOne(103);
    ASSERT_NE(other, nullptr);

    // A cell that is not selected swaps the managed island without leaving the manage view.
    ASSERT_TRUE(Press(other->View()->m_button.Get()));
    // Gives the camera time to travel from 101 to 103 before its position is compared.
    PumpFor(1.2);
    ASSERT_TRUE(PumpSettled());
    EXPECT_EQ(Scene()->ViewMode(), ViewModeKind::Manage);
    EXPECT_EQ(SelectedUid(), 103);
    EXPECT_EQ(Info().GetId(), 103);
    // The map's selection has to follow the list, although no marker was tapped.
    EXPECT_EQ(Map().SelectedOne(), Marker(103));
    const auto target = Marker(103)->transform().position() - IslandCamera::kZoomOffset;
    EXPECT_NEAR(Map().m_islandCamera->transform().position().x, target.x, 1e-3);

    // The same cell is now the selected one, so this press returns to the world view.
    ASSERT_TRUE(Press(other->View()->m_button.Get()));
    ASSERT_TRUE(PumpSettled());
    EXPECT_EQ(Scene()->ViewMode(), ViewModeKind::World);
    EXPECT_EQ(SelectedUid(), 0);
}

TEST_F(IslandSceneTest, BackKeyLeavesTheManageViewThenTheScene) {
    EnterIslandScene();
    ASSERT_TRUE(TapMarker(101));
    ASSERT_TRUE(PumpSettled());
    ASSERT_EQ(Scene()->ViewMode(), ViewModeKind::Manage);

    PressBack();
    // The back action runs a little after the frame of the key.
    PumpFor(0.3);
    ASSERT_TRUE(PumpSettled());
    EXPECT_EQ(Scene()->ViewMode(), ViewModeKind::World);
    EXPECT_TRUE(Norvik::SceneLoader::IsActiveScene(Norvik::SceneKind::Island));

    // Keeps the second press well apart from the first, whose action runs late.
    PumpFor(0.5);
    PressBack();
    EXPECT_TRUE(Pump([&] {
        // The lobby being active is not enough: the island scene must also have been unloaded.
        return Norvik::SceneLoader::IsActiveScene(Norvik::SceneKind::Main) && !Norvik::SceneLoader::IsLoaded(Norvik::SceneKind::Island);
    }));
}

TEST_F(IslandSceneTest, AViewChangeAskedWhileOneRunsIsRefused) {
    EnterIslandScene();
    auto& islands = Norvik::Player::PlayerIsland::Instance();
    auto* camera = Map().m_islandCamera.Get();
    const auto worldPosition = camera->transform().position();

    // Straight to the scene, past the map's input lock: the world view is asked for during the zoom in.
    Scene()->SetViewMode(ViewModeKind::Manage, islands.GetInfoOrNullById(102));
    World().Step();
    // The change must really be running here, or the call below would be an ordinary change and
    // not a refused one.
    ASSERT_TRUE(Scene()->IsDoingFunction());
    Scene()->SetViewMode(ViewModeKind::World, nullptr);
    EXPECT_EQ(Scene()->ViewMode(), ViewModeKind::Manage);
    EXPECT_EQ(SelectedUid(), 102);
    ASSERT_TRUE(PumpSettled());
    // Half a second beyond settling shows that the refused call was not stored and carried out
    // later.
    PumpFor(0.5);
    EXPECT_EQ(Scene()->ViewMode(), ViewModeKind::Manage);
    EXPECT_TRUE(PlayerSelect::Instance().VIEW_MODE_MANAGE);
    EXPECT_EQ(SelectedUid(), 102);
    EXPECT_TRUE(Manage().gameObject().activeSelf());
    EXPECT_FALSE(camera->IsMove());
    // 1.6 is the x part of the zoom offset that the other tests take from kZoomOffset.
    EXPECT_NEAR(camera->transform().position().x, Marker(102)->transform().position().x - 1.6f, 1e-3);

    // And the manage view asked for during the zoom out.
    Scene()->SetViewMode(ViewModeKind::World, nullptr);
    World().Step();
    ASSERT_TRUE(Scene()->IsDoingFunction());
    Scene()->SetViewMode(ViewModeKind::Manage, islands.GetInfoOrNullById(103));
    EXPECT_EQ(Scene()->ViewMode(), ViewModeKind::World);
    // The refused call must not set its island either: the selection stays empty although 103 was
    // passed in.
    EXPECT_EQ(SelectedUid(), 0);
    ASSERT_TRUE(PumpSettled());
    PumpFor(0.5);
    EXPECT_EQ(Scene()->ViewMode(), ViewModeKind::World);
    EXPECT_FALSE(PlayerSelect::Instance().VIEW_MODE_MANAGE);
    EXPECT_EQ(SelectedUid(), 0);
    EXPECT_FALSE(Manage().gameObject().activeSelf());
    EXPECT_TRUE(camera->IsMove());
    EXPECT_NEAR(camera->transform().position().x, worldPosition.x, 1e-3);
}

// Six colonised islands against the map's five markers, so the last one, 206, is left without a
// marker but still has a cell in the owned list.
class IslandMoreThanMarkersTest : public IslandSceneTest {
protected:
    std::string Islands() const override {
        std::string list = R"({"island": [)";
        for (int uid = 201; uid <= 206; ++uid) {
            // Puts a comma before each entry but the first, as the JSON list allows none at its
            // end.
            if (uid > 201) list += ",";
            list += R"({"uid": )" + std::to_string(uid) + R"(, "name": "Isle", "status": "N", "max_size": 5, "env": 1, "degree": 2})";
        }
        return list + "]}";
    }
};

TEST_F(IslandMoreThanMarkersTest, AnIslandWithoutAMarkerStillSwitchesTheView) {
    EnterIslandScene();
    EXPECT_EQ(Map().FindOne(206), nullptr);
    auto* camera = Map().m_islandCamera.Get();
    const auto before = camera->transform().position();
    // Starts from an island that has a marker, so the camera is zoomed in when the unmarked one is
    // chosen.
    ASSERT_TRUE(TapMarker(201));
    ASSERT_TRUE(PumpSettled());
    auto* cell = Own().FindOne(206);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(Press(cell->View()->m_button.Get()));
    ASSERT_TRUE(PumpSettled());
    EXPECT_EQ(SelectedUid(), 206);
    // Island 206 is the selection in PlayerSelect, yet the map has no marker to select, so it must
    // not keep 201 selected.
    EXPECT_EQ(Map().SelectedOne(), nullptr);
    // Back to the world view, then straight into the unmarked island's manage view: no zoom to wait for.
    ASSERT_TRUE(Press(cell->View()->m_button.Get()));
    ASSERT_TRUE(PumpSettled());
    ASSERT_EQ(Scene()->ViewMode(), ViewModeKind::World);
    // The camera had zoomed onto 201, and returning from 206 must still bring it back to where it
    // started.
    EXPECT_NEAR(camera->transform().position().x, before.x, 1e-3);
    Scene()->SetViewMode(ViewModeKind::Manage, Norvik::Player::PlayerIsland::Instance().GetInfoOrNullById(206));
    ASSERT_TRUE(PumpSettled());
    EXPECT_EQ(Scene()->ViewMode(), ViewModeKind::Manage);
    // With no marker to zoom onto, the mode changes while the camera stays at its world position.
    EXPECT_NEAR(camera->transform().position().x, before.x, 1e-3);
}

} // namespace
} // namespace islandtest

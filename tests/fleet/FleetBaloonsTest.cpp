// The fleet and part balloons, built from their prefabs over the fleet scene (no flow of the scene opens
// them): the fleet summary, and the part balloon's drawing and buttons by slot kind, with its equip step
// written into a design in Make mode and sent to the stand-in in Manage mode.
#include "ShipDesignFixture.h"

#include "fleet/FleetBaloons.h"

#include "core/SceneLoader.h"
#include "player/PlayerFleetPart.h"
#include "ui/UIButtonOne.h"

#include "engine/assets/AssetSystem.h"
#include "engine/ui/Canvas.h"

namespace fleettest {
namespace {

using Norvik::Fleet::FleetInfoBaloon;
using Norvik::Fleet::FleetPartBaloon;
using Norvik::Player::PlayerFleetPart;

// The first Build makes the canvas, and later balloons of the same test share it. gtest constructs
// a new fixture object for each test, so canvas and closed start over every time.
class FleetBaloonsTest : public ShipDesignTest {
protected:
    // T has to sit on the prefab's root object, because only the new instance itself is asked for
    // it. A failed instantiation gives null. The active scene is used without a check, so a scene
    // must be up before the first call; the tests run ManageFleet first.
    template <class T> T* Build(const char* address) {
        auto [scene, kind] = Norvik::SceneLoader::GetActive();
        if (!canvas) {
            canvas = &scene->CreateUIObject("BalloonCanvas");
            canvas->AddComponent<engine::Canvas>().SetSortingOrder(60);
        }
        auto* go = engine::AssetSystem::Get().Instantiate(address, canvas);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // Show is not told which slot it draws, so kind and number are set here, before the test calls
    // it. Device numbers count from 1, matching device1; the engine and weapon tests pass 0.
    FleetPartBaloon* PartBaloon(FleetPartKind kind, int deviceNumber) {
        auto* balloon = Build<FleetPartBaloon>(FleetPartBaloon::kPrefabAddress);
        if (!balloon) return nullptr;
        balloon->m_partKind = kind;
        balloon->m_deviceNumber = deviceNumber;
        return balloon;
    }
    // The balloon's shown buttons: "E"quip, "S"witch, "U"nequip; "-" while its button area is hidden.
    static std::string BalloonButtons(FleetPartBaloon& balloon) {
        auto* view = balloon.GetView();
        // "-" and an empty string are different results: the empty string means the area is shown
        // but none of the three buttons is. An exact match such as "E" therefore also proves the
        // other two hidden.
        if (!Shown(view->m_bottomRoot)) return "-";
        std::string shown;
        if (view->m_btnEpquip->IsVisible()) shown += "E";
        if (view->m_btnChange->IsVisible()) shown += "S";
        if (view->m_btnUnEpquip->IsVisible()) shown += "U";
        return shown;
    }
    // Publishes the part even if it is already the selected one. The tests read the balloon right
    // after this call without a Step, so an open balloon has to redraw within the notification.
    static void SelectPart(int id) { PlayerSelect::Instance().FleetPart.SetValueAndForceNotify(PlayerFleetPart::Instance().GetInfoById(id)); }

    engine::GameObject* canvas = nullptr;
    int closed = 0;
};

TEST_F(FleetBaloonsTest, FleetBalloonSumsUpTheFleetAndClosesOnATouch) {
    ManageFleet(503);
    auto* balloon = Build<FleetInfoBaloon>(FleetInfoBaloon::kPrefabAddress);
    ASSERT_NE(balloon, nullptr);
    // A copy, so the numbers set below stay out of the stored fleet 503. Name and ship count are
    // not overwritten and come from the stored fleet.
    auto fleet = std::make_shared<Norvik::Player::PlayerFleetInfo>(*Stored(503));
    fleet->attack = 4500;
    fleet->range = 6.7f;
    fleet->aim = 50.9f;
    fleet->reload = 4.2f;
    fleet->health = 52000;
    fleet->eva_repeater = 1.5f;
    fleet->eva_ballista = 2.6f;
    fleet->eva_beam = 3;
    fleet->eva_railgun = 0.5f;
    balloon->Show(fleet);
    World().Step(2);
    auto* view = balloon->GetView();
    EXPECT_TRUE(balloon->gameObject().activeSelf());
    EXPECT_EQ(Text(view->m_title), "Galleon H");
    EXPECT_EQ(Text(view->m_shipTitle), Term("popup_info_ship_own_num"));
    EXPECT_EQ(Text(view->m_shipNumber), "1,200");
    EXPECT_EQ(Text(view->m_attackTitle), Term("info_ship_attack"));
    EXPECT_EQ(Text(view->m_attackNumber), "4,500");
    // Fractions are cut, not rounded to nearest: 6.7 shows as 6 and 50.9 as 50.
    EXPECT_EQ(Text(view->m_rangeNumber), "6m");
    EXPECT_EQ(Text(view->m_accuracyNumber), "50%");
    EXPECT_EQ(Text(view->m_reloadNumber), "4sec");
    EXPECT_EQ(Text(view->m_durabilityTitle), Term("info_ship_resist"));
    EXPECT_EQ(Text(view->m_durabilityNumber), "52,000");
    // The four evasions are added before the cut: 1.5 + 2.6 + 3 + 0.5 = 7.6, shown as 7. Cutting
    // each one first would give 6, rounding to nearest 8.
    EXPECT_EQ(Text(view->m_evadeNumber), "7");
    ASSERT_TRUE(engine::testing::Tap(World(), balloon->gameObject()));
    World().Step();
    EXPECT_FALSE(balloon->gameObject().activeSelf());
}

TEST_F(FleetBaloonsTest, MakeModeEngineBalloonOffersEquipBesideAnArmorAndWritesTheDesign) {
    ManageFleet(501);
    // The design has a hull and an armor but no engine, so the engine balloon starts empty while a
    // neighbouring slot is filled.
    auto design = PlayerFleet::Empty();
    design->body_type = 1101;
    design->armor = 4001;
    PlayerSelect::Instance().Fleet.SetValueAndForceNotify(design);
    auto* balloon = PartBaloon(FleetPartKind::Engine, 0);
    ASSERT_NE(balloon, nullptr);
    balloon->Show(FleetViewMode::Make, design, [this] { ++closed; });
    World().Step(2);
    // No engine yet: nothing to show.
    EXPECT_EQ(Text(balloon->GetView()->m_title), "<hidden>");
    EXPECT_FALSE(Shown(balloon->GetView()->m_bodyRoot));
    EXPECT_EQ(BalloonButtons(*balloon), "-");
    SelectPart(3002);
    EXPECT_EQ(Text(balloon->GetView()->m_title), "Steam");
    EXPECT_EQ(Text(balloon->GetView()->m_note), "Fast, loud");
    EXPECT_TRUE(Shown(balloon->GetView()->m_bodyRoot));
    EXPECT_EQ(BalloonButtons(*balloon), "E") << "the armor slot's part does not make it a switch";
    ASSERT_TRUE(Press(balloon->GetView()->m_btnEpquip.Get()));
    // The choice is written into the very object handed to Show, and at once: no pumping is needed
    // between the press and this check.
    EXPECT_EQ(design->engine, 3002);
    EXPECT_EQ(Design().GetInfoCur(), design) << "the selection was announced";
    EXPECT_TRUE(balloon->IsShow()) << "a Make-mode choice leaves the balloon open";
    EXPECT_EQ(closed, 0);
    // Equipping in Make mode changes only the local design; no request goes out.
    EXPECT_EQ(CountMethod("mutation Fleet_EquipDevice 100"), 0);
}

TEST_F(FleetBaloonsTest, ManageModeBalloonsUnequipAndSwitchOnTheServer) {
    ManageFleet(501);
    // Device 1 holds the targeting array: Unequip only, which empties slot 1 (type 4) on the server.
    auto* device = PartBaloon(FleetPartKind::Device, 1);
    ASSERT_NE(device, nullptr);
    device->Show(FleetViewMode::Manage, Stored(501), [this] { ++closed; });
    World().Step(2);
    EXPECT_EQ(Text(device->GetView()->m_title), "Targeting array");
    EXPECT_EQ(Text(device->GetView()->m_note), "Damage +10%\nRailgun +4%");
    EXPECT_EQ(BalloonButtons(*device), "U");
    ASSERT_TRUE(Press(device->GetView()->m_btnUnEpquip.Get()));
    // In Manage mode the slot changes only through the server, so the reply has to be pumped in
    // before the store is read.
    ASSERT_TRUE(PumpSettled());
    EXPECT_EQ(Stored(501)->device1, 0);
    // The selection has to be the fleet the store holds after the reply, or other windows would go
    // on showing the device.
    EXPECT_EQ(PlayerSelect::Instance().Fleet.Value(), Stored(501));
    EXPECT_FALSE(device->IsShow());
    EXPECT_EQ(closed, 1);
    device->Close(false);
    EXPECT_EQ(closed, 1) << "a hidden balloon runs no callback";

    // An empty device slot: "none" and "no info", no buttons.
    auto* empty = PartBaloon(FleetPartKind::Device, 2);
    empty->Show(FleetViewMode::Manage, Stored(501), {});
    World().Step(2);
    EXPECT_EQ(Text(empty->GetView()->m_title), Term("info_none"));
    EXPECT_EQ(Text(empty->GetView()->m_note), Term("info_noinfo"));
    EXPECT_FALSE(Shown(empty->GetView()->m_bodyRoot));
    EXPECT_EQ(BalloonButtons(*empty), "-");

    // The fitted weapon shows its stats and no buttons; another weapon offers Switch.
    auto* weapon = PartBaloon(FleetPartKind::Weapon, 0);
    weapon->Show(FleetViewMode::Manage, Stored(501), [this] { ++closed; });
    World().Step(2);
    auto* view = weapon->GetView();
    EXPECT_EQ(Text(view->m_title), "Repeater I");
    EXPECT_EQ(Text(view->m_attackTitle), Term("info_ship_attack"));
    EXPECT_EQ(Text(view->m_attackNumber), "12");
    // The part balloon writes its range with a capital M, the fleet balloon above with a small
    // one; the two texts are not interchangeable.
    EXPECT_EQ(Text(view->m_rangeNumber), "3M");
    EXPECT_EQ(Text(view->m_accurcyNumber), "70%");
    EXPECT_EQ(Text(view->m_reloadNumber), "2sec");
    EXPECT_EQ(BalloonButtons(*weapon), "-");
    // Selecting a part other than the fitted one turns the balloon from a plain display into an
    // offer. With the slot filled that offer is Switch, where the empty engine slot got Equip.
    SelectPart(2402);
    EXPECT_EQ(Text(view->m_title), "Railgun II");
    EXPECT_EQ(BalloonButtons(*weapon), "S");
    ASSERT_TRUE(Press(view->m_btnChange.Get()));
    ASSERT_TRUE(PumpSettled());
    EXPECT_EQ(Stored(501)->weapon1, 2402);
    // The count runs over the whole test: one call for the unequip, one for the switch. Both go
    // through the same mutation.
    EXPECT_EQ(CountMethod("mutation Fleet_EquipDevice 100"), 2);
    EXPECT_FALSE(weapon->IsShow());
    EXPECT_EQ(closed, 2);
}

} // namespace
} // namespace fleettest

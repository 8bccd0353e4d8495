// The ship design panel, the ship body list and the part equipment popup: their rule tables, and the
// player's roads through the fleet scene against the stand-in: a new design from the body list with three
// parts and make-OK, the device slots of a managed fleet equipped and emptied on the server, a weapon
// list that follows the sort popup, and a refused equip that leaves the popup open.
#include "ShipDesignFixture.h"

#include "player/PlayerSortData.h"
#include "popups/SortPopup.h"
#include "ui/UIButtonOne.h"
#include "ui/UIEquipSlot.h"

#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/Graphic.h"

namespace fleettest {
namespace {

using Norvik::Player::PlayerFleetPartInfo;
using Norvik::Player::PlayerSortDataWeapon;
using WeaponFlag = Norvik::Player::SortData::FleetWeaponFlag;

// Each hull range is tested at both ends, 01 and 08. Id 1109 shows that the ranges stop at 08: it
// gets the default (0, 38, scale 1.0) and not the 11xx row, so a lookup on the hundreds alone
// would fail here. Ids 0 and 1501 take the same default, which equals the 13xx placement.
TEST(FleetDesignWindowRules, HullPlacementFollowsTheImageIdsTable) {
    struct Case {
        int imageId;
        float x, y, scale;
    };
    const Case cases[] = {{1101, -15, -25, 0.8f}, {1108, -15, -25, 0.8f}, {1201, 12, 53, 0.9f}, {1208, 12, 53, 0.9f},
                          {1301, 0, 38, 1.0f},    {1308, 0, 38, 1.0f},    {1401, -19, 34, 1.04f}, {1408, -19, 34, 1.04f},
                          {1109, 0, 38, 1.0f},    {0, 0, 38, 1.0f},      {1501, 0, 38, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.imageId);
        const auto placement = FleetDesignWindow::PlacementOf(c.imageId);
        // The offsets are whole numbers, which a float holds exactly, so they are compared
        // exactly. The scales, such as 0.8f, are compared with a small tolerance.
        EXPECT_EQ(placement.position.x, c.x);
        EXPECT_EQ(placement.position.y, c.y);
        EXPECT_FLOAT_EQ(placement.scale, c.scale);
    }
}

// The class is the hundreds digit of body_type: 1101 and 1102 are both class 1 and stay silent,
// while 1201, 1305 and 1401 are classes 2, 3 and 4. The sound is that of the class arrived at. A
// missing record on either side is silent, but a blank record with body 0 counts as a record, so
// leaving it for 1101 plays the small sound.
TEST(FleetDesignWindowRules, ShipSizeSoundOnlyBetweenTwoRecordsOfDifferentClasses) {
    auto record = [](int body) {
        auto fleet = PlayerFleet::Empty();
        fleet->body_type = body;
        return fleet;
    };
    // The cases below hold raw pointers taken from these owners, so the owners must stay alive
    // until the loop has ended.
    const auto cog = record(1101), cog2 = record(1102), caraval = record(1201), galleon = record(1305), armion = record(1401),
               blank = record(0), odd = record(1501);
    struct Case {
        const char* name;
        const Norvik::Player::PlayerFleetInfo* shown;
        const Norvik::Player::PlayerFleetInfo* next;
        SfxKind sound;
    };
    const Case cases[] = {{"nothing shown before", nullptr, cog.get(), SfxKind::none},
                          {"no record after", cog.get(), nullptr, SfxKind::none},
                          {"the same record again", cog.get(), cog.get(), SfxKind::none},
                          {"same class", cog.get(), cog2.get(), SfxKind::none},
                          {"blank to small", blank.get(), cog.get(), SfxKind::result_ship_small},
                          {"small to mid", cog.get(), caraval.get(), SfxKind::result_ship_mid},
                          {"mid to large", caraval.get(), galleon.get(), SfxKind::result_ship_large},
                          {"large to extra large", galleon.get(), armion.get(), SfxKind::result_ship_xlarge},
                          {"to a class outside 1..4", cog.get(), odd.get(), SfxKind::none},
                          {"to the blank class", cog.get(), blank.get(), SfxKind::none}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FleetDesignWindow::ShipSizeSound(c.shown, c.next), c.sound);
    }
}

// ButtonState lists equip, switch and unequip in that order, and no row expects more than one of
// them. An empty slot gives equip, a different part over a fitted one gives switch, and unequip
// needs a fitted device with either that same device or nothing selected.
TEST(FleetPartEquipWindowRules, ButtonsFollowTheAfterAndCurrentPartsAndOnlyDevicesUnequip) {
    // The kind is passed separately from the parts, so these two records serve for weapons, armor,
    // engines and devices alike.
    PlayerFleetPartInfo a, b;
    a.id = 5001;
    b.id = 5002;
    using B = FleetPartEquipWindow::ButtonState;
    struct Case {
        const char* name;
        FleetPartKind kind;
        const PlayerFleetPartInfo* next;
        const PlayerFleetPartInfo* cur;
        B expected;
    };
    // With nothing selected, the kind decides: a fitted device can still be taken out, but a
    // fitted weapon offers no button. Selecting another device replaces unequip with switch, so
    // emptying a device slot means going back to the fitted part.
    const Case cases[] = {{"nothing to show, empty device", FleetPartKind::Device, nullptr, nullptr, {false, false, false}},
                          {"nothing to show, fitted device", FleetPartKind::Device, nullptr, &a, {false, false, true}},
                          {"nothing to show, fitted weapon", FleetPartKind::Weapon, nullptr, &a, {false, false, false}},
                          {"another part, fitted device", FleetPartKind::Device, &b, &a, {false, true, false}},
                          {"the fitted device itself", FleetPartKind::Device, &a, &a, {false, false, true}},
                          {"another weapon", FleetPartKind::Weapon, &b, &a, {false, true, false}},
                          {"the fitted armor itself", FleetPartKind::Armor, &a, &a, {false, false, false}},
                          {"an empty engine slot", FleetPartKind::Engine, &a, nullptr, {true, false, false}},
                          {"an empty device slot", FleetPartKind::Device, &a, nullptr, {true, false, false}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FleetPartEquipWindow::ButtonsFor(c.kind, c.next, c.cur), c.expected);
    }
}

// One design record runs through the whole test: picking a hull selects it, each equip writes a
// part id into it, and make-OK sends it once. The steps build on each other, so the hull must be
// picked before the slots are filled, and all three parts must be in before make-OK can be
// pressed.
TEST_F(ShipDesignTest, MakeRoadFromTheBodyListThroughThreePartsToMakeOk) {
    EnterFleetScene();
    ASSERT_NE(dynamic_cast<FleetDesignWindow*>(Manage().GetDesignPanel()), nullptr) << "the scene attaches the design panel";
    ASSERT_NE(dynamic_cast<ShipOwnWindow*>(Manage().GetShipOwn()), nullptr) << "the scene attaches the ship body list";
    ASSERT_TRUE(Press(RosterView().m_createFleetBtn.Get()));
    ASSERT_TRUE(PumpSettled());
    ASSERT_EQ(Scene()->GetViewMode(), FleetViewMode::Make);

    // One cell per researched class, the best done hull of each.
    ASSERT_TRUE(ShipOwn().IsShow());
    EXPECT_EQ(ShipOwn().ShipCount()->text(), "4");
    std::vector<int> listed;
    // The cells are read until the first null index, so the list that follows also proves that
    // there is no fifth cell.
    for (int i = 0; ShipOwn().GetOneOrNullByIndex(i); ++i) listed.push_back(ShipOwn().GetOneOrNullByIndex(i)->Info()->item_id);
    EXPECT_EQ(listed, (std::vector<int>{1102, 1201, 1301, 1401}));
    EXPECT_EQ(ShipOwn().GetOneOrNullByIndex(0)->GetView()->m_fleetName->text(), "Cog II");

    // A blank design: six empty slots, each with its caption, all tappable, popped in.
    PumpFor(0.3);
    // The short pump above gives the slots time to pop in; the loop then expects each scale to
    // have reached 1.
    ASSERT_TRUE(Design().IsShow());
    // Weapon, armor and engine have a single slot, numbered 0, while the device slots are numbered
    // 1 to 3.
    for (auto [kind, number, term] : {std::tuple{FleetPartKind::Weapon, 0, "slot_ship_weapon"}, {FleetPartKind::Armor, 0, "slot_ship_armor"},
                                      {FleetPartKind::Engine, 0, "slot_ship_engine"}, {FleetPartKind::Device, 1, "slot_ship_device_1"},
                                      {FleetPartKind::Device, 2, "slot_ship_device_2"}, {FleetPartKind::Device, 3, "slot_ship_device_3"}}) {
        SCOPED_TRACE(term);
        auto* slot = Slot(kind, number);
        EXPECT_EQ(Text(slot->View()->m_title), Term(term));
        EXPECT_TRUE(Shown(slot->m_add));
        // An empty slot shows its caption and no level. A fitted slot is the reverse, with the
        // level shown and the caption hidden, as checked after the weapon is equipped.
        EXPECT_EQ(Text(slot->View()->m_levelLabel), "<hidden>");
        EXPECT_TRUE(slot->Button()->interactable());
        EXPECT_FLOAT_EQ(slot->transform().localScale().x, 1.0f) << "popped in";
    }
    // The loop compares captions with the term table itself, so it would pass with a wrong entry.
    // This line pins one entry to its real text.
    EXPECT_EQ(Term("slot_ship_device_2"), "Device 2");

    // Hulls: the blank record has no class, so the first pick sounds its class; a pick of the selected
    // cell does nothing.
    sounds.clear();
    // Index 1 is hull 1201, class 2, hence the mid sound.
    ASSERT_TRUE(Press(ShipOwn().GetOneOrNullByIndex(1)->GetButton()));
    World().Step();
    EXPECT_EQ(CountPlayed(SfxKind::result_ship_mid), 1);
    const auto caraval = PlayerSelect::Instance().Fleet.Value();
    ASSERT_TRUE(caraval);
    EXPECT_EQ(caraval->body_type, 1201);
    // A design that has not been made yet carries uid -1; the fleet stored after make-OK has a
    // positive one.
    EXPECT_EQ(caraval->uid, -1);
    ASSERT_TRUE(Press(ShipOwn().GetOneOrNullByIndex(1)->GetButton()));
    // The selected record must still be the very one the first press produced, so pressing the
    // same cell again must not build a new design.
    EXPECT_EQ(PlayerSelect::Instance().Fleet.Value(), caraval);
    ASSERT_TRUE(Press(ShipOwn().GetOneOrNullByIndex(0)->GetButton()));
    PumpFor(0.6);
    // The sounds were not cleared between the presses, so this count covers all three: only the
    // move from 1201 to 1102 may play the small sound.
    EXPECT_EQ(CountPlayed(SfxKind::result_ship_small), 1);
    EXPECT_TRUE(ShipOwn().GetOneOrNullByIndex(0)->IsSelected());
    EXPECT_FALSE(ShipOwn().GetOneOrNullByIndex(1)->IsSelected());
    // This handle is kept to the end of the design phase. The popup writes into this same record,
    // so the part ids are read from it later without fetching the selection again.
    const auto design = PlayerSelect::Instance().Fleet.Value();
    ASSERT_TRUE(design);
    EXPECT_EQ(design->body_type, 1102);
    EXPECT_EQ(design->health, 120) << "the hull row's durability";
    EXPECT_EQ(Design().GetInfoCur(), design);
    auto* hull = Design().GetView()->m_fleetSinlgeRoot.Get();
    // Hull 1102 lies in the 1101 to 1108 range of the placement table, which gives -15, -25 and
    // scale 0.8.
    EXPECT_EQ(hull->anchoredPosition().x, -15);
    EXPECT_EQ(hull->anchoredPosition().y, -25);
    EXPECT_FLOAT_EQ(hull->localScale().x, 0.8f);
    EXPECT_EQ(Info().GetView()->m_fleetName->text(), "Cog II");
    // Make-OK stays disabled while weapon, armor and engine are missing. It is enabled further
    // down with those three fitted and all device slots still empty, so devices are not required.
    EXPECT_FALSE(Info().GetView()->BtnMakeOk()->interactable());

    // Weapon: every unlocked weapon, newest first; an empty slot offers Equip only.
    ASSERT_TRUE(OpenSlot(Slot(FleetPartKind::Weapon)));
    EXPECT_EQ(ListedParts(), (std::vector<std::int64_t>{2402, 2301, 2201, 2101}));
    // The letters name the buttons on offer: E for equip, S for switch, U for unequip, and an
    // empty string for none.
    EXPECT_EQ(Buttons(), "E");
    EXPECT_FALSE(Shown(Popup()->GetView()->m_beforePanel));
    // This is a reference to the live panel, so after another cell is tapped the same variable
    // shows the new part.
    const auto& after = Popup()->GetView()->m_next;
    EXPECT_EQ(Text(after.name), "Railgun II");
    EXPECT_EQ(Text(after.level), "Lv2");
    EXPECT_EQ(Text(after.options[0].title), Term("info_ship_attack"));
    EXPECT_EQ(Text(after.options[0].desc), "30");
    EXPECT_EQ(Text(after.options[1].desc), "50");
    EXPECT_EQ(Text(after.options[2].desc), "6");
    EXPECT_EQ(Text(after.options[3].desc), "4");
    // The first cell is marked as soon as the popup opens, which is why the panel above is already
    // filled without a tap.
    EXPECT_TRUE(Popup()->GetOneOrNull(0)->IsSelected());
    EXPECT_TRUE(Own().IsEquipPopupOn()) << "the owned-fleet list stops following the sort popup";
    // Index 2 of the list above is 2201, the id expected in the design after the equip.
    ASSERT_TRUE(Press(Popup()->GetOneOrNull(2)->GetButton()));
    EXPECT_EQ(Text(after.name), "Ballista I");
    EXPECT_EQ(Buttons(), "E");
    sounds.clear();
    ASSERT_TRUE(Press(Popup()->GetView()->m_btnDeployOne.Get()));
    PumpFor(0.5);
    EXPECT_FALSE(Popup()->IsShow());
    EXPECT_EQ(design->weapon1, 2201) << "written into the design record";
    EXPECT_TRUE(Played(SfxKind::result_deploy_equip)) << "the slot's deploy after the close";
    auto* weapon = Slot(FleetPartKind::Weapon);
    // While the popup is open the slot is lifted out of its own object. After the close its parent
    // must be that object again, otherwise the slot would stay behind in the popup's place.
    EXPECT_EQ(&weapon->EquipSlot()->transform().parent()->gameObject(), &weapon->gameObject()) << "the lifted slot is back";
    EXPECT_EQ(Text(weapon->View()->m_levelLabel), "Lv1");
    EXPECT_EQ(Text(weapon->View()->m_title), "<hidden>");
    EXPECT_FALSE(Shown(weapon->m_add));
    EXPECT_TRUE(weapon->View()->m_icon->enabled());
    EXPECT_FALSE(Own().IsEquipPopupOn());

    // Armor: the two plates are one group, so only the better one is offered; engines are two groups.
    ASSERT_TRUE(OpenSlot(Slot(FleetPartKind::Armor)));
    EXPECT_EQ(ListedParts(), (std::vector<std::int64_t>{4002}));
    EXPECT_EQ(Text(Popup()->GetView()->m_next.noteDesc), "Better,no gaps");
    // No cell is tapped for armor or engine: the first one is already marked, so the button takes
    // 4002 here and 3001 below.
    ASSERT_TRUE(Press(Popup()->GetView()->m_btnDeployOne.Get()));
    PumpFor(0.5);
    ASSERT_TRUE(OpenSlot(Slot(FleetPartKind::Engine)));
    EXPECT_EQ(ListedParts(), (std::vector<std::int64_t>{3001, 3002}));
    EXPECT_EQ(Text(Popup()->GetView()->m_next.noteDesc), "Wind driven\nQuiet");
    ASSERT_TRUE(Press(Popup()->GetView()->m_btnDeployOne.Get()));
    PumpFor(0.5);
    EXPECT_EQ(design->armor, 4002);
    EXPECT_EQ(design->engine, 3001);
    EXPECT_EQ(CountMethod("mutation Fleet_EquipDevice 100"), 0) << "a design is sent only when it is made";

    // Make-OK sends the design; the new fleet carries its parts.
    ASSERT_TRUE(Info().GetView()->BtnMakeOk()->interactable());
    ASSERT_TRUE(Press(Info().GetView()->BtnMakeOk()));
    auto* confirm = ShownConfirm();
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(Press(confirm->GetBtnOk()));
    ASSERT_TRUE(PumpSettled());
    PumpSettled();
    EXPECT_EQ(CountMethod("mutation Fleet_Activate 100"), 1);
    ASSERT_EQ(Scene()->GetViewMode(), FleetViewMode::Manage);
    const auto made = Stored(SelectedUid());
    ASSERT_TRUE(made);
    EXPECT_GT(made->uid, 0);
    EXPECT_EQ(made->body_type, 1102);
    EXPECT_EQ(made->weapon1, 2201);
    EXPECT_EQ(made->armor, 4002);
    EXPECT_EQ(made->engine, 3001);
    // Part ids are positive, so a sum of zero means that all three device slots are empty.
    EXPECT_EQ(made->device1 + made->device2 + made->device3, 0);
    EXPECT_EQ(Design().GetInfoCur(), made);
    EXPECT_EQ(Text(Slot(FleetPartKind::Armor)->View()->m_levelLabel), "Lv2");
}

// Fleet 501 starts with device 5001 in slot 1 and slots 2 and 3 empty. Unlike a design, a managed
// fleet sends a request for each change, so the test waits for the reply before it reads the
// stored record.
TEST_F(ShipDesignTest, ManagedDeviceSlotsAreFittedAndEmptiedOnTheServer) {
    ManageFleet(501);
    auto* device1 = Slot(FleetPartKind::Device, 1);
    EXPECT_EQ(Text(device1->View()->m_levelLabel), "Lv1");
    EXPECT_EQ(Text(device1->View()->m_title), "<hidden>");
    EXPECT_EQ(Text(Slot(FleetPartKind::Device, 2)->View()->m_title), Term("slot_ship_device_2"));

    // Slot 1 holds the targeting array: it heads the list and only Unequip is offered.
    ASSERT_TRUE(OpenSlot(device1));
    EXPECT_EQ(ListedParts(), (std::vector<std::int64_t>{5001, 5002, 5003, 5004}));
    EXPECT_EQ(Buttons(), "U");
    EXPECT_TRUE(Shown(Popup()->GetView()->m_beforePanel));
    EXPECT_EQ(Text(Popup()->GetView()->m_cur.name), "Targeting array");
    EXPECT_EQ(Text(Popup()->GetView()->m_cur.noteDesc), "Damage +10%\nRailgun +4%");
    sounds.clear();
    ASSERT_TRUE(Press(Popup()->GetView()->m_btnUnEquipOne.Get()));
    // The removal sound and the disabled button are checked before the reply is pumped, so both
    // must follow from the press itself.
    EXPECT_TRUE(Played(SfxKind::result_del_equip));
    EXPECT_FALSE(Popup()->GetView()->m_btnUnEquipOne->Button()->interactable()) << "no second request while one is pending";
    ASSERT_TRUE(PumpSettled());
    EXPECT_FALSE(Popup()->IsShow());
    EXPECT_EQ(CountMethod("mutation Fleet_EquipDevice 100"), 1);
    EXPECT_EQ(Stored(501)->device1, 0) << "TechID 0 with type 4 emptied device 1";
    EXPECT_EQ(PlayerSelect::Instance().Fleet.Value(), Stored(501));
    EXPECT_TRUE(Shown(device1->m_add));
    EXPECT_FALSE(Played(SfxKind::result_deploy_equip)) << "an unequip plays no slot animation";

    // Slots 2 and 3: fitted with the first part offered (the groups of the other device slots left out),
    // then emptied again; each change lands in its own slot only.
    for (int n = 2; n <= 3; ++n) {
        SCOPED_TRACE(n);
        auto* slot = Slot(FleetPartKind::Device, n);
        // A copy, not a handle, so that the old part ids survive whatever the reply does to the
        // stored record.
        const auto before = *Stored(501);
        ASSERT_TRUE(OpenSlot(slot));
        EXPECT_EQ(Buttons(), "E");
        const auto offered = ListedParts();
        ASSERT_FALSE(offered.empty());
        ASSERT_TRUE(Press(Popup()->GetView()->m_btnDeployOne.Get()));
        ASSERT_TRUE(PumpSettled());
        auto fitted = Stored(501);
        EXPECT_EQ(n == 2 ? fitted->device2 : fitted->device3, offered.front());
        // The other slot of the pair must be untouched: device 3 when slot 2 is fitted, device 2
        // when slot 3 is fitted.
        EXPECT_EQ(n == 2 ? fitted->device3 : fitted->device2, n == 2 ? before.device3 : before.device2);
        EXPECT_EQ(fitted->weapon1, before.weapon1);
        EXPECT_EQ(Text(slot->View()->m_title), "<hidden>");
        ASSERT_TRUE(OpenSlot(slot));
        EXPECT_EQ(Buttons(), "U");
        ASSERT_TRUE(Press(Popup()->GetView()->m_btnUnEquipOne.Get()));
        ASSERT_TRUE(PumpSettled());
        EXPECT_EQ(n == 2 ? Stored(501)->device2 : Stored(501)->device3, 0);
    }
    // One unequip of slot 1, plus an equip and an unequip for each of slots 2 and 3: 1 + 2 * 2 =
    // 5.
    EXPECT_EQ(CountMethod("mutation Fleet_EquipDevice 100"), 5);

    // Device 2 fitted again: slot 3 then leaves out the group of the part in slot 2.
    ASSERT_TRUE(OpenSlot(Slot(FleetPartKind::Device, 2)));
    // Index 1 moves the mark from the first cell to 5002, the part expected in slot 2 below.
    ASSERT_TRUE(Press(Popup()->GetOneOrNull(1)->GetButton()));
    ASSERT_TRUE(Press(Popup()->GetView()->m_btnDeployOne.Get()));
    ASSERT_TRUE(PumpSettled());
    ASSERT_EQ(Stored(501)->device2, 5002);
    ASSERT_TRUE(OpenSlot(Slot(FleetPartKind::Device, 3)));
    // 5002 is gone because slot 2 holds it, while 5001 is offered again because slot 1 was emptied
    // earlier.
    EXPECT_EQ(ListedParts(), (std::vector<std::int64_t>{5001, 5003, 5004}));
}

TEST_F(ShipDesignTest, WeaponListFollowsTheSortPopupAndKeepsItsMark) {
    ManageFleet(501);
    ASSERT_TRUE(OpenSlot(Slot(FleetPartKind::Weapon)));
    // The fitted weapon heads the list; browsing it offers nothing until another weapon is tapped.
    EXPECT_EQ(ListedParts(), (std::vector<std::int64_t>{2101, 2402, 2301, 2201}));
    // The fitted weapon itself is marked, so there is nothing to switch to, and a weapon cannot be
    // unequipped.
    EXPECT_EQ(Buttons(), "");
    EXPECT_EQ(Text(Popup()->GetView()->m_cur.name), "Repeater I");
    EXPECT_EQ(Text(Popup()->GetView()->m_next.name), "Repeater I");
    EXPECT_TRUE(Shown(Popup()->m_sortRoot));
    ASSERT_TRUE(Press(Popup()->FindOneById(2301)->GetButton()));
    EXPECT_EQ(Buttons(), "S");
    EXPECT_EQ(Text(Popup()->GetView()->m_cur.name), "Repeater I") << "the before panel keeps the fitted weapon";

    // Railguns filtered out: the marked beam stays marked.
    auto* sort = Scene()->GetSortPopup();
    ASSERT_TRUE(Press(Popup()->GetView()->m_sortButton.Get()));
    ASSERT_TRUE(sort->gameObject().activeSelf());
    // The filter is set directly instead of through the popup's toggles, and the list picks it up
    // when the popup closes. The mask leaves out Railgun, which drops 2402. The casts are needed
    // to combine the values of the enum.
    PlayerSortDataWeapon::Flag = static_cast<WeaponFlag>(static_cast<int>(WeaponFlag::Repeater) | static_cast<int>(WeaponFlag::Ballista) |
                                                         static_cast<int>(WeaponFlag::Beam));
    // Taken before the close, so that a reload of the owned-fleet list would show up as a
    // different list object.
    const auto* ownList = Own().InfoList();
    sort->Close();
    World().Step();
    EXPECT_EQ(ListedParts(), (std::vector<std::int64_t>{2101, 2301, 2201}));
    EXPECT_EQ(Popup()->GetSelectedOne()->GetId(), 2301);
    EXPECT_EQ(Own().InfoList(), ownList) << "the owned-fleet list did not reload under the popup";
    // Beams filtered out too: the mark falls to the first cell.
    PlayerSortDataWeapon::Flag = static_cast<WeaponFlag>(static_cast<int>(WeaponFlag::Repeater) | static_cast<int>(WeaponFlag::Ballista));
    // The sort popup is not opened again; a second Close is enough to apply the new mask.
    sort->Close();
    World().Step();
    EXPECT_EQ(ListedParts(), (std::vector<std::int64_t>{2101, 2201}));
    EXPECT_EQ(Popup()->GetSelectedOne()->GetId(), 2101);
    EXPECT_EQ(Buttons(), "");
    // The flag is static and outlives this test, so it is put back to All; otherwise later tests
    // in the same process would see a filtered weapon list.
    PlayerSortDataWeapon::Flag = WeaponFlag::All;

    // A touch on the dim area closes the popup: the slot goes back, no slot animation.
    sounds.clear();
    engine::testing::TapAt(World(), {960, 30});
    PumpFor(0.5);
    EXPECT_FALSE(Popup()->IsShow());
    auto* weapon = Slot(FleetPartKind::Weapon);
    EXPECT_EQ(&weapon->EquipSlot()->transform().parent()->gameObject(), &weapon->gameObject());
    EXPECT_FALSE(Played(SfxKind::result_deploy_equip));
    // Browsing, filtering and closing must not send any part change.
    EXPECT_EQ(CountMethod("mutation Fleet_EquipDevice 100"), 0);
}

// The server refuses every part change.
class RefusedEquipTest : public ShipDesignTest {
protected:
    // Status 854 is the number the test later passes to StatusText to find the expected toast.
    std::string ExtraReplies() const override { return R"({"Fleet_EquipDevice": {"status": 854}})"; }
};

// A refusal must leave everything as it was before the press: popup open, mark on 2402, switch on
// offer, and 2101 still in the stored fleet. The player can then try again or close the popup.
TEST_F(RefusedEquipTest, ARefusedSwitchToastsAndKeepsThePopupOpen) {
    ManageFleet(501);
    ASSERT_TRUE(OpenSlot(Slot(FleetPartKind::Weapon)));
    ASSERT_TRUE(Press(Popup()->FindOneById(2402)->GetButton()));
    ASSERT_EQ(Buttons(), "S");
    sounds.clear();
    ASSERT_TRUE(Press(Popup()->GetView()->m_btnSwitchOne.Get()));
    ASSERT_TRUE(PumpSettled());
    EXPECT_TRUE(Toasted(StatusText(854)));
    EXPECT_TRUE(Popup()->IsShow());
    EXPECT_EQ(Buttons(), "S");
    // The button shares its row with the pending-request rule seen in the device test, so checking
    // the letter alone is not enough: it must also accept a press.
    EXPECT_TRUE(Popup()->GetView()->m_btnSwitchOne->Button()->interactable()) << "the switch can be tried again";
    EXPECT_EQ(Popup()->GetSelectedOne()->GetId(), 2402);
    // The stored fleet must not take the new weapon before the server has accepted it.
    EXPECT_EQ(Stored(501)->weapon1, 2101);
    EXPECT_FALSE(Played(SfxKind::result_deploy_equip));
    EXPECT_TRUE(Own().IsEquipPopupOn());
    // The back key closes the popup before anything else.
    PressBack();
    EXPECT_FALSE(Popup()->IsShow());
    EXPECT_EQ(Scene()->GetViewMode(), FleetViewMode::Manage);
}

} // namespace
} // namespace fleettest

/*
 * Drives the owned-fleet list the way a player would, by pressing cells, the sort button, the slot
 * counter and its dialogs, and then reads back the cells, the shared player stores and the
 * requests sent to the server. The list tests call OpenWindows and then Manage, which selects a
 * fleet and shows both windows. The drag tests build the list in a bare preset scene beside a real
 * board instead. State passes between the windows through the PlayerSelect, PlayerEmpire and
 * PlayerFleet singletons, so a test often writes there and steps the world before it reads the
 * view.
 */
#include "FleetManageFixture.h"

#include "fleet/FleetOwnOneDrag.h"
#include "fleet/PresetDesignWindow.h"

#include "core/HelperColor.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerSortData.h"
#include "popups/SortPopupControls.h"

#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Graphic.h"

#include <array>

namespace fleettest {
namespace {

using Norvik::Fleet::FleetOwnOne;
using Norvik::Fleet::FleetOwnOneDrag;
using Norvik::Fleet::PresetDesignWindow;
using Norvik::Player::PlayerSortDataFleet;
using Norvik::Player::SortData;

// The helpers read `own`, so they work only after OpenWindows, or the drag fixture's
// OpenInPresetScene, has set it. Cells are looked up by uid on every call, not kept, because the
// list can be rebuilt between two steps of a test.
class FleetOwnWindowTest : public FleetManageTest {
protected:
    FleetOwnOne* Cell(std::int64_t uid) { return own->FindOwnOne(uid); }
    bool TapCell(std::int64_t uid) {
        auto* cell = Cell(uid);
        return cell && Press(cell->BtnClick());
    }
    // The sort popup opened by the list's sort button, its filter set to `flag`, then closed.
    void SortBy(SortData::FleetFlag flag) {
        // A failed ASSERT leaves only this helper and the calling test goes on. The flag is
        // written while the popup is open, so that closing it is the moment the list can pick the
        // new filter up.
        ASSERT_TRUE(Press(own->GetView()->m_sortButton.Get()));
        World().Step();
        PlayerSortDataFleet::Flag = flag;
        sortPopup->Close();
        World().Step();
    }
    void SetSlotLimit(int limit) {
        auto* empire = Norvik::Player::PlayerEmpire::Instance();
        empire->GetInfo()->fleet_slot_max = limit;
        // The limit was changed inside the object the property already holds, so setting that same
        // pointer counts as no change. The forced notification is what makes the counter and cells
        // redraw.
        empire->RxInfo().SetValueAndForceNotify(empire->GetInfo());
        World().Step();
    }
};

TEST_F(FleetOwnWindowTest, ListsEveryFleetWithTheCounterAndTheSelection) {
    OpenWindows();
    Manage(8002);
    EXPECT_EQ(Listed(), (std::vector<std::int64_t>{8004, 8003, 8002, 8001})) << "newest first";
    EXPECT_EQ(own->GetOneArray(false).size(), 4u);
    // Four records in kFleets over the fleet_slot_max of 12 in kEmpire.
    EXPECT_EQ(own->GetView()->m_fleetCount->text(), "4/12");
    EXPECT_TRUE(own->GetView()->m_fleetCountBtn->interactable());
    EXPECT_EQ(own->GetView()->m_sortButton->Label()->text(), Term("button_hero_sort"));
    for (std::int64_t uid : {8001, 8002, 8003, 8004}) {
        SCOPED_TRACE(uid);
        ASSERT_NE(Cell(uid), nullptr);
        EXPECT_EQ(Cell(uid)->IsSelected(), uid == 8002);
        // 8003 has no ships and still shows as Normal. The empty state is for a cell whose fleet
        // has gone from the store, not for a fleet of zero ships.
        EXPECT_EQ(Cell(uid)->GetStateKind(), FleetOwnOne::StateKind::Normal);
        EXPECT_TRUE(Cell(uid)->View()->m_stateNormal->activeSelf());
        EXPECT_FALSE(Cell(uid)->View()->m_stateEmpty->activeSelf());
        EXPECT_FALSE(Cell(uid)->GetDarg()->enabled()) << "fleets are dragged only in the preset scene";
    }
    // The preset tag of the fleets the battle preset holds, in its colour.
    EXPECT_TRUE(Cell(8001)->IsPresset());
    EXPECT_EQ(Cell(8001)->View()->m_presetIcon->color(), Norvik::HelperColor::Make("#ffd857", 1.0f));
    // 8004 has a commander but is missing from the preset's list, so the tag follows preset
    // membership and not command.
    EXPECT_FALSE(Cell(8004)->IsPresset());

    // A tap moves the selection and the detail follows.
    ASSERT_TRUE(TapCell(8004));
    PumpFor(0.6);
    EXPECT_EQ(SelectedUid(), 8004);
    EXPECT_TRUE(Cell(8004)->IsSelected());
    EXPECT_FALSE(Cell(8002)->IsSelected());
    // The record's own name is an empty string, so the label has to come from somewhere other than
    // that field.
    EXPECT_EQ(View().m_fleetName->text(), "Armion I");
}

TEST_F(FleetOwnWindowTest, TappingABadgedFleetClearsAndStoresItsBadgeFirst) {
    auto& alerts = Norvik::Player::PlayerAlertFleetOwn::Instance();
    OpenWindows();
    // Set before Manage, so the badge is already there when the list is shown. 8001 serves as the
    // control: it is the selected fleet and carries no badge.
    alerts.SetOn(8003, Norvik::Player::PlayerAlertItemKind::NewArrival, false);
    Manage(8001);
    ASSERT_TRUE(Cell(8003)->View()->m_alertNewIcon->activeSelf());
    EXPECT_FALSE(Cell(8001)->View()->m_alertNewIcon->activeSelf());
    ASSERT_TRUE(TapCell(8003));
    EXPECT_FALSE(Cell(8003)->View()->m_alertNewIcon->activeSelf());
    EXPECT_FALSE(alerts.IsOn(8003));
    EXPECT_EQ(SelectedUid(), 8003);
    // Stored: a fresh load of the badge store no longer has it.
    alerts.Load();
    EXPECT_FALSE(alerts.IsOn(8003));
}

TEST_F(FleetOwnWindowTest, ClosingDropsTheListAndTheSelectionAndShowRebuildsIt) {
    OpenWindows();
    Manage(8001);
    // The sort popup opened and closed unchanged: the next show still builds the list again.
    SortBy(PlayerSortDataFleet::Flag);
    EXPECT_EQ(Listed().size(), 4u);
    // Close drops both lists at once while the selection of 8001 outlives the call. The check for
    // a non-zero selection must therefore come before the pump, and the check for zero after it.
    own->Close();
    EXPECT_EQ(own->InfoList(), nullptr);
    EXPECT_EQ(own->RxInfoList(), nullptr);
    EXPECT_NE(SelectedUid(), 0) << "the selection ends once the list has gone";
    PumpFor(0.6);
    EXPECT_EQ(SelectedUid(), 0);
    EXPECT_FALSE(own->IsShow());

    // Show is called alone here, without the forced selection that Manage makes, so the list has
    // to be rebuilt by Show itself.
    own->Show();
    PumpFor(0.6);
    EXPECT_EQ(Listed().size(), 4u);
    EXPECT_EQ(own->GetOneArray(false).size(), 4u);
}

TEST_F(FleetOwnWindowTest, AnEquipmentPopupStopsTheListFollowingTheSortPopup) {
    OpenWindows();
    Manage(8001);
    own->EquipPopupOnOff(true);
    // Had the list followed this filter, only 8001, the one Cog, would be left. The flag is static
    // and keeps the Cog value until the next SortBy overwrites it.
    SortBy(SortData::FleetFlag::Cog);
    EXPECT_EQ(Listed().size(), 4u) << "the popup's changes were for the equipment popup's list";
    own->EquipPopupOnOff(false);
    // The two flags are joined as bits. 8001 is a Cog and 8003 a Galleon, so both pass, while the
    // Caraval 8002 and the Armion 8004 drop out. The newest-first order holds for what remains.
    SortBy(static_cast<SortData::FleetFlag>(static_cast<int>(SortData::FleetFlag::Cog) | static_cast<int>(SortData::FleetFlag::Galleon)));
    EXPECT_EQ(Listed(), (std::vector<std::int64_t>{8003, 8001}));
    EXPECT_EQ(own->GetOneArray(false).size(), 2u);
}

TEST_F(FleetOwnWindowTest, TheCounterBuysASlotAtTheListedPrice) {
    OpenWindows();
    Manage(8001);
    ASSERT_TRUE(Press(own->GetView()->m_fleetCountBtn.Get()));
    auto* dialog = ExtendSlot();
    ASSERT_TRUE(Pump([&] { return dialog->IsShow(); }));
    World().Step(2);
    EXPECT_EQ(dialog->ItemNumber()->text(), "200") << "a limit of 12 prices the next slot at 200";
    EXPECT_EQ(dialog->GetNoteLabel()->text(), Term("popup_msg_buy_slot_ship"));
    ASSERT_TRUE(Press(dialog->GetBtnOk()));
    World().Step();
    // While the purchase is on its way the counter takes no second press, not even from code.
    EXPECT_FALSE(own->GetView()->m_fleetCountBtn->interactable());
    // Called directly, since a disabled button would stop a press before it reached the handler.
    // The closed dialog and the single Fleet_AddSlot request below show that the handler refuses
    // by itself.
    own->OnClick_ExtendSlot();
    EXPECT_FALSE(dialog->IsShow());
    EXPECT_TRUE(Toasted(Term("toast_buy_slot_ship")));
    EXPECT_EQ(CountMethod("mutation Fleet_AddSlot 100"), 1);
    EXPECT_TRUE(own->GetView()->m_fleetCountBtn->interactable());
    // The purchase raises the limit by one, from 12 to 13, and the counter follows without a new
    // sign-in.
    EXPECT_EQ(Norvik::Player::PlayerEmpire::Instance()->GetInfo()->fleet_slot_max, 13);
    EXPECT_EQ(own->GetView()->m_fleetCount->text(), "4/13");

    SetSlotLimit(40);
    EXPECT_EQ(own->GetView()->m_fleetCount->text(), "4/40");
    EXPECT_FALSE(own->GetView()->m_fleetCountBtn->interactable()) << "no slot is offered at the limit of 40";
}

TEST_F(FleetOwnWindowTest, ALockedCellOffersTheSlotAndAnEmptyOneOpensMake) {
    OpenWindows();
    // Below the smallest limit: cells past it are locked, and the next slot prices at 100.
    SetSlotLimit(2);
    Manage(8001);
    auto* locked = Cell(8001);   // the fourth cell
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(locked->GetStateKind(), FleetOwnOne::StateKind::Lock);
    EXPECT_TRUE(locked->View()->m_stateLockDiamond->activeSelf());
    EXPECT_FALSE(locked->View()->m_stateNormal->activeSelf());
    EXPECT_EQ(locked->View()->m_diamonNumber->text(), "100");
    EXPECT_EQ(Cell(8004)->GetStateKind(), FleetOwnOne::StateKind::Normal);
    ASSERT_TRUE(TapCell(8001));
    auto* dialog = ExtendSlot();
    ASSERT_TRUE(Pump([&] { return dialog->IsShow(); }));
    World().Step(2);
    EXPECT_EQ(dialog->ItemNumber()->text(), "100");
    dialog->OnClick_Cancel();
    World().Step(2);

    // A listed fleet gone from the store leaves an empty cell; tapping it starts a design.
    SetSlotLimit(12);
    PlayerFleet::Instance().RemoveInfoById(8003);
    // No fleet has uid 0, so this call takes none of the four out of the list. It is the store
    // removal above that leaves 8003 listed without a fleet behind it.
    own->RemoveId(0);
    World().Step();
    auto ones = own->GetOneArray(false);
    auto empty = std::find_if(ones.begin(), ones.end(), [](FleetOwnOne* one) { return one->IsEmpty(); });
    ASSERT_NE(empty, ones.end());
    EXPECT_TRUE((*empty)->View()->m_stateEmpty->activeSelf());
    ASSERT_TRUE(Press((*empty)->BtnClick()));
    // Exactly one recorded switch means that neither Manage nor the tap on the locked cell asked
    // for a mode change. The null fleet marks a new design rather than an edit.
    ASSERT_EQ(modes.size(), 1u);
    EXPECT_EQ(modes[0].first, FleetViewMode::Make);
    EXPECT_EQ(modes[0].second, nullptr);
}

class SlotRefusedTest : public FleetOwnWindowTest {
protected:
    // The world is written during SetUp, before the test body runs, so a different reply needs a
    // fixture of its own. MakeManageWorld starts from these replies and then sets its own entries
    // by key. Fleet_AddSlot is not one of those keys, so it survives.
    std::string ExtraReplies() const override { return R"({"Fleet_AddSlot": {"status": 9103}})"; }
};

TEST_F(SlotRefusedTest, ARefusedPurchaseShowsItsStatusAndKeepsTheCounter) {
    OpenWindows();
    Manage(8001);
    const std::string refused = StatusText(9103);
    ASSERT_TRUE(Press(own->GetView()->m_fleetCountBtn.Get()));
    ASSERT_TRUE(AnswerOk(ExtendSlot()));
    EXPECT_TRUE(Toasted(refused));
    EXPECT_EQ(Norvik::Player::PlayerEmpire::Instance()->GetInfo()->fleet_slot_max, 12);
    EXPECT_EQ(own->GetView()->m_fleetCount->text(), "4/12");
}

// ---- Drag in the preset scene ----

class FleetOwnOneDragTest : public FleetOwnWindowTest {
protected:
    // The scene registry is shared by all tests in the process. If OpenInPresetScene found no
    // builder to save, the entry is removed instead, which leaves the registry as it was found.
    void TearDown() override {
        // The preset scene's own builder comes back for the tests after this one.
        if (m_savedBuilder) engine::SceneRegistry::Register(kPreset, *m_savedBuilder);
        else engine::SceneRegistry::Unregister(kPreset);
        FleetOwnWindowTest::TearDown();
    }

    // Signs in, makes a bare scene of the preset kind active and builds the list there in its Preset
    // format, beside a board of five positions.
    void OpenInPresetScene() {
        SignInToLobby();
        // The builder is copied, not kept as a pointer, because the next line registers over the
        // same entry.
        if (const auto* builder = engine::SceneRegistry::Find(kPreset)) m_savedBuilder = *builder;
        engine::SceneRegistry::Register(kPreset, [](engine::Scene&) {});
        auto* scene = Norvik::SceneLoader::LoadSceneAdditive(Norvik::SceneKind::FleetPreset);
        ASSERT_NE(scene, nullptr);
        ASSERT_TRUE(Norvik::SceneLoader::SetActive(Norvik::SceneKind::FleetPreset));
        auto& canvas = scene->CreateUIObject("PresetCanvas");
        canvas.AddComponent<engine::Canvas>().SetSortingOrder(60);
        auto& popups = scene->CreateUIObject("Popups", &canvas);
        sortPopup = &Norvik::Popups::SortPopup::Create(popups);
        auto* go = engine::AssetSystem::Get().Instantiate(FleetOwnWindow::kPrefabAddress, &canvas);
        ASSERT_NE(go, nullptr);
        own = go->GetComponent<FleetOwnWindow>();
        own->SetSlotFormatKind(FleetOwnWindow::SlotFormatKind::Preset);
        own->m_sortPopup = sortPopup;
        // The preset scene's own board, bound to the battle preset.
        auto* boardGo = engine::AssetSystem::Get().Instantiate(PresetDesignWindow::kPrefabAddress, &canvas);
        ASSERT_NE(boardGo, nullptr);
        board = boardGo->GetComponent<PresetDesignWindow>();
        board->m_fleetOwn = own;
        PlayerSelect::Instance().FleetPresetDeploy.SetValueAndForceNotify(Norvik::Player::PlayerFleetPreset::Instance().GetInfoOrNull(0));
        World().Step(2);
        ASSERT_EQ(PresetDesignWindow::Current(), board);
        // Init and Show wait until the format, the sort popup and the bound board are in place,
        // and until the board has become the current one.
        own->Init();
        own->Show();
        PumpFor(0.8);
    }

    // Presses on the cell, moves sideways by `dx` (and 12 down, past the drag threshold), then to `to`.
    void DragCell(std::int64_t uid, float dx, engine::Vector2 to) {
        auto* cell = Cell(uid);
        ASSERT_NE(cell, nullptr);
        auto& input = World().Service<engine::Input>();
        const engine::Vector2 from = engine::testing::ScreenCenterOf(cell->View()->m_root->gameObject());
        input.PointerDown(from);
        World().Step();
        input.PointerMove({from.x + dx, from.y - 12});
        World().Step();
        // Both flags are sampled right after the first move, which decides between lifting and
        // scrolling. After the release they could no longer be read, as the scroll flag is cleared
        // by then.
        lifted = cell->GetDarg()->IsLifted();
        scrolling = cell->GetDarg()->IsScrolling();
        for (int i = 1; i <= 4; ++i) {
            // Four equal steps that end exactly on `to`, so the pointer is already over the target
            // when it is released.
            input.PointerMove(engine::Vector2::Lerp({from.x + dx, from.y - 12}, to, static_cast<float>(i) / 4.0f));
            World().Step();
        }
        input.PointerUp(to);
        World().Step(2);
    }
    engine::Vector2 SlotCenter(int index) { return board->GetSlotRect(index)->WorldRect().center(); }
    bool SlotSelected(int index) const { return board->GetSlot(index)->IsSelected(); }
    // This is the board's own choice, compared by pointer, while SlotSelected reads the mark on a
    // single position. A drop has to set both.
    int SelectedSlot() const {
        for (int i = 0; i < board->GetSlotCount(); ++i)
            if (board->GetSlot(i) == board->GetSelectedOne()) return i;
        return -1;
    }

    static constexpr const char* kPreset = "FleetPreset";
    std::optional<engine::SceneBuilder> m_savedBuilder;
    PresetDesignWindow* board = nullptr;
    bool lifted = false, scrolling = false;
};

// `slot` and `stored` differ when a drop is refused: the third-position row ends on index 2 but
// stores -1. Scrolling is expected exactly when `lifted` is false.
struct DragCase {
    const char* name;
    float dx;
    int slot;              // where the drag ends: a board position, or -1 beside the board
    bool lifted;
    int stored;            // the board position that takes the fleet, -1 for none
};

TEST_F(FleetOwnOneDragTest, ASidewaysStartLiftsTheFleetOntoAnOpenPosition) {
    // Only the sideways distance counts, in either direction, and 7 itself is enough: 6.9 scrolls,
    // 7.0 and -7.5 lift. The empire is level 5, so positions 0 and 1 are open and index 2 is not.
    const DragCase cases[] = {
        {"short start scrolls", 6.9f, 1, false, -1},
        {"start of 7 lifts", 7.0f, 1, true, 1},
        {"leftward start lifts", -7.5f, 0, true, 0},
        {"third position needs level 20", 8.0f, 2, true, -1},
        {"beside the board", 8.0f, -1, true, -1},
    };
    OpenInPresetScene();
    ASSERT_TRUE(Cell(8002)->GetDarg()->enabled());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& select = PlayerSelect::Instance();
        // All rows share one scene, so the selection, the chosen position and every mark are
        // cleared first. Otherwise a fleet stored by one row would still show in the next.
        select.Fleet.SetValue(nullptr);
        select.FleetOwnOne.SetValue(engine::Ref<FleetOwnOne>());
        board->SetSelectOne(-1);
        for (int i = 0; i < board->GetSlotCount(); ++i) board->SetSlotSelected(i, false);
        const engine::Vector2 to = c.slot >= 0 ? SlotCenter(c.slot) : engine::Vector2{1800, 1000};
        DragCell(8002, c.dx, to);
        EXPECT_EQ(lifted, c.lifted);
        EXPECT_EQ(scrolling, !c.lifted);
        auto* drag = Cell(8002)->GetDarg();
        EXPECT_FALSE(drag->IsScrolling());
        EXPECT_FALSE(Cell(8002)->View()->m_fleetThumbRoot->activeSelf()) << "the thumbnail goes back after the drop";
        for (int i = 0; i < 5; ++i) {
            // With `stored` at -1 the comparison is false for each index, so a refused or scrolled
            // row expects no marked position at all.
            EXPECT_EQ(SlotSelected(i), i == c.stored) << i;
        }
        if (c.stored >= 0) {
            EXPECT_EQ(SelectedSlot(), c.stored);
            EXPECT_EQ(select.FleetOwnOne.Value().Get(), Cell(8002));
            EXPECT_EQ(SelectedUid(), 8002);
        } else {
            EXPECT_EQ(select.FleetOwnOne.Value().Get(), nullptr);
            EXPECT_EQ(SelectedUid(), 0);
        }
        if (!c.lifted) {
            EXPECT_EQ(SelectedSlot(), -1) << "a scroll leaves the board alone";
        }
    }
}

TEST_F(FleetOwnOneDragTest, PositionsOpenWithTheEmpireLevel) {
    struct Case {
        int level;
        std::array<bool, 5> open;
    };
    // Each level sits on or just below a step: 19 keeps two positions open, 20 opens the third, 40
    // the fourth and 50 the fifth. The levels must rise, because marks are not cleared between
    // cases and a position taken at 50 could still look taken at 19.
    const Case cases[] = {{19, {true, true, false, false, false}},
                          {20, {true, true, true, false, false}},
                          {40, {true, true, true, true, false}},
                          {50, {true, true, true, true, true}}};
    OpenInPresetScene();
    auto* empire = Norvik::Player::PlayerEmpire::Instance()->GetInfo().get();
    for (const auto& c : cases) {
        // Written into the live record without a notification, so the drop has to read the level
        // at the moment it happens.
        empire->level = c.level;
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(testing::Message() << "level " << c.level << " position " << i);
            // Cleared before each drop, since an accepted position leaves 8001 selected and a
            // refusal at the next one would go unseen.
            PlayerSelect::Instance().Fleet.SetValue(nullptr);
            // The tutorial's drop, straight onto the position.
            Cell(8001)->GetDarg()->SetPresetDesignOne(i);
            EXPECT_EQ(SlotSelected(i), c.open[static_cast<size_t>(i)]);
            EXPECT_EQ(SelectedUid(), c.open[static_cast<size_t>(i)] ? 8001 : 0);
        }
    }
}

} // namespace
} // namespace fleettest

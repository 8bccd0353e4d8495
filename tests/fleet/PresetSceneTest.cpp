// The preset scene end to end against the stand-in: entered from the lobby's preset menu, then edited,
// saved, readied, renamed, extended and switched through its own buttons and the owned-fleet drop.
#include "FleetFixture.h"

#include "fleet/FleetOwnOneDrag.h"
#include "fleet/FleetOwnWindow.h"
#include "fleet/FleetFormationDots.h"
#include "fleet/FleetFormationInfoBaloon.h"
#include "fleet/FleetFormationOwn.h"
#include "fleet/FormationEquipWindow.h"
#include "fleet/PresetDesignWindow.h"
#include "fleet/PresetInfoWindow.h"
#include "fleet/PresetOwnWindow.h"
#include "fleet/PresetRenameWindow.h"
#include "fleet/PresetScene.h"
#include "fleet/PresetSlot.h"
#include "fleet/ProduceAllWindow.h"

#include "core/HelperColor.h"
#include "core/StatusBarRoom.h"
#include "core/VerifyFormat.h"
#include "network/HttpStatusCode.h"
#include "player/PlayerFleet.h"
#include "player/PlayerFleetPreset.h"
#include "ui/DialogConfirm.h"

#include "engine/assets/AssetSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/input/Screen.h"
#include "engine/ui/InputField.h"

namespace fleettest {
namespace {

using Norvik::Fleet::PresetScene;
using Norvik::Player::PlayerSelect;
using Norvik::Player::PlayerFleetPreset;
using Mode = Norvik::Fleet::PresetViewMode;

// Three presets: the ready one (0) holds 501, preset 1 (Arrow) holds 503, preset 2 is empty.
inline constexpr const char* kPresets = R"({"preset_list": [
  {"index": 0, "name": "Alpha", "formation": 6001, "list": [501, -1, -1, -1, -1]},
  {"index": 1, "name": "Beta", "formation": 6004, "list": [503, -1, -1, -1, -1]},
  {"index": 2, "name": "Gamma", "formation": 6001, "list": [-1, -1, -1, -1, -1]}]})";

// Runs the preset scene on a world whose presets, empire level and credit are fixed by the
// fixture. Derived fixtures vary it through `level`, `Presets` and `ExtraReplies`, which must be
// settled before SetUp writes the world.
class PresetSceneTest : public FleetSceneTest {
protected:
    // Written into the player file by SetUp, so changing it later has no effect. 19 is one level
    // short of opening the third board position.
    int level = 19;
    virtual std::string Presets() const { return kPresets; }
    void SetUp() override {
        FleetSceneTest::SetUp();
        // The server is released before MakePresetWorld deletes the world folder, and a new one
        // then starts on the rebuilt folder.
        server.reset();
        StartServer(MakePresetWorld());
    }
    // Rebuilds the world from scratch, then patches two of its files. In the reply file only
    // PresetInfoList is replaced, so the other replies written by MakeWorld stay as they are.
    fs::path MakePresetWorld() {
        fs::remove_all(m_dir / "world");
        const fs::path world = MakeWorld();
        auto replies = engine::json::Parse(*engine::fs::ReadAll(world / "replies" / "zz-fleet-test.json"));
        replies->as_object()["PresetInfoList"] = *engine::json::Parse(Presets());
        engine::fs::WriteAll(world / "replies" / "zz-fleet-test.json", engine::json::Serialize(*replies));
        std::string player = engine::fs::ReadAll(world / "player.json").value_or("");
        // The empire's level (the first "level" of the file; heroes and gremlins have their own).
        player = std::regex_replace(player, std::regex(R"("level": *[0-9]+,)"), "\"level\": " + std::to_string(level) + ",",
                                    std::regex_constants::format_first_only);
        // Replaces every "credit" number in the file, unlike the level above. The slot purchase
        // test counts down from this 1000.
        player = std::regex_replace(player, std::regex(R"("credit": *[0-9]+)"), "\"credit\": 1000");
        engine::fs::WriteAll(world / "player.json", player);
        return world;
    }

    // Reaches the scene the way a player does, through the lobby menu. The press has to wait until
    // the change to the lobby is over, and the helper returns only once the preset scene is shown
    // and no scene change is running.
    void EnterPresetScene() {
        SignInToLobby();
        ASSERT_TRUE(Pump([] { return !Norvik::GameController::Instance()->IsChangingScene(); }));
        auto* menu = World().FindObjectOfType<Norvik::Lobby::MainMenuMainOwn>();
        ASSERT_TRUE(menu && menu->PresetOne() && Press(menu->PresetOne()->Button()));
        ASSERT_TRUE(Pump([&] { return Main() && Main()->IsShown() && !Norvik::GameController::Instance()->IsChangingScene(); }))
            << "the preset scene never showed";
        PumpFor(0.6);
    }
    // Looked up afresh on each call, so no pointer outlives the scene. The helpers below
    // dereference it, so they need EnterPresetScene to have succeeded.
    PresetScene* Main() { return World().FindObjectOfType<PresetScene>(); }
    Norvik::Fleet::PresetInfoWindowView& Info() { return *Main()->GetInfoPanel()->GetView(); }
    Norvik::Fleet::PresetDesignWindow& Board() { return *Main()->GetDesignPanel(); }
    Norvik::Fleet::FleetOwnWindow& Own() { return *Main()->GetFleetOwn(); }
    Norvik::Fleet::PresetOwnWindow& List() { return *Main()->GetPresetOwn(); }

    // The scene's own request flag is asked as well as the HTTP count, so a request the scene
    // still considers open counts as busy.
    bool Idle() { return engine::net::Http().ActiveCount() == 0 && !Main()->IsRequesting(); }
    void Settle() {
        // A step comes first so that a press just made can start its request. Without it Idle
        // could already be true and the wait would end too early.
        World().Step();
        Pump([&] { return Idle(); });
        PumpFor(0.6);
    }
    // OK on the shown confirm dialog; its note through `note`.
    bool AnswerOk(Norvik::DialogBase* dialog, std::string* note = nullptr) {
        // A missing dialog, or one that never shows, gives false, which the callers turn into a
        // failed assertion.
        if (!dialog || !Pump([&] { return dialog->IsShow(); })) return false;
        World().Step(2);
        // The note is copied before OK is pressed, while the question is still on screen.
        if (note && dialog->GetNoteLabel()) *note = dialog->GetNoteLabel()->text();
        const bool pressed = Press(dialog->GetBtnOk());
        // Requests started by OK are waited for here, so callers can check toasts and stored
        // records straight after this returns.
        Settle();
        return pressed;
    }
    static Norvik::DialogConfirm* ConfirmDialog() { return Norvik::GameCommon::Instance()->GetDlgConfirm().Get<Norvik::DialogConfirm>(); }

    // The assertions in this void helper leave only the helper itself, so a test goes on after a
    // failure here. The mode is checked only after 1.2 seconds of pumping.
    void Edit() {
        ASSERT_TRUE(Press(Info().BtnEdit()));
        PumpFor(1.2);
        ASSERT_EQ(Main()->GetViewMode(), Mode::Edit);
    }
    // The owned-fleet cell's drop on board widget `position`, as the drag ends it.
    void Drop(std::int64_t uid, int position) {
        auto* cell = Own().FindOwnOne(uid);
        ASSERT_NE(cell, nullptr) << "no cell for " << uid;
        // A drag's start lets go of the last dropped cell first.
        PlayerSelect::Instance().FleetOwnOne.SetValue(engine::Ref<Norvik::Fleet::FleetOwnOne>());
        // No pointer movement is played: the position, counted from 0, goes straight to the cell's
        // drag part. Whether the board accepts it is then read through Shown.
        cell->GetDarg()->SetPresetDesignOne(position);
        World().Step(2);
    }
    // The fleets of the selected preset, which is a working copy during an edit. No selection
    // gives an empty list, which differs from five times -1, a preset with empty positions.
    static std::vector<std::int64_t> Shown() {
        const auto preset = PlayerSelect::Instance().FleetPresetDeploy.Value();
        return preset ? preset->GetFleets() : std::vector<std::int64_t>{};
    }
    // The fleets as the store holds them, to compare with Shown. The index must exist in the
    // store, since the record is dereferenced without a check.
    static std::vector<std::int64_t> Stored(int index) { return PlayerFleetPreset::Instance().GetInfoOrNull(index)->GetFleets(); }
    static std::string StatusText(int status) { return Norvik::Network::HttpStatusUtil::ToStr(static_cast<Norvik::Network::HttpStatusCode>(status)); }
    // Null or a missing inner button counts as not interactable, so an EXPECT_FALSE on this also
    // passes for a button that is not there.
    static bool Interactable(Norvik::UIButtonOne* b) { return b && b->Button() && b->Button()->interactable(); }
    // The formation popup opened from the panel, shown and settled.
    Norvik::Fleet::FormationEquipWindow* OpenFormations() {
        // Null tells the caller that the press failed or the popup never showed. The popup is
        // returned only after another half second of pumping.
        if (!Press(Info().BtnFormation())) return nullptr;
        auto* popup = Main()->GetFormationEquipPupup();
        if (!Pump([&] { return popup->IsShow(); })) return nullptr;
        PumpFor(0.5);
        return popup;
    }
    // Asks for the whole parent chain, so a button under a hidden parent is not visible even if it
    // is active itself.
    static bool Visible(Norvik::UIButtonOne* b) { return b && b->gameObject().activeInHierarchy(); }
};

using Ids = std::vector<std::int64_t>;

TEST_F(PresetSceneTest, OpensOnTheReadyPresetWithItsButtonsAndList) {
    EnterPresetScene();
    EXPECT_EQ(Info().m_presetNameLabel->text(), "Alpha");
    EXPECT_EQ(Info().m_presetTitle->text(), Term("info_preset_info"));
    // Preset 0 is both the one shown and the one the empire has readied, so there is nothing to
    // ready.
    EXPECT_FALSE(Interactable(Info().BtnBattleReady())) << "the ready preset cannot be readied again";
    EXPECT_TRUE(Visible(Info().BtnEdit()));
    EXPECT_FALSE(Visible(Info().BtnSave()));
    EXPECT_EQ(Board().GetView()->m_formatName->text(), "Line");
    EXPECT_EQ(List().GetView()->m_count->text(), "3/3");
    // `false` leaves out cells that are not shown; `true` returns the hidden ones too, as the
    // formation list test relies on.
    const auto cells = List().GetOneArray(false);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[1]->GetView()->m_name->text(), "Beta");
    // Level 19: the three lock overlays stand, the board shows 501 in its first position.
    for (auto& overlay : Board().m_limitArray) EXPECT_TRUE(overlay->activeSelf());
    EXPECT_EQ(Board().m_limitLabels[0]->text(), "Lv. 20\n" + Term("info_levelup_limit"));
    EXPECT_EQ(Board().GetSlotFleetId(0), 501);
    // -1 stands for an empty position, both in the preset lists and on the board.
    EXPECT_EQ(Board().GetSlotFleetId(1), -1);
}

// A tap on another preset of the list, where the player sees it, shows that preset on the board, also
// while the cells' background picture is missing from the pack.
TEST_F(PresetSceneTest, TappingAPresetOfTheListShowsIt) {
    EnterPresetScene();
    const auto cells = List().GetOneArray(false);
    ASSERT_EQ(cells.size(), 3u);
    auto& button = cells[1]->GetView()->m_button->gameObject();
    // Found before the tap, so the failure message can name the object that covers the cell.
    const auto* top = World().Service<engine::EventSystem>().RaycastTop(engine::testing::ScreenCenterOf(button));
    ASSERT_TRUE(engine::testing::Tap(World(), button)) << "the tap lands on " << (top ? top->GetName() : std::string("nothing"));
    PumpFor(0.5);
    // Compares pointers: outside an edit the selection is the store's own record and not a copy.
    EXPECT_EQ(PlayerSelect::Instance().FleetPresetDeploy.Value(), PlayerFleetPreset::Instance().GetInfoOrNull(1));
    EXPECT_EQ(Info().m_presetNameLabel->text(), "Beta");
    EXPECT_TRUE(cells[1]->IsSelected());
}

TEST_F(PresetSceneTest, EditingMovesReplacesRemovesAndResetsACopyThatCancelDiscards) {
    EnterPresetScene();
    Edit();
    EXPECT_EQ(Main()->m_presetFrame->color(), Norvik::HelperColor::Make(PresetScene::kEditFrame, 1.0f));
    // A drop on a locked position is ignored. At level 19 only positions 0 and 1 are open.
    Drop(503, 2);
    EXPECT_EQ(Shown(), (Ids{501, -1, -1, -1, -1})) << "position 3 opens at level 20";
    Drop(503, 1);
    EXPECT_EQ(Shown(), (Ids{501, 503, -1, -1, -1}));
    Drop(503, 0);
    EXPECT_EQ(Shown(), (Ids{503, -1, -1, -1, -1})) << "a move empties its old position and replaces 501";
    EXPECT_EQ(Board().GetSlotFleetId(0), 503);
    // 501 is free again after being replaced, so it can take position 1. That gives the remove
    // button something to remove.
    Drop(501, 1);
    // The remove button belongs to the selected position, so the position is selected before the
    // press.
    Board().SetSelectOne(1);
    World().Step(2);
    ASSERT_TRUE(Press(Board().GetSlot(1)->GetView()->m_removeButton.Get()));
    EXPECT_EQ(Shown(), (Ids{503, -1, -1, -1, -1}));
    ASSERT_TRUE(Press(Info().BtnReset()));
    ASSERT_TRUE(AnswerOk(ConfirmDialog()));
    EXPECT_EQ(Shown(), (Ids{-1, -1, -1, -1, -1}));
    // By now the copy has been moved, replaced, removed from and reset, yet the store still lists
    // 501 in its first position.
    EXPECT_EQ(Stored(0), (Ids{501, -1, -1, -1, -1})) << "edits never reach the store";
    ASSERT_TRUE(Press(Info().BtnCancel()));
    std::string note;
    ASSERT_TRUE(AnswerOk(ConfirmDialog(), &note));
    EXPECT_EQ(note, Term("popup_msg_preset_cancel"));
    EXPECT_TRUE(Toasted(Term("toast_cancel")));
    EXPECT_EQ(Main()->GetViewMode(), Mode::Normal);
    EXPECT_EQ(Shown(), (Ids{501, -1, -1, -1, -1}));
    // Equal pointers show that cancelling put the store's record back as the selection, rather
    // than a copy restored to the same values.
    EXPECT_EQ(PlayerSelect::Instance().FleetPresetDeploy.Value(), PlayerFleetPreset::Instance().GetInfoOrNull(0));
    // The number at the end is the reply's status: 100 for an accepted call, 9101 and the like in
    // the refused cases. An edit that is cancelled must send nothing.
    EXPECT_EQ(CountMethod("mutation Preset_Update 100"), 0);
}

TEST_F(PresetSceneTest, CancelWithoutChangesAndTheBackKeyStayInTheScene) {
    EnterPresetScene();
    Edit();
    // While editing, the back key acts as cancel and does not leave the scene.
    PressBack();
    PumpFor(1.0);
    EXPECT_TRUE(Toasted(Term("toast_cancel")));
    EXPECT_EQ(Main()->GetViewMode(), Mode::Normal);
    EXPECT_TRUE(Norvik::SceneLoader::IsActiveScene(Norvik::SceneKind::FleetPreset));
    EXPECT_FALSE(ConfirmDialog()->IsShow()) << "nothing changed, so nothing is asked";
}

// With changes the back key asks before it discards them; a second back closes that question first and
// the edit goes on, a third asks again.
TEST_F(PresetSceneTest, TheBackKeyClosesTheCancelQuestionBeforeItAsksAgain) {
    EnterPresetScene();
    Edit();
    Drop(503, 1);
    // The drop on the line before made the copy differ from the store, and that difference is what
    // brings up the question.
    PressBack();
    PumpFor(1.0);
    ASSERT_TRUE(ConfirmDialog()->IsShow());
    EXPECT_EQ(ConfirmDialog()->GetNoteLabel()->text(), Term("popup_msg_preset_cancel"));
    PressBack();
    PumpFor(1.0);
    EXPECT_FALSE(ConfirmDialog()->IsShow()) << "the back key closes the open question";
    EXPECT_EQ(Main()->GetViewMode(), Mode::Edit);
    // Closing the question must neither discard the copy nor end the edit, so 503 is still in
    // position 1.
    EXPECT_EQ(Shown(), (Ids{501, 503, -1, -1, -1})) << "the edit stays";
    PressBack();
    PumpFor(1.0);
    EXPECT_TRUE(ConfirmDialog()->IsShow()) << "and the scene asks again";
    EXPECT_TRUE(Norvik::SceneLoader::IsActiveScene(Norvik::SceneKind::FleetPreset));
}

TEST_F(PresetSceneTest, SaveStopsOnAFleetWithoutHeroAndSendsTheEditedPositions) {
    EnterPresetScene();
    Edit();
    // Fleet 504 has no hero, which the save checks before it asks anything. That is why a toast
    // appears here and no dialog.
    Drop(504, 1);
    ASSERT_TRUE(Press(Info().BtnSave()));
    World().Step(2);
    EXPECT_TRUE(Toasted(Term("toast_fleet_no_hero")));
    EXPECT_FALSE(ConfirmDialog()->IsShow());
    // 503 takes the place of 504 in the same position, which removes the only obstacle to saving.
    Drop(503, 1);
    ASSERT_TRUE(Press(Info().BtnSave()));
    std::string note;
    ASSERT_TRUE(AnswerOk(ConfirmDialog(), &note));
    EXPECT_EQ(note, Term("popup_msg_save_preset"));
    EXPECT_TRUE(Toasted(Term("toast_save")));
    EXPECT_EQ(CountMethod("mutation Preset_Update 100"), 1);
    // The store changes only after the accepted reply. Position 1 must hold 503 and no trace of
    // the refused 504.
    EXPECT_EQ(Stored(0), (Ids{501, 503, -1, -1, -1}));
    EXPECT_EQ(Main()->GetViewMode(), Mode::Normal);
    // After a save the selection is the store's record again, so later changes to the store are
    // seen through it.
    EXPECT_EQ(PlayerSelect::Instance().FleetPresetDeploy.Value(), PlayerFleetPreset::Instance().GetInfoOrNull(0));
}

TEST_F(PresetSceneTest, ReadyRenameAndASlotPurchaseGoThroughTheServer) {
    EnterPresetScene();
    auto cells = List().GetOneArray(false);
    // Preset 1 has to be selected first, because the ready button is off for the preset that is
    // already ready.
    ASSERT_TRUE(Press(cells[1]->GetView()->m_button.Get()));
    World().Step(2);
    EXPECT_EQ(Info().m_presetNameLabel->text(), "Beta");
    EXPECT_EQ(Board().GetView()->m_formatName->text(), "Arrow");
    ASSERT_TRUE(Interactable(Info().BtnBattleReady()));
    ASSERT_TRUE(Press(Info().BtnBattleReady()));
    ASSERT_TRUE(AnswerOk(ConfirmDialog()));
    EXPECT_TRUE(Toasted(Term("button_preset_ready")));
    // The empire keeps the index of its ready preset, so readying Beta stores 1, and the button
    // goes off for it.
    EXPECT_EQ(Empire().preset_slot, 1);
    EXPECT_FALSE(Interactable(Info().BtnBattleReady()));

    ASSERT_TRUE(Press(Info().BtnPresetName()));
    auto* rename = Main()->GetInfoPanel()->GetRenamePreset();
    ASSERT_TRUE(Pump([&] { return rename->IsShow(); }));
    World().Step(2);
    auto* input = rename->GetView()->m_input.Get();
    // Two characters are below the minimum of three, so OK stays off and no request can be sent.
    input->SetText("ab");
    EXPECT_FALSE(Interactable(rename->GetView()->m_okButton.Get()));
    input->SetText("Raiders7");
    ASSERT_TRUE(Interactable(rename->GetView()->m_okButton.Get()));
    ASSERT_TRUE(Press(rename->GetView()->m_okButton.Get()));
    Settle();
    EXPECT_EQ(CountMethod("mutation Preset_ChangeName 100"), 1);
    // The new name must arrive in the store as well as on the panel's label, which is checked
    // next.
    EXPECT_EQ(PlayerFleetPreset::Instance().GetInfoOrNull(1)->name, "Raiders7");
    EXPECT_EQ(Info().m_presetNameLabel->text(), "Raiders7");
    EXPECT_FALSE(rename->IsShow());

    ASSERT_TRUE(Press(List().GetView()->m_addSlotButton.Get()));
    auto* extend = ExtendSlotDialog();
    ASSERT_NE(extend, nullptr);
    ASSERT_TRUE(AnswerOk(extend));
    EXPECT_TRUE(Toasted(Term("toast_buy_slot_preset")));
    EXPECT_EQ(Empire().preset_max, 4);
    // A slot costs 50 times the current number of slots, so the fourth one costs 3 * 50 = 150.
    EXPECT_EQ(Empire().credit, 1000 - 150);
    // Read again because the purchase adds a cell; the array taken at the start of the test still
    // has three.
    cells = List().GetOneArray(false);
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[3]->GetView()->m_name->text(), "Preset4");
    EXPECT_EQ(List().GetView()->m_count->text(), "4/4");
}

TEST_F(PresetSceneTest, AFormationSwitchSendsThePresetWithTheNewFormation) {
    EnterPresetScene();
    auto* popup = OpenFormations();
    ASSERT_NE(popup, nullptr);
    auto ones = popup->GetOneArray(false);
    // 6001, 6004 and the best of the wedge group (6012 over 6002), the current one first.
    ASSERT_EQ(ones.size(), 3u);
    EXPECT_EQ(ones[0]->GetId(), 6001);
    EXPECT_TRUE(ones[0]->IsAssign());
    // 6002 is unlocked but belongs to the same group as 6012, and only the best of a group gets a
    // cell in this popup.
    EXPECT_EQ(popup->FindOne(6002), nullptr);
    // The switch button stays hidden while the selected formation is the one the preset already
    // has, and appears once another one is tapped.
    EXPECT_FALSE(Visible(popup->GetView()->m_btnSwitchOne.Get()));
    auto* arrow = popup->FindOne(6004);
    ASSERT_NE(arrow, nullptr);
    ASSERT_TRUE(Press(arrow->m_view->m_button.Get()));
    EXPECT_TRUE(Visible(popup->GetView()->m_btnSwitchOne.Get()));
    EXPECT_EQ(popup->GetView()->m_presetName->text(), "Arrow");
    ASSERT_TRUE(Press(popup->GetView()->m_btnSwitchOne.Get()));
    World().Step();
    // Only the HTTP calls are waited for here. The second that follows gives the popup time to
    // close before it is checked.
    Pump([&] { return engine::net::Http().ActiveCount() == 0; });
    PumpFor(1.0);
    EXPECT_EQ(CountMethod("mutation Preset_Update 100"), 1);
    EXPECT_EQ(PlayerFleetPreset::Instance().GetInfoOrNull(0)->formation, 6004);
    // The board is redrawn from the updated preset, so its caption changes without the preset
    // being selected again.
    EXPECT_EQ(Board().GetView()->m_formatName->text(), "Arrow");
    EXPECT_FALSE(popup->IsShow());
}

TEST_F(PresetSceneTest, TheProduceButtonOpensTheProductionWindowAfterTheQuote) {
    EnterPresetScene();
    ASSERT_TRUE(Interactable(Info().BtnShip()));
    ASSERT_TRUE(Press(Info().BtnShip()));
    auto* window = Main()->GetProduceAllWindow();
    // The window opens only when the quote has arrived, so the press needs a wait and not just a
    // step.
    ASSERT_TRUE(Pump([&] { return window->IsShow(); }));
    EXPECT_EQ(CountMethod("query PresetCost_CreateShipToMax 100"), 1);
}

// No button of the scene reaches its fill-to-maximum flow; the tutorial and later screens call it.
TEST_F(PresetSceneTest, ProduceAllShipsFillsThePresetsFleetsAfterTheQuote) {
    EnterPresetScene();
    Main()->ProduceAllShips();
    std::string note;
    // The question appears after the quote's reply, and AnswerOk waits for the dialog to show, so
    // no separate wait is needed.
    ASSERT_TRUE(AnswerOk(ConfirmDialog(), &note));
    EXPECT_EQ(note, Term("popup_msg_produce_all"));
    Settle();
    // One quote before the question and one order after OK. A second count of either would mean a
    // request sent twice.
    EXPECT_EQ(CountMethod("query PresetCost_CreateShipToMax 100"), 1);
    EXPECT_EQ(CountMethod("mutation Preset_CreateShipToMax 100"), 1);
    EXPECT_TRUE(Toasted(Term("toast_produce_all")));
    auto& fleets = Norvik::Player::PlayerFleet::Instance();
    EXPECT_EQ(fleets.GetInfoOrNull(501)->number, 30) << "the ready preset's fleet is full";
    // The count must be updated inside the existing record. Replacing it with a record that lacks
    // the body type would fail here.
    EXPECT_EQ(fleets.GetInfoOrNull(501)->body_type, 1101) << "the fleet's record stays whole";
    EXPECT_EQ(fleets.GetInfoOrNull(504)->number, 0) << "a fleet outside the preset is left alone";
}

// Every preset call refused by the server.
class PresetRefusedTest : public PresetSceneTest {
protected:
    // Each call gets a status of its own, so a toast can be traced to the call that caused it.
    std::string ExtraReplies() const override {
        return R"({"Preset_Update": {"status": 9101}, "Preset_ChangeName": {"status": 9102}, "Preset_AddSlot": {"status": 9103}})";
    }
};

TEST_F(PresetRefusedTest, ARefusedSwitchRenameOrPurchaseShowsItsStatusAndChangesNothing) {
    EnterPresetScene();
    auto* popup = OpenFormations();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Press(popup->FindOne(6004)->m_view->m_button.Get()));
    ASSERT_TRUE(Press(popup->GetView()->m_btnSwitchOne.Get()));
    Settle();
    EXPECT_EQ(CountMethod("mutation Preset_Update 9101"), 1);
    EXPECT_TRUE(Toasted(StatusText(9101)));
    EXPECT_FALSE(popup->IsShow()) << "a refused switch closes the popup";
    // The formation is checked in the store, in the selection and on the board, since a switch
    // applied before the reply could be left behind in any of them.
    EXPECT_EQ(PlayerFleetPreset::Instance().GetInfoOrNull(0)->formation, 6001);
    EXPECT_EQ(PlayerSelect::Instance().FleetPresetDeploy.Value()->formation, 6001);
    EXPECT_EQ(Board().GetView()->m_formatName->text(), "Line");

    ASSERT_TRUE(Press(Info().BtnPresetName()));
    auto* rename = Main()->GetInfoPanel()->GetRenamePreset();
    ASSERT_TRUE(Pump([&] { return rename->IsShow(); }));
    World().Step(2);
    rename->GetView()->m_input->SetText("Raiders7");
    ASSERT_TRUE(Press(rename->GetView()->m_okButton.Get()));
    Settle();
    EXPECT_EQ(CountMethod("mutation Preset_ChangeName 9102"), 1);
    EXPECT_TRUE(Toasted(StatusText(9102)));
    EXPECT_EQ(PlayerFleetPreset::Instance().GetInfoOrNull(0)->name, "Alpha");
    EXPECT_EQ(Info().m_presetNameLabel->text(), "Alpha");
    // The name is drawn on the panel and in the list cell, and a refused rename must leave both at
    // the old one.
    EXPECT_EQ(List().GetOneArray(false)[0]->GetView()->m_name->text(), "Alpha");

    ASSERT_TRUE(Press(List().GetView()->m_addSlotButton.Get()));
    ASSERT_TRUE(AnswerOk(ExtendSlotDialog()));
    EXPECT_EQ(CountMethod("mutation Preset_AddSlot 9103"), 1);
    EXPECT_TRUE(Toasted(StatusText(9103)));
    EXPECT_EQ(Empire().preset_max, 3);
    // No credit is taken for a refused purchase: it stays at the 1000 the fixture wrote.
    EXPECT_EQ(Empire().credit, 1000);
    EXPECT_EQ(List().GetOneArray(false).size(), 3u);
    EXPECT_EQ(List().GetView()->m_count->text(), "3/3");
}

// The server sends no preset at all: the panel has nothing to show.
class PresetEmptyTest : public PresetSceneTest {
protected:
    std::string Presets() const override { return R"({"preset_list": []})"; }
};

TEST_F(PresetEmptyTest, WithoutTheReadyPresetThePanelShowsTheEmptyViewWithItsButtonsOff) {
    EnterPresetScene();
    // The empire still names a ready preset, but the store has no record for it, so the selection
    // is null.
    EXPECT_EQ(PlayerSelect::Instance().FleetPresetDeploy.Value(), nullptr);
    auto& view = Info();
    EXPECT_EQ(view.m_presetNameLabel->text(), "");
    EXPECT_EQ(view.m_shipNumber->text(), "0");
    EXPECT_EQ(view.m_effectNote->text(), "");
    // Either way of hiding the icon is accepted, switching off the image or its object.
    EXPECT_FALSE(view.m_formationIcon->enabled() && view.m_formationIcon->gameObject().activeInHierarchy());
    for (auto* button : {view.BtnPresetName(), view.BtnFormation(), view.BtnShip(), view.BtnBattleReady(), view.BtnShare()})
        EXPECT_FALSE(Interactable(button)) << button->gameObject().GetName();
    EXPECT_FALSE(Visible(view.BtnEdit()));
    EXPECT_EQ(view.m_powerNumber->text(), "0/" + std::to_string(Empire().max_energy));
    EXPECT_FALSE(view.m_powerFill->gameObject().activeInHierarchy() && view.m_powerFill->enabled()) << "no fill at 0";
    // The first number counts presets and the second the slots the empire owns, so an empty list
    // still shows three slots.
    EXPECT_EQ(List().GetView()->m_count->text(), "0/3");
}

// The formation list and balloon, which no screen hosts yet, on a canvas of the preset scene over the
// preset the selection holds (Beta, in Arrow).
class FormationWidgetsTest : public PresetSceneTest {
protected:
    // Instantiates a prefab on a new canvas in the preset scene and returns its T. Null means that
    // the prefab or the component was not found. The scene must be loaded, as its object is used
    // without a check.
    template <class T>
    T* Place(const char* address) {
        auto& canvas = World().FindObjectOfType<PresetScene>()->gameObject().scene()->CreateUIObject("FormationCanvas");
        // The order places this canvas over those with a lower one, so the scene's own panels do
        // not cover the widget.
        canvas.AddComponent<engine::Canvas>().SetSortingOrder(60);
        auto* go = engine::AssetSystem::Get().Instantiate(address, &canvas);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // Sets `FleetPreset`, a different selection from the `FleetPresetDeploy` the scene shows. The
    // forced notification reaches observers even when Beta is already held.
    void HoldBeta() { PlayerSelect::Instance().FleetPreset.SetValueAndForceNotify(PlayerFleetPreset::Instance().GetInfoOrNull(1)); }
    // Reads each cell's record without a check, so the cells must have been filled. With
    // `selectedOnly` just the marked ones are listed.
    static std::vector<int> FormationIds(const std::vector<Norvik::Fleet::FleetFormationOwnOne*>& cells, bool selectedOnly) {
        std::vector<int> ids;
        for (auto* cell : cells)
            if (!selectedOnly || cell->IsSelected()) ids.push_back(cell->Info()->id);
        return ids;
    }
};

TEST_F(FormationWidgetsTest, TheListShowsTheUnlockedFormationsMarksThePresetsAndSelectsOnTap) {
    EnterPresetScene();
    HoldBeta();
    auto* list = Place<Norvik::Fleet::FleetFormationOwn>(Norvik::Fleet::FleetFormationOwn::kPrefabAddress);
    ASSERT_NE(list, nullptr);
    // The steps let the list start and fill its cells, which the checks below read.
    World().Step(2);
    auto& select = PlayerSelect::Instance();
    const auto shown = list->GetOneArray(false);
    // Unlike the switch popup, this list keeps both 6002 and 6012 and does not reduce a group to
    // its best formation.
    EXPECT_EQ(FormationIds(shown, false), (std::vector<int>{6001, 6002, 6004, 6012})) << "every unlocked formation, in store order";
    // Locked formations have cells too, only hidden, so the full array matches the store's count.
    ASSERT_EQ(list->GetOneArray(true).size(), static_cast<size_t>(Norvik::Player::PlayerFormation::Instance().Count()));
    EXPECT_EQ(select.FleetFormationOwnOne.Value().Get(), list->First()) << "the first shown cell is selected when none was";
    ASSERT_TRUE(select.FleetFormation.Value());
    EXPECT_EQ(select.FleetFormation.Value()->id, 6001);
    for (auto* cell : shown) {
        EXPECT_FALSE(cell->Develop());
        EXPECT_TRUE(cell->GetView()->m_normalRoot->activeSelf());
        EXPECT_FALSE(cell->GetView()->m_developRoot->activeSelf());
    }

    // Until now the first cell, 6001, was selected by default. Show moves the mark to the held
    // preset's own formation, 6004.
    list->Show({}, false);
    EXPECT_EQ(FormationIds(shown, true), (std::vector<int>{6004})) << "the held preset's formation";
    EXPECT_TRUE(list->IsShow());

    // Index 1 is 6002, by the order checked above.
    auto* wedge = shown[1];
    ASSERT_TRUE(Press(wedge->ClickButton()));
    World().Step();
    EXPECT_EQ(select.FleetFormation.Value()->id, 6002);
    EXPECT_EQ(FormationIds(shown, true), (std::vector<int>{6002}));
    EXPECT_TRUE(wedge->GetView()->m_selected->activeSelf());

    // A locked formation only says it is being researched.
    Norvik::Fleet::FleetFormationOwnOne* locked = nullptr;
    for (auto* cell : list->GetOneArray(true))
        if (cell->Develop()) locked = cell;
    ASSERT_NE(locked, nullptr) << "the sample world leaves one formation locked";
    EXPECT_FALSE(locked->gameObject().activeSelf());
    EXPECT_TRUE(locked->GetView()->m_developRoot->activeSelf());
    // The handler is called directly because the locked cell is inactive and cannot be pressed.
    list->OnClick_Select_FormationOwnOne(locked);
    std::string note;
    ASSERT_TRUE(AnswerOk(ConfirmDialog(), &note));
    EXPECT_EQ(note, Term("popup_formation_underdevelop"));
    // The tap on the locked cell must not move the selection away from 6002.
    EXPECT_EQ(select.FleetFormation.Value()->id, 6002);
}

TEST_F(FormationWidgetsTest, TheBalloonShowsAFormationAndChangesTheHeldPresetToIt) {
    EnterPresetScene();
    HoldBeta();
    auto* balloon = Place<Norvik::Fleet::FleetFormationInfoBaloon>(Norvik::Fleet::FleetFormationInfoBaloon::kPrefabAddress);
    ASSERT_NE(balloon, nullptr);
    int closed = 0;
    // This first show lets the balloon start during the steps that follow. Its action is replaced
    // by the second show and never runs.
    balloon->Show([&] { ++closed; });
    World().Step(2);
    auto& view = *balloon->GetView();
    // Its start reads the selected formation; the show reads the preset's.
    balloon->Show([&] { ++closed; });
    EXPECT_EQ(view.m_title->text(), "Arrow");
    EXPECT_EQ(view.m_note->text(), "Speed +5%\nEvasion +3%");
    EXPECT_FALSE(view.m_bottomRoot->activeSelf()) << "the preset stands in this formation";
    EXPECT_EQ(view.m_changeButton->Label()->text(), Term("button_switch"));

    auto& select = PlayerSelect::Instance();
    // Selecting another formation redraws the open balloon. As 6012 differs from the preset's
    // 6004, the part with the change button appears.
    select.FleetFormation.SetValueAndForceNotify(Norvik::Player::PlayerFormation::Instance().GetInfoOrNull(6012));
    EXPECT_EQ(view.m_title->text(), "Wedge II");
    EXPECT_EQ(view.m_note->text(), "Attack +8%\nFocus fire");
    ASSERT_TRUE(view.m_bottomRoot->activeInHierarchy());
    ASSERT_TRUE(Press(view.m_changeButton.Get()));
    Settle();
    EXPECT_EQ(CountMethod("mutation Preset_Update 100"), 1);
    EXPECT_EQ(PlayerFleetPreset::Instance().GetInfoOrNull(1)->formation, 6012);
    // The update sends the whole preset, so the fleets have to come through a formation change
    // untouched.
    EXPECT_EQ(PlayerFleetPreset::Instance().GetInfoOrNull(1)->GetFleets(), (Ids{503, -1, -1, -1, -1}));
    EXPECT_EQ(select.FleetPreset.Value(), PlayerFleetPreset::Instance().GetInfoOrNull(1));
    // Preset 0 is the one on the scene's board, while the change belongs to the held preset 1.
    EXPECT_EQ(PlayerFleetPreset::Instance().GetInfoOrNull(0)->formation, 6001) << "the shown preset is not touched";

    // A click on the balloon closes it and runs the action once. The explicit Close further down
    // must not run it again.
    balloon->OnPointerClick({});
    EXPECT_FALSE(balloon->gameObject().activeSelf());
    EXPECT_EQ(closed, 1) << "the second show's action, once";
    balloon->Close();
    EXPECT_EQ(closed, 1);
}

class FormationRefusedTest : public FormationWidgetsTest {
protected:
    // Only the preset update is refused; the other calls keep their usual replies.
    std::string ExtraReplies() const override { return R"({"Preset_Update": {"status": 9101}})"; }
};

TEST_F(FormationRefusedTest, ARefusedChangeShowsItsStatusAndKeepsThePreset) {
    EnterPresetScene();
    HoldBeta();
    auto* balloon = Place<Norvik::Fleet::FleetFormationInfoBaloon>(Norvik::Fleet::FleetFormationInfoBaloon::kPrefabAddress);
    ASSERT_NE(balloon, nullptr);
    // Shown with an empty action, which is allowed when the caller does not care about the
    // closing.
    balloon->Show({});
    World().Step(2);
    PlayerSelect::Instance().FleetFormation.SetValueAndForceNotify(Norvik::Player::PlayerFormation::Instance().GetInfoOrNull(6012));
    ASSERT_TRUE(Press(balloon->GetView()->m_changeButton.Get()));
    Settle();
    EXPECT_EQ(CountMethod("mutation Preset_Update 9101"), 1);
    EXPECT_TRUE(Toasted(StatusText(9101)));
    EXPECT_EQ(PlayerFleetPreset::Instance().GetInfoOrNull(1)->formation, 6004);
    // The selection is checked besides the store, so a formation written to the held preset before
    // the reply would be noticed.
    EXPECT_EQ(PlayerSelect::Instance().FleetPreset.Value()->formation, 6004);
}

class PresetSceneLevel20Test : public PresetSceneTest {
protected:
    void SetUp() override {
        // Set before the base SetUp, because that is what writes the level into the player file
        // and starts the server on it.
        level = 20;
        PresetSceneTest::SetUp();
    }
};

TEST_F(PresetSceneLevel20Test, TheThirdPositionOpensAtLevelTwenty) {
    EnterPresetScene();
    // The overlays cover only the positions that open by level, so index 0 here is the third
    // position of the board.
    EXPECT_FALSE(Board().m_limitArray[0]->activeSelf());
    EXPECT_TRUE(Board().m_limitArray[1]->activeSelf());
    Edit();
    Drop(503, 2);
    EXPECT_EQ(Shown(), (Ids{501, -1, 503, -1, -1}));
    // The refused drop leaves 503 where it was. Emptying its old position before checking the lock
    // would lose the fleet.
    Drop(503, 3);
    EXPECT_EQ(Shown(), (Ids{501, -1, 503, -1, -1})) << "position 4 opens at level 40";
}

// ---- Layout ----

// Rectangles on the screen, with half a pixel of slack for rounding.
bool Within(const engine::Rect& inner, const engine::Rect& outer) {
    constexpr float slack = 0.5f;
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.xMax() <= outer.xMax() + slack && inner.yMax() <= outer.yMax() + slack;
}
// True only if the shared area is more than half a pixel in both directions, so rectangles that
// merely touch do not count. With x from 0 to 100 and from 99.6 to 200 the shared width is 0.4,
// which is no overlap.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    constexpr float slack = 0.5f;
    return std::min(a.xMax(), b.xMax()) - std::max(a.x, b.x) > slack && std::min(a.yMax(), b.yMax()) - std::max(a.y, b.y) > slack;
}
std::string Box(const engine::Rect& r) {
    return "(" + std::to_string(static_cast<int>(r.x)) + ", " + std::to_string(static_cast<int>(r.y)) + ") " +
           std::to_string(static_cast<int>(r.width)) + " x " + std::to_string(static_cast<int>(r.height));
}
engine::Rect RectOf(const engine::GameObject& go) { return go.rectTransform()->WorldRect(); }
engine::Rect RectOf(const engine::Component& c) { return RectOf(c.gameObject()); }
// The screen below the status bar, where the scene's panels and frames stand.
engine::Rect BelowStatusBar() {
    const auto& screen = engine::Screen::Get();
    // The vertical axis runs upwards from the bottom edge, so taking the bar's height off the top
    // leaves a rectangle that still starts at 0.
    return {0, 0, static_cast<float>(screen.width()), static_cast<float>(screen.height()) - Norvik::kStatusBarHeight};
}

// In either mode every shown button of the information panel lies inside the panel and inside the frame
// drawn around it, the frame lies on the screen below the status bar, and the board stands clear of both.
TEST_F(PresetSceneTest, ThePanelsButtonsLieInsideItsFrameAndTheBoardStandsClearOfIt) {
    EnterPresetScene();
    // The order matters: Edit presses a button that is visible only in normal mode.
    for (const Mode mode : {Mode::Normal, Mode::Edit}) {
        SCOPED_TRACE(mode == Mode::Edit ? "edit" : "normal");
        if (mode == Mode::Edit) Edit();
        const engine::Rect panel = RectOf(*Main()->GetInfoPanel());
        const engine::Rect frame = RectOf(*Main()->m_presetFrame);
        EXPECT_TRUE(Within(frame, BelowStatusBar())) << "the frame " << Box(frame) << " leaves the screen";
        EXPECT_TRUE(Within(panel, frame)) << "the panel " << Box(panel) << " stands over its frame " << Box(frame);
        int shown = 0;
        for (auto* button : Main()->GetInfoPanel()->gameObject().GetComponentsInChildren<Norvik::UIButtonOne>()) {
            const engine::Rect r = RectOf(*button);
            ++shown;
            EXPECT_TRUE(Within(r, panel) && Within(r, frame))
                << button->gameObject().GetName() << " " << Box(r) << " stands out of the panel " << Box(panel) << " or its frame " << Box(frame);
        }
        // Keeps the loop above from passing on an empty panel. Normal mode must show at least six
        // buttons and edit mode at least four.
        EXPECT_GE(shown, mode == Mode::Edit ? 4 : 6);
        const engine::Rect board = RectOf(Board());
        EXPECT_FALSE(Overlap(board, frame)) << "the board " << Box(board) << " stands over the panel's frame " << Box(frame);
        EXPECT_FALSE(Overlap(board, RectOf(*Main()->m_ownFrame))) << "the board stands over the list's frame";
    }
}

// The first position shows fleet 501 with its hero: the ship, its grade, the hero, the hero's grade and
// the ship count gauge each stand in a place of their own inside the position, and so does the remove
// button of the selected position while editing.
TEST_F(PresetSceneTest, TheFirstPositionsPartsEachStandInTheirOwnPlaceInsideIt) {
    EnterPresetScene();
    Edit();
    auto* one = Board().GetSlot(0);
    ASSERT_NE(one, nullptr);
    // Without a selected position there would be no remove button to measure.
    Board().SetSelectOne(one);
    World().Step(2);
    const auto& view = *one->GetView();
    const std::pair<const char*, const engine::Component*> parts[] = {
        {"ship", view.m_fleetIcon.Get()},         {"ship grade", view.m_fleetGrade.Get()},
        {"hero", view.m_heroIcon.Get()},          {"hero grade", view.m_heroGrade.Get()},
        {"ship gauge", view.m_shipAmountSlider.Get()}, {"remove", view.m_removeButton.Get()},
    };
    const engine::Rect slot = one->Rect()->WorldRect();
    for (const auto& [name, part] : parts) {
        ASSERT_TRUE(part && part->gameObject().activeInHierarchy()) << name << " is not shown";
        // The picture check applies only to parts that are images; others, such as the gauge, are
        // checked for place alone.
        if (const auto* image = dynamic_cast<const engine::Image*>(part)) {
            EXPECT_TRUE(image->enabled() && image->sprite()) << name << " has no picture";
        }
        EXPECT_TRUE(Within(RectOf(*part), slot)) << name << " " << Box(RectOf(*part)) << " stands out of the position " << Box(slot);
    }
    // Each pair is compared once, since j starts after i. Six parts make 15 pairs.
    for (size_t i = 0; i < std::size(parts); ++i)
        for (size_t j = i + 1; j < std::size(parts); ++j)
            EXPECT_FALSE(Overlap(RectOf(*parts[i].second), RectOf(*parts[j].second)))
                << parts[i].first << " " << Box(RectOf(*parts[i].second)) << " overlaps " << parts[j].first << " " << Box(RectOf(*parts[j].second));
}

// The two captions of the board stand on their own bars beside the board, not under its backdrop, in the
// normal mode's colours from the opening; the formation's name stands inside the board.
TEST_F(PresetSceneTest, TheBoardsCaptionsStandClearOfItInTheNormalColours) {
    EnterPresetScene();
    const engine::Rect board = RectOf(Board());
    const auto frame = Norvik::HelperColor::Make(PresetScene::kNormalFrame, 1.0f);
    const auto caption = Norvik::HelperColor::Make(PresetScene::kNormalCaption, 1.0f);
    const std::pair<engine::Image*, engine::Text*> bars[] = {{Main()->m_formationFrame.Get(), Main()->m_formationText.Get()},
                                                             {Main()->m_fleetSizeFrame.Get(), Main()->m_fleetSizeText.Get()}};
    for (const auto& [bar, text] : bars) {
        SCOPED_TRACE(text->text());
        EXPECT_FALSE(Overlap(RectOf(*bar), board)) << "the bar " << Box(RectOf(*bar)) << " lies under the board " << Box(board);
        EXPECT_TRUE(Within(RectOf(*text), RectOf(*bar)));
        // A bar clear of the board could still have been pushed off the screen or under the status
        // bar.
        EXPECT_TRUE(Within(RectOf(*bar), BelowStatusBar()));
        EXPECT_EQ(bar->color(), frame);
        EXPECT_EQ(text->color(), caption);
    }
    EXPECT_EQ(Main()->m_fleetSizeText->text(), Term("info_fleet_scale"));
    const engine::Rect name = RectOf(*Board().GetView()->m_formatName);
    EXPECT_TRUE(Within(name, board)) << "the formation's name " << Box(name) << " stands out of the board " << Box(board);
}

// ---- Rules without the server ----

TEST(PresetSlotRule, CellsAndPricesFollowThePresetSlots) {
    // The cost is 50 for each slot owned, capped at 350, so 6 gives 300 and 8 gives 350 instead of
    // 400. Capacity stops at 8, and from 8 on the maximum is reached.
    struct Case {
        int presetMax, capacity, cost;
        bool isMax;
    } const cases[] = {{2, 2, 100, false}, {6, 6, 300, false}, {7, 7, 350, false}, {8, 8, 350, true}, {11, 8, 350, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.presetMax);
        Norvik::Player::PlayerEmpireInfo empire;
        empire.preset_max = c.presetMax;
        EXPECT_EQ(Norvik::Fleet::PresetSlot::GetCapacity(&empire), c.capacity);
        EXPECT_EQ(Norvik::Fleet::PresetSlot::Create(0, &empire).cost, c.cost);
        EXPECT_EQ(Norvik::Fleet::PresetSlot::IsMax(&empire), c.isMax);
        // Preset indices count from 0, so the last owned slot is presetMax - 1. With 11 slots that
        // is index 10, unlocked although it lies beyond the capacity of 8.
        EXPECT_TRUE(Norvik::Fleet::PresetSlot::Create(c.presetMax - 1, &empire).unlocked);
    }
}

TEST(PresetNameRule, OnlyLettersDigitsAndHangulOfTheRightLength) {
    // The cases with a space, a quote or angle brackets are all of a permitted length, so it is
    // the character that gets them refused. Two characters are too few and eleven too many. The
    // three Hangul syllables are valid.
    struct Case {
        const char* name;
        bool valid;
    } const cases[] = {{"ab", false}, {"abc", true}, {"abcdefghijk", false}, {"ab c", false}, {"<b>x</b>", false}, {"a\"bc", false}, {"가나다", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Norvik::VerifyFormat::CheckPresetName(c.name).valid, c.valid);
    }
}

TEST(FleetFormationDotsMarkers, PositionsByFormationAndSide) {
    using Dots = Norvik::Fleet::FleetFormationDots;
    const auto my = Dots::GetMyAnchoredPositions(6006);
    const auto other = Dots::GetOtherAnchoredPositions(6006);
    // The two sides are not mirror images: the same positions stand at 82 on one side and at -95
    // on the other, so one cannot be derived by flipping the sign.
    for (int i : {1, 2, 3}) {
        EXPECT_EQ(my[static_cast<size_t>(i)].x, 82);
        EXPECT_EQ(other[static_cast<size_t>(i)].x, -95);
    }
    EXPECT_EQ(Dots::GetMyAnchoredPositions(6002)[2].x, 85);
    EXPECT_EQ(Dots::GetOtherAnchoredPositions(6002)[2].x, -95);
    EXPECT_EQ(Dots::GetMyAnchoredPositions(6001)[4], (engine::Vector2{-5, -116}));
    // 6012 is drawn with the picture of 6002, and the flag is true for such a borrowed picture.
    // 6003 has its own and gives false.
    EXPECT_EQ(Norvik::Fleet::PresetDesignWindow::FormationImageId(6012), (std::pair<int, bool>{6002, true}));
    EXPECT_EQ(Norvik::Fleet::PresetDesignWindow::FormationImageId(6003), (std::pair<int, bool>{6003, false}));
}

} // namespace
} // namespace fleettest

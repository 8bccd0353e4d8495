#include "StandinService.h"
#include "GremlinMakerFixture.h"

#include "gremlin/GremlinSingle.h"
#include "gremlin/RewardItemWindow.h"

#include "core/HelperDateTime.h"
#include "network/HttpStatusCode.h"
#include "player/PlayerAlertStores.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/AssetSystem.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

namespace gremlintest {
namespace {

using Norvik::Player::PlayerGremlin;

TEST_F(GremlinMakerTest, SlotsTappedByRayCastFillTheRecipeAndThePrediction) {
    EnterMaker();
    auto* design = Scene()->GetDesign();
    // An empty recipe: no prediction, start shown but not clickable, no countdown.
    EXPECT_EQ(Text(Info().m_title), Term("popup_title_gremlin_expect"));
    EXPECT_EQ(Text(Info().m_gradeDesc), "");
    EXPECT_TRUE(Visible(Info().BtnStartOne()));
    EXPECT_FALSE(Clickable(Info().BtnStartOne()));
    EXPECT_FALSE(Visible(Info().BtnEndOne()));
    EXPECT_FALSE(Shown(Design().m_incubateTimerRoot));

    TapSlot(*design->GetPartEgg());
    ASSERT_TRUE(Popup().IsShow());
    auto cells = Popup().GetOneArray(false);
    // The parts list also holds tonics, tubes and item 300, so a single cell shows that the popup
    // filters the stock by the tapped slot's kind.
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(Text(cells[0]->m_view->m_num), "4");
    EXPECT_TRUE(cells[0]->IsSelected());
    EXPECT_EQ(Text(Popup().GetView()->m_titleLabel), "Rare egg");
    EXPECT_TRUE(Visible(Popup().GetView()->BtnDeployOne()));
    EXPECT_FALSE(Visible(Popup().GetView()->BtnSwitchOne()));
    ASSERT_TRUE(Press(Popup().GetView()->BtnDeployOne()));
    PumpFor(0.5);
    EXPECT_FALSE(Popup().IsShow());
    // The choice lives on the hatch record and the slot shows the same id, so both are checked to
    // catch one being updated without the other.
    EXPECT_EQ(Hatch()->LocalHatchEggId(), 1031);
    EXPECT_EQ(design->GetPartEgg()->ItemId(), 1031);
    // One ingredient fills all four texts; an egg without a tube predicts a support gremlin.
    EXPECT_EQ(Text(Info().m_gradeDesc), "B~S");
    EXPECT_EQ(Text(Info().m_typeDesc), Term("gremlin_type_support"));
    // One part of three gives a prediction but not a start; the button turns clickable further
    // down, once the tonic and tube are in too.
    EXPECT_FALSE(Clickable(Info().BtnStartOne()));

    // The slot's own part opens first and offers to take it out.
    TapSlot(*design->GetPartEgg());
    EXPECT_TRUE(Visible(Popup().GetView()->BtnUnEquipOne()));
    EXPECT_FALSE(Visible(Popup().GetView()->BtnDeployOne()));
    ASSERT_TRUE(Press(Popup().GetView()->BtnUnEquipOne()));
    PumpFor(0.5);
    // Zero in the local egg id means that no egg is chosen, and the prediction goes blank with it.
    EXPECT_EQ(Hatch()->LocalHatchEggId(), 0);
    EXPECT_EQ(Text(Info().m_gradeDesc), "");

    // Needs the egg slot emptied first: Choose presses the deploy button, which the popup hides
    // while the highlighted part is already in the slot.
    ChooseAll();
    EXPECT_EQ(design->GetPartTube()->ItemId(), 1231);
    EXPECT_EQ(design->GetPartTube()->transform().localPosition().x, -366);
    EXPECT_EQ(Text(Info().m_gradeDesc), "A~S");
    EXPECT_EQ(Text(Info().m_levelDesc), "9~34");
    EXPECT_EQ(Text(Info().m_typeDesc), Term("gremlin_type_battle"));
    EXPECT_TRUE(Clickable(Info().BtnStartOne()));
    // Nothing is sent before the start.
    EXPECT_EQ(CountMethod("mutation Gremlin_Incubation 100"), 0);
}

// The machine is drawn in front of the maker's backdrop, each slot stands inside it, and an empty slot
// shows no ingredient's picture until one is chosen.
TEST_F(GremlinMakerTest, TheIncubatorStandsOverTheBackdropWithEmptySlotsUntilChosen) {
    EnterMaker();
    auto* design = Scene()->GetDesign();
    auto* incubator = Scene()->GetIncubator();
    // The list is a snapshot of the empty maker. The iterators below point into it, so it has to
    // outlive them, and ChooseAll further down does not change it.
    const engine::DrawList list = engine::BuildDrawList(World());
    auto at = [&](const engine::GameObject& go) {
        // Matches by object address and gives end() when the object has no draw command, so each
        // result is compared with end() before it is used.
        return std::find_if(list.commands.begin(), list.commands.end(), [&](const engine::DrawCommand& c) { return c.object == &go; });
    };
    const auto machine = at(incubator->gameObject());
    ASSERT_NE(machine, list.commands.end()) << "the incubator is not drawn";
    EXPECT_EQ(machine->label, "gremlin_incubator");
    const auto backdrop = at(Scene()->GetBackground()->gameObject());
    ASSERT_NE(backdrop, list.commands.end());
    // Commands are listed in drawing order: a lower index is painted earlier and ends up behind.
    EXPECT_LT(backdrop - list.commands.begin(), machine - list.commands.begin()) << "the backdrop is drawn over the machine";
    auto* camera = incubator->m_camera.Get();
    for (auto* slot : {design->GetPartEgg(), design->GetPartTonic(), design->GetPartTube()}) {
        SCOPED_TRACE(slot->gameObject().GetName());
        // Uses the incubator's own camera, as TapSlot does, so a slot outside the machine's
        // rectangle here would also be tapped outside the machine.
        const auto p = camera->WorldToScreenPoint(slot->transform().position());
        EXPECT_TRUE(machine->rect.Contains({p.x, p.y}));
        EXPECT_FALSE(slot->m_view->m_item->enabled()) << "an empty slot shows " << slot->m_view->m_item->sprite;
    }
    ChooseAll();
    for (auto* slot : {design->GetPartEgg(), design->GetPartTonic(), design->GetPartTube()}) {
        SCOPED_TRACE(slot->gameObject().GetName());
        EXPECT_TRUE(slot->m_view->m_item->enabled());
    }
}

TEST_F(GremlinMakerTest, StartCountsDownOnTheManualClockThenFinishPlaysTheBirth) {
    EnterMaker();
    ChooseAll();
    ASSERT_TRUE(Press(Info().BtnStartOne()));
    // The second press comes before any frame is pumped and its result is ignored; what matters is
    // the single request counted below.
    Press(Info().BtnStartOne());
    ASSERT_TRUE(Toasted(Term("popup_msg_hatch_start")));
    ASSERT_TRUE(Pump([&] { return Settled() && Scene()->GetInfo()->IsShow(); }));
    // Three seconds of frames give a duplicate request time to reach the server before the count
    // is taken.
    PumpFor(3);
    EXPECT_EQ(CountMethod("mutation Gremlin_Incubation 100"), 1);
    // Four eggs less one for a single start leaves 3; a start charged twice would leave 2.
    EXPECT_EQ(Count(1031), 3);
    EXPECT_EQ(Count(1231), 3);
    auto egg = Hatch();
    // A positive uid tells the server's egg from a local recipe, whose uid is 0.
    ASSERT_TRUE(egg && egg->uid > 0);
    EXPECT_EQ(egg->status, "I");
    EXPECT_FALSE(Scene()->GetIncubator()->TouchByRaycast());
    EXPECT_FALSE(Visible(Info().BtnStartOne()));
    EXPECT_TRUE(Shown(Design().m_incubateQuickRoot));
    EXPECT_TRUE(Scene()->GetDesign()->GetPartTube()->IsEffectOn());

    // The timer lowers the egg in place and the scene's tick redraws the countdown from it.
    egg->remain_time = 3725000;
    PumpFor(1.1);
    // The remaining time is read back after pumping instead of being assumed, so the expected text
    // does not depend on how many frames the timer has counted.
    const std::int64_t left = egg->remain_time / 1000;
    EXPECT_LT(left, 3725);
    EXPECT_EQ(Text(Design().m_timerDesc), Norvik::HelperDateTime::SecToHHMMSS(left) + " " + Term("time_left"));
    // The gauge fills with the elapsed share of 43200 seconds (12 hours): with 3724 seconds left
    // it stands at 39476 / 43200, about 0.914.
    EXPECT_NEAR(Design().m_timerGage->value(), (43200 - left) / 43200.0f, 1e-4);
    // Fixed arguments take the clock out of the check, so the exact text and the quick finish cost
    // can be compared.
    Scene()->GetDesign()->RefreshTime(3725, 43200);
    EXPECT_EQ(Text(Design().m_timerDesc), "01:02:05 " + Term("time_left"));
    EXPECT_EQ(Text(Design().m_quickCostDesc), "9");

    egg->remain_time = 1500;
    // The egg has 1.5 seconds left, so 2.2 seconds carry it past zero with time for the scene's
    // tick to swap the buttons.
    PumpFor(2.2);
    EXPECT_TRUE(Scene()->IsDoneHatching());
    EXPECT_TRUE(Visible(Info().BtnEndOne()));
    EXPECT_FALSE(Shown(Design().m_incubateTimerRoot));
    EXPECT_FALSE(Shown(Design().m_incubateQuickRoot));

    ASSERT_TRUE(Press(Info().BtnEndOne()));
    // Checked with no frame in between: the button goes away on the press itself, not when the
    // reply arrives.
    EXPECT_FALSE(Visible(Info().BtnEndOne()));
    // The figure comes inactive, black, under its root at (0, -285).
    ASSERT_TRUE(Pump([&] { return Scene()->GetFigureObject() != nullptr; }));
    auto* figure = Scene()->GetFigureObject();
    EXPECT_EQ(figure->rectTransform()->anchoredPosition().y, -285);
    // The true argument includes inactive children; without it the search could miss the graphic
    // while the figure is still switched off.
    auto* graphic = figure->GetComponentInChildren<engine::SkeletonGraphic>(true);
    // The birth sequence may already have moved on when Pump first sees the figure, so the hidden
    // and black states are checked only while the steps that end them (3 and 5) are not done.
    if (!Scene()->IsBirthStepDone(3)) { EXPECT_FALSE(figure->activeSelf()); }
    if (!Scene()->IsBirthStepDone(5)) { EXPECT_EQ(graphic->color, engine::Color::Black()); }
    ASSERT_TRUE(Pump([&] { return Scene()->IsCloseAnyTouch(); }));
    EXPECT_EQ(CountMethod("mutation Gremlin_Born 100"), 1);
    EXPECT_EQ(Scene()->BirthStepsDone(), 6);
    EXPECT_TRUE(figure->activeSelf());
    EXPECT_EQ(graphic->color, engine::Color::White());
    EXPECT_TRUE(Shown(Scene()->GetDesign()->m_gremlinResultRoot));
    EXPECT_EQ(Text(Design().m_gremlinName), "Gunner");
    EXPECT_EQ(Text(Design().m_mainOption.number), "7");
    EXPECT_TRUE(Shown(Design().m_subOption2.root));
    EXPECT_FALSE(Shown(Design().m_subOption3.root));
    // The birth also marks the gremlin as new in the alert store, under the uid the egg already
    // had.
    EXPECT_TRUE(Norvik::Player::PlayerAlertGremlinOwn::Instance().IsOn(egg->uid));

    // A touch anywhere goes back; the new gremlin is the store's last, hatched.
    engine::testing::TapAt(World(), {100, 100});
    // Waits for both halves of the scene change, since the lobby can be active before the maker is
    // unloaded.
    ASSERT_TRUE(Pump([] { return Norvik::SceneLoader::IsActiveScene(Norvik::SceneKind::Main) && !Norvik::SceneLoader::IsLoaded(Norvik::SceneKind::GremlinMaker); }));
    const auto list = PlayerGremlin::Instance().GetInfoList();
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.back()->uid, egg->uid);
    EXPECT_EQ(list.back()->status, "N");
}

// An egg with ten minutes left.
class GremlinMakerIncubatingTest : public GremlinMakerTest {
protected:
    std::string ExtraGremlin() const override {
        // The 600000 milliseconds are the ten minutes, and used_item lists one egg and two tonics
        // but no tube; the egg slot takes its picture's id, 1031, from here.
        return R"({"uid": 7050, "status": "I", "assign_id": 0, "species_id": 2, "type": 1, "grade": 2, "level": 3, "option_type1": 14,
                   "option_val1": 3, "option_type2": 0, "option_val2": 0, "used_item": [1031, 1131, 1131], "remain_time": 600000})";
    }
};

TEST_F(GremlinMakerIncubatingTest, AVisitShowsTheIncubatingEggAndQuickFinishTappedTwiceSendsOnce) {
    EnterMaker();
    // No slot was tapped, so the hatch record must have been picked up from the gremlin list on
    // entering.
    ASSERT_EQ(Hatch()->uid, 7050);
    EXPECT_FALSE(Visible(Info().BtnStartOne()));
    EXPECT_FALSE(Visible(Info().BtnEndOne()));
    EXPECT_TRUE(Shown(Design().m_incubateQuickRoot));
    EXPECT_EQ(Text(Design().m_quickCostDesc), "2");
    EXPECT_FALSE(Scene()->GetIncubator()->TouchByRaycast());
    EXPECT_EQ(Scene()->GetDesign()->GetPartEgg()->ItemId(), 1031);

    auto* quick = Design().BtnQuickOne();
    ASSERT_TRUE(Press(quick));
    // The button locks within the press, before the reply, which keeps the second press from
    // sending again.
    EXPECT_FALSE(quick->Button()->interactable());
    Press(quick);
    ASSERT_TRUE(Pump([&] { return Scene()->IsCloseAnyTouch(); }));
    EXPECT_EQ(CountMethod("mutation Gremlin_Born 100"), 1);
    EXPECT_EQ(PlayerGremlin::Instance().GetInfoOrNull(7050)->status, "N");
    EXPECT_EQ(Text(Design().m_gremlinName), "Steward");
    // A normal quick finish says it once, at the name.
    const auto toasts = Toasts();
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), Term("popup_msg_hatch_end")), 1);
}

// Each refusal leaves the screen and the stores as they were.
class GremlinMakerRefusalTest : public GremlinMakerIncubatingTest {
protected:
    // An empire with one diamond: the egg's ten minutes left cost two.
    std::string ExtraReplies() const override {
        auto player = engine::json::Parse(engine::fs::ReadAll(standin::SampleWorldFolder() / "player.json").value_or("{}"));
        // Copies the sample's EmpireInfo and changes the credit alone, so signing in still finds
        // the other fields it reads.
        auto empire = player->as_object()["EmpireInfo"];
        empire.as_object()["empire"].as_object()["credit"] = 1;
        return engine::json::Serialize(boost::json::object{{"Gremlin_Incubation", {{"status", 151}}}, {"EmpireInfo", empire}});
    }
    std::string Parts() const override { return R"([{"item_id": 1031, "item_cnt": 4}, {"item_id": 1131, "item_cnt": 7}])"; }
};

TEST_F(GremlinMakerRefusalTest, QuickFinishWithoutTheDiamondsKeepsTheCountdown) {
    EnterMaker();
    ASSERT_TRUE(Press(Design().BtnQuickOne()));
    ASSERT_TRUE(Toasted(Norvik::Network::HttpStatusUtil::ToStr(static_cast<Norvik::Network::HttpStatusCode>(151))));
    PumpFor(0.5);
    EXPECT_EQ(PlayerGremlin::Instance().GetInfoOrNull(7050)->status, "I");
    EXPECT_TRUE(Shown(Design().m_incubateQuickRoot));
    // The press had locked the button, so a refusal must unlock it or the player could not try
    // again.
    EXPECT_TRUE(Clickable(Design().BtnQuickOne()));
    EXPECT_FALSE(Scene()->IsCloseAnyTouch());
}

// Keeps the full default parts, so the recipe can be completed and the refusal comes from the
// server's status 151 at the start request.
class GremlinMakerStartRefusedTest : public GremlinMakerTest {
protected:
    std::string ExtraReplies() const override { return R"({"Gremlin_Incubation": {"status": 151}})"; }
};

TEST_F(GremlinMakerStartRefusedTest, ARefusedStartKeepsTheRecipeAndTheParts) {
    EnterMaker();
    ChooseAll();
    ASSERT_TRUE(Press(Info().BtnStartOne()));
    ASSERT_TRUE(Toasted(Norvik::Network::HttpStatusUtil::ToStr(static_cast<Norvik::Network::HttpStatusCode>(151))));
    PumpFor(0.5);
    EXPECT_EQ(Count(1031), 4);
    EXPECT_EQ(Hatch()->LocalHatchTubeId(), 1231);
    // A uid of 0 beside a kept tube id shows that the record is still the local recipe and no egg
    // replaced it.
    EXPECT_EQ(Hatch()->uid, 0);
    EXPECT_TRUE(Clickable(Info().BtnStartOne()));
    // Slot touches are off while an egg incubates; after a refusal they must be back on so the
    // recipe can be changed.
    EXPECT_TRUE(Scene()->GetIncubator()->TouchByRaycast());
}

class GremlinMakerNoTubeTest : public GremlinMakerTest {
protected:
    std::string Parts() const override { return R"([{"item_id": 1031, "item_cnt": 4}])"; }
};

TEST_F(GremlinMakerNoTubeTest, ASlotWithoutStockToastsAndOpensNothing) {
    EnterMaker();
    // The world holds eggs alone, so the tube slot has nothing to offer. TapSlot pumps half a
    // second, enough for a wrongly opened popup to be seen.
    TapSlot(*Scene()->GetDesign()->GetPartTube());
    EXPECT_TRUE(Toasted(Term("toast_hatch_nomaterial")));
    EXPECT_FALSE(Popup().IsShow());
}

TEST_F(GremlinMakerTest, TheRewardWindowShowsFourItemsAndNamesUnknownOnesByNumber) {
    SignInToLobby();
    auto [scene, kind] = Norvik::SceneLoader::GetActive();
    auto& canvas = scene->CreateUIObject("RewardCanvas");
    canvas.AddComponent<engine::Canvas>().SetSortingOrder(120);
    // The window is built in the lobby under a canvas of its own, as it needs nothing from the
    // maker scene.
    auto* go = engine::AssetSystem::Get().Instantiate(Norvik::Gremlin::RewardItemWindow::kPrefabAddress, &canvas);
    ASSERT_NE(go, nullptr);
    auto* window = go->GetComponent<Norvik::Gremlin::RewardItemWindow>();
    World().Step(2);
    // Five items go in to test the limit of four, and 4242 has no name to look up, so its title
    // falls back to the number.
    window->SetItems({{1031, 1200}, {4242, 2}, {1131, 1}, {1231, 3}, {300, 9}});
    window->Show();
    PumpFor(0.6);
    // Cell 0 checks the thousands separator (1200 becomes 1,200), cell 1 the unknown item and cell
    // 3 the last item that fits.
    const struct { size_t cell; std::string title, number; } rows[] = {{0, "Rare egg", "1,200"}, {1, "4242", "2"}, {3, "Rare tube", "3"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.cell);
        auto* one = window->m_OneList[row.cell].Get();
        EXPECT_TRUE(one->gameObject().activeSelf());
        EXPECT_EQ(Text(one->m_title), row.title);
        EXPECT_EQ(Text(one->m_number), row.number);
    }
    int shown = 0;
    for (auto& one : window->m_OneList) shown += one->gameObject().activeSelf();
    // The fifth item, nine of item 300, gets no cell.
    EXPECT_EQ(shown, 4);
    ASSERT_TRUE(Press(window->m_btnOkOne.Get()));
    PumpFor(0.6);
    EXPECT_FALSE(go->activeSelf());
}

} // namespace
} // namespace gremlintest

// The hero gremlin list inside the hero manage view over the stand-in server: the owned-hero list chooses
// the hero, the list's cells and buttons choose and equip the gremlin. The sample world's battle
// gremlins are 7001 (on hero 9002) and 7004 (free); its support gremlins 7002 (on 9004), 7003 (on 9005)
// and 7005 (free); hero 9001 wears none. The gremlin scene's free support gremlin 7006 is left out.
#include "StandinService.h"
#include "HeroManageFixture.h"

#include "hero/HeroGremlinOwn.h"
#include "hero/HeroGremlinOwnOne.h"

#include "player/PlayerGremlin.h"
#include "player/PlayerGremlinInfoDto.h"

#include "engine/fs/Files.h"
#include "engine/json/Json.h"

#include <gtest/gtest.h>

namespace herotest {
namespace {

using Norvik::Hero::HeroGremlinOwn;
using Norvik::Hero::HeroGremlinOwnOne;
using Norvik::Player::PlayerGremlin;

// Fixture for the tests of this list. OpenGremlins has to run first: until then gremlins is null
// and the helpers that go through it have nothing to read. The helpers turn the state of cells,
// buttons and stores into plain values, so that a test can compare each with one expectation.
class HeroGremlinOwnTest : public HeroPanelsTest {
protected:
    // Takes the sample's own gremlin reply, drops one record and hands back an object holding just
    // GremlinInfoList. A missing file is read as an empty object; that, a document that does not
    // parse and one without a gremlin member all end in "{}", which names no reply at all.
    std::string ExtraReplies() const override {
        auto gremlins = engine::json::Parse(engine::fs::ReadAll(standin::SampleWorldFolder() / "replies" / "gremlins.json").value_or("{}"));
        // The pointer leads into the parsed document, so the erase below edits that document in
        // place and the copy made on return is already without the record.
        auto* list = gremlins && gremlins->is_object() ? gremlins->as_object().if_contains("GremlinInfoList") : nullptr;
        if (!list || !list->is_object() || !list->as_object().contains("gremlin")) return "{}";
        auto& records = list->as_object()["gremlin"].as_array();
        // remove_if moves the kept records to the front and erase cuts off the leftover tail;
        // without the second step the array would keep its old length.
        records.erase(std::remove_if(records.begin(), records.end(),
                                     [](const boost::json::value& g) { return engine::json::GetInt(g, "uid") == 7006; }),
                      records.end());
        return engine::json::Serialize(boost::json::object{{"GremlinInfoList", *list}});
    }
    // The manage view's panels with the gremlin list of one slot beside them, built and shown.
    void OpenGremlins(const char* address = HeroGremlinOwn::kBattleAddress) {
        // The windows come first, because the parent of the owned-hero list is the canvas on which
        // the gremlin list is placed. A fatal assertion returns from the function it stands in,
        // which is why this helper and Choose return void.
        OpenWindows();
        auto* canvas = &own->transform().parent()->gameObject();
        auto* go = engine::AssetSystem::Get().Instantiate(address, canvas);
        ASSERT_NE(go, nullptr) << address << " is not registered";
        gremlins = go->GetComponent<HeroGremlinOwn>();
        // The callback also runs during this first showing, so a test begins with closes at 1, not
        // 0.
        gremlins->Show([this] { ++closes; });
        PumpFor(0.5);
        ASSERT_TRUE(gremlins->IsBuilt());
    }
    // The owned list's tap on a hero, then the list's tap on a gremlin.
    void Choose(std::int64_t heroUid, std::int64_t gremlinUid) {
        // The hero goes first, because the button depends on the pair: the chosen gremlin against
        // what that hero's slot holds. The gremlin must have a cell, as the result of Cell is used
        // directly. The steps at the end come before a test reads the redrawn view.
        Present(heroUid);
        ASSERT_TRUE(TapCell(heroUid));
        ASSERT_TRUE(Press(Cell(gremlinUid)->ClickButton())) << "gremlin " << gremlinUid;
        World().Step(2);
    }
    // The search writes its find into the out parameter, so the result stays null when no cell
    // answers to the uid.
    HeroGremlinOwnOne* Cell(std::int64_t gremlinUid) {
        HeroGremlinOwnOne* one = nullptr;
        gremlins->FindOneInChildren([&](const HeroGremlinOwnOne& c) { return c.IsEqualId(gremlinUid); }, true, one);
        return one;
    }
    // Asks for activity in the hierarchy, so a button under a hidden parent counts as hidden too;
    // null also counts as hidden.
    static bool Active(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }
    // Which of Deploy, Switch and Unequip show: "D", "S", "U" or "-".
    std::string Buttons() {
        // The letters are added in a fixed order. Two buttons showing at once would give "DS", for
        // example, and fail against a single expected letter, so each comparison also checks that
        // the other two are hidden.
        auto& view = *gremlins->GetView();
        std::string out;
        if (Active(view.BtnDeployOne())) out += "D";
        if (Active(view.BtnSwitchOne())) out += "S";
        if (Active(view.BtnUnEqipOne())) out += "U";
        return out.empty() ? "-" : out;
    }
    // Gives -1 for a gremlin the store does not hold, which keeps "gone" apart from 0, the value
    // of a gremlin no hero wears.
    static std::int64_t AssignOf(std::int64_t gremlinUid) {
        auto gremlin = PlayerGremlin::Instance().GetInfoOrNull(gremlinUid);
        return gremlin ? gremlin->assign_id : -1;
    }
    // Reads the enabled flag of the mark's image. A missing cell also gives false, so a false
    // result alone does not prove that the cell exists.
    bool Marked(std::int64_t gremlinUid) {
        auto* cell = Cell(gremlinUid);
        return cell && cell->View()->m_assignImage->enabled();
    }
    // Keeps the order in which the list returns its cells; the tests compare whole vectors, so a
    // wrong order fails as well as a wrong set.
    std::vector<std::int64_t> ShownCells() {
        std::vector<std::int64_t> uids;
        for (auto* one : gremlins->GetOneArray(false)) uids.push_back(one->GetId());
        return uids;
    }

    // The toast box's texts, whatever order its recycled toasts lie in.
    static std::vector<std::string> SortedToasts() {
        auto texts = Toasts();
        std::sort(texts.begin(), texts.end());
        return texts;
    }
    // Calls of that mutation in the server's log, whatever their status.
    int Calls(const std::string& name) const {
        // The space after the name keeps a mutation whose name merely begins with this one out of
        // the count.
        const auto methods = GraphQLMethods();
        return static_cast<int>(std::count_if(methods.begin(), methods.end(), [&](const std::string& line) { return line.starts_with("mutation " + name + " "); }));
    }

    // Points at the component on the instantiated object; the fixture does not own it.
    HeroGremlinOwn* gremlins = nullptr;
    // Runs of the close callback since the fixture was made.
    int closes = 0;
};

TEST_F(HeroGremlinOwnTest, ShowsTheSlotsGremlinsWithTheButtonOfTheHerosSlot) {
    OpenGremlins();
    EXPECT_EQ(ShownCells(), (std::vector<std::int64_t>{7001, 7004}));
    // Battle gremlins 7001 and 7004 and support gremlins 7002, 7003 and 7005 make five; with 7006
    // still in the reply it would be six.
    EXPECT_EQ(gremlins->GetOneArray(true).size(), 5u) << "cells of both types are made";
    EXPECT_EQ(Shown(gremlins->GetView()->m_titleLabel), Term("slot_gremlin_combat"));
    EXPECT_TRUE(Marked(7001));
    EXPECT_FALSE(Marked(7004));
    EXPECT_EQ(Cell(7001)->View()->m_notice->text(), Term("info_equipped"));

    // The rows run one after another on the same list and press none of the three buttons, so the
    // stores stay as signed in while the hero and the gremlin change. Third row: 9002 wears 7001,
    // the choice is 7004, so Switch shows.
    struct Case {
        const char* name;
        std::int64_t hero, gremlin;
        const char* buttons;
    } const cases[] = {
        {"slot empty", 9001, 7004, "D"},
        {"slot empty, gremlin worn elsewhere", 9001, 7001, "D"},
        {"another gremlin in the slot", 9002, 7004, "S"},
        {"the chosen one in the slot", 9002, 7001, "U"},
        {"only a support gremlin worn", 9004, 7004, "D"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Choose(c.hero, c.gremlin);
        EXPECT_EQ(Buttons(), c.buttons);
        EXPECT_TRUE(Cell(c.gremlin)->IsSelected());
        // Counts over the cells of both types, so a selection left behind on a cell that is not
        // shown would be noticed too.
        const auto cells = gremlins->GetOneArray(true);
        const int marked = static_cast<int>(std::count_if(cells.begin(), cells.end(), [](auto* one) { return one->IsSelected(); }));
        EXPECT_EQ(marked, 1);
    }
    auto& view = *gremlins->GetView();
    EXPECT_EQ(view.BtnDeployOne()->gameObject().GetComponentInChildren<engine::Text>()->text(), Term("button_deploy"));
}

TEST_F(HeroGremlinOwnTest, OptionRowsShowTheChosenGremlinsOptions) {
    OpenGremlins();
    Choose(9002, 7001);   // option types 22, 7, 2 and none
    auto& view = *gremlins->GetView();
    // The expected texts come from the same stored record as the list's, so the test does not
    // depend on the wording of the tables.
    const Norvik::Player::PlayerGremlinInfoDto dto(PlayerGremlin::Instance().GetInfoOrNull(7001));
    EXPECT_EQ(Shown(view.m_titleLabel), dto.GetName());
    // The title starts out as the slot's term. If the gremlin had that very name, the check above
    // would pass without the title ever changing.
    EXPECT_NE(dto.GetName(), Term("slot_gremlin_combat"));
    for (int i = 0; i < view.OptionCount(); ++i) {
        SCOPED_TRACE(i);
        // Options are numbered from 1 and the view's rows from 0: row 0 shows option 1, and row 3
        // stands for option 4, which is of no type and stays hidden.
        const auto [visible, text, imageId, value, base, bonus] = dto.GetOptionData(i + 1);
        EXPECT_EQ(view.m_optionArray[i].root->activeSelf(), i < 3);
        if (i < 3) {
            EXPECT_FALSE(text.empty());
            EXPECT_EQ(view.m_optionArray[i].title->text(), text);
            EXPECT_EQ(view.m_optionArray[i].desc->text(), std::to_string(value));
        }
    }
    // Chosen after a gremlin with three options, so rows 1 and 2 have to be switched off again and
    // not just left alone.
    Choose(9001, 7004);   // its main option alone
    EXPECT_EQ(view.m_optionArray[0].root->activeSelf(), true);
    for (int i = 1; i < view.OptionCount(); ++i) EXPECT_FALSE(view.m_optionArray[i].root->activeSelf()) << i;
}

// The three requests build on each other: the switch frees 7001, the deployment then gives it to
// 9001, and the release takes it off again. Their order cannot be changed without changing the
// expectations.
TEST_F(HeroGremlinOwnTest, SwitchDeployAndUnequipChangeTheStores) {
    OpenGremlins();
    Choose(9002, 7004);
    const auto before = SortedToasts();
    ASSERT_TRUE(Press(gremlins->GetView()->BtnSwitchOne()));
    EXPECT_TRUE(gremlins->IsRequestPending());
    // Calls the handler directly and before any pumping, since the first request must still be
    // pending for this to prove anything.
    gremlins->OnClick_Switch();   // a second press while the first is under way sends nothing
    ASSERT_TRUE(PumpSettled());
    EXPECT_EQ(Calls("Gremlin_AssignToHero"), 1) << "one press, one call";
    EXPECT_EQ(AssignOf(7004), 9002);
    // The server side of a switch touches two gremlins: 7004 gets hero 9002 and 7001 goes back to
    // 0.
    EXPECT_EQ(AssignOf(7001), 0);
    EXPECT_EQ(Buttons(), "U");
    EXPECT_TRUE(Marked(7004));
    EXPECT_FALSE(Marked(7001)) << "the former gremlin's cell loses its mark";
    EXPECT_EQ(SelectedUid(), 9002);

    Choose(9001, 7001);
    ASSERT_TRUE(Press(gremlins->GetView()->BtnDeployOne()));
    ASSERT_TRUE(PumpSettled());
    EXPECT_EQ(AssignOf(7001), 9001);
    EXPECT_EQ(Buttons(), "U");

    ASSERT_TRUE(Press(gremlins->GetView()->BtnUnEqipOne()));
    ASSERT_TRUE(PumpSettled());
    EXPECT_EQ(AssignOf(7001), 0);
    EXPECT_FALSE(Marked(7001));
    EXPECT_EQ(Buttons(), "D");
    // The toasts were noted before the first request, so equality here covers the switch, the
    // deployment and the release together.
    EXPECT_EQ(SortedToasts(), before);
}

TEST_F(HeroGremlinOwnTest, ReleaseOfAnUnwornGremlinRefreshesWithoutToast) {
    OpenGremlins();
    Choose(9001, 7004);
    const auto before = SortedToasts();
    int heroes = 0;
    // Counts changes from zero, after the choice has been made, so the notices of choosing the
    // hero are not included.
    auto counting = PlayerSelect::Instance().Hero.SubscribeChanges([&](const auto&) { ++heroes; });
    // For this pair the list shows Deploy and no Unequip button, so the handler is called
    // directly.
    gremlins->OnClick_UnEqip();   // the server answers "no hero" for a gremlin no hero wears
    ASSERT_TRUE(PumpSettled());
    EXPECT_EQ(Calls("Gremlin_ReleaseAssignedFromHero"), 1);
    EXPECT_EQ(heroes, 1) << "the hero is published again";
    EXPECT_EQ(SelectedUid(), 9001);
    EXPECT_EQ(SortedToasts(), before) << "no toast";
    EXPECT_EQ(Buttons(), "D");
}

TEST_F(HeroGremlinOwnTest, FreedCellsHideAndTakeTheNextGremlin) {
    OpenGremlins();
    Choose(9001, 7004);
    auto& store = PlayerGremlin::Instance();
    // Taken before the removal, because the copy made further down needs the record after the
    // store has let 7004 go.
    auto rx = store.GetRxInfoById(7004);
    // Held by pointer, so that the same cell can be recognised later when it carries another uid.
    auto* freed = Cell(7004);
    ASSERT_TRUE(store.RemoveInfoById(7004));
    World().Step();
    EXPECT_TRUE(freed->IsFree());
    EXPECT_FALSE(freed->gameObject().activeSelf()) << "a freed cell does not go on showing the gremlin that left";
    EXPECT_FALSE(freed->IsSelected());
    // The freed cell moves to the front, which is why 7010 later stands before 7001 although it
    // came last.
    EXPECT_EQ(freed->GetSiblingIndex(), 0);
    EXPECT_EQ(ShownCells(), (std::vector<std::int64_t>{7001}));

    // A copy with its own storage: changing the uid leaves the old record as it was, and the
    // copied type puts the newcomer among the battle gremlins shown here.
    auto hatched = std::make_shared<Norvik::Player::PlayerGremlinInfo>(*rx->Value());
    hatched->uid = 7010;
    hatched->assign_id = 0;
    store.AddInfo(hatched);
    World().Step();
    EXPECT_EQ(Cell(7010), freed) << "the free cell takes the next gremlin";
    EXPECT_TRUE(freed->gameObject().activeSelf());
    EXPECT_EQ(ShownCells(), (std::vector<std::int64_t>{7010, 7001}));
    // Still five, so the newcomer reused a cell and none was added.
    EXPECT_EQ(gremlins->GetOneArray(true).size(), 5u);
}

TEST_F(HeroGremlinOwnTest, LaterShowSelectsTheLastShownCell) {
    OpenGremlins();
    EXPECT_EQ(closes, 1) << "the first showing's callback also runs once the cells are built";
    gremlins->Close();
    EXPECT_EQ(closes, 2);
    gremlins->Close();
    EXPECT_EQ(closes, 3) << "the callback stays until the next showing";
    gremlins->Show();
    World().Step();
    // Battle cells are shown as 7001, 7004, so the last one is 7004; after the change of type the
    // same rule picks 7005 from 7002, 7003, 7005.
    EXPECT_EQ(PlayerSelect::Instance().HeroGremlinOnwnOne.Value().Get(), Cell(7004));
    EXPECT_EQ(PlayerSelect::Instance().Gremlin.Value()->uid, 7004);
    EXPECT_TRUE(Cell(7004)->IsSelected());

    // The type is set before Show, which then fills the selection from the cells of the new type.
    gremlins->SetViewType(Norvik::Player::GremlinTypeKind::Support);
    gremlins->Show();
    World().Step();
    EXPECT_EQ(ShownCells(), (std::vector<std::int64_t>{7002, 7003, 7005}));
    EXPECT_EQ(PlayerSelect::Instance().Gremlin.Value()->uid, 7005);

    // Without any gremlin of the shown type both selections become none and the rows and buttons hide.
    for (auto uid : {7002, 7003, 7005}) PlayerGremlin::Instance().RemoveInfoById(uid);
    gremlins->Show();
    World().Step();
    EXPECT_EQ(PlayerSelect::Instance().HeroGremlinOnwnOne.Value().Get(), nullptr);
    EXPECT_EQ(PlayerSelect::Instance().Gremlin.Value(), nullptr);
    EXPECT_EQ(Buttons(), "-");
    for (const auto& option : gremlins->GetView()->m_optionArray) EXPECT_FALSE(option.root->activeSelf());
}

// Has both mutations refused by the server. Its replies replace the base fixture's, so 7006 is not
// filtered out here; the test keeps to 7001 and 7004.
class HeroGremlinOwnRefusedTest : public HeroGremlinOwnTest {
protected:
    std::string ExtraReplies() const override { return R"({"Gremlin_AssignToHero": {"status": 641}, "Gremlin_ReleaseAssignedFromHero": {"status": 654}})"; }
};

TEST_F(HeroGremlinOwnRefusedTest, RefusalsToastTheirStatusAndChangeNothing) {
    OpenGremlins();
    Choose(9001, 7004);
    ASSERT_TRUE(Press(gremlins->GetView()->BtnDeployOne()));
    ASSERT_TRUE(PumpSettled());
    EXPECT_TRUE(Toasted(StatusText(641)));
    EXPECT_EQ(AssignOf(7004), 0);
    EXPECT_EQ(Buttons(), "D");
    // A refusal has to clear the pending state as well, or the next press would be ignored like
    // the second one in the switch test.
    EXPECT_FALSE(gremlins->IsRequestPending());

    Choose(9002, 7001);
    ASSERT_TRUE(Press(gremlins->GetView()->BtnUnEqipOne()));
    ASSERT_TRUE(PumpSettled());
    EXPECT_TRUE(Toasted(StatusText(654)));
    EXPECT_EQ(AssignOf(7001), 9002);
    EXPECT_EQ(Buttons(), "U");
}

} // namespace
} // namespace herotest

namespace herotest {
namespace {

// "No hero" on unequipping: the gremlin is on no hero, which the player asked for.
class HeroGremlinOwnNoHeroTest : public HeroGremlinOwnTest {
protected:
    std::string ExtraReplies() const override { return R"({"Gremlin_ReleaseAssignedFromHero": {"status": 122}})"; }
};

TEST_F(HeroGremlinOwnNoHeroTest, UnequipAnsweredNoHeroCountsAsDoneWithoutAToast) {
    OpenGremlins();
    Choose(9002, 7001);
    int heroRedraws = 0;
    auto sub = PlayerSelect::Instance().Hero.Subscribe([&](const auto&) { ++heroRedraws; });
    // Taken after subscribing, so that a notice given at the moment of subscribing is not counted
    // as a redraw.
    const int before = heroRedraws;
    ASSERT_TRUE(Press(gremlins->GetView()->BtnUnEqipOne()));
    ASSERT_TRUE(PumpSettled());
    EXPECT_EQ(Calls("Gremlin_ReleaseAssignedFromHero"), 1);
    EXPECT_FALSE(Toasted(StatusText(122)));
    // Exactly one more notice: the hero is published again even though the server answered with a
    // status other than success.
    EXPECT_EQ(heroRedraws, before + 1);
    EXPECT_EQ(PlayerSelect::Instance().Hero.Value()->uid, 9002);
    EXPECT_FALSE(gremlins->IsRequestPending());
}

} // namespace
} // namespace herotest

/*
 * Tests the drop-down that lets the player pick one sort order from an offered set. Init chooses
 * the first offered entry, a tap on the header opens the list of the others, and a tap on an entry
 * makes it the choice, reports it and closes the list. The composition entry takes its text from
 * the active scene.
 */
#include "popups/UIInfoSort.h"

#include "core/SceneKind.h"

#include "PopupFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

using namespace Norvik::Popups;
using Flag = UIInfoSort::SortFlag;

namespace {

struct UIInfoSortTest : popuptest::PopupFixture {
    UIInfoSortTest() : PopupFixture({{"button_preset", "Preset"}, {"button_deploy", "Deploy"}}) {}

    // Four entries are created in a fixed order, so Entries()[2] is Grade whatever is offered. The
    // offered bits decide which of them may be listed. The "?" given for composition is a mark
    // that has to be replaced.
    UIInfoSort& Make(int offered) {
        auto& sort = UIInfoSort::Create(*canvasObject,
                                        {{Flag::DayDescen, "Newest"},
                                         {Flag::DayAscen, "Oldest"},
                                         {Flag::GradeDescen, "Grade"},
                                         {Flag::CompositionDescen, "?"}},
                                        offered);
        world.Step();
        return sort;
    }
    // References in the entry list are checked before use, and entries switched off are passed
    // over, so an empty result means a closed list.
    static std::vector<std::string> Shown(UIInfoSort& sort) {
        std::vector<std::string> out;
        for (const auto& ref : sort.Entries()) {
            if (ref && ref->gameObject().activeSelf()) out.push_back(ref->Label());
        }
        return out;
    }
    static std::string Header(UIInfoSort& sort) {
        return engine::testing::FindByName(sort.gameObject(), "Header")->GetComponentInChildren<engine::Text>()->text();
    }
    bool TapHeader(UIInfoSort& sort) { return Tap(*engine::testing::FindByName(sort.gameObject(), "Header")); }
};

TEST_F(UIInfoSortTest, TheChoiceIsNeverListedAndATappedEntrySwapsWithIt) {
    auto& sort = Make(static_cast<int>(Flag::DayDescen) | static_cast<int>(Flag::GradeDescen) | static_cast<int>(Flag::CompositionDescen));
    std::vector<Flag> reported;
    // Attached before Init, so the single report expected below also proves that choosing the
    // first entry in Init raises no event.
    sort.onValueChanged = [&](Flag f) { reported.push_back(f); };
    sort.Init();
    EXPECT_EQ(Header(sort), "Newest");
    EXPECT_EQ(sort.Entries()[3]->Label(), "Deploy");

    ASSERT_TRUE(TapHeader(sort));
    EXPECT_TRUE(sort.IsOpened());
    // Newest is missing because it is the current choice, and Oldest because it was not offered.
    EXPECT_EQ(Shown(sort), (std::vector<std::string>{"Grade", "Deploy"}));
    EXPECT_EQ(sort.View().IconName(), "frm_07_04");

    ASSERT_TRUE(Tap(sort.Entries()[2]->gameObject()));
    EXPECT_EQ(reported, std::vector<Flag>{Flag::GradeDescen});
    EXPECT_EQ(Header(sort), "Grade");
    EXPECT_FALSE(sort.IsOpened());
    EXPECT_TRUE(Shown(sort).empty());
    EXPECT_EQ(sort.View().IconName(), "frm_07_05");
    EXPECT_EQ(sort.GetSelectedSortFlag(), Flag::GradeDescen);

    ASSERT_TRUE(TapHeader(sort));
    // Newest has returned to the list in the place of Grade, in entry order rather than at the
    // end.
    EXPECT_EQ(Shown(sort), (std::vector<std::string>{"Newest", "Deploy"}));
    sort.OnClick_FlagClose();
    EXPECT_TRUE(Shown(sort).empty());
}

TEST_F(UIInfoSortTest, WithoutInitNothingIsChosenUntilTheFirstTap) {
    auto& sort = Make(static_cast<int>(Flag::DayAscen) | static_cast<int>(Flag::GradeDescen));
    EXPECT_EQ(sort.SelectedOne(), nullptr);
    // Without a choice the getter falls back to the first entry's kind, even though that entry is
    // not among the offered ones. SelectedOne is the way to tell the two situations apart.
    EXPECT_EQ(sort.GetSelectedSortFlag(), Flag::DayDescen);  // the first entry's kind
    ASSERT_TRUE(TapHeader(sort));
    // Nothing has been chosen, so no entry is held back and both offered ones appear.
    EXPECT_EQ(Shown(sort), (std::vector<std::string>{"Oldest", "Grade"}));
}

TEST_F(UIInfoSortTest, CompositionEntriesReadPresetInTheFleetPresetScene) {
    const auto name = Norvik::SceneKindUtil::ToName(Norvik::SceneKind::FleetPreset);
    // An empty builder is enough, since only the scene's name matters. Additive loading keeps the
    // fixture's scene and its canvas alive beside it.
    engine::SceneRegistry::Register(name, [](engine::Scene&) {});
    auto* preset = world.Scenes().LoadScene(name, engine::LoadSceneMode::Additive);
    ASSERT_NE(preset, nullptr);
    // The scene has to be active before the control is made and initialised, because the
    // composition text depends on it.
    world.Scenes().SetActiveScene(preset);
    auto& sort = Make(static_cast<int>(Flag::CompositionDescen));
    // Composition is the sole entry offered, so Init chooses it and its text can be read from the
    // header.
    sort.Init();
    EXPECT_EQ(Header(sort), "Preset");
}

} // namespace

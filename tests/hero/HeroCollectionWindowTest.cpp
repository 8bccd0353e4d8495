#include "HeroSceneFixture.h"

#include "core/HelperColor.h"
#include "hero/IHeroProfilePopup.h"
#include "player/PlayerAlertStores.h"
#include "popups/SortPopup.h"

#include "engine/core/Log.h"
#include "engine/ui/Toggle.h"

namespace herotest {
namespace {

using Norvik::HelperColor;
using Norvik::Player::PlayerAlertHeroCollection;

// The player has owned four of the eight heroes the sample tables offer.
class HeroCollectionTest : public HeroSceneTest {
protected:
    // The other four, 1031, 1041, 1071 and 1091, are left as silhouettes.
    std::string ExtraReplies() const override { return R"({"CollectionInfo": {"collection": [1021, 1051, 1061, 1081]}})"; }

    // The collection tab through its toggle; true once it shows.
    bool OpenCollection() {
        // A missing toggle or a tap that does not land gives false. The step lets the switch
        // happen before the window is asked whether it shows.
        auto* toggle = DashBoard().GetView()->m_collectionToggle.Get();
        if (!toggle || !engine::testing::Tap(World(), toggle->gameObject())) return false;
        World().Step();
        return Collection().IsShow();
    }
    std::vector<int> ListedIds() {
        std::vector<int> out;
        // A closed tab has no list and gives an empty result. A null entry counts as 0, so it
        // fails the comparison instead of crashing the test.
        if (const auto& list = Collection().GetInfoList())
            for (const auto& entry : *list) out.push_back(entry ? entry->id : 0);
        return out;
    }
    HeroCollectionOne* Entry(int id) {
        // Inactive cells are passed over, so a hidden cell that still matches the id is not
        // mistaken for a listed entry.
        for (auto* one : Collection().GetOneArray())
            if (one->gameObject().activeSelf() && one->IsEqualId(id)) return one;
        return nullptr;
    }
    void CloseSortPopup() {
        // Closing applies the chosen sort and filters; the steps let the list be rebuilt.
        Scene()->GetCollectionSortPopup()->Close();
        World().Step(2);
    }
};

TEST_F(HeroCollectionTest, TheTabListsEveryHeroByGradeGroupsWithOwnedOnesInColour) {
    EnterHeroScene();
    auto& view = *DashBoard().GetView();
    // Every owned entry starts with its badge, so the tab shows its mark.
    EXPECT_TRUE(view.m_collectionNew->activeSelf());
    // The roster tab has no mark of its own, so the badges of the collection do not spill over to
    // it.
    EXPECT_FALSE(view.m_allNew->activeSelf());
    ASSERT_TRUE(OpenCollection());
    EXPECT_FALSE(Roster().IsShow());
    // The open tab's title is orange and the other one black. Going back to the roster swaps them.
    EXPECT_EQ(view.m_tabCollectionTitle->color(), HelperColor::Make("#F5A924", 1.0f));
    EXPECT_EQ(view.m_tabHeroListTitle->color(), HelperColor::Make("#000000", 1.0f));
    EXPECT_FALSE(view.m_allToggle->isOn());
    EXPECT_EQ(Collection().GetView()->m_sortLabel->text(), Term("button_hero_sort"));
    // Grade 5 first, then 4 down to 1; table order within a grade.
    EXPECT_EQ(ListedIds(), (std::vector<int>{1061, 1051, 1031, 1091, 1021, 1071, 1041, 1081}));

    struct Case {
        int id;
        std::string name, job, ornament;
        bool owned;
    };
    // Three owned heroes and two silhouettes, chosen so that both grade ornaments and the empty
    // one occur.
    const Case cases[] = {{1061, "Gudrun", "Gunnery master", "grade_deco_01", true},
                          {1051, "Falk", "Tax collector", "grade_deco_02", true},
                          {1031, "Cass", "Repeater expert", "", false},
                          {1081, "Ingrid", "Gunnery master", "", true},
                          {1071, "Hakon", "Quartermaster", "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto* one = Entry(c.id);
        ASSERT_NE(one, nullptr);
        auto& cell = *one->GetView();
        EXPECT_EQ(cell.m_heroName->text(), c.name);
        EXPECT_EQ(cell.m_heroJob->text(), c.job);
        // A collection entry stands for a kind of hero, not for one the player is levelling, so no
        // level is shown.
        EXPECT_FALSE(Shown(cell.m_heroLevel.Get()));
        EXPECT_EQ(SpriteOf(cell.m_gradeSlot.Get()), c.ornament);
        const int grade = one->Info()->grade;
        // Uses the grade plus one for the colour, as the roster rows do.
        EXPECT_EQ(cell.m_coverCircular->color(), HelperColor::Make(HelperColor::GetGradeStr(grade + 1), 1.0f));
        EXPECT_FALSE(SpriteOf(cell.m_heroIcon.Get()).empty());
        // A silhouette is the same portrait coloured black and drawn with an extra material. An
        // owned hero has the plain white tint and no material.
        EXPECT_EQ(cell.m_heroIcon->color(), c.owned ? engine::Color::White() : engine::Color(0, 0, 0, 1));
        EXPECT_EQ(cell.m_heroIcon->material() != nullptr, !c.owned);
        EXPECT_EQ(SpriteOf(cell.m_heroGrade.Get()).empty(), !c.owned) << "a silhouette shows no grade";
        EXPECT_EQ(cell.m_button->interactable(), c.owned);
        // No entry has been opened yet, so having a badge and being owned still mean the same
        // thing.
        EXPECT_EQ(Shown(cell.m_new.Get()), c.owned);
    }
}

TEST_F(HeroCollectionTest, TheFilterRListsOnlyGradeFourAndTypeSortsStablyWithinGrades) {
    EnterHeroScene();
    ASSERT_TRUE(OpenCollection());
    ASSERT_TRUE(Press(Collection().GetView()->m_sortButton.Get()));
    auto* popup = Scene()->GetCollectionSortPopup();
    ASSERT_TRUE(popup->gameObject().activeSelf());
    World().Step(2);   // the toggles bind their handlers before their first frame
    // The hero lists' own popup stays closed: the collection has its keys and filters.
    EXPECT_FALSE(Scene()->GetSortPopup()->gameObject().activeSelf());
    auto filters = popup->GetType1Array(false);
    ASSERT_EQ(filters.size(), 5u);   // SR, R, S, A, B
    // Index 1, R, is the one left on. It stands for grade 4, which 1051 alone has.
    for (size_t i : {0u, 2u, 3u, 4u}) filters[i]->Toggle()->SetIsOn(false);
    CloseSortPopup();
    EXPECT_EQ(ListedIds(), (std::vector<int>{1051}));

    // All grades again, ordered by job, lowest first: ties keep the grade groups' order.
    ASSERT_TRUE(Press(Collection().GetView()->m_sortButton.Get()));
    for (size_t i : {0u, 2u, 3u, 4u}) filters[i]->Toggle()->SetIsOn(true);
    // Sets the sort data directly instead of using the popup's controls. It takes effect when the
    // popup closes, like any other choice.
    Norvik::Player::PlayerSortDataHeroCollection::Group1 = Norvik::Player::SortData::Group1::Type;
    Norvik::Player::PlayerSortDataHeroCollection::OrderBy = true;
    CloseSortPopup();
    // 1061, 1041 and 1081 show the stable sort: they share a job and stand in the same order as in
    // the list by grade.
    EXPECT_EQ(ListedIds(), (std::vector<int>{1031, 1021, 1061, 1041, 1081, 1071, 1051, 1091}));
}

TEST_F(HeroCollectionTest, ReopeningTheTabReloadsTheEntriesWithoutASortChange) {
    EnterHeroScene();
    ASSERT_TRUE(OpenCollection());
    // Starts as a silhouette, so the change after reopening can come from nothing but the reload.
    ASSERT_FALSE(Entry(1031)->GetView()->m_button->interactable());
    auto* toggle = DashBoard().GetView()->m_allToggle.Get();
    ASSERT_TRUE(engine::testing::Tap(World(), toggle->gameObject()));
    World().Step();
    EXPECT_TRUE(Roster().IsShow());
    EXPECT_FALSE(Collection().IsShow());
    // Leaving the tab drops its list. Reopening has to build it again, which is how the new hero
    // shows up with the sort unchanged.
    EXPECT_FALSE(Collection().GetInfoList().has_value());
    EXPECT_EQ(DashBoard().GetView()->m_tabHeroListTitle->color(), HelperColor::Make("#F5A924", 1.0f));
    // A hero recruited meanwhile is owned when the tab comes back.
    Norvik::Player::PlayerHeroCollection::Instance().UpdateUnlockedInfo(1031, false);
    ASSERT_TRUE(OpenCollection());
    // Owning one more hero changes how its entry looks, not how many entries there are.
    EXPECT_EQ(ListedIds().size(), 8u);
    EXPECT_TRUE(Entry(1031)->GetView()->m_button->interactable());
    EXPECT_EQ(Entry(1031)->GetView()->m_heroIcon->color(), engine::Color::White());
}

class HeroProfileTest : public HeroCollectionTest {
protected:
    void SetUp() override {
        HeroCollectionTest::SetUp();
        RegisterStandInProfile();
    }
};

TEST_F(HeroProfileTest, AnOwnedEntryLosesItsBadgeAndOpensTheProfileASilhouetteOpensNothing) {
    EnterHeroScene();
    ASSERT_TRUE(OpenCollection());
    auto& badges = PlayerAlertHeroCollection::Instance();
    ASSERT_TRUE(badges.IsOn(1051));
    auto* entry = Entry(1051);
    ASSERT_TRUE(Press(entry->GetView()->m_button.Get()));
    World().Step();
    EXPECT_FALSE(badges.IsOn(1051));
    EXPECT_FALSE(Shown(entry->GetView()->m_new.Get()));
    // The cast gives null both when no window was opened and when it is of another type, so the
    // next check covers the two cases.
    auto* window = dynamic_cast<StandInProfile*>(DashBoard().GetProfileWindow());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsShow());
    ASSERT_EQ(window->entries.size(), 1u);
    // The profile receives the very entry that was pressed.
    EXPECT_EQ(window->entries[0], entry->Info());
    // The dashboard stays under it.
    EXPECT_TRUE(DashBoard().IsShow());
    EXPECT_TRUE(Collection().IsShow());

    // Closed first, so that a window showing at the end could have been opened only by the
    // silhouette.
    window->Close({}, false);
    EXPECT_FALSE(Press(Entry(1031)->GetView()->m_button.Get())) << "a silhouette takes no touch";
    EXPECT_EQ(window->entries.size(), 1u);
    EXPECT_FALSE(window->IsShow());
}

TEST_F(HeroProfileTest, AMissingEntryIsLoggedAndOpensNothing) {
    EnterHeroScene();
    ASSERT_TRUE(OpenCollection());
    engine::LogCapture log;
    auto* entry = Entry(1061);
    // Two ways to have nothing to show: an entry without info, and below it no entry at all.
    entry->SetInfo(nullptr);
    DashBoard().SetSelectedOne(entry);
    DashBoard().SetSelectedOne(static_cast<HeroCollectionOne*>(nullptr));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warn, "CollectionOne is null"));
    EXPECT_EQ(DashBoard().GetProfileWindow(), nullptr);
    // Gives a toast time to appear before the test checks that there is none.
    World().Step(2);
    const auto toasts = Toasts();
    EXPECT_EQ(std::find(toasts.begin(), toasts.end(), "CollectionOne is null"), toasts.end()) << "a developer's text is not shown to the player";
}

TEST_F(HeroCollectionTest, WithoutAProfileWindowAnEntryOpensNothing) {
    // Each test boots with every prefab registered again.
    engine::PrefabRegistry::Unregister(Norvik::Hero::IHeroProfilePopup::kAddress);
    EnterHeroScene();
    ASSERT_TRUE(OpenCollection());
    // The press itself succeeds, as the hero is owned; what is missing is the window to open.
    ASSERT_TRUE(Press(Entry(1061)->GetView()->m_button.Get()));
    World().Step();
    EXPECT_EQ(DashBoard().GetProfileWindow(), nullptr);
    EXPECT_TRUE(Collection().IsShow());
    // The badge goes when the entry is pressed, whether or not a profile can be shown.
    EXPECT_FALSE(PlayerAlertHeroCollection::Instance().IsOn(1061));
}

} // namespace
} // namespace herotest

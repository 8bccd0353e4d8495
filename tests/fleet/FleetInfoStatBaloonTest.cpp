/*
 * Tests the balloon that breaks one fleet stat down into a header and up to six option rows, and
 * the small stat widget with its short number. SetUp builds the world, then a canvas, then the
 * balloon on it. A test calls Show with a stat kind, a place and a fleet, and reads the header,
 * the icon and the rows back through the view. One balloon serves each Show within a test, so the
 * tests also check what a later call replaces and what it leaves standing.
 */
#include "fleet/FleetInfoStatBaloon.h"

#include "FleetCalculatorFixture.h"
#include "player/AtlasFixture.h"

#include "engine/core/GameObject.h"
#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Norvik::Fleet;

namespace {

// The balloon on a canvas, with the common atlas holding the stat icons.
struct FleetInfoStatBaloonTest : fleettest::FleetCalculatorFixture {
    Norvik::Testing::AtlasPack atlas;
    engine::GameObject* canvas = nullptr;
    FleetInfoStatBaloon* baloon = nullptr;

    // Only the two icons that the tests look up by name are loaded, those of attack and reload.
    void PrepareScene() override { atlas.Load(world, {{"common", {"icon_stat_001", "icon_stat_007"}}}); }
    void SetUp() override {
        // The base class goes first: the active scene used below belongs to the world it sets up.
        FleetCalculatorFixture::SetUp();
        canvas = &world.Scenes().GetActiveScene()->CreateUIObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        baloon = &FleetInfoStatBaloon::Create(*world.Scenes().GetActiveScene(), canvas);
        world.Step();
    }

    FleetInfoStatBaloonView& View() { return *baloon->GetView(); }
    // (shown, title, number) of the six options.
    struct Option {
        bool shown;
        std::string title, desc;
        // The member-wise comparison lets a test compare the whole list of rows at once.
        bool operator==(const Option&) const = default;
    };
    std::vector<Option> Options() {
        std::vector<Option> out;
        // Hidden rows are read too, with their texts, so a text left over from an earlier
        // breakdown shows up in the comparison.
        for (int i = 0; i < FleetInfoStatBaloonView::kOptionCount; ++i) {
            auto* one = View().Option(i);
            out.push_back({one->root->activeSelf(), one->title->text(), one->desc->text()});
        }
        return out;
    }
};

std::string IconOf(const FleetInfoStatBaloonView& view) {
    const auto* sprite = view.m_headerIcon->sprite();
    // A header without a sprite gives an empty name, so the comparison fails with a readable
    // message instead of reading through null.
    return sprite ? sprite->name : std::string();
}

} // namespace

TEST_F(FleetInfoStatBaloonTest, ReloadShowsOneRowAndAttackReplacesAll) {
    const auto fleet = Fleet(11, 1101, 2101, 3101);
    // Reload comes first because it fills one row; the attack breakdown after it has to switch on
    // four more and replace the text of the first.
    baloon->Show(FleetInfoStatKind::Reload, {120, 40, 0}, fleet);
    world.Step();
    EXPECT_TRUE(baloon->gameObject().activeSelf());
    EXPECT_EQ(View().m_headerTitle->text(), "Reload");
    EXPECT_EQ(View().m_HeaderSubTitle->text(), "Reload");
    EXPECT_EQ(View().m_headerDesc->text(), "3");
    EXPECT_EQ(IconOf(View()), "icon_stat_007");
    EXPECT_EQ(Options(), (std::vector<Option>{{true, "Weapon reload", "+ 3"}, {false, "", ""}, {false, "", ""}, {false, "", ""},
                                              {false, "", ""}, {false, "", ""}}));

    baloon->Show(FleetInfoStatKind::Attack, {-200, 10, 0}, fleet);
    EXPECT_EQ(View().m_headerTitle->text(), "Attack");
    EXPECT_EQ(View().m_HeaderSubTitle->text(), "Attack");
    // The header shortens the number and the row below keeps it whole: 1012 / 1000 = 1.012, cut to
    // two decimals, is 1.01K.
    EXPECT_EQ(View().m_headerDesc->text(), "1.01K");
    EXPECT_EQ(IconOf(View()), "icon_stat_001");
    EXPECT_EQ(Options(), (std::vector<Option>{{true, "Base attack", "1012"},
                                              {true, "Hero attack", "+ 0%"},
                                              {true, "Reinforcement", "+ 0%"},
                                              {true, "Devices", "+ 0%"},
                                              {true, "Hero ability", "+ 0%"},
                                              {false, "", ""}}));
    // Asked for a place beyond the screen's lower-left corner, the balloon (620 x 560) is moved in until the
    // whole of it lies on the screen; a place well inside is kept as asked.
    const auto position = baloon->gameObject().transform().position();
    // The position is the balloon's centre, so the nearest it may come to the corner is half its
    // size: 620 / 2 = 310 and 560 / 2 = 280.
    EXPECT_FLOAT_EQ(position.x, 310);
    EXPECT_FLOAT_EQ(position.y, 280);
    baloon->Show(FleetInfoStatKind::Attack, {900, 500, 0}, fleet);
    EXPECT_FLOAT_EQ(baloon->gameObject().transform().position().x, 900);
    EXPECT_FLOAT_EQ(baloon->gameObject().transform().position().y, 500);
}

TEST_F(FleetInfoStatBaloonTest, PerWeaponKindsKeepTheLastBreakdown) {
    const auto fleet = Fleet(11, 1101, 2101, 3101);
    // Evasion is shown first so that there is a breakdown to keep.
    baloon->Show(FleetInfoStatKind::Evasion, {0, 0, 0}, fleet);
    const auto before = Options();
    EXPECT_EQ(View().m_headerTitle->text(), "Evasion");
    for (auto kind : {FleetInfoStatKind::WeaponResist, FleetInfoStatKind::WeaponEvasion}) {
        // Another fleet is passed along with the per-weapon kind. The title, the number and the
        // rows must stay those of fleet 11, while the balloon itself stays visible.
        baloon->Show(kind, {50, 60, 0}, Fleet(12, 1201, 2201));
        EXPECT_EQ(View().m_headerTitle->text(), "Evasion");
        EXPECT_EQ(View().m_headerDesc->text(), "55");
        EXPECT_EQ(Options(), before);
        EXPECT_TRUE(baloon->gameObject().activeSelf());
    }
}

TEST_F(FleetInfoStatBaloonTest, CloseButtonHidesTheBalloon) {
    baloon->Show(FleetInfoStatKind::Durability, {0, 0, 0}, Fleet(11, 1101, 2101));
    world.Step();
    ASSERT_TRUE(baloon->gameObject().activeSelf());
    EXPECT_EQ(View().m_headerDesc->text(), "1.00K");
    ASSERT_TRUE(engine::testing::Tap(world, View().m_closeButton->gameObject()));
    // The tap goes through the button, while the end of this test calls Close directly; both must
    // hide the balloon.
    EXPECT_FALSE(baloon->gameObject().activeSelf());
    // Shown again, it reads the stores of that moment.
    AddHero(80, 11, 101, 1, 0, 10);
    // The fleet is the same as before; only the hero added in between lifts the durability by a
    // tenth, from 1.00K to 1.10K.
    baloon->Show(FleetInfoStatKind::Durability, {0, 0, 0}, Fleet(11, 1101, 2101));
    EXPECT_EQ(View().m_headerDesc->text(), "1.10K");
    baloon->Close();
    EXPECT_FALSE(baloon->gameObject().activeSelf());
}

TEST_F(FleetInfoStatBaloonTest, StatWidgetShowsShortNumbers) {
    auto& one = FleetInfoStatOne::Create(*world.Scenes().GetActiveScene(), canvas, {0, -300, 400, 60});
    one.Title("Attack");
    EXPECT_EQ(one.m_title->text(), "Attack");
    // From a thousand on, the number is divided by 1000 and keeps two decimals, trailing zero
    // included: 1234.5 gives 1.23K and 1500 gives 1.50K. Below that it stays as it is, without
    // decimals.
    const std::pair<float, const char*> cases[] = {{1234.5f, "1.23K"}, {999, "999"}, {1500, "1.50K"}, {0, "0"}};
    for (const auto& [value, text] : cases) {
        one.Number(value);
        EXPECT_EQ(one.m_number->text(), text) << value;
    }
    ASSERT_TRUE(one.MoreButton());
}

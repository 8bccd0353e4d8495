/*
 * Tests the window that compares a fleet's current hero with the next one before the change is
 * confirmed. OpenConfirm signs in and puts the window on a canvas of its own; a test then hands
 * over both heroes with SetInfo, calls Show and lets frames pass before it reads the view. The
 * numbers behind the texts are also checked through Compare, which is called on the class without
 * the window. The fleet is found through the current hero's assignment, so a test picks the fleet
 * by the hero it passes first.
 */
#include "FleetManageFixture.h"

#include "fleet/FleetHeroConfirmWindow.h"

#include "walk/ScreenWalk.h"

#include "core/HelperNumber.h"

#include "player/PlayerHero.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace fleettest {
namespace {

using Norvik::Fleet::FleetHeroConfirmWindow;
using Norvik::Player::PlayerHero;
using Norvik::Player::PlayerHeroInfo;

class FleetHeroChangeConfirmTest : public FleetManageTest {
protected:
    void OpenConfirm() {
        SignInToLobby();
        auto [scene, kind] = Norvik::SceneLoader::GetActive();
        ASSERT_NE(scene, nullptr);
        auto& canvas = scene->CreateUIObject("ConfirmCanvas");
        canvas.AddComponent<engine::Canvas>().SetSortingOrder(50);
        auto* go = engine::AssetSystem::Get().Instantiate(FleetHeroConfirmWindow::kPrefabAddress, &canvas);
        ASSERT_NE(go, nullptr);
        window = go->GetComponent<FleetHeroConfirmWindow>();
        window->Init();
    }
    // A hero on the fleet `fleetUid` (0: on none) with that leadership.
    static std::shared_ptr<PlayerHeroInfo> Hero(int leadership, std::int64_t fleetUid = 0) {
        auto hero = std::make_shared<PlayerHeroInfo>();
        // The uid follows the leadership, so heroes of different strength differ in uid: 140 gives
        // 9240. Two heroes made with equal leadership share one uid.
        hero->uid = 9100 + leadership;
        hero->img_idx = 1021;
        hero->status = fleetUid > 0 ? "F" : "N";
        hero->assign_id = fleetUid;
        hero->leadership = leadership;
        return hero;
    }
    Norvik::Fleet::FleetHeroConfirmWindowView& View() { return *window->GetView(); }

    FleetHeroConfirmWindow* window = nullptr;
};

// The contrast of two colours as WCAG 2 has it: 4.5:1 is the least a number may read at.
float Contrast(engine::Color a, engine::Color b) {
    auto channel = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    auto luminance = [&](engine::Color c) { return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b); };
    const float la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. Equal colours
    // give 1, black and white give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// Every coloured stretch of a number, and its plain words, against the ground drawn under it.
void ExpectReadable(const engine::Text& number, const engine::Image& ground) {
    for (const auto& run : engine::ui::ParseRichText(number.text())) {
        SCOPED_TRACE(run.text);
        // A stretch without a colour of its own is drawn in the text's colour, so that one is
        // measured instead. In 10(-130) only the difference is coloured; the 10 and the brackets
        // fall back.
        EXPECT_GE(Contrast(run.hasColor ? run.color : number.color(), ground.color()), 4.5f);
    }
}

struct ConfirmCase {
    const char* name;
    std::int64_t fleet;   // the current hero's fleet (8001: Cog I, 7 power a ship, 12 ships)
    int cur, next;        // leadership
    const char* leadershipText;
    const char* shipText;
    const char* note;
};

// The note follows the leadership, not the ships: with the fleet gone both ship counts are 0, yet
// 70 after 140 still gets the low note, while equal leadership gets the ordinary one. A difference
// of zero is left out of the text.
TEST_F(FleetHeroChangeConfirmTest, ComparesLeadershipAndTheShipsTheFleetKeeps) {
    const ConfirmCase cases[] = {
        {"weaker: 10 / 1 keeps 10 of 12", 8001, 140, 10, "10(<color=red>-130</color>)", "10(<color=red>-2</color>)",
         "popup_msg_fleet_hero_switch_low"},
        {"stronger: capped at the fleet's ships", 8001, 140, 400, "400(<color=green>+260</color>)", "12", "popup_msg_fleet_hero_switch"},
        {"equal", 8001, 140, 140, "140", "12", "popup_msg_fleet_hero_switch"},
        {"thousands are grouped", 8001, 1000, 2500, "2,500(<color=green>+1,500</color>)", "12", "popup_msg_fleet_hero_switch"},
        {"the fleet is gone", 8999, 140, 70, "70(<color=red>-70</color>)", "0", "popup_msg_fleet_hero_switch_low"},
    };
    OpenConfirm();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The next hero is on no fleet, so both ship counts have to come from the fleet of the
        // current one.
        window->SetInfo(Hero(c.cur, c.fleet), Hero(c.next));
        window->Show({}, true);
        World().Step(2);
        const auto& cur = View().m_dataCurrent;
        const auto& next = View().m_dataNext;
        EXPECT_EQ(cur.leadershipNumber->text(), Norvik::HelperNumber::ToCurreny(c.cur, false));
        EXPECT_EQ(cur.shipCountNumber->text(), Fleet(c.fleet) ? "12" : "0");
        EXPECT_EQ(next.leadershipNumber->text(), c.leadershipText);
        EXPECT_EQ(next.shipCountNumber->text(), c.shipText);
        EXPECT_EQ(View().m_warningNote->text(), Term(c.note));
        EXPECT_EQ(cur.leadershipTitle->text(), Term("info_unit_lead"));
        EXPECT_EQ(next.shipCountTitle->text(), Term("popup_info_ship_own_num"));
        for (const auto* block : {&cur, &next}) {
            ExpectReadable(*block->leadershipNumber, *block->leadershipGround);
            ExpectReadable(*block->shipCountNumber, *block->shipCountGround);
        }
        // The window is put away after each row, so the next Show starts from a hidden window.
        window->OnClick_Cancel();
        World().Step(2);
    }
    EXPECT_EQ(View().m_title->text(), Term("popup_title_fleet_hero_confirm"));
}

TEST_F(FleetHeroChangeConfirmTest, NextShipsDivideLeadershipByPowerAndStopAtTheFleetsShips) {
    struct Case {
        std::int64_t fleet;   // 8003: Galleon H, 15 power a ship, 0 ships; 8002: Caraval I, 5 power, 8 ships
        int next;
        int ships, shipDiff;
    };
    // For 8002, 27 / 5 rounds down to 5 ships, 3 fewer than its 8; 80 / 5 = 16 stops at 8; 4 / 5
    // gives 0 and loses all 8. Fleet 8003 has no ships to keep, so 500 leadership still gives 0.
    const Case cases[] = {{8002, 27, 5, -3}, {8002, 80, 8, 0}, {8002, 4, 0, -8}, {8003, 500, 0, 0}, {8999, 500, 0, 0}};
    OpenConfirm();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fleet << " " << c.next);
        const auto comparison = FleetHeroConfirmWindow::Compare(Hero(100, c.fleet), Hero(c.next));
        EXPECT_EQ(comparison.nextShips, c.ships);
        EXPECT_EQ(comparison.shipDiff, c.shipDiff);
        // 8003 and 8999 both end at 0 and 0; only this flag tells an empty fleet from a missing
        // one.
        EXPECT_EQ(comparison.fleetFound, Fleet(c.fleet) != nullptr);
    }
    // A hull whose ships take no power gives no ships under the new hero.
    auto fleet = Fleet(8002);
    // The hull is changed through the pointer the lookup returned, and Compare must see it when it
    // finds fleet 8002 by the hero's assignment. The fleet still has its 8 ships, hence the -8
    // below.
    fleet->body_type = 1501;
    const auto noPower = FleetHeroConfirmWindow::Compare(Hero(100, 8002), Hero(300));
    EXPECT_EQ(noPower.nextShips, 0);
    EXPECT_EQ(noPower.shipDiff, -8);
    // Neither hero: an empty block of zeros.
    const auto none = FleetHeroConfirmWindow::Compare(nullptr, nullptr);
    EXPECT_EQ(none.nextName, "");
    EXPECT_EQ(none.nextLeadership, 0);
    EXPECT_EQ(none.nextShips, 0);
}

TEST_F(FleetHeroChangeConfirmTest, OkRunsTheCallersAssignmentAndCloseDoesNot) {
    OpenConfirm();
    int assigned = 0;
    // The callback is set once, before the first show, and only counts; closing must leave it at 0
    // and each confirmation must add one.
    window->OnOk([&] { ++assigned; });
    window->SetInfo(PlayerHero::Instance().GetInfoOrNull(9001), PlayerHero::Instance().GetInfoOrNull(9003));
    window->Show({}, true);
    World().Step(2);
    EXPECT_EQ(View().m_okButton->Label()->text(), Term("button_confirm"));
    walk::ScreenAudit audit;
    EXPECT_GT(audit.Labels("FleetHeroConfirmWindow", window->gameObject()), 8);
    EXPECT_TRUE(audit.Findings().empty()) << audit.Report();
    ASSERT_TRUE(Press(View().m_closeButton.Get()));
    PumpFor(0.5);
    EXPECT_EQ(assigned, 0);
    EXPECT_FALSE(window->IsShow());

    // No new SetInfo here: the window is shown again with the heroes it was given before.
    window->Show({}, true);
    World().Step(2);
    ASSERT_TRUE(Press(View().m_okButton.Get()));
    PumpFor(0.5);
    EXPECT_EQ(assigned, 1);
    EXPECT_FALSE(window->IsShow());
    // The callback stays for the next show.
    window->Show({}, true);
    World().Step(2);
    ASSERT_TRUE(Press(View().m_okButton.Get()));
    EXPECT_EQ(assigned, 2);
}

} // namespace
} // namespace fleettest

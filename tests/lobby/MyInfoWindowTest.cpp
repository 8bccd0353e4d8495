/*
 * Covers the profile window: the empire figures it draws, the layout of its panels, the portrait
 * chooser, and the ways it closes. Figures are changed by publishing a new empire info, after
 * which the open window has to redraw without being reopened. The layout tests compare world
 * rectangles and what is really drawn, so they catch overlaps that the texts alone would not show.
 * The background blur goes with the profile, so the tests that close it also check that the blur
 * is lifted.
 */
#include "LobbyWindowFixture.h"
#include "support/DrawnText.h"
#include "support/ShownText.h"

#include "lobby/MyInfoHeroEquipWindow.h"
#include "lobby/MyInfoRankWindow.h"

#include "core/BackgroundController.h"
#include "core/HelperColor.h"
#include "core/TermLookup.h"
#include "player/PlayerEmpire.h"
#include "ui/UIButtonOne.h"

#include "engine/input/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"

namespace lobwintest {
namespace {

using namespace Norvik::Lobby;
using Norvik::HelperColor;
using Norvik::TermLookup;
using Norvik::Player::PlayerEmpire;

class MyInfoWindowTest : public LobbyWindowTest {
protected:
    // Copies the current info, lets the caller change the copy, and publishes it, so fields the
    // caller leaves alone keep their values. The current info is dereferenced without a check, so
    // sign in first.
    static void ChangeEmpire(const std::function<void(PlayerEmpire::Info&)>& change) {
        auto* empire = PlayerEmpire::Instance();
        auto info = std::make_shared<PlayerEmpire::Info>(*empire->GetInfo());
        change(*info);
        empire->UpdateInfo(info, true);
    }
};

TEST_F(MyInfoWindowTest, DrawsTheEmpireOnEveryChange) {
    SignInToLobby();
    auto* holder = OpenProfile();
    ASSERT_TRUE(holder);
    auto& root = holder->InfoWindow()->gameObject();
    ASSERT_TRUE(Norvik::BackgroundController::Instance());
    EXPECT_TRUE(Norvik::BackgroundController::Instance()->IsBlur());
    EXPECT_EQ(TextOf(root, "UserName"), PlayerEmpire::Instance()->GetInfo()->name);
    EXPECT_FALSE(engine::testing::FindByName(root, "UserNumber")->activeSelf());
    EXPECT_FALSE(engine::testing::FindByName(root, "BtnServer")->activeSelf());

    struct Case {
        const char* name;
        int side, winAtt, lossAtt, winDef, lossDef, rank;
        std::string attack, defence, sideTerm, sideColour, rankText;
    };
    // Each percentage is wins over all fights on that side, cut to a whole number: 7 of 10 is 70,
    // 1 of 4 is 25, 2 of 3 is 66. Without fights it is 0, with no division. Only side 1 takes the
    // empire term and colour; 2 and 3 both read as union. The rank gets a thousands separator.
    const Case cases[] = {
        {"seven of ten", 1, 7, 3, 1, 3, 1234, "7(70%)", "1(25%)", "empire", "#FF2400", "1,234"},
        {"no fights", 2, 0, 0, 0, 0, 0, "0(0%)", "0(0%)", "union", "#00AEEF", "0"},
        {"any other side", 3, 1, 2, 2, 1, 5, "1(33%)", "2(66%)", "union", "#00AEEF", "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All the figures change in one update, so the window is not drawn with a mix of two
        // cases.
        ChangeEmpire([&](PlayerEmpire::Info& e) {
            e.side = c.side;
            e.win_att = c.winAtt;
            e.loss_att = c.lossAtt;
            e.win_def = c.winDef;
            e.loss_def = c.lossDef;
            e.rank = c.rank;
            e.level = 3;
            e.medal = 12;
        });
        Frames(5);
        EXPECT_EQ(TextOf(root, "WinAttack"), c.attack);
        EXPECT_EQ(TextOf(root, "WinDefence"), c.defence);
        EXPECT_EQ(TextOf(root, "Side"), TermLookup::GetValue(c.sideTerm));
        EXPECT_EQ(engine::testing::FindByName(root, "Side")->GetComponent<engine::Text>()->color(), HelperColor::Make(c.sideColour, 1.0f));
        EXPECT_EQ(TextOf(root, "Rank"), c.rankText);
        EXPECT_EQ(TextOf(root, "Level"), "Lv.3");
        EXPECT_EQ(TextOf(root, "Medal"), "12");
    }
    // A name is player input and must be drawn literally. The two checks complement each other:
    // the shown text equals the name, and no markup inside it has taken effect.
    ChangeEmpire([](PlayerEmpire::Info& e) { e.name = testsupport::kHostileName; });
    Frames(5);
    const auto* userName = engine::testing::FindByName(root, "UserName")->GetComponent<engine::Text>();
    EXPECT_EQ(testsupport::ShownText(*userName), testsupport::kHostileName) << "the name reads as typed";
    EXPECT_FALSE(testsupport::AnyMarkupApplied(*userName));

    // Closing the holder's windows (as the return to the login scene does) lifts the blur.
    holder->Close();
    Frames(40);
    EXPECT_FALSE(Shown(holder->InfoWindow()));
    EXPECT_FALSE(Norvik::BackgroundController::Instance()->IsBlur());
}

TEST_F(MyInfoWindowTest, TheProfilePanelAndTheResourceSummaryStandSideBySideWithTheirTextsApart) {
    SignInToLobby();
    auto* holder = OpenProfile();
    ASSERT_TRUE(holder);
    auto& root = holder->InfoWindow()->gameObject();
    auto* panel = engine::testing::FindByName(root, "Panel");
    auto* summary = engine::testing::FindByName(root, "MyInfoDesignWindow");
    ASSERT_TRUE(panel && summary && summary->activeInHierarchy());
    // World rectangles put both panels into the same coordinates, whatever their parents are.
    // Edges that touch are allowed.
    const engine::Rect left = panel->rectTransform()->WorldRect(), right = summary->rectTransform()->WorldRect();
    EXPECT_LE(left.xMax(), right.x) << "the summary lies beside the profile, not over it";
    // Each text of the one stays clear of every text of the other.
    std::vector<std::pair<std::string, engine::Rect>> profileTexts;
    // Inactive objects are left out by the `false`, and empty texts are skipped because nothing of
    // them is drawn.
    for (auto* text : panel->GetComponentsInChildren<engine::Text>(false))
        if (!text->text().empty()) profileTexts.emplace_back(text->gameObject().GetName(), text->gameObject().rectTransform()->WorldRect());
    // Without a profile text the overlap loop would pass without having compared anything.
    ASSERT_FALSE(profileTexts.empty());
    for (const char* heading : {"ResourceHeading", "BoosterHeading"}) {
        auto* go = engine::testing::FindByName(*summary, heading);
        ASSERT_TRUE(go);
        const engine::Rect r = go->rectTransform()->WorldRect();
        // Two rectangles are apart when, on either axis, one ends at or before the point where the
        // other begins. One of the four comparisons is therefore enough.
        for (const auto& [name, t] : profileTexts)
            EXPECT_TRUE(r.xMax() <= t.x || t.xMax() <= r.x || r.yMax() <= t.y || t.yMax() <= r.y) << heading << " over " << name;
        // The rectangles above cover only the profile's texts; this looks for anything else drawn
        // over the heading.
        auto drawn = testsupport::FindDrawnText(World(), *go->GetComponent<engine::Text>());
        ASSERT_TRUE(drawn);
        EXPECT_FALSE(drawn->covered) << heading << " under " << drawn->coveredBy;
    }
}

// Laid out inside the screen, the profile's two panels and the ranking are drawn at their own size: a
// panel scaled down to fit would draw every text under the readable size.
TEST_F(MyInfoWindowTest, TheProfilePanelsAndTheRankingAreDrawnAtFullSizeInsideTheScreen) {
    SignInToLobby();
    auto* holder = OpenProfile();
    ASSERT_TRUE(holder);
    auto& info = holder->InfoWindow()->gameObject();
    auto* ranking = holder->InfoWindow()->m_totalRank.Get();
    const auto before = CountOf("query RankList_ByCount 100");
    ASSERT_TRUE(TapName(info, "BtnTotalRank"));
    ASSERT_TRUE(AwaitCall("query RankList_ByCount 100", before));
    ASSERT_TRUE(Pump([&] { return Shown(ranking); }, 5s));
    Frames(40);
    const auto& size = engine::Screen::Get();
    // The screen starts at 0, 0, so a panel that has slipped off the left or bottom edge shows as
    // a negative x or y.
    const engine::Rect screen{0, 0, static_cast<float>(size.width()), static_cast<float>(size.height())};
    const std::pair<const char*, engine::GameObject*> panels[] = {
        {"profile", engine::testing::FindByName(info, "Panel")},
        {"summary", engine::testing::FindByName(info, "MyInfoDesignWindow")},
        {"ranking", engine::testing::FindByName(ranking->gameObject(), "Panel")},
    };
    for (const auto& [what, panel] : panels) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(panel && panel->activeInHierarchy());
        // The rectangle check alone would accept a panel that had been shrunk until it fitted, so
        // the scale is checked as well.
        EXPECT_FLOAT_EQ(panel->transform().lossyScale().y, 1.0f);
        const engine::Rect r = panel->rectTransform()->WorldRect();
        EXPECT_TRUE(r.x >= screen.x && r.y >= screen.y && r.xMax() <= screen.xMax() && r.yMax() <= screen.yMax())
            << r.x << ", " << r.y << ", " << r.width << " x " << r.height;
    }
}

TEST_F(MyInfoWindowTest, PortraitChooserAppliesOnlyAnotherHero) {
    SignInToLobby();
    auto* holder = OpenProfile();
    ASSERT_TRUE(holder);
    auto* chooser = holder->InfoWindow()->m_heroBaloon.Get();
    const auto before = CountOf("query CollectionInfo 100");
    ASSERT_TRUE(TapName(holder->InfoWindow()->gameObject(), "BtnHero"));
    ASSERT_TRUE(AwaitCall("query CollectionInfo 100", before));
    Frames(60);
    ASSERT_TRUE(Shown(chooser));
    // The stored portrait has no collection record, so the first unlocked hero is the one in force.
    ASSERT_TRUE(chooser->InfoCur());
    EXPECT_EQ(chooser->InfoCur()->id, 1021);
    auto* current = chooser->FindOne(1021);
    auto* other = chooser->FindOne(1031);
    ASSERT_TRUE(current && other);
    EXPECT_TRUE(current->IsSelected());
    // On opening, the selection starts on the hero in force, which is why there is nothing to
    // apply yet.
    EXPECT_EQ(chooser->SelectedInfoId(), 1021);
    // Reads the button anew on each call, so the same check can be repeated after every tap.
    auto applyEnabled = [&] { return chooser->m_apply->Button()->interactable(); };
    EXPECT_FALSE(applyEnabled());

    // Touching the hero in force again changes nothing; another hero can be applied.
    ASSERT_TRUE(engine::testing::Tap(World(), current->gameObject()));
    EXPECT_FALSE(applyEnabled());
    ASSERT_TRUE(engine::testing::Tap(World(), other->gameObject()));
    EXPECT_TRUE(applyEnabled());
    // The selection moves: the new cell gains the mark and the old one must lose it.
    EXPECT_TRUE(other->IsSelected());
    EXPECT_FALSE(current->IsSelected());
    EXPECT_EQ(TextOf(chooser->gameObject(), "HeroName"), "Cass");

    const auto icons = CountOf("mutation Empire_SetHeroIcon 100");
    ASSERT_TRUE(engine::testing::Tap(World(), chooser->m_apply->gameObject()));
    ASSERT_TRUE(AwaitCall("mutation Empire_SetHeroIcon 100", icons));
    Frames(60);
    // The new portrait must have reached the shared empire info, not just the chooser's own state.
    EXPECT_EQ(PlayerEmpire::Instance()->GetInfo()->hero_img_id, 1031);
    EXPECT_FALSE(Shown(chooser));
    // Closing resets the chooser: -1 stands for no selection and its cells are gone, so nothing of
    // this choice is left for the next opening.
    EXPECT_EQ(chooser->SelectedInfoId(), -1);
    EXPECT_EQ(chooser->GetNumberOfCells(), 0);
}

// A new guest's profile shows the commander name it picked, drawn readably; the back key closes the
// profile through the back-button stack.
TEST_F(MyInfoWindowTest, ShowsThePickedCommanderNameAndTheBackKeyClosesIt) {
    SignInToLobby();
    const std::string picked = PlayerEmpire::Instance()->GetInfo()->name;
    // The rest of the test compares against this name, so it first makes sure that a picked one is
    // there and not an empty text.
    ASSERT_TRUE(picked.starts_with("Cmdr")) << picked;
    // A popup left open from entering the lobby could cover the name, or take the back key in
    // place of the profile.
    CloseEntryPopups();
    auto* holder = OpenProfile();
    ASSERT_TRUE(holder);
    auto* name = engine::testing::FindByName(holder->InfoWindow()->gameObject(), "UserName")->GetComponent<engine::Text>();
    auto drawn = testsupport::FindDrawnText(World(), *name);
    ASSERT_TRUE(drawn.has_value());
    EXPECT_EQ(drawn->text, picked);
    EXPECT_FALSE(drawn->covered) << drawn->coveredBy;
    // Its contrast against the picture under it is measured on real pixels by the screen walk's look
    // check ("player info"): the draw list here knows a picture only by its tint.

    auto& input = engine::Input::Get();
    input.PressKey(engine::Input::BackKey);
    // The key is held for one frame so that the frame update sees it pressed; released at once,
    // the press could go unnoticed.
    Frames(1);
    input.ReleaseKey(engine::Input::BackKey);
    EXPECT_TRUE(Pump([&] { return !Shown(holder->InfoWindow()); }, 5s)) << "the back key left the profile open";
    Frames(40);
    // Closing by key must lift the blur just as closing the holder does.
    EXPECT_FALSE(Norvik::BackgroundController::Instance()->IsBlur());
}

} // namespace
} // namespace lobwintest

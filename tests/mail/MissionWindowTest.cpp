// The mission window through the lobby's side menu against the stand-in server:
// a daily claim (with the row's amounts added, since its reply carries no
// resources), the point bar and a point box, and a main claim that reloads the
// main list.
#include "mail/MailWorld.h"

#include "mail/MailWidgets.h"
#include "mail/MissionWindow.h"

#include "popups/ShareWindows.h"
#include "ui/ToolTip.h"

#include "core/GameCommon.h"
#include "core/TermLookup.h"
#include "lobby/MainMenu.h"
#include "lobby/MainScene.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerHero.h"
#include "popups/ShareWindows.h"
#include "ui/DialogConfirm.h"
#include "ui/UIButtonOne.h"

#include "engine/fs/Files.h"
#include "engine/json/Json.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace boottest {
namespace {

using namespace Norvik;
using namespace Norvik::Mail;
using Obj = engine::json::Object;
using Arr = engine::json::Array;

Obj Mission(int id, int type, const char* status, int cur, int goal) {
    return Obj{{"mission_id", id}, {"type", type}, {"status", status}, {"cur", cur}, {"goal", goal}};
}

class MissionWindowTest : public MailWorldTest {
protected:
    void SetUp() override {
        MailWorldTest::SetUp();
        // A claimable daily with points, a claimable point box and a claimable main
        // mission.
        Obj replies{
            {"MissionDailyInfoList", Obj{{"daily", Arr{Mission(30, 1, "N", 0, 1), Mission(31, 5, "C", 3, 3), Mission(32, 6, "R", 2, 2),
                                                       Mission(91, 8001, "C", 25, 20), Mission(92, 8001, "N", 25, 40)}}}},
            {"MissionInfoList", Obj{{"mission", Arr{Mission(501, 7, "C", 1, 1), Mission(502, 3, "N", 0, 1), Mission(503, 7, "N", 0, 2)}}}},
        };
        for (auto& [key, value] : ExtraReplies()) replies[key] = value;
        UseWorld(replies);
    }

    virtual Obj ExtraReplies() const { return {}; }

    MissionWindow* OpenMissions() {
        SignInToLobby();
        CloseEntryPopups();
        auto* lobby = World().FindObjectOfType<Lobby::MainScene>();
        EXPECT_TRUE(engine::testing::Click(*lobby->GetMenuSubOwn()->m_mission->Button()));
        MissionWindow* window = nullptr;
        EXPECT_TRUE(Pump([&] {
            window = World().FindObjectOfType<MissionWindow>();
            return window && window->IsFilled() && !Cells(*window->m_dayWindow).empty();
        }));
        return window;
    }
    // Switches to tab `index` and waits for its cell of mission `id`.
    bool OpenTab(MissionWindow& window, int index, MissionOneWindow& tab, std::int64_t id) {
        return engine::testing::Tap(World(), window.m_view.m_toggles[index]->gameObject()) &&
               Pump([&] { return tab.gameObject().activeInHierarchy() && Cell(tab, id) != nullptr; });
    }
    static std::vector<MissionOne*> Cells(MissionOneWindow& tab) {
        auto all = tab.gameObject().GetComponentsInChildren<MissionOne>(false);
        return {all.begin(), all.end()};
    }
    static MissionOne* Cell(MissionOneWindow& tab, std::int64_t id) {
        for (auto* one : Cells(tab))
            if (one->GetId() == id) return one;
        return nullptr;
    }
    static std::string Text(const engine::Ref<engine::Text>& label) { return label ? label->text() : std::string(); }

    static engine::Rect RectOf(const engine::GameObject& go) { return go.rectTransform()->WorldRect(); }
    static bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
    }
    static bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
        return inner.x >= outer.x && inner.xMax() <= outer.xMax() && inner.y >= outer.y && inner.yMax() <= outer.yMax();
    }
    // The objects drawn opaque over any part of `object` after it, in the frame the window would draw.
    std::vector<std::string> DrawnOver(const engine::GameObject& object) {
        const engine::DrawList list = engine::BuildDrawList(World());
        std::optional<std::size_t> at;
        for (std::size_t i = 0; i < list.commands.size(); ++i)
            if (list.commands[i].object == &object) at = i;
        std::vector<std::string> over;
        if (!at) return {"(not drawn)"};
        for (std::size_t i = *at + 1; i < list.commands.size(); ++i) {
            const auto& c = list.commands[i];
            if (c.kind != engine::DrawKind::Text && c.color.a >= 0.5f && Overlaps(c.rect, list.commands[*at].rect))
                over.push_back(c.object ? c.object->GetName() : std::string("?"));
        }
        return over;
    }
};

TEST_F(MissionWindowTest, ADailyClaimAddsTheRowsAmountsFillsThePointBarAndIsSentOnce) {
    auto* window = OpenMissions();
    ASSERT_NE(window, nullptr);
    auto& day = *window->m_dayWindow;
    EXPECT_EQ(Text(window->m_view.m_labels[0]), "Daily");
    ASSERT_TRUE(window->m_view.m_toggles[0]->isOn()) << "the daily tab opens first";
    EXPECT_TRUE(day.gameObject().activeInHierarchy());

    // The claimable mission comes first (status order), drawn from its row.
    auto cells = Cells(day);
    ASSERT_FALSE(cells.empty());
    auto* patrol = Cell(day, 31);
    ASSERT_NE(patrol, nullptr);
    EXPECT_EQ(cells.front(), patrol);
    EXPECT_EQ(Text(patrol->m_view.m_title), "Win three battles.");
    EXPECT_EQ(Text(patrol->m_view.m_progress), "3/3");
    EXPECT_EQ(Text(patrol->m_view.m_buttonTitle), "Receive");
    EXPECT_TRUE(patrol->m_button->Button()->interactable());
    // Gold 500, mineral 200 and 20 points: three tiles, each with its number.
    EXPECT_TRUE(patrol->m_view.m_rewards[0].m_root->activeSelf());
    EXPECT_EQ(Text(patrol->m_view.m_rewards[0].m_number), "500");
    EXPECT_EQ(Text(patrol->m_view.m_rewards[1].m_number), "200");
    EXPECT_EQ(Text(patrol->m_view.m_rewards[2].m_number), "20");
    EXPECT_FALSE(patrol->m_view.m_rewards[3].m_root->activeSelf());
    auto* running = Cell(day, 30);
    ASSERT_NE(running, nullptr);
    EXPECT_FALSE(running->m_button->Button()->interactable()) << "a running mission cannot be claimed";
    auto* rewarded = Cell(day, 32);
    ASSERT_NE(rewarded, nullptr);
    EXPECT_EQ(Text(rewarded->m_view.m_buttonTitle), "Received");

    // 25 points from the rewarded mission.
    auto& bar = *day.m_pointPanel;
    EXPECT_EQ(Text(bar.m_pointText), "25");

    auto& empire = *Player::PlayerEmpire::Instance()->GetInfo();
    const int gold = empire.gold;
    const int mineral = empire.mineral;
    ASSERT_TRUE(engine::testing::Click(*patrol->m_button->Button()));
    EXPECT_FALSE(patrol->m_button->Button()->interactable()) << "disabled while the claim is pending";
    patrol->OnClick_GetReward();   // a second tap while pending sends nothing
    ASSERT_TRUE(Pump([&] { return Text(patrol->m_view.m_buttonTitle) == "Received"; }));
    EXPECT_EQ(CountMethod("mutation Mission_GetDailyReward 100"), 1);
    EXPECT_EQ(empire.gold, gold + 500);
    EXPECT_EQ(empire.mineral, mineral + 200);
    EXPECT_FALSE(patrol->m_button->Button()->interactable());
    EXPECT_EQ(Cells(day).back(), patrol) << "a claimed daily moves to the end";
    EXPECT_EQ(Text(bar.m_pointText), "45");
    for (int i = 0; i < MissionPointPanel::kSegments; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(bar.IsSegmentFillShown(i), i < 3);
    }

    // The first box (20 points) is claimable; claiming it greys it and disables
    // its button.
    auto* box = bar.m_boxes[0].Get();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Text(box->m_pointText), "20");
    EXPECT_EQ(box->Animation(), MissionPointRewardOne::kAniReady);
    EXPECT_TRUE(box->IsAnimationLooping());
    ASSERT_TRUE(engine::testing::Click(*box->m_button->Button()));
    ASSERT_TRUE(Pump([&] { return box->Animation() == std::string(MissionPointRewardOne::kAniOff); }));
    EXPECT_FALSE(box->m_button->Button()->interactable());
    EXPECT_TRUE(Norvik::Mail::widgets::IsGrey(box->m_background.Get()));
    EXPECT_EQ(CountMethod("mutation Mission_GetDailyReward 100"), 2);
    // The second box is running: closed, not the claimable box's waiting loop.
    EXPECT_EQ(bar.m_boxes[1]->Animation(), MissionPointRewardOne::kAniOn);
    EXPECT_FALSE(bar.m_boxes[1]->IsAnimationLooping());
    // It shows what it holds (gold and one item: two entries, 220 wide).
    ASSERT_TRUE(engine::testing::Click(*bar.m_boxes[1]->m_button->Button()));
    EXPECT_TRUE(bar.m_expand->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(bar.m_expand->gameObject().rectTransform()->sizeDelta.x, 220);
    EXPECT_EQ(Text(bar.m_expand->m_entries[0].m_number), "400");
    ASSERT_TRUE(engine::testing::Click(*bar.m_expand->gameObject().GetComponent<engine::Button>()));
    EXPECT_FALSE(bar.m_expand->gameObject().activeSelf()) << "a touch puts the popup away";
}

// The point bar of the daily and the weekly tab keeps every part in its own place inside its panel, above
// the mission list: the total beside the gauge, each box under its gauge mark with the points it needs
// between the gauge and the box, and the popup of what the first open box holds under that box.
TEST_F(MissionWindowTest, ThePointBarKeepsItsTotalBoxesAndPopupInsideItsPanelAboveTheList) {
    auto* window = OpenMissions();
    ASSERT_NE(window, nullptr);
    for (int index : {0, 1}) {
        SCOPED_TRACE(index == 0 ? "daily" : "weekly");
        MissionOneWindow* tab = index == 0 ? static_cast<MissionOneWindow*>(window->m_dayWindow.Get()) : window->m_weeklyWindow.Get();
        ASSERT_NE(tab, nullptr);
        auto& bar = *tab->m_pointPanel;
        auto& expand = bar.m_expand->gameObject();
        if (index > 0) {
            ASSERT_TRUE(engine::testing::Tap(World(), window->m_view.m_toggles[index]->gameObject()));
        }
        // Showing the tab opens the popup at its first box that is not yet rewarded.
        ASSERT_TRUE(Pump([&] { return tab->gameObject().activeInHierarchy() && expand.activeSelf(); }));

        const engine::Rect panel = RectOf(bar.gameObject());
        const engine::Rect list = RectOf(tab->ScrollView()->gameObject());
        EXPECT_LE(list.yMax(), panel.y) << "the list stands under the bar";
        const engine::Rect popup = RectOf(expand);
        EXPECT_TRUE(Inside(popup, panel)) << "the popup opens inside the bar";
        EXPECT_FALSE(Overlaps(popup, list)) << "the popup hangs over the mission list";

        // What the labels must stay clear of: the gauge's segments, the boxes and the popup.
        std::vector<std::pair<std::string, engine::Rect>> parts;
        for (int i = 0; i < MissionPointPanel::kSegments; ++i) parts.emplace_back("segment " + std::to_string(i), RectOf(bar.m_segments[i]->gameObject()));
        std::vector<const engine::Text*> labels{bar.m_pointText.Get()};
        int boxes = 0;
        for (int i = 0; i < MissionPointPanel::kBoxes; ++i) {
            auto* box = bar.m_boxes[i].Get();
            if (!box->gameObject().activeSelf()) continue;
            ++boxes;
            const engine::Rect r = RectOf(box->gameObject());
            EXPECT_TRUE(Inside(r, panel)) << "box " << i;
            // Under the mark at the end of its segment, between the gauge and the popup's row.
            EXPECT_NEAR(r.center().x, RectOf(bar.m_segments[i]->gameObject()).xMax() + 5, 6) << "box " << i;
            EXPECT_LE(r.yMax(), RectOf(bar.m_segments[i]->gameObject()).y) << "box " << i;
            parts.emplace_back("box " + std::to_string(i), r);
            labels.push_back(box->m_pointText.Get());
            if (i == 0) {
                EXPECT_LE(popup.yMax(), r.y) << "the popup opens under its box";
                EXPECT_TRUE(popup.x < r.center().x && r.center().x < popup.xMax()) << "the popup opens under its box";
            }
        }
        EXPECT_GT(boxes, 0);
        parts.emplace_back("popup", popup);
        for (const auto* label : labels) {
            SCOPED_TRACE(label->text());
            const engine::Rect r = RectOf(label->gameObject());
            EXPECT_FALSE(label->text().empty());
            EXPECT_TRUE(Inside(r, panel));
            for (const auto& [name, part] : parts) EXPECT_FALSE(Overlaps(r, part)) << "under " << name;
            EXPECT_EQ(DrawnOver(label->gameObject()), std::vector<std::string>{});
        }
        // The total reads as the gauge's own: in its row, right-aligned just before the first segment.
        const engine::Rect total = RectOf(bar.m_pointText->gameObject());
        const engine::Rect first = RectOf(bar.m_segments[0]->gameObject());
        EXPECT_NEAR(total.center().y, first.center().y, 1);
        EXPECT_EQ(bar.m_pointText->alignment(), engine::TextAnchorKind::MiddleRight);
        EXPECT_NEAR(total.xMax(), first.x, 20);
    }
}

// A tab shows its notice mark, the "new" picture in its corner, while it holds a mission to claim and
// none once it holds none; the open tab is marked in its label's colour.
TEST_F(MissionWindowTest, ATabShowsItsNoticeMarkOnlyWhileItHoldsAMissionToClaim) {
    auto* window = OpenMissions();
    ASSERT_NE(window, nullptr);
    auto& view = window->m_view;
    auto marks = [&] {
        std::array<bool, MissionWindowView::kTabs> shown{};
        for (int i = 0; i < MissionWindowView::kTabs; ++i) shown[i] = view.m_badges[i]->activeSelf();
        return shown;
    };
    EXPECT_EQ(marks(), (std::array<bool, 4>{true, false, true, true})) << "daily, main and commander each hold a completed mission";
    EXPECT_EQ(marks(), Player::PlayerAlertMission::Instance().IsOnTapCategory());
    for (int i = 0; i < MissionWindowView::kTabs; ++i) {
        SCOPED_TRACE(i);
        auto& mark = *view.m_badges[i];
        const auto* image = mark.GetComponent<engine::Image>();
        ASSERT_NE(image, nullptr);
        ASSERT_NE(image->sprite(), nullptr) << "a mark without a picture";
        EXPECT_EQ(image->sprite()->name, "icon_new");
        EXPECT_TRUE(Inside(RectOf(mark), RectOf(view.m_toggles[i]->gameObject())));
    }
    auto* open = view.m_toggles[0]->graphic();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->color(), view.m_labels[0]->color());
    EXPECT_TRUE(Inside(RectOf(open->gameObject()), RectOf(view.m_toggles[0]->gameObject())));

    // Claiming the daily mission and the daily point box leaves the daily tab nothing to claim.
    auto& day = *window->m_dayWindow;
    ASSERT_TRUE(engine::testing::Click(*Cell(day, 31)->m_button->Button()));
    ASSERT_TRUE(Pump([&] { return Text(Cell(day, 31)->m_view.m_buttonTitle) == "Received"; }));
    auto* box = day.m_pointPanel->m_boxes[0].Get();
    ASSERT_TRUE(engine::testing::Click(*box->m_button->Button()));
    ASSERT_TRUE(Pump([&] { return box->Animation() == std::string(MissionPointRewardOne::kAniOff); }));
    EXPECT_TRUE(Pump([&] { return !view.m_badges[0]->activeSelf(); }));
    EXPECT_EQ(marks(), (std::array<bool, 4>{false, false, true, true}));
}

TEST_F(MissionWindowTest, AMainClaimAsksForTheMainListAgainAndShowsTheFollowUp) {
    auto* window = OpenMissions();
    ASSERT_NE(window, nullptr);
    auto& main = *window->m_mainWindow;
    ASSERT_TRUE(OpenTab(*window, 2, main, 501));
    EXPECT_EQ(Cell(main, 503), nullptr) << "the follow-up waits for its predecessor";
    EXPECT_EQ(Text(window->m_view.m_labels[2]), "Main");
    const int lists = CountMethod("query MissionInfoList 100");
    ASSERT_TRUE(engine::testing::Click(*Cell(main, 501)->m_button->Button()));
    ASSERT_TRUE(Pump([&] { return Cell(main, 503) != nullptr; }));
    EXPECT_EQ(CountMethod("mutation Mission_GetReward 100"), 1);
    EXPECT_EQ(CountMethod("query MissionInfoList 100"), lists + 1);
    EXPECT_EQ(Text(Cell(main, 503)->m_view.m_title), "Build two fleets.");
    // The reply's resources (gold 1,000 and 5 diamonds) are handed out in the
    // reward dialog.
    auto* dialog = GameCommon::Instance()->GetDlgConfirm().Get<DialogConfirm>();
    ASSERT_TRUE(Pump([&] { return dialog && dialog->IsShow(); }));
    EXPECT_EQ(dialog->GetTitleLabel()->text(), "Reward");
    EXPECT_EQ(dialog->TilesUnder(dialog->Content()).size(), 2u);
    ASSERT_TRUE(engine::testing::Click(*dialog->GetBtnOk()->Button()));
    ASSERT_TRUE(Pump([&] { return !dialog->IsShow(); }));
    // The commander tab hides its rewarded mission.
    auto& commander = *window->m_commanderWindow;
    ASSERT_TRUE(OpenTab(*window, 3, commander, 701));
    EXPECT_EQ(Cell(commander, 702), nullptr);
}

// The reward tiles: gold and an item show the item's strings in their tooltip
// (gold as item 5001), the hero and gremlin tiles open the shared cards of
// their ids instead.
TEST_F(MissionWindowTest, ARewardTileTouchShowsItsItemStringsOrOpensTheHeroOrGremlinCard) {
    auto* window = OpenMissions();
    ASSERT_NE(window, nullptr);
    auto touch = [](const MissionOneReward& tile) {
        EXPECT_TRUE(tile.m_root->activeSelf());
        EXPECT_FALSE(tile.m_tooltip->IsShown()) << "hidden until touched";
        return engine::testing::Click(*tile.m_button);
    };
    auto tipText = [](const MissionOneReward& tile, const char* name) {
        for (auto* text : tile.m_tooltip->gameObject().GetComponentsInChildren<engine::Text>(true))
            if (text->gameObject().GetName() == name) return text->text();
        return std::string();
    };
    // Daily patrol: gold 500, mineral 200 and 20 points.
    auto* patrol = Cell(*window->m_dayWindow, 31);
    ASSERT_NE(patrol, nullptr);
    const std::pair<const char*, const char*> daily[] = {{"Gold", "Shiny coins."}, {"Mineral", "Raw ore."}};
    for (std::size_t i = 0; i < std::size(daily); ++i) {
        SCOPED_TRACE(i);
        const auto& tile = patrol->m_view.m_rewards[i];
        ASSERT_TRUE(touch(tile));
        EXPECT_TRUE(tile.m_tooltip->IsShown());
        EXPECT_EQ(tipText(tile, "Title"), daily[i].first);
        EXPECT_EQ(tipText(tile, "Desc"), daily[i].second);
        const auto* canvas = tile.m_tooltip->GetComponent<engine::Canvas>();
        ASSERT_NE(canvas, nullptr);
        EXPECT_TRUE(canvas->overrideSorting()) << "drawn above the neighbouring cells";
        tile.m_tooltip->Close();
    }

    // Main B: two gold boosters, special hero 2 (Brann) and special gremlin 12.
    ASSERT_TRUE(engine::testing::Tap(World(), window->m_view.m_toggles[2]->gameObject()));
    auto& main = *window->m_mainWindow;
    ASSERT_TRUE(Pump([&] { return main.gameObject().activeInHierarchy() && Cell(main, 502) != nullptr; }));
    auto& view = Cell(main, 502)->m_view;
    ASSERT_TRUE(touch(view.m_rewards[0]));
    EXPECT_EQ(Text(view.m_rewards[0].m_number), "2");
    EXPECT_EQ(tipText(view.m_rewards[0], "Title"), "Gold booster");
    EXPECT_EQ(tipText(view.m_rewards[0], "Desc"), "Gold +10%");
    EXPECT_FALSE(view.m_rewards[1].m_root->activeSelf());
    view.m_rewards[0].m_tooltip->Close();

    auto* common = GameCommon::Instance();
    auto* heroCard = common->GetShareHeroWindow().Get<Popups::ShareHeroWindow>();
    auto* gremlinCard = common->GetShareGremlinWindow().Get<Popups::ShareGremlinWindow>();
    ASSERT_TRUE(heroCard && gremlinCard);
    ASSERT_TRUE(touch(view.m_hero));
    ASSERT_TRUE(Pump([&] { return heroCard->IsShow(); }));
    EXPECT_EQ(heroCard->Title()->text(), "Hero");
    EXPECT_EQ(Text(heroCard->m_name), "Brann");
    EXPECT_FALSE(view.m_hero.m_tooltip->IsShown()) << "the card shows, not the tooltip";
    EXPECT_FALSE(gremlinCard->IsShow());
    heroCard->Close({}, false);
    ASSERT_TRUE(Pump([&] { return !heroCard->IsShow(); }));

    ASSERT_TRUE(touch(view.m_gremlin));
    ASSERT_TRUE(Pump([&] { return gremlinCard->IsShow(); }));
    EXPECT_EQ(gremlinCard->Title()->text(), "Gremlin");
    EXPECT_EQ(Text(gremlinCard->m_level), "Lv5");
    EXPECT_FALSE(heroCard->IsShow());
}

// A daily reply that carries its own resources: only those are credited, not
// the row's amounts again.
class MissionWindowResourcesTest : public MissionWindowTest {
protected:
    Obj ExtraReplies() const override {
        return Obj{{"Mission_GetDailyReward", Obj{{"resources", Obj{{"gold", 50}, {"mineral", 0}, {"credit", 0}}}}}};
    }
};

TEST_F(MissionWindowResourcesTest, ADailyReplyWithResourcesCreditsOnlyThose) {
    auto* window = OpenMissions();
    ASSERT_NE(window, nullptr);
    auto* patrol = Cell(*window->m_dayWindow, 31);
    ASSERT_NE(patrol, nullptr);
    auto& empire = *Player::PlayerEmpire::Instance()->GetInfo();
    const int gold = empire.gold;
    const int mineral = empire.mineral;
    ASSERT_TRUE(engine::testing::Click(*patrol->m_button->Button()));
    ASSERT_TRUE(Pump([&] { return Text(patrol->m_view.m_buttonTitle) == "Received"; }));
    EXPECT_EQ(empire.gold, gold + 50);
    EXPECT_EQ(empire.mineral, mineral);
}

// A main reply that carries a hero: the mailbox's hand-out shows the hero card
// first, adds the hero once the card has closed, then opens the dialog.
class MissionWindowHeroTest : public MissionWindowTest {
protected:
    Obj ExtraReplies() const override {
        Obj hero{{"uid", 9201}, {"img_idx", 1021}, {"name", ""}, {"status", "N"}, {"assign_id", 0}, {"level", 1}, {"exp", 0},
                 {"job", 101}, {"effect", 1}, {"effect_val", 2}, {"grade", 2}, {"attack", 20}, {"defence", 18}, {"govern", 10},
                 {"leadership", 60}, {"ability", 101}, {"ability_lvl", 1}, {"ability_val", 5}, {"skill", 2}, {"skill_lvl", 1},
                 {"locked_sell", 0}};
        return Obj{{"Mission_GetReward", Obj{{"resources", Obj{{"gold", 1000}, {"mineral", 0}, {"credit", 0}}}, {"hero", Arr{hero}}}}};
    }
};

TEST_F(MissionWindowHeroTest, AHeroRewardShowsItsCardJoinsTheRosterAndThenTheDialogOpens) {
    auto* window = OpenMissions();
    ASSERT_NE(window, nullptr);
    auto& main = *window->m_mainWindow;
    ASSERT_TRUE(OpenTab(*window, 2, main, 501));
    auto& heroes = Player::PlayerHero::Instance();
    const int count = heroes.Count();
    ASSERT_TRUE(engine::testing::Click(*Cell(main, 501)->m_button->Button()));
    auto* common = GameCommon::Instance();
    auto* card = common->GetShareHeroWindow().Get<Popups::ShareHeroWindow>();
    auto* dialog = common->GetDlgConfirm().Get<DialogConfirm>();
    ASSERT_TRUE(card && dialog);
    ASSERT_TRUE(Pump([&] { return card->IsShow(); })) << "the hero card comes first";
    EXPECT_EQ(card->Title()->text(), TermLookup::GetValue("popup_mission_reward"));
    EXPECT_FALSE(dialog->IsShow()) << "the dialog waits for the card";
    EXPECT_EQ(heroes.Count(), count);
    auto* close = engine::testing::FindByName(card->gameObject(), "BtnClose");
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(engine::testing::Tap(World(), *close));
    ASSERT_TRUE(Pump([&] { return dialog->IsShow(); }));
    EXPECT_EQ(heroes.Count(), count + 1);
    EXPECT_NE(heroes.GetInfoOrNull(9201), nullptr) << "the card's hero joins the roster";
    EXPECT_EQ(dialog->GetTitleLabel()->text(), "Reward");
    EXPECT_EQ(dialog->GetViewMode(), ViewMode::ConfirmReward);
    EXPECT_EQ(dialog->TilesUnder(dialog->Content()).size(), 1u) << "the gold";
}

// A commander claim refused because the hero slots are full shows the slot
// toast, not the status text.
class MissionWindowNoSlotTest : public MissionWindowTest {
protected:
    Obj ExtraReplies() const override {
        return Obj{{"MissionCommanderInfoList", Obj{{"commander", Arr{Mission(701, 9, "C", 1, 1)}}}},
                   {"Mission_GetCommanderReward", Obj{{"status", 602}}}};
    }
};

TEST_F(MissionWindowNoSlotTest, ARefusalForFullHeroSlotsShowsTheSlotToast) {
    auto* window = OpenMissions();
    ASSERT_NE(window, nullptr);
    auto& commander = *window->m_commanderWindow;
    ASSERT_TRUE(OpenTab(*window, 3, commander, 701));
    ASSERT_TRUE(engine::testing::Click(*Cell(commander, 701)->m_button->Button()));
    EXPECT_TRUE(Pump([&] { return Toasted("You need a free hero slot."); }));
    EXPECT_EQ(CountMethod("mutation Mission_GetCommanderReward 602"), 1);
    EXPECT_NE(Text(Cell(commander, 701)->m_view.m_buttonTitle), "Received");
}

}   // namespace
}   // namespace boottest

// The hero info balloon built on a canvas of the signed-in lobby over the sample world with the roster of
// 9002 free (9001 commands 8001, 9005 commands 8004, 9004 governs the home island 6101, 8002 has no
// commander), shown in each mode and pressed.
#include "support/SampleRoster.h"
#include "support/StandinWorld.h"

#include "hero/HeroInfoBaloon.h"

#include "core/GameCommon.h"
#include "core/Helper.h"
#include "core/SceneLoader.h"
#include "core/TermLookup.h"
#include "data/HeroSkillTables.h"
#include "lobby/LobbyWidgets.h"
#include "network/HttpStatusCode.h"
#include "player/PlayerHero.h"
#include "player/PlayerHeroInfoDto.h"
#include "player/PlayerSelect.h"
#include "ui/DialogConfirm.h"

#include "engine/fs/Files.h"
#include "engine/json/Json.h"
#include "engine/net/HttpService.h"
#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace boottest {
namespace {

using Norvik::Hero::HeroInfoBaloon;
using Norvik::Player::PlayerFleet;
using Norvik::Player::PlayerHero;
using Norvik::Player::PlayerIsland;
using Norvik::Player::PlayerSelect;
using Kind = HeroInfoBaloon::SceneKind;

// Fixture that serves a changed copy of the sample world and keeps two balloons, one for each
// mode. SetUp prepares just the server; a test calls Build itself, before it touches either
// balloon.
class HeroInfoBaloonTest : public StandinWorldTest {
protected:
    void SetUp() override {
        StandinWorldTest::SetUp();
        // The server from the base set-up is let go first, so that StartServer at the end serves
        // the changed copy.
        server.reset();
        const fs::path world = m_dir / "world";
        // The copy lies in the test's own folder, so the reply file written below does not reach
        // the shared sample.
        fs::copy(standin::SampleWorldFolder(), world, fs::copy_options::recursive);
        auto replies = engine::json::Parse(ExtraReplies().empty() ? "{}" : ExtraReplies());
        ASSERT_TRUE(replies && replies->is_object());
        // Set after the extra replies are parsed, so every subclass gets this roster, whatever
        // else it answers.
        replies->as_object()["HeroInfoList"] = RosterWithFreeCaptains({9002});
        engine::fs::WriteAll(world / "replies" / "zzz-hero-baloon-test.json", engine::json::Serialize(*replies));
        StartServer(world);
    }
    // A JSON object of replies by method name, or an empty string for none. SetUp calls it, when
    // the object is fully constructed, so a subclass's override takes effect.
    virtual std::string ExtraReplies() const { return {}; }

    // Signs in, clears the selections and builds a balloon of each mode, hidden.
    void Build() {
        SignInToLobby();
        auto& select = PlayerSelect::Instance();
        // The balloon follows the hero selection, so whatever signing in selected is cleared
        // before one is built.
        select.Hero.SetValue(nullptr);
        select.Fleet.SetValue(nullptr);
        select.Island.SetValue(nullptr);
        auto [scene, kind] = Norvik::SceneLoader::GetActive();
        ASSERT_NE(scene, nullptr);
        auto& canvas = scene->CreateUIObject("BaloonCanvas");
        canvas.AddComponent<engine::Canvas>().SetSortingOrder(50);
        fleetBaloon = &HeroInfoBaloon::Build(*scene, &canvas, Kind::Fleet);
        islandBaloon = &HeroInfoBaloon::Build(*scene, &canvas, Kind::Island);
    }
    // Looks the uids up in the stores and shows the balloon with the records. A uid of 0 stands
    // for "none" and reaches the balloon as null.
    void Shown(HeroInfoBaloon& balloon, std::int64_t hero, std::int64_t fleet, std::int64_t island) {
        balloon.Show(Hero(hero), PlayerFleet::Instance().GetInfoOrNull(fleet), PlayerIsland::Instance().GetInfoOrNull(island),
                     [this] { ++closes; });
        World().Step(2);
    }
    // Steps once so that a press can start its request, waits up to five seconds until no request
    // is active, then steps again so that the reply's effects are drawn. False means that a
    // request was still running at the end.
    bool Settled() {
        World().Step();
        const bool done = Pump([] { return engine::net::Http().ActiveCount() == 0; }, std::chrono::seconds(5));
        World().Step(3);
        return done;
    }

    static std::shared_ptr<Norvik::Player::PlayerHeroInfo> Hero(std::int64_t uid) { return PlayerHero::Instance().GetInfoOrNull(uid); }
    // Both overloads treat an empty reference as inactive and look at the whole hierarchy, so a
    // button under a hidden bottom area counts as hidden.
    static bool Active(const engine::Ref<engine::GameObject>& go) { return go.Get() && go->activeInHierarchy(); }
    static bool Active(const engine::Ref<engine::Button>& button) { return button.Get() && button->gameObject().activeInHierarchy(); }
    static std::string Term(const char* key) { return Norvik::TermLookup::GetValue(key); }
    static Norvik::DialogConfirm* Dialog() { return Norvik::GameCommon::Instance()->GetDlgConfirm().Get<Norvik::DialogConfirm>(); }

    HeroInfoBaloon* fleetBaloon = nullptr;
    HeroInfoBaloon* islandBaloon = nullptr;
    // Shared by both balloons; a test that shows one of them reads it as that balloon's count.
    int closes = 0;
};

// One row of the bottom area's test: who is shown with which post, and what should be visible. The
// deploy and change columns are compared just where bottom is true.
struct BottomCase {
    const char* name;
    Kind kind;
    std::int64_t hero, fleet, island;   // 0: none
    bool bottom, deploy, change;
};

// The buttons follow from the holder of the post. Fleet 8001 is commanded by 9001: shown with 9001
// the bottom disappears, shown with 9002 it offers the switch. Fleet 8002 has no commander, so
// 9002 is offered deployment, and a missing fleet or island is treated the same way.
TEST_F(HeroInfoBaloonTest, TheBottomOffersDeployForAnEmptyPostSwitchForAHeldOneAndNothingForItsOwn) {
    const BottomCase cases[] = {
        {"fleet: its own commander", Kind::Fleet, 9001, 8001, 0, false, false, false},
        {"fleet: commanded by another hero", Kind::Fleet, 9002, 8001, 0, true, false, true},
        {"fleet: without commander", Kind::Fleet, 9002, 8002, 0, true, true, false},
        {"fleet: no fleet at all", Kind::Fleet, 9002, 0, 0, true, true, false},
        {"island: its own governor", Kind::Island, 9004, 0, 6101, false, false, false},
        {"island: governed by another hero", Kind::Island, 9002, 0, 6101, true, false, true},
        {"island: no island at all", Kind::Island, 9002, 0, 0, true, true, false},
    };
    Build();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& balloon = c.kind == Kind::Fleet ? *fleetBaloon : *islandBaloon;
        Shown(balloon, c.hero, c.fleet, c.island);
        auto& view = *balloon.GetView();
        EXPECT_TRUE(balloon.gameObject().activeSelf());
        EXPECT_EQ(Active(view.m_bottomRoot), c.bottom);
        if (c.bottom) {
            EXPECT_EQ(Active(view.m_assginButton), c.deploy);
            EXPECT_EQ(Active(view.m_changeButton), c.change);
        }
        // Closed after each row, so the next one has to open the balloon again and cannot pass on
        // a leftover state.
        balloon.Close();
    }
    EXPECT_EQ(HeroInfoBaloon::IsAssigedToFleet(Hero(9001), PlayerFleet::Instance().GetInfoOrNull(8001)), true);
    // A null fleet is a valid argument and means not assigned.
    EXPECT_EQ(HeroInfoBaloon::IsAssigedToFleet(Hero(9001), nullptr), false);
    // A fleet without a commander is no change, although 9002 is not its commander either.
    EXPECT_EQ(HeroInfoBaloon::IsChangeHero(Hero(9002), PlayerFleet::Instance().GetInfoOrNull(8002)), false);
    EXPECT_EQ(HeroInfoBaloon::IsAssigedToIsland(Hero(9004), PlayerIsland::Instance().GetInfoOrNull(6101)), true);
}

TEST_F(HeroInfoBaloonTest, DrawsTheHeroWithSeparatedAmountsAndOnlyTheSkillsItHas) {
    Build();
    // A hero of a server record: a name the table does not know, amounts past a thousand, one skill.
    auto hero = std::make_shared<Norvik::Player::PlayerHeroInfo>(*Hero(9002));
    // Uid 0 marks a hero that is not in the store. The edits go to a copy, so the stored 9002
    // keeps its values.
    hero->uid = 0;
    hero->img_idx = 1999;
    hero->name = "<b>Rook</b>";
    hero->level = 12;
    hero->job = 101;
    hero->effect = 7;
    hero->attack = 2500;
    hero->defence = 12;
    hero->govern = 1234567;
    hero->leadership = 999;
    // Ability 0 and leader 0 mean that the hero lacks them, and their images are switched off;
    // skill 1 is present and keeps its image.
    hero->ability = 0;
    hero->skill = 1;
    hero->leader_id = 0;
    fleetBaloon->Show(hero, nullptr, nullptr, [this] { ++closes; });
    auto& view = *fleetBaloon->GetView();
    World().Step(2);
    // The name carries markup of its own. The expected text passes it through the same helper as
    // outside text, while the level's size tag is appended as real markup.
    EXPECT_EQ(view.m_heroTitle->text(), Norvik::Lobby::widgets::Outside("<b>Rook</b>") + " <size=32>Lv12</size>");
    EXPECT_EQ(view.m_heroSubTitle->text(), "Repeater damage +7%");
    // Groups of three digits are separated: 2500 becomes "2,500" and 1234567 becomes "1,234,567",
    // while 999 and 12 stay as they are.
    EXPECT_EQ(view.m_statAttackAmount->text(), "2,500");
    EXPECT_EQ(view.m_statDefenseAmount->text(), "12");
    EXPECT_EQ(view.m_statGovernAmount->text(), "1,234,567");
    EXPECT_EQ(view.m_statLeadershipAmount->text(), "999");
    EXPECT_EQ(view.m_statAttackTitle->text(), Term("info_hero_attack"));
    EXPECT_EQ(view.m_statLeadershipTitle->text(), Term("info_hero_command"));
    EXPECT_EQ(view.m_assginTitle->text(), Term("button_deploy"));
    EXPECT_EQ(view.m_changeTitle->text(), Term("button_switch"));
    EXPECT_FALSE(view.m_skillAbilityImage->enabled()) << "no ability";
    EXPECT_FALSE(view.m_skillLeaderImage->enabled()) << "no leader skill";
    EXPECT_TRUE(view.m_skillHeroImage->enabled());
    EXPECT_TRUE(view.m_heroGrade->enabled());
    EXPECT_FALSE(fleetBaloon->GetFrame()->activeSelf()) << "uid 0 has no frame";

    // A job without a row draws nothing: the balloon keeps what it showed.
    auto jobless = std::make_shared<Norvik::Player::PlayerHeroInfo>(*hero);
    jobless->uid = 9100;
    jobless->job = 9999;
    // An attack of 1 tells the two outcomes apart: had this hero been drawn, the amount would read
    // "1" and not "2,500".
    jobless->attack = 1;
    fleetBaloon->UpdateHero(jobless);
    EXPECT_EQ(view.m_statAttackAmount->text(), "2,500");

    // The hero selection replaces the hero: a stored hero with a uid shows the frame.
    PlayerSelect::Instance().Hero.SetValueAndForceNotify(Hero(9005));
    World().Step();
    EXPECT_TRUE(fleetBaloon->GetFrame()->activeSelf());
    const Norvik::Player::PlayerHeroInfoDto dto(Hero(9005));
    EXPECT_EQ(view.m_heroTitle->text(), engine::text::Format("{0} <size=32>Lv{1}</size>", dto.GetName(), dto.GetLevel()));

    // A touch anywhere closes it; the close callback runs once.
    fleetBaloon->OnPointerClick({});
    EXPECT_FALSE(fleetBaloon->gameObject().activeSelf());
    // The touch has already closed the balloon, so this call must not run the callback a second
    // time.
    fleetBaloon->Close();
    EXPECT_EQ(closes, 1);
}

// A switch from the balloon is sent at once; a reply that disbanded ships shows the reclaim first.
TEST_F(HeroInfoBaloonTest, FleetSwitchIsSentAtOnceAndClosesAfterTheDisbandNotice) {
    Build();
    // The selections are set before the balloon is shown and before the subscription below, so the
    // notices counted there come after this set-up.
    PlayerSelect::Instance().Hero.SetValue(Hero(9007));
    PlayerSelect::Instance().Fleet.SetValue(PlayerFleet::Instance().GetInfoOrNull(8004));
    Shown(*fleetBaloon, 9007, 8004, 0);
    auto& view = *fleetBaloon->GetView();
    ASSERT_TRUE(Active(view.m_changeButton));
    int fleetNotices = 0;
    auto subscription = PlayerSelect::Instance().Fleet.SubscribeChanges([&](const PlayerFleet::InfoPtr&) { ++fleetNotices; });
    ASSERT_TRUE(engine::testing::Click(*view.ChangeButton()));
    EXPECT_TRUE(fleetBaloon->IsRequestPending());
    // A second press while the first request is pending; the single logged call below shows that
    // it sent nothing.
    fleetBaloon->OnClick_Hero_AssignOrChangeAtFleet();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(CountMethod("mutation Fleet_AssignHeroTo 100"), 1) << "one press, one call, no confirmation";
    // The fleet's post is looked up by kind "F" and fleet uid; the former commander 9005 no longer
    // holds it.
    EXPECT_EQ(PlayerHero::Instance().GetInfoByAssignId("F", 8004)->uid, 9007);
    EXPECT_GE(fleetNotices, 1);
    EXPECT_TRUE(Toasted(Term("toast_cap_change")));
    // 60 leadership at 40 power a ship keeps 1 of the 5 ships.
    auto* dialog = Dialog();
    ASSERT_TRUE(dialog && dialog->IsShow());
    // 60 / 40 is rounded down to 1 ship, so 5 - 1 = 4 ships are lost and the notice reads -4.
    EXPECT_EQ(dialog->GetSubTitleLabel()->text(), Term("popup_msg_ship_disband_num") + " : -4");
    EXPECT_TRUE(fleetBaloon->gameObject().activeSelf()) << "the balloon waits for the notice";
    EXPECT_EQ(closes, 0);
    // Closing is tied to the notice's OK: before this press the callback has not run, after it the
    // count is 1.
    ASSERT_TRUE(engine::testing::Click(*dialog->GetBtnOk()->Button()));
    World().Step(3);
    EXPECT_FALSE(fleetBaloon->gameObject().activeSelf());
    EXPECT_EQ(closes, 1);
}

TEST_F(HeroInfoBaloonTest, IslandSwitchRepublishesTheIslandAndCloses) {
    Build();
    // Here 9004 governs the island and 9002 is free, so the balloon offers the switch and not the
    // deployment.
    PlayerSelect::Instance().Hero.SetValue(Hero(9002));
    PlayerSelect::Instance().Island.SetValue(PlayerIsland::Instance().GetInfoOrNull(6101));
    Shown(*islandBaloon, 9002, 0, 6101);
    int islandNotices = 0;
    auto subscription = PlayerSelect::Instance().Island.SubscribeChanges([&](const PlayerIsland::InfoPtr&) { ++islandNotices; });
    ASSERT_TRUE(engine::testing::Click(*islandBaloon->GetView()->ChangeButton()));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(CountMethod("mutation Island_AssignHero 100"), 1);
    EXPECT_EQ(PlayerIsland::FindGovernor(6101)->uid, 9002);
    // The switch also frees the former governor, whose status goes back to "N".
    EXPECT_EQ(Hero(9004)->status, "N");
    EXPECT_GE(islandNotices, 1);
    EXPECT_TRUE(Toasted(Term("toast_island_hero_switch")));
    // No ships are involved and no notice holds the balloon open, so it closes as soon as the
    // reply is handled.
    EXPECT_FALSE(islandBaloon->gameObject().activeSelf());
    EXPECT_EQ(closes, 1);
}

// Answers the commander's assignment with status 651. SetUp still adds the roster, so 9002 is free
// and the balloon offers Deploy for 8002.
class HeroInfoBaloonRefusedTest : public HeroInfoBaloonTest {
protected:
    std::string ExtraReplies() const override { return R"({"Fleet_AssignHeroTo": {"status": 651}})"; }
};

TEST_F(HeroInfoBaloonRefusedTest, ARefusalToastsItsStatusAndCloses) {
    Build();
    PlayerSelect::Instance().Hero.SetValue(Hero(9002));
    PlayerSelect::Instance().Fleet.SetValue(PlayerFleet::Instance().GetInfoOrNull(8002));
    Shown(*fleetBaloon, 9002, 8002, 0);
    ASSERT_TRUE(engine::testing::Click(*fleetBaloon->GetView()->AssginButton()));
    ASSERT_TRUE(Settled());
    // The expected toast is made from the number by the same helper that turns statuses into text,
    // so the wording is not fixed here.
    EXPECT_TRUE(Toasted(Norvik::Network::HttpStatusUtil::ToStr(static_cast<Norvik::Network::HttpStatusCode>(651))));
    // The stores are left alone: fleet 8002 still has no commander.
    EXPECT_EQ(PlayerHero::Instance().GetInfoByAssignId("F", 8002), nullptr);
    EXPECT_FALSE(fleetBaloon->gameObject().activeSelf());
    // A refusal closes the balloon as a success does, and the callback runs once here too.
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(fleetBaloon->IsRequestPending());
}

} // namespace
} // namespace boottest

// The battle HUD on the manual clock: the start banner and the info bar's opening, the totals, the turn
// information, and the fleet cards' reactions to their records' triggers.
#include "BattleFixture.h"

#include "battle/WarBattleFleetOwn.h"
#include "battle/WarBattleHud.h"
#include "battle/WarBattleInfo.h"
#include "data/InfoTermTable.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/input/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiShineEffects.h"

namespace battletest {
namespace {

using Colors = WarBattleCardColors;

// Writes one fleet as the JSON the record reader takes. The fixed reloadMax of 2 means a reloadCur
// of 1 is half a reload, and the ship count passed here is the full gauge that later losses are
// measured against.
std::string Fleet(long long id, int ships, int range = 400, int pos = 0) {
    return "{\"fleetId\":" + std::to_string(id) + ",\"fleetGrade\":11,\"shipNumber\":" + std::to_string(ships) +
           ",\"range\":" + std::to_string(range) + ",\"heroImageId\":1011,\"weaponKind\":1001,\"reloadCur\":0,\"reloadMax\":2}";
}

// Every test starts from the same battle: my side has fleets of 10, 0 and 5 ships, the enemy one
// fleet of 8, and the info bar is closed. Time moves only through world.Step and world.Advance, so
// the expected values hold at exact moments.
struct WarBattleHudTest : BattleFixture {
    WarBattleHUD* hud = nullptr;
    engine::Camera* camera = nullptr;

    WarBattleHudTest() {
        InfoTermTable::SetTerms({{"msg_battle_start", "Battle start!"}});
        auto& cam = scene->CreateObject("Camera");
        cam.SetTag("MainCamera");
        camera = &cam.AddComponent<engine::Camera>();
        auto& canvas = scene->CreateUIObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        hud = &WarBattleHUD::Build(*scene, canvas);
        // My total is 10 + 0 + 5 = 15. Fleet 2 has no ships, so card numbers and record positions
        // part from here on: Card(1) shows fleet 3, which is Rx(2). The record has to be applied
        // before the SetData calls below, which hand its lists to the cards.
        ApplyRecord("[" + Fleet(1, 10, 400) + "," + Fleet(2, 0) + "," + Fleet(3, 5, 1200) + "]", "[" + Fleet(11, 8) + "]", "[]");
        auto& b = Player::PlayerWarBattle::Instance();
        hud->MyHeroOwn()->SetData(EmpireSideKind::Arvon, b.MyRxFleetList());
        hud->EnemyHeroOwn()->SetData(EmpireSideKind::Tessal, b.EnemyRxFleetList());
        // The markup in the name is deliberate: the banner test checks that it reaches the label
        // escaped.
        hud->Info()->SetData(1, "<b>Me</b>", 2, "Them");
        // Closed at the start, so that a test can see the bar open, either by the banner's event
        // or by its own Show call.
        hud->Info()->Close();
        world.Step();
    }

    // The index counts cards, which skip fleets without ships; Rx below counts positions in the
    // record, empty fleets included.
    WarBattleFleetOne& Card(int i) { return *hud->MyHeroOwn()->GetOne(i); }
    WarBattleFleetOneView& View(int i) { return *Card(i).View(); }
    Player::PlayerWarBattle::RxFleetPtr Rx(int i) { return Player::PlayerWarBattle::Instance().MyRxFleetList()[static_cast<size_t>(i)]; }
    // Changes the shared record in place and sets the same pointer again. As the pointer itself
    // does not change, the forced notification is what makes the cards look at the record. They
    // react inside this call, so tests can check triggers and gauges straight after it without
    // advancing the clock.
    static void Notify(const Player::PlayerWarBattle::RxFleetPtr& rx, const std::function<void(Player::PlayerWarBattleFleet&)>& change) {
        change(*rx->Value());
        rx->SetValueAndForceNotify(rx->Value());
    }
    // Supplies a one-second animation whose two events mark when the banner text appears (0.3 s)
    // and disappears (0.8 s). The ASSERT leaves only this helper when parsing fails; the calling
    // test would carry on.
    void GiveBannerSkeleton() {
        auto data = engine::SkeletonData::FromJson(R"({"name":"fx_battle_start","bones":[{"name":"root"}],"skins":["default"],
            "events":{"text_on":{},"text_off":{}},
            "animations":{"msg_on":{"duration":1.0,"events":[{"time":0.3,"name":"text_on"},{"time":0.8,"name":"text_off"}]}}})");
        ASSERT_TRUE(data);
        hud->BattleStart()->SetSkeletonData(data);
        hud->BattleStart()->Initialize(true);
    }
};

TEST_F(WarBattleHudTest, FleetsWithoutShipsGetNoCardAndSpareCardsStayEmpty) {
    EXPECT_EQ(Card(0).Fleet()->fleetId, 1);
    EXPECT_EQ(Card(1).Fleet()->fleetId, 3);
    for (int i = 2; i < 5; ++i) {
        EXPECT_EQ(Card(i).Fleet(), nullptr);
        EXPECT_FALSE(Card(i).gameObject().activeSelf());
    }
    EXPECT_FALSE(Card(0).gameObject().activeSelf());   // the entrance shows cards one by one
    EXPECT_EQ(View(0).m_slotNumber.Get()->text(), "1");
    EXPECT_EQ(View(0).m_rangeNumber.Get()->text(), "400m");
    EXPECT_FLOAT_EQ(View(0).m_shipGageCur.Get()->fillAmount(), 1);
    // With reloadCur at 0 there is no reload to show.
    EXPECT_FALSE(View(0).ReloadVisible());
}

TEST_F(WarBattleHudTest, ALossDropsTheGaugeAtOnceAndTheRedEffectFollows) {
    // 6 of the 10 starting ships are left, so the current gauge stands at 0.6 as soon as the
    // notification returns.
    Notify(Rx(0), [](auto& f) {
        f.shipNumber = 6;
        f.local_trigger_destory = true;
    });
    auto& v = View(0);
    // The card clears a trigger once it has handled it, so the next notification does not play the
    // same reaction again.
    EXPECT_FALSE(Rx(0)->Value()->local_trigger_destory);
    EXPECT_FLOAT_EQ(v.m_shipGageCur.Get()->fillAmount(), 0.6f);
    EXPECT_EQ(v.m_shipGageFx.Get()->color(), Colors::Red());
    // The two checks bracket the delay: the effect gauge has not moved after 0.45 s and has
    // arrived by 0.9 s.
    world.Advance(0.45);
    EXPECT_FLOAT_EQ(v.m_shipGageFx.Get()->fillAmount(), 1);
    world.Advance(0.45);
    EXPECT_FLOAT_EQ(v.m_shipGageFx.Get()->fillAmount(), 0.6f);

    // A gain: the effect gauge jumps green, the current gauge follows.
    Notify(Rx(0), [](auto& f) {
        // From 6 to 8 ships, so the gauges swap roles: the effect gauge is at 0.8 at once while
        // the current gauge waits at 0.6 and arrives by 0.9 s. The portrait is enlarged to 1.2 at
        // the start and is back to 1 by the same time.
        f.shipNumber = 8;
        f.local_trigger_revive = true;
    });
    EXPECT_EQ(v.m_shipGageFx.Get()->color(), Colors::Green());
    EXPECT_FLOAT_EQ(v.m_shipGageFx.Get()->fillAmount(), 0.8f);
    EXPECT_FLOAT_EQ(v.m_shipGageCur.Get()->fillAmount(), 0.6f);
    EXPECT_FLOAT_EQ(v.HeroRectTrans()->localScale().x, 1.2f);
    world.Advance(0.45);
    EXPECT_FLOAT_EQ(v.m_shipGageCur.Get()->fillAmount(), 0.6f);
    world.Advance(0.45);
    EXPECT_FLOAT_EQ(v.m_shipGageCur.Get()->fillAmount(), 0.8f);
    EXPECT_FLOAT_EQ(v.HeroRectTrans()->localScale().x, 1.0f);
}

TEST_F(WarBattleHudTest, DamageFlashesRedAndAMissYellowThenFades) {
    auto* flash = Card(0).m_fxDamage.Get()->GetComponent<engine::Image>();
    struct Case {
        const char* name;
        // A pointer to the trigger's field lets one loop set and check a different flag for each
        // case.
        bool Player::PlayerWarBattleFleet::*trigger;
        engine::Color colour;
    };
    // Both cases run on the same card, so the second also shows that a flash which has faded out
    // and been disabled is enabled again with its full colour.
    for (const Case& c : {Case{"damage", &Player::PlayerWarBattleFleet::local_trigger_damage, Colors::Red()},
                          Case{"miss", &Player::PlayerWarBattleFleet::local_trigger_miss, Colors::Yellow()}}) {
        SCOPED_TRACE(c.name);
        Notify(Rx(0), [&](auto& f) { f.*c.trigger = true; });
        EXPECT_FALSE((*Rx(0)->Value()).*c.trigger);
        EXPECT_TRUE(flash->enabled());
        EXPECT_EQ(flash->color(), c.colour);
        world.Advance(0.6);
        EXPECT_FALSE(flash->enabled());
        EXPECT_FLOAT_EQ(flash->color().a, 0);
    }
}

TEST_F(WarBattleHudTest, AWipedOutCardIgnoresLaterTriggersAndGreysAfterOnePointEightSeconds) {
    // Cards start inactive, and activeInHierarchy below can only become true under an active card.
    Card(0).Show();
    // Both triggers travel in one announcement. The wipe-out marks the card as destroyed, yet the
    // damage trigger beside it is still handled and cleared.
    Notify(Rx(0), [](auto& f) {
        f.shipNumber = 0;
        f.local_trigger_destory_all = true;
        f.local_trigger_damage = true;
    });
    auto& card = Card(0);
    EXPECT_TRUE(card.IsDestoryed());
    EXPECT_TRUE(Rx(0)->Value()->local_trigger_destory_all);   // left set for the fleet
    EXPECT_FALSE(Rx(0)->Value()->local_trigger_damage);       // the same announcement's later triggers still run
    EXPECT_FLOAT_EQ(View(0).m_shipGageCur.Get()->fillAmount(), 0);
    Notify(Rx(0), [](auto& f) { f.local_trigger_miss = true; });
    EXPECT_TRUE(Rx(0)->Value()->local_trigger_miss);   // ignored from now on
    // The dead-hero marker is the hero's own portrait, darkened over the portrait once the card greys.
    const auto* deadPortrait = View(0).m_heroIconDead.Get();
    ASSERT_NE(deadPortrait, nullptr);
    const auto* portrait = View(0).m_heroIcon.Get();
    // Portrait and marker are compared with each other instead of with a fixed sprite, so the
    // check holds whether or not a portrait image is loaded.
    EXPECT_EQ(deadPortrait->enabled(), portrait->enabled());
    EXPECT_EQ(deadPortrait->sprite() != nullptr, portrait->sprite() != nullptr);
    if (portrait->sprite() && deadPortrait->sprite()) { EXPECT_EQ(deadPortrait->sprite()->name, portrait->sprite()->name); }
    // 1.7 s and then 1.9 s lie on either side of the 1.8 s delay: first no marker and no grey
    // material, then both.
    world.Advance(1.7);
    EXPECT_FALSE(card.m_deadHeroIcon.Get()->activeSelf());
    EXPECT_FALSE(deadPortrait->gameObject().activeInHierarchy());
    EXPECT_EQ(View(0).m_slotNumber.Get()->material(), nullptr);
    world.Advance(0.2);
    EXPECT_TRUE(card.m_deadHeroIcon.Get()->activeSelf());
    EXPECT_TRUE(deadPortrait->gameObject().activeInHierarchy());
    EXPECT_EQ(deadPortrait->material(), card.m_matGrayscale);
    EXPECT_EQ(View(0).m_slotNumber.Get()->material(), card.m_matGrayscale);
    EXPECT_EQ(View(0).m_background.Get()->material(), card.m_matGrayscale);
    // No more distance updates either.
    const float before = View(0).m_rangeSlider.Get()->value();
    // A living card with range 400 would stand at 800 for a distance of 300, so an unchanged value
    // shows that the update was passed over.
    hud->Distance(300);
    EXPECT_EQ(View(0).m_rangeSlider.Get()->value(), before);
}

TEST_F(WarBattleHudTest, OnlyTheShieldBuffShowsOnTheCard) {
    auto* shield = Card(0).m_heroShield.Get();
    // Buff 12 is handled like any other but has no picture on the card, so the shield stays
    // hidden.
    Notify(Rx(0), [](auto& f) {
        f.local_buff_type = 12;
        f.local_buff_type_list = {12};
        f.local_trigger_buff = true;
    });
    EXPECT_FALSE(shield->gameObject().activeSelf());
    Notify(Rx(0), [](auto& f) {
        f.local_buff_type = 71;
        f.local_buff_type_list = {12, 71};
        f.local_trigger_buff = true;
    });
    EXPECT_TRUE(shield->gameObject().activeSelf());
    EXPECT_TRUE(shield->IsPlaying());
    // The type still says 71 but the list no longer holds it, and the shield goes away: the list
    // decides what is shown, not the type of the latest buff.
    Notify(Rx(0), [](auto& f) {
        f.local_buff_type = 71;
        f.local_buff_type_list = {12};
        f.local_trigger_buff = true;
    });
    EXPECT_FALSE(shield->gameObject().activeSelf());
    EXPECT_FALSE(shield->IsPlaying());
}

TEST_F(WarBattleHudTest, TheRangeBarTurnsYellowWithinRange) {
    struct Case {
        int card, distance;
        bool yellow;
        float slider;
    };
    // Card 0 has range 400 (slider 0..800), card 1 range 1200 (always in range).
    for (const Case& c : {Case{0, 1200, false, 0}, Case{0, 401, false, 799}, Case{0, 400, true, 800}, Case{0, 250, true, 800},
                          Case{1, 1200, true, 0}, Case{1, 900, true, 0}}) {
        SCOPED_TRACE(std::to_string(c.card) + " at " + std::to_string(c.distance));
        // The slider holds 1200 minus the distance, capped at 1200 minus the card's range. For
        // range 400, a distance of 401 gives 799 and is still white, 400 gives 800 and turns
        // yellow, and 250 stays at the cap. For range 1200 the cap is 0, so the slider never
        // moves.
        hud->Distance(c.distance);
        EXPECT_EQ(View(c.card).m_rangeFill.Get()->color(), c.yellow ? Colors::Yellow() : Colors::White());
        EXPECT_FLOAT_EQ(View(c.card).m_rangeSlider.Get()->value(), c.slider);
    }
    // The label keeps the distance of the last case in the loop.
    EXPECT_EQ(hud->m_distance.Get()->text(), "900m");
}

TEST_F(WarBattleHudTest, ReloadAndSkillReactions) {
    // Reload and skill arrive in one notification and both are handled. A reloadCur of 1 out of 2
    // fills the overlay to one half, which it has reached after 0.3 s.
    Notify(Rx(0), [](auto& f) {
        f.reloadCur = 1;
        f.local_trigger_reload = true;
        f.local_skill_id = 0;
        f.local_trigger_skill = true;
    });
    EXPECT_TRUE(View(0).ReloadVisible());
    EXPECT_EQ(Card(0).m_heroShiny.Get()->PlayCount(), 1);
    EXPECT_EQ(Card(0).m_skillShiny.Get()->PlayCount(), 1);   // skill 0 is the card's own key
    world.Advance(0.3);
    EXPECT_FLOAT_EQ(View(0).ReloadFillAmount(), 0.5f);
    Notify(Rx(0), [](auto& f) {
        f.reloadCur = 0;
        f.local_trigger_reload = true;
        // Skill 99 does not belong to this card, so the skill shine stays at one play. The reload
        // overlay runs back to 0 and is hidden when it is done.
        f.local_skill_id = 99;
        f.local_trigger_skill = true;
    });
    world.Advance(0.3);
    EXPECT_FALSE(View(0).ReloadVisible());
    EXPECT_FLOAT_EQ(View(0).ReloadFillAmount(), 0);
    EXPECT_EQ(Card(0).m_skillShiny.Get()->PlayCount(), 1);
}

TEST_F(WarBattleHudTest, TheBannerBouncesInShakesTheCameraAndOpensTheInfoBarAtItsEvent) {
    // Needed before the routine starts, because the text and the info bar wait for this
    // animation's events.
    GiveBannerSkeleton();
    auto* banner = hud->BattleStart();
    auto* info = hud->Info();
    auto* view = hud->InfoView();
    auto run = hud->StartRoutine(hud->DoBattleStart());
    world.Step();
    EXPECT_TRUE(banner->gameObject().activeSelf());
    EXPECT_EQ(hud->m_battleStartText.Get()->text(), "");
    world.Advance(0.3);
    EXPECT_GT(banner->transform().localScale().x, 1.0f);
    EXPECT_EQ(camera->transform().localEulerAngles(), (engine::Vector3{0, 0, 0}));
    world.Advance(0.08);   // inside the shake, 0.35 to 0.45 s
    EXPECT_NE(camera->transform().localEulerAngles(), (engine::Vector3{0, 0, 0}));
    // The clock is now at about 0.58 s: the bounce has settled at scale 1, but "text_on" has not
    // fired, so the info bar is still closed.
    world.Advance(0.2);
    EXPECT_FLOAT_EQ(banner->transform().localScale().x, 1.0f);
    EXPECT_FALSE(info->gameObject().activeSelf());
    world.Advance(0.3);   // the animation's "text_on" at 0.3 s
    EXPECT_TRUE(info->gameObject().activeSelf());
    EXPECT_EQ(hud->m_battleStartText.Get()->text(), "Battle start!");
    EXPECT_FALSE(view->m_my.name.Get()->enabled());
    // "text_off" comes 0.5 s after "text_on", so this advance is sure to pass it and the text is
    // empty again.
    world.Advance(0.5);
    EXPECT_EQ(hud->m_battleStartText.Get()->text(), "");
    world.Advance(0.3);
    EXPECT_FALSE(run.IsRunning());
    EXPECT_FALSE(banner->gameObject().activeSelf());
    // The opening counts end 1 s after "text_on"; the names appear after their emblems pop.
    world.Advance(0.5);
    EXPECT_EQ(view->m_my.fleetAmount.Get()->text(), "15");
    EXPECT_EQ(view->m_enemy.fleetAmount.Get()->text(), "8");
    EXPECT_EQ(view->m_turnCount.Get()->text(), "<size=35>50</size>\n<size=20>/50</size>");
    EXPECT_TRUE(view->m_my.name.Get()->enabled());
    // The name must appear as typed, tags included, and not be drawn in bold.
    EXPECT_EQ(view->m_my.name.Get()->text(), engine::ui::EscapeRichText("<b>Me</b>"));
    EXPECT_FLOAT_EQ(view->m_my.icon.Get()->transform().localScale().x, 1);
}

TEST_F(WarBattleHudTest, TotalsFollowTheRecordWithTheEffectGaugeHalfASecondBehind) {
    auto* info = hud->Info();
    auto* view = hud->InfoView();
    info->Show();
    // The opening count takes 1 s, so 1.1 s is enough for it to finish.
    world.Advance(1.1);
    EXPECT_EQ(info->MyStartAmount(), 15);
    EXPECT_FLOAT_EQ(view->m_my.gageCur.Get()->fillAmount(), 1);
    info->Show();   // a second opening starts from the record again
    world.Advance(1.1);
    EXPECT_EQ(info->MyStartAmount(), 15);

    // Written without a notification: the info bar sums the record itself when UpdateHealBar is
    // called. 4 + 0 + 5 = 9, and 9 of the 15 starting ships is a fill of 0.6.
    Rx(0)->Value()->shipNumber = 4;   // 15 -> 9
    info->UpdateHealBar();
    // Just past the one-second count: the number and the current gauge have arrived, while the
    // effect gauge is still on its way down.
    world.Advance(1.02);
    EXPECT_EQ(view->m_my.fleetAmount.Get()->text(), "9");
    EXPECT_EQ(info->MyFillBar(), 9);
    EXPECT_FLOAT_EQ(view->m_my.gageCur.Get()->fillAmount(), 0.6f);
    EXPECT_GT(view->m_my.gageFx.Get()->fillAmount(), 0.6f);
    world.Advance(0.85);
    EXPECT_FLOAT_EQ(view->m_my.gageFx.Get()->fillAmount(), 0.6f);

    // Two updates half a second apart: both counts run, the later ends last on the newer sum.
    Rx(0)->Value()->shipNumber = 2;   // 9 -> 7
    info->UpdateHealBar();
    world.Advance(0.5);
    Rx(2)->Value()->shipNumber = 1;   // 7 -> 3
    info->UpdateHealBar();
    // 1.1 s after the first update and 0.6 s after the second, the second count is still running,
    // so the bar cannot have reached 3 yet. Another 0.5 s lets it finish.
    world.Advance(0.6);
    EXPECT_NE(info->MyFillBar(), 3);
    world.Advance(0.5);
    EXPECT_EQ(info->MyFillBar(), 3);
    EXPECT_EQ(view->m_my.fleetAmount.Get()->text(), "3");
}

TEST_F(WarBattleHudTest, ASideThatStartsWithoutShipsShowsEmptyGauges) {
    // Replaces the constructor's record. Show takes its starting amount from the record, here 0,
    // and the gauges must come out empty although there is no total to take a share of.
    ApplyRecord("[" + Fleet(1, 0) + "]", "[" + Fleet(11, 8) + "]", "[]");
    auto* info = hud->Info();
    info->Show();
    world.Advance(1.9);   // the effect gauge settles 0.8 s after the count's last step
    EXPECT_EQ(hud->InfoView()->m_my.fleetAmount.Get()->text(), "0");
    EXPECT_FLOAT_EQ(hud->InfoView()->m_my.gageCur.Get()->fillAmount(), 0);
    EXPECT_FLOAT_EQ(hud->InfoView()->m_my.gageFx.Get()->fillAmount(), 0);
}

TEST_F(WarBattleHudTest, TurnInformationRedrawsTheCounterAndTheDistance) {
    hud->Init();
    EXPECT_FALSE(hud->m_distance.Get()->gameObject().activeSelf());
    hud->SetDistanceActive(true);
    EXPECT_TRUE(hud->DistanceActive());
    EXPECT_TRUE(hud->m_distance.Get()->gameObject().activeSelf());
    EXPECT_TRUE(hud->m_leftDistance.Get()->gameObject().activeSelf());
    EXPECT_TRUE(hud->m_rightDistance.Get()->gameObject().activeSelf());
    // A second Init hides the distance labels again, so a new battle does not begin with those of
    // the last one.
    hud->Init();
    EXPECT_FALSE(hud->m_rightDistance.Get()->gameObject().activeSelf());
    auto& rx = Player::PlayerWarBattle::Instance().RxTurnInfo();
    // Distance 800, 50 turns at most, turn 7. One notification redraws the counter and the
    // distance label and also passes the distance to the cards: 800 is beyond card 0's range of
    // 400, so its bar is white.
    auto turn = std::make_shared<Player::PlayerWarBattleTurnInfo>(Player::PlayerWarBattleTurnInfo{800, 50, 7});
    rx.SetValueAndForceNotify(turn);
    EXPECT_EQ(hud->InfoView()->m_turnCount.Get()->text(), "<size=35>7</size>\n<size=20>/50</size>");
    EXPECT_EQ(hud->m_distance.Get()->text(), "800m");
    EXPECT_EQ(View(0).m_rangeFill.Get()->color(), Colors::White());
    hud->ControlActive(false);   // no control panel in this layout: nothing happens
}

} // namespace
} // namespace battletest

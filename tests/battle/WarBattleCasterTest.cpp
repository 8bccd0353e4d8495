/*
 * Plays small and large cut-ins on a stepped clock and checks when hero, icon, voice and sound
 * appear, when the play ends and where the borrowed figure goes. Small cut-ins are ready as soon
 * as Prepare returns; large ones first wait for a figure from the pool, fall back to the aide, or
 * go on with neither. Play then starts the animation, whose events call the track script's
 * methods, and the end hides the cut-in and gives the figure back. The last group calls those
 * script methods directly, without Play, to time each fade alone.
 */
#include "CasterFixture.h"

#include "battle/WarBattle.h"

#include <cmath>

namespace castertest {
namespace {

constexpr int kSkill = 7001;

engine::Color IconColor(WarBattleCasterSmall& small) { return small.Parts().skillIcon->color(); }

TEST_F(CasterTest, SmallCutInFadesItsIconSpeaksAndEndsOnceOnItsLowerLayer) {
    auto& small = MakeSmall();
    // Zeroed after the cut-in is built, so that the count covers only what the play itself does.
    smallProbe->disables = 0;
    small.Prepare(true, 1013, kSkill, 3);
    EXPECT_TRUE(small.IsPrepared()) << "prepared within the call";
    EXPECT_TRUE(small.Parts().skillRarity->activeSelf());
    // Preparing again before a play replaces the first preparation, here switching the rarity mark
    // off.
    small.Prepare(false, 1013, kSkill, 3);
    EXPECT_FALSE(small.Parts().skillRarity->activeSelf());

    small.Play();
    EXPECT_TRUE(small.IsPlaying());
    EXPECT_TRUE(small.gameObject().activeSelf());
    EXPECT_TRUE(SfxManager::IsPlaying(SfxKind::skill_small));
    EXPECT_FALSE(small.Parts().heroRoot->activeSelf());
    EXPECT_FALSE(small.Parts().skillIconRoot->activeSelf());
    EXPECT_EQ(IconColor(small).a, 0);

    world.Advance(0.3);   // hero in at 0.2 s
    EXPECT_TRUE(small.Parts().heroRoot->activeSelf());
    EXPECT_FALSE(small.Parts().skillIconRoot->activeSelf());
    world.Advance(0.2);   // icon fade-in from 0.4 s for 0.2 s
    EXPECT_TRUE(small.Parts().skillIconRoot->activeSelf());
    EXPECT_GT(IconColor(small).a, 0);
    EXPECT_LT(IconColor(small).a, 1);
    EXPECT_EQ(Voice(), "") << "the voice waits for the fade-in's end";
    world.Advance(0.2);
    EXPECT_FLOAT_EQ(IconColor(small).a, 1);
    EXPECT_EQ(Voice(), "h_touch") << "grade 3: an Interactive line";

    // The fade-out goes from 1 to 0 whatever alpha the icon had.
    world.Advance(0.55);   // 1.25 s
    auto* icon = small.Parts().skillIcon.Get();
    // A fade that started from this 0.3 could never be above 0.5 at the next check; only one that
    // starts from 1 can.
    icon->SetColor({1, 1, 1, 0.3f});
    world.Advance(0.2);    // 1.45 s
    EXPECT_GT(IconColor(small).a, 0.5f);
    world.Advance(0.3);
    EXPECT_FLOAT_EQ(IconColor(small).a, 0);

    world.Advance(0.2);    // 1.95 s
    EXPECT_TRUE(small.IsPlaying());
    world.Advance(0.1);
    EXPECT_FALSE(small.IsPlaying());
    EXPECT_FALSE(small.gameObject().activeSelf());
    EXPECT_EQ(smallProbe->disables, 1);
    world.Advance(2);
    EXPECT_EQ(smallProbe->disables, 1) << "the end runs once";
    EXPECT_FALSE(small.Parts().heroRoot->activeSelf()) << "hidden again with the cut-in";
}

TEST_F(CasterTest, ASmallCutInWhoseLowerLayerNeverCompletesEndsAtTheAnimationsLength) {
    // Both ways in which the lower layer cannot report its end. The cut-in must then stop by the
    // animation's length: still playing at 1.9 s, ended at 2.05 s, and disabled exactly once.
    for (bool lowerData : {false, true}) {
        SCOPED_TRACE(lowerData ? "a frozen lower layer" : "a lower layer without a skeleton");
        auto& small = MakeSmall(lowerData);
        if (lowerData) small.Parts().sgLower->freeze = true;
        smallProbe->disables = 0;
        small.Prepare(false, 1013, kSkill, 1);
        small.Play();
        world.Advance(1.9);
        EXPECT_TRUE(small.IsPlaying());
        world.Advance(0.15);
        EXPECT_FALSE(small.IsPlaying());
        EXPECT_EQ(smallProbe->disables, 1);
        // Each pass builds its own cut-in, so the old one is removed and a frame is run before the
        // next is made.
        engine::Destroy(&small.gameObject());
        world.Step();
    }
}

TEST_F(CasterTest, TheVoiceIsAnNpcShowLineOrAHeroLineByGrade) {
    auto& small = MakeSmall();
    // The hero lines change between 1014 and 1015: the lower two ids give the touch line, the
    // upper two the skill line.
    const std::pair<int, const char*> cases[] = {{801, "n_show"}, {1013, "h_touch"}, {1014, "h_touch"}, {1015, "h_skill"}, {1016, "h_skill"}};
    for (const auto& [id, voice] : cases) {
        SCOPED_TRACE(id);
        // Neighbouring cases expect the same line, so a voice still set from the case before would
        // hide one that was never played.
        VoiceManager::Stop();
        small.PlayVoice(id);
        EXPECT_EQ(Voice(), voice);
    }
}

TEST_F(CasterTest, TheFirstLargeCutInThatListsTheSkillServesIt) {
    // Skill 7 is in the first two lists and tests the order, 9 is only in the second, and the
    // third cut-in has no list, which must match nothing, not even 0.
    std::vector<WarBattleCasterLarge*> larges{&MakeLarge(1, 1, std::vector<int>{5, 7}), &MakeLarge(2, 2, std::vector<int>{7, 9}),
                                             &MakeLarge(3, 3, std::nullopt)};
    auto first = [&](int skillId) -> int {
        for (auto* large : larges)
            if (large->ExitsSkillIds(skillId)) return large->Id();
        return 0;
    };
    EXPECT_EQ(first(7), 1);
    EXPECT_EQ(first(9), 2);
    EXPECT_EQ(first(3), 0);
    for (int id : {0, 3, 5, 7, 9}) EXPECT_FALSE(larges[2]->ExitsSkillIds(id)) << "no list: " << id;
}

TEST_F(CasterTest, ALargeCutInBorrowsAPoolFigureForOnePassAndReturnsItWhite) {
    // The last two arguments are the lengths of the entrance and exit fades. The exit starts at
    // 2.2 s and would run until 3.7 s, past the 3 s pass, so the play ends in the middle of it.
    auto& large = MakeLarge(1, 1, std::vector<int>{kSkill}, 0.5f, 1.5f);
    large.Prepare(true, 1016, kSkill, 2);
    EXPECT_FALSE(large.IsPrepared()) << "the figure comes later";
    ASSERT_TRUE(world.RunUntil([&] { return large.IsPrepared(); }, 30));
    HeroSingle* figure = large.HeroSingle();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->GetId(), 1016);
    EXPECT_EQ(figure->gameObject().parent(), large.Parts().heroRoot.Get());
    EXPECT_TRUE(figure->gameObject().activeSelf());
    EXPECT_TRUE(large.Parts().skillRarity->activeSelf());

    large.Play();
    EXPECT_TRUE(large.IsPlaying());
    EXPECT_TRUE(SfxManager::IsPlaying(SfxKind::skill_large_01));
    EXPECT_FALSE(large.Parts().heroRoot->activeSelf()) << "activation hides the hero";
    world.Advance(0.45);   // Ch_In at 0.3 s, entrance from black over 0.5 s
    EXPECT_TRUE(large.Parts().heroRoot->activeSelf());
    // About 0.15 s into a 0.5 s fade. It goes from transparent black to white, so all four
    // channels grow together and red, green and blue must equal alpha.
    const engine::Color in = figure->GetColor();
    EXPECT_GT(in.a, 0);
    EXPECT_LT(in.a, 1);
    EXPECT_FLOAT_EQ(in.r, in.a);
    EXPECT_FLOAT_EQ(in.g, in.a);
    EXPECT_FLOAT_EQ(in.b, in.a);
    EXPECT_EQ(Voice(), "");
    world.Advance(0.45);
    EXPECT_EQ(figure->GetColor(), engine::Color::White());
    EXPECT_EQ(Voice(), "h_skill") << "grade 6: a Skill line at the fade-in's end";

    world.Advance(1.5);    // 2.4 s: the exit fade started at 2.2 s and runs 1.5 s
    EXPECT_LT(figure->GetColor().a, 1);
    world.Advance(0.5);    // 2.9 s
    EXPECT_TRUE(large.IsPlaying()) << "the animation loops, one pass is 3 s";
    world.Advance(0.15);
    EXPECT_FALSE(large.IsPlaying()) << "the end does not wait for the exit fade";
    EXPECT_FALSE(large.gameObject().activeSelf());
    EXPECT_EQ(large.HeroSingle(), nullptr);
    // The figure was half faded when the play ended; it must be white again before the pool can
    // hand it to someone else.
    EXPECT_EQ(figure->GetColor(), engine::Color::White());
    EXPECT_TRUE(InPool(*pool, &figure->gameObject()));
    // Runs to about 4.05 s, beyond the 3.7 s at which the exit fade ends, to show that its
    // remaining steps no longer touch the returned figure.
    world.Advance(1);      // the exit fade ends: no figure held, the colour stays
    EXPECT_EQ(figure->GetColor(), engine::Color::White());
    EXPECT_FALSE(large.Parts().heroRoot->activeSelf());
    large.ReleaseHeroSingle();   // nothing held: nothing happens
}

TEST_F(CasterTest, TheAideIsLentWhenThePoolGivesNoFigureAndGoesBackThroughItsReturn) {
    AideSingle* aide = MakeAide();
    ASSERT_NE(aide, nullptr);
    auto& large = MakeLarge(1, 3, std::vector<int>{kSkill});
    // The pool gives no figure for 1055, which is what makes the cut-in turn to the aide.
    large.Prepare(false, 1055, kSkill, 1);
    ASSERT_TRUE(world.RunUntil([&] { return large.IsPrepared(); }, 30));
    EXPECT_EQ(large.HeroSingle(), aide);
    EXPECT_EQ(aide->gameObject().parent(), large.Parts().heroRoot.Get());
    EXPECT_FALSE(large.Parts().skillRarity->activeSelf());
    large.Play();
    EXPECT_TRUE(SfxManager::IsPlaying(SfxKind::skill_large_03));
    ASSERT_TRUE(world.RunUntil([&] { return !large.IsPlaying(); }, 200));
    EXPECT_EQ(large.HeroSingle(), nullptr);
    EXPECT_TRUE(InPool(*pool, &aide->gameObject())) << "AideSingle::Return(false) parks it in the pool";
    EXPECT_FALSE(aide->gameObject().activeSelf());
    EXPECT_EQ(aide->GetColor(), engine::Color::White());
    // The aide is only lent: after its return it is parked in the pool but is still the current
    // one.
    EXPECT_EQ(AideSingle::Current(), aide);
}

// A battle scene going away mid cut-in disables its driver first: the borrowed figure and the lent aide
// go back then, not with the destroyed cut-in.
TEST_F(CasterTest, DisablingTheDriverMidCutInReturnsTheBorrowedFigureAndTheLentAide) {
    AideSingle* aide = MakeAide();
    ASSERT_NE(aide, nullptr);
    auto& borrowing = MakeLarge(1, 1, std::vector<int>{kSkill});
    auto& lent = MakeLarge(2, 3, std::vector<int>{kSkill + 1});
    borrowing.Prepare(false, 1016, kSkill, 1);
    lent.Prepare(false, 1055, kSkill + 1, 1);
    ASSERT_TRUE(world.RunUntil([&] { return borrowing.IsPrepared() && lent.IsPrepared(); }, 30));
    HeroSingle* figure = borrowing.HeroSingle();
    ASSERT_NE(figure, nullptr);
    ASSERT_EQ(lent.HeroSingle(), aide);
    auto& driverGo = scene->CreateObject("Battle");
    auto& driver = driverGo.AddComponent<War::WarBattle>();
    // The driver has to know both cut-ins, as it is the driver's disabling, not theirs, that gives
    // the figures back.
    driver.SetCasters(nullptr, {&borrowing, &lent}, nullptr);
    world.Step();
    borrowing.Play();
    lent.Play();
    world.Advance(0.5);
    ASSERT_TRUE(borrowing.IsPlaying() && lent.IsPlaying());
    // Shows that the figure is really out on loan, so that finding it in the pool afterwards
    // proves a return.
    ASSERT_FALSE(InPool(*pool, &figure->gameObject()));

    // No frame runs between this and the checks, so the figures must go back within the call.
    driverGo.SetActive(false);
    EXPECT_EQ(borrowing.HeroSingle(), nullptr);
    EXPECT_EQ(lent.HeroSingle(), nullptr);
    EXPECT_TRUE(InPool(*pool, &figure->gameObject()));
    EXPECT_TRUE(InPool(*pool, &aide->gameObject()));
    EXPECT_EQ(AideSingle::Current(), aide);
}

TEST_F(CasterTest, WithoutFigureOrAideTheLargeCutInPlaysWithoutOne) {
    // With an aide present the cut-in would borrow it and this case would not be reached.
    ASSERT_EQ(AideSingle::Current(), nullptr);
    auto& large = MakeLarge(1, 1, std::vector<int>{kSkill});
    large.Prepare(false, 1055, kSkill, 1);
    ASSERT_TRUE(world.RunUntil([&] { return large.IsPrepared(); }, 30)) << "no cut-in waits forever";
    EXPECT_EQ(large.HeroSingle(), nullptr);
    large.Play();
    world.Advance(0.4);
    EXPECT_TRUE(large.Parts().heroRoot->activeSelf());
    world.Advance(0.5);
    EXPECT_EQ(Voice(), "h_skill") << "the voice plays without a figure";
    world.Advance(2.0);
    EXPECT_TRUE(large.IsPlaying());
    world.Advance(0.15);
    EXPECT_FALSE(large.IsPlaying());
}

TEST_F(CasterTest, AFigureThatArrivesAfterTheBattleReleasedTheCutInGoesBackToThePool) {
    auto& large = MakeLarge(1, 1, std::vector<int>{kSkill});
    large.Prepare(false, 1016, kSkill, 1);
    // Nothing is held yet, so the release has to cancel the pending request too. The figure that
    // still arrives goes to the unused list, and the cut-in stays unprepared.
    large.ReleaseHeroSingle();   // the battle ends while the figure is on its way
    world.Step(30);
    EXPECT_FALSE(large.IsPrepared());
    EXPECT_EQ(large.HeroSingle(), nullptr);
    ASSERT_EQ(pool->GetUnusedList().size(), 1u);
    EXPECT_EQ(pool->GetUnusedList()[0]->GetName(), "1016");
    EXPECT_TRUE(pool->GetSpawnedList().empty());
}

TEST_F(CasterTest, InTestModeTheFigureComesFromTheTemplateAndIsDestroyed) {
    auto& large = MakeLarge(1, 0, std::nullopt);
    // Works on a copy of the parts, so the changes count only once SetUp is given the copy.
    auto parts = large.Parts();
    parts.testMode = true;
    parts.heroSingleTemplate = [this](engine::Transform& parent) { return &Ui("Template", &parent.gameObject()).AddComponent<HeroSingle>(); };
    large.SetUp(parts);
    large.Prepare(false, 1016, kSkill, 1);
    ASSERT_TRUE(large.IsPrepared()) << "within the call";
    // The reference turns null when its object is destroyed, so it can be asked after the play,
    // when a plain pointer would dangle.
    engine::Ref<HeroSingle> figure(large.HeroSingle());
    ASSERT_NE(figure.Get(), nullptr);
    large.Play();
    EXPECT_FALSE(SfxManager::IsPlaying(SfxKind::skill_large_01)) << "no script, no sound";
    world.Advance(3.1);
    EXPECT_FALSE(large.IsPlaying());
    world.Step();
    EXPECT_EQ(figure.Get(), nullptr) << "destroyed, not pooled";
}

// ---- Scripts ----

TEST_F(CasterTest, MemberNPlaysSound72PlusN) {
    auto& go = Ui("Scripts", canvas);
    for (int n = 1; n <= 9; ++n) {
        auto* script = AddLargeTrackEvent(go, n);
        ASSERT_NE(script, nullptr);
        EXPECT_EQ(static_cast<int>(script->GetSfxKind()), 72 + n);
    }
    EXPECT_EQ(AddLargeTrackEvent(go, 10), nullptr);
}

// Holds one prepared large cut-in with its script and figure. The cut-in is never played here, so
// no animation event mixes with the calls a test makes.
struct ScriptTest : CasterTest {
    WarBattleCasterLarge* large = nullptr;
    WarBattleCasterLargeTrackEventMember* script = nullptr;
    HeroSingle* figure = nullptr;

    // Both fades last 0.5 s. The member must have a script, as the cast below relies on it. The
    // voice is stopped at the end because some tests call this several times and check the voice
    // after each.
    void Make(int member) {
        large = &MakeLarge(member, member, std::vector<int>{kSkill}, 0.5f, 0.5f);
        script = static_cast<WarBattleCasterLargeTrackEventMember*>(large->Parts().trackEvent.Get());
        large->Prepare(false, 1016, kSkill, 1);
        ASSERT_TRUE(world.RunUntil([&] { return large->IsPrepared(); }, 30));
        figure = large->HeroSingle();
        ASSERT_NE(figure, nullptr);
        VoiceManager::Stop();
    }
    bool HeroShown() const { return large->Parts().heroRoot->activeSelf(); }
};

TEST_F(ScriptTest, AtDoubleSpeedTheFadesTakeHalfTheTimeWhileTheCutWaitsInRealTime) {
    engine::Time::SetTimeScale(2);
    Make(1);
    script->Ch_In();
    EXPECT_TRUE(HeroShown());
    EXPECT_EQ(figure->GetColor(), engine::Color(0, 0, 0, 0));
    // 0.2 s at double speed is 0.4 s of the 0.5 s fade, so it is not finished; the next 0.1 s
    // brings it to 0.6 s.
    world.Advance(0.2);
    EXPECT_LT(figure->GetColor().a, 1);
    world.Advance(0.1);   // 0.6 s of game time
    EXPECT_EQ(figure->GetColor(), engine::Color::White());
    EXPECT_EQ(Voice(), "h_skill");
    script->Ch_Out();
    world.Advance(0.3);
    EXPECT_FALSE(HeroShown());

    Make(2);
    script->Ch_In();
    EXPECT_TRUE(HeroShown());
    EXPECT_EQ(Voice(), "h_skill") << "the cut speaks at once";
    // Neither white nor transparent, so any write to the colour by the cut would show.
    figure->SetColor({0.5f, 0.5f, 0.5f, 0.5f});
    script->Ch_Out();
    // A cut waiting in game time would have hidden the hero by now. The wait of 0.5 s counts real
    // time, so the hero goes only between 0.4 s and 0.55 s.
    world.Advance(0.4);   // 0.8 s of game time, 0.4 s of real time
    EXPECT_TRUE(HeroShown());
    world.Advance(0.15);
    EXPECT_FALSE(HeroShown());
    EXPECT_EQ(figure->GetColor(), engine::Color(0.5f, 0.5f, 0.5f, 0.5f)) << "the cut leaves the colour alone";
}

TEST_F(ScriptTest, TheOwnColourEntranceKeepsRedGreenBlueAndTheExitTakesAlphaFromOne) {
    for (int member : {3, 4, 5}) {
        SCOPED_TRACE(member);
        Make(member);
        figure->SetColor({0.2f, 0.4f, 0.6f, 1});
        script->Ch_In();
        EXPECT_EQ(figure->GetColor(), engine::Color(0.2f, 0.4f, 0.6f, 0));
        world.Advance(0.2);
        const engine::Color mid = figure->GetColor();
        // Alpha is set to 0 on both sides, so that only red, green and blue are compared while
        // alpha is still moving.
        EXPECT_EQ(engine::Color(mid.r, mid.g, mid.b, 0), engine::Color(0.2f, 0.4f, 0.6f, 0));
        EXPECT_GT(mid.a, 0);
        EXPECT_LT(mid.a, 1);
        EXPECT_EQ(Voice(), "");
        world.Advance(0.4);
        EXPECT_EQ(figure->GetColor(), engine::Color(0.2f, 0.4f, 0.6f, 1));
        EXPECT_EQ(Voice(), "h_skill");

        figure->SetColor({0.2f, 0.4f, 0.6f, 0.3f});
        script->Ch_Out();
        // One frame of 0.02 s is 4% of the 0.5 s fade, so from 1 the alpha is about 0.96; from 0.3
        // it would be below 0.3.
        world.Step();
        EXPECT_GT(figure->GetColor().a, 0.9f) << "from 1, not from 0.3";
        world.Advance(0.6);
        EXPECT_EQ(figure->GetColor(), engine::Color(0.2f, 0.4f, 0.6f, 0));
        EXPECT_FALSE(HeroShown());
        // Gives the figure back, so the next member's Make can get 1016 from the pool again.
        large->ReleaseHeroSingle();
    }
}

TEST_F(ScriptTest, ColoursStepOnlyWhileAFigureIsHeld) {
    Make(1);
    script->Ch_Out();
    world.Advance(0.2);
    EXPECT_LT(figure->GetColor().a, 1);
    // Released 0.2 s into the 0.5 s exit. The fade runs on without a figure, because its end is
    // also what hides the hero root.
    large->ReleaseHeroSingle();
    EXPECT_EQ(figure->GetColor(), engine::Color::White());
    world.Advance(0.5);
    EXPECT_EQ(figure->GetColor(), engine::Color::White()) << "the returned figure keeps its white";
    EXPECT_FALSE(HeroShown()) << "the fade's end still hides the hero root";

    script->Ch_In();   // no figure: the root is shown and the voice still plays
    EXPECT_TRUE(HeroShown());
    world.Advance(0.6);
    EXPECT_EQ(figure->GetColor(), engine::Color::White());
    EXPECT_EQ(Voice(), "h_skill");
}

TEST_F(ScriptTest, SkillIconFadesInFromZeroAndOutToZero) {
    Make(6);
    // Uneven colours and an alpha of 0.7 show that the fades change alpha only and start from 0,
    // not from the alpha found.
    large->SetSkillColor({1, 0.5f, 0.5f, 0.7f});
    script->Skill_In();
    EXPECT_EQ(large->SkillColor(), engine::Color(1, 0.5f, 0.5f, 0));
    world.Advance(0.3);
    EXPECT_EQ(large->SkillColor(), engine::Color(1, 0.5f, 0.5f, 1));
    script->Skill_Out();
    world.Advance(0.3);
    EXPECT_EQ(large->SkillColor(), engine::Color(1, 0.5f, 0.5f, 0));
}

} // namespace
} // namespace castertest

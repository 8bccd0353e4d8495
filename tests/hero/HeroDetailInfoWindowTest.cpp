/*
 * Checks the windows that describe a hero in text: the detail window for an owned hero, the
 * profile window for a collection entry, and the recruitment offer. The data is passed in with
 * SetDetail or SetProfile, after which the view fills its texts at once, while the badge and the
 * figure arrive over later frames. In the detail window the text block also waits for an event in
 * the frame animation, so those tests step the clock to both sides of that event. Passing null
 * keeps what was shown before.
 */
#include "hero/HeroDetailInfoWindow.h"

#include "HeroDesignFixture.h"

#include "hero/HeroDesignAllWindow.h"
#include "hero/HeroProfileWindow.h"
#include "hero/HireHeroOneView.h"

#include "ui/UIButtonOne.h"
#include "ui/UIFxSpineGraphic.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace herodesigntest {
namespace {

using Norvik::Hero::HeroDetailInfoWindow;
using Norvik::Hero::HeroDetailInfoWindowView;
using Norvik::Hero::HeroFigureView;
using Norvik::Hero::HeroProfileWindow;
using Norvik::Player::PlayerHeroCollection;

// Adds shortcuts for reading sprites, making collection entries and waiting for the badge. The
// heroes, tables and widgets are those of the shared fixture.
class HeroDetailInfoWindowTest : public HeroDesignTest {
protected:
    // An image that is missing or has no sprite gives an empty name, so a failed comparison prints
    // a readable difference instead of crashing.
    static std::string SpriteOf(const engine::Ref<engine::Image>& image) {
        return image && image->sprite() ? image->sprite()->name : std::string();
    }
    static PlayerHeroCollection::InfoPtr Entry(int id, int jobId, int grade = 0) {
        auto entry = std::make_shared<PlayerHeroCollection::Info>();
        entry->id = id;
        entry->jobId = jobId;
        entry->grade = grade;
        return entry;
    }
    // Frames until the grade badge has arrived (or until it is clear none comes).
    void LoadBadge() { world.Step(4); }
};

// Follows the numbers from the stores to the rows: the title and the worn gremlin change attack,
// while the other three stats appear as stored. The command value also gets a thousands separator,
// so 2600 reads 2,600.
TEST_F(HeroDetailInfoWindowTest, ShowsTheStatTotalsSkillAndAbilityOfAnOwnedHero) {
    auto& detail = Build<HeroDetailInfoWindow>(HeroDetailInfoWindow::kPrefabAddress);
    detail.SetDetail(Hero(9002));
    detail.Show({}, true);
    world.Step();
    auto& view = *detail.GetView();
    EXPECT_EQ(view.m_nameTitle->text(), "Brann");
    EXPECT_EQ(view.m_jobTitle->text(), "Gunnery master");
    EXPECT_EQ(view.m_heroInfoTitle->text(), "Hero info");
    EXPECT_EQ(view.m_statusInfoTitle->text(), "Stats");
    EXPECT_EQ(view.m_skillInfoTitle->text(), "Skills");
    // Holds a reference into the view, so the numbers checked are the live ones and the view must
    // outlive the rows.
    struct Row {
        const HeroDetailInfoWindowView::Stat& stat;
        const char* icon;
        const char* title;
        const char* number;
    };
    // Attack: 60 raised a tenth by the shown title, and 5 from the battle gremlin.
    for (const Row& r : {Row{view.m_attack, "icon_stat_001", "Attack", "71"}, Row{view.m_defense, "icon_stat_002", "Defence", "45"},
                         Row{view.m_admin, "icon_stat_003", "Govern", "20"}, Row{view.m_leaderShip, "icon_stat_004", "Command", "2,600"}}) {
        SCOPED_TRACE(r.title);
        EXPECT_EQ(SpriteOf(r.stat.icon), r.icon);
        EXPECT_EQ(r.stat.title->text(), r.title);
        EXPECT_EQ(r.stat.number->text(), r.number);
    }
    EXPECT_EQ(view.m_skill.label->text(), "Broadside Lv14");
    EXPECT_EQ(SpriteOf(view.m_skill.icon), "skill_01");
    // The ability's name is found through the hero's job, 105, and its level comes from the hero
    // itself.
    EXPECT_EQ(view.m_ability.label->text(), "Gunnery master Lv2");
    EXPECT_EQ(SpriteOf(view.m_ability.icon), "ability_105");
    LoadBadge();
    // The badge sits at a different anchor for grade 5 than for grade 4, so both heroes are
    // checked.
    EXPECT_EQ(view.m_heroGrade->gameObject().rectTransform()->anchoredPosition(), HeroFigureView::kGradeAnchor);
    EXPECT_TRUE(view.m_heroGrade->gameObject().activeSelf()) << "the grade 4 badge";
    EXPECT_EQ(SpriteOf(view.m_heroGrade), "grade_01_05");

    // A hero without a skill: an empty skill row; its ability from its own job.
    detail.SetDetail(Hero(9005));
    EXPECT_EQ(view.m_skill.label->text(), "");
    EXPECT_FALSE(view.m_skill.label->gameObject().activeSelf());
    EXPECT_FALSE(view.m_skill.icon->gameObject().activeSelf());
    EXPECT_TRUE(view.m_ability.icon->gameObject().activeSelf());
    EXPECT_EQ(view.m_ability.label->text(), "Repeater expert Lv3");
    // 110 raised by a tenth is 121. The worn gremlin 7003 carries option 14, not the attack option
    // 22, so its 6 is not added.
    EXPECT_EQ(view.m_attack.number->text(), "121");
    LoadBadge();
    EXPECT_EQ(view.m_heroGrade->gameObject().rectTransform()->anchoredPosition(), HeroFigureView::kGradeAnchorHigh);

    // None changes nothing.
    detail.SetDetail(nullptr);
    EXPECT_EQ(detail.GetHeroInfo(), Hero(9005));
    EXPECT_EQ(view.m_nameTitle->text(), "Rowan");
}

TEST_F(HeroDetailInfoWindowTest, TheFrameRevealsTheTextBlockAtItsEventAndASecondShowReleasesTheFirstFigure) {
    auto& detail = Build<HeroDetailInfoWindow>(HeroDetailInfoWindow::kPrefabAddress);
    // The frame skeleton loads on its own, apart from the figure. Waiting for it first means that
    // Show can play it and that the text block really depends on the event.
    ASSERT_TRUE(world.RunUntil([&] { return !detail.IsFrameLoading(); }, 30));
    auto& view = *detail.GetView();
    auto& holder = *view.m_heroSingle.Get();
    detail.SetDetail(Hero(9002));
    detail.Show({}, true);
    EXPECT_FALSE(view.IsBasicInfoVisible()) << "hidden until the frame reveals it";
    EXPECT_EQ(detail.m_skeleton->transform().localScale().x, 0);
    ASSERT_TRUE(Settle(holder));
    ASSERT_NE(view.GetHeroSingle(), nullptr);
    EXPECT_EQ(view.GetHeroSingle()->GetId(), 1021);
    EXPECT_TRUE(view.GetHeroSingle()->Interactable());
    EXPECT_EQ(view.GetHeroSingle()->gameObject().parent(), view.HeroRoot());
    // Two frames are enough for the frame to start but not to reach the event at 0.3 s, so the
    // text is still hidden. The 0.4 s that follow pass the event and end before the 0.8 s
    // animation is over.
    world.Step(2);
    EXPECT_EQ(detail.m_skeleton->transform().localScale().x, 1) << "the frame plays";
    EXPECT_FALSE(view.IsBasicInfoVisible());
    world.Advance(0.4);
    EXPECT_TRUE(view.IsBasicInfoVisible()) << "its show_text event at 0.3 s";

    // Another hero in the same window: the first figure goes back before the second comes.
    detail.SetDetail(Hero(9005));
    // Show is called again with no Close between. The first figure must be in the pool straight
    // away, before any frame runs, or two figures could stand under one root.
    detail.Show({}, true);
    EXPECT_TRUE(pool->ExitsId(1021));
    ASSERT_TRUE(Settle(holder));
    EXPECT_EQ(view.GetHeroSingle()->GetId(), 1011);
    EXPECT_EQ(view.HeroRoot()->transform().childCount(), 1u);

    // Closing puts back the starting state, with the text hidden and the frame at scale 0, so that
    // the next show can reveal them again.
    ASSERT_TRUE(Tap(detail.m_okButton->Button()));
    EXPECT_FALSE(detail.IsShow());
    EXPECT_FALSE(view.IsBasicInfoVisible());
    EXPECT_EQ(detail.m_skeleton->transform().localScale().x, 0);
    EXPECT_EQ(view.GetHeroSingle(), nullptr);
    EXPECT_TRUE(pool->ExitsId(1011)) << "closing releases the figure";
}

TEST_F(HeroDetailInfoWindowTest, WithoutItsFrameTheTextBlockShowsAtOnce) {
    auto& detail = Build<HeroDetailInfoWindow>(HeroDetailInfoWindow::kPrefabAddress);
    // The skeleton has no event of this name, so nothing would ever reveal the text. The window
    // must notice that and show the text itself. After the same two frames the text is still
    // hidden in the test above, but visible here.
    detail.m_eventName = "no_such_event";
    ASSERT_TRUE(world.RunUntil([&] { return !detail.IsFrameLoading(); }, 30));
    detail.SetDetail(Hero(9002));
    detail.Show({}, true);
    ASSERT_TRUE(Settle(*detail.GetView()->m_heroSingle.Get()));
    world.Step(2);
    EXPECT_TRUE(detail.GetView()->IsBasicInfoVisible());
}

// One window goes through all entries, so a later case also proves that nothing of the earlier one
// is left, such as the speech line or the rotate button.
TEST_F(HeroDetailInfoWindowTest, TheProfileShowsGradeRotateUnknownRowsAndTheFirstShowLineQuoted) {
    struct Case {
        const char* name;
        PlayerHeroCollection::InfoPtr entry;
        bool rotate;
        engine::Vector2 gradeAt;
        const char* heroName;
        const char* job;
        const char* speech;
        const char* desc;
        int imageId;
    };
    auto& profile = Build<HeroProfileWindow>(HeroProfileWindow::kPrefabAddress);
    auto& view = *profile.GetView();
    // The last entry has neither a name row nor a job row. Its texts fall back to the placeholder
    // word and its image id to 0, so no figure is asked for.
    const Case cases[] = {
        {"grade 5 with a Show line", Entry(1011, 101, 5), true, HeroFigureView::kGradeAnchorHigh, "Rowan", "Repeater expert",
         "\"Ready.\"", "A young captain.\nBrave.", 1011},
        {"grade 4 without Show lines or profile", Entry(1021, 105, 4), false, HeroFigureView::kGradeAnchor, "Brann", "Gunnery master",
         "", "", 1021},
        {"rows missing", Entry(4242, 999, 3), false, HeroFigureView::kGradeAnchor, "UnKnown", "UnKnown", "", "", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        profile.SetProfile(c.entry);
        EXPECT_EQ(view.RotateButton()->IsVisible(), c.rotate);
        EXPECT_EQ(view.m_heroGrade->gameObject().rectTransform()->anchoredPosition(), c.gradeAt);
        EXPECT_EQ(view.m_nameTitle->text(), c.heroName);
        EXPECT_EQ(view.m_jobTitle->text(), c.job);
        EXPECT_EQ(view.m_profileSpeach->text(), c.speech);
        // The object itself is switched off for an empty speech, and switched on again when there
        // is a line to show.
        EXPECT_EQ(view.m_profileSpeach->gameObject().activeSelf(), std::string(c.speech) != "") << "an empty speech hides";
        EXPECT_EQ(view.m_profileDesc->text(), c.desc);
        EXPECT_EQ(view.HeroImageId(), c.imageId);
    }
    profile.SetProfile(nullptr);
    // The entry from the last case is still held, which is why 4242 is expected.
    EXPECT_EQ(profile.GetProfile()->id, 4242) << "none changes nothing";

    // Shown: the top bar hides and the figure stands; closed: the bar returns and the figure goes back.
    profile.SetProfile(Entry(1011, 101, 5));
    profile.Show({}, true);
    world.Step();
    EXPECT_EQ(view.m_profileTitle->text(), "Profile");
    EXPECT_FALSE(bar->IsShow());
    ASSERT_TRUE(Settle(*view.m_heroSingle.Get()));
    ASSERT_NE(view.GetHeroSingle(), nullptr);
    EXPECT_EQ(view.GetHeroSingle()->GetId(), 1011);
    EXPECT_TRUE(profile.m_uiFxHeroName->gameObject().activeSelf()) << "the name effect plays";
    // Closing is done through the button, so its wiring is tested as well as the return of the bar
    // and the figure.
    ASSERT_TRUE(Tap(profile.m_closeButton->Button()));
    EXPECT_TRUE(bar->IsShow());
    EXPECT_FALSE(profile.IsShow());
    EXPECT_EQ(view.GetHeroSingle(), nullptr);
    EXPECT_TRUE(pool->ExitsId(1011));
}

TEST_F(HeroDetailInfoWindowTest, ARecruitmentOfferSetsItsTextsAndMarksTheFreeRecruit) {
    auto& offer = Norvik::Hero::HireHeroOneView::Create(*scene, canvas, {0, 0, 400, 600});
    // The term is set after the offer has been created and before the first frame. The label still
    // shows it, so the offer must read the term later than its creation.
    Norvik::InfoTermTable::SetTerms({{"button_recruit_free", "Free recruit"}});
    world.Step();
    offer.Title("Advanced recruit");
    offer.Desc("One hero of grade 3 or above");
    offer.CostNum("1,200");
    EXPECT_EQ(offer.m_freeRecruit->text(), "Free recruit");
    EXPECT_EQ(offer.m_title->text(), "Advanced recruit");
    EXPECT_EQ(offer.m_desc->text(), "One hero of grade 3 or above");
    EXPECT_EQ(offer.m_cost->text(), "1,200");
    // The accessor must give the very button the view holds, so that a click handler added through
    // it reaches the visible one.
    EXPECT_EQ(offer.button(), offer.m_button.Get());
}

} // namespace
} // namespace herodesigntest

// The recruitment screens' owned-hero cell, made from its prefab in the running recruitment scene: what
// it draws for a hero, its pop and its brightness blink, and the switch that greys all its parts at once.
#include "HeroRecruitFixture.h"

#include "hero/HeroRecruitOwnOne.h"

#include "player/PlayerImageUtil.h"

#include "engine/assets/AssetSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/MaterialProperties.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <initializer_list>

namespace herotest {

using Norvik::Hero::HeroRecruitOwnOne;

// Tests call EnterRecruit before MakeCell, because the cell is parented to the running recruitment
// scene's object and so needs that scene to exist.
class HeroRecruitOwnOneTest : public HeroRecruitTest {
protected:
    // Instantiates the prefab by its address, looks up the cell component on the new object, and
    // steps the world once so that the cell has lived through a frame before a test touches it.
    HeroRecruitOwnOne& MakeCell() {
        auto* go = engine::AssetSystem::Get().Instantiate(HeroRecruitOwnOne::kPrefabAddress, &Recruit()->gameObject());
        EXPECT_NE(go, nullptr) << "the recruitment scene registers the cell";
        auto* cell = go ? go->GetComponent<HeroRecruitOwnOne>() : nullptr;
        EXPECT_NE(cell, nullptr);
        World().Step();
        return *cell;
    }
    // Builds a hero record without going through the roster. The uid is derived from the portrait,
    // so image 1021 gives 10721 and heroes with different portraits never share an id.
    static Norvik::Player::PlayerHero::InfoPtr Hero(int image, int grade, int level) {
        auto hero = std::make_shared<Norvik::Player::PlayerHeroInfo>();
        hero->uid = 9700 + image;
        hero->img_idx = image;
        hero->grade = grade;
        hero->level = level;
        hero->job = 101;
        return hero;
    }
};

TEST_F(HeroRecruitOwnOneTest, AHeroDrawsItsPortraitLevelAndGradeAtNativeSize) {
    EnterRecruit();
    auto& cell = MakeCell();
    auto& view = *cell.m_view.Get();
    const auto hero = Hero(1021, 4, 17);
    cell.SetOneInfo(hero);
    // This compares pointers: the cell must hold the very record it was given, not an equal copy.
    EXPECT_EQ(cell.m_heroInfo, hero);
    const auto portrait = Norvik::Player::PlayerHeroImageUtil::GetSprite(1021);
    ASSERT_TRUE(portrait.has_value()) << "the sample pack has the portrait";
    ASSERT_NE(view.m_heroIcon->sprite(), nullptr);
    EXPECT_EQ(view.m_heroIcon->sprite()->name, portrait->name);
    EXPECT_TRUE(view.m_heroIcon->gameObject().activeSelf());
    EXPECT_EQ(view.m_level->text(), "Lv 17");
    const auto grade = Norvik::Player::PlayerHeroImageUtil::GetGradeSprite(4);
    ASSERT_TRUE(grade.has_value());
    ASSERT_NE(view.m_grade->sprite(), nullptr);
    EXPECT_EQ(view.m_grade->sprite()->name, grade->name);
    EXPECT_EQ(view.m_grade->gameObject().rectTransform()->sizeDelta, grade->size);

    // The next hero replaces all three.
    cell.SetOneInfo(Hero(1011, 5, 3));
    const auto next = Norvik::Player::PlayerHeroImageUtil::GetSprite(1011);
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(view.m_heroIcon->sprite()->name, next->name);
    EXPECT_EQ(view.m_level->text(), "Lv 3");
    EXPECT_EQ(view.m_grade->sprite()->name, Norvik::Player::PlayerHeroImageUtil::GetGradeSprite(5)->name);

    // The four parts have different widget types, so the list names Behaviour explicitly. The
    // check reads each component's enabled flag, not whether its object is active.
    cell.isEnabled(false);
    for (const engine::Behaviour* part : std::initializer_list<const engine::Behaviour*>{view.m_background.Get(), view.m_heroIcon.Get(), view.m_grade.Get(), view.m_level.Get()})
        EXPECT_FALSE(part->enabled()) << part->gameObject().GetName();
    cell.isEnabled(true);
    for (const engine::Behaviour* part : std::initializer_list<const engine::Behaviour*>{view.m_background.Get(), view.m_heroIcon.Get(), view.m_grade.Get(), view.m_level.Get()})
        EXPECT_TRUE(part->enabled()) << part->gameObject().GetName();
}

TEST_F(HeroRecruitOwnOneTest, ThePopScalesToOnePointTwoAndBackThenCompletes) {
    EnterRecruit();
    auto& cell = MakeCell();
    bool done = false;
    cell.Play([&] { done = true; });
    auto& node = *cell.m_btnRectTrans.Get();
    float peak = 1;
    // Samples the scale after each frame, for at most twelve frames or until the callback fires.
    // The peak starts at 1, the resting scale, so a pop that never grows fails the check below.
    for (int frame = 0; frame < 12 && !done; ++frame) {
        World().Step();
        peak = std::max(peak, node.localScale().x);
    }
    EXPECT_NEAR(peak, 1.2f, 0.03f) << "the cell grows to 1.2 at the middle of the pop";
    // Lets the rest of the pop run out, since the loop above may stop at its frame limit before
    // the callback has come.
    PumpFor(0.4);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(node.localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(node.localScale().y, 1.0f);
}

TEST_F(HeroRecruitOwnOneTest, TheBlinkRunsTheFadePropertyAlongTheCurveThenTakesTheMaterialOff) {
    EnterRecruit();
    auto& cell = MakeCell();
    cell.SetOneInfo(Hero(1021, 3, 1));
    // A curve that stays low until late: the property must follow it, not the raw progress.
    cell.m_anmCurve = engine::AnimationCurve({{0, 0}, {0.8f, 0.1f}, {1, 1}});
    bool done = false;
    cell.PlayBlink([&] { done = true; });
    auto* icon = cell.HeroIcon();
    // The test keeps its own handle to the material, so it can still compare and read it while the
    // blink runs and takes it off the portrait.
    const auto material = cell.m_material;
    ASSERT_NE(material, nullptr);
    ASSERT_EQ(icon->material().get(), material.get()) << "the portrait shows the blink's material";
    EXPECT_EQ(material->name, HeroRecruitOwnOne::kBrightnessShader);
    // Nothing has been stepped yet, so the property must stand at the curve's first key, which is
    // 0.
    EXPECT_FLOAT_EQ(material->GetFloat(cell.variable), 0.0f);
    std::vector<float> seen;
    for (int frame = 0; !done && frame < 30; ++frame) {
        World().Step();
        // Samples only while the portrait wears the material. The frame that ends the blink has
        // already removed it and adds no value.
        if (icon->material()) seen.push_back(material->GetFloat("_Brightness_Fade_1"));
    }
    EXPECT_TRUE(done);
    EXPECT_EQ(icon->material(), nullptr) << "the portrait's material is removed at the end";
    ASSERT_GE(seen.size(), 6u) << "a fifth of a second takes frames";
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_GT(seen[seen.size() / 2], 0.0f);
    // The curve's key at 0.8 is only 0.1, so the middle sample must stay at or below 0.1. Raw
    // progress would read about 0.5 here and fail.
    EXPECT_LE(seen[seen.size() / 2], 0.1f) << "halfway through, the curve is still low";
}

} // namespace herotest

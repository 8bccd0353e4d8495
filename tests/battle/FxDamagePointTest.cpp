/*
 * Checks what floats over a battle (damage and heal numbers, messages, skill icons) and two field
 * decorations, a billboard and a cloud layer. The fixture places a tagged camera first; each test
 * then makes its effects, moves time on with world.Step or world.Advance and compares text, scale,
 * position or rotation. Expected rotations are worked out from the camera's current position, so a
 * test may move the camera between steps.
 */
#include "EffectsFixture.h"

#include "battle/BattleFieldDecor.h"
#include "battle/FxCastSkill.h"
#include "battle/FxDamagePoint.h"
#include "battle/WarBattleCamera.h"
#include "core/HelperColor.h"
#include "data/HeroSkillTables.h"

#include "engine/anim/MeshRenderer.h"
#include "engine/anim/SpriteRenderer.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/input/Camera.h"

#include <cstdint>
#include <limits>

namespace battletest {
namespace {

struct FxDamagePointTest : EffectsFixture {
    engine::GameObject* camera = nullptr;
    FxDamagePointTest() {
        camera = &scene->CreateObject("BattleCamera");
        camera->SetTag(WarBattleCamera::TAG);
        camera->AddComponent<engine::Camera>();
        camera->transform().SetPosition({0, 10, -20});
    }
    FxDamagePoint& Number(engine::Vector3 at = {}) {
        auto* number = Vfx().FxDamagePoint(at);
        EXPECT_NE(number, nullptr);
        return *number;
    }
    // The rotation the floating objects take to face the camera from `at`.
    engine::Vector3 Facing(engine::Vector3 at) const {
        // Points from the object to the camera; the two must not coincide, or the length to divide
        // by is zero. From the origin it is (0, 10, -20), about 22.36 long, so the direction is
        // (0, 0.447, -0.894).
        const auto d = camera->transform().position() - at;
        const auto look = engine::Quaternion::LookRotation(d / d.Magnitude());
        // Quaternion products depend on order: the half turn about y has to stand on the right of
        // the inverse.
        return (engine::Quaternion::Inverse(look) * engine::Quaternion::AngleAxis(180, {0, 1, 0})).EulerAngles();
    }
};

// Compares plain components, so for Euler angles 359.9 and 0.1 count as far apart.
void ExpectNear(engine::Vector3 a, engine::Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(FxDamagePointTest, NumberTextsGradientsAndOutline) {
    // Gives the longest damage text, a minus sign and 19 digits; its negation still fits in 64
    // bits.
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    struct Case {
        const char* name;
        std::int64_t point;
        bool damage;
        const char* text;
        int gradient;  // 0 damage, 1 heal, 2 miss
    } cases[] = {
        {"miss", 0, true, "MISS!!", 2},        {"negative hit", -5, true, "MISS!!", 2},
        {"hit", 1234, true, "-1234", 0},        {"big hit", max, true, "-9223372036854775807", 0},
        {"heal of nothing", 0, false, "+0", 1}, {"heal", 7, false, "+7", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& number = Number();
        number.SetPoint(c.point, c.damage);
        auto* text = number.m_point.Get();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text, c.text);
        // The order gives Case::gradient its meaning, so the two must change together.
        const engine::ColorGradientPreset presets[] = {number.m_graDamage, number.m_graHeal, number.m_graMiss};
        EXPECT_EQ(text->colorGradientPreset, presets[c.gradient]);
        EXPECT_EQ(text->outlineColor, HelperColor::Make("#730000", 1.0f));
        EXPECT_EQ(FxDamagePoint::PointText(c.point, c.damage), c.text);
    }

    auto* message = Vfx().FxMessage({});
    ASSERT_NE(message, nullptr);
    // The colour numbers differ from the indices above: here 2 is damage, 1 miss and 0 heal, and 5
    // ends with the heal gradient too.
    for (auto [colorNumber, preset] : {std::pair{2, message->m_graDamage}, {1, message->m_graMiss}, {0, message->m_graHeal}, {5, message->m_graHeal}}) {
        message->SetMessage("Shield up", colorNumber);
        EXPECT_EQ(message->m_message->text, "Shield up");
        EXPECT_EQ(message->m_message->colorGradientPreset, preset) << colorNumber;
    }
}

TEST_F(FxDamagePointTest, ScalePopsToOneAndAHalfThenSettlesOnTheManualClock) {
    auto& number = Number();
    auto& t = number.transform();
    number.PlayScale();
    world.Advance(0.05);
    // Halfway, an out-quartic has covered 1 - 0.5^4 = 93.75 % of its way.
    EXPECT_GT(t.localScale().x, 1.3f) << "out-quartic: most of the way within half the time";
    EXPECT_LT(t.localScale().x, 1.5f);
    world.Advance(0.05);
    EXPECT_NEAR(t.localScale().x, 1.5f, 1e-4f);
    world.Advance(0.15);
    // Halfway down, an in-quartic has covered only 0.5^4 = 6.25 %, so the scale is about 1.47; a
    // linear one would give 1.25.
    EXPECT_GT(t.localScale().x, 1.4f) << "in-quartic: slow to leave the peak";
    world.Advance(0.15);
    EXPECT_NEAR(t.localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(t.localScale().y, 1.0f, 1e-4f);
}

TEST_F(FxDamagePointTest, NumbersShakeWithinOneUnitRiseAndFaceTheCamera) {
    // A fixed seed makes both shakes repeatable, so the check that they differ gives the same
    // result on each run.
    engine::Random::InitState(7);
    auto& a = Number({5, 0, 0});
    a.ShakePosition();
    auto& b = Number({5, 0, 0});
    b.ShakePosition();
    // Read before the first step, because stepping also moves the numbers.
    const float ax = a.transform().position().x, bx = b.transform().position().x;
    EXPECT_NE(ax, bx);
    for (float x : {ax, bx}) {
        EXPECT_GE(x, 4.0f);
        EXPECT_LE(x, 6.0f);
    }
    EXPECT_EQ(a.transform().position().y, 0.0f) << "only along x";

    world.Step();
    const auto at = a.transform().position();
    ExpectNear(a.transform().localEulerAngles(), Facing(at));
    // The number rises along its own tilted y axis, not the world's, so the axis is taken from the
    // angles set in the first step.
    const auto up = engine::Quaternion::Euler(a.transform().localEulerAngles()) * engine::Vector3{0, 1, 0};
    world.Step();
    ExpectNear(a.transform().position(), at + up * (a.m_speeed * 0.02f));
    EXPECT_EQ(a.GetCamera(), camera->GetComponent<engine::Camera>());
}

TEST_F(FxDamagePointTest, CastSkillIconShowsRarityRisesAndKeepsFacingAMovingCamera) {
    ASSERT_TRUE(HeroSkillTable::Instance().Load(
        R"({"hero_skilldatas":{"hero_skilldata":[{"id":2,"name":"Ram","type":1,"rarity":1},{"id":3,"name":"Plain","type":1,"rarity":0}]}})"));
    auto* icon = Vfx().FxCastSkill({0, 0, 0});
    ASSERT_NE(icon, nullptr);
    auto* marker = icon->m_skillRarity.Get();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(icon->GetRenderer(), icon->m_skillIcon->gameObject().GetComponent<engine::SpriteRenderer>());
    // Skill 44 is not in the table loaded above and 0 stands for no skill; both must hide the
    // marker, as a rarity of 0 does.
    for (auto [id, rare] : {std::pair{2, true}, {3, false}, {44, false}, {0, false}}) {
        SCOPED_TRACE(id);
        icon->SetSkillId(id);
        EXPECT_EQ(marker->activeSelf(), rare);
    }
    icon->SetSkillId(0);
    EXPECT_TRUE(icon->GetRenderer()->sprite.empty()) << "no sprite for a skill id of 0";

    world.Step();
    const auto y0 = icon->transform().position().y;
    world.Advance(1.0);
    EXPECT_GT(icon->transform().position().y, y0);
    // The second position lies off to the side, so a rotation worked out only once would fail.
    for (engine::Vector3 camAt : {engine::Vector3{0, 10, -20}, engine::Vector3{15, 4, -8}}) {
        camera->transform().SetPosition(camAt);
        world.Step();
        ExpectNear(icon->transform().localEulerAngles(), Facing(icon->transform().position()), 0.05f);
    }
}

TEST_F(FxDamagePointTest, FieldDecorationsFollowTheCameraAndScrollWithGameTime) {
    auto& board = scene->CreateObject("board");
    board.transform().SetLocalEulerAngles({0, 0, 30});
    auto& billboard = board.AddComponent<BattleFieldBillboard>();
    billboard.camTransform = &camera->transform();
    camera->transform().SetLocalEulerAngles({20, 0, 0});
    world.Step();
    // The camera's rotation goes on the left and the board's own 30 degree tilt on the right;
    // swapped, the angles would differ.
    const auto expected = (engine::Quaternion::Euler({20, 0, 0}) * engine::Quaternion::Euler({0, 0, 30})).EulerAngles();
    ExpectNear(board.transform().localEulerAngles(), expected);

    auto& clouds = scene->CreateObject("clouds");
    auto& target = scene->CreateObject("cloudMesh");
    auto& mesh = target.AddComponent<engine::MeshRenderer>();
    auto& cloud = clouds.AddComponent<BattleFieldCloud>();
    // The renderer sits on another object than the cloud, which has to reach it through this
    // reference.
    cloud.targetObject = &target;
    cloud.speed = 0.5f;
    world.Step();
    EXPECT_EQ(cloud.Renderer(), &mesh);
    engine::Time::SetTimeScale(2);
    world.Advance(0.5);
    // The offset follows scaled game time: at 1.2 s and a speed of 0.5 it is -0.6.
    EXPECT_NEAR(mesh.material.GetTextureOffset("_MainTex").x, -static_cast<float>(engine::Time::time()) * 0.5f, 1e-4f);
    EXPECT_EQ(mesh.material.GetTextureOffset("_MainTex").y, 0.0f);
    // The time scale is global, so it is put back for the tests that follow.
    engine::Time::SetTimeScale(1);
}

} // namespace
} // namespace battletest

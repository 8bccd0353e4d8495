/*
 * Checks two parts of the battle presentation: the static event bus and the camera's zoom. The
 * first test gives two listeners the same string log, raises one event after another through the
 * bus's static calls and compares the whole log, so the order of listeners and the arguments are
 * both covered. The second drives a camera through zoom-in, pause and zoom-out on the test world's
 * clock. Both build their objects in the fixture's scene.
 */
#include "BattleFixture.h"

#include "battle/WarBattleEvent.h"

#include "engine/anim/Animator.h"
#include "engine/input/Camera.h"

namespace battletest {
namespace {

struct Listener : IWarBattleEvent {
    std::string name;
    // Shared by the two listeners and owned by the test, so their entries interleave in call order
    // and the log must outlive both.
    std::vector<std::string>* log;
    Listener(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
    void Put(const std::string& what) { log->push_back(name + " " + what); }
    void OnBattleEvent_DestroyShips(std::int64_t id, int v) override { Put("destroy " + std::to_string(id) + " " + std::to_string(v)); }
    void OnBattleEvent_DestroyAllShips(std::int64_t id) override { Put("destroyAll " + std::to_string(id)); }
    void OnBattleEvent_ReviveShips(std::int64_t id, int v) override { Put("revive " + std::to_string(id) + " " + std::to_string(v)); }
    void OnBattleEvent_Damage(std::int64_t id, std::int64_t v) override { Put("damage " + std::to_string(id) + " " + std::to_string(v)); }
    void OnBattleEvent_Miss(std::int64_t id) override { Put("miss " + std::to_string(id)); }
    void OnBattleEvent_Buff(std::int64_t id, std::int64_t v, int s) override { Put("buff " + std::to_string(id) + " " + std::to_string(v) + " " + std::to_string(s)); }
    void OnBattleEvent_Debuff(std::int64_t id, std::int64_t v, int s) override { Put("debuff " + std::to_string(id) + " " + std::to_string(v) + " " + std::to_string(s)); }
    void OnBattleEvent_CastSkill(std::int64_t id, int s, int l) override { Put("cast " + std::to_string(id) + " " + std::to_string(s) + " " + std::to_string(l)); }
    void OnBattleEvent_Reload(std::int64_t id) override { Put("reload " + std::to_string(id)); }
};

TEST_F(BattleFixture, TheBusCallsEachListenerOnceInRegistrationOrder) {
    std::vector<std::string> log;
    Listener hud("hud", &log), other("other", &log);
    // Without the bus nothing is registered or raised.
    WarBattleEvent::AddListener(&hud);
    WarBattleEvent::CastSkill(1, 44, 2);
    EXPECT_TRUE(log.empty());

    // From here a bus component exists in the scene, and the static calls that did nothing above
    // now register and raise.
    auto& bus = scene->CreateObject("Bus").AddComponent<WarBattleEvent>();
    EXPECT_EQ(WarBattleEvent::Instance(), &bus);
    WarBattleEvent::AddListener(&hud);
    WarBattleEvent::AddListener(&other);
    // A second registration of hud: the expected log still holds one hud line per event, ahead of
    // other's, so a repeat neither doubles the calls nor moves the listener.
    WarBattleEvent::AddListener(&hud);
    WarBattleEvent::CastSkill(7, 44, 2);
    WarBattleEvent::DestroyShips(7, 3);
    WarBattleEvent::DestroyAllShips(7);
    WarBattleEvent::ReviveShip(7, 2);
    // 5000000000 does not fit in 32 bits, so a narrowed damage value would show up in the log as a
    // different number.
    WarBattleEvent::Damage(7, 5000000000LL);
    WarBattleEvent::Miss(7);
    WarBattleEvent::Buff(7, 10, 71);
    WarBattleEvent::Debuff(7, 11, 72);
    // Removed just before the last event, which is why the expected list ends with hud's reload
    // and has none from other.
    WarBattleEvent::RemoveListener(&other);
    WarBattleEvent::Reload(7);
    EXPECT_EQ(log, (std::vector<std::string>{"hud cast 7 44 2", "other cast 7 44 2", "hud destroy 7 3", "other destroy 7 3", "hud destroyAll 7",
                                             "other destroyAll 7", "hud revive 7 2", "other revive 7 2", "hud damage 7 5000000000",
                                             "other damage 7 5000000000", "hud miss 7", "other miss 7", "hud buff 7 10 71", "other buff 7 10 71",
                                             "hud debuff 7 11 72", "other debuff 7 11 72", "hud reload 7"}));
}

// The zoom is a tween of the camera's size; its end clears the zooming flag, and the animator's flag of
// the chosen side follows zoom-in and zoom-out.
TEST_F(BattleFixture, TheCameraZoomsTowardsASideAndAlwaysEndsItsZoom) {
    auto& go = scene->CreateObject("BattleCamera");
    auto& cam = go.AddComponent<engine::Camera>();
    cam.SetOrthographic(true);
    cam.SetOrthographicSize(5);
    auto& animator = go.AddComponent<engine::Animator>();
    auto& battleCamera = go.AddComponent<WarBattleCamera>();
    // 0.8 scales the size, so the zoom-in ends at 5 * 0.8 = 4.0, and 0.4 is its length in seconds:
    // still running after 0.2, over after 0.2 + 0.25 = 0.45.
    battleCamera.SetUp(&cam, &animator, {0.4f, 0.8f});
    world.Step();

    battleCamera.MySide = false;
    battleCamera.ZoomIn();
    EXPECT_TRUE(battleCamera.IsZooming());
    EXPECT_TRUE(animator.GetBool("enemy_zoom"));
    EXPECT_FALSE(animator.GetBool("my_zoom"));
    world.Advance(0.2);
    EXPECT_TRUE(battleCamera.IsZooming());
    EXPECT_LT(cam.orthographicSize(), 5.0f);
    world.Advance(0.25);
    EXPECT_FALSE(battleCamera.IsZooming());
    EXPECT_FLOAT_EQ(cam.orthographicSize(), 4.0f);

    battleCamera.ZoomOut();
    EXPECT_FALSE(animator.GetBool("enemy_zoom"));
    // Paused, the zoom waits; at normal speed it ends.
    engine::Time::SetTimeScale(0);
    // One second is more than twice the zoom's length, so a tween on unscaled time would have
    // ended here.
    world.Advance(1.0);
    EXPECT_TRUE(battleCamera.IsZooming());
    engine::Time::SetTimeScale(1);
    world.Advance(0.45);
    EXPECT_FALSE(battleCamera.IsZooming());
    EXPECT_FLOAT_EQ(cam.orthographicSize(), 5.0f);

    // Without a camera the zoom ends at once.
    auto& bare = scene->CreateObject("Bare").AddComponent<WarBattleCamera>();
    // SetUp was not called on this one, so there is nothing to tween; a flag left set would hold
    // up whoever waits on IsZooming.
    bare.ZoomIn();
    EXPECT_FALSE(bare.IsZooming());
}

} // namespace
} // namespace battletest

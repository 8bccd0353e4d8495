#include "engine/pool/SpawnPool.h"

#include "engine/assets/AssetSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Records the pool messages its object hears, with the object's state at that moment.
struct Listener : Behaviour, IPoolListener {
    std::vector<std::string>* log = nullptr;
    void OnSpawned() override { log->push_back(GetName() + (gameObject().activeInHierarchy() ? ":spawned-active" : ":spawned-inactive")); }
    void OnDespawned() override { log->push_back(GetName() + ":despawned"); }
};

struct SpawnPoolTest : ::testing::Test {
    engine::testing::TestWorld world{0.02f};
    Scene* scene = nullptr;
    SpawnPool* pool = nullptr;
    std::vector<std::string> log;
    int built = 0;

    SpawnPoolTest() {
        SceneRegistry::Register("Pool", [](Scene&) {});
        scene = world.Scenes().LoadScene("Pool");
        auto& assets = world.Service<AssetSystem>();
        assets.RegisterPrefab("fx/spark", [this](Scene& s, GameObject* parent) -> GameObject& {
            ++built;
            auto& go = s.CreateObject("spark", parent);
            go.AddComponent<Listener>().log = &log;
            auto& child = s.CreateObject("sparkChild", &go);
            child.SetActive(false);  // inactive children hear the messages too
            child.AddComponent<Listener>().log = &log;
            return go;
        });
        assets.RegisterPrefab("fx/sound", [](Scene& s, GameObject* parent) -> GameObject& {
            auto& go = s.CreateObject("sound", parent);
            go.AddComponent<AudioSource>();
            return go;
        });
        pool = &scene->CreateObject("GeneratedPool").AddComponent<SpawnPool>("GeneratedPool");
    }
    ~SpawnPoolTest() override { SceneRegistry::Unregister("Pool"); }
};

TEST_F(SpawnPoolTest, SpawnPlacesAndParentsAndReusesReturnedObjects) {
    auto& parent = scene->CreateObject("parent");
    parent.transform().SetLocalPosition({10, 0, 0});
    Transform* a = pool->Spawn("fx/spark", {1, 2, 3}, Vector3::Zero(), &parent.transform());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->parent(), &parent.transform());
    EXPECT_EQ(a->position(), (Vector3{1, 2, 3}));
    EXPECT_EQ(a->localEulerAngles(), Vector3::Zero());
    EXPECT_TRUE(a->gameObject().activeInHierarchy());
    EXPECT_EQ(log, (std::vector<std::string>{"spark:spawned-active", "sparkChild:spawned-inactive"}));
    EXPECT_TRUE(pool->IsSpawned(*a));

    log.clear();
    EXPECT_TRUE(pool->Despawn(*a));
    EXPECT_EQ(log, (std::vector<std::string>{"spark:despawned", "sparkChild:despawned"}));
    EXPECT_FALSE(a->gameObject().activeSelf());
    EXPECT_EQ(a->parent(), &pool->transform());
    EXPECT_EQ(pool->HeldCount("fx/spark"), 1u);
    EXPECT_FALSE(pool->Despawn(*a)) << "a second return is refused";

    // The held object comes back, turned as asked and as a scene root without a parent.
    Transform* b = pool->Spawn("fx/spark", {4, 5, 6}, {0, 0, 90}, nullptr);
    EXPECT_EQ(b, a);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_EQ(b->position(), (Vector3{4, 5, 6}));
    EXPECT_EQ(b->localEulerAngles(), (Vector3{0, 0, 90}));
    // With the first still out, another is built.
    Transform* c = pool->Spawn("fx/spark", {}, {}, nullptr);
    EXPECT_NE(c, b);
    EXPECT_EQ(built, 2);
    EXPECT_EQ(pool->SpawnedCount(), 2u);
}

TEST_F(SpawnPoolTest, UnknownPrefabsForeignObjectsAndLookUpByName) {
    EXPECT_EQ(pool->Spawn("fx/none", {}, {}, nullptr), nullptr);
    auto& foreign = scene->CreateObject("foreign");
    EXPECT_FALSE(pool->Despawn(foreign.transform()));
    EXPECT_FALSE(pool->Owns(foreign.transform()));
    EXPECT_TRUE(foreign.activeSelf());

    EXPECT_EQ(SpawnPool::Find("GeneratedPool"), pool);
    EXPECT_EQ(SpawnPool::Find("Other"), nullptr);
    auto& later = scene->CreateObject("later").AddComponent<SpawnPool>("GeneratedPool");
    EXPECT_EQ(SpawnPool::Find("GeneratedPool"), &later) << "the pool made last wins";
    DestroyImmediate(&later.gameObject());
    EXPECT_EQ(SpawnPool::Find("GeneratedPool"), pool);
}

TEST_F(SpawnPoolTest, AudioSpawnHoldsTheNewClipStoppedAtItsPlace) {
    auto first = std::make_shared<AudioClip>("boom", 1.0f);
    auto second = std::make_shared<AudioClip>("zap", 1.0f);
    AudioSource* s1 = pool->SpawnAudio("fx/sound", first, {1, 0, 0});
    ASSERT_NE(s1, nullptr);
    EXPECT_EQ(s1->clip(), first);
    EXPECT_FALSE(s1->isPlaying());
    s1->Play();
    pool->Despawn(s1->transform());
    AudioSource* s2 = pool->SpawnAudio("fx/sound", second, {2, 0, 0});
    EXPECT_EQ(s2, s1);
    EXPECT_EQ(s2->clip(), second);
    EXPECT_FALSE(s2->isPlaying()) << "a reused source never plays its previous clip";
    EXPECT_EQ(s2->transform().position(), (Vector3{2, 0, 0}));
    EXPECT_EQ(pool->SpawnAudio("fx/spark", first, {}), nullptr) << "a template without an audio source";
}

} // namespace

#pragma once
// Test doubles of the battle's scene parts: an effects controller that writes down what it was asked to
// show and when (unscaled time), a listener of the bus, and cut-ins that log their calls and play for a few frames.
#include "battle/IWarBattleCaster.h"
#include "battle/WarBattleEvent.h"
#include "battle/WarBattleFleet.h"
#include "battle/WarBattleFx.h"

#include "engine/core/World.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace battletest {

using namespace Norvik::War;

struct RecordingFx : IWarBattleFx {
    struct Entry {
        std::string what;
        double at = 0;
        std::int64_t value = 0;
    };
    std::vector<Entry> entries;

    RecordingFx() { WarBattleFx::Install(this); }
    ~RecordingFx() override { WarBattleFx::Install(nullptr); }

    void Add(std::string what, std::int64_t value = 0) { entries.push_back({std::move(what), engine::Time::unscaledTime(), value}); }
    void Explosion(engine::Vector3) override { Add("explosion"); }
    void ShockBomb(engine::Vector3) override { Add("shockbomb"); }
    void Point(engine::Vector3, std::int64_t points, bool damage) override { Add(damage ? "damage" : "heal", points); }
    void CastSkill(engine::Vector3, int skillId) override { Add("icon", skillId); }
    void ShowShield(engine::GameObject&) override { Add("shield"); }
    // Spawns hand out `spawnObject` (when set) with a despawn timer of `despawnDelay`.
    engine::GameObject* spawnObject = nullptr;
    float despawnDelay = -1;
    std::vector<std::int64_t> spawnOwners;   // the fleet id each spawn's effect data was made for
    WarBattleFxSpawn Spawn(const WarBattleSkillVfxData& data, engine::Vector3, float, engine::Transform*) override {
        Add(data.loop ? "spawn-loop" : "spawn", data.skillId);
        spawnOwners.push_back(data.own ? data.own.Get()->FleetId() : 0);
        return {spawnObject, despawnDelay};
    }
    void Despawn(engine::GameObject&) override { Add("despawn"); }

    std::vector<double> TimesOf(const std::string& what) const {
        std::vector<double> out;
        for (const auto& e : entries)
            if (e.what == what) out.push_back(e.at);
        return out;
    }
    std::vector<std::int64_t> ValuesOf(const std::string& what) const {
        std::vector<std::int64_t> out;
        for (const auto& e : entries)
            if (e.what == what) out.push_back(e.value);
        return out;
    }
};

// A raid boss record: fleet 95 with the raid's hero image.
inline std::string RaidBossJson() { return R"({"fleetId":95,"fleetGrade":9001,"shipNumber":1,"heroImageId":1301,"reloadMax":2})"; }

// A listener of the battle's bus that notes the fleets of skill casts and reloads.
struct CastReloadListener : IWarBattleEvent {
    std::vector<std::int64_t> casts;
    std::vector<std::int64_t> reloads;
    void OnBattleEvent_DestroyShips(std::int64_t, int) override {}
    void OnBattleEvent_DestroyAllShips(std::int64_t) override {}
    void OnBattleEvent_ReviveShips(std::int64_t, int) override {}
    void OnBattleEvent_Damage(std::int64_t, std::int64_t) override {}
    void OnBattleEvent_Miss(std::int64_t) override {}
    void OnBattleEvent_Buff(std::int64_t, std::int64_t, int) override {}
    void OnBattleEvent_Debuff(std::int64_t, std::int64_t, int) override {}
    void OnBattleEvent_CastSkill(std::int64_t fleetId, int, int) override { casts.push_back(fleetId); }
    void OnBattleEvent_Reload(std::int64_t fleetId) override { reloads.push_back(fleetId); }
};

// A cut-in that is prepared at once and plays for `frames` polls.
struct FakeCaster : IWarBattleCasterLarge {
    std::string name;
    std::vector<int> skillIds;
    std::vector<std::string>* log = nullptr;
    int frames = 3;
    int left = 0;
    bool prepared = false;

    FakeCaster(std::string n, std::vector<int> ids, std::vector<std::string>* l) : name(std::move(n)), skillIds(std::move(ids)), log(l) {}
    void Prepare(bool rarity, int heroImageId, int skillId, int) override {
        prepared = true;
        log->push_back(name + ".prepare " + std::to_string(skillId) + (rarity ? " rare" : ""));
    }
    bool IsPrepared() override { return prepared; }
    void Play() override {
        left = frames;
        log->push_back(name + ".play");
    }
    bool IsPlaying() override {
        if (left == 0) return false;
        if (--left == 0) log->push_back(name + ".end");
        return true;
    }
    bool ExitsSkillIds(int skillId) override { return std::find(skillIds.begin(), skillIds.end(), skillId) != skillIds.end(); }
};

} // namespace battletest

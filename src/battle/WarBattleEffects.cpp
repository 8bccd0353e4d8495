/*
 * Builds the battle's effect objects in code and the scene object that runs them.
 * `RegisterPrefabs` ties each address to a function that assembles the effect whenever an instance
 * is made, and `Build` then creates one object with the spawn pool, the time component and the
 * picture and sound controllers. The controllers receive addresses, not objects, so the
 * registration has to cover every address they are given. Each template carries its own
 * `F2DDespawn` delay.
 */
#include "battle/WarBattleEffects.h"

#include "battle/F2DEffects.h"
#include "battle/F2DProjectile.h"
#include "battle/F2DSFXController.h"
#include "battle/F2DTime.h"
#include "battle/F2DVFXController.h"
#include "battle/FxCastSkill.h"
#include "battle/FxDamagePoint.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SpriteRenderer.h"
#include "engine/anim/TextMesh.h"
#include "engine/assets/AssetSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/pool/SpawnPool.h"

#include <memory>
#include <string>

namespace Norvik::War {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Scene;

// The first two entries take the top colour and the last two the bottom one, which gives a
// vertical blend. The preset is shared and const, so its holders cannot change it for one another.
engine::ColorGradientPreset Gradient(Color top, Color bottom) {
    return std::make_shared<const engine::ColorGradient>(engine::ColorGradient{top, top, bottom, bottom});
}

// Sets how long an instance stays out; each template below ends with this call and its own time.
F2DDespawn& Despawn(GameObject& go, float seconds) {
    auto& d = go.AddComponent<F2DDespawn>();
    d.m_despawnDelay = seconds;
    return d;
}

// A labelled placeholder picture: the sprite named after the template.
void Label(GameObject& go, std::string_view name, Color color = Color::White()) {
    auto& sprite = go.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = "placeholder:" + std::string(name);
    sprite.color = color;
}

// Serves both `FxDamagePoint` and `FxMessage`: the member pointer says which field takes the
// label, as the two name it differently. `T` must also have the three gradient fields set below.
template <class T>
GameObject& FloatingText(Scene& s, GameObject* parent, std::string_view name, engine::Ref<engine::TextMesh> T::*text) {
    auto& go = s.CreateObject(std::string(name), parent);
    auto& label = s.CreateObject("Text", &go).AddComponent<engine::TextMesh>();
    auto& fx = go.AddComponent<T>();
    fx.*text = &label;
    // Damage runs from yellow to red, healing from pale to strong green, and a miss stays grey, so
    // the kinds can be told apart by colour.
    fx.m_graDamage = Gradient({1, 0.85f, 0.3f, 1}, {1, 0.2f, 0.1f, 1});
    fx.m_graHeal = Gradient({0.7f, 1, 0.7f, 1}, {0.1f, 0.8f, 0.2f, 1});
    fx.m_graMiss = Gradient({0.9f, 0.9f, 0.9f, 1}, {0.55f, 0.55f, 0.55f, 1});
    Despawn(go, WarBattleEffects::NUMBER_SECONDS);
    return go;
}

GameObject& CastSkill(Scene& s, GameObject* parent) {
    auto& go = s.CreateObject("FxCastSkill", parent);
    auto& icon = s.CreateObject("Icon", &go);
    // Gets no sprite here, unlike the rarity mark, which has its placeholder from the start; the
    // effect is given the icon's transform to work with.
    icon.AddComponent<engine::SpriteRenderer>();
    auto& rarity = s.CreateObject("Rarity", &go);
    Label(rarity, "rare_skill_marker", {1, 0.8f, 0.2f, 1});
    auto& fx = go.AddComponent<FxCastSkill>();
    fx.m_skillIcon = &icon.transform();
    fx.m_skillRarity = &rarity;
    Despawn(go, WarBattleEffects::ICON_SECONDS);
    return go;
}

// A one-shot particle effect with its labelled picture.
GameObject& Burst(Scene& s, GameObject* parent, std::string_view name, bool skill) {
    auto& go = s.CreateObject(std::string(name), parent);
    Label(go, name);
    auto& ps = s.CreateObject("Particles", &go).AddComponent<engine::ParticleSystem>();
    // Without this the particles would start over for as long as the instance is out.
    ps.main.loop = false;
    ps.main.duration = 1.0f;
    // Only the four skill effects carry this component; the explosions and the shock bomb are
    // built without it.
    if (skill) go.AddComponent<F2DSkill>();
    auto& random = go.AddComponent<F2DRandomize>();
    // Allows any angle of a full turn, so bursts close together do not all look the same.
    random.m_randomRotation = true;
    random.m_minRotation = 0;
    random.m_maxRotaion = 360;
    Despawn(go, WarBattleEffects::EFFECT_SECONDS);
    return go;
}

GameObject& Sound(Scene& s, GameObject* parent) {
    auto& go = s.CreateObject("FxAudioSource", parent);
    auto& source = go.AddComponent<engine::AudioSource>();
    // Keeps a new instance silent until something plays it, since no clip is set here.
    source.playOnAwake = false;
    go.AddComponent<F2DSound>();
    Despawn(go, WarBattleEffects::SOUND_SECONDS);
    return go;
}

} // namespace

void WarBattleEffects::RegisterPrefabs(engine::AssetSystem& assets) {
    // One address stands for the whole set, so a second `Build` does not register anything twice.
    // This holds as long as the set is registered only here: if `DAMAGE_POINT` were registered
    // elsewhere first, all the others would be left out.
    if (assets.HasPrefab(DAMAGE_POINT)) return;
    assets.RegisterPrefab(std::string(DAMAGE_POINT), [](Scene& s, GameObject* p) -> GameObject& {
        return FloatingText<FxDamagePoint>(s, p, "FxDamagePoint", &FxDamagePoint::m_point);
    });
    assets.RegisterPrefab(std::string(MESSAGE), [](Scene& s, GameObject* p) -> GameObject& {
        return FloatingText<FxMessage>(s, p, "FxMessage", &FxMessage::m_message);
    });
    assets.RegisterPrefab(std::string(CAST_SKILL), [](Scene& s, GameObject* p) -> GameObject& { return CastSkill(s, p); });
    assets.RegisterPrefab(std::string(AUDIO_SOURCE), [](Scene& s, GameObject* p) -> GameObject& { return Sound(s, p); });
    for (auto address : {SHOCK_BOMB, EXPLOSION_1, EXPLOSION_2}) {
        // Takes the part after the last slash, so "a/b/Bomb" gives "Bomb". With no slash, `rfind`
        // returns `npos`, adding 1 wraps to 0 and the whole address is used.
        const std::string name(address.substr(address.rfind('/') + 1));
        // `name` is captured by value because the function is kept and called long after this loop
        // has ended.
        assets.RegisterPrefab(std::string(address), [name](Scene& s, GameObject* p) -> GameObject& { return Burst(s, p, name, false); });
    }
    for (auto address : {SKILL_CAST, SKILL_HIT, SKILL_SHIELD, SKILL_HEAL}) {
        // The prefix sets these names apart from the plain effects: an address ending in "/Hit"
        // gives "SkillHit", used for both the object and its placeholder picture.
        const std::string name = "Skill" + std::string(address.substr(address.rfind('/') + 1));
        assets.RegisterPrefab(std::string(address), [name](Scene& s, GameObject* p) -> GameObject& { return Burst(s, p, name, true); });
    }
}

GameObject& WarBattleEffects::Build(Scene& scene, GameObject* parent) {
    // Comes first, so the addresses handed out below already have their prefabs when the first
    // effect is spawned.
    RegisterPrefabs(engine::AssetSystem::Get());
    auto& go = scene.CreateObject("BattleEffects", parent);
    // The pool carries the shared name from `F2DPool`, so code that looks it up by that constant
    // finds this one.
    go.AddComponent<engine::SpawnPool>(std::string(F2DPool::NAME));
    go.AddComponent<F2DTime>();
    auto& vfx = go.AddComponent<F2DVFXController>();
    // Both explosion addresses go in as a list, while the other effects have one address each.
    vfx.m_explosion = {std::string(EXPLOSION_1), std::string(EXPLOSION_2)};
    vfx.m_shockBomb = SHOCK_BOMB;
    vfx.m_fxDamagePoint = DAMAGE_POINT;
    vfx.m_fxCastSkill = CAST_SKILL;
    vfx.m_fxMessage = MESSAGE;
    auto& sfx = go.AddComponent<F2DSFXController>();
    sfx.m_audioSource = AUDIO_SOURCE;
    sfx.m_explosionDelay = 0.2f;
    return go;
}

} // namespace Norvik::War

#pragma once
// The battle scene's effect services on one object: the effects pool "GeneratedPool", the frame timer and
// the effect and sound controllers, with the templates they spawn. The templates are placeholders of our
// own content (labelled sprites, particles, texts): registered once per asset system as prefabs under the
// addresses below, which the skill-data list names too. The object lives with the battle scene.
#include <string_view>

namespace engine {
class AssetSystem;
class GameObject;
class Scene;
} // namespace engine

namespace Norvik::War {

struct WarBattleEffects {
    static constexpr std::string_view DAMAGE_POINT = "Battle/Fx/DamagePoint";
    static constexpr std::string_view CAST_SKILL = "Battle/Fx/CastSkill";
    static constexpr std::string_view MESSAGE = "Battle/Fx/Message";
    static constexpr std::string_view SHOCK_BOMB = "Battle/Fx/ShockBomb";
    static constexpr std::string_view EXPLOSION_1 = "Battle/Fx/Explosion1";
    static constexpr std::string_view EXPLOSION_2 = "Battle/Fx/Explosion2";
    static constexpr std::string_view AUDIO_SOURCE = "Battle/Fx/AudioSource";
    // Skill effects named by the skill-data list.
    static constexpr std::string_view SKILL_CAST = "Battle/Fx/Skill/Cast";
    static constexpr std::string_view SKILL_HIT = "Battle/Fx/Skill/Hit";
    static constexpr std::string_view SKILL_SHIELD = "Battle/Fx/Skill/Shield";
    static constexpr std::string_view SKILL_HEAL = "Battle/Fx/Skill/Heal";

    // Seconds each template stays out before its timed return.
    static constexpr float NUMBER_SECONDS = 1.0f;
    static constexpr float ICON_SECONDS = 1.5f;
    static constexpr float EFFECT_SECONDS = 2.0f;
    static constexpr float SOUND_SECONDS = 3.0f;

    // Registers every template above; again does nothing.
    static void RegisterPrefabs(engine::AssetSystem& assets);
    // Registers the templates and makes the services' object ("BattleEffects") in `scene` under `parent`.
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent = nullptr);
};

} // namespace Norvik::War

#pragma once
// The floating numbers and messages of the battle field: pooled objects spawned over a hit or healed
// fleet that rise and face the battle camera until their timed return takes them back to the pool.
#include "engine/anim/TextMesh.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <string>

namespace engine {
class Camera;
}

namespace Norvik::War {

// The motion, look and scale pop shared by numbers and messages.
class FxFloatingText : public engine::Behaviour {
public:
    static constexpr const char* OUTLINE_COLOR = "#730000";

    engine::ColorGradientPreset m_graDamage;
    engine::ColorGradientPreset m_graHeal;
    engine::ColorGradientPreset m_graMiss;
    engine::Ref<engine::Camera> m_battleCamera;
    float m_speeed = 2;

    // Along the world x axis by a uniform amount in [-1, 1].
    void ShakePosition();
    // To scale 1.5 in 0.1 s (out-quartic), then back to 1 in 0.3 s (in-quartic).
    void PlayScale();
    // The configured camera, else the one tagged "BattleCamera" (then kept); null for a scene without one.
    engine::Camera* GetCamera();

protected:
    void Update() override;
    void LateUpdate() override;
    static void Dress(engine::TextMesh* text, const engine::ColorGradientPreset& gradient, std::string value);
};

class FxDamagePoint : public FxFloatingText {
public:
    engine::Ref<engine::TextMesh> m_point;

    // A hit (`damage`) of 0 or below shows "MISS!!", above 0 "-" and the number; a heal "+" and the number.
    void SetPoint(std::int64_t point, bool damage);
    // The text `SetPoint` shows.
    static std::string PointText(std::int64_t point, bool damage);
};

class FxMessage : public FxFloatingText {
public:
    engine::Ref<engine::TextMesh> m_message;

    // Colour number 2 takes the damage gradient, 1 the miss one, any other the heal one.
    void SetMessage(const std::string& msg, int colorNumber);
};

} // namespace Norvik::War

#pragma once
// The slot a hero, gremlin or part is equipped into: re-parenting while dragged, the deploy, switch and
// unequip animations, its effect and sound, and the hero's deploy voice.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace Norvik {

class UIFxSpineGraphic;

class UIEquipSlot : public engine::Behaviour {
public:
    // Which hero a voice is asked for: by its id, or the one assigned to a fleet ("F") or island ("I").
    enum class HeroLookupKind : int { Hero = 0, Fleet = 1, Island = 2 };
    // Plays the deploy voice of the hero found, answering the clip's length; none without such a hero.
    // The hero figures set it; until then no voice plays.
    using DeployVoice = std::function<std::optional<float>(HeroLookupKind, std::int64_t id)>;
    static void SetDeployVoice(DeployVoice voice);

    static constexpr float kVoiceWait = 0.3f;

    explicit UIEquipSlot(UIFxSpineGraphic* vfx = nullptr);

    // Re-parents keeping the world placement, remembering where it was; `ani` pops it from 1.5 to 1.
    void SetParent(engine::Transform* parent, bool ani);
    void RestoreParent();
    void Deployed(float duration);
    void Switched(float duration);
    void UnEquipped(float duration);
    void PlayFx(bool useSfx, int sfxKind);
    // Each answers the seconds to wait: the shorter of the voice and 0.3 s, or 0 without a hero.
    float PlayHeroVoiceByHero(std::int64_t heroId);
    float PlayHeroVoiceByFleet(std::int64_t fleetId);
    float PlayHeroVoiceByIsland(std::int64_t islandId);
    engine::Vector3 GetTutorialMarkPosition() const { return transform().position(); }

private:
    static DeployVoice& Voice();
    float PlayVoice(HeroLookupKind kind, std::int64_t id);
    void PopFrom(float scale, float duration);

    engine::Ref<UIFxSpineGraphic> m_vfx;
    engine::Ref<engine::Transform> m_savedParent;
    engine::Vector3 m_savedLocalPosition{};
};

} // namespace Norvik

#pragma once
// The hero skill cut-ins of the battle. `WarBattleCaster` is the base of both kinds and holds the voice
// choice of a cast; `WarBattleCasterSmall` is the banner cut-in (the hero's portrait, three skeleton
// layers played once and a fading skill icon) that the battle scene holds once for each side. The large
// cut-in with the borrowed hero figure is in `WarBattleCasterLarge.h`.
#include "battle/IWarBattleCaster.h"

#include "engine/anim/AnimationState.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "ui/UiForward.h"

#include <string>

namespace engine {
class SkeletonComponent;
} // namespace engine

namespace Norvik::War {

class WarBattleCaster : public engine::Behaviour {
public:
    // Plays the hero's voice line of a cast: an NPC's "Show" line, else a hero's "Interactive" line below
    // grade 5 (the image id's last digit) and its "Skill" line from grade 5 on.
    void PlayVoice(int heroImageId);

    // The hero image and skill of the cast last prepared.
    int HeroImageId() const { return m_heroImageId; }
    int SkillId() const { return m_skillId; }

protected:
    // The skill's icon and name, and the rarity marker shown or hidden (shared by both kinds).
    static void ApplySkillContent(engine::Image* skillIcon, engine::Text* skillName, engine::GameObject* skillRarity,
                                  bool skillRarity_, int skillId);
    static void SetVisible(engine::GameObject* go, bool visible);
    // The length of `name` in the layer's skeleton; 0 without a skeleton or such an animation.
    static float AnimationLength(engine::SkeletonComponent* layer, const std::string& name);

    // Shows the cut-in and starts the next numbered play (`DoPlay`). Under an inactive parent nothing would
    // ever run: the cut-in ends at once instead of holding the battle.
    void StartPlay();
    virtual engine::Routine DoPlay() = 0;
    virtual void End() = 0;

    int m_heroImageId = 0;
    int m_skillId = 0;
    bool m_isPlaying = false;
    int m_playCount = 0;   // each play's number: a late callback of an earlier play changes nothing
};

// What the small cut-in plays: the animation of its three layers, the lower layer's event names that drive
// it, and the skill icon's fade times in seconds. Set by the battle scene from its content.
struct WarBattleCasterSmallSettings {
    std::string sgAniName;
    std::string eventName_ch_in;
    std::string eventName_skill_in_start;
    std::string eventName_skill_in_end;    // not read
    std::string eventName_skill_out_start;
    std::string eventName_skill_out_end;   // not read
    float skill_in_duration = 0;
    float skill_out_duration = 0;
};

// The scene parts of a small cut-in.
struct WarBattleCasterSmallParts {
    engine::Ref<engine::SkeletonGraphic> sgLight;
    engine::Ref<engine::SkeletonGraphic> sgUpper;
    engine::Ref<engine::SkeletonGraphic> sgLower;   // its events and completion drive the cut-in
    engine::Ref<engine::GameObject> heroRoot;
    engine::Ref<engine::Image> heroIcon;
    engine::Ref<engine::GameObject> skillIconRoot;
    engine::Ref<engine::GameObject> skillRarity;
    engine::Ref<engine::Image> skillIcon;
    engine::Ref<engine::GameObject> skillNameRoot;  // not driven
    engine::Ref<engine::Text> skillName;
};

class WarBattleCasterSmall : public WarBattleCaster, public IWarBattleCaster {
public:
    void SetUp(WarBattleCasterSmallParts parts, WarBattleCasterSmallSettings settings) {
        m_parts = std::move(parts);
        m_settings = std::move(settings);
    }
    const WarBattleCasterSmallParts& Parts() const { return m_parts; }
    const WarBattleCasterSmallSettings& Settings() const { return m_settings; }

    // Everything is in place within the call.
    void Prepare(bool skillRarity, int heroImageId, int skillId, int skillLevel) override;
    bool IsPrepared() override { return m_isPrepared; }
    // Sound `skill_small`, the cut-in shown, and its play until the lower layer's animation completes (or,
    // when that layer never completes, until the animation's length has passed).
    void Play() override;
    bool IsPlaying() override { return m_isPlaying; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine DoPlay() override;
    void OnEvent(const engine::SkeletonEvent& e);
    void FadeSkillIcon(bool in);
    void End() override;
    void HideContent();

    WarBattleCasterSmallParts m_parts;
    WarBattleCasterSmallSettings m_settings;
    bool m_isPrepared = false;
    bool m_lowerCompleted = false;
};

} // namespace Norvik::War

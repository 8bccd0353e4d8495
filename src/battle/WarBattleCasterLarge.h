#pragma once
// The large skill cut-in: the casting hero's animated figure, borrowed from the hero figure pool (or the
// aide figure when the pool gives none), over two skeleton layers, with its own script
// (`WarBattleCasterLargeTrackEvent`) that picks the sound and fades the figure in and out on the event
// layer's character events. The battle scene holds an ordered list of them for the own side; each serves
// the skill ids of its list. The cut-in holds its figure from the end of `Prepare` to the end of its play.
#include "battle/IWarBattleCaster.h"
#include "battle/WarBattleCaster.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "ui/UiForward.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Norvik::Hero {
class HeroSingle;
}

namespace Norvik::War {

class WarBattleCasterLargeTrackEvent;

// The event names of a large cut-in's event layer.
class WarBattleCasterLargeEventNames : public engine::Behaviour {
public:
    void SetUp(std::string start, std::string end, std::string chIn, std::string chOut, std::string skillIn, std::string skillOut) {
        m_start = std::move(start);
        m_end = std::move(end);
        m_ch_in = std::move(chIn);
        m_ch_out = std::move(chOut);
        m_skill_in = std::move(skillIn);
        m_skill_out = std::move(skillOut);
    }
    const std::string& Ani_Start() const { return m_start; }   // not read
    const std::string& Ani_End() const { return m_end; }
    const std::string& Ch_In() const { return m_ch_in; }
    const std::string& Ch_Out() const { return m_ch_out; }
    const std::string& Skill_In() const { return m_skill_in; }
    const std::string& Skill_Out() const { return m_skill_out; }

private:
    std::string m_start, m_end, m_ch_in, m_ch_out, m_skill_in, m_skill_out;
};

// The scene parts and settings of a large cut-in.
struct WarBattleCasterLargeParts {
    // Makes a hero figure under `parent` in test mode (the figure template); null for none.
    using HeroTemplate = std::function<Hero::HeroSingle*(engine::Transform& parent)>;

    int id = 0;                                          // not read
    engine::Ref<engine::SkeletonGraphic> sgAniNone;     // plays without event handling
    engine::Ref<engine::SkeletonGraphic> sgAniEvent;    // its events drive the cut-in
    engine::Ref<WarBattleCasterLargeEventNames> sgEventNames;
    engine::Ref<engine::GameObject> heroRoot;           // hidden and shown by the script
    engine::Ref<engine::GameObject> skillIconRoot;      // not driven
    engine::Ref<engine::GameObject> skillTextRoot;      // not driven
    engine::Ref<engine::GameObject> skillRarity;
    engine::Ref<engine::Image> skillIcon;
    engine::Ref<engine::Text> skillName;
    std::string sgAniName;
    engine::Ref<WarBattleCasterLargeTrackEvent> trackEvent;   // may be absent
    std::optional<std::vector<int>> skillIds;                 // may be absent
    bool testMode = false;
    HeroTemplate heroSingleTemplate;
};

class WarBattleCasterLarge : public WarBattleCaster, public IWarBattleCasterLarge {
public:
    void SetUp(WarBattleCasterLargeParts parts) { m_parts = std::move(parts); }
    const WarBattleCasterLargeParts& Parts() const { return m_parts; }

    // Outside test mode the figure is spawned on the persistent runner; prepared once it is in place (the
    // aide figure when the pool gives none; without either, prepared without a figure).
    void Prepare(bool skillRarity, int heroImageId, int skillId, int skillLevel) override;
    bool IsPrepared() override { return m_isPrepared; }
    // The script's sound, the cut-in shown, and its play until one pass of the event layer's animation.
    void Play() override;
    bool IsPlaying() override { return m_isPlaying; }

    // True when the cut-in has a skill-id list that holds `skillId`.
    bool ExitsSkillIds(int skillId) override;
    // Hands the held figure back, white: the aide through `AideSingle::Return(false)`, any other figure to
    // its pool. Nothing without one.
    void ReleaseHeroSingle() override;
    void PlayVoice() { WarBattleCaster::PlayVoice(m_heroImageId); }

    // What the scripts use.
    Hero::HeroSingle* HeroSingle() const { return m_heroSingle.Get(); }
    void SetHeroSingle(Hero::HeroSingle* figure);
    void SetHeroVisible(bool visible);
    void SetSkillVisible(bool visible) { (void)visible; }   // has no effect
    engine::Color SkillColor() const;
    void SetSkillColor(engine::Color color);
    const std::optional<std::vector<int>>& SkillIds() const { return m_parts.skillIds; }
    int Id() const { return m_parts.id; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static engine::Routine DoSpawn(engine::Ref<WarBattleCasterLarge> self, int prepareCount, int heroImageId);
    void Arrived(Hero::HeroSingle* figure);
    engine::Routine DoPlay() override;
    void OnEvent(const engine::SkeletonEvent& e);
    void End() override;

    WarBattleCasterLargeParts m_parts;
    bool m_isPrepared = false;
    engine::Ref<Hero::HeroSingle> m_heroSingle;
    int m_prepareCount = 0;   // a spawn that completes after a newer `Prepare` hands its figure back
};

} // namespace Norvik::War

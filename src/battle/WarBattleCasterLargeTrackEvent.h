#pragma once
// The script of one large cut-in: the sound it plays at `Play` and how the hero figure enters and leaves
// on the event layer's character events. Nine members, one per large cut-in of the battle scene; member N
// plays sound 72 + N. Members 001 and 006 to 009 bring the figure in from black, 003 to 005 from its own
// colour, both fading it out; 002 cuts: shown with the voice at once, hidden after its exit time of real
// (unscaled) time. Every fade steps the figure's colour only while the cut-in holds a figure; the hero
// root is still shown and hidden and the voice still plays without one.
#include "core/SfxKind.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Norvik::War {

class WarBattleCasterLarge;

class WarBattleCasterLargeTrackEvent : public engine::Behaviour {
public:
    virtual SfxKind GetSfxKind() = 0;
    virtual void Ch_In() = 0;
    virtual void Skill_In() = 0;
    virtual void Skill_Out() = 0;
    virtual void Ch_Out() = 0;
};

// What the nine members share: their cut-in, their four fade times in seconds and the fades.
class WarBattleCasterLargeTrackEventMember : public WarBattleCasterLargeTrackEvent {
public:
    enum class Entrance { FromBlack, FromOwnColor, Cut };
    enum class Exit { Fading, Cut };

    void SetUp(engine::Ref<WarBattleCasterLarge> caster, float chInDuration, float skillInDuration, float skillOutDuration,
               float chOutDuration) {
        m_caster = std::move(caster);
        m_ch_in_duration = chInDuration;
        m_skill_in_duration = skillInDuration;
        m_skill_out_duration = skillOutDuration;
        m_ch_out_duration = chOutDuration;
    }
    WarBattleCasterLarge* Caster() const { return m_caster.Get(); }

    SfxKind GetSfxKind() override { return m_sfxKind; }
    void Ch_In() override;
    void Skill_In() override;
    void Skill_Out() override;
    void Ch_Out() override;

protected:
    WarBattleCasterLargeTrackEventMember(SfxKind sfxKind, Entrance entrance, Exit exit)
        : m_sfxKind(sfxKind), m_entrance(entrance), m_exit(exit) {}

private:
    void EnterFromBlack();
    void EnterFromOwnColor();
    void ExitByFading();

    engine::Ref<WarBattleCasterLarge> m_caster;
    float m_ch_in_duration = 0;
    float m_skill_in_duration = 0;
    float m_skill_out_duration = 0;
    float m_ch_out_duration = 0;
    SfxKind m_sfxKind;
    Entrance m_entrance;
    Exit m_exit;
};

#define NORVIK_LARGE_TRACK_EVENT(N, SOUND, ENTRANCE, EXIT)                                                          \
    class WarBattleCasterLargeTrackEvent_##N final : public WarBattleCasterLargeTrackEventMember {                   \
    public:                                                                                                        \
        WarBattleCasterLargeTrackEvent_##N() : WarBattleCasterLargeTrackEventMember(SfxKind::SOUND, Entrance::ENTRANCE, Exit::EXIT) {} \
    };
NORVIK_LARGE_TRACK_EVENT(001, skill_large_01, FromBlack, Fading)
NORVIK_LARGE_TRACK_EVENT(002, skill_large_02, Cut, Cut)
NORVIK_LARGE_TRACK_EVENT(003, skill_large_03, FromOwnColor, Fading)
NORVIK_LARGE_TRACK_EVENT(004, skill_large_04, FromOwnColor, Fading)
NORVIK_LARGE_TRACK_EVENT(005, skill_large_05, FromOwnColor, Fading)
NORVIK_LARGE_TRACK_EVENT(006, skill_large_06, FromBlack, Fading)
NORVIK_LARGE_TRACK_EVENT(007, skill_large_07, FromBlack, Fading)
NORVIK_LARGE_TRACK_EVENT(008, skill_large_08, FromBlack, Fading)
NORVIK_LARGE_TRACK_EVENT(009, skill_large_09, FromBlack, Fading)
#undef NORVIK_LARGE_TRACK_EVENT

// Adds member `number` (1 to 9) to `go`; null for any other number.
WarBattleCasterLargeTrackEventMember* AddLargeTrackEvent(engine::GameObject& go, int number);

} // namespace Norvik::War

#pragma once
// The figure of a computer-run commander: a hero figure that speaks the NPC words. The one shown last is
// `Current` until it is destroyed.
#include "hero/HeroSingle.h"

namespace Norvik::Hero {

class NpcSingle : public HeroSingle {
public:
    static NpcSingle* Current() { return s_current.Get(); }

    PlayData GetMent(SituationKind kind) override;
    PlayData GetMent(EmotionKind kind) override;
    // One random NPC voice line of that character and situation, played as an NPC voice.
    static VoiceLine PlayVoiceOnly(SituationKind kind, int npcImageId);

protected:
    void OnEnable() override;

private:
    static inline engine::Ref<NpcSingle> s_current;
};

} // namespace Norvik::Hero

/*
 * Looks up a commander's lines in the NPC words table, by situation or by emotion, and leaves
 * choosing and playing to the base class. The figure enabled last becomes the current one.
 */
#include "hero/NpcSingle.h"

namespace Norvik::Hero {

HeroSingle::PlayData NpcSingle::GetMent(SituationKind kind) {
    return Pick(NpcWordsTable::Instance().GetInfosBySortId(GetId(), static_cast<int>(kind)));
}

HeroSingle::PlayData NpcSingle::GetMent(EmotionKind kind) {
    return Pick(NpcWordsTable::Instance().GetInfoByAniId1(GetId(), ToStr(kind)));
}

HeroSingle::VoiceLine NpcSingle::PlayVoiceOnly(SituationKind kind, int npcImageId) {
    return HeroSingle::PlayVoiceOnly(NpcWordsTable::Instance().GetInfosBySortId(npcImageId, static_cast<int>(kind)), VoiceKind::Npc);
}

void NpcSingle::OnEnable() {
    HeroSingle::OnEnable();
    s_current = this;
}

} // namespace Norvik::Hero

/*
 * Turns a side's number into its display term, emblem, aide name and voice file names. Values
 * outside the known sides give an empty or zero-based result instead of an error.
 */
#include "core/EmpireSideKind.h"

#include "core/ResourceAtlas.h"
#include "data/HeroTables.h"
#include "data/TextTables.h"

#include "engine/json/Json.h"

#include <cstdint>

namespace Norvik {

std::string EmpireSideKindUtil::ToStr(EmpireSideKind sideKind) {
    switch (sideKind) {
    case EmpireSideKind::Tessal: return InfoTermTable::GetValue("union");
    case EmpireSideKind::Arvon: return InfoTermTable::GetValue("empire");
    default: return std::string();
    }
}

std::string EmpireSideKindUtil::ToSpriteThmName(int sideKind) {
    switch (sideKind) {
    case 1: return "thm_arvon";
    case 2: return "thm_tessal";
    case 3: return "thm_3";
    default: return std::string();
    }
}

std::optional<engine::Sprite> EmpireSideKindUtil::ToSpriteThmOrNull(int sideKind) {
    const std::string name = ToSpriteThmName(sideKind);
    const ResourceAtlas* atlas = name.empty() ? nullptr : ResourceAtlas::Instance();
    return atlas ? atlas->GetWar(name) : std::nullopt;
}

std::string EmpireSideKindUtil::ToAideName(int sideNum) {
    // A side other than 1 or 2 asks for hero 0, so the table decides whether a name comes back.
    const HeroNameTable::Info* row = HeroNameTable::Instance().GetInfoByheroId(ToAideId(sideNum));
    return row ? row->heroname : std::string();
}

std::string EmpireSideKindUtil::VooiceToEmpireFile(int sideNum, int voiceId) {
    // Just the last three digits of the voice id count: side 2 with 701015 gives 702000 + 15,
    // "702015".
    const long long base = sideNum == 1 ? 701000 : sideNum == 2 ? 702000 : 0;
    return std::to_string(base + voiceId % 1000);
}

std::string EmpireSideKindUtil::VoiceForceToArvon(const std::string& voiceFile) {
    auto n = engine::json::ParseInt64Text(voiceFile);
    // Text that is no number, or does not fit 32 bits, comes back untouched; "702015" becomes
    // "701015".
    if (!n || *n < INT32_MIN || *n > INT32_MAX) return voiceFile;
    return std::to_string(*n % 1000 + 701000);
}

} // namespace Norvik

#pragma once
// The empire side of a player, a fleet or a battle participant, and its mappings (enemy side, aide hero,
// aide voice files, emblem sprite names).
#include "engine/ui/Sprite.h"

#include <optional>
#include <string>
#include <vector>

namespace Norvik {

enum class EmpireSideKind : int {
    Arvon = 1,
    Tessal = 2,
    NPC = 3,
};

class EmpireSideKindUtil {
public:
    // Term "empire" for Arvon, "union" for Tessal, empty for others.
    static std::string ToStr(EmpireSideKind sideKind);
    // War-atlas sprite name of the side emblem ("thm_arvon", "thm_tessal", "thm_3"); empty for other values.
    static std::string ToSpriteThmName(int sideKind);
    // The side emblem from the war atlas; none for other values or while the atlas is not loaded.
    static std::optional<engine::Sprite> ToSpriteThmOrNull(int sideKind);
    static EmpireSideKind ToEnemy(EmpireSideKind sideKind) { return sideKind == EmpireSideKind::Arvon ? EmpireSideKind::Tessal : EmpireSideKind::Arvon; }
    static int ToEnemy(int sideNum) { return sideNum == 1 ? 2 : sideNum == 2 ? 1 : 0; }
    static int ToAideId(EmpireSideKind sideKind) { return ToAideId(static_cast<int>(sideKind)); }
    static int ToAideId(int sideNum) { return sideNum == 1 ? 701 : sideNum == 2 ? 702 : 0; }
    // The hero name table's name of the side's aide; empty without a row.
    static std::string ToAideName(EmpireSideKind sideKind) { return ToAideName(static_cast<int>(sideKind)); }
    static std::string ToAideName(int sideNum);
    static std::vector<int> ToAideIds() { return {701, 702}; }
    // The side's aide voice file: 701000 / 702000 (0 for other sides) + voiceId mod 1000.
    static std::string VooiceToEmpireFile(int sideNum, int voiceId);
    // A numeric voice file moved to the first side's aide (n mod 1000 + 701000); other texts unchanged.
    static std::string VoiceForceToArvon(const std::string& voiceFile);
};

} // namespace Norvik

/*
 * Finds an effect's name in a table and groups skill ids by the ready effect they share.
 */
#include "core/SfxKind.h"

#include <array>

namespace Norvik {

std::string_view SfxKindUtil::ToName(SfxKind kind) {
    // Built from the same list as the enum, so a member's value is its position here.
    static constexpr std::array<std::string_view, kCount> names = {
#define NORVIK_SFX_KIND_NAME(name, value) #name,
        NORVIK_SFX_KINDS(NORVIK_SFX_KIND_NAME)
#undef NORVIK_SFX_KIND_NAME
    };
    const int index = static_cast<int>(kind);
    return index >= 0 && index < kCount ? names[static_cast<size_t>(index)] : std::string_view();
}

SfxKind SfxKindUtil::ToReady(int skillId) {
    // 144 becomes 44 and gets `skill_ready_44`; 174 lies outside the range, stays as it is and
    // gets `none`.
    const int id = skillId >= 111 && skillId <= 173 ? skillId - 100 : skillId;
    switch (id) {
    case 11: case 21: case 22: case 24: case 25: return SfxKind::skill_ready_11;
    case 31: return SfxKind::skill_ready_31;
    case 41: return SfxKind::skill_ready_41;
    case 42: return SfxKind::skill_ready_42;
    case 43: return SfxKind::skill_ready_43;
    case 44: return SfxKind::skill_ready_44;
    case 52: case 53: case 54: case 55: return SfxKind::skill_ready_52;
    case 61: case 62: case 63: case 64: case 72: return SfxKind::skill_ready_61;
    case 67: case 68: return SfxKind::skill_ready_67;
    case 71: case 73: return SfxKind::skill_ready_71;
    default: return SfxKind::none;
    }
}

} // namespace Norvik

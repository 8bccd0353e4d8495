/*
 * Converts scene kinds to names and back by searching one table generated from the member list, so
 * both directions agree.
 */
#include "core/SceneKind.h"

#include <utility>

namespace Norvik {

namespace {
// Declaration order, which `ToEnum` walks.
constexpr std::pair<SceneKind, std::string_view> kMembers[] = {
#define NORVIK_SCENE_KIND_ROW(name, value) {SceneKind::name, #name},
    NORVIK_SCENE_KINDS(NORVIK_SCENE_KIND_ROW)
#undef NORVIK_SCENE_KIND_ROW
};
} // namespace

SceneKind SceneKindUtil::ToEnum(std::string_view sceneName) {
    for (const auto& [kind, name] : kMembers) {
        if (name == sceneName) return kind;
    }
    // The result alone cannot tell an unknown name from "Start"; compare names where that matters.
    return SceneKind::Start;
}

std::string SceneKindUtil::ToName(SceneKind kind) {
    for (const auto& [k, name] : kMembers) {
        if (k == kind) return std::string(name);
    }
    return std::to_string(static_cast<int>(kind));
}

} // namespace Norvik

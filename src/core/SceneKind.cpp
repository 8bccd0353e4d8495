#include "core/SceneKind.h"

#include <array>
#include <utility>

namespace Norvik {

namespace {
// Declaration order, which `ToEnum` walks.
constexpr std::array<std::pair<SceneKind, std::string_view>, 23> kMembers{{
    {SceneKind::None, "None"},
    {SceneKind::Start, "Start"},
    {SceneKind::Game, "Game"},
    {SceneKind::Login, "Login"},
    {SceneKind::Main, "Main"},
    {SceneKind::Science, "Science"},
    {SceneKind::Island, "Island"},
    {SceneKind::IslandBuilding, "IslandBuilding"},
    {SceneKind::Fleet, "Fleet"},
    {SceneKind::FleetPreset, "FleetPreset"},
    {SceneKind::Hero, "Hero"},
    {SceneKind::HeroRecruit, "HeroRecruit"},
    {SceneKind::Gremlin, "Gremlin"},
    {SceneKind::GremlinMaker, "GremlinMaker"},
    {SceneKind::GameMyInfo, "GameMyInfo"},
    {SceneKind::WarSelect, "WarSelect"},
    {SceneKind::WarRace, "WarRace"},
    {SceneKind::WarCampaign, "WarCampaign"},
    {SceneKind::WarBounty, "WarBounty"},
    {SceneKind::WarRaid, "WarRaid"},
    {SceneKind::WarSituationRoom, "WarSituationRoom"},
    {SceneKind::WarBattle, "WarBattle"},
    {SceneKind::Back, "Back"},
}};
} // namespace

SceneKind SceneKindUtil::ToEnum(std::string_view sceneName) {
    for (const auto& [kind, name] : kMembers) {
        if (name == sceneName) return kind;
    }
    return SceneKind::Start;
}

std::string SceneKindUtil::ToName(SceneKind kind) {
    for (const auto& [k, name] : kMembers) {
        if (k == kind) return std::string(name);
    }
    return std::to_string(static_cast<int>(kind));
}

} // namespace Norvik

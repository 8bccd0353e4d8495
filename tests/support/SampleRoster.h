#pragma once
// The sample world's roster with some of its captains free (by default 9002 and 9005, so that fleets 8002
// and 8004 have none): a preset then holds a fleet without a captain, the edge case that the screens of
// posts are tested with. The shared world itself gives every fleet of its presets a captain.
#include "StandinService.h"
#include "engine/fs/Files.h"
#include "engine/json/Json.h"

#include <boost/json.hpp>

#include <algorithm>
#include <cstdint>
#include <initializer_list>

namespace boottest {

inline boost::json::value RosterWithFreeCaptains(std::initializer_list<std::int64_t> free = {9002, 9005}) {
    auto player = engine::json::Parse(engine::fs::ReadAll(standin::SampleWorldFolder() / "player.json").value_or("{}"));
    if (!player || !player->is_object()) return boost::json::object{};
    auto roster = player->as_object()["HeroInfoList"];
    if (auto* heroes = roster.is_object() ? roster.as_object().if_contains("hero") : nullptr; heroes && heroes->is_array())
        for (auto& hero : heroes->as_array()) {
            const auto uid = engine::json::AsInt64(hero.as_object()["uid"], false).value_or(0);
            if (std::find(free.begin(), free.end(), uid) == free.end()) continue;
            hero.as_object()["status"] = "N";
            hero.as_object()["assign_id"] = 0;
        }
    return roster;
}

} // namespace boottest

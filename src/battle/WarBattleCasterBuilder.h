#pragma once
// The battle scene's cut-ins made from the content's cut-in settings ("data/battle/war_battle_casters"):
// the own and the enemy small cut-in and the ordered list of large cut-ins, each with its skeleton layers
// (loaded from "spine/..."), event names, fade times, script member and skill-id list. Every cut-in is
// built inactive under the given parent; the battle picks and plays them.
#include "battle/WarBattleCaster.h"
#include "battle/WarBattleCasterLarge.h"

#include "engine/core/Object.h"
#include "engine/json/Json.h"
#include "ui/UiForward.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Norvik::War {

// One small cut-in: its three layers' skeleton addresses, the animation, the lower layer's event names and
// the icon's fade times.
struct WarBattleCasterSmallEntry {
    std::string light, upper, lower;
    std::string aniName;
    std::string ch_in, skill_in_start, skill_in_end, skill_out_start, skill_out_end;
    float skill_in_duration = 0;
    float skill_out_duration = 0;
};
BOOST_DESCRIBE_STRUCT(WarBattleCasterSmallEntry, (),
                      (light, upper, lower, aniName, ch_in, skill_in_start, skill_in_end, skill_out_start, skill_out_end, skill_in_duration,
                       skill_out_duration))

// One large cut-in: its number, script member (1 to 9, 0 for none), layers, animation, event names, skill
// ids and the script's four fade times.
struct WarBattleCasterLargeEntry {
    int id = 0;
    int trackEvent = 0;
    std::string aniNone, aniEvent;
    std::string aniName;
    std::string ani_start, ani_end, ch_in, ch_out, skill_in, skill_out;
    std::optional<std::vector<int>> skillIds;
    float ch_in_duration = 0;
    float skill_in_duration = 0;
    float skill_out_duration = 0;
    float ch_out_duration = 0;
};
BOOST_DESCRIBE_STRUCT(WarBattleCasterLargeEntry, (),
                      (id, trackEvent, aniNone, aniEvent, aniName, ani_start, ani_end, ch_in, ch_out, skill_in, skill_out, skillIds,
                       ch_in_duration, skill_in_duration, skill_out_duration, ch_out_duration))

struct WarBattleCasterSettings {
    WarBattleCasterSmallEntry my;
    WarBattleCasterSmallEntry enemy;
    std::vector<WarBattleCasterLargeEntry> larges;
};
BOOST_DESCRIBE_STRUCT(WarBattleCasterSettings, (), (my, enemy, larges))

// The built cut-ins, in the battle's order.
struct WarBattleCasters {
    engine::Ref<WarBattleCasterSmall> mySmall;
    engine::Ref<WarBattleCasterSmall> enemySmall;
    std::vector<engine::Ref<WarBattleCasterLarge>> larges;
};

class WarBattleCasterBuilder {
public:
    static constexpr const char* SETTINGS_ADDRESS = "data/battle/war_battle_casters";

    // The settings of a document; none when it does not read.
    static std::optional<WarBattleCasterSettings> Read(const engine::json::Value& document);
    static WarBattleCasters Build(engine::Scene& scene, engine::GameObject& parent, const WarBattleCasterSettings& settings);
    // Reads the content's settings and builds; `built` gets no cut-ins when the settings are missing or
    // do not read (the battle then plays without cut-ins).
    static void Load(engine::Scene& scene, engine::GameObject& parent, std::function<void(WarBattleCasters)> built);

private:
    static WarBattleCasterSmall& BuildSmall(engine::Scene& scene, engine::GameObject& parent, const char* name,
                                            const WarBattleCasterSmallEntry& entry);
    static WarBattleCasterLarge& BuildLarge(engine::Scene& scene, engine::GameObject& parent, const WarBattleCasterLargeEntry& entry);
};

} // namespace Norvik::War

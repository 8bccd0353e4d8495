/*
 * Loads the opening battle in two stages. The text is parsed and the envelope walked down to the
 * innermost object, then every member is read into locals through `Read` and `ReadFleets`, which
 * log what fails. Only after all reads have succeeded are the locals moved into the shared
 * `PlayerWarBattle` record, so a bad asset leaves the earlier battle untouched.
 */
#include "battle/HelperDevelopInfo.h"

#include "battle/WarBattleLog.h"
#include "data/ResourceText.h"
#include "player/PlayerWarBattle.h"

#include "engine/json/JsonMapping.h"

#include <optional>
#include <vector>

namespace Norvik {

namespace {

using Player::PlayerWarBattle;

// Gives null alike for a value that is no object, a missing key and a member that is no object, so
// callers need one test. The result points into `v` and is valid only as long as `v` lives.
const engine::json::Object* MemberObject(const engine::json::Value& v, std::string_view key) {
    const auto* object = v.if_object();
    if (!object) return nullptr;
    const auto it = object->find(key);
    return it == object->end() ? nullptr : it->value().if_object();
}

// A member that must be present; a null one keeps the default, as the asset's serializer skips nulls.
template <class T> bool Read(const engine::json::Object& battle, std::string_view key, T& out) {
    const auto it = battle.find(key);
    if (it == battle.end()) {
        War::BattleLog().Warn("opening battle lacks \"{}\"", key);
        return false;
    }
    // Counts as success, with `out` left as the caller initialised it: a null "my_formation" stays
    // 0.
    if (it->value().is_null()) return true;
    engine::json::MapOptions options;
    // Mapping errors are then reported under the member's own name.
    options.rootPath = key;
    const auto mapped = engine::json::MapTo(it->value(), out, options);
    if (!mapped) War::BattleLog().Warn("opening battle member \"{}\" does not read: {}", key, mapped.Summary());
    return static_cast<bool>(mapped);
}

// Null entries are skipped but keep their positions, so the formation slots stay in place.
bool ReadFleets(const engine::json::Object& battle, std::string_view key, std::vector<PlayerWarBattle::RxFleetPtr>& out) {
    // The optional elements let a null in the array map to an empty entry instead of having to
    // read as a fleet.
    std::vector<std::optional<Player::PlayerWarBattleFleet>> fleets;
    if (!Read(battle, key, fleets)) return false;
    for (std::size_t p = 0; p < fleets.size(); ++p) {
        if (!fleets[p]) continue;
        // The position comes from the array, not from `out`: for [A, null, B] the fleets get 0 and
        // 2, though `out` holds just two entries. It has to be set before the fleet is moved away
        // in the next step.
        fleets[p]->SetupLocalData(static_cast<int>(p));
        out.push_back(PlayerWarBattle::CreateRxFleet(std::move(*fleets[p])));
    }
    return true;
}

} // namespace

bool HelperDevelopInfo::Load_TutorialPrologue_FromJson(std::string_view scenario) {
    const auto parsed = ResourceText::LoadJson(scenario);
    if (!parsed) {
        War::BattleLog().Warn("the opening battle is no JSON");
        return false;
    }
    const engine::json::Object* prologue = nullptr;
    if (const auto* envelope = MemberObject(*parsed, "data"); envelope && envelope->contains("Tutorial_Prologue"))
        prologue = MemberObject(envelope->at("Tutorial_Prologue"), "data");
    if (!prologue) {
        War::BattleLog().Warn("the opening battle has no data.Tutorial_Prologue.data object");
        return false;
    }
    // Refers into `parsed`, which therefore has to outlive all the reads below.
    const auto& b = *prologue;
    std::string myName, enemyName;
    int myFormation = 0, enemyFormation = 0, myHero = 0, enemyHero = 0;
    std::vector<PlayerWarBattle::RxFleetPtr> myFleets, enemyFleets;
    Player::PlayerWarBattleTurnInfo turnInfo;
    std::vector<Player::PlayerWarBattleFieldBuff> fieldBuffs;
    std::vector<Player::PlayerWarBattleTurn> turns;
    // The chain stops at the first member that fails, so one bad asset logs one member and the
    // later ones are not tried.
    const bool ok = Read(b, "my_empire_name", myName) && Read(b, "enemy_empire_name", enemyName) && Read(b, "my_formation", myFormation) &&
                    Read(b, "enemy_formation", enemyFormation) && Read(b, "my_empire_hero", myHero) &&
                    Read(b, "enemy_empire_hero", enemyHero) && ReadFleets(b, "my_fleets", myFleets) &&
                    ReadFleets(b, "enemy_fleets", enemyFleets) && Read(b, "turn_info", turnInfo) && Read(b, "field_buff", fieldBuffs) &&
                    Read(b, "turn_datas", turns);
    if (!ok) return false;

    auto& battle = PlayerWarBattle::Instance();
    battle.my_empire_name = std::move(myName);
    battle.enemy_empire_name = std::move(enemyName);
    battle.my_formation = myFormation;
    battle.enemy_formation = enemyFormation;
    battle.my_hero_image_id = myHero;
    battle.enemy_hero_image_id = enemyHero;
    // Both lists are cleared before they are filled, otherwise fleets of a battle loaded earlier
    // would remain in front of these.
    battle.MyRxFleetList_Clear();
    for (auto& rx : myFleets) battle.MyRxFleetList().push_back(std::move(rx));
    battle.EnemyRxFleetList_Clear();
    for (auto& rx : enemyFleets) battle.EnemyRxFleetList().push_back(std::move(rx));
    // The turn info gets a shared object of its own; `WarBattle::DoTurnEnter` later rewrites its
    // turn number and distance as the replay advances.
    battle.RxTurnInfo().SetValue(std::make_shared<Player::PlayerWarBattleTurnInfo>(turnInfo));
    battle.SetFieldBuffList(std::move(fieldBuffs));
    battle.SetTurnDataList(std::move(turns));
    return true;
}

} // namespace Norvik

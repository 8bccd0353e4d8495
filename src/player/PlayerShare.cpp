/*
 * Turns game records into share cards, cards into chat text, and chat text back into cards. On the
 * way out a `Create` function copies the values into a flat record and `ToChat` writes it as JSON
 * behind the mark. On the way in `PlayerShareReader::Read` checks the mark, reads `kind` alone,
 * then maps the same JSON again as the full record of that kind. Titles are not sent:
 * `GetDisplayName` builds them when a card is read, from the record and the local tables.
 */
#include "player/PlayerShare.h"

#include "player/PlayerEmpire.h"
#include "player/PlayerGremlin.h"
#include "player/PlayerGremlinUtil.h"
#include "player/PlayerPendant.h"

#include "core/EmpireSideKind.h"
#include "core/HelperColor.h"
#include "data/HeroTables.h"

#include "engine/core/Log.h"
#include "engine/json/JsonMapping.h"
#include "engine/ui/RichText.h"

namespace Norvik::Player {

namespace {

// `T` has to be the full record type, since the mapping works on the static type; each `ToChat`
// therefore passes its own `*this`, not a `PlayerShareInfo` reference.
template <class T> std::string ToChatText(const T& record) { return std::string(kSharePrefix) + engine::json::ToJsonText(record); }

// "[<color="#rrggbb">name</color>]" in the grade's colour; a grade without a colour gives "[name]". The
// name is escaped so that a table text never becomes markup inside the colour tag.
std::string GradeTitle(const std::string& name, int grade) {
    const std::string escaped = engine::ui::EscapeRichText(name);
    // Grades 1 to 6 go on to the colour lookup; 0 or 7 returns here without asking for a colour.
    if (grade < 1 || grade > 6) return "[" + escaped + "]";
    return "[<color=\"" + HelperColor::GetGradeStr(grade) + "\">" + escaped + "</color>]";
}

} // namespace

PlayerShareHeroInfo PlayerShareHeroInfo::Create(const PlayerHeroInfo& hero) {
    PlayerShareHeroInfo share;
    share.kind = PlayerShareKind::Hero;
    share.imageId = hero.img_idx;
    share.jobId = hero.job;
    share.grade = hero.grade;
    share.level = hero.level;
    share.statAttack = hero.attack;
    share.statDefense = hero.defence;
    share.statLeader = hero.leadership;
    share.statGov = hero.govern;
    share.abilityId = hero.ability;
    share.abilityLevel = hero.ability_lvl;
    share.skillId = hero.skill;
    share.skillLevel = hero.skill_lvl;
    std::vector<PlayerGremlin::InfoPtr> gremlins;
    // The store is searched by the hero's uid, so the images show what is equipped at the moment
    // of sharing.
    PlayerGremlin::Instance().FindInfoByHeroId(hero.uid, gremlins);
    for (const auto& gremlin : gremlins) {
        if (!gremlin) continue;
        // A hero has one image field per type: with two gremlins of the same type the later one in
        // the list wins, and a type without a gremlin leaves its image at 0.
        if (gremlin->type == static_cast<int>(GremlinTypeKind::Support)) share.gremlinSupportImageId = PlayerGremlinUtil::GetImageId(gremlin.get());
        else if (gremlin->type == static_cast<int>(GremlinTypeKind::Battle)) share.gremlinCombatImageId = PlayerGremlinUtil::GetImageId(gremlin.get());
    }
    return share;
}

std::string PlayerShareHeroInfo::ToChat() const { return ToChatText(*this); }

std::string PlayerShareHeroInfo::GetDisplayName() const {
    // The record carries no name, so `imageId` is the key into the name table.
    const auto* row = HeroNameTable::Instance().GetInfoByheroId(imageId);
    return row ? GradeTitle(row->heroname, grade) : "none";
}

PlayerShareGremlinInfo PlayerShareGremlinInfo::Create(const PlayerGremlinInfo& gremlin) {
    PlayerShareGremlinInfo share;
    // Has to be set, because `kind` starts as Hero and the reader would otherwise map this record
    // as a hero card.
    share.kind = PlayerShareKind::Gremlin;
    share.imageId = PlayerGremlinUtil::GetImageId(&gremlin);
    share.grade = gremlin.grade;
    share.level = gremlin.level;
    share.optionType1 = gremlin.option_type1;
    share.optionType2 = gremlin.option_type2;
    share.optionType3 = gremlin.option_type3;
    share.optionType4 = gremlin.option_type4;
    share.optionVal1 = gremlin.option_val1;
    share.optionVal2 = gremlin.option_val2;
    share.optionVal3 = gremlin.option_val3;
    share.optionVal4 = gremlin.option_val4;
    PlayerPendant::InfoPtr pendant;
    // The pendant is found by the uid of the gremlin it is assigned to; both a hit and a non-null
    // record are needed before its values are copied.
    if (PlayerPendant::Instance().FindInfoByAssignId(gremlin.uid, pendant) && pendant) {
        share.pendantGrade = pendant->grade;
        share.pendantLevel = pendant->level;
        share.pendantMainType = pendant->main_type;
        share.pendantMainValue = pendant->main_value;
        share.pendantOptionType = pendant->option_type;
        share.pendantOptionValue = pendant->option_value;
    }
    return share;
}

std::string PlayerShareGremlinInfo::ToChat() const { return ToChatText(*this); }

std::string PlayerShareGremlinInfo::GetDisplayName() const {
    const std::string name = PlayerGremlinUtil::GetName(optionType1);
    // True for an empty name as well as one of spaces, tabs or line ends, which would otherwise
    // show as empty brackets.
    const bool blank = name.find_first_not_of(" \t\r\n") == std::string::npos;
    return blank ? "none" : GradeTitle(name, grade);
}

namespace {

// Null entries are dropped, so the result can be shorter than the input and its positions need not
// match the server's list.
std::vector<PlayerShareBattleFleet> ShareFleets(const std::vector<std::optional<ResponseShareBattleFleet>>& fleets) {
    std::vector<PlayerShareBattleFleet> out;
    for (const auto& f : fleets) {
        if (!f) continue;
        // The values follow the field order of `PlayerShareBattleFleet`. A fleet of 100 ships with
        // 30 destroyed is stored as 70 left of 100.
        out.push_back({f->hero_img, f->hero_level, f->fleet_body, f->fleet_number - f->fleet_destroy, f->fleet_number});
    }
    return out;
}

// Adds up the fleets of one side: 70 of 100 and 50 of 50 give the empire 120 of 150.
PlayerShareBattleEmpire ShareEmpire(const std::string& name, const std::vector<PlayerShareBattleFleet>& fleets) {
    PlayerShareBattleEmpire empire;
    empire.nickName = name;
    for (const auto& f : fleets) {
        empire.shipCur += f.shipCur;
        empire.shipMax += f.shipMax;
    }
    // Either the store or its record may be missing; the own side then counts as 0.
    const auto* store = PlayerEmpire::Instance();
    const auto& own = store ? store->GetInfo() : nullptr;
    const int ownSide = own ? own->side : 0;
    // The summary names the empires but gives no side, so the player's own empire is recognised by
    // its name and another name gets the side opposite to the player's.
    empire.side = own && own->name == name ? ownSide : EmpireSideKindUtil::ToEnemy(ownSide);
    return empire;
}

} // namespace

PlayerShareBattleInfo PlayerShareBattleInfo::Create(const ResponseShare::Battle& summary) {
    PlayerShareBattleInfo share;
    share.kind = PlayerShareKind::Battle;
    // The summary's `win` is a number; 0 and below count as a win for the defender.
    share.isWin = summary.win > 0;
    share.attackFleets = ShareFleets(summary.attacker_fleets);
    share.defenseFleets = ShareFleets(summary.defender_fleets);
    // The totals come from the converted fleets, so both fleet lists have to be filled before
    // this.
    share.attackEmpire = ShareEmpire(summary.attacker_empire_name, share.attackFleets);
    share.defenseEmpire = ShareEmpire(summary.defender_empire_name, share.defenseFleets);
    return share;
}

std::string PlayerShareBattleInfo::ToChat() const { return ToChatText(*this); }

std::string PlayerShareBattleInfo::GetDisplayName() const {
    const std::string attacker = engine::ui::EscapeRichText(attackEmpire.nickName);
    const std::string defender = engine::ui::EscapeRichText(defenseEmpire.nickName);
    // The order stays attacker against defender whoever won; just the two colours swap.
    const char* attackerColour = isWin ? "red" : "green";
    const char* defenderColour = isWin ? "green" : "red";
    return std::string("[<color=") + attackerColour + ">" + attacker + "</color>] vs [<color=" + defenderColour + ">" + defender + "</color>]";
}

namespace {

// Maps into a local record first, so `card` is set only after the whole record has read; on
// failure it is left untouched.
template <class T> bool ReadCard(const engine::json::Value& jv, std::optional<PlayerShareCard>& card) {
    T record;
    if (!engine::json::MapTo(jv, record)) return false;
    // The title has to be built before the record is moved into the card.
    std::string title = record.GetDisplayName();
    card = PlayerShareCard{std::move(record), std::move(title)};
    return true;
}

} // namespace

PlayerShareReader::Result PlayerShareReader::Read(std::string_view chatText, std::optional<PlayerShareCard>& card) {
    // Cleared first, so a card left from an earlier call cannot survive a result other than Card.
    card.reset();
    const auto space = chatText.find(' ');
    // Compares the whole first word: "#shared {}" is an ordinary message, and so is "#share" with
    // no space after it. In "#share {...}" the space is at index 6 and the JSON starts at 7.
    if (space == std::string_view::npos || chatText.substr(0, space) != "#share") return Result::NotShare;
    const auto parsed = engine::json::Parse(chatText.substr(space + 1));
    PlayerShareInfo head;
    // `parsed` is tested first because the later conditions dereference it.
    if (!parsed || !engine::json::MapTo(*parsed, head) || !parsed->is_object()) {
        engine::Log("chat").Warn("share text does not read as a share record");
        return Result::Unreadable;
    }
    bool read = false;
    switch (head.kind) {
    case PlayerShareKind::Hero: read = ReadCard<PlayerShareHeroInfo>(*parsed, card); break;
    case PlayerShareKind::Gremlin: read = ReadCard<PlayerShareGremlinInfo>(*parsed, card); break;
    case PlayerShareKind::Battle: read = ReadCard<PlayerShareBattleInfo>(*parsed, card); break;
    default: return Result::NotShare;
    }
    return read ? Result::Card : Result::Unreadable;
}

} // namespace Norvik::Player

#include "network/HttpStatusCode.h"

#include "network/TermText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <utility>

namespace Norvik::Network {

namespace {

// Status -> term key, sorted by status for a binary search.
constexpr std::pair<int32_t, std::string_view> kTermKeys[] = {
    {11, "toast_unkownerror"},
    {100, "toast_complete"},
    {108, "toast_insufficient_gold"},
    {109, "popup_title_noap"},
    {110, "error011"},
    {111, "toast_insufficient_power"},
    {112, "info_max_ap"},
    {113, "toast_no_item"},
    {121, "toast_no_user_info"},
    {122, "toast_no_hero_info"},
    {123, "toast_no_ship_info"},
    {124, "toast_no_island_info"},
    {125, "toast_no_preset_info"},
    {126, "toast_no_war_info"},
    {127, "toast_no_gremlin_info"},
    {128, "toast_no_skill_info"},
    {129, "toast_no_preset_info_self"},
    {130, "toast_no_preset_info_enemy"},
    {131, "toast_no_hero_set"},
    {141, "toast_no_perk_info"},
    {142, "toast_no_train_info"},
    {151, "popup_msg_notenough_resource"},
    {152, "toast_no_level"},
    {153, "toast_no_time"},
    {261, "toast_cannot_go_expedition"},
    {262, "toast_island_full"},
    {263, "error011"},
    {264, "toast_no_item"},
    {265, "toast_discover_time_not"},
    {266, "toast_island_type_wrong"},
    {267, "toast_wrong_islandnum"},
    {281, "toast_island_not_develop"},
    {282, "toast_island_under_develop"},
    {283, "toast_island_develop_go"},
    {284, "toast_island_develop_complete_normal"},
    {285, "toast_island_F_not"},
    {286, "toast_island_E_not"},
    {291, "error044"},
    {292, "toast_wrong_building_num"},
    {301, "info_empty"},
    {302, "toast_item_overlap"},
    {303, "toast_item_number_wrong"},
    {304, "toast_item_gone"},
    {305, "toast_item_lack"},
    {308, "toast_max_etc"},
    {400, "toast_shop_item_not"},
    {411, "toast_shop_cash_not1"},
    {412, "toast_shop_cash_not2"},
    {413, "toast_shop_cash_not3"},
    {421, "toast_shop_dia1"},
    {422, "taost_shop_dia2"},
    {423, "taost_shop_dia3"},
    {501, "toast_island_already_sold"},
    {502, "toast_expedition_wrongid"},
    {503, "toast_expedition_wronglv"},
    {504, "toast_expedition_moreinfo"},
    {505, "toast_hero_already"},
    {506, "toast_hero_assign_not"},
    {507, "toast_hero_assign_wrongid"},
    {508, "toast_island_wrong"},
    {509, "toast_island_cannotsell"},
    {510, "toast_island_wrongbuilding"},
    {601, "toast_guest_noslot"},
    {602, "toast_hero_needslot"},
    {611, "toast_hero_noticket"},
    {612, "toast_hero_nocash"},
    {613, "toast_shop_wrongpay"},
    {614, "toast_wrongnum"},
    {631, "toast_hero_slotmax"},
    {641, "toast_hero_skillmax"},
    {642, "toast_hero_skill_needmore"},
    {643, "toast_hero_skill_already"},
    {651, "toast_hero_in_fleet"},
    {652, "toast_hero_in_island"},
    {654, "popup_msg_hero_fire_locked"},
    {731, "error049"},
    {732, "toast_tech_already"},
    {733, "toast_needresource"},
    {801, "toast_wrongequip"},
    {802, "toast_tech_not"},
    {811, "toast_select_ship"},
    {812, "toast_select_weapon"},
    {813, "toast_select_armor"},
    {814, "toast_select_engine"},
    {821, "toast_tech_ship_not"},
    {822, "toast_tech_weapon_not"},
    {823, "toast_tech_armor_not"},
    {824, "toast_tech_engine_not"},
    {825, "toast_tech_device_not"},
    {831, "toast_fleet_alreadyset"},
    {832, "toast_fleet_max"},
    {833, "toast_fleet_max2"},
    {851, "toast_fleet_productover"},
    {852, "toast_fleet_productmax"},
    {853, "toast_fleet_upgmax"},
    {854, "toast_wrongnum"},
    {901, "toast_preset_not"},
    {911, "toast_preset_slotmax"},
    {921, "toast_preset_wrong"},
    {922, "toast_set_fleet_first"},
    {1001, "toast_war_not"},
    {1002, "toast_war_already"},
    {1003, "toast_war_resting"},
    {1004, "toast_war_not_allowed"},
    {1005, "toast_not_enemyinfo"},
    {1006, "popup_msg_cannot_attack"},
    {1007, "toast_revenge_out"},
    {1011, "toast_not_myinfo"},
    {1012, "toast_not_enemyinfo"},
    {1013, "toast_no_hero_set"},
    {1014, "popup_msg_power_over"},
    {1015, "toast_wrong_tile"},
    {1021, "info_battlerecord_empty"},
    {1101, "toast_gremlin_already"},
    {1102, "toast_gremlin_slotmax"},
    {1103, "toast_time_not"},
    {1104, "toast_item_wrongid"},
    {1105, "toast_gremlin_material_not"},
    {1106, "toast_no_item"},
    {1107, "toast_item_grade_max"},
    {1108, "toast_gremlin_slotmax"},
    {1110, "toast_gremlin_needslot"},
    {1201, "toast_wrongstage"},
    {1202, "toast_get_item_already"},
    {1261, "toast_bounty_cannot"},
    {1262, "toast_bounty_wrong"},
    {1263, "toast_bounty_allclear"},
    {1264, "toast_bounty_npc_wrongid"},
    {1301, "toast_mission_notopen"},
    {1302, "error019"},
    {1303, "toast_mission_notcomplete"},
    {1351, "raid_not_exist"},
    {1352, "raid_already_join"},
    {1353, "raid_join_count_max"},
    {1354, "raid_already_end"},
    {1355, "raid_unsuable_request"},
    {1356, "raid_not_participate"},
    {1357, "raid_unsuable_this_level"},
    {1358, "raid_not_request_time_over"},
    {1359, "raid_wrong_status"},
    {1360, "raid_many_reservation"},
    {1401, "toast_add_friend_wrong"},
    {1402, "toast_friend_full"},
    {1403, "toast_friend_full_other"},
    {1404, "error109"},
    {1405, "toast_heart_already"},
    {1409, "error114"},
    {2500, "toast_wronginput"},
    {2501, "toast_gremlin_wrongpendant"},
    {2502, "toast_subwar_cannotfind"},
    {2503, "toast_item_wronginfo"},
    {2504, "toast_hero_wrongdic"},
    {2505, "toast_mission_wrongdaily"},
    {2506, "toast_mission_wronginfo"},
    {2507, "toast_titleinfo_fail_2"},
    {2508, "toast_friendinfo_fail"},
    {2509, "toast_mailinfo_fail"},
    {10901, "toast_fail"},
    {10941, "toast_login_noinfo"},
    {10942, "toast_register_used"},
    {10943, "toast_usersns_already"},
    {10944, "toast_login_inputerror"},
    {10991, "toast_login_disconnectother"},
};

constexpr std::string_view kReconnect = "toast_please_reconnect";

constexpr bool IsSortedByStatus() {
    for (size_t i = 1; i < std::size(kTermKeys); ++i)
        if (kTermKeys[i - 1].first >= kTermKeys[i].first) return false;
    return true;
}
static_assert(IsSortedByStatus(), "status table must be sorted and free of duplicates");

std::string_view Trim(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// A whole 32-bit decimal integer with an optional sign, surrounding blanks allowed.
bool ParseInt32(std::string_view text, int32_t& out) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

} // namespace

HttpStatusCode HttpStatusUtil::ToEnum(std::string_view text) {
    int32_t value = 0;
    if (!ParseInt32(text, value)) return HttpStatusCode::FAILED_Unknown;
    return ToStatus(value);
}

HttpStatusCode HttpStatusUtil::LoginToEnm(std::string_view text) {
    int32_t value = 0;
    if (!ParseInt32(text, value)) return HttpStatusCode::LOGIN_FAILED;
    if (value == ToInt(HttpStatusCode::SUCCESS)) return HttpStatusCode::SUCCESS;
    // A number this large is no login result; saturating keeps the addition defined.
    if (value > std::numeric_limits<int32_t>::max() - 10000) return HttpStatusCode::LOGIN_FAILED;
    return ToStatus(value + 10000);
}

std::string_view HttpStatusUtil::TermKey(HttpStatusCode status) {
    const int32_t n = ToInt(status);
    if (n == 653 || n == 1109 || n == 1151) return {};
    auto it = std::lower_bound(std::begin(kTermKeys), std::end(kTermKeys), n,
                               [](const auto& entry, int32_t v) { return entry.first < v; });
    if (it != std::end(kTermKeys) && it->first == n) return it->second;
    return kReconnect;
}

std::string HttpStatusUtil::MakeStr(HttpStatusCode status) {
    switch (ToInt(status)) {
        case 653: return TermText::Term("toast_hero_in_fleet") + "\n" + TermText::Term("toast_hero_in_island");
        case 1109: return "Gremlin is already assigned";
        case 1151: return "항당할 수 없음";
        default: return TermText::Term(TermKey(status));
    }
}

std::string HttpStatusUtil::ToStr(HttpStatusCode status, bool includeAuth) {
    (void)includeAuth;
    return MakeStr(status);
}

} // namespace Norvik::Network

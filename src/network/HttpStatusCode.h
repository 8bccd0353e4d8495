#pragma once
// Status of a server call's reply. Carried as a plain 32-bit integer: a number the server sends outside
// the named members passes through unchanged. 1 to 5 are the client's transport and parse failures, 11 a
// game status that is not a number, 100 success, 103 to 9202 the server's refusals, 9301 to 9303 token
// rejections, and 10901 up the login server's results (its own number + 10000).
#include <cstdint>
#include <string>
#include <string_view>

namespace Norvik::Network {

// The server's numbered refusals (103 to 9202), named `_<number>` in the enum, each with the term key of
// its failure toast: empty for one without a term of its own (its toast asks to reconnect, or MakeStr
// builds the message). The enum and the term-key lookup both come from this one list.
#define NORVIK_HTTP_GAME_STATUSES(GAME) \
    GAME(103, "") \
    GAME(104, "") \
    GAME(105, "") \
    GAME(106, "") \
    GAME(107, "") \
    GAME(108, "toast_insufficient_gold") \
    GAME(109, "popup_title_noap") \
    GAME(110, "error011") \
    GAME(111, "toast_insufficient_power") \
    GAME(112, "info_max_ap") \
    GAME(113, "toast_no_item") \
    GAME(121, "toast_no_user_info") \
    GAME(122, "toast_no_hero_info") \
    GAME(123, "toast_no_ship_info") \
    GAME(124, "toast_no_island_info") \
    GAME(125, "toast_no_preset_info") \
    GAME(126, "toast_no_war_info") \
    GAME(127, "toast_no_gremlin_info") \
    GAME(128, "toast_no_skill_info") \
    GAME(129, "toast_no_preset_info_self") \
    GAME(130, "toast_no_preset_info_enemy") \
    GAME(131, "toast_no_hero_set") \
    GAME(141, "toast_no_perk_info") \
    GAME(142, "toast_no_train_info") \
    GAME(151, "popup_msg_notenough_resource") \
    GAME(152, "toast_no_level") \
    GAME(153, "toast_no_time") \
    GAME(261, "toast_cannot_go_expedition") \
    GAME(262, "toast_island_full") \
    GAME(263, "error011") \
    GAME(264, "toast_no_item") \
    GAME(265, "toast_discover_time_not") \
    GAME(266, "toast_island_type_wrong") \
    GAME(267, "toast_wrong_islandnum") \
    GAME(281, "toast_island_not_develop") \
    GAME(282, "toast_island_under_develop") \
    GAME(283, "toast_island_develop_go") \
    GAME(284, "toast_island_develop_complete_normal") \
    GAME(285, "toast_island_F_not") \
    GAME(286, "toast_island_E_not") \
    GAME(291, "error044") \
    GAME(292, "toast_wrong_building_num") \
    GAME(301, "info_empty") \
    GAME(302, "toast_item_overlap") \
    GAME(303, "toast_item_number_wrong") \
    GAME(304, "toast_item_gone") \
    GAME(305, "toast_item_lack") \
    GAME(308, "toast_max_etc") \
    GAME(400, "toast_shop_item_not") \
    GAME(411, "toast_shop_cash_not1") \
    GAME(412, "toast_shop_cash_not2") \
    GAME(413, "toast_shop_cash_not3") \
    GAME(421, "toast_shop_dia1") \
    GAME(422, "taost_shop_dia2") \
    GAME(423, "taost_shop_dia3") \
    GAME(501, "toast_island_already_sold") \
    GAME(502, "toast_expedition_wrongid") \
    GAME(503, "toast_expedition_wronglv") \
    GAME(504, "toast_expedition_moreinfo") \
    GAME(505, "toast_hero_already") \
    GAME(506, "toast_hero_assign_not") \
    GAME(507, "toast_hero_assign_wrongid") \
    GAME(508, "toast_island_wrong") \
    GAME(509, "toast_island_cannotsell") \
    GAME(510, "toast_island_wrongbuilding") \
    GAME(601, "toast_guest_noslot") \
    GAME(602, "toast_hero_needslot") \
    GAME(611, "toast_hero_noticket") \
    GAME(612, "toast_hero_nocash") \
    GAME(613, "toast_shop_wrongpay") \
    GAME(614, "toast_wrongnum") \
    GAME(631, "toast_hero_slotmax") \
    GAME(641, "toast_hero_skillmax") \
    GAME(642, "toast_hero_skill_needmore") \
    GAME(643, "toast_hero_skill_already") \
    GAME(651, "toast_hero_in_fleet") \
    GAME(652, "toast_hero_in_island") \
    GAME(653, "") \
    GAME(654, "popup_msg_hero_fire_locked") \
    GAME(731, "error049") \
    GAME(732, "toast_tech_already") \
    GAME(733, "toast_needresource") \
    GAME(801, "toast_wrongequip") \
    GAME(802, "toast_tech_not") \
    GAME(811, "toast_select_ship") \
    GAME(812, "toast_select_weapon") \
    GAME(813, "toast_select_armor") \
    GAME(814, "toast_select_engine") \
    GAME(821, "toast_tech_ship_not") \
    GAME(822, "toast_tech_weapon_not") \
    GAME(823, "toast_tech_armor_not") \
    GAME(824, "toast_tech_engine_not") \
    GAME(825, "toast_tech_device_not") \
    GAME(831, "toast_fleet_alreadyset") \
    GAME(832, "toast_fleet_max") \
    GAME(833, "toast_fleet_max2") \
    GAME(851, "toast_fleet_productover") \
    GAME(852, "toast_fleet_productmax") \
    GAME(853, "toast_fleet_upgmax") \
    GAME(854, "toast_wrongnum") \
    GAME(901, "toast_preset_not") \
    GAME(911, "toast_preset_slotmax") \
    GAME(921, "toast_preset_wrong") \
    GAME(922, "toast_set_fleet_first") \
    GAME(1001, "toast_war_not") \
    GAME(1002, "toast_war_already") \
    GAME(1003, "toast_war_resting") \
    GAME(1004, "toast_war_not_allowed") \
    GAME(1005, "toast_not_enemyinfo") \
    GAME(1006, "popup_msg_cannot_attack") \
    GAME(1007, "toast_revenge_out") \
    GAME(1011, "toast_not_myinfo") \
    GAME(1012, "toast_not_enemyinfo") \
    GAME(1013, "toast_no_hero_set") \
    GAME(1014, "popup_msg_power_over") \
    GAME(1015, "toast_wrong_tile") \
    GAME(1021, "info_battlerecord_empty") \
    GAME(1101, "toast_gremlin_already") \
    GAME(1102, "toast_gremlin_slotmax") \
    GAME(1103, "toast_time_not") \
    GAME(1104, "toast_item_wrongid") \
    GAME(1105, "toast_gremlin_material_not") \
    GAME(1106, "toast_no_item") \
    GAME(1107, "toast_item_grade_max") \
    GAME(1108, "toast_gremlin_slotmax") \
    GAME(1109, "") \
    GAME(1110, "toast_gremlin_needslot") \
    GAME(1151, "") \
    GAME(1201, "toast_wrongstage") \
    GAME(1202, "toast_get_item_already") \
    GAME(1261, "toast_bounty_cannot") \
    GAME(1262, "toast_bounty_wrong") \
    GAME(1263, "toast_bounty_allclear") \
    GAME(1264, "toast_bounty_npc_wrongid") \
    GAME(1301, "toast_mission_notopen") \
    GAME(1302, "error019") \
    GAME(1303, "toast_mission_notcomplete") \
    GAME(1351, "raid_not_exist") \
    GAME(1352, "raid_already_join") \
    GAME(1353, "raid_join_count_max") \
    GAME(1354, "raid_already_end") \
    GAME(1355, "raid_unsuable_request") \
    GAME(1356, "raid_not_participate") \
    GAME(1357, "raid_unsuable_this_level") \
    GAME(1358, "raid_not_request_time_over") \
    GAME(1359, "raid_wrong_status") \
    GAME(1360, "raid_many_reservation") \
    GAME(1401, "toast_add_friend_wrong") \
    GAME(1402, "toast_friend_full") \
    GAME(1403, "toast_friend_full_other") \
    GAME(1404, "error109") \
    GAME(1405, "toast_heart_already") \
    GAME(1409, "error114") \
    GAME(2500, "toast_wronginput") \
    GAME(2501, "toast_gremlin_wrongpendant") \
    GAME(2502, "toast_subwar_cannotfind") \
    GAME(2503, "toast_item_wronginfo") \
    GAME(2504, "toast_hero_wrongdic") \
    GAME(2505, "toast_mission_wrongdaily") \
    GAME(2506, "toast_mission_wronginfo") \
    GAME(2507, "toast_titleinfo_fail_2") \
    GAME(2508, "toast_friendinfo_fail") \
    GAME(2509, "toast_mailinfo_fail") \
    GAME(9201, "") \
    GAME(9202, "")

enum class HttpStatusCode : int32_t {
#define NORVIK_HTTP_GAME_STATUS(value, key) _##value = value,
    NORVIK_HTTP_GAME_STATUSES(NORVIK_HTTP_GAME_STATUS)
#undef NORVIK_HTTP_GAME_STATUS
    _100 = 100, // SUCCESS by its number
    ERROR_NETWORK = 1,
    ERROR_HTTP = 2,
    ERROR_NOT_HTTP_200 = 3,
    ERROR_DOWNLOAD_HANDER = 4,
    ERROR_DOWNLOAD_TEXT_PARSE = 5,
    FAILED_Unknown = 11,
    SUCCESS = 100,
    LOGIN_FAILED = 10901,
    LOGIN_COOKIE_ERROR = 10902,
    LOGIN_REDIS_CONNECT_ERROR = 10903,
    LOGIN_DB_CONNECT_ERROR = 10904,
    LOGIN_ENCRYPT_ERROR = 10905,
    LOGIN_ACCESS_TOKEN_ERROR = 10906,
    LOGIN_REFRESH_TOKEN_ERROR = 10907,
    LOGIN_USER_NOT_FIND_ERROR = 10941,
    LOGIN_USER_ALREADY_EXISTS = 10942,
    LOGIN_USER_SNS_ALREADY_EXISTS = 10943,
    LOGIN_USER_PASSWORD_IS_INCORRECT = 10944,
    LOGIN_OTHER_DEVICE_LOGIN = 10991,
    _Invaild_Access_Token = 9301,
    _Invaild_Refresh_Token = 9302,
    _Invalid_Other_Device_Connection = 9303,
};

constexpr int32_t ToInt(HttpStatusCode code) { return static_cast<int32_t>(code); }
constexpr HttpStatusCode ToStatus(int32_t value) { return static_cast<HttpStatusCode>(value); }

class HttpStatusUtil {
public:
    // The text as a 32-bit decimal integer, or 11 (`FAILED_Unknown`) when it is not one.
    static HttpStatusCode ToEnum(std::string_view text);
    // A login reply's status: 100 stays 100, any other integer n becomes n + 10000, and a text that is
    // not an integer gives 10901 (`LOGIN_FAILED`).
    static HttpStatusCode LoginToEnm(std::string_view text);
    // The localised message of a status for failure toasts. `includeAuth` has no effect.
    static std::string ToStr(HttpStatusCode status, bool includeAuth = false);
    static std::string MakeStr(HttpStatusCode status);
    // The term key of a status ("toast_please_reconnect" for statuses without an entry); empty for the
    // statuses whose message is not one key (653, 1109, 1151).
    static std::string_view TermKey(HttpStatusCode status);

    // Transport and parse failures (1 to 5).
    static bool IsTransportFailure(HttpStatusCode status) { return ToInt(status) >= 1 && ToInt(status) <= 5; }
    // Token rejections (9301 to 9303).
    static bool IsTokenRejection(HttpStatusCode status) { return ToInt(status) >= 9301 && ToInt(status) <= 9303; }
};

} // namespace Norvik::Network

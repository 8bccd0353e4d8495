/*
 * Keeps the effects in one macro list that applies another macro to each name and number. The enum
 * below expands it into members, and `SfxKindUtil::ToName` expands it again into a table of
 * strings, so an added entry reaches both. That table is read by the member's value, so an entry's
 * place in the list must equal its number, and the count in the utility class must grow with the
 * list.
 */
#pragma once
// The short effects, by the name of their clip, and the effect played when a skill becomes ready.
#include <string_view>

// Name (also the clip's name) and number of every effect, in order: the numbers run from 0 without gaps.
#define NORVIK_SFX_KINDS(X) \
    X(ui_btn_common, 0) \
    X(ui_btn_tab, 1) \
    X(ui_btn_back, 2) \
    X(ui_btn_lobby_main, 3) \
    X(ui_btn_lobby_sub, 4) \
    X(ui_dialog, 5) \
    X(ui_btn_toggle, 6) \
    X(ui_btn_battle_start, 7) \
    X(ui_slot_common, 8) \
    X(ui_card, 9) \
    X(ui_side, 10) \
    X(ui_checkbox, 11) \
    X(ui_wartile, 12) \
    X(ui_building_cityhall, 13) \
    X(ui_building_mine, 14) \
    X(ui_building_power, 15) \
    X(ui_building_lab, 16) \
    X(ui_building_ship, 17) \
    X(ui_building_refinery, 18) \
    X(ui_screen_swap, 19) \
    X(ui_popup_common, 20) \
    X(ui_popup_tip, 21) \
    X(ui_popup_reward, 22) \
    X(ui_popup_receive, 23) \
    X(ui_popup_list, 24) \
    X(msg_toast_common, 25) \
    X(msg_toast_success, 26) \
    X(msg_toast_error, 27) \
    X(msg_level_up_user, 28) \
    X(msg_level_up_hero, 29) \
    X(msg_battle_start, 30) \
    X(msg_battle_win, 31) \
    X(msg_battle_lose, 32) \
    X(msg_war_victory, 33) \
    X(msg_war_defeat, 34) \
    X(msg_mission_complete, 35) \
    X(msg_content_unlock, 36) \
    X(result_battle_ready, 37) \
    X(result_fleet_build, 38) \
    X(result_island_find, 39) \
    X(result_island_develop, 40) \
    X(result_building_structure, 41) \
    X(result_building_upgrade, 42) \
    X(result_deploy_common, 43) \
    X(result_deploy_title, 44) \
    X(result_deploy_incubator, 45) \
    X(result_deploy_pendant, 46) \
    X(result_deploy_equip, 47) \
    X(result_del_equip, 48) \
    X(result_ship_small, 49) \
    X(result_ship_mid, 50) \
    X(result_ship_large, 51) \
    X(result_ship_xlarge, 52) \
    X(result_ship_upgrade, 53) \
    X(result_deploy_fleet, 54) \
    X(result_tech_common, 55) \
    X(result_card_reward, 56) \
    X(result_inven_use, 57) \
    X(result_booster_use, 58) \
    X(ui_into_card, 59) \
    X(ui_gauge_loop, 60) \
    X(incubator_into, 61) \
    X(incubator_start, 62) \
    X(incubator_run, 63) \
    X(incubator_end, 64) \
    X(incubator_get_gremlin, 65) \
    X(gacha_get_openning, 66) \
    X(gacha_card_show, 67) \
    X(gacha_card_change_SR, 68) \
    X(gacha_card_flip, 69) \
    X(gacha_get_R, 70) \
    X(gacha_get_SR, 71) \
    X(skill_small, 72) \
    X(skill_large_01, 73) \
    X(skill_large_02, 74) \
    X(skill_large_03, 75) \
    X(skill_large_04, 76) \
    X(skill_large_05, 77) \
    X(skill_large_06, 78) \
    X(skill_large_07, 79) \
    X(skill_large_08, 80) \
    X(skill_large_09, 81) \
    X(weapon_beam, 82) \
    X(weapon_beam_loop, 83) \
    X(weapon_missile, 84) \
    X(weapon_railgun, 85) \
    X(weapon_repeater, 86) \
    X(hit_beam, 87) \
    X(hit_missile, 88) \
    X(hit_railgun, 89) \
    X(hit_repeater, 90) \
    X(in_fleet, 91) \
    X(move_fleet, 92) \
    X(skill_ready_11, 93) \
    X(skill_ready_31, 94) \
    X(skill_ready_41, 95) \
    X(skill_ready_42, 96) \
    X(skill_ready_43, 97) \
    X(skill_ready_44, 98) \
    X(skill_ready_52, 99) \
    X(skill_ready_61, 100) \
    X(skill_ready_67, 101) \
    X(skill_ready_71, 102) \
    X(skill_target_25, 103) \
    X(skill_target_44, 104) \
    X(skill_target_61, 105) \
    X(skill_target_65, 106) \
    X(skill_target_67, 107) \
    X(skill_target_72, 108) \
    X(skill_target_73, 109) \
    X(gremlin_11_4, 110) \
    X(gremlin_13_4, 111) \
    X(gremlin_14_4, 112) \
    X(gremlin_22_4, 113) \
    X(gremlin_23_4, 114) \
    X(gremlin_24_4, 115) \
    X(explosion_fleet, 116) \
    X(medal_1, 117) \
    X(medal_2_loop, 118) \
    X(medal_3_1, 119) \
    X(medal_4_1, 120) \
    X(vs, 121) \
    X(raid_attack, 122) \
    X(raid_explosion, 123) \
    X(raid_in, 124) \
    X(raid_move, 125) \
    X(raid_to_attack, 126) \
    X(raid_to_normal, 127) \
    X(raid_weapon_beam, 128) \
    X(raid_weapon_beam_loop, 129) \
    X(raid_weapon_missile, 130) \
    X(raid_weapon_railgun, 131) \
    X(raid_weapon_repeater, 132) \
    X(button_preset_save, 133) \
    X(slot_preset_formation, 134) \
    X(slot_select_incubator, 135)

namespace Norvik {

// The members get their numbers from the list: `ui_btn_common` is 0 and `slot_select_incubator` is
// 135. Renaming an entry also changes the string that `ToName` returns, and with it the clip that
// is asked for.
enum class SfxKind : int {
    // Stands outside the list and below its first number, so it has no place in the name table;
    // the range check in `ToName` turns it into an empty name.
    none = -1,
// Turns an entry such as `X(ui_dialog, 5)` into `ui_dialog = 5,`. It is undefined again right
// after use, so the helper does not reach the files that include this header.
#define NORVIK_SFX_KIND_MEMBER(name, value) name = value,
    NORVIK_SFX_KINDS(NORVIK_SFX_KIND_MEMBER)
#undef NORVIK_SFX_KIND_MEMBER
};

// Holds no state: both lookups are static and work from their argument alone, so they can be
// called at any time.
class SfxKindUtil {
public:
    // One more than the highest number in the list, 135. It sizes the name table and bounds its
    // index. With a count too small for the list the table does not compile; with one too large it
    // compiles, and the extra places hold empty names.
    static constexpr int kCount = 136;
    // The member's name, which is also its clip's name; empty for `none` and unknown values.
    static std::string_view ToName(SfxKind kind);
    // The ready effect of a skill id (the same for the id plus 100); `none` for other ids.
    static SfxKind ToReady(int skillId);
};

} // namespace Norvik

#pragma once
// The signed-in empire's record as one observable value: resources, action points, levels, slot limits,
// boosters. Lives on a persistent scene object for the whole run; the server's "empire" replies replace the
// record and a few calls patch it in place. Its name, in Base64, prefixes every per-empire preference key.
#include "core/MonoSingleton.h"

#include "engine/core/DateTime.h"
#include "engine/json/Json.h"
#include "engine/rx/ReactiveProperty.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Norvik::Player {

// One entry of `buff_list` / `system_buff_list`.
struct PlayerEmpireBuffInfo {
    engine::DateTime e_date;
    std::int64_t remain_time = 0;   // milliseconds left
    int buff_type = 0;              // a `BoosterKind`
    int buff_ratio = 0;             // percent
};
BOOST_DESCRIBE_STRUCT(PlayerEmpireBuffInfo, (), (e_date, remain_time, buff_type, buff_ratio))

// An active production bonus of one element (1 Fyrite, 2 Crimsonite, 3 Razulite).
struct PlayerEmpireElementFactor {
    int type = 0;
    int ratio = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerEmpireElementFactor, (), (type, ratio))

// The record's keys are declared in four runs because one description holds at most 52 members; the
// runs keep the server's key order, a numbered family of keys (the elements, the notices, the boost dates,
// the achievements) a line.
struct PlayerEmpireInfoA {
    std::int64_t uid = 0;
    std::string status;
    int side = 0;
    int medal = 0;
    std::string name;
    std::string descr;
    int rank = 0;
    int num_planet = 0;
    int max_planet = 0;
    int planet_point = 0;
    int worth = 0;
    int level = 0;
    int exp = 0;
    int gold = 0;
    int mineral = 0;
    int used_energy = 0;
    int max_energy = 0;
    int a_point = 0;
    int max_ap = 0;
    int credit = 0;
    int fleet_power = 0;
    int element1 = 0, element2 = 0, element3 = 0;
    engine::DateTime gold_time;
    engine::DateTime ap_time;
    engine::DateTime element1_time, element2_time, element3_time;
    engine::DateTime explore_time;
    std::vector<PlayerEmpireElementFactor> element_factor_obj;
    engine::DateTime aid_time;
    engine::DateTime hero_time;
    engine::DateTime ally_time;
    engine::DateTime def_time;
    int opt_att_push = 0;
    int opt_ap_push = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerEmpireInfoA, (), (uid, status, side, medal, name, descr, rank, num_planet, max_planet, planet_point, worth, level, exp, gold, mineral, used_energy, max_energy, a_point, max_ap, credit, fleet_power, element1, element2, element3, gold_time, ap_time, element1_time, element2_time, element3_time, explore_time, element_factor_obj, aid_time, hero_time, ally_time, def_time, opt_att_push, opt_ap_push))

struct PlayerEmpireInfoB {
    int opt_sound_eff = 0;
    int opt_sound_bg = 0;
    int opt_rcv_msg = 0;
    int win_att = 0, win_def = 0, loss_att = 0, loss_def = 0;
    int notice_def = 0, notice_mail = 0, notice_mission = 0, notice_planet = 0, notice_aid = 0, notice_hero = 0;
    int is_newbie = 0;
    engine::DateTime b_g_date, b_m_date, b_r_date, b_p_date, b_a_date, b_d_date, b_e_date;
    engine::DateTime c_date;
    engine::DateTime l_date;
    engine::DateTime a_date;
    int war_score = 0;
    int achieve_1 = 0, achieve_2 = 0, achieve_3 = 0, achieve_4 = 0, achieve_5 = 0, achieve_6 = 0;
    int racewar_id = 0;
    int racewar_score = 0;
    int is_racewar_reward = 0;
    int racewar_level = 0;
    engine::DateTime planet_give_date;
    int formation_a = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerEmpireInfoB, (), (opt_sound_eff, opt_sound_bg, opt_rcv_msg, win_att, win_def, loss_att, loss_def, notice_def, notice_mail, notice_mission, notice_planet, notice_aid, notice_hero, is_newbie, b_g_date, b_m_date, b_r_date, b_p_date, b_a_date, b_d_date, b_e_date, c_date, l_date, a_date, war_score, achieve_1, achieve_2, achieve_3, achieve_4, achieve_5, achieve_6, racewar_id, racewar_score, is_racewar_reward, racewar_level, planet_give_date, formation_a))

struct PlayerEmpireInfoC {
    int formation_d = 0;
    int last_daily_bonus = 0;
    int step_daily_bonus = 0;
    int last_crystal_event = 0;
    int step_crystal_event = 0;
    int login_gift_event = 0;
    int adv_status = 0;
    int adv_area = 0;
    int adv_npc = 0;
    int adv_reward1 = 0, adv_reward2 = 0, adv_reward3 = 0;
    int adv_reward_step = 0;
    int tutorial = 0;
    int last_invite_day = 0;
    int num_invite = 0;
    int num_invite_today = 0;
    int num_hero_dispatch = 0;
    int starter_pack = 0;
    int starter_pack2 = 0;
    int hero_point = 0;
    int show_title = 0;
    int visit_hero_point = 0;
    int visit_hero_item = 0;
    int dark_matter = 0;
    int max_hero = 0;
    int can_daily_mission = 0;
    int daily_mission_day = 0;
    int special_shop_id = 0;
    int special_shop_code = 0;
    engine::DateTime special_shop_deadline;
    int event_shop_id = 0;
    int crystal_pack = 0;
    int event_crystal_id = 0;
    int recv_coupon_code = 0;
    int league_id = 0;
    int league_round = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerEmpireInfoC, (), (formation_d, last_daily_bonus, step_daily_bonus, last_crystal_event, step_crystal_event, login_gift_event, adv_status, adv_area, adv_npc, adv_reward1, adv_reward2, adv_reward3, adv_reward_step, tutorial, last_invite_day, num_invite, num_invite_today, num_hero_dispatch, starter_pack, starter_pack2, hero_point, show_title, visit_hero_point, visit_hero_item, dark_matter, max_hero, can_daily_mission, daily_mission_day, special_shop_id, special_shop_code, special_shop_deadline, event_shop_id, crystal_pack, event_crystal_id, recv_coupon_code, league_id, league_round))

struct PlayerEmpireInfoD {
    int league_grade = 0;
    int league_group_id = 0;
    int is_league_reward = 0;
    int league_grade_delta = 0;
    int max_tron_inc = 0;
    int sponsor_credited = 0;
    int hyper_phase = 0;
    engine::DateTime hyper_build_date;
    int hyper_r_id = 0;
    int hyper_r_mode = 0;
    int drop_event_id = 0;
    int probe_event_stage = 0;
    int probe_event_area = 0;
    int probe_event_trap_move = 0;
    int probe_event_reward = 0;
    int preset_slot = 0;
    int preset_max = 0;
    std::string guest_hero_map;
    int server_number = 0;
    int gold_delta = 0;
    int mineral_delta = 0;
    int element1_delta = 0, element2_delta = 0, element3_delta = 0;
    int research_point = 0;
    int fleet_productivity = 0;
    int hero_img_id = 0;
    int fleet_slot_max = 0;
    int gremlin_slot_max = 0;
    int vip = 0;
    int mileage_point = 0;
    int friend_point = 0;
    std::vector<PlayerEmpireBuffInfo> buff_list;
    std::vector<PlayerEmpireBuffInfo> system_buff_list;
};
BOOST_DESCRIBE_STRUCT(PlayerEmpireInfoD, (), (league_grade, league_group_id, is_league_reward, league_grade_delta, max_tron_inc, sponsor_credited, hyper_phase, hyper_build_date, hyper_r_id, hyper_r_mode, drop_event_id, probe_event_stage, probe_event_area, probe_event_trap_move, probe_event_reward, preset_slot, preset_max, guest_hero_map, server_number, gold_delta, mineral_delta, element1_delta, element2_delta, element3_delta, research_point, fleet_productivity, hero_img_id, fleet_slot_max, gremlin_slot_max, vip, mileage_point, friend_point, buff_list, system_buff_list))
struct PlayerEmpireInfo : PlayerEmpireInfoA, PlayerEmpireInfoB, PlayerEmpireInfoC, PlayerEmpireInfoD {};
BOOST_DESCRIBE_STRUCT(PlayerEmpireInfo, (PlayerEmpireInfoA, PlayerEmpireInfoB, PlayerEmpireInfoC, PlayerEmpireInfoD), ())

class PlayerEmpire : public MonoPlayer<PlayerEmpire> {
public:
    using Info = PlayerEmpireInfo;
    using Buff = PlayerEmpireBuffInfo;
    using Element_factor = PlayerEmpireElementFactor;
    using InfoPtr = std::shared_ptr<Info>;

    // Starts with a new, empty record.
    void Init() override;

    engine::ReactiveProperty<InfoPtr>& RxInfo() { return m_rxInfo; }
    const InfoPtr& GetInfo() const { return m_rxInfo.Value(); }

    // A null record is ignored. Without `force` observers hear only of a different record object; every
    // writer passes `force`, since most change the current record in place and set it again.
    void UpdateInfo(InfoPtr info, bool force);

    // A new record from an "empire" reply member: missing and null keys keep their defaults, unknown keys
    // are ignored; a member of the wrong kind keeps its default and is logged. Null when `jv` is no object.
    InfoPtr MakeInfo(const engine::json::Value& jv) const;
    std::string ToJsonText(const Info& info) const;

    bool IsEmpty() const;
    // "none" while there is no named empire, else the standard Base64 of the name's UTF-8 bytes.
    std::string GetKeyPrefix() const;

    // The prefix of the current empire, "none" when no empire store exists (no world yet).
    static std::string CurrentKeyPrefix();
    // The current record; null when no empire store exists (no world yet) or it holds no record.
    static InfoPtr CurrentInfo();

private:
    engine::ReactiveProperty<InfoPtr> m_rxInfo;
};

} // namespace Norvik::Player

#!/usr/bin/env python3
"""Writes the sample table documents of the content pack (content/Table/<lang>/<label>.json), the
built-in start-up texts (content/Resources/Table/<lang>/info_basic.json) and the table entries of
content/catalog.json.
Small, but with rows that exercise every look-up. Run from the repository root."""
import json
import os

LANGS = ("en", "ko")


def t(en, ko):
    return {"en": en, "ko": ko}


def loc(value, lang):
    """Resolves t(...) leaves for one language."""
    if isinstance(value, dict):
        if set(value.keys()) == {"en", "ko"}:
            return value[lang]
        return {k: loc(v, lang) for k, v in value.items()}
    if isinstance(value, list):
        return [loc(v, lang) for v in value]
    return value


def doc(root, lst, rows):
    return {root: {lst: rows}}


TERMS = {
    "union": t("Union", "연합"), "empire": t("Empire", "제국"),
    "button_hero": t("Hero", "영웅"), "button_gremlin": t("Gremlin", "그렘린"),
    "info_ship_resist": t("Durability", "내구도"), "info_ship_evade": t("Evasion", "회피"),
    "info_ship_attack": t("Attack", "공격력"), "info_ship_resist_weapon": t("Resistance", "저항"),
    "info_ship_evade_weapon": t("Weapon evasion", "무기 회피"), "info_ship_accuracy": t("Accuracy", "명중"),
    "info_ship_range": t("Range", "사거리"), "info_ship_reload": t("Reload", "재장전"),
    "info_weapon_sub": t("Sub weapon", "보조 무기"), "info_resist": t("Resist", "저항력"),
    "info_weapon_repeater": t("Repeater", "연발포"), "info_weapon_ballista": t("Ballista", "발리스타"),
    "info_weapon_beam": t("Beam", "빔"), "info_weapon_railgun": t("Railgun", "레일건"),
    "island_env_bonus_forest": t("Forest bonus", "숲 보너스"), "island_env_bonus_desert": t("Desert bonus", "사막 보너스"),
    "island_env_bonus_polar": t("Polar bonus", "극지 보너스"), "island_env_bonus_volcano": t("Volcano bonus", "화산 보너스"),
    "island_env_bonus_paradise": t("Paradise bonus", "낙원 보너스"),
    "msg_event_battleap": t("Battle AP event", "전투 행동력 이벤트"), "desc_event_battleap": t("Battles cost less AP.", "전투 행동력 감소"),
    "msg_event_build": t("Building event", "건설 이벤트"), "desc_event_build": t("Buildings develop faster.", "건설 속도 증가"),
    "msg_event_exp_boost": t("Experience boost", "경험치 증가"), "desc_event_exp_build": t("More experience from buildings.", "건물 경험치 증가"),
    "desc_event_exp_res": t("More experience from resources.", "자원 경험치 증가"),
    "desc_event_exp_battle": t("More experience from battles.", "전투 경험치 증가"),
    "info_exp_bonus": t("EXP bonus", "경험치 보너스"), "desc_event_exp_default": t("Heroes gain more experience.", "영웅 경험치 증가"),
    "info_release_gremlin": t("Gremlins unlocked", "그렘린 해금"), "info_release_war": t("War unlocked", "전쟁 해금"),
    "info_release_reinforce": t("Reinforcement unlocked", "강화 해금"), "info_release_discover": t("Discovery unlocked", "탐사 해금"),
    "info_more_island": t("One more island", "섬 추가"), "info_release_raid": t("Raid unlocked", "레이드 해금"),
    "info_release_bounty": t("Bounty unlocked", "현상금 해금"),
    "msg_quit_ask": t("[!]Quit the game?\\nProgress is saved.[?]", "[!]게임을 종료할까요?\\n진행은 저장됩니다.[?]"),
    "msg_level": 5,
    "tips": {"first": t("Tap to start\\nnow", "눌러서 시작\\n지금"), "second": t("Collect resources", "자원을 모으세요")},
    "loading": [t("Loading ships", "함선 로딩"), t("Loading heroes", "영웅 로딩")],
    "popup_title_googleplay": t("Google Play Games", "Google Play 게임즈"),
    "button_leaderboard": t("Leaderboards", "리더보드"), "button_achievement": t("Achievements", "업적"),
}

# Lobby: the attendance reward dialogs, the drop-event refusal, the completion banner and the
# timer's free-recruit alert.
TERMS.update({
    "popup_mission_reward": t("Reward", "보상"),
    "toast_recruit_event_off": t("The event is not running now.", "지금은 이벤트 기간이 아닙니다."),
    "popup_info_current": t("Completed!", "완료!"),
    "button_recruit_free": t("Free recruit", "무료 모집"),
    "tab_hero_normal": t("Normal", "일반"),
    "tab_hero_adv": t("Advanced", "고급"),
})

BASIC = {
    "desc_internet_error": t("Check your internet connection.", "인터넷 연결을 확인하세요."),
    "msg_button_cancel": t("Cancel", "취소"), "msg_button_ok": t("OK", "확인"),
    "msg_downd_lastet_version": t("Please download the latest version.", "최신 버전을 받아주세요."),
    "msg_network_error": t("[!]Network error\\nTry again.", "[!]네트워크 오류\\n다시 시도하세요."),
    "msg_retry": t("Retry", "재시도"), "msg_to_first_scene": t("Back to title", "타이틀로"),
    "msg_update4": t("Downloading data[?]", "데이터 다운로드 중[?]"),
    "popup_msg_auth_cancel": t("Permission cancelled.", "권한이 취소되었습니다."),
    "popup_msg_auth_reason": t("Storage is needed for game data.", "게임 데이터 저장에 필요합니다."),
    "popup_msg_auth_request": t("Allow access?", "접근을 허용할까요?"),
}


def ment(sort_id, a1, a2, voice, text):
    return {"sort_id": sort_id, "ani_id1": a1, "ani_id2": a2, "voice_file": voice, "ment": text}


def chs(*ids):
    out = {}
    for i, v in enumerate(ids):
        out["ch_id%d" % (i + 1)] = v
    return out


def dialogue(base, names):
    return [{"id": base + i, "img_1": 701, "img_2": 1011 if i else 0, "img_3": -1, "img_active": 1, "name": n,
             "dialogue_text": t("Line %d" % (i + 1), "대사 %d" % (i + 1))} for i, n in enumerate(names)]


def chapter_dialogue(cid, inout, base):
    return {"chapters": {"chapter": {"id": cid, "inout": inout, "dialogue": dialogue(base, [t("Aide", "보좌관"), t("Captain", "함장")])}}}


def round_dialogue(rid, base):
    return {"rounds": {"round": {"id": rid, "dialogue": dialogue(base, [t("Aide", "보좌관")])}}}


def tables():
    d = {}
    d["info_term"] = {"term": TERMS}
    d["info_abuse"] = {"abuse_words": {"word": t(["evil", "bad"], ["바보", "bad"])}}
    d["user_datas"] = {"userdatas": {"user_termdata": [t('Article 1 "Purpose"', '제1조 "목적"'), t("Article 2 Terms", "제2조 용어")]}}
    d["personal_terms"] = {"personalterms": {"user_termdata": [t("We keep your empire name.", "제국 이름을 보관합니다.")]}}
    d["maket_refuse"] = {"marketrefuse": {"user_termdata": [t('You may refuse "marketing" mail.', '"광고" 수신을 거부할 수 있습니다.'), t("Line two", "둘째 줄")]}}
    d["aide_words"] = doc("aide_words", "heroment", [
        {"chs": chs("701", "702"), "ments": [
            ment(1, "talk", "smile", "701001", t("Welcome back, commander.", "돌아오셨군요, 사령관님.")),
            ment(1, "talk", "idle", "", t("The fleet is ready.", "함대가 준비되었습니다.")),
            ment(3, "salute", "idle", "701003", t("Deploying!", "출격합니다!"))]}])
    d["hero_words"] = doc("hero_words", "char_talk", [
        {"chs": chs("1011", "1012", " 1013 ", "x", ""), "ments": [
            ment(3, "attack", "angry", "1011003", t("Fire!", "발사!")),
            ment(3, "attack", "smile", "", t("Target locked.", "목표 고정.")),
            ment(1, "idle", "smile", "1011001", t("Ready.", "준비 완료."))]},
        {"chs": chs("5"), "ments": [ment(1, "idle", "idle", "", t("First group", "첫 그룹"))]},
        {"chs": chs("5"), "ments": [ment(1, "idle", "idle", "", t("Second group", "둘째 그룹"))]},
        {"chs": chs("9")}])
    d["npc_words"] = doc("npc_words", "heroment", [
        {"chs": chs("801"), "ments": [ment(2, "laugh", "idle", "", t("You cannot win.", "이길 수 없다."))]}])
    d["prologue_word"] = {"worldinfo": {"user_termdata": [t('The sea "remembers".', '바다는 "기억한다".'), t("Two sides rose.", "두 세력이 일어났다.")]}}
    d["user_level"] = doc("level_data", "level_info", [
        {"level": lv, "exp": 100 * (lv - 1) * lv // 2, "up_exp": 100 * lv,
         "effects": {"max_ap": 50 + lv, "cash": 10 * lv, "max_island": 2 + lv // 10, "max_hero": 10 + lv}} for lv in range(1, 6)])
    d["level_bonus"] = doc("level_bonus_datas", "level_bonus_data", [
        {"type": 1, "level": 5, "name": t("Level 5 pack", "5레벨 보상"), "pack_data": {
            "item_datas": {"item_data": [{"id": 101, "num": 2}, {"id": 5001, "num": 1000}]},
            "hero_data": {"title": "", "desc": "", "name": t("Rookie", "신병"), "image": 1011, "job": 101, "grade": 1, "level": 1,
                          "skill_id": 1, "skill_level": 1, "att": 10, "def": 8, "gov": 5, "leadership": 30},
            "tron_data": {"title": "", "name": t("Sprout", "새싹"), "grade": 1, "level": 1, "type": 1, "op1": 2, "op1_abil": 3}}},
        {"type": 1, "level": 10, "name": t("Level 10 pack", "10레벨 보상"), "pack_data": {"item_datas": {"item_data": [{"id": 102, "num": 1}]}}}])

    def title(i, ty, name, code="", use=1, grade=1):
        return {"id": i, "name1": name, "msg_result": t("Reached " + str(i), str(i) + " 달성"), "msg_condition": "", "msg_next": "",
                "hidden": "N", "category": 1, "grade": grade, "type": ty, "value": i, "crystal": 10, "googlecode": code, "use": use,
                "effect_type": "ap", "effect_value": 1}
    d["title"] = doc("title_datas", "title_data", [
        title(30, 5, t("Admiral", "제독"), "CgkI_admiral"), title(10, 5, t("Cadet", "생도")), title(20, 5, t("Captain", "함장")),
        title(101, 3, t("Explorer", "탐험가"), "CgkI_explorer"), title(40, 5, t("Retired", "퇴역"), use=0)])
    d["tutorial"] = doc("tutorialdata", "tutorialinfo", [
        {"id": 1001, "title": t("Build your fleet", "함대 편성"), "categ": 1, "type": 1, "gold": 500, "next_tutorial": 1002, "mission_open": 10},
        {"id": 1002, "title": t("Recruit a hero", "영웅 모집"), "categ": 1, "type": 2, "prev_tutorial": 1001, "item1_id": 101, "item1_num": 1},
        {"id": 1001, "title": t("Duplicate", "중복"), "categ": 9}])
    d["tutorial_guide"] = doc("tutorialguides", "tutorialguide", [
        {"id": 1, "tutorial_id": 1001, "step": 1, "text": t("Tap the fleet button.", "함대 버튼을 누르세요.")},
        {"id": 2, "tutorial_id": 1001, "step": 2, "text": t("Pick a hull.", "선체를 고르세요.")}])
    d["hero_name"] = doc("heronametable", "hero_data", [
        {"heroId": 1011, "list": 1, "herograde": 1, "heroname": t("Rowan", "로완"), "jobid": 701, "use": 0},
        {"heroId": 701, "list": 0, "herograde": 5, "heroname": t("Aide Lena", "보좌관 레나"), "jobid": 111, "use": 0},
        {"heroId": 702, "list": 0, "herograde": 5, "heroname": t("Aide Mira", "보좌관 미라"), "jobid": 112, "use": 0},
        {"heroId": 1021, "list": 2, "herograde": 2, "heroname": t("Brann", "브란"), "jobid": 101, "use": 1},
        {"heroId": 1031, "list": 3, "herograde": 3, "heroname": t("Cass", "카스"), "jobid": 101, "use": 1}])
    d["hero_profile"] = doc("heroprofiledata", "heroprofile", [
        {"heroid": 1011, "desc": t("A young captain.", "젊은 함장.")},
        {"ch_id": 1021, "text": t("A veteran gunner.", "노련한 포수.")}])
    d["hero_level"] = doc("herolv_datas", "herolv_info", [
        {"level": 1, "exp": 0, "command": 1, "up_exp": 100}, {"level": 2, "exp": 100, "command": 1, "up_exp": 200},
        {"level": 3, "exp": 300, "command": 2, "up_exp": 300}, {"level": 2, "exp": 999, "command": 9, "up_exp": 9}])

    def train(levels, base):
        return [{"level": lv, "need_item": 200 + lv, "need_num": lv, "need_value": 0, "cost": base * lv, "result": lv} for lv in levels]
    d["hero_training"] = doc("z4mdata_herodatas", "hero_jobtrain", [
        {"job": "11", "herotraindata": train([1, 2], 100)},
        {"job": "101,102,103", "herotraindata": train([1, 2, 3], 200)},
        {"job": "1", "herotraindata": train([1], 300)}])

    def spec_rows(levels):
        return {"specdata": [{"lv": lv, "percent": 10 * lv, "data1": lv, "cost": 100 * lv, "need_item": 300, "need_num": lv,
                              "desc1": t("Damage +%d%%" % (10 * lv), "피해 +%d%%" % (10 * lv)), "desc2": t("One target", "단일 대상")}
                             for lv in levels]}
    d["hero_skill"] = doc("hero_skilldatas", "hero_skilldata", [
        {"id": 1, "name": t("Broadside", "일제 사격"), "type": 1, "rarity": 0, "desc": t("Fires every gun.", "모든 포를 쏜다."),
         "adv_skill": 0, "specdatas": spec_rows(range(1, 16))},
        {"id": 2, "name": t("Ram", "충각"), "type": 1, "rarity": 1, "desc": "", "adv_skill": 3, "specdatas": spec_rows([1, 2])},
        {"id": 3, "name": "", "type": 2, "rarity": 0, "desc": t("Nameless.", "이름 없음."), "adv_skill": 0},
        {"id": 2, "name": t("Ram copy", "충각 복제"), "type": 1, "adv_skill": 0},
        {"id": 3001, "name": t("Fleet command", "함대 지휘"), "type": 4, "specdatas": spec_rows([1])}])
    d["hero_leaderskill"] = doc("heroleaderdatas", "heroleaderdata", [
        {"id": 3001, "name": t("Fleet command", "함대 지휘"), "category": 1, "lead_item": 301, "lead_item_num": 1,
         "lead_effect": "dmg", "leveldatas": {"leveldata": [{"lv": 1, "data1": 5, "cost": 100, "desc": t("Damage +5%", "피해 +5%")}]}}])

    def abil(*grades):
        return {"abildata": [{"grade": g, "min": 10 * g, "max": 100, "delta": 5} for g in grades]}
    d["hero_ability"] = doc("hero_abilitydatas", "hero_abilitydata", [
        {"jid": 101, "name": t("Repeater expert", "연발포 전문가"), "desc": t("Repeater damage +{{data}}%", "연발포 피해 +{{data}}%"),
         "group": 1, "image": 1, "sex": 1, "abildatas": abil(1, 2, 3)},
        {"jid": 105, "name": t("Gunnery master", "포술의 달인"), "desc": t("All damage +{{data}}%", "모든 피해 +{{data}}%"), "abildatas": abil(1, 2, 3)},
        {"jid": 208, "name": t("Quartermaster", "병참 장교"), "desc": "", "abildatas": abil(1)},
        {"jid": 301, "name": t("Tax collector", "세금 징수관"), "desc": t("Gold +{{data}}", "골드 +{{data}}"), "abildatas": abil(1, 2)},
        {"jid": 202, "name": t("Caraval wright", "카라벨 장인"), "desc": "", "abildatas": abil(2)},
        {"jid": 202, "name": t("Caraval wright II", "카라벨 장인 II"), "desc": "", "abildatas": abil(1)}])
    d["hero_specials"] = doc("herospecialdatas", "herospecialdata", [
        {"id": 1, "name": "special rowan", "image": 1011, "grade": 3, "type": 1, "level": 10, "leadership": 40, "job": 101,
         "att": 30, "def": 20, "gov": 10, "skill_id": 1, "skill_level": 3},
        {"id": 2, "name": "special brann", "image": 1021, "grade": 4, "job": 5, "skill_id": 2, "skill_level": 1},
        {"id": 3, "name": "second rowan", "image": 1011, "grade": 5}])
    d["hero_unique2"] = doc("herospecialdatas", "herospecialdata", [
        {"id": 50, "category": 1, "collection_id": 7, "desc": t("Unique captains", "유일 함장"), "herodatas": {"herodata": [
            {"max_level": 20, "name": "Rowan I", "image": 1011, "grade": 3}, {"max_level": 40, "name": "Rowan II", "image": 1011, "grade": 4}]}}])
    d["gremlin_data"] = doc("gremlindatas", "gremlindata", [
        {"tid": 1, "name": t("Sparky", "스파키"), "desc": t("A spark gremlin.", "불꽃 그렘린."), "effect": t("Attack +5", "공격 +5")},
        {"tid": 2, "name": t("Mossy", "모시"), "desc": "", "effect": t("Defence +5", "방어 +5")},
        {"tid": 3, "name": t("Frosty", "프로스티"), "desc": "", "effect": t("Govern +5", "통치 +5")}])
    d["gremlin_option"] = doc("gremlinoptiondatas", "gremlinoptiondata", [
        {"opid": 1, "name": t("Attack up", "공격 증가")}, {"opid": 2, "name": t("Defence up", "방어 증가")}])
    specials_en = [{"id": 11, "name": "Golden Sparky", "grade": 4, "level": 10, "type": 1, "num": 20, "op1_type": 2, "op1_num": 5},
                   {"id": 12, "name": "Silver Mossy", "grade": 3, "level": 5, "type": 2, "num": 10}]
    d["gremlin_specials"] = {"en": doc("gremlinspecialdatas", "gremlinspecialdata", specials_en),
                             "ko": doc("gremlinspecialdatas", "gremlinspecialdata",
                                       {"id": 11, "name": "황금 스파키", "grade": 4, "level": 10, "type": 1, "num": 20, "op1_type": 2, "op1_num": 5})}
    d["gremlin_unique"] = doc("gremlinspecialdatas", "gremlinspecialdata", [
        {"id": 900, "gremlindatas": {"gremlindata": [
            {"max_level": 10, "grade": 1, "level": 1, "type": 1}, {"max_level": 20, "grade": 2, "level": 10, "type": 1},
            {"max_level": 30, "grade": 3, "level": 20, "type": 1}]}},
        {"id": 901, "gremlindatas": {"gremlindata": []}}])
    d["ship_type"] = doc("shiptype_data", "shiptype_info", [
        {"id": i, "name": n, "desc": t("Class %d" % i, "%d급" % i), "energy": 10 * i, "attack": i, "hp": 100 * i, "speed": 5, "cost": 7}
        for i, n in [(1, t("Cog", "코그")), (2, t("Caraval", "카라벨")), (3, t("Galleon", "갤리온")), (4, t("Armion", "아르미온"))]])
    d["ship_data"] = doc("ship_data", "ship_info", [
        {"id": 1101, "name": t("Cog I", "코그 I"), "desc": "", "type": 1, "hyper": 0, "grade": 1, "gold": 100, "mine": 50, "eng": 7,
         "hp": 0, "spd": 30, "attack": 1.5, "rss_repeater": 0, "eva_beam": 12},
        {"id": 1102, "name": t("Cog II", "코그 II"), "type": 1, "grade": 2, "hp": 120, "spd": 20, "attack": 1.25, "rss_repeater": 3,
         "rss_ballista": 2, "eva_repeater": 1},
        {"id": 1301, "name": t("Galleon H", "갤리온 H"), "type": 3, "hyper": 1, "grade": 5, "hp": 500, "spd": 10, "attack": 2.0},
        {"id": 1501, "name": t("Odd hull", "특수 선체"), "type": 5}])
    d["ship_armor"] = doc("armor_data", "armor_info", [
        {"id": 4001, "name": t("Iron plate", "철판"), "desc": t("Sturdy, heavy, cheap", "튼튼함, 무거움, 저렴함"), "type": 1, "lv": 1, "hp": 5,
         "rss_repeater": 2},
        {"id": 4002, "name": t("Steel plate", "강철판"), "desc": t("Better,no gaps", "더 좋음,틈 없음"), "type": 1, "lv": 2, "hp": 10}])
    d["ship_engine"] = doc("engine_data", "engine_info", [
        {"id": 3001, "name": t("Sail", "돛"), "desc": t("Wind driven\\nQuiet", "바람으로 움직임\\n조용함"), "type": 1, "lv": 1, "spd": 3},
        {"id": 3002, "name": t("Steam", "증기"), "desc": t("Fast, loud", "빠름, 시끄러움"), "type": 2, "lv": 2, "spd": 6, "eva_beam": 2}])
    d["weapon_data"] = doc("weapon_data", "weapon_info", [
        {"id": 2101, "name": t("Repeater I", "연발포 I"), "type1": 1, "type2": 1, "lv": 1, "dmg_c": 12.9, "acc": 70, "range": 3, "time": 2,
         "value1": "", "value2": ""},
        {"id": 2201, "name": t("Ballista I", "발리스타 I"), "type1": 2, "type2": 1, "lv": 1, "dmg_c": 0, "acc": 0, "range": 5, "time": 0},
        {"id": 2301, "name": t("Beam I", "빔 I"), "type1": 3, "type2": 2, "lv": 1, "dmg_c": 0, "acc": 40},
        {"id": 2402, "name": t("Railgun II", "레일건 II"), "type1": 4, "type2": 2, "lv": 2, "dmg_c": 30.5, "acc": 50, "range": 6, "time": 4},
        {"id": 2999, "name": t("Blank", "빈 무기"), "type1": 0}])
    d["ship_device"] = doc("device_data", "device_info", [
        {"id": 5001, "name": t("Targeting array", "조준 장치"), "desc": t("Damage +{{value1}}%, Railgun +{{value2}}%", "피해 +{{value1}}%, 레일건 +{{value2}}%"),
         "type": 1011, "lv": 1, "value1": 10, "value2": 4},
        {"id": 5002, "name": t("Jet booster", "제트 부스터"), "desc": t("Speed +{{value1}}", "속도 +{{value1}}"), "type": 2031, "lv": 1, "value1": 5},
        {"id": 5003, "name": t("Cloak", "은폐 장치"), "desc": t("Stealth {{value1}}", "은폐 {{value1}}"), "type": 3001, "lv": 2, "value1": 7},
        {"id": 5004, "name": t("Hull plating", "선체 도금"), "desc": t("Resist all +{{value1}}", "모든 저항 +{{value1}}"), "type": 3031, "lv": 2, "value1": 6},
        {"id": 5005, "name": t("Odd device", "이상한 장치"), "desc": "", "type": 1003, "lv": 1, "value1": 9}])
    d["ship_formation"] = doc("formation_data", "formation_info", [
        {"id": 6001, "name": t("Line", "횡진"), "desc_spec1": t("Balanced, steady\\nsafe", "균형, 안정\\n안전"), "desc_spec2": t("No bonus", "보너스 없음"),
         "category": 1, "type": 1, "lv": 1, "positiondata": {"position": [10, 12, 20, 22, 0]}, "attributedata": {"hp": 5}},
        {"id": 6002, "name": t("Wedge", "쐐기진"), "desc_spec1": t("Attack, focus", "공격, 집중"), "desc_spec2": "", "type": 2,
         "positiondata": {"position": [31]}},
        {"id": 6002, "name": t("Wedge rear", "쐐기진 후열"), "type": 2, "positiondata": {"position": [21]}},
        {"id": 6003, "name": t("Empty", "빈 진형"), "type": 3}])
    d["tech_reinforce"] = doc("sciencedata", "scienceinfo", [
        {"id": 2305, "name": t("Ballista accuracy", "발리스타 명중"), "category": 2, "sub_type": 4, "level_required": 3, "effect_value1": 10,
         "effect_value2": 2, "effect_icon_name": t("Accuracy", "명중"), "desc_effect": "+6"},
        {"id": 2102, "name": t("Repeater damage", "연발포 피해"), "category": 2, "sub_type": 1, "level_required": 2, "effect_value1": 5},
        {"id": 2301, "name": t("Ballista accuracy", "발리스타 명중"), "category": 2, "sub_type": 4, "level_required": 1, "effect_value2": 2},
        {"id": 2101, "name": t("Repeater damage", "연발포 피해"), "category": 2, "sub_type": 1, "level_required": 1, "effect_value1": 5},
        {"id": 3102, "name": t("Cog evasion", "코그 회피"), "category": 3, "sub_type": 2, "level_required": 5, "effect_value1": 4, "effect_value2": 9},
        {"id": 1101, "name": t("Gold mining", "금 채굴"), "category": 1, "sub_type": 1, "level_required": 2, "effect_value1": 3}])
    d["tech_research"] = doc("research_data", "research_info", [
        {"id": 1001, "name": t("Cog hull", "코그 선체"), "type": 11, "show": 5, "next1": 1002, "next2": 2105, "value": 1234, "rprequired": 10,
         "compares": {"data": ["1101", "", "1102"]}, "tagdatas": {"tagdata": [{"t_name": t("Durability", "내구도"), "t_type": 1, "t_value": "120", "t_num": 120.7}]}},
        {"id": 1002, "name": t("Cog hull II", "코그 선체 II"), "type": 11, "show": 5, "next1": 2105, "value": 1242},
        {"id": 3001, "name": t("Sail engine", "돛 엔진"), "type": 13, "show": 6, "value": 3002},
        {"id": 2105, "name": t("Repeater V", "연발포 V"), "type": 12, "show": 1, "value": 2105}])
    names = ["City hall", "Mine", "Power plant", "Laboratory", "Shipyard", "Refinery", "Council"]
    kor = ["시청", "광산", "발전소", "연구소", "조선소", "정제소", "의회"]
    d["island_building"] = doc("building_datas", "building_data", [
        {"id": k + 1, "name": t(names[k], kor[k]), "desc": "", "gold": 100 * (k + 1), "gold_factor": 1.5, "gold_plus": 10.0, "mine": 50,
         "mine_factor": 1.2, "mine_plus": 5.0, "ap": 1, "ap_factor": 1.0, "ap_plus": 0.5, "effect": 1.0, "effect_factor": 1.1,
         "effect_plus": 0.25, "point": 10, "point_factor": 1.0, "point_plus": 1.0, "max": 20 + k} for k in range(7)])
    d["island_data"] = doc("island_data", "develop_cost", [
        {"island_num": 1, "level": 1, "gold": 100, "mineral": 50, "element1": 1, "element2": 0, "element3": 0, "exp": 10},
        {"island_num": 2, "level": 5, "gold": 200, "mineral": 100, "element1": 2, "exp": 20},
        {"island_num": 3, "level": 10, "gold": 400, "mineral": 200, "element1": 4, "exp": 40}])
    d["fleet_npc"] = doc("fleetdata_npcs", "fleetdata_list", [
        {"id": 1234, "ship_type": 1, "ship_id": 1101, "weapon_type": 1, "weapon_id": 2101, "hp": 500},
        {"id": 4294967298, "ship_type": 3, "ship_id": 1301, "weapon_type": 4, "weapon_id": 2402, "hp": 900}])
    d["campaign_npc"] = doc("campaign_npc", "camp_npcs", [
        {"id": 7001, "name": t("Pirate Vex", "해적 벡스"), "level": 3, "image": 801, "icon_ship": 13, "icon_weapon": 104, "icon_skill1": 1,
         "icon_skill2": 2, "ment": t("Hand over your gold!", "금을 내놔라!"), "scale": 1,
         "fleetdatas": {"fleetdata": [{"position": 1, "npc_fleet_id": 1234, "skill_id": 1, "skill_level": 1, "ship_num": 10}]},
         "raid_monsters": {"monster": [{"percent": 50, "mid": 3}]}}])
    d["bounty_npc"] = doc("bounty_data", "bounty_npcs", [
        {"id": 8001, "name": t("Dread Corsair", "공포의 해적"), "level": 20, "image": 851, "ment": t("Come closer.", "가까이 와라."), "scale": 2,
         "icon_ship": 34, "icon_weapon": 12, "icon_skill1": 1, "icon_skill2": 2, "itemdrop1_rate": 0.5, "itemdrop1_id": 101,
         "fleetdatas": {"fleetdata": [{"position": 1, "npc_fleet_id": 4294967298, "skill_id": 2, "ship_num": 20, "HeroImageId": 99},
                                      {"position": 2, "npc_fleet_id": 501, "skill_id": 1, "ship_num": 15}]},
         "gold": 1000, "mineral": 500, "exp": 6000000000}])
    d["raid_npc"] = doc("raid_npcdatas", "raid_data", [
        {"id": 7, "name": t("Leviathan", "리바이어던"), "image": 901, "profile": t("It wakes.", "깨어난다."), "weapon_type": 14, "fleet_type": 4,
         "level": 50, "fleetdatas": {"fleetdata": [{"position": 1, "npc_fleet_id": 1234, "skill_id": 1, "ship_num": 99, "heroImageId": 5},
                                                  {"position": 2, "npc_fleet_id": 10, "ship_num": 1}, {"position": 3, "npc_fleet_id": 0}]}}])
    d["campaign"] = doc("campaign_data", "round_info", [
        {"id": 100, "chapter_id": 100, "drop": 1, "round_name": t("Prologue", "프롤로그"), "npcs": {"npc": {"percent": 100, "id": 7001}},
         "rounds_dialogue": round_dialogue(100, 1), "rounds_dialogue_2": round_dialogue(100, 11)},
        {"id": 101, "chapter_id": 1, "drop": 2, "round_name": t("Harbour", "항구"), "npcs": {"npc": {"percent": 80, "id": 7001}}},
        {"id": 102, "chapter_id": 1, "drop": 0, "round_name": t("Reef", "암초")}])
    d["campaign_chapter"] = doc("campaign_chapter", "chapter_info", [
        {"zone_id": 100, "title": "", "name": t("The beginning", "시작"), "name2": "", "level_limit": 0, "area_start": 100, "area_end": 100,
         "zone_scene": {"chapters_dialogue": [chapter_dialogue(1, 0, 1), chapter_dialogue(2, 1, 3)],
                        "chapters_dialogue_2": [chapter_dialogue(3, 0, 5), chapter_dialogue(4, 1, 7)]},
         "summary": t("How it began.", "어떻게 시작되었나.")},
        {"zone_id": 1, "name": t("Harbour town", "항구 마을"), "level_limit": 1, "area_start": 101, "area_end": 102},
        {"zone_id": 2, "name": t("Storm coast", "폭풍 해안"), "level_limit": 15, "area_start": 103, "area_end": 110}])
    d["item"] = doc("item_list", "item_data", [
        {"id": 1, "name": t("Book I", "교본 I"), "desc": t("Training\\nbook", "훈련\\n교본"), "type": 9, "attribute": 0, "value": 0, "level": 1,
         "updatedAt": "2024-01-01T00:00:00"},
        {"id": 97, "name": t("Book II", "교본 II"), "desc": "", "type": 9, "level": 1},
        {"id": 98, "name": t("Not a book", "교본 아님"), "type": 9},
        {"id": 150, "name": t("Lost book", "잃어버린 교본"), "type": 9},
        {"id": 3111, "name": t("Adv book", "고급 교본"), "type": 9}, {"id": 3341, "name": t("Adv book II", "고급 교본 II"), "type": 9},
        {"id": 200, "name": t("Hero book", "영웅 교본"), "type": 9}, {"id": 297, "name": t("Hero book II", "영웅 교본 II"), "type": 9},
        {"id": 101, "name": t("Gold booster", "골드 부스터"), "desc": t("Gold +10%", "골드 +10%"), "msg_item_use": t("Used.", "사용됨."),
         "type": 6, "attribute": 2, "value": 10, "level": 1},
        {"id": 1011, "name": t("Egg", "알"), "type": 10}, {"id": 1111, "name": t("Tonic", "강장제"), "type": 10},
        {"id": 5001, "name": t("Gold", "골드"), "desc": t("Shiny coins.", "반짝이는 동전."), "type": 1},
        {"id": 6001, "name": t("Mineral", "광물"), "desc": t("Raw ore.", "원석."), "type": 1}])
    d["drop_event"] = doc("event_shopdata", "shopdata", [
        {"id": 1, "needitem": 7, "price": 10, "category": 4, "rank": 1, "item_id": 101, "item_cnt": 1, "name": t("Booster", "부스터")},
        None,
        {"id": 2, "needitem": 7, "price": 20, "category": 4, "rank": 2, "hero_id": 1, "name": t("Special hero", "특별 영웅")},
        {"id": 3, "needitem": 7, "price": 30, "category": 4, "rank": 3, "gremlin_id": 11, "name": t("Special gremlin", "특별 그렘린")},
        {"id": 4, "needitem": 8, "price": 5, "category": 5, "rank": 1, "res_id": 1, "name": t("Gold", "골드")}])
    d["shop"] = doc("shop", "shopdata", [
        {"id": 1001, "category": 1, "amount2": 50, "price_type": 1, "price": 10, "name": t("AP pack", "행동력 팩"), "msg_desc": t("Restores AP", "행동력 회복")},
        {"id": 1002, "category": 3, "amount2": 1000, "price_type": 1, "price": 20, "name": t("Mineral crate", "광물 상자")},
        None,
        {"id": 1003, "category": 3, "amount2": 5000, "price_type": 1, "price": 90, "name": t("Mineral hold", "광물 창고")},
        {"id": 2001, "category": 2, "amount2": 3000, "price_type": 1, "price": 30, "name": t("Gold chest", "금 상자")}])
    d["shop"] = {"en": loc(d["shop"], "en"), "ko": loc(d["shop"], "ko")}
    d["shop"]["ko"]["shop"]["shopdata"].append({"id": 2999, "category": 9, "amount2": 1, "price_type": 1, "price": 1, "name": "한국 전용"})
    d["mission_data"] = doc("mission_list", "mission_data", [
        {"id": 30, "title": t("Daily login", "매일 접속"), "desc": t("Log in today.", "오늘 접속하세요."), "use": 1, "category": 3, "type": 1, "num": 1, "gold": 100},
        {"id": 10, "title": t("Daily battle", "매일 전투"), "desc": "", "use": 1, "category": 3, "type": 2, "num": 3},
        {"id": 20, "title": t("Daily harvest", "매일 수확"), "use": 1, "category": 3, "type": 3, "num": 5},
        {"id": 40, "title": t("Retired daily", "종료된 일일"), "use": 0, "category": 3, "type": 4},
        {"id": 501, "title": t("Main A", "메인 A"), "use": 1, "category": 2, "type": 7, "num": 1, "next_mission1": 503},
        {"id": 502, "title": t("Main B", "메인 B"), "use": 1, "category": 2, "type": 3, "num": 1},
        {"id": 503, "title": t("Main C", "메인 C"), "use": 1, "category": 2, "type": 7, "num": 2, "prev_mission": 501},
        {"id": 601, "title": t("Weekly points", "주간 포인트"), "use": 1, "category": 4, "type": 8002, "num": 100, "item1_id": 104, "item1_num": 10},
        {"id": 701, "title": t("Commander", "사령관"), "use": 1, "category": 5, "type": 9, "num": 1},
        {"id": 801, "title": t("Odd category", "기타 분류"), "use": 1, "category": 6, "type": 9}])
    d["mission_dailybonus"] = doc("bonusdatas", "bonusdata", [
        {"day": 1, "item": 101, "image": 1, "desc": t("Day one", "첫째 날"), "crystal": 0},
        {"day": 2, "item": 102, "image": 2, "desc": t("Day two", "둘째 날"), "crystal": 10},
        {"day": 2, "item": 999, "image": 9, "desc": t("Day two again", "둘째 날 중복"), "crystal": 99}])
    return d


def write(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    entries = []
    for label, value in sorted(tables().items()):
        for lang in LANGS:
            per = value[lang] if isinstance(value, dict) and set(value.keys()) == {"en", "ko"} else loc(value, lang)
            address = "Table/%s/%s.json" % (lang, label)
            write(os.path.join("content", address), per)
            entries.append({"address": address, "file": address, "kind": "json", "labels": ["Table"]})
    for lang in LANGS:
        # Built into the application, not an asset: read by the start-up text loader from Resources/.
        address = "Table/%s/info_basic" % lang
        write(os.path.join("content", "Resources", address + ".json"), {"term": loc(BASIC, lang)})
    # The catalogue keeps every other entry; the table entries are replaced as one section.
    catalog_path = os.path.join("content", "catalog.json")
    catalog = {"version": 1, "assets": []}
    if os.path.exists(catalog_path):
        with open(catalog_path, encoding="utf-8") as f:
            catalog = json.load(f)
    others = [e for e in catalog.get("assets", []) if not e.get("address", "").startswith("Table/")]
    catalog["assets"] = others + entries
    with open(catalog_path, "w", encoding="utf-8") as f:
        json.dump(catalog, f, ensure_ascii=False, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()

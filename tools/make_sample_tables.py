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


def check_terms_defined_once(path=__file__):
    """Fails when a term is written twice with different texts: the later one would silently win, and
    one of the screens that use it would read the other's text."""
    import ast
    source = open(path, encoding="utf-8").read()
    tree = ast.parse(source)
    names = {"TERMS", "SCREEN_TERMS", "STATUS_TERMS"}
    texts = {}
    clashes = []

    def literals(node):
        if isinstance(node, ast.Dict):
            yield node

    for node in ast.walk(tree):
        found = []
        if isinstance(node, ast.Assign) and any(getattr(target, "id", None) in names for target in node.targets):
            found = list(literals(node.value))
        elif isinstance(node, ast.Call) and isinstance(node.func, ast.Attribute) and node.func.attr == "update" \
                and getattr(node.func.value, "id", None) in names and node.args:
            found = list(literals(node.args[0]))
        for literal in found:
            for key, value in zip(literal.keys, literal.values):
                if not (isinstance(key, ast.Constant) and isinstance(key.value, str)):
                    continue
                text = ast.get_source_segment(source, value)
                if key.value in texts and texts[key.value][1] != text:
                    clashes.append("%s: line %d and line %d" % (key.value, texts[key.value][0], key.lineno))
                texts.setdefault(key.value, (key.lineno, text))
    if clashes:
        raise SystemExit("terms written twice with different texts:\n  " + "\n  ".join(clashes))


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

# ---- start-up, terms and login ----
SCREEN_TERMS = {
    # account and sign-in
    "info_userpointintro": t("Ranking of {0}", "{0} 기준 순위"),
    "msg_connect_googleplay": t("Link this account to Google Play?", "이 계정을 구글 플레이와 연동할까요?"),
    "msg_login_googleplay": t("That Google Play account belongs to another commander. Sign in with it?", "그 구글 플레이 계정은 다른 사령관의 것입니다. 그 계정으로 로그인할까요?"),
    "info_connected": t("Linked", "연동됨"),
    "info_disconnected": t("Not linked", "연동 안 됨"),
    "info_guestplaying": t("Playing as guest", "게스트로 플레이 중"),
    "info_notuse": t("Not in use", "사용 안 함"),
    "popup_title_accountreset": t("Reset empire", "제국 초기화"),
    "popup_msg_accountreset": t("Your empire will be deleted and you start over.", "제국이 삭제되고 처음부터 시작합니다."),
    "popup_relogin": t("Change account", "계정 변경"),
    "popup_msg_guestdelete": t("A guest account cannot be recovered once you leave it.", "게스트 계정은 떠나면 복구할 수 없습니다."),
    "msg_login_email_already": t("This e-mail address is already registered.", "이미 등록된 이메일 주소입니다."),
    "msg_login_email_fail": t("The e-mail address could not be registered.", "이메일 주소를 등록하지 못했습니다."),
    "toast_user_cannot_find": t("No commander named {0} was found.", "{0} 사령관을 찾을 수 없습니다."),
    "toast_connect_global": t("Connected to the race chat.", "진영 채팅에 연결되었습니다."),
    "toast_connect_group": t("Connected to the group chat.", "그룹 채팅에 연결되었습니다."),
    "toast_connect_announce": t("Connected to the notices.", "공지 채널에 연결되었습니다."),
    "toast_user_offline": t("{0} is offline or does not exist.", "{0} 님은 오프라인이거나 존재하지 않습니다."),
    "button_term": t("Terms of use", "이용 약관"),
    "info_agree_all": t("Agree to all", "전체 동의"),
    "info_agree_push": t("Push notifications", "푸시 알림"),
    "info_agree_required": t(" (required)", " (필수)"),
    "info_agree_selectable": t(" (optional)", " (선택)"),
    "privacy": t("Privacy policy", "개인정보 처리방침"),
    "service": t("Terms of service", "서비스 이용 약관"),
    "push": t("Push notifications", "푸시 알림"),
    "button_agree": t("Agree", "동의"),
    "copyright": t("(c) Norvik sample content", "(c) 노르빅 샘플 콘텐츠"),
    "info_tap_to_start": t("Tap to start", "화면을 눌러 시작하세요"),
    "title_sign_in": t("Sign in", "로그인"),
    "title_register_in": t("Register", "회원 가입"),
    "button_sign_in": t("Sign in", "로그인"),
    "navi_back": t("Back", "뒤로"),
    "msg_select_account": t("Choose how to sign in.", "로그인 방법을 선택하세요."),
    "login_with_google": t("Google", "구글"),
    "login_with_facebook": t("Facebook", "페이스북"),
    "login_with_guest": t("Guest", "게스트"),
    "warning_guestplay_android": t("Guest progress is lost if you remove the game.", "게임을 지우면 게스트 진행이 사라집니다."),
    "msg_guest_fail": t("Guest sign-in failed.", "게스트 로그인에 실패했습니다."),
    "msg_link_fail": t("The account could not be linked.", "계정을 연동하지 못했습니다."),
    "msg_link_complete": t("The account is linked.", "계정이 연동되었습니다."),
    "msg_login_email_connected": t("The e-mail address is linked.", "이메일 주소가 연동되었습니다."),
    "msg_login_email_ok": t("Sign in with this e-mail address?", "이 이메일 주소로 로그인할까요?"),
    "msg_login_google_already": t("That Google account is already in use.", "이미 사용 중인 구글 계정입니다."),
    "popup_msg_new_account": t("Start a new empire on this device?", "이 기기에서 새 제국을 시작할까요?"),
    "toast_login_redo": t("Sign in again?", "다시 로그인할까요?"),
    "toast_login_complete": t("Signed in", "로그인 완료"),
    "toast_login_server_select": t("Server {0} selected", "{0} 서버 선택"),
    "toast_login_server_select_fail": t("That server cannot be chosen now.", "지금은 그 서버를 선택할 수 없습니다."),
    "toast_googleplay_init": t("Connecting to Google Play", "구글 플레이 연결 중"),
    "result_success_googleplay": t("Signed in with Google Play", "구글 플레이로 로그인했습니다"),
    "result_fail_googleplay_identify": t("Google Play sign-in failed", "구글 플레이 로그인 실패"),
    "result_success_googleplay_reg": t("Google Play linked", "구글 플레이 연동 완료"),
    "result_fail_googleplay_reg": t("Google Play could not be linked", "구글 플레이 연동 실패"),
    "title_select_server": t("Choose a server", "서버 선택"),
    "button_game_start": t("Start", "시작"),
    "option_server": t("Server", "서버"),
    "pop_0": t("Quiet", "원활"), "pop_1": t("Normal", "보통"), "pop_2": t("Busy", "혼잡"), "pop_3": t("Full", "포화"),
    "pop_4": t("Closed", "점검"),
    "title_select_race": t("Choose your side", "진영 선택"),
    "race_axis": t("Arvon Empire", "아르본 제국"),
    "race_alliance": t("Tessal Union", "테살 연합"),
    "race_axis_desc": t("Strong fleets and iron rule.", "강한 함대와 철의 통치."),
    "race_alliance_desc": t("Free islands bound by trade.", "교역으로 맺어진 자유 섬들."),
    "button_select_race": t("Choose this side", "이 진영 선택"),
    "info_select_race": t("Tap a side to meet it", "진영을 눌러 알아보세요"),
    "button_skip": t("Skip", "건너뛰기"),
    "toast_select_empire": t("You joined the Arvon Empire.", "아르본 제국에 합류했습니다."),
    "toast_select_union": t("You joined the Tessal Union.", "테살 연합에 합류했습니다."),
    "toast_selectrace_fail": t("The side could not be chosen.", "진영을 선택하지 못했습니다."),
    "building_name_fleetproduction": t("Shipyard", "조선소"),
    "msg_input_name": t("Commander name", "사령관 이름"),
    "popup_msg_input_name": t("Enter the name other players will see.", "다른 플레이어에게 보일 이름을 입력하세요."),
    "error001": t("This name is already in use.", "이미 사용 중인 이름입니다."),
    "button_recruit_skip": t("Skip", "건너뛰기"),
    # shared buttons and dialogs
    "button_next": t("Next", "다음"),
    "button_cancel": t("Cancel", "취소"),
    "button_confirm": t("OK", "확인"),
    "button_close": t("Close", "닫기"),
    "button_purchase": t("Buy", "구매"),
    "popup_purchase": t("Purchase", "구매"),
    "result_buy": t("Purchased", "구매 완료"),
    "info_list_empty": t("Nothing here yet.", "아직 아무것도 없습니다."),
    "diamonds": t("Diamonds", "다이아몬드"),
    "gold": t("Gold", "골드"), "mineral": t("Mineral", "광물"), "power": t("Power", "전력"), "ap": t("AP", "행동력"),
    "skystone1": t("Red skystone", "붉은 하늘석"), "skystone2": t("Blue skystone", "푸른 하늘석"),
    "skystone3": t("Green skystone", "초록 하늘석"),
    "level": t("Level", "레벨"),
    "time_hour": t("Time", "시간"),
    "time_left": t("left", "남음"),
    "info_day_after": t("in {0} d", "{0}일 후"), "info_hour_after": t("in {0} h", "{0}시간 후"),
    "info_minute_after": t("in {0} min", "{0}분 후"), "info_soon_after": t("soon", "곧"),
    "info_day_ago": t("{0} d ago", "{0}일 전"), "info_hour_ago": t("{0} h ago", "{0}시간 전"),
    "info_minute_ago": t("{0} min ago", "{0}분 전"), "info_recent_ago": t("just now", "방금"),
    "info_sort_high": t("High", "높은 순"), "info_sort_low": t("Low", "낮은 순"),
    "popup_title_buy_slot": t("More slots", "슬롯 확장"),
    "info_user_levelup": t("Level up!", "레벨 업!"),
    "info_hero": t("Hero", "영웅"), "info_gremlin": t("Gremlin", "그렘린"),
    "popup_compare_research": t("Compare", "비교"),
    "popup_title_research": t("Research", "연구"),
    "button_battle_start": t("Start battle", "전투 시작"),
    "button_defensereport": t("Defence report", "방어 보고"),
    "button_equip": t("Equip", "장착"),
    "button_gremlin_free": t("Release", "방생"),
    "button_gremlin_hatch": t("Hatch", "부화"),
    "button_gremlin_hatch_check": t("Check", "확인"),
    "button_gremlin_hatch_stop": t("Stop hatching", "부화 중지"),
    "button_gremlin_quick": t("Hatch now", "즉시 부화"),
    "button_item_use": t("Use", "사용"),
    "button_item_use_all": t("Use all", "모두 사용"),
    "button_reinforce": t("Reinforce", "강화"),
    "button_share": t("Share", "공유"),
    "button_supplyship": t("Supply ship", "보급선"),
    "button_switch": t("Switch", "교체"),
    "button_totalwarstatus": t("War status", "전쟁 현황"),
    "button_deploy": t("Deploy", "배치"),
    "button_hero_sort": t("Sort", "정렬"),
    "alert_new_alert": t("Something new", "새 소식"),
    "alert_earn_title": t("You earned a title", "칭호를 얻었습니다"),
    "alert_gain_resource_from_island": t("An island's storage is full", "섬의 저장고가 가득 찼습니다"),
    "alert_hire_hero": t("A new hero joined", "새 영웅이 합류했습니다"),
    "msg_push_hero": t("A hero is waiting for you", "영웅이 기다리고 있습니다"),
    "title_mission_complete": t("Mission complete", "임무 완료"),
    "popup_msg_hatch_end": t("A gremlin has hatched", "그렘린이 부화했습니다"),
    "tab_hero_normal": t("Normal", "일반"), "tab_hero_adv": t("Advanced", "고급"),
    "button_recruit_free": t("Free recruit", "무료 모집"),
    "info_war": t("War", "전쟁"),
    "msg_push_war_start_1": t("The war has begun. Defend the Empire!", "전쟁이 시작되었습니다. 제국을 지키세요!"),
    "msg_push_war_start_2": t("The war has begun. Defend the Union!", "전쟁이 시작되었습니다. 연합을 지키세요!"),
    "toast_adinfo_agree": t("Notices on ({0})", "알림 수신 동의 ({0})"),
    "toast_adinfo_disagree": t("Notices off ({0})", "알림 수신 거부 ({0})"),
    "popup_msg_enough_resource": t("Not enough resources:", "자원이 부족합니다:"),
    "popup_msg_notenough_resource": t("Not enough resources.", "자원이 부족합니다."),
    "toast_power_notenough": t("Not enough power.", "전력이 부족합니다."),
    "toast_fleet_no_hero": t("A fleet has no hero.", "영웅이 없는 함대가 있습니다."),
    "toast_fleet_no_ship": t("A fleet has no ships.", "함선이 없는 함대가 있습니다."),
    "toast_cap_change": t("Captain switched", "함장을 교체했습니다"),
    "toast_cap_set": t("Captain assigned", "함장을 배치했습니다"),
    "toast_island_hero_deploy": t("Governor assigned", "총독을 배치했습니다"),
    "toast_island_hero_switch": t("Governor switched", "총독을 교체했습니다"),
    "toast_item_use": t("Item used", "아이템을 사용했습니다"),
    "popup_title_ship_disband": t("Disband ships", "함선 해체"),
    "popup_msg_ship_disband_num": t("Ships", "함선 수"),
    "popup_info_noreport": t("No reports yet.", "아직 보고가 없습니다."),
}
SCREEN_TERMS.update({
    # lobby menus
    "button_warroom": t("War room", "작전실"), "button_research": t("Research", "연구"),
    "button_island": t("Island", "섬"), "button_fleet": t("Fleet", "함대"), "button_preset": t("Preset", "프리셋"),
    "button_hire": t("Recruit", "모집"), "button_event": t("Events", "이벤트"), "button_notice": t("Notices", "공지"),
    "button_mission": t("Missions", "임무"), "button_inventory": t("Items", "아이템"), "button_inbox": t("Mail", "우편"),
    "button_ally": t("Friends", "친구"), "button_dailycheck": t("Attendance", "출석"),
    "button_goshop": t("Go to shop", "상점 가기"), "info_today_off": t("Hide for today", "오늘 하루 보지 않기"),
    "popup_title_notice": t("Notices", "공지 사항"),
    "button_title_change": t("Change", "변경"),
    "button_notice_link": t("Open link", "링크 열기"),
    # race-war board and defence report
    "popup_info_round": t(" round", "회차"), "popup_info_skystone_prepare": t("Preparing the skystone war", "하늘석 전쟁 준비 중"),
    "popup_title_battlereport": t("Defence report", "방어 보고"),
    "popup_info_base_contribution": t("Contribution", "기여도"), "info_resource_lost": t("Lost", "손실"),
    "popup_sub_report_attacker": t("Attacker", "공격자"), "popup_sub_report_winorlose": t("Result", "승패"),
    "popup_sub_report_result": t("Outcome", "결과"), "popup_info_defeat": t("Defeat", "패배"),
    "popup_info_winner": t("Victory", "승리"), "popup_info_vspoint": t("Points", "점수"),
    "info_offiline_time": t("While you were away", "접속하지 않은 동안"),
    # player info, titles, ranking
    "info_user_number": t("Commander no.", "사령관 번호"), "sub_myinfo": t("Title", "칭호"),
    "button_ranking_all": t("Ranking", "랭킹"), "info_current_server": t("Server", "서버"),
    "option_account": t("Account", "계정"), "info_war_record": t("War record", "전적"),
    "button_nick": t("Name", "이름"), "info_winrate_defence": t("Defence wins", "방어 승률"),
    "info_winrate_attack": t("Attack wins", "공격 승률"), "popup_info_rank": t("Rank", "순위"),
    "info_medal": t("Medals", "훈장"), "info_deployed": t("Deployed", "배치됨"),
    "button_nick_accept": t("Apply", "적용"), "toast_nick_change": t("Name changed", "이름을 바꿨습니다"),
    "info_bounty_level_clear": t("Completed", "완료"), "info_bounty_level_running": t("In progress", "진행 중"),
    "toast_titleinfo_fail": t("The titles could not be read.", "칭호 정보를 읽지 못했습니다."),
    "toast_herodic_fail": t("The hero book could not be read.", "영웅 도감을 읽지 못했습니다."),
    "info_ranking": t("Rank", "순위"), "info_user_name": t("Commander", "사령관"),
    "popup_sub_win": t("Wins", "승리"), "popup_sub_userpoint": t("Points", "점수"),
    # account management
    "button_account_change": t("Change account", "계정 변경"), "button_account_reset": t("Reset empire", "제국 초기화"),
    "popup_msg_check": t("Please tick the box to agree.", "동의 상자를 체크하세요."),
    "popup_msg_check_agree": t("I understand and agree.", "이해했으며 동의합니다."),
    "toast_accountreset_complete": t("The empire was reset.", "제국을 초기화했습니다."),
    "toast_accountreset_failed": t("The empire could not be reset.", "제국을 초기화하지 못했습니다."),
    # resource summary
    "sub_resource": t("Resources", "자원"), "sub_amplifier": t("Boosters", "부스터"),
    "info_resource_techpoint": t("Research points", "연구 포인트"), "info_resource_fleetproduction": t("Ship production", "함선 생산"),
    "info_resource_power": t("Power", "전력"), "info_resource_skystone1": t("Red skystone", "붉은 하늘석"),
    "info_resource_skystone2": t("Blue skystone", "푸른 하늘석"), "info_resource_skystone3": t("Green skystone", "초록 하늘석"),
    "info_resource_rainbowore": t("Rainbow ore", "무지개 광석"), "info_resource_active": t("bonus", "보너스"),
    "info_resource_base": t("base", "기본"),
    "info_amplifier_exp": t("Experience", "경험치"), "info_amplifier_gold": t("Gold", "골드"),
    "info_amplifier_mineral": t("Mineral", "광물"), "info_amplifier_contribution": t("Contribution", "기여도"),
    "info_amplifier_attack": t("Attack", "공격"), "info_amplifier_defence": t("Defence", "방어"),
    "info_amplifier_shield": t("Shield", "보호막"),
    # options
    "option_option": t("Options", "설정"), "option_bgm": t("Music", "배경음"), "option_effect": t("Effects", "효과음"),
    "option_voice": t("Voices", "음성"), "button_mute": t("Mute", "음소거"),
    "button_apmax_alarm": t("AP full", "행동력 가득"), "button_discover_alarm": t("Fleet back", "함대 귀환"),
    "button_war_alarm": t("War start", "전쟁 시작"), "button_gremlin_alarm": t("Gremlin hatched", "그렘린 부화"),
    "button_community": t("Community", "커뮤니티"), "button_manual": t("Guide", "가이드"), "button_cs": t("Support", "고객 지원"),
    "info_cs_title": t("Customer support", "고객 지원"), "info_cs_desc": t("Write to us and we will answer.", "문의를 남기면 답변해 드립니다."),
    # friends
    "tab_friend_list": t("Friends", "친구 목록"), "tab_friend_add": t("Add", "친구 추가"), "tab_friend_request": t("Requests", "받은 요청"),
    "button_friend_accept": t("Accept", "수락"), "button_friend_refuse": t("Refuse", "거절"),
    "button_friend_add": t("Add friend", "친구 추가"), "button_friend_add_already": t("Requested", "요청함"),
    "button_gift_all": t("Gift all", "모두 선물"), "button_gift_get": t("Received", "받음"), "button_mini_gift": t("Gift", "선물"),
    "button_inbox_delete": t("Remove", "삭제"),
    "info_find_user": t("Commander name", "사령관 이름"),
    "popup_msg_delete_friend": t("Remove {0} from your friends?", "{0} 님을 친구에서 삭제할까요?"),
    "toast_friend_add": t("Friend request sent to {0}", "{0} 님에게 친구 요청을 보냈습니다"),
    "toast_friend_delete": t("{0} was removed", "{0} 님을 삭제했습니다"),
    "toast_friend_request_ok": t("{0} is now your friend", "{0} 님과 친구가 되었습니다"),
    "toast_friend_request_refuse": t("Request from {0} refused", "{0} 님의 요청을 거절했습니다"),
    "toast_friend_full": t("Your friend list is full.", "친구 목록이 가득 찼습니다."),
    "toast_friend_full_other": t("Their friend list is full.", "상대의 친구 목록이 가득 찼습니다."),
    "toast_result_gift": t("Gift sent to {0}", "{0} 님에게 선물을 보냈습니다"),
    "toast_result_gift_fail": t("The gift to {0} failed", "{0} 님에게 선물하지 못했습니다"),
    "toast_result_gift_all": t("Gifts sent", "선물을 보냈습니다"),
    "toast_result_gift_all_fail": t("The gifts could not be sent", "선물을 보내지 못했습니다"),
    # tooltips, sort popup, share cards, quick purchase
    "info_unit_gov": t("Governing", "통치"), "info_hero_attack": t("Attack", "공격"), "info_hero_defense": t("Defence", "방어"),
    "info_hero_command": t("Command", "통솔"), "info_hero_govern": t("Governing", "통치"),
    "info_hero_ability": t("Ability", "특성"), "info_hero_skill": t("Skill", "스킬"),
    "island_sort_get": t("Newest", "획득 순"), "island_sort_env": t("Climate", "환경"),
    "popup_info_gremlin_grade": t("Grade", "등급"), "gremlin_sort_type": t("Type", "종류"),
    "hero_sort_assign": t("Assigned", "배치"), "pendant_sort_perf": t("Effect", "효과"),
    "pendant_sort_adv": t("Advanced", "고급"), "pendant_sort_general": t("General", "일반"),
    "button_filter_paradise": t("Paradise", "낙원"), "button_filter_desert": t("Desert", "사막"),
    "button_filter_forest": t("Forest", "숲"), "button_filter_volcano": t("Volcano", "화산"), "button_filter_arctic": t("Arctic", "극지"),
    "slot_gremlin_egg": t("Egg", "알"), "slot_gremlin_tonic": t("Tonic", "강장제"), "slot_gremlin_tube": t("Tube", "튜브"),
    "slot_gremlin_combat": t("Combat", "전투"), "slot_gremlin_support": t("Support", "지원"),
    "gremlin_type_battle": t("Combat", "전투형"), "gremlin_type_support": t("Support", "지원형"),
    "hero_stat_info": t("Stats", "능력치"), "info_skillperk": t("Skills", "스킬"), "tab_pendants": t("Pendants", "펜던트"),
    "popup_info_gremlin_primary": t("Main effect", "주 효과"), "popup_info_gremlin_secondary": t("Extra effects", "보조 효과"),
    "popup_title_battle_share": t("Battle result", "전투 결과"), "info_fleet_remain": t("Ships left", "남은 함선"),
    "popup_sub_booster": t("Booster", "부스터"),
    "popup_msg_buy_ap": t("Refill your AP.", "행동력을 충전합니다."),
    "popup_msg_buy_gold": t("Get more gold.", "골드를 얻습니다."),
    "popup_msg_buy_mineral": t("Get more mineral.", "광물을 얻습니다."),
    "popup_msg_buy_skystone": t("Get more skystone.", "하늘석을 얻습니다."),
    "popup_msg_buy_booster": t("Speed up production for a while.", "잠시 동안 생산 속도를 높입니다."),
})
SCREEN_TERMS.update({
    # island scene, owned list, detail, sell, compare, reward
    "popup_msg_island_sell": t("Sell this island? It returns these resources.", "이 섬을 매각하시겠습니까? 다음 자원을 돌려받습니다."),
    "popup_msg_soldisland": t("The island was sold.", "섬을 매각했습니다."),
    "toast_colonize_cancel_result": t("Colonisation given up", "개척을 포기했습니다"),
    "popup_msg_colonize_cancel": t("Give up colonising this island? It returns these resources.", "이 섬의 개척을 포기하시겠습니까? 다음 자원을 돌려받습니다."),
    "toast_colonize_result": t("Colonisation complete", "개척 완료"),
    "toast_msg_pickupall": t("Resources collected", "자원을 수확했습니다"),
    "popup_collect_resource": t("Collect every stored resource now?", "저장된 자원을 모두 수확할까요?"),
    "toast_resource_notenough": t("Not enough has been produced yet.", "아직 생산량이 부족합니다."),
    "toast_island_gone": t("The island is no longer there.", "섬이 더 이상 없습니다."),
    "info_island": t("Island", "섬"), "info_island_point": t("Points", "점수"), "info_island_size": t("Max level", "최대 레벨"),
    "info_island_env_bonus": t("Climate bonus", "환경 보너스"), "info_in_colonize": t("Colonising", "개척 중"),
    "button_colonize_go": t("Colonise", "개척"), "button_colonize_cancel": t("Give up", "포기"), "button_sell": t("Sell", "매각"),
    "button_visit": t("Visit", "방문"), "button_retrieve": t("Collect", "수확"), "button_discover": t("Explore", "탐사"),
    "popup_change_island_overwrite": t("Replace your island with the new one?", "기존 섬을 새 섬으로 바꿀까요?"),
    "popup_title_island_compare": t("Compare islands", "섬 비교"),
    "popup_title_colonize": t("Colonise the island", "섬 개척"),
    "info_max_lv": t("Max level", "최대 레벨"),
    # exploration and discovery
    "popup_msg_discover": t("Explore the sea", "바다 탐사"),
    "popup_msg_discover_instant": t("Finish the exploration now?", "탐사를 바로 끝낼까요?"),
    "popup_msg_discover_nothing": t("No island found yet.", "아직 찾은 섬이 없습니다."),
    "popup_msg_discovering": t("Exploring...", "탐사 중..."),
    "popup_msg_discover_overwrite": t("The island you found will be lost. Explore again?", "찾은 섬이 사라집니다. 다시 탐사할까요?"),
    "popup_msg_discover_refresh": t("Search for another island?", "다른 섬을 찾을까요?"),
    "toast_cancel_discover": t("Stop exploring?", "탐사를 중지할까요?"),
    "button_colonize_start": t("Colonise", "개척 시작"), "button_discover_instant": t("Finish now", "즉시 완료"),
    "button_discover_refresh": t("Explore", "탐사 시작"), "button_discover_finished": t("Done", "탐사 완료"),
    "info_discover_instant_dia": t("Finish with diamonds", "다이아몬드로 완료"),
    "info_discover_instant_405": t("Compass: 1 hour less", "나침반: 1시간 단축"),
    "info_discover_instant_406": t("Spyglass: 3 hours less", "망원경: 3시간 단축"),
    "info_discover_instant_407": t("Sea chart: finish now", "해도: 즉시 완료"),
    "toast_start_discover": t("Exploration started", "탐사를 시작했습니다"),
    "toast_island_discover": t("A new island was found!", "새 섬을 발견했습니다!"),
    "toast_island_forgot": t("The island was left behind.", "섬을 포기했습니다."),
    # building scene, upgrade, info panel
    "building_name_gold": t("City hall", "시청"), "building_name_mineral": t("Mine", "광산"),
    "building_name_power": t("Power plant", "발전소"), "building_name_tech": t("Laboratory", "연구소"),
    "building_name_skystone": t("Refinery", "정제소"),
    "btn_upgrade": t("upgrade", "업그레이드"), "info_building_construct": t("Construct", "건설"),
    "popup_info_lv": t("Lv.", "Lv."), "popup_info_maxcapacity": t("Capacity", "최대 저장량"),
    "popup_info_producing": t("Production", "생산량"), "popup_info_producing_2": t("Research", "연구량"),
    "popup_info_producing_3": t("Power", "전력"), "popup_info_producing_4": t("Ship output", "함선 생산량"),
    "popup_msg_building_max": t("This building is at its highest level.", "이 건물은 최고 레벨입니다."),
    "toast_result_upgrade": t("{0} reached level {1}", "{0} {1}레벨 달성"),
    "info_stored_resource": t("Stored", "저장량"),
    # level-up panels
})
SCREEN_TERMS.update({
    # the preset's ship production window
    "popup_title_fleet_production": t("Ship production", "함선 생산"),
    "info_usingpower": t("Power in use", "사용 전력"),
    "button_fleet_allmax": t("All to maximum", "모두 최대"),
    "button_ship_production": t("Produce", "생산"),
    "info_fleet_empty": t("No ships", "함선 없음"),
})
# The server's status codes, read through HttpStatusUtil (code in the comment of each group).
STATUS_TERMS = {
    "toast_unkownerror": t("Something went wrong.", "알 수 없는 오류가 발생했습니다."),
    "toast_complete": t("Done", "완료"),
    "toast_insufficient_gold": t("Not enough gold.", "골드가 부족합니다."),
    "popup_title_noap": t("Not enough AP.", "행동력이 부족합니다."),
    "error011": t("Not enough mineral.", "광물이 부족합니다."),
    "toast_insufficient_power": t("Not enough power.", "전력이 부족합니다."),
    "info_max_ap": t("Your AP is already full.", "행동력이 이미 가득 찼습니다."),
    "toast_no_item": t("You have no such item.", "해당 아이템이 없습니다."),
    "toast_no_user_info": t("No commander data.", "사령관 정보가 없습니다."),
    "toast_no_hero_info": t("No hero data.", "영웅 정보가 없습니다."),
    "toast_no_ship_info": t("No ship data.", "함선 정보가 없습니다."),
    "toast_no_island_info": t("No island data.", "섬 정보가 없습니다."),
    "toast_no_preset_info": t("No preset data.", "프리셋 정보가 없습니다."),
    "toast_no_war_info": t("No war data.", "전쟁 정보가 없습니다."),
    "toast_no_gremlin_info": t("No gremlin data.", "그렘린 정보가 없습니다."),
    "toast_no_skill_info": t("No skill data.", "스킬 정보가 없습니다."),
    "toast_no_preset_info_self": t("Set up your own preset first.", "먼저 내 프리셋을 설정하세요."),
    "toast_no_preset_info_enemy": t("The enemy has no preset.", "상대의 프리셋이 없습니다."),
    "toast_no_hero_set": t("No hero is assigned.", "배치된 영웅이 없습니다."),
    "toast_no_perk_info": t("No ability data.", "특성 정보가 없습니다."),
    "toast_no_train_info": t("No training data.", "훈련 정보가 없습니다."),
    "toast_no_level": t("Your level is too low.", "레벨이 부족합니다."),
    "toast_no_time": t("It is not time yet.", "아직 시간이 되지 않았습니다."),
    "toast_cannot_go_expedition": t("The fleet cannot set out now.", "지금은 함대가 출항할 수 없습니다."),
    "toast_island_full": t("You own as many islands as you can.", "더 이상 섬을 소유할 수 없습니다."),
    "toast_discover_time_not": t("The exploration is not finished.", "탐사가 아직 끝나지 않았습니다."),
    "toast_island_type_wrong": t("Wrong island type.", "잘못된 섬 종류입니다."),
    "toast_wrong_islandnum": t("Wrong island number.", "잘못된 섬 번호입니다."),
    "toast_island_not_develop": t("The island is not being colonised.", "개척 중인 섬이 아닙니다."),
    "toast_island_under_develop": t("The island is still being colonised.", "섬을 아직 개척 중입니다."),
    "toast_island_develop_go": t("Colonisation started", "개척을 시작했습니다"),
    "toast_island_develop_complete_normal": t("Colonisation complete", "개척이 끝났습니다"),
    "toast_island_F_not": t("The island is not ready.", "섬이 준비되지 않았습니다."),
    "toast_island_E_not": t("The island cannot be changed now.", "지금은 섬을 바꿀 수 없습니다."),
    "error044": t("The building is being upgraded.", "건물을 업그레이드 중입니다."),
    "toast_wrong_building_num": t("Wrong building.", "잘못된 건물입니다."),
    "info_empty": t("Empty", "비어 있음"),
    "toast_item_overlap": t("You already have this item.", "이미 가진 아이템입니다."),
    "toast_item_number_wrong": t("Wrong item count.", "잘못된 아이템 수량입니다."),
    "toast_item_gone": t("The item is gone.", "아이템이 없어졌습니다."),
    "toast_item_lack": t("Not enough items.", "아이템이 부족합니다."),
    "toast_max_etc": t("You cannot hold more.", "더 가질 수 없습니다."),
    "toast_shop_item_not": t("This item is not for sale.", "판매하지 않는 상품입니다."),
    "toast_shop_cash_not1": t("Not enough diamonds.", "다이아몬드가 부족합니다."),
    "toast_shop_cash_not2": t("Not enough gold for this.", "골드가 부족합니다."),
    "toast_shop_cash_not3": t("Not enough mineral for this.", "광물이 부족합니다."),
    "toast_shop_dia1": t("The purchase could not be checked.", "구매를 확인하지 못했습니다."),
    "taost_shop_dia2": t("This purchase was already used.", "이미 사용된 구매입니다."),
    "taost_shop_dia3": t("The purchase was refused.", "구매가 거부되었습니다."),
    "toast_island_already_sold": t("The island was already sold.", "이미 매각한 섬입니다."),
    "toast_expedition_wrongid": t("Wrong expedition.", "잘못된 원정입니다."),
    "toast_expedition_wronglv": t("Your level is too low for this expedition.", "원정에 필요한 레벨이 부족합니다."),
    "toast_expedition_moreinfo": t("The expedition needs more information.", "원정 정보가 더 필요합니다."),
    "toast_hero_already": t("The hero is already assigned.", "이미 배치된 영웅입니다."),
    "toast_hero_assign_not": t("The hero cannot be assigned.", "영웅을 배치할 수 없습니다."),
    "toast_hero_assign_wrongid": t("Wrong hero.", "잘못된 영웅입니다."),
    "toast_island_wrong": t("Wrong island.", "잘못된 섬입니다."),
    "toast_island_cannotsell": t("This island cannot be sold.", "이 섬은 매각할 수 없습니다."),
    "toast_island_wrongbuilding": t("That building is not on this island.", "이 섬에 없는 건물입니다."),
    "toast_guest_noslot": t("A guest cannot have more slots.", "게스트는 슬롯을 늘릴 수 없습니다."),
    "toast_hero_needslot": t("You need a free hero slot.", "빈 영웅 슬롯이 필요합니다."),
    "toast_hero_noticket": t("You have no recruit ticket.", "모집권이 없습니다."),
    "toast_hero_nocash": t("Not enough diamonds to recruit.", "모집에 필요한 다이아몬드가 부족합니다."),
    "toast_shop_wrongpay": t("Wrong payment.", "잘못된 결제입니다."),
    "toast_wrongnum": t("Wrong number.", "잘못된 숫자입니다."),
    "toast_hero_slotmax": t("Hero slots are at the maximum.", "영웅 슬롯이 최대입니다."),
    "toast_hero_skillmax": t("The skill is at its highest level.", "스킬이 최고 레벨입니다."),
    "toast_hero_skill_needmore": t("More is needed to train this skill.", "스킬 훈련에 필요한 것이 부족합니다."),
    "toast_hero_skill_already": t("The hero already knows this skill.", "이미 배운 스킬입니다."),
    "toast_hero_in_fleet": t("The hero leads a fleet.", "함대를 이끄는 영웅입니다."),
    "toast_hero_in_island": t("The hero governs an island.", "섬을 다스리는 영웅입니다."),
    "popup_msg_hero_fire_locked": t("A locked hero cannot be dismissed.", "잠긴 영웅은 해고할 수 없습니다."),
    "error049": t("The research is not available yet.", "아직 연구할 수 없습니다."),
    "toast_tech_already": t("Already researched.", "이미 연구했습니다."),
    "toast_needresource": t("Not enough resources.", "자원이 부족합니다."),
    "toast_wrongequip": t("Wrong equipment.", "잘못된 장비입니다."),
    "toast_tech_not": t("Research it first.", "먼저 연구하세요."),
    "toast_select_ship": t("Choose a ship.", "함선을 선택하세요."),
    "toast_select_weapon": t("Choose a weapon.", "무기를 선택하세요."),
    "toast_select_armor": t("Choose an armour.", "장갑을 선택하세요."),
    "toast_select_engine": t("Choose an engine.", "엔진을 선택하세요."),
    "toast_tech_ship_not": t("Research this ship first.", "먼저 이 함선을 연구하세요."),
    "toast_tech_weapon_not": t("Research this weapon first.", "먼저 이 무기를 연구하세요."),
    "toast_tech_armor_not": t("Research this armour first.", "먼저 이 장갑을 연구하세요."),
    "toast_tech_engine_not": t("Research this engine first.", "먼저 이 엔진을 연구하세요."),
    "toast_tech_device_not": t("Research this device first.", "먼저 이 장치를 연구하세요."),
    "toast_fleet_alreadyset": t("The fleet is already set.", "이미 편성된 함대입니다."),
    "toast_fleet_max": t("You have the most fleets you can.", "함대 수가 최대입니다."),
    "toast_fleet_max2": t("The fleet is full.", "함대가 가득 찼습니다."),
    "toast_fleet_productover": t("More ships than you can build.", "생산할 수 있는 함선 수를 넘었습니다."),
    "toast_fleet_productmax": t("Ship production is at the maximum.", "함선 생산량이 최대입니다."),
    "toast_fleet_upgmax": t("The fleet is fully upgraded.", "함대가 최고 단계입니다."),
    "toast_preset_not": t("No such preset.", "해당 프리셋이 없습니다."),
    "toast_preset_slotmax": t("Preset slots are at the maximum.", "프리셋 슬롯이 최대입니다."),
    "toast_preset_wrong": t("Wrong preset.", "잘못된 프리셋입니다."),
    "toast_set_fleet_first": t("Set up a fleet first.", "먼저 함대를 편성하세요."),
    "toast_war_not": t("There is no war now.", "지금은 전쟁이 없습니다."),
    "toast_war_already": t("You are already at war.", "이미 전쟁 중입니다."),
    "toast_cannot_battle": t("No fleet preset is ready for battle.", "전투에 나설 프리셋이 없습니다."),
    "toast_war_resting": t("The war is resting.", "전쟁 휴식 시간입니다."),
    "toast_war_not_allowed": t("You cannot join this war.", "이 전쟁에 참여할 수 없습니다."),
    "toast_not_enemyinfo": t("No enemy data.", "상대 정보가 없습니다."),
    "popup_msg_cannot_attack": t("You cannot attack this target.", "이 대상은 공격할 수 없습니다."),
    "toast_revenge_out": t("The time for revenge is over.", "복수할 수 있는 시간이 지났습니다."),
    "toast_not_myinfo": t("Your data could not be read.", "내 정보를 읽지 못했습니다."),
    "popup_msg_power_over": t("The fleet needs more power than you have.", "함대에 필요한 전력이 부족합니다."),
    "toast_wrong_tile": t("Wrong tile.", "잘못된 위치입니다."),
    "info_battlerecord_empty": t("No battles yet.", "아직 전투 기록이 없습니다."),
    "toast_gremlin_already": t("The gremlin is already there.", "이미 있는 그렘린입니다."),
    "toast_gremlin_slotmax": t("Gremlin slots are at the maximum.", "그렘린 슬롯이 최대입니다."),
    "toast_time_not": t("It is not time yet.", "아직 시간이 되지 않았습니다."),
    "toast_item_wrongid": t("Wrong item.", "잘못된 아이템입니다."),
    "toast_gremlin_material_not": t("Not enough materials.", "재료가 부족합니다."),
    "toast_item_grade_max": t("The item is at its highest grade.", "아이템이 최고 등급입니다."),
    "toast_gremlin_needslot": t("You need a free gremlin slot.", "빈 그렘린 슬롯이 필요합니다."),
    "toast_wrongstage": t("Wrong stage.", "잘못된 스테이지입니다."),
    "toast_get_item_already": t("Already received.", "이미 받았습니다."),
    "toast_bounty_cannot": t("You cannot hunt this bounty.", "이 현상금은 사냥할 수 없습니다."),
    "toast_bounty_wrong": t("Wrong bounty.", "잘못된 현상금입니다."),
    "toast_bounty_allclear": t("Every bounty is cleared.", "모든 현상금을 처리했습니다."),
    "toast_bounty_npc_wrongid": t("Wrong bounty target.", "잘못된 현상금 대상입니다."),
    "toast_mission_notopen": t("The mission is not open.", "열리지 않은 임무입니다."),
    "error019": t("The mission was already rewarded.", "이미 보상을 받은 임무입니다."),
    "toast_mission_notcomplete": t("The mission is not complete.", "완료되지 않은 임무입니다."),
    "raid_not_exist": t("The raid is over.", "레이드가 없습니다."),
    "raid_already_join": t("You already joined the raid.", "이미 레이드에 참여했습니다."),
    "raid_join_count_max": t("No more raids today.", "오늘은 더 참여할 수 없습니다."),
    "raid_already_end": t("The raid has ended.", "레이드가 끝났습니다."),
    "raid_unsuable_request": t("The raid request cannot be used.", "사용할 수 없는 레이드 요청입니다."),
    "raid_not_participate": t("You are not in this raid.", "이 레이드에 참여하지 않았습니다."),
    "raid_unsuable_this_level": t("Your level cannot join this raid.", "현재 레벨로는 참여할 수 없습니다."),
    "raid_not_request_time_over": t("The raid's time is over.", "레이드 시간이 지났습니다."),
    "raid_wrong_status": t("The raid is not ready.", "레이드가 준비되지 않았습니다."),
    "raid_many_reservation": t("Too many raids are booked.", "예약된 레이드가 너무 많습니다."),
    "toast_add_friend_wrong": t("That commander cannot be added.", "그 사령관은 추가할 수 없습니다."),
    "error109": t("A request was already sent.", "이미 요청을 보냈습니다."),
    "toast_heart_already": t("You already sent a gift today.", "오늘은 이미 선물했습니다."),
    "error114": t("That commander is already your friend.", "이미 친구인 사령관입니다."),
    "toast_wronginput": t("Wrong input.", "잘못된 입력입니다."),
    "toast_gremlin_wrongpendant": t("Wrong pendant.", "잘못된 펜던트입니다."),
    "toast_subwar_cannotfind": t("The battle was not found.", "전투를 찾을 수 없습니다."),
    "toast_item_wronginfo": t("Wrong item data.", "잘못된 아이템 정보입니다."),
    "toast_hero_wrongdic": t("Wrong hero book entry.", "잘못된 영웅 도감 정보입니다."),
    "toast_mission_wrongdaily": t("Wrong daily mission.", "잘못된 일일 임무입니다."),
    "toast_mission_wronginfo": t("Wrong mission data.", "잘못된 임무 정보입니다."),
    "toast_titleinfo_fail_2": t("The titles could not be read.", "칭호 정보를 읽지 못했습니다."),
    "toast_friendinfo_fail": t("The friend list could not be read.", "친구 목록을 읽지 못했습니다."),
    "toast_mailinfo_fail": t("The mail could not be read.", "우편을 읽지 못했습니다."),
    "toast_fail": t("Sign-in failed.", "로그인에 실패했습니다."),
    "toast_login_noinfo": t("No account was found.", "계정을 찾을 수 없습니다."),
    "toast_register_used": t("This account is already registered.", "이미 등록된 계정입니다."),
    "toast_usersns_already": t("This sign-in is linked to another empire.", "다른 제국에 연동된 로그인입니다."),
    "toast_login_inputerror": t("The e-mail or password is wrong.", "이메일 또는 비밀번호가 틀렸습니다."),
    "toast_login_disconnectother": t("You signed in on another device.", "다른 기기에서 로그인했습니다."),
    "toast_please_reconnect": t("Please connect again.", "다시 접속해 주세요."),
}

# Colonisation notes by island size (popup_msg_colonize_01.._10) and the loading tips (tip_war01..10).
SCREEN_TERMS.update({"popup_msg_colonize_%02d" % n: t("A size %d island: colonising takes %d hours." % (n, n),
                                                      "%d 크기의 섬: 개척에 %d시간이 걸립니다." % (n, n)) for n in range(1, 11)})
TIPS = [t("Upgrade your city hall to collect more gold.", "시청을 업그레이드하면 골드를 더 모읍니다."),
        t("Heroes on islands raise their output.", "섬에 배치한 영웅은 생산량을 높입니다."),
        t("Explore the sea to find new islands.", "바다를 탐사해 새 섬을 찾으세요."),
        t("A preset keeps your favourite fleets.", "프리셋에 즐겨 쓰는 함대를 저장하세요."),
        t("Gremlins hatch from eggs in the incubator.", "그렘린은 부화기의 알에서 태어납니다."),
        t("Research opens better ships and weapons.", "연구하면 더 좋은 함선과 무기가 열립니다."),
        t("Defend your islands during the war.", "전쟁 중에는 섬을 지키세요."),
        t("Friends can send you gifts every day.", "친구는 매일 선물을 보낼 수 있습니다."),
        t("Finish missions for diamonds.", "임무를 완료하면 다이아몬드를 받습니다."),
        t("Check the notices for events.", "공지에서 이벤트를 확인하세요.")]
SCREEN_TERMS.update({"tip_war%02d" % (n + 1): tip for n, tip in enumerate(TIPS)})

TERMS.update(SCREEN_TERMS)
TERMS.update(STATUS_TERMS)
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

# Missions, drop-event exchange and daily rewards hub: MissionWindow with its tabs, cells and point bar,
# DropEventWindow with its product cells and the daily rewards hub's tabs and calendars.
TERMS.update({
    "sub_mission_daily": t("Daily", "일일"),
    "sub_mission_weekly": t("Weekly", "주간"),
    "sub_mission_main": t("Main", "메인"),
    "sub_mission_user": t("Commander", "사령관"),
    "info_received": t("Received", "수령 완료"),
    "button_receive": t("Receive", "받기"),
    "popup_title_eventinfo": t("Event exchange", "이벤트 교환"),
    "info_time_package": t("Ends in", "남은 시간"),
    "info_bounty_level": t("Step {0}", "{0}단계"),
    "popup_msg_exchange": t("Exchange for this?", "교환하시겠습니까?"),
    "info_trade_complete": t("Exchanged.", "교환했습니다."),
    "info_trade_fail": t("The exchange failed.", "교환하지 못했습니다."),
    "info_soldout": t("Sold out", "매진"),
    "button_market_contract": t("Contract", "계약"),
    "info_contract_premium": t("Premium", "프리미엄"),
    "info_event_newlogin": t("New player", "신규 출석"),
    "info_receive_mail": t("Taken", "수령함"),
    "toast_reward_mail": t("The reward was sent to your mail.", "보상을 우편으로 보냈습니다."),
})

# Fleet scene: the dashboard's roster, its slot purchase and the manage view's captions.
TERMS.update({
    "info_fleet_list": t("Fleet list", "함대 목록"),
    "tab_all": t("All", "전체"),
    "popup_msg_buy_slot_ship": t("Buy one more fleet slot?", "함대 슬롯을 하나 더 구매할까요?"),
    "info_ship_status": t("Status", "상태"),
})

# Preset scene: PresetInfoWindow, PresetDesignWindow, PresetOwnWindow, PresetRenameWindow and
# FormationEquipWindow.
TERMS.update({
    "info_preset_info": t("Preset", "프리셋"),
    "info_preset_fleet_size": t("Power upkeep", "전력 유지비"),
    "info_formation_info": t("Formation", "진형"),
    "info_fleet_scale": t("Fleet scale", "함대 규모"),
    "button_preset_share": t("Share", "공유"),
    "button_preset_ready": t("Battle ready", "출전 준비"),
    "button_preset_edit": t("Edit", "편집"),
    "button_preset_reset": t("Reset", "초기화"),
    "button_preset_save": t("Save", "저장"),
    "popup_msg_reset_preset": t("Clear every position of this preset?", "이 프리셋의 모든 위치를 비울까요?"),
    "popup_msg_save_preset": t("Save this preset?", "이 프리셋을 저장할까요?"),
    "toast_save": t("Saved.", "저장되었습니다."),
    "toast_cancel": t("Editing was cancelled.", "편집이 취소되었습니다."),
    "popup_msg_preset_cancel": t("Discard your changes?", "변경 내용을 버릴까요?"),
    "popup_msg_share_preset": t("Sharing presets is coming soon.", "프리셋 공유는 곧 제공됩니다."),
    "popup_msg_ready_preset_ask": t("Make this preset ready for battle?", "이 프리셋을 출전 준비할까요?"),
    "popup_msg_produce_all": t("Fill every fleet of this preset with ships?", "이 프리셋의 모든 함대를 함선으로 채울까요?"),
    "error082": t("Not enough power.", "전력이 부족합니다."),
    "toast_produce_all": t("The fleets were filled.", "함대가 채워졌습니다."),
    "toast_produce_all_fail": t("The fleets could not be filled.", "함대를 채우지 못했습니다."),
    "popup_msg_slot_max_preset": t("Every fleet of the preset is full.", "프리셋의 모든 함대가 가득 찼습니다."),
    "info_levelup_limit": t("opens", "개방"),
    "button_new_preset": t("New preset", "새 프리셋"),
    "popup_msg_buy_slot_preset": t("Buy one more preset slot?", "프리셋 슬롯을 하나 더 구매할까요?"),
    "toast_buy_slot_preset": t("A preset slot was added.", "프리셋 슬롯이 추가되었습니다."),
    "popup_title_preset_name_change": t("Rename preset", "프리셋 이름 변경"),
    "info_preset_formationeffect": t("Formation effect", "진형 효과"),
    "info_equipped": t("Equipped", "장착 중"),
    "popup_formation_underdevelop": t("This formation is still being researched.", "이 진형은 아직 연구 중입니다."),
})

# Fleet stat breakdowns: the headers and rows of the stat balloon.
TERMS.update({
    "popup_info_ship_attack": t("Attack", "공격력"), "popup_info_ship_evade": t("Evasion", "회피"),
    "info_hero_sub_base": t("Base", "기본"),
    "info_ship_sub_heroatk": t("Hero attack", "영웅 공격"), "info_ship_sub_herodef": t("Hero defence", "영웅 방어"),
    "info_ship_sub_reinforce": t("Reinforcement", "강화"), "info_ship_enchant": t("Reinforcement", "강화"),
    "info_ship_sub_device": t("Devices", "장치"), "info_ship_sub_armdevice": t("Armor and devices", "장갑 및 장치"),
    "info_ship_sub_engdevice": t("Engine and devices", "엔진 및 장치"),
    "info_ship_sub_heroability": t("Hero ability", "영웅 능력"), "info_ship_heroabil": t("Hero ability", "영웅 능력"),
    "info_ship_sub_wpnacc": t("Weapon accuracy", "무기 명중"), "info_ship_sub_wpnreload": t("Weapon reload", "무기 재장전"),
    "info_ship_sub_wpnrange": t("Weapon range", "무기 사거리"), "info_ship_sub_shipres": t("Hull durability", "선체 내구도"),
    "info_ship_hullevade": t("Hull evasion", "선체 회피"),
})

# Fleet manage view: the owned-fleet list, the information window, the disband result and the hero
# change confirmation.
TERMS.update({
    "info_fleet": t("Fleet info", "함대 정보"), "info_ship_require_power": t("Power per ship", "함선당 전력"),
    "button_ship_disband": t("Disband", "해체"), "button_ship_make_ok": t("Build fleet", "함대 건조"),
    "button_ship_production": t("Produce", "생산"), "button_fleet_cancel": t("Cancel", "취소"),
    "popup_msg_fleet_make_ok": t("Build a fleet of this design?", "이 설계로 함대를 건조할까요?"),
    "popup_msg_ship_disband": t("Disband this fleet? Its ships are scrapped for part of their cost.",
                                "이 함대를 해체할까요? 함선은 비용 일부로 환수됩니다."),
    "popup_msg_ship_disband_result": t("Fleet disbanded", "함대 해체 완료"),
    "toast_cannot_disband": t("A fleet with a captain in a preset cannot be disbanded.", "프리셋에 있는 함장 배치 함대는 해체할 수 없습니다."),
    "popup_msg_buy_slot_ship": t("Buy one more fleet slot?", "함대 슬롯을 하나 더 구매할까요?"),
    "toast_buy_slot_ship": t("One more fleet slot", "함대 슬롯이 늘었습니다"),
    "toast_info_requirelevel_fleet": t(" is the level this slot needs.", " 레벨에 열리는 슬롯입니다."),
    "popup_title_fleet_hero_confirm": t("Change captain", "함장 교체"),
    "info_unit_lead": t("Leadership", "통솔"), "popup_info_ship_own_num": t("Ships", "보유 함선"),
    "popup_msg_fleet_hero_switch": t("Switch the captain of this fleet?", "이 함대의 함장을 교체할까요?"),
    "popup_msg_fleet_hero_switch_low": t("The new captain leads fewer ships; the fleet shrinks. Switch anyway?",
                                         "새 함장은 통솔이 낮아 함선 수가 줄어듭니다. 그래도 교체할까요?"),
})

# Ship design panel, ship body list, part equipment window, fleet and part balloons and the body upgrade
# window.
TERMS.update({
    "slot_ship_weapon": t("Weapon", "무기"), "slot_ship_engine": t("Engine", "엔진"), "slot_ship_armor": t("Armor", "장갑"),
    "slot_ship_device_1": t("Device 1", "장치 1"), "slot_ship_device_2": t("Device 2", "장치 2"),
    "slot_ship_device_3": t("Device 3", "장치 3"),
    "toast_no_parts": t("No researched part fits this slot.", "이 슬롯에 맞는 연구된 부품이 없습니다."),
    "msg_ship_requiredevelope_fleet": t("Research the next hull first.", "먼저 다음 선체를 연구하세요."),
    "info_none": t("Empty", "없음"), "info_noinfo": t("No part in this slot.", "이 슬롯에 부품이 없습니다."),
    "popup_title_upgrade_fleet": t("Hull upgrade", "선체 업그레이드"), "popup_info_ship_hp": t("Durability", "내구도"),
    "popup_info_ship_num": t("Ships", "함선 수"),
    "toast_upgrade_fleet": t("The hull was upgraded.", "선체가 업그레이드되었습니다."),
})

# Hero assignment window and hero info balloon: the stat rows, the buttons and the refusals.
TERMS.update({
    "info_unit_atk": t("Attack", "공격"), "info_unit_def": t("Defence", "방어"),
    # Shared with the part equipment window and the part balloon.
    "button_unequip": t("Remove", "해제"),
    "toast_not_selected": t("Choose a hero to deploy.", "배치할 영웅을 선택하세요."),
    "toast_not_selected_c": t("Choose a hero to switch in.", "교체할 영웅을 선택하세요."),
    "error063": t("A hero governing an island cannot command a fleet.", "섬을 통치하는 영웅은 함대를 지휘할 수 없습니다."),
    "error045": t("A hero commanding a fleet cannot govern an island.", "함대를 지휘하는 영웅은 섬을 통치할 수 없습니다."),
})

# Hero scene: the dashboard's tabs, the roster with its dismiss mode, lock and slot purchase, and the
# collection.
TERMS.update({
    "tab_hero_list": t("Heroes", "영웅 목록"), "tab_hero_dic": t("Collection", "영웅 도감"),
    "button_hero_fire_multi": t("Dismiss heroes", "영웅 해고"), "button_hero_fire": t("Dismiss", "해고"),
    "popup_msg_hero_fire": t("Dismiss? A dismissed hero leaves for good.", "해고할까요? 해고한 영웅은 돌아오지 않습니다."),
    "popup_msg_hero_fire_result": t("Dismissed.", "영웅을 해고했습니다."),
    "toast_hero_lock_on": t("The hero is locked.", "영웅을 잠갔습니다."),
    "toast_hero_lock_off": t("The hero is unlocked.", "영웅 잠금을 풀었습니다."),
    "popup_msg_buy_slot_hero": t("Buy one more hero slot?", "영웅 슬롯을 하나 더 구매할까요?"),
    "toast_buy_slot_hero": t("A hero slot was added.", "영웅 슬롯이 추가되었습니다."),
    "popup_go_recruit": t("Recruit a new hero?", "새 영웅을 모집하러 갈까요?"),
})

# Hero design windows: the design panel of the hero manage view with its gremlin slots, its full view, the
# hero detail and hero profile windows, and the "Show" lines the profile quotes.
TERMS.update({
    "tutorial_hero_first": t("Choose a hero first.", "먼저 영웅을 선택하세요."),
    "toast_no_gremlin": t("You have no gremlin of this kind.", "이 종류의 그렘린이 없습니다."),
    "popup_title_hero_share": t("Share hero", "영웅 공유"),
    "popup_msg_hero_share": t("Show this hero in the chat?", "이 영웅을 채팅에 공유할까요?"),
    "button_hero_rotate": t("Full view", "전신 보기"),
    "button_profile": t("Profile", "프로필"),
})

# Hero manage view: the owned-hero list, the hero information window and the skill and ability
# upgrade popup (the dismissal, lock and slot texts are the hero scene's, above).
TERMS.update({
    "info_hero_sub_atk": t("Hero bonus", "영웅 보너스"), "info_hero_sub_def": t("Hero bonus", "영웅 보너스"),
    "info_hero_sub_gov": t("Hero bonus", "영웅 보너스"), "info_hero_sub_com": t("Hero bonus", "영웅 보너스"),
    "popup_title_train": t(" training", " 훈련"),
    "info_hero_sub_skill": t("Hero bonus: skill level +{0}", "영웅 보너스: 스킬 레벨 +{0}"),
    "info_hero_sub_grm_skill": t("Gremlin bonus: skill level +{0}", "그렘린 보너스: 스킬 레벨 +{0}"),
    "info_hero_sub_perk": t("Hero bonus: ability +{0}", "영웅 보너스: 특성 +{0}"),
    "info_hero_sub_grm_perk": t("Gremlin bonus: ability +{0}", "그렘린 보너스: 특성 +{0}"),
})


# Gremlin maker: GremlinMakerScene, GremlinMakerInfoWindow, GremlinMakerDesignWindow, the ingredient popup
# GremlinPartsEquipWindow, GremlinPartsOwnWindow and RewardItemWindow (the other gremlin screens keep their
# own section).
TERMS.update({
    "popup_title_gremlin_expect": t("Expected gremlin", "예상 그렘린"),
    "button_hatch_complete": t("Hatch", "부화 완료"),
    "popup_info_gremlin_type": t("Type", "종류"),
    "popup_info_gremlin_level": t("Level", "레벨"),
    "pack_time": t("Incubation", "부화 시간"),
    "popup_msg_hatch_start": t("The incubation has started.", "부화를 시작했습니다."),
    "toast_hatch_nomaterial": t("You have no ingredient of this kind.", "이 종류의 재료가 없습니다."),
})
# Part items of the maker's sample recipe: a rare egg, tonic and tube.
GREMLIN_MAKER_ITEMS = [
    {"id": 1031, "name": t("Rare egg", "희귀 알"), "desc": t("An egg of rare stock.", "희귀한 혈통의 알."), "type": 10, "level": 4},
    {"id": 1131, "name": t("Rare tonic", "희귀 강장제"), "desc": t("A strong tonic.", "강한 강장제."), "type": 10, "level": 4},
    {"id": 1231, "name": t("Rare tube", "희귀 튜브"), "desc": t("A tube for battle gremlins.", "전투 그렘린용 튜브."), "type": 10, "level": 4},
]
# Science scene: ScienceDashBoardWindow, ReinforcePanelWindow with its lists, ReinforceUpgradeWindow and
# the tree navigator's cells. The building title key is spelt as the term table has it.
TERMS.update({
    "tech_reinforce": t("Reinforcement", "강화"),
    "tech_reinforce_desc": t("Invest action points to raise buildings, weapons and fleets.", "행동력을 투자해 건물, 무기, 함대를 강화합니다."),
    "tech_reinforce_buildling": t("Buildings", "건물"),
    "tech_reinforce_building_desc": t("Raises what your buildings produce.", "건물 생산량을 높입니다."),
    "tech_reinforce_weapon": t("Weapons", "무기"),
    "tech_reinforce_weapon_desc": t("Raises the damage and accuracy of weapons.", "무기의 피해와 명중을 높입니다."),
    "tech_reinforce_ship": t("Fleets", "함대"),
    "tech_reinforce_ship_desc": t("Raises the durability and evasion of ships.", "함선의 내구와 회피를 높입니다."),
    "tech_research": t("Technology", "기술"),
    "tech_research_desc": t("Spend technology points on the research trees.", "기술 포인트로 연구 트리를 진행합니다."),
    "tech_research_ship": t("Ships", "함선"),
    "tech_research_ship_desc": t("Hulls, engines, armour and devices.", "선체, 엔진, 장갑, 장치."),
    "tech_research_hull": t("Hulls", "선체"),
    "tech_research_hull_desc": t("New ship hulls.", "새로운 선체."),
    "tech_research_engine": t("Engines", "엔진"),
    "tech_research_engine_desc": t("Faster engines.", "더 빠른 엔진."),
    "tech_research_armor": t("Armour", "장갑"),
    "tech_research_armor_desc": t("Stronger armour.", "더 강한 장갑."),
    "tech_research_device": t("Devices", "장치"),
    "tech_research_device_desc": t("Ship devices.", "함선 장치."),
    "tech_research_weapon": t("Weapons", "무기"),
    "tech_research_weapon_desc": t("Repeaters, ballistas, beams and railguns.", "연발포, 발리스타, 빔, 레일건."),
    "tech_weapon_repeater": t("Repeater", "연발포"),
    "tech_weapon_repeater_desc": t("Rapid-fire guns.", "속사포."),
    "tech_weapon_ballista": t("Ballista", "발리스타"),
    "tech_weapon_ballista_desc": t("Heavy bolts.", "무거운 볼트."),
    "tech_weapon_beam": t("Beam", "빔"),
    "tech_weapon_beam_desc": t("Energy beams.", "에너지 빔."),
    "tech_weapon_railgun": t("Railgun", "레일건"),
    "tech_weapon_railgun_desc": t("Magnetic guns.", "자기 가속포."),
    "tech_research_formation": t("Formations", "진형"),
    "tech_research_formation_desc": t("Fleet formations.", "함대 진형."),
    "tech_research_alien": t("Alien technology", "외계 기술"),
    "tech_research_alien_desc": t("Technology found among the stars.", "별들 사이에서 발견한 기술."),
    "tech_research_alien_weapon_desc": t("Alien weapons", "외계 무기"),
    "tech_research_alien_device_desc": t("Alien devices", "외계 장치"),
    "toast_new_slot_level": t("Opens at level {0}", "레벨 {0}에 열립니다"),
    "button_reinforce_invest": t("Invest", "투자"),
    "popup_info_rp": t("Technology points", "기술 포인트"),
    "info_number_max": t("MAX", "최대"),
    "toast_ap_0": t("Add action points first.", "먼저 행동력을 추가하세요."),
    "error009": t("Not enough action points.", "행동력이 부족합니다."),
    "toast_research_complete": t(" research complete", " 연구 완료"),
})

# Technology panel: TechnologyPanelWindow with its cards, tabs and tree, TechnologyUpgradeWindow with the
# comparison drop-down, TechnologyAlienUpgradeWindow and TechnologyCompareWindow.
TERMS.update({
    "button_tech_research": t("Research", "연구"),
    "toast_tech_alien_closed": t("Alien technology cannot be researched yet.", "외계 기술은 아직 연구할 수 없습니다."),
    "tech_essence": t("Essence", "정수"),
})


def technology_tree_rows():
    """The research rows of the technology trees: every tree's start id, the repeater tree with its
    cross link 2115 -> 2136, the formations 6001 to 6011 with theirs (6008 -> 6011), and two alien
    technologies. Ids follow the research table's numbering (tree, line, tier)."""
    def tags(*rows):
        return {"tagdata": [{"t_name": n, "t_type": ty, "t_value": str(v), "t_num": v} for n, ty, v in rows]}

    def row(i, name, show, typ, next1=0, next2=0, rp=0, cost=1, compares=None, tag=None):
        r = {"id": i, "name": name, "type": typ, "show": show, "next1": next1, "next2": next2, "value": i, "rprequired": rp,
             "element1": 5 * cost, "element2": 3 * cost, "element3": cost, "ap": 2 * cost, "gold": 500 * cost, "mineral": 300 * cost}
        if compares is not None:
            r["compares"] = {"data": compares}
        if tag is not None:
            r["tagdatas"] = tag
        return r

    dmg, acc, rng, bonus = t("Damage", "피해"), t("Accuracy", "명중"), t("Range", "사거리"), t("Damage bonus", "피해 보너스")
    rep = lambda lv, d, b: tags((dmg, 1, d), (acc, 2, 60 + lv), (rng, 3, 3), (bonus, 4, b))
    rows = [
        row(2101, t("Repeater Lv 1", "연발포 Lv 1"), 1, 12, 2111, 2121, tag=rep(1, 900, 0)),
        row(2111, t("Repeater Lv 2", "연발포 Lv 2"), 1, 12, 2112, rp=50, cost=2, compares=["", "2112", "2113"], tag=rep(2, 1500, 12)),
        row(2112, t("Repeater Lv 3", "연발포 Lv 3"), 1, 12, 2113, rp=80, cost=3, compares=["2111"], tag=rep(3, 2100, 15)),
        row(2113, t("Repeater Lv 4", "연발포 Lv 4"), 1, 12, 2114, rp=120, cost=4, tag=rep(4, 2800, 18)),
        row(2114, t("Repeater Lv 5", "연발포 Lv 5"), 1, 12, 2115, rp=160, cost=5, tag=rep(5, 3600, 21)),
        row(2115, t("Repeater Lv 6", "연발포 Lv 6"), 1, 12, 2136, rp=220, cost=6, tag=rep(6, 4500, 24)),
        row(2121, t("Twin repeater Lv 1", "쌍연발포 Lv 1"), 1, 12, 2122, rp=60, cost=2, tag=rep(2, 1300, 10)),
        row(2122, t("Twin repeater Lv 2", "쌍연발포 Lv 2"), 1, 12, 2123, rp=90, cost=3, tag=rep(3, 1900, 12)),
        row(2123, t("Twin repeater Lv 3", "쌍연발포 Lv 3"), 1, 12, 2124, rp=130, cost=4, tag=rep(4, 2600, 14)),
        row(2124, t("Twin repeater Lv 4", "쌍연발포 Lv 4"), 1, 12, 2135, rp=170, cost=5, tag=rep(5, 3300, 16)),
        row(2135, t("Twin repeater Lv 5", "쌍연발포 Lv 5"), 1, 12, 2136, rp=230, cost=6, tag=rep(6, 4100, 18)),
        row(2136, t("Storm repeater Lv 1", "폭풍 연발포 Lv 1"), 1, 12, rp=300, cost=8, tag=rep(7, 6000, 30)),
        row(2201, t("Ballista Lv 1", "발리스타 Lv 1"), 2, 12, 2211, tag=rep(1, 1200, 0)),
        row(2211, t("Ballista Lv 2", "발리스타 Lv 2"), 2, 12, rp=60, cost=2, tag=rep(2, 1800, 8)),
        row(2301, t("Beam Lv 1", "빔 Lv 1"), 3, 12, 2311, tag=rep(1, 1000, 0)),
        row(2311, t("Beam Lv 2", "빔 Lv 2"), 3, 12, rp=60, cost=2, tag=rep(2, 1600, 8)),
        row(2401, t("Railgun Lv 1", "레일건 Lv 1"), 4, 12, 2411, tag=rep(1, 1400, 0)),
        row(2411, t("Railgun Lv 2", "레일건 Lv 2"), 4, 12, rp=60, cost=2, tag=rep(2, 2000, 8)),
        row(4001, t("Iron plate Lv 1", "철판 Lv 1"), 7, 14, 4002, tag=tags((t("Durability", "내구도"), 1, 5))),
        row(4002, t("Steel plate Lv 1", "강철판 Lv 1"), 7, 14, rp=40, cost=2, tag=tags((t("Durability", "내구도"), 1, 10))),
        row(5001, t("Targeting array Lv 1", "조준 장치 Lv 1"), 8, 15, 5002, 5004, tag=tags((dmg, 1, 10))),
        row(5002, t("Jet booster Lv 1", "제트 부스터 Lv 1"), 8, 15, 5003, rp=40, cost=2, tag=tags((t("Speed", "속도"), 1, 5))),
        row(5003, t("Cloak Lv 1", "은폐 장치 Lv 1"), 8, 15, rp=60, cost=3, tag=tags((t("Stealth", "은폐"), 1, 7))),
        row(5004, t("Hull plating Lv 1", "선체 도금 Lv 1"), 8, 15, rp=60, cost=3, tag=tags((t("Resist", "저항"), 1, 6))),
    ]
    formation = [(6001, "Line", "횡진", 6002, 6005), (6002, "Wedge", "쐐기진", 6003, 0), (6003, "Column", "종진", 6004, 0),
                 (6004, "Arrow", "화살진", 6008, 0), (6005, "Crescent", "초승달진", 6006, 0), (6006, "Ring", "원진", 6007, 6010),
                 (6007, "Echelon", "사선진", 6009, 0), (6008, "Hammer", "망치진", 6011, 0), (6009, "Pincer", "집게진", 6011, 0),
                 (6010, "Screen", "차단진", 0, 0), (6011, "Storm", "폭풍진", 0, 0)]
    for n, (i, en, ko, n1, n2) in enumerate(formation):
        rows.append(row(i, t(en + " formation", ko), 9, 16, n1, n2, rp=0 if i == 6001 else 40 * n, cost=max(1, n),
                        compares=["6001", "6004"] if i == 6008 else None, tag=tags((t("Attack", "공격력"), 1, 2 * n), (t("Evasion", "회피"), 4, n))))
    alien = tags(*[(t("Alien power %d" % k, "외계 출력 %d" % k), k, 10 * k) for k in range(1, 7)])
    rows.append(row(2171, t("Void lance", "공허의 창"), 11, 12, rp=500, cost=10, compares=["2101", "", "2201"], tag=alien))
    rows[-1]["dark"] = 60
    rows.append(row(5701, t("Star lens", "별의 렌즈"), 12, 15, rp=500, cost=10, compares=["5001", "5002"], tag=alien))
    rows[-1]["dark"] = 30
    return rows


# Science navigator: ScienceInfo with its columns and leaf panels (the cells' texts are the science
# scene's and the research table's), and the slot graphs of its leaves.
TERMS.update({
    "tech_navigator": t("Science tree", "과학 트리"),
})

NAVIGATOR_GRAPHS = "data/science/navigator_leaves.json"


def navigator_graphs():
    """The navigator leaves' fixed slot graphs: per leaf (its tree and leaf kind) the cell size, the
    slots with their centres from the panel's top-left corner (y down negative) and child slots, and the
    roots that take the start ids in order. A slot reached twice (a shared slot) keeps the first walk. Every
    graph keeps inside its panel's 1,520 pixels."""
    pitch, x0 = 210, 110

    def slot(name, col, y, *children):
        return {"name": name, "x": x0 + col * pitch, "y": y, "children": list(children)}

    def chain(prefix, first_col, y, count, last=None):
        out = []
        for i in range(count):
            nxt = ["%s%d" % (prefix, i + 2)] if i + 1 < count else ([last] if last else [])
            out.append(slot("%s%d" % (prefix, i + 1), first_col + i, y, *nxt))
        return out

    # A technology cell is as wide as a name with its level reads in, 10 short of the pitch; its height
    # stays at the closest rows' spacing.
    def tech(kind, slots, roots):
        return {"tree": "technology", "kind": kind, "cell": {"w": 200, "h": 150}, "slots": slots, "roots": roots}

    def straight(kind, count):
        return tech(kind, [slot("s0", 0, -400, "a1")] + chain("a", 1, -400, count - 1), ["s0"])

    weapon = [slot("s0", 0, -400, "a1", "b1")] + chain("a", 1, -250, 6) + chain("b", 1, -550, 5, "a6")
    device = [slot("s0", 0, -400, "a1", "b1")] + chain("a", 1, -250, 3) + chain("b", 1, -550, 3)
    formation = ([slot("s0", 0, -450, "a1", "b1")] + chain("a", 1, -180, 5) +
                 [slot("b1", 1, -450, "b2"), slot("b2", 2, -450, "c1", "d1"), slot("c1", 3, -450, "c2"),
                  slot("c2", 4, -450, "a5"), slot("d1", 3, -720)])
    alien_weapon = [slot("r%d" % i, 2 * i, -400) for i in range(4)]
    alien_device = [slot("r%d" % i, 1 + (i % 6), -250 if i < 6 else -550) for i in range(12)]
    reinforce = [{"name": "r%d" % i, "x": 260 + 500 * (i % 3), "y": -200 if i < 3 else -450, "children": []} for i in range(6)]
    leaves = [tech(1, weapon, ["s0"]), straight(5, 4), straight(6, 4), straight(7, 4), tech(8, device, ["s0"]),
              tech(9, formation, ["s0"]), tech(11, alien_weapon, [s["name"] for s in alien_weapon]),
              tech(12, alien_device, [s["name"] for s in alien_device])]
    leaves += [{"tree": "reinforce", "kind": k, "cell": {"w": 480, "h": 200}, "slots": reinforce,
                "roots": [s["name"] for s in reinforce]} for k in (1, 2, 3)]
    return {"leaves": leaves}


TECHNOLOGY_GRID = "data/science/technology_own.json"


def technology_grid():
    """The technology tree's fixed grid: 4 rows (groups) of 10 cells. A cell's first link goes to the next
    cell of its row, its second diagonally to the next cell of the row below; the first cell of each row
    is a root. Positions from the scroll content's top-left corner (y down negative)."""
    rows, cols, cell, pitch_x, gap = 4, 10, 138.16, 258.0, 101.0
    pitch_y = cell + gap
    diag = ((pitch_x ** 2 + pitch_y ** 2) ** 0.5) - cell
    import math
    angle = -math.degrees(math.atan2(pitch_y, pitch_x))
    name = lambda r, c: "%d_%d" % (r, c) if 0 <= r < rows and 0 <= c < cols else ""
    groups = []
    for r in range(rows):
        cells = []
        for c in range(cols):
            e = {"name": name(r, c), "x": round(90 + c * pitch_x, 2), "y": round(-(cell / 2 + 20 + r * pitch_y), 2),
                 "out1": name(r, c + 1), "out2": name(r + 1, c + 1), "in1": name(r, c - 1), "in2": name(r - 1, c - 1)}
            if c + 1 < cols:
                e["line1"] = {"x": round(pitch_x / 2, 2), "y": 0, "w": round(pitch_x - cell, 2), "h": 7}
            if c + 1 < cols and r + 1 < rows:
                e["line2"] = {"x": round(pitch_x / 2, 2), "y": round(-pitch_y / 2, 2), "w": round(diag, 2), "h": 7, "rot": round(angle, 2)}
            cells.append(e)
        groups.append({"name": "Group%d" % r, "cells": cells})
    return {"groups": groups, "roots": [name(r, 0) for r in range(rows)]}


# Battle replay: the skill cut-ins. Each side's small cut-in (three layers played once: hero in, icon in
# and out on the lower layer's events) and the ordered large cut-ins with their script member, event
# names, fade times and skill ids; the first large cut-in that lists an own skill plays it (44 and 144
# the first, 244 the second), every other skill the small cut-in of its side.
WAR_BATTLE_CASTERS = "data/battle/war_battle_casters.json"


def war_battle_casters():
    def small():
        return {"light": "spine/fx_battle_skill_small_light", "upper": "spine/fx_battle_skill_small_upper",
                "lower": "spine/fx_battle_skill_small_lower", "aniName": "skill_small",
                "ch_in": "ch_in", "skill_in_start": "skill_in_start", "skill_in_end": "skill_in_end",
                "skill_out_start": "skill_out_start", "skill_out_end": "skill_out_end",
                "skill_in_duration": 0.3, "skill_out_duration": 0.3}

    def large(number, skill_ids):
        return {"id": number, "trackEvent": number, "aniNone": "spine/fx_battle_skill_large_none",
                "aniEvent": "spine/fx_battle_skill_large_event", "aniName": "skill_large_%02d" % number,
                "ani_start": "Ani_Start", "ani_end": "Ani_End", "ch_in": "Ch_In", "ch_out": "Ch_Out",
                "skill_in": "Skill_In", "skill_out": "Skill_Out", "skillIds": skill_ids,
                "ch_in_duration": 0.4, "skill_in_duration": 0.3, "skill_out_duration": 0.3, "ch_out_duration": 0.4}
    return {"my": small(), "enemy": small(), "larges": [large(1, [44, 144]), large(2, [144, 244]), large(3, [344])]}

# War lobby, target enemy window and ready room: WarSelectWindow's tiles and refusals, the bounty start,
# WarTargetEnemyWindow's sections, WarBattleReadyWindow with its bonus panel, SupportEffectWindow,
# BoosterEffectWindow and RevengeEffectWindow.
TERMS.update({
    "info_campaign": t("Campaign", "캠페인"), "button_bounty": t("Bounty hunt", "현상금 사냥"), "button_raid": t("Raid", "레이드"),
    "info_level_limit": t("Opens at level {0}", "레벨 {0}에 열림"),
    "info_close_raid": t("Opens from its own scene", "전용 화면에서 열림"),
    "info_raid_apostleactive": t("Active raids: {0}", "진행 중인 레이드: {0}"),
    "info_raid_nonactive": t("No raid is active.", "진행 중인 레이드가 없습니다."),
    "toast_raid_level_error": t("Your level is too low for raids.", "레이드를 하기에는 레벨이 낮습니다."),
    "error097": t("Your level is too low for the race war.", "종족전을 하기에는 레벨이 낮습니다."),
    "error098": t("Your level is too low for the bounty hunt.", "현상금 사냥을 하기에는 레벨이 낮습니다."),
    "info_bounty_free": t("Free starts", "무료 시작"), "info_bounty_level": t("Step {0}", "{0}단계"),
    "popup_info_next": t("Next", "다음"),
    "msg_bounty_start_free": t("Start a bounty hunt with a free start?", "무료 시작으로 현상금 사냥을 시작할까요?"),
    "msg_bounty_start_diamond": t("Start a bounty hunt for {0} diamonds?", "다이아몬드 {0}개로 현상금 사냥을 시작할까요?"),
    "msg_bounty_start_ticket": t("The bounty hunt has begun.", "현상금 사냥이 시작되었습니다."),
    "info_enemy_info": t("Enemy", "적 정보"), "popup_info_npcprofile": t("Profile", "프로필"),
    "info_enemy_mainfleet": t("Main fleet", "주력 함대"), "info_enemy_fleetsize": t("Fleet size", "함대 규모"),
    "button_support_effect": t("Support effects", "지원 효과"),
    "popup_info_point": t("Leader", "지휘"), "toast_preset_change": t("The preset was changed.", "프리셋이 변경되었습니다."),
    "popup_title_support_list": t("Support effects", "지원 효과"),
    "popup_msg_support_list": t("Bonuses of this fight and of your boosters.", "이번 전투와 부스터의 보너스입니다."),
    "info_gremlin_primary_46": t("Experience", "경험치"),
    "button_market_booster": t("Boosters", "부스터"), "button_ctsupport": t("Revenge support", "복수 지원"),
    "popup_msg_boosters": t("Use a booster item to raise a bonus.", "부스터 아이템으로 보너스를 올리세요."),
    "popup_msg_use_booster": t("Use this booster?", "이 부스터를 사용할까요?"),
    "popup_msg_ctsupport": t("Revenge support", "복수 지원"),
    "popup_info_booster_contribution": t("Contribution", "기여도"),
    "button_ctsupport_normal": t("Normal support", "일반 지원"), "button_ctsupport_special": t("Special support", "특별 지원"),
})

# Recruitment: the ticket window's tabs, buttons, confirmations, stock and mileage views, the rates window,
# and the result cards' buttons.
TERMS.update({
    "popup_info_hero_20": t("Friendship", "우정 모집"), "popup_info_hero_10": t("Normal", "일반 모집"),
    "popup_info_hero_30": t("Advanced", "고급 모집"), "tab_hero_special": t("Special", "특별 모집"),
    "msg_recruit_type1": t("Heroes of every grade", "모든 등급의 영웅"),
    "msg_recruit_type2": t("Better odds of high grades", "높은 등급 확률 증가"),
    "msg_recruit_type3": t("Only the finest heroes", "최고의 영웅만 등장"),
    "info_recruit_number": t(" free", "회"),
    "info_free_remain": t("{0} left", "{0}회 남음"),
    "popup_msg_hero_item0": t("Recruit one hero for 1,000 mileage?", "마일리지 1,000으로 영웅 1명을 모집할까요?"),
    "popup_msg_hero_item1": t("Recruit one hero with a normal recruit?", "일반 모집으로 영웅 1명을 모집할까요?"),
    "popup_msg_hero_item1_x10": t("Recruit ten heroes with normal recruits?", "일반 모집으로 영웅 10명을 모집할까요?"),
    "popup_msg_hero_item2": t("Recruit one hero with friendship?", "우정 모집으로 영웅 1명을 모집할까요?"),
    "popup_msg_hero_item2_x10": t("Recruit ten heroes with friendship?", "우정 모집으로 영웅 10명을 모집할까요?"),
    "popup_msg_hero_item3": t("Recruit one hero with an advanced recruit?", "고급 모집으로 영웅 1명을 모집할까요?"),
    "popup_msg_hero_item3_x10": t("Recruit ten heroes with advanced recruits?", "고급 모집으로 영웅 10명을 모집할까요?"),
    "popup_msg_hero_item4": t("Recruit one hero with a special recruit?", "특별 모집으로 영웅 1명을 모집할까요?"),
    "popup_msg_hero_item4_x10": t("Recruit ten heroes with special recruits?", "특별 모집으로 영웅 10명을 모집할까요?"),
    "info_ticket_remain": t("Your tickets", "보유 모집권"),
    "info_hero_milage": t("Mileage", "마일리지"),
    "info_milage_guide": t("About mileage", "마일리지 안내"),
    "msg_milage_guide": t("Every recruit earns mileage. At 1,000 you may recruit one hero with it.",
                          "모집할 때마다 마일리지가 쌓입니다. 1,000이 되면 영웅 1명을 모집할 수 있습니다."),
    "popup_title_hero_rate": t("Recruit rates", "모집 확률"),
    "info_recruit_rate_1": t("Grade 1 to 2: 70%", "1~2등급: 70%"),
    "info_recruit_rate_2": t("Grade 3 to 4: 25%", "3~4등급: 25%"),
    "info_recruit_rate_3": t("Grade 5: 4.5%", "5등급: 4.5%"),
    "info_recruit_rate_4": t("Grade 6: 0.5%", "6등급: 0.5%"),
    "button_hero_again": t("Again", "다시 모집"),
    "button_recruit_mileage": t("Use 1,000", "1,000 사용"),
})
# Gremlin scene: the dashboard's tabs, the gremlin roster and its slots, the side list of the manage view,
# the information and design windows and the release.
TERMS.update({
    "tab_gremlins": t("Gremlins", "그렘린"), "tab_gremlinparts": t("Parts", "재료"),
    "button_new_gremlin": t("Incubator", "부화기"), "button_gremlin_sort": t("Sort", "정렬"),
    "popup_msg_hatched_slot_gremlin": t("The egg has hatched. Go to the incubator?", "알이 부화했습니다. 부화기로 갈까요?"),
    "popup_msg_hatching_slot_gremlin": t("An egg is hatching. Go to the incubator?", "알이 부화 중입니다. 부화기로 갈까요?"),
    "toast_hatch_ongoing": t("An egg is already hatching.", "이미 알이 부화 중입니다."),
    "popup_msg_buy_slot_gremlin": t("Buy one more gremlin slot?", "그렘린 슬롯을 하나 더 구매할까요?"),
    "toast_buy_slot_gremlin": t("A gremlin slot was added.", "그렘린 슬롯이 추가되었습니다."),
    "info_gremlin_hatching": t("Hatching", "부화 중"),
    "popup_title_gremlin_share": t("Share gremlin", "그렘린 공유"),
    "popup_msg_gremlin_share": t("Show this gremlin in the chat?", "이 그렘린을 채팅에 공유할까요?"),
    "popup_msg_gremlin_free": t("Release {0}? Its pendant goes with it.", "{0}을(를) 방생할까요? 장착한 펜던트도 함께 사라집니다."),
    "popup_msg_gremlin_free_result": t("Released. These came back:", "방생했습니다. 돌려받은 아이템:"),
    "popup_msg_new_gremlin": t("Go to the incubator to hatch a gremlin?", "그렘린을 부화하러 부화기로 갈까요?"),
    "info_no_pendant_remain": t("No pendant fits this gremlin.", "이 그렘린에 맞는 펜던트가 없습니다."),
})

# Gremlin equip window, pendant popup and its comparison, the parts and pendant tabs, the part window and
# the part exchange.
TERMS.update({
    "popup_title_pendant_change": t("Change pendant", "펜던트 교체"),
    "popup_msg_pendant_change": t("The pendant taken off is used up. Change it?", "해제되는 펜던트는 사라집니다. 교체할까요?"),
    "popup_msg_unequip_pendant": t("Take the pendant off?", "펜던트를 해제할까요?"),
    "info_no_pendant_equip": t("This gremlin wears no pendant.", "이 그렘린은 펜던트를 장착하지 않았습니다."),
    "button_remove": t("Discard", "버리기"),
    "popup_msg_remove_gremlinparts": t("Discard every part of this kind?", "이 재료를 모두 버릴까요?"),
    "toast_item_discard": t("The parts were discarded.", "재료를 버렸습니다."),
    "error077": t("Rare parts cannot be exchanged further.", "희귀 재료는 더 교환할 수 없습니다."),
    "button_exchange": t("Exchange", "교환"),
    "button_exchange_all": t("Exchange all", "모두 교환"),
    "popup_msg_exchange_gremlinparts": t("Five parts give one of the next tier.", "재료 5개를 다음 등급 1개로 교환합니다."),
    "popup_info_own_1": t("Owned", "보유"),
    "error078": t("You need at least five parts.", "재료가 5개 이상 필요합니다."),
    "toast_material_upgrade": t("The parts were exchanged.", "재료를 교환했습니다."),
})

# The campaign, bounty hunt and raid screens.
TERMS.update({
    "button_story_replay": t("Story replay", "스토리 다시 보기"),
    "info_prologue": t("Prologue", "프롤로그"), "info_epilogue": t("Epilogue", "에필로그"),
    # the mark on a chapter card the player has not opened yet
    "info_chapter_new": t("NEW", "신규"),
    "title_bounty_complete": t("Bounty complete", "현상금 완료"),
    "msg_bounty_fail": t("The hunt failed.", "사냥에 실패했습니다."),
    "title_bounty_lose": t("Bounty lost", "현상금 실패"),
    "msg_bounty_completeall": t("Every step is cleared. Take the pendant.", "모든 단계를 완료했습니다. 펜던트를 받으세요."),
    "title_bounty_quit": t("Quit the hunt", "사냥 포기"),
    "title_bounty_reward": t("Bounty reward", "현상금 보상"),
    "msg_bounty_quit": t("Quit now and keep this pendant?", "지금 포기하고 이 펜던트를 받을까요?"),
    "button_bounty_quit": t("Quit", "포기"),
    "info_bounty_level": t("Step {0}", "{0}단계"),
    "button_manual_refresh": t("Refresh", "새로 고침"),
    "info_raid_1min": t("Under 1 min", "1분 미만"),
    "button_raid_forgive": t("Give up", "포기"),
    "button_raid_help": t("Ask for help", "도움 요청"),
    "button_raid_record": t("Ranking", "랭킹"),
    "mag_raid_giveup": t("Give up this raid?", "이 레이드를 포기할까요?"),
    "toast_raid_help": t("Help was asked.", "도움을 요청했습니다."),
    "popup_info_username": t("Commander", "지휘관"),
    "info_raid_attacks": t("Attacks", "공격 횟수"),
    "result_damage_dealt": t("Damage", "피해량"),
    "button_retry": t("Retry", "다시"),
})

# The pendants' names: item rows 1900 + main type for grade 1 and 1910 + main type for grade 2.
GREMLIN_ITEM_PENDANTS = [
    {"id": base + main, "name": name}
    for base, grade in ((1900, ("Plain", "평범한")), (1910, ("Fine", "고급")))
    for main, stat in ((1, ("command", "통솔")), (2, ("attack", "공격")), (3, ("defence", "방어")), (4, ("govern", "통치")), (5, ("ability", "특성")))
    for name in [t(f"{grade[0]} {stat[0]} pendant", f"{grade[1]} {stat[1]} 펜던트")]
]

# The sample world's gremlins by main option (11, 13, 14, 22 to 24), and the part items its inventory and
# releases hold: four digits, the part line, the tier and the grade; the picture is the grade-1 id.
GREMLIN_SCENE_GREMLINS = [
    {"tid": 11, "name": t("Medic", "의무병"), "desc": "", "effect": t("Hero leadership up", "영웅 통솔 증가")},
    {"tid": 13, "name": t("Scholar", "학자"), "desc": "", "effect": t("Hero skill level up", "영웅 스킬 레벨 증가")},
    {"tid": 23, "name": t("Shieldbearer", "방패병"), "desc": "", "effect": t("Hero defence up", "영웅 방어 증가")},
    {"tid": 24, "name": t("Striker", "돌격병"), "desc": "", "effect": t("Hero ability up", "영웅 특성 증가")},
]
# (1031, 1131 and 1231 are the maker's.)
GREMLIN_SCENE_PARTS = [
    {"id": 1034, "name": t("Rare egg", "희귀 알"), "type": 10},
    {"id": 1134, "name": t("Rare tonic", "희귀 강장제"), "type": 10},
    {"id": 1234, "name": t("Rare tube", "희귀 튜브"), "type": 10},
    {"id": 1311, "name": t("Combat tube", "전투 튜브"), "type": 10}, {"id": 1312, "name": t("Combat tube", "전투 튜브"), "type": 10},
    {"id": 1321, "name": t("Fine combat tube", "고급 전투 튜브"), "type": 10}, {"id": 1322, "name": t("Fine combat tube", "고급 전투 튜브"), "type": 10},
    {"id": 1421, "name": t("Fine elixir", "고급 영약"), "type": 10}, {"id": 1425, "name": t("Fine elixir", "고급 영약"), "type": 10},
    {"id": 1431, "name": t("Rare elixir", "희귀한 영약"), "type": 10}, {"id": 1435, "name": t("Rare elixir", "희귀한 영약"), "type": 10},
]

# Mailbox and inventory: MailWindow with its cells and tiles, the mail bodies of the sample world's mails,
# InventoryWindow with its bars and cells, InventoryDetailWindow, and the items the sample mails and
# inventory hold (consumables 131 to 135, boosters 601 to 608, the festival token 701).
TERMS.update({
    "info_mail_admin": t("Notices", "운영"), "info_mail_market": t("Purchases", "구매"), "info_mail_contents": t("Content", "콘텐츠"),
    "popup_desc_mailbox_1": t("Mails are kept for 30 days.", "우편은 30일간 보관됩니다."),
    "button_receive_all": t("Receive all", "모두 받기"),
    "popup_msg_admin": t("Admiralty", "사령부"), "button_raid_join": t("Join raid", "레이드 참가"),
    "info_mailbox_empty": t("There is nothing to receive.", "받을 우편이 없습니다."),
    "mail_msg_gift": t("{0} sent you {1} gifts.", "{0}님이 선물 {1}개를 보냈습니다."),
    "mail_msg_welcome": t("Welcome aboard, commander.", "환영합니다, 사령관님."),
    "mail_msg_festival": t("The harbour festival brings gifts.", "항구 축제 선물입니다."),
    "mail_msg_purchase": t("Your purchase {0} has arrived.", "구매하신 {0}이(가) 도착했습니다."),
    "mail_msg_contract": t("Contract reward, day {0}.", "계약 보상 {0}일차."),
    "mail_msg_raid_request": t("{0} asks for help against a raid boss.", "{0}님이 레이드 지원을 요청했습니다."),
    "mail_msg_raid_fail": t("The raid was lost.", "레이드에 실패했습니다."),
    "mail_msg_raid_success": t("The raid was won.", "레이드에 성공했습니다."),
    "mail_msg_raid_top": t("You dealt the most damage in the raid.", "레이드 최고 피해를 기록했습니다."),
    "mail_msg_raid_owner": t("The raid you found was defeated.", "발견한 레이드가 격파되었습니다."),
    "button_normalitem": t("Items", "일반 아이템"), "button_manualitem": t("Books", "교본"),
    "button_consume": t("Consumables", "소모품"), "myitem_recruit": t("Recruit", "모집권"),
    "myitem_manual": t("Manuals", "교본"), "myitem_skillmanual": t("Skill books", "스킬 교본"), "myitem_leadermanual": t("Leader books", "지휘 교본"),
    "toast_item_error": t("This item cannot be shown.", "표시할 수 없는 아이템입니다."),
    "toast_exchange_complete": t("Exchange complete", "교환 완료"),
})
MAIL_ITEMS = [
    {"id": 131, "name": t("Gold pouch", "골드 주머니"), "desc": t("Gives 1,000 gold.", "골드 1,000을 얻습니다."), "type": 4, "attribute": 1},
    {"id": 132, "name": t("Mineral crate", "광물 상자"), "desc": t("Gives 800 mineral.", "광물 800을 얻습니다."), "type": 4, "attribute": 1},
    {"id": 133, "name": t("Small coin bag", "작은 동전 주머니"), "desc": t("Gives 100 gold.", "골드 100을 얻습니다."), "type": 4, "attribute": 1},
    {"id": 134, "name": t("AP flask", "행동력 물약"), "desc": t("Restores action points.", "행동력을 회복합니다."), "type": 4, "attribute": 1},
    {"id": 135, "name": t("Supply chest", "보급 상자"), "desc": t("Holds seven kinds of supplies.", "일곱 가지 보급품이 들어 있습니다."), "type": 4, "attribute": 1},
    {"id": 601, "name": t("Attack booster", "공격 부스터"), "desc": t("Attack +10% for an hour.", "1시간 동안 공격 +10%"), "type": 6, "attribute": 1},
    {"id": 603, "name": t("Accuracy booster", "명중 부스터"), "desc": t("Accuracy +10% for an hour.", "1시간 동안 명중 +10%"), "type": 6, "attribute": 1},
    {"id": 605, "name": t("Contribution booster", "기여 부스터"), "desc": t("Contribution +20% for an hour.", "1시간 동안 기여 +20%"), "type": 6, "attribute": 1},
    {"id": 608, "name": t("Long booster", "장기 부스터"), "desc": t("Experience up for a day.", "하루 동안 경험치 증가"), "type": 6, "attribute": 1},
    {"id": 701, "name": t("Festival token", "축제 토큰"), "desc": t("Traded at the festival.", "축제에서 교환합니다."), "type": 15, "attribute": 0},
]


def hero_design_words():
    return [
        {"chs": chs("1021"), "ments": [ment(1, "12", "talk", "", t("Guns loaded, captain.", "포 장전 완료, 함장님."))]},
        {"chs": chs("1051"), "ments": [ment(1, "12", "talk", "", t("The books balance today.", "오늘도 장부가 맞습니다."))]},
        {"chs": chs("1061"), "ments": [ment(1, "13", "talk", "", t("Point me at the enemy.", "적을 가리키기만 하세요.")),
                                       ment(1, "12", "talk", "", t("Ready when you are.", "언제든 준비됐습니다."))]}]


# ---- battle HUD and fleet weapons ----
TERMS.update({
    "msg_battle_start": t("Battle start!", "전투 개시!"),
})

# The fleet weapons' effect entries, clips and timings, one block per weapon kind. Effect addresses are
# prefabs the client builds ("fx/weapon/muzzle_*", "impact_*", "projectile_*", "laser_*"); clips are
# named silent placeholders. The first entry of a kind is also used for weapon ids no entry lists.
FLEET_WEAPONS = "data/battle/fleet_weapons.json"


def fleet_weapons():
    def projectile(kind, ids, raid_ids, duration, delay):
        return {"projectileDuration": duration, "playFireDelay": delay,
                "clips": ["sfx_%s_shot" % kind, "sfx_raid_shot"],
                "hits": ["sfx_%s_hit_01" % kind, "sfx_%s_hit_02" % kind], "raidHits": ["sfx_raid_hit_01"],
                "vfx": [{"weaponIds": ids, "muzzle": "fx/weapon/muzzle_%s" % kind, "impact": "fx/weapon/impact_%s" % kind,
                         "projectile": "fx/weapon/projectile_%s" % kind, "isRaid": False},
                        {"weaponIds": raid_ids, "muzzle": "fx/weapon/muzzle_raid", "impact": "fx/weapon/impact_raid",
                         "projectile": "fx/weapon/projectile_%s_raid" % kind, "isRaid": True}]}
    return {
        "repeater": projectile("repeater", [1, 2101, 2102, 2103], [9001], 0.2, 0.2),
        "ballista": projectile("ballista", [2, 2201, 2202, 2203], [9002], 0.8, 0.2),
        "railgun": projectile("railgun", [8, 2401, 2402, 2403], [9008], 0.3, 0.2),
        "beam": {"clips": ["sfx_beam_open", "sfx_beam_loop", "sfx_beam_close", "sfx_raid_beam_open", "sfx_raid_beam_loop",
                           "sfx_raid_beam_close"],
                 "vfx": [{"weaponIds": [4, 2301, 2302, 2303], "laser": "fx/weapon/laser_beam", "isRaid": False},
                         {"weaponIds": [9004], "laser": "fx/weapon/laser_raid", "isRaid": True}]},
    }


BASIC = {
    "desc_internet_error": t("Check your internet connection.", "인터넷 연결을 확인하세요."),
    "msg_button_cancel": t("Cancel", "취소"), "msg_button_ok": t("OK", "확인"),
    "msg_downd_lastet_version": t("Please download the latest version.", "최신 버전을 받아주세요."),
    "msg_network_error": t("[!]Network error\\nTry again.", "[!]네트워크 오류\\n다시 시도하세요."),
    "msg_retry": t("Retry", "재시도"), "msg_to_first_scene": t("Back to title", "타이틀로"),
    "msg_update4": t("Download {0} of game data?[?]", "게임 데이터 {0}을 받을까요?[?]"),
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


# The battle scene: the control bar, the pause panel and the two skip questions.
TERMS.update({
    "button_war_pause": t("Pause", "일시정지"), "button_war_skip": t("Skip", "건너뛰기"),
    "button_war_resume": t("Resume", "계속하기"), "info_war_pause": t("Paused", "일시정지됨"),
    "msg_war_skipwarshowresult": t("Skip the battle and see the result?", "전투를 건너뛰고 결과를 볼까요?"),
    "popup_skipscene": t("Skip this scene?", "이 장면을 건너뛸까요?"),
})

# Chat windows: ChatDashboardWindow (ChatWindow, ChatOne), ChatChannelWindow, UserProfileWindow and
# SearchUserWindow.
TERMS.update({
    "info_chatlimit": t("Up to 60 characters", "최대 60자까지 입력"),
    "button_type": t("Send", "전송"), "button_chatexit": t("Leave", "나가기"),
    "info_chatstart": t("Whisper", "대화하기"), "button_blacklist_add": t("Block", "차단하기"),
    "button_report_user": t("Report", "신고하기"),
    "toast_blacklist_add": t("{0} is blocked.", "{0} 님을 차단했습니다."),
    "toast_blacklist_add_fail": t("{0} could not be blocked.", "{0} 님을 차단하지 못했습니다."),
    "toast_user_accountout": t("{0} has left the game.", "{0} 님은 탈퇴한 사령관입니다."),
    "info_enter_text": t("Enter a name", "이름을 입력하세요"),
    "popup_msg_personal": t("Whisper", "귓속말"),
    "button_find_user": t("Find", "찾기"),
})

# Developer test scenes (debug builds only).
TERMS.update({
    "dev_title_fleet": t("Fleet test", "함대 테스트"),
    "dev_title_cutin": t("Cut-in test", "컷인 테스트"),
    "dev_title_hero": t("Hero figure test", "영웅 모습 테스트"),
    "dev_title_island": t("Island marker test", "섬 표시 테스트"),
    "dev_title_race_enemy": t("Race war enemy cards", "종족전 적 카드"),
    "dev_title_chat": t("Whisper file test", "귓속말 파일 테스트"),
    "dev_title_probe": t("GraphQL probe", "GraphQL 확인"),
    "dev_button_front_attack": t("Front attack", "앞줄 공격"),
    "dev_button_back_attack": t("Back attack", "뒷줄 공격"),
    "dev_button_front_skill": t("Front skill", "앞줄 스킬"),
    "dev_button_back_skill": t("Back skill", "뒷줄 스킬"),
    "dev_button_player_small": t("Player small", "아군 소형"),
    "dev_button_enemy_small": t("Enemy small", "적군 소형"),
    "dev_button_player_large": t("Player large {0}", "아군 대형 {0}"),
    "dev_button_emotion": t("Random emotion", "무작위 감정"),
    "dev_button_show": t("Show", "등장"),
    "dev_button_interactive": t("Interactive", "상호작용"),
    "dev_button_skill": t("Skill", "스킬"),
    "dev_button_open": t("Open", "열기"),
    "dev_button_close": t("Close", "닫기"),
    "dev_button_text": t("Text", "문장"),
    "dev_button_chat": t("Record", "기록"),
    "dev_button_file": t("Append", "추가"),
    "dev_button_read": t("Read", "읽기"),
    "dev_button_probe": t("Send again", "다시 보내기"),
    "dev_button_add_cash": t("Add diamonds", "다이아 추가"),
    "dev_button_add_medal": t("Add medals", "훈장 추가"),
    "dev_button_gift_send": t("Send a gift", "선물 보내기"),
    "dev_button_hamster": t("Add a gremlin", "그렘린 추가"),
    "dev_button_free_item": t("Add an item", "아이템 추가"),
    "dev_weapon_repeater": t("Repeater", "연발포"),
    "dev_weapon_ballista": t("Ballista", "노포"),
    "dev_weapon_beam": t("Beam", "광선포"),
    "dev_weapon_railgun": t("Railgun", "레일건"),
})

# Chat block list, friend choice, share window with its friend picker, and the user report.
TERMS.update({
    "button_blacklist_open": t("Blocked players", "차단 목록"),
    "button_blacklist_remove": t("Unblock", "차단 해제"),
    "toast_blacklist_load_fail": t("The block list could not be loaded.", "차단 목록을 불러오지 못했습니다."),
    "toast_blacklist_remove": t("{0} is no longer blocked.", "{0}님의 차단을 해제했습니다."),
    "toast_blacklist_remove_fail": t("{0} could not be unblocked.", "{0}님의 차단을 해제하지 못했습니다."),
    "popup_msg_friend": t("Whisper to a friend", "친구에게 귓속말"),
    "popup_title_friend_share": t("Share with a friend", "친구에게 공유"),
    "info_chat_region": t("Race chat", "진영 채팅"),
    "button_new_whisper": t("Whisper", "귓속말"),
    "button_hero_share": t("Share", "공유"),
    "toast_share_error": t("Share only with a name from your friend list.", "친구 목록에 있는 이름에게만 공유할 수 있습니다."),
    "popup_msg_battle_share": t("Show this battle in the chat?", "이 전투를 채팅에 공유할까요?"),
    "popup_title_report": t("Report a player", "유저 신고"),
    "info_username": t("Player", "유저 이름"),
    "info_report_screenshot": t("Screenshot", "스크린샷"),
    "info_report_selectreason": t("Choose a reason", "신고 사유를 선택하세요"),
    "info_report_aubse": t("Abusive language", "욕설"),
    "info_report_spam": t("Spam", "도배"),
    "info_report_ad": t("Advertising", "광고"),
    "info_report_obs": t("Obscene content", "음란물"),
    "info_report_etc": t("Other", "기타"),
    "info_report_detail": t("What happened?", "신고 내용"),
})

# The opening battle of a new player: a text asset in the battle-reply format inside a GraphQL envelope.
PROLOGUE_BATTLE = "data/battle/Tutorial_Prologue.json"


def prologue_battle():
    def fleet(fid, grade, ships, hero, skill, weapon, rng, reload_max):
        return {"fleetId": fid, "fleetGrade": grade, "shipNumber": ships, "heroId": fid + 9000, "heroName": "", "heroImageId": hero,
                "heroSkillIds": [0, skill, 0], "weaponKind": weapon, "hitRatio": 80, "damage": 40, "range": rng, "reloadCur": 0,
                "reloadMax": reload_max, "reloadFactor": 0, "heal": 0, "resistRepeater": 0, "resistBallista": 0, "resistBeam": 0,
                "resistRailgun": 0, "shield": 0, "dodge": 0, "dodgeRepeater": 0, "dodgeBallista": 0, "dodgeBeam": 0, "dodgeRailgun": 0,
                "selected": False}

    def hit(side, fid, target_side, target, lost, all_destroy=False):
        return {"action": 1, "side": side, "fleetId": fid, "skillId": 0, "skill_lvl": 0, "same_time": False,
                "sub_actions": [{"side": side, "fleetId": fid, "total_damage": 100 * lost, "target": [
                    {"side": target_side, "fleetId": target, "damage": 100 * lost, "destroy_count": lost, "all_destroy": all_destroy,
                     "heal": 0, "buff": []}], "splash": [], "buff": []}]}

    # Six turns closing in 25 at a time, then the fight from turn 7 until the raiders are gone.
    turns = [{"turnCur": n, "distance": 1200 - 25 * (n - 1), "actions": []} for n in range(1, 7)]
    fight = [
        [hit(1, 101, 2, 201, 3), hit(2, 201, 1, 103, 1)],
        [hit(1, 103, 2, 202, 4), hit(2, 202, 1, 101, 2)],
        [hit(1, 101, 2, 201, 5, True), hit(2, 202, 1, 103, 1)],
        [hit(1, 103, 2, 202, 4, True)],
    ]
    for i, actions in enumerate(fight):
        turns.append({"turnCur": 7 + i, "distance": 1075, "actions": actions})
    battle = {
        "my_empire_name": "First Fleet", "enemy_empire_name": "Raiders", "my_formation": 6001, "enemy_formation": 6001,
        "my_empire_hero": 701, "enemy_empire_hero": 801,
        # The second place stays empty.
        "my_fleets": [fleet(101, 1101, 10, 1011, 44, 1, 600, 2), None, fleet(103, 1201, 8, 1021, 0, 1, 700, 1)],
        "enemy_fleets": [fleet(201, 1101, 8, 0, 0, 1, 550, 1), fleet(202, 1301, 8, 0, 0, 1, 500, 2)],
        "turn_info": {"distance": 1200, "max": len(turns), "current": 0},
        "field_buff": [],
        "turn_datas": turns,
    }
    return {"data": {"Tutorial_Prologue": {"data": battle}}}


def chapter_dialogue(cid, inout, base):
    return {"chapters": {"chapter": {"id": cid, "inout": inout, "dialogue": dialogue(base, [t("Aide", "보좌관"), t("Captain", "함장")])}}}


def spoken(base, lines):
    """Talk lines as (speaker, text) pairs; the aide speaks from the left, the captain from the right."""
    return [{"id": base + i, "img_1": 701, "img_2": 1011 if i else 0, "img_3": -1, "img_active": 1 if i % 2 == 0 else 2, "name": who,
             "dialogue_text": text} for i, (who, text) in enumerate(lines)]


AIDE, CAPTAIN = t("Aide", "보좌관"), t("Captain", "함장")


def chapter_talk(cid, inout, base, lines):
    return {"chapters": {"chapter": {"id": cid, "inout": inout, "dialogue": spoken(base, lines)}}}


def round_talk(rid, base, lines):
    return {"rounds": {"round": {"id": rid, "dialogue": spoken(base, lines)}}}


# The talks of the first campaign chapters and of round 1-1, opening and closing, for either side.
HARBOUR_IN = [(AIDE, t("Pirates hold the harbour town. Its people wait for us.", "해적이 항구 마을을 차지했습니다. 주민들이 우리를 기다립니다.")),
              (CAPTAIN, t("Then we sail at once.", "그럼 당장 출항하지."))]
HARBOUR_OUT = [(AIDE, t("The harbour is free again.", "항구가 다시 자유로워졌습니다.")),
               (CAPTAIN, t("Well fought. The coast is next.", "잘 싸웠다. 다음은 해안이다."))]
STORM_IN = [(AIDE, t("Storms guard this coast, and raiders hide in them.", "폭풍이 이 해안을 지키고, 약탈자들이 그 속에 숨어 있습니다.")),
            (CAPTAIN, t("Keep the fleets close together.", "함대를 가까이 붙여라."))]
STORM_OUT = [(AIDE, t("The raiders have fled the storm coast.", "약탈자들이 폭풍 해안에서 달아났습니다.")),
             (CAPTAIN, t("Rest the crews. We go on at dawn.", "선원들을 쉬게 하라. 새벽에 다시 나선다."))]
ROUND_101 = [(AIDE, t("Two pirate fleets block the harbour mouth.", "해적 함대 둘이 항구 입구를 막고 있습니다.")),
             (CAPTAIN, t("Break through them.", "돌파한다."))]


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
            ment(3, "salute", "idle", "701003", t("Deploying!", "출격합니다!")),
            # What the aide says when touched: head "11"/"12", body "13"/"14", legs "15"/"16".
            ment(2, "11", "blink", "", t("Yes, commander?", "네, 사령관님?")),
            ment(2, "12", "talk", "", t("I am right here.", "여기 있습니다.")),
            ment(2, "13", "talk", "", t("The sea is calm today.", "오늘 바다는 잔잔합니다.")),
            ment(2, "14", "talk", "", t("Shall we look at the fleet?", "함대를 살펴볼까요?")),
            ment(2, "15", "angry", "", t("Careful there!", "조심하세요!")),
            ment(2, "16", "talk", "", t("Back to work, commander.", "다시 일하시죠, 사령관님."))]}])
    d["hero_words"] = doc("hero_words", "char_talk", [
        {"chs": chs("1011", "1012", " 1013 ", "x", ""), "ments": [
            ment(3, "attack", "angry", "1011003", t("Fire!", "발사!")),
            ment(3, "attack", "smile", "", t("Target locked.", "목표 고정.")),
            ment(1, "idle", "smile", "1011001", t("Ready.", "준비 완료.")),
            ment(2, "12", "talk", "", t("At your orders.", "명령만 내리십시오.")),
            ment(2, "13", "blink", "", t("Something on your mind?", "무슨 일이십니까?"))]},
        {"chs": chs("5"), "ments": [ment(1, "idle", "idle", "", t("First group", "첫 그룹"))]},
        {"chs": chs("5"), "ments": [ment(1, "idle", "idle", "", t("Second group", "둘째 그룹"))]},
        {"chs": chs("9")}])
    d["hero_words"]["hero_words"]["char_talk"] += hero_design_words()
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
        return {"id": i, "name1": name, "msg_result": t("Reached " + str(i), str(i) + " 달성"), "msg_condition": t("Action points +1", "행동력 +1"),
                "msg_next": t("Next rank: action points +2", "다음 등급: 행동력 +2"),
                "hidden": "N", "category": 1, "grade": grade, "type": ty, "value": i, "crystal": 10, "googlecode": code, "use": use,
                "effect_type": "ap", "effect_value": 1}
    d["title"] = doc("title_datas", "title_data", [
        title(30, 5, t("Admiral", "제독"), "CgkI_admiral"), title(10, 5, t("Cadet", "생도")), title(20, 5, t("Captain", "함장")),
        title(101, 3, t("Explorer", "탐험가"), "CgkI_explorer"), title(40, 5, t("Retired", "퇴역"), use=0)])
    d["tutorial"] = doc("tutorialdata", "tutorialinfo", [
        {"id": 1001, "title": t("Appoint a governor", "총독 임명"), "categ": 1, "type": 1, "gold": 500, "next_tutorial": 1002, "mission_open": 10},
        {"id": 1002, "title": t("Upgrade the city hall", "시청 업그레이드"), "categ": 1, "type": 2, "prev_tutorial": 1001, "item1_id": 101, "item1_num": 1},
        {"id": 1001, "title": t("Duplicate", "중복"), "categ": 9}])
    d["tutorial_guide"] = doc("tutorialguides", "tutorialguide", [
        {"id": 1, "tutorial_id": 1001, "step": 1, "text": t("Tap the fleet button.", "함대 버튼을 누르세요.")},
        {"id": 2, "tutorial_id": 1001, "step": 2, "text": t("Pick a hull.", "선체를 고르세요.")}])
    d["hero_name"] = doc("heronametable", "hero_data", [
        {"heroId": 1011, "list": 1, "herograde": 1, "heroname": t("Rowan", "로완"), "jobid": 701, "use": 0},
        {"heroId": 701, "list": 0, "herograde": 5, "heroname": t("Aide Lena", "보좌관 레나"), "jobid": 111, "use": 0},
        {"heroId": 702, "list": 0, "herograde": 5, "heroname": t("Aide Mira", "보좌관 미라"), "jobid": 112, "use": 0},
        {"heroId": 1021, "list": 2, "herograde": 2, "heroname": t("Brann", "브란"), "jobid": 101, "use": 1},
        {"heroId": 1031, "list": 3, "herograde": 3, "heroname": t("Cass", "카스"), "jobid": 101, "use": 1},
        # The rest of the sample world's roster.
        {"heroId": 1041, "list": 4, "herograde": 1, "heroname": t("Edda", "에다"), "jobid": 105, "use": 1},
        {"heroId": 1051, "list": 5, "herograde": 4, "heroname": t("Falk", "팔크"), "jobid": 301, "use": 1},
        {"heroId": 1061, "list": 6, "herograde": 5, "heroname": t("Gudrun", "구드룬"), "jobid": 105, "use": 1},
        {"heroId": 1071, "list": 7, "herograde": 2, "heroname": t("Hakon", "하콘"), "jobid": 208, "use": 1},
        {"heroId": 1081, "list": 8, "herograde": 1, "heroname": t("Ingrid", "잉그리드"), "jobid": 105, "use": 1},
        {"heroId": 1091, "list": 9, "herograde": 3, "heroname": t("Jorund", "요룬드"), "jobid": 301, "use": 1}])
    d["hero_profile"] = doc("heroprofiledata", "heroprofile", [
        {"heroid": 1011, "desc": t("A young captain.", "젊은 함장.")},
        {"ch_id": 1021, "text": t("A veteran gunner.", "노련한 포수.")},
        {"heroid": 1041, "desc": t("A deckhand with sharp eyes.", "눈이 밝은 갑판원.")},
        {"heroid": 1051, "desc": t("He keeps the island's books.", "섬의 장부를 맡고 있다.")},
        {"heroid": 1061, "desc": t("Her guns never miss.", "그녀의 포는 빗나가지 않는다.")},
        {"heroid": 1071, "desc": t("He knows every barrel aboard.", "배 안의 모든 통을 안다.")},
        {"heroid": 1081, "desc": t("New to the sea.", "바다는 처음이다.")},
        {"heroid": 1091, "desc": t("A patient collector.", "참을성 있는 징수관.")}])
    d["hero_level"] = doc("herolv_datas", "herolv_info", [
        {"level": 1, "exp": 0, "command": 1, "up_exp": 100}, {"level": 2, "exp": 100, "command": 1, "up_exp": 200},
        {"level": 3, "exp": 300, "command": 2, "up_exp": 300}, {"level": 2, "exp": 999, "command": 9, "up_exp": 9}]
        # The levels of the sample world's heroes, on the same curve.
        + [{"level": lv, "exp": 50 * lv * (lv - 1), "command": (lv + 1) // 2, "up_exp": 100 * lv} for lv in range(4, 31)])

    # A level's training takes the training books of the item table: Book I, Book II, then the hero book.
    books = {1: 1, 2: 97, 3: 200}

    def train(levels, base):
        return [{"level": lv, "need_item": books[lv], "need_num": lv, "need_value": 0, "cost": base * lv, "result": lv} for lv in levels]
    d["hero_training"] = doc("z4mdata_herodatas", "hero_jobtrain", [
        {"job": "11", "herotraindata": train([1, 2], 100)},
        {"job": "101,102,103", "herotraindata": train([1, 2, 3], 200)},
        {"job": "105,202,208,301", "herotraindata": train([1, 2, 3], 200)},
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
        {"id": 3001, "name": t("Fleet command", "함대 지휘"), "type": 4, "specdatas": spec_rows([1])},
        # The skills the sample battles cast, named in their cut-ins.
        {"id": 44, "name": t("Piercing salvo", "관통 일제 사격"), "type": 1, "rarity": 0, "desc": t("Strikes one fleet and its neighbours.", "한 함대와 주변 함대를 공격한다."),
         "adv_skill": 0, "specdatas": spec_rows([1, 2, 3])},
        {"id": 71, "name": t("Shield wall", "방패 진형"), "type": 2, "rarity": 1, "desc": t("Shields the own fleets.", "아군 함대에 방어막을 친다."),
         "adv_skill": 0, "specdatas": spec_rows([1, 2, 3])}]
        + [{"id": i, "name": name, "type": kind, "rarity": rarity, "desc": desc, "adv_skill": 0, "specdatas": spec_rows([1, 2, 3])}
           for i, name, kind, rarity, desc in BATTLE_SKILL_NAMES])
    d["hero_leaderskill"] = doc("heroleaderdatas", "heroleaderdata", [
        {"id": 3001, "name": t("Fleet command", "함대 지휘"), "category": 1, "lead_item": 301, "lead_item_num": 1,
         "lead_effect": "dmg", "leveldatas": {"leveldata": [{"lv": 1, "data1": 5, "cost": 100, "desc": t("Damage +5%", "피해 +5%")}]}}])

    def abil(*grades):
        return {"abildata": [{"grade": g, "min": 10 * g, "max": 100, "delta": 5} for g in grades]}
    d["hero_ability"] = doc("hero_abilitydatas", "hero_abilitydata", [
        {"jid": 101, "name": t("Repeater expert", "연발포 전문가"), "desc": t("Repeater damage +{{data}}%", "연발포 피해 +{{data}}%"),
         "group": 1, "image": 1, "sex": 1, "abildatas": abil(1, 2, 3)},
        {"jid": 105, "name": t("Gunnery master", "포술의 달인"), "desc": t("All damage +{{data}}%", "모든 피해 +{{data}}%"), "abildatas": abil(1, 2, 3, 4, 5)},
        {"jid": 208, "name": t("Quartermaster", "병참 장교"), "desc": "", "abildatas": abil(1, 2)},
        {"jid": 301, "name": t("Tax collector", "세금 징수관"), "desc": t("Gold +{{data}}", "골드 +{{data}}"), "abildatas": abil(1, 2, 3, 4)},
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
        {"tid": 3, "name": t("Frosty", "프로스티"), "desc": "", "effect": t("Govern +5", "통치 +5")},
        # Main options of the sample world's gremlins.
        {"tid": 14, "name": t("Steward", "집사"), "desc": "", "effect": t("Hero governing up", "영웅 통치 증가")},
        {"tid": 22, "name": t("Gunner", "포수"), "desc": "", "effect": t("Hero attack up", "영웅 공격 증가")}] + GREMLIN_SCENE_GREMLINS)
    d["gremlin_option"] = doc("gremlinoptiondatas", "gremlinoptiondata", [
        {"opid": 1, "name": t("Attack up", "공격 증가")}, {"opid": 2, "name": t("Defence up", "방어 증가")},
        {"opid": 5, "name": t("Ability up", "특성 증가")}, {"opid": 7, "name": t("Skill level up", "스킬 레벨 증가")}])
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
        {"id": 1101, "name": t("Cog I", "코그 I"), "desc": "", "type": 1, "hyper": 0, "grade": 1, "gold": 100, "mine": 50, "eng": 1,
         "hp": 0, "spd": 30, "attack": 1.5, "rss_repeater": 0, "eva_beam": 12},
        {"id": 1102, "name": t("Cog II", "코그 II"), "type": 1, "grade": 2, "gold": 140, "mine": 70, "eng": 1, "hp": 120, "spd": 20,
         "attack": 1.25, "rss_repeater": 3, "rss_ballista": 2, "eva_repeater": 1},
        {"id": 1201, "name": t("Caraval I", "카라벨 I"), "desc": "", "type": 2, "hyper": 0, "grade": 1, "gold": 160, "mine": 80, "eng": 5,
         "hp": 180, "spd": 25, "attack": 1.75, "rss_ballista": 2, "eva_repeater": 3},
        {"id": 1301, "name": t("Galleon H", "갤리온 H"), "type": 3, "hyper": 1, "grade": 5, "gold": 240, "mine": 120, "eng": 15, "hp": 500,
         "spd": 10, "attack": 2.0},
        {"id": 1401, "name": t("Armion I", "아르미온 I"), "desc": "", "type": 4, "hyper": 0, "grade": 1, "gold": 300, "mine": 150, "eng": 40,
         "hp": 400, "spd": 12, "attack": 2.5, "rss_beam": 4, "eva_railgun": 2},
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
        {"id": 6003, "name": t("Empty", "빈 진형"), "type": 3},
        {"id": 6004, "name": t("Arrow", "화살진"), "desc_spec1": t("Speed +5%", "속도 +5%"), "desc_spec2": t("Evasion +3%", "회피 +3%"),
         "type": 4, "lv": 1, "positiondata": {"position": [11, 20, 22, 30, 32]}},
        {"id": 6012, "name": t("Wedge II", "쐐기진 II"), "desc_spec1": t("Attack +8%", "공격 +8%"), "desc_spec2": t("Focus fire", "집중 사격"),
         "type": 2, "lv": 2, "positiondata": {"position": [10, 21, 31, 12, 22]}}])
    # Reinforcement chains: each row one level (the chain's id + level), with its AP (`point`) and
    # technology point (`point_required`) requirements; the stand-in world's upgrade reply mirrors `point`.
    d["tech_reinforce"] = doc("sciencedata", "scienceinfo", [
        {"id": 2305, "name": t("Ballista accuracy", "발리스타 명중"), "name_sub": t("Ballista accuracy", "발리스타 명중"), "category": 2, "sub_type": 4,
         "level_required": 3, "effect_value1": 10, "effect_value2": 2, "effect_icon_name": t("Accuracy", "명중"), "desc_effect": "+6",
         "grade": 10, "point": 10, "point_required": 30},
        {"id": 2102, "name": t("Repeater damage", "연발포 피해"), "name_sub": t("Repeater damage", "연발포 피해"), "category": 2, "sub_type": 1,
         "level_required": 2, "effect_value1": 5, "effect_icon_name": t("Damage", "피해"), "desc_effect": "+10", "grade": 6, "point": 6,
         "point_required": 20},
        {"id": 2301, "name": t("Ballista accuracy", "발리스타 명중"), "name_sub": t("Ballista accuracy", "발리스타 명중"), "category": 2, "sub_type": 4,
         "level_required": 1, "effect_value2": 2, "effect_icon_name": t("Accuracy", "명중"), "desc_effect": "+0", "grade": 6, "point": 6,
         "point_required": 10},
        {"id": 2101, "name": t("Repeater damage", "연발포 피해"), "name_sub": t("Repeater damage", "연발포 피해"), "category": 2, "sub_type": 1,
         "level_required": 1, "effect_value1": 5, "effect_icon_name": t("Damage", "피해"), "desc_effect": "+5", "grade": 6, "point": 6,
         "point_required": 10},
        {"id": 3102, "name": t("Cog evasion", "코그 회피"), "name_sub": t("Cog evasion", "코그 회피"), "category": 3, "sub_type": 2, "level_required": 5,
         "effect_value1": 4, "effect_value2": 9, "effect_icon_name": t("Evasion", "회피"), "desc_effect": "+4", "grade": 7, "point": 7,
         "point_required": 10},
        {"id": 3103, "name": t("Cog evasion", "코그 회피"), "name_sub": t("Cog evasion", "코그 회피"), "category": 3, "sub_type": 2, "level_required": 6,
         "effect_value1": 5, "effect_value2": 10, "effect_icon_name": t("Evasion", "회피"), "desc_effect": "+5", "grade": 7, "point": 7,
         "point_required": 20},
        {"id": 1101, "name": t("Gold mining", "금 채굴"), "name_sub": t("Gold mining", "금 채굴"), "category": 1, "sub_type": 1, "level_required": 2,
         "effect_value1": 3, "effect_icon_name": t("Gold", "금"), "desc_effect": "+0%", "grade": 5, "point": 5, "point_required": 10},
        {"id": 1102, "name": t("Gold mining", "금 채굴"), "name_sub": t("Gold mining", "금 채굴"), "category": 1, "sub_type": 1, "level_required": 3,
         "effect_value1": 3, "effect_icon_name": t("Gold", "금"), "desc_effect": "+3%", "grade": 8, "point": 8, "point_required": 10}])
    d["tech_research"] = doc("research_data", "research_info", [
        {"id": 1001, "name": t("Cog hull", "코그 선체"), "type": 11, "show": 5, "next1": 1002, "next2": 2105, "value": 1234, "rprequired": 10,
         "compares": {"data": ["1101", "", "1102"]}, "tagdatas": {"tagdata": [{"t_name": t("Durability", "내구도"), "t_type": 1, "t_value": "120", "t_num": 120.7}]}},
        {"id": 1002, "name": t("Cog hull II", "코그 선체 II"), "type": 11, "show": 5, "next1": 2105, "value": 1242},
        {"id": 3001, "name": t("Sail engine", "돛 엔진"), "type": 13, "show": 6, "value": 3002},
        {"id": 2105, "name": t("Repeater V", "연발포 V"), "type": 12, "show": 1, "value": 2105},
        # The hulls the sample world's fleets sail, Cog I leading to Cog II.
        {"id": 1101, "name": t("Cog I", "코그 I"), "type": 11, "show": 5, "next1": 1102, "value": 1101},
        {"id": 1102, "name": t("Cog II", "코그 II"), "type": 11, "show": 5, "value": 1102},
        {"id": 1201, "name": t("Caraval I", "카라벨 I"), "type": 11, "show": 5, "value": 1201},
        {"id": 1301, "name": t("Galleon H", "갤리온 H"), "type": 11, "show": 5, "value": 1301},
        {"id": 1401, "name": t("Armion I", "아르미온 I"), "type": 11, "show": 5, "value": 1401}])
    d["tech_research"]["research_data"]["research_info"] += technology_tree_rows()
    names = ["City hall", "Mine", "Power plant", "Laboratory", "Shipyard", "Refinery", "Council"]
    kor = ["시청", "광산", "발전소", "연구소", "조선소", "정제소", "의회"]
    d["island_building"] = doc("building_datas", "building_data", [
        {"id": k + 1, "name": t(names[k], kor[k]),
         "desc": t("Each level raises what this building gives the island.", "레벨이 오를수록 이 건물이 섬에 주는 효과가 커집니다."), "gold": 100 * (k + 1), "gold_factor": 1.5, "gold_plus": 10.0, "mine": 50,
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
        {"id": 101, "chapter_id": 1, "drop": 2, "round_name": t("1-1", "1-1"), "npcs": {"npc": {"percent": 80, "id": 7001}},
         "rounds_dialogue": round_talk(101, 201, ROUND_101), "rounds_dialogue_2": round_talk(101, 211, ROUND_101)},
        {"id": 102, "chapter_id": 1, "drop": 0, "round_name": t("1-2", "1-2")}])
    # Strip order: chapters 1, 2, ... first; the prologue chapter 100 after them.
    d["campaign_chapter"] = doc("campaign_chapter", "chapter_info", [
        {"zone_id": 1, "name": t("Harbour town", "항구 마을"), "level_limit": 1, "area_start": 101, "area_end": 102,
         "zone_scene": {"chapters_dialogue": [chapter_talk(1, 0, 101, HARBOUR_IN), chapter_talk(1, 1, 103, HARBOUR_OUT)],
                        "chapters_dialogue_2": [chapter_talk(1, 0, 111, HARBOUR_IN), chapter_talk(1, 1, 113, HARBOUR_OUT)]}},
        {"zone_id": 2, "name": t("Storm coast", "폭풍 해안"), "level_limit": 15, "area_start": 103, "area_end": 110,
         "zone_scene": {"chapters_dialogue": [chapter_talk(2, 0, 121, STORM_IN), chapter_talk(2, 1, 123, STORM_OUT)],
                        "chapters_dialogue_2": [chapter_talk(2, 0, 131, STORM_IN), chapter_talk(2, 1, 133, STORM_OUT)]}},
        {"zone_id": 100, "title": "", "name": t("The beginning", "시작"), "name2": "", "level_limit": 0, "area_start": 100, "area_end": 100,
         "zone_scene": {"chapters_dialogue": [chapter_dialogue(1, 0, 1), chapter_dialogue(2, 1, 3)],
                        "chapters_dialogue_2": [chapter_dialogue(3, 0, 5), chapter_dialogue(4, 1, 7)]},
         "summary": t("How it began.", "어떻게 시작되었나.")}])
    d["item"] = doc("item_list", "item_data", [
        {"id": 1, "name": t("Book I", "교본 I"), "desc": t("Training\\nbook", "훈련\\n교본"), "type": 9, "attribute": 0, "value": 0, "level": 1,
         "updatedAt": "2024-01-01T00:00:00"},
        {"id": 97, "name": t("Book II", "교본 II"), "desc": "", "type": 9, "level": 1},
        {"id": 98, "name": t("Not a book", "교본 아님"), "type": 9},
        {"id": 150, "name": t("Lost book", "잃어버린 교본"), "type": 9},
        {"id": 3111, "name": t("Adv book", "고급 교본"), "type": 9}, {"id": 3341, "name": t("Adv book II", "고급 교본 II"), "type": 9},
        {"id": 200, "name": t("Hero book", "영웅 교본"), "type": 9}, {"id": 297, "name": t("Hero book II", "영웅 교본 II"), "type": 9},
        {"id": 300, "name": t("Skill book", "스킬 교본"), "desc": t("Trains a hero's skill.", "영웅의 스킬을 훈련한다."), "type": 9},
        {"id": 101, "name": t("Gold booster", "골드 부스터"), "desc": t("Gold +10%", "골드 +10%"), "msg_item_use": t("Used.", "사용됨."),
         "type": 6, "attribute": 2, "value": 10, "level": 1},
        # The war boosters: attack (attribute 5) in two strengths, durability 6, contribution 4, experience 3.
        {"id": 141, "name": t("Attack booster", "공격 부스터"), "type": 6, "attribute": 5, "value": 10, "level": 1},
        {"id": 142, "name": t("Great attack booster", "고급 공격 부스터"), "type": 6, "attribute": 5, "value": 20, "level": 2},
        {"id": 143, "name": t("Durability booster", "내구 부스터"), "type": 6, "attribute": 6, "value": 10, "level": 1},
        {"id": 144, "name": t("Leader booster", "지휘 부스터"), "type": 6, "attribute": 4, "value": 10, "level": 1},
        {"id": 145, "name": t("Experience booster", "경험치 부스터"), "type": 6, "attribute": 3, "value": 10, "level": 1},
        {"id": 1011, "name": t("Egg", "알"), "type": 10}, {"id": 1111, "name": t("Tonic", "강장제"), "type": 10},
        # What the sample battles drop: the campaign's spoils and the raid boss's trophy.
        {"id": 1001, "name": t("Salvaged timber", "건져 올린 목재"), "desc": t("Spoils of a won battle.", "승리한 전투의 전리품."), "type": 4},
        {"id": 1002, "name": t("Pirate charts", "해적 해도"), "desc": t("Spoils of a won battle.", "승리한 전투의 전리품."), "type": 4},
        {"id": 1003, "name": t("Leviathan scale", "리바이어던 비늘"), "desc": t("A raid boss's trophy.", "레이드 보스의 전리품."), "type": 4},
        {"id": 5001, "name": t("Gold", "골드"), "desc": t("Shiny coins.", "반짝이는 동전."), "type": 1},
        {"id": 6001, "name": t("Mineral", "광물"), "desc": t("Raw ore.", "원석."), "type": 1},
        {"id": 4001, "name": t("Diamond", "다이아몬드"), "type": 1},
        {"id": 7101, "name": t("Red skystone", "붉은 하늘석"), "type": 1}, {"id": 7201, "name": t("Blue skystone", "푸른 하늘석"), "type": 1},
        {"id": 7301, "name": t("Green skystone", "초록 하늘석"), "type": 1}, {"id": 7401, "name": t("Rainbow ore", "무지개 광석"), "type": 1},
        # The hire tickets of the recruitment.
        {"id": 506, "name": t("Normal recruit ticket", "일반 모집권"), "type": 5, "attribute": 1},
        {"id": 507, "name": t("Advanced recruit ticket", "고급 모집권"), "type": 5, "attribute": 1},
        {"id": 508, "name": t("Special recruit ticket", "특별 모집권"), "type": 5, "attribute": 1},
        {"id": 509, "name": t("Heart recruit ticket", "우정 모집권"), "type": 5, "attribute": 1}]
        + GREMLIN_MAKER_ITEMS + GREMLIN_SCENE_PARTS + GREMLIN_ITEM_PENDANTS + MAIL_ITEMS + MEDAL_EXCHANGE_ITEMS + ISLAND_EXPLORE_ITEMS)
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
        {"id": 10, "title": t("Daily battle", "매일 전투"), "desc": t("Fight three battles.", "전투를 세 번 하세요."), "use": 1, "category": 3, "type": 2, "num": 3},
        {"id": 20, "title": t("Daily harvest", "매일 수확"), "desc": t("Harvest five times.", "다섯 번 수확하세요."), "use": 1, "category": 3, "type": 3, "num": 5},
        {"id": 40, "title": t("Retired daily", "종료된 일일"), "use": 0, "category": 3, "type": 4},
        # The mission window's sample lists: a daily that hands out points, one already rewarded, the
        # daily point boxes, a weekly standard mission and a second commander mission.
        {"id": 31, "title": t("Daily patrol", "매일 순찰"), "desc": t("Win three battles.", "전투에서 세 번 승리하세요."), "use": 1, "category": 3,
         "type": 5, "num": 3, "gold": 500, "mineral": 200, "item1_id": 103, "item1_num": 20},
        {"id": 32, "title": t("Daily supply", "매일 보급"), "desc": t("Harvest twice.", "두 번 수확하세요."), "use": 1, "category": 3, "type": 6,
         "num": 2, "item1_id": 103, "item1_num": 25},
        {"id": 91, "title": t("20 points", "20 포인트"), "use": 1, "category": 3, "type": 8001, "num": 20, "gold": 200},
        {"id": 92, "title": t("40 points", "40 포인트"), "use": 1, "category": 3, "type": 8001, "num": 40, "gold": 400, "item1_id": 101, "item1_num": 1},
        {"id": 93, "title": t("60 points", "60 포인트"), "use": 1, "category": 3, "type": 8001, "num": 60, "cash": 10},
        {"id": 611, "title": t("Weekly raids", "주간 레이드"), "desc": t("Join ten raids.", "레이드에 열 번 참여하세요."), "use": 1, "category": 4,
         "type": 5, "num": 10, "item1_id": 104, "item1_num": 40},
        {"id": 702, "title": t("Commander II", "사령관 II"), "desc": t("Reach level five.", "5레벨에 도달하세요."), "use": 1, "category": 5, "type": 9, "num": 1},
        {"id": 501, "title": t("Main A", "메인 A"), "desc": t("Build a fleet.", "함대를 만드세요."), "use": 1, "gold": 300, "category": 2, "type": 7, "num": 1, "next_mission1": 503},
        {"id": 502, "title": t("Main B", "메인 B"), "desc": t("Upgrade the city hall.", "시청을 업그레이드하세요."), "use": 1, "category": 2, "type": 3, "num": 1,
         "item1_id": 101, "item1_num": 2, "hero_reward": 2, "pet_reward": 12},
        {"id": 503, "title": t("Main C", "메인 C"), "desc": t("Build two fleets.", "함대를 두 개 만드세요."), "use": 1, "category": 2, "type": 7, "num": 2, "prev_mission": 501},
        {"id": 601, "title": t("Weekly points", "주간 포인트"), "use": 1, "category": 4, "type": 8002, "num": 100, "item1_id": 104, "item1_num": 10},
        {"id": 701, "title": t("Commander", "사령관"), "desc": t("Name your commander.", "사령관 이름을 정하세요."), "use": 1, "cash": 20, "category": 5, "type": 9, "num": 1},
        {"id": 801, "title": t("Odd category", "기타 분류"), "use": 1, "category": 6, "type": 9}])
    d["mission_dailybonus"] = doc("bonusdatas", "bonusdata", [
        {"day": 1, "item": 101, "image": 1, "desc": t("Day one", "첫째 날"), "crystal": 0},
        {"day": 2, "item": 102, "image": 2, "desc": t("Day two", "둘째 날"), "crystal": 10},
        {"day": 2, "item": 999, "image": 9, "desc": t("Day two again", "둘째 날 중복"), "crystal": 99}])

    # ---- Tutorial sequences: their titles, guide tips, the aide's lines and the reward subtitles ----
    tutorial_titles = [
        (1000, "Appoint a captain", "함장 임명"), (1011, "First battle", "첫 전투"), (1021, "Research", "연구"),
        (1031, "Hire a hero", "영웅 고용"), (1041, "Ships for the preset", "프리셋 함선"), (1042, "Build a fleet", "함대 건조"),
        (1051, "Edit a preset", "프리셋 편집"), (1061, "Second battle", "두 번째 전투"), (1101, "Reinforce", "강화"),
        (1111, "Race war", "종족전"), (1121, "Train a hero", "영웅 훈련"), (1131, "Make a gremlin", "그렘린 제작"),
        (1132, "Hatch a gremlin", "그렘린 부화"), (1133, "Gremlin partner", "그렘린 파트너"), (1211, "Find an island", "섬 탐색"),
        (1212, "Develop an island", "섬 개발"), (1221, "Bounty hunt", "현상금 사냥"), (1311, "Pendants", "펜던트")]
    d["tutorial"]["tutorialdata"]["tutorialinfo"] += [
        {"id": i, "title": t(en, ko), "categ": 1, "type": 1} for i, en, ko in tutorial_titles]
    d["tutorial_guide"]["tutorialguides"]["tutorialguide"] += [
        {"id": 90, "tutorial_id": 1000, "step": 1, "text": t("Choose a fleet without a captain.", "함장이 없는 함대를 고르세요.")},
        {"id": 91, "tutorial_id": 1000, "step": 2, "text": t("The fleet has its captain now.", "이제 함대에 함장이 있습니다.")},
        {"id": 92, "tutorial_id": 1000, "step": 3, "text": t("Captains make fleets stronger.", "함장은 함대를 강하게 만듭니다.")}]
    for group in d["aide_words"]["aide_words"]["heroment"]:
        for side in ("701", "702"):
            group["ments"] += [
                ment(9, "talk", "smile", side + "601", t("Welcome, commander. I will show you around.", "환영합니다, 사령관님. 제가 안내해 드리겠습니다.")),
                ment(9, "talk", "idle", side + "602", t("Every fleet needs a captain. Let us appoint one.", "함대에는 함장이 필요합니다. 임명해 봅시다."))]
    # The fleet building and preset sequences: their guide tips and the aide's line. Tip 219 closes the
    # preset production and the second campaign battle alike.
    d["tutorial_guide"]["tutorialguides"]["tutorialguide"] += [
        {"id": i, "tutorial_id": tid, "step": i, "text": t(en, ko)} for i, tid, en, ko in [
            (160, 1042, "Pick a ship body for the new fleet.", "새 함대의 선체를 고르세요."),
            (161, 1042, "Fit a weapon, armor and an engine.", "무기, 장갑, 엔진을 장착하세요."),
            (162, 1042, "Make the fleet.", "함대를 만드세요."),
            (163, 1042, "Your new fleet is ready.", "새 함대가 준비되었습니다."),
            (164, 1041, "Fill the preset's fleets with ships.", "프리셋 함대를 함선으로 채우세요."),
            (165, 1051, "Edit the preset.", "프리셋을 편집하세요."),
            (166, 1051, "Choose a fleet for the preset.", "프리셋에 넣을 함대를 고르세요."),
            (167, 1051, "This is the preset's combat power.", "프리셋의 전투력입니다."),
            (168, 1051, "More fleets make a stronger preset.", "함대가 많을수록 프리셋이 강해집니다."),
            (169, 1051, "Save the preset.", "프리셋을 저장하세요."),
            (217, 1042, "Give every fleet a captain and parts.", "모든 함대에 함장과 부품을 갖추세요."),
            (219, 1041, "Well done, commander.", "잘하셨습니다, 사령관님.")]]
    for group in d["aide_words"]["aide_words"]["heroment"]:
        for side in ("701", "702"):
            group["ments"] += [
                ment(9, "talk", "idle", side + "608", t("A fleet is built from a body and its parts. Then it joins a preset.",
                                                        "함대는 선체와 부품으로 만듭니다. 그다음 프리셋에 들어갑니다."))]
    tutorial_terms = {"toast_tutorial_%04d" % i: t(en + " complete", ko + " 완료") for i, en, ko in tutorial_titles}
    assert not set(tutorial_terms) & set(TERMS), "tutorial terms are new"
    TERMS.update(tutorial_terms)

    # ---- Science and bounty sequences: their guide tips and the aide's opening lines ----
    d["tutorial_guide"]["tutorialguides"]["tutorialguide"] += [
        {"id": 130, "tutorial_id": 1021, "step": 1, "text": t("Open the weapon technologies.", "무기 기술을 여세요.")},
        {"id": 131, "tutorial_id": 1021, "step": 2, "text": t("Start the research.", "연구를 시작하세요.")},
        {"id": 132, "tutorial_id": 1021, "step": 3, "text": t("Research makes your weapons stronger.", "연구로 무기가 강해집니다.")},
        {"id": 140, "tutorial_id": 1101, "step": 1, "text": t("Choose a building reinforcement.", "건물 강화를 고르세요.")},
        {"id": 141, "tutorial_id": 1101, "step": 2, "text": t("Spend the action points.", "행동력을 사용하세요.")},
        {"id": 142, "tutorial_id": 1101, "step": 3, "text": t("Reinforcements raise your buildings.", "강화로 건물이 좋아집니다.")},
        {"id": 200, "tutorial_id": 1221, "step": 1, "text": t("Choose a wanted target.", "현상 수배 대상을 고르세요.")},
        {"id": 201, "tutorial_id": 1221, "step": 2, "text": t("The bounty is yours.", "현상금을 획득했습니다.")},
        {"id": 202, "tutorial_id": 1221, "step": 3, "text": t("The target escaped. Try again.", "대상이 도망쳤습니다. 다시 도전하세요.")}]
    for group in d["aide_words"]["aide_words"]["heroment"]:
        for side in ("701", "702"):
            group["ments"] += [
                ment(9, "talk", "idle", side + "606", t("Research opens new weapons. Let us start one.", "연구로 새 무기를 엽니다. 시작해 봅시다.")),
                ment(9, "talk", "idle", side + "613", t("Action points can reinforce our buildings.", "행동력으로 건물을 강화할 수 있습니다.")),
                ment(9, "talk", "idle", side + "616", t("Bounty targets pay well. Let us hunt one.", "현상금 대상은 보상이 좋습니다. 사냥해 봅시다."))]
    # The war sequences: the campaign battles and the race war, their guide tips and the aide's lines.
    d["tutorial_guide"]["tutorialguides"]["tutorialguide"] += [
        {"id": tip, "tutorial_id": tid, "step": step, "text": t(en, ko)} for tip, tid, step, en, ko in [
            (210, 1011, 1, "Choose the first chapter.", "첫 번째 챕터를 고르세요."),
            (211, 1011, 2, "Choose the first round.", "첫 번째 라운드를 고르세요."),
            (212, 1011, 3, "These are the fleets of your preset.", "프리셋의 함대들입니다."),
            (213, 1011, 4, "Start the battle.", "전투를 시작하세요."),
            (214, 1011, 5, "You won your first battle.", "첫 전투에서 승리했습니다."),
            (215, 1011, 6, "Campaign rounds give rewards and experience.", "캠페인 라운드는 보상과 경험치를 줍니다."),
            (220, 1061, 1, "Start the battle.", "전투를 시작하세요."),
            (180, 1111, 1, "In the race war the two sides fight over the tiles of one map.", "종족전에서는 두 진영이 한 지도의 타일을 두고 싸웁니다."),
            (181, 1111, 2, "Each won battle adds points for your side on its tile.", "전투에서 이기면 그 타일에 우리 진영의 점수가 쌓입니다."),
            (182, 1111, 6, "Tap a tile in battle to look for an enemy there.", "전투 중인 타일을 눌러 그곳의 적을 찾으세요."),
            (183, 1111, 7, "Choose this enemy.", "이 적을 고르세요."),
            (184, 1111, 8, "Well fought. Your side's score has grown.", "잘 싸웠습니다. 우리 진영의 점수가 올랐습니다."),
            (185, 1111, 3, "The side with more points at the end of a round takes the tile.", "라운드가 끝날 때 점수가 많은 진영이 타일을 차지합니다."),
            (186, 1111, 4, "A held tile passes its bonus to the tiles its arrows point at.", "차지한 타일은 화살표가 가리키는 타일에 보너스를 넘겨줍니다."),
            (187, 1111, 5, "Held tiles also bring their side elements.", "차지한 타일은 그 진영에 원소도 가져다줍니다.")]]
    for group in d["aide_words"]["aide_words"]["heroment"]:
        for side in ("701", "702"):
            group["ments"] += [
                ment(9, "talk", "idle", side + "605", t("Our fleets are ready. Let us fight our first battle.", "함대가 준비되었습니다. 첫 전투를 치러 봅시다.")),
                ment(9, "talk", "idle", side + "609", t("The next campaign battle awaits.", "다음 캠페인 전투가 기다립니다.")),
                ment(9, "talk", "idle", side + "612", t("The race war is on. Let us fight for our side.", "종족전이 열렸습니다. 우리 진영을 위해 싸워 봅시다.")),
                ment(9, "talk", "smile", side + "619", t("You have won the campaign's first rounds, commander.", "캠페인의 첫 라운드들을 이기셨습니다, 사령관님."))]
    # The island sequences: governor, city hall, exploration and colonisation.
    island_terms = {"toast_tutorial_1001": t("Island governor complete", "섬 총독 완료"),
                    "toast_tutorial_1002": t("City hall upgrade complete", "시청 업그레이드 완료")}
    assert not set(island_terms) & set(TERMS), "island tutorial terms are new"
    TERMS.update(island_terms)
    d["tutorial_guide"]["tutorialguides"]["tutorialguide"] += [
        {"id": tip, "tutorial_id": tid, "step": step, "text": t(en, ko)} for tip, tid, step, en, ko in [
            (101, 1001, 1, "Choose an island without a governor.", "총독이 없는 섬을 고르세요."),
            (102, 1001, 2, "Tap the governor slot.", "총독 슬롯을 누르세요."),
            (110, 1002, 1, "These are the island's buildings.", "섬의 건물들입니다."),
            (111, 1002, 2, "Choose the city hall.", "시청을 고르세요."),
            (112, 1002, 3, "Upgrade the city hall.", "시청을 업그레이드하세요."),
            (113, 1002, 4, "The upgrade has started.", "업그레이드가 시작되었습니다."),
            (114, 1002, 5, "Higher buildings produce more.", "건물 레벨이 높을수록 생산량이 늘어납니다."),
            (120, 1211, 1, "Explore quickly with a telescope.", "망원경으로 빠르게 탐색하세요."),
            (121, 1212, 1, "Start colonising the island you found.", "발견한 섬의 개척을 시작하세요."),
            (122, 1212, 2, "Develop the island.", "섬을 개발하세요."),
            (123, 1212, 3, "Confirm the development.", "개발을 확정하세요."),
            (124, 1212, 4, "The island grows with every step.", "섬은 단계마다 성장합니다.")]]
    for group in d["aide_words"]["aide_words"]["heroment"]:
        for side in ("701", "702"):
            group["ments"] += [
                ment(9, "talk", "smile", side + "603", t("Islands work best with a governor.", "섬에는 총독이 있어야 제대로 돌아갑니다.")),
                ment(9, "talk", "idle", side + "604", t("Let us look after your islands.", "섬을 돌보러 가 봅시다.")),
                ment(9, "talk", "smile", side + "618", t("There are more islands out there. Let us find one.", "저 너머에 더 많은 섬이 있습니다. 하나 찾아봅시다."))]
    # The hero, recruitment and gremlin sequences: their guide tips and the aide's lines.
    d["tutorial_guide"]["tutorialguides"]["tutorialguide"] += [
        {"id": 151, "tutorial_id": 1031, "step": 1, "text": t("Recruited heroes join your roster.", "모집한 영웅은 영웅 목록에 합류합니다.")},
        {"id": 170, "tutorial_id": 1121, "step": 1, "text": t("Tap the ability to train it.", "능력을 눌러 훈련하세요.")},
        {"id": 216, "tutorial_id": 1121, "step": 2, "text": t("Trained abilities grow stronger.", "훈련한 능력은 더 강해집니다.")},
        {"id": 171, "tutorial_id": 1133, "step": 1, "text": t("Tap the gremlin slot.", "그렘린 슬롯을 누르세요.")},
        {"id": 172, "tutorial_id": 1133, "step": 2, "text": t("The gremlin now aids this hero.", "이제 그렘린이 이 영웅을 돕습니다.")},
        {"id": 192, "tutorial_id": 1132, "step": 1, "text": t("Your gremlin has hatched.", "그렘린이 부화했습니다.")},
        {"id": 176, "tutorial_id": 1311, "step": 1, "text": t("Tap the pendant slot.", "펜던트 슬롯을 누르세요.")},
        {"id": 177, "tutorial_id": 1311, "step": 2, "text": t("The pendant strengthens the gremlin.", "펜던트가 그렘린을 강화합니다.")}]
    for group in d["aide_words"]["aide_words"]["heroment"]:
        for side in ("701", "702"):
            group["ments"] += [
                ment(9, "talk", "smile", side + "607", t("Let us recruit a new hero.", "새 영웅을 모집해 봅시다.")),
                ment(9, "talk", "idle", side + "610", t("Heroes grow through training.", "영웅은 훈련으로 성장합니다.")),
                ment(9, "talk", "idle", side + "614", t("Gremlins hatch from eggs. Let us make one.", "그렘린은 알에서 태어납니다. 하나 만들어 봅시다.")),
                ment(9, "talk", "smile", side + "615", t("A gremlin can aid a hero.", "그렘린은 영웅을 도울 수 있습니다.")),
                ment(9, "talk", "idle", side + "617", t("Pendants make gremlins stronger.", "펜던트는 그렘린을 강하게 만듭니다."))]
    return d


def write(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, ensure_ascii=False, indent=1)
        f.write("\n")



# Battle replay: the skill-data list, how each hero skill of the sample battles looks (first entry of an
# id wins). 44 is a single strike with a splash, 71 the shield buff on the own fleets; 144 and 171 are
# their advanced forms. The others give every action player a skill: 244 one actor at one target, 344
# one actor at all targets at once, 45 at them one after another, 46 and 47 all own fleets at one target
# (at once, in turn); 72 and 73 are debuffs on one and on every enemy fleet. Effect templates are the battle's placeholder effects (src/battle/WarBattleEffects).
SKILL_DATAS = "data/battle/skill_datas.json"


# The battle skills beyond 44 and 71, each shown by another action player: (id, name, type, rarity, text).
BATTLE_SKILL_NAMES = [
    (144, t("Piercing barrage", "관통 탄막"), 1, 1, t("Strikes one fleet and its neighbours harder.", "한 함대와 주변 함대를 더 강하게 공격한다.")),
    (171, t("Shield dome", "방패 돔"), 2, 2, t("Shields every own fleet.", "모든 아군 함대에 방어막을 친다.")),
    (244, t("Aimed shot", "조준 사격"), 1, 2, t("One heavy shot at one fleet.", "한 함대에 강력한 한 발을 쏜다.")),
    (344, t("Broad volley", "광역 일제 사격"), 1, 3, t("Hits every enemy fleet at once.", "모든 적 함대를 한꺼번에 공격한다.")),
    (45, t("Chain fire", "연쇄 사격"), 1, 0, t("Hits the enemy fleets one after another.", "적 함대를 차례로 공격한다.")),
    (46, t("Converging fire", "집중 포화"), 1, 1, t("Every own fleet fires at one target together.", "모든 아군 함대가 한 목표를 함께 공격한다.")),
    (47, t("Relay fire", "릴레이 사격"), 1, 1, t("The own fleets fire at one target in turn.", "아군 함대가 한 목표를 차례로 공격한다.")),
    (72, t("Rust cloud", "녹 구름"), 2, 0, t("Weakens one enemy fleet.", "적 함대 하나를 약화시킨다.")),
    (73, t("Fog of dread", "공포의 안개"), 2, 1, t("Weakens every enemy fleet.", "모든 적 함대를 약화시킨다.")),
]


def skill_datas():
    def entry(skill_id, rarity, buff, actor, target, actor_vfx, target_vfx, target_loop=False, delay=0.0):
        return {"m_skillId": skill_id, "m_skillRarity": rarity, "m_buffProp": buff, "m_casterId": 0,
                "m_actorSolo": actor[0], "m_actorsSametime": actor[1],
                "m_actorVfxTemplate": actor_vfx, "m_actorVfxPosKind": 0, "m_actorVfxPosLength": 0.0,
                "m_actorVfxDirKind": 0, "m_actorVfxDelay": 0.0, "m_actorVfxLoop": False,
                "m_targetSolo": target[0], "m_targetsSametime": target[1],
                "m_targetVfxTemplate": target_vfx, "m_targetVfxPosKind": 1, "m_targetVfxPosLength": 0.0,
                "m_targetVfxDirKind": 5, "m_targetVfxDelay": delay, "m_targetVfxLoop": target_loop}
    cast, hit, shield = "Battle/Fx/Skill/Cast", "Battle/Fx/Skill/Hit", "Battle/Fx/Skill/Shield"
    return {"skill_datas": [
        entry(44, 0, 0, (True, False), (True, False), cast, hit),
        entry(144, 1, 0, (True, False), (True, False), cast, hit),
        entry(71, 0, 1, (True, False), (False, True), cast, shield),
        entry(171, 1, 1, (True, False), (False, True), cast, shield),
        entry(244, 2, 0, (True, False), (True, False), cast, hit),
        entry(344, 3, 0, (True, False), (False, True), cast, hit),
        entry(45, 0, 0, (True, False), (False, False), cast, hit),
        entry(46, 1, 0, (False, True), (True, False), cast, hit),
        entry(47, 1, 0, (False, False), (True, False), cast, hit),
        entry(72, 0, 2, (True, False), (True, False), cast, hit),
        entry(73, 1, 2, (True, False), (False, True), cast, hit),
    ]}


# Medal exchange (MedalExchangeWindow, MedalExchangeOpenWindow): the three offers, the purchase note and
# the offers' pictured items (the item crate 480 and the resource crate 433; diamonds are item 4001).
TERMS.update({
    "title_medal_exchange": t("Medal exchange", "훈장 교환"),
    "info_medal_exchange": t("Trade race-war medals for supplies.", "전쟁 훈장을 보급품으로 교환하세요."),
    "button_item_exchange": t("Item exchange", "아이템 교환"),
    "msg_item_exchange": t("A hero or items, chosen by luck.", "운에 따라 영웅이나 아이템을 얻습니다."),
    "button_resource_exchange": t("Resource exchange", "자원 교환"),
    "msg_resource_exchange": t("Gold and mineral for your islands.", "섬에 쓸 골드와 광물을 얻습니다."),
    "button_diamond_exchange": t("Diamond exchange", "다이아몬드 교환"),
    "msg_diamond_exchange": t("A handful of diamonds.", "다이아몬드 한 줌을 얻습니다."),
    "popup_msg_medal": t("Exchange 200 medals for this offer?", "훈장 200개로 교환할까요?"),
})
# The items a quick exploration of the island discovery spends (the discover window's telescope, map and radar).
ISLAND_EXPLORE_ITEMS = [
    {"id": 405, "name": t("Compass", "나침반"), "desc": t("Takes an hour off an exploration.", "탐사 시간을 1시간 줄입니다."), "type": 4},
    {"id": 406, "name": t("Spyglass", "망원경"), "desc": t("Takes three hours off an exploration.", "탐사 시간을 3시간 줄입니다."), "type": 4},
    {"id": 407, "name": t("Sea chart", "해도"), "desc": t("Ends an exploration at once.", "탐사를 즉시 끝냅니다."), "type": 4},
]
MEDAL_EXCHANGE_ITEMS = [
    {"id": 480, "name": t("Item crate", "아이템 상자"), "desc": t("What the medal exchange hands out.", "훈장 교환에서 받는 상자."), "type": 4},
    {"id": 433, "name": t("Resource crate", "자원 상자"), "desc": t("Gold and mineral, packed.", "포장된 골드와 광물."), "type": 4},
]
# The battle result window and its panels.
TERMS.update({
    "title_result_win": t("Victory", "승리"),
    "title_result_lose": t("Defeat", "패배"),
    "war_result_our_damage": t("Our fleet", "아군 함대"),
    "war_result_enemy_damage": t("Enemy fleet", "적 함대"),
    "war_result_damage": t("Ships lost", "잃은 함선"),
    "button_reward_again": t("Draw again", "한 번 더"),
    "info_raid_alert": t("WARNING: a raid boss has appeared!", "경고: 레이드 보스가 나타났습니다!"),
    "wbr_ship_left": t("Ships left", "남은 함선"),
    "wbr_hero_max": t("MAX", "최대"),
    "wbr_level_up": t("Level up!", "레벨 업!"),
    "wbr_exp_title": t("Fleet report", "함대 보고"),
    "wbr_random_title": t("Pick a card", "카드를 고르세요"),
    "wbr_gain": t("Gained", "획득"),
})
# The race war: schedule panel, map, enemy choice, battle records, ranking and the season result.
TERMS.update({
    "button_battlerecord": t("Battle record", "전투 기록"),
    "button_revenge": t("Revenge", "복수"),
    "info_atkrecord": t("Attacks", "공격 기록"),
    "info_defrecord": t("Defences", "방어 기록"),
    "info_outofrank": t("Outside the ranking: medals by points", "순위 밖: 점수에 따른 메달"),
    "info_rank_afterwar": t("Medals by rank when the round ends", "라운드 종료 시 순위별 메달"),
    "info_result_rank": t("Rank {0}", "{0}위"),
    "info_war_calculating": t("Counting", "집계 중"),
    "info_war_guide1": t("Tiles in battle glow red: tap one to look for an enemy there.", "전투 중인 타일은 붉게 빛납니다. 눌러서 그곳의 적을 찾으세요."),
    "info_war_guide2": t("Each won battle adds points to your side on that tile.", "전투에서 이기면 그 타일에 우리 진영의 점수가 쌓입니다."),
    "info_war_guide3": t("A side that holds a tile gains its element and bonus.", "타일을 차지한 진영은 그 원소와 보너스를 얻습니다."),
    "info_war_guide4": t("Arrows show which tiles pass their bonus on.", "화살표는 보너스를 넘겨주는 타일을 가리킵니다."),
    "info_war_mypoint": t("My points", "내 점수"),
    "info_war_reward": t("Season rewards", "시즌 보상"),
    "info_war_reward_info": t("Rewards of the season's end", "시즌 종료 보상"),
    "msg_notmined": t("Not mined", "미채굴"),
    "msg_war_defeat": t("Defeated by {0}", "{0}에게 패배"),
    "msg_war_reward": t("The medals go to your empire.", "메달이 제국에 지급됩니다."),
    "msg_war_victory": t("Victory over {0}", "{0}에게 승리"),
    "popup_desc_battle_base": t("hubs", "거점"),
    "popup_desc_battle_winning": t("Leading on", "우세 지역"),
    "popup_desc_medal_reward": t("The top ranks earn medals.", "상위 순위는 메달을 받습니다."),
    "popup_desc_report_record": t("Your recent race battles", "최근 진영전 전투"),
    "popup_info_medal": t("Medals", "메달"),
    "popup_info_warrecord": t("Round records", "라운드 기록"),
    "popup_msg_enemy_choice": t("Choose an enemy", "적을 선택하세요"),
    "popup_msg_revenge": t("Take revenge on this attacker?", "이 공격자에게 복수할까요?"),
    "popup_replay": t("Watch the battle with {0}?", "{0}와의 전투를 다시 볼까요?"),
    "popup_sub_currentrank": t("Current rank", "현재 순위"),
    "popup_sub_report_defender": t("Defender", "방어자"),
    "popup_sub_report_lv": t("Lv", "레벨"),
    "popup_sub_report_time": t("Time", "시간"),
    "toast_get_gold": t("Gold gain", "골드 획득"),
    "war_point_bonus": t("Side bonus", "진영 보너스"),
})


def main():
    check_terms_defined_once()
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
    # The technology tree's grid is a data asset of its own.
    write(os.path.join("content", TECHNOLOGY_GRID), technology_grid())
    entries.append({"address": TECHNOLOGY_GRID[:-len(".json")], "file": TECHNOLOGY_GRID, "kind": "json", "labels": ["Data"]})
    # So are the navigator's slot graphs.
    write(os.path.join("content", NAVIGATOR_GRAPHS), navigator_graphs())
    entries.append({"address": NAVIGATOR_GRAPHS[:-len(".json")], "file": NAVIGATOR_GRAPHS, "kind": "json", "labels": ["Data"]})
    # The opening battle is a text asset the battle scene reads itself.
    write(os.path.join("content", PROLOGUE_BATTLE), prologue_battle())
    entries.append({"address": PROLOGUE_BATTLE[:-len(".json")], "file": PROLOGUE_BATTLE, "kind": "text", "labels": ["Data"]})
    # And the battle's skill-data list and its cut-in settings.
    write(os.path.join("content", SKILL_DATAS), skill_datas())
    entries.append({"address": SKILL_DATAS[:-len(".json")], "file": SKILL_DATAS, "kind": "json", "labels": ["Data"]})
    write(os.path.join("content", WAR_BATTLE_CASTERS), war_battle_casters())
    entries.append({"address": WAR_BATTLE_CASTERS[:-len(".json")], "file": WAR_BATTLE_CASTERS, "kind": "json", "labels": ["Data"]})
    # And the fleet weapons' settings.
    write(os.path.join("content", FLEET_WEAPONS), fleet_weapons())
    entries.append({"address": FLEET_WEAPONS[:-len(".json")], "file": FLEET_WEAPONS, "kind": "json", "labels": ["Data"]})
    others = [e for e in catalog.get("assets", [])
              if not e.get("address", "").startswith("Table/")
              and e.get("file") not in (TECHNOLOGY_GRID, NAVIGATOR_GRAPHS, PROLOGUE_BATTLE, SKILL_DATAS, WAR_BATTLE_CASTERS, FLEET_WEAPONS)]
    # Sorted by address, so either generator leaves the same file.
    catalog["assets"] = sorted(others + entries, key=lambda e: e.get("address", ""))
    with open(catalog_path, "w", encoding="utf-8") as f:
        json.dump(catalog, f, ensure_ascii=False, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()

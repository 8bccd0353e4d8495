/*
 * Keeps one list of names and numbers and expands it twice: here into the enum, and in
 * HttpRequestKind.cpp into the table of names that ToString indexes by number. The enum and the
 * texts therefore come from the same rows and change together. The helper class sorts a kind by
 * its numeric range alone, and HttpDownloadFactory::Create uses those answers to choose a reply
 * parser, testing for login first, then for multi-query, and taking the single-call parser for the
 * rest. The position of a row matters as much as its number, since the name table follows the
 * order of the rows.
 */
#pragma once
// The number of every server call. It picks the request builder (login forms for 1 to 11, GraphQL for the
// rest) and the reply parser, and names the call in parse failure texts. Several call classes may share a
// value; some values belong to no call.
#include <string_view>

// Name and number of every member, in order.
#define NORVIK_HTTP_REQUEST_KINDS(X) \
    X(Login_Start, 0) \
    X(Login_Register, 1) \
    X(Login_GuestLogin, 2) \
    X(Login_EmailJoin, 3) \
    X(Login_EmailLogin, 4) \
    X(Login_EmailRegister, 5) \
    X(Login_SnsRegister, 6) \
    X(Login_SnsLogin, 7) \
    X(Login_QuickLogin, 8) \
    X(Login_RefreshToken, 9) \
    X(Login_RegisterStatus, 10) \
    X(Login_SnsUnregister, 11) \
    X(Login_End, 12) \
    X(Multi_Query_Full, 13) \
    X(Multi_Query_Custom, 14) \
    X(Event_Multi_Query, 15) \
    X(Empire_SelectChannel, 16) \
    X(Empire_Create, 17) \
    X(Empire_Info, 18) \
    X(Empire_InfoRaw, 19) \
    X(Empire_Hero_SetDefault, 20) \
    X(Empire_Title_InfoList, 21) \
    X(Empire_Title_SetDefault, 22) \
    X(Empire_AddBuff, 23) \
    X(Empire_Profile, 24) \
    X(Empire_RankByCount, 25) \
    X(Empire_RankByPage, 26) \
    X(Empire_Reset, 27) \
    X(Notice_List, 28) \
    X(DropEvent_List, 29) \
    X(DropEvent_ExchangeProduct, 30) \
    X(Island_InfoList, 31) \
    X(Island_Info, 32) \
    X(Island_Develop_Start, 33) \
    X(Island_Develop_Up, 34) \
    X(Island_Develop_GiveUp, 35) \
    X(Island_Explore_Start, 36) \
    X(Island_Explore_End, 37) \
    X(Island_Found_Choice, 38) \
    X(Island_Sell, 39) \
    X(Island_Inspect, 40) \
    X(Island_TakeResourceAll, 41) \
    X(Island_Building_Upgrade, 42) \
    X(Island_Cost_Development, 43) \
    X(Island_Cost_Building_Upgrade, 44) \
    X(Island_Cost_Sell, 45) \
    X(Hero_InfoList, 46) \
    X(Hero_Info, 47) \
    X(Hero_Invite, 48) \
    X(Hero_DismissFrom_Island, 49) \
    X(Hero_DismissFrom_Fleet, 50) \
    X(Hero_AssignTo_Island, 51) \
    X(Hero_AssignTo_Fleet, 52) \
    X(Hero_Fire, 53) \
    X(Hero_FireList, 54) \
    X(Hero_Recruit_FreeInfo, 55) \
    X(Hero_Ability_Upgrade, 56) \
    X(Hero_Skill_Info, 57) \
    X(Hero_Skill_Upgrade, 58) \
    X(Hero_Skill_ChangeToAdv, 59) \
    X(Hero_Leader_Upgrade, 60) \
    X(Hero_Limit_Info, 61) \
    X(Hero_IncreaseLimit, 62) \
    X(Hero_CollectionList, 63) \
    X(Hero_Cost_SkillUpgrade, 64) \
    X(Hero_Cost_AbilityUpgrade, 65) \
    X(Hero_Cost_ChangeToAdv, 66) \
    X(Hero_Locked_Selll, 67) \
    X(Gremlin_List, 68) \
    X(Gremlin_Release, 69) \
    X(Gremlin_AssignTo_Hero, 70) \
    X(Gremlin_ReleaseFrom_Hero, 71) \
    X(Gremlin_Make_Info, 72) \
    X(Gremlin_Make_Start, 73) \
    X(Gremlin_Make_Cancel, 74) \
    X(Gremlin_Make_End, 75) \
    X(Gremlin_Make_Quick, 76) \
    X(Gremlin_Part_Destroy, 77) \
    X(Gremlin_Part_Upgrade, 78) \
    X(Gremlin_LimitExtend, 79) \
    X(Gremlin_Limit_Info, 80) \
    X(Gremlin_MergeItem, 81) \
    X(Gremlin_Dumpitem, 82) \
    X(Pendant_List, 83) \
    X(Pendant_Detail, 84) \
    X(Pendant_Destroy, 85) \
    X(Pendant_AssignTo_Gremlin, 86) \
    X(Pendant_ReleaseFrom_Gremlin, 87) \
    X(Fleet_List, 88) \
    X(Fleet_Activate, 89) \
    X(Fleet_Disband, 90) \
    X(Fleet_ProduceShips, 91) \
    X(Fleet_EquipDevice, 92) \
    X(Fleet_UpgradeBody, 93) \
    X(Fleet_Cost_ProduceShip, 94) \
    X(Fleet_Cost_UpgradeBody, 95) \
    X(Fleet_IncreaseLimit, 96) \
    X(Fleet_ProduceFullFleets, 97) \
    X(Fleet_Formation_Save, 98) \
    X(Fleet_Formation_Info, 99) \
    X(Fleet_Formation_Arrange, 100) \
    X(Fleet_Preset_List, 101) \
    X(Fleet_Preset_Update, 102) \
    X(Fleet_Preset_DefaultSlot, 103) \
    X(Fleet_Preset_ChangeName, 104) \
    X(Fleet_Preset_IncreaseLimit, 105) \
    X(Fleet_Preset_Cost_CreateShipToMax, 106) \
    X(Fleet_Preset_CreateShipToMax, 107) \
    X(Fleet_Preset_CreateAndDisbandShip, 108) \
    X(Science_Technology_List, 109) \
    X(Science_Technology_Part_List, 110) \
    X(Science_Technology_Upgrade, 111) \
    X(Science_Reinforce_List, 112) \
    X(Science_Reinforce_Part_List, 113) \
    X(Science_Reinforce_Upgrade_ByNum, 114) \
    X(Hyper_Info, 115) \
    X(Hyper_Build_Start, 116) \
    X(Hyper_Build_Finish, 117) \
    X(Hyper_Research_Start, 118) \
    X(Hyper_Research_Info, 119) \
    X(Hyper_Research_Finish, 120) \
    X(Hyper_Tech_Info, 121) \
    X(Hyper_Tech_Research, 122) \
    X(Hyper_Tech_Upgrade, 123) \
    X(Market_List_All, 124) \
    X(Market_List_Package, 125) \
    X(Market_List_Diamond, 126) \
    X(Market_List_LD, 127) \
    X(Market_List_Product, 128) \
    X(Market_Buy_ItemByDiamond, 129) \
    X(Market_Buy_ItemByCash, 130) \
    X(Market_Buy_Shop_ConsumeItem, 131) \
    X(Market_Buy_Shop_SubscribeItem, 132) \
    X(Market_Buy_ItemByMedal, 133) \
    X(Market_Buy_Element_ToCash, 134) \
    X(Market_Buy_Shop_Price, 135) \
    X(Market_Buy_Starter, 136) \
    X(Market_Exchange_Warpoint, 137) \
    X(Market_Buy_Special_Info, 138) \
    X(Market_Buy_Special, 139) \
    X(Market_LD_Shop_Info, 140) \
    X(Market_LD_Shop_Refresh, 141) \
    X(Market_LD_Shop_Buy, 142) \
    X(Market_LD_Chip_Extract, 143) \
    X(Market_LD_Train_Exchange, 144) \
    X(Market_Buy_Dark, 145) \
    X(Inven_ItemList, 146) \
    X(Inven_UseItem, 147) \
    X(WarBattle_Situation, 148) \
    X(WarBattle_ChangePreset, 149) \
    X(WarBattle_Enemy, 150) \
    X(WarBattle_Revenge, 151) \
    X(WarBattle_Replay, 152) \
    X(WarRace_Info, 153) \
    X(WarRace_Join, 154) \
    X(WarRace_TotalInformation, 155) \
    X(WarRace_Record_List, 156) \
    X(WarRace_RankList, 157) \
    X(WarRace_MapInfo, 158) \
    X(WarRace_EnemyInfoList, 159) \
    X(WarRace_BattleHistory, 160) \
    X(WarRace_Progress, 161) \
    X(WarRace_CurrentStatus, 162) \
    X(WarRace_OffLineReport, 163) \
    X(WarCampaign_Info, 164) \
    X(WarCampaign_Battle_Npc, 165) \
    X(WarCampaign_MoreGainRewardItem, 166) \
    X(WarBounty_Info, 167) \
    X(WarBounty_Start, 168) \
    X(WarBounty_RefreshNPC, 169) \
    X(WarBounty_BattleNPC, 170) \
    X(WarBounty_Next, 171) \
    X(WarBounty_End, 172) \
    X(WarRaid_Join, 173) \
    X(WarRaid_GiveUp, 174) \
    X(WarRaid_Request, 175) \
    X(WarRaid_InfoList, 176) \
    X(WarRaid_BattleNPC, 177) \
    X(MissionDaily_InfoList, 178) \
    X(MissionDaily_GetReward, 179) \
    X(MissionWeekly_InfoList, 180) \
    X(MissionWeekly_GetReward, 181) \
    X(MissionMain_InfoList, 182) \
    X(MissionMain_GetReward, 183) \
    X(MissionCommander_InfoList, 184) \
    X(MissionCommander_GetReward, 185) \
    X(GiftBox_List, 186) \
    X(GiftBox_GetItem, 187) \
    X(Friend_List, 188) \
    X(Friend_Info, 189) \
    X(Friend_Request, 190) \
    X(Friend_Accept, 191) \
    X(Friend_Reject, 192) \
    X(Friend_Delete, 193) \
    X(Friend_SendHeart, 194) \
    X(Friend_SendHeartAll, 195) \
    X(Friend_Search, 196) \
    X(Friend_ReceiveHeart, 197) \
    X(Friend_BanList, 198) \
    X(Friend_BanAdd, 199) \
    X(Friend_BanRemove, 200) \
    X(Tutorial_List, 201) \
    X(Tutorial_Start, 202) \
    X(Tutorial_End, 203) \
    X(Tutorial_Init, 204) \
    X(Tutorial_GetReward, 205) \
    X(Chat_ShareBattle, 206) \
    X(Event_List, 207) \
    X(Event_MonthlyAttendanceList, 208) \
    X(Event_SubscriptionInfoLIst, 209) \
    X(Event_WeeklyAttendanceList, 210) \
    X(Event_MainCall, 211) \
    X(Dev_Test_Free_Item, 212) \
    X(Dev_Test_Add_Cash, 213) \
    X(Dev_Test_Hamster, 214) \
    X(Dev_Test_GiftSend, 215) \
    X(Tutorial_Hero_Ability_Upgrade, 216) \
    X(Tutorial_Gremlin_Make_End, 217) \
    X(Tutorial_Island_Develop_Complete, 218) \
    X(Tutorial_Island_Explore_Start, 219)

namespace Norvik {

// The underlying type is fixed as int, so a number outside the list can be held in this type and
// cast back unchanged; ToString relies on that to print such a value as digits. The rows must run
// upward from 0 without gaps or repeats. The compiler accepts a repeated number as a second name
// for the same value, and it accepts a gap too, but the name table takes no notice of the numbers:
// leave out 39 and the row numbered 40 lands in slot 39, so that every later kind prints its
// neighbour's name.
enum class HttpRequestKind : int {
// Turns one row into one enumerator with an explicit value: X(Island_Sell, 39) becomes
// "Island_Sell = 39,". The comma after the last row is legal in an enum. The helper macro has to
// be defined before the list is expanded, and it is removed straight afterwards so that its name
// does not leak into files that include this header.
#define NORVIK_KIND_MEMBER(name, value) name = value,
    // The list takes the macro to apply as its argument, which is what lets the .cpp pass a
    // different one that turns the same row into the string "Island_Sell".
    NORVIK_HTTP_REQUEST_KINDS(NORVIK_KIND_MEMBER)
#undef NORVIK_KIND_MEMBER
};

// Static helpers without state of their own. A view from ToString points at constant text for a
// listed kind and can be kept. For an unlisted one it points at a buffer that belongs to the
// calling thread and is overwritten by that thread's next unlisted kind, so copy the text if it
// must outlast that call.
class HttpRequestKindUtil {
public:
    // Only the lower bound of the check in ToString. It is not subtracted from the index, so the
    // table has to start at number 0 whatever this says.
    static constexpr int kFirst = 0;
    // Must equal the number of the last row, since the name table is declared with kLast + 1
    // entries, here 220. Adding row 220 without raising this gives the array too many initializers
    // and stops the build. Raising it without adding a row does compile, and leaves an empty name
    // at the end.
    static constexpr int kLast = 219;

    // The login form calls: 1 to 11. 0 and 12 are ordinary values that no call uses.
    static bool VerifyLogin(HttpRequestKind kind) {
        const int n = static_cast<int>(kind);
        // Login_SnsUnregister (11) is the last to pass and Login_End (12) fails. A yes selects the
        // parser that looks under "data.login" and also the login limit on the number of values in
        // a reply. A new login call numbered 220 would get neither unless this range were changed.
        return n >= 1 && n <= 11;
    }
    // Multi-query replies: 13 to 15.
    static bool IsMultiQuery(HttpRequestKind kind) {
        const int n = static_cast<int>(kind);
        // A yes selects the parser that checks the status of each requested method and hands on
        // the whole "data" object as the payload. Event_Multi_Query (15) passes, while
        // Empire_SelectChannel (16) is read as a single call.
        return n >= 13 && n <= 15;
    }
    // The member's name ("Island_Sell"), or its number as text for a value outside the list.
    static std::string_view ToString(HttpRequestKind kind);
};

} // namespace Norvik

#pragma once
// Numbers of the game's content that the client tests by value: item ids with a meaning of their own,
// the mailbox content types and the reward status codes of replies.
namespace Norvik {

struct GameConstant {
    // Tutorial steps that add their id to the server calls they drive.
    static constexpr long long TUTORIAL_ID_Hero_AssignTo_Fleet = 1000;
    static constexpr long long TUTORIAL_ID_Hero_AssignTo_Island = 1001;
    static constexpr long long TUTORIAL_ID_HeroInvite = 1031;
    static constexpr long long TUTORIAL_ID_Hero_Ability_Upgrade = 1121;

    // The whisper history file keeps this many records of at most this many whole days.
    static constexpr int CHAT_FILE_CAPACITY = 200;
    static constexpr int CHAT_WHISPER_STORAGE_DAYS = 30;

    // Items.
    static constexpr int ITEM_ID_MISSION_DAY_POINT = 103;
    static constexpr int ITEM_ID_MISSION_WEEKLY_POINT = 104;
    static constexpr int ITEM_ID_HERO_RECRUIT_TICKER_NORMAL = 506;
    static constexpr int ITEM_ID_HERO_RECRUIT_TICKER_ADV = 507;
    static constexpr int ITEM_ID_HERO_RECRUIT_TICKER_SPECIAL = 508;
    static constexpr int ITEM_ID_HERO_RECRUIT_TICKER_HEART = 509;
    static constexpr int ITEM_ID_BOOSTER_Experience = 603;
    static constexpr int ITEM_ID_BOOSTER_Contribution = 604;
    static constexpr int ITEM_ID_BOOSTER_Attack = 605;
    static constexpr int ITEM_ID_BOOSTER_Durability = 606;
    static constexpr int ITEM_ID_DIAMOND = 4001;
    static constexpr int ITEM_ID_GOLD = 5001;
    static constexpr int ITEM_ID_MINERAL = 6001;
    static constexpr int ITEM_ID_RARE_Fyrite = 7101;
    static constexpr int ITEM_ID_RARE_Crimsonite = 7201;
    static constexpr int ITEM_ID_RARE_Razulite = 7301;
    static constexpr int ITEM_ID_SOUL_LIGHT = 7401;

    // Mailbox content types.
    static constexpr int GIFTBOX_TYPE_USER = 200;
    static constexpr int GIFTBOX_TYPE_MANAGER = 201;
    static constexpr int GIFTBOX_TYPE_TITLE = 202;
    static constexpr int GIFTBOX_TYPE_ATTENDANCE = 203;
    static constexpr int GIFTBOX_TYPE_EVENT_1 = 221;
    static constexpr int GIFTBOX_TYPE_PURCHASE = 271;
    static constexpr int GIFTBOX_TYPE_SUB_ATTENDANCE = 272;
    static constexpr int GIFTBOX_TYPE_RAID_REQUEST = 301;
    static constexpr int GIFTBOX_TYPE_RAID_FAIL = 302;
    static constexpr int GIFTBOX_TYPE_RAID_SUCCESS_BASIC = 303;
    static constexpr int GIFTBOX_TYPE_RAID_SUCCESS_TOP1 = 304;
    static constexpr int GIFTBOX_TYPE_RAID_SUCCESS_OWNER = 305;

    // Reward status codes: only a direct hand-out lists what was given.
    static constexpr int RTCODE_REWARD_DIRECT = 5001;
    static constexpr int RTCODE_REWARD_GIFTBOX = 5002;
    static constexpr int RECODE_REWARD_ALREADY_GIVE = 5003;
    static constexpr int RECODE_REWARD_NOT_HAVE = 5004;
};

} // namespace Norvik

/*
 * Covers the stores for a player's contacts: friend lists, online presence, the block list, the
 * ranking, empire profiles and the social login broadcast. Friend records are shared pointers that
 * several lists may hold at once, so some checks compare the object itself and others just the
 * name. Lists wrap their entries in observable holders, which lets the tests count notifications
 * as well as read values. The fixture resets the singletons around each test and owns a test world
 * whose clock the ranking test moves forward by hand.
 */
#include "player/PlayerEmpireProfile.h"
#include "player/PlayerFriend.h"
#include "player/PlayerFriendBan.h"
#include "player/PlayerInfoJson.h"
#include "player/PlayerRank.h"
#include "player/PlayerSocial.h"
#include "player/PlayerTitle.h"

#include "PlayerTableDoc.h"

#include "core/SingletonRegistry.h"
#include "data/LevelTables.h"

#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Norvik;
using namespace Norvik::Player;
using Kind = Norvik::Player::PlayerFriendListKind;

namespace {

// Builds a loose record that belongs to no list. Two calls with the same name give distinct
// objects, which is how the tests tell matching by name from matching by pointer.
PlayerFriend::InfoPtr Friend(std::string name, std::string status = "") {
    auto info = std::make_shared<PlayerFriendInfo>();
    info->name = std::move(name);
    info->status = std::move(status);
    return info;
}

struct PlayerFriendTest : ::testing::Test {
    // As a member, the world is built before the constructor body and destroyed after the
    // destructor body, so both resets run while it exists.
    engine::testing::TestWorld world;

    PlayerFriendTest() { SingletonRegistry::ResetAllForTests(); }
    ~PlayerFriendTest() override { SingletonRegistry::ResetAllForTests(); }

    PlayerFriend& Friends() { return PlayerFriend::Instance(); }
};

TEST_F(PlayerFriendTest, AcceptedRequestIsTheSameRecordInBothLists) {
    auto& friends = Friends();
    auto request = Friend("Vala");
    friends.AddInfo(Kind::Recieve, request);
    PlayerFriend::InfoPtr received;
    ASSERT_TRUE(friends.FindInfoByFriendName(Kind::Recieve, "Vala", received));
    // Accepting adds the very pointer found in the received list; a copy would break the link that
    // the later checks rely on.
    friends.AddInfo(Kind::Own, received);

    PlayerFriend::InfoPtr own;
    ASSERT_TRUE(friends.FindInfoByFriendName(Kind::Own, "Vala", own));
    own->status = "F";
    own->send_heart = 1;
    EXPECT_EQ(request->status, "F") << "a change through one list shows in the other";
    EXPECT_TRUE(PlayerFriendDto(request).CanSendHeart());

    // Removal drops the entry from the named list alone, and the record lives on through the other
    // one.
    friends.RemoveByFriendName(Kind::Recieve, "Vala");
    EXPECT_FALSE(friends.ExistsName(Kind::Recieve, "Vala"));
    EXPECT_TRUE(friends.ExistsInfo(Kind::Own, request));
}

TEST_F(PlayerFriendTest, UpdateByNameReplacesTheEntryOrAppends) {
    auto& friends = Friends();
    auto first = Friend("Vala");
    friends.AddInfo(Kind::Own, first);
    friends.AddInfo(Kind::Own, Friend("Ors"));
    PlayerFriend::RxInfoPtr entry;
    ASSERT_TRUE(friends.FindRxInfoByFriendName(Kind::Own, "Vala", entry));
    int notified = 0;
    // The subscription sits on the holder, not on the record. It keeps firing after the record is
    // swapped, which shows that the update reuses the holder.
    auto sub = entry->SubscribeChanges([&](const auto&) { ++notified; });

    auto replacement = Friend("Vala", "F");
    friends.UpdateInfoIfNotExitThenCreate(Kind::Own, replacement, false);
    EXPECT_EQ(entry->Value(), replacement);
    EXPECT_EQ(notified, 1);
    // True means that the name was found, not that listeners were told. With the same object and
    // no force, the call succeeds silently.
    EXPECT_TRUE(friends.UpdateInfo(Kind::Own, replacement, false));
    EXPECT_EQ(notified, 1) << "the same object without force is silent";
    EXPECT_TRUE(friends.UpdateInfo(Kind::Own, replacement, true));
    EXPECT_EQ(notified, 2);
    // Unlike the create variant used for "Kell", a plain update reports false for an unknown name.
    EXPECT_FALSE(friends.UpdateInfo(Kind::Own, Friend("Nobody"), true));

    // A new name goes to the end, while the replaced "Vala" kept its place at index 0.
    friends.UpdateInfoIfNotExitThenCreate(Kind::Own, Friend("Kell"), false);
    EXPECT_EQ(friends.GetUserNameList(Kind::Own), (std::vector<std::string>{"Vala", "Ors", "Kell"}));
    // The argument is a fresh object, so the index is found by name.
    EXPECT_EQ(friends.FindIndexInfo(Kind::Own, Friend("Ors")), 1);
    EXPECT_EQ(friends.FindIndexInfo(Kind::Own, Friend("Zed")), -1);

    EXPECT_EQ(&friends.GetRxInfoCollection(static_cast<Kind>(7)), friends.RxOwnInfoList.get()) << "an unknown kind is the Own list";
    // The fallback applies to clearing too: a kind outside the enum empties the Own list.
    friends.Clear(static_cast<Kind>(7));
    EXPECT_TRUE(friends.GetInfoList(Kind::Own).empty());
}

TEST_F(PlayerFriendTest, PresenceHoldsEachNameInOneListAndAnnouncesChanges) {
    auto& friends = Friends();
    std::vector<std::string> events;
    auto on = friends.Evt_OnlineUser.Subscribe([&](const std::string& n) { events.push_back("+" + n); });
    auto off = friends.Evt_OfflineUser.Subscribe([&](const std::string& n) { events.push_back("-" + n); });
    // Repeating a state is silent, and switching removes the name from the opposite list before or
    // as it joins the new one. Four calls for "x" therefore leave two events, "+x" and "-x".
    friends.AddOnline("x");
    friends.AddOnline("x");
    friends.AddOffline("x");
    friends.AddOffline("x");
    friends.AddOnline("y");
    EXPECT_EQ(events, (std::vector<std::string>{"+x", "-x", "+y"}));
    EXPECT_EQ(friends.OnlineUser, (std::vector<std::string>{"y"}));
    EXPECT_EQ(friends.OfflineUser, (std::vector<std::string>{"x"}));

    friends.AddInfo(Kind::Own, Friend("x"));
    friends.AddInfo(Kind::Own, Friend("y"));
    // The result is the part of the Own list whose names are online; "x" is a friend too but has
    // gone offline.
    auto online = friends.GetInfoListInOnline();
    ASSERT_EQ(online.size(), 1u);
    EXPECT_EQ(online[0]->name, "y");
    friends.ClearOnlineAndOffline();
    EXPECT_FALSE(friends.ExistsOnline("y"));
}

TEST_F(PlayerFriendTest, InviteIsOfferedUnlessARequestIsOut) {
    auto& friends = Friends();
    auto recommended = Friend("Vala", "A");
    friends.AddInfo(Kind::Recommand, recommended);
    EXPECT_TRUE(PlayerFriendDto(recommended).CanInvite());
    // Being in the Send list is enough to withdraw the offer. The record itself is unchanged and
    // still has status "A".
    friends.AddInfo(Kind::Send, recommended);
    EXPECT_FALSE(PlayerFriendDto(recommended).CanInvite()) << "whatever its status letter";
}

TEST_F(PlayerFriendTest, FriendIdIsAStableHashOfTheName) {
    EXPECT_EQ(Friend("Vala")->GetId(), Friend("Vala")->GetId());
    EXPECT_NE(Friend("Vala")->GetId(), Friend("Valb")->GetId());
    // An empty name leaves the hash at its 32-bit starting value, which is above the signed
    // maximum, so the id is negative. Ids must not be assumed to be positive.
    EXPECT_EQ(PlayerFriendInfo::HashName(""), static_cast<std::int32_t>(2166136261u)) << "FNV-1a: fixed across runs";
}

TEST_F(PlayerFriendTest, FriendListMapsWithMissingAndNullMembers) {
    auto json = engine::json::Parse(R"([{"name": "Vala", "level": 12, "hero_img_id": null, "recent_time": 7200000000,
                                         "send_heart": 1, "status": "F"}, {"level": 3}])");
    ASSERT_TRUE(json);
    auto infos = MakeInfoListFromJson<PlayerFriendInfo>(*json, "friend");
    ASSERT_EQ(infos.size(), 2u);
    // 7200000000 does not fit in 32 bits, so a narrower field would lose the time.
    EXPECT_EQ(infos[0]->recent_time, 7200000000) << "64-bit milliseconds";
    EXPECT_EQ(infos[0]->hero_img_id, 0);
    EXPECT_EQ(infos[0]->receive_heart, 0);
    EXPECT_EQ(infos[1]->name, "");
}

TEST_F(PlayerFriendTest, BlockListIsKeyedByName) {
    auto& bans = PlayerFriendBan::Instance();
    auto vala = std::make_shared<PlayerFriendBanInfo>();
    vala->name = "Vala";
    bans.AddInfoIfNotExit(vala);
    // This is a copy with its own address, and it is still turned away because the name is already
    // listed.
    bans.AddInfoIfNotExit(std::make_shared<PlayerFriendBanInfo>(*vala));
    EXPECT_EQ(bans.GetUserNameList(), (std::vector<std::string>{"Vala"}));
    EXPECT_TRUE(bans.ExistsName("Vala"));
    EXPECT_FALSE(bans.RemoveByName("Ors"));
    EXPECT_TRUE(bans.RemoveByName("Vala"));
    EXPECT_EQ(bans.FindIndexInfo("Vala"), -1);
}

TEST_F(PlayerFriendTest, RankingReloadsAfterTwoWholeHours) {
    auto& rank = PlayerRank::Instance();
    EXPECT_TRUE(rank.NeedLoad());
    rank.Clear();
    EXPECT_TRUE(rank.NeedLoad()) << "an empty reply adds no entry";
    // From the first entry on, the age of the load decides, as the list is no longer empty.
    rank.AddInfo(std::make_shared<PlayerRankInfo>());
    struct Case {
        const char* name;
        double secondsLater;
        bool needLoad;
    };
    // Elapsed time counted from the load; the hours of the whole span decide, so a day later is stale too.
    const Case cases[] = {{"just loaded", 0, false},
                          {"1 h 59 min", 1 * 3600 + 59 * 60, false},
                          {"2 h 5 min", 2 * 3600 + 5 * 60, true},
                          {"1 day 1 hour", 25 * 3600, true}};
    double advanced = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases give seconds since the load, but the clock takes steps, so the part already
        // advanced is subtracted: 7140 first, then 7500 - 7140 = 360, then 90000 - 7500 = 82500.
        // The cases must stay in ascending order for the steps to be positive.
        world.clock().Advance(c.secondsLater - advanced);
        advanced = c.secondsLater;
        EXPECT_EQ(rank.NeedLoad(), c.needLoad);
    }
    rank.Clear();
    EXPECT_EQ(rank.Count(), 0);
    EXPECT_TRUE(rank.NeedLoad()) << "clearing keeps the load time";
}

TEST_F(PlayerFriendTest, ProfileShowsItsTitleOnlyWhenTheTitleStoreKnowsTheType) {
    ASSERT_TRUE(TitleTable::Instance().ApplyDocument(fixture::TableDoc(R"({"title_datas": {"title_data": [
        {"id": 10, "type": 5, "grade": 2, "use": 1, "name1": "Cadet"},
        {"id": 20, "type": 5, "grade": 3, "use": 1, "name1": "Captain"}]}})")));
    auto json = engine::json::Parse(R"({"empire": {"name": "Vala", "level": 9, "show_title": 20, "hero_img_id": null},
                                        "total_upkeep": 31, "hero": [{"img_idx": 301012, "grade": 4, "level": 8}, {"grade": 2}]})");
    ASSERT_TRUE(json);
    auto profile = MakeInfoFromJson<PlayerEmpireProfileInfo>(*json, "profile");
    ASSERT_NE(profile, nullptr);
    // This Instance() returns a pointer, unlike the other stores used here, so it is checked
    // before use.
    auto* store = PlayerEmpireProfile::Instance();
    ASSERT_NE(store, nullptr);
    store->Add(profile);
    ASSERT_EQ(store->First(), profile);

    PlayerEmpireProfileDto dto(store->First());
    EXPECT_EQ(dto.GetUserName(), "Vala");
    // The ship count shown is the reply's total_upkeep.
    EXPECT_EQ(dto.GetShipCount(), 31);
    ASSERT_EQ(dto.GetHeros().size(), 2u);
    EXPECT_EQ(PlayerEmpireProfileHeroDto(dto.GetHeros()[0]).GetGrade(), 4);
    EXPECT_EQ(PlayerEmpireProfileHeroDto(dto.GetHeros()[1]).GetLevel(), 0);
    EXPECT_EQ(std::get<2>(dto.GetTitleInfo()), "Captain");

    // 77 matches no title row. The view then gives empty optionals and an empty name rather than
    // failing, so callers must test the frame and symbol before reading them.
    profile->empire.show_title = 77;
    auto [frame, symbol, name] = PlayerEmpireProfileDto(profile).GetTitleInfo();
    EXPECT_FALSE(frame.has_value());
    EXPECT_FALSE(symbol.has_value());
    EXPECT_EQ(name, "");
    store->Clear();
    EXPECT_EQ(store->First(), nullptr);
}

TEST_F(PlayerFriendTest, SocialLinkIsAnnouncedToListeners) {
    std::vector<LoginKind> heard;
    auto sub = PlayerSocial::Instance().evtConnectChanged.Subscribe([&](LoginKind kind) { heard.push_back(kind); });
    // Listeners run inside this call; the result is read straight afterwards without moving the
    // clock.
    PlayerSocial::Instance().OnBroad_ConnectedSocial(LoginKind::Facebook);
    EXPECT_EQ(heard, (std::vector<LoginKind>{LoginKind::Facebook}));
}

} // namespace

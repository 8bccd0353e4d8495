#pragma once
// Calls that read or change the signed-in empire as a whole: the full and the short empire record,
// creating an empire, entering a channel, the commander's portrait, boosters, the reset, and the
// server's content level limits. Each reads its reply without the mission and title checks.
#include "network/HttpAction.h"
#include "player/PlayerEmpire.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Norvik::Network {

// The short empire record of "Empire_RawInfo": the values that move between full empire replies.
struct Response_Empire_InfoRaw {
    int gold = 0;
    int mineral = 0;
    int credit = 0;
    int medal = 0;
    int a_point = 0;
    int max_ap = 0;
    int element1 = 0;
    int element2 = 0;
    int element3 = 0;
    std::vector<Player::PlayerEmpire::Buff> system_buff_list;
};
BOOST_DESCRIBE_STRUCT(Response_Empire_InfoRaw, (),
                      (gold, mineral, credit, medal, a_point, max_ap, element1, element2, element3, system_buff_list))

// Declared beside the raw record; no call reads it.
struct Response_Empire_InfoRaw_factor {
    int type = 0;
    int ratio = 0;
};
BOOST_DESCRIBE_STRUCT(Response_Empire_InfoRaw_factor, (), (type, ratio))

// The content level limits of "SettingInfo".
struct Response_Contents_Unlock {
    int limit_empire_level = 0;
    int limit_hero_level = 0;
};
BOOST_DESCRIBE_STRUCT(Response_Contents_Unlock, (), (limit_empire_level, limit_hero_level))

NORVIK_HTTP_ACTION(HttpAction_Empire_Info, HttpAction, Empire_Info)
NORVIK_HTTP_ACTION(HttpAction_Empire_InfoRaw, HttpAction, Empire_InfoRaw)

class HttpAction_Empire_Create : public HttpAction {
public:
    HttpAction_Empire_Create(engine::Ref<engine::Behaviour> owner, const std::string& userName, int sideId, std::int64_t serverNumber);
    HttpRequestKind Kind() const override { return HttpRequestKind::Empire_Create; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

class HttpAction_Empire_SelectChannel : public HttpAction {
public:
    HttpAction_Empire_SelectChannel(engine::Ref<engine::Behaviour> owner, int channelNum);
    HttpRequestKind Kind() const override { return HttpRequestKind::Empire_SelectChannel; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

class HttpAction_Empire_HeroIcon : public HttpAction {
public:
    HttpAction_Empire_HeroIcon(engine::Ref<engine::Behaviour> owner, int heroImgId);
    HttpRequestKind Kind() const override { return HttpRequestKind::Empire_Hero_SetDefault; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;

private:
    int m_heroImageId;
};

class HttpAction_Empire_AddBuff : public HttpAction {
public:
    HttpAction_Empire_AddBuff(engine::Ref<engine::Behaviour> owner, int eBuffType, int ratio, std::int64_t addTime);
    HttpRequestKind Kind() const override { return HttpRequestKind::Empire_AddBuff; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

class HttpAction_Empire_Reset : public HttpAction {
public:
    explicit HttpAction_Empire_Reset(engine::Ref<engine::Behaviour> owner);
    HttpRequestKind Kind() const override { return HttpRequestKind::Empire_Reset; }

protected:
    // The reset screen's own callback signs out; nothing is kept.
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override {}
};

// Reports kind 130, a value the kind list names for another operation.
NORVIK_HTTP_ACTION(HttpAction_Contents_Unlock, HttpAction, Market_Buy_ItemByCash)

} // namespace Norvik::Network

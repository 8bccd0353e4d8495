#pragma once
// The raid calls: the list, joining from an invitation mail, asking for help, giving up, the battle and
// the ranking of one raid.
#include "network/actions/HttpActionWar.h"

#include <cstdint>

namespace Norvik::Network {

// `raidUid` is the `raid_id` of the mail's first raid reward, `giftId` the mail's uid.
class HttpAction_WarRaid_Join : public HttpAction {
public:
    HttpAction_WarRaid_Join(engine::Ref<engine::Behaviour> owner, std::int64_t raidUid, std::int64_t giftId);
    HttpRequestKind Kind() const override { return HttpRequestKind::WarRaid_Join; }

protected:
    // The joined raid is always stored, so the raid scene shows it even before its list comes.
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

class HttpAction_WarRaid_GiveUp : public HttpAction {
public:
    HttpAction_WarRaid_GiveUp(engine::Ref<engine::Behaviour> owner, std::int64_t uid);
    HttpRequestKind Kind() const override { return HttpRequestKind::WarRaid_GiveUp; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override {}

private:
    std::int64_t m_uid = 0;
};

// Asks other players for help with a raid.
class HttpAction_WarRaid_Request : public HttpAction {
public:
    HttpAction_WarRaid_Request(engine::Ref<engine::Behaviour> owner, std::int64_t uid);
    HttpRequestKind Kind() const override { return HttpRequestKind::WarRaid_Request; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;

private:
    std::int64_t m_uid = 0;
};

NORVIK_HTTP_ACTION(HttpAction_WarRaid_InfoList, HttpAction, WarRaid_InfoList)

// The battle against the war situation's raid.
NORVIK_HTTP_ACTION(HttpAction_WarRaid_BattleNPC, HttpAction_WarBase, WarRaid_BattleNPC)

// The damage ranking of one raid. The kind list has no number of its own for it and shares the race
// history's.
class HttpAction_WarRaid_BattleHistory : public HttpAction_WarBase {
public:
    HttpAction_WarRaid_BattleHistory(engine::Ref<engine::Behaviour> owner, std::int64_t uid);
    HttpRequestKind Kind() const override { return HttpRequestKind::WarRace_BattleHistory; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

} // namespace Norvik::Network

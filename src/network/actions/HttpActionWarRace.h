#pragma once
// The race-war calls that keep the race stores current: joining the round, the map with its schedule
// and rewards, a tile's enemies, the battle histories, the round records and ranking, the schedule alone
// and the defence reports gathered while the player was away.
#include "network/actions/HttpActionWar.h"

namespace Norvik::Network {

class HttpAction_WarRace_Join : public HttpAction_WarBase {
public:
    explicit HttpAction_WarRace_Join(engine::Ref<engine::Behaviour> owner);
    HttpRequestKind Kind() const override { return HttpRequestKind::WarRace_Join; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

class HttpAction_WarRace_MapInfo : public HttpAction_WarBase {
public:
    explicit HttpAction_WarRace_MapInfo(engine::Ref<engine::Behaviour> owner);
    HttpRequestKind Kind() const override { return HttpRequestKind::WarRace_MapInfo; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

// The enemies offered on one map tile; with `allowTutorial` the running race tutorial's id goes along.
class HttpAction_WarRace_EnemyInfoList : public HttpAction_WarBase {
public:
    HttpAction_WarRace_EnemyInfoList(engine::Ref<engine::Behaviour> owner, int tileId, bool allowTutorial = true);
    HttpRequestKind Kind() const override { return HttpRequestKind::WarRace_EnemyInfoList; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

class HttpAction_WarRace_BattleHistory : public HttpAction_WarBase {
public:
    explicit HttpAction_WarRace_BattleHistory(engine::Ref<engine::Behaviour> owner);
    HttpRequestKind Kind() const override { return HttpRequestKind::WarRace_BattleHistory; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

// The round records with their winners and the ranking.
class HttpAction_WarRace_Progress : public HttpAction_WarBase {
public:
    explicit HttpAction_WarRace_Progress(engine::Ref<engine::Behaviour> owner);
    HttpRequestKind Kind() const override { return HttpRequestKind::WarRace_Progress; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

class HttpAction_WarRace_CurrentStatus : public HttpAction_WarBase {
public:
    explicit HttpAction_WarRace_CurrentStatus(engine::Ref<engine::Behaviour> owner);
    HttpRequestKind Kind() const override { return HttpRequestKind::WarRace_CurrentStatus; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

class HttpAction_WarRace_OffLineReport : public HttpAction_WarBase {
public:
    explicit HttpAction_WarRace_OffLineReport(engine::Ref<engine::Behaviour> owner);
    HttpRequestKind Kind() const override { return HttpRequestKind::WarRace_OffLineReport; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

} // namespace Norvik::Network

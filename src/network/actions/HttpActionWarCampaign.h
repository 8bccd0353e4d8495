#pragma once
// The campaign and bounty calls: round progress, the round battle and its bonus cards; the bounty's
// state, start, new opponents, step battle, next step and end of the run.
#include "network/actions/HttpActionWar.h"

#include <cstdint>

namespace Norvik::Network {

// Unlocks the campaign rounds and chapters up to the server's current round.
class HttpAction_WarCampaign_Info : public HttpAction_WarBase {
public:
    explicit HttpAction_WarCampaign_Info(engine::Ref<engine::Behaviour> owner);
    HttpRequestKind Kind() const override { return HttpRequestKind::WarCampaign_Info; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

// The battle of the war situation's campaign round.
class HttpAction_WarCampaign_BattleNPC : public HttpAction_WarBase {
public:
    explicit HttpAction_WarCampaign_BattleNPC(engine::Ref<engine::Behaviour> owner);
    HttpRequestKind Kind() const override { return HttpRequestKind::WarCampaign_Battle_Npc; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

// Buys the bonus cards of a round just won; the diamonds left go into the empire record.
class HttpAction_WarCampaign_MoreGainRewardItem : public HttpAction_WarBase {
public:
    HttpAction_WarCampaign_MoreGainRewardItem(engine::Ref<engine::Behaviour> owner, int roundId);
    HttpRequestKind Kind() const override { return HttpRequestKind::WarCampaign_MoreGainRewardItem; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

class HttpAction_WarBounty_Info : public HttpAction_WarBase {
public:
    explicit HttpAction_WarBounty_Info(engine::Ref<engine::Behaviour> owner);
    HttpRequestKind Kind() const override { return HttpRequestKind::WarBounty_Info; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

// `tutorialId` is the running tutorial's id, 0 outside the tutorial.
class HttpAction_WarBounty_Start : public HttpAction_WarBase {
public:
    HttpAction_WarBounty_Start(engine::Ref<engine::Behaviour> owner, std::int64_t tutorialId);
    HttpRequestKind Kind() const override { return HttpRequestKind::WarBounty_Start; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

class HttpAction_WarBounty_RefreshNPC : public HttpAction_WarBase {
public:
    explicit HttpAction_WarBounty_RefreshNPC(engine::Ref<engine::Behaviour> owner);
    HttpRequestKind Kind() const override { return HttpRequestKind::WarBounty_RefreshNPC; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

// The battle against the war situation's bounty opponent.
class HttpAction_WarBounty_BattleNPC : public HttpAction_WarBase {
public:
    explicit HttpAction_WarBounty_BattleNPC(engine::Ref<engine::Behaviour> owner);
    HttpRequestKind Kind() const override { return HttpRequestKind::WarBounty_BattleNPC; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

class HttpAction_WarBounty_Next : public HttpAction_WarBase {
public:
    explicit HttpAction_WarBounty_Next(engine::Ref<engine::Behaviour> owner);
    HttpRequestKind Kind() const override { return HttpRequestKind::WarBounty_Next; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

// Ends the run: its final state, the item and the pendant it gave.
class HttpAction_WarBounty_End : public HttpAction_WarBase {
public:
    explicit HttpAction_WarBounty_End(engine::Ref<engine::Behaviour> owner);
    HttpRequestKind Kind() const override { return HttpRequestKind::WarBounty_End; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

} // namespace Norvik::Network

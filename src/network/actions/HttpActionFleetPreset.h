#pragma once
// The preset calls (fleets and formation, name, ready preset, number of presets, filling a preset's
// fleets with ships and its quotation) and three legacy formation calls. Each object lives until its
// callbacks have run.
#include "network/HttpAction.h"
#include "player/PlayerFleetPreset.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Norvik::Network {

NORVIK_HTTP_ACTION(HttpAction_FleetPreset_InfoList, HttpAction, Fleet_Preset_List)

class HttpAction_FleetPreset_Update : public HttpAction {
public:
    // `preset` is the edited copy: its index, formation and five fleet positions are sent.
    HttpAction_FleetPreset_Update(engine::Ref<engine::Behaviour> owner, const Player::PlayerFleetPresetInfo& preset);
    HttpRequestKind Kind() const override { return HttpRequestKind::Fleet_Preset_Update; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

class HttpAction_FleetPreset_DefaultSlot : public HttpAction {
public:
    HttpAction_FleetPreset_DefaultSlot(engine::Ref<engine::Behaviour> owner, std::int32_t index);
    HttpRequestKind Kind() const override { return HttpRequestKind::Fleet_Preset_DefaultSlot; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

class HttpAction_FleetPreset_ChangeName : public HttpAction {
public:
    HttpAction_FleetPreset_ChangeName(engine::Ref<engine::Behaviour> owner, std::int32_t index, const std::string& name);
    HttpRequestKind Kind() const override { return HttpRequestKind::Fleet_Preset_ChangeName; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

NORVIK_HTTP_ACTION(HttpAction_FleetPreset_IncreaseLimit, HttpAction, Fleet_Preset_IncreaseLimit)

// The quotation is kept in the call-results store for the production window.
class HttpAction_FleetPreset_Cost_CreateShipToMax : public HttpAction {
public:
    HttpAction_FleetPreset_Cost_CreateShipToMax(engine::Ref<engine::Behaviour> owner, std::int32_t index);
    HttpRequestKind Kind() const override { return HttpRequestKind::Fleet_Preset_Cost_CreateShipToMax; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

class HttpAction_FleetPreset_CreateShipToMax : public HttpAction {
public:
    HttpAction_FleetPreset_CreateShipToMax(engine::Ref<engine::Behaviour> owner, std::int32_t index);
    HttpRequestKind Kind() const override { return HttpRequestKind::Fleet_Preset_CreateShipToMax; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

class HttpAction_FleetPreset_CreateAndDisbandShip : public HttpAction {
public:
    // `fleetNumList`: per position, the change in ship count wanted (negative disbands).
    HttpAction_FleetPreset_CreateAndDisbandShip(engine::Ref<engine::Behaviour> owner, std::int32_t index,
                                                const std::vector<int>& fleetNumList);
    HttpRequestKind Kind() const override { return HttpRequestKind::Fleet_Preset_CreateAndDisbandShip; }

    // Per position of `preset`: target minus the fleet's current ship count; 0 for an empty position or a
    // fleet the store does not hold.
    static std::vector<int> FleetNumChanges(const Player::PlayerFleetPresetInfo& preset, const std::array<int, 5>& targets);

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

// Sent instead of the above while a tutorial runs; it applies only the progress the reply carries.
class HttpAction_Tutorial_Preset_CreateAndDisbandShip : public HttpAction {
public:
    HttpAction_Tutorial_Preset_CreateAndDisbandShip(engine::Ref<engine::Behaviour> owner, std::int32_t index,
                                                    const std::vector<int>& fleetNumList);
    HttpRequestKind Kind() const override { return HttpRequestKind::Fleet_Preset_CreateAndDisbandShip; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override { GetResponseOrNullAfterVerifyCompleted(true); }
};

// Legacy formation calls; no screen sends them, and the server names no method for them.
class HttpAction_Fleet_Formation_Save : public HttpAction {
public:
    HttpAction_Fleet_Formation_Save(engine::Ref<engine::Behaviour> owner, std::int32_t formationId);
    HttpRequestKind Kind() const override { return HttpRequestKind::Fleet_Formation_Save; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
    std::int32_t m_formationId;
};

class HttpAction_Fleet_Formation_Info : public HttpAction {
public:
    explicit HttpAction_Fleet_Formation_Info(engine::Ref<engine::Behaviour> owner) : HttpAction(std::move(owner)) {}
    HttpRequestKind Kind() const override { return HttpRequestKind::Fleet_Formation_Info; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

class HttpAction_Fleet_Formation_Arrange : public HttpAction {
public:
    HttpAction_Fleet_Formation_Arrange(engine::Ref<engine::Behaviour> owner, std::int32_t formationId, const std::string& fleetPos);
    HttpRequestKind Kind() const override { return HttpRequestKind::Fleet_Formation_Arrange; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override { GetResponseOrNullAfterVerifyCompleted(true); }
};

} // namespace Norvik::Network

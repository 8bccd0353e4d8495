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

// `preset` is the edited copy: its index, formation and five fleet positions are sent.
NORVIK_HTTP_ACTION_WITH(HttpAction_FleetPreset_Update, HttpAction, Fleet_Preset_Update, (const Player::PlayerFleetPresetInfo& preset))

NORVIK_HTTP_ACTION_WITH(HttpAction_FleetPreset_DefaultSlot, HttpAction, Fleet_Preset_DefaultSlot, (std::int32_t index))

NORVIK_HTTP_ACTION_WITH(HttpAction_FleetPreset_ChangeName, HttpAction, Fleet_Preset_ChangeName,
                        (std::int32_t index, const std::string& name))

NORVIK_HTTP_ACTION(HttpAction_FleetPreset_IncreaseLimit, HttpAction, Fleet_Preset_IncreaseLimit)

// The quotation is kept in the call-results store for the production window.
NORVIK_HTTP_ACTION_WITH(HttpAction_FleetPreset_Cost_CreateShipToMax, HttpAction, Fleet_Preset_Cost_CreateShipToMax, (std::int32_t index))

NORVIK_HTTP_ACTION_WITH(HttpAction_FleetPreset_CreateShipToMax, HttpAction, Fleet_Preset_CreateShipToMax, (std::int32_t index))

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
NORVIK_HTTP_ACTION_WITH(HttpAction_Tutorial_Preset_CreateAndDisbandShip, HttpAction, Fleet_Preset_CreateAndDisbandShip,
                        (std::int32_t index, const std::vector<int>& fleetNumList))

// Legacy formation calls; no screen sends them, and the server names no method for them.
NORVIK_HTTP_ACTION_WITH(HttpAction_Fleet_Formation_Save, HttpAction, Fleet_Formation_Save, (std::int32_t formationId),
                        std::int32_t m_formationId;)

NORVIK_HTTP_ACTION(HttpAction_Fleet_Formation_Info, HttpAction, Fleet_Formation_Info)

NORVIK_HTTP_ACTION_WITH(HttpAction_Fleet_Formation_Arrange, HttpAction, Fleet_Formation_Arrange,
                        (std::int32_t formationId, const std::string& fleetPos))

} // namespace Norvik::Network

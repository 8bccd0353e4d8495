/*
 * Builds the field from two lists of fleet records and keeps it running between turns. `SetUp`
 * hands over both sides' objects first; `SetData` then walks a formation row per side, opens its
 * slots and creates hidden fleets for the positions that have a record. The resulting lists feed
 * the lookups and the calls that idle or move the living fleets. Movement is only timed here:
 * `FleetMove` adds seconds and `Update` counts them down to zero.
 */
#include "battle/WarBattleMap.h"

#include "battle/WarBattleLog.h"
#include "data/ShipFormationTable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"

#include <algorithm>
#include <cmath>

namespace Norvik::War {

namespace {

// The unit vector between two objects in world space. A missing object, or two on the same spot,
// gives zero instead of a division by zero.
engine::Vector3 Towards(const engine::GameObject* from, const engine::GameObject* to) {
    if (!from || !to) return {};
    const engine::Vector3 d = to->transform().position() - from->transform().position();
    const float length = d.Magnitude();
    return length > 0 ? d / length : engine::Vector3{};
}

} // namespace

float WarBattleMap::ScreenFitScale(int width, int height) {
    if (height <= 0) return 1;
    // Truncating to one decimal leaves no ratio between 1.6 and 1.7, so in effect there are two
    // sizes. 1920x1080 counts as 1.7 and ((1.7 - 1.3) / 0.4 - 0.75) * 4 gives 1; 1280x800 counts
    // as 1.6, comes to about 0, and the clamp lifts it to 0.75.
    const double ratio = std::trunc(10.0 * width / height) / 10.0;
    const double scale = ((ratio - 1.3f) / 0.4f - 0.75) * 4;
    return static_cast<float>(std::clamp(scale, 0.75, 1.0));
}

WarBattleMap::FleetTemplateKind WarBattleMap::TemplateKindOf(int fleetGrade) {
    // Tested from the highest floor down, so the first match wins: 1305 fails 9001 and 1401 and
    // lands on Galleon. Everything under 1201, zero included, is a Cog. The result indexes
    // `Side::templates`, so the enum values must keep to that array's order.
    if (fleetGrade >= 9001) return FleetTemplateKind::Raid;
    if (fleetGrade >= 1401) return FleetTemplateKind::Illumion;
    if (fleetGrade >= 1301) return FleetTemplateKind::Galleon;
    if (fleetGrade >= 1201) return FleetTemplateKind::Caravel;
    return FleetTemplateKind::Cog;
}

void WarBattleMap::SetUp(Side my, Side enemy, engine::Ref<engine::GameObject> background) {
    m_my = std::move(my);
    m_enemy = std::move(enemy);
    m_background = std::move(background);
}

void WarBattleMap::Awake() {
    FleetMoveDuration = 0;
    const auto& screen = engine::Screen::Get();
    const float s = ScreenFitScale(screen.width(), screen.height());
    transform().SetLocalScale({s, s, 1});
}

void WarBattleMap::Update() {
    if (FleetMoveDuration > 0) FleetMoveDuration = std::max(0.f, FleetMoveDuration - engine::Time::deltaTime());
}

void WarBattleMap::SetData(int myFormationId, const std::vector<RxFleetPtr>& myList, int enemyFormationId,
                           const std::vector<RxFleetPtr>& enemyList) {
    const engine::Vector3 myDir = Towards(m_my.fleetsRoot.Get(), m_enemy.fleetsRoot.Get());
    // `PlaceSide` appends to the list it is given, so a second `SetData` needs a `Clear` before it
    // or the earlier fleets stay in the lists.
    PlaceSide(m_my, myFormationId, myList, myDir, m_myFleetList);
    PlaceSide(m_enemy, enemyFormationId, enemyList, myDir * -1.f, m_enemyFleetList);
}

// Position index i stands on the slot numbered by the formation row's i-th entry; the slot is taken
// whether or not a record stands there, and only the first record of that index gets a fleet.
void WarBattleMap::PlaceSide(const Side& side, int formationId, const std::vector<RxFleetPtr>& list, engine::Vector3 moveDir,
                             std::vector<engine::Ref<WarBattleFleet>>& out) {
    auto& table = ShipFormationTable::Instance();
    const FormationInfo* row = table.GetInfoById(formationId);
    // An unknown formation id falls back to the table's first row.
    if (!row) row = table.GetInfoByIndex(0);
    const std::vector<int>* positions = ShipFormationTableDto(row).GetPositions();
    auto* formation = side.formation.Get();
    auto* root = side.fleetsRoot.Get();
    if (!positions || !formation || !root) {
        BattleLog().Warn("formation {} has no positions or the side has no slots; its fleets stay off the field", formationId);
        return;
    }
    for (int i = 0; i < static_cast<int>(positions->size()); ++i) {
        WarBattleMapFormationSlot* slot = nullptr;
        // With a row of {3, 1}, i = 0 opens slot 3 for the record whose `local_pos_index` is 0,
        // and i = 1 opens slot 1. A number without a slot is skipped along with its record.
        if (!formation->FindSlot((*positions)[i], slot)) continue;
        slot->Active();
        const auto rx = std::find_if(list.begin(), list.end(), [i](const RxFleetPtr& r) { return r && r->Value() && r->Value()->local_pos_index == i; });
        if (rx == list.end()) continue;
        const auto& tmpl = side.templates[static_cast<int>(TemplateKindOf((*rx)->Value()->fleetGrade))];
        WarBattleFleet* fleet = tmpl ? tmpl(*root) : nullptr;
        if (!fleet) {
            BattleLog().Warn("no fleet template for grade {}; fleet {} stays off the field", (*rx)->Value()->fleetGrade, (*rx)->Value()->fleetId);
            continue;
        }
        fleet->transform().SetPosition(slot->Position());
        fleet->SetRxFleet(*rx);
        fleet->SetMoveDir(moveDir);
        fleet->Hide();
        slot->SetRxFleet(*rx);
        // Positions without a fleet leave no gap: records at positions 0 and 2 end up at list
        // indexes 0 and 1, so the index `GetMyFleet` takes is not a position index.
        out.emplace_back(fleet);
    }
}

void WarBattleMap::Clear() {
    for (const auto* side : {&m_my, &m_enemy})
        if (auto* f = side->formation.Get()) f->Clear();
    m_myFleetList.clear();
    m_enemyFleetList.clear();
}

WarBattleFleet* WarBattleMap::FleetAt(const std::vector<engine::Ref<WarBattleFleet>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    auto* fleet = list[index].Get();
    if (!fleet || !fleet->Fleet() || fleet->Fleet()->shipNumber <= 0) return nullptr;
    return fleet;
}

WarBattleFleet* WarBattleMap::Find(const std::vector<engine::Ref<WarBattleFleet>>& list, std::int64_t fleetId) {
    for (const auto& ref : list) {
        auto* fleet = ref.Get();
        if (!fleet) continue;
        // A fleet without a record counts as id 0, so looking up 0 finds the first such fleet.
        const std::int64_t id = fleet->Fleet() ? fleet->Fleet()->fleetId : 0;
        if (id == fleetId) return fleet;
    }
    return nullptr;
}

WarBattleFleet* WarBattleMap::GetFleetOrNull(int side, std::int64_t fleetId) const {
    switch (side) {
    case SIDE_MY: return Find(m_myFleetList, fleetId);
    case SIDE_ENEMY: return Find(m_enemyFleetList, fleetId);
    case SIDE_ANY: {
        if (auto* mine = Find(m_myFleetList, fleetId)) return mine;
        return Find(m_enemyFleetList, fleetId);
    }
    default: return nullptr;
    }
}

bool WarBattleMap::TryFleet(int side, std::int64_t fleetId, WarBattleFleet*& fleet) const {
    fleet = GetFleetOrNull(side, fleetId);
    return fleet != nullptr;
}

template <class Fn> void WarBattleMap::ForEachLiving(Fn&& fn) {
    for (auto* list : {&m_myFleetList, &m_enemyFleetList})
        for (const auto& ref : *list)
            if (auto* fleet = ref.Get(); fleet && !fleet->IsDead()) fn(*fleet);
}

void WarBattleMap::FleetIdle() {
    ForEachLiving([](WarBattleFleet& f) { f.Idle(); });
}

void WarBattleMap::FleetMove(bool onlyAni) {
    // The time adds up: a second call with 1.5 seconds left makes it 3.5. It grows even when no
    // living fleet is there to move.
    FleetMoveDuration += FLEET_MOVE_SECONDS;
    ForEachLiving([onlyAni](WarBattleFleet& f) { f.Move(onlyAni); });
}

void WarBattleMap::SetFormationSlotNormal() {
    for (const auto* side : {&m_my, &m_enemy})
        if (auto* f = side->formation.Get()) f->Normal();
}

void WarBattleMap::SetBackgroundVisible(bool visible) {
    if (auto* bg = m_background.Get()) bg->SetActive(visible);
}

} // namespace Norvik::War

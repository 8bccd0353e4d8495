#pragma once
// The maker's strip of owned parts: one cell per gremlin part record, showing only those of the kind of
// the incubator slot last touched (`PlayerSelect.GremlinMakerDesignOne`) that are in stock. A tap selects
// the cell in `PlayerSelect.GremlinPartsOwnOne`. Registered under its class name; it ends with its screen.
#include "core/GameKindUtil.h"
#include "player/PlayerInventory.h"
#include "ui/BaseOne.h"
#include "ui/BaseWindow.h"
#include "ui/UiForward.h"

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Norvik::Gremlin {

class GremlinMakerDesignOne;
class GremlinPartsOneView;

class GremlinPartsOwnOne : public BaseOneRxInfo<Player::PlayerInventoryInfo> {
public:
    static constexpr const char* kPrefabAddress = "GremlinPartsOwnOne";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    engine::Ref<GremlinPartsOneView> m_view;

    GremlinPartsKind PartsKind() const { return m_partsKind; }
    // (item id, count) of the record, (0, 0) without one.
    std::pair<int, int> Item() const;
    void SetRxInfo(RxInfoPtr rxInfo) override;
    void UpdateInfo(const InfoPtr& info) override;
    void OnClick_One();

protected:
    void Start() override;

private:
    GremlinPartsKind m_partsKind = GremlinPartsKind::None;
};

class GremlinPartsOwnWindow : public BaseWindow {
public:
    static constexpr int MAX_PARTS_SLOT = 20;
    static constexpr int DEFAULT_PARTS_SLOT = 5;
    static constexpr const char* kPrefabAddress = "GremlinPartsOwnWindow";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    engine::Ref<engine::ScrollRect> m_scrollView;
    std::string m_oneTemplate = GremlinPartsOwnOne::kPrefabAddress;

    void Init(Action completed = {}) override;
    void Show(Action completed = {}, bool ani = true) override;
    void Close(Action completed = {}, bool ani = true) override;
    std::vector<GremlinPartsOwnOne*> GetOneArray(bool includeInactive) const;

protected:
    void Start() override;

private:
    engine::Routine DoBuildCells();
    void OnSlotChanged(GremlinMakerDesignOne* slot);

    bool m_init = false;
};

} // namespace Norvik::Gremlin

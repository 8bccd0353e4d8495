#pragma once
// The upgrade window of one building: current and next level with their production, the cost of the next
// level against the empire's stock, the reduced price while the building booster runs, and OK, which runs
// the action of the flow that opened it. A child of the building scene, never pooled.
#include "player/PlayerIsland.h"
#include "ui/BaseWindow.h"

#include "engine/core/Object.h"
#include "ui/UiForward.h"
#include "ui/WithView.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <tuple>

namespace Norvik {
class UIButtonOne;
struct BuildingInfo;
} // namespace Norvik

namespace Norvik::Island {

class BuildingUpgradeWindowView : public engine::Behaviour {
public:
    struct ResRow {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Text> title, number;
    };
    struct CapacityRow {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Text> title, number;
    };
    struct CostText {
        engine::Ref<engine::Text> number, reduced;
        engine::Ref<engine::GameObject> strike;
    };

    engine::Ref<engine::Text> m_title, m_subTitle, m_curLevel, m_nextLevel;
    std::array<ResRow, 3> m_curRes, m_nextRes;
    CapacityRow m_curCapacity, m_nextCapacity;
    CostText m_costAp, m_costMineral, m_costGold;
    engine::Ref<engine::Image> m_curIcon, m_nextIcon;
    engine::Ref<UIButtonOne> m_btnOk, m_btnCancel;
    engine::Ref<engine::GameObject> m_maxNote, m_nextRoot;

    UIButtonOne* BtnOk() const { return m_btnOk.Get(); }
    UIButtonOne* BtnCancel() const { return m_btnCancel.Get(); }
    engine::GameObject* BtnOkBackground() const;

    void SetRes(bool next, int row, bool visible, const std::string& title, int value, int iconIndex);
    void SetIsMaxlevel(bool isMax);

protected:
    void Start() override;
};

class BuildingUpgradeWindow : public BaseWindow, public WithView<BuildingUpgradeWindowView> {
public:
    struct Cost {
        int gold = 0, mineral = 0, a_point = 0;
    };
    // (visible, title, value, icon index) of one row.
    using RowInfo = std::tuple<bool, std::string, int, int>;

    static BuildingUpgradeWindow& Create(engine::Scene& scene, engine::GameObject* parent);

    void SetInfo(const Player::PlayerIsland::BuildingInfo& buildingInfo, Player::BuildingKind buildingKind, int buildingMaxLevel,
                 double buffFactor, std::optional<Cost> cost);
    void UpdateEmpireInfo();
    RowInfo GetInfo(int level, int row, bool next) const;

    static std::string GetTitleFrom(Player::BuildingKind kind, int row, bool next);
    static int GetIconFrom(Player::BuildingKind kind, int row, bool next);
    static bool GetActiveFrom(Player::BuildingKind kind, int row, bool next);
    int GetAmountFrom(const BuildingInfo* tableRow, int level) const;
    // The picture stages (current, next) of a building level, each 0..3.
    static std::pair<int, int> GetIconStages(Player::BuildingKind kind, int level);
    static std::string GetIconName(Player::BuildingKind kind, int stage);
    static std::string GetResourceIconName(int iconIndex);
    // The price after the booster's cut: value - truncate(ratio x 0.01 x value), in single precision.
    static int ReducedCost(int value, int ratio);

    void Close(Action completed = {}, bool ani = true) override;
    void OnClick_OK();
    void OnClick_Cancel();

    std::function<void()> OnOk;
    int MaxLevel() const { return m_maxlevel; }
    const std::optional<Cost>& GetCost() const { return m_cost; }
    Player::BuildingKind GetBuildingKind() const { return m_buildingKind; }

protected:
    void Start() override;

private:
    void ThumbIcon(Player::BuildingKind kind, int level);
    void DrawCost(const BuildingUpgradeWindowView& view);

    Player::BuildingKind m_buildingKind = Player::BuildingKind::CITYHALL;
    Player::PlayerIsland::BuildingInfo m_buildingInfo;
    const BuildingInfo* m_tableBuildingInfo = nullptr;
    int m_buildingMaxLevel = 0;
    int m_maxlevel = 0;
    double m_buffFactor = 1;
    std::optional<Cost> m_cost;
    bool m_hasInfo = false;
};

} // namespace Norvik::Island

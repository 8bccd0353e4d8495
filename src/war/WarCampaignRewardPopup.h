#pragma once
// A pick-one popup for a campaign reward: closed boxes bob up and down; a tapped box turns into a reward
// drawn on the device for display only (gold, action points, diamonds or mineral with a random count),
// the others go, and the decide area's done button returns to the lobby. Nothing is sent and no store
// changes. No screen opens it yet: a scene that wants it builds it with `Build` and shows it.
#include "core/BaseScene.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "ui/UiForward.h"

#include <array>
#include <utility>
#include <vector>

namespace Norvik::War {

class WarCampaignRewardOne : public engine::Behaviour {
public:
    enum class eRewardKind : int { Gold = 0, Ap = 1, Diamond = 2, Mineral = 3, MAX = 4 };

    engine::Ref<engine::Button> m_clickButton;
    engine::Ref<engine::GameObject> m_rewardItemRoot, m_rewardMystery;
    engine::Ref<engine::Text> m_rewardItemTitle, m_rewardItemNumber;
    engine::Ref<engine::Image> m_rewardItemIcon;
    // The kinds' pictures; placeholders tint the icon.
    std::array<engine::Color, 4> m_resReward{};

    void Show();
    void Close();
    void Select();
    void SetRewardItem(eRewardKind kind);
    eRewardKind GetKind() const { return m_kind; }
    int GetCount() const { return m_count; }
    // The count range of a kind, both ends included.
    static std::pair<int, int> CountRange(eRewardKind kind);

protected:
    void Awake() override;

private:
    engine::Routine DoBob();
    eRewardKind m_kind = eRewardKind::MAX;
    int m_count = 0;
    float m_baseY = 0;
};

class WarCampaignRewardPopup : public engine::Behaviour {
public:
    static constexpr int NUM_MAX_TAKE_ITEM = 2;

    std::vector<engine::Ref<WarCampaignRewardOne>> m_rewardOnes;
    engine::Ref<engine::GameObject> m_decideRoot;
    engine::Ref<engine::Button> m_btnDone, m_btnRetry;
    engine::Ref<BaseScene> m_scene;
    std::array<int, NUM_MAX_TAKE_ITEM> mItemId{};

    // The popup with three boxes and its decide area under `parent`, hidden.
    static WarCampaignRewardPopup& Build(engine::Scene& scene, engine::GameObject& parent, BaseScene* owner);

    void Show();
    void OnClick_SelectOne(int index);
    void OnClick_Done();
    void OnClick_Retry() {}
    void setTakeItem(int itemCode, int itemCode2) { mItemId = {itemCode, itemCode2}; }

protected:
    void Awake() override;
    void Start() override;
};

} // namespace Norvik::War

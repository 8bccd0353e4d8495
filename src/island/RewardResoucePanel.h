#pragma once
// An animated panel listing the resources an island action paid out (gold, mineral and the three ores),
// waiting for the player's OK. Held by the island reward popup, which plays and closes it.
#include "core/IslandRules.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "ui/UiForward.h"
#include "ui/WithView.h"

#include <array>
#include <optional>

namespace Norvik::Island {

class RewardResoucePanelView : public engine::Behaviour {
public:
    struct ElementItem {
        engine::Ref<engine::Text> label, number;
    };
    engine::Ref<engine::Text> m_title, m_desc, m_gold, m_mineral;
    std::array<ElementItem, 3> m_elements;
    engine::Ref<UIButtonOne> m_btnOk;

    void SetResGold(int value);
    void SetResMineral(int value);
    void SetElement(int index, int value);
    void SetTitle(const std::string& text);
    UIButtonOne* OkButton() const { return m_btnOk.Get(); }
    static std::string MakeString(int value);

protected:
    void Start() override;
};

class RewardResoucePanel : public engine::Behaviour, public WithView<RewardResoucePanelView> {
public:
    static RewardResoucePanel& Create(engine::Scene& scene, engine::GameObject* parent);

    void Show();
    void Close();
    void SetInfo(const std::optional<IslandReward::Resources>& resources);
    bool HaveResources() const { return m_rewardResources.has_value(); }
    // Entry scale-in, then waits for OK; the owner closes the panel.
    engine::Routine DoPlay();
    void Onclick_OkButton() { m_isPlaying = false; }
    bool IsPlaying() const { return m_isPlaying; }

protected:
    void Start() override;

private:
    void UpdateView();

    std::optional<IslandReward::Resources> m_rewardResources;
    bool m_isPlaying = false;
};

// The panel's scale-in with the ease out-back; completes at once without a body to scale.
engine::Routine DoPanelScaleIn(engine::GameObject* body);
// The entry of a reward panel: the reward sound, the end of the frame, then the scale-in.
engine::Routine DoPanelEnter(engine::GameObject* body);

} // namespace Norvik::Island

#pragma once
// One cell of the mission window's lists: a mission's words, progress gauge, reward tiles and claim button.
#include "ui/BaseOne.h"

#include "player/PlayerMissionInfo.h"

#include "engine/core/Object.h"
#include "ui/UiForward.h"

#include <array>

namespace Norvik {
class ToolTip;
}
namespace Norvik::Mail {

// One reward tile of a mission cell; touching it opens the hero or gremlin
// card, or the tooltip with the item's strings.
struct MissionOneReward {
    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::Image> m_icon, m_gradeColor, m_gradeIcon;
    engine::Ref<engine::Text> m_number;
    engine::Ref<ToolTip> m_tooltip;
    engine::Ref<engine::Button> m_button;
};

class MissionOneView {
public:
    static constexpr int kRewardTiles = 6;

    void SetReward(MissionOneReward& tile, Player::MissionRewardKind kind, int id, int count);

    engine::Ref<engine::Text> m_title, m_progress, m_buttonTitle;
    engine::Ref<engine::Slider> m_gauge;
    engine::Ref<engine::GameObject> m_gaugeFill;
    engine::Ref<engine::Image> m_titleBackground, m_buttonImage;
    std::array<MissionOneReward, kRewardTiles> m_rewards;
    MissionOneReward m_hero, m_gremlin;
};

class MissionOne : public BaseOneRxInfo<Player::PlayerMissionInfo> {
public:
    static constexpr const char* kPrefabAddress = "MissionOne";
    static constexpr float kWidth = 1340, kHeight = 170;
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    void UpdateInfo(const InfoPtr& infoOrNull) override;
    // Marks the record rewarded; `addRowAmounts` (a reply without resources of
    // its own) also credits the row's gold, mineral, diamonds and items already
    // owned.
    void ApplyRewarded(bool addRowAmounts);
    void OnClick_GetReward();

    MissionOneView m_view;
    engine::Ref<UIButtonOne> m_button;

protected:
    void Start() override;

private:
    void UpdateViewInfo(const InfoPtr& info);
    void UpdateViewButton(const InfoPtr& info);
    void UpdateInteract(const InfoPtr& info);
};

}   // namespace Norvik::Mail

#pragma once
// The reward cards of the result window: the battle reward's resources and the dropped items as face-down
// cards that turn one by one, at most five a page; Next pages on, the last page's Confirm closes this panel
// with the battle summary. The rewards were applied when the battle reply arrived; this only shows them.
#include "player/PlayerWarBattle.h"
#include "ui/BaseWindow.h"

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Sprite.h"
#include "ui/UiForward.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GridLayoutGroup;
} // namespace engine

namespace Norvik::War {

class WarResultInfoWindow;

class WarResultRewardOneView : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_itemRoot;
    engine::Ref<engine::RectTransform> m_panelRect;
    engine::Ref<engine::Image> m_cardImage, m_itemIcon;
    engine::Ref<engine::Text> m_itemName, m_itemNumber;
};

// One card.
class WarResultRewardOne : public engine::Behaviour {
public:
    engine::Ref<WarResultRewardOneView> m_view;
    std::optional<engine::Sprite> m_backImage, m_frontImage;

    void Clear();
    // Back face up, with the reward's picture, count and name underneath.
    void Data(const std::optional<engine::Sprite>& sprite, int number, const std::string& name);
    void ShowCard();
    // Turns face up, then `completed` runs.
    void Show(std::function<void()> completed);
    bool IsFaceUp() const { return m_faceUp; }

private:
    bool m_faceUp = false;
};

class WarResultRewardOwn : public engine::Behaviour {
public:
    static constexpr int PAGE_SIZE = 5;

    struct Reward {
        std::optional<engine::Sprite> sprite;
        std::string name;
        std::int64_t num = 0;
    };

    // Builds one card under the grid (the card template).
    std::function<WarResultRewardOne&(engine::GameObject& parent)> m_onePrefab;
    engine::Ref<WarResultInfoWindow> m_infoWindow;
    engine::Ref<BaseWindow> m_rewardWindow;
    engine::Ref<engine::GridLayoutGroup> m_rewardOwn;
    engine::Ref<engine::Button> m_okButton;
    engine::Ref<engine::Text> m_okBtnLabel;

    void SetReward(const Player::PlayerWarBattleReward& reward);
    const std::vector<Reward>& Rewards() const { return m_rewardList; }
    // The cards under the grid; hidden ones only with `includeInactive`.
    std::vector<WarResultRewardOne*> GetRewardArray(bool includeInactive) const;
    void Show();
    // OK hidden and the cards of an earlier showing gone.
    void Reset();
    engine::Routine DoShowRewards();
    void OnClick_OK();
    bool IsRunning() const { return running; }

protected:
    void Awake() override;

private:
    void MakeResourceToReward(int rewardId, std::int64_t amount);
    engine::Routine DoReverseCard();

    std::vector<Reward> m_rewardList;
    bool running = true;
};

class WarResultRewardWindow : public BaseWindow {
public:
    engine::Ref<WarResultRewardOwn> m_own;

    void Init(Action completed = {}) override;
    void SetUp(const Player::PlayerWarBattleReward* reward);
    void Show(Action completed = {}, bool ani = true) override;
    void Close(Action completed = {}, bool ani = true) override;
};

} // namespace Norvik::War

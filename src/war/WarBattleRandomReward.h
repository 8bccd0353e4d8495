#pragma once
// The extra random reward of a campaign battle: the reward's items lie face down; a tap turns every card
// over with the server's first item under the tapped card and the gained ones highlighted. With more
// than two items the player may buy another draw ("again"), which the server answers with a new set.
#include "player/PlayerWarBattle.h"
#include "ui/BaseWindow.h"

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Sprite.h"
#include "ui/UiForward.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {
class GridLayoutGroup;
} // namespace engine

namespace Norvik::War {

class WarResultRandomWindow;

class WarResultRandomOneView : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_itemRoot;
    engine::Ref<engine::RectTransform> m_panelRect;
    engine::Ref<engine::Image> m_cardImage, m_icon;
    engine::Ref<engine::Text> m_label;
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::GameObject> m_spin;
};

class WarResultRandomOne : public engine::Behaviour {
public:
    engine::Ref<WarResultRandomOneView> m_view;
    engine::Ref<WarResultRandomWindow> m_window;
    std::optional<engine::Sprite> m_backImage, m_frontImage;

    void Clear();
    void Data(int id, bool gain);
    void Spin(bool value);
    bool Gain() const { return m_gain; }
    int ItemId() const { return m_id; }
    // Turns the card to its face (`selected`) or its back, then `completed`; the sound only with one.
    void Show(std::function<void()> completed, bool selected);
    void OnClick_SelectedOne();

protected:
    void Awake() override;

private:
    bool m_gain = false;
    int m_id = 0;
};

class WarResultRandomWindow : public BaseWindow {
public:
    struct Item {
        int id = 0;
        int count = 0;
        bool gain = false;
    };

    std::vector<engine::Ref<WarResultRandomOne>> m_oneArray;
    engine::Ref<engine::GridLayoutGroup> m_resultOwn;
    engine::Ref<engine::Button> m_okButton, m_reloadButton;
    engine::Ref<engine::Text> m_okLabel, m_reloadLabel;

    void Init(Action completed = {}) override;
    void SetUp(const Player::PlayerWarBattleReward& reward);
    void SetUp(const Player::PlayerWarBattleRewardMore& rewardMore);
    void Show(Action completed = {}, bool ani = true) override;
    void SetSelectedOne(WarResultRandomOne& card);
    bool IsSelectedOne() const { return m_selectedOne.Get() != nullptr; }
    void OnClick_OK();
    void OnClick_Reload();
    void Request_War_Campaign_MoreGainRewardItem(int roundId);
    const std::vector<Item>& Items() const { return m_itemList; }
    bool IsRequesting() const { return m_requesting; }

protected:
    void Awake() override;

private:
    void SetUpItems(const std::vector<Player::PlayerWarBattleRewardItem>& items, int columns);
    void SetupOnes();
    engine::Routine DoShow(Action completed);
    engine::Routine DoRewardShow();

    engine::Ref<WarResultRandomOne> m_selectedOne;
    std::vector<Item> m_itemList;
    bool m_requesting = false;
};

} // namespace Norvik::War

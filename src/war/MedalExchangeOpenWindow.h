#pragma once
// The reveal of one medal-exchange reward: a box opens in a skeletal animation, waits for a tap, and
// lets out either an item (picture, name, count) or a hero who rises in silhouette, lights up and gets
// the hero details beside him. Confirm closes it and hands control back to the exchange window, which
// holds it in its layout and shows it once per reward.
#include "player/PlayerHero.h"
#include "ui/BaseWindow.h"
#include "ui/DialogConfirmItem.h"

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "ui/UiForward.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
struct EventData;
} // namespace engine

namespace Norvik {
class UIButtonOne;
class UIFxSpineGraphic;
class UIMover;
namespace Hero {
class HeroDetailInfoWindowView;
}
} // namespace Norvik

namespace Norvik::War {

class MedalExchangeOpenWindow : public BaseWindow {
public:
    // The box's content and its animation and event names (the layout's values).
    static constexpr const char* kBoxAddress = "spine/fx_medal_change";
    static constexpr const char* kHeroNameAddress = "spine/fx_hero_name";
    static constexpr const char* kAniOpening = "1_opening";
    static constexpr const char* kAniBoxLoop = "2_box_loop";
    static constexpr const char* kAniGetItem = "3_1_get_item";
    static constexpr const char* kAniGetItemLoop = "3_2_get_item_loop";
    static constexpr const char* kAniGetHero = "4_1_get_ch";
    static constexpr const char* kAniGetHeroLoop = "4_2_get_ch_loop";
    static constexpr float m_heroPosition = -2000;
    static constexpr float m_heroScale = 1.7f;
    static constexpr float kEntranceSeconds = 1.5f;
    static constexpr float kSettleSeconds = 0.2f;

    // The window with its box, item block, hero detail block and Confirm under `parent`, hidden.
    static MedalExchangeOpenWindow& Build(engine::Scene& scene, engine::GameObject& parent);

    engine::Ref<Hero::HeroDetailInfoWindowView> m_heroDetailInfoWindowView;
    engine::Ref<UIMover> m_heroDetailMover;
    engine::Ref<engine::GameObject> m_heroGoalPosition;
    engine::Ref<UIFxSpineGraphic> m_uiFxHeroName;
    engine::Ref<engine::GameObject> m_itemRoot;
    engine::Ref<engine::Image> m_itemIcon;
    engine::Ref<engine::Text> m_itemName;
    engine::Ref<engine::Text> m_itemCount;
    engine::Ref<engine::Button> m_btnBox;
    engine::Ref<UIButtonOne> m_btnConfirm;
    engine::Ref<engine::Text> m_btnConfirmLabel;
    engine::Ref<engine::SkeletonGraphic> m_medalChange;
    std::string m_medalChange_item_in = "item_in";
    std::string m_medalChange_ch_in = "ch_in";
    std::string m_medalChange_ch_open = "ch_open";

    // Set by the exchange window; run by Confirm.
    std::function<void()> onClose;
    std::function<void()> onConfirm;

    // Hides the box, its button, Confirm, the name effect and the item block; forgets the hero.
    void Init(Action completed = {}) override;
    // The same, keeping `rewardList` for `UpdateReward`; the exchange itself
    // hands one reward at a time.
    void Init(const DialogConfirmItemList& rewardList, Action completed = {});
    // Shows the kept list's reward: its first hero when it holds one, else its
    // first other tile.
    void UpdateReward();
    // The hero a reward tile brings: the store's record, else the tile's own;
    // none for other tiles and for heroes without a picture.
    static Player::PlayerHero::InfoPtr HeroRecordOf(const DialogConfirmItemPtr& tile);
    void SetDetailByHero(const Player::PlayerHero::InfoPtr& info);
    void SetDetailByItem(const DialogConfirmItemPtr& tile);
    // Activates the window and runs the reveal; `completed` once the reward is on screen and Confirm shows.
    void Show(Action completed = {}, bool ani = true) override;
    // The detail block slides out, the figure goes back, the basic info hides; then the window closes.
    void Close(Action completed = {}, bool ani = true) override;
    void OnClick_Box();
    void OnClick_Confirm();

    bool IsHero() const { return m_isHero; }
    bool IsWaitTouchable() const { return m_waitTouchable; }
    const Player::PlayerHero::InfoPtr& GetHeroInfo() const { return m_heroInfo; }
    engine::GameObject* HeroRoot() const;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine DoShow(Action completed);
    engine::Routine DoOpenning();
    // The reward's once animation and its loop; waits until the reward is on screen.
    engine::Routine DoGetReward(bool hero);
    void MedalChangeTrackEvent(const std::string& name);
    void ShowItem();
    void HeroIn();
    void HeroOpen();
    void BoxLoaded();

    Player::PlayerHero::InfoPtr m_heroInfo;
    DialogConfirmItemList m_rewardList;
    const engine::EventData* m_eventData_item_in = nullptr;
    const engine::EventData* m_eventData_ch_in = nullptr;
    const engine::EventData* m_eventData_ch_open = nullptr;
    bool m_waitTouchable = false;
    bool m_isHero = false;
    bool m_heroEntered = false;
};

} // namespace Norvik::War

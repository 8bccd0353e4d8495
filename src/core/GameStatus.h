#pragma once
// The top status bar of the persistent scene: the empire's name, side frame, portrait, level and
// experience, its action points, gold, mineral and diamonds with a change effect, the recruit tickets,
// the chat button with its unread mark, and either the profile area (lobby) or a back button. It follows
// the scene events and the back-button stack to pick between the two. It lives for the whole run.
#include "core/PopupHandle.h"
#include "core/SceneKind.h"
#include "ui/BaseBehaviour.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/rx/Event.h"
#include "engine/rx/Subscription.h"
#include "engine/ui/Sprite.h"
#include "ui/UiForward.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Norvik {

namespace Player {
struct PlayerEmpireInfo;
class PlayerEmpireInfoDto;
class PlayerEmpireLevelDto;
} // namespace Player

// The signed label that flies into an amount when it changes.
class GameStatusAmountEffect : public engine::Behaviour {
public:
    static constexpr float kDuration = 0.5f;
    static constexpr float kRise = 100.0f;

    engine::Ref<engine::Text> m_numberLabel;
    // The two colours of the label's vertical gradient.
    engine::Color m_gradientTop = engine::Color::White();
    engine::Color m_gradientBottom = engine::Color::White();

    void SetNumber(int number);
    void Play(engine::RectTransform& target, std::function<void()> onCompleted);

protected:
    void OnDisable() override;

private:
    std::function<void()> m_onCompleted;
};

// One shown amount: its button, its number and the idle change effects.
class GameStatusAmount : public engine::Behaviour {
public:
    static constexpr int kExtraEffects = 3;

    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Text> m_numberLabel;
    bool m_useMax = false;
    bool m_useEffectWhenChanged = true;
    // Builds one effect under the amount (the template of the scene data).
    std::function<GameStatusAmountEffect&(engine::GameObject& parent)> m_effectPrefab;

    engine::Button* Button() const { return m_button.Get(); }
    void SetNumber(int cur, int max);
    int Current() const { return m_numberCur; }
    int Max() const { return m_numberMax; }
    size_t IdleEffectCount() const { return m_unusedEffects.size(); }

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowNumber(bool animated);
    GameStatusAmountEffect* TakeEffect();

    int m_numberCur = 0;
    int m_numberMax = -1;
    bool m_init = false;
    std::vector<engine::Ref<GameStatusAmountEffect>> m_unusedEffects;
    engine::Ref<engine::RectTransform> m_effectDest;
};

// The bar's widgets; builds its tree in code.
class GameStatusView : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_naviRoot;
    engine::Ref<engine::Image> m_naviSide;
    engine::Ref<engine::GameObject> m_userRoot;
    engine::Ref<engine::Button> m_userButton;
    engine::Ref<engine::Image> m_userIcon;
    engine::Ref<engine::Text> m_userLevel;
    engine::Ref<engine::Text> m_userName;
    engine::Ref<engine::GameObject> m_userMaxRoot;
    engine::Ref<engine::Image> m_userExpGauge;
    engine::Ref<engine::GameObject> m_userNewIcon;
    engine::Ref<engine::GameObject> m_backRoot;
    engine::Ref<engine::Button> m_backButton;
    engine::Ref<engine::Image> m_backButtonIcon;
    engine::Ref<engine::Text> m_backLabel;
    engine::Ref<engine::GameObject> m_consumeRoot;
    engine::Ref<engine::GameObject> m_ticketsRoot;
    engine::Ref<engine::Text> m_ticketNormalAmount;
    engine::Ref<engine::Text> m_ticketFriendAmount;
    engine::Ref<engine::Text> m_ticketAdvAmount;
    engine::Ref<engine::Button> m_chatButton;
    engine::Ref<engine::GameObject> m_chatAlert;

    bool NaviVisible() const;
    void SetNaviVisible(bool value);
    void SetUserVisible(bool value);
    void SetBackVisible(bool value);
    void SetUserLevel(int level);
    void SetVisibleUserMaxLabel(bool value);
    // The common atlas's side frame for sides 1 and 2; other sides keep the frame.
    void SetUserSide(int side);
    void SetUserName(const std::string& name);
    void SetUserExpGauge(float fill);
    void SetUserIconId(int heroImageId);
    bool IsUserNewIcon() const;
    void SetIsUserNewIcon(bool value);
    void SetVisibleMode(bool consume, bool tickets);
    void SetTickeNormalAmount(int value);
    void SetTicketFriendAmount(int value);
    void SetTicketAdvAmount(int value);
    bool ChatAlertVisible() const;
    void SetChatAlertVisible(bool value);
    const engine::Sprite* BackButtonIcon() const;
    void SetBackButtonIcon(const engine::Sprite& sprite);
    engine::Button* UserButton() const { return m_userButton.Get(); }
    engine::Button* BackButton() const { return m_backButton.Get(); }
    engine::Button* ChatButton() const { return m_chatButton.Get(); }

protected:
    void Start() override;
};

class GameStatus : public BaseBehaviour {
public:
    using Callback = std::function<void()>;
    enum class NaviMode : int { User = 0, Back = 1 };

    static constexpr const char* TAG = "GameStatus";
    static constexpr float kMoveDuration = 0.2f;

    // Builds the bar with its view and amounts under `parent` (a canvas object).
    static GameStatus& Build(engine::Scene& scene, engine::GameObject& parent);

    engine::Ref<GameStatusView> m_view;
    engine::Ref<GameStatusAmount> m_apAmount, m_goldAmount, m_mineralAmount, m_diamondAmount;
    PopupHandle m_instantPurchase;
    // `InstantPurchaseWindow.SetResKind(kind)` of the quick-purchase window.
    std::function<void(int)> m_instantPurchaseSetResKind;
    PopupHandle m_chatDashboard;

    // Raised with the new visibility whenever the navigation area is shown or hidden.
    engine::Event<bool> EvtNavi_Visible;
    int m_backButtonStackCount = 0;
    SceneKind m_activeScene = SceneKind::None;

    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool value) { m_interactable = value; }

    template <class W>
    void SetInstantPurchase(W& window) {
        m_instantPurchase = PopupHandle(window);
        engine::Ref<W> ref(&window);
        m_instantPurchaseSetResKind = [ref](int kind) {
            if (auto* w = ref.Get()) w->SetResKind(kind);
        };
    }
    template <class W> void SetChatDashboard(W& window) { m_chatDashboard = PopupHandle(window); }

    // Shown from `Show` until `Close`; the bar stays active while hidden, so it keeps following the scenes.
    bool IsShow() const override { return m_isShow; }
    void Show(Callback completed = {}, bool ani = true) override;
    void Close(Callback completed = {}, bool ani = true) override;
    void CloseAll();

    void SetNaviMode(NaviMode naviMode);
    // `User` only on the lobby with an empty back-button stack.
    void SetNaviMode(SceneKind sceneKind, int backButtonStackCount);
    NaviMode GetNaviMode() const { return m_naviMode; }
    bool GetVisibleNavi() const;
    void ShowNavi();
    void HideNavi();
    void EnableNavi();
    void DisableNavi();
    engine::Button* GetBackbutton() const;

    void SetTicketsAmount(int normal, int friendAmount, int adv);
    void SetVisibleMode();

    void UpdateEmpireInfo(const std::shared_ptr<Player::PlayerEmpireInfo>& info);
    void UpdateUserSide(int side);
    void UpdateUserName(const Player::PlayerEmpireInfoDto& infoDto);
    void UpdateInfoLevel(const Player::PlayerEmpireInfoDto& infoDto, const Player::PlayerEmpireLevelDto& levelDto);
    void UpdateInfoAp(int current, int max);
    void UpdateInfoGold(int current);
    void UpdateInfoMineral(int current);
    void UpdateInfoDiamond(int current);

    void RefreshAlert();
    bool IsClickable() const;

    void OnClick_NaviBack();
    void OnClick_ShowChat();
    void OnClick_Profile();
    void OnClick_AP();
    void OnClick_Gold();
    void OnClick_Mineral();

protected:
    // The bar's mover, forward and backward, linear.
    void Appear(Callback completed) override;
    void Disappear(Callback completed) override;
    void Start() override;
    void OnEnable() override;
    void ShowAtlasPictures();
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OpenInstantPurchase(int kind);
    void Jump(bool entered, Callback completed);
    void OnChatAdded();

    NaviMode m_naviMode = NaviMode::Back;
    bool m_naviVisible = true;  // without a view
    bool m_isShow = false;
    bool m_interactable = false;
    engine::Subscription m_empireSubscription;
    engine::Subscription m_alertSubscription;
    engine::SubscriptionBag m_listening;
    std::vector<engine::Subscription> m_clicks;
};

} // namespace Norvik

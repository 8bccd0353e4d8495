#pragma once
// The medal exchange: three fixed offers of 200 race-war medals each (items, resources, diamonds). The
// player picks one and confirms; one request goes out, the server decides the reward, and each hero and
// item won is revealed in turn by the reveal window. The race-war scene holds it in its layout and opens
// it (Init, then Show) from its schedule panel and its medal panel.
#include "player/PlayerHero.h"
#include "ui/BaseWindow.h"
#include "ui/DialogConfirmItem.h"

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "ui/UiForward.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Norvik::War {

class MedalExchangeOpenWindow;

class MedalExchangeWindowView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_mainTitle, m_subTitle;
    engine::Ref<UIButtonOne> m_closeButton;
    engine::Ref<engine::Text> m_oneMedalTitle, m_oneMedalNumaber;

    UIButtonOne* CloseButton() const { return m_closeButton.Get(); }
    // The count as a plain integer.
    void Medal(std::int64_t count);

protected:
    void Start() override;
};

class MedalExchangeOneView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_title, m_desc;
    engine::Ref<engine::Image> m_product;
    engine::Ref<engine::Text> m_price;
    engine::Ref<engine::Button> m_button;

    void Title(const std::string& text);
    void Desc(const std::string& text);
    void Price(std::int64_t price);
    // The item's inventory sprite at native size, shown only when there is one.
    void Product(int itemId);
};

// One offer card.
class MedalExchangeOne : public engine::Behaviour {
public:
    engine::Ref<MedalExchangeOneView> m_view;
    int product_itemid = 0;

    engine::Button* Button() const;
    void SetData(const std::string& title, const std::string& desc, std::int64_t cost, int itemid);
};

class MedalExchangeWindow : public BaseWindow {
public:
    struct Offer {
        const char* title;
        const char* desc;
        int price;
        int itemId;
    };
    // Card order is offer number order (1 to 3).
    static const std::vector<Offer>& Offers();
    // Where the offer picture stands, by pictured item.
    static engine::Vector2 ProductAnchor(int itemId);
    // The reply statuses of the reward.
    static constexpr int kRewardDirect = 5001;
    static constexpr int kRewardByMail = 5002;
    static constexpr int kRewardRefused = 5003;

    // The window with its three cards and its reveal window under `parent`, hidden.
    static MedalExchangeWindow& Build(engine::Scene& scene, engine::GameObject& parent);

    engine::Ref<MedalExchangeWindowView> m_view;
    std::vector<engine::Ref<MedalExchangeOne>> m_ones;
    engine::Ref<MedalExchangeOpenWindow> m_medalExchangeOpenWindow;

    // Fills the cards before first use, takes the empire's medal count, then hides the window.
    void Init(Action completed = {}) override;
    void Show(Action completed = {}, bool ani = true) override;
    void OnClick_Purchase(int id);
    void OnClick_CloseButton();
    void Request_Buy_ByMedal();
    void CheckReward(int status, const DialogConfirmItemList& rewardList);

    int GetProductId() const { return m_productId; }
    // A purchase is on its way (the cards are not interactable meanwhile).
    bool IsPending() const { return *m_pending; }
    // A reveal sequence runs.
    bool IsRevealing() const { return m_reveal.IsRunning(); }
    MedalExchangeOpenWindow* GetOpenWindow() const { return m_medalExchangeOpenWindow.Get(); }

protected:
    void Start() override;

private:
    engine::Routine DoCheckReward(DialogConfirmItemList list);
    engine::Routine DoCheckHeros(DialogConfirmItemList list);
    engine::Routine DoGetHeros(Player::PlayerHero::InfoPtr record);
    engine::Routine DoCheckItems(DialogConfirmItemList list);
    engine::Routine DoGetItems(DialogConfirmItemPtr tile);
    // The reveal of one reward: back key off and HUD hidden, the reveal window shown, then the wait
    // for its Confirm; a hero is marked as newly gained once he is on screen.
    engine::Routine DoReveal(Player::PlayerHero::InfoPtr hero, DialogConfirmItemPtr tile);
    void RefreshMedal();
    void SetPending(bool value);

    int m_productId = 0;
    bool m_filled = false;
    std::shared_ptr<bool> m_pending = std::make_shared<bool>(false);
    engine::RoutineHandle m_reveal;
};

} // namespace Norvik::War

#pragma once
// The hero design panel of the hero manage view, shown and closed with the information window and the
// owned-hero list: the selected hero's figure, grade and name, its two gremlin slots (support and
// battle), a share button and, for top-grade heroes, a rotate button that opens the full view. A tap on
// a slot opens the gremlin equip window for it. It follows `PlayerSelect.Hero` for its whole life and
// releases its figure on every close. Owned by the manage view.
#include "hero/HeroDesignWindowPopups.h"
#include "ui/BaseWindow.h"
#include "ui/UiForward.h"
#include "ui/WithView.h"

#include "player/PlayerGremlinInfo.h"
#include "player/PlayerHero.h"

#include "engine/core/Object.h"
#include "engine/rx/Subscription.h"

#include <functional>

namespace Norvik::Hero {

class HeroDesignAllWindow;
class HeroGremlinOne;
class HeroOwnOne;
class HeroSingle;
class HeroSingleHolder;

class HeroDesignWindowView : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_heroSingleRoot;
    // Keeps the figure shown under the root (`m_heroSingle` of the layout).
    engine::Ref<HeroSingleHolder> m_heroSingle;
    engine::Ref<engine::Image> m_heroGrade;
    engine::Ref<engine::Text> m_heroName;
    engine::Ref<UIButtonOne> m_rotateButton;
    engine::Ref<UIButtonOne> m_shareButton;
    // The slots' captions: "slot_gremlin_combat" (battle) and "slot_gremlin_support" (support).
    engine::Ref<engine::Text> m_battleSlotLabel;
    engine::Ref<engine::Text> m_supportSlotLabel;

    HeroSingle* GetHeroSingle() const;
    // Stands the idle figure of the image id; 0 or less releases it.
    void ShowFigure(int imageId);
    // Hides the waiting spinner it may have started and sends the figure back to the pool.
    void ReleaseFigure();

protected:
    void Start() override;
};

class HeroDesignWindow : public BaseWindow, public WithView<HeroDesignWindowView> {
public:
    using InfoPtr = Player::PlayerHero::InfoPtr;
    // `HeroOwnWindow::GremlinEquipPopup(bool)` of the owned-hero list beside it.
    using GremlinEquipPopupFn = std::function<void(bool)>;
    // The hero of an owned-hero list cell.
    using OwnOneHeroFn = std::function<InfoPtr(HeroOwnOne&)>;

    static constexpr const char* kPrefabAddress = "HeroDesignWindow";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    void Init(Action completed = {}) override;
    // Always animated: the slots shrink, the gremlin equip window hides, the panel shows; once shown the
    // slots pop in and the hero of `PlayerSelect.Hero` is drawn.
    void Show(Action completed = {}, bool ani = true) override;
    // Always animated: the voice stops and the figure goes back to the pool.
    void Close(Action completed = {}, bool ani = true) override;

    void UpdateHero(InfoPtr heroInfo);
    void UpdateView();

    void OnClick_BattleGremlin() { OnClick_Gremlin(Player::GremlinTypeKind::Battle); }
    void OnClick_SupportGremlin() { OnClick_Gremlin(Player::GremlinTypeKind::Support); }
    void OnClick_Share();
    void OnClick_Rotate();

    HeroGremlinOne* GetSupportOne() const { return m_supportGremlinOne.Get(); }
    HeroGremlinOne* GetBattleOne() const { return m_battleGremlinOne.Get(); }
    BaseWindow* GetGremlinEquip() const { return m_gremlinEquipPopUp.Get(); }
    HeroDesignAllWindow* GetDesignAll() const;
    const InfoPtr& GetHeroInfo() const { return m_heroInfo; }

    engine::Ref<HeroGremlinOne> m_supportGremlinOne;
    engine::Ref<HeroGremlinOne> m_battleGremlinOne;
    engine::Ref<BaseWindow> m_gremlinEquipPopUp;
    engine::Ref<BaseWindow> m_heroDesignAllWindow;
    // Where the popups it opens are placed; without one, the canvas the panel lies on.
    engine::Ref<engine::GameObject> m_popupRoot;
    // The owned-hero list of the same view (`m_heroOwn`), reached through what the scene wires.
    GremlinEquipPopupFn m_gremlinEquipPopup;
    OwnOneHeroFn m_ownOneHero;

protected:
    void Awake() override;
    void Start() override;

private:
    void Subscribe();
    void OnClick_Gremlin(Player::GremlinTypeKind type);
    // The hero shown, else the one of the selected owned-hero list cell.
    InfoPtr SlotHero() const;
    engine::GameObject& PopupParent();

    InfoPtr m_heroInfo;
    engine::Subscription m_heroSubscribe;
};

} // namespace Norvik::Hero

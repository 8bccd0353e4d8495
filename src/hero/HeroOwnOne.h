#pragma once
// One cell of the owned-hero list: a hero's portrait, grade, level, post, gremlin mark, new badge and the
// lock against dismissal, bound to the hero's store record so it redraws when the record changes. The
// list's recycled grid owns the cells and binds them again as it scrolls.
#include "ui/BaseOne.h"
#include "ui/UiForward.h"

#include "player/PlayerHero.h"

#include "engine/core/Object.h"

namespace Norvik::Hero {

class HeroOwnWindow;

class HeroOwnOneView : public engine::Behaviour {
public:
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::RectTransform> m_root;   // the part that slides when the cell is selected
    engine::Ref<engine::GameObject> m_stateEmpty;
    engine::Ref<engine::GameObject> m_stateNormal;
    engine::Ref<engine::GameObject> m_stateLock;
    engine::Ref<engine::Image> m_backgroundNormal;
    engine::Ref<engine::Image> m_backgroundOther;
    engine::Ref<engine::Image> m_backgroundDeco;
    engine::Ref<engine::Image> m_portrait;
    engine::Ref<engine::Image> m_grade;
    engine::Ref<engine::Text> m_level;
    engine::Ref<engine::GameObject> m_assignRoot;
    engine::Ref<engine::Image> m_assignIcon;
    engine::Ref<engine::GameObject> m_gremlinIcon;
    engine::Ref<engine::GameObject> m_new;
    engine::Ref<engine::Text> m_diamondNumber;
    engine::Ref<engine::Button> m_lockButton;
    engine::Ref<engine::Image> m_lockBackground;
    engine::Ref<engine::Image> m_lockIcon;
};

class HeroOwnOne : public BaseOwnOne<Player::PlayerHeroInfo> {
public:
    enum class StateKind : int { Empty = 0, Normal = 1, Lock = 2 };
    static constexpr const char* kPrefabAddress = "HeroOwnOne";
    // The cell's size in the owned-hero list.
    static constexpr float kCellWidth = 340;
    static constexpr float kCellHeight = 150;
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    // A record makes the cell Normal, none makes it Empty.
    void SetRxInfo(RxInfoPtr rxInfo) override;
    void Unlocked() { SetStateKind(StateKind::Empty); }
    // The look of a slot that must be bought, with the next slot's price.
    void Locked();
    StateKind GetStateKind() const { return m_stateKind; }
    // The hero is locked against dismissal.
    bool LockedSell() const;

    void OnClick_Selected();
    void OnClick_LockedSell();

    HeroOwnOneView* View() const { return m_view.Get(); }
    engine::Button* BtnClick() const;
    engine::Button* BtnLock() const;

    engine::Ref<HeroOwnOneView> m_view;
    engine::Ref<HeroOwnWindow> m_window;

protected:
    void Start() override;
    void UpdateInfo(const InfoPtr& infoOrNull) override;

private:
    void SetStateKind(StateKind kind);
    void DrawLock(bool locked);

    StateKind m_stateKind = StateKind::Empty;
};

} // namespace Norvik::Hero

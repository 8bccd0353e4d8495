#pragma once
// The hero scene's dashboard: the roster and the collection as two tabs with their "new" marks, and the
// hero profile window it opens over itself for a collection entry. It pops in and out by scale and never
// goes on the back-button stack. Owned by the hero scene.
#include "ui/BaseWindow.h"
#include "ui/UiForward.h"
#include "ui/WithView.h"

#include "engine/core/Object.h"

namespace Norvik::Hero {

class HeroAllOne;
class HeroAllWindow;
class HeroCollectionOne;
class HeroCollectionWindow;
class HeroScene;

class HeroDashBoardWindowView : public engine::Behaviour {
public:
    // The colours of a tab's label while its panel is shown and once it is closed.
    static constexpr const char* kTabOn = "#F5A924";
    static constexpr const char* kTabOff = "#000000";

    engine::Ref<engine::Toggle> m_allToggle;
    engine::Ref<engine::Text> m_tabHeroListTitle;
    engine::Ref<engine::GameObject> m_allNew;
    engine::Ref<engine::Toggle> m_collectionToggle;
    engine::Ref<engine::Text> m_tabCollectionTitle;
    engine::Ref<engine::GameObject> m_collectionNew;

protected:
    void Start() override;
};

class HeroDashBoardWindow : public BaseDashBoardWindow, public WithView<HeroDashBoardWindowView> {
public:
    // The roster's and the collection's `Init`, then the dashboard hides itself and runs `completed`.
    void Init(Action completed = {}) override;
    // The "new" marks, then it appears; once it has, the roster tab is shown, then `completed`.
    void Show(Action completed = {}, bool ani = true) override;
    // Disappears; once it has, both tabs close, then `completed`. A hidden dashboard completes at once.
    void Close(Action completed = {}, bool ani = true) override;

    // A roster row was tapped: an empty row offers the recruitment scene, a hero opens the manage view.
    void SetSelectedOne(HeroAllOne* one);
    // A collection entry was touched: the profile window shows it.
    void SetSelectedOne(HeroCollectionOne* one);
    // Each tab's "new" mark shows while its alert store has any badge on.
    void UpdateAlertNew();

    HeroAllWindow* GetAll() const { return m_allWindows.Get(); }
    HeroCollectionWindow* GetCollection() const { return m_collectionWindow.Get(); }
    // The profile window once opened, else none.
    BaseWindow* GetProfileWindow() const { return m_heroProfileWindow.Get(); }

    engine::Ref<HeroAllWindow> m_allWindows;
    engine::Ref<HeroCollectionWindow> m_collectionWindow;
    engine::Ref<BaseWindow> m_heroProfileWindow;
    engine::Ref<HeroScene> m_main;
    // Where the profile window is built when first opened.
    engine::Ref<engine::GameObject> m_popupRoot;

protected:
    void Start() override;

private:
    // A tab's toggle: switched on while its panel is closed shows it, switched off while shown closes it.
    void OnToggleTab(BaseBehaviour* panel, engine::Text* label, bool on);
    // Each tab label in its panel's colour; the toggles as the panels stand.
    void UpdateTabs();
};

} // namespace Norvik::Hero

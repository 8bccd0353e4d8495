#pragma once
// The lobby's three menus: the main menu of eight scene buttons (`MainMenuMainOwn`), the side menu of
// window buttons (`MainMenuSubOwn`) and the top strip that slides in with it (`MainMenuSubOwnTop`), with
// their labels, badges fed by the alert stores, the lock look of a locked button and the slide counting
// the lobby waits on. They live on the lobby scene's objects and end with it.
#include "ui/BaseWindow.h"

#include "core/LoginKind.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "ui/UiForward.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace engine {
struct Material;
} // namespace engine

namespace Norvik {
class UIMover;
namespace Player {
struct PlayerHeroRecruitInfo;
}
} // namespace Norvik

namespace Norvik::Lobby {

// A panel that animates in and out and says whether a slide is still running.
class IBaseBehaviourAnimation {
public:
    virtual ~IBaseBehaviourAnimation() = default;
    virtual bool IsAnimating() const = 0;
    virtual void DoneAnimation() = 0;
};

// One main-menu button: label, badge and the lock overlay of a content that is not open yet.
class MainMenuMainOne : public engine::Behaviour {
public:
    static constexpr const char* kUnlockedLabel = "#FFF08E";
    static constexpr const char* kLockedGrey = "#808080";

    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Text> m_label;
    engine::Ref<engine::GameObject> m_isNew;
    std::shared_ptr<const engine::Material> m_grayMaterial;
    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::Text> m_lockLevel;
    engine::Ref<engine::GameObject> m_lockRoot;

    engine::Button* Button() const { return m_button.Get(); }
    void Visible(bool value);
    void Title(const std::string& text);
    void IsAlert(bool value);
    // (locked, level): a locked button takes no taps, greys its icon and label and shows the level.
    void LockVisible(std::pair<bool, int> lock);
    engine::Vector3 GetTutorialMarkPosition() const;
};

class MainMenuMainOwn : public BaseWindow {
public:
    engine::Ref<MainMenuMainOne> m_warOne;
    engine::Ref<MainMenuMainOne> m_researchOne;
    engine::Ref<MainMenuMainOne> m_heroOne;
    engine::Ref<MainMenuMainOne> m_islandOne;
    engine::Ref<MainMenuMainOne> m_fleetOne;
    engine::Ref<MainMenuMainOne> m_presetOne;
    engine::Ref<MainMenuMainOne> m_gremlinOne;
    engine::Ref<MainMenuMainOne> m_heroHireOne;

    MainMenuMainOne* BattleOne() const { return m_warOne.Get(); }
    MainMenuMainOne* ScienceOne() const { return m_researchOne.Get(); }
    MainMenuMainOne* HeroOne() const { return m_heroOne.Get(); }
    MainMenuMainOne* IslandOne() const { return m_islandOne.Get(); }
    MainMenuMainOne* FleetOne() const { return m_fleetOne.Get(); }
    MainMenuMainOne* PresetOne() const { return m_presetOne.Get(); }
    MainMenuMainOne* GremlinOne() const { return m_gremlinOne.Get(); }
    MainMenuMainOne* HeroHireOne() const { return m_heroHireOne.Get(); }

    void UpdateAlert();
    bool IsHeroAlert() const;
    bool IsGremlinAlert() const;
    void UpdateHeroTickets(const Player::PlayerHeroRecruitInfo& info);

protected:
    void Start() override;
    void Appear(Action completed) override;
    void Disappear(Action completed) override;
};

// One side-menu button: its label and, when it has one, its badge.
class MainMenuSubOne : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::GameObject> m_alert;
    engine::Ref<engine::Button> m_button;

    std::string Title() const;
    void Title(const std::string& text);
    void IsAlert(bool value);
    engine::Button* Button() const { return m_button.Get(); }
};

class MainMenuSubOwn : public engine::Behaviour, public IBaseBehaviourAnimation {
public:
    engine::Ref<UIMover> m_groupLeft;
    engine::Ref<UIMover> m_groupBottom;
    engine::Ref<MainMenuSubOne> m_mission;
    engine::Ref<MainMenuSubOne> m_inventory;
    engine::Ref<MainMenuSubOne> m_mail;
    engine::Ref<MainMenuSubOne> m_friend;
    engine::Ref<MainMenuSubOne> m_googlePlay;
    engine::Ref<MainMenuSubOne> m_event;
    engine::Ref<MainMenuSubOne> m_notice;
    engine::Ref<MainMenuSubOne> m_attendance;
    engine::Ref<MainMenuSubOne> m_option;

    void Show();
    void Close(std::function<void()> completed);
    bool IsAnimating() const override { return m_aniCount > 0; }
    void DoneAnimation() override;
    int AniCount() const { return m_aniCount; }

    void UpdateAlertMail();
    void UpdateAlertMission();
    void UpdateAlertFriend();
    void OnStatusChanged_AlertMail();
    void OnStatusChanged_AlertMission();
    void OnStatusChanged_AlertInventory();
    void OnStatusChanged_AlertFriend();
    void OnStatusChanged_AlertNotice();
    void OnConnectChanged_Social(LoginKind loginKind);
    void ClearSocial();

protected:
    void Awake() override;
    void Start() override;

private:
    int m_aniCount = 0;
};

class MainMenuSubOwnTop : public engine::Behaviour, public IBaseBehaviourAnimation {
public:
    engine::Ref<UIMover> m_mover;

    void Show();
    void Close(std::function<void()> completed);
    bool IsAnimating() const override { return m_aniCount > 0; }
    void DoneAnimation() override;

private:
    int m_aniCount = 0;
};

// Builders of the three menus under the lobby's canvas, laid out in code.
struct MainMenuParts {
    MainMenuSubOwnTop* top = nullptr;
    MainMenuMainOwn* main = nullptr;
    MainMenuSubOwn* sub = nullptr;
};
MainMenuParts BuildMainMenus(engine::Scene& scene, engine::GameObject& canvas);

} // namespace Norvik::Lobby

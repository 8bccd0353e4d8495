/*
 * Holds the state and the links of the side choice, spread over a card's widgets, the card, the
 * card group and the panel, with the name panel beside them. A card points up to its group through
 * m_parent and the group up to the panel through m_panel, while the panel reaches down through
 * m_raceOwn and m_loginEmpire. Selection is kept twice, as a flag in the card and as one reference
 * in the group, so the two have to change together. The chosen side is also held in the panel and
 * again in the name panel, which receives it through Show.
 */
#pragma once
// The side choice and the commander name of the login scene. Two side cards; selecting one plays its
// introduction, confirming it plays the prologue battle and then asks for the commander's name, which
// creates the empire, selects the channel and hands over to the intro. An account that already has an
// empire goes straight to the intro. Panels of the login scene, ended with it.
#include "start/LoginBackPanel.h"
#include "core/EmpireSideKind.h"
#include "network/HttpStatusCode.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/rx/Subscription.h"
#include "ui/UiForward.h"

#include <functional>
#include <string>
#include <utility>

namespace engine {
class Camera;
class InputField;
} // namespace engine

namespace Norvik::Start {

// The classes below refer to each other before they are defined, for example a card to RaceOwn and
// the panel to LoginEmpire, so the names have to be known first.
class Intro;
class LoginEmpire;
class RaceIntroduce;
class RaceOwn;
class RaceOwnPanel;
class ServerOwnPanel;

// The widgets of one side card.
class RaceOwnOneView : public engine::Behaviour {
public:
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kOtherFlagFadeSeconds = 1.0f;
    static constexpr float kMoveSeconds = 0.5f;

    void MoveFlagAnim(bool selected);
    void SetRaceFlagColor(engine::Color color);
    void SetTitle(const std::string& text);
    void SetDesc(const std::string& text);
    // Get() can give null while the reference is unset, so callers test the pointer before they
    // use it.
    engine::Button* RaceButton() const { return m_raceButton.Get(); }
    UIButtonOne* ConfirmButton() const { return m_confirmButton.Get(); }

    engine::Ref<engine::Image> m_flag, m_otherFlag;
    engine::Ref<engine::Text> m_title, m_otherTitle, m_chooseText, m_desc;
    engine::Ref<engine::Button> m_raceButton;
    engine::Ref<UIButtonOne> m_confirmButton;
    engine::Vector3 m_defaultPosition{};

protected:
    void Start() override;
};

class RaceOwnOne : public engine::Behaviour {
public:
    EmpireSideKind SideKind() const { return m_side; }
    engine::GameObject* EffectSlot() const { return m_effectSlot.Get(); }

    void Init();
    void UpdateView();
    // (title, description) of the card's side.
    std::pair<std::string, std::string> GetData() const;
    void SetSelected(bool selected);
    bool IsSelected() const { return m_selected; }
    void OnClick_Select();
    void OnClick_Confirm();

    // A new card starts as Arvon, so whoever builds the card of the other side has to set this;
    // otherwise both cards stand for the same side.
    EmpireSideKind m_side = EmpireSideKind::Arvon;
    engine::Ref<RaceOwnOneView> m_view;
    engine::Ref<engine::GameObject> m_effectSlot;
    engine::Ref<RaceOwn> m_parent;

protected:
    void Start() override;

private:
    // Starts false to agree with the group, whose m_selected is empty until a card is chosen.
    bool m_selected = false;
};

class RaceOwn : public LoginPanelPart {
public:
    // Takes a reference, so a selection cannot be cleared by passing null here; Selected() can
    // still give null before the first choice.
    void SetSelectedOne(RaceOwnOne& card);
    // A coroutine: the returned routine has to be awaited or started by the caller, who can then
    // wait for its end.
    engine::Routine DoIntroduce();
    void Confirmed();
    void CancelConfirm();
    RaceOwnOne* Selected() const { return m_selected.Get(); }

    engine::Ref<engine::GameObject> m_effect;
    engine::Ref<RaceIntroduce> m_introduce;
    engine::Ref<RaceOwnPanel> m_panel;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<RaceOwnOne> m_selected;
};

class RaceOwnPanel : public LoginBackPanel {
public:
    static RaceOwnPanel& Create(engine::GameObject& parent);

    void Show(bool cancelConfirm);
    void Close();
    void ApplyRace(EmpireSideKind side);
    void ShowLoginEmpire();
    void MoveToServerOwn();
    void PlayBackButton() override;
    void OnLoaded_Scene(engine::Scene* scene);
    void OnUnloaded_Scene(engine::Scene* scene);
    void OnClik_Cancel() {}

    RaceOwn* Cards() const { return m_raceOwn.Get(); }
    LoginEmpire* Empire() const { return m_loginEmpire.Get(); }
    // Reads Arvon before any side has been applied too, so it cannot tell whether a choice was
    // made.
    EmpireSideKind ChosenSide() const { return m_side; }

    engine::Ref<Intro> m_intro;
    engine::Ref<ServerOwnPanel> m_serverOwn;
    engine::Ref<engine::Camera> m_camera;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::GameObject> m_root;
    engine::Ref<RaceOwn> m_raceOwn;
    engine::Ref<engine::Button> m_btnCancel;
    engine::Ref<engine::Text> m_title;
    engine::Ref<LoginEmpire> m_loginEmpire;
    EmpireSideKind m_side = EmpireSideKind::Arvon;
    engine::Subscription m_loaded, m_unloaded;
};

// The commander-name panel.
class LoginEmpire : public LoginBackPanel {
public:
    // The server's answers that mean the name is taken or refused.
    static constexpr Network::HttpStatusCode kNameRefused = Network::HttpStatusCode::_9201;
    // An answer has to be compared with both constants, as either one refuses the name.
    static constexpr Network::HttpStatusCode kNameRefusedOld = Network::HttpStatusCode::_107;

    // The callback is passed by value because it is needed after this call returns, once the
    // player has entered a name.
    void Show(EmpireSideKind side, std::function<void(const std::string&)> onCompleted);
    void Close();
    void MoveToRaceOwn();
    void PlayBackButton() override;
    void UpdateName(const std::string& text);
    bool FilterBtnOk(const std::string& text);
    void OnClick_Ok();
    void OnClick_Cancel() { MoveToRaceOwn(); }
    // The callback carries no result, so it cannot tell its receiver whether the name was
    // accepted.
    void Request_EmpireCreate(const std::string& name, EmpireSideKind side, int channel, std::function<void()> callback);
    void Request_EmpireSelectChannel(int channel);

    engine::Ref<engine::Text> m_title, m_desc, m_placeholder, m_nameInUseLabel;
    engine::Ref<UIButtonOne> m_btnOk, m_btnCancel;
    engine::Ref<engine::InputField> m_input;
    engine::Ref<engine::GameObject> m_nameInUse;
    engine::Ref<RaceOwnPanel> m_raceOwnPanel;
    engine::Ref<Intro> m_intro;

protected:
    void Start() override;

private:
    // Calling an empty std::function throws, so it has to be tested or set before use.
    std::function<void(const std::string&)> m_onCompleted;
    std::string m_empireName;
    EmpireSideKind m_side = EmpireSideKind::Arvon;
};

} // namespace Norvik::Start

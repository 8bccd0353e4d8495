#pragma once
// The login scene (kind Login): the company logo and the title, the aide preparation, the terms gate,
// the tap to start, and the panels that lead to the lobby: channel list, sign-in panel, side choice,
// commander name and the intro. `LoginScene` is the scene's root component; the panels are switched by
// activating them. The game controller unloads the scene when it changes to the lobby.
#include "core/BaseScene.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "ui/UiForward.h"

#include <string>
#include <utility>

namespace engine {
class Camera;
} // namespace engine

namespace Norvik {
class FakeScene;
}

namespace Norvik::Start {

class AgreementPanel;
class Intro;
class LoginEmail;
class LoginOwnPanel;
class RaceOwnPanel;
class ServerOwnPanel;

// The company logo: a clip played once.
class LoginCompany : public engine::Behaviour {
public:
    static constexpr const char* kClip = "company_logo";

    void Show();
    void Hide();
    bool IsRunning() const { return m_isRunning; }

private:
    engine::Routine DoShow();
    bool m_isRunning = false;
};

// The title with its logo animation.
class LoginTitle : public engine::Behaviour {
public:
    static constexpr const char* kAnimation = "start";
    static constexpr float kBeforeLogoSeconds = 1.0f;
    static constexpr float kLogoSeconds = 2.3f;

    void Show();
    void Hide();
    bool IsRunning() const { return m_isRunning; }

    engine::Ref<engine::Camera> m_camera;
    engine::Ref<engine::GameObject> m_logo;
    engine::Ref<engine::GameObject> m_title;

protected:
    void OnEnable() override;

private:
    engine::Routine DoShow();
    bool m_isRunning = false;
};

class LoginScene : public engine::Behaviour {
public:
    // Settings: a run without a player signs in as a new guest (or by quick login), taking every
    // choice for the player; see `LoginAutoPlay`.
    static inline bool s_autoPlay = false;

    // Registers the login scene.
    static void Register();
    static void Build(engine::Scene& scene);

    engine::Routine DoStart();
    engine::Routine DoAgreement();
    void OnClick_TapToStart();
    void TapToStart();
    bool IsTapToStart() const;
    void SetIsTapToStart(bool value);
    FakeScene* GetFakeScene() const { return m_fakeScene.Get(); }
    static std::pair<bool, std::string> GetVerstionInfo() { return {true, "GLOBAL"}; }

    engine::Ref<FakeScene> m_fakeScene;
    engine::Ref<engine::GameObject> m_tapToStart, m_versionRoot, m_copyrightRoot, m_background;
    engine::Ref<engine::Button> m_btnTapToStart;
    engine::Ref<engine::Text> m_txtVersion, m_txtCopyright, m_txtVersionInfo;
    engine::Ref<LoginTitle> m_title;
    engine::Ref<LoginCompany> m_company;
    engine::Ref<AgreementPanel> m_agreement;
    engine::Ref<ServerOwnPanel> m_serverOwn;
    engine::Ref<LoginOwnPanel> m_loginOwn;
    engine::Ref<RaceOwnPanel> m_raceOwn;
    engine::Ref<LoginEmail> m_loginEmail;
    engine::Ref<Intro> m_intro;

protected:
    void Awake() override;
    void Start() override;
};

// Plays the login scene for a run without a player: taps to start, picks the first open channel,
// agrees to the terms and to a new account, signs in as a guest, picks the first side and names the
// commander with a generated name. It acts only through the screens' own buttons, as a player would.
class LoginAutoPlay : public engine::Behaviour {
public:
    // A generated commander name that passes the name rule ("Cmdr" and five digits).
    static std::string MakeName();

    engine::Ref<LoginScene> m_scene;

protected:
    void Update() override;

private:
    static bool Pressable(const engine::Button* button);
    bool Press(engine::Button* button);
    // After a press: true while the screens settle, at least `kSettleFrames` frames and, while the
    // pressed button still takes taps, up to `kMaxSettleFrames`.
    void Settle(engine::Button* pressed);
    bool Settling();
    static constexpr int kSettleFrames = 2;
    static constexpr int kMaxSettleFrames = 10;
    engine::Ref<engine::Button> m_pressed;
    int m_settled = kMaxSettleFrames;
};

} // namespace Norvik::Start

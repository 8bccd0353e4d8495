#pragma once
// The last panel of the login scene: once the player is signed in and the channel selected it loads the
// player's whole state (the empire record, the per-empire badges, the full multi-query and seven lists),
// opens the whisper history and the chat socket, and asks the game controller for the lobby. The screen
// is covered by the transition and clicks are locked meanwhile. Ends with the login scene.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/rx/Subscription.h"
#include "ui/UiForward.h"

#include <functional>

namespace Norvik {
class BaseScene;
}

namespace Norvik::Start {

class IntroView : public engine::Behaviour {
public:
    void SetText(const std::string& text);
    engine::Button* Button() const { return m_button.Get(); }

    engine::Ref<engine::Text> m_text;
    engine::Ref<engine::ScrollRect> m_scroll;
    engine::Ref<engine::Image> m_img1, m_img2, m_img3;
    engine::Ref<engine::Button> m_button;
};

class Intro : public engine::Behaviour {
public:
    static Intro& Create(engine::GameObject& parent);

    void Show() { LoadMainScene(); }
    void LoadMainScene();
    void OnClick_Skip() { LoadMainScene(); }
    void Close();
    static void LoadFromLocal();
    engine::Routine DoLoadFromRemote(std::function<void()> completed);
    static void InitBeforeLoadMain();
    bool IsLoading() const { return m_loading; }

    engine::Ref<IntroView> m_view;
    // The scene component the change to the lobby leaves.
    engine::Ref<BaseScene> m_loginScene;

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    void OnCovered();
    void OnLoaded();

    bool m_loading = false;
    engine::Subscription m_skip;
};

} // namespace Norvik::Start

#pragma once
// The top status bar of the persistent scene: for now the navigation area (profile or back button) and
// the bar's shown state, which the scenes and the back-button stack drive. It lives with the "Game"
// scene for the whole run; the amounts, the chat button and the profile area join it with the HUD.
#include "core/SceneKind.h"

#include "engine/core/Component.h"
#include "engine/rx/Event.h"

#include <functional>

namespace Norvik {

class GameStatus : public engine::Behaviour {
public:
    enum class NaviMode : int { User = 0, Back = 1 };

    static constexpr const char* TAG = "GameStatus";

    // Raised with the new visibility whenever the navigation area is shown or hidden.
    engine::Event<bool> EvtNavi_Visible;

    void SetNaviMode(NaviMode naviMode) { m_naviMode = naviMode; }
    // `User` only on the lobby with an empty back-button stack.
    void SetNaviMode(SceneKind sceneKind, int backButtonStackCount) {
        SetNaviMode(backButtonStackCount <= 0 && sceneKind == SceneKind::Main ? NaviMode::User : NaviMode::Back);
    }
    NaviMode GetNaviMode() const { return m_naviMode; }

    bool GetVisibleNavi() const { return m_naviVisible; }
    void ShowNavi() { SetNaviVisible(true); }
    void HideNavi() { SetNaviVisible(false); }

    bool IsShow() const { return m_isShow; }
    void Show(const std::function<void()>& completed = {}, bool ani = true) {
        (void)ani;
        m_isShow = true;
        if (completed) completed();
    }
    void Close(const std::function<void()>& completed = {}, bool ani = true) {
        (void)ani;
        m_isShow = false;
        if (completed) completed();
    }

private:
    void SetNaviVisible(bool visible) {
        m_naviVisible = visible;
        EvtNavi_Visible.Invoke(visible);
    }

    NaviMode m_naviMode = NaviMode::Back;
    bool m_naviVisible = true;
    bool m_isShow = false;
};

} // namespace Norvik

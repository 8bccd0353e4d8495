#pragma once
// The small games-platform window of the lobby's side menu: one button opens the platform's leaderboard
// screen, the other its achievements screen. The lobby instantiates it by address ("GooglePlayWindow")
// and releases it when it has closed.
#include "ui/BaseWindow.h"

#include "engine/core/Object.h"
#include "ui/UiForward.h"

namespace Norvik::Lobby {

class GooglePlayWindow : public BaseWindow {
public:
    static constexpr const char* kPrefabAddress = "GooglePlayWindow";

    engine::Ref<engine::Button> m_btnLeaderboard;
    engine::Ref<engine::Button> m_btnAchievement;
    engine::Ref<engine::Text> m_title;
    engine::Ref<UIButtonOne> m_leaderboardOne;
    engine::Ref<UIButtonOne> m_achievementOne;

    void OnClick_Leaderboard();
    void OnClick_Achievement();

    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

protected:
    void Start() override;
};

} // namespace Norvik::Lobby

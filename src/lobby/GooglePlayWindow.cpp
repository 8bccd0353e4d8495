/*
 * Builds a small popup with two buttons and forwards their clicks to the games platform. Build
 * creates the widgets and stores references to them, Start then writes the texts and connects the
 * clicks, and each click ends in one call that opens a platform screen.
 */
#include "lobby/GooglePlayWindow.h"

#include "data/InfoTermTable.h"
#include "lobby/LobbyWidgets.h"
#include "popups/PopupWidgets.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Norvik::Lobby {

using Popups::widgets::MakeButton;
using Popups::widgets::MakeFull;
using Popups::widgets::MakeLabel;
using Popups::widgets::MakeRect;

// Works on the parts that Build has filled in; one that is absent is skipped, so the rest still
// get their text or listener.
void GooglePlayWindow::Start() {
    if (auto* t = m_title.Get()) t->SetText(InfoTermTable::GetValue("popup_title_googleplay"));
    if (auto* one = m_leaderboardOne.Get()) one->SetLabel(InfoTermTable::GetValue("button_leaderboard"));
    if (auto* one = m_achievementOne.Get()) one->SetLabel(InfoTermTable::GetValue("button_achievement"));
    // The listeners end with the window.
    engine::Ref<GooglePlayWindow> self(this);
    if (auto* b = m_btnLeaderboard.Get()) {
        b->onClick.Subscribe([self] {
            if (auto* me = self.Get()) me->OnClick_Leaderboard();
        }).AddTo(*this);
    }
    if (auto* b = m_btnAchievement.Get()) {
        b->onClick.Subscribe([self] {
            if (auto* me = self.Get()) me->OnClick_Achievement();
        }).AddTo(*this);
    }
}

// Opens the platform's screen and leaves this window as it is; neither click handler closes it.
void GooglePlayWindow::OnClick_Leaderboard() {
    engine::platform::Platform::GamesPlatform().ShowLeaderboardUI();
}

void GooglePlayWindow::OnClick_Achievement() {
    engine::platform::Platform::GamesPlatform().ShowAchievementsUI();
}

engine::GameObject& GooglePlayWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    const auto [root, panel] = widgets::MakeShownPopupFrame(scene, kPrefabAddress, parent, 700, 420);
    auto& window = root.AddComponent<GooglePlayWindow>();
    window.m_title = &MakeLabel(scene, "Title", &panel, {0, 150, 600, 70});
    // The two buttons mirror each other: 280 wide at -160 and 160, they cover -300 to -20 and 20
    // to 300, which leaves 40 between them and 50 to each side edge of the 700 wide panel.
    auto& leaderboard = MakeButton(scene, "BtnLeaderboard", &panel, {-160, -40, 280, 110});
    auto& achievement = MakeButton(scene, "BtnAchievement", &panel, {160, -40, 280, 110});
    // Each button is kept twice: the kit button for its click event, the UIButtonOne for its
    // label.
    window.m_btnLeaderboard = leaderboard.Button();
    window.m_btnAchievement = achievement.Button();
    window.m_leaderboardOne = &leaderboard;
    window.m_achievementOne = &achievement;
    return root;
}

} // namespace Norvik::Lobby

/*
 * Builds the friend picker and turns a confirm click into a call on the subclass. Show takes the
 * title and button texts from the subclass before the base window appears; the click hands the
 * selected cell's friend to OnSubmit and then closes the window.
 */
#include "chat/FriendChoiceWindow.h"

#include "core/SfxKind.h"
#include "core/SoundPlayers.h"
#include "lobby/LobbyWidgets.h"

#include "engine/core/GameObject.h"

namespace Norvik::Chat {

using namespace Lobby::widgets;

ChoiceUserOne& ChoiceUserOne::Build(engine::Scene& scene, engine::GameObject* parent) {
    return BuildPickOne<ChoiceUserOne>(scene, parent, "ChoiceUserOne");
}

void FriendPickWindow::Show(Action completed, bool ani) {
    SetText(m_title.Get(), Term(TitleTerm()));
    if (auto* b = m_btnSubmit.Get()) b->SetLabel(Term(SubmitTerm()));
    PickUsersWindow::Show(std::move(completed), ani);
}

void FriendPickWindow::OnClick_Submit() {
    SfxManager::Play(SfxKind::ui_btn_common);
    if (auto* one = m_selectedOne.Get())
        if (const auto chosen = one->Info()) OnSubmit(*chosen);
    // With no cell selected, or a cell that holds no friend, nothing is submitted but the window
    // still closes.
    Close({}, true);
}

ChoiceUsersWindow& ChoiceUsersWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    const auto frame = BuildPickFrame(scene, parent, kPrefabAddress);
    auto& window = frame.root->AddComponent<ChoiceUsersWindow>();
    window.SetFrame(frame);
    return window;
}

void ChoiceUsersWindow::OnSubmit(const Player::PlayerFriendInfo& chosen) {
    // An opener that was not set is an empty std::function, and calling it would throw.
    if (m_dashboardWindow) m_dashboardWindow(Player::PlayerChatChannelKind::WHISPER, chosen.name, chosen.hero_img_id);
}

} // namespace Norvik::Chat

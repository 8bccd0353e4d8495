/*
 * Fills the block list from the server and sends the unblock request for the picked player. Show
 * asks for the list first and opens the window once the reply is in; a tap on a cell then goes to
 * SetSelectedOne, and the submit button to Request_RemoveBan. The pending flag links the last two:
 * while it is set, picking another cell does not enable the button again.
 */
#include "chat/BlockListWindow.h"

#include "core/SfxKind.h"
#include "core/SoundPlayers.h"
#include "core/TermLookup.h"
#include "lobby/LobbyWidgets.h"
#include "network/actions/HttpActionFriend.h"

#include "engine/core/GameObject.h"

namespace Norvik::Chat {

using namespace Lobby::widgets;

BanUserOne& BanUserOne::Build(engine::Scene& scene, engine::GameObject* parent) {
    return BuildPickOne<BanUserOne>(scene, parent, "BanUserOne");
}

BanUsersWindow& BanUsersWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    const auto frame = BuildPickFrame(scene, parent, kPrefabAddress);
    auto& window = frame.root->AddComponent<BanUsersWindow>();
    window.SetFrame(frame);
    return window;
}

void BanUsersWindow::Show(Action completed, bool ani) {
    SetText(m_title.Get(), Term("button_blacklist_open"));
    if (auto* b = m_btnSubmit.Get()) b->SetLabel(Term("button_blacklist_remove"));
    SubmitEnabled(false);
    engine::Ref<BanUsersWindow> self(this);
    // The callback sits in a shared holder so the copyable lambda can still move it out when the
    // reply comes.
    auto shared = std::make_shared<Action>(std::move(completed));
    Request_BanList([self, shared, ani] {
        auto* me = self.Get();
        if (!me) return;
        me->SetInfos(Player::PlayerFriendBan::Instance().GetInfoList());
        // The qualified name calls the base version; a plain Show would re-enter this override and
        // request the list again.
        me->PickUsersWindow::Show(std::move(*shared), ani);
    });
}

void BanUsersWindow::Request_BanList(std::function<void()> completed) {
    auto shared = std::make_shared<std::function<void()>>(std::move(completed));
    std::make_shared<Network::HttpAction_Friend_BanList>(this)
        ->OnCompleted([shared](const Network::HttpResponse&) { (*shared)(); },
                      [shared](Network::HttpStatusCode) {
                          // A failed load still runs the callback, since Show opens the window
                          // from there.
                          ToastTerm("toast_blacklist_load_fail", true);
                          (*shared)();
                      })
        ->RequestAsync();
}

void BanUsersWindow::SetSelectedOne(BanUserOne& cell) {
    SfxManager::Play(SfxKind::ui_btn_toggle);
    // Tapping the cell that is already picked skips the reset and leaves it picked.
    if (auto* old = m_selectedOne.Get(); old && old != &cell) old->SetSelected(false);
    cell.SetSelected(true);
    m_selectedOne = &cell;
    SubmitEnabled(!m_removePending);
}

void BanUsersWindow::OnClick_Submit() {
    SfxManager::Play(SfxKind::ui_btn_common);
    if (auto* one = m_selectedOne.Get(); one && one->Info()) Request_RemoveBan(one->Name());
}

bool BanUsersWindow::Request_RemoveBan(const std::string& name) {
    // A second tap while the first unblock is on its way sends nothing.
    if (m_removePending) return false;
    m_removePending = true;
    SubmitEnabled(false);
    engine::Ref<BanUsersWindow> self(this);
    std::make_shared<Network::HttpAction_Friend_BanRemove>(this, name)
        ->OnCompleted(
            [self, name](const Network::HttpResponse&) {
                // The toast comes before the window check, so the player learns the outcome even
                // if the window is gone by then.
                ToastTermWith("toast_blacklist_remove", name);
                auto* me = self.Get();
                if (!me) return;
                me->m_removePending = false;
                me->Close({}, true);
            },
            [self, name](Network::HttpStatusCode) {
                ToastTermWith("toast_blacklist_remove_fail", name, true);
                auto* me = self.Get();
                if (!me) return;
                me->m_removePending = false;
                // After a failure the button comes back if a cell is still picked, so the player
                // can try again.
                me->SubmitEnabled(me->m_selectedOne.Get() != nullptr);
            })
        ->RequestAsync();
    return true;
}

} // namespace Norvik::Chat

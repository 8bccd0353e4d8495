/*
 * Builds the window that shows another player's profile and carries out its buttons. `SetInfo` is
 * the entry point: it stores the name and image id that the buttons use later, then fills the view
 * and sets the buttons from the same profile. Friend invites and bans share one request helper
 * guarded by a pending flag, while whisper and report close the window first and then pass the
 * stored name on. The window is reused from one profile to the next, so whatever a profile changes
 * has to be set again for the one after it.
 */
#include "chat/UserProfileWindow.h"

#include "chat/ChatWindowFrame.h"

#include "chat/ChatDashboardWindow.h"
#include "chat/ChatMessages.h"
#include "chat/WebSocketServer.h"

#include "lobby/LobbyWidgets.h"

#include "core/GameCommon.h"
#include "core/HelperColor.h"
#include "core/HelperNumber.h"
#include "core/SoundPlayers.h"
#include "network/actions/HttpActionFriend.h"
#include "player/PlayerFriend.h"
#include "player/PlayerFriendBan.h"
#include "player/PlayerImageUtil.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <memory>

namespace Norvik::Chat {

using namespace Lobby::widgets;
using Player::PlayerFriend;
using Player::PlayerFriendListKind;
using ProfilePtr = Player::PlayerEmpireProfile::InfoPtr;

namespace {

// An empty optional clears the sprite and switches off the whole object that holds the image, so
// children of that object disappear with it. Native size is applied only when there is a sprite to
// take it from.
void SetPicture(engine::Image* image, const std::optional<engine::Sprite>& sprite, bool nativeSize = false) {
    if (!image) return;
    image->SetSprite(sprite ? &*sprite : nullptr);
    if (sprite && nativeSize) image->SetNativeSize();
    image->gameObject().SetActive(sprite.has_value());
}

} // namespace

// ---- Views ----

void UserProfileOneView::Visible(bool value) { gameObject().SetActive(value); }
void UserProfileOneView::HeroIcon(const std::optional<engine::Sprite>& sprite) { SetPicture(m_heroIcon.Get(), sprite); }
// The grade colours the cover and the background, and picks the badge sprite. The background image
// sits on the cell object itself, so it is only tinted: passing it to `SetPicture` without a
// sprite would switch off the whole cell.
void UserProfileOneView::HeroGrade(int grade) {
    const engine::Color colour = HelperColor::GetGrade(grade);
    if (auto* cover = m_heroCoverGrade.Get()) cover->SetColor(colour);
    if (auto* bg = m_heroBgGrade.Get()) bg->SetColor(colour);
    SetPicture(m_heroGrade.Get(), Player::PlayerHeroImageUtil::GetGradeSprite(grade), true);
}
void UserProfileOneView::HeroLevel(int level) { SetText(m_heroLevel.Get(), engine::text::Format("Lv{0}", level)); }

void UserProfileWindowView::Start() { SetText(m_fleetShipLabel.Get(), Term("info_fleet_scale")); }
void UserProfileWindowView::UserName(const std::string& name) { SetText(m_userNickLabel.Get(), Outside(name)); }
void UserProfileWindowView::Profile(const std::optional<engine::Sprite>& portrait, int level) {
    SetPicture(m_heroIcon.Get(), portrait);
    SetText(m_heroLevel.Get(), engine::text::Format("Lv{0}", level));
}
// Frame and symbol are handled separately, so a title without a symbol hides just the symbol. Both
// take the size of their sprite, which replaces the size laid out in `Create`.
void UserProfileWindowView::Title(const std::optional<engine::Sprite>& frame, const std::optional<engine::Sprite>& symbol, const std::string& text) {
    SetPicture(m_titleFrame.Get(), frame, true);
    SetPicture(m_titleSymbol.Get(), symbol, true);
    SetText(m_titleLabel.Get(), text);
}
// The count goes through a float, which holds every whole number exactly up to 16,777,216.
void UserProfileWindowView::FleetShipCount(int count) {
    SetText(m_fleetShipCount.Get(), HelperNumber::ToCurrenyShort(static_cast<float>(count), 2));
}

// ---- Window ----

UserProfileWindow& UserProfileWindow::Create(engine::GameObject& parent) {
    auto [scene, root, panel, w] = MakeFramedWindow<UserProfileWindow>(parent, "UserProfileWindow", {0, 0, 900, 1200});
    auto& view = root.AddComponent<UserProfileWindowView>();
    w.m_view = &view;
    view.m_heroIcon = &MakeImage(scene, "Portrait", &panel, {-300, 430, 180, 180});
    view.m_heroLevel = &MakeLabel(scene, "Level", &panel, {-300, 310, 180, 40});
    view.m_userNickLabel = &MakeLabel(scene, "Name", &panel, {100, 480, 500, 60});
    view.m_titleFrame = &MakeImage(scene, "TitleFrame", &panel, {100, 400, 400, 60});
    view.m_titleSymbol = &MakeImage(scene, "TitleSymbol", &panel, {-60, 400, 50, 50});
    view.m_titleLabel = &MakeLabel(scene, "Title", &panel, {120, 400, 360, 50});
    view.m_fleetShipLabel = &MakeLabel(scene, "FleetLabel", &panel, {20, 320, 260, 44});
    view.m_fleetShipCount = &MakeLabel(scene, "FleetCount", &panel, {260, 320, 200, 44});
    // The step of 170 puts the cells at x = -340, -170, 0, 170 and 340, so 150-wide cells have
    // gaps of 20. The row is centred only for five cells: a different `kHeroCells` needs another
    // starting x.
    for (int k = 0; k < kHeroCells; ++k) {
        auto& cell = MakeRect(scene, ("Hero" + std::to_string(k + 1)).c_str(), &panel, {-340.0f + 170.0f * k, 80, 150, 200});
        auto& one = cell.AddComponent<UserProfileOneView>();
        one.m_heroBgGrade = &cell.AddComponent<engine::Image>();
        one.m_heroIcon = &MakeImage(scene, "Icon", &cell, {0, 10, 130, 130});
        one.m_heroCoverGrade = &MakeImage(scene, "Cover", &cell, {0, 10, 140, 140});
        one.m_heroGrade = &MakeImage(scene, "Grade", &cell, {-50, 70, 40, 40});
        one.m_heroLevel = &MakeLabel(scene, "Level", &cell, {0, -80, 150, 36});
        // The order of this list is the order in which `UpdateInfo` matches cells to heroes by
        // index.
        view.m_oneViews.emplace_back(&one);
    }
    w.m_btnClose = &MakeButton(scene, "BtnClose", &panel, {390, 540, 90, 90}, UIButtonOne::Kind::Close);
    w.m_btnTalk = &MakeButton(scene, "BtnTalk", &panel, {-220, -250, 380, 100});
    w.m_btnAddFriend = &MakeButton(scene, "BtnAddFriend", &panel, {220, -250, 380, 100});
    w.m_btnBanUser = &MakeButton(scene, "BtnBan", &panel, {-220, -380, 380, 100});
    w.m_btnReport = &MakeButton(scene, "BtnReport", &panel, {220, -380, 380, 100});
    // The root is left inactive, so building the window does not put it on screen.
    root.SetActive(false);
    return w;
}

// Handlers are bound once and read `m_userName` at the moment of the click, so the same binding
// serves whichever profile `SetInfo` stored last.
void UserProfileWindow::Start() {
    if (auto* b = m_btnTalk.Get()) b->SetLabel(Term("info_chatstart"));
    if (auto* b = m_btnAddFriend.Get()) b->SetLabel(Term("button_friend_add"));
    if (auto* b = m_btnBanUser.Get()) b->SetLabel(Term("button_blacklist_add"));
    if (auto* b = m_btnReport.Get()) b->SetLabel(Term("button_report_user"));
    OnClick(m_btnClose.Get(), *this, [this] {
        SfxManager::Play(SfxKind::ui_btn_back);
        Close({}, true);
    });
    OnClick(m_btnTalk.Get(), *this, [this] { OnClick_Talk(); });
    OnClick(m_btnAddFriend.Get(), *this, [this] {
        SfxManager::Play(SfxKind::ui_btn_common);
        Request_InviteFriend(m_userName);
    });
    OnClick(m_btnBanUser.Get(), *this, [this] {
        SfxManager::Play(SfxKind::ui_btn_common);
        Request_AddBan(m_userName);
    });
    OnClick(m_btnReport.Get(), *this, [this] { OnClick_Report(); });
}

void UserProfileWindow::SetChatDashboardWindow(ChatDashboardWindow* dashboard) { m_dashboardWindow = dashboard; }

// A null profile is accepted: the name becomes empty, the image id 0, and the add, ban and report
// buttons are turned off.
void UserProfileWindow::SetInfo(const ProfilePtr& profile) {
    m_userName = profile ? profile->empire.name : std::string();
    m_userImageId = profile ? profile->empire.hero_img_id : 0;
    // A flag still set by a request for the previous profile would make `SendRequest` return early
    // for this one.
    m_pending = false;
    UpdateInfo(profile);
    UpdateButton(profile);
}

// Without a profile the name is emptied, the level and ship count drop to zero and the hero cells
// are hidden, so that no heroes of the last player stay visible.
void UserProfileWindow::UpdateInfo(const ProfilePtr& profile) {
    auto* view = m_view.Get();
    if (!view) return;
    if (!profile) {
        view->UserName("");
        view->Profile(std::nullopt, 0);
        view->FleetShipCount(0);
        for (const auto& one : view->GetOneViews())
            if (one) one->Visible(false);
        return;
    }
    const Player::PlayerEmpireProfileDto dto(profile);
    view->UserName(dto.GetUserName());
    view->Profile(dto.GetUserSprite(), dto.GetLevel());
    const auto [frame, symbol, text] = dto.GetTitleInfo();
    view->Title(frame, symbol, text);
    view->FleetShipCount(dto.GetShipCount());
    const auto& heroes = dto.GetHeros();
    const auto& ones = view->GetOneViews();
    // The loop runs over the cells, not the heroes. With three heroes, cells 0 to 2 are filled and
    // 3 and 4 are hidden; with seven, the last two are not shown.
    for (size_t k = 0; k < ones.size(); ++k) {
        auto* one = ones[k].Get();
        if (!one) continue;
        // Visibility is set both ways because a cell hidden for the previous profile may be needed
        // again for this one.
        one->Visible(k < heroes.size());
        if (k >= heroes.size()) continue;
        const Player::PlayerEmpireProfileHeroDto hero(heroes[k]);
        one->HeroIcon(hero.GetSprite());
        one->HeroGrade(hero.GetGrade());
        one->HeroLevel(hero.GetLevel());
    }
}

void UserProfileWindow::UpdateButton(const ProfilePtr& profile) {
    auto* add = m_btnAddFriend.Get();
    // The label goes back to its normal text first, since the previous profile may have left the
    // "already" text on it.
    if (add) add->SetLabel(Term("button_friend_add"));
    if (!profile) {
        SetSendButtons(false);
        if (auto* b = m_btnReport.Get()) b->SetInteractableButton(false);
        return;
    }
    if (add && PlayerFriend::Instance().ExistsName(PlayerFriendListKind::Send, profile->empire.name))
        add->SetLabel(Term("button_friend_add_already"));
    // Add and ban share one state, so a name that is already a friend, banned or invited turns
    // both off. Report stays usable for any profile, and the talk button is not touched here.
    SetSendButtons(IsEnableBtn(profile));
    if (auto* b = m_btnReport.Get()) b->SetInteractableButton(true);
}

// Names are the key for the three lookups. A name found in none of the lists gives true; one found
// only in the `Send` list, meaning a request is already out, gives false. It reads no window
// state, so it can be called without a window.
bool UserProfileWindow::IsEnableBtn(const ProfilePtr& profile) {
    if (!profile) return false;
    const std::string& name = profile->empire.name;
    auto& friends = PlayerFriend::Instance();
    return !friends.ExistsName(PlayerFriendListKind::Own, name) && !Player::PlayerFriendBan::Instance().ExistsName(name) &&
           !friends.ExistsName(PlayerFriendListKind::Send, name);
}

void UserProfileWindow::SetSendButtons(bool value) {
    if (auto* b = m_btnAddFriend.Get()) b->SetInteractableButton(value);
    if (auto* b = m_btnBanUser.Get()) b->SetInteractableButton(value);
}

void UserProfileWindow::OnClick_Talk() {
    SfxManager::Play(SfxKind::ui_btn_common);
    // The channel is switched in the step handed to `CloseThen`, using the name and image id kept
    // by `SetInfo`.
    CloseThen(*this, [](UserProfileWindow& me) {
        if (auto* dashboard = me.m_dashboardWindow.Get())
            dashboard->SetChannel(Player::PlayerChatChannelKind::WHISPER, me.m_userName, me.m_userImageId);
        // The dashboard is let go after the handover, so `SetChatDashboardWindow` has to be called
        // again before a later talk click can open a channel.
        me.m_dashboardWindow = nullptr;
    });
}

// Both sending buttons stay off while a request is on its way, so a double tap sends one. `succeeded`
// gets the window, or null once it is gone; after a failure the buttons come back as the profile allows.
template <class Action, class Succeeded, class Failed>
void UserProfileWindow::SendRequest(const std::string& name, Succeeded succeeded, Failed toastFailure) {
    if (m_pending) return;
    m_pending = true;
    SetSendButtons(false);
    // The reply may come after the window is destroyed, so the handlers keep a `Ref` and look the
    // window up again instead of capturing `this`.
    engine::Ref<UserProfileWindow> self(this);
    std::make_shared<Action>(this, name)
        ->OnCompleted(
            [self, succeeded](const Network::HttpResponse&) {
                auto* me = self.Get();
                if (me) me->m_pending = false;
                // Called even with a null window, so that the player still gets the toast. The
                // buttons are not turned back on here; what they show after a success is left to
                // `succeeded`.
                succeeded(me);
            },
            [self, toastFailure](Network::HttpStatusCode status) {
                // The toast comes before the window check, so a failure is reported even when the
                // window is gone.
                toastFailure(status);
                if (auto* me = self.Get()) {
                    me->m_pending = false;
                    // The button state is worked out again instead of simply switched on, because
                    // the friend and ban lists may have changed meanwhile. With no profile store,
                    // null is passed and the buttons stay off.
                    me->UpdateButton(Player::PlayerEmpireProfile::Instance() ? Player::PlayerEmpireProfile::Instance()->First() : nullptr);
                }
            })
        ->RequestAsync();
}

void UserProfileWindow::Request_InviteFriend(const std::string& name) {
    SendRequest<Network::HttpAction_Friend_Invite>(
        name,
        [name](UserProfileWindow* me) {
            ToastTermWith("toast_friend_add", name);
            if (!me) return;
            // The request list is fetched again after the invite, as `UpdateButton` and
            // `IsEnableBtn` look names up in the stored lists. The buttons are turned off
            // directly, without waiting for that reply.
            std::make_shared<Network::HttpAction_Friend_RequestList>(me)->RequestAsyncOnce();
            me->SetSendButtons(false);
        },
        [](Network::HttpStatusCode status) { ToastStatus(status); });
}

void UserProfileWindow::Request_AddBan(const std::string& name) {
    SendRequest<Network::HttpAction_Friend_BanAdd>(
        name,
        [name](UserProfileWindow* me) {
            ToastTermWith("toast_blacklist_add", name);
            if (me) me->SetSendButtons(false);
            // The chat server is told only after the ban request has succeeded, and also when the
            // window is already gone. The message carries no name. Without a chat server this step
            // is skipped.
            if (auto server = GlobalChatServer::Instance()) server->Send(ToFrameText(Global::ReqBlackList{}));
        },
        [name](Network::HttpStatusCode) { ToastTermWith("toast_blacklist_add_fail", name, true); });
}

void UserProfileWindow::OnClick_Report() {
    SfxManager::Play(SfxKind::ui_btn_common);
    // The name is copied before closing, so the callback depends on nothing in this window.
    const std::string name = m_userName;
    Close(
        [name] {
            auto* common = GameCommon::Instance();
            if (!common) return;
            const auto& report = common->GetUserReportWindow();
            // The name must be set before `Show`: the report window's `OnEnable` clears the reason
            // and the memo but keeps the name.
            if (auto* target = report.Get<IUserReportTarget>()) target->SetUserName(name);
            report.Show({}, true);
        },
        true);
}

} // namespace Norvik::Chat

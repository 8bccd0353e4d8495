#pragma once
// Another player's public profile, opened from a chat line's portrait: name, portrait and level, title,
// fleet size and heroes, with buttons to whisper, send a friend request, block or report the player. One
// shared window held by `GameCommon`.
#include "ui/BaseWindow.h"

#include "player/PlayerEmpireProfile.h"

#include "engine/core/Object.h"
#include "ui/UiForward.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Norvik::Chat {

class ChatDashboardWindow;

// The shared user report window as the profile window opens it: it is given the reported name first.
class IUserReportTarget {
public:
    virtual ~IUserReportTarget() = default;
    virtual void SetUserName(const std::string& name) = 0;
};

class UserProfileOneView : public engine::Behaviour {
public:
    void Visible(bool value);
    void HeroIcon(const std::optional<engine::Sprite>& sprite);
    void HeroGrade(int grade);
    void HeroLevel(int level);

    engine::Ref<engine::Image> m_heroIcon, m_heroBgGrade, m_heroCoverGrade, m_heroGrade;
    engine::Ref<engine::Text> m_heroLevel;
};

class UserProfileWindowView : public engine::Behaviour {
public:
    void UserName(const std::string& name);
    void Profile(const std::optional<engine::Sprite>& portrait, int level);
    void Title(const std::optional<engine::Sprite>& frame, const std::optional<engine::Sprite>& symbol, const std::string& text);
    void FleetShipCount(int count);
    const std::vector<engine::Ref<UserProfileOneView>>& GetOneViews() const { return m_oneViews; }

    engine::Ref<engine::Text> m_userNickLabel, m_heroLevel, m_titleLabel, m_fleetShipCount, m_fleetShipLabel;
    engine::Ref<engine::Image> m_heroIcon, m_titleFrame, m_titleSymbol;
    std::vector<engine::Ref<UserProfileOneView>> m_oneViews;

protected:
    void Start() override;
};

class UserProfileWindow : public BaseWindow {
public:
    static constexpr int kHeroCells = 5;
    static UserProfileWindow& Create(engine::GameObject& parent);

    void SetChatDashboardWindow(ChatDashboardWindow* dashboard);
    void SetInfo(const Player::PlayerEmpireProfile::InfoPtr& profile);
    void OnClick_Talk();
    void Request_InviteFriend(const std::string& name);
    void Request_AddBan(const std::string& name);
    void OnClick_Report();
    static bool IsEnableBtn(const Player::PlayerEmpireProfile::InfoPtr& profile);

    const std::string& UserName() const { return m_userName; }
    UserProfileWindowView* View() const { return m_view.Get(); }

    engine::Ref<UserProfileWindowView> m_view;
    engine::Ref<ChatDashboardWindow> m_dashboardWindow;
    engine::Ref<UIButtonOne> m_btnClose, m_btnTalk, m_btnAddFriend, m_btnBanUser, m_btnReport;

protected:
    void Start() override;

private:
    void UpdateInfo(const Player::PlayerEmpireProfile::InfoPtr& profile);
    void UpdateButton(const Player::PlayerEmpireProfile::InfoPtr& profile);
    void SetSendButtons(bool value);
    // Sends `Action` for `name` from one of the two sending buttons (see the .cpp).
    template <class Action, class Succeeded, class Failed>
    void SendRequest(const std::string& name, Succeeded succeeded, Failed toastFailure);

    std::string m_userName;
    std::int32_t m_userImageId = 0;
    bool m_pending = false;
};

} // namespace Norvik::Chat

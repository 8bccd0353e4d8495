#pragma once
// The new-whisper window of the channel list: the player types an empire name, the server is asked whether
// it exists, and a found player's whisper channel opens in the chat dashboard. A second button lists the
// player's friends instead.
#include "ui/BaseWindow.h"
#include "core/PopupHandle.h"

#include "engine/core/Object.h"
#include "engine/rx/Event.h"
#include "ui/UiForward.h"

#include <functional>
#include <string>

namespace engine {
class InputField;
} // namespace engine

namespace Norvik::Chat {

class ChatDashboardWindow;

class SearchUserWindowView : public engine::Behaviour {
public:
    engine::InputField* GetInput() const { return m_inputMsg.Get(); }

    engine::Ref<engine::InputField> m_inputMsg;
    engine::Ref<engine::Text> m_placeholder, m_title, m_note, m_btnSearchLabel;
    engine::Ref<UIButtonOne> m_btnClose, m_btnCancel, m_btnSearch, m_btnFriends;

protected:
    void Start() override;
};

class SearchUserWindow : public BaseWindow {
public:
    static SearchUserWindow& Create(engine::GameObject& parent);

    bool FilterBtnSearch(const std::string& text);
    bool UpdateName(const std::string& text) { return FilterBtnSearch(text); }
    void OnClick_Search();
    void Requeset_SearchUser(const std::string& name, std::function<void()> callback);
    void OnClick_Friends();

    SearchUserWindowView* View() const { return m_view.Get(); }

    engine::Ref<SearchUserWindowView> m_view;
    // The friend choice window.
    PopupHandle m_whisperUsersWindow;
    engine::Ref<ChatDashboardWindow> m_dashboardWindow;

protected:
    void Start() override;

private:
    engine::Subscription m_inputSub;
};

} // namespace Norvik::Chat

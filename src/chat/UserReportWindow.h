#pragma once
// The user report: the player picks a reason and describes what happened, and the window hands a
// "mailto:" link addressed to the support address to the device's mail composer. Nothing goes to the
// game server. One instance lives in the persistent scene, held by `GameCommon`.
#include "chat/UserProfileWindow.h"
#include "ui/BaseWindow.h"

#include "engine/core/Object.h"
#include "ui/UiForward.h"

#include <array>
#include <string>

namespace engine {
class InputField;
class ToggleGroup;
} // namespace engine

namespace Norvik::Chat {

enum class UserReportSelectionKind : int { None = 0, Abuse = 1, Papering = 2, Ad = 3, Sex = 4, Etc = 5 };

struct UserReportWindowView {
    engine::Ref<engine::Text> m_title, m_userCaption, m_userNameLabel, m_screenshotCaption, m_fileNameLabel, m_reasonCaption, m_detailCaption;
    std::array<engine::Ref<engine::Text>, 5> m_reasonLabels;
};

class UserReportWindow : public BaseWindow, public IUserReportTarget {
public:
    // Where reports are mailed; a setting of the client.
    static inline std::string s_supportAddress = "support@norvik.example";

    static UserReportWindow& Create(engine::GameObject& parent);

    // The term shown for a reason; empty for `None`.
    static std::string_view ReasonTerm(UserReportSelectionKind kind);
    // The link the report opens, from its parts as given (terms already looked up).
    static std::string MakeMailLink(const std::string& address, const std::string& title, const std::string& reason, const std::string& userName,
                                    const std::string& memo, const std::string& deviceModel, const std::string& deviceOs);

    void SetUserName(const std::string& name) override;
    void UpdateMemo(const std::string& text);
    // Submit is usable only with a name, a description and a reason.
    void UpdateButton();
    // Opens the report link with the platform; the window stays open.
    void SendTo_UserReport();
    std::string GetMailTo() const { return s_supportAddress; }
    std::string GetSubSubject() const;

    UserReportSelectionKind Reason() const { return m_resonKind; }
    const UserReportWindowView& View() const { return m_view; }
    engine::Toggle* ReasonToggle(UserReportSelectionKind kind) const;
    engine::InputField* MemoInput() const { return m_memoInputField.Get(); }
    UIButtonOne* SubmitButton() const { return m_btnSubmit.Get(); }
    UIButtonOne* CloseButton() const { return m_btnClose.Get(); }
    UIButtonOne* ScreenshotButton() const { return m_btnScreenshot.Get(); }

protected:
    void Start() override;
    // Each opening starts without a reason.
    void OnEnable() override;

private:
    UserReportWindowView m_view;
    engine::Ref<engine::ToggleGroup> m_selectionToggleGroup;
    std::array<engine::Ref<engine::Toggle>, 5> m_reasonToggles;   // Abuse, Papering, Ad, Sex, Etc
    engine::Ref<engine::InputField> m_memoInputField;
    engine::Ref<engine::Text> m_memoPlaceholder;
    engine::Ref<UIButtonOne> m_btnClose, m_btnScreenshot, m_btnSubmit;
    UserReportSelectionKind m_resonKind = UserReportSelectionKind::None;
    std::string m_userName;
    std::string m_memo;
};

} // namespace Norvik::Chat

/*
 * Collects a reason and a memo about a named player and opens them as a mail link. The name comes
 * from `SetUserName`, the memo from the input's change event and the reason from the toggles; each
 * of these paths ends in `UpdateButton`, which decides whether submit can be pressed. `OnEnable`
 * resets the reason and the memo but not the name, so a caller can set the name before showing the
 * window. On submit, `MakeMailLink` turns this state and the device details into the link.
 */
#include "chat/UserReportWindow.h"

#include "chat/ChatWindowFrame.h"

#include "core/SfxKind.h"
#include "core/SoundPlayers.h"
#include "lobby/LobbyWidgets.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/net/Url.h"
#include "engine/platform/Platform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Norvik::Chat {

using namespace Lobby::widgets;

namespace {

// The order is shared by index with the toggles made in `Create`, with `m_reasonToggles` and with
// `m_reasonLabels`. Moving an entry here alone would give a toggle the wrong text and the wrong
// reason. `None` is left out because it has no toggle.
constexpr UserReportSelectionKind kReasons[] = {UserReportSelectionKind::Abuse, UserReportSelectionKind::Papering, UserReportSelectionKind::Ad,
                                                UserReportSelectionKind::Sex, UserReportSelectionKind::Etc};

// An empty string counts as blank, since the search finds nothing there either. " \n" is blank, "
// a " is not.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// Form escaping writes spaces as '+'; the mail composer reads '+' as itself, so spaces become "%20"
// (a typed '+' is "%2B" by then).
std::string MailEscape(std::string_view text) {
    // For example, "a b+c" is form-escaped to "a+b%2Bc" and leaves here as "a%20b%2Bc".
    std::string out;
    for (char c : engine::net::FormEscape(text)) {
        if (c == '+') out += "%20";
        else out.push_back(c);
    }
    return out;
}

} // namespace

// The views point at string literals, so they stay valid after the call. `GetSubSubject` relies on
// the empty result for `None`.
std::string_view UserReportWindow::ReasonTerm(UserReportSelectionKind kind) {
    switch (kind) {
    case UserReportSelectionKind::Abuse: return "info_report_aubse";
    case UserReportSelectionKind::Papering: return "info_report_spam";
    case UserReportSelectionKind::Ad: return "info_report_ad";
    case UserReportSelectionKind::Sex: return "info_report_obs";
    case UserReportSelectionKind::Etc: return "info_report_etc";
    default: return {};
    }
}

// Only the subject and the body are escaped; the address goes in as given. Without the escaping, a
// '&' in a memo would end the body field early, and line breaks could not be carried in the link.
std::string UserReportWindow::MakeMailLink(const std::string& address, const std::string& title, const std::string& reason,
                                           const std::string& userName, const std::string& memo, const std::string& deviceModel,
                                           const std::string& deviceOs) {
    const std::string subject = title + " \\ " + reason;
    // The run of line breaks after "ScreenShot" leaves empty lines in the draft above the device
    // details.
    const std::string body = "Nick" + std::string(36, '_') + "\n" + userName + "\n\nMemo" + std::string(36, '_') + "\n" + memo + "\n\nScreenShot" +
                             std::string(30, '_') + "\n\n\n\n\n" + std::string(40, '_') + "\nDevice Model : " + deviceModel +
                             "\n\nDevice OS : " + deviceOs + "\n\n" + std::string(40, '_');
    return "mailto:" + address + "?subject=" + MailEscape(subject) + "&body=" + MailEscape(body);
}

UserReportWindow& UserReportWindow::Create(engine::GameObject& parent) {
    auto [scene, root, panel, w] = MakeFramedWindow<UserReportWindow>(parent, "UserReportWindow", {0, 0, 900, 1000}, true);
    auto& v = w.m_view;
    v.m_title = &MakeLabel(scene, "Title", &panel, {0, 440, 700, 70});
    w.m_btnClose = &MakeButton(scene, "BtnClose", &panel, {390, 440, 90, 90}, UIButtonOne::Kind::Close);
    v.m_userCaption = &MakeLabel(scene, "UserCaption", &panel, {-250, 360, 300, 60});
    v.m_userNameLabel = &MakeLabel(scene, "UserName", &panel, {150, 360, 500, 60});
    v.m_screenshotCaption = &MakeLabel(scene, "ScreenshotCaption", &panel, {-250, 280, 300, 60});
    v.m_fileNameLabel = &MakeLabel(scene, "FileName", &panel, {50, 280, 300, 60});
    w.m_btnScreenshot = &MakeButton(scene, "BtnScreenshot", &panel, {330, 280, 120, 70});
    w.m_btnScreenshot->SetLabel("...");
    v.m_reasonCaption = &MakeLabel(scene, "ReasonCaption", &panel, {0, 200, 700, 60});
    auto& group = MakeRect(scene, "Reasons", &panel, {0, 40, 800, 240}).AddComponent<engine::ToggleGroup>();
    // Lets the group have no toggle on, which the window needs in order to open without a reason.
    group.allowSwitchOff = true;
    w.m_selectionToggleGroup = &group;
    static const char* kNames[] = {"TgAbuse", "TgPapering", "TgAd", "TgSex", "TgEtc"};
    for (size_t i = 0; i < 5; ++i) {
        // Even indexes go left and odd ones right, with a new row every two. The five toggles land
        // at (-200, 80), (200, 80), (-200, 0), (200, 0) and (-200, -80).
        const float x = i % 2 == 0 ? -200.0f : 200.0f;
        const float y = 80.0f - static_cast<float>(i / 2) * 80.0f;
        auto& toggle = MakeToggle(scene, kNames[i], &group.gameObject(), {x, y, 360, 70});
        toggle.SetGroup(&group);
        w.m_reasonToggles[i] = &toggle;
        v.m_reasonLabels[i] = toggle.gameObject().GetComponentInChildren<engine::Text>(true);
    }
    v.m_detailCaption = &MakeLabel(scene, "DetailCaption", &panel, {0, -120, 700, 60});
    w.m_memoInputField = &MakeInput(scene, "InputMemo", &panel, {0, -260, 800, 180});
    w.m_memoPlaceholder = &MakeLabel(scene, "Placeholder", &w.m_memoInputField->gameObject(), {0, 0, 800, 180});
    w.m_memoInputField->SetPlaceholder(w.m_memoPlaceholder.Get());
    w.m_btnSubmit = &MakeButton(scene, "BtnSubmit", &panel, {0, -430, 360, 90});
    return w;
}

void UserReportWindow::Start() {
    // The handlers look the window up through this `Ref`, so an event that arrives after it is
    // gone does not touch it.
    engine::Ref<UserReportWindow> self(this);
    if (auto* input = m_memoInputField.Get())
        input->onValueChanged.Subscribe([self](const std::string& text) {
            if (auto* me = self.Get()) me->UpdateMemo(text);
        }).AddTo(*this);
    OnClick(m_btnClose.Get(), *this, [self] {
        SfxManager::Play(SfxKind::ui_btn_back);
        if (auto* me = self.Get()) me->Close({}, true);
    });
    // The screenshot field is shown for its layout and does nothing.
    OnClick(m_btnScreenshot.Get(), *this, [] {});
    OnClick(m_btnSubmit.Get(), *this, [self] {
        SfxManager::Play(SfxKind::ui_btn_common);
        if (auto* me = self.Get()) me->SendTo_UserReport();
    });
    for (size_t i = 0; i < m_reasonToggles.size(); ++i) {
        auto* toggle = m_reasonToggles[i].Get();
        if (!toggle) continue;
        // Copied on each pass, so every handler keeps the reason of its own toggle.
        const UserReportSelectionKind kind = kReasons[i];
        toggle->onValueChanged.Subscribe([self, kind](bool on) {
            auto* me = self.Get();
            if (!me) return;
            if (on) {
                SfxManager::Play(SfxKind::ui_checkbox);
                me->m_resonKind = kind;
            }
            me->UpdateButton();
        }).AddTo(*this);
    }
    UpdateButton();
}

// Texts are set here and not in `Start`, so the terms are looked up again each time the window is
// enabled.
void UserReportWindow::OnEnable() {
    BaseWindow::OnEnable();
    auto& v = m_view;
    SetText(v.m_title.Get(), Term("popup_title_report"));
    SetText(v.m_userCaption.Get(), Term("info_username"));
    SetText(v.m_screenshotCaption.Get(), Term("info_report_screenshot"));
    SetText(v.m_fileNameLabel.Get(), "jpg,png");
    SetText(v.m_reasonCaption.Get(), Term("info_report_selectreason"));
    SetText(v.m_detailCaption.Get(), Term("info_report_detail"));
    SetText(m_memoPlaceholder.Get(), Term("info_enter_text"));
    for (size_t i = 0; i < v.m_reasonLabels.size(); ++i) SetText(v.m_reasonLabels[i].Get(), Term(ReasonTerm(kReasons[i])));
    if (auto* b = m_btnSubmit.Get()) b->SetLabel(Term("button_report_user"));
    m_resonKind = UserReportSelectionKind::None;
    // The input is cleared without its change event, so `UpdateMemo` does not run; `m_memo` has to
    // be cleared by hand and `UpdateButton` called at the end.
    if (auto* input = m_memoInputField.Get()) input->SetTextWithoutNotify({});
    m_memo.clear();
    if (auto* group = m_selectionToggleGroup.Get()) group->SetAllTogglesOff(false);
    UpdateButton();
}

// Gives null for `None`, which is not in `kReasons`, and also when the toggle itself is gone.
engine::Toggle* UserReportWindow::ReasonToggle(UserReportSelectionKind kind) const {
    for (size_t i = 0; i < 5; ++i)
        if (kReasons[i] == kind) return m_reasonToggles[i].Get();
    return nullptr;
}

// The raw name is kept for the mail, while the label gets an escaped copy so that markup in a name
// is shown as text. The memo is emptied because it was written about the previous name; a chosen
// reason stays.
void UserReportWindow::SetUserName(const std::string& name) {
    m_userName = name;
    SetText(m_view.m_userNameLabel.Get(), engine::ui::EscapeRichText(name));
    if (auto* input = m_memoInputField.Get()) input->SetTextWithoutNotify({});
    m_memo.clear();
    UpdateButton();
}

void UserReportWindow::UpdateMemo(const std::string& text) {
    m_memo = text;
    UpdateButton();
}

void UserReportWindow::UpdateButton() {
    // All three parts are needed: a name and the reason `Abuse` with a memo of only spaces still
    // leave submit off.
    const bool ready = !IsBlank(m_userName) && !IsBlank(m_memo) && m_resonKind != UserReportSelectionKind::None;
    if (auto* b = m_btnSubmit.Get()) b->SetInteractableButton(ready);
}

std::string UserReportWindow::GetSubSubject() const {
    const auto term = ReasonTerm(m_resonKind);
    return term.empty() ? std::string() : Term(term);
}

// The fields are not checked again here; the call relies on `UpdateButton` having kept submit off
// until they were filled. The memo is sent as typed, without trimming.
void UserReportWindow::SendTo_UserReport() {
    auto& device = engine::platform::Platform::DeviceInfo();
    const std::string os = device.OsName() + " " + device.OsVersion();
    engine::platform::Platform::Urls().Open(
        MakeMailLink(GetMailTo(), Term("popup_title_report"), GetSubSubject(), m_userName, m_memo, device.Model(), os));
}

} // namespace Norvik::Chat

#pragma once
// The terms panel of the login scene: one row per term of the server information (the push consent row
// last), ticks one by one or all at once, a term's document in a web view, and on Agree the answers
// stored and push notifications switched. Shown once per login scene when a required term is not
// agreed on the device; its objects live with the login scene.
#include "start/LoginBackPanel.h"
#include "network/HttpServerInfo.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/UiForward.h"

#include <functional>
#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace Norvik {

class UIButtonOne;

namespace Start {

class AgreementPanel;
class LoginScene;
class ServerOwnPanel;

// One row: a term, the agree-all row, or the push consent.
class AgreeMentOne : public LoginPanelPart {
public:
    struct Parts {
        engine::Button* btnCheck = nullptr;
        engine::GameObject* tick = nullptr;
        engine::Text* label = nullptr;
        engine::Button* btnMoreInfo = nullptr;
        engine::Image* moreInfoIcon = nullptr;
    };
    static constexpr const char* kColorOff = "#AEAEAE";

    void SetParts(const Parts& parts, AgreementPanel* panel);
    void SetInfo(const Network::TermInfo& term);
    bool IsOn() const;
    void SetIsOn(bool on);
    void SetLabel(const std::string& text);
    engine::Text* Label() const { return m_label.Get(); }
    void OnClick_BtnCheck();
    void OnClick_BtnMoreInfo();
    engine::Button* BtnCheck() const { return m_btnCheck.Get(); }
    engine::Button* BtnMoreInfo() const { return m_btnMoreInfo.Get(); }

    std::string Title;
    int No = 0;
    std::string Url;
    std::string FullPathName;
    bool IsAd = false;
    bool IsRequire = false;

protected:
    void Start() override;

private:
    engine::Ref<engine::Button> m_btnCheck;
    engine::Ref<engine::GameObject> m_tick;
    engine::Ref<engine::Text> m_label;
    engine::Ref<engine::Button> m_btnMoreInfo;
    engine::Ref<engine::Image> m_moreInfoIcon;
    engine::Ref<AgreementPanel> m_panel;
};

// A term's document, shown from a file under the persistent data folder.
class AgreementDetailPanel : public LoginBackPanel {
public:
    static constexpr float kShowSeconds = 0.4f;

    void Show(const std::string& fullPathName, const std::string& title);
    void Close();
    void SetOne(AgreeMentOne* one) { m_one = one; }
    void OnClick_Close();
    void PlayBackButton() override;

    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Button> m_btnClose;
    engine::Ref<AgreementPanel> m_panel;
    // The rectangle the web view is fitted to.
    engine::Ref<engine::GameObject> m_webViewRect;
    // The file address the web view was last opened at; empty when the document was refused.
    const std::string& OpenedUrl() const { return m_openedUrl; }
    // The document `fullPathName` ("<language>/<file>") inside the downloaded-files folder; none (logged)
    // for a name that would leave it.
    static std::optional<std::filesystem::path> DocumentPath(const std::string& fullPathName);

protected:
    void Start() override;

private:
    engine::Ref<AgreeMentOne> m_one;
    std::string m_openedUrl;
};

class AgreementPanel : public LoginBackPanel {
public:
    // (every row on, every required row on, every push row on)
    using AllChecked = std::tuple<bool, bool, bool>;

    // Builds the panel (inactive) with its agree-all row, container, Agree button and detail panel.
    static AgreementPanel& Create(engine::GameObject& parent);

    void Init(const std::vector<Network::TermInfo>& terms);
    void Show(std::function<void()> completed = {});
    void Close(std::function<void()> action = {});
    bool IsShow() const;
    void SetupOnesWithInfos(const std::vector<Network::TermInfo>& terms);
    std::vector<AgreeMentOne*> GetOneList(bool includeInactive) const;
    AgreeMentOne& CreateOne();
    void SetCheckedOne(AgreeMentOne& one);
    void SetMoreInfoOne(AgreeMentOne& one);
    void ApplyToOneOn(AgreeMentOne& one);
    void RefreshFullButton();
    void RefreshNextButton();
    AllChecked CheckedAgreeOfAllOnes() const;
    std::vector<std::tuple<int32_t, std::string, bool>> GetAgreeFromOnes() const;
    void OnClick_Agree();
    void MoveToTitle();
    void MoveToServerOwn();
    // Back on the terms panel quits the application.
    void PlayBackButton() override;

    AgreeMentOne* FullOne() const { return m_fullOne.Get(); }
    UIButtonOne* BtnAgree() const { return m_btnAgree.Get(); }
    AgreementDetailPanel* DetailPanel() const { return m_detail.Get(); }

    engine::Ref<LoginScene> m_loginScene;
    engine::Ref<ServerOwnPanel> m_serverOwn;

protected:
    void Start() override;

private:
    engine::Ref<engine::Text> m_title;
    engine::Ref<AgreeMentOne> m_fullOne;
    engine::Ref<engine::GameObject> m_container;
    engine::Ref<UIButtonOne> m_btnAgree;
    engine::Ref<AgreementDetailPanel> m_detail;
};

} // namespace Start
} // namespace Norvik

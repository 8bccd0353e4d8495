/*
 * Builds the terms screen from the server's list, keeps the ticks and, on Agree, stores the
 * answers. Init fills the rows and comes before Show, which only makes the panel visible. A row
 * reports its taps to AgreementPanel, which changes the ticks and then works out the agree-all
 * tick and the Agree button again from the rows. The tick objects themselves hold the state, so
 * there is no second list of answers to keep in step. AgreementDetailPanel shows a row's document
 * and ticks that row through the panel when it closes.
 */
#include "start/AgreementPanel.h"

#include "core/BackButtonStack.h"
#include "core/HelperColor.h"
#include "core/SoundPlayers.h"
#include "core/TermLookup.h"
#include "player/PlayerPolicy.h"
#include "start/FileManager.h"
#include "start/GameAnalytics.h"
#include "start/GameNotifications.h"
#include "start/LoginLayout.h"
#include "start/LoginScene.h"
#include "start/ServerOwnPanel.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/fs/Paths.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <filesystem>

namespace Norvik::Start {

namespace {

const engine::Log s_log("login");

// True for an empty string as well as for one of only spaces, tabs and line ends, so a url or
// language made of blanks counts as missing.
bool IsBlank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

// The parse result is not checked; the colour starts as opaque white so that it has a value before
// the parse.
engine::Color Hex(const char* hex) {
    engine::Color c{1, 1, 1, 1};
    HelperColor::TryParseHtmlString(hex, c);
    return c;
}

// One row's widgets under `parent`.
AgreeMentOne& BuildOne(engine::Scene& scene, engine::GameObject& parent, const std::string& name, float y, AgreementPanel* panel) {
    auto& root = LoginLayout::Rect(scene, name, &parent, {0, y, 900, 90});
    auto& check = LoginLayout::Button(scene, "BtnCheck", &root, {-400, 0, 80, 80});
    auto& tick = LoginLayout::Rect(scene, "Tick", &check.gameObject(), {0, 0, 60, 60});
    // The tick picture takes no raycasts, so taps on it are left to the check button it lies on;
    // the icon below is set up alike.
    tick.AddComponent<engine::Image>().SetRaycastTarget(false);
    auto& label = LoginLayout::Label(scene, "Label", &root, {0, 0, 640, 80}, 28);
    auto& more = LoginLayout::Button(scene, "BtnMoreInfo", &root, {400, 0, 80, 80});
    auto& icon = LoginLayout::Rect(scene, "Icon", &more.gameObject(), {0, 0, 60, 60}).AddComponent<engine::Image>();
    icon.SetRaycastTarget(false);
    auto& one = root.AddComponent<AgreeMentOne>();
    // SetParts has to run before the row's Start, which subscribes only to the buttons it finds
    // set.
    one.SetParts({&check, &tick, &label, &more, &icon}, panel);
    return one;
}

} // namespace

// ---- AgreeMentOne ----

void AgreeMentOne::SetParts(const Parts& parts, AgreementPanel* panel) {
    m_btnCheck = parts.btnCheck;
    m_tick = parts.tick;
    m_label = parts.label;
    m_btnMoreInfo = parts.btnMoreInfo;
    m_moreInfoIcon = parts.moreInfoIcon;
    m_panel = panel;
}

// The agree-all row gets the same two handlers as a term row; the panel tells it apart by its
// address.
void AgreeMentOne::Start() {
    if (auto* b = m_btnCheck.Get()) Subscriptions().Add(b->onClick.Subscribe([this] { OnClick_BtnCheck(); }));
    if (auto* b = m_btnMoreInfo.Get()) Subscriptions().Add(b->onClick.Subscribe([this] { OnClick_BtnMoreInfo(); }));
}

// Fills the row from one term. With `ad` at 0 or less it is a document to agree to, required when
// `require` is above 0; otherwise it is the push consent, which is optional and has no document.
// The tick is not touched here, so the caller sets it.
void AgreeMentOne::SetInfo(const Network::TermInfo& term) {
    No = term.no;
    if (term.ad <= 0) {
        IsAd = false;
        IsRequire = term.require > 0;
        Title = TermLookup::GetValue(term.code) + TermLookup::GetValue(IsRequire ? "info_agree_required" : "info_agree_selectable");
        Url = term.url;
        // The boot stored the document under this name: the language folder and the url's decoded file name.
        FullPathName = IsBlank(term.lang) ? term.GetFileName() : term.lang + "/" + term.GetFileName();
    } else {
        IsAd = true;
        IsRequire = false;
        Title = TermLookup::GetValue("info_agree_push") + TermLookup::GetValue("info_agree_selectable");
        Url.clear();
        FullPathName.clear();
    }
    // Only the url decides whether there is a document to open. The push row's url was cleared
    // above, so its button is disabled and its icon hidden.
    const bool hasDocument = !IsBlank(Url);
    if (auto* more = m_btnMoreInfo.Get()) more->SetInteractable(hasDocument);
    if (auto* icon = m_moreInfoIcon.Get()) icon->gameObject().SetActive(hasDocument);
    SetLabel(Title);
}

// Reads the tick object's own active flag, so hiding the row or the whole panel does not change
// the answer. A row without a tick object counts as off.
bool AgreeMentOne::IsOn() const {
    auto* tick = m_tick.Get();
    return tick && tick->activeSelf();
}

// Changes this row alone. Whoever calls it for a term row has to refresh the agree-all tick and
// the Agree button afterwards, as SetCheckedOne and ApplyToOneOn do.
void AgreeMentOne::SetIsOn(bool on) {
    if (auto* tick = m_tick.Get()) tick->SetActive(on);
    const engine::Color color = on ? engine::Color{1, 1, 1, 1} : Hex(kColorOff);
    if (auto* label = m_label.Get()) label->SetColor(color);
    if (auto* icon = m_moreInfoIcon.Get()) icon->SetColor(color);
}

void AgreeMentOne::SetLabel(const std::string& text) {
    if (auto* label = m_label.Get()) label->SetText(text);
}

// The row does not switch its own tick: a tap on agree-all affects the other rows, so the panel
// decides.
void AgreeMentOne::OnClick_BtnCheck() {
    SfxManager::Play(SfxKind::ui_checkbox);
    if (auto* panel = m_panel.Get()) panel->SetCheckedOne(*this);
}

// The url is checked again here because the method is public and can be called past a disabled
// button. The agree-all row never gets a url, so it stops here too.
void AgreeMentOne::OnClick_BtnMoreInfo() {
    if (IsBlank(Url)) return;
    SfxManager::Play(SfxKind::ui_btn_common);
    if (auto* panel = m_panel.Get()) panel->SetMoreInfoOne(*this);
}

// ---- AgreementDetailPanel ----

void AgreementDetailPanel::Start() {
    if (auto* b = m_btnClose.Get()) Subscriptions().Add(b->onClick.Subscribe([this] { OnClick_Close(); }));
}

void AgreementDetailPanel::Show(const std::string& fullPathName, const std::string& title) {
    if (auto* t = m_title.Get()) t->SetText(title);
    gameObject().SetActive(true);
    // Cleared first, so a refused name does not leave the address of the document shown before.
    m_openedUrl.clear();
    auto& web = engine::platform::Platform::WebView();
    if (auto* frame = m_webViewRect.Get()) web.SetFrame(frame->rectTransform()->WorldRect());
    // The boot stored the document in the downloaded-files folder; its name came from the server, so it
    // is joined step by step and may not leave the folder.
    const auto file = DocumentPath(fullPathName);
    if (!file) return;
    m_openedUrl = "file://" + file->string();
    // The address is already recorded at this point, so it tells which file was asked for, not
    // that the web view opened it.
    if (!web.OpenFile(*file)) s_log.Warn("the web view did not open the terms document {}", file->filename().string());
}

std::optional<std::filesystem::path> AgreementDetailPanel::DocumentPath(const std::string& fullPathName) {
    auto file = FileManager::GetFullPathName(fullPathName);
    if (!file) s_log.Warn("terms document '{}' refused: it would leave the downloaded-files folder", fullPathName);
    return file;
}

// Closing a document counts as agreeing to it: the row it was opened from is ticked, whether it
// was on or off before. The close button and the back button both end here.
void AgreementDetailPanel::Close() {
    if (auto* one = m_one.Get()) {
        if (auto* panel = m_panel.Get()) panel->ApplyToOneOn(*one);
    }
    engine::platform::Platform::WebView().Close();
    gameObject().SetActive(false);
}

void AgreementDetailPanel::OnClick_Close() {
    SfxManager::Play(SfxKind::ui_btn_back);
    Close();
}

void AgreementDetailPanel::PlayBackButton() { Close(); }

// ---- AgreementPanel ----

AgreementPanel& AgreementPanel::Create(engine::GameObject& parent) {
    auto& scene = *parent.scene();
    auto& root = LoginLayout::Full(scene, "AgreementPanel", &parent);
    root.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.8f});
    auto& panel = root.AddComponent<AgreementPanel>();
    panel.m_title = &LoginLayout::Label(scene, "Title", &root, {0, 470, 900, 80}, 44);
    // The agree-all row hangs under the root and not in the container, so GetOneList does not
    // return it and it counts neither as a term nor in CreateOne's placing.
    panel.m_fullOne = &BuildOne(scene, root, "AgreeAll", 370, &panel);
    panel.m_container = &LoginLayout::Rect(scene, "Container", &root, {0, -20, 900, 640});
    panel.m_btnAgree = &LoginLayout::KitButton(scene, "BtnAgree", &root, {0, -460, 400, 110});

    auto& detailRoot = LoginLayout::Full(scene, "AgreementDetailPanel", &root);
    detailRoot.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.9f});
    auto& detail = detailRoot.AddComponent<AgreementDetailPanel>();
    detail.m_title = &LoginLayout::Label(scene, "Title", &detailRoot, {0, 480, 900, 80}, 40);
    detail.m_webViewRect = &LoginLayout::Rect(scene, "WebViewRect", &detailRoot, {0, -50, 1000, 860});
    detail.m_btnClose = &LoginLayout::Button(scene, "BtnClose", &detailRoot, {560, 480, 100, 100});
    detail.m_panel = &panel;
    // The detail panel starts hidden inside the hidden root; SetMoreInfoOne opens it for one row
    // at a time.
    detailRoot.SetActive(false);
    panel.m_detail = &detail;

    root.SetActive(false);
    return panel;
}

void AgreementPanel::Start() {
    if (auto* t = m_title.Get()) t->SetText(TermLookup::GetValue("button_term"));
    if (auto* full = m_fullOne.Get()) full->SetLabel(TermLookup::GetValue("info_agree_all"));
    if (auto* agree = m_btnAgree.Get()) {
        agree->SetLabel(TermLookup::GetValue("button_agree"));
        if (auto* b = agree->Button()) Subscriptions().Add(b->onClick.Subscribe([this] { OnClick_Agree(); }));
    }
}

void AgreementPanel::Init(const std::vector<Network::TermInfo>& terms) {
    if (auto* full = m_fullOne.Get()) full->SetIsOn(false);
    if (auto* agree = m_btnAgree.Get()) agree->SetInteractableButton(false);
    SetupOnesWithInfos(terms);
}

void AgreementPanel::Show(std::function<void()> completed) {
    (void)completed;
    gameObject().SetActive(true);
}

// The panel is already inactive when `action` runs, so the action may show another panel in its
// place.
void AgreementPanel::Close(std::function<void()> action) {
    gameObject().SetActive(false);
    if (action) action();
}

bool AgreementPanel::IsShow() const { return gameObject().activeSelf(); }

// Reuses the rows that exist, makes more when they run out and closes those left over. For the
// terms A, push P, B, push Q the rows become A, B, P and Q is dropped; if five rows existed, the
// last two are closed.
void AgreementPanel::SetupOnesWithInfos(const std::vector<Network::TermInfo>& terms) {
    auto rows = GetOneList(true);
    size_t next = 0;
    auto place = [&](const Network::TermInfo& term) {
        AgreeMentOne* one = next < rows.size() ? rows[next] : &CreateOne();
        ++next;
        one->SetInfo(term);
        one->Show();
        // A reused row may still be ticked from an earlier list, so each placed row starts off.
        one->SetIsOn(false);
    };
    const Network::TermInfo* push = nullptr;
    for (const auto& term : terms) {
        if (term.ad <= 0) place(term);
        else if (!push) push = &term;
    }
    // Only the first push consent counts, and it comes last.
    if (push) place(*push);
    // Read again because `rows` does not contain the ones CreateOne has just added; from index
    // `next` on come the rows this list did not need.
    rows = GetOneList(true);
    for (size_t i = next; i < rows.size(); ++i) rows[i]->Close();
}

std::vector<AgreeMentOne*> AgreementPanel::GetOneList(bool includeInactive) const {
    return LoginLayout::ChildComponents<AgreeMentOne>(m_container.Get(), includeInactive);
}

AgreeMentOne& AgreementPanel::CreateOne() {
    auto* container = m_container.Get();
    // The container holds only rows, so its child count places the next one without walking the rows
    // made so far (a server may list any number of terms).
    const float y = 270.0f - 110.0f * static_cast<float>(container ? container->transform().childCount() : 0);
    return BuildOne(*gameObject().scene(), *container, "AgreeMentOne", y, this);
}

// Agree-all only switches on: a second tap on it leaves the rows ticked, and they are cleared one
// by one. Its own tick is not set here but follows from the rows in RefreshFullButton, so
// unticking one row clears it as well.
void AgreementPanel::SetCheckedOne(AgreeMentOne& one) {
    if (&one == m_fullOne.Get()) {
        for (auto* row : GetOneList(false)) row->SetIsOn(true);
    } else {
        one.SetIsOn(!one.IsOn());
    }
    RefreshFullButton();
    RefreshNextButton();
}

void AgreementPanel::SetMoreInfoOne(AgreeMentOne& one) {
    if (&one == m_fullOne.Get()) return;
    auto* detail = m_detail.Get();
    if (!detail) return;
    detail->SetOne(&one);
    detail->Show(one.FullPathName, one.Title);
}

void AgreementPanel::ApplyToOneOn(AgreeMentOne& one) {
    one.SetIsOn(true);
    RefreshFullButton();
    RefreshNextButton();
}

// Looks at the active rows only, so closed leftovers have no say. With a required row on, an
// optional one off and the push row on, the result is {false, true, true}. A flag with no row of
// its kind stays true.
AgreementPanel::AllChecked AgreementPanel::CheckedAgreeOfAllOnes() const {
    bool all = true, required = true, push = true;
    for (auto* row : GetOneList(false)) {
        all &= row->IsOn();
        if (row->IsRequire) required &= row->IsOn();
        if (row->IsAd) push &= row->IsOn();
    }
    return {all, required, push};
}

void AgreementPanel::RefreshFullButton() {
    if (auto* full = m_fullOne.Get()) full->SetIsOn(std::get<0>(CheckedAgreeOfAllOnes()));
}

void AgreementPanel::RefreshNextButton() {
    if (auto* agree = m_btnAgree.Get()) agree->SetInteractableButton(std::get<1>(CheckedAgreeOfAllOnes()));
}

// Rows that are off are reported too, so a refusal is stored as an answer and not left out. The
// push row comes with an empty url.
std::vector<std::tuple<int32_t, std::string, bool>> AgreementPanel::GetAgreeFromOnes() const {
    std::vector<std::tuple<int32_t, std::string, bool>> out;
    for (auto* row : GetOneList(false)) out.emplace_back(row->No, row->Url, row->IsOn());
    return out;
}

void AgreementPanel::OnClick_Agree() {
    // The button's own interactable flag stops taps; a press by code is checked again here.
    if (!std::get<1>(CheckedAgreeOfAllOnes())) return;
    SfxManager::Play(SfxKind::ui_btn_common);
    Player::PlayerPolicy::SetAgrees(GetAgreeFromOnes());
    Player::PlayerPolicy::Save();
    RemotePushNotifications::SetEnabled(std::get<2>(CheckedAgreeOfAllOnes()));
    if (auto* analytics = GameAnalytics::Instance()) analytics->CheckTerm();
    // Comes last because it hides the panel, and the calls above read the answers from its active
    // rows.
    MoveToTitle();
}

void AgreementPanel::MoveToTitle() {
    Close();
    if (auto* scene = m_loginScene.Get()) scene->SetIsTapToStart(true);
}

void AgreementPanel::MoveToServerOwn() {
    Close();
    if (auto* server = m_serverOwn.Get()) server->Show();
}

// Nothing is stored on this way out, so ticks made without pressing Agree are not kept.
void AgreementPanel::PlayBackButton() {
    s_log.Info("back on the terms panel: quitting");
    if (auto* world = engine::World::Current()) world->Quit();
}

} // namespace Norvik::Start

#include "start/ServerOwnPanel.h"

#include "core/BackButtonStack.h"
#include "core/HelperColor.h"
#include "core/SoundPlayers.h"
#include "core/TermLookup.h"
#include "network/HttpGet.h"
#include "player/PlayerAccount.h"
#include "player/PlayerServer.h"
#include "start/GameAnalytics.h"
#include "start/LoginLayout.h"
#include "start/LoginOwnPanel.h"
#include "start/LoginScene.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Norvik::Start {

namespace {

constexpr const char* kRowColor = "#2E3440";

void Analytics(const char* name) {
    if (auto* analytics = GameAnalytics::Instance()) analytics->SetCustom("start", name);
}

} // namespace

// ---- ServerOwnOne ----

std::pair<std::string, engine::Color> ServerOwnOne::GetStatus(int status) {
    if (status <= 0) return {std::to_string(status), engine::Color{1, 1, 1, 1}};
    engine::Color green{0, 1, 0, 1};
    HelperColor::TryParseHtmlString("#00ff00", green);
    const int level = status >= 5 ? 4 : status - 1;
    return {TermLookup::GetValue("pop_" + std::to_string(level)), green};
}

void ServerOwnOne::Start() {
    if (auto* b = m_button.Get()) Subscriptions().Add(b->onClick.Subscribe([this] { OnClick_ChoiceOne(); }));
}

void ServerOwnOne::UpdateInfoView() {
    if (auto* t = m_txtName.Get()) t->SetText(Info.channelName);
    if (auto* t = m_txtNumber.Get()) t->SetText(engine::text::Format("{0} {1}", TermLookup::GetValue("option_server"), Info.ChannelNumber()));
    const auto [text, color] = GetStatus(Info.status);
    if (auto* t = m_txtStatus.Get()) {
        t->SetText(text);
        t->SetColor(color);
    }
    if (auto* i = m_imgStatus.Get()) i->SetColor(color);
    if (auto* b = m_button.Get()) b->SetInteractable(Info.status > 0);
}

bool ServerOwnOne::IsSelected() const {
    auto* marker = m_selected.Get();
    return marker && marker->activeSelf();
}

void ServerOwnOne::SetSelected(bool selected) {
    if (auto* marker = m_selected.Get()) marker->SetActive(selected);
}

void ServerOwnOne::OnClick_ChoiceOne() {
    SfxManager::Play(SfxKind::ui_slot_common);
    if (auto* panel = m_panel.Get()) panel->SetSelect(*this);
    Analytics("select_server");
}

// ---- ServerOwnPanel ----

namespace {

// The list's visible height, and the rows stacked in it from the top.
constexpr float kListHeight = 740;
constexpr float kRowStep = 130;
constexpr float kRowGap = 10;

// The centre of row `index` (120 high), measured down from the list's top edge.
float RowY(size_t index) { return -kRowGap - 60 - kRowStep * static_cast<float>(index); }

} // namespace

ServerOwnPanel& ServerOwnPanel::Create(engine::GameObject& parent) {
    auto& scene = *parent.scene();
    auto& root = LoginLayout::Full(scene, "ServerOwnPanel", &parent);
    root.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.7f});
    auto& panel = root.AddComponent<ServerOwnPanel>();
    panel.m_title = &LoginLayout::Label(scene, "Title", &root, {0, 470, 900, 80}, 44);
    auto& view = LoginLayout::Rect(scene, "Scroll", &root, {0, 40, 900, kListHeight});
    auto& viewport = LoginLayout::Full(scene, "Viewport", &view);
    auto& content = LoginLayout::Rect(scene, "Content", &viewport, {0, 0, 900, kListHeight});
    content.rectTransform()->anchorMin = content.rectTransform()->anchorMax = {0.5f, 1};
    content.rectTransform()->pivot = {0.5f, 1};
    content.rectTransform()->SetAnchoredPosition({0, 0});
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.SetViewport(viewport.rectTransform());
    scroll.SetContent(content.rectTransform());
    panel.m_scroll = &scroll;
    panel.m_content = &content;
    panel.m_btnGameStart = &LoginLayout::KitButton(scene, "BtnGameStart", &root, {0, -470, 400, 110});
    panel.m_gameStartTitle = &LoginLayout::Label(scene, "GameStartTitle", &root, {0, -380, 600, 60}, 32);
    panel.m_btnClose = &LoginLayout::Button(scene, "BtnClose", &root, {560, 470, 100, 100});
    root.SetActive(false);
    return panel;
}

void ServerOwnPanel::Start() {
    if (auto* t = m_title.Get()) t->SetText(TermLookup::GetValue("title_select_server"));
    if (auto* t = m_gameStartTitle.Get()) t->SetText(TermLookup::GetValue("button_game_start"));
    if (auto* start = m_btnGameStart.Get()) {
        start->SetLabel(TermLookup::GetValue("button_game_start"));
        start->SetInteractableButton(false);
        if (auto* b = start->Button()) Subscriptions().Add(b->onClick.Subscribe([this] { OnClick_GameStart(); }));
    }
    if (auto* b = m_btnClose.Get()) Subscriptions().Add(b->onClick.Subscribe([this] { OnClick_Close(); }));
}

void ServerOwnPanel::Show() {
    SfxManager::Play(SfxKind::ui_popup_common);
    if (auto* start = m_btnGameStart.Get()) start->SetInteractableButton(false);
    gameObject().SetActive(true);
    SetupOnes();
    if (auto* scroll = m_scroll.Get()) scroll->SetVerticalNormalizedPosition(1);
}

void ServerOwnPanel::Close() {
    if (auto* selected = m_selected.Get()) selected->SetSelected(false);
    m_selected = nullptr;
    gameObject().SetActive(false);
}

void ServerOwnPanel::SetupOnes() {
    const auto channels = Player::PlayerServer::Instance().GetInfos();
    // Rows hidden by a shorter list earlier are used again before new ones are made.
    auto rows = GetOneArray(true);
    for (size_t i = 0; i < channels.size(); ++i) {
        ServerOwnOne* row = i < rows.size() ? rows[i] : &CreateOne();
        row->SetInfo(channels[i]);
        row->SetSelected(false);
        row->UpdateInfoView();
        row->Show();
    }
    // A list shorter than the last one leaves no rows of channels that are gone.
    for (size_t i = channels.size(); i < rows.size(); ++i) rows[i]->Close();
}

std::vector<ServerOwnOne*> ServerOwnPanel::GetOneArray(bool includeInactive) const {
    return LoginLayout::ChildComponents<ServerOwnOne>(m_content.Get(), includeInactive);
}

ServerOwnOne& ServerOwnPanel::CreateOne() {
    auto& scene = *gameObject().scene();
    auto* content = m_content.Get();
    // Rows only ever go under the content, so its child count places the next row without walking the
    // rows made so far (a long server list would otherwise cost a walk per row).
    // Rows hang from the list's top edge, the first just inside it below the title, and the list grows
    // downwards with them so the scroll reaches the last one; a new row moves none of the earlier ones.
    const size_t index = content ? content->transform().childCount() : 0;
    if (auto* rt = content ? content->rectTransform() : nullptr)
        rt->sizeDelta = {rt->sizeDelta.x, std::max(kListHeight, kRowStep * static_cast<float>(index + 1) + kRowGap)};
    auto& root = LoginLayout::Rect(scene, "ServerOwnOne", content, {0, RowY(index), 860, 120});
    root.rectTransform()->anchorMin = root.rectTransform()->anchorMax = {0.5f, 1};
    auto& one = root.AddComponent<ServerOwnOne>();
    one.m_button = &root.AddComponent<engine::Button>();
    // A dark row on the dark list, so the white number and name and the coloured status read on it.
    root.AddComponent<engine::Image>().SetColor(HelperColor::Make(kRowColor, 1.0f));
    // The selection lights the row up behind its texts, little enough that the green status still reads.
    auto& marker = LoginLayout::Full(scene, "Selected", &root);
    marker.AddComponent<engine::Image>().SetColor({1, 1, 1, 0.15f});
    marker.GetComponent<engine::Image>()->SetRaycastTarget(false);
    marker.SetActive(false);
    one.m_selected = &marker;
    one.m_txtNumber = &LoginLayout::Label(scene, "Number", &root, {-300, 0, 220, 100}, 30);
    one.m_txtName = &LoginLayout::Label(scene, "Name", &root, {0, 0, 360, 100}, 30);
    one.m_txtStatus = &LoginLayout::Label(scene, "Status", &root, {300, 0, 180, 100}, 28);
    auto& icon = LoginLayout::Rect(scene, "StatusIcon", &root, {400, 0, 30, 30});
    one.m_imgStatus = &icon.AddComponent<engine::Image>();
    one.m_imgStatus->SetRaycastTarget(false);
    one.m_panel = this;
    return one;
}

void ServerOwnPanel::SetSelect(ServerOwnOne& one) {
    if (auto* previous = m_selected.Get()) previous->SetSelected(false);
    m_selected = nullptr;
    if (!Network::HttpServerInfo::Instance().SetServerInfo(one.Info)) {
        // The channel's servers have no usable address (logged): nothing may be sent to them, so the
        // choice is not taken and the player gets the connection-failure dialog, with no retry.
        if (auto* world = engine::World::Current()) world->SetFailure(fmt::format("server address refused for channel {}", one.Info.ChannelNumber()));
        if (auto* start = m_btnGameStart.Get()) start->SetInteractableButton(false);
        if (auto* queue = Network::HttpGet::Instance()) queue->ShowErrorDialog(false, std::string_view("server address refused"));
        return;
    }
    m_selected = &one;
    one.SetSelected(true);
    Player::PlayerAccount::Instance().SetInfoActiveByRegionUID(one.Info.regionUID);
    if (auto* start = m_btnGameStart.Get()) start->SetInteractableButton(true);
}

void ServerOwnPanel::OnClick_GameStart() {
    // Taps on a disabled button never arrive; a press by code without a choice does nothing either.
    if (!m_selected.Get()) return;
    SfxManager::Play(SfxKind::ui_btn_common);
    if (auto* start = m_btnGameStart.Get()) start->SetInteractableButton(false);
    Analytics("server_start");
    MoveToLoginOwn();
}

void ServerOwnPanel::OnClick_Close() {
    SfxManager::Play(SfxKind::ui_btn_common);
    MoveToTitle();
}

void ServerOwnPanel::MoveToLoginOwn() {
    Close();
    if (auto* login = m_loginOwn.Get()) login->Show();
}

void ServerOwnPanel::MoveToTitle() {
    Close();
    if (auto* scene = m_loginScene.Get()) scene->SetIsTapToStart(true);
}

void ServerOwnPanel::PlayBackButton() { MoveToTitle(); }

} // namespace Norvik::Start

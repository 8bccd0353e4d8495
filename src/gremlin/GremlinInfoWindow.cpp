/*
 * Builds the gremlin detail column and redraws it from the shared selection in `PlayerSelect`.
 * Control runs in a loop: `Start` subscribes `UpdateGremlin` to that selection, and the button
 * handlers read the same selection when pressed instead of keeping a copy. Build code hands the
 * widgets to a view component first, and the `Start` methods then wire presses through that view.
 * Release is the longest path: press, confirm dialog, request guarded by `m_releasePending`, then
 * a response step that updates the owned list, the parts window and a result dialog. Callbacks
 * that may outlive their target hold an `engine::Ref` and test it before use.
 */
#include "gremlin/GremlinInfoWindow.h"

#include "gremlin/GremlinRoster.h"
#include "gremlin/GremlinScene.h"
#include "gremlin/PartsAllWindow.h"

#include "hero/HeroSceneWidgets.h"

#include "core/HelperColor.h"
#include "core/HelperNumber.h"
#include "core/SoundPlayers.h"
#include "core/TermLookup.h"
#include "lobby/LobbyWidgets.h"
#include "network/HttpStatusCode.h"
#include "network/actions/HttpActionGremlin.h"
#include "player/PlayerGremlin.h"
#include "player/PlayerGremlinInfoDto.h"
#include "player/PlayerHero.h"
#include "player/PlayerHeroInfoDto.h"
#include "player/PlayerSelect.h"
#include "ui/DialogConfirm.h"
#include "ui/ToastMessageBox.h"
#include "ui/UIButtonOne.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "chat/ShareTargetWindow.h"
#include "core/GameCommon.h"
#include "player/PlayerShare.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Norvik::Gremlin {

using namespace Hero::widgets;
using Player::PlayerGremlin;
using Player::PlayerSelect;
using Popups::widgets::MakeButton;
using Popups::widgets::MakeLabel;
using Popups::widgets::MakeRect;

namespace {

const engine::Log s_log("gremlin");

// Formats the total as well as the two detail values, so the numbers within a row look alike.
std::string Grouped(int value) { return HelperNumber::ToCurreny(value, false); }

// Gives false while `GameCommon` has no instance as well as when it holds no valid window.
// `UpdateGremlin` asks this at each redraw, so a window registered later shows the share button
// from the next redraw on.
bool ShareTargetRegistered() {
    auto* common = GameCommon::Instance();
    return common && common->GetShareTargetWindow().IsValid();
}

} // namespace

// ---- option row

GremlinInfoStatus& GremlinInfoStatus::Create(engine::Scene& scene, engine::GameObject* parent, engine::Rect rect) {
    // Positions are offsets from the row's centre, derived from `rect`, so rows of different sizes
    // share one layout. For a 500 wide row the symbol lies at x = -250 + 24 = -226, and the number
    // at 250 - 100 = 150, spanning 95 to 205, which leaves the "?" its 208 to 248.
    auto& root = MakeRect(scene, "GremlinInfoStatus", parent, rect);
    auto& view = root.AddComponent<GremlinInfoStatusView>();
    auto& status = root.AddComponent<GremlinInfoStatus>();
    view.m_option = &root;
    view.m_symbol = &MakeImage(scene, "Symbol", &root, {-rect.width / 2 + 24, 0, 40, 40});
    view.m_title = &MakeLabel(scene, "Title", &root, {-20, 0, rect.width - 200, rect.height});
    view.m_number = &MakeLabel(scene, "Number", &root, {rect.width / 2 - 100, 0, 110, rect.height});
    auto& more = MakeButton(scene, "BtnDesc", &root, {rect.width / 2 - 22, 0, 40, 40});
    more.SetLabel("?");
    view.m_descButton = more.Button();
    // The detail panel opens beside the row, over the window.
    auto& desc = MakeRect(scene, "Desc", &root, {0, -rect.height, rect.width, 90});
    desc.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.85f});
    view.m_descObject = &desc;
    // Two lines at y 22 and -22 hold the base and the pendant pair. The values span x -20 to 100,
    // so in a 500 wide row they end before the close button, which begins at 250 - 70 - 60 = 120.
    view.m_basicTitle = &MakeLabel(scene, "BasicTitle", &desc, {-rect.width / 2 + 130, 22, 220, 36});
    view.m_basicDesc = &MakeLabel(scene, "BasicDesc", &desc, {40, 22, 120, 36});
    view.m_pendantTitle = &MakeLabel(scene, "PendantTitle", &desc, {-rect.width / 2 + 130, -22, 220, 36});
    view.m_pendantDesc = &MakeLabel(scene, "PendantDesc", &desc, {40, -22, 120, 36});
    // Right of the two values and low enough in the panel to keep clear of the row's own "?" above it.
    auto& close = MakeButton(scene, "BtnClose", &desc, {rect.width / 2 - 70, -10, 120, 50}, UIButtonOne::Kind::Close);
    view.m_closeButton = close.Button();
    // The panel starts hidden and appears on a press of "?".
    desc.SetActive(false);
    status.m_view = &view;
    return status;
}

// `m_view` must be set by the time this runs: without it the method returns early and neither
// button of the row reacts.
void GremlinInfoStatus::Start() {
    auto* view = m_view.Get();
    if (!view) return;
    OnPress(view->m_descButton.Get(), *this, &GremlinInfoStatus::OnClick_Desc);
    OnPress(view->m_closeButton.Get(), *this, &GremlinInfoStatus::OnClick_Close);
}

void GremlinInfoStatus::MainInfo(const std::string& text, int iconId, int total) {
    auto* view = m_view.Get();
    if (!view) return;
    SetText(view->m_title.Get(), text);
    SetText(view->m_number.Get(), Grouped(total));
    // The id is padded to three digits to form the sprite name: 7 becomes `icon_stat_007`.
    SetSprite(view->m_symbol.Get(), Common(engine::text::Format("icon_stat_{0:D3}", iconId)));
}

void GremlinInfoStatus::BaiscInfo(const std::string& title, int value) {
    if (auto* view = m_view.Get()) {
        SetText(view->m_basicTitle.Get(), title);
        SetText(view->m_basicDesc.Get(), Grouped(value));
    }
}

void GremlinInfoStatus::PendantInfo(const std::string& title, int value) {
    if (auto* view = m_view.Get()) {
        SetText(view->m_pendantTitle.Get(), title);
        SetText(view->m_pendantDesc.Get(), Grouped(value));
    }
}

// Opening does not close another row's panel. A redraw leaves the panel's state alone too, so one
// left open goes on to show the next gremlin's values.
void GremlinInfoStatus::OnClick_Desc() {
    if (auto* view = m_view.Get()) SetActive(view->m_descObject.Get(), true);
}

void GremlinInfoStatus::OnClick_Close() {
    if (auto* view = m_view.Get()) SetActive(view->m_descObject.Get(), false);
}

// ---- window

void GremlinInfoWindowView::Start() {
    // Fixed captions are written once here; `UpdateGremlin` writes the texts that depend on the
    // selection.
    SetText(m_assignTitle.Get(), TermLookup::GetValue("info_gremlin"));
    SetText(m_mainOptionInfoLabel.Get(), TermLookup::GetValue("popup_info_gremlin_primary"));
    SetText(m_subOptionInfoLabel.Get(), TermLookup::GetValue("popup_info_gremlin_secondary"));
    if (auto* release = m_liberlateButtonOne.Get()) release->SetLabel(TermLookup::GetValue("button_gremlin_free"));
    if (auto* make = m_gremlinMakeButtonOne.Get()) make->SetLabel(TermLookup::GetValue("button_gremlin_hatch"));
    SetText(m_gremlinMakeLabel.Get(), TermLookup::GetValue("button_new_gremlin"));
    if (auto* share = m_shareButton.Get()) share->SetLabel(TermLookup::GetValue("button_share"));
}

// `m_gremlinOwn` and `m_dashBoardWindow` are not set here. The code that builds the window has to
// supply them, and the methods that use them check for null.
engine::GameObject& GremlinInfoWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    // The left column of the manage view.
    auto& root = MakeRect(scene, "GremlinInfoWindow", parent, {-640, -40, 560, 880});
    root.AddComponent<engine::Image>().SetColor({0.06f, 0.1f, 0.18f, 0.92f});
    auto& view = root.AddComponent<GremlinInfoWindowView>();
    view.m_assignTitle = &MakeLabel(scene, "AssignTitle", &root, {0, 400, 500, 40});
    view.m_heroThumb = &MakeImage(scene, "HeroThumb", &root, {-180, 300, 140, 140});
    view.m_heroGrade = &MakeImage(scene, "HeroGrade", &root, {-235, 355, 36, 36});
    view.m_heroLevel = &MakeLabel(scene, "HeroLevel", &root, {-180, 215, 140, 30});
    view.m_assginDescName = &MakeLabel(scene, "AssignName", &root, {80, 340, 320, 36});
    view.m_assginDescJob = &MakeLabel(scene, "AssignJob", &root, {80, 300, 320, 32});
    view.m_assginDescLevel = &MakeLabel(scene, "AssignLevel", &root, {80, 260, 320, 32});
    view.m_gremlinName = &MakeLabel(scene, "GremlinName", &root, {0, 170, 500, 44});
    view.m_mainOptionInfoLabel = &MakeLabel(scene, "MainOptionLabel", &root, {0, 115, 500, 34});
    // An opened panel of this row is centred one row height lower, at y = 70 - 50 = 20, and spans
    // 65 down to -25. It therefore covers the sub-option caption and the top of the first
    // sub-option row, which is why the sibling order below matters.
    view.m_mainOption = &GremlinInfoStatus::Create(scene, &root, {0, 70, 500, 50});
    view.m_subOptionInfoLabel = &MakeLabel(scene, "SubOptionLabel", &root, {0, 10, 500, 34});
    view.m_subOption1 = &GremlinInfoStatus::Create(scene, &root, {0, -35, 500, 46});
    view.m_subOption2 = &GremlinInfoStatus::Create(scene, &root, {0, -85, 500, 46});
    // The lowest row's panel is centred at -135 - 46 = -181 and ends at -226, above the buttons,
    // whose top edge is at -300 + 35 = -265.
    view.m_subOption3 = &GremlinInfoStatus::Create(scene, &root, {0, -135, 500, 46});
    // The rows' detail panels draw over the rows below them.
    for (auto* row : {view.m_subOption3.Get(), view.m_subOption2.Get(), view.m_subOption1.Get(), view.m_mainOption.Get()})
        row->transform().SetAsLastSibling();
    view.m_shareButton = &MakeButton(scene, "BtnShare", &root, {-170, -300, 160, 70});
    view.m_liberlateButtonOne = &MakeButton(scene, "BtnRelease", &root, {0, -300, 160, 70});
    view.m_gremlinMakeButtonOne = &MakeButton(scene, "BtnHatch", &root, {170, -300, 160, 70});
    view.m_gremlinMakeLabel = &MakeLabel(scene, "HatchLabel", &root, {170, -360, 200, 30});
    auto& window = root.AddComponent<GremlinInfoWindow>();
    window.m_view = &view;
    window.SetUseBackButtonStack(false);
    return root;
}

void GremlinInfoWindow::Init(Action completed) { BaseWindow::Init(std::move(completed)); }

void GremlinInfoWindow::Start() {
    engine::Ref<GremlinInfoWindow> self(this);
    // The callback holds a `Ref` and not a bare `this`, and `AddTo` ties the subscription to this
    // component. The shared selection can outlive the window, so a callback on a raw pointer could
    // reach a destroyed object.
    PlayerSelect::Instance().Gremlin.Subscribe([self](const std::shared_ptr<Player::PlayerGremlinInfo>& info) {
        if (auto* me = self.Get()) me->UpdateGremlin(info);
    }).AddTo(*this);
    auto* view = m_view.Get();
    if (!view) return;
    OnPress(view->m_shareButton.Get(), *this, &GremlinInfoWindow::OnClick_Share);
    OnPress(view->m_liberlateButtonOne.Get(), *this, &GremlinInfoWindow::OnClick_Liberlate);
    OnPress(view->m_gremlinMakeButtonOne.Get(), *this, &GremlinInfoWindow::OnClick_Make);
}

// Expects a valid view: it does not test `m_view` itself, so the caller has to, as `UpdateGremlin`
// does.
void GremlinInfoWindow::ClearHero() {
    auto* view = m_view.Get();
    SetSprite(view->m_heroThumb.Get(), std::nullopt);
    SetSprite(view->m_heroGrade.Get(), std::nullopt);
    for (auto* label : {view->m_heroLevel.Get(), view->m_assginDescName.Get(), view->m_assginDescJob.Get(), view->m_assginDescLevel.Get()})
        SetShownText(label, "");
}

void GremlinInfoWindow::UpdateGremlin(const std::shared_ptr<Player::PlayerGremlinInfo>& info) {
    auto* view = m_view.Get();
    if (!view) return;
    // Index 0 is the main option and 1 to 3 are the sub-options; the loop over `n` further down
    // relies on this order.
    GremlinInfoStatus* rows[] = {view->m_mainOption.Get(), view->m_subOption1.Get(), view->m_subOption2.Get(), view->m_subOption3.Get()};
    UIButtonOne* buttons[] = {view->m_shareButton.Get(), view->m_liberlateButtonOne.Get(), view->m_gremlinMakeButtonOne.Get()};
    // Cleared before anything else, so a gremlin with no hero, or no gremlin at all, does not keep
    // the previous hero's picture and texts.
    ClearHero();
    // A selection can still point at a gremlin the player no longer has, for instance after a
    // release, so it is checked against the roster and treated like no selection.
    if (!info || !PlayerGremlin::Instance().ExistsInfoById(info->uid)) {
        SetShownText(view->m_gremlinName.Get(), "");
        for (auto* row : rows)
            if (row) row->gameObject().SetActive(false);
        for (auto* button : buttons)
            if (button) button->gameObject().SetActive(false);
        return;
    }
    // No hero found for `assign_id` is a normal case: the hero area just stays cleared and the
    // gremlin is still shown.
    if (auto hero = Player::PlayerHero::Instance().GetInfoOrNull(info->assign_id)) {
        const Player::PlayerHeroInfoDto dto(hero);
        SetSprite(view->m_heroThumb.Get(), dto.GetSprite());
        SetSprite(view->m_heroGrade.Get(), dto.GetGradeSprite(), true);
        // A level of 0 or less gives an empty text instead of "Lv 00"; level 7 gives "Lv 07". The
        // same string goes under the picture and into the description.
        const std::string level = dto.GetLevel() > 0 ? engine::text::Format("Lv {0:D2}", dto.GetLevel()) : std::string();
        SetShownText(view->m_heroLevel.Get(), level);
        SetShownText(view->m_assginDescName.Get(), dto.GetName());
        SetShownText(view->m_assginDescJob.Get(), dto.GetJobName());
        SetShownText(view->m_assginDescLevel.Get(), level);
    }
    const Player::PlayerGremlinInfoDto dto(info);
    SetShownText(view->m_gremlinName.Get(), dto.GetName());
    const std::string base = TermLookup::GetValue("popup_info_gremlin_primary");
    const std::string pendant = TermLookup::GetValue("tab_pendants");
    // Options count from 1 while `rows` counts from 0, so n = 1 fills the main row and n = 4 the
    // third sub-option.
    for (int n = 1; n <= 4; ++n) {
        auto* row = rows[n - 1];
        if (!row) continue;
        const auto [visible, text, iconId, total, value, bonus] = dto.GetOptionData(n);
        // Set in both directions, since a row hidden for the previous gremlin must come back when
        // this one has the option. A hidden row still gets its texts.
        row->gameObject().SetActive(visible);
        row->MainInfo(text, iconId, total);
        row->BaiscInfo(base, value);
        row->PendantInfo(pendant, bonus);
    }
    // Undoes the hiding done for an empty selection. It must come before the share button's own
    // test, which may hide that button again.
    for (auto* button : buttons)
        if (button) button->gameObject().SetActive(true);
    // Sharing goes to the chat's share-target window; without it there is nowhere to share to.
    if (auto* share = view->m_shareButton.Get()) share->gameObject().SetActive(ShareTargetRegistered());
}

void GremlinInfoWindow::OnClick_Share() {
    SfxManager::Play(SfxKind::ui_btn_common);
    const auto selected = PlayerSelect::Instance().Gremlin.Value();
    if (!selected) return;
    // `Offer` can still fail although the button was visible, because visibility was decided at
    // the last redraw. The failure is only logged.
    if (!Chat::ShareTargetWindow::Offer(Player::PlayerShareGremlinInfo::Create(*selected).ToChat(), "popup_title_gremlin_share",
                                        "popup_msg_gremlin_share"))
        s_log.Warn("the share-target window is not available; gremlin {} is not shared", selected->uid);
}

void GremlinInfoWindow::OnClick_Liberlate() {
    SfxManager::Play(SfxKind::ui_btn_common);
    const auto selected = PlayerSelect::Instance().Gremlin.Value();
    // The gremlin may have gone since the last redraw, so the press checks the roster again before
    // asking for confirmation.
    if (!selected || selected->uid <= 0 || !PlayerGremlin::Instance().ExistsInfoById(selected->uid)) return;
    auto* dialog = Lobby::widgets::Confirm();
    if (!dialog) return;
    const Player::PlayerGremlinInfoDto dto(selected);
    dialog->SetViewMode(ViewMode::ConfirmNote);
    dialog->SetNote(engine::text::Format(TermLookup::GetValue("popup_msg_gremlin_free"), "<color=#FFF400>" + dto.GetName() + "</color>"));
    engine::Ref<GremlinInfoWindow> self(this);
    // The id is captured by value when the dialog is set up. If the selection changes while the
    // dialog is open, OK still releases the gremlin named in the note.
    dialog->onOkAfterClosed = [self, uid = selected->uid] {
        if (auto* me = self.Get()) me->Request_Gremlin_Release(uid);
    };
    dialog->Show(BoxButton::OK);
}

bool GremlinInfoWindow::Request_Gremlin_Release(std::int64_t gremlinId) {
    // One release at a time: a second OK while the first is on its way sends nothing.
    if (m_releasePending) return false;
    // Set before the request starts, so a second call is refused from this point on and a reply
    // always finds the flag to clear.
    m_releasePending = true;
    if (auto* view = m_view.Get(); view && view->m_liberlateButtonOne) view->m_liberlateButtonOne->SetInteractableButton(false);
    engine::Ref<GremlinInfoWindow> self(this);
    // Shared by both outcomes, so a failed release unlocks the button just as a successful one
    // does and can be retried. It returns null when the window is gone, which tells the success
    // path to stop.
    auto settle = [self] {
        auto* me = self.Get();
        if (!me) return static_cast<GremlinInfoWindow*>(nullptr);
        me->m_releasePending = false;
        if (auto* view = me->m_view.Get(); view && view->m_liberlateButtonOne) view->m_liberlateButtonOne->SetInteractableButton(true);
        return me;
    };
    std::make_shared<Network::HttpAction_Gremlin_Release>(engine::Ref<engine::Behaviour>(this), gremlinId)
        ->OnCompleted(
            [settle, gremlinId](const Network::HttpResponse&) {
                if (auto* me = settle()) me->Response_Gremlin_Release(gremlinId);
            },
            [settle](Network::HttpStatusCode status) {
                // The result is ignored on purpose: the failure toast needs no window and appears
                // even if this one has been destroyed.
                settle();
                ToastMessageBox::PutFailed(Network::HttpStatusUtil::ToStr(status));
            })
        ->RequestAsync();
    // True means the request was started, not that the server accepted it; the outcome arrives
    // through the callbacks.
    return true;
}

void GremlinInfoWindow::Response_Gremlin_Release(std::int64_t gremlinId) {
    auto* own = m_gremlinOwn.Get();
    // Removal comes first, so that the search for a remaining gremlin below cannot find the one
    // just released.
    if (own) own->RemoveId(gremlinId);
    // With no list, or with nothing left in it but incubating entries, there is nothing for this
    // view to show, so the dashboard takes over.
    if (!own || !own->GetFirstOneExceptIncubation()) {
        if (auto* dashBoard = m_dashBoardWindow.Get()) dashBoard->SetViewMode(static_cast<int>(GremlinScene::ViewMode::DashBoard), nullptr);
    }
    DialogConfirmItemList tiles;
    std::vector<std::int64_t> itemIds;
    // The rewards are read from `PlayerSelect`, not from the response, so they must be stored
    // there before this method runs. The list may be empty, in which case the dialog gets no
    // tiles.
    for (const auto& item : PlayerSelect::Instance().GremlinRewardItems) {
        itemIds.push_back(item.item_id);
        tiles.push_back(DialogConfirmItemFactory::CreateReclaim(static_cast<int>(item.item_id), item.item_cnt));
    }
    // Done before the dialog is fetched, so the parts window is refreshed even when no dialog is
    // available. The cast skips the step if the dashboard's window is absent or of another type.
    if (auto* dashBoard = m_dashBoardWindow.Get())
        if (auto* parts = dynamic_cast<PartsAllWindow*>(dashBoard->GetPartsAll())) parts->UpgradeItemInfoIfExists(itemIds);
    auto* dialog = Lobby::widgets::Confirm();
    if (!dialog) return;
    dialog->SetHeadColor(HelperColor::Make(kReclaimHead, 1.0f));
    dialog->SetViewMode(ViewMode::ConfirmReclaim);
    dialog->SetReclaimList(tiles);
    dialog->SetTitle(TermLookup::GetValue("popup_msg_gremlin_free_result"));
    dialog->SetSubTitle(std::string());
    dialog->Show(BoxButton::OK);
}

void GremlinInfoWindow::OnClick_Make() {
    SfxManager::Play(SfxKind::ui_btn_common);
    auto* dialog = Lobby::widgets::Confirm();
    if (!dialog) return;
    dialog->SetViewMode(ViewMode::ConfirmNote);
    dialog->SetNote(TermLookup::GetValue("popup_msg_new_gremlin"));
    // The dashboard's `Ref` is captured instead of this window, so OK still leads to the maker if
    // this window is gone by then; without a dashboard it does nothing.
    engine::Ref<GremlinDashBoardWindow> dashBoard = m_dashBoardWindow;
    dialog->onOkAfterClosed = [dashBoard] {
        if (auto* board = dashBoard.Get()) board->GoMaker();
    };
    dialog->Show(BoxButton::OK);
}

} // namespace Norvik::Gremlin

/*
 * Runs the popup that equips, switches or removes a gremlin's pendant. The opener sets the
 * gremlin's id and the worn pendant first, since Show loads the list through the sort control that
 * SetInfoList prepares. Show picks the first record, and from then on the picked record and its
 * uid drive the panels, the marks and the buttons together. Each action ends in Request, which
 * sends one call, refreshes the selected gremlin on success, stores the matching callback and
 * closes the popup; a failure shows a toast and closes it too.
 */
#include "gremlin/PendantEquipWindow.h"

#include "gremlin/GremlinItemWidgets.h"
#include "gremlin/GremlinPendantConfirmWindow.h"

#include "core/GameCommon.h"
#include "core/HelperNumber.h"
#include "core/ResourceAtlas.h"
#include "core/SoundPlayers.h"
#include "island/IslandWidgets.h"
#include "lobby/LobbyWidgets.h"
#include "network/actions/HttpActionGremlin.h"
#include "player/PlayerGremlin.h"
#include "player/PlayerPendantUtil.h"
#include "player/PlayerSelect.h"
#include "popups/SortPopupControls.h"
#include "ui/DialogBase.h"
#include "ui/ListCells.h"
#include "ui/ToastMessageBox.h"
#include "ui/UIButtonOne.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Norvik::Gremlin {

using namespace Lobby::widgets;
using Island::SetActive;
using Island::SetSpriteNative;
using Player::PlayerPendantDto;

namespace {

const engine::Log s_log("gremlin");
constexpr int kCellsPerRow = 4;
// The status that gets its own toast when an assign call fails; a failed release shows the general
// status toast for it.
constexpr int kStatusWrongPost = 653;

PendantEquipWindowView::OptionData BuildOption(engine::Scene& scene, engine::GameObject* parent, const char* name, float y) {
    return MakeEquipOptionRow(scene, parent, name, {0, y, kEquipColumn.x - 20, 60}, "Icon", -160, {-50, 0, 160, 40}, {100, 0, 160, 40});
}

// The name, level and both option rows of one side.
void BuildSide(engine::Scene& scene, engine::GameObject& root, engine::Ref<engine::Text>& name, engine::Ref<engine::Text>& level,
               PendantEquipWindowView::OptionData& main, PendantEquipWindowView::OptionData& sub) {
    name = &MakeLabel(scene, "Name", &root, {0, 200, kEquipColumn.x - 20, 44});
    level = &MakeLabel(scene, "Level", &root, {0, 155, kEquipColumn.x - 20, 36});
    main = BuildOption(scene, &root, "Main", 40);
    sub = BuildOption(scene, &root, "Sub", -40);
}

// A level of 0 or less gives an empty string, so the label goes blank rather than showing a zero.
std::string LevelText(int level) { return level > 0 ? HelperNumber::ToLevel(level) : std::string(); }

// An option row: shown or not, its title, and its value text with the difference to the worn pendant.
void DrawOption(const PendantEquipWindowView::OptionData& row, bool visible, const std::string& title, const std::string& value,
                int difference) {
    SetActive(row.root, visible);
    SetText(row.title.Get(), title);
    SetText(row.desc.Get(), CompareText(value, difference));
}

// Draws one side of the comparison. The pendant must not be null, while a null base means there is
// nothing to compare with, so both differences are 0.
void DrawPendant(engine::Text* name, engine::Text* level, const PendantEquipWindowView::OptionData& main,
                 const PendantEquipWindowView::OptionData& sub, const PendantEquipWindow::InfoPtr& pendant,
                 const PendantEquipWindow::InfoPtr& base) {
    const PlayerPendantDto dto(pendant);
    SetText(name, dto.GetTitle());
    SetText(level, LevelText(dto.GetLevel()));
    // The difference is picked minus worn: a picked main value of 45 against a worn 30 passes 15,
    // and the reverse passes -15.
    DrawOption(main, dto.GetMainToVisible(), dto.GetMainOptionTitle(), dto.GetMainTypeDesc(), base ? pendant->main_value - base->main_value : 0);
    DrawOption(sub, dto.GetSubToVisible(), dto.GetSubOptionTitle(), dto.GetOptionTypeDesc(), base ? pendant->option_value - base->option_value : 0);
}

} // namespace

// ---- Cell ----

void PendantEquipOneView::Start() { SetText(m_notice.Get(), Term("info_deployed")); }

engine::GameObject& PendantEquipOne::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& go = MakeEquipCell(scene, "PendantEquipOne", parent, {kCellSize, kCellSize});
    auto& view = go.AddComponent<PendantEquipOneView>();
    view.m_button = &go.AddComponent<engine::Button>();
    view.m_pendantIcon = &MakeImage(scene, "Icon", &go, {0, 8, 110, 110});
    view.m_pendantLevel = &MakeLabel(scene, "Level", &go, {0, -55, 140, 34});
    view.m_assignIcon = &MakeImage(scene, "AssignIcon", &go, {52, 52, 40, 40});
    AddEquipMarks(scene, go, "AssignRoot", {0, 0, 140, 36}, view.m_selectedImage, view.m_assignRoot, view.m_notice);
    go.AddComponent<RecycleCell>();
    auto& one = go.AddComponent<PendantEquipOne>();
    // The cell reaches its parts through this reference, and both Start and UpdateInfo do nothing
    // while it is empty.
    one.m_view = &view;
    return go;
}

void PendantEquipOne::Start() {
    if (auto* view = m_view.Get())
        OnClick(view->m_button.Get(), *this, [this] {
            SfxManager::Play(SfxKind::ui_slot_common);
            // The window is found through the parents at the time of the tap, so a cell needs no
            // link to it from Build.
            if (auto* window = GetComponentInParent<PendantEquipWindow>()) window->SetSelectedOne(this);
        });
}

void PendantEquipOne::UpdateInfo(const InfoPtr& infoOrNull) {
    auto* view = m_view.Get();
    if (!view) return;
    // A recycled cell may still carry another pendant's picture, level and wearer icon, so all
    // three are cleared.
    if (!infoOrNull) {
        SetSpriteNative(view->m_pendantIcon.Get(), std::nullopt);
        SetText(view->m_pendantLevel.Get(), {});
        SetSpriteNative(view->m_assignIcon.Get(), std::nullopt);
        return;
    }
    const PlayerPendantDto dto(infoOrNull);
    SetSpriteNative(view->m_pendantIcon.Get(), dto.GetSprite());
    SetText(view->m_pendantLevel.Get(), HelperNumber::ToLevel(dto.GetLevel()));
    // Stays empty unless the atlas is there and the pendant's assign_id belongs to a gremlin the
    // store knows; drawing the empty value then removes an icon left by the cell's previous
    // record.
    std::optional<engine::Sprite> worn;
    auto* atlas = ResourceAtlas::Instance();
    if (atlas && Player::PlayerGremlin::Instance().ExistsInfoById(infoOrNull->assign_id)) worn = atlas->GetCommon("icon_status_02");
    SetSpriteNative(view->m_assignIcon.Get(), worn);
}

// ---- View ----

// ---- Window ----

engine::GameObject& PendantEquipWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    // The list width follows from the cells: 4 * (150 + 14) + 20 = 676, which covers four cells,
    // their spacing of 14 and the padding of 10 on the left and right.
    const EquipFrame frame = BuildEquipFrame(scene, parent, "PendantEquipWindow", kCellsPerRow * (PendantEquipOne::kCellSize + 14) + 20);
    auto& root = *frame.root;
    const auto [view, window] = AddViewedWindow<PendantEquipWindowView, PendantEquipWindow>(root);
    view.KeepButtons(frame);
    auto& list = MakeRect(scene, "Scroll", frame.panel, frame.list);
    list.AddComponent<engine::Image>();
    auto& scroll = list.AddComponent<engine::ScrollRect>();
    // The group is given the cell's address rather than a finished cell; the sizes set below must
    // agree with the width computed for the frame above.
    auto& group = RecycleVerticalLayoutGroup::CreateInScrollView(scroll, list, PendantEquipOne::kPrefabAddress);
    group.SetCellSize({PendantEquipOne::kCellSize, PendantEquipOne::kCellSize});
    group.SetSpacing({14, 14});
    group.SetPadding({10, 10, 10, 10});
    group.SetNumCellPerRow(kCellsPerRow);
    window.m_scrollRect = &scroll;
    window.m_recycleLayoutGroup = &group;

    view.m_curRoot = frame.cur;
    BuildSide(scene, *frame.cur, view.m_curPendantName, view.m_curPendantLevel, view.m_curMainOption, view.m_curSubOption);
    BuildSide(scene, *frame.next, view.m_nextPendantName, view.m_nextPendantLevel, view.m_nextMainOption, view.m_nextSubOption);
    window.m_equippedSlot = frame.equippedSlot;
    window.m_sortPopup = &Popups::SortPopup::Create(root);
    auto& confirm = GremlinPendantConfirmWindow::Build(scene, &root);
    // The confirm window is built under this root, so it belongs to the popup, and OnClick_Switch
    // reuses the same one each time.
    window.m_gremlinPendantConfirm = confirm.GetComponent<GremlinPendantConfirmWindow>();
    return root;
}

// Defined here because the header only forward-declares the sort control, and the unique_ptr needs
// its complete type to delete it.
PendantEquipWindow::~PendantEquipWindow() = default;

void PendantEquipWindow::OnEnable() {
    EquipPopupWindow::OnEnable();
    // Scrolling stays off while the popup opens; the callback in Show turns it on again.
    if (auto* scroll = m_scrollRect.Get()) scroll->SetEnabled(false);
}

void PendantEquipWindow::Start() {
    if (auto* view = m_view.Get()) view->WireButtons(*this);
}

void PendantEquipWindow::Init(Action) {
    // Safe to call repeatedly: an existing sort control is kept. Without a sort popup none is
    // created, and a later call tries again.
    if (m_sortPopupPendantEquip) return;
    if (auto* popup = m_sortPopup.Get()) {
        m_sortPopupPendantEquip = std::make_unique<Popups::SortPopupPendantEquip>(*popup);
        m_sortPopupPendantEquip->Init();
    }
}

void PendantEquipWindow::SetInfoList(InfoPtr pendantInfoCur, Player::PlayerGremlin::InfoPtr gremlinInfo) {
    m_pendantInfoCur = std::move(pendantInfoCur);
    // The control must exist before it can take the gremlin, so it is created here if Init has not
    // run yet. Setting the gremlin has to come before Show, which loads the list through this
    // control.
    if (!m_sortPopupPendantEquip) Init();
    if (m_sortPopupPendantEquip) m_sortPopupPendantEquip->SetGremlinInfo(std::move(gremlinInfo));
}

void PendantEquipWindow::Show(Action, bool ani) {
    // The popup is reused, so the callback of an earlier action is dropped here; otherwise closing
    // without an action could run it again.
    m_selectedOnClicked = nullptr;
    m_infoList = m_sortPopupPendantEquip ? m_sortPopupPendantEquip->LoadInfoList() : std::vector<InfoPtr>{};
    // An empty list leaves no pick: the record is null and the uid below becomes -1.
    m_pendantInfoNext = m_infoList.empty() ? nullptr : m_infoList.front();
    // One selection: the picked pendant is the one the panels compare, the first listed.
    m_selectedPendantInfoId = m_pendantInfoNext ? m_pendantInfoNext->uid : -1;
    // The panels and buttons read the worn and picked records, so they are drawn after the pick is
    // set and before the popup appears.
    UpdateView();
    UpdateButtons();
    if (auto* group = m_recycleLayoutGroup.Get()) {
        // The source is set on the first showing only, but the cells are reloaded each time
        // because the list may have changed.
        if (group->DataSource() != this) group->SetDataSource(this);
        group->ReloadData();
    }
    // The callback may run after the window is gone, so it holds a reference that it checks
    // instead of a bare `this`.
    engine::Ref<PendantEquipWindow> self(this);
    BaseWindow::Show(
        [self] {
            auto* me = self.Get();
            if (!me) return;
            if (auto* scroll = me->m_scrollRect.Get()) scroll->SetEnabled(true);
            me->MarkNext();
        },
        ani);
}

void PendantEquipWindow::Close(Action, bool) {
    // The records are released before the closing callback runs, so code called from FinishClose
    // finds no worn or picked pendant here. The gremlin's id is kept.
    m_pendantInfoCur = nullptr;
    m_pendantInfoNext = nullptr;
    m_selectedPendantInfoId = -1;
    m_infoList.clear();
    if (auto* group = m_recycleLayoutGroup.Get()) group->Clear();
    engine::Ref<PendantEquipWindow> self(this);
    BaseWindow::Close(
        [self] {
            auto* me = self.Get();
            if (!me) return;
            // A normalized position of 1 is the top, so the next showing starts at the first row.
            if (auto* scroll = me->m_scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1);
            me->FinishClose();
        },
        false);
}

// ---- List ----

void PendantEquipWindow::SetupCell(RecycleVerticalLayoutGroup& layout, RecycleCell& cell, int cellIndex) {
    auto* one = PlaceRecycleCell<PendantEquipOne>(*this, layout, cell, cellIndex);
    if (!one) return;
    // The index is used unchecked; PlaceRecycleCell has to return null for a cell that has no
    // record.
    const auto& record = m_infoList[static_cast<size_t>(cellIndex)];
    // The cell's old state is cleared before the new record is drawn, since the same cell serves
    // different rows while scrolling.
    one->Clear();
    one->SetInfo(record);
    // The worn notice compares record pointers, so the worn pendant must be the same object as the
    // listed one; the selection below compares uids.
    one->SetDeployed(record && record == m_pendantInfoCur);
    one->SetSelected(record && record->uid == m_selectedPendantInfoId);
}

std::vector<PendantEquipOne*> PendantEquipWindow::GetOneArray(bool includeInactive) const {
    auto* group = m_recycleLayoutGroup.Get();
    return group ? group->gameObject().GetComponentsInChildren<PendantEquipOne>(includeInactive) : std::vector<PendantEquipOne*>{};
}

PendantEquipOne* PendantEquipWindow::FindOne(std::int64_t id) const { return FindShownOne<PendantEquipOne>(m_recycleLayoutGroup.Get(), id); }

PendantEquipOne* PendantEquipWindow::FindOne(const InfoPtr& info) const { return info ? FindOne(info->uid) : nullptr; }

void PendantEquipWindow::MarkNext() {
    // Visits the active cells only. A cell that scrolls in later gets its mark from SetupCell,
    // which uses the same uid.
    for (auto* one : GetOneArray(false)) one->SetSelected(one->Info() && one->GetId() == m_selectedPendantInfoId);
}

void PendantEquipWindow::SetSelectedOneByIndex(int index) {
    // An index without a shown cell changes nothing, because the lookup works on the cells on
    // display and not on the list.
    if (auto* one = FindShownOneAt<PendantEquipOne>(m_recycleLayoutGroup.Get(), index)) SetSelectedOne(one);
}

void PendantEquipWindow::SetSelectedOne(PendantEquipOne* one) {
    // Tapping the picked pendant again is ignored, which also spares a redraw.
    if (!one || one->GetId() == m_selectedPendantInfoId) return;
    // Moves the mark, the picked record and its uid in one step. The two updates below depend on
    // that record and so must come after it.
    MoveSelectionMark<PendantEquipOne>(m_recycleLayoutGroup.Get(), one->GetId(), m_pendantInfoNext, m_selectedPendantInfoId);
    UpdateView();
    UpdateButtons();
}

void PendantEquipWindow::OnValueChanged_SortPopup() {
    // Changes are ignored while the popup is closed, before the sort control exists, or while the
    // control asks to be skipped.
    if (!IsShow() || !m_sortPopupPendantEquip || m_sortPopupPendantEquip->IsSkip()) return;
    // Only the list is replaced. The picked record and its uid stay, so the panels keep their
    // content and SetupCell marks the same pendant at its new place.
    m_infoList = m_sortPopupPendantEquip->LoadInfoList();
    if (auto* group = m_recycleLayoutGroup.Get()) group->ReloadData();
}

// ---- Drawing ----

void PendantEquipWindow::UpdateView() {
    auto* view = m_view.Get();
    if (!view) return;
    const auto& cur = m_pendantInfoCur;
    const auto& next = m_pendantInfoNext;
    // Hides the whole worn side when nothing is worn, so its old texts need no clearing.
    SetActive(view->m_curRoot, cur != nullptr);
    if (cur)
        DrawPendant(view->m_curPendantName.Get(), view->m_curPendantLevel.Get(), view->m_curMainOption, view->m_curSubOption, cur, nullptr);
    if (next || cur) {
        // Without a pick the next side shows the worn pendant again, without differences.
        DrawPendant(view->m_nextPendantName.Get(), view->m_nextPendantLevel.Get(), view->m_nextMainOption, view->m_nextSubOption,
                    next ? next : cur, next ? cur : nullptr);
        return;
    }
    // Reached when there is neither a worn nor a picked pendant; the next side stays visible with
    // a placeholder name and both option rows hidden.
    SetText(view->m_nextPendantName.Get(), GetNoTitle());
    SetText(view->m_nextPendantLevel.Get(), {});
    DrawOption(view->m_nextMainOption, false, {}, {}, 0);
    DrawOption(view->m_nextSubOption, false, {}, {}, 0);
}

void PendantEquipWindow::UpdateButtons() {
    // The buttons depend on the two uids and on the pending flag, so this has to run after a
    // change to any of them.
    if (auto* view = m_view.Get())
        ShowEquipButtons(view->m_btnDeployOne.Get(), view->m_btnSwitchOne.Get(), view->m_btnUnEquipOne.Get(),
                         EquipButtonsByUid(m_pendantInfoNext.get(), m_pendantInfoCur.get()), m_requestPending);
}

// ---- Actions ----

void PendantEquipWindow::OnClick_Deploy() {
    if (!m_pendantInfoNext) {
        ToastTerm("toast_not_selected");
        return;
    }
    Request(std::make_shared<Network::HttpAction_Pendant_AssignToGremlin>(engine::Ref<engine::Behaviour>(this), GremlinUId,
                                                                          m_pendantInfoNext->uid),
            &PendantEquipWindow::onDeployed, true);
}

void PendantEquipWindow::OnClick_Switch() {
    if (!m_pendantInfoCur || !m_pendantInfoNext) {
        ToastTerm("toast_not_selected_c");
        return;
    }
    auto* confirm = m_gremlinPendantConfirm.Get();
    if (!confirm) return;
    // The uid is copied before the confirm window opens, so the call sends the pendant that was
    // compared there even if the pick changes meanwhile.
    const std::int64_t pendantId = m_pendantInfoNext->uid;
    confirm->SetInfo(m_pendantInfoCur, m_pendantInfoNext);
    engine::Ref<PendantEquipWindow> self(this);
    // Nothing is sent until the player confirms; the callback first checks that this window still
    // exists.
    confirm->SetOnOk([self, pendantId] {
        auto* me = self.Get();
        if (!me) return;
        me->Request(std::make_shared<Network::HttpAction_Pendant_AssignToGremlin>(engine::Ref<engine::Behaviour>(me), me->GremlinUId, pendantId),
                    &PendantEquipWindow::onSwitched, true);
    });
    confirm->Show({}, true);
}

void PendantEquipWindow::OnClick_UnEquip() {
    // No removal can be started while a call is under way.
    if (m_requestPending) return;
    auto* common = GameCommon::Instance();
    auto* dialog = common ? common->GetDlgExtendSlot().Get<DialogExtendSlot>() : nullptr;
    if (!dialog) {
        s_log.Warn("no slot-extension dialog to price the pendant's removal");
        return;
    }
    // The dialog is shared through GameCommon, so its old text is cleared before the note and the
    // price of 10 are set.
    dialog->TextClear();
    dialog->SetNote(Term("popup_msg_unequip_pendant"));
    dialog->SetItemNumber(kUnequipPrice);
    engine::Ref<PendantEquipWindow> self(this);
    dialog->onOkAfterClosed = [self] {
        auto* me = self.Get();
        if (!me) return;
        // The worn pendant is checked when the dialog has closed, not when it opens, because
        // closing this window in between sets it to null.
        if (!me->m_pendantInfoCur) {
            ToastTerm("info_no_pendant_equip", true);
            return;
        }
        // The release call names just the gremlin, not the pendant, and passes false so that a
        // failure is reported by its status.
        me->Request(std::make_shared<Network::HttpAction_Pendant_ReleaseFromGremlin>(engine::Ref<engine::Behaviour>(me), me->GremlinUId),
                    &PendantEquipWindow::onUnequipped, false);
    };
    dialog->Show(BoxButton::OK);
}

void PendantEquipWindow::OnClick_Sort() {
    SfxManager::Play(SfxKind::ui_btn_common);
    if (m_sortPopupPendantEquip) m_sortPopupPendantEquip->Show();
}

// Sends one call for all three actions. `onSucceeded` points to the member holding the opener's
// callback, which is read when the answer arrives; `assign` selects how a failure is reported.
void PendantEquipWindow::Request(std::shared_ptr<Network::HttpAction> call, Action PendantEquipWindow::*onSucceeded, bool assign) {
    SendPending<PendantEquipWindow>(
        *this, &PendantEquipWindow::m_requestPending, call,
        [onSucceeded](PendantEquipWindow& me) {
            // Notifies even if the same record is set again, so that observers of the selected
            // gremlin redraw with its changed pendant. A gremlin the store does not know is
            // skipped.
            if (auto gremlin = Player::PlayerGremlin::Instance().GetInfoOrNull(me.GremlinUId))
                Player::PlayerSelect::Instance().Gremlin.SetValueAndForceNotify(gremlin);
            // Must be stored before Close, whose FinishClose step runs it once the popup has
            // closed.
            me.m_selectedOnClicked = me.*onSucceeded;
            me.Close({}, true);
        },
        [assign](PendantEquipWindow& me, Network::HttpStatusCode status) {
            if (assign && static_cast<int>(status) == kStatusWrongPost) ToastTerm("error063", true);
            else ToastStatus(status);
            // A failure closes the popup as well, but stores no callback, so the opener is not
            // told of a success.
            me.Close({}, true);
        });
    // Runs right after sending, so the buttons reflect the pending flag while the answer is
    // awaited.
    UpdateButtons();
}

} // namespace Norvik::Gremlin

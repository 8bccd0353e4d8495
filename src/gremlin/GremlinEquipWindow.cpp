/*
 * Lets the player pick a gremlin for one hero from a grid, compares it with the equipped one in
 * two panels, and sends the assign or release call. SetInfo must come before Show, because Show
 * runs Relist, which reads the hero id and type to load, order and draw the list. The sort control
 * for that type must exist too, or the list stays empty. A click on a cell ends in SetSelectedOne,
 * which changes m_gremlinInfoNext and redraws panels and buttons. Every server call goes through
 * Request, which closes the window on success and on failure.
 */
#include "gremlin/GremlinEquipWindow.h"

#include "core/HelperNumber.h"
#include "core/SoundPlayers.h"
#include "island/IslandWidgets.h"
#include "lobby/LobbyWidgets.h"
#include "network/actions/HttpActionGremlin.h"
#include "player/PlayerGremlinInfoDto.h"
#include "player/PlayerHero.h"
#include "player/PlayerPendant.h"
#include "player/PlayerSelect.h"
#include "popups/SortPopupControls.h"
#include "gremlin/GremlinItemWidgets.h"
#include "ui/BaseWindow.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Norvik::Gremlin {

using namespace Lobby::widgets;
using Island::SetActive;
using Island::SetSpriteNative;
using Player::PlayerGremlinInfoDto;

namespace {

constexpr int kCellsPerRow = 4;
// Distance from one cell to the next, including a gap of 16. Build takes the list width from it
// and FillCells the positions, so both follow a change here.
constexpr float kCellStep = GremlinEquipOne::kCellSize + 16;

GremlinEquipWindowView::Panel BuildPanel(engine::Scene& scene, engine::GameObject& root) {
    GremlinEquipWindowView::Panel panel;
    const float width = kEquipColumn.x - 20;
    panel.titleLabel = &MakeLabel(scene, "Title", &root, {0, 235, width, 44});
    panel.typeLabel = &MakeLabel(scene, "Type", &root, {0, 195, width, 36});
    panel.levelLabel = &MakeLabel(scene, "Level", &root, {0, 158, width, 36});
    // The rows inside this block step down by 100 from 150: 150, 50, -50 and so on, for as many as
    // selectOptionArray holds.
    auto& options = MakeRect(scene, "Options", &root, {0, -60, width, 400});
    panel.selectOptionsRoot = &options;
    // A row a symbol high: the symbols are drawn at their own size, left of the effect and its total.
    for (size_t i = 0; i < panel.selectOptionArray.size(); ++i)
        panel.selectOptionArray[i] = MakeEquipOptionRow(scene, &options, "Option", {0, 150.0f - 100.0f * static_cast<float>(i), width, 70}, "Symbol",
                                                        -130, {10, 0, 180, 40}, {140, 0, 60, 40});
    // Overlaps the options block; DrawPanel switches on one of the two and switches off the other.
    auto& note = MakeRect(scene, "NoteRoot", &root, {0, 0, width, 80});
    panel.noteRoot = &note;
    panel.note = &MakeLabel(scene, "Note", &note, {0, 0, width, 80});
    return panel;
}

// The options of `gremlin` into the panel's rows: each total with its pendant's bonus.
void DrawPanel(const GremlinEquipWindowView::Panel& panel, const GremlinEquipWindow::InfoPtr& gremlin) {
    // Without a gremlin the three labels get the placeholder title, and the note replaces the
    // options so that no old rows stay visible.
    if (!gremlin) {
        for (const auto* label : {&panel.titleLabel, &panel.typeLabel, &panel.levelLabel}) SetText(label->Get(), BaseWindow::GetNoTitle());
        SetActive(panel.noteRoot, true);
        SetText(panel.note.Get(), BaseWindow::GetNoDesc());
        SetActive(panel.selectOptionsRoot, false);
        return;
    }
    const PlayerGremlinInfoDto dto(gremlin);
    for (size_t i = 0; i < panel.selectOptionArray.size(); ++i) {
        const auto& row = panel.selectOptionArray[i];
        // GetOptionData counts options from 1 while the array counts from 0, so row 0 asks for
        // option 1. Only `total` is printed; `value` and `bonus` are unpacked but not drawn.
        const auto [visible, effect, iconId, total, value, bonus] = dto.GetOptionData(static_cast<int>(i) + 1);
        SetActive(row.root, visible);
        SetSpriteNative(row.symbol.Get(), Player::PlayerGremlinUtil::GetOptionSprite(iconId));
        SetText(row.title.Get(), effect);
        SetText(row.desc.Get(), std::to_string(total));
    }
    SetText(panel.titleLabel.Get(), dto.GetName());
    SetText(panel.typeLabel.Get(), dto.GetTypeLabel());
    SetText(panel.levelLabel.Get(), HelperNumber::ToLevel(dto.GetLevel()));
    SetActive(panel.noteRoot, false);
    SetActive(panel.selectOptionsRoot, true);
}

} // namespace

// ---- Cell ----

void GremlinEquipOneView::Start() { SetText(m_notice.Get(), Term("info_equipped")); }

engine::GameObject& GremlinEquipOne::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& go = MakeEquipCell(scene, "GremlinEquipOne", parent, {kCellSize, kCellSize});
    auto& view = go.AddComponent<GremlinEquipOneView>();
    view.m_button = &go.AddComponent<engine::Button>();
    view.m_gremlinImage = &MakeImage(scene, "GremlinImage", &go, {0, 0, 150, 150});
    view.m_gremlinGrade = &MakeImage(scene, "Grade", &go, {0, 0, kCellSize, kCellSize});
    view.m_assignHeroIcon = &MakeImage(scene, "HeroIcon", &go, {-58, 58, 44, 44});
    view.m_assignPendantIcon = &MakeImage(scene, "PendantIcon", &go, {58, 58, 44, 44});
    AddEquipMarks(scene, go, "AssignRoot", {0, -50, 160, 40}, view.m_selectedImage, view.m_assignRoot, view.m_notice);
    auto& one = go.AddComponent<GremlinEquipOne>();
    one.m_view = &view;
    return go;
}

// m_window is read at the moment of the click, because FillCells sets it only after the cell is
// built. A cell without a window ignores the click.
void GremlinEquipOne::Start() {
    if (auto* view = m_view.Get())
        OnClick(view->m_button.Get(), *this, [this] {
            if (auto* window = m_window.Get()) window->SetSelectedOne(this);
        });
}

void GremlinEquipOne::UpdateInfo(const InfoPtr& infoOrNull) {
    auto* view = m_view.Get();
    if (!view) return;
    // A null record takes the sprites off all four images and returns before the dto is built,
    // which needs a record.
    if (!infoOrNull) {
        for (auto* image : {view->m_gremlinImage.Get(), view->m_gremlinGrade.Get(), view->m_assignHeroIcon.Get(), view->m_assignPendantIcon.Get()})
            SetSpriteNative(image, std::nullopt);
        return;
    }
    const PlayerGremlinInfoDto dto(infoOrNull);
    SetSpriteNative(view->m_gremlinImage.Get(), Player::PlayerGremlinUtil::GetSprite(dto.GetImageId()));
    SetSpriteNative(view->m_gremlinGrade.Get(), Player::PlayerGremlinUtil::GetGradeSprite(dto.GetGradeImageId()));
    // Both corner icons are plain yes or no marks: this one shows for a hero id above 0, the other
    // when a pendant is assigned to this gremlin's uid.
    if (auto* hero = view->m_assignHeroIcon.Get()) hero->gameObject().SetActive(dto.GetHeroId() > 0);
    // Only receives the result of the lookup; the returned bool is what decides.
    Player::PlayerPendant::InfoPtr pendant;
    if (auto* icon = view->m_assignPendantIcon.Get()) icon->gameObject().SetActive(Player::PlayerPendant::Instance().FindInfoByAssignId(infoOrNull->uid, pendant));
}

// ---- View ----

// ---- Window ----

engine::GameObject& GremlinEquipWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    const EquipFrame frame = BuildEquipFrame(scene, parent, "GremlinEquipWindow", kCellStep * kCellsPerRow + 16);
    auto& root = *frame.root;
    const auto [view, window] = AddViewedWindow<GremlinEquipWindowView, GremlinEquipWindow>(root);
    view.KeepButtons(frame);
    window.m_scrollView = &MakeScroll(scene, "Scroll", frame.panel, frame.list);
    view.m_curRoot = frame.cur;
    view.m_cur = BuildPanel(scene, *frame.cur);
    view.m_next = BuildPanel(scene, *frame.next);
    window.m_equippedSlot = frame.equippedSlot;
    // One popup serves both sort controls, which are created later by SetBattleGremlin and
    // SetSupportGremlin.
    window.m_sortPopup = &Popups::SortPopup::Create(root);
    return root;
}

// Defined where the sort control types are included, because std::unique_ptr needs the complete
// type to delete what it holds.
GremlinEquipWindow::~GremlinEquipWindow() = default;

void GremlinEquipWindow::Start() {
    if (auto* view = m_view.Get()) view->WireButtons(*this);
}

// Needs the popup made in Build; without it no control is created. A repeated call replaces the
// earlier control with a new one.
void GremlinEquipWindow::SetBattleGremlin() {
    auto* popup = m_sortPopup.Get();
    if (!popup) return;
    m_sortPopupGremlinBattle = std::make_unique<Popups::SortPopupGremlinBattle>(*popup);
    m_sortPopupGremlinBattle->Init();
}

// Counterpart for the support type. Both controls can exist side by side, and m_gremlinTypeKind
// decides which one is used.
void GremlinEquipWindow::SetSupportGremlin() {
    auto* popup = m_sortPopup.Get();
    if (!popup) return;
    m_sortPopupGremlinSupport = std::make_unique<Popups::SortPopupGremlinSupport>(*popup);
    m_sortPopupGremlinSupport->Init();
}

// `current` holds only until the next Relist, where ChooseGremlins looks up the equipped gremlin
// again by hero id and type.
void GremlinEquipWindow::SetInfo(std::int64_t heroId, Player::GremlinTypeKind type, InfoPtr current) {
    m_heroId = heroId;
    m_gremlinTypeKind = type;
    m_gremlinInfoCur = std::move(current);
    m_gremlinInfoNext = nullptr;
}

// The completion action is ignored. The list is built before the base class shows the window, so
// it appears already filled and marked.
void GremlinEquipWindow::Show(Action, bool ani) {
    // Drops the callback left by an earlier request, so that it does not carry over into this
    // opening.
    m_selectedOnClicked = nullptr;
    Relist();
    if (auto* scroll = m_scrollView.Get()) scroll->SetVerticalNormalizedPosition(1);
    BaseWindow::Show({}, ani);
}

// The records and the current mark go at once, the rest only after the closing animation. The
// completion action passed in is ignored.
void GremlinEquipWindow::Close(Action, bool ani) {
    m_gremlinInfoCur = nullptr;
    m_gremlinInfoNext = nullptr;
    if (auto* one = m_selectedOne.Get()) one->SetSelected(false);
    engine::Ref<GremlinEquipWindow> self(this);
    BaseWindow::Close(
        [self] {
            auto* me = self.Get();
            if (!me) return;
            // Includes the inactive cells, since they are reused later and must not come back
            // marked.
            for (auto* one : me->GetOneArray(true)) one->SetSelected(false);
            me->m_selectedOne = nullptr;
            me->FinishClose();
        },
        ani);
}

// ---- List ----

void GremlinEquipWindow::LoadList() {
    // Any type other than Battle uses the support control. If that control was never created, the
    // list is empty.
    auto& control = m_gremlinTypeKind == Player::GremlinTypeKind::Battle ? m_sortPopupGremlinBattle : m_sortPopupGremlinSupport;
    m_gremlinInfoList = control ? control->LoadInfoList() : std::vector<InfoPtr>{};
}

void GremlinEquipWindow::ChooseGremlins() {
    if (m_gremlinInfoList.empty()) {
        // Nothing the filter lets through: both panels stay empty, even for a slot that holds a gremlin.
        m_gremlinInfoCur = nullptr;
        m_gremlinInfoNext = nullptr;
        return;
    }
    // Read afresh, since the assignment may have changed since SetInfo. The result can be null, or
    // a gremlin that the filter leaves out of the list.
    m_gremlinInfoCur = Player::PlayerGremlin::Instance().GetInfoByHeroId(m_heroId, m_gremlinTypeKind);
    if (m_gremlinInfoCur) {
        // Compares shared pointers, not uids, so a match needs the list and the lookup to hand out
        // the same record object.
        const auto at = std::find(m_gremlinInfoList.begin(), m_gremlinInfoList.end(), m_gremlinInfoCur);
        // Moves the equipped gremlin to the front and keeps the order of the others: A B C D with
        // C equipped becomes C A B D.
        if (at != m_gremlinInfoList.end()) std::rotate(m_gremlinInfoList.begin(), at, at + 1);
    }
    // This is the equipped gremlin if the list contains it, otherwise the first one in sort order.
    m_gremlinInfoNext = m_gremlinInfoList.front();
}

std::vector<GremlinEquipOne*> GremlinEquipWindow::GetOneArray(bool includeInactive) const {
    auto* scroll = m_scrollView.Get();
    auto* content = scroll ? scroll->content() : nullptr;
    if (!content) return {};
    // A cell is active when it is switched on itself, whether or not the window shows yet: the selection
    // is marked before the window appears.
    auto cells = content->gameObject().GetComponentsInChildren<GremlinEquipOne>(true);
    if (!includeInactive) std::erase_if(cells, [](const GremlinEquipOne* one) { return !one->gameObject().activeSelf(); });
    return cells;
}

void GremlinEquipWindow::FillCells() {
    auto* scroll = m_scrollView.Get();
    auto* content = scroll ? scroll->content() : nullptr;
    if (!content) return;
    // Existing cells are reused in order, switched on or not, and new ones are built only when the
    // list is longer than ever before.
    auto cells = GetOneArray(true);
    for (size_t i = 0; i < m_gremlinInfoList.size(); ++i) {
        if (i >= cells.size()) {
            auto& go = GremlinEquipOne::Build(*gameObject().scene(), &content->gameObject());
            cells.push_back(go.GetComponent<GremlinEquipOne>());
        }
        auto* one = cells[i];
        const auto& record = m_gremlinInfoList[i];
        one->m_window = this;
        one->SetInfo(record);
        one->SetNotice(record == m_gremlinInfoCur);
        if (auto* view = one->GetView())
            if (auto* hero = view->m_assignHeroIcon.Get()) hero->gameObject().SetActive(record->assign_id > 0);
        // Index 6 lands in row 1, column 2, so its x is 8 plus two steps and its y is -8 minus one
        // step.
        const int row = static_cast<int>(i) / kCellsPerRow;
        const int column = static_cast<int>(i) % kCellsPerRow;
        one->gameObject().rectTransform()->SetAnchoredPosition({8 + kCellStep * static_cast<float>(column), -8 - kCellStep * static_cast<float>(row)});
        one->gameObject().SetActive(true);
    }
    // With 7 cells and 5 records, the last two are switched off and kept for a longer list.
    for (size_t i = m_gremlinInfoList.size(); i < cells.size(); ++i) cells[i]->gameObject().SetActive(false);
    // Rounds up to full rows: 9 records give (9 + 3) / 4 = 3 rows, and an empty list gives 0,
    // leaving a height of 16.
    const int rows = (static_cast<int>(m_gremlinInfoList.size()) + kCellsPerRow - 1) / kCellsPerRow;
    content->sizeDelta = {content->sizeDelta.x, 16 + kCellStep * static_cast<float>(rows)};
}

void GremlinEquipWindow::MarkSelection() {
    // Reset first, so the handle stays null when no active cell matches.
    m_selectedOne = nullptr;
    for (auto* one : GetOneArray(false)) {
        const bool marked = m_gremlinInfoNext && one->GetId() == m_gremlinInfoNext->uid;
        one->SetSelected(marked);
        if (!marked) continue;
        m_selectedOne = one;
        one->SetNotice(m_gremlinInfoNext == m_gremlinInfoCur);
    }
}

// The index counts active cells only, and one outside the range is ignored.
void GremlinEquipWindow::SetSelectedOneByIndex(int index) {
    const auto cells = GetOneArray(false);
    if (index >= 0 && index < static_cast<int>(cells.size())) SetSelectedOne(cells[static_cast<size_t>(index)]);
}

void GremlinEquipWindow::SetSelectedOne(GremlinEquipOne* one) {
    SfxManager::Play(SfxKind::ui_slot_common);
    // An empty cell leaves the earlier selection as it was.
    if (!one || !one->Info()) return;
    // Takes the mark off the previous cell, but not when the same cell is pressed again.
    if (auto* marked = m_selectedOne.Get(); marked && marked != one) marked->SetSelected(false);
    one->SetSelected(true);
    m_selectedOne = one;
    m_gremlinInfoNext = one->Info();
    UpdateView();
    UpdateButtons();
}

void GremlinEquipWindow::OnValueChanged_SortPopup() {
    // A hidden window can ignore the change, because Show relists anyway.
    if (!IsShow()) return;
    auto& control = m_gremlinTypeKind == Player::GremlinTypeKind::Battle ? m_sortPopupGremlinBattle : m_sortPopupGremlinSupport;
    if (control && control->IsSkip()) return;
    Relist();
}

// The order matters: ChooseGremlins reorders the loaded list, FillCells places the cells in that
// order, and MarkSelection searches the cells now active. The player's own pick is lost, as the
// choice returns to the equipped or first gremlin.
void GremlinEquipWindow::Relist() {
    LoadList();
    ChooseGremlins();
    FillCells();
    MarkSelection();
    UpdateView();
    UpdateButtons();
}

// ---- Drawing ----

void GremlinEquipWindow::UpdateView() {
    auto* view = m_view.Get();
    if (!view) return;
    DrawPanel(view->m_cur, m_gremlinInfoCur);
    // With nothing equipped the whole current panel is hidden, while the other panel stays and
    // shows its placeholder texts.
    SetActive(view->m_curRoot, m_gremlinInfoCur != nullptr);
    DrawPanel(view->m_next, m_gremlinInfoNext);
}

// Must run after every change of the two records or of m_requestPending, since all three decide
// how the buttons are shown.
void GremlinEquipWindow::UpdateButtons() {
    if (auto* view = m_view.Get())
        ShowEquipButtons(view->m_btnDeployOne.Get(), view->m_btnSwitchOne.Get(), view->m_btnUnEquipOne.Get(),
                         EquipButtonsByUid(m_gremlinInfoNext.get(), m_gremlinInfoCur.get()), m_requestPending);
}

// ---- Actions ----

void GremlinEquipWindow::OnClick_Deploy() {
    if (!m_gremlinInfoNext) return;
    Request(std::make_shared<Network::HttpAction_Gremlin_AssignToHero>(engine::Ref<engine::Behaviour>(this), m_heroId,
                                                                       m_gremlinInfoNext->uid, m_gremlinTypeKind),
            &GremlinEquipWindow::onDeployed);
}

// Sends the same assign call as OnClick_Deploy, with no separate release for the gremlin equipped
// now. Only the callback differs.
void GremlinEquipWindow::OnClick_Switch() {
    if (!m_gremlinInfoNext) return;
    Request(std::make_shared<Network::HttpAction_Gremlin_AssignToHero>(engine::Ref<engine::Behaviour>(this), m_heroId,
                                                                       m_gremlinInfoNext->uid, m_gremlinTypeKind),
            &GremlinEquipWindow::onSwitched);
}

void GremlinEquipWindow::OnClick_UnEquip() {
    SfxManager::Play(SfxKind::result_del_equip);
    if (!m_gremlinInfoNext) return;
    // The uid sent is that of the picked gremlin, not of m_gremlinInfoCur.
    Request(std::make_shared<Network::HttpAction_Gremlin_ReleaseFromHero>(engine::Ref<engine::Behaviour>(this), m_heroId,
                                                                          m_gremlinInfoNext->uid),
            &GremlinEquipWindow::onUnequipped);
}

void GremlinEquipWindow::OnClick_Sort() {
    SfxManager::Play(SfxKind::ui_btn_common);
    auto& control = m_gremlinTypeKind == Player::GremlinTypeKind::Battle ? m_sortPopupGremlinBattle : m_sortPopupGremlinSupport;
    if (control) control->Show();
}

// `onSucceeded` points to a member, not to a stored action, so the callback is read from the
// window only when the call succeeds.
void GremlinEquipWindow::Request(std::shared_ptr<Network::HttpAction> call, Action GremlinEquipWindow::*onSucceeded) {
    // Copied, because SetInfo may give the window another hero before the answer arrives.
    const std::int64_t heroId = m_heroId;
    SendPending<GremlinEquipWindow>(
        *this, &GremlinEquipWindow::m_requestPending, call,
        [heroId, onSucceeded](GremlinEquipWindow& me) {
            // The hero may be the very one already selected, so the notice is forced to make the
            // subscribers react to the changed gremlin. A hero no longer found is skipped.
            if (auto hero = Player::PlayerHero::Instance().GetInfoOrNull(heroId))
                Player::PlayerSelect::Instance().Hero.SetValueAndForceNotify(hero);
            // Has to be set before Close, which starts the steps that end in FinishClose.
            me.m_selectedOnClicked = me.*onSucceeded;
            me.Close({}, true);
        },
        [](GremlinEquipWindow& me, Network::HttpStatusCode status) {
            // A failure also closes the window, but leaves m_selectedOnClicked unset, so no
            // success callback is recorded.
            ToastStatus(status);
            me.Close({}, true);
        });
    // Comes after SendPending, so that the buttons are redrawn with the current m_requestPending.
    UpdateButtons();
}

} // namespace Norvik::Gremlin

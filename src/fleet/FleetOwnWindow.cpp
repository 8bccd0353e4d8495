/*
 * Builds and draws the owned-fleet cells and drives the recycled grid that shows them. `Show`
 * borrows a list from the sort control and reloads the grid, which asks for a count and then has
 * `SetupCell` bind a cell to each row it draws. A tap travels from the cell to `SetSelectedOne`,
 * which moves the highlight and writes the chosen record to `PlayerSelect`. The selection is kept
 * there by fleet, not in the cells, since a cell is reused for other records. The sort control
 * must exist before a load does anything, and a cell needs its slot before its record.
 */
#include "fleet/FleetOwnWindow.h"

#include "fleet/FleetInfoWindowWidgets.h"
#include "fleet/FleetOwnOneDrag.h"
#include "fleet/PresetDesignWindow.h"

#include "core/GameCommon.h"
#include "core/HelperNumber.h"
#include "core/ResourceAtlas.h"
#include "core/SceneLoader.h"
#include "core/SoundPlayers.h"
#include "hero/HeroSceneWidgets.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/OwnedList.h"
#include "lobby/OwnedListFrame.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerFleetInfoDto.h"
#include "player/PlayerFleetPreset.h"
#include "player/PlayerSelect.h"
#include "popups/SortPopup.h"
#include "popups/SortPopupControls.h"
#include "ui/ListCells.h"
#include "ui/ToastMessageBox.h"
#include "ui/UIButtonOne.h"
#include "ui/UIMover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <type_traits>

namespace Norvik::Fleet {

using namespace Lobby::widgets;
using namespace widgets;
using Player::PlayerAlertFleetOwn;
using Player::PlayerFleet;
using Player::PlayerFleetInfoDto;
using Player::PlayerSelect;

namespace {

// The same size builds the cell and is passed to the list as its cell size, so a change here
// reaches both.
constexpr float kCellWidth = 340;
constexpr float kCellHeight = 130;

// Without empire info the side falls back to 0, so a cell can still ask for its sprites.
int EmpireSide() {
    const auto* empire = Player::PlayerEmpire::CurrentInfo().get();
    return empire ? empire->side : 0;
}

} // namespace

// ---- Cell ----

void FleetOwnOneView::ShowFace(engine::GameObject* face) {
    // Turning on one face turns the other three off in the same pass. A null `face` matches none
    // of them, so it hides all four and returns before the background is touched.
    for (auto* each : {m_stateNormal.Get(), m_stateEmpty.Get(), m_stateLockDiamond.Get(), m_stateLockUserLevel.Get()}) {
        if (each) each->SetActive(each == face);
    }
    if (!face) return;
    auto* atlas = ResourceAtlas::Instance();
    // If the atlas or the sprite is not there, the background keeps whatever it showed before.
    if (auto* background = m_backgound.Get(); background && atlas) {
        if (auto sprite = atlas->GetCommon("list_01")) background->SetSprite(*sprite);
    }
}

// Takes back the sprites that `ShowFace` and `UpdateInfo` put on the cell's images.
void FleetOwnOneView::OnDestroy() {
    for (auto* image : {m_backgound.Get(), m_fleet.Get(), m_fleetGrade.Get(), m_thumbnail.Get(), m_presetIcon.Get(), m_fleetImage.Get()}) {
        if (image) image->SetSprite(nullptr);
    }
}

// Makes the whole cell in code and ties its three parts together: the view holds the widgets, the
// drag handler takes the gestures, and `FleetOwnOne` holds the record and state. The outer object
// stays where the grid puts it, while everything visible hangs on the inner "Root", which can
// slide.
engine::GameObject& FleetOwnOne::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& go = Hero::widgets::MakeCellRoot(scene, "FleetOwnOne", parent, {kCellWidth, kCellHeight});
    auto& view = go.AddComponent<FleetOwnOneView>();
    // The sliding part: selected at x 0, out to the right otherwise.
    auto& root = MakeRect(scene, "Root", &go, {BaseOwnOne::kUnselectedX, 0, kCellWidth, kCellHeight});
    // With anchor and pivot both at the top left, the part's x is its distance from the cell's
    // left edge; as the two are equally large, x 0 covers the cell exactly.
    root.rectTransform()->anchorMin = root.rectTransform()->anchorMax = {0, 1};
    root.rectTransform()->pivot = {0, 1};
    view.m_root = root.rectTransform();
    view.m_backgound = &root.AddComponent<engine::Image>();
    view.m_clickButton = &root.AddComponent<engine::Button>();
    // The faces lie centred on the sliding part, whose children are placed from its centre.
    auto& normal = MakeRect(scene, "StateNormal", &root, {0, 0, kCellWidth, kCellHeight});
    view.m_stateNormal = &normal;
    view.m_fleet = &MakeImage(scene, "Fleet", &normal, {-30, 0, 220, 100});
    view.m_fleetGrade = &MakeImage(scene, "FleetGrade", &normal, {-140, 38, 44, 44});
    auto& thumbRoot = MakeRect(scene, "ThumbnailRoot", &normal, {120, -18, 80, 80});
    view.m_thumbnailRoot = &thumbRoot;
    view.m_thumbnail = &MakeImage(scene, "Thumbnail", &thumbRoot, {0, 0, 80, 80});
    auto& preset = MakeRect(scene, "PresetRoot", &normal, {120, 40, 50, 36});
    view.m_presetRoot = &preset;
    view.m_presetIcon = &MakeImage(scene, "PresetIcon", &preset, {0, 0, 36, 36});
    view.m_alertNewIcon = &MakeImage(scene, "AlertNew", &normal, {-150, -40, 28, 28}).gameObject();
    auto& thumb = MakeRect(scene, "FleetThumbRoot", &root, {0, 0, 180, 72});
    view.m_fleetThumbRoot = &thumb;
    view.m_fleetImage = &MakeImage(scene, "FleetImage", &thumb, {0, 0, 180, 72});
    auto& empty = MakeRect(scene, "StateEmpty", &root, {0, 0, kCellWidth, kCellHeight});
    view.m_stateEmpty = &empty;
    MakeImage(scene, "AddFleet", &empty, {0, 0, 80, 80});
    auto& diamond = MakeRect(scene, "StateLockDiamond", &root, {0, 0, kCellWidth, kCellHeight});
    view.m_stateLockDiamond = &diamond;
    MakeImage(scene, "LockIcon", &diamond, {-60, 0, 60, 60});
    view.m_diamonNumber = &MakeLabel(scene, "DiamondNumber", &diamond, {60, 0, 160, 50});
    auto& level = MakeRect(scene, "StateLockUserLevel", &root, {0, 0, kCellWidth, kCellHeight});
    view.m_stateLockUserLevel = &level;
    MakeImage(scene, "LockIcon", &level, {-60, 0, 60, 60});
    view.m_userLevelNumber = &MakeLabel(scene, "UserLevelNumber", &level, {60, 0, 160, 50});
    // The normal face is the one left on until `SetStateKind` picks another. The fleet thumbnail
    // hangs on the sliding part and not on a face, so `ShowFace` does not toggle it.
    for (auto* hidden : {&empty, &diamond, &level, &thumb, view.m_alertNewIcon.Get()}) hidden->SetActive(false);
    go.AddComponent<RecycleCell>();
    auto& drag = go.AddComponent<FleetOwnOneDrag>();
    // Starts off; `UpdateInfo` switches it by the active scene each time it draws the cell.
    drag.SetEnabled(false);
    auto& one = go.AddComponent<FleetOwnOne>();
    one.m_view = &view;
    one.m_drag = &drag;
    drag.m_one = &one;
    // The base moves this inner part on selection, which leaves the position of the cell root to
    // the grid.
    one.SetAniTargetWhenSelect(view.m_root.Get());
    return go;
}

void FleetOwnOne::Start() {
    OnClick(BtnClick(), *this, [this] { OnClick_Selected(); });
}

engine::Button* FleetOwnOne::BtnClick() const { return widgets::WidgetOf(m_view.Get(), &FleetOwnOneView::m_clickButton); }

// Reads the tag that `UpdateInfo` shows or hides rather than the preset data. As the tag lies
// under the normal face, the answer is also false while that face or the whole cell is hidden.
bool FleetOwnOne::IsPresset() const {
    auto* view = m_view.Get();
    auto* preset = view ? view->m_presetRoot.Get() : nullptr;
    return preset && preset->activeInHierarchy();
}

// Call this before `SetRxInfo`: the choice of face there reads `m_slot`. The slot is kept even
// when there is no view to write to.
void FleetOwnOne::SetSlot(const FleetSlot& slot) {
    m_slot = slot;
    auto* view = m_view.Get();
    if (!view) return;
    SetText(view->m_userLevelNumber.Get(), HelperNumber::ToLevel(slot.level));
    SetText(view->m_diamonNumber.Get(), HelperNumber::ToCurreny(slot.diamond, false));
}

// The state is stored before the view is checked, so `GetStateKind` and `IsEmpty` answer correctly
// without a view.
void FleetOwnOne::SetStateKind(StateKind kind) {
    m_stateKind = kind;
    auto* view = m_view.Get();
    if (!view) return;
    switch (kind) {
    case StateKind::Normal: view->ShowFace(view->m_stateNormal.Get()); break;
    case StateKind::Empty: view->ShowFace(view->m_stateEmpty.Get()); break;
    case StateKind::Lock:
        // The level requirement goes before the price: a slot with level 20 and a price of 100
        // shows the level face. `SetSelectedOne` tests in the same order, so a tap answers to the
        // face on show.
        if (m_slot.level > 0) view->ShowFace(view->m_stateLockUserLevel.Get());
        else if (m_slot.diamond > 0) view->ShowFace(view->m_stateLockDiamond.Get());
        break;
    }
}

// Changes the cell's own copy of the slot. The flag is set along with the face because `IsEmpty`
// needs both, and a later `SetRxInfo` would otherwise lock the cell again.
void FleetOwnOne::Unlocked() {
    m_slot.unlocked = true;
    SetStateKind(StateKind::Empty);
}

void FleetOwnOne::SetRxInfo(RxInfoPtr rxInfo) {
    const bool hasRecord = rxInfo && rxInfo->Value();
    // The lock is tested first, so a locked slot shows its lock even if a record comes with it. An
    // unlocked slot counts as empty both for a null entry and for an entry whose value is null.
    SetStateKind(!m_slot.unlocked ? StateKind::Lock : (hasRecord ? StateKind::Normal : StateKind::Empty));
    // Must be read before the base call, which changes the binding.
    const bool wasBound = IsBound();
    BaseOwnOne::SetRxInfo(std::move(rxInfo));
    // Unbinding a cell that held nothing draws nothing in the base; the cleared face still has to show.
    if (!wasBound && !IsBound()) UpdateInfo(nullptr);
}

// Draws the whole cell from the record, or clears it for null. Everything is set anew on each
// call, because a recycled cell still carries the pictures of the fleet it showed before.
void FleetOwnOne::UpdateInfo(const InfoPtr& record) {
    auto* view = m_view.Get();
    if (!view) return;
    // Stands before the null check so that cells without a record follow the scene as well.
    if (auto* drag = m_drag.Get()) drag->SetEnabled(SceneLoader::IsActiveScene(SceneKind::FleetPreset));
    if (!record) {
        for (auto* image : {view->m_fleet.Get(), view->m_fleetGrade.Get(), view->m_thumbnail.Get()}) SetSprite(image, std::nullopt);
        SetActive(view->m_presetRoot, false);
        SetActive(view->m_alertNewIcon, false);
        return;
    }
    PlayerFleetInfoDto dto(record);
    const int side = EmpireSide();
    SetSprite(view->m_fleet.Get(), dto.GetSpriteLong(side, false));
    SetSprite(view->m_fleetGrade.Get(), dto.GetSpriteGrade());
    SetSprite(view->m_thumbnail.Get(), std::get<1>(dto.GetSpriteHero()));
    // The sprite arrives through a callback, by which time the image may be gone; the callback
    // therefore holds a `Ref` and tests it.
    engine::Ref<engine::Image> thumb(view->m_fleetImage.Get());
    dto.LoadSpriteSingleAsync(this, side, false, [thumb](const engine::Sprite* sprite) {
        if (auto* image = thumb.Get()) image->SetSprite(sprite);
    });
    const auto* empire = Player::PlayerEmpire::CurrentInfo().get();
    const auto badge = Player::PlayerFleetPresetUtil::FindReadyPreset(*record, empire ? empire->preset_slot : 0);
    SetSprite(view->m_presetIcon.Get(), badge.sprite);
    if (auto* icon = view->m_presetIcon.Get()) icon->SetColor(badge.color);
    // The tag shows the preset that holds the fleet; a fleet in no preset has none.
    SetActive(view->m_presetRoot, badge.index >= 0);
    SetActive(view->m_alertNewIcon, PlayerAlertFleetOwn::Instance().IsOn(record->uid));
}

// The new-fleet mark is cleared and saved before the window hears of the tap, so it goes away
// whatever the selection then does. Empty and locked cells pass their tap on too; the window
// decides by the cell's state.
void FleetOwnOne::OnClick_Selected() {
    auto* view = m_view.Get();
    if (auto* badge = view ? view->m_alertNewIcon.Get() : nullptr; badge && badge->activeSelf()) {
        if (const auto record = Info()) {
            auto& alerts = PlayerAlertFleetOwn::Instance();
            alerts.SetOff(record->uid);
            alerts.Save();
        }
        badge->SetActive(false);
    }
    SfxManager::Play(SfxKind::ui_card);
    if (auto* window = m_window.Get()) window->SetSelectedOne(this);
}

// ---- List ----

void FleetOwnWindowView::Start() {
    if (auto* sort = m_sortButton.Get()) sort->SetLabel(Term("button_hero_sort"));
    SetText(m_sortBtnLabel.Get(), Term("button_hero_sort"));
}

// The shared builder makes the counter and sort button and hands them to `keep`, which files them
// in this window's view.
engine::GameObject& FleetOwnWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    // Over the fleet scene's owned-list area, right of the detail.
    auto keep = [](FleetOwnWindowView& view, const Lobby::OwnedListParts& parts) {
        view.m_fleetCountBtn = parts.counter;
        view.m_fleetCount = parts.count;
        view.m_sortButton = parts.sort;
        view.m_sortBtnLabel = parts.sort->Label();
    };
    return Lobby::BuildOwnedList<FleetOwnWindowView, FleetOwnWindow>(scene, "FleetOwnWindow", parent, "BtnFleetCount",
                                                                     "FleetCount", FleetOwnOne::kPrefabAddress,
                                                                     {kCellWidth, kCellHeight}, keep);
}

// The base gets this reload for changes in the sort popup. It asks for both lists whatever the
// format, so both may be held at once; `m_slotFormatKind` decides which one the grid reads.
FleetOwnWindow::FleetOwnWindow()
    : OwnedSideList([this] {
          LoadInfoList();
          LoadRxInfoList();
      }) {}
// Defined here because the header only forward-declares `SortPopupFleet`, and the `unique_ptr`
// needs the complete type to delete it.
FleetOwnWindow::~FleetOwnWindow() = default;

void FleetOwnWindow::Awake() {
    if (auto* group = m_recycleLayoutGroup.Get()) group->SetDataSource(this);
}

void FleetOwnWindow::Start() {
    auto* view = m_view.Get();
    if (!view) return;
    OnClick(view->m_fleetCountBtn.Get(), *this, [this] { OnClick_ExtendSlot(); });
    OnClick(view->m_sortButton.Get(), *this, [this] { OnClick_Sort(); });
    // The handlers below hold a `Ref` and test it, so a notice that comes after the window is gone
    // does nothing.
    engine::Ref<FleetOwnWindow> self(this);
    if (auto* empire = Player::PlayerEmpire::Instance()) {
        m_empireSubscribe = empire->RxInfo().Subscribe([self](const auto&) {
            if (auto* me = self.Get()) me->UpdateEmpireInfo();
        });
    }
    m_presetDeploySubscribe = PlayerSelect::Instance().FleetPresetDeploy.Subscribe([self](const auto& preset) {
        // A cleared preset selection is passed over, so the cells keep the preset they were last
        // given.
        if (auto* me = self.Get(); me && preset) me->UpdateSelectFleetPresetDeploy();
    });
}

void FleetOwnWindow::EquipPopupOnOff(bool onOff) { m_sortFollow.SetCovered(onOff); }

void FleetOwnWindow::Init(Action completed) {
    // Comes before the base call because both loaders return at once without this control, and the
    // first `Show` would then list nothing.
    Popups::CreateControlOnce(m_sortPopupFleet, m_sortPopup.Get());
    BaseWindow::Init(std::move(completed));
}

// Borrows the sort control's own vector rather than copying it, so edits through `m_infoList`
// change that vector. The control's skip is honoured only while a list is already held; after
// `Close` the pointer is null and the load goes ahead.
void FleetOwnWindow::LoadInfoList() {
    auto* control = m_sortPopupFleet.get();
    if (!control || (m_infoList && control->IsSkip())) return;
    m_infoList = &control->LoadInfoList();
    ReloadGrid();
}

// The counterpart for observable records, with the same borrowing and skip rule.
void FleetOwnWindow::LoadRxInfoList() {
    auto* control = m_sortPopupFleet.get();
    if (!control || (m_rxInfoList && control->IsSkip())) return;
    m_rxInfoList = &control->LoadRxInfoList();
    ReloadGrid();
}

void FleetOwnWindow::LoadFormatList() {
    if (m_slotFormatKind == SlotFormatKind::Preset) LoadRxInfoList();
    else LoadInfoList();
}

void FleetOwnWindow::ReloadGrid() {
    auto* group = m_recycleLayoutGroup.Get();
    if (!group) return;
    // The window may load before it ever woke (it is built, then closed at once by `Init`).
    group->SetDataSource(this);
    group->ReloadData();
}

// The object is activated and the grid filled before the window appears. Selection, scrolling and
// the counter wait for the end of the base's `Show`.
void FleetOwnWindow::Show(Action completed, bool ani) {
    (void)ani;
    gameObject().SetActive(true);
    LoadFormatList();
    engine::Ref<FleetOwnWindow> self(this);
    BaseWindow::Show(
        [self, completed = std::move(completed)] {
            if (auto* me = self.Get()) {
                if (auto* scroll = me->m_scrollView.Get()) scroll->SetEnabled(true);
                if (const auto uid = SelectedFleetUID(); uid > 0) {
                    // The cell may lie outside the rows the grid keeps: scroll its row into view first.
                    int index = -1;
                    // Searches by `RecordAt`, so the same loop serves both formats; the index
                    // stays -1 when the selected fleet is not listed, for example because a filter
                    // hides it, and then nothing is scrolled.
                    for (int i = 0; i < me->GetNumberOfCells(); ++i) {
                        if (auto record = me->RecordAt(i); record && record->uid == uid) index = i;
                    }
                    auto* group = me->m_recycleLayoutGroup.Get();
                    if (index >= 0 && group) {
                        const auto position = group->GetAnchoredPosition(index);
                        BaseBehaviour::SnapTo(me->m_scrollView.Get(), {position.x, -position.y}, false);
                    }
                    if (auto* one = me->FindOwnOne(uid)) one->SetSelected(true, true);
                }
                me->UpdateView(false);
            }
            // Stands outside the window check, so the caller is told even if the window went away
            // meanwhile.
            if (completed) completed();
        },
        true);
}

// The selected cell is looked up first, while `PlayerSelect` still names its fleet; that value is
// emptied only once the window has closed.
void FleetOwnWindow::Close(Action completed, bool ani) {
    (void)ani;
    if (auto* one = FindOwnOne(SelectedFleetUID())) one->SetSelected(false, true);
    // Empties the sort control's vectors themselves. The pointers must then be nulled as well: a
    // held pointer would let the next load be skipped and leave the grid empty.
    if (m_infoList) m_infoList->clear();
    if (m_rxInfoList) m_rxInfoList->clear();
    m_infoList = nullptr;
    m_rxInfoList = nullptr;
    BaseWindow::Close(
        [completed = std::move(completed)] {
            PlayerSelect::Instance().Fleet.SetValue(nullptr);
            if (completed) completed();
        },
        true);
}

// Turns a grid index into a record for the current format. An index outside the list gives null:
// with five entries, 0 to 4 are valid and 5 is not. In the preset format an entry can also be null
// or hold no value.
FleetOwnWindow::InfoPtr FleetOwnWindow::RecordAt(int index) const {
    if (index < 0) return nullptr;
    if (m_slotFormatKind == SlotFormatKind::Preset) {
        if (!m_rxInfoList || index >= static_cast<int>(m_rxInfoList->size())) return nullptr;
        const auto& entry = (*m_rxInfoList)[static_cast<size_t>(index)];
        return entry ? entry->Value() : nullptr;
    }
    if (!m_infoList || index >= static_cast<int>(m_infoList->size())) return nullptr;
    return (*m_infoList)[static_cast<size_t>(index)];
}

int FleetOwnWindow::GetNumberOfCells() {
    if (m_slotFormatKind == SlotFormatKind::Preset) return m_rxInfoList ? static_cast<int>(m_rxInfoList->size()) : 0;
    return m_infoList ? static_cast<int>(m_infoList->size()) : 0;
}

// Rebinds a reused cell in a fixed order: slot, preset, record, redraw, then selection. Each part
// is written on every call, since the cell may come from any other row.
void FleetOwnWindow::SetupCell(RecycleVerticalLayoutGroup& recycleVerticalLayout, RecycleCell& cell, int cellIndex) {
    auto* one = PlaceRecycleCell<FleetOwnOne>(*this, recycleVerticalLayout, cell, cellIndex);
    if (!one) return;
    one->m_window = this;
    const auto record = RecordAt(cellIndex);
    // The cell is bound to the store's observable found by uid, not to the listed record, in both
    // formats.
    auto entry = record ? PlayerFleet::Instance().GetRxInfoById(record->uid) : nullptr;
    const bool preset = m_slotFormatKind == SlotFormatKind::Preset;
    if (preset) one->Clear();
    one->SetSlot(FleetSlot::Create(cellIndex, Player::PlayerEmpire::CurrentInfo().get()));
    one->SetPresetInfo(preset ? PlayerSelect::Instance().FleetPresetDeploy.Value() : nullptr);
    one->SetRxInfo(std::move(entry));
    one->RefreshView();
    // Recycled cells must never keep the selection of the record they showed before.
    const auto uid = SelectedFleetUID();
    // A uid of 0 means that no fleet is selected, so it must not match a cell. If fleet 7 is
    // selected and its cell is reused for fleet 12, `mine` is false while the cell is still
    // marked, and the mark is taken off.
    const bool mine = uid != 0 && one->IsEqualId(uid);
    if (mine && !one->IsSelected()) one->SetSelected(true, false);
    else if (!mine && one->IsSelected()) one->SetSelected(false, false);
}

// Yields the cells present under the scroll view, not one for each listed fleet; a fleet scrolled
// far away may have none.
std::vector<FleetOwnOne*> FleetOwnWindow::GetOneArray(bool includeInactive) const {
    return Lobby::OwnedCells<FleetOwnOne>(m_scrollView.Get(), includeInactive);
}

FleetOwnOne* FleetOwnWindow::GetOneInChildren(const std::function<bool(const FleetOwnOne&)>& predicate, bool includeInactive) const {
    for (auto* one : GetOneArray(includeInactive)) {
        if (predicate(*one)) return one;
    }
    return nullptr;
}

// Looks at active cells alone, so null does not mean that the fleet is not owned or listed, just
// that no active cell shows it. Callers have to check.
FleetOwnOne* FleetOwnWindow::FindOwnOne(std::int64_t fleetId) const {
    if (fleetId == 0) return nullptr;
    return GetOneInChildren([fleetId](const FleetOwnOne& one) { return one.IsEqualId(fleetId); }, false);
}

std::int64_t FleetOwnWindow::SelectedFleetUID() {
    const auto fleet = PlayerSelect::Instance().Fleet.Value();
    return fleet ? fleet->uid : 0;
}

std::int64_t FleetOwnWindow::SelectedFleetPresetUID() {
    const auto preset = PlayerSelect::Instance().FleetPresetDeploy.Value();
    return preset ? preset->index : 0;
}

// First brings the preset board in line, then acts on the cell's state. If the board holds fleet 5
// at position 0 and fleet 9 at position 1, a tap on 9 turns position 0 and the cell of 5 off and
// position 1 on. A tapped fleet that is not on the board leaves every position unselected.
void FleetOwnWindow::SetSelectedOne(FleetOwnOne* one) {
    if (!one) return;
    if (m_slotFormatKind == SlotFormatKind::Preset) {
        if (auto* board = PresetDesignWindow::Current()) {
            for (int i = 0; i < board->GetSlotCount(); ++i) {
                const auto slotFleet = board->GetSlotFleetId(i);
                auto* found = slotFleet > 0 ? FindOwnOne(slotFleet) : nullptr;
                if (slotFleet > 0 && one->IsEqualId(slotFleet)) {
                    board->SetSlotSelected(i, true);
                    if (found != one) {
                        if (found) found->SetSelected(false, true);
                        one->SetSelected(true, true);
                    }
                } else {
                    if (found) found->SetSelected(false, true);
                    board->SetSlotSelected(i, false);
                }
            }
        }
    }
    switch (one->GetStateKind()) {
    case FleetOwnOne::StateKind::Empty:
        // The switch is set from outside, so a window without one ignores a tap on an empty slot.
        if (m_setViewMode) m_setViewMode(FleetViewMode::Make, nullptr);
        break;
    case FleetOwnOne::StateKind::Normal: {
        // The old cell must be found before `Fleet` is written below, since `SelectedFleetUID`
        // reads that same value and would then return the new fleet.
        auto* current = FindOwnOne(SelectedFleetUID());
        if (current && current != one) current->SetSelected(false, true);
        one->SetSelected(true, true);
        PlayerSelect::Instance().Fleet.SetValue(one->Info());
        break;
    }
    case FleetOwnOne::StateKind::Lock:
        // A level lock is only explained, with the level directly before the term; a price lock
        // goes straight to the purchase that the counter also starts.
        if (one->Slot().level > 0)
            ToastMessageBox::Put(engine::text::Format("{0}{1}", one->Slot().level, Term("toast_info_requirelevel_fleet")), 0);
        else if (one->Slot().diamond > 0)
            OnClick_ExtendSlot();
        break;
    }
}

void FleetOwnWindow::OnClick_ExtendSlot() {
    SfxManager::Play(SfxKind::ui_btn_common);
    engine::Ref<FleetOwnWindow> self(this);
    // The counter takes no press until the purchase's answer came; then the slot rule decides again.
    m_slotPurchase.Ask(
        *this,
        [self](bool pending) {
            auto* me = self.Get();
            auto* view = me ? me->m_view.Get() : nullptr;
            if (!view) return;
            if (pending) {
                if (auto* button = view->m_fleetCountBtn.Get()) button->SetInteractable(false);
            } else {
                // Goes through `UpdateView` instead of simply enabling the button: if the purchase
                // used up the last possible slot, `IsMax` keeps it off.
                me->UpdateView(false);
            }
        },
        [self] {
            if (auto* me = self.Get()) me->UpdateView(true);
        });
}

void FleetOwnWindow::OnClick_Sort() {
    SfxManager::Play(SfxKind::ui_btn_common);
    if (auto* control = m_sortPopupFleet.get()) control->Show();
}

// With 12 fleets and 30 slots the label reads "12/30"; without empire info the second number is 0.
// It reads the store, not the held list, so a filter does not change the count.
void FleetOwnWindow::UpdateView(bool ani) {
    auto* view = m_view.Get();
    if (!view) return;
    const auto* empire = Player::PlayerEmpire::CurrentInfo().get();
    auto* label = view->m_fleetCount.Get();
    SetText(label, engine::text::Format("{0}/{1}", PlayerFleet::Instance().Count(), empire ? empire->fleet_slot_max : 0));
    if (auto* button = view->m_fleetCountBtn.Get()) button->SetInteractable(!FleetSlot::IsMax(empire));
    if (ani && label) {
        // The scale is set first because the tween runs from the value it finds, down to 1 in half
        // a second.
        label->transform().SetLocalScale({3, 3, 3});
        engine::DOScale(label->transform(), 1, 0.5f);
    }
}

void FleetOwnWindow::UpdateEmpireInfo() {
    const auto* empire = Player::PlayerEmpire::CurrentInfo().get();
    if (empire) {
        // Active cells are enough here: the others get a fresh slot from the current empire info
        // when `SetupCell` next binds them.
        for (auto* one : GetOneArray(false)) {
            if (!one->Slot().unlocked && one->Slot().level == empire->level) one->Unlocked();
        }
    }
    UpdateView(false);
}

void FleetOwnWindow::UpdateSelectFleetPresetDeploy() {
    const auto preset = PlayerSelect::Instance().FleetPresetDeploy.Value();
    // Inactive cells are included, because a cell keeps its preset pointer until it is given
    // another.
    for (auto* one : GetOneArray(true)) {
        one->SetPresetInfo(preset);
        one->RefreshView();
    }
}

// Runs from board to list: one position is lit and the cell of its fleet selected. For a position
// without a fleet the id test fails for each cell, so they all end up deselected. `PlayerSelect`
// is left as it is.
void FleetOwnWindow::UpdateSelectPresetDesignOne(int slotIndex) {
    auto* board = PresetDesignWindow::Current();
    if (slotIndex < 0 || !board) return;
    for (int i = 0; i < board->GetSlotCount(); ++i) board->SetSlotSelected(i, i == slotIndex);
    const auto fleetId = board->GetSlotFleetId(slotIndex);
    for (auto* one : GetOneArray(false)) one->SetSelected(fleetId > 0 && one->IsEqualId(fleetId), true);
}

// The index serves just as a guard against "no position"; which one it was does not matter, as the
// whole selection is dropped.
void FleetOwnWindow::RemovePresetDesignOne(int slotIndex) {
    if (slotIndex < 0) return;
    auto& select = PlayerSelect::Instance();
    select.FleetOwnOne.SetValue(engine::Ref<FleetOwnOne>());
    select.Fleet.SetValue(nullptr);
    for (auto* one : GetOneArray(false)) one->SetSelected(false, true);
}

// Edits the borrowed vector in place, after which the grid has to be reloaded because its row
// count may have changed. The counter is refreshed as well.
void FleetOwnWindow::RemoveId(std::int64_t fleetId) {
    if (m_infoList) std::erase_if(*m_infoList, [fleetId](const InfoPtr& info) { return info && info->uid == fleetId; });
    ReloadGrid();
    UpdateView(false);
}

// A held plain list decides alone: if it is empty the answer is null, and the observable list is
// not consulted.
FleetOwnWindow::InfoPtr FleetOwnWindow::GetFirstInfo() const {
    if (m_infoList) return m_infoList->empty() ? nullptr : m_infoList->front();
    if (m_rxInfoList && !m_rxInfoList->empty() && m_rxInfoList->front()) return m_rxInfoList->front()->Value();
    return nullptr;
}

// The record is returned even if no active cell shows it; `SetSelectedOne` then gets null and
// selects nothing.
FleetOwnWindow::InfoPtr FleetOwnWindow::SelectFirstOne() {
    auto first = GetFirstInfo();
    if (first) SetSelectedOne(FindOwnOne(first->uid));
    return first;
}

// Compares the whole store with each held list instead of being told the new fleet, so a second
// call finds nothing missing and adds nothing. Additions go to the end whatever the sort order,
// until the next load.
void FleetOwnWindow::AddLast() {
    // The creation's reply stored the new fleet; a held list takes what it lacks at its end.
    auto& store = PlayerFleet::Instance();
    bool grew = false;
    // Reads the uid from either kind of list. `if constexpr` drops the branch that would not
    // compile for the other element type, and an entry without a record gives 0.
    auto uidOf = [](const auto& e) -> std::int64_t {
        if constexpr (std::is_same_v<std::decay_t<decltype(e)>, InfoPtr>) return e ? e->uid : 0;
        else return e && e->Value() ? e->Value()->uid : 0;
    };
    auto missing = [&](const auto& list, std::int64_t uid) {
        return std::none_of(list.begin(), list.end(), [&](const auto& e) { return uidOf(e) == uid; });
    };
    for (const auto& info : store.GetInfoList()) {
        if (m_infoList && missing(*m_infoList, info->uid)) {
            m_infoList->push_back(info);
            grew = true;
        }
        if (m_rxInfoList && missing(*m_rxInfoList, info->uid)) {
            m_rxInfoList->push_back(store.GetRxInfoById(info->uid));
            grew = true;
        }
    }
    if (grew) {
        if (auto* group = m_recycleLayoutGroup.Get()) group->AddLast();
    }
    UpdateView(false);
}

// Prefers the first active cell whose fleet has no preset tag. If each of them has one, the first
// cell serves, and null comes back just when no cell is active.
FleetOwnOne* FleetOwnWindow::GetOneForTutorialPresetEdit() const {
    auto ones = GetOneArray(false);
    for (auto* one : ones) {
        if (!one->IsPresset()) return one;
    }
    return ones.empty() ? nullptr : ones.front();
}

} // namespace Norvik::Fleet

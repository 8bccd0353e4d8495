/*
 * Shows the player's islands as a list of reusable cells and keeps the selected cell in step with
 * the game-wide selection. Records come from the sort control in the chosen order, are dealt to
 * cells by position, and each cell draws itself from its record or as an empty slot. A click goes
 * from the cell to the list, which moves the highlight and switches the scene's view mode. Init
 * must run before the list can load, since it creates the sort control. Adding and removing an
 * island change single cells, without a full reload.
 */
#include "island/IslandOwnWindow.h"

#include "island/IslandScene.h"
#include "island/IslandPanelWidgets.h"
#include "island/IslandWidgets.h"

#include "core/HelperColor.h"
#include "core/HelperNumber.h"
#include "core/SoundPlayers.h"
#include "core/TermLookup.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerIslandInfoDto.h"
#include "player/PlayerSelect.h"
#include "popups/PopupWidgets.h"
#include "popups/SortPopup.h"
#include "popups/SortPopupControls.h"
#include "ui/ToastMessageBox.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Norvik::Island {

using namespace Popups::widgets;
using Player::PlayerAlertIsland;
using Player::PlayerIslandInfoDto;
using Player::PlayerIslandStatus;
using Player::PlayerSelect;

namespace {
// Returns 0 when nothing is selected; FindOne and UpdateSelectedSlot both treat 0 as no match.
std::int64_t SelectedUid() {
    auto info = PlayerSelect::Instance().Island.Value();
    return info ? info->uid : 0;
}
} // namespace

// ---- Cell ----

void IslandOwnOneView::Start() { SetText(m_developeTitle, TermLookup::GetValue("info_in_colonize")); }

void IslandOwnOneView::SetRequireLevel(int level) { SetText(m_requireLevel, engine::text::Format("Lv {0}", level)); }

// Builds the whole cell in code and returns its root. The state panels lie on top of each other in
// the same area, and UpdateInfo picks which one is visible.
engine::GameObject& IslandOwnOne::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& root = MakeRect(scene, "IslandOwnOne", parent, {0, 0, 420, 150});
    auto& view = root.AddComponent<IslandOwnOneView>();
    // Content sits one level below the root because it is the target of the select animation. It
    // starts at the unselected x, leaving the root's own position to the list.
    auto& content = MakeRect(scene, "Content", &root, {BaseOwnOne::kUnselectedX, 0, 420, 150});
    view.m_content = content.rectTransform();
    view.m_background = &content.AddComponent<engine::Image>();
    view.m_button = &content.AddComponent<engine::Button>();
    view.m_decoNormal = &MakeRect(scene, "DecoNormal", &content, {0, 70, 420, 10}).AddComponent<engine::Image>();
    view.m_decoDevelope = &MakeRect(scene, "DecoDevelope", &content, {0, -70, 420, 10}).AddComponent<engine::Image>();
    auto& normal = MakeRect(scene, "StateNormal", &content, {0, 0, 420, 150});
    view.m_stateNormal = &normal;
    view.m_normalPicture = &MakeRect(scene, "Picture", &normal, {-100, 0, 200, 120}).AddComponent<engine::Image>();
    view.m_gradeImage = &MakeRect(scene, "Grade", &normal, {120, 40, 60, 60}).AddComponent<engine::Image>();
    view.m_level = &MakeLabel(scene, "Level", &normal, {120, -30, 160, 40});
    view.m_heroRoot = &MakeRect(scene, "Hero", &normal, {180, -40, 40, 40});
    auto& develope = MakeRect(scene, "StateDevelope", &content, {0, 0, 420, 150});
    view.m_stateDevelope = &develope;
    view.m_developePicture = &MakeRect(scene, "Picture", &develope, {-100, 0, 200, 120}).AddComponent<engine::Image>();
    // On a dark plate of its own: the cell's ground takes the island's grade colour, light or dark.
    MakeRect(scene, "TitleGround", &develope, {100, 0, 210, 44}).AddComponent<engine::Image>().SetColor(widgets::colors::DeepPanel);
    view.m_developeTitle = &MakeLabel(scene, "Title", &develope, {100, 0, 200, 40});
    view.m_developeTitle->SetColor(widgets::colors::White);
    view.m_stateEmpty = &MakeRect(scene, "StateEmpty", &content, {0, 0, 420, 150});
    auto& locked = MakeRect(scene, "StateLocked", &content, {0, 0, 420, 150});
    view.m_stateLocked = &locked;
    view.m_requireLevel = &MakeLabel(scene, "RequireLevel", &locked, {0, 0, 200, 40});
    view.m_marks.newMark = &MakeNewMark(scene, "NewMark", &content, {-190, 55, 30, 30}).gameObject();
    view.m_marks.fullMark = &MakeRect(scene, "FullMark", &content, {-150, 55, 30, 30});
    // Leaves StateNormal as the one active state panel until the first record arrives.
    for (auto* go : {view.m_stateDevelope.Get(), view.m_stateEmpty.Get(), view.m_stateLocked.Get(), view.m_marks.newMark.Get(), view.m_marks.fullMark.Get()})
        go->SetActive(false);
    auto& one = root.AddComponent<IslandOwnOne>();
    // Start binds the click through m_view, so the reference has to be in place before Start runs.
    one.m_view = &view;
    one.SetAniTargetWhenSelect(view.m_content.Get());
    return root;
}

void IslandOwnOne::Start() {
    if (auto* view = m_view.Get()) widgets::BindClick(*this, view->m_button.Get(), &IslandOwnOne::OnClick_Selected);
}

// Draws a record, or an empty slot for null. The pictures, level and grade are set for any record,
// but panels and button change only for Normal and Occupy; with another status they stay as they
// were.
void IslandOwnOne::UpdateInfo(const InfoPtr& record) {
    auto* view = m_view.Get();
    if (!view) return;
    // Comes before the null check so that the marks are also updated when the cell loses its
    // island.
    view->m_marks.Show(record);
    if (!record) {
        SetActive(view->m_stateEmpty, true);
        SetActive(view->m_stateNormal, false);
        SetActive(view->m_stateDevelope, false);
        SetActive(view->m_stateLocked, false);
        SetInteractable(view->m_button, false);
        return;
    }
    PlayerIslandInfoDto dto(record);
    SetActive(view->m_heroRoot, dto.GetHero().first);
    const auto wide = dto.GetSpriteLong();
    SetSpriteNative(view->m_normalPicture.Get(), wide);
    SetText(view->m_level, HelperNumber::ToLevel(dto.GetMaxLevel()));
    SetSpriteNative(view->m_gradeImage.Get(), dto.GetSpriteGrade());
    SetSpriteNative(view->m_developePicture.Get(), wide);
    // Both state panels use the same wide picture; the grey tint sets an island being colonised
    // apart from a finished one.
    if (auto* picture = view->m_developePicture.Get()) picture->SetColor(HelperColor::Make("#808080", 1.0f));
    const engine::Color grade = HelperColor::GetGrade(dto.GetGradeImageId());
    for (auto* image : {view->m_background.Get(), view->m_decoNormal.Get(), view->m_decoDevelope.Get()}) {
        if (image) image->SetColor(grade);
    }
    const bool normal = record->status == PlayerIslandStatus::Normal;
    const bool occupy = record->status == PlayerIslandStatus::Occupy;
    // Past this point exactly one of the two flags is true, so exactly one of the two panels is
    // switched on.
    if (!normal && !occupy) return;
    SetActive(view->m_stateNormal, normal);
    SetActive(view->m_stateDevelope, occupy);
    SetActive(view->m_stateEmpty, false);
    SetActive(view->m_stateLocked, false);
    SetInteractable(view->m_button, true);
}

// Clears the new mark first, then lets the list decide what the click means. The list is found
// through the parents, so a cell stores no pointer to it; outside a list only the mark and the
// sound are handled.
void IslandOwnOne::OnClick_Selected() {
    if (auto* view = m_view.Get()) {
        const auto record = Info();
        TurnOffNewArrival(view->m_marks.newMark, record ? std::optional(record->uid) : std::nullopt);
    }
    SfxManager::Play(SfxKind::ui_card);
    if (auto* list = GetComponentInParent<IslandOwnWindow>()) list->OnClicked_One(*this);
}

// ---- List ----

void IslandOwnWindowView::Start() {
    if (auto* button = m_sortButton.Get()) button->SetLabel(TermLookup::GetValue("button_hero_sort"));
    SetText(m_sortLabel, TermLookup::GetValue("button_hero_sort"));
}

IslandOwnWindow::IslandOwnWindow() = default;

std::vector<IslandOwnOne*> IslandOwnWindow::ShownOnes() const {
    // A cell counts as long as it was not closed, also while the list itself is hidden.
    auto ones = GetAllOnes(true);
    // activeSelf is the cell's own flag and ignores hidden parents. With activeInHierarchy a
    // hidden list would seem to have no cells, and a reload would create a fresh set beside the
    // old one.
    std::erase_if(ones, [](IslandOwnOne* one) { return !one->gameObject().activeSelf(); });
    return ones;
}
IslandOwnWindow::~IslandOwnWindow() = default;

// Registration is tied to Awake and OnDestroy rather than to enabling, so the link still finds the
// list while it is hidden.
void IslandOwnWindow::Awake() { IslandOwnWindowLink::Set(this); }

void IslandOwnWindow::OnDestroy() { IslandOwnWindowLink::Unset(this); }

void IslandOwnWindow::Start() {
    auto* view = m_view.Get();
    auto* sort = view ? view->m_sortButton.Get() : nullptr;
    if (auto* button = sort ? sort->Button() : nullptr) {
        // The handler holds a Ref and checks it on each click, so it does nothing if the window
        // has been destroyed.
        engine::Ref<IslandOwnWindow> self(this);
        button->onClick.Subscribe([self] {
            if (auto* me = self.Get()) me->OnClick_Sort();
        }).AddTo(*this);
    }
}

// Following and the alert subscription last only while the window is enabled; OnDisable ends both.
// An open equip popup keeps the sort popup from being followed here.
void IslandOwnWindow::OnEnable() {
    FollowSortPopup(!m_equipPopupOpen);
    engine::Ref<IslandOwnWindow> self(this);
    m_alertChanged = PlayerAlertIsland::Instance().evtStatusChanged.Subscribe([self] {
        if (auto* me = self.Get()) me->RefreshAlert();
    });
}

void IslandOwnWindow::OnDisable() {
    FollowSortPopup(false);
    m_alertChanged.Dispose();
}

// Switches the reload on sort changes on or off. Follow gets the popup as it is now, so a popup
// assigned later needs another call.
void IslandOwnWindow::FollowSortPopup(bool on) {
    if (!on) {
        m_sortFollower.Stop();
        return;
    }
    engine::Ref<IslandOwnWindow> self(this);
    m_sortFollower.Follow(m_sortPopup.Get(), [self] {
        if (auto* me = self.Get()) me->ReloadOnes();
    });
}

void IslandOwnWindow::EquipPopupOnOff(bool on) {
    m_equipPopupOpen = on;
    // A hidden list must not start following when the equip popup closes. The flag above is stored
    // either way, and OnEnable reads it when the list comes back.
    FollowSortPopup(!on && gameObject().activeInHierarchy());
}

// Redraws the shown cells from the records they already hold; order, selection and count stay
// untouched.
void IslandOwnWindow::RefreshAlert() {
    for (auto* one : ShownOnes()) one->RefreshView();
}

void IslandOwnWindow::Init(Action completed) {
    // Creates the control once, so a repeated Init keeps the existing one. Without a popup it
    // stays null, and ReloadOnes and OnClick_Sort then do nothing.
    if (!m_sortPopupIsland) {
        if (auto* popup = m_sortPopup.Get()) {
            m_sortPopupIsland = std::make_unique<Popups::SortPopupIsland>(*popup);
            m_sortPopupIsland->Init();
        }
    }
    BaseWindow::Init(std::move(completed));
}

void IslandOwnWindow::Show(Action completed, bool ani) {
    (void)ani;
    // Cells must hold their records before the callback below searches them. After a Close
    // m_selectedOne is null, so this reload leaves the highlight alone and the callback sets it.
    ReloadOnes();
    engine::Ref<IslandOwnWindow> self(this);
    BaseWindow::Show(
        [self, completed = std::move(completed)] {
            if (auto* me = self.Get()) {
                // FindOne gives null when nothing is selected or the island has no shown cell; no
                // cell is highlighted then.
                me->m_selectedOne = me->FindOne(SelectedUid());
                if (auto* one = me->m_selectedOne.Get()) one->SetSelected(true, true);
            }
            // Outside the window check, so the caller's continuation runs even if the window is
            // gone.
            if (completed) completed();
        },
        true);
}

void IslandOwnWindow::Close(Action completed, bool ani) {
    (void)ani;
    if (auto* one = m_selectedOne.Get()) one->SetSelected(false, true);
    // Forgetting the cell here lets the next Show choose again from the global selection, which
    // may have changed meanwhile.
    m_selectedOne = nullptr;
    BaseWindow::Close(std::move(completed), true);
}

// The order matters: cells first get their new records, then the highlight is matched against
// those records. When the control says to skip, the cells, highlight and count all stay as they
// are.
void IslandOwnWindow::ReloadOnes() {
    auto* control = m_sortPopupIsland.get();
    if (!control || control->IsSkip()) return;
    UpdateOnes(control->LoadRxInfoList());
    UpdateSelectedSlot();
    RefreshSlotCount();
}

// Matches records to cells by position, not by island. With 5 shown cells and 3 records, cells 0
// to 2 are refilled and 3 and 4 are closed; with 7 records, two more cells are created.
void IslandOwnWindow::UpdateOnes(const std::vector<RxInfoPtr>& list) {
    // Only the cells shown now are taken again; closed ones stay closed and new ones are made instead.
    auto ones = ShownOnes();
    for (size_t i = 0; i < list.size(); ++i) {
        IslandOwnOne* one = i < ones.size() ? ones[i] : CreateOne();
        if (!one) continue;
        one->SetRxInfo(list[i]);
        one->Show(false);
    }
    for (size_t i = list.size(); i < ones.size(); ++i) ones[i]->Close(false);
}

// A reload can put the selected island into a different cell, so the highlight is found again by
// uid. Without a selected cell it returns at once, leaving the first highlight to Show or a click.
void IslandOwnWindow::UpdateSelectedSlot() {
    if (!m_selectedOne) return;
    const auto uid = SelectedUid();
    for (auto* one : ShownOnes()) {
        const bool selected = uid != 0 && one->IsEqualId(uid);
        one->SetSelected(selected, false);
        if (selected) m_selectedOne = one;
    }
}

// Islands being colonised take up a slot too. With 3 Normal, 1 Occupy and a limit of 6 the text is
// "4 / 6"; without empire info the limit reads 0.
void IslandOwnWindow::RefreshSlotCount() {
    auto* view = m_view.Get();
    if (!view) return;
    const int count = Player::PlayerIsland::Instance().CountOfStatus({PlayerIslandStatus::Normal, PlayerIslandStatus::Occupy});
    int maxPlanet = 0;
    if (auto* empire = Player::PlayerEmpire::Instance(); empire && empire->GetInfo()) maxPlanet = empire->GetInfo()->max_planet;
    SetText(view->m_slotCount, engine::text::Format("{0} / {1}", count, maxPlanet));
}

// Turns the island's cell into an empty slot instead of closing it, so the freed place remains
// visible. A null record, or an island without a cell, only refreshes the count.
void IslandOwnWindow::RemoveIsland(const Player::PlayerIsland::InfoPtr& info) {
    if (info) {
        if (auto* one = FindOne(info->uid)) {
            // Read before the record is cleared, so the decision to drop the highlight rests on
            // the cell's state as it was.
            const bool selected = one == m_selectedOne.Get() || one->IsSelected();
            one->SetRxInfo(nullptr);
            if (selected) one->SetSelected(false, true);
            // Moves the emptied cell behind its siblings, so the freed slot doesn't leave a gap
            // among the islands.
            one->SetAsLastSibling();
            if (one == m_selectedOne.Get()) m_selectedOne = nullptr;
        }
    }
    RefreshSlotCount();
}

// The first click on an island opens Manage for it; a second click on the same cell goes back to
// World.
void IslandOwnWindow::OnClicked_One(IslandOwnOne& one) {
    if (one.IsEmpty()) {
        ToastMessageBox::Put(TermLookup::GetValue("popup_msg_discover"), 0);
        return;
    }
    auto* scene = m_islandMain.Get();
    if (&one == m_selectedOne.Get()) {
        if (scene) scene->SetViewMode(ViewModeKind::World, nullptr);
        return;
    }
    if (auto* old = m_selectedOne.Get()) old->SetSelected(false, true);
    one.SetSelected(true, true);
    // Set before the scene changes mode, so code reached from SetViewMode already sees the new
    // cell as the selected one.
    m_selectedOne = &one;
    if (scene) scene->SetViewMode(ViewModeKind::Manage, one.Info());
}

void IslandOwnWindow::OnClick_Sort() {
    if (auto* control = m_sortPopupIsland.get()) control->Show();
}

// Searches shown cells only; a closed cell may still hold an old record and must not be found.
IslandOwnOne* IslandOwnWindow::FindOne(std::int64_t islandUID) const {
    if (islandUID == 0) return nullptr;
    for (auto* one : ShownOnes()) {
        if (one->IsEqualId(islandUID)) return one;
    }
    return nullptr;
}

IslandOwnOne* IslandOwnWindow::FindEmptyOne() const {
    for (auto* one : ShownOnes()) {
        if (one->IsEmpty()) return one;
    }
    return nullptr;
}

// Fills the first empty cell found. Without one, no cell is made and only the count changes.
void IslandOwnWindow::AddRxIsland(RxInfoPtr rxInfo) {
    if (auto* one = FindEmptyOne()) one->SetRxInfo(std::move(rxInfo));
    RefreshSlotCount();
}

// Offers one empty slot when there is room and no colonisation is running. With 4 of 6 slots used
// and none in Occupy a cell is added; at 6 of 6, or with one in Occupy, none is. Missing empire
// info makes the limit 0, which also adds none.
void IslandOwnWindow::UpdateSlotFull() {
    auto& store = Player::PlayerIsland::Instance();
    int maxPlanet = 0;
    if (auto* empire = Player::PlayerEmpire::Instance(); empire && empire->GetInfo()) maxPlanet = empire->GetInfo()->max_planet;
    const int count = store.CountOfStatus({PlayerIslandStatus::Normal, PlayerIslandStatus::Occupy});
    if (count >= maxPlanet || store.FindCountByStatus(PlayerIslandStatus::Occupy) > 0) return;
    if (auto* one = CreateOne()) {
        // A null record makes the cell draw itself as empty, which is what FindEmptyOne looks for
        // when an island is added.
        one->SetRxInfo(nullptr);
        one->Show(false);
        one->SetAsLastSibling();
    }
}

} // namespace Norvik::Island

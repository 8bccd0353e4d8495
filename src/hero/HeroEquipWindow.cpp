/*
 * Runs the assignment popup from its opening to the server's reply. The opener hands over the
 * holder, scene kind, post id and callbacks, and calls Init before Show. Show builds the list,
 * picks a first choice and draws both panels; the grid is filled after the opening animation. Taps
 * and sort changes alter the chosen hero, and the panels and buttons are redrawn from that state.
 * Deploy and Switch send one request at a time, guarded by m_requestPending, and a success stores
 * the opener's callback before closing.
 */
#include "hero/HeroEquipWindow.h"

#include "hero/HeroAssignReply.h"
#include "hero/HeroEquipOne.h"
#include "hero/HeroManageWidgets.h"
#include "hero/HeroViewPart.h"

#include "core/HelperNumber.h"
#include "core/ResourceAtlas.h"
#include "core/SoundPlayers.h"
#include "data/HeroSkillTables.h"
#include "fleet/FleetHeroConfirmWindow.h"
#include "fleet/FleetOwnWindow.h"
#include "island/IslandOwnWindow.h"
#include "island/IslandWidgets.h"
#include "lobby/LobbyWidgets.h"
#include "player/PlayerFleet.h"
#include "player/PlayerHeroInfoDto.h"
#include "player/PlayerIsland.h"
#include "popups/SortPopupControls.h"
#include "ui/ListCells.h"
#include "ui/UIButtonOne.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Norvik::Hero {

using namespace manage;
using Island::SetSpriteNative;
using Player::PlayerHeroInfoDto;

namespace {

const engine::Log s_log("hero");

constexpr int kCellsPerRow = 4;
constexpr float kCellSpacing = 20;
// The order must match StatsOf, since titles and values are paired by index: index 2 is govern in
// both.
constexpr std::array<const char*, 4> kStatTerms = {"info_unit_atk", "info_unit_def", "info_unit_gov", "info_unit_lead"};

// An assignment's refusal: 653 told by `term`, any other by the status's text; the window closes either way.
std::function<void(HeroEquipWindow&, Network::HttpStatusCode)> RefusedClosing(const char* term) {
    return [term](HeroEquipWindow& me, Network::HttpStatusCode status) {
        if (static_cast<int>(status) == 653) ToastTerm(term, true);
        else ToastStatus(status);
        me.Close({}, true);
    };
}

// DrawPanel and UpdateView use these positions as the indexes of the panel's option rows.
std::array<int, 4> StatsOf(const Player::PlayerHeroInfo& hero) { return {hero.attack, hero.defence, hero.govern, hero.leadership}; }

// "120", "120 (<color=green>+10</color>)" or "120 (<color=red>-10</color>)".
std::string StatText(int value, int difference) {
    if (difference == 0) return engine::text::Format("{0}", value);
    const char* format = difference > 0 ? "{0} (<color=green>{1}</color>)" : "{0} (<color=red>{1}</color>)";
    return engine::text::Format(format, value, HelperNumber::ToSign(difference));
}

void DrawStat(const HeroEquipWindowView::OptionData& row, bool visible, int value, int difference) {
    SetActive(row.root, visible);
    if (auto* label = row.value.Get()) label->SetText(StatText(value, difference));
}

// A null hero blanks the three labels, so this is the one part of a panel that can be drawn
// without a record. A level of 0 or less also gives an empty label.
void DrawNameLine(const HeroEquipWindowView::HeroPanel& panel, const std::shared_ptr<Player::PlayerHeroInfo>& hero) {
    if (!hero) {
        for (const auto* label : {&panel.name, &panel.jobName, &panel.level}) SetOptionalLabel(*label, {});
        return;
    }
    const PlayerHeroInfoDto dto(hero);
    SetOptionalLabel(panel.name, Outside(dto.GetName()));
    SetOptionalLabel(panel.jobName, dto.GetJobName());
    SetOptionalLabel(panel.level, dto.GetLevel() > 0 ? HelperNumber::ToLevel(dto.GetLevel()) : std::string());
}

// The hero skill's icon, its level and the rarity mark; id 0 clears the block.
void DrawSkill(const HeroEquipWindowView::HeroPanel& panel, int skillId, int skillLevel) {
    std::optional<engine::Sprite> icon;
    // The icon stays empty when there is no atlas or no skill, and passing that empty value on
    // removes the sprite of the hero drawn before.
    if (auto* atlas = ResourceAtlas::Instance(); atlas && skillId > 0) icon = atlas->GetSkillHero(skillId);
    SetSpriteNative(panel.skillIcon.Get(), icon);
    SetOptionalLabel(panel.skillLevel, skillLevel > 0 ? HelperNumber::ToLevel(skillLevel) : std::string());
    const auto* row = skillId > 0 ? HeroSkillTable::Instance().GetInfoById(skillId) : nullptr;
    // An id without a table row counts as not rare, so the mark is hidden rather than left from
    // the last hero.
    SetActive(panel.skillRare, row && row->rarity == 1);
}

// The whole panel of `hero`, each stat against `base` (none: no difference).
void DrawPanel(const HeroEquipWindowView::HeroPanel& panel, const std::shared_ptr<Player::PlayerHeroInfo>& hero,
               const std::shared_ptr<Player::PlayerHeroInfo>& base) {
    // `hero` must not be null: the name line would accept it, but the skill and stats below
    // dereference it.
    DrawNameLine(panel, hero);
    DrawSkill(panel, hero->skill, hero->skill_lvl);
    const auto stats = StatsOf(*hero);
    // Without a base the hero is compared with itself, so each difference is 0 and the stats
    // appear without a coloured part.
    const auto baseStats = base ? StatsOf(*base) : stats;
    for (size_t i = 0; i < stats.size(); ++i) DrawStat(panel.options[i], true, stats[i], stats[i] - baseStats[i]);
}

HeroEquipWindowView::HeroPanel BuildPanel(engine::Scene& scene, engine::GameObject* parent, const char* name, float x) {
    HeroEquipWindowView::HeroPanel panel;
    auto& root = MakeRect(scene, name, parent, {x, 20, 380, 620});
    root.AddComponent<engine::Image>();
    panel.root = &root;
    panel.name = &MakeLabel(scene, "Name", &root, {0, 270, 360, 44});
    panel.jobName = &MakeLabel(scene, "JobName", &root, {0, 225, 360, 36});
    panel.level = &MakeLabel(scene, "Level", &root, {0, 185, 360, 36});
    panel.skillIcon = &MakeImage(scene, "SkillIcon", &root, {-110, 105, 80, 80});
    panel.skillLevel = &MakeLabel(scene, "SkillLevel", &root, {30, 105, 160, 40});
    panel.skillRare = &MakeImage(scene, "SkillRare", &root, {140, 130, 40, 40}).gameObject();
    for (size_t i = 0; i < panel.options.size(); ++i) {
        // Rows go down in steps of 80 from 10, which puts the four at 10, -70, -150 and -230.
        auto& row = MakeRect(scene, "Stat", &root, {0, 10.0f - 80.0f * static_cast<float>(i), 360, 60});
        auto& option = panel.options[i];
        option.root = &row;
        option.icon = &MakeImage(scene, "Icon", &row, {-155, 0, 40, 40});
        // Nothing in the drawing code gives this icon a sprite, so its image stays off.
        option.icon->SetEnabled(false);
        option.title = &MakeLabel(scene, "Title", &row, {-45, 0, 170, 40});
        option.value = &MakeLabel(scene, "Value", &row, {100, 0, 170, 40});
    }
    return panel;
}

} // namespace

// ---- View ----

void HeroEquipWindowView::Start() {
    LabelEquipButtons(m_deploy.Get(), m_switch.Get(), m_unequip.Get(), m_sort.Get());
    for (auto* panel : {&m_cur, &m_next}) {
        for (size_t i = 0; i < panel->options.size(); ++i) SetText(panel->options[i].title.Get(), Term(kStatTerms[i]));
    }
}

// ---- Window ----

engine::GameObject& HeroEquipWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& root = MakeFull(scene, "HeroEquipWindow", parent);
    // The window is built hidden and appears only through Show.
    root.SetActive(false);
    root.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.6f});
    auto& panel = MakeRect(scene, "Panel", &root, {0, 0, 1700, 960});
    panel.AddComponent<engine::Image>();
    auto& view = root.AddComponent<HeroEquipWindowView>();
    auto& window = root.AddComponent<HeroEquipWindow>();
    window.m_view = &view;

    view.m_sort = &MakeButton(scene, "BtnSort", &panel, {-610, 410, 300, 80});
    auto& grid = MakeRect(scene, "Scroll", &panel, {-410, -50, 820, 780});
    grid.AddComponent<engine::Image>();
    auto& scroll = grid.AddComponent<engine::ScrollRect>();
    auto& group = RecycleVerticalLayoutGroup::CreateInScrollView(scroll, grid, HeroEquipOne::kPrefabAddress);
    group.SetCellSize({HeroEquipOne::kCellSize, HeroEquipOne::kCellSize});
    group.SetSpacing({kCellSpacing, kCellSpacing});
    group.SetPadding({10, 10, 10, 10});
    // Four cells of 180, three gaps of 20 and padding of 10 on both sides take 800 of the grid's
    // 820 width. A change to the cell size, spacing or count has to keep that sum within the
    // width.
    group.SetNumCellPerRow(kCellsPerRow);
    window.m_scrollRect = &scroll;
    window.m_recycleLayoutGroup = &group;

    view.m_cur = BuildPanel(scene, &panel, "CurRoot", 240);
    view.m_next = BuildPanel(scene, &panel, "NextRoot", 640);
    window.m_equippedSlot = MakeRect(scene, "EquippedSlot", &panel, {440, 400, 120, 120}).rectTransform();
    // These three buttons share one rectangle, so two shown together would lie on top of each
    // other. UpdateButtons decides which one appears.
    view.m_deploy = &MakeButton(scene, "BtnDeploy", &panel, {440, -380, 320, 100});
    view.m_switch = &MakeButton(scene, "BtnSwitch", &panel, {440, -380, 320, 100});
    view.m_unequip = &MakeButton(scene, "BtnUnequip", &panel, {440, -380, 320, 100});
    view.m_close = MakeButton(scene, "BtnClose", &panel, {800, 430, 80, 80}, UIButtonOne::Kind::Close).Button();
    // The window's own sort popup, drawn over everything else on it.
    window.m_sortPopup = &Popups::SortPopup::Create(root);
    return root;
}

// The destructor is defined here because the header only forward-declares SortPopupHero, and
// unique_ptr needs the complete type to delete it.
HeroEquipWindow::~HeroEquipWindow() = default;

// The grid asks this window for its cell count and cell contents, so the source has to be attached
// before the first ReloadData.
void HeroEquipWindow::Awake() {
    if (auto* group = m_recycleLayoutGroup.Get()) group->SetDataSource(this);
}

void HeroEquipWindow::OnEnable() {
    EquipPopupWindow::OnEnable();
    // Scrolling waits until the window has finished appearing.
    if (auto* scroll = m_scrollRect.Get()) scroll->SetEnabled(false);
}

void HeroEquipWindow::Start() {
    using View = HeroEquipWindowView;
    OnClick(ViewPart(m_view, &View::m_deploy), *this, [this] { OnClick_Deploy(); });
    OnClick(ViewPart(m_view, &View::m_switch), *this, [this] { OnClick_Switch(); });
    OnClick(ViewPart(m_view, &View::m_sort), *this, [this] { OnClick_Sort(); });
    OnClick(ViewPart(m_view, &View::m_close), *this, [this] { OnClick_Cancel(); });
    // Unequip gets no click handler and is hidden at once; UpdateButtons also keeps it out of the
    // shown set.
    if (auto* unequip = ViewPart(m_view, &View::m_unequip)) unequip->SetIsVisible(false);
}

// Can be called again: the sort control is created once and kept, while its own Init runs on each
// call. It must come before Show, because without the control SetInfoListByKind leaves the list
// empty.
void HeroEquipWindow::Init(Action completed) {
    if (!m_sortPopupHero) {
        if (auto* popup = m_sortPopup.Get()) m_sortPopupHero = std::make_unique<Popups::SortPopupHero>(*popup);
    }
    if (m_sortPopupHero) m_sortPopupHero->Init();
    BaseWindow::Init(std::move(completed));
}

void HeroEquipWindow::SetFleetOwnWindow(Fleet::FleetOwnWindow* own) { m_fleetOwnWindow = own; }

void HeroEquipWindow::SetIslandOwnWindow(Island::IslandOwnWindow* own) { m_islandOwnWindow = own; }

engine::RectTransform* HeroEquipWindow::GetEquipSlotPostion() { return m_equippedSlot.Get(); }

// The order matters. The list must exist before NextHero picks from it and moves the holder to the
// front, GetSelected needs the id chosen there, and the panels and buttons are drawn from the
// result. SetInfoList has to be called before this for a held post, since Close forgets the
// holder.
void HeroEquipWindow::Show(Action, bool ani) {
    // The window is reused, so the callback and pending state of an earlier opening are dropped
    // first.
    m_selectedOnClicked = nullptr;
    m_requestPending = false;
    SetInfoListByKind();
    NextHero();
    GetSelected();
    UpdateView();
    UpdateButtons();
    // The callback may run after the window has been destroyed, so it holds a reference it can
    // test instead of a bare `this`.
    engine::Ref<HeroEquipWindow> self(this);
    BaseWindow::Show(
        [self] {
            auto* me = self.Get();
            if (!me) return;
            if (auto* scroll = me->m_scrollRect.Get()) scroll->SetEnabled(true);
            if (auto* group = me->m_recycleLayoutGroup.Get()) group->ReloadData();
        },
        ani);
}

// The choice and list are dropped at once, but the grid's cells stay until the closing animation
// ends, so the window does not empty while still visible. Scene kind, post ids and the opener's
// callbacks are kept; a later opener has to set those that differ.
void HeroEquipWindow::Close(Action, bool ani) {
    m_heroInfoCur = nullptr;
    m_heroInfoNext = nullptr;
    m_selectedHeroInfoId = -1;
    m_infoList.clear();
    engine::Ref<HeroEquipWindow> self(this);
    BaseWindow::Close(
        [self] {
            auto* me = self.Get();
            if (!me) return;
            if (auto* own = me->m_fleetOwnWindow.Get()) own->EquipPopupOnOff(false);
            if (auto* own = me->m_islandOwnWindow.Get()) own->EquipPopupOnOff(false);
            if (auto* group = me->m_recycleLayoutGroup.Get()) group->Clear();
            if (auto* scroll = me->m_scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1);
            // This comes last, so the opener's callback finds the owned lists released and the
            // grid already cleared.
            me->FinishClose();
        },
        ani);
}

// ---- List ----

void HeroEquipWindow::SetInfoListByKind() {
    m_infoList.clear();
    if (!m_sortPopupHero) return;
    m_infoList = m_sceneKind == SceneKind::Fleet ? m_sortPopupHero->LoadInfoListByFleet() : m_sortPopupHero->LoadInfoListByIsland();
}

// Chooses the hero shown first. A holder found in the list is moved to the front and becomes the
// choice; with no holder, the first hero does. An empty list clears both the holder and the
// choice.
void HeroEquipWindow::NextHero() {
    if (m_infoList.empty()) {
        m_heroInfoCur = nullptr;
        m_heroInfoNext = nullptr;
        return;
    }
    if (m_heroInfoCur) {
        m_selectedHeroInfoId = m_heroInfoCur->uid;
        const auto at = std::find_if(m_infoList.begin(), m_infoList.end(),
                                     [&](const InfoPtr& hero) { return hero && hero->uid == m_heroInfoCur->uid; });
        // Rotating moves only the holder and keeps the others in their sorted order: A, B, C with
        // holder C becomes C, A, B. Nothing is needed when the holder is absent or already first.
        if (at != m_infoList.end() && at != m_infoList.begin()) std::rotate(m_infoList.begin(), at, at + 1);
    } else {
        m_selectedHeroInfoId = m_infoList.front() ? m_infoList.front()->uid : -1;
    }
    m_heroInfoNext = m_infoList.front();
}

// Refreshes the marks of cells that already exist; cells bound later get theirs in SetupCell. A
// cell without a record is never marked, whatever id it reports.
void HeroEquipWindow::GetSelected() {
    if (!m_recycleLayoutGroup.Get()) return;
    for (auto* one : m_recycleLayoutGroup->gameObject().GetComponentsInChildren<HeroEquipOne>(false))
        one->SetSelected(one->Info() && one->GetId() == m_selectedHeroInfoId);
}

int HeroEquipWindow::GetNumberOfCells() { return static_cast<int>(m_infoList.size()); }

// Runs each time the grid reuses a cell for another index, so everything that depends on the hero
// is set again. Clear comes first to remove the former hero's marks, and both marks are set after
// SetInfo.
void HeroEquipWindow::SetupCell(RecycleVerticalLayoutGroup& group, RecycleCell& cell, int index) {
    auto* one = PlaceRecycleCell<HeroEquipOne>(*this, group, cell, index);
    if (!one) return;
    const auto& hero = m_infoList[static_cast<size_t>(index)];
    one->Clear();
    one->m_window = this;
    one->SetInfo(hero);
    // The marker compares the record pointers, while the selection below compares uids.
    one->SetDeployed(hero && hero == m_heroInfoCur);
    one->SetSelected(hero && hero->uid == m_selectedHeroInfoId);
}

HeroEquipOne* HeroEquipWindow::FindOne(std::int64_t heroId) const { return FindShownOne<HeroEquipOne>(m_recycleLayoutGroup.Get(), heroId); }

HeroEquipOne* HeroEquipWindow::FindOne(const InfoPtr& heroInfo) const { return heroInfo ? FindOne(heroInfo->uid) : nullptr; }

HeroEquipOne* HeroEquipWindow::GetOneOrNullWithNotAssign() const {
    if (!m_recycleLayoutGroup.Get()) return nullptr;
    HeroEquipOne* first = nullptr;
    for (auto* one : m_recycleLayoutGroup->gameObject().GetComponentsInChildren<HeroEquipOne>(false)) {
        const auto info = one->Info();
        // An assign_id above 0 means the hero already holds a post.
        if (!info || info->assign_id > 0) continue;
        auto* cell = one->GetComponent<RecycleCell>();
        auto* firstCell = first ? first->GetComponent<RecycleCell>() : nullptr;
        // Recycled cells need not lie in list order among the children, so the lowest cell index
        // wins: with free heroes at 5 and 2, the result is 2.
        if (!first || (cell && firstCell && cell->CellIndex() < firstCell->CellIndex())) first = one;
    }
    return first;
}

void HeroEquipWindow::SetSelectedOneByIndex(int index) {
    // Only a cell that is currently shown can be chosen this way; an index scrolled out of view
    // does nothing.
    if (auto* one = FindShownOneAt<HeroEquipOne>(m_recycleLayoutGroup.Get(), index)) SetSelectedOne(one);
}

void HeroEquipWindow::SetSelectedOne(HeroEquipOne* one) {
    // The sound comes before the checks, so tapping the hero already chosen is heard but changes
    // nothing.
    SfxManager::Play(SfxKind::ui_slot_common);
    if (!one || !one->Info()) return;
    if (one->GetId() == m_selectedHeroInfoId) return;
    // The chosen record and id are handed over here to be moved along with the mark. The redraws
    // below read them, so they must follow.
    MoveSelectionMark<HeroEquipOne>(m_recycleLayoutGroup.Get(), one->GetId(), m_heroInfoNext, m_selectedHeroInfoId);
    UpdateView();
    UpdateButtons();
}

void HeroEquipWindow::OnValueChanged_SortPopup() {
    // The list is loaded again unless the sort control asks to skip it. The steps after it run in
    // both cases, so a sort change returns the choice to the front of the list.
    if (!m_sortPopupHero || !m_sortPopupHero->IsSkip()) SetInfoListByKind();
    NextHero();
    GetSelected();
    if (auto* group = m_recycleLayoutGroup.Get()) group->ReloadData();
    UpdateView();
    UpdateButtons();
}

// ---- Drawing ----

void HeroEquipWindow::UpdateView() {
    auto* view = m_view.Get();
    if (!view) return;
    auto& cur = view->m_cur;
    auto& next = view->m_next;
    if (m_heroInfoNext) {
        // DrawPanel needs a record, so an empty post skips it and hides the panel. The holder is
        // drawn without a base and shows plain numbers.
        if (m_heroInfoCur) DrawPanel(cur, m_heroInfoCur, nullptr);
        SetActive(cur.root, m_heroInfoCur != nullptr);
        // The chosen hero is measured against the holder: attack 130 against 120 shows a green
        // +10. Choosing the holder gives no differences, and neither does an empty post.
        DrawPanel(next, m_heroInfoNext, m_heroInfoCur);
        return;
    }
    SetActive(cur.root, false);
    if (m_heroInfoCur) {
        DrawPanel(cur, m_heroInfoCur, nullptr);
        // Nothing chosen: the chosen side names the holder, and its skill block keeps what it showed.
        DrawNameLine(next, m_heroInfoCur);
        const auto stats = StatsOf(*m_heroInfoCur);
        for (size_t i = 0; i < stats.size(); ++i) DrawStat(next.options[i], true, stats[i], 0);
        return;
    }
    DrawSkill(cur, 0, 0);
    DrawNameLine(next, nullptr);
    DrawSkill(next, 0, 0);
    for (const auto& row : next.options) DrawStat(row, false, 0, 0);
}

// Either hero may be null here, so raw pointers are passed for the comparison. The function reads
// the current choice and m_requestPending, so callers change those first and call it afterwards.
void HeroEquipWindow::UpdateButtons() {
    auto* view = m_view.Get();
    if (!view) return;
    // A post is never emptied from here: no Unequip.
    auto shown = EquipButtonsByUid(m_heroInfoNext.get(), m_heroInfoCur.get());
    shown.unequip = false;
    ShowEquipButtons(view->m_deploy.Get(), view->m_switch.Get(), view->m_unequip.Get(), shown, m_requestPending);
    // A hero who commands a fleet moves only by Switch, into a fleet that has a commander.
    if (auto* button = view->m_deploy.Get(); button && shown.deploy)
        button->SetInteractableButton(!m_requestPending && !PlayerHeroInfoDto(m_heroInfoNext).IsAssginFleet());
}

// ---- Actions ----

void HeroEquipWindow::OnClick_Deploy() {
    SfxManager::Play(SfxKind::result_deploy_common);
    if (m_requestPending) return;
    if (!m_heroInfoNext) {
        ToastTerm("toast_not_selected", true);
        return;
    }
    if (m_sceneKind == SceneKind::Island) Request_Hero_Assign_To_Island(m_heroInfoNext->uid, &HeroEquipWindow::onDeployed);
    else Request_Hero_Assign_To_Fleet(m_heroInfoNext->uid, &HeroEquipWindow::onDeployed);
}

void HeroEquipWindow::OnClick_Switch() {
    SfxManager::Play(SfxKind::result_deploy_common);
    if (m_requestPending) return;
    if (!m_heroInfoNext) {
        ToastTerm("toast_not_selected_c", true);
        return;
    }
    if (m_sceneKind == SceneKind::Island) {
        Request_Hero_Assign_To_Island(m_heroInfoNext->uid, &HeroEquipWindow::onSwitched);
        return;
    }
    // The confirmation compares two heroes, so a fleet switch needs a holder as well as a choice.
    // An island switch has been sent above without asking.
    if (!m_heroInfoCur) {
        ToastTerm("toast_no_hero_info", true);
        return;
    }
    auto* confirm = ConfirmWindow();
    if (!confirm) return;
    confirm->SetInfo(m_heroInfoCur, m_heroInfoNext);
    engine::Ref<HeroEquipWindow> self(this);
    // The uid is copied because the choice may change or be cleared while the confirmation is
    // open. The confirmation can also outlive this window, hence the tested reference.
    confirm->OnOk([self, heroId = m_heroInfoNext->uid] {
        if (auto* me = self.Get()) me->Request_Hero_Assign_To_Fleet(heroId, &HeroEquipWindow::onSwitched);
    });
    confirm->Show({}, true);
}

void HeroEquipWindow::OnClick_Cancel() { Close({}, true); }

void HeroEquipWindow::OnClick_Sort() {
    SfxManager::Play(SfxKind::ui_btn_common);
    // The settings are not loaded into the toggles, but the popup shows the hero keys and grades: it was
    // built empty, and only a controller lays it out.
    if (m_sortPopupHero) m_sortPopupHero->LayOut();
    if (auto* popup = m_sortPopup.Get()) popup->Show();
}

// Creates the confirmation on first need and returns the same one while it exists. A null result
// means it could not be made, and OnClick_Switch then sends nothing.
Fleet::FleetHeroConfirmWindow* HeroEquipWindow::ConfirmWindow() {
    if (auto* confirm = m_fleetHeroEquipConfirm.Get()) return confirm;
    // Beside the window rather than on it, so it still closes with its animation once this window has gone.
    auto* parent = transform().parent() ? &transform().parent()->gameObject() : &gameObject();
    auto* go = engine::AssetSystem::Get().Instantiate(Fleet::FleetHeroConfirmWindow::kPrefabAddress, parent);
    m_fleetHeroEquipConfirm = go ? go->GetComponent<Fleet::FleetHeroConfirmWindow>() : nullptr;
    if (auto* confirm = m_fleetHeroEquipConfirm.Get()) {
        confirm->Init();
    } else {
        s_log.Warn("no {} to confirm the change of commander", Fleet::FleetHeroConfirmWindow::kPrefabAddress);
        // An object without the expected component is of no use, so it is destroyed rather than
        // left in the scene.
        if (go) engine::Destroy(go);
    }
    return m_fleetHeroEquipConfirm.Get();
}

// The callback is stored before Close because the close sequence runs it at its end. It is copied,
// so onDeployed or onSwitched remains set on the window.
void HeroEquipWindow::CloseAssigned(Action HeroEquipWindow::*onSucceeded) {
    // The opener's callback for this action, run once the window has closed.
    m_selectedOnClicked = this->*onSucceeded;
    Close({}, true);
}

void HeroEquipWindow::Request_Hero_Assign_To_Fleet(std::int64_t heroId, Action HeroEquipWindow::*onSucceeded) {
    // Checked here as well as in the click handlers, because the confirmation's OK arrives later,
    // when another request may be under way.
    if (m_requestPending) return;
    // The id is copied so that the reply is applied to the fleet that was asked for, even if
    // FleetUId changes in the meantime.
    const std::int64_t fleetId = FleetUId;
    SendHeroAssignment<HeroEquipWindow>(
        *this, &HeroEquipWindow::m_requestPending,
        std::make_shared<Network::HttpAction_Hero_AssignToFleet>(engine::Ref<engine::Behaviour>(this), fleetId, heroId),
        [fleetId, onSucceeded](HeroEquipWindow& me, const Network::HttpResponse& response) {
            engine::Ref<HeroEquipWindow> self(&me);
            HeroAssignReply::AfterFleet(fleetId, response, [self] {
                // This callback may come when the window is gone or already hidden, so both are
                // checked before closing.
                if (auto* window = self.Get(); window && window->IsShow()) window->Close({}, true);
            });
            me.CloseAssigned(onSucceeded);
        },
        RefusedClosing("error063"));
    // Redraws the buttons with the pending flag that was just handed to the request.
    UpdateButtons();
}

// Works like the fleet request with the island's id and its own refusal text. AfterIsland needs
// neither the response nor a callback, so the window closes straight after it.
void HeroEquipWindow::Request_Hero_Assign_To_Island(std::int64_t heroId, Action HeroEquipWindow::*onSucceeded) {
    if (m_requestPending) return;
    const std::int64_t islandId = IslandUId;
    SendHeroAssignment<HeroEquipWindow>(
        *this, &HeroEquipWindow::m_requestPending,
        std::make_shared<Network::HttpAction_Hero_AssignToIsland>(engine::Ref<engine::Behaviour>(this), islandId, heroId),
        [islandId, onSucceeded](HeroEquipWindow& me, const Network::HttpResponse&) {
            HeroAssignReply::AfterIsland(islandId);
            me.CloseAssigned(onSucceeded);
        },
        RefusedClosing("error045"));
    UpdateButtons();
}

} // namespace Norvik::Hero

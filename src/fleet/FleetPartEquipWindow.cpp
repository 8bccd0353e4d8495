/*
 * Builds and runs the part popup: its panels, its list cells and the choice that ends it. SetData
 * comes before Show, because Show reads the slot's kind and the list it left. PrepareList puts the
 * current part first and takes the front entry as the choice; FillCells, UpdatePanels and
 * UpdateButtons then draw that state. A tap on a cell goes up to the window, which moves the mark
 * and redraws. The equip buttons lead through Equip to the design record or to a request, and
 * Close runs the chosen callback once the popup has closed.
 */
#include "fleet/FleetPartEquipWindow.h"

#include "ui/LabelPlate.h"
#include "fleet/FleetInfoWindowWidgets.h"
#include "fleet/FleetOwnWindow.h"
#include "fleet/FleetPartEquipUtil.h"
#include "fleet/FleetPartRow.h"

#include "core/HelperNumber.h"
#include "core/ResourceAtlas.h"
#include "core/SfxKind.h"
#include "data/ShipTables.h"
#include "hero/HeroSceneWidgets.h"
#include "lobby/LobbyWidgets.h"
#include "player/PlayerFleet.h"
#include "player/PlayerSelect.h"
#include "popups/SortPopupControls.h"
#include "popups/ScrollContent.h"
#include "ui/ListCells.h"
#include "ui/UIButtonOne.h"
#include "ui/UIFader.h"
#include "ui/UISound.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Norvik::Fleet {

using namespace Lobby::widgets;
using Popups::widgets::MakeWindowRoot;
using widgets::SetOptionalLabel;
using Player::PlayerSelect;

namespace {

const engine::Log s_log("fleet");

// One side length serves the built cell and the list grid's cellSize, so the cell's children, laid
// out for this size, fit what the grid gives it.
constexpr float kCellSize = 130;
constexpr float kPanelWidth = 460;


// A level of 0 or below gives an empty text. UpdateInfo relies on this when it passes 0 for a cell
// without a part.
std::string LevelText(int level) { return level > 0 ? HelperNumber::ToLevel(level) : std::string(); }

// Creates the objects and hands back references to them; the caller must keep the result in the
// view, as FillPanel reaches the labels through it. `x` is relative to `parent`: 0 inside the
// before panel, which has its own offset, and 690 directly in the top panel.
FleetPartEquipWindowView::PartPanel BuildPanel(engine::Scene& scene, engine::GameObject* parent, const char* name, float x) {
    FleetPartEquipWindowView::PartPanel panel;
    auto& root = MakeRect(scene, name, parent, {x, 40, kPanelWidth, 560});
    root.AddComponent<engine::Image>().SetColor({0.1f, 0.13f, 0.2f, 1});
    auto& title = MakeLabel(scene, "Name", &root, {0, 235, kPanelWidth - 20, 50});
    title.SetColor(engine::Color::White());
    panel.name = &title;
    auto& level = MakeLabel(scene, "Level", &root, {0, 185, kPanelWidth - 20, 40});
    level.SetColor({1, 0.85f, 0.5f, 1});
    panel.level = &level;
    auto& options = MakeRect(scene, "Options", &root, {0, -20, kPanelWidth - 20, 320});
    panel.optionsRoot = &options;
    for (int i = 0; i < 4; ++i) {
        // The lines sit at y 120, 40, -40 and -120. With a height of 64, the step of 80 leaves 16
        // between neighbours and keeps all four inside the 320 high root.
        auto& line = MakeRect(scene, "Option", &options, {0, 120.0f - 80.0f * static_cast<float>(i), kPanelWidth - 40, 64});
        auto& option = panel.options[static_cast<size_t>(i)];
        option.root = &line;
        option.icon = &MakeImage(scene, "Icon", &line, {-180, 0, 48, 48});
        auto& t = MakeLabel(scene, "Title", &line, {-40, 0, 220, 50});
        t.SetColor(engine::Color::White());
        option.title = &t;
        auto& d = MakeLabel(scene, "Desc", &line, {140, 0, 120, 50});
        d.SetColor(engine::Color::White());
        option.desc = &d;
    }
    // The note takes the same rectangle as the option lines, so one of the two roots has to be
    // off; FillPanel switches them as a pair.
    auto& note = MakeRect(scene, "Note", &root, {0, -20, kPanelWidth - 20, 320});
    panel.noteRoot = &note;
    auto& desc = MakeLabel(scene, "NoteDesc", &note, {0, 0, kPanelWidth - 40, 300});
    desc.SetColor(engine::Color::White());
    panel.noteDesc = &desc;
    return panel;
}

// The four weapon lines of a panel, from the weapon row; hidden and blank without one.
void WriteWeaponLines(const FleetPartEquipWindowView::PartPanel& panel, const WeaponInfo* weapon) {
    struct Line {
        int icon;
        const char* term;
        int value;
    };
    // The table is built before the loop looks at `weapon`, so each value needs its own null
    // check. The order here is the order on screen.
    const Line lines[] = {{1, "info_ship_attack", weapon ? WeaponDataTableDto(*weapon).GetAttack() : 0},
                          {6, "info_ship_accuracy", weapon ? weapon->acc : 0},
                          {5, "info_ship_range", weapon ? weapon->range : 0},
                          {7, "info_ship_reload", weapon ? weapon->time : 0}};
    // The loop counts the panel's lines but also indexes the table, so the table must have at
    // least as many entries as `options`, now four each. A longer `options` array needs new rows
    // above.
    for (size_t i = 0; i < panel.options.size(); ++i) {
        if (weapon) panel.options[i].Set(true, lines[i].icon, Term(lines[i].term), engine::text::Format("{0}", lines[i].value));
        else panel.options[i].Set(false, 0, {}, {});
    }
}

// A panel filled from a part's row: the stat lines for a weapon, the description for the other kinds.
void FillPanel(const FleetPartEquipWindowView::PartPanel& panel, const FleetPartRow& row) {
    SetOptionalLabel(panel.name, row.name);
    SetOptionalLabel(panel.level, LevelText(row.level));
    const bool weapon = row.kind == FleetPartKind::Weapon;
    widgets::SetActive(panel.optionsRoot, weapon);
    widgets::SetActive(panel.noteRoot, !weapon);
    // The side that is switched off keeps its former content; it is rewritten when a part of that
    // kind is shown again.
    if (weapon) WriteWeaponLines(panel, row.weapon);
    else SetOptionalLabel(panel.noteDesc, row.desc);
}

} // namespace

// ---- View ----

void FleetPartEquipWindowView::OptionData::Set(bool visible, int iconNumber, const std::string& titleText, const std::string& descText) const {
    if (auto* image = icon.Get()) {
        auto* atlas = ResourceAtlas::Instance();
        // The number is padded to three digits, so 6 asks for "icon_stat_006". With 0, or while no
        // atlas exists, the result is empty and an icon from an earlier part does not stay behind.
        const auto sprite = iconNumber > 0 && atlas ? atlas->GetCommon(engine::text::Format("icon_stat_{0:D3}", iconNumber)) : std::nullopt;
        widgets::SetSprite(image, sprite);
    }
    SetOptionalLabel(title, titleText);
    SetOptionalLabel(desc, descText);
    widgets::SetActive(root, visible);
}

void FleetPartEquipWindowView::Start() {
    LabelEquipButtons(m_btnDeployOne.Get(), m_btnSwitchOne.Get(), m_btnUnEquipOne.Get(), m_sortButton.Get(), "button_equip");
}

void FleetPartEquipOneView::Start() { SetText(m_equipText.Get(), Term("info_equipped")); }

// ---- Cell ----

engine::GameObject& FleetPartEquipOne::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& go = MakeRect(scene, "FleetPartEquipOne", parent, {0, 0, kCellSize, kCellSize});
    auto& view = go.AddComponent<FleetPartEquipOneView>();
    view.m_background = &go.AddComponent<engine::Image>();
    view.m_background->SetColor({0.16f, 0.2f, 0.3f, 1});
    view.m_button = &go.AddComponent<engine::Button>();
    auto& selected = MakeImage(scene, "Selected", &go, {0, 0, kCellSize, kCellSize});
    selected.SetColor({1, 0.85f, 0.3f, 0.45f});
    view.m_selectedImage = &selected.gameObject();
    view.m_partIcon = &MakeImage(scene, "PartIcon", &go, {0, 8, 96, 96});
    view.m_gradeIcon = &MakeImage(scene, "Grade", &go, {-44, 44, 36, 36});
    // On a dark plate: the level stands over the foot of the part's picture.
    MakeImage(scene, "LevelPlate", &go, {0, -48, kCellSize - 10, 30}).SetColor(kLabelPlate);
    auto& level = MakeLabel(scene, "Level", &go, {0, -48, kCellSize - 10, 30});
    level.SetFontSize(22);
    level.SetColor(engine::Color::White());
    view.m_levelLabel = &level;
    auto& assign = MakeRect(scene, "AssignRoot", &go, {0, 44, kCellSize, 36});
    assign.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.6f});
    view.m_equipText = &MakeLabel(scene, "EquipText", &assign, {0, 0, kCellSize, 36});
    view.m_equipText->SetFontSize(22);
    view.m_equipText->SetColor(engine::Color::White());
    view.m_assignRoot = &assign;
    // The plate with the equipped text and the selected frame both start hidden; SetSelected turns
    // the frame on for the marked cell.
    assign.SetActive(false);
    selected.gameObject().SetActive(false);
    auto& one = go.AddComponent<FleetPartEquipOne>();
    // UpdateInfo, SetSelected and GetButton all reach the widgets through this reference, so it
    // must be set before a part is given to the cell.
    one.m_view = &view;
    return go;
}

void FleetPartEquipOne::Start() {
    OnClick(GetButton(), *this, [this] { OnClick_Selected(); });
}

engine::Button* FleetPartEquipOne::GetButton() const { return widgets::WidgetOf(m_view.Get(), &FleetPartEquipOneView::m_button); }

void FleetPartEquipOne::OnClick_Selected() {
    // The cell holds no pointer to its window and looks up the hierarchy at each tap. Cells
    // instantiated under the list content therefore need no wiring, and a tap on one outside such
    // a window does nothing.
    if (auto* window = GetComponentInParent<FleetPartEquipWindow>()) window->OnClick_One(this);
}

void FleetPartEquipOne::SetInfo(InfoPtr info) {
    BaseOneInfo::SetInfo(std::move(info));
    // `info` was moved into the base call, so the redraw has to read the stored member.
    UpdateInfo(m_info);
}

void FleetPartEquipOne::Clear() {
    // Cells are reused for other parts, so the frame goes off together with the part; otherwise
    // the next part in this cell would look selected.
    SetSelected(false);
    SetInfo(nullptr);
}

void FleetPartEquipOne::SetSelected(bool value, bool ani) {
    BaseOneInfo::SetSelected(value, ani);
    if (auto* view = m_view.Get()) widgets::SetActive(view->m_selectedImage, value);
}

void FleetPartEquipOne::UpdateInfo(const InfoPtr& part) {
    auto* view = m_view.Get();
    if (!view) return;
    // A null part is a valid input and draws an empty cell: no picture, no grade and, through
    // level 0, no level text.
    const auto sprite = part ? Player::PlayerFleetPartInfoDto(part).GetSprite() : std::nullopt;
    const auto grade = part ? Player::PlayerFleetPartInfoDto(part).GetSpriteGrade() : std::nullopt;
    // The pictures keep the cell's layout sizes.
    widgets::SetSprite(view->m_partIcon.Get(), sprite);
    widgets::SetSprite(view->m_gradeIcon.Get(), grade);
    const auto level = part ? std::get<2>(Player::PlayerFleetPartInfoDto(part).GetData()) : 0;
    SetOptionalLabel(view->m_levelLabel, LevelText(level));
}

// ---- Window ----

engine::GameObject& FleetPartEquipWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& root = MakeWindowRoot(scene, "FleetPartEquipWindow", parent);
    auto& window = root.AddComponent<FleetPartEquipWindow>();
    auto& view = root.AddComponent<FleetPartEquipWindowView>();
    window.m_view = &view;

    // The list on the left, the before panel, a clear column where the design panel's slot stays while
    // it is lifted above the dim, then the after panel.
    auto& top = MakeRect(scene, "TopPanel", &root, {0, 0, 1860, 860});
    top.AddComponent<engine::Image>().SetColor({0.05f, 0.07f, 0.12f, 0.95f});
    view.m_topPanel = &top;
    auto& sortRoot = MakeRect(scene, "SortRoot", &top, {-600, 385, 620, 64});
    window.m_sortRoot = &sortRoot;
    auto& sort = MakeButton(scene, "BtnSort", &sortRoot, {190, 0, 220, 60});
    view.m_sortButton = &sort;
    view.m_sortBtnLabel = sort.Label();

    auto& viewport = MakeRect(scene, "Viewport", &top, {-600, -20, 620, 720});
    viewport.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.25f});
    auto& scroll = viewport.AddComponent<engine::ScrollRect>();
    auto& content = Popups::widgets::MakeScrollContent(scene, viewport, scroll);
    auto& grid = content.AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {kCellSize, kCellSize};
    grid.spacing = {18, 18};
    grid.padding = {20, 20, 20, 20};
    grid.constraint = engine::GridConstraintKind::FixedColumnCount;
    // Four columns take 4 x 130 for the cells, 3 x 18 for the gaps and 2 x 20 for the padding, 614
    // in all, which fits the viewport's width of 620. A larger cell or another column needs a
    // wider viewport.
    grid.constraintCount = 4;
    Popups::widgets::FitScrollContent(content, scroll);
    window.m_scrollRect = &scroll;

    auto& before = MakeRect(scene, "BeforePanel", &top, {-40, 0, kPanelWidth, 860});
    view.m_beforePanel = &before;
    view.m_cur = BuildPanel(scene, &before, "Current", 0);
    view.m_next = BuildPanel(scene, &top, "Next", 690);
    view.m_btnUnEquipOne = &MakeButton(scene, "BtnUnEquip", &top, {-40, -330, 260, 80});
    view.m_btnDeployOne = &MakeButton(scene, "BtnDeploy", &top, {690, -330, 260, 80});
    // Deploy and Switch share one place. That works because ButtonsFor shows at most one of them.
    view.m_btnSwitchOne = &MakeButton(scene, "BtnSwitch", &top, {690, -330, 260, 80});

    // Last, so the lifted slot draws over everything else of the popup.
    auto& slot = MakeRect(scene, "EquippedSlot", &root, {335, 200, 210, 320});
    // The slot covers x 230 to 440, between the before panel's right edge at 190 and the after
    // panel's left edge at 460. Moving either panel means checking this gap again.
    window.m_equippedSlot = slot.rectTransform();
    // A fade, so the lifted slot keeps its place while the popup appears.
    root.AddComponent<UIFader>(0.2f);
    root.SetActive(false);
    return root;
}

FleetPartEquipWindow::FleetPartEquipWindow() = default;
// Defined here because the header only declares SortPopupWeaponEquip, and the unique_ptr needs the
// complete type to delete it.
FleetPartEquipWindow::~FleetPartEquipWindow() = default;

// The result is in the order deploy, switch, unequip. With current part 7 and choice 12, Switch
// shows; with choice 7, Unequip shows for a device and no button for the other kinds; with an
// empty slot and a choice, Deploy shows. Unequip is thus limited to device slots.
FleetPartEquipWindow::ButtonState FleetPartEquipWindow::ButtonsFor(FleetPartKind kind, const Player::PlayerFleetPartInfo* next,
                                                                   const Player::PlayerFleetPartInfo* cur) {
    const bool device = kind == FleetPartKind::Device;
    if (!next) return {false, false, device && cur};
    if (cur) return {false, next->id != cur->id, device && next->id == cur->id};
    return {true, false, false};
}

void FleetPartEquipWindow::Start() {
    auto* view = m_view.Get();
    if (!view) return;
    OnClick(view->m_btnDeployOne.Get(), *this, [this] { OnClick_Deploy(); });
    OnClick(view->m_btnSwitchOne.Get(), *this, [this] { OnClick_Switch(); });
    OnClick(view->m_btnUnEquipOne.Get(), *this, [this] { OnClick_UnEquip(); });
    OnClick(view->m_sortButton.Get(), *this, [this] { OnClick_Sort(); });
}

void FleetPartEquipWindow::OnEnable() {
    engine::Ref<FleetPartEquipWindow> self(this);
    m_sortFollower.Follow(m_sortPopup.Get(), [self] {
        // The sort popup is shared, so its changes can arrive while another kind of part is
        // listed. Without the kind check they would replace that list with weapons.
        auto* me = self.Get();
        if (me && me->m_partKind == FleetPartKind::Weapon) me->ReloadWeapons();
    });
}

void FleetPartEquipWindow::OnDisable() {
    m_sortFollower.Stop();
    if (auto* scroll = m_scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1);
}

void FleetPartEquipWindow::Init(Action completed) {
    (void)completed;
    // A second call leaves the existing controller alone. When `m_sortPopup` is not yet set,
    // nothing is created and a later call can still do it, so the reference has to be assigned
    // first.
    if (m_sortPopupWeapon) return;
    if (auto* popup = m_sortPopup.Get()) {
        m_sortPopupWeapon = std::make_unique<Popups::SortPopupWeaponEquip>(*popup);
        m_sortPopupWeapon->Init();
    }
}

void FleetPartEquipWindow::SetData(FleetPartKind partKind, InfoPtr partInfoCur, std::vector<RxInfoPtr> rxInfoList,
                                   std::vector<int> partGroupsInOtherSlots) {
    m_partKind = partKind;
    m_partInfoCur = std::move(partInfoCur);
    m_rxInfoList = std::move(rxInfoList);
    m_partGroupsInOtherSlots = std::move(partGroupsInOtherSlots);
    PrepareList();
}

void FleetPartEquipWindow::PrepareList() {
    // Later code reads `entry->Value()` and its id without a check, so entries that are null or
    // hold no part must go before anything else.
    std::erase_if(m_rxInfoList, [](const RxInfoPtr& entry) { return !entry || !entry->Value(); });
    if (const auto& cur = m_partInfoCur) {
        const auto it = std::find_if(m_rxInfoList.begin(), m_rxInfoList.end(), [&](const RxInfoPtr& entry) {
            return entry->Value()->id == cur->id && entry->Value()->partKind == m_partKind;
        });
        // The rotation moves one entry to the front and keeps the order of the rest: A, B,
        // current, D becomes current, A, B, D. A current part that is not in the list is not
        // added.
        if (it != m_rxInfoList.end() && it != m_rxInfoList.begin()) std::rotate(m_rxInfoList.begin(), it, it + 1);
    }
    // The front entry becomes the choice: the current part when the list has it, otherwise the
    // first candidate, and null for an empty list.
    m_partInfoNext = m_rxInfoList.empty() ? nullptr : m_rxInfoList.front()->Value();
}

std::vector<FleetPartEquipOne*> FleetPartEquipWindow::ShownOnes() const {
    return ListCells<FleetPartEquipOne>(m_scrollRect.Get(), false);
}

FleetPartEquipOne* FleetPartEquipWindow::GetOneOrNull(int index) const {
    const auto ones = ShownOnes();
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // number. ReloadWeapons relies on the null for an empty list.
    return index >= 0 && static_cast<size_t>(index) < ones.size() ? ones[static_cast<size_t>(index)] : nullptr;
}

FleetPartEquipOne* FleetPartEquipWindow::FindOneById(std::int64_t id) const {
    for (auto* one : ShownOnes())
        if (one->IsEqualId(id)) return one;
    return nullptr;
}

void FleetPartEquipWindow::FillCells() {
    auto* scroll = m_scrollRect.Get();
    auto* content = scroll ? scroll->content() : nullptr;
    if (!content) return;
    // Taken before new cells are made, so the indexes below refer to the cells that were there at
    // the start. With 5 cells and 7 parts, two are instantiated; with 3 parts, cells 3 and 4 are
    // emptied and closed.
    const std::vector<FleetPartEquipOne*> cells = Hero::widgets::CellsUnder<FleetPartEquipOne>(scroll);
    for (size_t i = 0; i < m_rxInfoList.size(); ++i) {
        FleetPartEquipOne* one = i < cells.size() ? cells[i] : nullptr;
        if (!one) {
            auto* go = engine::AssetSystem::Get().Instantiate(FleetPartEquipOne::kPrefabAddress, &content->gameObject());
            one = go ? go->GetComponent<FleetPartEquipOne>() : nullptr;
        }
        // A cell that could not be created costs its own entry; the remaining parts are still
        // shown.
        if (!one) continue;
        one->SetInfo(m_rxInfoList[i]->Value());
        // A reused cell may have been closed by an earlier, shorter list, so it has to be shown
        // again.
        one->Show(false);
    }
    for (size_t i = m_rxInfoList.size(); i < cells.size(); ++i) {
        cells[i]->Clear();
        cells[i]->Close(false);
    }
}

void FleetPartEquipWindow::Show(FleetViewMode viewMode, int deviceNum, FleetViewMode fleetViewKind) {
    // Drops a callback kept from before, so that this opening ends with the callback of its own
    // choice or with none.
    m_selectedOnClicked = nullptr;
    m_viewMode = viewMode;
    m_deviceNumber = deviceNum;
    m_fleetViewKind = fleetViewKind;
    // The current part may differ from the last opening, so the before panel has to be filled
    // afresh.
    m_isNeedUpdateCur = true;
    const bool weapon = m_partKind == FleetPartKind::Weapon;
    widgets::SetActive(m_sortRoot, weapon);
    if (weapon) {
        // For weapons the sort controller, when there is one, supplies the list and replaces the
        // one given to SetData.
        ReloadWeapons();
    } else {
        FillCells();
        UpdatePanels();
        UpdateButtons();
    }
    engine::Ref<FleetPartEquipWindow> self(this);
    BaseWindow::Show(
        [self] {
            auto* me = self.Get();
            if (!me) return;
            // The choice is read when the opening completes, not when it starts, because a tap or
            // a sort change may have moved it in between.
            auto* one = me->FindOneById(me->m_partInfoNext ? me->m_partInfoNext->id : 0);
            if (!one) {
                me->SnapTo(nullptr);
                return;
            }
            // The old mark comes off first, so that two cells do not carry the frame at once.
            if (auto* marked = me->m_selectedOne.Get(); marked && marked != one) marked->SetSelected(false);
            one->SetSelected(true);
            me->m_selectedOne = one;
            me->SnapTo(one->gameObject().rectTransform());
        },
        true);
}

// Keeps the frame, `m_selectedOne` and `m_partInfoNext` in step. Null is allowed and clears the
// choice, after which UpdatePanels falls back to the current part. Callers redraw the panels and
// buttons themselves.
void FleetPartEquipWindow::Mark(FleetPartEquipOne* one) {
    if (auto* marked = m_selectedOne.Get(); marked && marked != one) marked->SetSelected(false);
    m_selectedOne = one;
    if (one) one->SetSelected(true);
    m_partInfoNext = one ? one->Info() : nullptr;
}

void FleetPartEquipWindow::ReloadWeapons() {
    // The id is kept rather than the cell, because FillCells may put another part into the same
    // cell. On opening this is normally 0, as Close forgets the mark, and the choice made by
    // PrepareList stands.
    const std::int64_t remembered = m_selectedOne.Get() ? m_selectedOne->GetId() : 0;
    if (auto* control = m_sortPopupWeapon.get()) m_rxInfoList = control->LoadRxInfoList(m_partInfoCur ? m_partInfoCur->id : 0);
    PrepareList();
    FillCells();
    if (remembered != 0) {
        auto* one = FindOneById(remembered);
        // A marked part that the new filter leaves out gives way to the first cell. If the list is
        // empty, the mark and the choice both become null.
        Mark(one ? one : GetOneOrNull(0));
    }
    UpdatePanels();
    UpdateButtons();
}

void FleetPartEquipWindow::OnClick_One(FleetPartEquipOne* one) {
    UISound::PlaySfx(static_cast<int>(SfxKind::ui_slot_common));
    // The mark must move before the two updates, since both read the choice it sets.
    Mark(one);
    UpdatePanels();
    UpdateButtons();
}

void FleetPartEquipWindow::UpdatePanels() {
    auto* view = m_view.Get();
    if (!view) return;
    // Without a choice the after panel shows the current part; with neither, the lookup runs with
    // id 0.
    const auto& shown = m_partInfoNext ? m_partInfoNext : m_partInfoCur;
    const auto row = FleetPartRow::Find(m_partKind, shown ? shown->id : 0);
    // The current part does not change while the popup is open, so its panel is filled once per
    // opening and later taps skip it. An empty slot comes through here each time to keep the panel
    // hidden.
    if (m_isNeedUpdateCur || !m_partInfoCur) {
        // The before panel shows the slot's own part, even when a better part of its group heads the list.
        const auto curRow = m_partInfoCur ? FleetPartRow::Find(m_partKind, m_partInfoCur->id) : std::nullopt;
        if (curRow) {
            FillPanel(view->m_cur, *curRow);
            widgets::SetActive(view->m_beforePanel, true);
            // Cleared only after a row was found, so a failed lookup is tried again at the next
            // update.
            m_isNeedUpdateCur = false;
        } else {
            widgets::SetActive(view->m_beforePanel, false);
        }
    }
    if (row) {
        FillPanel(view->m_next, *row);
        return;
    }
    widgets::SetActive(view->m_beforePanel, false);
    SetOptionalLabel(view->m_next.name, {});
    SetOptionalLabel(view->m_next.level, {});
    widgets::SetActive(view->m_next.optionsRoot, false);
    // The lines are blanked although their root is off, so no numbers of an earlier weapon stay in
    // them.
    if (m_partKind == FleetPartKind::Weapon) WriteWeaponLines(view->m_next, nullptr);
    widgets::SetActive(view->m_next.noteRoot, true);
    SetOptionalLabel(view->m_next.noteDesc, {});
}

void FleetPartEquipWindow::UpdateButtons() {
    auto* view = m_view.Get();
    if (!view) return;
    // No second request while one waits for its reply.
    ShowEquipButtons(view->m_btnDeployOne.Get(), view->m_btnSwitchOne.Get(), view->m_btnUnEquipOne.Get(),
                     ButtonsFor(m_partKind, m_partInfoNext.get(), m_partInfoCur.get()), m_requestPending);
}

// Deploy and Switch equip in the same way and differ only in the callback that runs after the
// close.
void FleetPartEquipWindow::OnClick_Deploy() { Choose(onDeployed); }

void FleetPartEquipWindow::OnClick_Switch() { Choose(onSwitched); }

void FleetPartEquipWindow::Choose(const Callback& callback) {
    // Part id 0 means an empty slot, so a click without a choice must stop here and not become an
    // unequip.
    if (!m_partInfoNext) return;
    Equip(m_partInfoNext->id, callback);
}

void FleetPartEquipWindow::OnClick_UnEquip() {
    UISound::PlaySfx(static_cast<int>(SfxKind::result_del_equip));
    Equip(0, onUnequipped);
}

// `m_fleetViewKind` picks the route here, while Request_Equip tests `m_viewMode`. A request
// therefore goes out only when the first is not Make and the second is Manage.
void FleetPartEquipWindow::Equip(int partId, const Callback& callback) {
    if (m_fleetViewKind == FleetViewMode::Make) {
        // The design is only written down here; the information window's make button sends it.
        if (FleetPartEquipUtil::WriteIntoSelected(partId, m_partKind, m_deviceNumber)) m_selectedOnClicked = callback;
        else s_log.Warn("no design is selected; the part goes nowhere");
        Close({}, true);
        return;
    }
    const auto fleet = PlayerSelect::Instance().Fleet.Value();
    // With no fleet selected nothing is sent, and the popup stays open.
    if (fleet) Request_Equip(fleet->uid, partId, callback);
}

void FleetPartEquipWindow::Request_Equip(std::int64_t fleetUid, int partId, const Callback& callback) {
    if (m_viewMode != FleetViewMode::Manage || m_requestPending) return;
    // Set before UpdateButtons, which passes the flag on to the buttons; the test above turns away
    // a click that still gets through.
    m_requestPending = true;
    UpdateButtons();
    engine::Ref<FleetPartEquipWindow> self(this);
    FleetPartEquipUtil::Request(
        *this, fleetUid, partId, m_partKind, m_deviceNumber,
        [self, callback] {
            auto* me = self.Get();
            if (!me) return;
            me->m_requestPending = false;
            // Request has dealt with the selection before this handler runs, so the callback, run
            // at the end of the close, comes after that update.
            me->m_selectedOnClicked = callback;
            me->Close({}, true);
        },
        [self] {
            auto* me = self.Get();
            if (!me) return;
            me->m_requestPending = false;
            // The choice is still in place after a failure, so the buttons return as they were and
            // the player can try again.
            me->UpdateButtons();
        });
}

void FleetPartEquipWindow::OnClick_Sort() {
    UISound::PlaySfx(static_cast<int>(SfxKind::ui_btn_common));
    // The new order does not come back from this call; the handler set in OnEnable reloads the
    // list.
    if (auto* control = m_sortPopupWeapon.get()) control->Show(m_partGroupsInOtherSlots);
}

void FleetPartEquipWindow::OnPointerClick(const engine::PointerEventData& eventData) {
    // The press must have landed on the window's root itself. A press on a panel or a cell reports
    // that object and leaves the popup open.
    if (IsShow() && eventData.rawPointerPress == &gameObject()) Close({}, true);
}

engine::RectTransform* FleetPartEquipWindow::GetEquipSlotPostion() { return m_equippedSlot.Get(); }

void FleetPartEquipWindow::Close(Action completed, bool ani) {
    (void)completed;
    m_partInfoCur = nullptr;
    m_partInfoNext = nullptr;
    if (auto* marked = m_selectedOne.Get()) {
        // The marked cell is emptied and closed while its reference is still held; the next
        // FillCells shows it again when the list needs it.
        marked->Clear();
        marked->Close(false);
    }
    m_selectedOne = nullptr;
    Action hook = std::exchange(onClosed, nullptr);
    // Both callbacks are taken out of their members before the close starts. Each runs once, a
    // second Close finds nothing to run, and a callback may set new ones without having them wiped
    // here.
    Callback pending = std::exchange(m_selectedOnClicked, nullptr);
    engine::Ref<FleetPartEquipWindow> self(this);
    BaseWindow::Close(
        [self, hook = std::move(hook), pending = std::move(pending)] {
            // Only the steps on the window depend on it still existing; the two callbacks run
            // either way.
            auto* me = self.Get();
            if (me) {
                if (auto* own = me->m_fleetOwnWindow.Get()) own->EquipPopupOnOff(false);
            }
            if (hook) hook();
            // The lifted slot goes back before the action's callback, so that callback finds the
            // slot in its usual place.
            if (me) me->RestoreEquippedSlot();
            if (pending) pending();
        },
        ani);
}

} // namespace Norvik::Fleet

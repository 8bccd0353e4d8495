/*
 * Fills and drives two views of the items a technology's research row lists in `compares`. In the
 * drop-down, Init reads the owner window's current technology, assigns entries to cells by
 * position and picks the first usable one. A tapped cell looks up its drop-down and hands itself
 * over, which moves the selection, the caption and the owner's comparison block before the list
 * folds. In the window, SetInfo reads the table row itself and takes the texts from the table of
 * the row's category. Both use ParseId, so they agree on which entries count, and a cell id of 0
 * marks a cell with nothing to offer.
 */
#include "science/TechnologyCompare.h"

#include "science/TechnologyUpgradeWindow.h"
#include "science/TechnologyWidgets.h"

#include "core/HelperColor.h"
#include "core/SoundPlayers.h"
#include "data/ScienceTables.h"
#include "data/ShipDeviceTable.h"
#include "data/ShipFormationTable.h"
#include "data/ShipTables.h"
#include "player/PlayerScienceInfoDto.h"
#include "player/PlayerScienceTechnology.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <charconv>

namespace Norvik::Science {

using namespace widgets;

namespace {

const engine::Log s_log("science");

// The name comes from the player's record, not from the research table, so a technology the player
// has no record of gets an empty label.
std::string NameOf(std::int64_t id) {
    auto record = Player::PlayerScienceTechnology::Instance().GetInfoOrNull(id);
    return record ? Player::PlayerScienceTechInfoDto(record).GetName() : std::string();
}

// A part's ability as its record's name and description, none without the record.
template <class Dto, class Table>
std::optional<std::tuple<std::optional<engine::Sprite>, std::string, std::string>> NameAndDescOf(const Table& table, std::int64_t id) {
    const auto* row = table.GetInfoById(id);
    if (!row) return std::nullopt;
    const Dto dto(*row);
    return std::tuple<std::optional<engine::Sprite>, std::string, std::string>{std::nullopt, dto.GetName(), dto.GetDesc()};
}

} // namespace

// ---- Drop-down cell ----

void TechnologyCompareSelectOne::Start() {
    OnClick(m_view.m_button.Get(), *this, [this] { OnClick_SelectedOne(); });
}

void TechnologyCompareSelectOne::Show() { gameObject().SetActive(true); }

// Unticks before hiding, so a cell that is shown again later starts without its check mark. The id
// and the label stay, which is why SetSelectedOne can still read the label after closing the cell.
void TechnologyCompareSelectOne::Close() {
    SetSelected(false);
    gameObject().SetActive(false);
}

void TechnologyCompareSelectOne::SetSelected(bool value) {
    if (auto* check = m_view.m_checked.Get()) check->gameObject().SetActive(value);
}

std::string TechnologyCompareSelectOne::Label() const {
    auto* label = m_view.m_label.Get();
    return label ? label->text() : std::string();
}

void TechnologyCompareSelectOne::SetLabel(const std::string& text) { SetText(m_view.m_label.Get(), text); }

// Cells are built as children of the drop-down's own object, so a search through the parents
// reaches it and the cell needs no reference back.
void TechnologyCompareSelectOne::OnClick_SelectedOne() {
    if (auto* select = GetComponentInParent<TechnologyCompareSelect>()) select->SetSelectedOne(*this);
}

// ---- Drop-down ----

TechnologyCompareSelect& TechnologyCompareSelect::Build(engine::Scene& scene, engine::GameObject* parent, engine::Rect r) {
    auto& go = MakeRect(scene, "CompareSelect", parent, r);
    auto& select = go.AddComponent<TechnologyCompareSelect>();
    go.AddComponent<engine::Image>().SetColor(HelperColor::Make("#2C3A50", 1.0f));
    select.m_view.m_button = &go.AddComponent<engine::Button>();
    select.m_view.m_label = &Caption(scene, "Label", &go, {-20, 0, r.width - 60, r.height});
    select.m_view.m_icon = &MakeImage(scene, "Icon", &go, {r.width / 2 - 25, 0, 30, 30});
    SetFrameSprite(select.m_view.m_icon.Get(), Common("icon_arrow_down"));
    select.m_view.m_icon->SetRaycastTarget(false);
    auto& panel = MakeRect(scene, "Panel", &go, {0, -r.height / 2 - r.height * kCells / 2, r.width, r.height * kCells});
    panel.AddComponent<engine::Image>().SetColor(HelperColor::Make("#1E2838", 1.0f));
    panel.SetActive(false);
    select.m_view.m_panel = &panel;
    // Cells hang below the button in steps of its height. With a height of 60 they are centred at
    // -60, -120 and -180 and cover -30 to -210, the same span as the panel, which is 180 high
    // around -120. They are siblings of the panel, not its children, so hiding the panel leaves
    // them on screen and folding has to hide both.
    for (int i = 0; i < kCells; ++i) {
        auto& cellGo = MakeRect(scene, "One", &go, {0, -r.height * static_cast<float>(i + 1), r.width, r.height});
        cellGo.AddComponent<engine::Image>().SetColor(HelperColor::Make("#34445E", 1.0f));
        auto& one = cellGo.AddComponent<TechnologyCompareSelectOne>();
        one.m_view.m_button = &cellGo.AddComponent<engine::Button>();
        // A cell of the drop-down is a button of its own: its name is its caption, at a tab's size so that a long
        // technology name keeps to one line.
        one.m_view.m_label = &Caption(scene, "Label", &cellGo, {0, 0, r.width - 60, r.height}, Popups::widgets::kTabSize);
        auto& check = MakeImage(scene, "Checked", &cellGo, {-r.width / 2 + 24, 0, 28, 28});
        SetFrameSprite(&check, Common("mark_check"));
        check.SetRaycastTarget(false);
        check.gameObject().SetActive(false);
        one.m_view.m_checked = &check;
        cellGo.SetActive(false);
        select.m_oneArray.emplace_back(&one);
    }
    return select;
}

void TechnologyCompareSelect::Start() {
    OnClick(m_view.m_button.Get(), *this, [this] { OnClick_CompareSelect(); });
}

// The whole entry has to be consumed: "2136" gives 2136, while "21a" stops at the letter and gives
// none. from_chars skips no blanks and takes no plus sign, so " 21" and "+21" give none too, and
// so does a number too large for 64 bits.
std::optional<std::int64_t> TechnologyCompareSelect::ParseId(const std::string& entry) {
    std::int64_t id = 0;
    const auto* end = entry.data() + entry.size();
    const auto [ptr, ec] = std::from_chars(entry.data(), end, id);
    if (entry.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return id;
}

// {"2115", "", ""} gives true and {"2115", "", "2136"} gives false. The first entry is not looked
// at, so an empty list gives true as well.
bool TechnologyCompareSelect::IsOnlyOneComparesItem(const std::vector<std::string>& entries) {
    for (std::size_t i = 1; i < entries.size(); ++i)
        if (!entries[i].empty()) return false;
    return true;
}

// Needs the owner window to hold its technology already and does nothing without one. Entries
// beyond the number of cells are ignored. The listed cells other than the selected one are left
// showing; Show or Fold hides them.
void TechnologyCompareSelect::Init() {
    auto* window = m_techUpgardeWindow.Get();
    if (!window || !window->TechInfoCur) return;
    const auto entries = Player::PlayerScienceTechInfoDto(window->TechInfoCur).GetCompares();
    if (!entries) return;
    if (auto* icon = m_view.m_icon.Get()) icon->gameObject().SetActive(!IsOnlyOneComparesItem(*entries));
    TechnologyCompareSelectOne* firstListed = nullptr;
    for (std::size_t i = 0; i < entries->size() && i < m_oneArray.size(); ++i) {
        auto* one = m_oneArray[i].Get();
        if (!one) continue;
        const auto id = ParseId((*entries)[i]);
        if (!id) {
            // A gap, or an entry that is no number (a content error): the cell stays out of the list.
            if (!(*entries)[i].empty()) s_log.Warn("compare entry \"{}\" of technology {} is not a number", (*entries)[i], window->TechInfoCur->item_id);
            // Id 0 makes OnClick_CompareSelect pass this cell over, and it also wipes an id left
            // by the technology shown before.
            one->id = 0;
            continue;
        }
        // The first entry fills the comparison block at once, so the block has content before the
        // player picks anything.
        if (i == 0) window->UpdateViewCompare(*id);
        one->Show();
        one->id = *id;
        one->SetLabel(NameOf(*id));
        if (!firstListed) firstListed = one;
    }
    // The first listed cell becomes the selection without a tap, so neither the sound nor
    // onValueChanged fires. With {"2115", "", "2136"} the caption takes the name of 2115, its cell
    // is hidden because the caption already stands for it, and the cell of 2136 remains as the
    // alternative.
    if (firstListed) {
        SetText(m_view.m_label.Get(), firstListed->Label());
        firstListed->Close();
        m_selectedOne = firstListed;
        m_selectedId = firstListed->id;
    }
}

// Brings the drop-down up folded. Ids, labels and the selection are untouched, so what Init filled
// in is still there for the first tap.
void TechnologyCompareSelect::Show() {
    gameObject().SetActive(true);
    m_isOpened = false;
    SetActive(m_view.m_panel, false);
    VisibleOneArray(false);
}

void TechnologyCompareSelect::Close() { gameObject().SetActive(false); }

void TechnologyCompareSelect::VisibleOneArray(bool visible) {
    for (const auto& cell : m_oneArray) {
        auto* one = cell.Get();
        if (!one) continue;
        if (visible) one->Show();
        else one->Close();
    }
}

void TechnologyCompareSelect::OnClick_CompareSelect() {
    SfxManager::Play(SfxKind::ui_slot_common);
    m_isOpened = !m_isOpened;
    auto* selected = m_selectedOne.Get();
    if (!m_isOpened) {
        if (selected) selected->SetSelected(false);
        VisibleOneArray(false);
        SetActive(m_view.m_panel, false);
        return;
    }
    if (selected) selected->SetSelected(true);
    // Offers the cells that hold an id, apart from the one already chosen. With ids 11, 12 and 0
    // and 11 selected, just the cell of 12 appears. The test is by id, so a second cell listing
    // the selected id stays hidden too.
    for (const auto& cell : m_oneArray) {
        auto* one = cell.Get();
        if (one && one->id != 0 && (!selected || one->id != selected->id)) one->Show();
    }
    SetActive(m_view.m_panel, true);
}

// The selection is stored before onValueChanged runs, so a listener that calls GetSelectedId gets
// the new id. The owner's block is refreshed after the listener, and Fold comes last to hide the
// cells that were not picked.
void TechnologyCompareSelect::SetSelectedOne(TechnologyCompareSelectOne& one) {
    SfxManager::Play(SfxKind::ui_slot_common);
    if (auto* previous = m_selectedOne.Get()) previous->SetSelected(false);
    m_selectedOne = &one;
    m_selectedId = one.id;
    one.SetSelected(true);
    if (onValueChanged) onValueChanged(one.id);
    one.Close();
    SetText(m_view.m_label.Get(), one.Label());
    if (auto* window = m_techUpgardeWindow.Get()) window->UpdateViewCompare(one.id);
    Fold();
}

// Folds without a sound, so it can follow SetSelectedOne, which has already played one.
void TechnologyCompareSelect::Fold() {
    m_isOpened = false;
    VisibleOneArray(false);
    SetActive(m_view.m_panel, false);
    if (auto* selected = m_selectedOne.Get()) selected->SetSelected(false);
}

void TechnologyCompareSelect::OnClick_Close() {
    if (m_isOpened) Fold();
}

// Before anything is selected the first cell's id stands in; 0 means there is no cell or the first
// one is empty.
std::int64_t TechnologyCompareSelect::GetSelectedId() const {
    if (auto* selected = m_selectedOne.Get()) return selected->id;
    auto* first = m_oneArray.empty() ? nullptr : m_oneArray.front().Get();
    return first ? first->id : 0;
}

// ---- Comparison window ----

engine::GameObject& TechnologyCompareWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& root = MakeWindowRoot(scene, "TechnologyCompareWindow", parent);
    auto& view = root.AddComponent<TechnologyCompareWindowView>();
    auto& panel = MakeRect(scene, "Panel", &root, {0, 0, 1000, 760});
    panel.AddComponent<engine::Image>().SetColor({0.10f, 0.12f, 0.18f, 0.98f});
    // Rows are 136 high and 150 apart, centred at 270, 120, -30 and -180. The last one ends at
    // -248, which leaves room for the close button, whose upper edge is at -282. A larger kRows
    // would run into the button.
    for (int i = 0; i < kRows; ++i) {
        auto& rowGo = MakeRect(scene, "Row", &panel, {0, 270 - 150.0f * static_cast<float>(i), 920, 136});
        rowGo.AddComponent<engine::Image>().SetColor({1, 1, 1, 0.06f});
        auto& row = rowGo.AddComponent<TechnologyCompareRow>();
        row.m_root = &rowGo;
        row.m_icon = &MakeImage(scene, "Icon", &rowGo, {-390, 0, 110, 110});
        row.m_mainNote = &Caption(scene, "MainNote", &rowGo, {-60, 0, 420, 130});
        row.m_subNote = &Caption(scene, "SubNote", &rowGo, {290, 0, 260, 130});
        view.m_rowArray.emplace_back(&row);
    }
    auto& close = MakeButton(scene, "BtnClose", &panel, {0, -320, 300, 76});
    view.m_closeButton = close.Button();
    view.m_closeButtonTitle = close.Label();
    auto& window = root.AddComponent<TechnologyCompareWindow>();
    window.m_view = &view;
    return root;
}

void TechnologyCompareWindow::Start() {
    auto* view = m_view.Get();
    if (!view) return;
    SetText(view->m_closeButtonTitle.Get(), Term("button_close"));
    OnClick(view->m_closeButton.Get(), *this, [this] { OnClick_Close(); });
}

std::tuple<std::optional<engine::Sprite>, std::string, std::string> TechnologyCompareWindow::MakeAbility(int category, std::int64_t id) {
    switch (category) {
    case 1:
        if (const auto* ship = ShipDataTable::Instance().GetInfoById(id)) return {std::nullopt, ship->GetMainAbilityString(), ship->GetSubAbilityString(std::nullopt)};
        break;
    case 2:
        if (const auto* weapon = WeaponDataTable::Instance().GetInfoById(id)) return {std::nullopt, weapon->GetMainAbilityString(), weapon->GetSubAbilityString()};
        break;
    case 3:
        if (auto ability = NameAndDescOf<ShipEngineTableDto>(ShipEngineTable::Instance(), id)) return *ability;
        break;
    case 4:
        if (auto ability = NameAndDescOf<ShipArmorInfoDto>(ShipArmorTable::Instance(), id)) return *ability;
        break;
    case 5:
        if (auto ability = NameAndDescOf<ShipDeviceTableDto>(ShipDeviceTable::Instance(), id)) return *ability;
        break;
    case 6:
        if (const auto* formation = ShipFormationTable::Instance().GetInfoById(id)) {
            const ShipFormationTableDto dto(formation);
            return {std::nullopt, dto.GetName(), dto.GetDesc1() + "  " + dto.GetDesc2()};
        }
        break;
    default: break;
    }
    // Reached for a category outside 1 to 6 and for an id its table does not have. The caller then
    // gets empty texts instead of an error.
    return {std::nullopt, {}, {}};
}

void TechnologyCompareWindow::SetInfo(int techId) {
    auto* view = m_view.Get();
    if (!view) return;
    const auto* row = TechResearchTable::Instance().GetInfoById(techId);
    std::vector<std::int64_t> ids;
    if (row && row->compares) {
        for (const auto& entry : row->compares->data) {
            // Gaps are dropped here, so the rows fill from the top: {"11", "", "13"} puts 13 in
            // the second row. The drop-down differs, as its cells keep the position of their
            // entry.
            if (const auto id = TechnologyCompareSelect::ParseId(entry)) {
                ids.push_back(*id);
            } else if (!entry.empty()) {
                s_log.Warn("compare entry \"{}\" of technology {} is not a number", entry, techId);
            }
        }
    }
    // The last decimal digit of the type picks the table: type 23 gives 3, the engines. Without a
    // row the category is 0, which MakeAbility answers with empty texts.
    const int category = row ? row->type % 10 : 0;
    for (std::size_t i = 0; i < view->m_rowArray.size(); ++i) {
        auto* widget = view->m_rowArray[i].Get();
        if (!widget) continue;
        std::optional<engine::Sprite> icon;
        std::string main, sub;
        if (i < ids.size()) std::tie(icon, main, sub) = MakeAbility(category, ids[i]);
        SetSprite(widget->m_icon.Get(), icon);
        if (auto* image = widget->m_icon.Get()) image->gameObject().SetActive(icon.has_value());
        SetOptionalLabel(widget->m_mainNote, main);
        SetOptionalLabel(widget->m_subNote, sub);
        // Rows past the last id are hidden, so nothing stays from a longer list shown earlier. Ids
        // past the last row are not displayed.
        SetActive(widget->m_root, i < ids.size());
    }
}

void TechnologyCompareWindow::OnClick_Close() { Close({}, true); }

} // namespace Norvik::Science

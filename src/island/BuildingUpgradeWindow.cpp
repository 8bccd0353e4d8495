/*
 * Builds the popup for constructing or upgrading one island building and fills it with the current
 * level beside the next. Create lays out the widgets and hands them to the view; SetInfo then
 * stores its arguments, picks icons, rows and titles, and has DrawCost colour the prices against
 * the empire's stock. The row getters take a building kind and a row number counted from 1.
 * UpdateEmpireInfo replays the stored arguments, so each redraw has to undo what the one before it
 * showed. OK only runs the caller's OnOk action, which Close drops afterwards.
 */
#include "island/BuildingUpgradeWindow.h"

#include "core/Helper.h"
#include "core/HelperColor.h"
#include "core/HelperNumber.h"
#include "core/ResourceAtlas.h"
#include "data/InfoTermTable.h"
#include "data/IslandTables.h"
#include "island/IslandPanelWidgets.h"
#include "island/IslandWidgets.h"
#include "player/CalculatorIsland.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerEmpireBuff.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Norvik::Island {

using namespace widgets;

using Player::BuildingKind;

namespace {

std::string Term(std::string_view key) { return InfoTermTable::GetValue(key); }
std::string Number(int value) { return HelperNumber::ToCurreny(value, false); }
std::string LevelText(int level) { return engine::text::Format("{1}{0}", level, Term("popup_info_lv")); }

const engine::Color kStruck = HelperColor::Make("#535151", 1.0f);
const engine::Color kReduced = HelperColor::Make("#82ff8b", 1.0f);

// Clears the image when the name is empty, the atlas is missing or the lookup finds nothing.
// Visibility is set apart from that, so an image without a sprite still becomes active when
// visible is true.
void ShowIcon(const engine::Ref<engine::Image>& image, const std::string& name, bool visible) {
    auto* i = image.Get();
    if (!i) return;
    const auto* atlas = ResourceAtlas::Instance();
    const auto sprite = atlas && !name.empty() ? atlas->GetIslandBuild(name) : std::nullopt;
    i->SetSprite(sprite ? &*sprite : nullptr);
    i->gameObject().SetActive(visible);
}

} // namespace

// ---- view ----

void BuildingUpgradeWindowView::Start() {
    SetLabel(m_btnOk, Term("button_confirm"));
    if (auto* note = m_maxNote.Get())
        if (auto* t = note->GetComponent<engine::Text>()) t->SetText(Term("popup_msg_building_max"));
}

engine::GameObject* BuildingUpgradeWindowView::BtnOkBackground() const { return m_btnOk ? &m_btnOk->Background() : nullptr; }

// Rows count from 1 as in the window's row getters, so row 2 writes array slot 1, and a row
// outside 1 to 3 is dropped before it can index past the array. Text and icon are written even
// when the row is hidden.
void BuildingUpgradeWindowView::SetRes(bool next, int row, bool visible, const std::string& title, int value, int iconIndex) {
    if (row < 1 || row > 3) return;
    auto& r = (next ? m_nextRes : m_curRes)[static_cast<size_t>(row - 1)];
    SetActive(r.root, visible);
    SetText(r.title, title);
    SetText(r.number, Number(value));
    if (auto* icon = r.icon.Get()) {
        const auto* atlas = ResourceAtlas::Instance();
        const std::string name = BuildingUpgradeWindow::GetResourceIconName(iconIndex);
        const auto sprite = atlas && !name.empty() ? atlas->GetCommonSmall(name) : std::nullopt;
        icon->SetSprite(sprite ? &*sprite : nullptr);
    }
}

void BuildingUpgradeWindowView::SetIsMaxlevel(bool isMax) {
    SetActive(m_maxNote, isMax);
    SetActive(m_nextRoot, !isMax);
    // Create moves this text out of the column and under the panel, so hiding m_nextRoot does not
    // reach it and it needs its own switch.
    if (auto* t = m_nextLevel.Get()) t->gameObject().SetActive(!isMax);
    if (isMax) SetActive(m_nextCapacity.root, false);
}

// ---- window ----

BuildingUpgradeWindow& BuildingUpgradeWindow::Create(engine::Scene& scene, engine::GameObject* parent) {
    // Centred in its layer below the top bar, whose room it fills with the margin to spare at full size, so
    // nothing on it is drawn scaled down.
    const auto frame = MakeWindowFrame(scene, "BuildingUpgradeWindow", parent, {0, 0, 1000, 900});
    // Named, not bound: the row lambdas below use the panel, and clang captures no structured binding.
    auto* const root = frame.root;
    auto* const panel = frame.panel;
    auto& view = root->AddComponent<BuildingUpgradeWindowView>();
    view.m_title = &MakeLabel(scene, "Title", panel, {0, 395, 900, 60});
    view.m_subTitle = &MakeLabel(scene, "SubTitle", panel, {0, 310, 900, 100});
    auto column = [&](const char* name, float x, std::array<BuildingUpgradeWindowView::ResRow, 3>& rows,
                      BuildingUpgradeWindowView::CapacityRow& capacity, engine::Ref<engine::Text>& level,
                      engine::Ref<engine::Image>& icon) -> engine::GameObject& {
        auto& col = MakeRect(scene, name, panel, {x, 20, 440, 480});
        icon = &MakeRect(scene, "Icon", &col, {0, 150, 160, 160}).AddComponent<engine::Image>();
        icon->SetRaycastTarget(false);
        level = &MakeLabel(scene, "Level", &col, {0, 40, 300, 50});
        for (int i = 0; i < 3; ++i) {
            const std::string rowName = "Res" + std::to_string(i + 1);
            // Rows step down by 60, giving y of -20, -80 and -140, which leaves the capacity row
            // at -220 clear below them.
            auto& r = MakeRect(scene, rowName.c_str(), &col, {0, -20.0f - i * 60.0f, 420, 50});
            rows[static_cast<size_t>(i)] = {&r, &MakeRect(scene, "Icon", &r, {-180, 0, 50, 50}).AddComponent<engine::Image>(),
                                            &MakeLabel(scene, "Title", &r, {-40, 0, 220, 50}), &MakeLabel(scene, "Number", &r, {140, 0, 140, 50})};
        }
        auto& cap = MakeRect(scene, "Capacity", &col, {0, -220, 420, 50});
        capacity = {&cap, &MakeLabel(scene, "Title", &cap, {-60, 0, 260, 50}), &MakeLabel(scene, "Number", &cap, {140, 0, 140, 50})};
        return col;
    };
    column("Current", -240, view.m_curRes, view.m_curCapacity, view.m_curLevel, view.m_curIcon);
    view.m_nextRoot = &column("Next", 240, view.m_nextRes, view.m_nextCapacity, view.m_nextLevel, view.m_nextIcon);
    // The next level's text stays visible with the column hidden only at the maximum, so it sits apart.
    view.m_nextLevel->gameObject().SetParent(panel);
    auto cost = [&](const char* name, float x) -> BuildingUpgradeWindowView::CostText {
        auto& c = MakeRect(scene, name, panel, {x, -280, 280, 110});
        auto& number = MakeLabel(scene, "Number", &c, {0, 22, 260, 50});
        auto& strike = MakeRect(scene, "Strike", &c, {0, 22, 200, 4});
        strike.AddComponent<engine::Image>().SetRaycastTarget(false);
        auto& reduced = MakeLabel(scene, "Reduced", &c, {0, -30, 260, 44});
        return {&number, &reduced, &strike};
    };
    view.m_costAp = cost("CostAp", -300);
    view.m_costMineral = cost("CostMineral", 0);
    view.m_costGold = cost("CostGold", 300);
    // At the maximum the next column is hidden and the note takes the place of its rows, clear of the current
    // column and of the next level above.
    auto& note = MakeLabel(scene, "MaxNote", panel, {240, -60, 420, 80});
    view.m_maxNote = &note.gameObject();
    view.m_btnOk = &MakeButton(scene, "BtnOk", panel, {200, -390, 350, 90});
    view.m_btnCancel = &MakeButton(scene, "BtnCancel", panel, {-200, -390, 350, 90}, UIButtonOne::Kind::Cancel);
    return AddHiddenWindow<BuildingUpgradeWindow>(*root, view);
}

void BuildingUpgradeWindow::Start() {
    // A handler on the empire record redraws the window, since the price colours depend on the
    // stock held there.
    OnEmpireRecord(*this, &BuildingUpgradeWindow::UpdateEmpireInfo);
    if (auto* view = m_view.Get()) {
        BindClick(*this, view->BtnOk(), &BuildingUpgradeWindow::OnClick_OK);
        BindClick(*this, view->BtnCancel(), &BuildingUpgradeWindow::OnClick_Cancel);
    }
}

// Repeats the last SetInfo from the stored arguments, and does nothing until there has been one.
// m_buildingInfo goes in by reference and is assigned to itself there, so BuildingInfo has to keep
// tolerating self-assignment.
void BuildingUpgradeWindow::UpdateEmpireInfo() {
    if (m_hasInfo) SetInfo(m_buildingInfo, m_buildingKind, m_buildingMaxLevel, m_buffFactor, m_cost);
}

// Row 4 is the capacity line, with one title for every kind. Only row 1 varies by building;
// CITYHALL, MINE and REFINERY fall to the general producing title, as do rows 2 and 3. The unnamed
// flag has no effect, so both columns read alike.
std::string BuildingUpgradeWindow::GetTitleFrom(BuildingKind kind, int row, bool) {
    if (row == 4) return Term("popup_info_maxcapacity");
    if (row != 1) return Term("popup_info_producing");
    switch (kind) {
    case BuildingKind::POWERPLANT: return Term("popup_info_producing_3");
    case BuildingKind::LABORATORY: return Term("popup_info_producing_2");
    case BuildingKind::SHIPYARD: return Term("popup_info_producing_4");
    default: return Term("popup_info_producing");
    }
}

// Returns an index into the names of GetResourceIconName. Kinds numbered 0 to 4 use their own
// number, so renumbering BuildingKind would change the pictures, while REFINERY picks by row: row
// 2 gives 6, which is item_rare_2. Anything else gives -1, meaning no icon.
int BuildingUpgradeWindow::GetIconFrom(BuildingKind kind, int row, bool) {
    const int k = static_cast<int>(kind);
    if (k >= 0 && k <= 4) return k;
    if (kind != BuildingKind::REFINERY) return -1;
    switch (row) {
    case 1: return 5;
    case 2: return 6;
    case 3: return 7;
    default: return -1;
    }
}

bool BuildingUpgradeWindow::GetActiveFrom(BuildingKind kind, int row, bool) {
    switch (row) {
    case 1: return true;
    case 2:
    case 3: return kind == BuildingKind::REFINERY;
    case 4:
        return kind == BuildingKind::CITYHALL || kind == BuildingKind::MINE || kind == BuildingKind::POWERPLANT ||
               kind == BuildingKind::REFINERY;
    default: return false;
    }
}

int BuildingUpgradeWindow::GetAmountFrom(const BuildingInfo* tableRow, int level) const {
    return tableRow ? Player::CalculatorBuildingProperty::GetBuildingValue(*tableRow, level, m_buffFactor) : 0;
}

// Kind, table row and buff all come from the last SetInfo, so that has to run first. The amount
// depends on the level and not on the row, so the three rows of a refinery show the same number.
BuildingUpgradeWindow::RowInfo BuildingUpgradeWindow::GetInfo(int level, int row, bool next) const {
    return {GetActiveFrom(m_buildingKind, row, next), GetTitleFrom(m_buildingKind, row, next), GetAmountFrom(m_tableBuildingInfo, level),
            GetIconFrom(m_buildingKind, row, next)};
}

// Maps a level to its picture now and after one upgrade. Levels 1 to 9 share stage 1, 10 to 29
// stage 2 and 30 upwards stage 3, so the two differ only at 0, 9 and 29: level 9 gives {1, 2} and
// level 10 gives {2, 2}.
std::pair<int, int> BuildingUpgradeWindow::GetIconStages(BuildingKind kind, int level) {
    auto stage = [](int l) { return l == 0 ? 0 : l < 0 ? 3 : l <= 9 ? 1 : l <= 29 ? 2 : 3; };
    int cur = stage(level);
    int next = level == 0 ? 1 : level == 9 ? 2 : level == 29 ? 3 : cur;
    if (kind == BuildingKind::REFINERY) {
        // A refinery has a picture per level instead, with both values capped at 3 below: level 2
        // gives {2, 3} and level 5 gives {3, 3}.
        cur = level;
        next = level + 1;
    }
    return {std::min(cur, 3), std::min(next, 3)};
}

std::string BuildingUpgradeWindow::GetIconName(BuildingKind kind, int stage) {
    const char* name = "COUNCIL";
    switch (kind) {
    case BuildingKind::CITYHALL: name = "cityhall"; break;
    case BuildingKind::MINE: name = "mine"; break;
    case BuildingKind::POWERPLANT: name = "powerplant"; break;
    case BuildingKind::LABORATORY: name = "laboratory"; break;
    case BuildingKind::SHIPYARD: name = "shipyard"; break;
    case BuildingKind::REFINERY: name = "refinery"; break;
    default: break;
    }
    // The stage is padded to two digits, so MINE at stage 2 asks for island_mine_02. A kind
    // outside the switch keeps the COUNCIL name.
    return engine::text::Format("island_{0}_{1:D2}", name, stage);
}

// The order must match the numbers from GetIconFrom. An index out of range gives an empty string,
// which SetRes turns into a cleared icon.
std::string BuildingUpgradeWindow::GetResourceIconName(int iconIndex) {
    static constexpr const char* kNames[] = {"item_gold",  "item_mineral", "item_electricity", "item_research",
                                             "item_fleet", "item_rare_1",  "item_rare_2",      "item_rare_3"};
    return iconIndex >= 0 && iconIndex < 8 ? kNames[iconIndex] : std::string();
}

// The cut is truncated, not the price: 250 at a ratio of 15 cuts 37.5, which becomes 37 and leaves
// 213. Switching to double or to rounding can shift the result by one and so disagree with the
// amount charged.
int BuildingUpgradeWindow::ReducedCost(int value, int ratio) {
    // Single precision on purpose: the server charges the same truncated product.
    const float cut = static_cast<float>(ratio) * 0.01f * static_cast<float>(value);
    return value - static_cast<int>(cut);
}

void BuildingUpgradeWindow::ThumbIcon(BuildingKind kind, int level) {
    auto* view = m_view.Get();
    if (!view) return;
    const auto [cur, next] = GetIconStages(kind, level);
    // Level 0 is a building not yet constructed, so there is no current picture to show.
    ShowIcon(view->m_curIcon, GetIconName(kind, cur), level != 0);
    ShowIcon(view->m_nextIcon, GetIconName(kind, next), true);
}

void BuildingUpgradeWindow::SetInfo(const Player::PlayerIsland::BuildingInfo& buildingInfo, BuildingKind buildingKind, int buildingMaxLevel,
                                    double buffFactor, std::optional<Cost> cost) {
    // All arguments are stored before the view is checked, so UpdateEmpireInfo can replay them
    // even if no view was there this time.
    m_buildingInfo = buildingInfo;
    m_buildingKind = buildingKind;
    m_buildingMaxLevel = buildingMaxLevel;
    m_buffFactor = buffFactor;
    m_cost = cost;
    m_hasInfo = true;
    m_tableBuildingInfo = IslandBuildingTable::Instance().GetInfoByIndex(static_cast<int>(buildingKind));
    auto* view = m_view.Get();
    if (!view) return;
    const int level = buildingInfo.cur;
    ThumbIcon(buildingKind, level);
    // The lower of the two limits wins: a table maximum of 30 with a building maximum of 20 gives
    // 20. A missing table row counts as 0.
    m_maxlevel = std::min(m_tableBuildingInfo ? m_tableBuildingInfo->max : 0, buildingMaxLevel);

    for (int row = 1; row <= 3; ++row) {
        const auto [visible, title, value, icon] = GetInfo(level, row, false);
        view->SetRes(false, row, visible, title, value, icon);
    }
    for (auto* capacity : {&view->m_curCapacity, &view->m_nextCapacity}) {
        SetText(capacity->title, GetTitleFrom(buildingKind, 4, capacity == &view->m_nextCapacity));
        SetActive(capacity->root, false);
    }
    SetText(view->m_title, level != 0 ? engine::text::Format("{0} {1}", buildingInfo.name, Term("btn_upgrade")) : Term("info_building_construct"));
    SetText(view->m_subTitle, Helper::ReplaceToNewLine(buildingInfo.desc, "\\n"));
    // Has to come before the level branches below, since at the maximum they overwrite the prices
    // with 0, and they have the last word on the OK button.
    DrawCost(*view);

    auto* ok = view->BtnOk();
    if (level == m_maxlevel) {
        SetText(view->m_curLevel, LevelText(level));
        SetText(view->m_nextLevel, LevelText(level));
        view->SetIsMaxlevel(true);
        for (auto& r : view->m_nextRes) SetText(r.number, "0", colors::White);
        for (auto* c : {&view->m_costAp, &view->m_costMineral, &view->m_costGold}) SetText(c->number, "0", colors::White);
        if (ok) ok->SetInteractableButton(false);
    } else if (level < m_maxlevel) {
        SetText(view->m_curLevel, LevelText(level));
        SetText(view->m_nextLevel, LevelText(level + 1));
        view->SetIsMaxlevel(false);
        // Below the maximum OK is always offered; the server refuses what the stock cannot pay.
        if (ok) ok->SetInteractableButton(true);
        for (int row = 1; row <= 3; ++row) {
            const auto [visible, title, value, icon] = GetInfo(level + 1, row, true);
            view->SetRes(true, row, visible, title, value, icon);
        }
    }
}

void BuildingUpgradeWindow::DrawCost(const BuildingUpgradeWindowView& view) {
    // The window redraws in place, so reduced prices and strikes go off first; otherwise those of
    // a booster that has ended would stay on screen.
    for (auto* c : {&view.m_costAp, &view.m_costMineral, &view.m_costGold}) {
        if (auto* t = c->reduced.Get()) t->gameObject().SetActive(false);
        SetActive(c->strike, false);
    }
    if (!m_cost) {
        for (auto* c : {&view.m_costAp, &view.m_costMineral, &view.m_costGold}) SetText(c->number, "0", colors::White);
        return;
    }
    const Cost& cost = *m_cost;
    auto* empireStore = Player::PlayerEmpire::Instance();
    const auto empire = empireStore ? empireStore->GetInfo() : nullptr;
    // Without an empire record the stock counts as 0, so any price above 0 is painted red.
    const int ownAp = empire ? empire->a_point : 0, ownGold = empire ? empire->gold : 0, ownMineral = empire ? empire->mineral : 0;
    auto paint = [](const BuildingUpgradeWindowView::CostText& c, int own, int need) {
        SetText(c.number, Number(need), own < need ? colors::Red : colors::White);
    };
    paint(view.m_costAp, ownAp, cost.a_point);
    paint(view.m_costMineral, ownMineral, cost.mineral);
    paint(view.m_costGold, ownGold, cost.gold);
    if (auto* ok = view.BtnOk()) ok->SetInteractableButton(ownAp >= cost.a_point && ownGold >= cost.gold && ownMineral >= cost.mineral);

    std::optional<Player::PlayerEmpireBuff::Booster> booster;
    // All three tests must pass before a price is struck: a record to search, a hit, and a filled
    // booster. Otherwise the full prices stay as painted.
    if (!empire || !Player::PlayerEmpireBuff(empire).FindSystemBooster(Player::BoosterKind::BUILDING_DEVLOPMENT_UP, booster) || !booster) return;
    // Runs after paint because it replaces the colour of the full price. The reduced price is
    // judged on its own: with 220 owned, a full price of 250 was red, but 213 at a ratio of 15
    // comes out green.
    auto reduce = [&](const BuildingUpgradeWindowView::CostText& c, int own, int full) {
        const int reduced = ReducedCost(full, booster->ratio);
        if (auto* t = c.reduced.Get()) {
            t->gameObject().SetActive(true);
            t->SetText(Number(reduced));
            t->SetColor(own < reduced ? colors::Red : kReduced);
        }
        SetActive(c.strike, true);
        if (auto* n = c.number.Get()) n->SetColor(kStruck);
    };
    // Only gold and mineral are discounted; the a_point price stays as painted.
    reduce(view.m_costGold, ownGold, cost.gold);
    reduce(view.m_costMineral, ownMineral, cost.mineral);
}

// completed runs before OnOk is dropped, so the action is still set while the caller finishes. The
// window is held through a Ref and checked again because it may be gone by then.
void BuildingUpgradeWindow::Close(Action completed, bool ani) {
    engine::Ref<BuildingUpgradeWindow> self(this);
    BaseWindow::Close(
        [self, completed = std::move(completed)] {
            if (completed) completed();
            if (auto* me = self.Get()) me->OnOk = nullptr;
        },
        ani);
}

void BuildingUpgradeWindow::OnClick_OK() {
    // Runs a copy, so an action that clears or replaces OnOk does not destroy the function it is
    // running in. Nothing here closes the window; that is left to the action.
    if (auto action = OnOk) action();
}

void BuildingUpgradeWindow::OnClick_Cancel() { Close({}, true); }

} // namespace Norvik::Island

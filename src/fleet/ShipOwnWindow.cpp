/*
 * Fills a scrolling list with hull cells and turns the picked one into a fleet design. Show takes
 * the entries from the research store, reuses or creates a cell for each, and gives every filled
 * cell its node and a reference back to the window. A tap goes from the cell to SetSelectOne,
 * which turns locked hulls away, moves the highlight and publishes the design through the shared
 * PlayerSelect. Disappear drops the selection only once the base window reports it is done.
 */
#include "fleet/ShipOwnWindow.h"

#include "fleet/FleetEmpireSide.h"
#include "fleet/FleetInfoWindowWidgets.h"

#include "core/ResourceAtlas.h"
#include "core/SfxKind.h"
#include "data/ShipTables.h"
#include "lobby/LobbyWidgets.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerFleet.h"
#include "player/PlayerImageUtil.h"
#include "player/PlayerScienceInfoDto.h"
#include "player/PlayerSelect.h"
#include "popups/ScrollContent.h"
#include "ui/ListCells.h"
#include "ui/UIMover.h"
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

namespace Norvik::Fleet {

using namespace Lobby::widgets;
using Player::PlayerSelect;

namespace {

const engine::Log s_log("fleet");

constexpr float kCellWidth = 340;
constexpr float kCellHeight = 180;

} // namespace

// ---- Cell ----

void ShipOwnOneView::Start() { SetText(m_lockedDesc.Get(), Term("msg_ship_requiredevelope_fleet")); }

// The root keeps a fixed size inside the list's layout, while the pictures, the name and the lock
// cover hang under Content and move with it when the selection changes. The lock cover is made
// after the others and starts hidden; UpdateInfo decides whether it shows.
engine::GameObject& ShipOwnOne::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& go = scene.CreateUIObject("ShipOwnOne", parent);
    auto* rt = go.rectTransform();
    rt->sizeDelta = {kCellWidth, kCellHeight};
    auto& view = go.AddComponent<ShipOwnOneView>();
    // The sliding part: selected at x 0, out to the right otherwise.
    auto& content = MakeRect(scene, "Content", &go, {BaseOwnOne::kUnselectedX, 0, kCellWidth, kCellHeight});
    view.m_contentTrans = content.rectTransform();
    view.m_backgound = &content.AddComponent<engine::Image>();
    view.m_button = &content.AddComponent<engine::Button>();
    view.m_fleetIcon = &MakeImage(scene, "FleetIcon", &content, {0, 15, 280, 110});
    view.m_fleetGrade = &MakeImage(scene, "FleetGrade", &content, {-140, 55, 44, 44});
    auto& name = MakeLabel(scene, "FleetName", &content, {0, -65, 320, 36});
    name.SetFontSize(24);
    view.m_fleetName = &name;
    auto& locked = MakeRect(scene, "LockedRoot", &content, {0, 0, kCellWidth, kCellHeight});
    locked.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.6f});
    view.m_lockedRoot = &locked;
    view.m_lockedIcon = &MakeImage(scene, "LockedIcon", &locked, {0, 25, 60, 60});
    auto& desc = MakeLabel(scene, "LockedDesc", &locked, {0, -40, 320, 60});
    desc.SetColor(engine::Color::White());
    view.m_lockedDesc = &desc;
    locked.SetActive(false);
    auto& one = go.AddComponent<ShipOwnOne>();
    one.m_view = &view;
    one.SetAniTargetWhenSelect(view.m_contentTrans.Get());
    return go;
}

void ShipOwnOne::Start() {
    OnClick(GetButton(), *this, [this] { OnClick_Selected(); });
}

engine::Button* ShipOwnOne::GetButton() const { return widgets::WidgetOf(m_view.Get(), &ShipOwnOneView::m_button); }

engine::Image* ShipOwnOne::GetBackground() const { return widgets::WidgetOf(m_view.Get(), &ShipOwnOneView::m_backgound); }

// With asserts compiled in, this stops the program; without them only the log line remains and the
// cell keeps the node it had.
void ShipOwnOne::SetRxInfo(RxInfoPtr rxInfo) {
    (void)rxInfo;
    s_log.Error("a ship body cell takes plain research records only");
    assert(false && "ShipOwnOne::SetRxInfo is not supported");
}

// A cell without a node counts as unlocked, so SetSelectOne has to check the node again after this
// test.
bool ShipOwnOne::IsLocked() const { return m_info && m_info->state == Player::ScienceTechnologyStateKind::Lock; }

void ShipOwnOne::UpdateInfo(const InfoPtr& node) {
    auto* view = m_view.Get();
    if (!view) return;
    // Set before the node is looked at, so an empty cell gets its background too.
    if (auto* atlas = ResourceAtlas::Instance(); atlas && view->m_backgound.Get()) {
        if (auto sprite = atlas->GetCommon("list_01")) view->m_backgound->SetSprite(*sprite);
    }
    // Cells are reused, so without a node everything the former hull left behind is cleared: both
    // pictures, the lock cover and the name.
    if (!node) {
        widgets::SetSprite(view->m_fleetIcon.Get(), std::nullopt);
        widgets::SetSprite(view->m_fleetGrade.Get(), std::nullopt);
        widgets::SetActive(view->m_lockedRoot, false);
        SetText(view->m_fleetName.Get(), {});
        return;
    }
    widgets::SetSprite(view->m_fleetIcon.Get(), Player::PlayerScienceTechInfoDtoShip(node).GetFleeSprite(EmpireSide(), true));
    // Only the first half of the pair is used: it decides whether a grade is drawn at all. The
    // picture itself goes by the node's image_tier, and without a grade or an atlas the slot gets
    // no sprite.
    const auto [shown, tier] = Player::PlayerScienceTechInfoDto(node).GetGrade();
    (void)tier;
    auto* atlas = ResourceAtlas::Instance();
    const auto grade = shown && atlas ? atlas->GetFleetGrade(node->image_tier) : std::nullopt;
    widgets::SetSprite(view->m_fleetGrade.Get(), grade);
    widgets::SetActive(view->m_lockedRoot, IsLocked());
    const auto* hull = ShipDataTable::Instance().GetInfoById(node->item_id);
    SetText(view->m_fleetName.Get(), hull ? hull->name : std::string());
    // Hides the label when the hull has no row or no name, and switches it back on when the cell
    // is refilled with a named hull.
    if (auto* name = view->m_fleetName.Get()) name->gameObject().SetActive(hull && !hull->name.empty());
}

// The window reference is filled in by ShipOwnWindow::Show; a cell that has none only plays the
// sound.
void ShipOwnOne::OnClick_Selected() {
    UISound::PlaySfx(static_cast<int>(SfxKind::ui_card));
    if (auto* window = m_window.Get()) window->SetSelectOne(this);
}

// ---- List ----

engine::GameObject& ShipOwnWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    // Over the fleet scene's owned-list area, where the owned-fleet list stands in Manage mode.
    auto& root = MakeRect(scene, "ShipOwnWindow", parent, {700, -40, 440, 880});
    auto& window = root.AddComponent<ShipOwnWindow>();
    window.SetUseBackButtonStack(false);
    auto& count = MakeLabel(scene, "ShipCount", &root, {0, 395, 300, 56});
    count.SetColor(engine::Color::White());
    window.m_shipCount = &count;

    auto& viewport = MakeRect(scene, "Viewport", &root, {0, -40, 440, 780});
    auto& scroll = viewport.AddComponent<engine::ScrollRect>();
    auto& content = Popups::widgets::MakeScrollContent(scene, viewport, scroll);
    auto& layout = content.AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 12;
    layout.padding = {10, 10, 10, 10};
    Popups::widgets::FitScrollContent(content, scroll);
    window.m_scrollView = &scroll;

    // The list slides in from the right and out again.
    UIMover::Settings mover;
    mover.dir = UIMover::Direction::Right;
    mover.useTweenWhenEnter = true;
    mover.useTweenWhenExit = true;
    root.AddComponent<UIMover>(mover);
    return root;
}

std::vector<ShipOwnOne*> ShipOwnWindow::Cells(bool includeInactive) const {
    return ListCells<ShipOwnOne>(m_scrollView.Get(), includeInactive);
}

// Cells and entries are matched by position: with three cells and five entries, the first three
// are refilled and two more are instantiated. `ani` is ignored, as the base window is asked to
// animate every time.
void ShipOwnWindow::Show(Action completed, bool ani) {
    (void)ani;
    gameObject().SetActive(true);
    const auto entries = Player::PlayerScienceTechnology::Instance().GetInfoListForShipOwn();
    // Inactive cells are included, so a hidden one is refilled instead of a second being created
    // for the same place.
    auto cells = Cells(true);
    auto* scroll = m_scrollView.Get();
    for (size_t i = 0; i < entries.size(); ++i) {
        ShipOwnOne* one = i < cells.size() ? cells[i] : nullptr;
        if (!one && scroll && scroll->content()) {
            auto* go = engine::AssetSystem::Get().Instantiate(ShipOwnOne::kPrefabAddress, &scroll->content()->gameObject());
            one = go ? go->GetComponent<ShipOwnOne>() : nullptr;
        }
        // An entry whose cell could not be created is passed over and the rest of the list still
        // fills.
        if (!one) continue;
        one->m_window = this;
        // SetInfo only stores the node, so the refresh has to come after it.
        one->SetInfo(entries[i]);
        one->RefreshView();
        one->Show(false);
    }
    if (auto* count = m_shipCount.Get()) count->SetText(engine::text::Format("{0}", entries.size()));
    BaseWindow::Show(std::move(completed), true);
}

// The clean-up waits for the base's completion. By then the window may be gone, which is why it is
// reached through a Ref; the caller's `completed` runs either way. Setting m_selectedOne to null
// matters for the next showing, since SetSelectOne ignores a cell that is still recorded as
// selected.
void ShipOwnWindow::Disappear(Action completed) {
    engine::Ref<ShipOwnWindow> self(this);
    BaseWindow::Disappear([self, completed = std::move(completed)] {
        if (auto* me = self.Get()) {
            if (auto* selected = me->m_selectedOne.Get()) selected->SetSelected(false, true);
            me->m_selectedOne = nullptr;
        }
        if (completed) completed();
    });
}

// Both refusals come before anything is changed, so tapping a locked hull, or the selected one
// again, leaves the highlight and the published design as they were.
void ShipOwnWindow::SetSelectOne(ShipOwnOne* one) {
    if (!one || one == m_selectedOne.Get()) return;
    if (one->IsLocked()) {
        ToastTerm("msg_ship_requiredevelope_fleet", true);
        return;
    }
    if (auto* previous = m_selectedOne.Get()) previous->SetSelected(false, true);
    one->SetSelected(true, true);
    m_selectedOne = one;
    const auto node = one->Info();
    const auto* hull = node ? ShipDataTable::Instance().GetInfoById(node->item_id) : nullptr;
    // The highlight has already moved by now; without a hull row PlayerSelect.Fleet simply keeps
    // its former value.
    if (!hull) {
        s_log.Warn("the researched hull {} has no ship row; no design is made", node ? node->item_id : 0);
        return;
    }
    // The design starts from an empty fleet record, so nothing of the fleet selected before
    // carries over. The forced notify tells subscribers even if the new value compares equal to
    // the old one.
    auto design = Player::PlayerFleetUtil::ApplyToActivate(Player::PlayerFleet::Empty(), *hull);
    PlayerSelect::Instance().Fleet.SetValueAndForceNotify(design);
}

// An index outside the shown cells gives null, which SetSelectOne ignores.
void ShipOwnWindow::SetSelectOneByIndex(int index) { SetSelectOne(GetOneOrNullByIndex(index)); }

ShipOwnOne* ShipOwnWindow::GetOneOrNullByIndex(int index) const {
    const auto cells = Cells(false);
    return index >= 0 && static_cast<size_t>(index) < cells.size() ? cells[index] : nullptr;
}

// Counts inactive cells as well, so it can return a different cell from GetOneOrNullByIndex(0),
// which looks at active ones only.
ShipOwnOne* ShipOwnWindow::GetOne() const {
    const auto cells = Cells(true);
    return cells.empty() ? nullptr : cells.front();
}

} // namespace Norvik::Fleet

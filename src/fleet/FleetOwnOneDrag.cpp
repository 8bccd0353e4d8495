/*
 * Turns a drag on an owned-fleet cell into either a scroll of the list or a lift of the cell's
 * thumbnail onto the preset board. `OnBeginDrag` makes that choice once, and its two flags route
 * the later drag events. A lift clears the current selection, highlights the slot under the
 * thumbnail as it moves, and on release selects that slot and fleet if the slot accepts it. The
 * thumbnail then goes back to its cell whatever the outcome.
 */
#include "fleet/FleetOwnOneDrag.h"

#include "fleet/FleetOwnWindow.h"
#include "fleet/PresetDesignWindow.h"

#include "player/PlayerEmpire.h"
#include "player/PlayerSelect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

#include <cmath>

namespace Norvik::Fleet {

using Player::PlayerSelect;

namespace {
// Lowest empire levels that open slot indexes 2, 3 and 4. At level 45, for example, indexes 0 to 3
// are open and 4 is still closed.
constexpr int kLevelThirdSlot = 20;
constexpr int kLevelFourthSlot = 40;
constexpr int kLevelFifthSlot = 50;
} // namespace

// Indexes 0 and 1 need no level, while a negative index is never open.
bool FleetOwnOneDrag::IsSlotOpen(int slotIndex, int empireLevel) {
    if (slotIndex == 2) return empireLevel >= kLevelThirdSlot;
    if (slotIndex == 3) return empireLevel >= kLevelFourthSlot;
    if (slotIndex == 4) return empireLevel >= kLevelFifthSlot;
    return slotIndex >= 0;
}

void FleetOwnOneDrag::Awake() { m_scrollRect = GetComponentInParent<engine::ScrollRect>(); }

PresetDesignWindow* FleetOwnOneDrag::Board() { return PresetDesignWindow::Current(); }

void FleetOwnOneDrag::OnBeginDrag(const engine::PointerEventData& eventData) {
    if (!m_scrollRect) m_scrollRect = GetComponentInParent<engine::ScrollRect>();
    auto* scroll = m_scrollRect.Get();
    // Only sideways movement counts: a first delta below `kLiftDistance` in x goes to the list,
    // however large its y is. With no scroll rect above the cell, every drag is a lift.
    if (scroll && std::fabs(eventData.delta.x) < kLiftDistance) {
        m_isScrolling = true;
        scroll->OnBeginDrag(eventData);
        return;
    }
    auto* one = m_one.Get();
    auto* view = one ? one->View() : nullptr;
    auto* thumb = view ? view->m_fleetThumbRoot.Get() : nullptr;
    auto* board = Board();
    // Returning before `m_isLifted` is set makes the following drag and end events do nothing.
    if (!one || !thumb) return;
    m_isLifted = true;
    auto* button = view->m_clickButton.Get();
    // Remembered before the thumbnail is moved to the board, because `ReturnThumb` puts it back
    // under this transform.
    m_startPos = button ? &button->transform() : &one->transform();
    thumb->SetActive(true);
    if (board) {
        if (auto* root = board->GetThumbRoot()) thumb->transform().SetParent(root, true);
    }
    thumb->transform().SetLocalScale({1, 1, 1});
    if (auto* window = one->m_window.Get()) {
        // Every cell is deselected first, so the dragged one, selected further down, ends up as
        // the only one.
        for (auto* each : window->GetOneArray(false)) each->SetSelected(false, true);
    }
    if (board) {
        for (int i = 0; i < board->GetSlotCount(); ++i) board->SetSlotSelected(i, false);
        board->SetSelectOne(-1);
    }
    one->SetSelected(true, true);
    auto& select = PlayerSelect::Instance();
    // The shared selection stays empty during the drag, and remains so if the drop finds no usable
    // slot. `FleetInfoWindow` follows `Fleet`, so it sees this change too.
    select.FleetOwnOne.SetValue(engine::Ref<FleetOwnOne>());
    select.Fleet.SetValue(nullptr);
}

void FleetOwnOneDrag::OnDrag(const engine::PointerEventData& eventData) {
    if (m_isScrolling) {
        if (auto* scroll = m_scrollRect.Get()) scroll->OnDrag(eventData);
        return;
    }
    if (!m_isLifted) return;
    auto* one = m_one.Get();
    auto* thumb = one && one->View() ? one->View()->m_fleetThumbRoot.Get() : nullptr;
    if (!thumb) return;
    // UI canvases are laid out in screen units, so the pointer's screen point is the thumbnail's place.
    thumb->transform().SetPosition({eventData.position.x, eventData.position.y, 0});
    auto* board = Board();
    if (!board) return;
    const int hit = SlotUnderThumb();
    // A hit of -1 matches no index and so clears every highlight.
    for (int i = 0; i < board->GetSlotCount(); ++i) board->SetSlotHighlighted(i, i == hit);
}

void FleetOwnOneDrag::OnEndDrag(const engine::PointerEventData& eventData) {
    if (m_isScrolling) {
        m_isScrolling = false;
        if (auto* scroll = m_scrollRect.Get()) scroll->OnEndDrag(eventData);
        return;
    }
    if (!m_isLifted) return;
    // The end event's own position is not used; the slot is the one under the thumbnail where the
    // last `OnDrag` left it.
    SetPresetDesignOne(SlotUnderThumb());
}

// Tests the thumbnail's centre against each slot and returns the lowest index that contains it, or
// -1 for no hit, no board or no thumbnail.
int FleetOwnOneDrag::SlotUnderThumb() {
    auto* board = Board();
    auto* one = m_one.Get();
    auto* thumb = one && one->View() ? one->View()->m_fleetThumbRoot.Get() : nullptr;
    auto* thumbRect = thumb ? thumb->rectTransform() : nullptr;
    if (!board || !thumbRect) return -1;
    // UI rectangles are laid out in screen units, so the thumbnail's centre is its screen point.
    const engine::Vector2 point = thumbRect->WorldRect().center();
    for (int i = 0; i < board->GetSlotCount(); ++i) {
        auto* slot = board->GetSlotRect(i);
        if (slot && slot->WorldRect().Contains(point)) return i;
    }
    return -1;
}

void FleetOwnOneDrag::SetPresetDesignOne(int slotIndex) {
    auto* board = Board();
    const auto* empire = Player::PlayerEmpire::Instance() ? Player::PlayerEmpire::Instance()->GetInfo().get() : nullptr;
    // Without empire data the level counts as 0, which leaves only indexes 0 and 1 open.
    const int level = empire ? empire->level : 0;
    if (board) {
        // The loop visits all slots even after a match, since each has to lose its highlight and
        // the others their selection. With `slotIndex` -1 it only clears.
        for (int i = 0; i < board->GetSlotCount(); ++i) {
            board->SetSlotHighlighted(i, false);
            if (i != slotIndex) {
                board->SetSlotSelected(i, false);
                continue;
            }
            // A closed slot, a missing one or one whose own index is negative refuses the drop,
            // and the selection stays as `OnBeginDrag` cleared it.
            if (!IsSlotOpen(i, level) || !board->GetSlot(i) || board->GetSlot(i)->Index() < 0) {
                board->SetSlotSelected(i, false);
                continue;
            }
            board->SetSlotSelected(i, true);
            board->SetSelectOne(i);
            auto& select = PlayerSelect::Instance();
            auto* one = m_one.Get();
            select.FleetOwnOne.SetValue(engine::Ref<FleetOwnOne>(one));
            select.Fleet.SetValue(one ? one->Info() : nullptr);
        }
    }
    // Runs without a board as well, otherwise the lifted thumbnail would stay visible and
    // `m_isLifted` set.
    ReturnThumb();
}

void FleetOwnOneDrag::ReturnThumb() {
    m_isLifted = false;
    auto* one = m_one.Get();
    auto* thumb = one && one->View() ? one->View()->m_fleetThumbRoot.Get() : nullptr;
    if (!thumb) return;
    thumb->SetActive(false);
    // The parent is restored before position and scale, because both are local values and must be
    // reset relative to the cell.
    if (auto* start = m_startPos.Get()) thumb->transform().SetParent(start, false);
    thumb->transform().SetLocalPosition({0, 0, 0});
    thumb->transform().SetLocalScale({1, 1, 1});
}

} // namespace Norvik::Fleet

#pragma once
// The drag handler of an owned-fleet cell in the preset scene: a sideways start lifts a thumbnail of the
// fleet and carries it onto one of the preset board's five positions; any other start scrolls the list.
// A component on the cell, enabled only while the preset scene is the active scene.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/EventData.h"
#include "ui/UiForward.h"

#include <cstdint>

namespace Norvik::Fleet {

class FleetOwnOne;
class PresetDesignWindow;

class FleetOwnOneDrag : public engine::Behaviour,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    // A first sideways movement of at least this many screen units lifts the fleet; less scrolls.
    static constexpr float kLiftDistance = 7.0f;

    void OnBeginDrag(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;
    void OnEndDrag(const engine::PointerEventData& eventData) override;

    // The drop on the board position `slotIndex` (-1 for none): positions 2, 3 and 4 open at empire
    // levels 20, 40 and 50; a drop on a closed one stores nothing. The tutorial drops through it too.
    void SetPresetDesignOne(int slotIndex);
    // Whether a slot index is open at the empire level.
    static bool IsSlotOpen(int slotIndex, int empireLevel);

    bool IsScrolling() const { return m_isScrolling; }
    bool IsLifted() const { return m_isLifted; }

    engine::Ref<FleetOwnOne> m_one;

protected:
    void Awake() override;

private:
    // The preset scene's board (`PresetDesignWindow::Current`), or none.
    static PresetDesignWindow* Board();
    // The first board position whose rectangle holds the thumbnail's screen point; -1 for none.
    int SlotUnderThumb();
    void ReturnThumb();

    engine::Ref<engine::Transform> m_startPos;
    engine::Ref<engine::ScrollRect> m_scrollRect;
    bool m_isScrolling = false;
    bool m_isLifted = false;
};

} // namespace Norvik::Fleet

#pragma once
// The tutorial's tip panel as the steps drive it: the side's aide says one guide text at one of eight
// heights. The story subsystem's tip dialog implements it; the tutorial overlay holds one.
#include <cstdint>

namespace Norvik {

class IDialogTip {
public:
    // The panel's heights, top to bottom.
    enum class PositionKind : int { OverTop = 0, Top = 1, Middle = 2, LittleBottom = 3, SemiBottom = 4, Bottom = 5, OverBottom = 6, Floor = 7 };

    virtual ~IDialogTip() = default;
    // Fills the panel with the guide text `tipId` (the text "tip" when the guide table has no such row)
    // and the side's aide.
    virtual void SetTip(std::int64_t tipId) = 0;
    virtual void SetPosition(PositionKind kind) = 0;
    virtual bool IsActive() const = 0;
    virtual void IsActive(bool active) = 0;
};

} // namespace Norvik

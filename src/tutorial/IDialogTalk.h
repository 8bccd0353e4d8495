#pragma once
// The story talk box as the opening battle uses it: plays the talk between the side's heroes and closes,
// or is closed at once by a skip. The story subsystem's talk box implements it; the battle scene holds one.
#include "core/EmpireSideKind.h"
#include "data/CampaignTables.h"

#include "engine/routine/Routine.h"

#include <functional>
#include <vector>

namespace Norvik {

class IDialogTalk {
public:
    virtual ~IDialogTalk() = default;
    // Shows the box for the side with the given figures, plays every line in order, then closes and calls
    // `completed` (may be empty).
    virtual engine::Routine DoPlayPrologue(EmpireSideKind empireSide, std::vector<int> heroImageIds, std::vector<CampaignDialogueLine> dlgList,
                                           std::function<void()> completed) = 0;
    // Stops a playing voice, lets the figures go and hides the box.
    virtual void Close() = 0;
};

} // namespace Norvik

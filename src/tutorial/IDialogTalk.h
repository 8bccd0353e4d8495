#pragma once
// The story talk box as the opening battle and the campaign use it: plays the talk between the side's
// heroes and closes, or is closed at once by a skip. The story subsystem's talk box implements it; the
// battle scene and the campaign scene hold one. The campaign calls complete at once in a box that does
// not play them.
#include "core/EmpireSideKind.h"
#include "data/CampaignTables.h"
#include "data/WordsTables.h"

#include "engine/routine/Routine.h"

#include <functional>
#include <string>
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

    // The chapter's opening talk; a replay plays it even when the cut-scene record shows it seen.
    virtual void Opening(int chapterId, bool replay, std::function<void()> completed) {
        (void)chapterId, (void)replay;
        if (completed) completed();
    }
    // The chapter's ending talk after round `roundId` (0 for a replay from the talk list).
    virtual void Ending(int chapterId, int roundId, bool replay, std::function<void()> completed) {
        (void)chapterId, (void)roundId, (void)replay;
        if (completed) completed();
    }
    // The round's opening talk; it marks the round's talk as viewed.
    virtual void RoundOpening(int roundId, std::function<void()> completed) {
        (void)roundId;
        if (completed) completed();
    }
    // True while a talk shows.
    virtual bool IsPlaying() const { return false; }
    // The tutorial's aide line: shows the box in the prologue look for the side, plays `ment` (one line
    // of the aide `aideId`, named `aideName`) and closes. A box that does not play it ends at once.
    virtual engine::Routine DoPlayTutorial(EmpireSideKind empireSide, std::string aideName, int aideId, WordsMent ment) {
        (void)empireSide, (void)aideName, (void)aideId, (void)ment;
        co_return;
    }
    // The box's tap: finishes the typing line, or goes on to the next line once it is complete.
    virtual void OnClick_Done() {}
    // Run when the box shows and when it has closed (the campaign makes its cards untouchable meanwhile).
    std::function<void()> onShow, onClose;
};

} // namespace Norvik

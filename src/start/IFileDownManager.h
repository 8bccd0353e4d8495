#pragma once
// What the game controller needs of the file download queue: stopping it when the game returns to the
// login scene. The queue registers itself here while it lives.
#include "core/SubsystemLink.h"

namespace Norvik {

class IFileDownManager {
public:
    virtual ~IFileDownManager() = default;
    // Stops the queue's routines, empties its pending downloads and forgets the active one.
    virtual void Stop() = 0;
};

using FileDownManagerLink = SubsystemLink<IFileDownManager>;

} // namespace Norvik

#pragma once
// Runs a panel's `DoPlay` routine to its end and marks when it got there.
#include "engine/routine/Routine.h"

#include <memory>

namespace islandtest {

template <class Panel> engine::Routine PlayToEnd(Panel* panel, std::shared_ptr<bool> done) {
    co_await panel->DoPlay();
    *done = true;
}

} // namespace islandtest

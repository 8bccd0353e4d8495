#pragma once
// Standard game time as the date-time value that player records store and map to JSON.
#include "core/HelperDateTime.h"

#include "engine/core/DateTime.h"

namespace Norvik {

inline engine::DateTime StdNowDateTime() {
    return engine::DateTime::FromTimePoint(std::chrono::time_point_cast<std::chrono::system_clock::duration>(HelperDateTime::StdNow()));
}

} // namespace Norvik

#include "core/HelperDateTime.h"

#include "engine/core/Clock.h"

#include <chrono>

namespace Norvik {

engine::DateTime HelperDateTime::StdNow() {
    const auto utc = engine::DateTime::FromTimePoint(engine::GetClock().UtcNow());
    return utc + std::chrono::duration_cast<engine::DateTime::Duration>(std::chrono::hours(OffsetHourForStdNow));
}

engine::DateTime::Duration HelperDateTime::DiffByNow(const engine::DateTime& dateTime) { return StdNow() - dateTime; }

} // namespace Norvik

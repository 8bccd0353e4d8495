#pragma once
// Standard game time: the device's UTC clock moved by the server's hour offset. Every game rule on the
// client (countdowns, booster dates, badge save stamps) reads this clock.
#include "engine/core/DateTime.h"

namespace Norvik {

class HelperDateTime {
public:
    // Hours added to UTC; the channel-selection reply replaces the default.
    static inline int OffsetHourForStdNow = -4;

    static engine::DateTime StdNow();
    // `StdNow` minus `dateTime`: positive for times in the past.
    static engine::DateTime::Duration DiffByNow(const engine::DateTime& dateTime);
};

} // namespace Norvik

/*
 * Turns the first calendar record into the text of a one-month period, which makes the order of
 * the records matter.
 */
#include "player/PlayerMonthlyAttendance.h"

#include "core/HelperDateTime.h"

#include "engine/core/Log.h"

#include <chrono>

namespace Norvik::Player {

std::string PlayerMonthlyAttendance::Period() const {
    if (IsEmpty()) return {};
    const auto& first = *InfoList.front();
    namespace chr = std::chrono;
    // The month number holds year and month together: 202403 splits into 2024 and 3.
    const chr::year_month_day start{chr::year{first.month / 100}, chr::month{static_cast<unsigned>(first.month % 100)},
                                    chr::day{static_cast<unsigned>(first.day)}};
    // ok() turns down dates that do not exist, such as 30 February, before any arithmetic is done
    // on them.
    if (first.month <= 0 || !start.ok()) {
        engine::Log("player").Warn("attendance calendar starts on no date: {} {}", first.month, first.day);
        return {};
    }
    // A month on, the day held within that month's length, as calendars count months.
    const chr::year_month nextMonth = start.year() / start.month() + chr::months{1};
    const chr::day lastDay = chr::year_month_day_last{nextMonth.year(), chr::month_day_last{nextMonth.month()}}.day();
    // From 31 January 2024 the same day is held at 29 February, so the period ends on 28 February.
    const chr::year_month_day sameDay{nextMonth.year(), nextMonth.month(), std::min(start.day(), lastDay)};
    // Going through sys_days lets the subtraction cross a month boundary: 1 April less one day is
    // 31 March.
    const chr::year_month_day end{chr::sys_days{sameDay} - chr::days{1}};
    const auto date = [](const chr::year_month_day& d) {
        return HelperDateTime::MakeDateTime(static_cast<int>(d.year()), static_cast<int>(static_cast<unsigned>(d.month())),
                                            static_cast<int>(static_cast<unsigned>(d.day())));
    };
    return HelperDateTime::ToPeriod(date(start), date(end));
}

} // namespace Norvik::Player

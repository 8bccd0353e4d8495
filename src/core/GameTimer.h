#pragma once
// The client's countdown ticker. Between two server replies it counts down the remaining times the
// server sent (exploration, incubation, boosters, free recruits, the race-war schedule), lets island
// stocks grow, raises badges when a countdown ends or stocks are full, and asks the server for fresh data
// when a free recruit comes due or action points are recovering. The persistent "Game" scene holds it for
// the whole run; it ticks from `Play` until `Stop`.
#include "core/MonoSingleton.h"

#include <cstdint>

namespace Norvik {

class GameTimer : public MonoSingleton<GameTimer> {
public:
    // The step of every countdown and of stock growth.
    static constexpr std::int64_t MilliSec = 1000;

    // While set, both ticks do nothing; the repeating timers keep running.
    bool Pause = false;

    // The second tick after 1 s and then every second, the minute tick after 60 s and then every minute.
    void Play();
    // Cancels both ticks at once.
    void Stop();
    bool IsPlaying() const;

    // cur when it has reached max, else cur + delta within [0, max].
    static int RecoveryAPOne(int cur, int delta, int max);
    // cur + delta, within [0, max] unless max is negative.
    static int RecoveryOne(int cur, int delta, int max);

    int SecondCount() const { return m_secondCount; }
    int MinuteCount() const { return m_minuteCount; }

private:
    void UpdateSec();
    void UpdateMinute();

    void UpdateIslands();
    void UpdateGremlins();
    void UpdateBoosters();
    void UpdateFreeRecruits();
    void UpdateRaceSchedule();

    int m_secondCount = 0;
    int m_minuteCount = 0;
};

} // namespace Norvik

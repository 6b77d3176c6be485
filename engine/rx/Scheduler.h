#pragma once
#include <cstdint>
#include <functional>

#include "engine/rx/Disposable.h"

namespace engine {

// The clock a timer or a time window follows. Device: the device clock (DeviceClock, which the
// frame loop advances with unscaled time and tests may set or jump); Scaled / Unscaled: the
// frame loop's scaled or unscaled time.
enum class TimerClock : std::uint8_t { Device, Scaled, Unscaled };

// The main-thread timer scheduler of the current runtime. Due timers fire in step 4 of the frame
// (with the tweens), device-clock timers first, then scaled, then unscaled, then frame-counted
// ones; on one clock by due time, then by creation. A timer due now or in the past fires at the next step, never during
// the call that schedules it. A periodic timer fires at most once
// per frame: periods skipped by a long frame or a clock jump are dropped, keeping its phase.
class TimerScheduler {
public:
    // Calls fire(0), fire(1), ... after dueSeconds and then every periodSeconds; with a period of 0
    // or less once, followed by `completed`. Disposing the result cancels it.
    static Disposable Schedule(TimerClock clock, double dueSeconds, double periodSeconds,
                               std::function<void(std::int64_t)> fire, std::function<void()> completed = nullptr);
    // The same on the frame counter: scheduled inside frame F, a due of n frames fires in step 4 of
    // frame F + n; scheduled between frames, in the n-th frame run from then on (the first for
    // n <= 1). A period of n frames fires every n-th frame after that; 0 or less fires once.
    static Disposable ScheduleFrames(std::int64_t dueFrames, std::int64_t periodFrames,
                                     std::function<void(std::int64_t)> fire,
                                     std::function<void()> completed = nullptr);
    // Time on that clock in 100 ns ticks (the device clock counts from 0001-01-01 UTC). Compare
    // instants in ticks: the device clock in seconds is too large a double for sub-millisecond steps.
    static std::int64_t NowTicks(TimerClock clock);
    // Timers scheduled and not yet ended or cancelled.
    static int PendingCount();
};

}  // namespace engine

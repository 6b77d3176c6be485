/*
 * Keeps the timers of the current runtime in an RxModule, which the first call that needs it
 * creates and the Runtime owns. Schedule and ScheduleFrames both end in Add, which stores an entry
 * with an absolute due time in the unit of its clock. Advance moves the scaled and unscaled
 * clocks, collects and sorts the due entries, fires them, and lets Sweep recycle the ended ones.
 * Cancelling only clears an entry's alive flag, so handlers can cancel timers, their own included,
 * during a step.
 */
#include "engine/rx/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/RuntimeState.h"

namespace engine {
namespace {

// The three time clocks count in 100 ns ticks (the device clock's unit), so that periods stay
// exact; the frame clock counts frames.
constexpr int kClocks = 4;
// Follows the three TimerClock values, so that a clock number serves both as index into the times
// in Advance and as firing order.
constexpr int kFrameClock = 3;

// One timer, reused after it ends. Sweep raises `generation`, so a handle from an earlier use no
// longer matches and cannot cancel the new timer. `due` is absolute, in ticks or frames; a period
// of 0 marks a one-shot; `count` is the number the next fire receives.
struct TimerEntry {
    std::uint32_t generation = 1;
    bool alive = false;
    int clock = 0;  // a TimerClock, or kFrameClock
    std::int64_t due = 0;
    std::int64_t period = 0;
    std::int64_t count = 0;
    std::uint64_t order = 0;
    std::function<void(std::int64_t)> fire;
    std::function<void()> completed;
};

// `storage` owns the entries and the other lists point into it; the unique_ptrs keep addresses
// fixed when it grows. Disposables hold this state weakly, so one that outlives the module finds
// it gone and does nothing.
struct SchedulerState {
    std::vector<std::unique_ptr<TimerEntry>> storage;
    std::vector<TimerEntry*> active;
    std::vector<TimerEntry*> free;
    std::vector<TimerEntry*> due;  // reused by every step
    std::int64_t scaled = 0;
    std::int64_t unscaled = 0;
    std::uint64_t nextOrder = 0;
    bool stepping = false;
};

// Rounds to the nearest tick rather than cutting off, so that a value such as 0.1, inexact in
// binary, still gives 1000000 ticks.
std::int64_t ToTicks(double seconds) {
    return static_cast<std::int64_t>(std::llround(seconds * static_cast<double>(DateTime::TicksPerSecond)));
}

class RxModule;
RxModule* g_module = nullptr;

class RxModule final : public RuntimeModule {
public:
    RxModule() : state_(std::make_shared<SchedulerState>()) {
        state_->active.reserve(64);
        state_->free.reserve(64);
        state_->due.reserve(64);
    }
    ~RxModule() override {
        // Lets the next call to Module() create a fresh module instead of using a dangling
        // pointer.
        if (g_module == this) g_module = nullptr;
    }

    std::int64_t ClockNow(TimerClock clock) const {
        switch (clock) {
            case TimerClock::Device: return DeviceClock::UtcNow().ticks();
            case TimerClock::Scaled: return state_->scaled;
            case TimerClock::Unscaled: return state_->unscaled;
        }
        return 0;
    }

    // The frame being run; between frames the one last run (-1 before the first), so that a due
    // of one frame fires in the next frame either way.
    static std::int64_t CurrentFrame() {
        const RuntimeState& rs = Runtime::current().state();
        return static_cast<std::int64_t>(rs.frameCount) - (rs.inFrame ? 0 : 1);
    }

    Disposable Schedule(TimerClock clock, double dueSeconds, double periodSeconds,
                        std::function<void(std::int64_t)> fire, std::function<void()> completed) {
        // A positive period too short for one tick is raised to 1, because 0 would turn it into a
        // one-shot.
        const std::int64_t period = periodSeconds > 0 ? std::max<std::int64_t>(1, ToTicks(periodSeconds)) : 0;
        return Add(static_cast<int>(clock), ClockNow(clock) + ToTicks(std::max(0.0, dueSeconds)), period,
                   std::move(fire), std::move(completed));
    }

    Disposable ScheduleFrames(std::int64_t dueFrames, std::int64_t periodFrames, std::function<void(std::int64_t)> fire,
                              std::function<void()> completed) {
        return Add(kFrameClock, CurrentFrame() + std::max<std::int64_t>(0, dueFrames), std::max<std::int64_t>(0, periodFrames),
                   std::move(fire), std::move(completed));
    }

    Disposable Add(int clock, std::int64_t due, std::int64_t period, std::function<void(std::int64_t)> fire,
                   std::function<void()> completed) {
        auto& s = *state_;
        TimerEntry* e;
        if (s.free.empty()) {
            s.storage.push_back(std::make_unique<TimerEntry>());
            e = s.storage.back().get();
        } else {
            e = s.free.back();
            s.free.pop_back();
        }
        e->alive = true;
        e->clock = clock;
        e->due = due;
        e->period = period;
        e->count = 0;
        e->order = s.nextOrder++;
        e->fire = std::move(fire);
        e->completed = std::move(completed);
        s.active.push_back(e);
        // The handle must not own the state. The raw entry pointer is used only after the lock
        // succeeds, while `storage` still holds the entry.
        std::weak_ptr<SchedulerState> weak = state_;
        const std::uint32_t generation = e->generation;
        return Disposable::Create([weak, e, generation] {
            if (auto st = weak.lock())
                if (e->generation == generation) e->alive = false;
        });
    }

    // Runs one step. Both clocks move before anything fires, so handlers that read NowTicks see
    // the new time.
    void Advance(float deltaTime, float unscaledDeltaTime) override {
        auto& s = *state_;
        s.scaled += ToTicks(deltaTime);
        s.unscaled += ToTicks(unscaledDeltaTime);
        // One reading serves the whole step, and the due list is complete before the first handler
        // runs. A timer scheduled by a handler therefore waits for the next step, even if it is
        // already due.
        const std::int64_t now[kClocks] = {DeviceClock::UtcNow().ticks(), s.scaled, s.unscaled, CurrentFrame()};
        s.due.clear();
        for (TimerEntry* e : s.active)
            if (e->alive && e->due <= now[e->clock]) s.due.push_back(e);
        std::sort(s.due.begin(), s.due.end(), [](const TimerEntry* a, const TimerEntry* b) {
            if (a->clock != b->clock) return a->clock < b->clock;
            if (a->due != b->due) return a->due < b->due;
            return a->order < b->order;
        });
        // Entries keep their address while a handler runs (it may schedule or cancel timers);
        // ended ones are reused only after the step.
        s.stepping = true;
        for (std::size_t i = 0; i < s.due.size(); ++i) {
            TimerEntry* e = s.due[i];
            // A handler earlier in this step may have cancelled it.
            if (!e->alive) continue;
            const std::int64_t n = e->count++;
            const std::uint32_t generation = e->generation;
            if (e->period > 0) {
                const std::int64_t t = now[e->clock];
                e->due += e->period;
                // Jumps over missed periods in one go and stays on the original grid. With due
                // 100, period 30 and time 175, due becomes 130, then gains (45 / 30 + 1) * 30 = 60
                // and ends at 190.
                if (e->due <= t) e->due += ((t - e->due) / e->period + 1) * e->period;
            } else {
                // Cleared before the call, so that PendingCount inside the handler no longer
                // counts this timer.
                e->alive = false;
            }
            Guard([&] { e->fire(n); });
            // For one-shots only. It also runs when `fire` threw an exception that Guard logged.
            if (e->period <= 0 && e->generation == generation && e->completed) Guard([&] { e->completed(); });
        }
        s.stepping = false;
        Sweep();
    }

    int PendingCount() const {
        int n = 0;
        for (auto* e : state_->active) n += e->alive ? 1 : 0;
        return n;
    }

private:
    // Keeps one failing handler from stopping the other timers of the step.
    template <class F>
    static void Guard(F&& f) {
        try {
            f();
        } catch (const std::exception& ex) {
            Debug::LogException(ex);
        }
    }

    // Moves the living entries to the front in their old order and returns the rest to the free
    // list. Clearing the callbacks releases what they captured, which for a timer cancelled
    // between steps happens only here.
    void Sweep() {
        auto& s = *state_;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < s.active.size(); ++i) {
            TimerEntry* e = s.active[i];
            if (e->alive) {
                s.active[kept++] = e;
                continue;
            }
            ++e->generation;
            e->fire = nullptr;
            e->completed = nullptr;
            s.free.push_back(e);
        }
        s.active.resize(kept);
    }

    std::shared_ptr<SchedulerState> state_;
};

// The pointer is stored before ownership moves to the Runtime, whose destruction of the module
// clears it again.
RxModule& Module() {
    if (!g_module) {
        auto module = std::make_unique<RxModule>();
        g_module = module.get();
        Runtime::current().AdoptModule(std::move(module));
    }
    return *g_module;
}

}  // namespace

Disposable TimerScheduler::Schedule(TimerClock clock, double dueSeconds, double periodSeconds,
                                    std::function<void(std::int64_t)> fire, std::function<void()> completed) {
    return Module().Schedule(clock, dueSeconds, periodSeconds, std::move(fire), std::move(completed));
}

Disposable TimerScheduler::ScheduleFrames(std::int64_t dueFrames, std::int64_t periodFrames,
                                          std::function<void(std::int64_t)> fire, std::function<void()> completed) {
    return Module().ScheduleFrames(dueFrames, periodFrames, std::move(fire), std::move(completed));
}

std::int64_t TimerScheduler::NowTicks(TimerClock clock) {
    // The device clock is read directly, so asking for it does not create a module.
    return clock == TimerClock::Device ? DeviceClock::UtcNow().ticks() : Module().ClockNow(clock);
}

int TimerScheduler::PendingCount() { return g_module ? g_module->PendingCount() : 0; }

}  // namespace engine

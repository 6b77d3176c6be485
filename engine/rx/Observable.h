/*
 * Implements push streams as a shared subscribe function: an operator such as Select or Take
 * captures its source stream and returns a new Observable, and nothing runs until Subscribe is
 * called. Subscribing then travels up the chain, with each operator giving its source an Observer
 * that wraps the one it received, while values, errors and completion travel back down through
 * those callbacks. Counters and last values are made inside the subscribe function, so two
 * subscriptions do not share them. The Observables factories are sources that turn TimerScheduler
 * callbacks into streams.
 */
#pragma once
#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/runtime/Time.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Scheduler.h"

namespace engine {

// The value of a stream that only signals.
struct Unit {
    // All Units are equal, so DistinctUntilChanged on a stream of Unit passes the first signal and
    // drops the rest.
    friend constexpr bool operator==(Unit, Unit) { return true; }
};

// The callbacks of one subscriber. An empty one is allowed: Next, Error and Completed test before
// calling, so operators can hand on an empty onError or onCompleted unchanged.
template <class T>
struct Observer {
    std::function<void(const T&)> onNext;
    std::function<void(std::exception_ptr)> onError;
    std::function<void()> onCompleted;

    void Next(const T& v) const {
        if (onNext) onNext(v);
    }
    void Error(std::exception_ptr e) const {
        if (onError) onError(e);
    }
    void Completed() const {
        if (onCompleted) onCompleted();
    }
};

template <class T>
class Observable;

namespace detail {
// Tells whether a type is an Observable; Switch uses it to exist only on a stream of streams.
template <class X>
struct IsObservable : std::false_type {};
template <class U>
struct IsObservable<Observable<U>> : std::true_type {};
}  // namespace detail

// A stream of values. Subscribing runs the stream's subscribe function for that observer (so a
// timer, for example, starts per subscription) and returns the handle that ends it. Everything
// runs on the main thread; operators are built once, at subscription, and pass values without
// allocating.
template <class T>
class Observable {
public:
    using SubscribeFn = std::function<Disposable(Observer<T>)>;

    // An empty stream: it tests false, and subscribing to it calls nothing, not even onCompleted,
    // and returns an empty handle.
    Observable() = default;
    // Copies of the result share one subscribe function through the shared_ptr, so capturing a
    // stream in an operator is cheap. The function runs once per Subscribe and has to create any
    // per-subscription state inside itself.
    static Observable Create(SubscribeFn subscribe) {
        Observable o;
        o.subscribe_ = std::make_shared<const SubscribeFn>(std::move(subscribe));
        return o;
    }

    explicit operator bool() const { return subscribe_ != nullptr; }

    Disposable Subscribe(Observer<T> observer) const {
        if (!subscribe_) return Disposable();
        return (*subscribe_)(std::move(observer));
    }
    Disposable Subscribe(std::function<void(const T&)> onNext) const {
        return Subscribe(Observer<T>{std::move(onNext), nullptr, nullptr});
    }
    // The two-callback overloads are told apart by what the second callable accepts: one taking an
    // exception_ptr becomes onError, one taking nothing becomes onCompleted. A plain nullptr there
    // fits both and does not compile.
    Disposable Subscribe(std::function<void(const T&)> onNext, std::function<void(std::exception_ptr)> onError) const {
        return Subscribe(Observer<T>{std::move(onNext), std::move(onError), nullptr});
    }
    Disposable Subscribe(std::function<void(const T&)> onNext, std::function<void()> onCompleted) const {
        return Subscribe(Observer<T>{std::move(onNext), nullptr, std::move(onCompleted)});
    }
    Disposable Subscribe(std::function<void(const T&)> onNext, std::function<void(std::exception_ptr)> onError,
                         std::function<void()> onCompleted) const {
        return Subscribe(Observer<T>{std::move(onNext), std::move(onError), std::move(onCompleted)});
    }

    // Each subscription works on its own copy of `f`, so a functor that keeps state by value
    // starts from the same state every time. The wrapping lambdas are mutable because `f` may
    // change itself when called.
    template <class F, class U = std::decay_t<std::invoke_result_t<F&, const T&>>>
    Observable<U> Select(F f) const {
        Observable src = *this;
        return Observable<U>::Create([src, f](Observer<U> o) mutable {
            return src.Subscribe(Observer<T>{[o, f](const T& v) mutable { o.Next(f(v)); }, o.onError, o.onCompleted});
        });
    }

    // As in Select, each subscription gets its own copy of the predicate. Errors and completion go
    // straight to the observer, without a test.
    template <class P>
    Observable Where(P predicate) const {
        Observable src = *this;
        return Create([src, predicate](Observer<T> o) mutable {
            return src.Subscribe(Observer<T>{[o, predicate](const T& v) mutable {
                                                 if (predicate(v)) o.Next(v);
                                             },
                                             o.onError, o.onCompleted});
        });
    }

    // The first `count` values, then completion (and the source's subscription ends).
    Observable Take(int count) const {
        Observable src = *this;
        return Create([src, count](Observer<T> o) {
            struct State {
                int left = 0;
                bool done = false;
                Disposable upstream;
            };
            // Shared by the three callbacks and the code after Subscribe, since std::function
            // copies its captures and a plain counter would be duplicated.
            auto st = std::make_shared<State>();
            st->left = count;
            // Completes during Subscribe and leaves the source unsubscribed.
            if (count <= 0) {
                o.Completed();
                return Disposable();
            }
            Disposable up = src.Subscribe(Observer<T>{[o, st](const T& v) {
                                                          if (st->done) return;
                                                          o.Next(v);
                                                          if (--st->left == 0) {
                                                              // Set before the source is disposed and completion
                                                              // is sent, so that anything the source still emits
                                                              // or signals from here on is dropped.
                                                              st->done = true;
                                                              st->upstream.Dispose();
                                                              o.Completed();
                                                          }
                                                      },
                                                      [o, st](std::exception_ptr e) {
                                                          // A source that ends after the last value was taken
                                                          // must not end the observer a second time.
                                                          if (!st->done) o.Error(e);
                                                      },
                                                      [o, st] {
                                                          if (!st->done) o.Completed();
                                                      }});
            st->upstream = up;
            // A source may emit inside Subscribe, as ReplaySubject does, when `upstream` is still
            // empty and disposing it ends nothing. Take(2) on three replayed values passes two,
            // sets `done`, drops the third, and the real subscription is ended here.
            if (st->done) up.Dispose();
            return up;
        });
    }

    // Drops the first `count` values of each subscription; 0 or less drops none. Skip(2) on 5, 6,
    // 7 counts 2, 1, 0 and passes only 7.
    Observable Skip(int count) const {
        Observable src = *this;
        return Create([src, count](Observer<T> o) {
            auto left = std::make_shared<int>(count);
            return src.Subscribe(Observer<T>{[o, left](const T& v) {
                                                 if (*left > 0) {
                                                     --*left;
                                                     return;
                                                 }
                                                 o.Next(v);
                                             },
                                             o.onError, o.onCompleted});
        });
    }

    // Drops a value equal to the one passed before it.
    Observable DistinctUntilChanged() const {
        Observable src = *this;
        return Create([src](Observer<T> o) {
            // Starts empty, so the first value passes whatever it is. The values 1, 1, 2, 1 come
            // out as 1, 2, 1, because only the value passed last is remembered. A floating-point
            // NaN is unequal to itself and passes each time.
            auto last = std::make_shared<std::optional<T>>();
            return src.Subscribe(Observer<T>{[o, last](const T& v) {
                                                 if (*last && **last == v) return;
                                                 *last = v;
                                                 // `last` is updated before this call, so that an
                                                 // emission made from inside the observer is compared
                                                 // with the value being delivered.
                                                 o.Next(v);
                                             },
                                             o.onError, o.onCompleted});
        });
    }

    // Passes a value, then drops every value that comes less than `seconds` after it on `clock`;
    // the first value after the window passes and opens the next window.
    Observable ThrottleFirst(double seconds, TimerClock clock = TimerClock::Device) const {
        Observable src = *this;
        // Seconds to 100 ns ticks, rounded to the nearest: 0.3 gives 3000000.
        const auto window = static_cast<std::int64_t>(seconds * 1e7 + 0.5);
        return Create([src, window, clock](Observer<T> o) {
            auto last = std::make_shared<std::optional<std::int64_t>>();
            return src.Subscribe(Observer<T>{[o, last, window, clock](const T& v) {
                                                 const std::int64_t now = TimerScheduler::NowTicks(clock);
                                                 // The comparison is strict and a dropped value does
                                                 // not move the window. With a window of 3000000
                                                 // ticks and a pass at tick 0, a value at 2999999 is
                                                 // dropped and one at 3000000 passes. The scaled and
                                                 // unscaled clocks move only in RxModule::Advance, so
                                                 // on them all values between two steps carry the
                                                 // same time.
                                                 if (*last && now - **last < window) return;
                                                 *last = now;
                                                 o.Next(v);
                                             },
                                             o.onError, o.onCompleted});
        });
    }

    // For a stream of streams: follows the newest inner stream only. A new inner stream ends the
    // subscription to the previous one before it is subscribed. Completes when the outer stream has
    // completed and so has the inner stream followed last.
    template <class X = T>
        requires detail::IsObservable<X>::value
    auto Switch() const {
        using U = typename X::ValueType;
        Observable src = *this;
        return Observable<U>::Create([src](Observer<U> o) {
            // `latest` numbers the inner streams so that a callback can tell whether it still
            // belongs to the one being followed; the two flags decide which side completes the
            // result.
            struct State {
                SerialDisposable inner;
                std::uint64_t latest = 0;
                bool outerDone = false;
                bool innerActive = false;
            };
            auto st = std::make_shared<State>();
            Disposable outer = src.Subscribe(Observer<X>{
                [o, st](const X& innerStream) {
                    st->inner.Set(Disposable());
                    const std::uint64_t id = ++st->latest;
                    // Set before the inner stream is subscribed, because that stream may complete
                    // during Subscribe and clear it again.
                    st->innerActive = true;
                    st->inner.Set(innerStream.Subscribe(Observer<U>{
                        [o, st, id](const U& v) {
                            if (st->latest == id) o.Next(v);
                        },
                        [o, st, id](std::exception_ptr e) {
                            if (st->latest == id) o.Error(e);
                        },
                        [o, st, id] {
                            // A replaced inner stream has no say in completion. The current one
                            // completes the result only when the outer stream is done; otherwise
                            // another inner stream may still come.
                            if (st->latest != id) return;
                            st->innerActive = false;
                            if (st->outerDone) o.Completed();
                        }}));
                },
                [o](std::exception_ptr e) { o.Error(e); },
                [o, st] {
                    st->outerDone = true;
                    // With an inner stream still running, its own completion ends the result
                    // later. An outer stream that never produced one completes the result here.
                    if (!st->innerActive) o.Completed();
                }});
            // The outer subscription goes first, so that no new inner stream can be started once
            // the current one is ended.
            return Disposable::Create([outer, st] {
                outer.Dispose();
                st->inner.Dispose();
            });
        });
    }

    using ValueType = T;

private:
    std::shared_ptr<const SubscribeFn> subscribe_;
};

// Timers on the main-thread scheduler (TimerScheduler). Each subscription runs its own timer.
class Observables {
public:
    // One value (0) after `dueSeconds` (0 or less: at the next step), then completion.
    static Observable<std::int64_t> Timer(double dueSeconds, TimerClock clock = TimerClock::Device) {
        return Periodic(dueSeconds, 0, clock);
    }
    // 0 after `dueSeconds`, then 1, 2, ... every `periodSeconds`; never completes.
    static Observable<std::int64_t> Timer(double dueSeconds, double periodSeconds,
                                          TimerClock clock = TimerClock::Device) {
        return Periodic(dueSeconds, periodSeconds, clock);
    }
    // The first value, 0, comes after one full period, not at once.
    static Observable<std::int64_t> Interval(double periodSeconds, TimerClock clock = TimerClock::Device) {
        return Periodic(periodSeconds, periodSeconds, clock);
    }

    // Frame-counted timers (TimerScheduler::ScheduleFrames): 0 after `dueFrames` frames, then
    // completion; with a period, 1, 2, ... every `periodFrames` frames and no completion.
    static Observable<std::int64_t> TimerFrame(int dueFrames) { return PeriodicFrames(dueFrames, 0); }
    // The period is raised to at least 1, since ScheduleFrames takes 0 as a timer that fires once
    // and completes.
    static Observable<std::int64_t> TimerFrame(int dueFrames, int periodFrames) {
        return PeriodicFrames(dueFrames, std::max(1, periodFrames));
    }
    static Observable<std::int64_t> IntervalFrame(int periodFrames) {
        return PeriodicFrames(periodFrames, std::max(1, periodFrames));
    }
    // The engine's frame number (Time::frameCount) once in step 4 of every frame, starting with
    // the frame of the subscription when it is made before step 4, else the next one.
    static Observable<std::int64_t> EveryUpdate() {
        return Observable<std::int64_t>::Create([](Observer<std::int64_t> o) {
            auto onNext = o.onNext;
            // A due of 0 and a period of 1 make the timer due in every step. Its running count is
            // ignored in favour of the frame number, and no completion is passed because a
            // periodic timer has none.
            return TimerScheduler::ScheduleFrames(0, 1, [onNext](std::int64_t) {
                if (onNext) onNext(static_cast<std::int64_t>(Time::frameCount()));
            });
        });
    }

private:
    // A due or period below 0 is treated as 0 by RxModule::ScheduleFrames, and a period of 0 fires
    // once and then calls `onCompleted`.
    static Observable<std::int64_t> PeriodicFrames(std::int64_t due, std::int64_t period) {
        return Observable<std::int64_t>::Create([due, period](Observer<std::int64_t> o) {
            auto onNext = o.onNext;
            auto onCompleted = o.onCompleted;
            return TimerScheduler::ScheduleFrames(
                due, period, [onNext](std::int64_t n) { if (onNext) onNext(n); }, onCompleted);
        });
    }

    // The observer's onError is not passed on, as a timer has no error of its own. An exception
    // derived from std::exception that an observer throws is caught and logged by the scheduler,
    // and later values still arrive.
    static Observable<std::int64_t> Periodic(double due, double period, TimerClock clock) {
        return Observable<std::int64_t>::Create([due, period, clock](Observer<std::int64_t> o) {
            auto onNext = o.onNext;
            auto onCompleted = o.onCompleted;
            return TimerScheduler::Schedule(
                clock, due, period, [onNext](std::int64_t n) { if (onNext) onNext(n); }, onCompleted);
        });
    }
};

}  // namespace engine

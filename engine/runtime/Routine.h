#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Behaviour;

// Waits a routine can await. Seconds are scaled game time unless said otherwise; every wait,
// also one of 0 seconds, lasts at least until the next frame.
struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct NextFrame {};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}
    std::uint64_t id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    // Still scheduled (not finished, not stopped).
    bool running() const;
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

private:
    std::uint64_t id_ = 0;
};

// Waits until another routine has finished or was stopped.
struct WaitRoutine {
    RoutineHandle handle;
};

// A timed routine: a coroutine returning Routine that suspends on the waits above. Starting one
// (Behaviour::StartCoroutine or Routines::Start) runs its first step at once; the frame loop
// resumes it on the main thread.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct WaitState {
        enum class Kind { None, Frame, Scaled, Realtime, Predicate } kind = Kind::None;
        std::uint64_t afterFrame = 0;
        double until = 0;
        std::function<bool()> predicate;
        bool negate = false;
    };

    struct promise_type {
        WaitState wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForSecondsRealtime w);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(std::nullptr_t) { return await_transform(NextFrame{}); }
        std::suspend_always await_transform(WaitUntil w);
        std::suspend_always await_transform(WaitWhile w);
        std::suspend_always await_transform(WaitRoutine w);
        // Anything else with its own awaiter (tasks) passes through.
        template <class A>
        decltype(auto) await_transform(A&& a) {
            return std::forward<A>(a).operator co_await();
        }
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() { reset(); }

    Handle release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// The scheduler of the current runtime.
class Routines {
public:
    // Starts a routine owned by a behaviour (nullptr: owned by nobody, stops only when asked or
    // when the runtime ends). Runs its first step before returning.
    static RoutineHandle Start(Routine routine, Behaviour* owner = nullptr);
    static void Stop(const RoutineHandle& handle);
    static void StopAll(const Behaviour& owner);
    static bool IsRunning(const RoutineHandle& handle);
    static std::size_t count();
};

}  // namespace engine

#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>

#include "engine/runtime/Routine.h"
#include "engine/runtime/Workers.h"

namespace engine {

// The result of work done off the main thread. A routine that awaits it continues on the main
// thread in the first frame after the one the task was started in that finds it completed (a task
// made from a result, at once). Never in the frame it was started in, even when the work was quick
// enough: whether it was would depend on the machine, and the frames after it with it.
template <class T>
class Task {
    struct State {
        std::mutex mutex;
        bool done = false;
        std::optional<T> value;
        std::exception_ptr error;
        std::future<void> worker;
        std::uint64_t startFrame = Workers::detail::kNoFrame;
    };

public:
    Task() = default;

    static Task FromResult(T value) {
        Task t;
        t.state_ = std::make_shared<State>();
        t.state_->value.emplace(std::move(value));
        t.state_->done = true;
        return t;
    }

    static Task FromException(std::exception_ptr error) {
        Task t;
        t.state_ = std::make_shared<State>();
        t.state_->error = error;
        t.state_->done = true;
        return t;
    }

    // Runs `fn` on a worker thread.
    static Task Run(std::function<T()> fn) {
        Task t;
        t.state_ = std::make_shared<State>();
        auto* raw = t.state_.get();
        raw->startFrame = Workers::detail::CurrentFrame();
        Workers::detail::Started();
        try {
            raw->worker = std::async(std::launch::async, [raw, fn = std::move(fn)] {
                std::optional<T> v;
                std::exception_ptr err;
                try {
                    v.emplace(fn());
                } catch (...) {
                    err = std::current_exception();
                }
                {
                    std::lock_guard lock(raw->mutex);
                    raw->value = std::move(v);
                    raw->error = err;
                    raw->done = true;
                }
                Workers::detail::Finished();
            });
        } catch (...) {
            Workers::detail::Finished();
            throw;
        }
        return t;
    }

    bool valid() const { return static_cast<bool>(state_); }
    bool IsCompleted() const {
        if (!state_) return false;
        std::lock_guard lock(state_->mutex);
        return state_->done;
    }
    bool IsFaulted() const {
        if (!state_) return false;
        std::lock_guard lock(state_->mutex);
        return state_->done && state_->error;
    }
    // Blocks until done; rethrows the worker's exception.
    T& Result() {
        if (!state_) throw std::logic_error("Task: no state");
        if (state_->worker.valid()) state_->worker.wait();
        std::lock_guard lock(state_->mutex);
        if (state_->error) std::rethrow_exception(state_->error);
        return *state_->value;
    }

    auto operator co_await() {
        struct Awaiter {
            Task task;
            bool await_ready() const { return task.ReadyForMainThread(); }
            void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
                auto& w = h.promise().wait;
                w = {};
                w.kind = Routine::WaitState::Kind::Predicate;
                w.predicate = [t = task] { return t.ReadyForMainThread(); };
            }
            T& await_resume() { return task.Result(); }
        };
        return Awaiter{*this};
    }

private:
    bool ReadyForMainThread() const {
        return IsCompleted() && Workers::detail::PastStartFrame(state_->startFrame);
    }

    std::shared_ptr<State> state_;
};

}  // namespace engine

/*
 * Runs coroutines as routines that advance one step at a time from the frame loop. A co_await of a
 * wait type records in the promise what to wait for and suspends; ResumeRoutines asks Due whether
 * the wait is over and, if so, has Step resume the coroutine. Start runs the first step at once,
 * before it returns. The entries in RuntimeState own the coroutine frames. Stopping only marks an
 * entry, and ReleaseEndedRoutines destroys the frame later, so a routine can stop itself.
 */
#include "engine/runtime/Routine.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/RuntimeState.h"
#include "engine/runtime/Time.h"

namespace engine {

using Kind = Routine::WaitState::Kind;

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    wait = {};
    wait.kind = Kind::Scaled;
    wait.until = Time::timeAsDouble() + static_cast<double>(w.seconds);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    wait = {};
    wait.kind = Kind::Realtime;
    wait.until = static_cast<double>(Time::realtimeSinceStartup()) + static_cast<double>(w.seconds);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = {};
    wait.kind = Kind::Frame;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    // Clears what the previous wait left: a negate kept from a WaitWhile would invert this
    // condition.
    wait = {};
    wait.kind = Kind::Predicate;
    wait.predicate = std::move(w.predicate);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitWhile w) {
    wait = {};
    wait.kind = Kind::Predicate;
    wait.predicate = std::move(w.predicate);
    wait.negate = true;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitRoutine w) {
    wait = {};
    wait.kind = Kind::Predicate;
    // IsRunning is also false for a routine that was stopped or already released, so waiting on an
    // ended one does not hang.
    wait.predicate = [h = w.handle] { return !Routines::IsRunning(h); };
    return {};
}

namespace {

RuntimeState& S() { return Runtime::current().state(); }

// Resumes one step of the entry at `index`; returns false when the routine has ended (finished,
// failed or stopped). Entries are only appended while routines run, so the index stays valid
// even when the step starts other routines and the vector grows.
bool Step(std::size_t index) {
    auto h = S().routines[index].handle;
    S().routines[index].running = true;
    h.resume();
    // Looked up only after the step, which may have started a routine and moved the vector's
    // storage; h is a copy and is not affected.
    auto& e = S().routines[index];
    e.running = false;
    // A routine stepped during frame 10 is due from frame 11 at the earliest; one stepped between
    // frames may run again at the current count.
    e.resumeFrame = S().frameCount + (S().inFrame ? 1 : 0);
    if (auto err = h.promise().error) {
        h.promise().error = nullptr;
        try {
            std::rethrow_exception(err);
        } catch (const std::exception& ex) {
            Debug::LogException(ex);
        } catch (...) {
            Debug::LogException(std::string_view("unknown exception in routine"));
        }
        return false;
    }
    return !h.done() && !e.stopped;
}

RoutineEntry* FindEntry(std::uint64_t id) {
    if (!Runtime::exists()) return nullptr;
    for (auto& e : S().routines)
        if (e.id == id) return &e;
    return nullptr;
}

// A wait condition that throws ends its routine (`failed`), as a step that throws does.
bool Due(const RoutineEntry& e, const RuntimeState& s, bool& failed) {
    // Checked first, so a predicate is not called before the routine's earliest frame.
    if (s.frameCount < e.resumeFrame) return false;
    const auto& w = e.handle.promise().wait;
    switch (w.kind) {
        case Kind::None:
        case Kind::Frame: return true;
        case Kind::Scaled: return s.time >= w.until;
        case Kind::Realtime: return s.realtime >= w.until;
        case Kind::Predicate: {
            bool v = true;
            try {
                v = w.predicate ? w.predicate() : true;
            } catch (const std::exception& ex) {
                Debug::LogException(ex);
                failed = true;
                return false;
            } catch (...) {
                Debug::LogException(std::string_view("unknown exception in a routine's wait"));
                failed = true;
                return false;
            }
            return w.negate ? !v : v;
        }
    }
    return true;
}

}  // namespace

bool RoutineHandle::running() const { return Routines::IsRunning(*this); }

RoutineHandle Routines::Start(Routine routine, Behaviour* owner) {
    if (!routine) return {};
    // A behaviour that is not active runs no routine (the common engines refuse too).
    if (owner && !(owner->attached() && owner->gameObject().activeInHierarchy())) {
        Debug::LogWarning("Routine could not be started because its object is inactive");
        return {};
    }
    auto& s = S();
    RoutineEntry e;
    e.handle = routine.release();
    e.owner.reset(owner);
    // Remembers that there was an owner: once that is destroyed the reference reads as empty, and
    // ResumeRoutines must tell this from a routine started without one.
    e.owned = owner != nullptr;
    e.id = s.nextRoutineId++;
    s.routines.push_back(std::move(e));
    std::size_t index = s.routines.size() - 1;
    std::uint64_t id = s.routines[index].id;
    // A routine that ends in its first step still gets a handle, but running() is already false
    // for it.
    if (!Step(index)) S().routines[index].stopped = true;
    return RoutineHandle(id);
}

void Routines::Stop(const RoutineHandle& handle) {
    if (auto* e = FindEntry(handle.id())) e->stopped = true;
}

void Routines::StopAll(const Behaviour& owner) {
    if (!Runtime::exists()) return;
    for (auto& e : S().routines)
        if (e.owned && e.owner.unsafeRaw() == &owner) e.stopped = true;
}

bool Routines::IsRunning(const RoutineHandle& handle) {
    const auto* e = FindEntry(handle.id());
    return e && !e->stopped;
}

std::size_t Routines::count() {
    if (!Runtime::exists()) return 0;
    std::size_t n = 0;
    for (auto& e : S().routines) n += e.stopped ? 0 : 1;
    return n;
}

// Called by the frame loop (step 4): resumes due routines in start order, then releases the
// ended ones. Routines started during this pass wait for the next frame.
void ResumeRoutines(RuntimeState& s) {
    std::size_t n = s.routines.size();
    for (std::size_t i = 0; i < n && i < s.routines.size(); ++i) {
        auto& e = s.routines[i];
        if (e.stopped) continue;
        if (e.owned && !e.owner) {
            e.stopped = true;
            continue;
        }
        bool failed = false;
        if (!Due(e, s, failed)) {
            if (failed) s.routines[i].stopped = true;
            continue;
        }
        // Indexed again instead of using e, which dangles if the step made the vector grow.
        if (!Step(i)) s.routines[i].stopped = true;
    }
    ReleaseEndedRoutines(s);
}

void ReleaseEndedRoutines(RuntimeState& s) {
    auto it = std::remove_if(s.routines.begin(), s.routines.end(), [](RoutineEntry& e) {
        // A running entry is kept even when stopped, since destroying a coroutine that is not
        // suspended is undefined; a later pass removes it. The others stay in start order.
        if (!e.stopped || e.running) return false;
        e.handle.destroy();
        return true;
    });
    s.routines.erase(it, s.routines.end());
}

// Does not look at running, unlike ReleaseEndedRoutines, so no routine may be in the middle of a
// step when this is called.
void DestroyAllRoutines(RuntimeState& s) {
    for (auto& e : s.routines) e.handle.destroy();
    s.routines.clear();
}

}  // namespace engine

#include "engine/runtime/FileReplaceWorker.h"

#include <pthread.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <new>
#include <thread>
#include <utility>
#include <vector>

#include "engine/runtime/Workers.h"

namespace engine::FileReplaceWorker {
namespace {

struct Job {
    Files::StagedReplace staged;
    // The tickets of this replace and of the ones of the same target it superseded.
    Ticket first = 0;
    Ticket ticket = 0;
};

// Three sets of buffers rotate between the submitter, the waiting slot and the worker's hand.
struct State {
    std::mutex mutex;
    std::condition_variable wake;     // the worker waits for a waiting job
    std::condition_variable changed;  // a job was taken or finished
    bool running = false;
    bool hasWaiting = false;
    Job waiting;
    bool busy = false;
    Job current;
    // The worker's temporary for the next replace, made after a commit while none is waiting.
    Files::StagedReplace spare;
    Ticket submitted = 0;
    Ticket finished = 0;
    // Ranges of tickets whose replace failed; grows only on a failure.
    std::vector<std::pair<Ticket, Ticket>> failed;
    std::vector<std::string> failures;
};

// Never destroyed: the detached worker may still wait on it while the process exits. A forked
// child rebuilds it in place (see AfterForkInChild).
alignas(State) unsigned char gStorage[sizeof(State)];
State* gState = nullptr;
std::once_flag gCreated;

State& GetState() {
    std::call_once(gCreated, [] {
        gState = new (gStorage) State();
        pthread_atfork([] { gState->mutex.lock(); }, [] { gState->mutex.unlock(); },
                       [] {
                           // Only the forking thread lives on in the child: the worker and the
                           // replaces in its hands belong to the parent. The descriptors are the
                           // child's copies; the parent's files are left alone.
                           State& old = *gState;
                           int counted = (old.hasWaiting ? 1 : 0) + (old.busy ? 1 : 0);
                           if (old.hasWaiting) ::close(old.waiting.staged.fd);
                           if (old.busy && old.current.staged.fd >= 0) ::close(old.current.staged.fd);
                           if (old.spare.fd >= 0) ::close(old.spare.fd);
                           const Ticket submitted = old.submitted;
                           // The old mutex is held and the condition variables may count waiters
                           // that do not exist here; their buffers are left to leak. The parent's
                           // replaces count as finished here.
                           gState = new (gStorage) State();
                           gState->submitted = submitted;
                           gState->finished = submitted;
                           while (counted-- > 0) Workers::detail::Finished();
                       });
    });
    return *gState;
}

// Whole pages, at least one.
std::size_t ReserveFor(std::size_t length) {
    constexpr std::size_t kPage = 4096;
    return (length + length / 8 + kPage) / kPage * kPage;
}

void Loop() {
    State& s = *gState;
    Files::StagedReplace made;
    std::unique_lock lock(s.mutex);
    for (;;) {
        s.wake.wait(lock, [&] { return s.hasWaiting; });
        std::swap(s.current, s.waiting);
        s.hasWaiting = false;
        s.busy = true;
        const bool needSpare = s.spare.fd < 0;
        s.changed.notify_all();
        lock.unlock();
        std::string error;
        const std::size_t length = s.current.staged.length;
        const bool ok = Files::CommitReplace(s.current.staged, &error);
        // Before the replace counts as finished, so that a caller that waited for it finds the
        // next temporary ready. A file is written again at about its last size, so the next
        // write finds its pages made when it is at most an eighth longer.
        if (ok && needSpare) Files::PrepareReplace(s.current.staged.target, made, ReserveFor(length));
        lock.lock();
        // The spare was empty when the job was taken, and only the worker fills it.
        if (made.prepared) std::swap(s.spare, made);
        s.busy = false;
        s.finished = s.current.ticket;
        if (!ok) {
            s.failed.emplace_back(s.current.first, s.current.ticket);
            s.failures.push_back(std::move(error));
        }
        // Under the lock, so that a fork (which takes it first) never sees the count half-way.
        Workers::detail::Finished();
        s.changed.notify_all();
    }
}

}  // namespace

Ticket Submit(Files::StagedReplace& staged) {
    State& s = GetState();
    std::unique_lock lock(s.mutex);
    if (!s.running) {
        std::thread(Loop).detach();
        s.running = true;
    }
    const Ticket ticket = ++s.submitted;
    if (s.hasWaiting && s.waiting.staged.target == staged.target) {
        // Superseded before it started: the newer bytes replace the same file.
        Files::AbandonReplace(s.waiting.staged);
    } else {
        // One waiting slot; a replace of another file waits for the worker to take the one there.
        s.changed.wait(lock, [&] { return !s.hasWaiting; });
        Workers::detail::Started();
        s.waiting.first = ticket;
    }
    std::swap(s.waiting.staged, staged);
    s.waiting.ticket = ticket;
    s.hasWaiting = true;
    // After unlocking: a worker woken under the lock would at once block on it again, costing
    // the submitter a second wake.
    lock.unlock();
    s.wake.notify_one();
    return ticket;
}

bool TakePrepared(std::string_view path, Files::StagedReplace& staged) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    if (s.spare.fd < 0) return false;
    Files::AbandonReplace(staged);
    const auto folder = [](std::string_view file) { return file.substr(0, file.rfind('/') + 1); };
    if (folder(s.spare.target) != folder(path)) {
        // Made for a folder no longer saved to; the next commit makes one for the new folder.
        Files::AbandonReplace(s.spare);
        return false;
    }
    std::swap(s.spare, staged);
    return true;
}

Outcome Query(Ticket ticket) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    if (s.finished < ticket) return Outcome::Pending;
    for (const auto& [first, last] : s.failed)
        if (first <= ticket && ticket <= last) return Outcome::Failed;
    return Outcome::Durable;
}

bool Pending(std::string_view target) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    return (s.hasWaiting && s.waiting.staged.target == target) || (s.busy && s.current.staged.target == target);
}

bool WaitAll(std::chrono::milliseconds timeout) {
    State& s = GetState();
    std::unique_lock lock(s.mutex);
    return s.changed.wait_for(lock, timeout, [&] { return s.finished == s.submitted; });
}

bool TakeFailure(std::string& error) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    if (s.failures.empty()) return false;
    error = std::move(s.failures.front());
    s.failures.erase(s.failures.begin());
    return true;
}

}  // namespace engine::FileReplaceWorker

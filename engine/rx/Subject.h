#pragma once
#include <cstddef>
#include <exception>
#include <limits>
#include <memory>
#include <vector>

#include "engine/rx/Observable.h"

namespace engine {

namespace detail {

// Observers of a subject, called in subscription order. An emission calls the observers present
// when it starts; one subscribed meanwhile waits for the next, one disposed meanwhile is skipped.
// Emissions may nest. Nothing is allocated per emission.
template <class T>
struct SubjectCore {
    struct Node {
        Observer<T> observer;
        bool alive = true;
    };
    std::vector<std::shared_ptr<Node>> nodes;
    // Replayed values as a ring: once full, `head` is the oldest slot and is overwritten next.
    std::size_t replayLimit = 0;
    std::vector<T> buffer;
    std::size_t head = 0;
    int depth = 0;
    bool dirty = false;
    bool completed = false;
    std::exception_ptr error;

    template <class F>
    void ForEach(F&& f) {
        ++depth;
        const std::size_t n = nodes.size();
        for (std::size_t i = 0; i < n; ++i) {
            Node* node = nodes[i].get();
            if (node->alive) f(node->observer);
        }
        if (--depth == 0 && dirty) Compact();
    }

    void Compact() {
        dirty = false;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < nodes.size(); ++i)
            if (nodes[i]->alive) nodes[kept++] = std::move(nodes[i]);
        nodes.resize(kept);
    }

    void Remove(Node* node) {
        if (!node->alive) return;
        node->alive = false;
        if (depth > 0) {
            dirty = true;
        } else {
            dirty = true;
            Compact();
        }
    }

    static void Next(const std::shared_ptr<SubjectCore>& self, const T& value) {
        if (self->completed) return;
        if (self->replayLimit > 0) {
            if (self->buffer.size() < self->replayLimit) {
                self->buffer.push_back(value);
            } else {
                self->buffer[self->head] = value;
                self->head = (self->head + 1) % self->replayLimit;
            }
        }
        std::shared_ptr<SubjectCore> keep = self;  // an observer may drop the last owner of the subject
        keep->ForEach([&](const Observer<T>& o) { o.Next(value); });
    }

    static void End(const std::shared_ptr<SubjectCore>& self, std::exception_ptr e) {
        if (self->completed) return;
        self->completed = true;
        self->error = e;
        std::shared_ptr<SubjectCore> keep = self;
        keep->ForEach([&](const Observer<T>& o) {
            if (e) {
                o.Error(e);
            } else {
                o.Completed();
            }
        });
        for (auto& n : keep->nodes) n->alive = false;
        keep->dirty = true;
        if (keep->depth == 0) keep->Compact();
    }

    static Disposable Subscribe(const std::shared_ptr<SubjectCore>& self, Observer<T> observer) {
        std::shared_ptr<SubjectCore> keep = self;
        const std::size_t count = keep->buffer.size();
        for (std::size_t i = 0; i < count && i < keep->buffer.size(); ++i)
            observer.Next(keep->buffer[(keep->head + i) % count]);
        if (keep->completed) {
            if (keep->error) {
                observer.Error(keep->error);
            } else {
                observer.Completed();
            }
            return Disposable();
        }
        auto node = std::make_shared<Node>(Node{std::move(observer)});
        keep->nodes.push_back(node);
        std::weak_ptr<SubjectCore> weakCore = keep;
        std::weak_ptr<Node> weakNode = node;
        return Disposable::Create([weakCore, weakNode] {
            auto core = weakCore.lock();
            auto n = weakNode.lock();
            if (core && n) core->Remove(n.get());
        });
    }
};

}  // namespace detail

// A stream that the owner pushes values into. Copies share the same subject.
template <class T>
class Subject {
public:
    Subject() : core_(std::make_shared<detail::SubjectCore<T>>()) {}

    void OnNext(const T& value) const { detail::SubjectCore<T>::Next(core_, value); }
    void OnError(std::exception_ptr e) const { detail::SubjectCore<T>::End(core_, e); }
    void OnCompleted() const { detail::SubjectCore<T>::End(core_, nullptr); }

    template <class... A>
    Disposable Subscribe(A&&... a) const {
        return AsObservable().Subscribe(std::forward<A>(a)...);
    }
    // The subject without its emitting side.
    Observable<T> AsObservable() const {
        std::shared_ptr<detail::SubjectCore<T>> core = core_;
        return Observable<T>::Create(
            [core](Observer<T> o) { return detail::SubjectCore<T>::Subscribe(core, std::move(o)); });
    }
    operator Observable<T>() const { return AsObservable(); }

    bool HasObservers() const {
        for (const auto& n : core_->nodes)
            if (n->alive) return true;
        return false;
    }

protected:
    explicit Subject(std::size_t replayLimit) : Subject() { core_->replayLimit = replayLimit; }

    std::shared_ptr<detail::SubjectCore<T>> core_;
};

// A subject that replays its last `bufferSize` values (all of them by default) to every new
// subscriber before it sees later values; a completed one then also replays its end.
template <class T>
class ReplaySubject : public Subject<T> {
public:
    static constexpr std::size_t kUnbounded = std::numeric_limits<std::size_t>::max();
    explicit ReplaySubject(std::size_t bufferSize = kUnbounded) : Subject<T>(bufferSize == 0 ? 1 : bufferSize) {}
};

}  // namespace engine

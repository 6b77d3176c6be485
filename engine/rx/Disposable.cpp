/*
 * Implements disposal that stays correct when a dispose action calls back into the same object:
 * state is updated first, and outside actions run last.
 */
#include "engine/rx/Disposable.h"

namespace engine {
namespace {

class ActionDisposable final : public IDisposable {
public:
    explicit ActionDisposable(std::function<void()> action) : action_(std::move(action)) {}
    void Dispose() override {
        if (!action_) return;
        // Cleared before the call, so that a dispose from inside the action does nothing.
        auto action = std::move(action_);
        // A moved-from std::function has an unspecified value, so it is emptied explicitly.
        action_ = nullptr;
        action();
    }

private:
    std::function<void()> action_;
};

}  // namespace

Disposable Disposable::Create(std::function<void()> action) {
    return Disposable(std::make_shared<ActionDisposable>(std::move(action)));
}

Disposable Disposable::AddTo(CompositeDisposable& group) const {
    group.Add(*this);
    return *this;
}

void CompositeDisposable::Add(Disposable d) {
    if (disposed_) {
        d.Dispose();
        return;
    }
    items_.push_back(std::move(d));
}

void CompositeDisposable::Clear() {
    std::vector<Disposable> items;
    // Members are moved out first, so an action that calls Add or Clear on this group cannot
    // disturb the loop.
    items.swap(items_);
    for (auto& d : items) d.Dispose();
}

void CompositeDisposable::Dispose() {
    if (disposed_) return;
    // Set before Clear, so anything an action adds meanwhile is disposed at once instead of being
    // kept.
    disposed_ = true;
    Clear();
}

void SerialDisposable::Set(Disposable d) {
    if (disposed_) {
        d.Dispose();
        return;
    }
    Disposable old = std::move(current_);
    // The new value is in place before the old one's action runs, so a nested Set replaces the new
    // one properly.
    current_ = std::move(d);
    old.Dispose();
}

void SerialDisposable::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    Disposable old = std::move(current_);
    current_ = Disposable();
    old.Dispose();
}

}  // namespace engine

#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Something that can be released once: a subscription, a timer, a group of them.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    // Releases it; later calls do nothing.
    virtual void Dispose() = 0;
};

class CompositeDisposable;

// A shared handle to a subscription. Dropping the handle does not end the subscription (it runs
// until disposed, or until its source completes); every copy disposes the same one.
class Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::shared_ptr<IDisposable> impl) : impl_(std::move(impl)) {}

    // Runs `action` on the first Dispose.
    static Disposable Create(std::function<void()> action);

    void Dispose() const {
        if (impl_) impl_->Dispose();
    }
    explicit operator bool() const { return impl_ != nullptr; }

    // Adds this to `group` and returns it, so a subscription can be kept and grouped in one line.
    Disposable AddTo(CompositeDisposable& group) const;

private:
    std::shared_ptr<IDisposable> impl_;
};

// Disposes everything added to it together. Once disposed, whatever is added later is disposed
// at once. Clear disposes the current members and stays usable.
class CompositeDisposable final : public IDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    ~CompositeDisposable() override = default;

    void Add(Disposable d);
    void Clear();
    void Dispose() override;
    bool IsDisposed() const { return disposed_; }
    int Count() const { return static_cast<int>(items_.size()); }

private:
    std::vector<Disposable> items_;
    bool disposed_ = false;
};

// Holds one disposable at a time: setting a new one disposes the previous one. Once disposed,
// whatever is set later is disposed at once.
class SerialDisposable final : public IDisposable {
public:
    void Set(Disposable d);
    const Disposable& current() const { return current_; }
    void Dispose() override;
    bool IsDisposed() const { return disposed_; }

private:
    Disposable current_;
    bool disposed_ = false;
};

}  // namespace engine

#pragma once
#include <utility>

#include "engine/core/Delegate.h"

namespace engine {

template <class Signature>
class UIEvent;

// The listener list of a UI element (a button's click, a slider's change). Listeners run in the
// order added; AddListener's token, or the same member binding, removes one.
template <class... A>
class UIEvent<void(A...)> {
public:
    template <class F>
    DelegateToken AddListener(F&& listener) {
        return listeners_ += std::forward<F>(listener);
    }
    void RemoveListener(DelegateToken token) { listeners_ -= token; }
    template <auto M, class O>
    void RemoveListener(MemberBinding<M, O> binding) {
        listeners_ -= binding;
    }
    void RemoveAllListeners() { listeners_ = nullptr; }
    bool hasListeners() const { return listeners_.IsSet(); }
    void Invoke(A... args) const { listeners_.Invoke(args...); }

private:
    Delegate<void(A...)> listeners_;
};

}  // namespace engine

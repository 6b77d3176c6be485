#pragma once
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Delegate.h"
#include "engine/core/PersistentCall.h"

namespace engine {

template <class Signature>
class UIEvent;

// The listener list of a UI element (a button's click, a slider's change). Calls authored in
// content run first, in their order, then the listeners code added, in the order added;
// AddListener's token, or the same member binding, removes one. Listeners belong to one life of
// one element, so a copy (an instantiated prefab) takes the authored calls only.
template <class... A>
class UIEvent<void(A...)> {
public:
    UIEvent() = default;
    UIEvent(const UIEvent& other) : persistentCalls(other.persistentCalls) {}
    UIEvent& operator=(const UIEvent& other) {
        persistentCalls = other.persistentCalls;
        return *this;
    }

    std::vector<PersistentCall> persistentCalls;

    template <class F>
    DelegateToken AddListener(F&& listener) {
        return listeners_ += std::forward<F>(listener);
    }
    void RemoveListener(DelegateToken token) { listeners_ -= token; }
    template <auto M, class O>
    void RemoveListener(MemberBinding<M, O> binding) {
        listeners_ -= binding;
    }
    // The authored calls stay.
    void RemoveAllListeners() { listeners_ = nullptr; }
    bool hasListeners() const { return listeners_.IsSet(); }
    void Invoke(A... args) const {
        // A call whose target is gone is skipped quietly, as its object may have been destroyed.
        for (const PersistentCall& call : persistentCalls)
            if (!call.Invoke() && call.target)
                Debug::LogError("UIEvent: '" + call.TargetName() + "' has no method '" + call.method +
                                "' for this argument");
        listeners_.Invoke(args...);
    }

private:
    Delegate<void(A...)> listeners_;
};

// Authored as the list of calls: "onClick": [{"target": ..., "method": ..., "argument": ...}].
template <class... A>
struct FieldCodec<UIEvent<void(A...)>> {
    static void Read(UIEvent<void(A...)>& e, const Json& j, LoadContext& ctx) { ReadValue(e.persistentCalls, j, ctx); }
    static void Visit(UIEvent<void(A...)>& e, RefVisitor& v) { VisitValue(e.persistentCalls, v); }
};

}  // namespace engine

#pragma once
#include <type_traits>
#include <utility>

#include "engine/core/Delegate.h"

namespace game {

// A delegate held by a component record as run-time state. Records are copied when a prefab is
// instantiated; the copy starts with no handlers, since handlers belong to one life of one record.
template <class Signature>
class RuntimeCallback : public engine::Delegate<Signature> {
    using Base = engine::Delegate<Signature>;

public:
    RuntimeCallback() = default;
    RuntimeCallback(const RuntimeCallback&) noexcept : Base() {}
    RuntimeCallback& operator=(const RuntimeCallback&) noexcept { return *this; }

    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, RuntimeCallback> &&
                 requires(Base& d, F&& f) { d = std::forward<F>(f); })
    RuntimeCallback& operator=(F&& handler) {
        Base::operator=(std::forward<F>(handler));
        return *this;
    }
};

}  // namespace game

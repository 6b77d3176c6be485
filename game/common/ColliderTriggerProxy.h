#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace game {

// Hands the trigger callbacks of its object's collider to whichever system subscribed. A system
// that sets up a record holding this proxy calls ClearEvents before it subscribes, so a pooled
// entity set up again carries no handlers of an earlier life.
class ColliderTriggerProxy : public engine::Behaviour {
public:
    ColliderTriggerProxy() = default;
    // A copy starts without subscribers and finds its own collider when it wakes.
    ColliderTriggerProxy(const ColliderTriggerProxy& other) : engine::Behaviour(other) {}

    engine::Delegate<void(engine::Collider&)> OnTriggerEnterEvent;
    engine::Delegate<void(engine::Collider&)> OnTriggerExitEvent;

    // Empty when the object carries no collider.
    engine::Collider* Collider() const { return col.get(); }

    void ClearEvents();

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    engine::Ref<engine::Collider> col;
};

}  // namespace game

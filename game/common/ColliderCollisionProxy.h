#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace game {

// Hands the collision callbacks of its object's collider to whichever system subscribed; the
// same set-up contract as ColliderTriggerProxy. The collision passed on is valid only during
// the raise.
class ColliderCollisionProxy : public engine::Behaviour {
public:
    ColliderCollisionProxy() = default;
    // A copy starts without subscribers and finds its own collider when it wakes.
    ColliderCollisionProxy(const ColliderCollisionProxy& other) : engine::Behaviour(other) {}

    engine::Delegate<void(const engine::Collision&)> OnCollisionEnterEvent;
    engine::Delegate<void(const engine::Collision&)> OnCollisionExitEvent;

    // Empty when the object carries no collider.
    engine::Collider* Collider() const { return col.get(); }

    void ClearEvents();

    void Awake() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

private:
    engine::Ref<engine::Collider> col;
};

}  // namespace game

/*
 * Relays an object's collision enter and exit callbacks to the delegates that a system filled, and
 * caches the collider on waking.
 */
#include "game/common/ColliderCollisionProxy.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void ColliderCollisionProxy::ClearEvents() {
    // Assigning nullptr drops every subscriber, whoever added it.
    OnCollisionEnterEvent = nullptr;
    OnCollisionExitEvent = nullptr;
}

// Before this runs, Collider() is empty.
void ColliderCollisionProxy::Awake() { col = GetComponent<engine::Collider>(); }

void ColliderCollisionProxy::OnCollisionEnter(const engine::Collision& collision) {
    if (OnCollisionEnterEvent) OnCollisionEnterEvent(collision);
}

void ColliderCollisionProxy::OnCollisionExit(const engine::Collision& collision) {
    if (OnCollisionExitEvent) OnCollisionExitEvent(collision);
}

ZX_REGISTER(ColliderCollisionProxy, ZX_BASES(engine::Behaviour));

}  // namespace game

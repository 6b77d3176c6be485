/*
 * Relays an object's trigger enter and exit callbacks to subscribed delegates, passing on the
 * other collider; its own is looked up on waking.
 */
#include "game/common/ColliderTriggerProxy.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void ColliderTriggerProxy::ClearEvents() {
    OnTriggerEnterEvent = nullptr;
    OnTriggerExitEvent = nullptr;
}

void ColliderTriggerProxy::Awake() { col = GetComponent<engine::Collider>(); }

void ColliderTriggerProxy::OnTriggerEnter(engine::Collider& other) {
    // With nobody subscribed, the event is dropped.
    if (OnTriggerEnterEvent) OnTriggerEnterEvent(other);
}

void ColliderTriggerProxy::OnTriggerExit(engine::Collider& other) {
    if (OnTriggerExitEvent) OnTriggerExitEvent(other);
}

ZX_REGISTER(ColliderTriggerProxy, ZX_BASES(engine::Behaviour));

}  // namespace game

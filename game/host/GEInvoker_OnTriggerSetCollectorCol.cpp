/*
 * Swaps the box of a resource collector on entering a trigger and puts the old one back on
 * leaving. Both callbacks use BoxCollectorOf to get from the collider to the collector record and
 * its box, and they share the saved center and size; the changes themselves go through the bus.
 */
#include "game/host/GEInvoker_OnTriggerSetCollectorCol.h"

#include "engine/core/TypeRegistry.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/common/EntityComponentProxyUtility.h"
#include "game/framework/GameEvent.h"
#include "game/host/GEInvokerUtility.h"
#include "game/host/GameManager.h"
#include "game/resources/ResCollectorComponent.h"

namespace game {

namespace {

// The collector behind the collider when its trigger collider is a box.
ResCollectorComponent* BoxCollectorOf(engine::Collider& other, engine::BoxCollider*& box) {
    // Cleared first, so the early returns do not leave a stale value with the caller.
    box = nullptr;
    EntityComponent* holder = nullptr;
    if (!EntityComponentProxyUtility::TryGetEntityComponent(other, holder)) return nullptr;
    ResCollectorComponent* collector = nullptr;
    if (!holder->owner()->TryGetComponent(collector)) return nullptr;
    ColliderTriggerProxy* proxy = collector->collider.get();
    // The cast gives null for other shapes; the callers need a box, whose center and size they
    // save and replace.
    box = proxy ? dynamic_cast<engine::BoxCollider*>(proxy->Collider()) : nullptr;
    return box ? collector : nullptr;
}

}  // namespace

void GEInvoker_OnTriggerSetCollectorCol::OnTriggerEnter(engine::Collider& other) {
    GameEvent* gameEvent = GEInvokerUtility::FindGameEvent(gameManager);
    if (!gameEvent) return;
    engine::BoxCollider* box = nullptr;
    ResCollectorComponent* collector = BoxCollectorOf(other, box);
    if (!collector) return;
    // Saved before the event, which would otherwise already have replaced the values to restore.
    // With the default settings the new box is centred at z 2.5 with a z size of 5, so it spans
    // local z from 0 to 5.
    initialCenter = box->center;
    initialSize = box->size;
    gameEvent->OnSetResCollectorCollider(collector, newCenter, newSize);
}

void GEInvoker_OnTriggerSetCollectorCol::OnTriggerExit(engine::Collider& other) {
    GameEvent* gameEvent = GEInvokerUtility::FindGameEvent(gameManager);
    if (!gameEvent) return;
    engine::BoxCollider* box = nullptr;
    ResCollectorComponent* collector = BoxCollectorOf(other, box);
    if (!collector) return;
    // The saved pair comes from the latest enter that found a box.
    gameEvent->OnSetResCollectorCollider(collector, initialCenter, initialSize);
}

ZX_REGISTER(GEInvoker_OnTriggerSetCollectorCol, ZX_BASES(engine::Behaviour), newCenter, newSize);

}  // namespace game

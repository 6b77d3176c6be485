/*
 * Runs a countdown for each entity flagged as resurrecting, then moves the entity to its return
 * point and raises OnResurrect. Set-up arms the timer and attaches the handler that does the move;
 * OnStartResurrecting only sets the flag, and OnUpdate does the counting and calls the handler.
 */
#include "game/dormant/ResurrectorSystem.h"

#include "engine/core/Transform.h"
#include "game/dormant/HealthComponent.h"
#include "game/dormant/ResurrectorComponent.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"

namespace game {

void ResurrectorSystem::SetupEvents() {
    componentGroupID = ECSDefinition::GetComponentGroupIDSlot<ResurrectorComponentGroup>();
    componentChunk = ConnectSetup<&ResurrectorSystem::SetupComponent>(entityManager->ChunkOf(componentGroupID));
    Connect(gameEvent->OnStartResurrecting, [](ResurrectorComponent* r) { r->isResurrecting = true; });
}

void ResurrectorSystem::SetupComponent(ComponentGroup* group) {
    ResurrectorComponent* r = static_cast<ResurrectorComponentGroup*>(group)->data1;
    // Cleared before the handler is added below, so a repeated set-up does not leave two handlers
    // on the event.
    r->onResurrected = nullptr;
    r->isResurrecting = false;
    r->cooldown = r->cooldownDuration;
    HealthComponent* health = nullptr;
    if (!r->owner()->TryGetComponent(health)) return;
    GameEvent* bus = gameEvent;
    r->onResurrected += [bus, r, health] {
        // Health that is no longer dead when the timer ends gets neither the move nor OnResurrect.
        if (!health->isDead) return;
        if (r->resurrectPos) {
            engine::Transform* t = r->owner()->transform;
            t->set_position(r->resurrectPos->position());
            t->set_rotation(r->resurrectPos->rotation());
        }
        if (bus->OnResurrect) bus->OnResurrect(health);
    };
}

void ResurrectorSystem::Resurrect(ResurrectorComponent* resurrector) {
    resurrector->isResurrecting = false;
    if (resurrector->onResurrected) resurrector->onResurrected();
}

void ResurrectorSystem::OnUpdate(float deltaTime) {
    componentChunk->Iterate<ResurrectorComponentGroup>([deltaTime](ResurrectorComponentGroup& g) {
        ResurrectorComponent* r = g.data1;
        if (!r->isResurrecting || r->cooldown < 0.0f) return;
        r->cooldown -= deltaTime;
        if (r->cooldown >= 0.0f) return;
        // Flag and timer are rearmed before the event runs, so a handler that starts another
        // countdown is not overwritten afterwards.
        r->isResurrecting = false;
        r->cooldown = r->cooldownDuration;
        if (r->onResurrected) r->onResurrected();
    });
}

}  // namespace game

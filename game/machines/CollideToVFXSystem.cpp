/*
 * Turns collision reports into pooled effects. Set-up prepares the component and subscribes
 * OnCollision to its collider proxy; each report then passes cooldown, layer and speed checks, in
 * that order, before an effect is taken from the pool and moved to the hit. The last spawn time
 * kept in the component links one report to the next.
 */
#include "game/machines/CollideToVFXSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/runtime/Time.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/machines/CollideToVFXComponent.h"

namespace game {

void CollideToVFXSystem::SetupEvents() {
    const int groupIndex = ECSDefinition::GetComponentGroupIDSlot<CollideToVFXComponentGroup>();
    ConnectSetup<&CollideToVFXSystem::OnSetupComponent>(entityManager->ChunkOf(groupIndex));
}

void CollideToVFXSystem::OnSetupComponent(ComponentGroup* group) {
    auto* g = static_cast<CollideToVFXComponentGroup*>(group);
    CollideToVFXComponent* c = g->data1;
    if (!c->rb && g->entity->sceneObject) c->rb = g->entity->sceneObject->GetComponent<engine::Rigidbody>();
    // Cleared first so that a second set-up of the same component doesn't list a layer twice.
    c->targetLayerNumbers.clear();
    for (int layer = 0; layer < 32; ++layer)
        if (c->targetLayers.Contains(layer)) c->targetLayerNumbers.push_back(layer);
    c->lastSpawnedTime = 0.0f;
    if (ColliderCollisionProxy* proxy = c->colliderProxy.get()) {
        // Without this, a handler from an earlier set-up would stay and one hit would run
        // OnCollision twice.
        proxy->ClearEvents();
        proxy->OnCollisionEnterEvent += [this, c](const engine::Collision& collision) { OnCollision(c, collision); };
    }
}

void CollideToVFXSystem::OnCollision(CollideToVFXComponent* c, const engine::Collision& collision) {
    const float now = engine::Time::time();
    // Strictly greater, so two reports carrying the same time give one effect even with a cooldown
    // of 0.
    if (!(now - c->lastSpawnedTime > c->cooldownDuration)) return;
    // The list holds only 0 to 31, so -1 matches nothing and a collision without an object ends at
    // the search; the last position fallback below relies on that when it reads gameObject.
    const int layer = collision.gameObject ? collision.gameObject->layer() : -1;
    const auto& layers = c->targetLayerNumbers;
    if (std::find(layers.begin(), layers.end(), layer) == layers.end()) return;
    const engine::Rigidbody* body = c->rb.get();
    if (!body || body->velocity().magnitude() < c->minVelocity) return;

    engine::Vector3 at;
    if (collision.contactCount > 0)
        at = collision.GetContact(0).point;
    else if (collision.transform)
        at = collision.transform->position();
    else
        at = collision.gameObject->transform().position();

    c->lastSpawnedTime = now;
    if (!c->vfxPrefab || !gameEvent->OnSpawnEntityFromPool) return;
    Entity* effect = gameEvent->OnSpawnEntityFromPool(c->vfxPrefab.get());
    if (!effect) return;
    gameEvent->OnInitializeEntity(effect);
    if (effect->transform) effect->transform->set_position(at);
}

}  // namespace game

/*
 * Resets polluters as they are set up and switches them off by distance or by rectangle.
 * SetupEvents obtains the chunk of polluter groups that both handlers iterate, so it has to run
 * before them. The handlers can clear canPollute but not set it; a polluter comes back on at its
 * next set-up, if canInitiallyPollute allows.
 */
#include "game/world/pollution/PolluterSystem.h"

#include "corvash/ColliderUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/world/pollution/PolluterComponent.h"

namespace game {

void PolluterSystem::SetupEvents() {
    componentChunk = ConnectSetup<&PolluterSystem::SetupComponent>(
        entityManager->ChunkOf(ECSDefinition::GetComponentGroupIDSlot<PolluterComponentGroup>()));
    Assign(gameEvent->OnDisablePolluterInRadius, engine::Bind<&PolluterSystem::OnDisablePolluterInRadius>(this));
    Assign(gameEvent->OnDisablePolluterInRectXZ, engine::Bind<&PolluterSystem::OnDisablePolluterInRectXZ>(this));
}

void PolluterSystem::SetupComponent(ComponentGroup* group) {
    PolluterComponent& p = *static_cast<PolluterComponentGroup*>(group)->data1;
    // The radius is measured once and survives later set-ups, while canPollute is reset each time.
    if (!p.isInitialized) {
        p.isInitialized = true;
        const Entity* e = p.owner();
        const engine::Collider* col = e ? e->sceneObject->GetComponent<engine::Collider>() : nullptr;
        p.colliderRadius = corvash::ColliderUtility::GetColliderRadius(col, PolluterComponent::DEFAULT_COLLIDER_RADIUS);
    }
    p.canPollute = p.canInitiallyPollute;
}

// The distance includes height. A polluter at offset (3, 0, 4) is 5 away, so a radius of 5 leaves
// it on.
void PolluterSystem::OnDisablePolluterInRadius(engine::Vector3 position, float radius) {
    componentChunk->Iterate<PolluterComponentGroup>([&](PolluterComponentGroup& g) {
        PolluterComponent& p = *g.data1;
        if (p.canPollute && engine::Vector3::Distance(g.entity->transform->position(), position) < radius)
            p.canPollute = false;
    });
}

void PolluterSystem::OnDisablePolluterInRectXZ(engine::Vector3, engine::Vector3 min, engine::Vector3 max) {
    componentChunk->Iterate<PolluterComponentGroup>([&](PolluterComponentGroup& g) {
        PolluterComponent& p = *g.data1;
        if (!p.canPollute) return;
        const engine::Vector3 pos = g.entity->transform->position();
        // Each min must lie below its max; swapped corners match nothing.
        if (min.x < pos.x && pos.x < max.x && min.z < pos.z && pos.z < max.z) p.canPollute = false;
    });
}

}  // namespace game

/*
 * Pushes bodies down at their listed points on each physics step. SetupEvents has to run first, as
 * it stores the chunk that OnFixedUpdate iterates. The set-up handler fills in a missing body and
 * an empty point list from the entity, and the step skips whatever is still null.
 */
#include "game/machines/GravityApplierSystem.h"

#include "engine/core/GameObject.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/EntityManager.h"
#include "game/machines/GravityApplierComponent.h"

namespace game {

void GravityApplierSystem::SetupEvents() {
    const int groupIndex = ECSDefinition::GetComponentGroupIDSlot<GravityApplierComponentGroup>();
    chunk = ConnectSetup<&GravityApplierSystem::OnSetupComponent>(entityManager->ChunkOf(groupIndex));
}

void GravityApplierSystem::OnSetupComponent(ComponentGroup* group) {
    auto* g = static_cast<GravityApplierComponentGroup*>(group);
    GravityApplierComponent* c = g->data1;
    Entity& entity = *g->entity;
    if (!c->rb && entity.sceneObject) c->rb = entity.sceneObject->GetComponent<engine::Rigidbody>();
    if (c->points.empty() && entity.transform) c->points.emplace_back(entity.transform);
    // Set-up drops any earlier increment, so the pull starts from gravityForce alone.
    c->gravityForceIncrement = 0.0f;
}

void GravityApplierSystem::OnFixedUpdate(float deltaTime) {
    chunk->Iterate<GravityApplierComponentGroup>(
        [](GravityApplierComponentGroup& g, float dt) {
            GravityApplierComponent* c = g.data1;
            engine::Rigidbody* body = c->rb.get();
            if (!body) return;
            // Acceleration mode: the pull does not depend on the body's mass.
            const engine::Vector3 pull(0.0f, -c->CurrentGravityForce() * dt, 0.0f);
            // Each live point applies the whole pull instead of a share of it, so two points pull
            // twice as hard as one. Points away from the centre of mass also turn the body.
            for (const auto& point : c->points)
                if (engine::Transform* at = point.get())
                    body->AddForceAtPosition(pull, at->position(), engine::ForceMode::Acceleration);
        },
        deltaTime);
}

}  // namespace game

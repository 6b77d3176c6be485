/*
 * Spawns pooled debris, pushes its parts outward and shrinks them until the object is handed back.
 * Set-up captures the authored pose of the parts once, each spawn restores that pose before
 * applying the force, and OnUpdate drives the shrinking from explosionTime. That timer also tells
 * running debris from finished debris.
 */
#include "game/dormant/SelfExploderSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/dormant/SelfExploderComponent.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"

namespace game {

void SelfExploderSystem::SetupEvents() {
    componentGroupID = ECSDefinition::GetComponentGroupIDSlot<SelfExploderComponentGroup>();
    componentChunk = ConnectSetup<&SelfExploderSystem::SetupComponent>(entityManager->ChunkOf(componentGroupID));
    Connect(gameEvent->OnSpawnSelfExploder, engine::Bind<&SelfExploderSystem::SpawnSelfExploder>(this));
}

void SelfExploderSystem::SetupComponent(ComponentGroup* group) {
    SelfExploderComponent* exploder = static_cast<SelfExploderComponentGroup*>(group)->data1;
    exploder->explosionTime = 0.0f;
    // The pose is captured only at the first set-up. A later one would find the parts scattered
    // and shrunk by the previous use and would store that as their initial pose.
    if (exploder->isInitialized) return;
    exploder->isInitialized = true;
    exploder->parts.clear();
    for (const auto& t : exploder->partTranforms) exploder->parts.emplace_back(t.get());
}

void SelfExploderSystem::SpawnSelfExploder(EntityComponent* prefab, engine::Vector3 position) {
    if (!prefab || !prefab->HasComponentRaw<SelfExploderComponent>()) return;
    Entity* e = gameEvent->OnSpawnEntityFromPool(prefab);
    if (!e) return;
    gameEvent->OnInitializeEntity(e);
    SelfExploderComponent* exploder = nullptr;
    if (!e->TryGetComponent(exploder)) return;
    exploder->explosionTime = 0.0f;
    // The root moves first; the parts are then restored in local space, so they end up around the
    // new position.
    e->transform->set_position(position);
    for (const SelfExploderComponent::PartProperties& part : exploder->parts) {
        if (!part.Transform) continue;
        part.Transform->set_localScale(part.InitialScale);
        part.Transform->set_localPosition(part.InitialPos);
        part.Transform->set_localRotation(part.InitialRot);
    }
    // The timer is 0 here, so a positive duration keeps the initial scale, while a zero duration
    // hides the parts at once.
    ScaleParts(exploder);
    for (const SelfExploderComponent::PartProperties& part : exploder->parts) {
        engine::Rigidbody* body = part.Transform ? part.Transform->GetComponent<engine::Rigidbody>() : nullptr;
        if (!body) continue;
        // Drops the velocity left from an earlier use, so that it does not add to the new blast.
        // The blast is centred on the spawn position.
        body->set_velocity(engine::Vector3::zero());
        body->AddExplosionForce(exploder->explosionForce, position, exploder->explosionRadius, 0.0f,
                                engine::ForceMode::Force);
    }
}

void SelfExploderSystem::ScaleParts(SelfExploderComponent* exploder) {
    // The scale falls linearly: with a duration of 3, a time of 0.75 gives 0.75 and a time of 1.5
    // gives 0.5. A time past the end is held at 0, and a zero duration skips the division.
    const float s = exploder->explosionDuration > 0.0f
                        ? std::max(1.0f - exploder->explosionTime / exploder->explosionDuration, 0.0f)
                        : 0.0f;
    for (const SelfExploderComponent::PartProperties& part : exploder->parts)
        if (part.Transform) part.Transform->set_localScale(part.InitialScale * s);
}

void SelfExploderSystem::OnUpdate(float deltaTime) {
    componentChunk->Iterate<SelfExploderComponentGroup>([this, deltaTime](SelfExploderComponentGroup& g) {
        SelfExploderComponent* exploder = g.data1;
        // Debris whose time has passed its duration is skipped until set-up or a spawn puts the
        // time back to 0.
        if (exploder->explosionTime > exploder->explosionDuration) return;
        exploder->explosionTime += deltaTime;
        ScaleParts(exploder);
        if (exploder->explosionTime < exploder->explosionDuration) return;
        Entity* owner = exploder->owner();
        owner->sceneObject->SetActive(false);
        gameEvent->OnUninitializeEntity(owner);
    });
}

}  // namespace game

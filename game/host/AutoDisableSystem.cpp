/*
 * Counts down each AutoDisableComponent's cooldown and takes its entity out of play once it runs
 * out. The chunk for the group is fetched in SetupEvents, which therefore has to run before the
 * first OnUpdate.
 */
#include "game/host/AutoDisableSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/common/AutoDisableComponent.h"

namespace game {

void AutoDisableSystem::SetupEvents() {
    componentGroupID = ECSDefinition::GetComponentGroupIDSlot<AutoDisableComponentGroup>();
    componentChunk = ConnectSetup<&AutoDisableSystem::SetupComponent>(entityManager->ChunkOf(componentGroupID));
}

void AutoDisableSystem::SetupComponent(ComponentGroup* group) {
    // A reused pool instance keeps the record values it left with, such as a spent cooldown, so
    // the run-time data is reset at each setup.
    static_cast<AutoDisableComponentGroup*>(group)->data1->ResetRuntimeData();
}

void AutoDisableSystem::OnUpdate(float deltaTime) {
    // A removal only marks its group inactive and indexes never move, so disabling during the
    // walk neither skips nor repeats the others.
    componentChunk->Iterate<AutoDisableComponentGroup>([this, deltaTime](AutoDisableComponentGroup& group) {
        AutoDisableComponent& record = *group.data1;
        record.cooldown -= deltaTime;
        // Strictly below zero: a cooldown of 0.5 with steps of 0.25 reaches 0 on the second frame
        // and disables on the third.
        if (record.cooldown < 0.0f) Disable(record);
    });
}

void AutoDisableSystem::Disable(AutoDisableComponent& component) {
    Entity* entity = component.owner();
    if (component.nullifyParent) entity->transform->SetParent(nullptr, true);
    entity->sceneObject->SetActive(false);
    // PoolSystem listens to this event and stacks the instance, so it can be spawned again from
    // here on.
    gameEvent->OnUninitializeEntity(entity);
}

}  // namespace game

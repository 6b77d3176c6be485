/*
 * Serves requests for drops that copy another object's look. SetupEvents hooks up the handlers,
 * OnSetupEntity remembers the scene's dropper record, and OnSpawnDynamicResDropProp uses the
 * prefab of that record to call OnSpawnDynamicResDrop, which also takes a prefab directly.
 */
#include "game/resources/DynamicResDropperSystem.h"

#include "engine/core/GameObject.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/GameEvent.h"
#include "game/resources/DynamicResDrop.h"
#include "game/resources/DynamicResDropperComponent.h"
#include "game/resources/ResDropComponent.h"

namespace game {

void DynamicResDropperSystem::SetupEvents() {
    Connect(gameEvent->OnSetupEntity, engine::Bind<&DynamicResDropperSystem::OnSetupEntity>(this));
    Assign(gameEvent->OnSpawnDynamicResDrop, engine::Bind<&DynamicResDropperSystem::OnSpawnDynamicResDrop>(this));
    Assign(gameEvent->OnSpawnDynamicResDropProp, engine::Bind<&DynamicResDropperSystem::OnSpawnDynamicResDropProp>(this));
}

void DynamicResDropperSystem::OnSetupEntity(Entity* entity) {
    DynamicResDropperComponent* dropper = nullptr;
    // Entities without a dropper record are passed over, and the handler stays connected for the
    // next one.
    if (component || !entity || !entity->TryGetComponent(dropper)) return;
    component = dropper;
    Disconnect(gameEvent->OnSetupEntity);
}

ResDropComponent* DynamicResDropperSystem::OnSpawnDynamicResDrop(EntityComponent* prefab,
                                                                 engine::MeshRenderer* renderer,
                                                                 engine::MeshFilter* filter, engine::Vector3 scale) {
    if (!prefab) return nullptr;
    Entity* entity = gameEvent->OnSpawnEntityFromPool(prefab);
    if (!entity) return nullptr;
    // Runs before OnInitializeEntity, so initialization already sees the copied mesh and collider
    // size. A prefab without DynamicResDrop keeps its own look.
    if (auto* dynamic = entity->sceneObject->GetComponent<DynamicResDrop>()) dynamic->Setup(renderer, filter, scale);
    gameEvent->OnInitializeEntity(entity);
    // The caller must expect null here too, for an entity without a ResDropComponent.
    return entity->GetComponent<ResDropComponent>();
}

ResDropComponent* DynamicResDropperSystem::OnSpawnDynamicResDropProp(engine::MeshRenderer* renderer,
                                                                     engine::MeshFilter* filter,
                                                                     engine::Vector3 scale) {
    // Without a dropper entity in the scene the fragment gets no drop.
    if (!component || !component->dynamicPropPrefab) return nullptr;
    return OnSpawnDynamicResDrop(component->dynamicPropPrefab.get(), renderer, filter, scale);
}

}  // namespace game

/*
 * Serves the spawn and remove events for upgrade poles from the first
 * UpgradeDotPoleSpawnerComponent that is set up. A spawn takes a pooled entity, places it under
 * the parent, initialises the entity and then the pole with its parameter; removal deinitialises
 * the pole first and gives the entity up in a callback.
 */
#include "game/dormant/UpgradeDotPoleSpawnerSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/dormant/UpgradeDotPoleComponent.h"
#include "game/dormant/UpgradeDotPoleSpawnParameter.h"
#include "game/dormant/UpgradeDotPoleSpawnerComponent.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"

namespace game {

void UpgradeDotPoleSpawnerSystem::SetupEvents() {
    Connect(gameEvent->OnSetupEntity, engine::Bind<&UpgradeDotPoleSpawnerSystem::OnSetupEntity>(this));
    Connect(gameEvent->OnSpawnUpgradeDotPole, engine::Bind<&UpgradeDotPoleSpawnerSystem::SpawnUpgradeDotPole>(this));
    Connect(gameEvent->OnRemoveUpgradeDotPole, engine::Bind<&UpgradeDotPoleSpawnerSystem::RemoveUpgradeDotPole>(this));
}

void UpgradeDotPoleSpawnerSystem::OnSetupEntity(Entity* entity) {
    UpgradeDotPoleSpawnerComponent* spawner = nullptr;
    if (component.get() || !entity->TryGetComponent(spawner)) return;
    component = RecordHandle<UpgradeDotPoleSpawnerComponent>(spawner);
    // Run when the spawner is adopted, before this system has spawned a pole from it, so it clears
    // only children that were there already.
    spawner->ResetRuntimeData();
    Disconnect(gameEvent->OnSetupEntity);
}

UpgradeDotPoleComponent* UpgradeDotPoleSpawnerSystem::SpawnUpgradeDotPole(const UpgradeDotPoleSpawnParameter& parameter) {
    UpgradeDotPoleSpawnerComponent* spawner = component.get();
    if (!spawner || !spawner->dotPolePrefab) return nullptr;
    Entity* e = gameEvent->OnSpawnEntityFromPool(spawner->dotPolePrefab.get());
    if (!e) return nullptr;
    // False keeps the local placement under the new parent instead of the world position.
    if (engine::RectTransform* parent = spawner->dotPoleParent.get()) e->transform->SetParent(&parent->transform(), false);
    gameEvent->OnInitializeEntity(e);
    UpgradeDotPoleComponent* pole = nullptr;
    if (!e->TryGetComponent(pole)) return nullptr;
    if (gameEvent->OnInitializeUpgradeDotPole) gameEvent->OnInitializeUpgradeDotPole(pole, parameter);
    return pole;
}

void UpgradeDotPoleSpawnerSystem::RemoveUpgradeDotPole(UpgradeDotPoleComponent* pole) {
    if (!gameEvent->OnDeinitializeUpgradeDotPole) return;
    GameEvent* bus = gameEvent;
    // The handler decides when the callback runs; until then this method leaves the entity active
    // and initialised.
    gameEvent->OnDeinitializeUpgradeDotPole(pole, [bus, pole] {
        Entity* e = pole->owner();
        e->sceneObject->SetActive(false);
        if (bus->OnUninitializeEntity) bus->OnUninitializeEntity(e);
    });
}

}  // namespace game

#include "game/machines/ResDotPoleUISystem.h"

#include "corvash/ComponentUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Runtime.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/GameEvent.h"
#include "game/machines/ResDotPoleComponent.h"
#include "game/machines/ResDotPoleUIComponent.h"

namespace game {

void ResDotPoleUISystem::SetupEvents() {
    GameEvent& e = *gameEvent;
    Connect(e.OnSetupEntity, engine::Bind<&ResDotPoleUISystem::OnSetupEntity>(this));
    Connect(e.OnSpawnResDotPole, engine::Bind<&ResDotPoleUISystem::SpawnResDotPole>(this));
    Connect(e.OnSpawnCustomResDotPole, engine::Bind<&ResDotPoleUISystem::SpawnCustomResDotPole>(this));
    Connect(e.OnRemoveResDotPole_Completed, engine::Bind<&ResDotPoleUISystem::RemoveResDotPoleCompleted>(this));
}

void ResDotPoleUISystem::OnSetupEntity(Entity* entity) {
    ResDotPoleUIComponent* record = nullptr;
    if (!entity->TryGetComponent(record)) return;
    component = record;
    Disconnect(gameEvent->OnSetupEntity);
    corvash::ComponentUtility::DestroyChildren(*entity->transform);
}

ResDotPoleComponent* ResDotPoleUISystem::SpawnResDotPole() {
    return SpawnCustomResDotPole(component ? component->resDotPolePrefab.get() : nullptr);
}

ResDotPoleComponent* ResDotPoleUISystem::SpawnCustomResDotPole(EntityComponent* prefab) {
    // Signs live under the holder's canvas; before it is found there is nowhere to show one.
    if (!component || !prefab) return nullptr;
    Entity* entity = gameEvent->OnSpawnEntityFromPool(prefab);
    if (!entity) return nullptr;
    entity->transform->SetParent(component->owner()->transform);
    entity->transform->set_localScale(prefab->transform().localScale());
    gameEvent->OnInitializeEntity(entity);
    ResDotPoleComponent* pole = nullptr;
    entity->TryGetComponent(pole);
    return pole;
}

void ResDotPoleUISystem::RemoveResDotPoleCompleted(ResDotPoleComponent* pole) {
    if (!pole) return;
    Entity* entity = pole->owner();
    GameEvent* bus = gameEvent;
    gameEvent->OnCompleteResDotPole(pole, [bus, entity] {
        entity->sceneObject->SetActive(false);
        bus->OnUninitializeEntity(entity);
    });
}

}  // namespace game

/*
 * Serves spawn and remove requests for machine signs. It first waits for the entity that carries
 * the holder record, then spawns each sign under that holder, fills it and starts its show look
 * through the bus. Removal starts the hide look and passes the return to the pool along as its
 * finishing callback.
 */
#include "game/machines/StaticDotPoleUISystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Runtime.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/GameEvent.h"
#include "game/machines/StaticDotPoleComponent.h"
#include "game/machines/StaticDotPoleUIComponent.h"

namespace game {

void StaticDotPoleUISystem::SetupEvents() {
    GameEvent& e = *gameEvent;
    Connect(e.OnSetupEntity, engine::Bind<&StaticDotPoleUISystem::OnSetupEntity>(this));
    Assign(e.OnSpawnStaticDotPole, engine::Bind<&StaticDotPoleUISystem::SpawnStaticDotPole>(this));
    Assign(e.OnRemoveStaticDotPole, engine::Bind<&StaticDotPoleUISystem::RemoveStaticDotPole>(this));
}

void StaticDotPoleUISystem::OnSetupEntity(Entity* entity) {
    StaticDotPoleUIComponent* record = nullptr;
    if (!entity->TryGetComponent(record)) return;
    component = record;
    // The first holder wins: later entities are no longer examined, so a second holder record
    // would not replace it.
    Disconnect(gameEvent->OnSetupEntity);
    SignLooks::ClearHolder(*entity);
}

StaticDotPoleComponent* StaticDotPoleUISystem::SpawnStaticDotPole(const StaticDotPoleData& data) {
    // Signs live under the holder's canvas; before it is found there is nowhere to show one.
    if (!component) return nullptr;
    EntityComponent* prefab = data.OverridePrefab ? data.OverridePrefab : component->defaultDotPolePrefab.get();
    if (!prefab) return nullptr;
    Entity* entity = SignLooks::Spawn(*gameEvent, *component->owner(), *prefab, false);
    StaticDotPoleComponent* pole = nullptr;
    // A template whose entity lacks the sign record gives null, so callers have to check the
    // result.
    if (!entity || !entity->TryGetComponent(pole)) return nullptr;
    // Filled before it is shown, so the show look does not start with the content of an earlier
    // use.
    gameEvent->OnUpdateStaticDotPole(pole, data);
    gameEvent->OnShowStaticDotPole(pole);
    return pole;
}

void StaticDotPoleUISystem::RemoveStaticDotPole(StaticDotPoleComponent* pole) {
    // The entity goes back only when the hide look is done; returning it at once would cut the
    // look short.
    if (pole) gameEvent->OnHideStaticDotPole(pole, SignLooks::ReturnToPool(*gameEvent, pole->owner()));
}

}  // namespace game

/*
 * Answers the bus's requests to spawn price signs and to retire completed ones. It first waits for
 * the entity that carries the holder record; until then every spawn request yields null. Retiring
 * a sign starts its completion look and hands over the return to the pool as the callback for its
 * end.
 */
#include "game/machines/ResDotPoleUISystem.h"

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
    // The first holder found is kept for good, so later entities need no check.
    Disconnect(gameEvent->OnSetupEntity);
    SignLooks::ClearHolder(*entity);
}

ResDotPoleComponent* ResDotPoleUISystem::SpawnResDotPole() {
    // Without a holder this passes null, which the custom spawn turns into a null result.
    return SpawnCustomResDotPole(component ? component->resDotPolePrefab.get() : nullptr);
}

ResDotPoleComponent* ResDotPoleUISystem::SpawnCustomResDotPole(EntityComponent* prefab) {
    // Signs live under the holder's canvas; before it is found there is nowhere to show one.
    if (!component || !prefab) return nullptr;
    Entity* entity = SignLooks::Spawn(*gameEvent, *component->owner(), *prefab, true);
    ResDotPoleComponent* pole = nullptr;
    if (entity) entity->TryGetComponent(pole);
    return pole;
}

void ResDotPoleUISystem::RemoveResDotPoleCompleted(ResDotPoleComponent* pole) {
    // The pool return is built now but handed on as onFinished, so the sign stays out of the pool
    // while its completion look is playing.
    if (pole) gameEvent->OnCompleteResDotPole(pole, SignLooks::ReturnToPool(*gameEvent, pole->owner()));
}

}  // namespace game

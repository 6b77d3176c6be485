#include "game/host/GEInvoker_SpawnCharacter.h"

#include "engine/core/TypeRegistry.h"
#include "game/common/SceneEvent.h"
#include "game/framework/GameEvent.h"
#include "game/host/GEInvokerUtility.h"
#include "game/host/GameManager.h"
#include "game/machines/CharacterSpawnerComponent.h"

namespace game {

void GEInvoker_SpawnCharacter::InvokeGE() {
    GameEvent* gameEvent = GEInvokerUtility::FindGameEvent(gameManager);
    if (!gameEvent) return;
    // The kept record lives in its holder; once the holder is gone the record is too.
    if (!characterSpawnerEC) spawner = nullptr;
    if (!spawner) spawner = GEInvokerUtility::Resolve<CharacterSpawnerComponent>(characterSpawnerEC);
    if (spawner && gameEvent->OnSpawnCharacter) gameEvent->OnSpawnCharacter(spawner);
}

ZX_REGISTER(GEInvoker_SpawnCharacter, ZX_BASES(engine::Behaviour), characterSpawnerEC);
ZX_SCENE_METHOD(GEInvoker_SpawnCharacter, InvokeGE);

}  // namespace game

/*
 * Resolves a spawner by id through the bus, then asks for the same character template spawnCount
 * times.
 */
#include "game/host/GEInvokerSO_CharacterSpawner.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/GameEvent.h"
#include "game/machines/CharacterSpawnerComponent.h"

namespace game {

void GEInvokerSO_CharacterSpawner_SpawnSpecific::InvokeGE(GameEvent* gameEvent) {
    if (!gameEvent) return;
    if (!gameEvent->GetCharacterSpawner) return;
    CharacterSpawnerComponent* spawner = gameEvent->GetCharacterSpawner(characterSpawnerId);
    if (!spawner || !gameEvent->OnSpawnSpecificCharacter) return;
    // The spawner is looked up once and serves every pass: a count of 3 raises three events, and 0
    // raises none.
    for (int i = 0; i < spawnCount; ++i) gameEvent->OnSpawnSpecificCharacter(spawner, prefab.get());
}

ZX_REGISTER(GEInvokerSO_CharacterSpawner_SpawnSpecific, ZX_BASES(game::GEInvokerSO), characterSpawnerId, prefab, spawnCount);
ZX_NON_NEGATIVE(GEInvokerSO_CharacterSpawner_SpawnSpecific, spawnCount);

}  // namespace game

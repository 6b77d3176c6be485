/*
 * Registers the wave spawner and its nested sub-wave entry, the latter under a dotted name. The
 * countdowns, the kept shelf and the spawn callback are not listed, and the spawner's four number
 * settings are declared non-negative.
 */
#include "game/machines/CustomerSpawnerComponent.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/EntityComponent.h"

namespace game {

ZX_REGISTER_AS(CustomerSpawnerComponent::SpawnData, "CustomerSpawnerComponent.SpawnData", ZX_NO_BASES, customerPrefab,
               spawnRatioToCurrentItems);
ZX_REGISTER(CustomerSpawnerComponent, ZX_BASES(game::IComponent), spawnDataList, initialDelay, intervalPerWave,
            intervalPerSubWave, maxSpawnPerSubWave);
ZX_NON_NEGATIVE(CustomerSpawnerComponent, initialDelay, intervalPerWave, intervalPerSubWave, maxSpawnPerSubWave);

}  // namespace game

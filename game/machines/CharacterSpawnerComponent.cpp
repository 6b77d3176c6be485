/*
 * Registers the spawner and its two nested structs with the type registry, and declares its counts
 * and durations non-negative.
 */
#include "game/machines/CharacterSpawnerComponent.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/TypeRegistry.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/dormant/ResObjID.h"
#include "game/framework/EntityComponent.h"

namespace game {

// Nested types are registered under an explicit name that carries the outer type's name.
ZX_REGISTER_AS(CharacterSpawnerComponent::SpawnProperties, "CharacterSpawnerComponent.SpawnProperties", ZX_NO_BASES,
               prefab, probability);
// The player-inside flag is not listed: set-up clears it and the trigger events keep it current.
ZX_REGISTER_AS(CharacterSpawnerComponent::SpawnPos, "CharacterSpawnerComponent.SpawnPos", ZX_NO_BASES, pos,
               colliderProxy);
ZX_REGISTER(CharacterSpawnerComponent, ZX_BASES(game::IComponent), id, spawnProperties, isAutoStart,
            canSpawnIndefinitely, maxSpawn, maxConcurrentCount, spawnInitialCooldownDuration, spawnCooldownDuration,
            spawnCooldownDurationWhenCannotSpawn, spawnCooldownDurationAfterLastSpawn, upgradedMaxHealth, brainTarget,
            spawnFrom, editorEvent_onStartedSpawning, editorEvent_onDeactivated, startSpawningCollider,
            stopSpawningCollider, startSpawningVFXPrefab, startSpawningVFXPos, spawnPos, useSpawnAnimation,
            spawnAnimationCurve, spawnAnimationDuration, spawnSFX);
// upgradedMaxHealth is not in this list; at zero or below, set-up simply leaves the health
// callbacks unbound.
ZX_NON_NEGATIVE(CharacterSpawnerComponent, maxSpawn, maxConcurrentCount, spawnInitialCooldownDuration,
                spawnCooldownDuration, spawnCooldownDurationWhenCannotSpawn, spawnCooldownDurationAfterLastSpawn,
                spawnAnimationDuration);

}  // namespace game

#pragma once
#include <string>
#include <vector>

#include "engine/core/EnumValues.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "game/common/RuntimeCallback.h"
#include "game/common/SceneEvent.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace engine {
class AudioClip;
}  // namespace engine

namespace game {

class ColliderTriggerProxy;
class EntityComponent;
class ResObjID;
struct CharacterComponent;
struct HealthComponent;

// Sends characters into the world: by itself on a cooldown, a weighted random template at a
// random spawn point the player is not standing on, within a limit alive at once and a limit in
// all; or a given template on request, at its own position.
struct CharacterSpawnerComponent : IComponent {
    enum class SpawnFrom : int { Pool = 0, BrandNew = 1 };

    struct SpawnProperties {
        static constexpr bool zxRegisteredStruct = true;
        engine::Ref<EntityComponent> prefab;
        // Weight among the entries.
        int probability = 100;

        EntityComponent* Prefab() const { return prefab.get(); }
        int Probability() const { return probability; }
    };

    struct SpawnPos {
        static constexpr bool zxRegisteredStruct = true;
        engine::Ref<engine::Transform> pos;
        // Around the point; the player inside it blocks the point.
        engine::Ref<ColliderTriggerProxy> colliderProxy;

        bool isPlayerInRegenerateCollider = false;
    };

    // Not used by any behaviour.
    static constexpr float REMOVE_CHARACTER_EC_AT_DISTANCE = 5.0f;

    // The name GetCharacterSpawner finds it by.
    std::string id;
    std::vector<SpawnProperties> spawnProperties;
    bool isAutoStart = false;
    // No total limit: the count starts again at 0 each time it reaches maxSpawn.
    bool canSpawnIndefinitely = false;
    int maxSpawn = 10;
    int maxConcurrentCount = 5;
    // Seconds.
    float spawnInitialCooldownDuration = 1.0f;
    float spawnCooldownDuration = 3.0f;
    float spawnCooldownDurationWhenCannotSpawn = 0.0f;
    float spawnCooldownDurationAfterLastSpawn = 0.0f;
    int upgradedMaxHealth = 5000;
    ResObjID* brainTarget = nullptr;
    SpawnFrom spawnFrom = SpawnFrom::Pool;
    SceneEvent editorEvent_onStartedSpawning;
    SceneEvent editorEvent_onDeactivated;
    engine::Ref<ColliderTriggerProxy> startSpawningCollider;
    engine::Ref<ColliderTriggerProxy> stopSpawningCollider;
    engine::Ref<EntityComponent> startSpawningVFXPrefab;
    // The spawner's own position when empty.
    engine::Ref<engine::Transform> startSpawningVFXPos;
    std::vector<SpawnPos> spawnPos;
    bool useSpawnAnimation = true;
    // Scale of the spawn point over elapsed / spawnAnimationDuration.
    engine::AnimationCurve spawnAnimationCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float spawnAnimationDuration = 0.5f;
    engine::AudioClip* spawnSFX = nullptr;

    bool isActive = false;
    bool isSpawning = false;
    float spawnCooldown = 0.0f;
    int currentSpawnedCount = 0;
    HealthComponent* cachedBrainTarget = nullptr;
    // The characters it spawned by itself and that are still in play.
    std::vector<CharacterComponent*> spawnedCharacters;
    RuntimeCallback<void()> OnSpawningStarted;
    RuntimeCallback<void()> OnCurrentCountIsMax;
};

ZX_ENUM_VALUES(CharacterSpawnerComponent::SpawnFrom, Pool, BrandNew);

class CharacterSpawnerComponentGroup : public ComponentGroup1<CharacterSpawnerComponentGroup, CharacterSpawnerComponent> {};

}  // namespace game

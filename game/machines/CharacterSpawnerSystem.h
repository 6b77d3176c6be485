#pragma once
#include <string>

#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class ComponentChunk;
class ComponentGroup;
class Entity;
class EntityComponent;
struct CharacterComponent;
struct CharacterSpawnerComponent;

// Character spawners: their cooldowns, limits and spawn points, the spawn animation of a point,
// and the list of the characters each spawned by itself while they are in play.
class CharacterSpawnerSystem : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    void Activate(CharacterSpawnerComponent* c);
    void Deactivate(CharacterSpawnerComponent* c);
    void StartSpawning(CharacterSpawnerComponent* c);
    void TrySpawnRandomly(CharacterSpawnerComponent* c);
    void SpawnParentless(CharacterSpawnerComponent* c, EntityComponent* prefab);
    int GetAllCharacterSpawnersMaxCountSum();
    CharacterSpawnerComponent* GetCharacterSpawner(std::string id);

private:
    void OnSetupComponent(ComponentGroup* group);
    void OnUninitializeEntity(Entity* entity);
    void ReduceCooldownThenSpawn(CharacterSpawnerComponent* c, float dt);
    // The index of a free spawn point, or -1.
    static int CanSpawn(CharacterSpawnerComponent* c);
    static int TryGetSpawnPosWithoutPlayer(CharacterSpawnerComponent* c);
    void SpawnRandomly(CharacterSpawnerComponent* c, int point);
    static EntityComponent* GetRandomCharacterPrefab(const CharacterSpawnerComponent* c);
    CharacterComponent* Spawn(CharacterSpawnerComponent* c, EntityComponent* prefab, engine::Transform* parent);
    void PlayAnimationSpawn(CharacterSpawnerComponent* c, engine::Transform* point);
    static void ReleasePoint(engine::Transform* point);

    ComponentChunk* chunk = nullptr;
};

}  // namespace game

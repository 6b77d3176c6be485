#pragma once
#include <vector>

#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"
#include "game/resources/ResCount.h"
#include "game/save/SaveData.h"

namespace engine {
class Collider;
}

namespace game {

class ComponentChunk;
class ComponentGroup;
class EntityComponent;
class ResItemList;
struct ResCollectorComponent;
struct ResConverterSpawnerComponent;
struct ResDropComponent;

struct ResConverterUtilities {
    // Seconds between two of `count` models flying one after another, so that all of them start
    // within ResConverterSpawnerComponent::COLLECT_DURATION.
    static float GetDelayPerDrop(int count);
};

// Converter output placement: the models on the display positions, the collect area with its
// delayed hand-over and the models that fly to the player.
class ResConverterSpawnerSystem : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    void SpawnDisplayModels(ResConverterSpawnerComponent* spawner, const std::vector<ResCount>& output);
    void SpawnMultipleDisplayModels(ResConverterSpawnerComponent* spawner, const std::vector<ResCount>& batch,
                                    const std::vector<ResCount>& total);
    void SpawnDisplayModelsBySaveData(ResConverterSpawnerComponent* spawner, const SaveData::ResConverterData& data,
                                      const ResItemList* list);
    // Places one model of the template on the first free position; false when none was placed.
    bool SpawnDisplayModel(ResConverterSpawnerComponent* spawner, EntityComponent* prefab);
    // `given` units were just credited to the collector: the matching models fly to it.
    void SpawnCollectModels(ResConverterSpawnerComponent* spawner, int given);

private:
    void OnSetupComponent(ComponentGroup* group);
    void InitializePositions(ResConverterSpawnerComponent* spawner);
    void OnCollectEnter(ResConverterSpawnerComponent* spawner, engine::Collider& other);
    void OnCollectExit(ResConverterSpawnerComponent* spawner, engine::Collider& other);
    void StartCollecting(ResConverterSpawnerComponent* spawner, ResCollectorComponent* collector);
    void StopCollecting(ResConverterSpawnerComponent* spawner);
    static void RemoveStopHandler(ResConverterSpawnerComponent* spawner);
    int FindVacantIndex(ResConverterSpawnerComponent* spawner);
    void SpawnNewCollectModels(ResConverterSpawnerComponent* spawner, int count, const std::vector<ResCount>& store);
    bool SpawnNewCollectModel(ResConverterSpawnerComponent* spawner, EntityComponent* prefab, float delay);
    void CollectDisplayModels(ResConverterSpawnerComponent* spawner, int count);
    void CollectModel(ResConverterSpawnerComponent* spawner, ResDropComponent* drop, float delay);

    int groupIndex = -1;
    ComponentChunk* chunk = nullptr;
};

}  // namespace game

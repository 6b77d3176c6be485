#pragma once
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "game/resources/ResCount.h"
#include "game/save/SaveData.h"

namespace game {

class EntityComponent;
struct BuildingBuilderComponent;
struct CharacterSpawnerComponent;
struct VehicleExcavatorComponent;

struct BuildingComponent;
struct BuildingTransactorComponent;
struct ResConverterComponent;
struct ResConverterSpawnerComponent;
struct ResConverterToKeeperComponent;
struct ResConverterTransactorComponent;
class ResItemList;

struct MachineEvents {
    engine::Delegate<void()> OnHideVehicleFuelPromptUI;
    // One slot per building group in chunk order; null where the group is not activated.
    engine::Delegate<std::vector<BuildingComponent*>()> GetAllBuildings;
    engine::Delegate<void(ResConverterComponent*)> OnUpdateResConverterToProcessor;
    // Adds or replaces the keyed multiplier on every price of the transactor.
    engine::Delegate<void(BuildingTransactorComponent*, int, float)> OnAddBuildingTransactorPriceMultiplier;
    engine::Delegate<void(VehicleExcavatorComponent*)> OnPlayDropShakeAnimation;
    engine::Delegate<void(BuildingBuilderComponent*)> OnBuildBuildingCompletely;
    engine::Delegate<void(BuildingTransactorComponent*)> OnEnableBuildingTransactorDetectable;
    engine::Delegate<void(BuildingTransactorComponent*)> OnResetBuildingTransactor;
    engine::Delegate<void(CharacterSpawnerComponent*)> OnSpawnCharacter;
    // The character template is spawned through the spawner and counted as its own.
    engine::Delegate<void(CharacterSpawnerComponent*, EntityComponent*)> OnSpawnSpecificCharacter;
    // The first initialised spawner with that id, or null.
    engine::Delegate<CharacterSpawnerComponent*(std::string)> GetCharacterSpawner;
    // Every initialised converter, in group order.
    engine::Delegate<std::vector<ResConverterComponent*>()> GetAllResConverters;
    engine::Delegate<void(ResConverterComponent*)> OnActivateResConverter;
    engine::Delegate<void(ResConverterComponent*)> OnDeactivateResConverter;
    // Converts that many batches without taking input or touching the timers.
    engine::Delegate<void(ResConverterComponent*, int)> OnMultipleConvert;
    // Seconds; the same key replaces its earlier increment.
    engine::Delegate<void(ResConverterComponent*, int, float)> OnAddResConverterConvertDurationIncrement;
    engine::Delegate<void(ResConverterComponent*, int)> OnRemoveResConverterConvertDurationIncrement;
    engine::Delegate<void(ResConverterTransactorComponent*)> OnEnableResConverterTransactor;
    engine::Delegate<void(ResConverterTransactorComponent*)> OnDisableResConverterTransactor;
    engine::Delegate<void(ResConverterSpawnerComponent*, const std::vector<ResCount>&)> OnResConverterSpawnDisplayModels;
    // One batch's output, then the total.
    engine::Delegate<void(ResConverterSpawnerComponent*, const std::vector<ResCount>&, const std::vector<ResCount>&)>
        OnResConverterSpawnMultipleDisplayModels;
    engine::Delegate<void(ResConverterSpawnerComponent*, const SaveData::ResConverterData&, ResItemList*)>
        OnResConverterSpawnDisplayModelsBySaveData;
    // Looks up the storage pile of the link when it has none yet.
    engine::Delegate<void(ResConverterToKeeperComponent*)> OnReevaluateResConverterToKeeper;
    // Input, output; no owner: quests add themselves.
    engine::Delegate<void(const std::vector<ResCount>&, const std::vector<ResCount>&)> OnQuest_ResConverted;
};

}  // namespace game

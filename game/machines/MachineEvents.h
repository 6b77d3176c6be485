#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/math/Vector3.h"
#include "game/machines/GetBuildingParameters.h"
#include "game/machines/ResDotPoleData.h"
#include "game/machines/StaticDotPoleData.h"
#include "game/machines/VehicleDropComponent.h"
#include "game/machines/VehicleFuelComponent.h"
#include "game/machines/VehicleFuelPromptShowParameters.h"
#include "game/resources/ResCount.h"
#include "game/save/TimeSpan.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class EntityComponent;
struct BuildingBuilderComponent;
struct CharacterSpawnerComponent;
struct VehicleExcavatorComponent;
struct VehicleBulldozerComponent;
struct VehicleWreckingBallComponent;
struct SplitterComponent;
struct CharacterAnimationComponent;
struct CharacterMoveComponent;
struct SplitObjComponent;
struct VehicleApplierComponent;

struct BuildingComponent;
class BuildingTag;
struct BuildingTransactorComponent;
struct ResConverterComponent;
struct ResConverterSpawnerComponent;
struct ResConverterToKeeperComponent;
struct ResConverterTransactorComponent;
struct ResConverterTreasureComponent;
struct ResTraderComponent;
struct ResDotPoleComponent;
struct StaticDotPoleComponent;
struct StaticDotPoleShowerComponent;
struct UpgradeDotPoleShowerComponent;
class ResItem;
class ResItemList;
class ResConverterData;

struct MachineEvents {
    engine::Delegate<void()> OnHideVehicleFuelPromptUI;
    // One slot per building group in chunk order; null where the group is not activated.
    engine::Delegate<std::vector<BuildingComponent*>()> GetAllBuildings;
    engine::Delegate<void(ResConverterComponent*)> OnUpdateResConverterToProcessor;
    // Adds or replaces the keyed multiplier on every price of the transactor.
    engine::Delegate<void(BuildingTransactorComponent*, int, float)> OnAddBuildingTransactorPriceMultiplier;
    engine::Delegate<void(VehicleExcavatorComponent*)> OnPlayDropShakeAnimation;
    engine::Delegate<void(BuildingBuilderComponent*)> OnBuildBuildingCompletely;
    // Paid ratio, 0 to 1: shows the stage for it.
    engine::Delegate<void(BuildingBuilderComponent*, float)> OnBuildBuildingPartly;
    engine::Delegate<void(BuildingBuilderComponent*)> OnUnbuildBuilding;
    engine::Delegate<BuildingComponent*(const GetBuildingParameters&)> GetNearestBuilding;
    // No owner: quests add themselves.
    engine::Delegate<void(BuildingTag*)> OnQuest_BuildingBuilt;
    engine::Delegate<void(BuildingTransactorComponent*)> OnEnableBuildingTransactorDetectable;
    engine::Delegate<void(BuildingTransactorComponent*)> OnResetBuildingTransactor;
    // Lowers the first price with a paid count by that many units, to no less than 0.
    engine::Delegate<void(BuildingTransactorComponent*, int)> OnReduceAnyPaidCountBuildingTransactor;
    engine::Delegate<void(BuildingTransactorComponent*, int)> OnRemoveBuildingTransactorPriceMultiplier;
    // Price-sign showers on a building's entity; their systems are never created, so these have
    // no owner in the running game.
    engine::Delegate<void(StaticDotPoleShowerComponent*)> OnActivateStaticDotPoleShower;
    engine::Delegate<void(StaticDotPoleShowerComponent*)> OnDeactivateStaticDotPoleShower;
    engine::Delegate<void(UpgradeDotPoleShowerComponent*)> OnActivateUpgradeDotPoleShower;
    engine::Delegate<void(UpgradeDotPoleShowerComponent*)> OnDeactivateUpgradeDotPoleShower;
    engine::Delegate<void(CharacterSpawnerComponent*)> OnSpawnCharacter;
    // The character template is spawned at the spawner's own position, neither listed nor
    // counted as one of its characters.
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
    // Payment interval increments: key, seconds; the same key replaces its earlier increment.
    engine::Delegate<void(ResConverterTransactorComponent*, int, float)>
        OnSetResConverterTransferCooldownDurationIncrement;
    engine::Delegate<void(ResConverterTransactorComponent*, int)> OnRemoveResConverterTransferCooldownDurationIncrement;
    // Payment trigger scale increments, added to every axis of its scale at set-up.
    engine::Delegate<void(ResConverterTransactorComponent*, int, float)> OnSetResConverterTransferColliderScaleIncrement;
    engine::Delegate<void(ResConverterTransactorComponent*, int)> OnRemoveResConverterTransferColliderScaleIncrement;
    // Every initialised transactor, in group order.
    engine::Delegate<std::vector<ResConverterTransactorComponent*>()> GetAllResConvertersTransactors;
    // Machine id, payment; no owner: quests add themselves.
    engine::Delegate<void(const std::string&, const std::vector<ResCount>&)> OnQuest_ResConverterTransactorPaid;
    // One treasure paid into the grinder, to queue.
    engine::Delegate<void(ResConverterTreasureComponent*, ResItem*)> OnStartPayingToConvertTreasure;
    engine::Delegate<void(ResConverterSpawnerComponent*, const std::vector<ResCount>&)> OnResConverterSpawnDisplayModels;
    // One batch's output, then the total.
    engine::Delegate<void(ResConverterSpawnerComponent*, const std::vector<ResCount>&, const std::vector<ResCount>&)>
        OnResConverterSpawnMultipleDisplayModels;
    engine::Delegate<void(ResConverterSpawnerComponent*, const ResConverterData&, ResItemList*)>
        OnResConverterSpawnDisplayModelsBySaveData;
    // Looks up the storage pile of the link when it has none yet.
    engine::Delegate<void(ResConverterToKeeperComponent*)> OnReevaluateResConverterToKeeper;
    // What the trader still wants, in list order, written over the caller's list (reused between
    // asks, so that asking allocates nothing once the list has grown).
    engine::Delegate<void(ResTraderComponent*, std::vector<ResCount>&)> GetResTraderRemainingRequestItems;
    // Input, output; no owner: quests add themselves.
    engine::Delegate<void(const std::vector<ResCount>&, const std::vector<ResCount>&)> OnQuest_ResConverted;
    // Price signs: a spawned sign is already showing; completing one returns it to the pool.
    engine::Delegate<ResDotPoleComponent*()> OnSpawnResDotPole;
    engine::Delegate<ResDotPoleComponent*(EntityComponent*)> OnSpawnCustomResDotPole;
    engine::Delegate<void(ResDotPoleComponent*)> OnRemoveResDotPole_Completed;
    engine::Delegate<void(ResDotPoleComponent*, const ResDotPoleData&)> OnUpdateResDotPole;
    engine::Delegate<void(ResDotPoleComponent*)> OnShowResDotPole;
    engine::Delegate<void(ResDotPoleComponent*)> OnBeatResDotPole;
    engine::Delegate<void(ResDotPoleComponent*)> OnHideResDotPole;
    // The action runs when the completion look has ended.
    engine::Delegate<void(ResDotPoleComponent*, std::function<void()>)> OnCompleteResDotPole;
    // Machine signs: spawning fills and shows; removing hides and then returns to the pool.
    engine::Delegate<StaticDotPoleComponent*(StaticDotPoleData)> OnSpawnStaticDotPole;
    engine::Delegate<void(StaticDotPoleComponent*)> OnRemoveStaticDotPole;
    engine::Delegate<void(StaticDotPoleComponent*, StaticDotPoleData)> OnUpdateStaticDotPole;
    engine::Delegate<void(StaticDotPoleComponent*)> OnShowStaticDotPole;
    // The action runs when the hide look has ended.
    engine::Delegate<void(StaticDotPoleComponent*, std::function<void()>)> OnHideStaticDotPole;
    // Levels bought for vehicles and splitters: plain setters, except the splitter's keyed level.
    engine::Delegate<void(VehicleBulldozerComponent*, float)> OnSetBulldozerIncrementScale;
    engine::Delegate<void(VehicleExcavatorComponent*, int)> OnSetExcavatorIncrementCapacity;
    engine::Delegate<void(VehicleExcavatorComponent*, float)> OnSetExcavatorIncrementScale;
    engine::Delegate<void(VehicleWreckingBallComponent*, int)> OnSetWreckingBallSplitterLevel;
    engine::Delegate<void(VehicleWreckingBallComponent*, float)> OnSetWreckingBallIncrementScale;
    engine::Delegate<void(SplitterComponent*, int, int)> OnAddSplitterLevelIncrement;

    // Characters, their spawners, movement and animation.
    engine::Delegate<void(CharacterSpawnerComponent*)> OnActivateCharacterSpawner;
    engine::Delegate<void(CharacterSpawnerComponent*)> OnDeactivateCharacterSpawner;
    engine::Delegate<void(CharacterSpawnerComponent*)> OnStartCharacterSpawner;
    // Sum of maxSpawn over every spawner in play.
    engine::Delegate<int()> GetAllCharacterSpawnersMaxCountSum;
    // A null target stops the character.
    engine::Delegate<void(CharacterMoveComponent*, engine::Transform*)> OnSetCharacterMoveTarget;
    // Seconds.
    engine::Delegate<void(CharacterMoveComponent*, float)> OnAllowCharacterMoveAfterDelay;
    engine::Delegate<void(CharacterMoveComponent*)> OnAllowCharacterMove;
    engine::Delegate<void(CharacterMoveComponent*)> OnDisallowCharacterMove;
    engine::Delegate<void(CharacterMoveComponent*)> OnCharacterMovePlayWalkVFX_R;
    engine::Delegate<void(CharacterMoveComponent*)> OnCharacterMovePlayWalkVFX_L;
    engine::Delegate<void(CharacterAnimationComponent*)> OnEnableCharacterAnimator;
    engine::Delegate<void(CharacterAnimationComponent*)> OnDisableCharacterAnimator;
    // Speed ratio, 0 to 1.
    engine::Delegate<void(CharacterAnimationComponent*, float)> OnPlayCharacterAnimationWalk;
    engine::Delegate<void(CharacterAnimationComponent*)> OnPlayCharacterAnimationAttack;
    engine::Delegate<void(CharacterAnimationComponent*)> OnPlayCharacterAnimationCarry;
    // Declared for symmetry; nothing owns or raises it.
    engine::Delegate<void(CharacterAnimationComponent*)> OnStopCharacterAnimationCarry;
    engine::Delegate<void(CharacterAnimationComponent*, engine::Transform*)> OnSetCharacterHeadTargetConstraint;
    engine::Delegate<void(CharacterAnimationComponent*)> OnResetCharacterHeadTargetConstraint;

    // Breakable objects and splitters.
    // Breaks the object once; a broken one is left as it is.
    engine::Delegate<void(SplitObjComponent*)> OnSplit;
    // The nearest standing object in play, the earlier in group order on a tie; null for none.
    engine::Delegate<SplitObjComponent*(engine::Vector3)> GetNearestSplitObj;
    engine::Delegate<void(SplitterComponent*)> OnActivateSplitter;
    engine::Delegate<void(SplitterComponent*)> OnDeactivateSplitter;
    engine::Delegate<void(SplitterComponent*, int)> OnRemoveSplitterLevelIncrement;

    // Vehicles: the player's slot, the pads, the three vehicles and their tanks.
    engine::Delegate<void(VehicleApplierComponent*)> OnRemoveCurrentAppliedVehicle;
    engine::Delegate<void(VehicleApplierComponent*)> OnEnableVehicleApplierRenderers;
    engine::Delegate<void(VehicleApplierComponent*)> OnDisableVehicleApplierRenderers;
    // Refilling while the slot's fuel check refuses the pad's vehicle.
    engine::Delegate<VehicleDropComponent::ShowMode(VehicleApplierComponent*, VehicleDropComponent*)>
        GetVehicleDropShowModeByVehicleApplierValidation;
    engine::Delegate<void(VehicleDropComponent*)> OnHideVehicleDrop;
    engine::Delegate<void(VehicleDropComponent*, VehicleDropComponent::ShowMode)> OnShowVehicleDrop;
    // The pads of all active groups.
    engine::Delegate<std::vector<VehicleDropComponent*>()> GetAllVehicleDrops;
    engine::Delegate<void(VehicleBulldozerComponent*)> OnActivateVehicleBulldozer;
    engine::Delegate<void(VehicleBulldozerComponent*)> OnDeactivateVehicleBulldozer;
    engine::Delegate<void(VehicleExcavatorComponent*)> OnActivateVehicleExcavator;
    engine::Delegate<void(VehicleExcavatorComponent*)> OnDeactivateVehicleExcavator;
    engine::Delegate<void(VehicleWreckingBallComponent*)> OnActivateVehicleWreckingBall;
    engine::Delegate<void(VehicleWreckingBallComponent*)> OnDeactivateVehicleWreckingBall;
    // True when the tank is not regenerating and holds at least a tenth of its maximum.
    engine::Delegate<bool(VehicleFuelComponent*, VehicleFuelComponent::FuelRuntime*)> GetVehicleFuelValidation;
    engine::Delegate<void(VehicleFuelComponent*, VehicleFuelComponent::FuelRuntime*)> OnSetVehicleFuelModeDecreasing;
    engine::Delegate<void(VehicleFuelComponent*, VehicleFuelComponent::FuelRuntime*)>
        OnSetVehicleFuelModeByCurrentFuel;
    engine::Delegate<void(VehicleFuelComponent*, VehicleFuelComponent::FuelRuntime*)> OnSetVehicleFuelModeNone;
    engine::Delegate<void(VehicleFuelComponent*, VehicleFuelComponent::FuelRuntime*)> OnSetVehicleFuelModeIncreasing;
    engine::Delegate<void(VehicleFuelComponent*, VehicleFuelComponent::FuelRuntime*)> OnRefuelVehicleFuel;
    // Burns that many units from the first tank of the kind.
    engine::Delegate<void(VehicleFuelComponent*, VehicleType, int)> OnDecreaseVehicleFuel;
    engine::Delegate<void(VehicleFuelComponent*)> OnEnableInfiniteVehicleFuelForever;
    engine::Delegate<void(VehicleFuelComponent*, TimeSpan)> OnEnableInfiniteVehicleFuelTemporarily;
    // Fuel ratio 0..1. No owner: boarding shows no meter until the first unit is burnt.
    engine::Delegate<void(float)> OnShowVehicleFuelMeterUI;
    engine::Delegate<void(float)> OnUpdateVehicleFuelMeterUI;
    engine::Delegate<void()> OnHideVehicleFuelMeterUI;
    engine::Delegate<void(VehicleFuelPromptShowParameters)> OnShowVehicleFuelPromptUI;
};

}  // namespace game

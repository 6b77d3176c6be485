#pragma once
#include <functional>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/math/Vector3.h"
#include "game/dormant/PlayerEXPUIData.h"
#include "game/resources/ResCount.h"

namespace engine {
class MeshRenderer;
class Transform;
}  // namespace engine

namespace game {

class EntityComponent;
class GetResObjParameters;
class SpawnParamaters;
struct ExplosionComponent;
struct HealthBarComponent;
struct HealthComponent;
struct PFXApplierComponent;
struct PFXTargetComponent;
struct PlayerEXPDropperComponent;
struct PlayerSkinSwapperComponent;
class PlayerSkin;
struct RagdollActivatorComponent;
struct ResObjComponent;
struct ResurrectorComponent;
struct StaminaBarComponent;
struct StaticDotPoleShowerComponent;
class UpgradeDotPoleSpawnParameter;
struct UpgradeDotPoleComponent;
struct StaminaComponent;

// The host never creates the owners of these fields: raising them does nothing, and a query
// answers its result type's default.
struct DormantEvents {
    // InstancingAnimationSystem: the renderer's playback time, and which renderer of a set shows.
    engine::Delegate<void(engine::MeshRenderer*)> onUpdateInstancingDeltaTime;
    engine::Delegate<void(const std::vector<engine::MeshRenderer*>&, int)> onPlayInstancingAnimation;

    engine::Delegate<void()> OnHideBagUI;
    engine::Delegate<void(ResCount)> OnIncreaseResToResultsUI;

    // PlayerEXPDropperSystem
    engine::Delegate<void(PlayerEXPDropperComponent*)> OnDropPlayerEXP;
    // PlayerEXPHolderSystem. (increment, where the experience came from); raised by the developer
    // panel and by a dropper's death.
    engine::Delegate<void(int, engine::Vector3)> OnIncreasePlayerEXP;
    // The player's 0-based level.
    engine::Delegate<int()> GetPlayerLevel;
    // PlayerEXPUISystem
    engine::Delegate<void(PlayerEXPUIData)> OnUpdatePlayerEXPUI;
    // PlayerSkinSwapperSystem
    engine::Delegate<void(PlayerSkinSwapperComponent*, PlayerSkin*)> OnSwapPlayerSkin;
    // PlayerSkinUISystem: the level just reached.
    engine::Delegate<void(int)> OnPlayerSkinUITryShowRedBadge;

    // HealthSystem
    engine::Delegate<void(HealthComponent*, int)> OnCheckImmunityThenApplyDamage;
    engine::Delegate<void(HealthComponent*, int)> OnPassImmunityThenApplyDamage;
    engine::Delegate<void(HealthComponent*, engine::Vector3)> OnApplyForceToHealth;
    engine::Delegate<void(HealthComponent*)> OnApplyDamageUntilDie;
    engine::Delegate<void(HealthComponent*)> OnForceDie;
    engine::Delegate<void(HealthComponent*)> OnResurrect;
    engine::Delegate<void(HealthComponent*)> OnSetCanUseHealthAnimator;
    engine::Delegate<void(HealthComponent*)> OnSetCannotUseHealthAnimator;
    // Seconds added to the immunity window, counted from now.
    engine::Delegate<void(HealthComponent*, float)> OnUpdateHealthImmunityTime;
    engine::Delegate<void(HealthComponent*, int)> OnIncreaseHealth;
    engine::Delegate<void(HealthComponent*, int)> OnSetUpgradedHealth;
    engine::Delegate<void(HealthComponent*)> OnSetHealthCanBeDamaged;
    engine::Delegate<void(HealthComponent*)> OnSetHealthCannotBeDamaged;
    engine::Delegate<void(HealthComponent*)> OnReinitializeHealthMeshes;
    engine::Delegate<void(HealthComponent*)> OnPlayHealthDamagedAnimation;

    // HealthUISystem: a bar of the template (the scene's default when null) following the point.
    engine::Delegate<HealthBarComponent*(EntityComponent*, engine::Transform*)> OnSpawnHealthBar;
    // HealthBarSystem
    engine::Delegate<void(HealthBarComponent*, float)> OnUpdateHealthBar;
    engine::Delegate<void(HealthBarComponent*)> OnRemoveHealthBar;
    engine::Delegate<void(HealthBarComponent*)> OnRemoveHealthBarSilently;

    // ExplosionSystem
    engine::Delegate<void(ExplosionComponent*)> OnEnableExplosionCollider;
    engine::Delegate<void(ExplosionComponent*)> OnDisableExplosionCollider;
    engine::Delegate<void(ExplosionComponent*)> OnExplode;

    // SelfExploderSystem: template and world position.
    engine::Delegate<void(EntityComponent*, engine::Vector3)> OnSpawnSelfExploder;

    // RagdollActivatorSystem
    engine::Delegate<void(RagdollActivatorComponent*, engine::Vector3)> OnActivateRagdoll;

    // ResurrectorSystem
    engine::Delegate<void(ResurrectorComponent*)> OnStartResurrecting;

    // ResObjSystem
    engine::Delegate<void(ResObjComponent*, HealthComponent*, int)> OnDropResByHealth;
    engine::Delegate<void(ResObjComponent*)> OnStartCooldownResObjRegeneration;
    engine::Delegate<void(ResObjComponent*)> OnForceRegenerateResObj;
    engine::Delegate<void(ResObjComponent*)> OnSetTrueResObjCanDrop;
    engine::Delegate<void(ResObjComponent*)> OnSetFalseResObjCanDrop;
    engine::Delegate<ResObjComponent*(const GetResObjParameters*)> GetNearestResObj;
    engine::Delegate<std::vector<ResObjComponent*>(const GetResObjParameters*)> GetAllResObjs;

    // PFXApplierSystem
    engine::Delegate<void(PFXApplierComponent*)> OnActivatePFXApplier;
    engine::Delegate<void(PFXApplierComponent*)> OnDeactivatePFXApplier;
    engine::Delegate<void(PFXApplierComponent*)> OnApplyPFXOnCachedTargets;
    engine::Delegate<void(PFXApplierComponent*, const std::vector<PFXTargetComponent*>&)> OnApplyPFXOnSpecifiedTargets;
    // PFXTargetSystem
    engine::Delegate<void(PFXTargetComponent*)> OnResetPFXTargetPos;
    engine::Delegate<void(PFXTargetComponent*)> OnActivatePFXTarget;
    engine::Delegate<void(PFXTargetComponent*)> OnDeactivatePFXTarget;
    engine::Delegate<void(PFXTargetComponent*, const SpawnParamaters&)> OnSpawnPFXOnTarget;

    // StaminaSystem
    engine::Delegate<void(StaminaComponent*, int)> OnIncreaseStamina;
    engine::Delegate<void(StaminaComponent*, int)> OnReduceStamina;
    // Adds a maximum increment under a new key and answers the key; stamina is refilled.
    engine::Delegate<int(StaminaComponent*, int)> OnSetMaxStaminaIncrement;
    engine::Delegate<void(StaminaComponent*, int)> OnRemoveMaxStaminaIncrement;
    // StaminaBarSystem: the fill ratio, and the stretch ratio of the upgrade.
    engine::Delegate<void(StaminaBarComponent*, float)> OnUpdateStaminaBar;
    engine::Delegate<void(StaminaBarComponent*)> OnRemoveStaminaBar;
    engine::Delegate<void(StaminaBarComponent*, float)> OnSetStaminaBarScaleX;
    // StaminaUISystem: a bar of the template (the scene's default when null) following the point.
    engine::Delegate<StaminaBarComponent*(EntityComponent*, engine::Transform*)> OnSpawnStaminaBar;

    // StaticDotPoleShowerSystem: an upgrade pole takes the shower's place and hands it back.
    engine::Delegate<void(StaticDotPoleShowerComponent*)> OnStaticDotPoleShowerShow;
    engine::Delegate<void(StaticDotPoleShowerComponent*)> OnStaticDotPoleShowerHide;

    // UpgradeDotPoleSpawnerSystem: a pole from the pool on the screen canvas, and its return.
    engine::Delegate<UpgradeDotPoleComponent*(const UpgradeDotPoleSpawnParameter&)> OnSpawnUpgradeDotPole;
    engine::Delegate<void(UpgradeDotPoleComponent*)> OnRemoveUpgradeDotPole;
    // UpgradeDotPoleSystem: fill and show a pole; hide it and run the action once it is hidden.
    engine::Delegate<void(UpgradeDotPoleComponent*, const UpgradeDotPoleSpawnParameter&)> OnInitializeUpgradeDotPole;
    engine::Delegate<void(UpgradeDotPoleComponent*, std::function<void()>)> OnDeinitializeUpgradeDotPole;

    // ResultsUISystem: shows the results once; the query answers whether it has.
    engine::Delegate<void()> OnShowResultsUI;
    engine::Delegate<bool()> HasResultsShown;
};

}  // namespace game

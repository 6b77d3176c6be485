#pragma once
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/resources/ResCount.h"
#include "game/world/maps/MachineType.h"
#include "game/world/maps/BranchActivatorComponent.h"
#include "game/world/locations/LocationComponent.h"
#include "game/world/ui/NextMapShowParameters.h"

namespace engine {
class Sprite;
class Transform;
}

namespace game {

class LocationTag;
struct PollutionComponent;
struct PollutionAreaComponent;

struct MoveComponent;
struct PlayerComponent;
struct PlayerAnimationComponent;
enum class PlayerAnimationMainLayer;
class Map;
class Upgrade;
class MapManagerCachedMachine;
struct SpeechBubblerComponent;
struct CameraVFXOverlaySenderComponent;
struct CameraComponent;
struct CameraInterestPosComponent;
struct VehicleFuelComponent;

struct WorldEvents {
    engine::Delegate<void()> OnHideNextMapUI;
    engine::Delegate<void()> OnHideMapsUI;
    engine::Delegate<void()> OnShowMapsUI;
    // Pointer input; positions are screen pixels.
    engine::Delegate<void()> OnInputTap;
    engine::Delegate<void()> OnInputReleaseTap;
    engine::Delegate<void(engine::Vector2)> OnInputTapPos;
    engine::Delegate<void()> OnInputQuickTap;

    // The floating joystick; the pad vector has length at most 1.
    engine::Delegate<void()> OnVirtualPadShowed;
    engine::Delegate<void(engine::Vector2)> OnVirtualPadPos;
    engine::Delegate<void()> OnVirtualPadHidden;

    // Movement; directions are (world X, world Z).
    engine::Delegate<void(MoveComponent*)> OnStartMoving;
    engine::Delegate<void(MoveComponent*, engine::Vector2)> OnMove;
    engine::Delegate<void(MoveComponent*)> OnStopMoving;
    engine::Delegate<void(MoveComponent*)> OnActivateMove;
    engine::Delegate<void(MoveComponent*)> OnDeactivateMove;
    engine::Delegate<void(MoveComponent*)> OnPlayWalkVFXRight;
    engine::Delegate<void(MoveComponent*)> OnPlayWalkVFXLeft;
    engine::Delegate<void(MoveComponent*)> OnHalfBreak;
    engine::Delegate<void(MoveComponent*, int, float)> OnAddMoveSpeedIncrement;
    engine::Delegate<void(MoveComponent*, int)> OnRemoveMoveSpeedIncrement;
    engine::Delegate<void()> OnTutorial_SetHasSwipedToMove;

    // The player avatar.
    engine::Delegate<PlayerComponent*()> GetPlayer;
    engine::Delegate<void()> OnActivatePlayerMove;
    engine::Delegate<void()> OnDeactivatePlayerMove;
    engine::Delegate<void(PlayerAnimationComponent*, float)> OnPlayerAnimationWalk;
    engine::Delegate<void(PlayerAnimationComponent*)> OnPlayerAnimationHide;
    engine::Delegate<void(PlayerAnimationComponent*)> OnPlayerAnimationDamaged;
    engine::Delegate<void(PlayerAnimationComponent*)> OnPlayerAnimationDead;
    engine::Delegate<void(PlayerAnimationComponent*, PlayerAnimationMainLayer)> OnSetPlayerAnimationMainLayer;
    engine::Delegate<void(PlayerAnimationComponent*)> OnPlayerAnimationJumpSwing;
    engine::Delegate<void(PlayerAnimationComponent*)> OnPlayerAnimationCloseAttack;
    engine::Delegate<void(PlayerAnimationComponent*)> OnStopPlayerAnimationCloseAttack;
    engine::Delegate<void(PlayerAnimationComponent*, int)> OnPlayerAnimationTapAttack;
    engine::Delegate<void(PlayerAnimationComponent*, float)> OnPlayerAnimationSwing;
    engine::Delegate<void(PlayerAnimationComponent*)> OnPlayerAnimationRelease;
    engine::Delegate<void(PlayerAnimationComponent*, engine::Transform*)> OnEnablePlayerElbowR_AimConstraint;
    engine::Delegate<void(PlayerAnimationComponent*)> OnDisablePlayerElbowR_AimConstraint;
    engine::Delegate<void(PlayerAnimationComponent*)> OnPlayerAnimationStartShooting;
    engine::Delegate<void(PlayerAnimationComponent*)> OnPlayerAnimationStopShooting;
    engine::Delegate<void(PlayerAnimationComponent*)> OnPlayerAnimationRecoil;
    engine::Delegate<void(PlayerAnimationComponent*, engine::Vector3)> OnPlayerAnimationSetSpineTargetPos;
    engine::Delegate<void(PlayerAnimationComponent*)> OnPlayerAnimationDisableSpineAimConstraint;
    engine::Delegate<void(PlayerAnimationComponent*)> OnResetupPlayerAnimation;

    // The map manager.
    engine::Delegate<void(Map*)> OnLoadMapAdditive;
    engine::Delegate<void()> OnLoadNextMapGroup;
    engine::Delegate<void()> OnClearCurrentMapGroup;
    engine::Delegate<void(std::string)> OnSetCurrentMapGroupID;
    engine::Delegate<void(std::string)> OnDeleteMapGroupData;
    engine::Delegate<void(int)> OnDisableKinematicInResDropRigidbodiesByMaxWeight;
    engine::Delegate<void(MachineType, int, float)> OnAddMachineItemPriceMultiplier;
    engine::Delegate<void(MachineType, int)> OnRemoveMachineItemPriceMultiplier;
    engine::Delegate<void(int, float)> OnAddTipChanceIncrement;
    engine::Delegate<void(int)> OnRemoveTipChanceIncrement;
    engine::Delegate<void(int, float)> OnAddTipPriceMultiplier;
    engine::Delegate<void(int)> OnRemoveTipPriceMultiplier;
    engine::Delegate<void()> OnTryShowCongratsStickerOverlayUIviaMapManager;
    engine::Delegate<std::vector<Map*>()> GetLoadedMaps;
    engine::Delegate<Map*()> GetFirstMapWhenLoaded;
    engine::Delegate<Map*()> GetFirstMapInDatabase;
    engine::Delegate<std::string()> GetCurrentMapGroupID;
    engine::Delegate<bool()> IsFirstMap;
    engine::Delegate<bool(Upgrade*, int)> IsUpgradeAboveMaxInCurrentMap;
    engine::Delegate<int(Upgrade*)> GetUpgradeMinLevelInCurrentMap;
    engine::Delegate<float(Upgrade*)> GetUpgradePriceMultiplierInCurrentMap;
    // The live list, replaced by every rule application.
    engine::Delegate<std::vector<MapManagerCachedMachine>*()> GetCachedMachines;
    // One entry of the current map's money item.
    engine::Delegate<std::vector<ResCount>(const std::vector<ResCount>&)> GetPriceWithTipInCurrentMap;
    engine::Delegate<int()> GetCurrentMapMaxProgress;

    // Owned by the cutscene and speech features.
    engine::Delegate<void(std::string)> OnPlayCutscene;
    engine::Delegate<void(SpeechBubblerComponent*)> OnSpeechBubblerIntro;
    engine::Delegate<void(SpeechBubblerComponent*)> OnTrySpeechBubblerCollectingTrash;
    engine::Delegate<void(SpeechBubblerComponent*)> OnTrySpeechBubblerCollectingMoney;
    // (line, seconds it stays readable between the bubble's pop-in and pop-out).
    engine::Delegate<void(const std::string&, float)> OnShowSpeechBubbleUI;
    // Hides the location's screen-edge icon and returns it to its pool shortly after.
    engine::Delegate<void(LocationComponent*)> OnDestroyLocationIcon;
    // Makes the location's icon, or refreshes and force-shows the one it has.
    engine::Delegate<void(LocationComponent*)> OnMakeLocationIcon;
    // Show or hide every icon whose location holds that very runtime record.
    engine::Delegate<void(LocationComponent::LocationIDRuntime*)> OnShowLocationIcon;
    engine::Delegate<void(LocationComponent::LocationIDRuntime*)> OnHideLocationIcon;
    engine::Delegate<void()> OnForceShowAllLocationIcons;
    engine::Delegate<void()> OnForceHideAllLocationIcons;
    // Location queries; null or empty when no location matches. The ID lists are copies; the tag
    // list is a view of the location system's cached list, valid until a location is set up or a
    // lookup of the same tag scans again.
    engine::Delegate<LocationComponent*(std::string)> GetLocationByID;
    engine::Delegate<std::vector<LocationComponent*>(std::string)> GetLocationsByID;
    engine::Delegate<LocationComponent*(std::string, engine::Vector3)> GetNearestLocationByID;
    engine::Delegate<LocationComponent*(const LocationTag*)> GetLocationByTag;
    engine::Delegate<std::span<LocationComponent* const>(const LocationTag*)> GetLocationsByTag;
    engine::Delegate<void(LocationComponent*, engine::Sprite*)> OnOverrideLocationRuntimeIcon;
    // Guide arrows: the aiming arrow (origin, target), the go-here marker and the tutorial
    // location icon (target, icon).
    engine::Delegate<void(engine::Transform*, engine::Transform*)> OnShowTutorialArrow;
    engine::Delegate<void()> OnHideTutorialArrow;
    engine::Delegate<void(engine::Transform*)> OnShowGoHereArrow;
    engine::Delegate<void(engine::Transform*)> OnMoveGoHereArrow;
    engine::Delegate<void()> OnHideGoHereArrow;
    engine::Delegate<void(engine::Transform*, engine::Sprite*)> OnShowTutorialLocationIcon;
    engine::Delegate<void(engine::Transform*, engine::Sprite*)> OnMoveTutorialLocationIcon;
    engine::Delegate<void()> OnHideTutorialLocationIcon;
    // The camera's point to which flying icons and collected drops travel.
    engine::Delegate<engine::Transform*()> GetCameraFlyingIconTargetPos;

    // Pollution. Rectangles are (world X, world Z) pairs; every overlap and inside test is strict.
    engine::Delegate<void(engine::Vector3, float)> OnDisablePolluterInRadius;
    // The position takes no part: polluters strictly between min and max in X and Z stop.
    engine::Delegate<void(engine::Vector3, engine::Vector3, engine::Vector3)> OnDisablePolluterInRectXZ;
    engine::Delegate<void(PollutionComponent*)> OnAddPollutionToArea;
    engine::Delegate<void(PollutionComponent*)> OnRemovePollutionFromArea;
    engine::Delegate<void(PollutionAreaComponent*)> OnHighlightPollutionArea;
    engine::Delegate<void(PollutionAreaComponent*)> OnUnhighlightPollutionArea;
    // The returned sets are new on every call and belong to the caller.
    engine::Delegate<std::unordered_set<PollutionComponent*>(engine::Vector3, float)> GetActivePollutionsInRadius;
    engine::Delegate<std::unordered_set<PollutionComponent*>(engine::Vector2, engine::Vector2)>
        GetActivePollutionsOverlappingXZ;
    engine::Delegate<void(engine::Vector3, float)> OnUnpolluteInRadiusAndSetCannotBePolluted;
    engine::Delegate<void(engine::Vector2, engine::Vector2)> OnUnpolluteOverlappingXZAndSetCannotBePolluted;
    // Branch activators: switch the first branch with that id on or off, or set what the next save writes for it.
    engine::Delegate<void(BranchActivatorComponent*, std::string)> OnActivateBranch;
    engine::Delegate<void(BranchActivatorComponent*, std::string)> OnDeactivateBranch;
    engine::Delegate<void(BranchActivatorComponent*, std::string, BranchActivatorComponent::FutureActiveState)> OnSetBranchFutureState;
    // Camera: pulls the follow camera back by a distance in units; the big shake.
    engine::Delegate<void(float)> OnPullCamera;
    engine::Delegate<void()> OnPlayCameraVFXShakeBig;
    engine::Delegate<void()> OnPlayCameraVFXShakeSmall;
    engine::Delegate<void()> OnPlayCameraVFXShakeGiantStep;
    engine::Delegate<void()> OnPlayCameraVFXUpgrade;
    engine::Delegate<void()> OnPlayCameraVFXReceiveDamage;
    // A flash of the sprite in the colour on a free overlay; dropped when none is free.
    engine::Delegate<void(engine::Sprite*, engine::Color)> OnPlayCameraVFXCustomOverlay;
    engine::Delegate<void(CameraVFXOverlaySenderComponent*)> OnTriggerCameraVFXOverlaySender;
    // A negative duration (seconds) means the rig's default.
    engine::Delegate<void(engine::Transform*, float)> OnChangeCameraTarget;
    engine::Delegate<void()> OnChangeCameraTargetToPlayer;
    engine::Delegate<void()> OnResetPullCamera;
    // Keyed field-of-view increments in degrees; the one set last applies alone.
    engine::Delegate<void(int, float)> OnSetCameraFOVIncrement;
    engine::Delegate<void(int)> OnRemoveCameraFOVIncrement;
    engine::Delegate<CameraComponent*()> GetCamera;
    engine::Delegate<engine::Vector3()> GetCameraOffset;
    // (position, radius); no owner while the interest-point feature is dormant.
    engine::Delegate<CameraInterestPosComponent*(engine::Vector3, float)> GetNearestInterestPos;

    // The clear of a map group and the next-map panel.
    engine::Delegate<void(NextMapShowParameters)> OnShowNextMapUI;
    engine::Delegate<void()> OnForceClickNextMapButton;
    // Raised by the clear for features that keep per-play state; owned by those features.
    engine::Delegate<void(VehicleFuelComponent*)> OnResetVehicleFuelRuntime;
    engine::Delegate<void()> OnResetMapUpgradeRuntime;

    // Travel: where the player reappears the next time the current group is entered in this run.
    engine::Delegate<void(engine::Vector3)> OnSetIntersceneMidLoad;
};

}  // namespace game

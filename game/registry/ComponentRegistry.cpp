/*
 * Builds the two class tables from which the ECS is defined, one for record classes and one for
 * group classes, each row pairing a C++ type with its name as a string. Both tables are
 * function-local statics, filled on the first call and handed out as read-only spans, so later
 * calls see the same rows at the same addresses. InitECSDefinition brings the two together and
 * passes them to ECSDefinition::Init. A new component needs its header included here, a row in the
 * record table and, if it has a concrete group class, a row at a deliberately chosen place in the
 * group table.
 */
#include "game/registry/ComponentRegistry.h"

#include <vector>

#include "game/dormant/CameraInterestPosComponent.h"
#include "game/dormant/CameraPosDetectorComponent.h"
#include "game/dormant/ExplosionComponent.h"
#include "game/dormant/HealingAreaComponent.h"
#include "game/dormant/HealthBarComponent.h"
#include "game/dormant/HealthComponent.h"
#include "game/dormant/HealthUIComponent.h"
#include "game/dormant/PFXApplierComponent.h"
#include "game/dormant/PFXTargetComponent.h"
#include "game/dormant/PlayerSkinSwapperComponent.h"
#include "game/dormant/RagdollActivatorComponent.h"
#include "game/dormant/RagdollFaderComponent.h"
#include "game/dormant/ResObjComponent.h"
#include "game/dormant/ResurrectorComponent.h"
#include "game/dormant/SelfExploderComponent.h"
#include "game/dormant/PlayerEXPDropperComponent.h"
#include "game/dormant/PlayerEXPHolderComponent.h"
#include "game/dormant/PlayerEXPUIComponent.h"
#include "game/dormant/PlayerSkinComponent.h"
#include "game/dormant/PlayerSkinUIComponent.h"
#include "game/dormant/StaminaBarComponent.h"
#include "game/dormant/StaminaComponent.h"
#include "game/dormant/StaminaUIComponent.h"
#include "game/dormant/UpgradeDotPoleComponent.h"
#include "game/dormant/UpgradeDotPoleSpawnerComponent.h"
#include "game/common/AutoDisableComponent.h"
#include "game/host/PlayerDataComponent.h"
#include "game/host/UICoordinatorComponent.h"
#include "game/machines/BuildingBuilderComponent.h"
#include "game/machines/BuildingComponent.h"
#include "game/machines/BuildingTransactorComponent.h"
#include "game/machines/CharacterAnimationComponent.h"
#include "game/machines/CharacterBrainComponent_Customer.h"
#include "game/machines/CharacterComponent.h"
#include "game/machines/CharacterMoveComponent.h"
#include "game/machines/CharacterSpawnerComponent.h"
#include "game/machines/CollideToVFXComponent.h"
#include "game/machines/CustomerSpawnerComponent.h"
#include "game/machines/GravityApplierComponent.h"
#include "game/machines/ResConverterComponent.h"
#include "game/machines/ResConverterSpawnerComponent.h"
#include "game/machines/ResConverterToKeeperComponent.h"
#include "game/machines/ResConverterTransactorComponent.h"
#include "game/machines/ResConverterTreasureComponent.h"
#include "game/machines/ResDotPoleComponent.h"
#include "game/machines/ResDotPoleUIComponent.h"
#include "game/machines/ResTraderComponent.h"
#include "game/machines/SplitFragsComponent.h"
#include "game/machines/SplitObjComponent.h"
#include "game/machines/SplitterComponent.h"
#include "game/machines/StaticDotPoleComponent.h"
#include "game/machines/StaticDotPoleShowerComponent.h"
#include "game/machines/StaticDotPoleUIComponent.h"
#include "game/machines/UpgradeDotPoleShowerComponent.h"
#include "game/machines/VehicleApplierComponent.h"
#include "game/machines/VehicleBulldozerComponent.h"
#include "game/machines/VehicleDropComponent.h"
#include "game/machines/VehicleExcavatorComponent.h"
#include "game/machines/VehicleFuelComponent.h"
#include "game/machines/VehicleFuelMeterUIComponent.h"
#include "game/machines/VehicleFuelPromptUIComponent.h"
#include "game/machines/VehicleRemoverAreaComponent.h"
#include "game/machines/VehicleWreckingBallComponent.h"
#include "game/progression/BuffApplierComponent.h"
#include "game/progression/BuffDropComponent.h"
#include "game/progression/BuffDropperComponent.h"
#include "game/progression/BuffDropperParkingLotComponent.h"
#include "game/progression/BuffPromoUIComponent.h"
#include "game/progression/BuffRemoverComponent.h"
#include "game/progression/BuffUIComponent.h"
#include "game/progression/ProgressComponent.h"
#include "game/progression/ProgressUIComponent.h"
#include "game/progression/QuestComponent.h"
#include "game/progression/QuestUIComponent.h"
#include "game/progression/UpgradeCheckerComponent.h"
#include "game/progression/UpgradeHolderComponent.h"
#include "game/progression/UpgradeScreenUIComponent.h"
#include "game/progression/UpgradeScreenUIShowerComponent.h"
#include "game/resources/DynamicResDropperComponent.h"
#include "game/resources/ResCollectorComponent.h"
#include "game/resources/ResCountPanelComponent.h"
#include "game/resources/ResCountUIComponent.h"
#include "game/resources/ResDropComponent.h"
#include "game/resources/ResDropDisplayerComponent.h"
#include "game/resources/ResFlyComponent.h"
#include "game/resources/ResKeeperComponent.h"
#include "game/services/ByteBrewBridgeComponent.h"
#include "game/services/MaxBridgeComponent.h"
#include "game/services/TenjinBridgeComponent.h"
#include "game/shop/CollectorComponent.h"
#include "game/shop/CollectionUIComponent.h"
#include "game/ui/SettingsUIComponent.h"
#include "game/dormant/BagUIComponent.h"
#include "game/dormant/ResultsUIComponent.h"
#include "game/shop/CollectionProbabilityUIComponent.h"
#include "game/shop/OpenCollectionPackUIComponent.h"
#include "game/shop/ShopSalePreviewComponent.h"
#include "game/shop/ShopUIComponent.h"
#include "game/ui/LeftSideUIComponent.h"
#include "game/ui/MenuButtonsUIComponent.h"
#include "game/ui/ModelFaderComponent.h"
#include "game/ui/BGMComponent.h"
#include "game/ui/PopUpPanelComponent.h"
#include "game/ui/PopUpUIComponent.h"
#include "game/ui/PostProcessComponent.h"
#include "game/ui/QualityControllerComponent.h"
#include "game/ui/SFXComponent.h"
#include "game/ui/StickerOverlayUIComponent.h"
#include "game/ui/YouGetUIComponent.h"
#include "game/world/maps/BranchActivatorComponent.h"
#include "game/world/locations/LocationComponent.h"
#include "game/world/locations/LocationIconComponent.h"
#include "game/world/locations/LocationUIComponent.h"
#include "game/world/locations/TutorialArrowComponent.h"
#include "game/world/LookedAtPosComponent.h"
#include "game/world/player/MoveComponent.h"
#include "game/world/player/PlayerAnimationComponent.h"
#include "game/world/player/PlayerComponent.h"
#include "game/world/player/PlayerInputComponent.h"
#include "game/world/pollution/PolluterComponent.h"
#include "game/world/pollution/PollutionAreaComponent.h"
#include "game/world/pollution/PollutionComponent.h"
#include "game/world/ui/SpeechBubblerComponent.h"
#include "game/world/player/VirtualPadComponent.h"
#include "game/world/camera/CameraComponent.h"
#include "game/world/camera/CameraVFXComponent.h"
#include "game/world/camera/CameraVFXOverlaySenderComponent.h"
#include "game/world/player/PlayerTutorialComponent.h"
#include "game/world/ui/SpeechBubbleUIComponent.h"
#include "game/world/ui/MapsUIComponent.h"
#include "game/world/ui/NextMapUIComponent.h"
#include "game/world/camera/CutsceneComponent.h"
#include "game/world/maps/IntersceneManagerComponent.h"

namespace game::registry {

// The returned span is only a pointer and a length and owns nothing. It stays valid after the call
// because the table behind it is static, and its rows never move because the vector is const. It
// must not be used once static objects are being destroyed at process exit. Callers may keep the
// span instead of calling again, though a repeated call costs little: it checks that the table is
// built and returns the same view.
std::span<const RecordClass> RecordClasses() {
    // Filled the first time control reaches this line; the language makes that first fill safe
    // against concurrent callers. In each row the type and the string are written separately and
    // the compiler does not compare them, so a renamed class needs both edited, and a copied row
    // with only one half changed still compiles. Variants need rows of their own:
    // PopUpPanelComponent_Special is listed beside PopUpPanelComponent, although it has no
    // separate include above. Rows may be reordered from one build to the next, since nothing here
    // depends on a record's position, but the table cannot change while the process runs.
    static const std::vector<RecordClass> table{
        RecordClassOf<AutoDisableComponent>("AutoDisableComponent"),
        RecordClassOf<BGMComponent>("BGMComponent"),
        RecordClassOf<BagUIComponent>("BagUIComponent"),
        RecordClassOf<BranchActivatorComponent>("BranchActivatorComponent"),
        RecordClassOf<BuffApplierComponent>("BuffApplierComponent"),
        RecordClassOf<BuffDropComponent>("BuffDropComponent"),
        RecordClassOf<BuffDropperComponent>("BuffDropperComponent"),
        RecordClassOf<BuffDropperParkingLotComponent>("BuffDropperParkingLotComponent"),
        RecordClassOf<BuffPromoUIComponent>("BuffPromoUIComponent"),
        RecordClassOf<BuffRemoverComponent>("BuffRemoverComponent"),
        RecordClassOf<BuffUIComponent>("BuffUIComponent"),
        RecordClassOf<BuildingBuilderComponent>("BuildingBuilderComponent"),
        RecordClassOf<BuildingComponent>("BuildingComponent"),
        RecordClassOf<BuildingTransactorComponent>("BuildingTransactorComponent"),
        RecordClassOf<ByteBrewBridgeComponent>("ByteBrewBridgeComponent"),
        RecordClassOf<CameraComponent>("CameraComponent"),
        RecordClassOf<CameraInterestPosComponent>("CameraInterestPosComponent"),
        RecordClassOf<CameraPosDetectorComponent>("CameraPosDetectorComponent"),
        RecordClassOf<CameraVFXComponent>("CameraVFXComponent"),
        RecordClassOf<CameraVFXOverlaySenderComponent>("CameraVFXOverlaySenderComponent"),
        RecordClassOf<CharacterAnimationComponent>("CharacterAnimationComponent"),
        RecordClassOf<CharacterBrainComponent_Customer>("CharacterBrainComponent_Customer"),
        RecordClassOf<CharacterComponent>("CharacterComponent"),
        RecordClassOf<CharacterMoveComponent>("CharacterMoveComponent"),
        RecordClassOf<CharacterSpawnerComponent>("CharacterSpawnerComponent"),
        RecordClassOf<CollectionProbabilityUIComponent>("CollectionProbabilityUIComponent"),
        RecordClassOf<CollectionUIComponent>("CollectionUIComponent"),
        RecordClassOf<CollectorComponent>("CollectorComponent"),
        RecordClassOf<CollideToVFXComponent>("CollideToVFXComponent"),
        RecordClassOf<CustomerSpawnerComponent>("CustomerSpawnerComponent"),
        RecordClassOf<CutsceneComponent>("CutsceneComponent"),
        RecordClassOf<DynamicResDropperComponent>("DynamicResDropperComponent"),
        RecordClassOf<ExplosionComponent>("ExplosionComponent"),
        RecordClassOf<GravityApplierComponent>("GravityApplierComponent"),
        RecordClassOf<HealingAreaComponent>("HealingAreaComponent"),
        RecordClassOf<HealthBarComponent>("HealthBarComponent"),
        RecordClassOf<HealthComponent>("HealthComponent"),
        RecordClassOf<HealthUIComponent>("HealthUIComponent"),
        RecordClassOf<IntersceneManagerComponent>("IntersceneManagerComponent"),
        RecordClassOf<LeftSideUIComponent>("LeftSideUIComponent"),
        RecordClassOf<LocationComponent>("LocationComponent"),
        RecordClassOf<LocationIconComponent>("LocationIconComponent"),
        RecordClassOf<LocationUIComponent>("LocationUIComponent"),
        RecordClassOf<LookedAtPosComponent>("LookedAtPosComponent"),
        RecordClassOf<MapsUIComponent>("MapsUIComponent"),
        RecordClassOf<MaxBridgeComponent>("MaxBridgeComponent"),
        RecordClassOf<MenuButtonsUIComponent>("MenuButtonsUIComponent"),
        RecordClassOf<ModelFaderComponent>("ModelFaderComponent"),
        RecordClassOf<MoveComponent>("MoveComponent"),
        RecordClassOf<NextMapUIComponent>("NextMapUIComponent"),
        RecordClassOf<OpenCollectionPackUIComponent>("OpenCollectionPackUIComponent"),
        RecordClassOf<PFXApplierComponent>("PFXApplierComponent"),
        RecordClassOf<PFXTargetComponent>("PFXTargetComponent"),
        RecordClassOf<PlayerAnimationComponent>("PlayerAnimationComponent"),
        RecordClassOf<PlayerComponent>("PlayerComponent"),
        RecordClassOf<PlayerDataComponent>("PlayerDataComponent"),
        RecordClassOf<PlayerEXPDropperComponent>("PlayerEXPDropperComponent"),
        RecordClassOf<PlayerEXPHolderComponent>("PlayerEXPHolderComponent"),
        RecordClassOf<PlayerEXPUIComponent>("PlayerEXPUIComponent"),
        RecordClassOf<PlayerInputComponent>("PlayerInputComponent"),
        RecordClassOf<PlayerSkinComponent>("PlayerSkinComponent"),
        RecordClassOf<PlayerSkinSwapperComponent>("PlayerSkinSwapperComponent"),
        RecordClassOf<PlayerSkinUIComponent>("PlayerSkinUIComponent"),
        RecordClassOf<PlayerTutorialComponent>("PlayerTutorialComponent"),
        RecordClassOf<PolluterComponent>("PolluterComponent"),
        RecordClassOf<PollutionAreaComponent>("PollutionAreaComponent"),
        RecordClassOf<PollutionComponent>("PollutionComponent"),
        RecordClassOf<PopUpPanelComponent>("PopUpPanelComponent"),
        RecordClassOf<PopUpPanelComponent_Special>("PopUpPanelComponent_Special"),
        RecordClassOf<PopUpUIComponent>("PopUpUIComponent"),
        RecordClassOf<PostProcessComponent>("PostProcessComponent"),
        RecordClassOf<ProgressComponent>("ProgressComponent"),
        RecordClassOf<ProgressUIComponent>("ProgressUIComponent"),
        RecordClassOf<QualityControllerComponent>("QualityControllerComponent"),
        RecordClassOf<QuestComponent>("QuestComponent"),
        RecordClassOf<QuestUIComponent>("QuestUIComponent"),
        RecordClassOf<RagdollActivatorComponent>("RagdollActivatorComponent"),
        RecordClassOf<RagdollFaderComponent>("RagdollFaderComponent"),
        RecordClassOf<ResCollectorComponent>("ResCollectorComponent"),
        RecordClassOf<ResConverterComponent>("ResConverterComponent"),
        RecordClassOf<ResConverterSpawnerComponent>("ResConverterSpawnerComponent"),
        RecordClassOf<ResConverterToKeeperComponent>("ResConverterToKeeperComponent"),
        RecordClassOf<ResConverterTransactorComponent>("ResConverterTransactorComponent"),
        RecordClassOf<ResConverterTreasureComponent>("ResConverterTreasureComponent"),
        RecordClassOf<ResCountPanelComponent>("ResCountPanelComponent"),
        RecordClassOf<ResCountUIComponent>("ResCountUIComponent"),
        RecordClassOf<ResDotPoleComponent>("ResDotPoleComponent"),
        RecordClassOf<ResDotPoleUIComponent>("ResDotPoleUIComponent"),
        RecordClassOf<ResDropComponent>("ResDropComponent"),
        RecordClassOf<ResDropDisplayerComponent>("ResDropDisplayerComponent"),
        RecordClassOf<ResFlyComponent>("ResFlyComponent"),
        RecordClassOf<ResKeeperComponent>("ResKeeperComponent"),
        RecordClassOf<ResObjComponent>("ResObjComponent"),
        RecordClassOf<ResTraderComponent>("ResTraderComponent"),
        RecordClassOf<ResultsUIComponent>("ResultsUIComponent"),
        RecordClassOf<ResurrectorComponent>("ResurrectorComponent"),
        RecordClassOf<SFXComponent>("SFXComponent"),
        RecordClassOf<SettingsUIComponent>("SettingsUIComponent"),
        RecordClassOf<SelfExploderComponent>("SelfExploderComponent"),
        RecordClassOf<ShopSalePreviewComponent>("ShopSalePreviewComponent"),
        RecordClassOf<ShopUIComponent>("ShopUIComponent"),
        RecordClassOf<SpeechBubbleUIComponent>("SpeechBubbleUIComponent"),
        RecordClassOf<SpeechBubblerComponent>("SpeechBubblerComponent"),
        RecordClassOf<SplitFragsComponent>("SplitFragsComponent"),
        RecordClassOf<SplitObjComponent>("SplitObjComponent"),
        RecordClassOf<SplitterComponent>("SplitterComponent"),
        RecordClassOf<StaminaBarComponent>("StaminaBarComponent"),
        RecordClassOf<StaminaComponent>("StaminaComponent"),
        RecordClassOf<StaminaUIComponent>("StaminaUIComponent"),
        RecordClassOf<StaticDotPoleComponent>("StaticDotPoleComponent"),
        RecordClassOf<StaticDotPoleShowerComponent>("StaticDotPoleShowerComponent"),
        RecordClassOf<StaticDotPoleUIComponent>("StaticDotPoleUIComponent"),
        RecordClassOf<StickerOverlayUIComponent>("StickerOverlayUIComponent"),
        RecordClassOf<TenjinBridgeComponent>("TenjinBridgeComponent"),
        RecordClassOf<TutorialArrowComponent>("TutorialArrowComponent"),
        RecordClassOf<UICoordinatorComponent>("UICoordinatorComponent"),
        RecordClassOf<UpgradeCheckerComponent>("UpgradeCheckerComponent"),
        RecordClassOf<UpgradeDotPoleComponent>("UpgradeDotPoleComponent"),
        RecordClassOf<UpgradeDotPoleShowerComponent>("UpgradeDotPoleShowerComponent"),
        RecordClassOf<UpgradeDotPoleSpawnerComponent>("UpgradeDotPoleSpawnerComponent"),
        RecordClassOf<UpgradeHolderComponent>("UpgradeHolderComponent"),
        RecordClassOf<UpgradeScreenUIComponent>("UpgradeScreenUIComponent"),
        RecordClassOf<UpgradeScreenUIShowerComponent>("UpgradeScreenUIShowerComponent"),
        RecordClassOf<VehicleApplierComponent>("VehicleApplierComponent"),
        RecordClassOf<VehicleBulldozerComponent>("VehicleBulldozerComponent"),
        RecordClassOf<VehicleDropComponent>("VehicleDropComponent"),
        RecordClassOf<VehicleExcavatorComponent>("VehicleExcavatorComponent"),
        RecordClassOf<VehicleFuelComponent>("VehicleFuelComponent"),
        RecordClassOf<VehicleFuelMeterUIComponent>("VehicleFuelMeterUIComponent"),
        RecordClassOf<VehicleFuelPromptUIComponent>("VehicleFuelPromptUIComponent"),
        RecordClassOf<VehicleRemoverAreaComponent>("VehicleRemoverAreaComponent"),
        RecordClassOf<VehicleWreckingBallComponent>("VehicleWreckingBallComponent"),
        RecordClassOf<VirtualPadComponent>("VirtualPadComponent"),
        RecordClassOf<YouGetUIComponent>("YouGetUIComponent"),
    };
    // The vector converts to a span over its rows without copying them. Returning a span over a
    // non-static local would leave it dangling, so the static above must stay.
    return table;
}

// This table does not mirror the record table row for row. Some records have no group row, for
// example CameraComponent, CharacterComponent and StaminaComponent, so the group table is the
// shorter one. Positions differ too: counting from 0, BuffApplierComponent is row 4 of the records
// while BuffApplierComponentGroup is row 2 of the groups. An index into one table therefore must
// not be used in the other. The span has the same lifetime as the one from RecordClasses: valid
// until static destruction, with rows that stay in place.
std::span<const GroupClass> GroupClasses() {
    // Unlike the records, these rows must not be sorted or regrouped for tidiness, because moving
    // one changes when its set-up hook runs relative to the others. The order already departs from
    // the record table in places: BuffDropperParkingLotComponentGroup, BuffDropperComponentGroup
    // and BuffDropComponentGroup are rows 3, 4 and 5 here, while their records are listed the
    // other way round. Likewise ResConverterSpawnerComponentGroup precedes
    // ResConverterComponentGroup, and UpgradeScreenUIShowerComponentGroup precedes
    // UpgradeScreenUIComponentGroup. Inserting a row shifts the slots of all later rows by one but
    // keeps their relative order; a new group belongs after those whose set-up it relies on.
    static const std::vector<GroupClass> table{
        GroupClassOf<AutoDisableComponentGroup>("AutoDisableComponentGroup"),
        GroupClassOf<BranchActivatorComponentGroup>("BranchActivatorComponentGroup"),
        GroupClassOf<BuffApplierComponentGroup>("BuffApplierComponentGroup"),
        GroupClassOf<BuffDropperParkingLotComponentGroup>("BuffDropperParkingLotComponentGroup"),
        GroupClassOf<BuffDropperComponentGroup>("BuffDropperComponentGroup"),
        GroupClassOf<BuffDropComponentGroup>("BuffDropComponentGroup"),
        GroupClassOf<BuffRemoverComponentGroup>("BuffRemoverComponentGroup"),
        GroupClassOf<BuildingBuilderComponentGroup>("BuildingBuilderComponentGroup"),
        GroupClassOf<BuildingComponentGroup>("BuildingComponentGroup"),
        GroupClassOf<BuildingTransactorComponentGroup>("BuildingTransactorComponentGroup"),
        GroupClassOf<CameraInterestPosComponentGroup>("CameraInterestPosComponentGroup"),
        GroupClassOf<CameraPosDetectorComponentGroup>("CameraPosDetectorComponentGroup"),
        GroupClassOf<CharacterAnimationComponentGroup>("CharacterAnimationComponentGroup"),
        GroupClassOf<CharacterBrainComponentGroup_Customer>("CharacterBrainComponentGroup_Customer"),
        GroupClassOf<CharacterMoveComponentGroup>("CharacterMoveComponentGroup"),
        GroupClassOf<CharacterSpawnerComponentGroup>("CharacterSpawnerComponentGroup"),
        GroupClassOf<CollectorComponentGroup>("CollectorComponentGroup"),
        GroupClassOf<CollideToVFXComponentGroup>("CollideToVFXComponentGroup"),
        GroupClassOf<CustomerSpawnerComponentGroup>("CustomerSpawnerComponentGroup"),
        GroupClassOf<GravityApplierComponentGroup>("GravityApplierComponentGroup"),
        GroupClassOf<HealingAreaComponentGroup>("HealingAreaComponentGroup"),
        GroupClassOf<HealthBarComponentGroup>("HealthBarComponentGroup"),
        GroupClassOf<HealthComponentGroup>("HealthComponentGroup"),
        GroupClassOf<LocationComponentGroup>("LocationComponentGroup"),
        GroupClassOf<ModelFaderComponentGroup>("ModelFaderComponentGroup"),
        GroupClassOf<MoveComponentGroup>("MoveComponentGroup"),
        GroupClassOf<PlayerAnimationComponentGroup>("PlayerAnimationComponentGroup"),
        GroupClassOf<PlayerInputComponentGroup>("PlayerInputComponentGroup"),
        GroupClassOf<PlayerSkinSwapperComponentGroup>("PlayerSkinSwapperComponentGroup"),
        GroupClassOf<PlayerComponentGroup>("PlayerComponentGroup"),
        GroupClassOf<PolluterComponentGroup>("PolluterComponentGroup"),
        GroupClassOf<PollutionAreaComponentGroup>("PollutionAreaComponentGroup"),
        GroupClassOf<PollutionComponentGroup>("PollutionComponentGroup"),
        GroupClassOf<PopUpPanelComponentGroup>("PopUpPanelComponentGroup"),
        GroupClassOf<PopUpPanelComponentGroup_Special>("PopUpPanelComponentGroup_Special"),
        GroupClassOf<RagdollActivatorComponentGroup>("RagdollActivatorComponentGroup"),
        GroupClassOf<RagdollFaderComponentGroup>("RagdollFaderComponentGroup"),
        GroupClassOf<ResCollectorComponentGroup>("ResCollectorComponentGroup"),
        GroupClassOf<ResConverterSpawnerComponentGroup>("ResConverterSpawnerComponentGroup"),
        GroupClassOf<ResConverterComponentGroup>("ResConverterComponentGroup"),
        GroupClassOf<ResConverterToKeeperComponentGroup>("ResConverterToKeeperComponentGroup"),
        GroupClassOf<ResConverterTransactorComponentGroup>("ResConverterTransactorComponentGroup"),
        GroupClassOf<ResConverterTreasureComponentGroup>("ResConverterTreasureComponentGroup"),
        GroupClassOf<ResCountPanelComponentGroup>("ResCountPanelComponentGroup"),
        GroupClassOf<ResDotPoleComponentGroup>("ResDotPoleComponentGroup"),
        GroupClassOf<ResDropDisplayerComponentGroup>("ResDropDisplayerComponentGroup"),
        GroupClassOf<ResDropComponentGroup>("ResDropComponentGroup"),
        GroupClassOf<ResFlyComponentGroup>("ResFlyComponentGroup"),
        GroupClassOf<ResKeeperComponentGroup>("ResKeeperComponentGroup"),
        GroupClassOf<ResObjComponentGroup>("ResObjComponentGroup"),
        GroupClassOf<ResTraderComponentGroup>("ResTraderComponentGroup"),
        GroupClassOf<ResurrectorComponentGroup>("ResurrectorComponentGroup"),
        GroupClassOf<SelfExploderComponentGroup>("SelfExploderComponentGroup"),
        GroupClassOf<SpeechBubblerComponentGroup>("SpeechBubblerComponentGroup"),
        GroupClassOf<SplitFragsComponentGroup>("SplitFragsComponentGroup"),
        GroupClassOf<SplitObjComponentGroup>("SplitObjComponentGroup"),
        GroupClassOf<SplitterComponentGroup>("SplitterComponentGroup"),
        GroupClassOf<StaminaBarComponentGroup>("StaminaBarComponentGroup"),
        GroupClassOf<StaticDotPoleComponentGroup>("StaticDotPoleComponentGroup"),
        GroupClassOf<UpgradeCheckerComponentGroup>("UpgradeCheckerComponentGroup"),
        GroupClassOf<UpgradeDotPoleComponentGroup>("UpgradeDotPoleComponentGroup"),
        GroupClassOf<UpgradeHolderComponentGroup>("UpgradeHolderComponentGroup"),
        GroupClassOf<UpgradeScreenUIShowerComponentGroup>("UpgradeScreenUIShowerComponentGroup"),
        GroupClassOf<UpgradeScreenUIComponentGroup>("UpgradeScreenUIComponentGroup"),
        GroupClassOf<VehicleApplierComponentGroup>("VehicleApplierComponentGroup"),
        GroupClassOf<VehicleBulldozerComponentGroup>("VehicleBulldozerComponentGroup"),
        GroupClassOf<VehicleDropComponentGroup>("VehicleDropComponentGroup"),
        GroupClassOf<VehicleExcavatorComponentGroup>("VehicleExcavatorComponentGroup"),
        GroupClassOf<VehicleFuelComponentGroup>("VehicleFuelComponentGroup"),
        GroupClassOf<VehicleRemoverAreaComponentGroup>("VehicleRemoverAreaComponentGroup"),
        GroupClassOf<VehicleWreckingBallComponentGroup>("VehicleWreckingBallComponentGroup"),
    };
    // Converts to a view of the static rows in the order written above, so the slot order reaches
    // ECSDefinition::Init unchanged.
    return table;
}

// The first call also builds both tables, unless something has asked for them before. C++ does not
// fix which of the two arguments is evaluated first; that is harmless here because neither table
// function uses the other. Both spans point at static storage, so they remain usable after Init
// returns.
void InitECSDefinition() { ECSDefinition::Init(RecordClasses(), GroupClasses()); }

}  // namespace game::registry

/*
 * Builds the complete list of game systems: CreateSystems constructs one object of each system
 * class included here, in a fixed order, and hands the list to its caller. GameHostSetup passes on
 * the address of this function, so no system exists until that pointer is called, and each call
 * builds a fresh set that shares no system objects with an earlier one. The place of a push_back
 * decides the index of its system, from 0 for TimeKeeperSystem to 109 for MapsUISystem. The
 * includes are sorted by folder and give no hint of that order.
 */
#include "game/registry/SystemRegistry.h"

#include "game/framework/EventInvokerSystem.h"
#include "game/framework/PoolSystem.h"
#include "game/host/AutoDisableSystem.h"
#include "game/host/PlayerDataSystem.h"
#include "game/host/TimeKeeperSystem.h"
#include "game/host/UICoordinatorSystem.h"
#include "game/machines/BuildingBuilderSystem.h"
#include "game/machines/BuildingSystem.h"
#include "game/machines/BuildingTransactorSystem.h"
#include "game/machines/CharacterAnimationSystem.h"
#include "game/machines/CharacterBrainSystem_Customer.h"
#include "game/machines/CharacterMoveSystem.h"
#include "game/machines/CharacterSpawnerSystem.h"
#include "game/machines/CharacterSystem.h"
#include "game/machines/CollideToVFXSystem.h"
#include "game/machines/CustomerSpawnerSystem.h"
#include "game/machines/GravityApplierSystem.h"
#include "game/machines/ResConverterSpawnerSystem.h"
#include "game/machines/ResConverterSystem.h"
#include "game/machines/ResConverterToKeeperSystem.h"
#include "game/machines/ResConverterTransactorSystem.h"
#include "game/machines/ResConverterTreasureSystem.h"
#include "game/machines/ResDotPoleSystem.h"
#include "game/machines/ResDotPoleUISystem.h"
#include "game/machines/ResTraderSystem.h"
#include "game/machines/SplitFragsSystem.h"
#include "game/machines/SplitObjSystem.h"
#include "game/machines/SplitterSystem.h"
#include "game/machines/StaticDotPoleSystem.h"
#include "game/machines/StaticDotPoleUISystem.h"
#include "game/machines/VehicleApplierSystem.h"
#include "game/machines/VehicleBulldozerSystem.h"
#include "game/machines/VehicleDropSystem.h"
#include "game/machines/VehicleExcavatorSystem.h"
#include "game/machines/VehicleFuelMeterUISystem.h"
#include "game/machines/VehicleFuelPromptUISystem.h"
#include "game/machines/VehicleFuelSystem.h"
#include "game/machines/VehicleRemoverAreaSystem.h"
#include "game/machines/VehicleWreckingBallSystem.h"
#include "game/progression/BuffApplierSystem.h"
#include "game/progression/BuffDropSystem.h"
#include "game/progression/BuffDropperParkingLotSystem.h"
#include "game/progression/BuffDropperSystem.h"
#include "game/progression/BuffPromoUISystem.h"
#include "game/progression/BuffRemoverSystem.h"
#include "game/progression/BuffUISystem.h"
#include "game/progression/ProgressSystem.h"
#include "game/progression/ProgressUISystem.h"
#include "game/progression/QuestSystem.h"
#include "game/progression/QuestUISystem.h"
#include "game/progression/UpgradeCheckerSystem.h"
#include "game/progression/UpgradeHolderSystem.h"
#include "game/progression/UpgradeScreenUIShowerSystem.h"
#include "game/progression/UpgradeScreenUISystem.h"
#include "game/resources/DynamicResDropperSystem.h"
#include "game/resources/ResCollectorSystem.h"
#include "game/resources/ResCountPanelSystem.h"
#include "game/resources/ResCountUISystem.h"
#include "game/resources/ResDropDisplayerSystem.h"
#include "game/resources/ResDropSystem.h"
#include "game/resources/ResFlySystem.h"
#include "game/resources/ResKeeperSystem.h"
#include "game/services/ByteBrewBridgeSystem.h"
#include "game/services/HapticsSystem.h"
#include "game/services/LocalNotificationSystem.h"
#include "game/services/MaxBridgeSystem.h"
#include "game/services/TenjinBridgeSystem.h"
#include "game/shop/CollectionProbabilityUISystem.h"
#include "game/shop/CollectionUISystem.h"
#include "game/shop/CollectorSystem.h"
#include "game/shop/DailyRewardSystem.h"
#include "game/shop/IAPStoreSystem.h"
#include "game/shop/OpenCollectionPackUISystem.h"
#include "game/shop/ShopSalePreviewSystem.h"
#include "game/shop/ShopUISystem.h"
#include "game/ui/BGMSystem.h"
#include "game/ui/LeftSideUISystem.h"
#include "game/ui/MenuButtonsUISystem.h"
#include "game/ui/ModelFaderSystem.h"
#include "game/ui/PopUpPanelSystem.h"
#include "game/ui/PopUpUISystem.h"
#include "game/ui/PostProcessSystem.h"
#include "game/ui/QualityControllerSystem.h"
#include "game/ui/SFXSystem.h"
#include "game/ui/SettingsUISystem.h"
#include "game/ui/StickerOverlayUISystem.h"
#include "game/ui/YouGetUISystem.h"
#include "game/world/camera/CameraSystem.h"
#include "game/world/camera/CameraVFXOverlaySenderSystem.h"
#include "game/world/camera/CameraVFXSystem.h"
#include "game/world/camera/CutsceneSystem.h"
#include "game/world/locations/LocationSystem.h"
#include "game/world/locations/LocationUISystem.h"
#include "game/world/locations/TutorialArrowSystem.h"
#include "game/world/maps/BranchActivatorSystem.h"
#include "game/world/maps/IntersceneManagerSystem.h"
#include "game/world/player/InputBroadcasterSystem.h"
#include "game/world/player/MoveSystem.h"
#include "game/world/player/PlayerAnimationSystem.h"
#include "game/world/player/PlayerInputSystem.h"
#include "game/world/player/PlayerSystem.h"
#include "game/world/player/PlayerTutorialSystem.h"
#include "game/world/player/VirtualPadSystem.h"
#include "game/world/pollution/PolluterSystem.h"
#include "game/world/pollution/PollutionAreaSystem.h"
#include "game/world/pollution/PollutionSystem.h"
#include "game/world/ui/MapsUISystem.h"
#include "game/world/ui/NextMapUISystem.h"
#include "game/world/ui/SpeechBubbleUISystem.h"
#include "game/world/ui/SpeechBubblerSystem.h"

namespace game::registry {

// The list owns its systems through base pointers, so they are destroyed as AGameSystem, which
// needs a virtual destructor for that. If a constructor throws partway, unwinding destroys the
// systems already built and the caller gets no partial list.
std::vector<std::unique_ptr<AGameSystem>> CreateSystems(InputBroadcasterComponent* inputBroadcasterComponent) {
    std::vector<std::unique_ptr<AGameSystem>> systems;
    // 110 is the number of push_back calls below, so the vector allocates once. It is a capacity
    // and not a limit: a 111th system would make the vector reallocate and move its pointers,
    // while the systems themselves stay at their addresses. Keep the number in step with the list.
    systems.reserve(110);
    // An index equals the number of push_back calls above the entry. A new entry placed before
    // this one would raise each index in the list by one, so that PoolSystem would go from 1 to 2,
    // while an entry added after MapsUISystem leaves the existing indexes alone.
    systems.push_back(std::make_unique<TimeKeeperSystem>());
    systems.push_back(std::make_unique<PoolSystem>());
    systems.push_back(std::make_unique<HapticsSystem>());
    systems.push_back(std::make_unique<EventInvokerSystem>());
    systems.push_back(std::make_unique<VirtualPadSystem>());
    // The one system here that is built with an argument. The pointer is passed on without a null
    // check because null is a permitted value, so a game without that scene script still gets the
    // same 110 systems at the same indexes.
    systems.push_back(std::make_unique<InputBroadcasterSystem>(inputBroadcasterComponent));
    systems.push_back(std::make_unique<AutoDisableSystem>());
    systems.push_back(std::make_unique<PostProcessSystem>());
    systems.push_back(std::make_unique<QualityControllerSystem>());
    systems.push_back(std::make_unique<UICoordinatorSystem>());
    systems.push_back(std::make_unique<LocalNotificationSystem>());
    systems.push_back(std::make_unique<IAPStoreSystem>());
    // Classes from one folder need not stand together: this one has index 12, while
    // ByteBrewBridgeSystem and MaxBridgeSystem, also from game/services, have 78 and 79.
    // Regrouping the list by folder would change the creation order.
    systems.push_back(std::make_unique<TenjinBridgeSystem>());
    systems.push_back(std::make_unique<IntersceneManagerSystem>());
    systems.push_back(std::make_unique<SFXSystem>());
    systems.push_back(std::make_unique<BGMSystem>());
    systems.push_back(std::make_unique<SettingsUISystem>());
    systems.push_back(std::make_unique<CameraSystem>());
    systems.push_back(std::make_unique<CameraVFXSystem>());
    systems.push_back(std::make_unique<CameraVFXOverlaySenderSystem>());
    // QuestSystem (20) comes before QuestUISystem (21), but LocationUISystem (62) comes before
    // LocationSystem (63). The list has no common rule for such pairs, so do not reorder one to
    // match another.
    systems.push_back(std::make_unique<QuestSystem>());
    systems.push_back(std::make_unique<QuestUISystem>());
    systems.push_back(std::make_unique<TutorialArrowSystem>());
    // Comes from game/host, yet is created at index 23, directly ahead of the four player classes
    // from game/world/player at 24 to 27. Keep that in mind when moving it next to the other host
    // systems, which are created much earlier.
    systems.push_back(std::make_unique<PlayerDataSystem>());
    systems.push_back(std::make_unique<PlayerTutorialSystem>());
    systems.push_back(std::make_unique<PlayerSystem>());
    systems.push_back(std::make_unique<PlayerInputSystem>());
    systems.push_back(std::make_unique<PlayerAnimationSystem>());
    systems.push_back(std::make_unique<MoveSystem>());
    systems.push_back(std::make_unique<GravityApplierSystem>());
    systems.push_back(std::make_unique<ResCountUISystem>());
    systems.push_back(std::make_unique<ResCountPanelSystem>());
    // Construction leaves the component pointer of this system null. Its handlers are hooked up in
    // SetupEvents and not here, so index 32 fixes when the object is created, not when it begins
    // to answer spawn events.
    systems.push_back(std::make_unique<DynamicResDropperSystem>());
    systems.push_back(std::make_unique<ResDropSystem>());
    systems.push_back(std::make_unique<ResFlySystem>());
    systems.push_back(std::make_unique<ResCollectorSystem>());
    systems.push_back(std::make_unique<ResKeeperSystem>());
    systems.push_back(std::make_unique<ResTraderSystem>());
    systems.push_back(std::make_unique<ResDropDisplayerSystem>());
    // The five converter classes hold indexes 39 to 43, with the plain ResConverterSystem first. A
    // further converter class put at the end of this run would move ResDotPoleUISystem from 44 to
    // 45, and each later system by one as well.
    systems.push_back(std::make_unique<ResConverterSystem>());
    systems.push_back(std::make_unique<ResConverterTreasureSystem>());
    systems.push_back(std::make_unique<ResConverterSpawnerSystem>());
    systems.push_back(std::make_unique<ResConverterTransactorSystem>());
    systems.push_back(std::make_unique<ResConverterToKeeperSystem>());
    // Here the UI class is created first, as with StaticDotPoleUISystem and StaticDotPoleSystem
    // further down, the reverse of the quest pair above.
    systems.push_back(std::make_unique<ResDotPoleUISystem>());
    systems.push_back(std::make_unique<ResDotPoleSystem>());
    systems.push_back(std::make_unique<BuffApplierSystem>());
    systems.push_back(std::make_unique<BuffRemoverSystem>());
    systems.push_back(std::make_unique<BuffUISystem>());
    systems.push_back(std::make_unique<BuffPromoUISystem>());
    systems.push_back(std::make_unique<BuffDropSystem>());
    systems.push_back(std::make_unique<BuffDropperSystem>());
    systems.push_back(std::make_unique<BuffDropperParkingLotSystem>());
    systems.push_back(std::make_unique<StaticDotPoleUISystem>());
    systems.push_back(std::make_unique<StaticDotPoleSystem>());
    systems.push_back(std::make_unique<BuildingSystem>());
    systems.push_back(std::make_unique<BuildingBuilderSystem>());
    systems.push_back(std::make_unique<BuildingTransactorSystem>());
    systems.push_back(std::make_unique<UpgradeHolderSystem>());
    systems.push_back(std::make_unique<UpgradeCheckerSystem>());
    systems.push_back(std::make_unique<UpgradeScreenUISystem>());
    systems.push_back(std::make_unique<UpgradeScreenUIShowerSystem>());
    systems.push_back(std::make_unique<LocationUISystem>());
    systems.push_back(std::make_unique<LocationSystem>());
    systems.push_back(std::make_unique<BranchActivatorSystem>());
    systems.push_back(std::make_unique<PopUpUISystem>());
    systems.push_back(std::make_unique<PopUpPanelSystem>());
    // The character classes run from index 67 to 71. CustomerSpawnerSystem is not among them
    // although it comes from the same folder: it is created at 84, after the collection screens.
    systems.push_back(std::make_unique<CharacterSystem>());
    systems.push_back(std::make_unique<CharacterSpawnerSystem>());
    systems.push_back(std::make_unique<CharacterBrainSystem_Customer>());
    systems.push_back(std::make_unique<CharacterMoveSystem>());
    systems.push_back(std::make_unique<CharacterAnimationSystem>());
    systems.push_back(std::make_unique<NextMapUISystem>());
    systems.push_back(std::make_unique<YouGetUISystem>());
    systems.push_back(std::make_unique<ProgressSystem>());
    systems.push_back(std::make_unique<ProgressUISystem>());
    systems.push_back(std::make_unique<CutsceneSystem>());
    systems.push_back(std::make_unique<CollideToVFXSystem>());
    systems.push_back(std::make_unique<ByteBrewBridgeSystem>());
    systems.push_back(std::make_unique<MaxBridgeSystem>());
    systems.push_back(std::make_unique<MenuButtonsUISystem>());
    systems.push_back(std::make_unique<CollectorSystem>());
    systems.push_back(std::make_unique<CollectionUISystem>());
    systems.push_back(std::make_unique<OpenCollectionPackUISystem>());
    systems.push_back(std::make_unique<CustomerSpawnerSystem>());
    systems.push_back(std::make_unique<SplitObjSystem>());
    systems.push_back(std::make_unique<SplitFragsSystem>());
    systems.push_back(std::make_unique<SplitterSystem>());
    systems.push_back(std::make_unique<PolluterSystem>());
    systems.push_back(std::make_unique<PollutionSystem>());
    systems.push_back(std::make_unique<PollutionAreaSystem>());
    systems.push_back(std::make_unique<ModelFaderSystem>());
    // Nine vehicle classes hold indexes 92 to 100. VehicleApplierSystem is created first, and the
    // two fuel UI classes come after VehicleFuelSystem, so here the UI follows the system it is
    // named after.
    systems.push_back(std::make_unique<VehicleApplierSystem>());
    systems.push_back(std::make_unique<VehicleDropSystem>());
    systems.push_back(std::make_unique<VehicleRemoverAreaSystem>());
    systems.push_back(std::make_unique<VehicleWreckingBallSystem>());
    systems.push_back(std::make_unique<VehicleBulldozerSystem>());
    systems.push_back(std::make_unique<VehicleExcavatorSystem>());
    systems.push_back(std::make_unique<VehicleFuelSystem>());
    systems.push_back(std::make_unique<VehicleFuelMeterUISystem>());
    systems.push_back(std::make_unique<VehicleFuelPromptUISystem>());
    systems.push_back(std::make_unique<StickerOverlayUISystem>());
    systems.push_back(std::make_unique<SpeechBubbleUISystem>());
    systems.push_back(std::make_unique<SpeechBubblerSystem>());
    systems.push_back(std::make_unique<ShopUISystem>());
    systems.push_back(std::make_unique<ShopSalePreviewSystem>());
    systems.push_back(std::make_unique<LeftSideUISystem>());
    systems.push_back(std::make_unique<DailyRewardSystem>());
    // Stands at index 108, well apart from CollectionUISystem (82) and OpenCollectionPackUISystem
    // (83). Search for a class by name before adding it, since nothing in this function rejects a
    // second entry of the same type.
    systems.push_back(std::make_unique<CollectionProbabilityUISystem>());
    // The last entry, index 109, brings the size to the reserved 110. When a class from
    // DormantSystems is added to this list, take it out of that one, because the two are declared
    // to have no class in common.
    systems.push_back(std::make_unique<MapsUISystem>());
    // A vector of unique_ptr cannot be copied, so the list is moved or built in place for the
    // caller, who then owns the systems. Their addresses do not change on the way, so a pointer to
    // a system stays valid for as long as the list keeps that system.
    return systems;
}

}  // namespace game::registry

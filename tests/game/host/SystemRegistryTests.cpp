/*
 * Pins down which systems the registry creates, in which order, and which update list each one
 * joins. One table serves as the reference: the first test compares class names with it, and the
 * second passes the created systems to a master system and rebuilds the expected frame and physics
 * lists by walking the table. Since updates run through those lists, moving a system in the
 * creation order also moves its turn within a frame. The last test checks that the input script
 * handed to the registry reaches the system that uses it.
 */
#include <gtest/gtest.h>
#include <cxxabi.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "game/framework/ECSDefinition.h"
#include "game/framework/MasterSystem.h"
#include "game/registry/ComponentRegistry.h"
#include "game/registry/SystemRegistry.h"
#include "engine/core/GameObject.h"
#include "game/world/player/InputBroadcasterComponent.h"
#include "game/world/player/InputBroadcasterSystem.h"

namespace {

// The update list a system belongs to; None marks one that is created but joins neither. One value
// per system is enough because the tests do not allow a system to be in both lists.
enum Phase { None, Frame, Physics };

// One expected row. The name is a view of a string literal, so it stays valid for the whole run.
// The table's length is fixed: extra rows do not compile, and absent ones would be left with an
// empty name and None.
struct Slot {
    std::string_view name;
    Phase phase;
};

// The host's creation list with the phase list each system joins.
constexpr std::array<Slot, 110> kCreationList{{
    {"TimeKeeperSystem", None},
    {"PoolSystem", None},
    {"HapticsSystem", None},
    {"EventInvokerSystem", Frame},
    {"VirtualPadSystem", None},
    {"InputBroadcasterSystem", None},
    {"AutoDisableSystem", Frame},
    {"PostProcessSystem", Frame},
    {"QualityControllerSystem", None},
    {"UICoordinatorSystem", None},
    {"LocalNotificationSystem", None},
    {"IAPStoreSystem", None},
    {"TenjinBridgeSystem", None},
    {"IntersceneManagerSystem", None},
    {"SFXSystem", Frame},
    {"BGMSystem", None},
    {"SettingsUISystem", None},
    {"CameraSystem", Physics},
    {"CameraVFXSystem", Frame},
    {"CameraVFXOverlaySenderSystem", None},
    {"QuestSystem", Frame},
    {"QuestUISystem", Frame},
    {"TutorialArrowSystem", None},
    {"PlayerDataSystem", Frame},
    {"PlayerTutorialSystem", None},
    {"PlayerSystem", None},
    {"PlayerInputSystem", None},
    {"PlayerAnimationSystem", Frame},
    {"MoveSystem", Physics},
    {"GravityApplierSystem", Physics},
    {"ResCountUISystem", Physics},
    {"ResCountPanelSystem", Frame},
    {"DynamicResDropperSystem", None},
    {"ResDropSystem", Frame},
    {"ResFlySystem", Physics},
    {"ResCollectorSystem", None},
    {"ResKeeperSystem", Frame},
    {"ResTraderSystem", Frame},
    {"ResDropDisplayerSystem", Frame},
    {"ResConverterSystem", Frame},
    {"ResConverterTreasureSystem", Frame},
    {"ResConverterSpawnerSystem", Frame},
    {"ResConverterTransactorSystem", Frame},
    {"ResConverterToKeeperSystem", None},
    {"ResDotPoleUISystem", None},
    {"ResDotPoleSystem", Frame},
    {"BuffApplierSystem", Frame},
    {"BuffRemoverSystem", None},
    {"BuffUISystem", None},
    {"BuffPromoUISystem", Frame},
    {"BuffDropSystem", Frame},
    {"BuffDropperSystem", Frame},
    {"BuffDropperParkingLotSystem", Frame},
    {"StaticDotPoleUISystem", None},
    {"StaticDotPoleSystem", Frame},
    {"BuildingSystem", None},
    {"BuildingBuilderSystem", None},
    {"BuildingTransactorSystem", Frame},
    {"UpgradeHolderSystem", None},
    {"UpgradeCheckerSystem", None},
    {"UpgradeScreenUISystem", Frame},
    {"UpgradeScreenUIShowerSystem", None},
    {"LocationUISystem", Frame},
    {"LocationSystem", None},
    {"BranchActivatorSystem", None},
    {"PopUpUISystem", None},
    {"PopUpPanelSystem", Frame},
    {"CharacterSystem", None},
    {"CharacterSpawnerSystem", Frame},
    {"CharacterBrainSystem_Customer", Frame},
    {"CharacterMoveSystem", Frame},
    {"CharacterAnimationSystem", None},
    {"NextMapUISystem", None},
    {"YouGetUISystem", None},
    {"ProgressSystem", None},
    {"ProgressUISystem", None},
    {"CutsceneSystem", None},
    {"CollideToVFXSystem", None},
    {"ByteBrewBridgeSystem", Frame},
    {"MaxBridgeSystem", Frame},
    {"MenuButtonsUISystem", None},
    {"CollectorSystem", None},
    {"CollectionUISystem", None},
    {"OpenCollectionPackUISystem", None},
    {"CustomerSpawnerSystem", Frame},
    {"SplitObjSystem", None},
    {"SplitFragsSystem", Frame},
    {"SplitterSystem", None},
    {"PolluterSystem", None},
    {"PollutionSystem", Frame},
    {"PollutionAreaSystem", Frame},
    {"ModelFaderSystem", Frame},
    {"VehicleApplierSystem", None},
    {"VehicleDropSystem", Frame},
    {"VehicleRemoverAreaSystem", None},
    {"VehicleWreckingBallSystem", Physics},
    {"VehicleBulldozerSystem", Frame},
    {"VehicleExcavatorSystem", Frame},
    {"VehicleFuelSystem", Frame},
    {"VehicleFuelMeterUISystem", Frame},
    {"VehicleFuelPromptUISystem", Frame},
    {"StickerOverlayUISystem", None},
    {"SpeechBubbleUISystem", Frame},
    {"SpeechBubblerSystem", Frame},
    {"ShopUISystem", None},
    {"ShopSalePreviewSystem", None},
    {"LeftSideUISystem", None},
    {"DailyRewardSystem", None},
    {"CollectionProbabilityUISystem", None},
    {"MapsUISystem", None},
}};

// Turns the runtime class of a system into a readable name. Taking typeid of the reference gives
// the derived class, since the base is polymorphic.
std::string ClassName(const game::AGameSystem& system) {
    int status = 0;
    // The demangler allocates the text with malloc, so it has to be released with free, after it
    // has been copied into the string. On failure it returns null, the raw type name is used
    // instead, and free accepts the null.
    char* text = abi::__cxa_demangle(typeid(system).name(), nullptr, nullptr, &status);
    std::string name = status == 0 ? text : typeid(system).name();
    std::free(text);
    // Six characters is the length of "game::", so "game::PoolSystem" becomes "PoolSystem" and
    // matches the table, which leaves out the namespace.
    return name.starts_with("game::") ? name.substr(6) : name;
}

class SystemRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::ECSDefinition::InitVariables();
        game::registry::InitECSDefinition();
    }
};

TEST_F(SystemRegistryTest, CreatesTheListInOrder) {
    // A null input script is enough here, as the test looks only at the classes and never runs the
    // systems.
    const auto systems = game::registry::CreateSystems(nullptr);
    // Stops on a different length, because the loop reads the table at each index of the created
    // list.
    ASSERT_EQ(systems.size(), kCreationList.size());
    for (size_t i = 0; i < systems.size(); ++i) EXPECT_EQ(ClassName(*systems[i]), kCreationList[i].name) << "at " << i;
}

TEST_F(SystemRegistryTest, PhaseListsFollowCreationOrder) {
    game::MasterSystem master(game::registry::CreateSystems(nullptr));
    std::vector<game::IUpdateSystem*> frame;
    std::vector<game::IFixedUpdateSystem*> physics;
    for (size_t i = 0; i < kCreationList.size(); ++i) {
        // Relies on the master system keeping its systems in the order it was given them, so that
        // index i means the same system in both lists.
        game::AGameSystem* system = master.systems[i].get();
        auto* update = dynamic_cast<game::IUpdateSystem*>(system);
        auto* fixed = dynamic_cast<game::IFixedUpdateSystem*>(system);
        // The comparison works both ways: a system marked Frame must implement the update
        // interface, and one not so marked must not. Adding or dropping the interface on a system
        // therefore requires a change to its table row.
        EXPECT_EQ(update != nullptr, kCreationList[i].phase == Frame) << kCreationList[i].name;
        EXPECT_EQ(fixed != nullptr, kCreationList[i].phase == Physics) << kCreationList[i].name;
        // No listed system may use the late, pre or post update interfaces, so these have no value
        // in Phase.
        EXPECT_EQ(dynamic_cast<game::ILateUpdateSystem*>(system), nullptr) << kCreationList[i].name;
        EXPECT_EQ(dynamic_cast<game::IPreUpdateSystem*>(system), nullptr) << kCreationList[i].name;
        EXPECT_EQ(dynamic_cast<game::IPostUpdateSystem*>(system), nullptr) << kCreationList[i].name;
        if (update) frame.push_back(update);
        if (fixed) physics.push_back(fixed);
    }
    // The totals guard the table itself: 47 frame and 6 physics systems leave 57 of the 110 with
    // no update list. Changing a row's phase means changing these numbers too.
    EXPECT_EQ(frame.size(), 47u);
    EXPECT_EQ(physics.size(), 6u);
    // Compares pointers in order, not just sizes. EventInvokerSystem at index 3 must come first
    // among the frame systems and AutoDisableSystem at index 6 second, whatever lies between them.
    EXPECT_EQ(master.updateSystems, frame);
    EXPECT_EQ(master.fixedUpdateSystems, physics);
    EXPECT_EQ(master.updateSystemCount, 47);
    EXPECT_EQ(master.fixedUpdateSystemCount, 6);
    EXPECT_TRUE(master.longPreUpdateSystems.empty());
    EXPECT_TRUE(master.longUpdateSystems.empty());
    master.Destructor();
}

TEST_F(SystemRegistryTest, InputBroadcasterGetsTheHostsScript) {
    // The game object is declared before the systems, so it is destroyed after them and the script
    // outlives the system that refers to it.
    engine::GameObject go("Input");
    auto* script = &go.AddComponent<game::InputBroadcasterComponent>();
    const auto systems = game::registry::CreateSystems(script);
    game::InputBroadcasterSystem* broadcaster = nullptr;
    // The system is searched for by type instead of by its index, so this test does not depend on
    // the creation order.
    for (const auto& system : systems)
        if (auto* b = dynamic_cast<game::InputBroadcasterSystem*>(system.get())) broadcaster = b;
    ASSERT_NE(broadcaster, nullptr);
    // The same address is expected, which shows that the system refers to the script on the game
    // object and not to another one.
    EXPECT_EQ(broadcaster->component.get(), script);
}

}  // namespace

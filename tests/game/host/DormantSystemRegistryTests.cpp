// The second system list: systems the host never creates, each owning exactly its bus fields.
#include <gtest/gtest.h>
#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "game/framework/ECSDefinition.h"
#include "game/framework/MasterSystem.h"
#include "game/registry/ComponentRegistry.h"
#include "game/registry/DormantSystemRegistry.h"
#include "game/registry/SystemRegistry.h"

namespace {

// Gives the name of the object's dynamic class with its namespace, such as "game::HealthSystem",
// so it can be compared with a registry name after "game::" is put in front.
std::string ClassName(const game::AGameSystem& system) {
    int status = 0;
    char* text = abi::__cxa_demangle(typeid(system).name(), nullptr, nullptr, &status);
    // The demangler reports success with status 0; otherwise its result is not used and the raw
    // type name stands in.
    std::string name = status == 0 ? text : typeid(system).name();
    // The demangler allocates its result with malloc, so it is released with free, which also
    // accepts the null of a failed call.
    std::free(text);
    return name;
}

// Counts the handlers on each listed bus field, keyed by field name. The included list drives it,
// so a field absent from that list is not checked by these tests.
std::map<std::string, std::size_t> FieldCounts(const game::GameEvent& bus) {
    std::map<std::string, std::size_t> counts;
// An entry X(OnExplode) becomes counts["OnExplode"] = bus.OnExplode.Count(); the macro is removed
// right after the include.
#define X(field) counts[#field] = bus.field.Count();
#include "BusFields.inc"
#undef X
    return counts;
}

// The fields each dormant system attaches to when it is created alone.
const std::map<std::string, std::set<std::string>>& ExpectedFields() {
    // Keys are class names without the namespace. An empty set states that the system attaches to
    // nothing, and a field such as OnSetupEntity may appear under several systems.
    static const std::map<std::string, std::set<std::string>> fields{
        {"HealthSystem",
         {"OnCheckImmunityThenApplyDamage", "OnPassImmunityThenApplyDamage", "OnApplyForceToHealth",
          "OnApplyDamageUntilDie", "OnForceDie", "OnResurrect", "OnSetCanUseHealthAnimator",
          "OnSetCannotUseHealthAnimator", "OnUpdateHealthImmunityTime", "OnIncreaseHealth", "OnSetUpgradedHealth",
          "OnSetHealthCanBeDamaged", "OnSetHealthCannotBeDamaged", "OnReinitializeHealthMeshes",
          "OnPlayHealthDamagedAnimation"}},
        {"HealthUISystem", {"OnSpawnHealthBar", "OnSetupEntity"}},
        {"HealthBarSystem", {"OnUpdateHealthBar", "OnRemoveHealthBar", "OnRemoveHealthBarSilently"}},
        {"HealingAreaSystem", {}},
        {"ExplosionSystem", {"OnEnableExplosionCollider", "OnDisableExplosionCollider", "OnExplode", "OnSetupEntity"}},
        {"SelfExploderSystem", {"OnSpawnSelfExploder"}},
        {"RagdollActivatorSystem", {"OnActivateRagdoll"}},
        {"RagdollFaderSystem", {}},
        {"ResurrectorSystem", {"OnStartResurrecting"}},
        {"ResObjSystem",
         {"OnDropResByHealth", "OnStartCooldownResObjRegeneration", "OnForceRegenerateResObj",
          "OnSetTrueResObjCanDrop", "OnSetFalseResObjCanDrop", "GetNearestResObj", "GetAllResObjs"}},
        {"PFXApplierSystem",
         {"OnActivatePFXApplier", "OnDeactivatePFXApplier", "OnApplyPFXOnCachedTargets",
          "OnApplyPFXOnSpecifiedTargets", "OnSetupEntity"}},
        {"PFXTargetSystem",
         {"OnResetPFXTargetPos", "OnActivatePFXTarget", "OnDeactivatePFXTarget", "OnSpawnPFXOnTarget",
          "OnSetupEntity"}},
        {"BagUISystem", {"OnHideBagUI", "OnSetupEntity"}},
        {"ResultsUISystem", {"OnShowResultsUI", "OnIncreaseResToResultsUI", "HasResultsShown", "OnSetupEntity"}},
        {"PlayerEXPDropperSystem", {"OnDropPlayerEXP"}},
        {"PlayerEXPHolderSystem", {"OnIncreasePlayerEXP", "GetPlayerLevel", "OnSetupEntity"}},
        {"PlayerEXPUISystem", {"OnUpdatePlayerEXPUI", "OnSetupEntity"}},
        {"PlayerSkinSwapperSystem", {"OnSwapPlayerSkin"}},
        {"PlayerSkinUISystem", {"OnPlayerSkinUITryShowRedBadge", "OnSetupEntity"}},
        {"PlayerSkinSystem", {}},
        {"StaminaSystem",
         {"OnIncreaseStamina", "OnReduceStamina", "OnSetMaxStaminaIncrement", "OnRemoveMaxStaminaIncrement",
          "OnSetupEntity"}},
        {"StaminaBarSystem", {"OnUpdateStaminaBar", "OnRemoveStaminaBar", "OnSetStaminaBarScaleX"}},
        {"StaminaUISystem", {"OnSpawnStaminaBar", "OnSetupEntity"}},
        {"CameraInterestPosSystem", {"GetNearestInterestPos"}},
        {"CameraPosDetectorSystem", {}},
        {"UpgradeDotPoleShowerSystem",
         {"OnActivateUpgradeDotPoleShower", "OnDeactivateUpgradeDotPoleShower", "OnSetupEntity"}},
        {"UpgradeDotPoleSpawnerSystem", {"OnSpawnUpgradeDotPole", "OnRemoveUpgradeDotPole", "OnSetupEntity"}},
        {"UpgradeDotPoleSystem", {"OnInitializeUpgradeDotPole", "OnDeinitializeUpgradeDotPole"}},
        {"InstancingAnimationSystem", {"onUpdateInstancingDeltaTime", "onPlayInstancingAnimation"}},
        {"StaticDotPoleShowerSystem",
         {"OnActivateStaticDotPoleShower", "OnDeactivateStaticDotPoleShower", "OnStaticDotPoleShowerShow",
          "OnStaticDotPoleShowerHide", "OnSetupEntity"}},
    };
    return fields;
}

class DormantSystemRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::ECSDefinition::InitVariables();
        game::registry::InitECSDefinition();
    }
};

// Finds the fields a system owns by difference: handler counts with the system present against
// counts of a master system that has none.
TEST_F(DormantSystemRegistryTest, EachSystemCreatedAloneOwnsExactlyItsFields) {
    std::set<std::string> listed;
    for (const game::registry::DormantSystemClass& entry : game::registry::DormantSystems()) {
        const std::string name(entry.name);
        // insert reports false for a name already present, so a duplicate entry in the registry
        // fails here.
        EXPECT_TRUE(listed.insert(name).second) << name << " listed twice";
        std::unique_ptr<game::AGameSystem> system = entry.create();
        ASSERT_NE(system, nullptr) << name;
        // Ties the registered name to the class that create really builds, so an entry cannot pair
        // one system's name with another's factory.
        EXPECT_EQ(ClassName(*system), "game::" + name);

        // Serves as the baseline: handlers that a master system brings by itself are counted here
        // and so are not credited to the system under test.
        game::MasterSystem empty({});
        const auto before = FieldCounts(*empty.gameEvent);
        std::vector<std::unique_ptr<game::AGameSystem>> alone;
        // Ownership moves into the list and on into the master system, so the local system pointer
        // is null from here on.
        alone.push_back(std::move(system));
        game::MasterSystem master(std::move(alone));
        std::set<std::string> owned;
        // Both maps come from the same field list, so at() finds each key. A field counts as owned
        // when its number rose, even if the baseline was not zero.
        for (const auto& [field, count] : FieldCounts(*master.gameEvent))
            if (count > before.at(field)) owned.insert(field);
        const auto expected = ExpectedFields().find(name);
        ASSERT_NE(expected, ExpectedFields().end()) << name << " has no expected fields";
        // Compares whole sets, so a missing handler fails just as an extra one does.
        EXPECT_EQ(owned, expected->second) << name;
        master.Destructor();
        empty.Destructor();
    }
    // Listed names are unique and each was found in the table, so equal sizes mean that the table
    // has no leftover names either.
    EXPECT_EQ(listed.size(), ExpectedFields().size());
}

TEST_F(DormantSystemRegistryTest, TheHostCreatesNoneOfThem) {
    std::set<std::string> created;
    // Only the class names are kept, as copies; they remain valid once the created systems are
    // gone.
    for (const auto& system : game::registry::CreateSystems(nullptr)) created.insert(ClassName(*system));
    for (const game::registry::DormantSystemClass& entry : game::registry::DormantSystems())
        EXPECT_FALSE(created.contains("game::" + std::string(entry.name))) << entry.name;
}

}  // namespace

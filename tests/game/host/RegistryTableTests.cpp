/*
 * Holds the registry's group and record tables to the rules the entity code depends on. A table
 * position doubles as a numeric id, so the tests compare rows with the ids that ECSDefinition
 * reports, and record rows with the engine's type registry, through which content creates objects
 * by name. Later tests build real entities from holders and watch which groups they join and in
 * what order. The fixture sets up the definitions before each test, because the ids are static
 * state shared by the whole process.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <array>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/registry/ComponentRegistry.h"
#include "game/ui/PopUpPanelComponent.h"
#include "game/world/player/MoveComponent.h"
#include "game/world/player/PlayerComponent.h"

namespace {

// The group classes in slot order, as the design lists them.
constexpr std::array<std::string_view, 71> kSlotOrder{
    "AutoDisableComponentGroup", "BranchActivatorComponentGroup", "BuffApplierComponentGroup", "BuffDropperParkingLotComponentGroup",
    "BuffDropperComponentGroup", "BuffDropComponentGroup", "BuffRemoverComponentGroup", "BuildingBuilderComponentGroup",
    "BuildingComponentGroup", "BuildingTransactorComponentGroup", "CameraInterestPosComponentGroup", "CameraPosDetectorComponentGroup",
    "CharacterAnimationComponentGroup", "CharacterBrainComponentGroup_Customer", "CharacterMoveComponentGroup", "CharacterSpawnerComponentGroup",
    "CollectorComponentGroup", "CollideToVFXComponentGroup", "CustomerSpawnerComponentGroup", "GravityApplierComponentGroup",
    "HealingAreaComponentGroup", "HealthBarComponentGroup", "HealthComponentGroup", "LocationComponentGroup",
    "ModelFaderComponentGroup", "MoveComponentGroup", "PlayerAnimationComponentGroup", "PlayerInputComponentGroup",
    "PlayerSkinSwapperComponentGroup", "PlayerComponentGroup", "PolluterComponentGroup", "PollutionAreaComponentGroup",
    "PollutionComponentGroup", "PopUpPanelComponentGroup", "PopUpPanelComponentGroup_Special", "RagdollActivatorComponentGroup",
    "RagdollFaderComponentGroup", "ResCollectorComponentGroup", "ResConverterSpawnerComponentGroup", "ResConverterComponentGroup",
    "ResConverterToKeeperComponentGroup", "ResConverterTransactorComponentGroup", "ResConverterTreasureComponentGroup", "ResCountPanelComponentGroup",
    "ResDotPoleComponentGroup", "ResDropDisplayerComponentGroup", "ResDropComponentGroup", "ResFlyComponentGroup",
    "ResKeeperComponentGroup", "ResObjComponentGroup", "ResTraderComponentGroup", "ResurrectorComponentGroup",
    "SelfExploderComponentGroup", "SpeechBubblerComponentGroup", "SplitFragsComponentGroup", "SplitObjComponentGroup",
    "SplitterComponentGroup", "StaminaBarComponentGroup", "StaticDotPoleComponentGroup", "UpgradeCheckerComponentGroup",
    "UpgradeDotPoleComponentGroup", "UpgradeHolderComponentGroup", "UpgradeScreenUIShowerComponentGroup", "UpgradeScreenUIComponentGroup",
    "VehicleApplierComponentGroup", "VehicleBulldozerComponentGroup", "VehicleDropComponentGroup", "VehicleExcavatorComponentGroup",
    "VehicleFuelComponentGroup", "VehicleRemoverAreaComponentGroup", "VehicleWreckingBallComponentGroup",
};

class RegistryTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::ECSDefinition::InitVariables();
        game::registry::InitECSDefinition();
    }
};

TEST_F(RegistryTableTest, GroupTableFollowsTheSlotOrder) {
    const auto groups = game::registry::GroupClasses();
    // The sizes must agree before the loop, which indexes both lists with the same slot.
    ASSERT_EQ(groups.size(), kSlotOrder.size());
    for (size_t slot = 0; slot < groups.size(); ++slot) {
        EXPECT_EQ(groups[slot].name, kSlotOrder[slot]) << "slot " << slot;
        // A row's position has to equal the slot its type reports. Moving a row therefore changes
        // the group's slot, and with it the set-up order checked further down.
        EXPECT_EQ(game::ECSDefinition::GetComponentGroupIDSlot(groups[slot].type), static_cast<int>(slot));
        // Each row names its class twice, by its type and through the descriptor returned by
        // kind(); a row pairing one group's type with another's descriptor fails here.
        EXPECT_EQ(std::type_index(groups[slot].kind().type), groups[slot].type) << groups[slot].name;
    }
    EXPECT_EQ(game::ECSDefinition::ComponentGroupCount, 71);
}

TEST_F(RegistryTableTest, EveryGroupIndexesItsOwnRecordClass) {
    // Group names are their record's name with "Group" inserted after "Component".
    for (const game::GroupClass& group : game::registry::GroupClasses()) {
        std::string record(group.name);
        // Removes the first "Group", five letters long: "PopUpPanelComponentGroup_Special" becomes
        // "PopUpPanelComponent_Special". A name without that word would make erase throw, as find
        // then returns npos.
        record.erase(record.find("Group"), 5);
        const engine::TypeInfo* info = engine::TypeRegistry::Find(record);
        ASSERT_NE(info, nullptr) << record;
        // The group's target bits must equal the bitset of that one record class, so a group bound
        // to a different record is caught even when its name is right.
        EXPECT_EQ(group.kind().targetBitset(), game::ECSDefinition::GetComponentBitset(info->type)) << group.name;
    }
}

TEST_F(RegistryTableTest, RecordTableIsRegisteredForContent) {
    const auto records = game::registry::RecordClasses();
    std::set<std::string_view> names;
    for (size_t i = 0; i < records.size(); ++i) {
        names.insert(records[i].name);
        // The row index is the component id, so the order of this table matters as well as its
        // content.
        EXPECT_EQ(game::ECSDefinition::GetComponentId(records[i].type), static_cast<int>(i));
        const engine::TypeInfo* info = engine::TypeRegistry::Find(records[i].name);
        ASSERT_NE(info, nullptr) << records[i].name;
        EXPECT_EQ(info->type, records[i].type);
        EXPECT_TRUE(info->DerivesFrom(typeid(game::IComponent))) << records[i].name;
        // Both function pointers must be set: a class that lacks one could be registered by name
        // and still not be made or copied.
        EXPECT_TRUE(info->create && info->clone) << records[i].name;
    }
    // The set drops repeated names, so equal sizes mean that no name occurs twice in the table.
    EXPECT_EQ(names.size(), records.size());
    EXPECT_EQ(game::ECSDefinition::ComponentCount, static_cast<int>(records.size()));
    // The base class link matters because raw holder lookups accept derived records, while entity
    // lookups go by exact class.
    EXPECT_TRUE(engine::TypeRegistry::Find("PopUpPanelComponent_Special")->DerivesFrom(typeid(game::PopUpPanelComponent)));
}

// Content may name any registered record class inside an entity holder; one that the record
// table lacks has no component id, and turning its holder into an entity would throw in the
// middle of a frame. So every record class the registry can create is in the table.
TEST_F(RegistryTableTest, EveryRecordClassContentCanNameIsInTheTable) {
    std::set<std::string_view> inTable;
    for (const game::RecordClass& r : game::registry::RecordClasses()) inTable.insert(r.name);
    // Missing names are gathered into one string, so a single run reports the full set instead of
    // stopping at the first.
    std::string missing;
    for (const engine::TypeInfo* info : engine::TypeRegistry::All())
        if (info->create && info->DerivesFrom(typeid(game::IComponent)) && !inTable.contains(info->name))
            missing += " " + info->name;
    EXPECT_TRUE(missing.empty()) << "record classes missing from the table:" << missing;
}

// Slot 25 is the move group and slot 29 the player group in the list above. The holder receives
// the player record first, so the expected 25 then 29 shows that set-up follows the slots and not
// the order of components in the holder.
TEST_F(RegistryTableTest, MoveSetsUpBeforePlayer) {
    game::GameEvent bus;
    game::EntityManager manager(bus);
    std::vector<int> slots;
    for (int slot : {25, 29})
        manager.ChunkOf(slot).OnSetupComponent += [&slots, slot](game::ComponentGroup*) { slots.push_back(slot); };
    engine::GameObject go("Player");
    auto& holder = go.AddComponent<game::EntityComponent>();
    holder.components.emplace_back(std::make_unique<game::PlayerComponent>());
    holder.components.emplace_back(std::make_unique<game::MoveComponent>());
    bus.OnInitializeEntity(holder.ToEntity());
    EXPECT_EQ(slots, (std::vector<int>{25, 29}));
    EXPECT_EQ(manager.GetEntityNumbers<game::MoveComponentGroup>(), 1);
    EXPECT_EQ(manager.GetEntityNumbers<game::PlayerComponentGroup>(), 1);
}

// The holder's raw lookup finds the special record when asked for its base class, but the entity
// answers by component id, and a derived class has its own. The entity therefore joins the special
// group alone, and systems working on the plain group do not see it.
TEST_F(RegistryTableTest, TheSpecialPopUpIsFoundOnlyUnderItsOwnClass) {
    engine::GameObject go("PopUp");
    auto& holder = go.AddComponent<game::EntityComponent>();
    holder.components.emplace_back(std::make_unique<game::PopUpPanelComponent_Special>());
    EXPECT_TRUE(holder.HasComponentRaw<game::PopUpPanelComponent>());
    game::Entity* e = holder.ToEntity();
    EXPECT_FALSE(e->HasComponent<game::PopUpPanelComponent>());
    EXPECT_TRUE(e->HasComponent<game::PopUpPanelComponent_Special>());
    game::GameEvent bus;
    game::EntityManager manager(bus);
    bus.OnInitializeEntity(e);
    EXPECT_EQ(manager.GetEntityNumbers<game::PopUpPanelComponentGroup>(), 0);
    EXPECT_EQ(manager.GetEntityNumbers<game::PopUpPanelComponentGroup_Special>(), 1);
}

TEST_F(RegistryTableTest, ContentNamesRecordsInAHolder) {
    const auto node = nlohmann::ordered_json::parse(
        R"({"prefabID": 3, "components": [{"type": "PopUpPanelComponent_Special"}, {"type": "ResDropComponent"}]})");
    engine::LoadContext ctx("prefabs/test.json");
    game::EntityComponent holder;
    engine::TypeRegistry::ReadFields(*engine::TypeRegistry::Of<game::EntityComponent>(), &holder, node, ctx);
    EXPECT_EQ(holder.prefabID, 3);
    ASSERT_EQ(holder.components.size(), 2u);
    // Applied to a reference to a polymorphic object, typeid yields the class of the object
    // itself, so this proves that the special class was created and not its base.
    const game::IComponent& first = *holder.components[0];
    EXPECT_EQ(std::type_index(typeid(first)), std::type_index(typeid(game::PopUpPanelComponent_Special)));

    // EntityComponent is known to the type registry but is no record class, so the read must
    // refuse it because of its kind, not because the name is unknown.
    const auto bad = nlohmann::ordered_json::parse(R"({"components": [{"type": "EntityComponent"}]})");
    game::EntityComponent other;
    EXPECT_THROW(engine::TypeRegistry::ReadFields(*engine::TypeRegistry::Of<game::EntityComponent>(), &other, bad, ctx),
                 engine::ContentError);
}

}  // namespace

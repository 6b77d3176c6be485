/*
 * Checks how a map's rules change the buildings of a scene and the prices asked in it, and how the
 * map data types answer lookups without a scene. The fixture gives the yard, which a new save
 * starts in, a rule set that tests fill with entries, and authors buildings to which those entries
 * apply by tag. A test boots, calls StartManager and then ApplyRulesAndCache, and reads the
 * outcome from the authored components, the cached machines and the bus queries. The rule set is
 * held by pointer, so entries can be added until the rules are applied.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string>
#include <tuple>
#include <vector>

#include "MapTestWorld.h"
#include "engine/render/Sprite.h"
#include "game/common/KeyInt.h"
#include "game/machines/BuildingComponent.h"
#include "game/machines/BuildingTag.h"
#include "game/machines/BuildingTransactorComponent.h"
#include "game/machines/FacilityMachineGroup.h"
#include "game/machines/ResConverterComponent.h"
#include "game/progression/Upgrade_MaxCapacity.h"
#include "game/resources/ResKeeperComponent.h"

namespace game::test {
namespace {

// Buildings authored in the base scene; the bus's building list is theirs, in scene order.
class MapRulesTest : public MapWorldTest {
protected:
    void SetUp() override {
        MapWorldTest::SetUp();
        yard.mapRules = &rules;
        yard.resItemMoney = &money;
        // The list is copied at the time of the query, so buildings authored later, while the
        // scene is being built, are included.
        bus.GetAllBuildings = [this] { return buildingList; };
    }

    // Non-owning pointers into one authored building, for use in assertions. The records belong to
    // the entity's holder, and machine stays null for a building outside a facility group.
    struct Authored {
        Entity* entity = nullptr;
        BuildingComponent* building = nullptr;
        BuildingTransactorComponent* transactor = nullptr;
        ResConverterComponent* converter = nullptr;
        ResConverterFeatures::Feature_Estate_Producer* producer = nullptr;
        Machine* machine = nullptr;
    };

    // A building with a transactor and a producing converter, under a facility group when asked.
    Authored& Building(engine::Scene& s, BuildingTag& tag, bool facility, ResItem* product = nullptr) {
        engine::Transform* parent = nullptr;
        // A deque keeps references to its elements valid when more are appended, so tests can hold
        // the returned reference while authoring further buildings.
        Authored& a = authored.emplace_back();
        if (facility) {
            engine::GameObject& group = s.CreateGameObject("Facility");
            auto& machineGroup = group.AddComponent<FacilityMachineGroup>();
            a.machine = &group.AddComponent<Machine>();
            machineGroup.machine.reset(a.machine);
            // The building becomes a child of the group object; this parent link is what the
            // machine tests vary to decide whether a building counts as a machine.
            parent = &group.transform();
        }
        engine::GameObject& go = s.CreateGameObject("Building", parent);
        auto& holder = go.AddComponent<EntityComponent>();
        auto building = std::make_unique<BuildingComponent>();
        building->buildingTag = &tag;
        // The raw pointers are taken before ownership moves into the holder, because the unique
        // pointers are empty afterwards.
        a.building = building.get();
        auto transactor = std::make_unique<BuildingTransactorComponent>();
        a.transactor = transactor.get();
        auto converter = std::make_unique<ResConverterComponent>();
        // The product may be null; a machine rule for the building's tag then supplies the item.
        converter->toItems.push_back(ResRuntime{product, 1});
        auto producer = std::make_unique<ResConverterFeatures::Feature_Estate_Producer>();
        a.producer = producer.get();
        converter->features.emplace_back(std::move(producer));
        a.converter = converter.get();
        holder.components.emplace_back(std::move(building));
        holder.components.emplace_back(std::move(transactor));
        holder.components.emplace_back(std::move(converter));
        a.entity = holder.ToEntity();
        buildingList.push_back(a.building);
        return a;
    }

    // The worth is expressed in the same money item that the yard is given in SetUp, so the
    // manager can find it as the product's price.
    ResItem& Product(int worthInMoney) {
        ResItem& item = ItemOfWeight(1);
        item.resValues.push_back(ResRuntime{&money, worthInMoney});
        return item;
    }

    // The group "g9" is not in the database. The clears recorded for it still count, because the
    // total is taken from the save.
    void SetClears(int count) { save().GetMapGroupOuterData(std::string("g9")).set_ClearCount(count); }

    ResItem money;
    MapRules rules;
    BuildingTag tagA, tagB, tagHouse;
    KeyInt houseKey;
    std::vector<BuildingComponent*> buildingList;
    std::deque<Authored> authored;
};

TEST_F(MapRulesTest, InflationByTotalClears) {
    struct Case {
        int clears;
        std::vector<float> buildingMultipliers;  // raised for the one house
        float upgradeFactor;                      // rule factor 2
        int estate1, estate2, estate3;            // produce counts 1, 2, 3
    };
    const Case cases[] = {
        {0, {}, 2.0f, 1, 2, 3},
        {1, {1.25f * 0.5f}, 4.5f, 1, 2, 4},
        {2, {4.5f * 0.5f}, 11.0f, 4, 9, 14},
        {3, {8.0f * 0.5f}, 18.0f, 8, 16, 24},
        {7, {20.0f * 0.5f}, 42.0f, 20, 40, 60},
    };
    Upgrade_MaxCapacity magnet;
    // The two -1 values leave the lowest and highest level unset, so only the price factor of 2
    // matters here.
    rules.upgradeRules.push_back({&magnet, -1, -1, 2.0f});
    rules.buildingRules.push_back({&tagHouse, &houseKey, 0.5f});
    // The rule points at the key object, so the value may be set after the rule has been added.
    houseKey.key = 42;
    BuildingTag tag1, tag2, tag3;
    rules.estateProduceRules.push_back({&tag1, 1, 7.0f});
    rules.estateProduceRules.push_back({&tag2, 2, 7.0f});
    rules.estateProduceRules.push_back({&tag3, 3, 7.0f});
    Authored *house = nullptr, *e1 = nullptr, *e2 = nullptr, *e3 = nullptr;
    BootWorld([&](engine::Scene& s) {
        house = &Building(s, tagHouse, false);
        e1 = &Building(s, tag1, false);
        e2 = &Building(s, tag2, false);
        e3 = &Building(s, tag3, false);
    });
    std::vector<std::tuple<BuildingTransactorComponent*, int, float>> raised;
    bus.OnAddBuildingTransactorPriceMultiplier += [&](BuildingTransactorComponent* t, int key, float m) {
        raised.emplace_back(t, key, m);
    };
    StartManager();
    for (const Case& c : cases) {
        SCOPED_TRACE("clears " + std::to_string(c.clears));
        SetClears(c.clears);
        // Cleared for each row, so that the size check counts only what this application raised.
        raised.clear();
        // The rules are applied to the same buildings in every row. The counts stay right because
        // they are worked out from the rule and not from the count left by the row before: 7
        // clears give 1 x 20, not 8 x 20.
        manager->ApplyRulesAndCache();
        ASSERT_EQ(raised.size(), c.buildingMultipliers.size());
        for (const auto& [t, key, m] : raised) {
            EXPECT_EQ(t, house->transactor);
            EXPECT_EQ(key, 42);
            EXPECT_FLOAT_EQ(m, c.buildingMultipliers[0]);
        }
        EXPECT_FLOAT_EQ(bus.GetUpgradePriceMultiplierInCurrentMap(&magnet), c.upgradeFactor);
        EXPECT_EQ(e1->producer->produceCount, c.estate1);
        EXPECT_EQ(e2->producer->produceCount, c.estate2);
        EXPECT_EQ(e3->producer->produceCount, c.estate3);
        // The interval is taken from the rule as it is; inflation changes only the count.
        EXPECT_FLOAT_EQ(e1->producer->produceInterval, 7.0f);
    }
}

// A machine rule pairs a machine kind and a building tag with a product. Applying it caches the
// machine, swaps the converter's product and, where the facility has a shop table, also the
// table's target item and icon. Each machine is linked to the transactor of the one after it.
TEST_F(MapRulesTest, MachineRulesChainFacilityMachinesAndOverrideProducts) {
    ResItem& bolts = Product(10);
    ResItem& gears = Product(25);
    ResItem& authoredProduct = Product(1);
    engine::Sprite gearsIcon;
    gears.icon = &gearsIcon;
    rules.machineRules.push_back({MachineType::A, &tagA, &bolts});
    rules.machineRules.push_back({MachineType::B, &tagB, &gears});
    Authored *a = nullptr, *b = nullptr;
    ResKeeperComponent* keeper = nullptr;
    engine::SpriteRenderer* tableIcon = nullptr;
    BootWorld([&](engine::Scene& s) {
        // Both converters start with a product other than the rule's, so an override can be told
        // from a value left alone.
        a = &Building(s, tagA, true, &authoredProduct);
        b = &Building(s, tagB, true, &authoredProduct);
        // B's shop table, a keeper whose first target the rule replaces.
        engine::GameObject& group = b->entity->sceneObject->transform().parent()->gameObject();
        engine::GameObject& table = s.CreateGameObject("Table", &group.transform());
        auto& tableHolder = table.AddComponent<EntityComponent>();
        auto record = std::make_unique<ResKeeperComponent>();
        // Two targets, to show that the rule replaces the first and keeps the second.
        record->targetItems = {&authoredProduct, &money};
        keeper = record.get();
        tableHolder.components.emplace_back(std::move(record));
        tableHolder.ToEntity();
        auto& shopTable = table.AddComponent<ShopTable>();
        tableIcon = &table.AddComponent<engine::SpriteRenderer>();
        shopTable.iconSR.reset(tableIcon);
        auto* facility = group.GetComponent<FacilityMachineGroup>();
        facility->shopTable.reset(&shopTable);
        facility->shopTableEC.reset(&tableHolder);
    });
    std::vector<ResConverterComponent*> refreshed;
    // A converter whose product has been swapped is announced on the bus, once for each of the two
    // here.
    bus.OnUpdateResConverterToProcessor += [&](ResConverterComponent* c) { refreshed.push_back(c); };
    StartManager();
    manager->ApplyRulesAndCache();

    // The bus hands out a pointer to the manager's own list, not a copy.
    std::vector<MapManager::CachedMachine>& machines = *bus.GetCachedMachines();
    ASSERT_EQ(machines.size(), 2u);
    EXPECT_EQ(machines[0].MachineType(), MachineType::A);
    EXPECT_EQ(machines[0].Building(), a->building);
    EXPECT_EQ(machines[0].BuildingTransactor(), a->transactor);
    EXPECT_EQ(machines[0].ResConverter(), a->converter);
    // None was authored for this building, and a missing part is reported as null without keeping
    // the machine out of the cache.
    EXPECT_EQ(machines[0].BuffApplier(), nullptr);
    // The starting price is the product's worth in money: 10 for the bolts and, below, 25 for the
    // gears.
    EXPECT_EQ(machines[0].ProductPriceFormula().CurrentValue(), 10);
    EXPECT_EQ(machines[1].ProductPriceFormula().CurrentValue(), 25);
    EXPECT_EQ(a->converter->toItems[0].item, &bolts);
    EXPECT_EQ(b->converter->toItems[0].item, &gears);
    EXPECT_EQ(refreshed, (std::vector<ResConverterComponent*>{a->converter, b->converter}));
    EXPECT_EQ(a->machine->nextBuildingTransactorToEnable, b->transactor);
    EXPECT_EQ(b->machine->nextBuildingTransactorToEnable, nullptr) << "the last machine has no successor";
    EXPECT_EQ(keeper->targetItems, (std::vector<ResItem*>{&gears, &money}));
    EXPECT_EQ(tableIcon->sprite, &gearsIcon);
}

// A matching tag is not enough to make a machine. The first building has one but no facility group
// above it, so it is left out of the cache and keeps its authored product.
TEST_F(MapRulesTest, OnlyBuildingsUnderAFacilityGroupBecomeMachines) {
    ResItem& bolts = Product(10);
    ResItem& authoredProduct = Product(1);
    rules.machineRules.push_back({MachineType::A, &tagA, &bolts});
    rules.machineRules.push_back({MachineType::B, &tagB, &bolts});
    Authored *a = nullptr, *b = nullptr;
    BootWorld([&](engine::Scene& s) {
        a = &Building(s, tagA, false, &authoredProduct);
        b = &Building(s, tagB, true, &authoredProduct);
    });
    StartManager();
    manager->ApplyRulesAndCache();
    ASSERT_EQ(manager->cachedMachines.size(), 1u);
    EXPECT_EQ(manager->cachedMachines[0].Building(), b->building);
    EXPECT_EQ(a->converter->toItems[0].item, &authoredProduct);
}

// Multipliers are held by machine kind and key and must be neither lost nor counted twice when the
// rules are applied again. They add up before being applied to the base price: 10 x (1 + 0.5 +
// 0.25) = 17.5, which rounds to 18.
TEST_F(MapRulesTest, MachinePriceMultipliersSurviveALaterRuleApplication) {
    ResItem& bolts = Product(10);
    ResItem& gears = Product(20);
    rules.machineRules.push_back({MachineType::A, &tagA, &bolts});
    rules.machineRules.push_back({MachineType::B, &tagB, &gears});
    BootWorld([&](engine::Scene& s) {
        Building(s, tagA, true);
        Building(s, tagB, true);
    });
    int buttonRefreshes = 0;
    bus.OnUpdateAllUpgradeButtons += [&] { ++buttonRefreshes; };
    StartManager();
    manager->ApplyRulesAndCache();
    // Fetches the list from the bus on each call, so the prices are those of the machines cached
    // after the latest application.
    auto prices = [this] {
        std::vector<int> out;
        for (const auto& m : *bus.GetCachedMachines()) out.push_back(m.ProductPriceFormula().CurrentValue());
        return out;
    };

    bus.OnAddMachineItemPriceMultiplier(MachineType::A, 1, 0.5f);
    bus.OnAddMachineItemPriceMultiplier(MachineType::A, 2, 0.25f);
    // No machine of kind C exists; the prices stay unchanged but the buttons are still told to
    // refresh.
    bus.OnAddMachineItemPriceMultiplier(MachineType::C, 1, 9.0f);
    EXPECT_EQ(buttonRefreshes, 3) << "refreshed also when no machine is of the kind";
    ASSERT_EQ(prices(), (std::vector<int>{18, 20}));

    manager->ApplyRulesAndCache();
    EXPECT_EQ(prices(), (std::vector<int>{18, 20}));

    // Reusing key 1 replaces its 0.5 instead of adding to it. With key 2 removed the price is 10 x
    // (1 + 1) = 20.
    bus.OnAddMachineItemPriceMultiplier(MachineType::A, 1, 1.0f);
    bus.OnRemoveMachineItemPriceMultiplier(MachineType::A, 2);
    manager->ApplyRulesAndCache();
    EXPECT_EQ(prices(), (std::vector<int>{20, 20})) << "a replaced key keeps its new value, a removed one stays gone";
    bus.OnRemoveMachineItemPriceMultiplier(MachineType::A, 1);
    manager->ApplyRulesAndCache();
    EXPECT_EQ(prices(), (std::vector<int>{10, 20}));
}

// The price is the sum over items that a cached machine sells, paid as one entry of money. Three
// bolts at 10 make 30; the stray item has a worth of 99 but no machine sells it, so its five
// pieces add nothing.
TEST_F(MapRulesTest, CustomerPaysProductPricesWithATip) {
    ResItem& bolts = Product(10);
    ResItem& stray = Product(99);
    rules.machineRules.push_back({MachineType::A, &tagA, &bolts});
    BootWorld([&](engine::Scene& s) { Building(s, tagA, true); });
    StartManager();
    manager->ApplyRulesAndCache();

    const std::vector<ResCount> basket{{&bolts, 3}, {&stray, 5}};
    std::vector<ResCount> paid = bus.GetPriceWithTipInCurrentMap(basket);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].item, &money);
    EXPECT_EQ(paid[0].count, 30);

    bus.OnAddTipChanceIncrement(1, 1.0f);
    bus.OnAddTipPriceMultiplier(1, 0.5f);
    // A chance of 1 must give the tip on every draw, which makes the random outcome testable: 30 x
    // 1.5 = 45, twenty times over.
    for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(bus.GetPriceWithTipInCurrentMap(basket)[0].count, 45);
    bus.OnRemoveTipChanceIncrement(1);
    // The tip's price multiplier is still registered, but without the chance it has no effect.
    EXPECT_EQ(bus.GetPriceWithTipInCurrentMap(basket)[0].count, 30);

    // A basket of unsold items alone still gives a money entry, with a count of zero, and not an
    // empty list.
    paid = bus.GetPriceWithTipInCurrentMap({{&stray, 2}});
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].item, &money);
    EXPECT_EQ(paid[0].count, 0);
}

// An override rule of the map replaces the shared rule for the same upgrade as a whole; the two
// are not merged field by field. A level of -1 means unset: as a minimum it reads as 0, as a
// maximum it sets no cap.
TEST(MapDataTest, UpgradeRuleLookups) {
    Upgrade_MaxCapacity both, baseOnly, capped, none;
    MapRules rules;
    rules.upgradeRules.push_back({&both, 2, 5, 3.0f});
    rules.upgradeRules.push_back({&baseOnly, -1, 3, 1.5f});
    Map map;
    map.mapRules = &rules;
    map.overrideUpgradeRules.push_back({&both, -1, -1, 1.0f});
    map.overrideUpgradeRules.push_back({&capped, 4, -1, 1.0f});

    EXPECT_FALSE(map.IsUpgradeAboveMax(&both, 100)) << "the override wins even with default values";
    EXPECT_EQ(map.GetUpgradeMinLevel(&both), 0);
    EXPECT_FLOAT_EQ(map.GetUpgradePriceMultiplier(&both), 1.0f);
    // The maximum is inclusive, so with a cap of 3 level 3 is still allowed and level 4 is above
    // it.
    EXPECT_TRUE(map.IsUpgradeAboveMax(&baseOnly, 4));
    EXPECT_FALSE(map.IsUpgradeAboveMax(&baseOnly, 3));
    EXPECT_FLOAT_EQ(map.GetUpgradePriceMultiplier(&baseOnly), 1.5f);
    EXPECT_EQ(map.GetUpgradeMinLevel(&capped), 4);
    // An upgrade without a rule has no cap, a minimum level of 0 and a price factor of 1.
    EXPECT_FALSE(map.IsUpgradeAboveMax(&none, 1));
    EXPECT_EQ(map.GetUpgradeMinLevel(&none), 0);
    EXPECT_FLOAT_EQ(map.GetUpgradePriceMultiplier(&none), 1.0f);
}

// A map outside any group answers with its own id, so such an id can be stored where a group id is
// expected.
TEST(MapDataTest, GroupIdOfGroupedAndGrouplessMaps) {
    MapGroup group;
    group.id = "g0";
    Map grouped, groupless;
    grouped.id = "yard";
    grouped.mapGroup = &group;
    groupless.id = "lighthouse";
    EXPECT_EQ(grouped.GroupID(), "g0");
    EXPECT_EQ(groupless.GroupID(), "lighthouse");
}

// Validation returns a text naming a fault by its zero-based position in the list, or an empty
// text when the database is sound.
TEST(MapDataTest, DatabaseValidationNamesTheFault) {
    Map yard, other;
    yard.id = "yard";
    yard.sceneName = "Yard";
    // This map deliberately shares its id with a group. Since group ids and groupless map ids are
    // stored in the same save field, a shared id could not be told apart.
    other.id = "g0";
    other.sceneName = "Other";
    MapGroup g0, g0again, empty;
    g0.id = g0again.id = "g0";
    g0.maps = g0again.maps = {&yard};
    empty.id = "g1";
    struct Case {
        std::vector<MapGroup*> groups;
        std::vector<Map*> groupless;
        std::string fault;
    };
    const Case cases[] = {
        {{}, {}, "no map group"},
        {{&g0, &empty}, {}, "map group 1 (\"g1\") has no map"},
        {{&g0, &g0again}, {}, "map group 1: id \"g0\" is used twice"},
        {{&g0}, {&other}, "groupless map 0: id \"g0\" is also a group id"},
        {{&g0}, {}, ""},
    };
    for (const Case& c : cases) {
        MapDatabase db;
        db.mapGroups = c.groups;
        db.grouplessMaps = c.groupless;
        EXPECT_EQ(db.Validate(), c.fault);
    }
}

}  // namespace
}  // namespace game::test

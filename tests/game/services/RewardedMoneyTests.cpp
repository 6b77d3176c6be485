/*
 * Tests how the rewarded amount of money follows from the machines on a map, their product prices
 * and whether they are paid. A small builder makes machine lists in which product and price share
 * one money item, and a table compares the calculated amounts.
 */
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "game/machines/BuildingTransactorComponent.h"
#include "game/resources/ResItem.h"
#include "game/shop/RewardedMoneyCalculator.h"
#include "game/world/maps/MapManagerCachedMachine.h"

namespace game {
namespace {

// Machines whose product sells for a given price in the map's money.
class Machines {
public:
    Machines& Add(MachineType type, int price, bool paid) {
        ResItem& product = products_.emplace_back();
        product.resValues.push_back(ResRuntime(&money_, price));
        BuildingTransactorComponent& building = buildings_.emplace_back();
        building.isAllPaid = paid;
        list.emplace_back(type, &product, nullptr, nullptr, &building, nullptr, &money_);
        return *this;
    }
    std::vector<MapManagerCachedMachine> list;

private:
    ResItem money_;
    // Deques, because the list keeps pointers to these elements: adding at the end of a deque does
    // not move existing ones, while a growing vector would.
    std::deque<ResItem> products_;
    std::deque<BuildingTransactorComponent> buildings_;
};

TEST(RewardedMoneyCalculator, AmountsFollowTheHighestPaidMachine) {
    using T = MachineType;
    // The highest paid machine picks the factor for the summed prices: (40 + 60) * 13 = 1300 with
    // B, 600 * 6 = 3600 with C, 1000 * 3 = 3000 with D. Without a paid machine above A it is 7 *
    // 50 = 350. Larger results are rounded down, 1313 to 1300 and 94967 * 13 = 1234571 to 1200000.
    // If a machine the tier needs is missing, the result is 100.
    struct Case {
        const char* name;
        std::vector<std::tuple<T, int, bool>> machines;
        int expected;
    } cases[] = {
        {"no machines", {}, 100},
        {"A only, unpaid", {{T::A, 7, false}}, 350},
        {"A and paid B", {{T::A, 40, false}, {T::B, 60, true}}, 1300},
        {"1313 floored to hundreds", {{T::A, 41, false}, {T::B, 60, true}}, 1300},
        {"B unpaid stays tier A", {{T::A, 41, false}, {T::B, 60, false}}, 2000},
        {"D paid, C missing", {{T::A, 1, true}, {T::B, 1, true}, {T::D, 1, true}}, 100},
        {"paid D with unpaid lower machines",
         {{T::A, 100, false}, {T::B, 200, false}, {T::C, 300, false}, {T::D, 400, true}}, 3000},
        {"paid C", {{T::A, 100, false}, {T::B, 200, false}, {T::C, 300, true}}, 3600},
        {"above a million", {{T::A, 24691, false}, {T::B, 70276, true}}, 1200000},
        {"tier A without machine A", {{T::B, 5, false}}, 100},
    };
    for (const Case& c : cases) {
        Machines m;
        for (const auto& [type, price, paid] : c.machines) m.Add(type, price, paid);
        EXPECT_EQ(RewardedMoneyCalculator::Calculate(&m.list), c.expected) << c.name;
    }
    // A null list gives the same default of 100 as an empty one.
    EXPECT_EQ(RewardedMoneyCalculator::Calculate(static_cast<const std::vector<MapManagerCachedMachine>*>(nullptr)), 100)
        << "no query owner";
}

TEST(RewardedMoneyCalculator, TheLastMachineOfATypeGivesItsPrice) {
    Machines m;
    m.Add(MachineType::A, 10, false).Add(MachineType::A, 20, false);
    // 20 * 50 = 1000. The first machine's price would give 500, and the sum of both 1500.
    EXPECT_EQ(RewardedMoneyCalculator::Calculate(&m.list), 1000);
}

}  // namespace
}  // namespace game

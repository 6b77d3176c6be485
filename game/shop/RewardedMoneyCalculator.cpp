/*
 * Turns machine prices into a rounded reward. The highest paid type sets the tier, the prices of
 * all types up to that tier are summed, and the sum is multiplied by the tier's weight.
 */
#include "game/shop/RewardedMoneyCalculator.h"

#include <cstdint>
#include <limits>

#include "corvash/NumberDisplayUtility.h"
#include "game/framework/GameEvent.h"
#include "game/machines/BuildingTransactorComponent.h"
#include "game/world/maps/MapManagerCachedMachine.h"

namespace game {

namespace {

// A machine without a transactor counts as unpaid.
bool IsPaid(const MapManagerCachedMachine& m) {
    return m.BuildingTransactor() != nullptr && m.BuildingTransactor()->isAllPaid;
}

}  // namespace

int RewardedMoneyCalculator::Calculate(GameEvent& gameEvent) {
    if (!gameEvent.GetCachedMachines) return DEFAULT_VALUE;
    return Calculate(gameEvent.GetCachedMachines());
}

RewardedMoneyCalculator::CalculationTier RewardedMoneyCalculator::GetCalculationTier(
    const std::vector<MapManagerCachedMachine>& machines) {
    // Tier A is the floor, so it applies even when nothing has been paid for.
    CalculationTier tier = CalculationTier::A;
    for (const auto& m : machines) {
        if (m.MachineType() == MachineType::A || !IsPaid(m)) continue;
        // The cast relies on both enums numbering their types alike.
        const auto t = static_cast<CalculationTier>(static_cast<int>(m.MachineType()));
        if (static_cast<int>(t) > static_cast<int>(tier)) tier = t;
    }
    return tier;
}

int RewardedMoneyCalculator::Calculate(const std::vector<MapManagerCachedMachine>* machines) {
    if (!machines) return DEFAULT_VALUE;
    // The last machine of each type counts.
    const MapManagerCachedMachine* byType[4] = {nullptr, nullptr, nullptr, nullptr};
    // The pointers refer to elements of the caller's vector and are used only during this call.
    for (const auto& m : *machines) {
        const int t = static_cast<int>(m.MachineType());
        if (t >= 0 && t < 4) byType[t] = &m;
    }
    const int tier = static_cast<int>(GetCalculationTier(*machines));
    // Indexed by tier. With prices of 10 and 20 for A and B and tier B, the result before rounding
    // is (10 + 20) * 13 = 390.
    static constexpr int kWeight[4] = {50, 13, 6, 3};
    std::int64_t sum = 0;
    for (int t = 0; t <= tier; ++t) {
        // A gap at or below the tier gives up the whole calculation instead of paying out a
        // partial sum.
        if (!byType[t]) return DEFAULT_VALUE;
        sum += byType[t]->ProductPriceFormula().CurrentValue();
    }
    // Needs 64 bits: a single price of 50,000,000 at weight 50 is already beyond the int range.
    std::int64_t amount = sum * kWeight[tier];
    // Prices are ints; their weighted sum is kept within the int range the rounding takes.
    if (amount > std::numeric_limits<int>::max()) amount = std::numeric_limits<int>::max();
    if (amount < std::numeric_limits<int>::min()) amount = std::numeric_limits<int>::min();
    return corvash::NumberDisplayUtility::RoundToHundredsOrHundredThousands(static_cast<int>(amount));
}

}  // namespace game

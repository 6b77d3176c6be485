/*
 * Turns an upgrade, a level and the holder's items into the plain values a pole displays.
 * HolderResCounts takes a snapshot of the collector's items; GetUIData clamps the level and passes
 * it to GetCosts, which compares the next level's costs with that snapshot.
 */
#include "game/dormant/UpgradeDotPole_UIData.h"

#include <algorithm>

#include "game/dormant/UpgradeDotPoleSpawnParameter.h"
#include "game/progression/Upgrade.h"
#include "game/resources/ResCollectorComponent.h"
#include "game/resources/ResItem.h"

namespace game {

std::vector<ResCount> UpgradeDotPoleSpawnParameter::HolderResCounts() const {
    std::vector<ResCount> counts;
    if (!ResCollector) return counts;
    counts.reserve(ResCollector->currentItems.size());
    for (const ResRuntime& r : ResCollector->currentItems) counts.emplace_back(r);
    return counts;
}

UpgradeDotPole_UIData UpgradeDotePole_UIData_Utilty::GetUIData(const Upgrade& upgrade, int level,
                                                              const std::vector<ResCount>& holderResCounts,
                                                              const UpgradeHolderComponent*) {
    // Levels are indexes from 0: with 3 levels, a level of 5 becomes 2, and 3 == 2 + 1 marks it as
    // the maximum. The inner max keeps the upper bound at 0 for an upgrade without levels, since
    // std::clamp needs low <= high.
    const int clamped = std::clamp(level, 0, std::max(0, upgrade.LevelCount() - 1));
    const bool isLevelMax = upgrade.LevelCount() == clamped + 1;
    return UpgradeDotPole_UIData(isLevelMax, clamped, upgrade.icon, GetCosts(upgrade, clamped, holderResCounts, isLevelMax),
                                 {});
}

std::vector<UpgradeDotPole_UIData_ResCount> UpgradeDotePole_UIData_Utilty::GetCosts(
    const Upgrade& upgrade, int level, const std::vector<ResCount>& holderResCounts, bool isLevelMax) {
    std::vector<UpgradeDotPole_UIData_ResCount> costs;
    if (isLevelMax) return costs;
    const Upgrade::Level* next = upgrade.LevelAt(level + 1);
    if (!next) return costs;
    for (const ResCount& cost : next->costs) {
        const auto held = std::find_if(holderResCounts.begin(), holderResCounts.end(),
                                       [&cost](const ResCount& c) { return c.item == cost.item; });
        // Holding exactly the cost is enough; an item missing from the holder's list is not, even
        // at a cost of 0.
        const bool enough = held != holderResCounts.end() && held->count >= cost.count;
        costs.emplace_back(cost.item ? cost.item->icon : nullptr, cost.count, enough);
    }
    return costs;
}

}  // namespace game

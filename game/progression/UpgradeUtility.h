#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/progression/UpgradeHolderComponent.h"
#include "game/resources/ResCount.h"

namespace game {

struct GameEvent;

// Prices and buys one sub-level of an upgrade on a holder.
class UpgradeUtility {
public:
    enum class Payment { Paid, Free };

    // Buys one sub-level: nothing happens (no callback either) above the upgrade's last level,
    // above the map's maximum, or when a paid purchase is no longer affordable. A level rise
    // applies the kind, rebuilds the level models and reports it; `onSubUpgraded` runs after
    // every bought sub-level, `onUpgraded` after it on a level rise. A free purchase (the reward
    // of an advertisement) takes no items. Returns whether a sub-level was bought.
    static bool ApplyUpgrade(UpgradeHolderComponent* holder, UpgradeHolderComponent::UpgradeRuntime* runtime,
                             GameEvent* gameEvent, const std::function<void()>& onSubUpgraded,
                             const std::function<void()>& onUpgraded, Payment payment = Payment::Paid);
    // The price of the next sub-level: the next level's costs times the map's price multiplier,
    // each rounded down to hundreds above 1000; empty at the last level.
    static std::vector<ResCount> GetUpgradeCosts(const UpgradeHolderComponent::UpgradeRuntime* runtime,
                                                 GameEvent* gameEvent);
    static std::string GetUpgradeCostsInString(const UpgradeHolderComponent::UpgradeRuntime* runtime,
                                               GameEvent* gameEvent);
};

}  // namespace game

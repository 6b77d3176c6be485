#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/progression/UpgradeHolderComponent.h"
#include "game/resources/ResCount.h"

namespace game {

class Upgrade;
struct ResCollectorComponent;

// What an upgrade pole shows and sells: one upgrade runtime of a holder who carries items.
class UpgradeDotPoleSpawnParameter {
public:
    UpgradeDotPoleSpawnParameter() = default;
    UpgradeDotPoleSpawnParameter(engine::Transform* targetPos, UpgradeHolderComponent::UpgradeRuntime* upgradeRuntime,
                                 UpgradeHolderComponent* holder, ResCollectorComponent* resCollector)
        : TargetPos(targetPos), UpgradeRuntime(upgradeRuntime), Holder(holder), ResCollector(resCollector) {}

    engine::Ref<engine::Transform> TargetPos;
    UpgradeHolderComponent::UpgradeRuntime* UpgradeRuntime = nullptr;
    UpgradeHolderComponent* Holder = nullptr;
    ResCollectorComponent* ResCollector = nullptr;

    Upgrade* GetUpgrade() const { return UpgradeRuntime ? UpgradeRuntime->upgrade : nullptr; }
    int CurrentLevel() const { return UpgradeRuntime ? UpgradeRuntime->level : 0; }
    // A new list of the collector's current items.
    std::vector<ResCount> HolderResCounts() const;
};

}  // namespace game

/*
 * Keeps each owned upgrade's level and sub-level inside the range its upgrade allows, finds a
 * runtime by upgrade identity, and registers the authored fields.
 */
#include "game/progression/UpgradeHolderComponent.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/EntityComponent.h"
#include "game/progression/Upgrade.h"

namespace game {

// The upgrade has to be stored before set_Level runs, since the clamp reads its level count.
UpgradeHolderComponent::UpgradeRuntime::UpgradeRuntime(Upgrade* upgrade, int level) : upgrade(upgrade) {
    set_Level(level);
}

// With five levels, 9 becomes 4. A missing upgrade or an empty ladder gives 0.
void UpgradeHolderComponent::UpgradeRuntime::set_Level(int value) {
    const int last = upgrade ? upgrade->LevelCount() - 1 : 0;
    level = std::clamp(value, 0, std::max(0, last));
}

void UpgradeHolderComponent::UpgradeRuntime::set_SubLevel(int value) {
    const int count = upgrade ? upgrade->subLevelCount : 0;
    subLevel = std::clamp(value, 0, std::max(0, count));
}

// The result points into the vector, so it must not be kept across a change to the list.
UpgradeHolderComponent::UpgradeRuntime* UpgradeHolderComponent::FindRuntime(const Upgrade* upgrade) {
    for (UpgradeRuntime& r : upgrades)
        if (r.upgrade == upgrade) return &r;
    return nullptr;
}

ZX_REGISTER(UpgradeModel, ZX_NO_BASES, parent);
ZX_REGISTER_AS(UpgradeHolderComponent::UpgradeRuntime, "UpgradeHolderComponent.UpgradeRuntime", ZX_NO_BASES,
               upgrade, level, subLevel);
ZX_REGISTER(UpgradeHolderComponent, ZX_BASES(game::IComponent), upgradeTarget, upgrades, upgradeModels,
            defaultVFXPos, vfxPrefab, vfxPosOffset);

}  // namespace game

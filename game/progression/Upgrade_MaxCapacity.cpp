/*
 * Passes the reached level's capacity increment to the player's item collector, found through the
 * game event rather than the holder.
 */
#include "game/progression/Upgrade_MaxCapacity.h"

#include "engine/core/TypeRegistry.h"
#include "game/common/KeyInt.h"
#include "game/framework/GameEvent.h"
#include "game/progression/UpgradeHolderComponent.h"
#include "game/progression/UpgradeTargets.h"
#include "game/resources/ResCollectorComponent.h"

namespace game {

void Upgrade_MaxCapacity::ApplyUpgrade(UpgradeHolderComponent* holder, int level, GameEvent* gameEvent) {
    const Level_MaxCapacity* l = OwnLevelAt(levels_MaxCapacity, level);
    if (!l || !gameEvent) return;
    (void)holder;
    ResCollectorComponent* collector = UpgradeTargets::PlayerRecord<ResCollectorComponent>(gameEvent);
    // With no player, or a player without a collector, the method stops before InvokeOnUpgraded;
    // the level that UpgradeUtility has already counted is not undone.
    if (!collector) return;
    gameEvent->OnAddResCollectorMaxCapacityIncrement(collector, UpgradeTargets::KeyOf(incrementKey), l->increment);
    InvokeOnUpgraded(gameEvent);
}

ZX_REGISTER_AS(Upgrade_MaxCapacity::Level_MaxCapacity, "Upgrade_MaxCapacity.Level_MaxCapacity", ZX_BASES(Upgrade::Level), increment);
ZX_REGISTER(Upgrade_MaxCapacity, ZX_BASES(game::Upgrade), levels_MaxCapacity, incrementKey);

}  // namespace game

/*
 * Passes the reached level's weight increment to the collector on the player entity.
 */
#include "game/progression/Upgrade_MaxWeight.h"

#include "engine/core/TypeRegistry.h"
#include "game/common/KeyInt.h"
#include "game/framework/GameEvent.h"
#include "game/progression/UpgradeHolderComponent.h"
#include "game/progression/UpgradeTargets.h"
#include "game/resources/ResCollectorComponent.h"

namespace game {

void Upgrade_MaxWeight::ApplyUpgrade(UpgradeHolderComponent* holder, int level, GameEvent* gameEvent) {
    const Level_MaxWeight* l = OwnLevelAt(levels_MaxWeight, level);
    if (!l || !gameEvent) return;
    (void)holder;
    ResCollectorComponent* collector = UpgradeTargets::PlayerRecord<ResCollectorComponent>(gameEvent);
    if (!collector) return;
    // Weight has its own event, apart from capacity. The row's total is sent: with rows 0, 5 and
    // 15, level 2 sends 15, not the 10 gained since level 1.
    gameEvent->OnAddResCollectorMaxWeightIncrement(collector, UpgradeTargets::KeyOf(incrementKey), l->increment);
    InvokeOnUpgraded(gameEvent);
}

ZX_REGISTER_AS(Upgrade_MaxWeight::Level_MaxWeight, "Upgrade_MaxWeight.Level_MaxWeight", ZX_BASES(Upgrade::Level), increment);
ZX_REGISTER(Upgrade_MaxWeight, ZX_BASES(game::Upgrade), levels_MaxWeight, incrementKey);

}  // namespace game

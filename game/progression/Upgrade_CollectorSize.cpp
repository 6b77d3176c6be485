/*
 * Changes the size of the player's item collector by handing it the reached level's scale
 * increment. The collector is looked up on the player entity, so the holder plays no part.
 */
#include "game/progression/Upgrade_CollectorSize.h"

#include "engine/core/TypeRegistry.h"
#include "game/common/KeyInt.h"
#include "game/framework/GameEvent.h"
#include "game/progression/UpgradeHolderComponent.h"
#include "game/progression/UpgradeTargets.h"
#include "game/resources/ResCollectorComponent.h"

namespace game {

void Upgrade_CollectorSize::ApplyUpgrade(UpgradeHolderComponent* holder, int level, GameEvent* gameEvent) {
    const Level_CollectorSize* l = OwnLevelAt(levels_CollectorSize, level);
    if (!l || !gameEvent) return;
    (void)holder;
    ResCollectorComponent* collector = UpgradeTargets::PlayerRecord<ResCollectorComponent>(gameEvent);
    if (!collector) return;
    // The row's value is sent as it stands, not as a difference from the level before: with rows
    // 0, 0.2 and 0.5, level 2 sends 0.5.
    gameEvent->OnAddResCollectorColliderScaleIncrement(collector, UpgradeTargets::KeyOf(multiplierKey), l->multiplier);
    InvokeOnUpgraded(gameEvent);
}

ZX_REGISTER_AS(Upgrade_CollectorSize::Level_CollectorSize, "Upgrade_CollectorSize.Level_CollectorSize", ZX_BASES(Upgrade::Level), multiplier);
ZX_REGISTER(Upgrade_CollectorSize, ZX_BASES(game::Upgrade), levels_CollectorSize, multiplierKey);

}  // namespace game

/*
 * Changes the player's movement speed by passing the reached level's value to the move component
 * on the player entity.
 */
#include "game/progression/Upgrade_MoveSpeed.h"

#include "engine/core/TypeRegistry.h"
#include "game/common/KeyInt.h"
#include "game/framework/GameEvent.h"
#include "game/progression/UpgradeHolderComponent.h"
#include "game/progression/UpgradeTargets.h"
#include "game/world/player/MoveComponent.h"

namespace game {

void Upgrade_MoveSpeed::ApplyUpgrade(UpgradeHolderComponent* holder, int level, GameEvent* gameEvent) {
    const Level_MoveSpeed* l = OwnLevelAt(levels_MoveSpeed, level);
    if (!l || !gameEvent) return;
    (void)holder;
    MoveComponent* move = UpgradeTargets::PlayerRecord<MoveComponent>(gameEvent);
    if (!move) return;
    // The value goes out as an increment under the upgrade's key. InvokeOnUpgraded comes after it,
    // so whatever that call starts runs with the new value already sent.
    gameEvent->OnAddMoveSpeedIncrement(move, UpgradeTargets::KeyOf(multiplierKey), l->moveSpeedMultiplier);
    InvokeOnUpgraded(gameEvent);
}

ZX_REGISTER_AS(Upgrade_MoveSpeed::Level_MoveSpeed, "Upgrade_MoveSpeed.Level_MoveSpeed", ZX_BASES(Upgrade::Level), moveSpeedMultiplier);
ZX_REGISTER(Upgrade_MoveSpeed, ZX_BASES(game::Upgrade), levels_MoveSpeed, multiplierKey);

}  // namespace game

#include "game/progression/Upgrade_ResMultiplier.h"

#include "engine/core/TypeRegistry.h"
#include "game/resources/ResItem.h"
#include "game/framework/GameEvent.h"
#include "game/progression/UpgradeHolderComponent.h"

namespace game {

void Upgrade_ResMultiplier::ApplyUpgrade(UpgradeHolderComponent* holder, int level, GameEvent* gameEvent) {
    // Its multipliers are read by the results screen, which the game never shows.
    (void)holder;
    (void)level;
    (void)gameEvent;
}

ZX_REGISTER_AS(Upgrade_ResMultiplier::Level_ResMultiplier, "Upgrade_ResMultiplier.Level_ResMultiplier", ZX_BASES(Upgrade::Level), multiplier);
ZX_REGISTER(Upgrade_ResMultiplier, ZX_BASES(game::Upgrade), levels_ResMultiplier, resItem);

}  // namespace game

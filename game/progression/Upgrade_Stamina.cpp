#include "game/progression/Upgrade_Stamina.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/GameEvent.h"
#include "game/progression/UpgradeHolderComponent.h"
#include "game/dormant/StaminaComponent.h"
#include "game/progression/UpgradeTargets.h"

namespace game {

void Upgrade_Stamina::ApplyUpgrade(UpgradeHolderComponent* holder, int level, GameEvent* gameEvent) {
    const Level_Stamina* l = OwnLevelAt(levels_Stamina, level);
    if (!l || !gameEvent) return;
    (void)holder;
    StaminaComponent* stamina = UpgradeTargets::PlayerRecord<StaminaComponent>(gameEvent);
    if (!stamina) return;
    // The stamina record carries no bar here, so only the maximum is raised; nothing owns it.
    (void)gameEvent->OnSetMaxStaminaIncrement(stamina, l->staminaIncrement);
    InvokeOnUpgraded(gameEvent);
}

ZX_REGISTER_AS(Upgrade_Stamina::Level_Stamina, "Upgrade_Stamina.Level_Stamina", ZX_BASES(Upgrade::Level), staminaIncrement);
ZX_REGISTER(Upgrade_Stamina, ZX_BASES(game::Upgrade), levels_Stamina);

}  // namespace game

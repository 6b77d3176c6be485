/*
 * Applies a stamina upgrade to the player's stamina record, not to the holder, then stretches the
 * linked stamina bar if there is one and raises the upgraded event.
 */
#include "game/progression/Upgrade_Stamina.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/GameEvent.h"
#include "game/progression/UpgradeHolderComponent.h"
#include "game/dormant/StaminaBarComponent.h"
#include "game/dormant/StaminaComponent.h"
#include "game/progression/UpgradeTargets.h"

namespace game {

void Upgrade_Stamina::ApplyUpgrade(UpgradeHolderComponent* holder, int level, GameEvent* gameEvent) {
    const Level_Stamina* l = OwnLevelAt(levels_Stamina, level);
    if (!l || !gameEvent) return;
    (void)holder;
    StaminaComponent* stamina = UpgradeTargets::PlayerRecord<StaminaComponent>(gameEvent);
    if (!stamina) return;
    (void)gameEvent->OnSetMaxStaminaIncrement(stamina, l->staminaIncrement);
    // The bar is optional: without one, or with no handler set for the scale event, only the
    // stretch is skipped and the upgrade still completes.
    if (StaminaBarComponent* bar = stamina->staminaBar.get(); bar && gameEvent->OnSetStaminaBarScaleX) {
        // The bar stretches with the level's share of the whole range; a range of 0 stretches nothing.
        const int span = levels_Stamina.back().staminaIncrement - levels_Stamina.front().staminaIncrement;
        // With increments 0, 20 and 40 the span is 40, so the middle level gives 20 / 40 = 0.5 and
        // the last gives 1. The casts keep the division from truncating to 0.
        const float ratio = span != 0 ? static_cast<float>(l->staminaIncrement) / static_cast<float>(span) : 0.0f;
        gameEvent->OnSetStaminaBarScaleX(bar, ratio);
    }
    InvokeOnUpgraded(gameEvent);
}

ZX_REGISTER_AS(Upgrade_Stamina::Level_Stamina, "Upgrade_Stamina.Level_Stamina", ZX_BASES(Upgrade::Level), staminaIncrement);
ZX_REGISTER(Upgrade_Stamina, ZX_BASES(game::Upgrade), levels_Stamina);

}  // namespace game

/*
 * Registers the record's set-up fields; the state of a run is not listed, as ResetRuntimeData
 * clears it.
 */
#include "game/dormant/ResultsUIComponent.h"

#include "engine/core/TypeRegistry.h"
#include "game/dormant/ResultsUIAnimator.h"
#include "game/progression/Upgrade_ResMultiplier.h"
#include "game/resources/ResItem.h"

namespace game {

ZX_REGISTER(ResultsUIComponent, ZX_BASES(game::IComponent), animator, showAnimationDuration, moneyResItem,
            upgradeMoneyMultiplier);
ZX_NON_NEGATIVE(ResultsUIComponent, showAnimationDuration);

}  // namespace game

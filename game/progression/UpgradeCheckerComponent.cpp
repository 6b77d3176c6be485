/*
 * Registers the gate's authored fields; onPassCondition is left out because the checker system
 * fills it with code callbacks at set-up.
 */
#include "game/progression/UpgradeCheckerComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/progression/Upgrade.h"

namespace game {

ZX_REGISTER_AS(UpgradeCheckerComponent::Condition, "UpgradeCheckerComponent.Condition", ZX_NO_BASES, targetUpgrade,
               minLevel);
ZX_REGISTER(UpgradeCheckerComponent, ZX_BASES(game::IComponent), conditions, colliderProxy, isDisableColAfterPass,
            onPassConditionEditorEvent);

}  // namespace game

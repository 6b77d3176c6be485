/*
 * Changes the capacity and scale of the excavator that shares an entity with the upgrade holder,
 * both from one level row.
 */
#include "game/progression/Upgrade_Excavator.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/GameEvent.h"
#include "game/progression/UpgradeHolderComponent.h"
#include "game/framework/Entity.h"
#include "game/machines/VehicleExcavatorComponent.h"

namespace game {

void Upgrade_Excavator::ApplyUpgrade(UpgradeHolderComponent* holder, int level, GameEvent* gameEvent) {
    const Level_Excavator* l = OwnLevelAt(levels_Excavator, level);
    if (!l || !gameEvent) return;
    VehicleExcavatorComponent* excavator = nullptr;
    // The holder must sit on the vehicle's own entity; without an owner or an excavator there,
    // nothing is sent and InvokeOnUpgraded is not reached.
    if (!holder || !holder->owner() || !holder->owner()->TryGetComponent(excavator)) return;
    gameEvent->OnSetExcavatorIncrementCapacity(excavator, l->incrementCapacity);
    gameEvent->OnSetExcavatorIncrementScale(excavator, l->scaleIncrement);
    InvokeOnUpgraded(gameEvent);
}

ZX_REGISTER_AS(Upgrade_Excavator::Level_Excavator, "Upgrade_Excavator.Level_Excavator", ZX_BASES(Upgrade::Level), incrementCapacity, scaleIncrement);
ZX_REGISTER(Upgrade_Excavator, ZX_BASES(game::Upgrade), levels_Excavator);

}  // namespace game

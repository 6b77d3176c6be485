/*
 * Applies a scale increment to the bulldozer on the upgrade holder's own entity, and writes the
 * text for the current and next scale. Both methods give up quietly when the holder has no entity
 * or the entity has no bulldozer.
 */
#include "game/progression/Upgrade_Bulldozer.h"

#include <fmt/format.h>

#include "engine/core/TypeRegistry.h"
#include "game/framework/GameEvent.h"
#include "game/progression/UpgradeHolderComponent.h"
#include "game/framework/Entity.h"
#include "game/machines/VehicleBulldozerComponent.h"

namespace game {

void Upgrade_Bulldozer::ApplyUpgrade(UpgradeHolderComponent* holder, int level, GameEvent* gameEvent) {
    const Level_Bulldozer* l = OwnLevelAt(levels_Bulldozer, level);
    if (!l || !gameEvent) return;
    VehicleBulldozerComponent* bulldozer = nullptr;
    if (!holder || !holder->owner() || !holder->owner()->TryGetComponent(bulldozer)) return;
    gameEvent->OnSetBulldozerIncrementScale(bulldozer, l->scaleIncrement);
}

std::string Upgrade_Bulldozer::GetDesc(UpgradeHolderComponent* holder, int level, GameEvent* /*gameEvent*/) {
    if (!holder || !holder->owner() || !holder->owner()->HasComponent<VehicleBulldozerComponent>() ||
        levels_Bulldozer.empty())
        return {};
    // Rows hold the amount above 1, so increments of 0.25 now and 0.5 next read as x1.25 and x1.5.
    const float current = 1.0f + OwnLevelAt(levels_Bulldozer, level)->scaleIncrement;
    // The last row has no successor, so with four rows level 3 shows the current scale alone. The
    // check also keeps level + 1 inside the vector.
    if (level < 0 || level >= LevelCount() - 1) return fmt::format("x{}", current);
    const float next = 1.0f + levels_Bulldozer[static_cast<std::size_t>(level + 1)].scaleIncrement;
    return fmt::format("x{} {} {}x{}", current, ARROW, GREEN_TEXT, next);
}

ZX_REGISTER_AS(Upgrade_Bulldozer::Level_Bulldozer, "Upgrade_Bulldozer.Level_Bulldozer", ZX_BASES(Upgrade::Level), scaleIncrement);
ZX_REGISTER(Upgrade_Bulldozer, ZX_BASES(game::Upgrade), levels_Bulldozer);

}  // namespace game

/*
 * Applies a splitter upgrade by looking up the level's row, finding the SplitterComponent on the
 * holder's owner and sending the row's value out through GameEvent.
 */
#include "game/progression/Upgrade_SplitterLevel.h"

#include "engine/core/TypeRegistry.h"
#include "game/common/KeyInt.h"
#include "game/framework/GameEvent.h"
#include "game/progression/UpgradeHolderComponent.h"
#include "game/framework/Entity.h"
#include "game/machines/SplitterComponent.h"
#include "game/progression/UpgradeTargets.h"

namespace game {

void Upgrade_SplitterLevel::ApplyUpgrade(UpgradeHolderComponent* holder, int level, GameEvent* gameEvent) {
    const Level_SplitterLevel* l = OwnLevelAt(levels_SplitterLevel, level);
    if (!l || !gameEvent) return;
    SplitterComponent* splitter = nullptr;
    // TryGetComponent fills splitter through the reference. A holder without an owner or a
    // splitter ends the call before any event is raised.
    if (!holder || !holder->owner() || !holder->owner()->TryGetComponent(splitter)) return;
    // The amount is filed under the key taken from incrementKey.
    gameEvent->OnAddSplitterLevelIncrement(splitter, UpgradeTargets::KeyOf(incrementKey), l->splitterLevel);
    InvokeOnUpgraded(gameEvent);
}

// A field added to the row struct has to be listed here as well to be registered.
ZX_REGISTER_AS(Upgrade_SplitterLevel::Level_SplitterLevel, "Upgrade_SplitterLevel.Level_SplitterLevel", ZX_BASES(Upgrade::Level), splitterLevel);
ZX_REGISTER(Upgrade_SplitterLevel, ZX_BASES(game::Upgrade), levels_SplitterLevel, incrementKey);

}  // namespace game

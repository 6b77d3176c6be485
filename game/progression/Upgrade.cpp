/*
 * Gives upgrade kinds their defaults, an empty description and the authored icon, along with the
 * clamped level lookup and the field registration.
 */
#include "game/progression/Upgrade.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/resources/ResItem.h"
#include "engine/render/Sprite.h"
#include "game/host/GEInvokerSO.h"

namespace game {

std::string Upgrade::GetDesc(UpgradeHolderComponent* /*holder*/, int /*level*/, GameEvent* /*gameEvent*/) {
    return {};
}

engine::Sprite* Upgrade::GetDynamicIcon(GameEvent* /*gameEvent*/) { return icon; }

// With three levels, 7 gives the last record and -1 the first. The empty test has to come first,
// because clamping on an empty ladder still yields index 0.
const Upgrade::Level* Upgrade::LevelAt(int level) const {
    return LevelCount() == 0 ? nullptr : LevelPointer(ClampLevel(level));
}

void Upgrade::InvokeOnUpgraded(GameEvent* gameEvent) const {
    if (onUpgraded) onUpgraded->InvokeGE(gameEvent);
}

ZX_REGISTER(UpgradeModelData, ZX_NO_BASES, parentName, model);
ZX_REGISTER_AS(Upgrade::Level, "Upgrade.Level", ZX_NO_BASES, costs, upgradeModels);
ZX_REGISTER(Upgrade, ZX_BASES(engine::Asset), id, displayName, icon, subLevelCount, onUpgraded);
ZX_NON_NEGATIVE(Upgrade, subLevelCount);
ZX_REGISTER(UpgradeList, ZX_BASES(engine::Asset), upgrades);

}  // namespace game

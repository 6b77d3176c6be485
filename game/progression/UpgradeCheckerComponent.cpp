#include "game/progression/UpgradeCheckerComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(UpgradeCheckerComponent, ZX_BASES(game::IComponent));

}  // namespace game

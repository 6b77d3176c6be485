#include "game/progression/UpgradeHolderComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(UpgradeHolderComponent, ZX_BASES(game::IComponent));

}  // namespace game

#include "game/progression/UpgradeScreenUIComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(UpgradeScreenUIComponent, ZX_BASES(game::IComponent));

}  // namespace game

#include "game/progression/Upgrade.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(Upgrade, ZX_BASES(engine::Asset));

}  // namespace game

#include "game/machines/CharacterBrainComponent_Customer.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(CharacterBrainComponent_Customer, ZX_BASES(game::IComponent));

}  // namespace game

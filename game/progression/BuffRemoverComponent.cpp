/*
 * Registers the remover record with its trigger proxy as sole field.
 */
#include "game/progression/BuffRemoverComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(BuffRemoverComponent, ZX_BASES(game::IComponent), colliderProxy);

}  // namespace game

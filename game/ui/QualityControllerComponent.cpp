/*
 * Registers the quality record with its single field, currentQuality.
 */
#include "game/ui/QualityControllerComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(QualityControllerComponent, ZX_BASES(game::IComponent), currentQuality);

}  // namespace game

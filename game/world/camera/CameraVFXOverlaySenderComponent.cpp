/*
 * Registers the sprite and colour lists from which overlay flashes are drawn.
 */
#include "game/world/camera/CameraVFXOverlaySenderComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(CameraVFXOverlaySenderComponent, ZX_BASES(game::IComponent), overlaySprites, overlayColors);

}  // namespace game

/*
 * Registers the detector's radius and scene event with the type registry and marks the radius as
 * non-negative.
 */
#include "game/dormant/CameraPosDetectorComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(CameraPosDetectorComponent, ZX_BASES(game::IComponent), radius, onCameraIsNear);
ZX_NON_NEGATIVE(CameraPosDetectorComponent, radius);

}  // namespace game

#pragma once
#include <cstdint>

#include "game/common/SceneEvent.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

// Fires its scene event on every check while the camera rig is within `radius` of it.
struct CameraPosDetectorComponent : IComponent {
    // World units; 0 never fires.
    std::int32_t radius = 0;
    SceneEvent onCameraIsNear;
};

class CameraPosDetectorComponentGroup : public ComponentGroup1<CameraPosDetectorComponentGroup, CameraPosDetectorComponent> {};

}  // namespace game

#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct CameraPosDetectorComponent : IComponent {};

class CameraPosDetectorComponentGroup : public ComponentGroup1<CameraPosDetectorComponentGroup, CameraPosDetectorComponent> {};

}  // namespace game

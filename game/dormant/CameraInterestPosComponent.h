#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct CameraInterestPosComponent : IComponent {};

class CameraInterestPosComponentGroup : public ComponentGroup1<CameraInterestPosComponentGroup, CameraInterestPosComponent> {};

}  // namespace game

#pragma once
#include "engine/math/Vector3.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

// A spot the follow camera pulls towards while its target is near.
struct CameraInterestPosComponent : IComponent {
    // The owner's position.
    engine::Vector3 Pos() const;
};

class CameraInterestPosComponentGroup : public ComponentGroup1<CameraInterestPosComponentGroup, CameraInterestPosComponent> {};

}  // namespace game

#pragma once
#include "engine/core/Ref.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

// An area that returns the vehicle of a driver who enters it to its pad.
struct VehicleRemoverAreaComponent : IComponent {
    engine::Ref<ColliderTriggerProxy> colliderProxy;
};

class VehicleRemoverAreaComponentGroup
    : public ComponentGroup1<VehicleRemoverAreaComponentGroup, VehicleRemoverAreaComponent> {};

}  // namespace game

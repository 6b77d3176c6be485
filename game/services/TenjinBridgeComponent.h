#pragma once
#include "engine/core/Ref.h"
#include "game/framework/IComponent.h"

namespace game {

class TenjinBridge;

// Links the attribution system to the bridge script on the same object of the base scene.
struct TenjinBridgeComponent : IComponent {
    engine::Ref<TenjinBridge> tenjinBridge;
};

}  // namespace game

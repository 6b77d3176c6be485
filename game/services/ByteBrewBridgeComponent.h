#pragma once
#include "engine/core/Ref.h"
#include "game/framework/IComponent.h"

namespace game {

class ByteBrewBridge;

// Links the analytics system to the bridge script on the same object of the base scene.
struct ByteBrewBridgeComponent : IComponent {
    engine::Ref<ByteBrewBridge> byteBrewBridge;
};

}  // namespace game

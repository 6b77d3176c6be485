#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "game/framework/IComponent.h"

namespace game {

// Asks for overlay flashes with a sprite and a colour drawn from its lists.
struct CameraVFXOverlaySenderComponent : IComponent {
    std::vector<engine::Sprite*> overlaySprites;
    std::vector<engine::Color> overlayColors;
};

}  // namespace game

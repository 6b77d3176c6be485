#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/framework/IComponent.h"

namespace engine {
class Sprite;
}

namespace game {

struct PlayerComponent;
struct StaticDotPoleComponent;

// A volume, usually on a building, that shows a static price sign while the player stands in it.
// Its system is never created; the building payment still addresses it on its entity.
struct StaticDotPoleShowerComponent : IComponent {
    bool isInitiallyActive = false;
    engine::Sprite* icon = nullptr;
    std::string text;
    engine::Ref<ColliderTriggerProxy> colliderProxy;
    engine::Ref<engine::Transform> showPos;

    bool isActive = false;
    StaticDotPoleComponent* currentDotPole = nullptr;
    PlayerComponent* currentPlayer = nullptr;
};

}  // namespace game

#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace engine {
class Sprite;
}

namespace game {

// Scene script of a shop table.
class ShopTable : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> iconSR;

    void SetIcon(engine::Sprite* icon);
};

}  // namespace game

#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/framework/EntityComponent.h"

namespace game {

// On a child object (typically one with a collider) whose hits count for the entity of
// another object.
class EntityComponentProxy : public engine::Behaviour {
public:
    engine::Ref<game::EntityComponent> entityComponent;

    game::EntityComponent* EntityComponent() const { return entityComponent.get(); }
};

}  // namespace game

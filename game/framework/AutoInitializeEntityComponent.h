#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/framework/EntityComponent.h"

namespace game {

// Marks an object whose holder is converted when its scene loads, in ascending spawnOrder.
class AutoInitializeEntityComponent : public engine::Behaviour {
public:
    engine::Ref<game::EntityComponent> entityComponent;
    int spawnOrder = 3;

    // The authored holder, or the one on the same object when none is authored.
    game::EntityComponent* EntityComponent() const;
    int SpawnOrder() const { return spawnOrder; }
};

}  // namespace game

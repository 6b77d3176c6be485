#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/framework/EntityComponent.h"

namespace game {

// Brings a scene object's entity into play the first time it is called.
class GEInvoker_SpawnedEntity : public engine::Behaviour {
public:
    engine::Ref<EntityComponent> ec;

    void InvokeGE();
};

}  // namespace game

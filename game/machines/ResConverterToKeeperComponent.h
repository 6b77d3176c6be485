#pragma once
#include "game/framework/ComponentGroup.h"
#include "engine/core/Ref.h"
#include "game/framework/IComponent.h"

namespace game {

class EntityComponent;
struct ResKeeperComponent;

// Sends the output of every single conversion of the converter on the same entity to a pile.
struct ResConverterToKeeperComponent : IComponent {
    engine::Ref<EntityComponent> resKeeperEC;

    // Cleared at every set-up; found on demand.
    ResKeeperComponent* resKeeper = nullptr;
};

class ResConverterToKeeperComponentGroup : public ComponentGroup1<ResConverterToKeeperComponentGroup, ResConverterToKeeperComponent> {};

}  // namespace game

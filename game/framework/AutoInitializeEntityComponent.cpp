/*
 * Finds the entity holder of an auto-initialized object, preferring the authored reference over a
 * lookup, and registers the class with its two fields.
 */
#include "game/framework/AutoInitializeEntityComponent.h"

#include "engine/core/GameObject.h"

namespace game {

game::EntityComponent* AutoInitializeEntityComponent::EntityComponent() const {
    if (game::EntityComponent* authored = entityComponent.get()) return authored;
    return GetComponent<game::EntityComponent>();
}

ZX_REGISTER(AutoInitializeEntityComponent, ZX_BASES(engine::Behaviour), entityComponent, spawnOrder);

}  // namespace game

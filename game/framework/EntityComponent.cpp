/*
 * Turns a holder's records into one entity on first demand.
 */
#include "game/framework/EntityComponent.h"

#include <stdexcept>

#include "engine/core/GameObject.h"

namespace game {

Entity* EntityComponent::ToEntity() {
    if (owner_) return owner_.get();
    for (const auto& c : components)
        if (!c) throw std::logic_error("EntityComponent: empty record entry on '" + gameObject().name() + "'");
    owner_ = std::make_unique<Entity>();
    owner_->sceneObject = &gameObject();
    owner_->transform = &transform();
    for (const auto& c : components) {
        // The entity keeps plain pointers while the holder owns the records; declared after them,
        // owner_ is destroyed first, so the entity leaves play with its records still alive.
        owner_->AddComponent(c.get());
        c->set_owner(owner_.get());
    }
    return owner_.get();
}

ZX_REGISTER(EntityComponent, ZX_BASES(engine::Behaviour), components, prefabID);

}  // namespace game

#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/Entity.h"
#include "game/framework/IComponent.h"

namespace game {

// The scene-side holder of an entity's records. A copy (an instance of a template) gets deep
// copies of the records and no entity of its own until it is converted.
class EntityComponent : public engine::Behaviour {
public:
    EntityComponent() = default;
    EntityComponent(const EntityComponent& other)
        : engine::Behaviour(other), components(other.components), prefabID(other.prefabID) {}

    std::vector<engine::Poly<IComponent>> components;
    // Pool key of an instance made from a template; 0 otherwise.
    int prefabID = 0;

    // Null until converted; never cleared afterwards.
    Entity* owner() const { return owner_.get(); }

    // Converts once; later calls return the same entity. An empty entry in `components` is a
    // content error and throws std::logic_error before anything is converted.
    Entity* ToEntity();

    // These accept records of classes derived from T and work on unconverted holders.
    template <class T>
    bool HasComponentRaw() const {
        for (const auto& c : components)
            if (dynamic_cast<const T*>(c.get())) return true;
        return false;
    }
    template <class T>
    bool TryGetComponentRaw(T*& out) const {
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) {
                out = t;
                return true;
            }
        out = nullptr;
        return false;
    }

private:
    friend class PoolSystem;
    std::unique_ptr<Entity> owner_;
    // On its template's stack of free instances.
    bool inPool_ = false;
};

}  // namespace game

/*
 * Builds game objects with an EntityComponent and a given list of records, and owns them, so the
 * references it returns hold for as long as the Holders instance lives.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/framework/EntityComponent.h"

namespace fwtest {

// Unattached objects carrying an EntityComponent with the given records.
class Holders {
public:
    // Each record is copied to the heap in argument order, which becomes the list order.
    template <class... R>
    game::EntityComponent& Make(std::string name, R... records) {
        objects_.push_back(std::make_unique<engine::GameObject>(std::move(name)));
        auto& holder = objects_.back()->AddComponent<game::EntityComponent>();
        (holder.components.emplace_back(std::make_unique<R>(records)), ...);
        return holder;
    }
    // Also converts the holder, but does not put the entity into play.
    template <class... R>
    game::Entity& Entity(std::string name, R... records) {
        return *Make(std::move(name), records...).ToEntity();
    }

private:
    std::vector<std::unique_ptr<engine::GameObject>> objects_;
};

}  // namespace fwtest

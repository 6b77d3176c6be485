#pragma once
#include <string>

#include "engine/core/Asset.h"

namespace engine {
class Sprite;
}

namespace game {

class MapGroup;

// One state of the maps screen, standing for a map group.
class CountryState : public engine::Asset {
public:
    std::string id;
    game::MapGroup* mapGroup = nullptr;
    engine::Sprite* banner = nullptr;
    std::string displayName;
    std::string desc;

    const std::string& ID() const { return id; }
    game::MapGroup* MapGroup() const { return mapGroup; }
    engine::Sprite* Banner() const { return banner; }
    const std::string& DisplayName() const { return displayName; }
    const std::string& Desc() const { return desc; }
};

}  // namespace game

#pragma once
#include <string>

#include "engine/core/Asset.h"

namespace game {

// A kind of building; compared by reference.
class BuildingTag : public engine::Asset {
public:
    std::string id;

    const std::string& ID() const { return id; }
};

}  // namespace game

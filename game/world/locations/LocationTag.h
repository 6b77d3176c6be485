#pragma once
#include <string>

#include "engine/core/Asset.h"

namespace game {

// A kind of location; compared by asset identity, never by its id.
class LocationTag : public engine::Asset {
public:
    std::string tagID;

    const std::string& TagID() const { return tagID; }
};

}  // namespace game

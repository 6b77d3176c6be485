#pragma once
#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace game {

class Map;

// The unit of clearing and of the per-group save records, which its id keys.
class MapGroup : public engine::Asset {
public:
    std::string id;
    // In load order; the first is entered with the group.
    std::vector<Map*> maps;

    const std::string& ID() const { return id; }
    const std::vector<Map*>& Maps() const { return maps; }
};

}  // namespace game

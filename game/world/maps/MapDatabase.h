#pragma once
#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace game {

class Map;
class MapGroup;

// Every map group in play order (index 0: the tutorial group, where a new or invalid save
// starts) and the maps that belong to no group.
class MapDatabase : public engine::Asset {
public:
    std::vector<MapGroup*> mapGroups;
    std::vector<Map*> grouplessMaps;

    const std::vector<MapGroup*>& MapGroups() const { return mapGroups; }
    const std::vector<Map*>& GrouplessMaps() const { return grouplessMaps; }

    // Empty when the lookups can rely on the data: at least one group, every group with at least
    // one map and a scene name on every map, group ids unique and distinct from groupless ids.
    std::string Validate() const;
    // Throws ContentError naming the asset when Validate finds a fault.
    void OnLoaded() override;
};

}  // namespace game

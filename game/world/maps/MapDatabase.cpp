/*
 * Checks the map database as it is loaded, so that later lookups can use its groups and maps
 * without repeating the checks. Validate returns the first fault as text, and OnLoaded turns that
 * text into an exception.
 */
#include "game/world/maps/MapDatabase.h"

#include <unordered_set>

#include "engine/core/TypeRegistry.h"
#include "game/world/maps/Map.h"
#include "game/world/maps/MapGroup.h"

namespace game {

std::string MapDatabase::Validate() const {
    if (mapGroups.empty()) return "no map group";
    // Holds group ids alone; groupless maps are compared with it but not added.
    std::unordered_set<std::string> ids;
    for (size_t i = 0; i < mapGroups.size(); ++i) {
        const MapGroup* group = mapGroups[i];
        const std::string where = "map group " + std::to_string(i);
        if (!group) return where + " is empty";
        if (!ids.insert(group->id).second) return where + ": id \"" + group->id + "\" is used twice";
        if (group->maps.empty()) return where + " (\"" + group->id + "\") has no map";
        for (const Map* map : group->maps)
            if (!map || map->sceneName.empty()) return where + " (\"" + group->id + "\") has a map without a scene";
    }
    for (size_t i = 0; i < grouplessMaps.size(); ++i) {
        const Map* map = grouplessMaps[i];
        const std::string where = "groupless map " + std::to_string(i);
        if (!map || map->sceneName.empty()) return where + " has no scene";
        // A group id and a groupless id must differ because MapManager looks up both with the same
        // current id, groups first.
        if (ids.count(map->id)) return where + ": id \"" + map->id + "\" is also a group id";
    }
    return {};
}

void MapDatabase::OnLoaded() {
    const std::string fault = Validate();
    if (!fault.empty()) throw engine::ContentError("assets/" + name() + ".json: " + fault);
}

ZX_REGISTER(MapDatabase, ZX_BASES(engine::Asset), mapGroups, grouplessMaps);

}  // namespace game

#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "game/framework/AGameSystem.h"

namespace game {

class ComponentChunk;
class ComponentGroup;
class LocationTag;
struct LocationComponent;

// Indexes the locations as they are set up and answers the queries by id, nearest id and tag.
// The caches are never pruned: a location that has left play stays listed.
class LocationSystem : public AGameSystem {
public:
    int componentGroupID = -1;
    ComponentChunk* componentChunk = nullptr;
    std::unordered_map<std::string, std::vector<LocationComponent*>> locationIDCache;
    std::unordered_map<const LocationTag*, std::vector<LocationComponent*>> locationTagCache;

    void SetupEvents() override;

    // The cached list when it is not empty, else a scan for the first location with the id,
    // whose result (empty or one location) replaces the cache entry.
    const std::vector<LocationComponent*>& GetLocationsByIDWithCache(const std::string& id);
    LocationComponent* GetLocationByIDWithCache(const std::string& id);
    // The strictly nearest of the locations with the id; the earlier one on a tie.
    LocationComponent* GetNearestLocationByIDWithCache(const std::string& id, const engine::Vector3& position);
    // The cached list when it is not empty, else every location carrying the tag.
    const std::vector<LocationComponent*>& GetLocationsByTagWithCache(const LocationTag* tag);
    // Always scans and replaces the cache entry.
    LocationComponent* GetLocationByTag(const LocationTag* tag);
    void OnOverrideLocationRuntimeIcon(LocationComponent* location, engine::Sprite* icon);

private:
    void SetupComponent(ComponentGroup* group);
    const std::vector<LocationComponent*>& ScanByID(const std::string& id);
    const std::vector<LocationComponent*>& ScanByTag(const LocationTag* tag);
};

}  // namespace game

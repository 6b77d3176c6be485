/*
 * Answers location queries by id, nearest id or tag through the event slots that SetupEvents
 * fills. Each location passes through SetupComponent, which settles its runtime identity, may ask
 * for an icon, and enters it in one cache keyed by id and another keyed by tag. Queries read the
 * cache and walk the component chunk only when the entry is missing or empty; the single-location
 * tag query walks the chunk each time. List queries hand out references to the cache entries
 * themselves, so a later scan for the same key changes the list a caller holds.
 */
#include "game/world/locations/LocationSystem.h"

#include <algorithm>
#include <limits>

#include "corvash/ListUtility.h"
#include "engine/core/Transform.h"
#include "game/dormant/HealthComponent.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/world/locations/LocationComponent.h"
#include "game/world/locations/LocationID.h"

namespace game {
namespace {

// Tags are compared by pointer, so two tag assets with equal content are still different tags. A
// location without an asset has no tags.
bool HasTag(const LocationComponent& location, const LocationTag* tag) {
    const LocationID* asset = location.id.LocationID();
    if (!asset) return false;
    const auto& tags = asset->Tags();
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

}  // namespace

void LocationSystem::SetupEvents() {
    componentGroupID = ECSDefinition::GetComponentGroupIDSlot<LocationComponentGroup>();
    componentChunk = ConnectSetup<&LocationSystem::SetupComponent>(entityManager->ChunkOf(componentGroupID));
    Assign(gameEvent->GetLocationByID, engine::Bind<&LocationSystem::GetLocationByIDWithCache>(this));
    Assign(gameEvent->GetLocationsByID, engine::Bind<&LocationSystem::GetLocationsByIDWithCache>(this));
    Assign(gameEvent->GetNearestLocationByID, engine::Bind<&LocationSystem::GetNearestLocationByIDWithCache>(this));
    Assign(gameEvent->GetLocationByTag, engine::Bind<&LocationSystem::GetLocationByTag>(this));
    Assign(gameEvent->GetLocationsByTag, engine::Bind<&LocationSystem::GetLocationsByTagWithCache>(this));
    Assign(gameEvent->OnOverrideLocationRuntimeIcon,
           engine::Bind<&LocationSystem::OnOverrideLocationRuntimeIcon>(this));
}

void LocationSystem::SetupComponent(ComponentGroup* group) {
    LocationComponent* location = static_cast<LocationComponentGroup*>(group)->data1;
    // Must come first: it fills the runtime id that keys the cache below, and the icon data that a
    // listener may read.
    location->ResetRuntimeData();

    if (location->isInitiallyShowIcon) {
        HealthComponent* health = nullptr;
        // An entity without health counts as alive. One whose health is not yet initialised gets
        // no icon here, just like a dead one.
        const bool alive = !location->owner()->TryGetComponent(health) || (health->isInitialized && !health->isDead);
        if (alive && gameEvent->OnMakeLocationIcon) gameEvent->OnMakeLocationIcon(location);
    }

    // A location set up twice is listed once under its id.
    corvash::ListUtility::AddIfHasnt(locationIDCache[location->id.ID()], location);
    if (const LocationID* asset = location->id.LocationID())
        for (const LocationTag* tag : asset->Tags()) corvash::ListUtility::AddIfHasnt(locationTagCache[tag], location);
}

// Refills the entry in place and leaves an empty one behind when nothing matches.
const std::vector<LocationComponent*>& LocationSystem::ScanByID(const std::string& id) {
    std::vector<LocationComponent*>& entry = locationIDCache[id];
    entry.clear();
    componentChunk->IterateIf<LocationComponentGroup>([&](LocationComponentGroup& g) {
        if (g.data1->id.ID() != id) return true;
        entry.push_back(g.data1);
        // Returning false ends the walk at the first match, so a scanned entry holds at most one
        // location.
        return false;
    });
    return entry;
}

// Unlike the id scan, this collects every location that carries the tag.
const std::vector<LocationComponent*>& LocationSystem::ScanByTag(const LocationTag* tag) {
    std::vector<LocationComponent*>& entry = locationTagCache[tag];
    entry.clear();
    componentChunk->Iterate<LocationComponentGroup>([&](LocationComponentGroup& g) {
        if (HasTag(*g.data1, tag)) entry.push_back(g.data1);
    });
    return entry;
}

const std::vector<LocationComponent*>& LocationSystem::GetLocationsByIDWithCache(const std::string& id) {
    // An empty entry counts as a miss, so an id that was asked for too early is looked up again
    // and found once its location exists.
    if (auto it = locationIDCache.find(id); it != locationIDCache.end() && !it->second.empty()) return it->second;
    return ScanByID(id);
}

LocationComponent* LocationSystem::GetLocationByIDWithCache(const std::string& id) {
    const auto& list = GetLocationsByIDWithCache(id);
    return list.empty() ? nullptr : list.front();
}

LocationComponent* LocationSystem::GetNearestLocationByIDWithCache(const std::string& id,
                                                                   const engine::Vector3& position) {
    const auto& list = GetLocationsByIDWithCache(id);
    if (list.empty()) return nullptr;
    // The first location is the fallback, returned when none in the list has a point left.
    LocationComponent* nearest = list.front();
    float best = std::numeric_limits<float>::max();
    for (LocationComponent* location : list) {
        // A location whose point was destroyed has no distance and is passed over.
        const engine::Transform* point = location->locationPos.get();
        if (!point) continue;
        const float distance = engine::Vector3::Distance(point->position(), position);
        // Strictly less, so the earlier location wins a tie: distances of 12, 7 and 7 return the
        // second one.
        if (distance < best) {
            best = distance;
            nearest = location;
        }
    }
    return nearest;
}

const std::vector<LocationComponent*>& LocationSystem::GetLocationsByTagWithCache(const LocationTag* tag) {
    if (auto it = locationTagCache.find(tag); it != locationTagCache.end() && !it->second.empty()) return it->second;
    return ScanByTag(tag);
}

// Scans on each call, so the answer follows the locations' current tags at the cost of a full
// walk. It also rewrites the list that GetLocationsByTagWithCache may have handed out for this
// tag.
LocationComponent* LocationSystem::GetLocationByTag(const LocationTag* tag) {
    const auto& list = ScanByTag(tag);
    return list.empty() ? nullptr : list.front();
}

// Changes this location's runtime copy only, so others that share the asset keep their icon. A
// null icon is stored too and leaves the location without one.
void LocationSystem::OnOverrideLocationRuntimeIcon(LocationComponent* location, engine::Sprite* icon) {
    if (!location) return;
    location->id.set_Icon(icon);
    location->id.set_IsOverrideIcon(true);
}

}  // namespace game

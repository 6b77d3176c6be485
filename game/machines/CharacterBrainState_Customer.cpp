/*
 * Holds the per-frame logic of a customer's three errands: shopping, waiting at the cashier and
 * walking home. Each state steers the character through the component's callbacks and reports its
 * end with OnDone. Countdowns space out the costlier checks, and a frame spent on a countdown does
 * nothing else.
 */
#include "game/machines/CharacterBrainState_Customer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/machines/CharacterBrainComponent_Customer.h"
#include "game/machines/ResConverterComponent.h"
#include "game/resources/ResKeeperComponent.h"
#include "game/world/locations/LocationComponent.h"
#include "game/world/locations/LocationID.h"

namespace game::CharacterBrainState_Customer {

namespace {

// Height is left out, so a marker above or below the ground does not keep a customer from
// arriving: offsets of 3 in x, 10 in y and 4 in z give 5.
float PlanarDistance(const engine::Vector3& a, const engine::Vector3& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// Prefers the location's own marker and falls back to its entity's transform. The location must
// not be null.
engine::Transform* PosOf(LocationComponent* location) {
    return location->locationPos ? location->locationPos.get() : location->owner()->transform;
}

}  // namespace

// Three timers run in order. The initial delay does not use up shopping time, but the pauses
// between checks do. When shopping time runs out the state ends, even if goods are still wanted.
void State_Shopping::OnUpdate(float deltaTime) {
    if (initialDelayCooldown > 0.0f) {
        initialDelayCooldown -= deltaTime;
        return;
    }
    if (shoppingCooldown <= 0.0f) {
        OnDone();
        return;
    }
    shoppingCooldown -= deltaTime;
    if (checkCooldown > 0.0f) {
        checkCooldown -= deltaTime;
        return;
    }
    // Tested only on check frames and played once per state, after the first item is in hand.
    if (!hasPlayedCarryAnimation && component->IsCurrentItemAboveZero && component->IsCurrentItemAboveZero()) {
        hasPlayedCarryAnimation = true;
        if (component->OnPlayCarryAnimation) component->OnPlayCarryAnimation();
    }
    LookForGoods();
}

// Ends the errand when nothing is left to request or no shelf deals in it; otherwise the character
// is sent to the chosen shelf again at every check.
void State_Shopping::LookForGoods() {
    checkCooldown = CHECK_INTERVAL;
    wanted.clear();
    if (component->GetRemainingRequestItems) component->GetRemainingRequestItems(wanted);
    engine::Transform* shelf = wanted.empty() ? nullptr : GetPreferredShelf(wanted);
    if (!shelf) {
        OnDone();
        return;
    }
    if (component->OnMoveTo) component->OnMoveTo(shelf);
}

// Returns the first shelf that has the goods, or else the last one that merely targets any of
// them, so the customer can wait there for stock. If shelves A and B both match but are empty, B
// is returned. Stock is asked for with a count of 1 per item, so a request for 3 does not rule out
// a shelf holding fewer.
engine::Transform* State_Shopping::GetPreferredShelf(const std::vector<ResCount>& wanted) {
    GameEvent& bus = *gameEvent;
    if (!bus.GetLocationsByTag || !bus.DoesKeeperTargetAny) return nullptr;
    wantedOnce.clear();
    wantedItems.clear();
    for (const ResCount& entry : wanted) {
        wantedOnce.push_back({entry.item, 1});
        wantedItems.push_back(entry.item);
    }
    engine::Transform* fallback = nullptr;
    for (LocationComponent* location : bus.GetLocationsByTag(component->locationTagShop)) {
        ResKeeperComponent* keeper = nullptr;
        if (!location || !location->owner()->TryGetComponent(keeper)) continue;
        if (!bus.DoesKeeperTargetAny(keeper, wantedItems)) continue;
        fallback = location->owner()->transform;
        if (bus.DoesKeeperHaveItems && bus.DoesKeeperHaveItems(keeper, wantedOnce)) return fallback;
    }
    return fallback;
}

// Picks the cashier once, nearest to where the customer stands now, and sends the customer there.
// The agent's radius widens the arrival distance, because a larger body stops further from the
// marker.
State_GoToCashier::State_GoToCashier(CharacterBrainComponent_Customer* component, GameEvent* gameEvent,
                                     float agentRadius)
    : State(component, gameEvent), waitDistanceThresholdCalibrated(agentRadius + WAIT_DISTANCE_THRESHOLD) {
    GameEvent& bus = *gameEvent;
    const LocationID* id = component->locationIDCashier;
    if (!id || !bus.GetNearestLocationByID) return;
    cashier = bus.GetNearestLocationByID(id->id, component->owner()->transform->position());
    if (!cashier) return;
    cashierPos = PosOf(cashier);
    if (component->OnMoveTo) component->OnMoveTo(cashierPos.get());
    ResConverterComponent* converter = nullptr;
    if (cashier->owner()->TryGetComponent(converter)) resConverter = RecordHandle<ResConverterComponent>(converter);
}

// Arrival is checked at intervals and then latched, so being pushed away later does not restart
// the walk. The wait begins to count only after arrival.
void State_GoToCashier::OnUpdate(float deltaTime) {
    if (!isAtCashier) {
        if (checkIsAtCooldown > 0.0f) {
            checkIsAtCooldown -= deltaTime;
            return;
        }
        checkIsAtCooldown = CHECK_IS_AT_INTERVAL;
        engine::Transform* at = cashierPos.get();
        if (at && PlanarDistance(component->owner()->transform->position(), at->position()) <
                      waitDistanceThresholdCalibrated)
            isAtCashier = true;
        return;
    }
    if (waitCooldown > 0.0f) {
        waitCooldown -= deltaTime;
        return;
    }
    OnDone();
}

// Repeats the move order at each check until the customer is close enough. If the home transform
// is gone, the state ends at once.
void State_GoToHome::OnUpdate(float deltaTime) {
    if (checkDistanceCooldown > 0.0f) {
        checkDistanceCooldown -= deltaTime;
        return;
    }
    checkDistanceCooldown = CHECK_DISTANCE_INTERVAL;
    engine::Transform* to = home.get();
    if (!to) {
        OnDone();
        return;
    }
    if (component->OnMoveTo) component->OnMoveTo(to);
    if (PlanarDistance(component->owner()->transform->position(), to->position()) < distanceThresholdCalibrated)
        OnDone();
}

}  // namespace game::CharacterBrainState_Customer

/*
 * Runs each customer as a chain of states: shopping, then the cashier, then the walk home, then
 * out of play. Set-up binds the record's callbacks to the entity's other components through the
 * event bus and installs the first state, and the update steps whatever state the record holds. A
 * state reports its end through OnDone, and the handler here picks the next one, leaving out the
 * cashier when the basket is empty or no cashier is found. Every route ends in StopState, which
 * takes the entity out of play.
 */
#include "game/machines/CharacterBrainSystem_Customer.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/machines/CharacterAnimationComponent.h"
#include "game/machines/CharacterBrainComponent_Customer.h"
#include "game/machines/CharacterBrainState_Customer.h"
#include "game/machines/CharacterMoveComponent.h"
#include "game/machines/ResConverterComponent.h"
#include "game/machines/ResTraderComponent.h"
#include "game/resources/ResCountUtility.h"
#include "game/resources/ResKeeperComponent.h"
#include "game/world/locations/LocationComponent.h"
#include "game/world/locations/LocationID.h"

namespace game {

using namespace CharacterBrainState_Customer;

void CharacterBrainSystem_Customer::SetupEvents() {
    chunk = ConnectSetup<&CharacterBrainSystem_Customer::OnSetupComponent>(
        entityManager->ChunkOf<CharacterBrainComponentGroup_Customer>());
}

// Defaults go in first, so the item callbacks can be called without a test even on an entity with
// no trader or basket, and nothing bound by an earlier set-up survives. Each component that is
// found then replaces its defaults. The lambdas test the bus event when they are called, not when
// they are bound, so the order in which systems connect does not matter.
void CharacterBrainSystem_Customer::OnSetupComponent(ComponentGroup* group) {
    auto* g = static_cast<CharacterBrainComponentGroup_Customer*>(group);
    CharacterBrainComponent_Customer* c = g->data1;
    Entity& entity = *g->entity;
    GameEvent* bus = gameEvent;
    c->currentState = nullptr;
    c->GetRemainingRequestItems = [](std::vector<ResCount>& out) { out.clear(); };
    c->GetCurrentItems = [] { return std::vector<ResCount>{}; };
    c->IsCurrentItemAboveZero = [] { return false; };
    c->OnPlayCarryAnimation = nullptr;
    c->OnMoveTo = nullptr;
    c->OnStopState = nullptr;

    ResTraderComponent* trader = nullptr;
    if (entity.TryGetComponent(trader))
        c->GetRemainingRequestItems = [bus, trader](std::vector<ResCount>& out) {
            out.clear();
            if (bus->GetResTraderRemainingRequestItems) bus->GetResTraderRemainingRequestItems(trader, out);
        };
    ResKeeperComponent* basket = nullptr;
    if (entity.TryGetComponent(basket)) {
        c->IsCurrentItemAboveZero = [bus, basket] {
            return bus->IsKeeperCurrentResCountAboveZero && bus->IsKeeperCurrentResCountAboveZero(basket);
        };
        c->GetCurrentItems = [bus, basket] {
            return bus->GetKeeperCurrentItems ? bus->GetKeeperCurrentItems(basket) : std::vector<ResCount>{};
        };
        c->OnStopState = [bus, basket] {
            if (bus->OnDespawnAllKeeperCurrentItems) bus->OnDespawnAllKeeperCurrentItems(basket);
        };
    }
    CharacterMoveComponent* move = nullptr;
    if (entity.TryGetComponent(move))
        c->OnMoveTo = [bus, move](engine::Transform* t) {
            if (bus->OnSetCharacterMoveTarget) bus->OnSetCharacterMoveTarget(move, t);
        };
    CharacterAnimationComponent* animation = nullptr;
    if (entity.TryGetComponent(animation))
        c->OnPlayCarryAnimation = [bus, animation] {
            if (bus->OnPlayCharacterAnimationCarry) bus->OnPlayCharacterAnimationCarry(animation);
        };

    auto shopping = std::make_shared<State_Shopping>(c, bus, SHOPPING_INITIAL_DELAY, State_Shopping::SHOPPING_DURATION);
    shopping->OnDone += [this, c] { OnShoppingDone(c); };
    c->currentState = std::move(shopping);
}

void CharacterBrainSystem_Customer::OnUpdate(float deltaTime) {
    chunk->Iterate<CharacterBrainComponentGroup_Customer>(
        [](CharacterBrainComponentGroup_Customer& g, float dt) {
            // Held for the step: finishing a state replaces it on the record.
            const std::shared_ptr<State> state = g.data1->currentState;
            // Null once StopState has run. A state installed during this call gets its first step
            // on the next update.
            if (state) state->OnUpdate(dt);
        },
        deltaTime);
}

// Zero without an agent, which leaves only the fixed distance in the arrival threshold: a radius
// of 0.5 gives 1.5 for the walk home, no agent gives 1.
float CharacterBrainSystem_Customer::AgentRadius(const CharacterBrainComponent_Customer* c) {
    const auto* agent = c->owner()->sceneObject->GetComponent<engine::NavMeshAgent>();
    return agent ? agent->radius : 0.0f;
}

// An empty basket leaves nothing to pay for, so the customer goes straight home. Building the
// cashier state already searches for a cashier, so its null pointer is the sign that there is
// none.
void CharacterBrainSystem_Customer::OnShoppingDone(CharacterBrainComponent_Customer* c) {
    if (c->GetCurrentItems().empty()) {
        GoHome(c);
        return;
    }
    auto cashier = std::make_shared<State_GoToCashier>(c, gameEvent, AgentRadius(c));
    if (!cashier->cashier) {
        GoHome(c);
        return;
    }
    // A raw pointer, because a shared one kept in the state's own delegate would hold the state
    // alive forever. It stays valid in the handler, as OnUpdate holds the state for the whole
    // step.
    State_GoToCashier* raw = cashier.get();
    cashier->OnDone += [this, c, raw] { OnCashierDone(c, raw); };
    c->currentState = std::move(cashier);
}

// The basket's money value, with a tip when the draw falls under the tip chance, paid as that
// many conversions of the cashier's machine.
void CharacterBrainSystem_Customer::OnCashierDone(CharacterBrainComponent_Customer* c, State_GoToCashier* state) {
    GameEvent& bus = *gameEvent;
    ResConverterComponent* converter = state->resConverter.get();
    // Without a converter or a price the payment is skipped and the customer still goes home.
    // Prices with counts 12 and 3 become one call for 15 conversions. The basket can still be read
    // here because this system empties it later, in StopState.
    if (bus.OnMultipleConvert && converter && bus.GetPriceWithTipInCurrentMap) {
        const std::vector<ResCount> prices = bus.GetPriceWithTipInCurrentMap(c->GetCurrentItems());
        const int n = ResCountUtility::SumCount(prices);
        bus.OnMultipleConvert(converter, n);
    }
    GoHome(c);
}

// A customer with no home ID, or whose home is not found, leaves play on the spot instead of
// walking.
void CharacterBrainSystem_Customer::GoHome(CharacterBrainComponent_Customer* c) {
    LocationComponent* home = nullptr;
    if (c->locationIDHome && gameEvent->GetLocationByID) home = gameEvent->GetLocationByID(c->locationIDHome->id);
    if (!home) {
        StopState(c);
        return;
    }
    auto state = std::make_shared<State_GoToHome>(c, gameEvent, home->owner()->transform, AgentRadius(c));
    state->OnDone += [this, c] { StopState(c); };
    c->currentState = std::move(state);
}

// The state is cleared first, so no later update steps it. The basket is emptied before the entity
// is uninitialized, and that last event also reaches the character spawner, which then frees the
// customer's place among those alive at once.
void CharacterBrainSystem_Customer::StopState(CharacterBrainComponent_Customer* c) {
    c->currentState = nullptr;
    if (c->OnStopState) c->OnStopState();
    Entity* entity = c->owner();
    entity->sceneObject->SetActive(false);
    if (gameEvent->OnUninitializeEntity) gameEvent->OnUninitializeEntity(entity);
}

}  // namespace game

#pragma once
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/framework/RecordHandle.h"
#include "game/resources/ResCount.h"

namespace game {

struct CharacterBrainComponent_Customer;
struct GameEvent;
struct LocationComponent;
struct ResConverterComponent;
class ResItem;

// The states of a customer, each advanced once per frame by the customer system.
namespace CharacterBrainState_Customer {

class State {
public:
    State(CharacterBrainComponent_Customer* component, GameEvent* gameEvent)
        : component(component), gameEvent(gameEvent) {}
    virtual ~State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    CharacterBrainComponent_Customer* component;
    GameEvent* gameEvent;

    virtual void OnUpdate(float deltaTime) = 0;
};

// Looks for goods every 1.5 s after a 2 s delay, for 30 s at most.
class State_Shopping final : public State {
public:
    static constexpr float CHECK_INTERVAL = 1.5f;
    static constexpr float SHOPPING_DURATION = 30.0f;

    State_Shopping(CharacterBrainComponent_Customer* component, GameEvent* gameEvent, float initialDelay,
                   float shoppingDuration)
        : State(component, gameEvent), initialDelayCooldown(initialDelay), shoppingCooldown(shoppingDuration) {}

    engine::Delegate<void()> OnDone;
    float initialDelayCooldown;
    float checkCooldown = 0.0f;
    bool hasPlayedCarryAnimation = false;
    float shoppingCooldown;

    void OnUpdate(float deltaTime) override;
    // The shelf with one of every wanted item, else the last one that stocks any; null for none.
    engine::Transform* GetPreferredShelf(const std::vector<ResCount>& wanted);

private:
    void LookForGoods();
    // Kept between looks so that a look allocates nothing once they have grown.
    std::vector<ResCount> wanted;
    std::vector<ResCount> wantedOnce;
    std::vector<ResItem*> wantedItems;
};

// Walks to the nearest cashier, waits there and then pays.
class State_GoToCashier final : public State {
public:
    static constexpr float CHECK_IS_AT_INTERVAL = 0.5f;
    static constexpr float WAIT_DISTANCE_THRESHOLD = 1.0f;
    static constexpr float PAY_AFTER_WAIT_DURATION = 1.0f;

    // Looks for the cashier and walks to it; `cashier` stays null when there is none.
    State_GoToCashier(CharacterBrainComponent_Customer* component, GameEvent* gameEvent, float agentRadius);

    engine::Delegate<void()> OnDone;
    float waitDistanceThresholdCalibrated;
    LocationComponent* cashier = nullptr;
    // Empty once the cashier's object is gone.
    RecordHandle<ResConverterComponent> resConverter;
    float checkIsAtCooldown = 0.0f;
    bool isAtCashier = false;
    float waitCooldown = PAY_AFTER_WAIT_DURATION;

    void OnUpdate(float deltaTime) override;

private:
    engine::Ref<engine::Transform> cashierPos;
};

// Walks home and leaves once there.
class State_GoToHome final : public State {
public:
    static constexpr float CHECK_DISTANCE_INTERVAL = 0.5f;
    static constexpr float DISTANCE_THRESHOLD = 1.0f;

    State_GoToHome(CharacterBrainComponent_Customer* component, GameEvent* gameEvent, engine::Transform* home,
                   float agentRadius)
        : State(component, gameEvent), home(home), distanceThresholdCalibrated(agentRadius + DISTANCE_THRESHOLD) {}

    engine::Ref<engine::Transform> home;
    engine::Delegate<void()> OnDone;
    float checkDistanceCooldown = 0.0f;
    float distanceThresholdCalibrated;

    void OnUpdate(float deltaTime) override;
};

}  // namespace CharacterBrainState_Customer

}  // namespace game

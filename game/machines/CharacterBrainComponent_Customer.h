#pragma once
#include <memory>
#include <vector>

#include "engine/core/Transform.h"
#include "game/common/RuntimeCallback.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"
#include "game/resources/ResCount.h"

namespace game {

class LocationID;
class LocationTag;
namespace CharacterBrainState_Customer {
class State;
}

// A customer: shops at the shelves of its tag, pays at the nearest cashier and walks home.
struct CharacterBrainComponent_Customer : IComponent {
    LocationTag* locationTagShop = nullptr;
    LocationID* locationIDCashier = nullptr;
    LocationID* locationIDHome = nullptr;

    std::shared_ptr<CharacterBrainState_Customer::State> currentState;
    // Links to the entity's trader, basket, mover and animation, filled at set-up.
    // Writes over the caller's list.
    RuntimeCallback<void(std::vector<ResCount>&)> GetRemainingRequestItems;
    RuntimeCallback<std::vector<ResCount>()> GetCurrentItems;
    RuntimeCallback<bool()> IsCurrentItemAboveZero;
    RuntimeCallback<void()> OnPlayCarryAnimation;
    RuntimeCallback<void(engine::Transform*)> OnMoveTo;
    RuntimeCallback<void()> OnStopState;
};

class CharacterBrainComponentGroup_Customer
    : public ComponentGroup1<CharacterBrainComponentGroup_Customer, CharacterBrainComponent_Customer> {};

}  // namespace game

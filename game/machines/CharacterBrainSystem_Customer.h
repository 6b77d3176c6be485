/*
 * Declares the system that moves customers from one behaviour state to the next; SetupEvents
 * fetches the chunk of customer records that OnUpdate then walks.
 */
#pragma once
#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"

namespace game {

class ComponentChunk;
class ComponentGroup;
struct CharacterBrainComponent_Customer;
namespace CharacterBrainState_Customer {
// Used only through a pointer here, so the state definitions stay out of this header.
class State_GoToCashier;
}

// Customers: shopping at the shelves, paying at the cashier, going home and leaving play.
class CharacterBrainSystem_Customer : public AGameSystem, public IUpdateSystem {
public:
    static constexpr float SHOPPING_INITIAL_DELAY = 2.0f;

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    void OnSetupComponent(ComponentGroup* group);
    void OnShoppingDone(CharacterBrainComponent_Customer* c);
    void OnCashierDone(CharacterBrainComponent_Customer* c, CharacterBrainState_Customer::State_GoToCashier* state);
    void GoHome(CharacterBrainComponent_Customer* c);
    void StopState(CharacterBrainComponent_Customer* c);
    static float AgentRadius(const CharacterBrainComponent_Customer* c);

    // Null until SetupEvents has run, so OnUpdate must come after it.
    ComponentChunk* chunk = nullptr;
};

}  // namespace game

#pragma once
#include <cstdint>
#include <map>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/dormant/RecordEvent.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/IComponent.h"
#include "game/framework/RecordHandle.h"

namespace game {

struct StaminaBarComponent;

// The stamina of an entity, changed only through the stamina commands; its set-up fills it to
// the maximum. Its system is never created, so nothing changes `currentStamina` while the game
// runs: an entity that carries this record moves only if it is authored with stamina above 0.
// Hazard: `currentStamina` defaults to 0 and the move system stops any entity that carries the
// record, so without its system this record freezes its entity. The shipped content carries none
// (a content test holds that); do not author one until its system runs.
struct StaminaComponent : IComponent {
    std::int32_t baseMaxStamina = 100;
    // Show the bar from set-up even at full stamina.
    bool isInitiallyShowStaminaBar = false;
    // The stamina screen's default when unset.
    engine::Ref<EntityComponent> staminaBarPrefab;
    // Where the bar floats; without it no bar is shown.
    engine::Ref<engine::Transform> staminaBarPos;

    std::int32_t currentStamina = 0;
    // The key the next maximum increment gets.
    std::int32_t currentMaxStaminaIncrementKeyCount = 0;
    std::map<std::int32_t, std::int32_t> maxStaminaIncrements;
    std::int32_t currentMaxStamina = 0;
    // The bar while one is shown.
    RecordHandle<StaminaBarComponent> staminaBar;
    RecordEvent<void()> OnStaminaChanged;

    void ResetRuntimeData() {
        currentMaxStamina = baseMaxStamina;
        currentStamina = baseMaxStamina;
        currentMaxStaminaIncrementKeyCount = 0;
        maxStaminaIncrements.clear();
        staminaBar = {};
        OnStaminaChanged = nullptr;
    }
};

}  // namespace game

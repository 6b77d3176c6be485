/*
 * Keeps each entity's stamina and maximum, and tells the bar and the listeners about changes.
 * Set-up fills the stamina and attaches the reactions to running out; the increase and reduce
 * commands change the value, refresh the bar and then raise OnStaminaChanged. Maximum increments
 * are stored under keys, and the maximum is summed afresh from them whenever one is added or
 * removed.
 */
#include "game/dormant/StaminaSystem.h"

#include "game/dormant/StaminaBarComponent.h"
#include "game/dormant/StaminaComponent.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/world/player/PlayerAnimationComponent.h"
#include "game/world/player/PlayerComponent.h"

namespace game {

void StaminaSystem::SetupEvents() {
    Connect(gameEvent->OnSetupEntity, engine::Bind<&StaminaSystem::OnSetupEntity>(this));
    Connect(gameEvent->OnIncreaseStamina, engine::Bind<&StaminaSystem::IncreaseStamina>(this));
    Connect(gameEvent->OnReduceStamina, engine::Bind<&StaminaSystem::ReduceStamina>(this));
    Connect(gameEvent->OnSetMaxStaminaIncrement, engine::Bind<&StaminaSystem::SetMaxStaminaIncrement>(this));
    Connect(gameEvent->OnRemoveMaxStaminaIncrement, engine::Bind<&StaminaSystem::RemoveMaxStaminaIncrement>(this));
}

void StaminaSystem::OnSetupEntity(Entity* entity) {
    StaminaComponent* s = nullptr;
    if (!entity->TryGetComponent(s)) return;
    // The reset empties OnStaminaChanged, so it has to come before the handlers are added; it also
    // keeps a second set-up from doubling them.
    s->ResetRuntimeData();
    GameEvent* bus = gameEvent;
    if (entity->HasComponent<PlayerComponent>()) {
        s->OnStaminaChanged += [bus, s] {
            // Runs on any change that ends at 0 or below, not only on the one that crosses 0.
            if (s->currentStamina <= 0 && bus->OnShowResultsUI) bus->OnShowResultsUI();
        };
    }
    if (PlayerAnimationComponent* animation = nullptr; entity->TryGetComponent(animation)) {
        s->OnStaminaChanged += [bus, s, animation] {
            if (s->currentStamina <= 0 && bus->OnPlayerAnimationDead) bus->OnPlayerAnimationDead(animation);
        };
    }
    if (s->isInitiallyShowStaminaBar) ShowBar(s);
}

void StaminaSystem::ShowBar(StaminaComponent* s) {
    if (!s->staminaBarPos) return;
    StaminaBarComponent* bar = s->staminaBar.get();
    // A bar still held by the handle is reused, and a new one is spawned only when there is none.
    if (!bar) {
        if (!gameEvent->OnSpawnStaminaBar) return;
        bar = gameEvent->OnSpawnStaminaBar(s->staminaBarPrefab.get(), s->staminaBarPos.get());
        if (!bar) return;
        s->staminaBar = RecordHandle<StaminaBarComponent>(bar);
    }
    if (gameEvent->OnUpdateStaminaBar)
        gameEvent->OnUpdateStaminaBar(bar, static_cast<float>(s->currentStamina) / static_cast<float>(s->currentMaxStamina));
}

void StaminaSystem::ShowOrHideBar(StaminaComponent* s) {
    // The bar is kept only below the maximum, so one shown at full stamina from set-up goes at the
    // first change that leaves stamina full.
    if (s->currentStamina < s->currentMaxStamina) {
        ShowBar(s);
        return;
    }
    StaminaBarComponent* bar = s->staminaBar.get();
    // The handle is dropped before the remove command runs, so the record no longer refers to a
    // bar being taken away.
    s->staminaBar = {};
    if (bar && gameEvent->OnRemoveStaminaBar) gameEvent->OnRemoveStaminaBar(bar);
}

// An increase is not capped at the maximum: the bar goes once stamina reaches it.
void StaminaSystem::IncreaseStamina(StaminaComponent* s, int amount) {
    // With a maximum of 100, adding 30 to 90 gives 120, and further increases are ignored until
    // stamina is below 100 again.
    if (s->currentStamina >= s->currentMaxStamina) return;
    s->currentStamina += amount;
    ShowOrHideBar(s);
    if (s->OnStaminaChanged) s->OnStaminaChanged();
}

// Stamina can go below 0; once at or below 0 further reductions are ignored.
void StaminaSystem::ReduceStamina(StaminaComponent* s, int amount) {
    // Taking 25 from 10 leaves -15; the next reduction stops here and raises no event.
    if (s->currentStamina <= 0) return;
    s->currentStamina -= amount;
    ShowOrHideBar(s);
    if (s->OnStaminaChanged) s->OnStaminaChanged();
}

// Sums from the base each time, so removing an increment leaves no remainder: a base of 100 with
// 20 and 30 gives 150. It also refills the stamina to the new maximum.
void StaminaSystem::RecomputeMax(StaminaComponent* s) {
    int max = s->baseMaxStamina;
    for (const auto& [key, increment] : s->maxStaminaIncrements) max += increment;
    s->currentMaxStamina = max;
    s->currentStamina = max;
}

// Every call adds an entry under a new key; a caller replacing its value removes its old key.
int StaminaSystem::SetMaxStaminaIncrement(StaminaComponent* s, int increment) {
    // Keys count up from 0 and are not reused after a removal, so an old key cannot hit a newer
    // entry until set-up restarts the count.
    const int key = s->currentMaxStaminaIncrementKeyCount++;
    s->maxStaminaIncrements[key] = increment;
    RecomputeMax(s);
    return key;
}

void StaminaSystem::RemoveMaxStaminaIncrement(StaminaComponent* s, int key) {
    // Erasing an unknown key changes nothing in the map, but the call below still refills the
    // stamina.
    s->maxStaminaIncrements.erase(key);
    RecomputeMax(s);
}

}  // namespace game

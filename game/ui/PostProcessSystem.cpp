/*
 * Binds the one post-processing record and drives its volume. Two events choose between the
 * in-game and interface states, and OnUpdate advances the blend of the chosen one. The quality
 * event works apart from the states, switching effects in the volume's own profile.
 */
#include "game/ui/PostProcessSystem.h"

#include <memory>

#include "engine/render/PostProcessProfile.h"
#include "engine/render/Volume.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/ui/PostProcessComponent.h"

namespace game {

void PostProcessSystem::SetupEvents() {
    Connect(gameEvent->OnSetupEntity, engine::Bind<&PostProcessSystem::OnSetupEntity>(this));
    Assign(gameEvent->OnPostProcessToQuality, engine::Bind<&PostProcessSystem::OnPostProcessToQuality>(this));
    Connect(gameEvent->OnPostProcessToInGameState, engine::Bind<&PostProcessSystem::OnPostProcessToInGameState>(this));
    Connect(gameEvent->OnPostProcessToInUIState, engine::Bind<&PostProcessSystem::OnPostProcessToInUIState>(this));
}

void PostProcessSystem::OnSetupEntity(Entity* entity) {
    PostProcessComponent* record = nullptr;
    if (!entity->TryGetComponent(record)) return;
    postProcessComponent = record;
    // From here on the first record found stays bound, and later entities are ignored.
    Disconnect(gameEvent->OnSetupEntity);
    record->currentState.reset();
    record->inGameState.reset();
    record->uiState.reset();
    record->inGameState = std::make_shared<State>(record->inGameProfile);
    record->uiState = std::make_shared<State>(record->uiProfile);
    record->currentState = record->inGameState;
    // The in-game state also goes through a switch at setup, so its filter is blended in from the
    // volume's present colour.
    SwitchTo(record->inGameState.get());
}

void PostProcessSystem::SwitchTo(State* state) {
    PostProcessComponent* r = postProcessComponent;
    if (!r || !state) return;
    // Turns the raw pointer back into the shared one that owns it, so currentState shares
    // ownership; a pointer other than the interface state's selects the in-game state.
    r->currentState = state == r->uiState.get() ? r->uiState : r->inGameState;
    // Runs on every switch, even to the state already current, and so restarts the blend. Without
    // a volume the state is still recorded but no blend begins.
    if (engine::Volume* volume = r->volume.get()) state->Init(*volume);
}

void PostProcessSystem::OnPostProcessToInGameState() {
    if (postProcessComponent) SwitchTo(postProcessComponent->inGameState.get());
}

void PostProcessSystem::OnPostProcessToInUIState() {
    if (postProcessComponent) SwitchTo(postProcessComponent->uiState.get());
}

void PostProcessSystem::OnUpdate(float deltaTime) {
    PostProcessComponent* r = postProcessComponent;
    // The state points into the volume's run-time profile: nothing to blend once it is gone.
    if (!r || !r->currentState || !r->volume) return;
    r->currentState->Update(deltaTime);
}

void PostProcessSystem::OnPostProcessToQuality(QualityControllerComponent::Quality quality) {
    PostProcessComponent* r = postProcessComponent;
    engine::Volume* volume = r ? r->volume.get() : nullptr;
    if (!volume) return;
    const bool on = quality != QualityControllerComponent::Quality::Low;
    engine::PostProcessProfile& profile = volume->profile();
    // An effect that the profile does not contain is passed over. Only the active flag changes, so
    // the settings of each effect survive a spell at Low.
    for (const char* effect : {"AmbientOcclusion", "Bloom", "DepthOfField"})
        if (engine::PostProcessEffect* settings = profile.TryGetSettings(effect)) settings->active = on;
}

}  // namespace game

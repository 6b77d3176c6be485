#include "game/progression/ProgressSystem.h"

#include <cmath>

#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/progression/ProgressComponent.h"

namespace game {

void ProgressSystem::SetupEvents() {
    Connect(gameEvent->OnSetupEntity, engine::Bind<&ProgressSystem::OnSetupEntity>(this));
    Connect(gameEvent->OnIncreaseProgress, engine::Bind<&ProgressSystem::Increase>(this));
}

void ProgressSystem::Load(SaveData& saveData) {
    progressData_ = &saveData.GetCurrentMapGroupData().Progress();
    tutorialData_ = &saveData.Tutorial();
}

void ProgressSystem::Save(SaveData& /*saveData*/) {
    if (component && progressData_) progressData_->Set(component->currentProgress);
}

void ProgressSystem::OnSetupEntity(Entity* entity) {
    ProgressComponent* record = nullptr;
    if (!entity->TryGetComponent(record)) return;
    component = record;
    Disconnect(gameEvent->OnSetupEntity);
    component->ResetRuntimeData();
    for (auto& feature : component->features)
        if (feature) feature->Initialize(component, gameEvent, entityManager);
    const int saved = progressData_ ? progressData_->CurrentProgress() : 0;
    component->currentProgress = saved;
    component->lastByteBrewEventProgress = saved;
}

void ProgressSystem::StartGame() {
    if (!component) return;
    CalculateRuntimeData();
    TryShowProgressUI();
    // A group saved at its maximum was saved between its clear and the move to the next group;
    // nothing would raise the clear again. The map manager knows that the clear was counted.
    if (component->currentProgress >= component->currentMaxProgress && gameEvent->OnClearCurrentMapGroup)
        gameEvent->OnClearCurrentMapGroup();
}

void ProgressSystem::CalculateRuntimeData() {
    if (gameEvent->GetCurrentMapMaxProgress) {
        const int mapMax = gameEvent->GetCurrentMapMaxProgress();
        // Maps above the floor are rounded down to a multiple of 50.
        component->currentMaxProgress = mapMax <= ProgressComponent::MIN_DEFAULT_MAX_PROGRESS
                                            ? ProgressComponent::MIN_DEFAULT_MAX_PROGRESS
                                            : mapMax / 50 * 50;
    }
    // Halves go to the even neighbour (the default rounding mode).
    component->byteBrewEventEveryThreshold = static_cast<int>(std::nearbyint(
        static_cast<float>(component->currentMaxProgress) * ProgressComponent::BYTEBREW_EVENT_EVERY_THRESHOLD));
}

void ProgressSystem::TryShowProgressUI() {
    const float ratio =
        static_cast<float>(component->currentProgress) / static_cast<float>(component->currentMaxProgress);
    if (ratio <= ProgressComponent::MIN_PROGRESS_TO_SHOW_UI) {
        gameEvent->OnHideProgressUIInstantly();
        return;
    }
    if (!component->hasShownProgressUI) {
        if (tutorialData_) tutorialData_->AddTutorial(SaveData::OneTimeTutorialFixedID::HasShownProgressUIOnce);
        component->hasShownProgressUI = true;
        gameEvent->OnShowProgressUI();
    }
    gameEvent->OnUpdateProgressUI(component->currentProgress, component->currentMaxProgress);
}

void ProgressSystem::Increase(int increment) {
    if (!component) return;
    component->currentProgress += increment;
    // Every increase that ends at or above the maximum clears again; the map manager acts on the
    // first one only.
    if (component->currentProgress >= component->currentMaxProgress) {
        for (auto& feature : component->features)
            if (feature) feature->OnCleared();
        gameEvent->OnClearCurrentMapGroup();
    }
    TryShowProgressUI();
    HandleByteBrewEvent();
    gameEvent->OnStartSaleByTriggerID(SaleTriggerConditions::SaleTriggerID::SpeedDrinkOneHour);
}

void ProgressSystem::HandleByteBrewEvent() {
    // One report per increase, however many steps it spans.
    if (component->currentProgress - component->lastByteBrewEventProgress < component->byteBrewEventEveryThreshold)
        return;
    const float percent =
        static_cast<float>(component->currentProgress) / static_cast<float>(component->currentMaxProgress) * 100.0f;
    gameEvent->OnByteBrew_Event_Progress(static_cast<int>(std::nearbyint(percent)));
    component->lastByteBrewEventProgress = component->currentProgress;
}

}  // namespace game

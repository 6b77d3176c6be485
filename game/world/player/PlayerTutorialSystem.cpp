/*
 * Runs the swipe hint from set-up to the first counted swipe. Load supplies the saved flags,
 * OnSetupEntity picks the record and copies its flag, and StartGame either hides the hint or
 * schedules it. SetHasSwipedToMove ends the hint and records the flag.
 */
#include "game/world/player/PlayerTutorialSystem.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "game/framework/Entity.h"
#include "game/framework/EventInvokerSystem.h"
#include "game/framework/GameEvent.h"
#include "game/world/player/PlayerTutorialComponent.h"

namespace game {

namespace {

constexpr auto kSwipeFlag = SaveData::OneTimeTutorialFixedID::HasSwipedToMove;

}  // namespace

void PlayerTutorialSystem::SetupEvents() {
    Connect(gameEvent->OnSetupEntity, engine::Bind<&PlayerTutorialSystem::OnSetupEntity>(this));
    Connect(gameEvent->OnTutorial_SetHasSwipedToMove, engine::Bind<&PlayerTutorialSystem::SetHasSwipedToMove>(this));
}

void PlayerTutorialSystem::Load(SaveData& saveData) { tutorialSaveData = &saveData.Tutorial(); }

void PlayerTutorialSystem::OnSetupEntity(Entity* entity) {
    PlayerTutorialComponent* tutorial = nullptr;
    if (!entity->TryGetComponent(tutorial)) return;
    component = tutorial;
    component->ResetRuntimeData();
    LoadToComponent();
    // The first entity with a tutorial record is the one used; later set-ups are no longer heard.
    Disconnect(gameEvent->OnSetupEntity);
}

void PlayerTutorialSystem::LoadToComponent() {
    // Load has to come before the set-up for a saved flag to be seen; otherwise the reset value,
    // false, stays.
    if (!component || !tutorialSaveData) return;
    component->hasSwipedToMove = tutorialSaveData->HasTutorial(kSwipeFlag);
}

void PlayerTutorialSystem::StartGame() {
    if (!component) return;
    if (component->hasSwipedToMove) {
        if (SwipeToMoveCanvas* hint = component->swipeToMoveCanvas.get()) hint->gameObject().SetActive(false);
        return;
    }
    if (!gameEvent->OnDelayInvoke) return;
    gameEvent->OnDelayInvoke(std::make_shared<EventInvokerSystem::DelayedEvent>(
        component->delaySwipeToMoveCanvas, engine::Bind<&PlayerTutorialSystem::ShowSwipeToMoveCanvas>(this)));
}

void PlayerTutorialSystem::ShowSwipeToMoveCanvas() {
    // Tested again because the state may have changed during the delay.
    if (!component || component->hasSwipedToMove) return;
    if (SwipeToMoveCanvas* hint = component->swipeToMoveCanvas.get()) hint->gameObject().SetActive(true);
}

void PlayerTutorialSystem::SetHasSwipedToMove() {
    if (!component || component->hasSwipedToMove) return;
    SwipeToMoveCanvas* hint = component->swipeToMoveCanvas.get();
    // A swipe counts only while the hint is visible in the hierarchy, so moving during the delay
    // does not cancel it.
    if (!hint || !hint->gameObject().activeInHierarchy()) return;
    component->hasSwipedToMove = true;
    hint->HideUI();
    if (tutorialSaveData) tutorialSaveData->AddTutorial(kSwipeFlag);
}

}  // namespace game

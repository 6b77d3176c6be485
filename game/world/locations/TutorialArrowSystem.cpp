/*
 * Passes the guide events on to the scene's TutorialArrow and GoHereArrow and uses one location as
 * a movable tutorial icon. OnSetupEntity adopts the record, StartGame then looks up the location
 * by id, and the icon handlers do nothing until both have succeeded. The icon itself is made and
 * removed by LocationUISystem through events, so this class holds no icon state.
 */
#include "game/world/locations/TutorialArrowSystem.h"

#include "engine/core/Transform.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/world/locations/LocationComponent.h"
#include "game/world/locations/LocationID.h"
#include "game/world/locations/TutorialArrowComponent.h"

namespace game {

void TutorialArrowSystem::SetupEvents() {
    Connect(gameEvent->OnSetupEntity, engine::Bind<&TutorialArrowSystem::OnSetupEntity>(this));
    Assign(gameEvent->OnShowTutorialArrow, engine::Bind<&TutorialArrowSystem::OnShowTutorialArrow>(this));
    Assign(gameEvent->OnHideTutorialArrow, engine::Bind<&TutorialArrowSystem::OnHideTutorialArrow>(this));
    Assign(gameEvent->OnShowGoHereArrow, engine::Bind<&TutorialArrowSystem::OnShowGoHereArrow>(this));
    Assign(gameEvent->OnMoveGoHereArrow, engine::Bind<&TutorialArrowSystem::OnMoveGoHereArrow>(this));
    Assign(gameEvent->OnHideGoHereArrow, engine::Bind<&TutorialArrowSystem::OnHideGoHereArrow>(this));
    Assign(gameEvent->OnShowTutorialLocationIcon, engine::Bind<&TutorialArrowSystem::OnShowTutorialLocationIcon>(this));
    Assign(gameEvent->OnMoveTutorialLocationIcon, engine::Bind<&TutorialArrowSystem::OnMoveTutorialLocationIcon>(this));
    Assign(gameEvent->OnHideTutorialLocationIcon, engine::Bind<&TutorialArrowSystem::OnHideTutorialLocationIcon>(this));
}

void TutorialArrowSystem::OnSetupEntity(Entity* entity) {
    TutorialArrowComponent* record = nullptr;
    if (!entity->TryGetComponent(record)) return;
    component = record;
    // The record starts without a location; StartGame has to run after this to fill it in.
    component->tutorialLocationComponent = nullptr;
    Disconnect(gameEvent->OnSetupEntity);
}

void TutorialArrowSystem::StartGame() {
    // GetLocationByID is itself a callable that may be unbound, so it is tested before the call.
    if (!component || !gameEvent->GetLocationByID || !component->tutorialLocationID) return;
    component->tutorialLocationComponent = gameEvent->GetLocationByID(component->tutorialLocationID->ID());
}

void TutorialArrowSystem::OnShowTutorialArrow(engine::Transform* origin, engine::Transform* target) {
    if (!component) return;
    if (TutorialArrow* arrow = component->arrow.get()) arrow->StartAiming(origin, target, component->posOffset);
}

void TutorialArrowSystem::OnHideTutorialArrow() {
    if (!component) return;
    if (TutorialArrow* arrow = component->arrow.get()) arrow->StopAiming();
}

void TutorialArrowSystem::OnShowGoHereArrow(engine::Transform* target) {
    if (!component) return;
    if (GoHereArrow* arrow = component->goHereArrow.get()) arrow->Show(target);
}

void TutorialArrowSystem::OnMoveGoHereArrow(engine::Transform* target) {
    if (!component) return;
    if (GoHereArrow* arrow = component->goHereArrow.get()) arrow->Move(target);
}

void TutorialArrowSystem::OnHideGoHereArrow() {
    if (!component) return;
    if (GoHereArrow* arrow = component->goHereArrow.get()) arrow->Hide();
}

// True means that there is a tutorial location, not that it moved: a null target leaves it in
// place and still returns true, so OnShowTutorialLocationIcon can show the icon where the location
// already stands.
bool TutorialArrowSystem::MoveTutorialLocation(engine::Transform* target) {
    if (!component) return false;
    LocationComponent* location = component->tutorialLocationComponent;
    if (!location) return false;
    if (target && location->owner() && location->owner()->transform)
        location->owner()->transform->set_position(target->position());
    return true;
}

void TutorialArrowSystem::OnShowTutorialLocationIcon(engine::Transform* target, engine::Sprite* icon) {
    if (!MoveTutorialLocation(target)) return;
    LocationComponent* location = component->tutorialLocationComponent;
    // The override comes before the make, because LocationUISystem copies the sprite from the
    // location at that moment. If the icon is already up, the make refreshes it and lifts a forced
    // hide.
    gameEvent->OnOverrideLocationRuntimeIcon(location, icon);
    gameEvent->OnMakeLocationIcon(location);
}

// The sprite argument is ignored; a move changes the position alone.
void TutorialArrowSystem::OnMoveTutorialLocationIcon(engine::Transform* target, engine::Sprite* /*icon*/) {
    MoveTutorialLocation(target);
}

// The location stays known, so the icon can be shown again later. A hide without a shown icon
// finds no entry in LocationUISystem and changes nothing.
void TutorialArrowSystem::OnHideTutorialLocationIcon() {
    if (!component || !component->tutorialLocationComponent) return;
    gameEvent->OnDestroyLocationIcon(component->tutorialLocationComponent);
}

}  // namespace game

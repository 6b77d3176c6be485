/*
 * Answers the requests for pop-ups by taking a pooled panel, parenting it to the pop-up root and
 * sending its content on through the initialize events. Nothing is spawned until OnSetupEntity has
 * found the record that holds the canvas and templates. Plain and calm requests are dropped when
 * off screen, special ones when they come too soon, while message and success requests pass
 * neither test.
 */
#include "game/ui/PopUpUISystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/GameEvent.h"
#include "game/ui/PopUpPanelComponent.h"
#include "game/ui/PopUpUIComponent.h"

namespace game {

void PopUpUISystem::SetupEvents() {
    GameEvent& e = *gameEvent;
    Connect(e.OnSetupEntity, engine::Bind<&PopUpUISystem::OnSetupEntity>(this));
    Assign(e.OnSpawnPopUpPanel, engine::Bind<&PopUpUISystem::SpawnPopUpPanel>(this));
    Assign(e.OnSpawnPopUpPanel_Calm, engine::Bind<&PopUpUISystem::SpawnPopUpPanel_Calm>(this));
    Assign(e.OnSpawnPopUpPanel_Special, engine::Bind<&PopUpUISystem::SpawnPopUpPanel_Special>(this));
    Assign(e.OnSpawnPopUpPanel_Message, engine::Bind<&PopUpUISystem::SpawnPopUpPanel_Message>(this));
    Assign(e.OnSpawnPopUpPanel_Success, engine::Bind<&PopUpUISystem::SpawnPopUpPanel_Success>(this));
}

void PopUpUISystem::OnSetupEntity(Entity* entity) {
    PopUpUIComponent* popUps = nullptr;
    if (!entity->TryGetComponent(popUps)) return;
    component = popUps;
    // The first entity with the record is the one used; later ones are no longer looked at.
    Disconnect(gameEvent->OnSetupEntity);
    popUps->isShowing = false;
    // Whatever an editor left under the root goes; only pooled panels live there.
    engine::Transform* root = entity->transform;
    // Counting down keeps the remaining indices valid even if a child leaves the list as it is
    // destroyed.
    for (int i = root->childCount() - 1; i >= 0; --i) engine::Destroy(root->GetChild(i).gameObject());
    popUps->lastSpecialPopUpSpawnedTime = 0.0f;
    // Taken once, at setup. The division is on integers, so a width of 1081 gives 540.
    popUps->halfScreenSize = {static_cast<float>(engine::Screen::width() / 2),
                              static_cast<float>(engine::Screen::height() / 2)};
}

// Enables the canvas on the first request only, since isShowing is not cleared again after setup.
void PopUpUISystem::ShowCanvas() {
    if (component->isShowing) return;
    if (auto* canvas = component->canvas.get()) canvas->set_enabled(true);
    component->isShowing = true;
}

// With a half width of 540, x = 540 passes and 541 does not. Before the record is bound the halves
// are zero, so only the origin passes.
bool PopUpUISystem::IsInsideScreen(engine::Vector2 pos) const {
    const engine::Vector2 half = component ? component->halfScreenSize : engine::Vector2{};
    return !(pos.x > half.x || pos.y > half.y || pos.x < -half.x || pos.y < -half.y);
}

// Needs a bound component, which the callers check first. A null result means there was no
// template or the pool gave no entity. The panel is parented before OnInitializeEntity, so
// handlers of that event already find it under the root.
Entity* PopUpUISystem::Spawn(EntityComponent* prefab) {
    if (!prefab) return nullptr;
    Entity* entity = gameEvent->OnSpawnEntityFromPool(prefab);
    if (!entity) return nullptr;
    entity->transform->SetParent(component->owner()->transform, false);
    gameEvent->OnInitializeEntity(entity);
    ++spawnedCount;
    return entity;
}

void PopUpUISystem::SpawnPlain(EntityComponent* prefab, const PopUpParameter& parameter) {
    if (!component) return;
    // Comes before the screen test, so even a request that is then dropped turns the canvas on.
    ShowCanvas();
    if (!IsInsideScreen(parameter.Pos)) return;
    Entity* entity = Spawn(prefab);
    PopUpPanelComponent* panel = nullptr;
    if (entity && entity->TryGetComponent(panel)) gameEvent->OnInitializePopUpPanel(panel, parameter);
}

void PopUpUISystem::SpawnSpecial(EntityComponent* prefab, const PopUpParameter_Special& parameter) {
    Entity* entity = Spawn(prefab);
    PopUpPanelComponent_Special* panel = nullptr;
    if (entity && entity->TryGetComponent(panel)) gameEvent->OnInitializePopUpPanel_Special(panel, parameter);
}

void PopUpUISystem::SpawnPopUpPanel(PopUpParameter parameter) {
    if (component) SpawnPlain(component->panelPrefab.get(), parameter);
}

void PopUpUISystem::SpawnPopUpPanel_Calm(PopUpParameter parameter) {
    if (component) SpawnPlain(component->panelPrefab_Calm.get(), parameter);
}

void PopUpUISystem::SpawnPopUpPanel_Special(PopUpParameter_Special parameter) {
    if (!component) return;
    const float now = engine::Time::time();
    // After one shown at 5.0 s, a request at 5.05 s is dropped and one at 5.2 s passes. A dropped
    // request leaves the stored time alone, so a steady stream cannot hold the cooldown open.
    if (now < component->lastSpecialPopUpSpawnedTime + PopUpUIComponent::COOLDOWN_DURATION) return;
    ShowCanvas();
    component->lastSpecialPopUpSpawnedTime = now;
    SpawnSpecial(component->panelPrefab_Special.get(), parameter);
}

void PopUpUISystem::SpawnPopUpPanel_Message(PopUpParameter_Special parameter) {
    if (!component) return;
    ShowCanvas();
    SpawnSpecial(component->panelPrefab_Message.get(), parameter);
}

void PopUpUISystem::SpawnPopUpPanel_Success(PopUpParameter_Special parameter) {
    if (!component) return;
    ShowCanvas();
    SpawnSpecial(component->panelPrefab_Success.get(), parameter);
}

}  // namespace game

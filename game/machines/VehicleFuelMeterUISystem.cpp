/*
 * Shows a picture that depends on the fuel ratio and animates its alpha and angle. UpdateMeter
 * selects an entry and restarts the blink, OnUpdate plays it frame by frame, and Hide clears both
 * the entry and the index. They share the component found during entity setup and do nothing until
 * it exists.
 */
#include "game/machines/VehicleFuelMeterUISystem.h"

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/machines/VehicleFuelMeterUIComponent.h"

namespace game {

void VehicleFuelMeterUISystem::SetupEvents() {
    Connect(gameEvent->OnSetupEntity, engine::Bind<&VehicleFuelMeterUISystem::OnSetupEntity>(this));
    Assign(gameEvent->OnUpdateVehicleFuelMeterUI, engine::Bind<&VehicleFuelMeterUISystem::UpdateMeter>(this));
    Assign(gameEvent->OnHideVehicleFuelMeterUI, engine::Bind<&VehicleFuelMeterUISystem::Hide>(this));
}

void VehicleFuelMeterUISystem::OnSetupEntity(Entity* entity) {
    VehicleFuelMeterUIComponent* record = nullptr;
    if (!entity->TryGetComponent(record)) return;
    component = record;
    // The first entity with the component is the one used; listening stops here, so later entities
    // cannot replace it.
    Disconnect(gameEvent->OnSetupEntity);
    component->ResetRuntimeData();
    if (engine::Canvas* canvas = component->canvas.get()) canvas->set_enabled(false);
}

void VehicleFuelMeterUISystem::SetAlpha(float alpha) {
    if (engine::Image* image = component->meterImage.get()) image->color.a = alpha;
}

void VehicleFuelMeterUISystem::UpdateMeter(float ratio) {
    if (!component) return;
    VehicleFuelMeterUIComponent& c = *component;
    int index = -1;
    // Takes the first entry whose threshold is strictly below the ratio, which relies on falling
    // thresholds. With 0.5, 0.25 and 0, a ratio of 0.3 selects the second entry, and exactly 0.25
    // selects the third.
    for (std::size_t i = 0; i < c.meterSprites.size(); ++i)
        if (c.meterSprites[i].fuelRatio < ratio) {
            index = static_cast<int>(i);
            break;
        }
    // An unchanged picture must not restart its blink on each fuel update. When no threshold lies
    // below the ratio, the present picture stays.
    if (index < 0 || index == c.currentMeterSpriteIndex) return;
    const VehicleFuelMeterUIComponent::MeterSprite& entry = c.meterSprites[static_cast<std::size_t>(index)];
    if (engine::Image* image = c.meterImage.get()) image->sprite = entry.sprite;
    c.currentMeterSpriteIndex = index;
    c.blinkTime = 0.0f;
    // Points into the vector, so meterSprites must not be resized while an entry is blinking.
    c.currentBlinkingMeterSprite = &entry;
    c.isShowing = true;
    if (engine::Canvas* canvas = c.canvas.get()) canvas->set_enabled(true);
}

void VehicleFuelMeterUISystem::Hide() {
    if (!component || !component->isShowing) return;
    VehicleFuelMeterUIComponent& c = *component;
    SetAlpha(0.0f);
    c.currentBlinkingMeterSprite = nullptr;
    c.isShowing = false;
    // Forgetting the index lets the same picture appear again after hiding.
    c.currentMeterSpriteIndex = -1;
    if (engine::Canvas* canvas = c.canvas.get()) canvas->set_enabled(false);
}

void VehicleFuelMeterUISystem::OnUpdate(float deltaTime) {
    if (!component || !component->isShowing || !component->currentBlinkingMeterSprite) return;
    VehicleFuelMeterUIComponent& c = *component;
    const VehicleFuelMeterUIComponent::MeterSprite& entry = *c.currentBlinkingMeterSprite;
    // A blink without duration counts as complete, which also avoids dividing by zero.
    const float t = entry.blinkDuration > 0.0f ? c.blinkTime / entry.blinkDuration : 1.0f;
    SetAlpha(entry.blinkAlphaCurve.Evaluate(t));
    if (engine::Image* image = c.meterImage.get()) {
        engine::Vector3 angles = image->transform().localEulerAngles();
        // The angle is added to the resting one and not to the current one, so repeated blinks do
        // not make the image drift.
        angles.z = c.initialRotation + entry.rotationIncrement * entry.rotationCurve.Evaluate(t);
        image->transform().set_localEulerAngles(angles);
    }
    c.blinkTime += deltaTime;
    if (c.blinkTime <= entry.blinkDuration) return;
    if (entry.canLoop) {
        c.blinkTime = 0.0f;
        return;
    }
    // Stays enabled but invisible until the next picture change.
    SetAlpha(0.0f);
    // The index is kept, so updates in the same range do not start the blink again.
    c.currentBlinkingMeterSprite = nullptr;
}

}  // namespace game

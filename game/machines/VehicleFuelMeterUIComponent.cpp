/*
 * Clears the meter's display state and registers its serialized fields, including the nested
 * picture entries.
 */
#include "game/machines/VehicleFuelMeterUIComponent.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace game {

void VehicleFuelMeterUIComponent::ResetRuntimeData() {
    currentBlinkingMeterSprite = nullptr;
    isShowing = false;
    blinkTime = 0.0f;
    // With -1 no picture counts as current, so the next update that finds one will apply it.
    currentMeterSpriteIndex = -1;
    // The resting angle is read from the image itself, so the reset belongs before any blink has
    // turned it.
    if (engine::Image* image = meterImage.get()) initialRotation = image->transform().localEulerAngles().z;
}

ZX_REGISTER_AS(VehicleFuelMeterUIComponent::MeterSprite, "VehicleFuelMeterUIComponent.MeterSprite", ZX_NO_BASES,
               sprite, fuelRatio, canLoop, blinkDuration, blinkAlphaCurve, rotationIncrement, rotationCurve);
ZX_NON_NEGATIVE(VehicleFuelMeterUIComponent::MeterSprite, blinkDuration);
ZX_REGISTER(VehicleFuelMeterUIComponent, ZX_BASES(game::IComponent), canvas, meterImage, meterSprites);

}  // namespace game

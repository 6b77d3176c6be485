#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace engine {
class Canvas;
class Image;
class Sprite;
}  // namespace engine

namespace game {

// The screen meter that changes its picture as the driven vehicle's tank empties.
struct VehicleFuelMeterUIComponent : IComponent {
    struct MeterSprite {
        static constexpr bool zxRegisteredStruct = true;

        engine::Sprite* sprite = nullptr;
        // Shown while the ratio is above this; the list runs in falling thresholds.
        float fuelRatio = 0.0f;
        bool canLoop = false;
        // Seconds.
        float blinkDuration = 1.0f;
        engine::AnimationCurve blinkAlphaCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
        // Degrees.
        float rotationIncrement = 3.0f;
        engine::AnimationCurve rotationCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    };

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Image> meterImage;
    std::vector<MeterSprite> meterSprites;

    bool isShowing = false;
    float blinkTime = 0.0f;
    // -1 when none.
    int currentMeterSpriteIndex = -1;
    const MeterSprite* currentBlinkingMeterSprite = nullptr;
    // The image's local Z angle in degrees.
    float initialRotation = 0.0f;

    void ResetRuntimeData();
};

}  // namespace game

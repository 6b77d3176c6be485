#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Routine.h"

namespace engine {
class Image;
}

namespace game {

// Sweeps a light stripe across a product view while its object is active: after `delay` (plus up
// to `randomness`) seconds of real time the stripe moves `distance` along `moveDirection` in
// `duration` real seconds with its alpha along `opacityCurve`, rests, waits `loopInterval` seconds
// of game time, and sweeps again.
class ShopProductViewHighlightEffect : public engine::Behaviour {
public:
    ShopProductViewHighlightEffect() = default;
    ShopProductViewHighlightEffect(const ShopProductViewHighlightEffect& other)
        : engine::Behaviour(other),
          highlightImage(other.highlightImage),
          moveDirection(other.moveDirection),
          distance(other.distance),
          duration(other.duration),
          opacityCurve(other.opacityCurve),
          delay(other.delay),
          randomness(other.randomness),
          loopInterval(other.loopInterval) {}

    engine::Ref<engine::Image> highlightImage;
    engine::Vector3 moveDirection{1.0f, 0.0f, 0.0f};
    // In the image's anchored units.
    float distance = 120.0f;
    float duration = 0.75f;
    engine::AnimationCurve opacityCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float delay = 1.0f;
    float randomness = 0.0f;
    float loopInterval = 5.0f;

    engine::Color baseColor;
    engine::Vector3 restAnchoredPosition3D;
    engine::RoutineHandle highlightRoutine;
    engine::WaitForSeconds waitForLoopInterval{0.0f};

    void OnEnable() override;
    void OnDisable() override;
    // Restarts the loop from its first wait; only while active and with an image.
    void Play();
    // The stripe at sweep progress t (0..1) from the rest state.
    void ApplySweep(float t);

private:
    engine::Routine Loop();
    void StopAndRestore();
    void CaptureRest();
    void RestoreRest();
    bool hasRest_ = false;
};

}  // namespace game

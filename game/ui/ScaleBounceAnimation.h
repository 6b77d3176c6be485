#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/runtime/Routine.h"

namespace engine {
class Transform;
}

namespace game {

// Scales its target uniformly along `curve` over `duration` (grow) or back (shrink). One routine
// at a time: a new bounce replaces the running one.
class ScaleBounceAnimation : public engine::Behaviour {
public:
    ScaleBounceAnimation() = default;
    ScaleBounceAnimation(const ScaleBounceAnimation& other)
        : engine::Behaviour(other),
          target(other.target),
          isAutoStart(other.isAutoStart),
          curve(other.curve),
          delay(other.delay),
          duration(other.duration) {}

    engine::Ref<engine::Transform> target;
    bool isAutoStart = true;
    engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float delay = -1.0f;    // seconds; only values above 0 wait
    float duration = 1.5f;  // seconds

    engine::RoutineHandle corBounce;

    void Awake() override;
    void OnEnable() override;

    float TotalDuration() const { return delay > 0.0f ? duration + delay : duration; }
    void BounceWithDelay(std::function<void()> onDone = nullptr);
    void Bounce(std::function<void()> onDone = nullptr);
    void BounceReversed(std::function<void()> onDone = nullptr);
    void Maximize();
    void Minimize();
    bool IsMaximized() const;
    bool IsMinimized() const;

private:
    engine::Routine DelayedBounce(std::function<void()> onDone);
    engine::Routine Run(bool reversed, std::function<void()> onDone);
    void SetScale(float factor);
    bool IsAt(float factor) const;
};

}  // namespace game

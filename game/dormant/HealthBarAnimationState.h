/*
 * Declares the timed animations of a health bar: a base that keeps the clock and the completion
 * flag, and three final states that supply the duration, the pose at a given time and the end
 * pose. A state owns neither its component nor its curves, so both must outlive it.
 */
#pragma once
#include "engine/core/Delegate.h"
#include "engine/math/AnimationCurve.h"

namespace game {

struct HealthBarComponent;

// One running animation of a health bar. Stepping shows the curve at the current time, then
// advances it; the frame that reaches the duration applies the end pose and raises OnDone once.
class HealthBarAnimationState {
public:
    explicit HealthBarAnimationState(HealthBarComponent* component) : Component(component) {}
    HealthBarAnimationState(const HealthBarAnimationState&) = delete;
    HealthBarAnimationState& operator=(const HealthBarAnimationState&) = delete;
    virtual ~HealthBarAnimationState() = default;

    // Not owned, and dereferenced without a null test.
    HealthBarComponent* Component;
    // Elapsed seconds.
    float Time = 0.0f;
    // Optional: it is tested before being raised.
    engine::Delegate<void()> OnDone;
    bool IsDone = false;

    // Seconds. Must be above 0, because the elapsed time is divided by it.
    virtual float Duration() const = 0;
    void OnUpdate(float deltaTime);

protected:
    // Receives t from 0 to 1, already divided by the duration.
    virtual void Step(float t) = 0;
    virtual void End() = 0;
};

// Grows the fill from nothing; its end pose is full scale whatever the curve's last value.
class AnimationState_Show final : public HealthBarAnimationState {
public:
    AnimationState_Show(HealthBarComponent* component, const engine::AnimationCurve& scaleCurve);
    // Kept by reference, so a temporary passed to the constructor would dangle.
    const engine::AnimationCurve& ScaleCurve;
    float Duration() const override { return 0.15f; }

private:
    void Step(float t) override;
    void End() override;
};

// Shrinks the fill by playing its curve in reverse. The constructor leaves the scale alone, so the
// bar stays as it is until the first update.
class AnimationState_Hide final : public HealthBarAnimationState {
public:
    AnimationState_Hide(HealthBarComponent* component, const engine::AnimationCurve& scaleCurve)
        : HealthBarAnimationState(component), ScaleCurve(scaleCurve) {}
    const engine::AnimationCurve& ScaleCurve;
    float Duration() const override { return 0.15f; }

private:
    void Step(float t) override;
    void End() override;
};

// Scales and spins koParent, leaving the fill untouched.
class AnimationState_KO final : public HealthBarAnimationState {
public:
    AnimationState_KO(HealthBarComponent* component, const engine::AnimationCurve& scaleCurve,
                      const engine::AnimationCurve& rotationCurve);
    const engine::AnimationCurve& ScaleCurve;
    const engine::AnimationCurve& RotationCurve;
    float Duration() const override { return 1.33f; }

private:
    void Step(float t) override;
    // No end pose is set: the one from the last step stays until a further update samples the
    // curves at 1.
    void End() override {}
};

}  // namespace game

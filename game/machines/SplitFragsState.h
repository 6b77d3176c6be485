#pragma once
#include "engine/core/Delegate.h"
#include "engine/math/AnimationCurve.h"

namespace game {

struct SplitFragsComponent;

// The phases of a fragments entity, advanced once per frame by the fragments system.
namespace SplitFragsState {

class State {
public:
    State(SplitFragsComponent* component, float duration) : Component(component), Duration(duration) {}
    virtual ~State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    SplitFragsComponent* Component;
    // Seconds.
    float Duration;
    float Time = 0.0f;

    virtual void OnUpdate(float deltaTime) = 0;
};

// The pieces fly apart, pushed once per frame while the pushing time is below forceDuration.
class State_Split final : public State {
public:
    // Makes every piece's body dynamic and enables its collider.
    State_Split(SplitFragsComponent* component, float duration);

    engine::Delegate<void()> OnDone;
    bool IsDone = false;
    float forceTime = 0.0f;

    void OnUpdate(float deltaTime) override;
    void AddForceToParts();
};

// The showing pieces, stilled and kinematic, scale by the curve over the progress.
class State_Shrink final : public State {
public:
    State_Shrink(SplitFragsComponent* component, float duration, engine::AnimationCurve curve);

    engine::AnimationCurve ScaleCurve;
    engine::Delegate<void()> OnDone;
    bool IsDone = false;

    void OnUpdate(float deltaTime) override;
};

}  // namespace SplitFragsState

}  // namespace game

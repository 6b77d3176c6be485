#pragma once
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Routine.h"

namespace engine {
class Behaviour;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// The timed routines that move one flying icon copy: a burst out into a fan, then the flight to
// the target. They stop by themselves when the copy's object is gone.
class FlyingIconAnimations {
public:
    // The whole flight of one copy over `duration` seconds: the burst in the first half, the move
    // to the target in the second (after a tenth of a second more); the copy is destroyed at the end.
    static engine::Routine PlayFlyingAnimations(engine::Behaviour& runner, engine::Ref<engine::GameObject> copy,
                                                engine::Vector3 start, float radius, int index, float duration,
                                                engine::Ref<engine::Transform> target);
    static engine::Routine PlayAnimationGetsBigInRadius(engine::Ref<engine::GameObject> copy, float radius, int index,
                                                        float length);
    static engine::Routine PlayAnimationFlyToTarget(engine::Ref<engine::GameObject> copy,
                                                    engine::Ref<engine::Transform> target, float delay, float length);
    // Holds near startValue for the first half, then falls to endValue.
    static engine::AnimationCurve CreateHalfEaseOut(float startTime, float startValue, float endTime, float endValue);
    // (cos, sin) of the angle in degrees.
    static engine::Vector2 GetVectorFromDegrees(float degrees);
};

}  // namespace game

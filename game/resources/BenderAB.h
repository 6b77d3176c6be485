#pragma once
#include <optional>

#include "engine/runtime/Routine.h"
#include "game/resources/Bender.h"

namespace game {

// Moves the bend towards shape A or B over time. Each routine runs at most once until stopped:
// its handle stays held after it ends.
class BenderAB : public Bender {
public:
    // Seconds.
    float bendToADuration = 0.3f;
    engine::AnimationCurve bendToAElastic;
    float bendToBDuration = 0.6f;
    engine::AnimationCurve bendToBElastic;

    void SetBendForceToA();
    void SetBendForceToB();
    void StopBendForceToA();
    void StopBendForceToB();

private:
    // The curve is copied so that its first key can start from the current bend.
    engine::Routine BendTo(float duration, engine::AnimationCurve curve);

    std::optional<engine::RoutineHandle> corBendToA;
    std::optional<engine::RoutineHandle> corBendToB;
};

}  // namespace game

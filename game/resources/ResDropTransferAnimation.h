#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace game {

// The flight of a model from the player into a machine or pile. Its owner keeps it in a list,
// calls Update every frame and drops it once Time is past Duration. A model destroyed on the way
// is no longer moved, and the flight still ends on time, so what waits for the landing happens.
struct ResDropTransferAnimation {
    class ParabolaAnimation {
    public:
        // Degrees per second about the model's own x axis; y and z turn at 40 and 20.
        static constexpr float ROTATE_SPEED = 200.0f;
        // Degrees either way of each starting angle.
        static constexpr float INITIAL_ROTATION_RANGE = 33.0f;

        // Called once at the end with the model, or with null when the model was destroyed.
        using Finished = std::function<void(engine::Transform* model)>;

        // Seconds; a negative delay means none. The curves are read where they are, not copied:
        // they belong to the owner's record or to a data asset and outlive the flight.
        ParabolaAnimation(engine::Transform& model, engine::Vector3 endPos, float duration,
                          const engine::AnimationCurve& posCurve, const engine::AnimationCurve& posCurveExtraY,
                          const engine::AnimationCurve& scaleCurve, Finished onFinished, float delay);

        engine::Ref<engine::Transform> ResDropModel;
        engine::Vector3 EndPos;
        float Duration;
        const engine::AnimationCurve* PosCurve;
        const engine::AnimationCurve* PosCurveExtraY;
        const engine::AnimationCurve* ScaleCurve;
        Finished OnFinished;
        engine::Vector3 StartPos;
        float Delay;
        float Time = 0;

        void Update(float deltaTime);
        bool IsFinished() const { return Time > Duration; }
    };
};

}  // namespace game

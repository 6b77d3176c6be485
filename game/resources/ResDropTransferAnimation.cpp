/*
 * Carries a model from its start to a fixed end point, with height added from a curve, while
 * scaling and spinning it. The constructor takes the start position and tilts the model at once,
 * even when a delay follows.
 */
#include "game/resources/ResDropTransferAnimation.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"

namespace game {

using PA = ResDropTransferAnimation::ParabolaAnimation;

PA::ParabolaAnimation(engine::Transform& model, engine::Vector3 endPos, float duration,
                      const engine::AnimationCurve& posCurve, const engine::AnimationCurve& posCurveExtraY,
                      const engine::AnimationCurve& scaleCurve, Finished onFinished, float delay)
    : ResDropModel(&model),
      EndPos(endPos),
      Duration(duration),
      PosCurve(&posCurve),
      PosCurveExtraY(&posCurveExtraY),
      ScaleCurve(&scaleCurve),
      OnFinished(std::move(onFinished)),
      StartPos(model.position()),
      Delay(delay) {
    const float x = engine::Random::Range(-INITIAL_ROTATION_RANGE, INITIAL_ROTATION_RANGE);
    const float y = engine::Random::Range(-INITIAL_ROTATION_RANGE, INITIAL_ROTATION_RANGE);
    const float z = engine::Random::Range(-INITIAL_ROTATION_RANGE, INITIAL_ROTATION_RANGE);
    model.set_rotation(engine::Quaternion::Euler(x, y, z));
}

void PA::Update(float deltaTime) {
    // The step that uses up the delay moves nothing: with 0.05 s left and a step of 0.1 s, Time
    // stays 0 until the next call.
    if (Delay > 0) {
        Delay -= deltaTime;
        return;
    }
    // Keeps OnFinished to a single call if the owner updates a finished flight again.
    if (Time > Duration) return;
    Time += deltaTime;
    const float t = Time / Duration;
    engine::Transform* model = ResDropModel.get();
    if (model) {
        model->set_localScale(engine::Vector3::one() * ScaleCurve->Evaluate(t));
        // Progress is clamped, so an overshooting curve cannot pass EndPos; the extra height is
        // not.
        model->set_position(StartPos + (EndPos - StartPos) * engine::Mathf::Clamp01(PosCurve->Evaluate(t)) +
                            engine::Vector3(0, PosCurveExtraY->Evaluate(t), 0));
        model->Rotate(engine::Vector3(ROTATE_SPEED * deltaTime, 40.0f * deltaTime, 20.0f * deltaTime));
    }
    if (Time > Duration && OnFinished) OnFinished(model);
}

}  // namespace game

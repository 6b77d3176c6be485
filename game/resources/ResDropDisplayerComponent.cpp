/*
 * Moves and grows the models of a stack over time, one step per call. A position move waits out
 * its delay, then blends from the start position held since construction to a slot that may itself
 * be moving, and reports its arrival through a callback. The combined move runs that same step and
 * uses the progress it returns to set the scale. The scale move stands alone and only raises its
 * done flag.
 */
#include "game/resources/ResDropDisplayerComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Transform.h"
#include "game/framework/Entity.h"

namespace game {

// The entity and its records live as long as the scene object that holds them.
ResDropDisplayerComponent::ModelDisplay::ModelDisplay(ResItem* item, Entity* model)
    : ResItem_(item), model_(model), holder_(model->sceneObject) {}

using A = ResDropDisplayerAnimation;

// The start is read here, so the model must be put at its source before the move is created.
A::Animation::Animation(engine::Transform* transform, engine::Vector3 endPos, float duration)
    : Transform(transform), StartPos(transform->position()), endPos(endPos), duration(duration) {}

A::Animation_Pos::Animation_Pos(engine::Transform* transform, engine::Transform* endPosTransform, float duration,
                                float delay, engine::AnimationCurve curvePos, engine::AnimationCurve curvePosExtraY)
    : Animation(transform, endPosTransform->position(), duration),
      EndPosTransform(endPosTransform),
      Delay(delay),
      CurvePos(std::move(curvePos)),
      CurvePosExtraY(std::move(curvePosExtraY)) {}

engine::Vector3 A::Animation_Pos::EndPos() const {
    const engine::Transform* target = EndPosTransform.get();
    return target ? target->position() : endPos;
}

float A::Animation_Pos::Advance(float deltaTime) {
    // With no delay, a duration of 0.5 and steps of 0.2, Time goes 0.2, 0.4, 0.5 and the fourth
    // call ends the move. With a duration of 0 the first call ends it, before the delay is looked
    // at.
    if (!IsDone && Time >= Duration()) {
        IsDone = true;
        if (OnDone) OnDone();
        return -1.0f;
    }
    if (IsDone) return -1.0f;
    // A step spent on the delay moves nothing and its surplus is lost: a delay of 0.01 takes one
    // whole step of 0.02.
    if (delayTime < Delay) {
        delayTime += deltaTime;
        return -1.0f;
    }
    Time = std::min(Time + deltaTime, Duration());
    const float t = Duration() > 0 ? Time / Duration() : 1.0f;
    const engine::Vector3 end = EndPos();
    endPos = end;
    engine::Transform* moved = Transform.get();
    if (!moved) return t;
    moved->set_position(StartPos + (end - StartPos) * CurvePos.Evaluate(t) +
                        engine::Vector3(0, CurvePosExtraY.Evaluate(t), 0));
    // The turn starts from the current rotation, not the initial one, so it compounds over the
    // steps: progress 0.5 covers half the angle, a following 1 all the rest.
    if (const engine::Transform* target = EndPosTransform.get())
        moved->set_rotation(engine::Quaternion::Lerp(moved->rotation(), target->rotation(), t));
    return t;
}

void A::Animation_Pos::OnUpdate(float deltaTime) { Advance(deltaTime); }

A::Animation_Scale::Animation_Scale(engine::Transform* transform, float duration, float delay,
                                    engine::AnimationCurve curveScale)
    : Animation(transform, engine::Vector3::zero(), duration), Delay(delay), CurveScale(std::move(curveScale)) {}

// The model already sits in its slot while it grows, so the end needs no callback.
void A::Animation_Scale::OnUpdate(float deltaTime) {
    if (Time >= Duration()) {
        IsDone = true;
        return;
    }
    if (delayTime < Delay) {
        delayTime += deltaTime;
        return;
    }
    Time += deltaTime;
    if (engine::Transform* grown = Transform.get())
        grown->set_localScale(engine::Vector3::one() * CurveScale.Evaluate(Duration() > 0 ? Time / Duration() : 1.0f));
}

A::Animation_PosAndScale::Animation_PosAndScale(engine::Transform* transform, engine::Transform* endPosTransform,
                                                float duration, float delay, engine::AnimationCurve curvePos,
                                                engine::AnimationCurve curvePosExtraY, engine::AnimationCurve curveScale)
    : Animation_Pos(transform, endPosTransform, duration, delay, std::move(curvePos), std::move(curvePosExtraY)),
      CurveScale(std::move(curveScale)) {}

void A::Animation_PosAndScale::OnUpdate(float deltaTime) {
    const float t = Advance(deltaTime);
    // Negative means waiting or finished, so the scale set before the move stays until the delay
    // has passed.
    if (t < 0) return;
    if (engine::Transform* moved = Transform.get()) moved->set_localScale(engine::Vector3::one() * CurveScale.Evaluate(t));
}

ResDropDisplayerParameters::AddParameters_PosAndScaleAnimated::AddParameters_PosAndScaleAnimated(
    ResItem* item, int count, const ResDropDisplayerComponent& displayer)
    : AddParameters(item, count),
      Delay(displayer.defaultScaleAnimationDelay),
      CurveDuration(displayer.defaultScaleAnimationDuration),
      CurveScale(displayer.defaultScaleAnimationCurve) {}

ZX_REGISTER(ResDropDisplayerComponent, ZX_BASES(game::IComponent), slotter, slotterTargetPos, defaultRemoveAnimation,
            defaultPosAnimationDuration, defaultPosDelayPerItem, defaultPosAnimationCurve,
            defaultPosAnimationCurveExtraY, defaultScaleAnimationDelay, defaultScaleAnimationDuration,
            defaultScaleAnimationCurve);
ZX_NON_NEGATIVE(ResDropDisplayerComponent, defaultPosAnimationDuration, defaultPosDelayPerItem, defaultScaleAnimationDelay, defaultScaleAnimationDuration);

}  // namespace game

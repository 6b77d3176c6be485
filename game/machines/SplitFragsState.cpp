/*
 * Runs the two phases of a fragments entity: physics throws the pieces outward, then they are
 * frozen and scaled along a curve. Each constructor switches bodies and colliders over to its
 * phase, and OnUpdate advances Time up to Duration and calls OnDone once. A handler may replace
 * the component's currentState, so the caller must keep the state alive until OnUpdate returns.
 */
#include "game/machines/SplitFragsState.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/framework/Entity.h"
#include "game/machines/SplitFragsComponent.h"

namespace game::SplitFragsState {

State_Split::State_Split(SplitFragsComponent* component, float duration) : State(component, duration) {
    // Undoes the freeze that State_Shrink left on the pieces in an earlier life of a pooled
    // entity.
    for (const auto& frag : component->fragsCache) {
        if (engine::Rigidbody* rb = frag.Rigidbody()) rb->isKinematic = false;
        if (engine::Collider* col = frag.Collider()) col->set_enabled(true);
    }
}

void State_Split::OnUpdate(float deltaTime) {
    Time = std::min(Time + deltaTime, Duration);
    if (!IsDone && Time >= Duration) {
        IsDone = true;
        OnDone();
        // Nothing may follow OnDone in this step, because the next phase has already stilled the
        // pieces.
        return;
    }
    // forceTime holds the time of the last push, so the first step always pushes when
    // forceDuration is above zero. With 0.1 and steps of 0.04 it reads 0, 0.04 and 0.08, giving
    // three pushes, and then 0.12 ends them.
    if (forceTime < Component->forceDuration) {
        AddForceToParts();
        forceTime = Time;
    }
}

void State_Split::AddForceToParts() {
    const engine::Vector3 centre = Component->owner()->transform->position();
    for (const auto& frag : Component->fragsCache) {
        engine::Rigidbody* rb = frag.Rigidbody();
        if (!frag.IsShowing() || !rb) continue;
        const engine::Vector3 away = rb->position() - centre;
        // A piece sitting on the centre has no direction to fly in.
        if (away.magnitude() < 0.00001f) continue;
        rb->AddForce(away.normalized() * Component->force, engine::ForceMode::Impulse);
    }
}

State_Shrink::State_Shrink(SplitFragsComponent* component, float duration, engine::AnimationCurve curve)
    : State(component, duration), ScaleCurve(std::move(curve)) {
    for (const auto& frag : component->fragsCache) {
        if (!frag.IsShowing()) continue;
        if (engine::Rigidbody* rb = frag.Rigidbody()) {
            rb->set_velocity(engine::Vector3::zero());
            rb->set_angularVelocity(engine::Vector3::zero());
            rb->isKinematic = true;
        }
        if (engine::Collider* col = frag.Collider()) col->set_enabled(false);
    }
}

void State_Shrink::OnUpdate(float deltaTime) {
    // Evaluated before Time advances, so the first step shows the very start of the curve: a
    // Duration of 0.2 with steps of 0.1 draws progress 0 and 0.5, then finishes. A zero Duration
    // goes straight to progress 1 instead of dividing by zero.
    const float f = ScaleCurve.Evaluate(Duration > 0.0f ? Time / Duration : 1.0f);
    for (const auto& frag : Component->fragsCache)
        if (frag.IsShowing())
            if (engine::Transform* t = frag.Transform()) t->set_localScale(frag.InitialScale() * f);
    Time = std::min(Time + deltaTime, Duration);
    if (!IsDone && Time >= Duration) {
        IsDone = true;
        OnDone();
    }
}

}  // namespace game::SplitFragsState

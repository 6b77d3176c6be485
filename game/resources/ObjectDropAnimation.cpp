/*
 * Drives a world item through landing, idling, flight to a target and shrinking away, one phase
 * object for each. Init puts a phase at its start, and each OnUpdate then checks for the end,
 * advances Time and writes the pose that the curves give for Time / duration. Idle and Collect
 * also tint the mesh through a property block. SetupInitialMeshColor has to run before those
 * phases or the drop use the colour, since it fills both the property id and the starting colour.
 */
#include "game/resources/ObjectDropAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace game {

namespace {

// The clamp keeps a curve that overshoots 0..1 from pushing a channel past either colour. A green
// of 0.2 going to 1.0 at t 0.5 gives 0.6.
engine::Color Blend(engine::Color from, engine::Color to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return engine::Color(from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                         from.a + (to.a - from.a) * t);
}

// The colour is stored in the block even when the renderer is gone; the renderer only takes it up
// through SetPropertyBlock.
void ApplyColor(engine::MeshRenderer* renderer, engine::MaterialPropertyBlock* block, int id, engine::Color color) {
    if (!block) return;
    block->SetColor(id, color);
    if (renderer) renderer->SetPropertyBlock(*block);
}

}  // namespace

void ObjectDropAnimation::InitBase(engine::Transform* transform, const engine::Vector3& startPos,
                                   const engine::Vector3& endPos) {
    Transform = transform;
    StartPos = startPos;
    set_EndPos(endPos);
    if (transform) transform->set_position(startPos);
    // Time and IsDone are cleared together, so a phase object can be started again after it has
    // ended.
    Time = 0.0f;
    IsDone = false;
}

bool ObjectDropAnimation::CheckDone() {
    if (IsDone) return true;
    if (Time >= Duration()) {
        // Set before the callback, so that code run by OnDone already sees the phase as ended and
        // a second check cannot fire it again.
        IsDone = true;
        if (OnDone) OnDone();
        return true;
    }
    return false;
}

// The id is resolved even without a renderer or material; the colour then falls back to white.
void ObjectDropAnimation::ReadInitialColor(const engine::MeshRenderer* renderer, const std::string& propertyName,
                                           int& id, engine::Color& color) {
    id = engine::Shader::PropertyToID(propertyName);
    const engine::Material* material = renderer ? renderer->sharedMaterial() : nullptr;
    color = material ? material->GetColor(id) : engine::Color::white();
}

void ObjectDropAnimation_Drop::SetupInitialMeshColor(const engine::MeshRenderer* renderer) {
    ReadInitialColor(renderer, meshColorPropertyName, meshColorPropertyId, initialMeshColor);
}

void ObjectDropAnimation_Drop::InitDrop(engine::MaterialPropertyBlock& block) {
    isHalfway = false;
    // The collect and hide phases leave the object scaled by their curves, so a reused item needs
    // its full size back.
    if (engine::Transform* t = Transform.get()) t->set_localScale(engine::Vector3::one());
    block.SetColor(meshColorPropertyId, initialMeshColor);
}

void ObjectDropAnimation_Drop::OnUpdate(float deltaTime) {
    // A finished landing that is still current skips the end step and holds its final pose.
    if (!IsDone && CheckDone()) return;
    // Tested against the Time of the previous update. With a duration of 1 and steps of 0.3, Time
    // reaches 0.6 in the second update and OnHalfway fires at the start of the third.
    if (!isHalfway && Time >= duration * 0.5f) {
        isHalfway = true;
        if (OnHalfway) OnHalfway();
    }
    // Stopping exactly at duration gives the curves a last sample at t = 1 and lets CheckDone see
    // the end next time.
    Time = std::min(Time + deltaTime, duration);
    const float t = duration > 0.0f ? Time / duration : 1.0f;
    const engine::Vector3 end = EndPos();
    // Height has a curve of its own, so the path can arc while the ground movement stays even.
    const float xz = curveXZ.Evaluate(t);
    const engine::Vector3 p(StartPos.x + (end.x - StartPos.x) * xz,
                            StartPos.y + (end.y - StartPos.y) * curveY.Evaluate(t),
                            StartPos.z + (end.z - StartPos.z) * xz);
    if (engine::Transform* moved = Transform.get()) moved->set_position(p);
}

void ObjectDropAnimation_Idle::InitIdle(engine::Transform* idleModel, engine::MeshRenderer* renderer,
                                        engine::MaterialPropertyBlock* block) {
    model = idleModel;
    meshRenderer = renderer;
    materialPropertyBlock = block;
    // The bob has its own clock because its period is independent of the idle's duration.
    timePosY = 0.0f;
}

void ObjectDropAnimation_Idle::SetupInitialMeshColor(const engine::MeshRenderer* renderer) {
    ReadInitialColor(renderer, meshColorPropertyName, meshColorPropertyId, initialMeshColor);
}

// Unlike CheckDone, this returns false for an idle that ended earlier. Without auto-hide the idle
// never ends: both clocks go back to 0 and the blinking starts over.
bool ObjectDropAnimation_Idle::TryDone() {
    if (IsDone || Time < duration) return false;
    if (isAutoHideAfterIdle) {
        IsDone = true;
        if (OnDone) OnDone();
        return true;
    }
    Time = 0.0f;
    timePosY = 0.0f;
    return false;
}

void ObjectDropAnimation_Idle::OnUpdate(float deltaTime) {
    if (TryDone()) return;
    // TryDone is false for an idle that has already ended, so this second test is what keeps it
    // still.
    if (IsDone) return;
    Time += deltaTime;
    // The remainder carries over, so the bob does not jump at the wrap: with a period of 1.5, 1.45
    // + 0.1 becomes 0.05. A period of 0 would make fmod return NaN, hence the test.
    timePosY = posYCurveDuration > 0.0f ? std::fmod(timePosY + deltaTime, posYCurveDuration) : 0.0f;
    if (engine::Transform* bobbed = model.get()) {
        const float s = posYCurveDuration > 0.0f ? timePosY / posYCurveDuration : 0.0f;
        // Replaces the model's whole local position, so an x or z offset on the model itself would
        // be lost. The item's own transform is not moved.
        bobbed->set_localPosition(engine::Vector3(0.0f, posYCurve.Evaluate(s), 0.0f));
        bobbed->Rotate(engine::Vector3(0.0f, rotateSpeed * deltaTime, 0.0f));
    }
    // With the default curve and 30 seconds, the tint builds up between 0.8 and 1 of the time,
    // that is from second 24 to second 30.
    const float blend = duration > 0.0f ? toHideBlinkingColorCurve.Evaluate(Time / duration) : 1.0f;
    ApplyColor(meshRenderer.get(), materialPropertyBlock, meshColorPropertyId, Blend(initialMeshColor, collectColor, blend));
}

engine::Vector3 ObjectDropAnimation_Collect::EndPos() const {
    const engine::Transform* target = endPosTransform.get();
    return target ? target->position() : endPos;
}

void ObjectDropAnimation_Collect::InitCollect(engine::Transform* transform, const engine::Vector3& start,
                                              engine::Transform* end, engine::MeshRenderer* renderer,
                                              engine::MaterialPropertyBlock* block, float delaySeconds) {
    // Must come before EndPos() is called below, which reads this target. With a null target the
    // flight heads for the endPos already held.
    endPosTransform = end;
    InitBase(transform, start, EndPos());
    meshRenderer = renderer;
    materialPropertyBlock = block;
    delay = delaySeconds;
    delayTime = 0.0f;
}

void ObjectDropAnimation_Collect::SetupInitialMeshColor(const engine::MeshRenderer* renderer) {
    ReadInitialColor(renderer, meshColorPropertyName, meshColorPropertyId, initialMeshColor);
}

void ObjectDropAnimation_Collect::OnUpdate(float deltaTime) {
    if (CheckDone()) return;
    // Time stands still while waiting, and the step that completes the delay is used up by it. A
    // delay of 0.05 with steps of 0.02 waits three updates and moves in the fourth.
    if (delayTime < delay) {
        delayTime += deltaTime;
        return;
    }
    Time = std::min(Time + deltaTime, duration);
    const float t = duration > 0.0f ? Time / duration : 1.0f;
    const float p = curvePos.Evaluate(t);
    const engine::Vector3 end = EndPos();
    // Kept, so that a target destroyed from now on leaves the flight heading where it last was.
    endPos = end;
    if (engine::Transform* moved = Transform.get()) {
        // The start is fixed but the end is read afresh, so the path bends toward a moving target.
        // From (0,0,0) to (4,0,0), the default curves at t = 0.5 give (2,1,0).
        moved->set_position(StartPos + (end - StartPos) * p + engine::Vector3(0.0f, curvePosExtraY.Evaluate(t), 0.0f));
        moved->set_localScale(engine::Vector3::one() * curveScale.Evaluate(t));
    }
    ApplyColor(meshRenderer.get(), materialPropertyBlock, meshColorPropertyId,
               Blend(initialMeshColor, collectColor, curveColor.Evaluate(t)));
}

// Hiding happens in place, so the stored endPos counts only once the transform is gone.
engine::Vector3 ObjectDropAnimation_Hide::EndPos() const {
    const engine::Transform* t = Transform.get();
    return t ? t->position() : endPos;
}

void ObjectDropAnimation_Hide::OnUpdate(float deltaTime) {
    if (CheckDone()) return;
    Time = std::min(Time + deltaTime, duration);
    const float s = curveScale.Evaluate(duration > 0.0f ? Time / duration : 1.0f);
    if (engine::Transform* t = Transform.get()) t->set_localScale(engine::Vector3(s, s, s));
}

// These registrations list the settings only. Run state such as Time, the callbacks and the scene
// references is left out and comes from Init.
ZX_REGISTER(ObjectDropAnimation_Drop, ZX_NO_BASES, duration, curveY, curveXZ, meshColorPropertyName);
ZX_NON_NEGATIVE(ObjectDropAnimation_Drop, duration);
ZX_REGISTER(ObjectDropAnimation_Idle, ZX_NO_BASES, duration, posYOffset, posYCurve, rotateSpeed, posYCurveDuration,
            isAutoHideAfterIdle, toHideBlinkingColorCurve, meshColorPropertyName, collectColor);
ZX_NON_NEGATIVE(ObjectDropAnimation_Idle, duration, posYCurveDuration);
ZX_REGISTER(ObjectDropAnimation_Collect, ZX_NO_BASES, duration, curvePos, curvePosExtraY, curveScale,
            meshColorPropertyName, collectColor, curveColor);
ZX_NON_NEGATIVE(ObjectDropAnimation_Collect, duration);
ZX_REGISTER(ObjectDropAnimation_Hide, ZX_NO_BASES, duration, curveScale);
ZX_NON_NEGATIVE(ObjectDropAnimation_Hide, duration);

}  // namespace game

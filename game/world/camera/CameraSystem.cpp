/*
 * Moves the camera rig after a target and answers the bus requests that retarget it, pull it back
 * or change its field of view. The first entity set up with a CameraComponent becomes the rig, and
 * its record holds nearly all the state. Requests mostly write goals into that record; the physics
 * step then chooses an interest point, moves the rig by one of three follow modes and eases offset
 * and rotation toward their final values. Nothing moves until a rig and a target are both present.
 */
#include "game/world/camera/CameraSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "game/dormant/CameraInterestPosComponent.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/world/camera/CameraComponent.h"
#include "game/world/player/PlayerComponent.h"

namespace game {

namespace {

// Gives null when the record, its owner or its scene object is absent, so callers need only one
// check.
engine::Transform* TransformOf(const IComponent* record) {
    Entity* entity = record ? record->owner() : nullptr;
    return entity && entity->sceneObject ? &entity->sceneObject->transform() : nullptr;
}

// The engine's ease-in-out curve from (0, a) to (duration, b) with flat tangents.
float EaseInOut(float a, float b, float time, float duration) {
    // Written as a negation so that zero, negative and NaN durations all return a before the
    // division. Otherwise a quarter of the time gives s = 0.25 and 0.1875 - 0.03125 = 0.15625 of
    // the way.
    if (!(duration > 0.0f)) return a;
    const float s = std::clamp(time / duration, 0.0f, 1.0f);
    return a + (b - a) * (3.0f * s * s - 2.0f * s * s * s);
}

}  // namespace

void CameraSystem::SetupEvents() {
    Connect(gameEvent->OnSetupEntity, engine::Bind<&CameraSystem::OnSetupEntity>(this));
    Assign(gameEvent->OnChangeCameraTarget, engine::Bind<&CameraSystem::ChangeTarget>(this));
    Assign(gameEvent->OnChangeCameraTargetToPlayer, engine::Bind<&CameraSystem::ChangeTargetToPlayer>(this));
    // The bus gets the wrappers rather than PullCamera and ResetPullCamera, because they also
    // clear isPulledByInterest_; the interest check calls the plain methods and sets the flag
    // itself.
    Assign(gameEvent->OnPullCamera, engine::Bind<&CameraSystem::OnPullCamera>(this));
    Assign(gameEvent->OnResetPullCamera, engine::Bind<&CameraSystem::OnResetPullCamera>(this));
    Assign(gameEvent->OnSetCameraFOVIncrement, engine::Bind<&CameraSystem::SetCameraFOVIncrement>(this));
    Assign(gameEvent->OnRemoveCameraFOVIncrement, engine::Bind<&CameraSystem::RemoveCameraFOVIncrement>(this));
    Assign(gameEvent->GetCamera, engine::Bind<&CameraSystem::GetCamera>(this));
    Assign(gameEvent->GetCameraOffset, engine::Bind<&CameraSystem::GetCameraOffset>(this));
    Assign(gameEvent->GetCameraFlyingIconTargetPos, engine::Bind<&CameraSystem::GetFlyingIconTargetPos>(this));
}

void CameraSystem::OnPullCamera(float distance) {
    isPulledByInterest_ = false;
    PullCamera(distance);
}

void CameraSystem::OnResetPullCamera() {
    isPulledByInterest_ = false;
    ResetPullCamera();
}

// Takes the first entity that has a rig, then stops listening, so a later rig does not replace it
// or reset its state.
void CameraSystem::OnSetupEntity(Entity* entity) {
    CameraComponent* rig = nullptr;
    if (!entity->TryGetComponent(rig)) return;
    component = rig;
    component->ResetRuntimeData();
    Disconnect(gameEvent->OnSetupEntity);
}

void CameraSystem::StartGame() {
    if (!component) return;
    // Sets the target directly instead of through ChangeTarget, so the game opens without a timed
    // transition.
    if (engine::Transform* player = TransformOf(gameEvent->GetPlayer())) component->target.reset(player);
}

void CameraSystem::OnFixedUpdate(float deltaTime) {
    if (!component) return;
    engine::Transform* rig = TransformOf(component);
    engine::Transform* target = component->target.get();
    if (!rig || !target) return;
    // The check goes first so that Follow already uses its choice of interest point. LerpOffsets
    // goes last, so an offset it changes moves the rig in the next step.
    CooldownAndHandleInterestPos(deltaTime);
    Follow(*rig, *target, deltaTime);
    LerpOffsets(*rig, deltaTime);
}

void CameraSystem::CooldownAndHandleInterestPos(float deltaTime) {
    if (component->interestPosUpdateTime > 0.0f) {
        component->interestPosUpdateTime -= deltaTime;
        return;
    }
    // The interval is chosen before the check, from the point followed until now. With the
    // defaults, a point found by this check is looked at again after 0.5 seconds, and after 3
    // seconds from then on.
    component->interestPosUpdateTime = component->currentInterestPos ? component->interestPosUpdateInterval
                                                                     : component->interestPosUpdateIntervalIfNull;
    HandleInterestPos();
}

// Needs a target, which OnFixedUpdate has checked. A new point is searched for with the smaller
// radius, but the current one is dropped only beyond the larger: with 3 and 8, a followed point 5
// units away is kept. The gap stops the camera from switching back and forth at one border.
void CameraSystem::HandleInterestPos() {
    const engine::Vector3 targetPos = component->target->position();
    CameraInterestPosComponent* found = nullptr;
    if (gameEvent->GetNearestInterestPos)
        found = gameEvent->GetNearestInterestPos(targetPos, component->interestPosMinRadius);
    if (found) {
        component->currentInterestPos = found;
    } else if (CameraInterestPosComponent* current = component->currentInterestPos) {
        engine::Transform* point = TransformOf(current);
        if (!point || !point->gameObject().activeInHierarchy() ||
            engine::Vector3::Distance(targetPos, point->position()) > component->interestPosMaxRadius)
            component->currentInterestPos = nullptr;
    }
    if (component->currentInterestPos) {
        // Repeated at each check while a point is followed, so the pull is measured again along
        // the rig's present view direction and replaces a pull asked for on the bus.
        PullCamera(component->interestPosPullDistance);
        isPulledByInterest_ = true;
    } else if (isPulledByInterest_) {
        ResetPullCamera();
        isPulledByInterest_ = false;
    }
}

void CameraSystem::Follow(engine::Transform& rig, engine::Transform& target, float deltaTime) {
    if (component->isChangingTarget)
        HandleChangingTarget(rig, target, deltaTime);
    else if (component->currentInterestPos)
        FollowInterestPos(rig, target);
    else
        FollowTarget(rig, target);
}

// The start is the rig's present position, read again in each step, so the curve gives the share
// of the way still left. With a duration of 1, steps of 0.25 and a still target, 84%, 42%, 7% and
// then 0% of the way remain. The flag clears only once the time has passed the duration.
void CameraSystem::HandleChangingTarget(engine::Transform& rig, engine::Transform& target, float deltaTime) {
    component->transitionTime += deltaTime;
    const engine::Vector3 goal = target.position() + component->currentPosOffset;
    const engine::Vector3 from = rig.position();
    const float t = component->transitionTime;
    const float d = component->currentTransitionDuration;
    rig.set_position(
        {EaseInOut(from.x, goal.x, t, d), EaseInOut(from.y, goal.y, t, d), EaseInOut(from.z, goal.z, t, d)});
    if (component->transitionTime > component->currentTransitionDuration) component->isChangingTarget = false;
}

void CameraSystem::FollowInterestPos(engine::Transform& rig, engine::Transform& target) {
    engine::Transform* point = TransformOf(component->currentInterestPos);
    const engine::Vector3 interest = point ? point->position() : target.position();
    // Leans a tenth of the way toward the point: target at x = 0 and point at x = 5 give 0.5
    // before the offset. If the point has no transform, the target stands in and the lean
    // vanishes.
    const engine::Vector3 goal = target.position() * 0.9f + interest * 0.1f + component->currentPosOffset;
    const engine::Vector3 from = rig.position();
    rig.set_position(from + (goal - from) * std::clamp(component->followInterestSpeed, 0.0f, 1.0f));
}

void CameraSystem::FollowTarget(engine::Transform& rig, engine::Transform& target) {
    const engine::Vector3 goal = target.position() + component->currentPosOffset;
    const engine::Vector3 from = rig.position();
    rig.set_position(from + (goal - from) * std::clamp(component->followSpeed, 0.0f, 1.0f));
}

void CameraSystem::LerpOffsets(engine::Transform& rig, float deltaTime) {
    // A pull speed of 0.5 and a step of 0.02 close 1% of the gap; the clamp keeps a long step from
    // overshooting.
    component->currentPosOffset += (component->currentFinalPosOffset - component->currentPosOffset) *
                                   std::clamp(component->pullSpeed * deltaTime, 0.0f, 1.0f);
    rig.set_localRotation(engine::Quaternion::Lerp(rig.localRotation(), component->currentFinalRotOffset,
                                                   component->pullRotSpeed * deltaTime));
}

// A null target is accepted and leaves the rig standing where it is, since the physics step
// returns early. Calling this during a transition restarts the clock from the rig's present
// position.
void CameraSystem::ChangeTarget(engine::Transform* newTarget, float duration) {
    if (!component) return;
    component->target.reset(newTarget);
    component->currentTransitionDuration = duration < 0.0f ? component->defaultTransitionDuration : duration;
    component->isChangingTarget = true;
    component->transitionTime = 0.0f;
}

void CameraSystem::ChangeTargetToPlayer() {
    if (engine::Transform* player = TransformOf(gameEvent->GetPlayer())) ChangeTarget(player, -1.0f);
}

// Sets only the goals; LerpOffsets does the moving. The pull starts from posOffset, not from the
// current offset, so repeated pulls do not add up. With posOffset (0, 10, -8), forward (0, 0, 1),
// distance 5.5 and no extra, the goal is (0, 10, -13.5).
void CameraSystem::PullCamera(float distance) {
    if (!component) return;
    if (!(distance > 0.0f)) {
        ResetPullCamera();
        return;
    }
    engine::Transform* rig = TransformOf(component);
    const engine::Vector3 forward = rig ? rig->forward() : engine::Vector3::forward();
    component->currentFinalPosOffset = component->posOffset - forward * distance + component->pullPosOffsetExtra;
    component->currentFinalRotOffset = engine::Quaternion::Euler(component->pullRotOffset);
}

void CameraSystem::ResetPullCamera() {
    if (!component) return;
    component->currentFinalPosOffset = component->posOffset;
    component->currentFinalRotOffset = engine::Quaternion::Euler(component->rotOffset);
}

// Erasing before adding keeps one entry per key and moves a key that is set again to the end,
// where it takes effect. From a base of 60, key 1 with 5 and then key 2 with -10 give 50; removing
// key 2 brings back 65.
void CameraSystem::SetCameraFOVIncrement(int key, float increment) {
    if (!component) return;
    auto& overrides = component->fovIncrementOverrides;
    auto it = std::find_if(overrides.begin(), overrides.end(), [key](const auto& e) { return e.first == key; });
    if (it != overrides.end()) overrides.erase(it);
    overrides.emplace_back(key, increment);
    ApplyCameraFovFromOverrides();
}

void CameraSystem::RemoveCameraFOVIncrement(int key) {
    if (!component) return;
    auto& overrides = component->fovIncrementOverrides;
    auto it = std::find_if(overrides.begin(), overrides.end(), [key](const auto& e) { return e.first == key; });
    if (it == overrides.end()) return;
    overrides.erase(it);
    ApplyCameraFovFromOverrides();
}

void CameraSystem::ApplyCameraFovFromOverrides() {
    const auto& overrides = component->fovIncrementOverrides;
    component->currentFOV = component->initialFOV + (overrides.empty() ? 0.0f : overrides.back().second);
    if (engine::VirtualCamera* camera = component->camera.get()) camera->lens.fieldOfView = component->currentFOV;
}

// The resting offset, which a pull leaves unchanged.
engine::Vector3 CameraSystem::GetCameraOffset() const {
    return component ? component->posOffset : engine::Vector3{};
}

engine::Transform* CameraSystem::GetFlyingIconTargetPos() const {
    return component ? component->flyingIconTargetPos.get() : nullptr;
}

}  // namespace game

/*
 * Plays the camera's screen effects on request from the bus. Beats and shakes share one slot,
 * currentState, so starting one first ends the other, while overlay flashes run side by side in
 * their own list. Each effect is an object that advances its own clock in OnUpdate, writes to the
 * overlay, camera or rig, and calls Done when its time has passed. Done leaves the end values
 * behind and, for the shared slot, fires the callback that empties it.
 */
#include "game/world/camera/CameraVFXSystem.h"

#include <algorithm>
#include <memory>

#include "corvash/MathUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Perlin.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/framework/Entity.h"
#include "game/framework/EventInvokerSystem.h"
#include "game/framework/GameEvent.h"
#include "game/world/camera/CameraComponent.h"
#include "game/world/maps/Map.h"

namespace game {

using corvash::MathUtility;

namespace {

void PlaceAtParentOrigin(engine::Transform& t) {
    t.set_localPosition(engine::Vector3::zero());
    t.set_localRotation(engine::Quaternion::identity());
    t.set_localScale(engine::Vector3::one());
}

}  // namespace

namespace camera_vfx {

// The flag is set before the callback, which may release the system's hold on this state. Whoever
// calls Done on a beat or shake must therefore hold its own shared pointer.
void AnimationState::Done() {
    isDone_ = true;
    if (OnDone) OnDone();
}

// The curves are kept by address, so they must outlive the state; PlayBeat's callers pass fields
// of the component. Applying time 0 at once shows the first curve values before the first update.
AnimationState_Beat::AnimationState_Beat(CameraVFXComponent& component, engine::CanvasGroup* overlay,
                                         const engine::AnimationCurve& scaleCurve,
                                         const engine::AnimationCurve& opacityCurve, float duration)
    : AnimationState(component),
      overlay(overlay),
      scaleCurve(&scaleCurve),
      opacityCurve(&opacityCurve),
      duration(duration),
      mainCamera_(engine::Camera::main()) {
    Apply(0.0f, 0.0f);
}

void AnimationState_Beat::Apply(float s, float fovOffset) {
    if (engine::CanvasGroup* group = overlay.get()) {
        group->transform().set_localScale(engine::Vector3::one() * scaleCurve->Evaluate(s));
        group->alpha = opacityCurve->Evaluate(s);
    }
    if (engine::Camera* camera = mainCamera_.get()) camera->fieldOfView = Component()->initialFOV + fovOffset;
}

void AnimationState_Beat::Update(float deltaTime) {
    if (time_ > duration) return;
    time_ += deltaTime;
    const CameraVFXComponent& c = *Component();
    // The pulse has its own, clamped clock. With the defaults of 0.5 and 0.33 seconds, the overlay
    // is at 0.8 of its curve after 0.4 seconds, while the pulse already holds its end value.
    const float fovTime = engine::Mathf::Clamp(time_, 0.0f, c.beatFOVDuration);
    Apply(MathUtility::TimeRatio(time_, duration),
          c.beatFOVCurve.Evaluate(MathUtility::TimeRatio(fovTime, c.beatFOVDuration)));
    if (!IsDone() && time_ > duration) Done();
}

// Also runs when another effect cuts the beat short, so the overlay still gets its end values and
// the field of view returns to its base.
void AnimationState_Beat::Done() {
    Apply(1.0f, 0.0f);
    AnimationState::Done();
}

AnimationState_Shake::AnimationState_Shake(CameraVFXComponent& component, engine::Transform* targetPos,
                                           engine::Vector3 targetPosOffset,
                                           const CameraVFXComponent::ShakeProperties& shake)
    : AnimationState(component), targetPos(targetPos), targetPosOffset(targetPosOffset), shake(&shake) {}

engine::Transform* AnimationState_Shake::Rig() const {
    Entity* rig = Component()->owner();
    return rig && rig->sceneObject ? &rig->sceneObject->transform() : nullptr;
}

// The noise is centred on 0 and scaled by the strength, and the factor 1 - t fades it out by the
// end. With a = 0.88, t = 0.5 and noise 0.75, an axis moves 2 * 0.25 * 0.88 * 0.5 = 0.22 units.
engine::Vector3 AnimationState_Shake::Offset(const CameraVFXComponent::ShakeProperties& shake, float t,
                                             engine::Vector3 r) {
    const float a = shake.StrengthCurve().Evaluate(t) * shake.Strength();
    const engine::Vector3 speed = shake.Speed();
    auto axis = [a, t](float axisSpeed, float noiseOffset) {
        const float noise = engine::Mathf::PerlinNoise(axisSpeed * t + noiseOffset, 0.0f);
        return engine::Mathf::Clamp(2.0f * (noise - 0.5f) * a * (1.0f - t), -a, a);
    };
    return {axis(speed.x, r.x), axis(speed.y, r.y), axis(speed.z, r.z)};
}

void AnimationState_Shake::Update(float deltaTime) {
    const float duration = shake->Duration();
    if (time_ > duration) return;
    time_ += deltaTime;
    // Drawn anew in each update, so successive offsets read the noise at unrelated places.
    const engine::Vector3 r{engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                            engine::Random::Range(-1.0f, 1.0f)};
    engine::Transform* rig = Rig();
    engine::Transform* anchor = targetPos.get();
    if (rig && anchor) {
        const engine::Vector3 offset = Offset(*shake, MathUtility::TimeRatio(time_, duration), r);
        // Built from the anchor rather than the rig's last position, so offsets do not pile up and
        // a moving anchor is still followed. The base offset stays as it was when the shake began.
        rig->set_position(anchor->position() + targetPosOffset + offset);
    }
    if (!IsDone() && time_ > duration) Done();
}

// Takes the noise out again, so a shake that ends early does not leave the rig displaced.
void AnimationState_Shake::Done() {
    engine::Transform* rig = Rig();
    engine::Transform* anchor = targetPos.get();
    if (rig && anchor) rig->set_position(anchor->position() + targetPosOffset);
    AnimationState::Done();
}

CustomOverlay_Opacity::CustomOverlay_Opacity(engine::CanvasGroup* canvasGroup,
                                             const engine::AnimationCurve& opacityCurve, float duration)
    : CustomOverlayState(canvasGroup, opacityCurve, duration) {
    if (canvasGroup) canvasGroup->alpha = 0.0f;
}

void CustomOverlay_Opacity::Update(float deltaTime) {
    if (time_ > duration_) return;
    time_ += deltaTime;
    if (engine::CanvasGroup* group = canvasGroup_.get())
        group->alpha = opacityCurve_->Evaluate(MathUtility::TimeRatio(time_, duration_));
    if (!IsDone() && time_ > duration_) Done();
}

// The curve's value at 1 is what stays on the overlay after the flash, so a curve that should
// leave nothing visible has to end at 0.
void CustomOverlay_Opacity::Done() {
    if (engine::CanvasGroup* group = canvasGroup_.get()) group->alpha = opacityCurve_->Evaluate(1.0f);
    CustomOverlayState::Done();
}

}  // namespace camera_vfx

// Pairs each bus event with the method that plays it. SetupEvents expands the list into one
// Connect per row, so a new effect needs a row here and a method whose parameters match the event.
#define ZX_CAMERA_VFX_FIELDS(X)                            \
    X(OnPlayCameraVFXUpgrade, PlayVFXUpgrade)              \
    X(OnPlayCameraVFXReceiveDamage, PlayVFXReceiveDamage)  \
    X(OnPlayCameraVFXShakeBig, PlayVFXShakeBig)            \
    X(OnPlayCameraVFXShakeSmall, PlayVFXShakeSmall)        \
    X(OnPlayCameraVFXShakeGiantStep, PlayVFXShakeGiantStep) \
    X(OnPlayCameraVFXCustomOverlay, PlayCustomOverlay)

void CameraVFXSystem::SetupEvents() {
    Connect(gameEvent->OnSetupEntity, engine::Bind<&CameraVFXSystem::OnSetupEntity>(this));
#define ZX_ADD(field, method) Connect(gameEvent->field, engine::Bind<&CameraVFXSystem::method>(this));
    ZX_CAMERA_VFX_FIELDS(ZX_ADD)
#undef ZX_ADD
}

#undef ZX_CAMERA_VFX_FIELDS

// The reset comes before any effect can start, since the play methods do nothing while component
// is null. Only the first rig is taken.
void CameraVFXSystem::OnSetupEntity(Entity* entity) {
    CameraVFXComponent* rig = nullptr;
    if (!entity->TryGetComponent(rig)) return;
    component = rig;
    component->ResetRuntimeData();
    Disconnect(gameEvent->OnSetupEntity);
}

void CameraVFXSystem::StartGame() {
    if (!gameEvent->GetFirstMapWhenLoaded) return;
    const Map* map = gameEvent->GetFirstMapWhenLoaded();
    if (!map) return;
    if (engine::ParticleSystem* environmentVFX = map->CamEnvironmentVFX()) ChangeEnvironmentVFX(environmentVFX);
}

void CameraVFXSystem::ChangeEnvironmentVFX(engine::ParticleSystem* environmentVFX) {
    if (!component || !environmentVFX) return;
    engine::Transform* parent = component->environmentVFXParent.get();
    if (!parent) return;
    // The copy is moved to the parent's origin with unit scale, so a placement stored in the
    // original has no effect.
    PlaceAtParentOrigin(engine::Instantiate(*environmentVFX, parent).transform());
}

void CameraVFXSystem::OnUpdate(float deltaTime) {
    if (!component) return;
    // A local owner keeps the state alive while its end clears currentState.
    if (std::shared_ptr<AnimationState> state = component->currentState) state->Update(deltaTime);
    auto& flashes = component->currentCustomOverlayStates;
    // Runs backwards because erasing shifts only the later entries, which have already been
    // updated. Erasing a finished flash also makes its overlay vacant again.
    for (size_t i = flashes.size(); i-- > 0;) {
        flashes[i]->Update(deltaTime);
        if (flashes[i]->IsDone()) flashes.erase(flashes.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// The local pointer keeps the state alive while its callback empties currentState.
void CameraVFXSystem::EndCurrentState() {
    if (std::shared_ptr<AnimationState> running = component->currentState) running->Done();
}

void CameraVFXSystem::StartState(std::shared_ptr<AnimationState> state) {
    AnimationState* started = state.get();
    // Captures a plain pointer, because a shared one stored in the state's own callback would keep
    // the state alive for good. The comparison makes sure that a state clears the slot only while
    // it is still the current one.
    state->OnDone += [this, started] {
        if (component && component->currentState.get() == started) component->currentState.reset();
    };
    component->currentState = std::move(state);
}

void CameraVFXSystem::PlayBeat(engine::CanvasGroup* overlay, const engine::AnimationCurve& scaleCurve,
                               const engine::AnimationCurve& opacityCurve, float duration) {
    // Must come before the new beat is built: its constructor writes the first overlay values,
    // which the old beat's end values would overwrite if both use the same overlay.
    EndCurrentState();
    StartState(std::make_shared<AnimationState_Beat>(*component, overlay, scaleCurve, opacityCurve, duration));
}

void CameraVFXSystem::PlayVFXUpgrade() {
    if (!component) return;
    engine::ParticleSystem* prefab = component->upgradeVFXPrefab.get();
    engine::Transform* parent = component->upgradeVFXPos.get();
    // Without a prefab or a parent only the particles are left out; the beat still plays.
    if (prefab && parent) {
        engine::ParticleSystem& vfx = engine::Instantiate(*prefab, parent);
        PlaceAtParentOrigin(vfx.transform());
        gameEvent->OnDelayInvoke(std::make_shared<EventInvokerSystem::DelayedEvent>(
            UPGRADE_VFX_LIFETIME, [effect = engine::Ref<engine::GameObject>(&vfx.gameObject())] {
                if (engine::GameObject* go = effect.get()) engine::Destroy(*go);
            }));
    }
    PlayBeat(component->upgradeVFXOverlay.get(), component->upgradeVFXOverlayScaleCurve,
             component->upgradeVFXOverlayOpacityCurve, component->upgradeVFXOverlayDuration);
}

void CameraVFXSystem::PlayVFXReceiveDamage() {
    if (!component) return;
    PlayBeat(component->receiveDamageVFXOverlay.get(), component->receiveDamageVFXOverlayScaleCurve,
             component->receiveDamageVFXOverlayOpacityCurve, component->receiveDamageVFXOverlayDuration);
}

void CameraVFXSystem::PlayVFXShake(const CameraVFXComponent::ShakeProperties& shake) {
    if (!component) return;
    EndCurrentState();
    // The follow camera's target and offset as they are now; without a follow camera on the
    // rig, the main camera.
    engine::Transform* anchor = nullptr;
    engine::Vector3 offset;
    CameraComponent* follow = nullptr;
    if (component->owner() && component->owner()->TryGetComponent(follow)) {
        anchor = follow->target.get();
        // The current offset includes a pull in progress, so the shake starts where the follow
        // camera has the rig. If that camera has no target, the shake runs its time without moving
        // anything.
        offset = follow->currentPosOffset;
    } else if (engine::Camera* camera = engine::Camera::main()) {
        anchor = &camera->transform();
    }
    StartState(std::make_shared<AnimationState_Shake>(*component, anchor, offset, shake));
}

void CameraVFXSystem::PlayVFXShakeBig() {
    if (component) PlayVFXShake(component->shakeBig);
}

void CameraVFXSystem::PlayVFXShakeSmall() {
    if (component) PlayVFXShake(component->shakeSmall);
}

void CameraVFXSystem::PlayVFXShakeGiantStep() {
    if (component) PlayVFXShake(component->shakeGiantStep);
}

// Overlays are told apart by their canvas group, so two entries that share one count as taken
// together. The pointer handed out refers into customOverlays and holds only while that list is
// unchanged.
bool CameraVFXSystem::TryGetVacantOverlayProperties(const CameraVFXComponent::OverlayProperties*& overlay) const {
    overlay = nullptr;
    if (!component) return false;
    const auto& running = component->currentCustomOverlayStates;
    for (const CameraVFXComponent::OverlayProperties& candidate : component->customOverlays) {
        const bool taken = std::any_of(running.begin(), running.end(), [&candidate](const auto& flash) {
            return flash->CanvasGroup() == candidate.CanvasGroup();
        });
        if (!taken) {
            overlay = &candidate;
            return true;
        }
    }
    return false;
}

void CameraVFXSystem::PlayCustomOverlay(engine::Sprite* sprite, engine::Color color) {
    const CameraVFXComponent::OverlayProperties* overlay = nullptr;
    // With every overlay busy the request is dropped, not queued: with three overlays, a fourth
    // flash has to wait for a new request after one has ended.
    if (!TryGetVacantOverlayProperties(overlay)) return;
    if (engine::Image* image = overlay->Image()) {
        image->sprite = sprite;
        image->color = color;
    }
    component->currentCustomOverlayStates.push_back(std::make_shared<CustomOverlay_Opacity>(
        overlay->CanvasGroup(), component->customOverlayOpacityCurve, component->customOverlayDuration));
}

}  // namespace game

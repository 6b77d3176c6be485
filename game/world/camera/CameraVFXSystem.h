#pragma once
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"
#include "game/world/camera/CameraVFXComponent.h"

namespace engine {
class Camera;
class CanvasGroup;
class ParticleSystem;
class Sprite;
class Transform;
}  // namespace engine

namespace game {

class Entity;

namespace camera_vfx {

// A beat or a shake. Done applies the end values, marks the state done and tells OnDone.
class AnimationState {
public:
    explicit AnimationState(CameraVFXComponent& component) : component_(&component) {}
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;
    virtual ~AnimationState() = default;

    CameraVFXComponent* Component() const { return component_; }
    // Seconds since the start.
    float Time() const { return time_; }
    bool IsDone() const { return isDone_; }
    engine::Delegate<void()> OnDone;

    virtual void Update(float deltaTime) = 0;
    virtual void Done();

protected:
    float time_ = 0.0f;

private:
    CameraVFXComponent* component_;
    bool isDone_ = false;
};

// A full-screen overlay that scales and fades over `duration` while the main camera's field of
// view runs the record's beat curve.
class AnimationState_Beat final : public AnimationState {
public:
    // Applies the start values at once.
    AnimationState_Beat(CameraVFXComponent& component, engine::CanvasGroup* overlay,
                        const engine::AnimationCurve& scaleCurve, const engine::AnimationCurve& opacityCurve,
                        float duration);

    engine::Ref<engine::CanvasGroup> overlay;
    const engine::AnimationCurve* scaleCurve;
    const engine::AnimationCurve* opacityCurve;
    float duration;

    void Update(float deltaTime) override;
    void Done() override;

private:
    void Apply(float s, float fovOffset);

    engine::Ref<engine::Camera> mainCamera_;
};

// Moves the rig about its anchor with noise that fades out towards the end of the preset.
class AnimationState_Shake final : public AnimationState {
public:
    AnimationState_Shake(CameraVFXComponent& component, engine::Transform* targetPos, engine::Vector3 targetPosOffset,
                         const CameraVFXComponent::ShakeProperties& shake);

    // The anchor; without one the rig is left where it is.
    engine::Ref<engine::Transform> targetPos;
    engine::Vector3 targetPosOffset;
    const CameraVFXComponent::ShakeProperties* shake;

    void Update(float deltaTime) override;
    void Done() override;

    // The rig's offset from its anchor at normalised time t, for noise offsets r (each in
    // [-1, 1]); it is 0 on every axis at t = 1.
    static engine::Vector3 Offset(const CameraVFXComponent::ShakeProperties& shake, float t, engine::Vector3 r);

private:
    engine::Transform* Rig() const;
};

// A flash on one overlay. Done sets the end opacity and marks the flash done.
class CustomOverlayState {
public:
    CustomOverlayState(engine::CanvasGroup* canvasGroup, const engine::AnimationCurve& opacityCurve, float duration)
        : canvasGroup_(canvasGroup), opacityCurve_(&opacityCurve), duration_(duration) {}
    CustomOverlayState(const CustomOverlayState&) = delete;
    CustomOverlayState& operator=(const CustomOverlayState&) = delete;
    virtual ~CustomOverlayState() = default;

    engine::CanvasGroup* CanvasGroup() const { return canvasGroup_.get(); }
    const engine::AnimationCurve& OpacityCurve() const { return *opacityCurve_; }
    float Duration() const { return duration_; }
    float Time() const { return time_; }
    bool IsDone() const { return isDone_; }

    virtual void Update(float deltaTime) = 0;
    virtual void Done() { isDone_ = true; }

protected:
    engine::Ref<engine::CanvasGroup> canvasGroup_;
    const engine::AnimationCurve* opacityCurve_;
    float duration_;
    float time_ = 0.0f;

private:
    bool isDone_ = false;
};

class CustomOverlay_Opacity final : public CustomOverlayState {
public:
    // Sets the opacity to 0 at once.
    CustomOverlay_Opacity(engine::CanvasGroup* canvasGroup, const engine::AnimationCurve& opacityCurve, float duration);

    void Update(float deltaTime) override;
    void Done() override;
};

}  // namespace camera_vfx

// Runs at most one beat or shake at a time (a new one ends the running one at its end values
// first) and any number of overlay flashes, one per overlay; attaches the map's environment
// effect to the camera at the start.
class CameraVFXSystem : public AGameSystem, public IUpdateSystem {
public:
    using AnimationState = camera_vfx::AnimationState;
    using AnimationState_Beat = camera_vfx::AnimationState_Beat;
    using AnimationState_Shake = camera_vfx::AnimationState_Shake;
    using CustomOverlayState = camera_vfx::CustomOverlayState;
    using CustomOverlay_Opacity = camera_vfx::CustomOverlay_Opacity;

    // Seconds an upgrade particle effect lives.
    static constexpr float UPGRADE_VFX_LIFETIME = 5.0f;

    CameraVFXComponent* component = nullptr;

    void SetupEvents() override;
    void StartGame() override;
    void OnUpdate(float deltaTime) override;

    void ChangeEnvironmentVFX(engine::ParticleSystem* environmentVFX);
    void PlayVFXUpgrade();
    void PlayVFXReceiveDamage();
    void PlayVFXShake(const CameraVFXComponent::ShakeProperties& shake);
    void PlayVFXShakeBig();
    void PlayVFXShakeSmall();
    void PlayVFXShakeGiantStep();
    void PlayCustomOverlay(engine::Sprite* sprite, engine::Color color);
    // The first overlay, in list order, on which no flash runs.
    bool TryGetVacantOverlayProperties(const CameraVFXComponent::OverlayProperties*& overlay) const;

private:
    void OnSetupEntity(Entity* entity);
    void EndCurrentState();
    void StartState(std::shared_ptr<AnimationState> state);
    void PlayBeat(engine::CanvasGroup* overlay, const engine::AnimationCurve& scaleCurve,
                  const engine::AnimationCurve& opacityCurve, float duration);
};

}  // namespace game

#pragma once
#include "engine/math/Vector3.h"
#include "game/framework/AGameSystem.h"
#include "game/framework/IFixedUpdateSystem.h"

namespace engine {
class Transform;
}

namespace game {

class Entity;
struct CameraComponent;

// Keeps the one camera rig at its offset from a target in every physics step; it runs before
// the movement, so the rig trails the player's body by one step.
class CameraSystem : public AGameSystem, public IFixedUpdateSystem {
public:
    CameraComponent* component = nullptr;

    void SetupEvents() override;
    void StartGame() override;
    void OnFixedUpdate(float deltaTime) override;

    // A negative duration means the rig's default transition.
    void ChangeTarget(engine::Transform* newTarget, float duration);
    void ChangeTargetToPlayer();
    // Distance in units back along the rig's view direction; 0 or less resets.
    void PullCamera(float distance);
    void ResetPullCamera();
    void SetCameraFOVIncrement(int key, float increment);
    void RemoveCameraFOVIncrement(int key);
    void ApplyCameraFovFromOverrides();
    CameraComponent* GetCamera() const { return component; }
    engine::Vector3 GetCameraOffset() const;
    engine::Transform* GetFlyingIconTargetPos() const;

private:
    void OnSetupEntity(Entity* entity);
    // A pull or reset asked for on the bus, which the interest check then leaves alone.
    void OnPullCamera(float distance);
    void OnResetPullCamera();
    void CooldownAndHandleInterestPos(float deltaTime);
    void HandleInterestPos();
    void Follow(engine::Transform& rig, engine::Transform& target, float deltaTime);
    void HandleChangingTarget(engine::Transform& rig, engine::Transform& target, float deltaTime);
    void FollowInterestPos(engine::Transform& rig, engine::Transform& target);
    void FollowTarget(engine::Transform& rig, engine::Transform& target);
    void LerpOffsets(engine::Transform& rig, float deltaTime);
    // Only a pull made by the interest check is given back by it; a pull asked for on the bus
    // lasts until the next pull or reset.
    bool isPulledByInterest_ = false;
};

}  // namespace game

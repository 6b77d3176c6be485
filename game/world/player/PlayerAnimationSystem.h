/*
 * Sits between the game's events and the state held in each animation record. The public handlers
 * take a record pointer and do nothing when it is null. Some act on the animator immediately; the
 * aim handlers leave their request in the record for the private Update to apply. SetupEvents must
 * have run before OnUpdate, since it supplies the chunk that is iterated.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"
#include "game/world/player/PlayerAnimationComponent.h"

namespace engine {
class Transform;
}

namespace game {

class ComponentChunk;
class ComponentGroup;

// Drives the character's animator by hashed names, relays its animation events (footsteps,
// whip) and moves the elbow and spine aim constraints each frame.
class PlayerAnimationSystem : public AGameSystem, public IUpdateSystem {
public:
    // Horizontal distance below which a spine request counts as being on the character's own axis.
    static constexpr float ALMOST_ZERO = 0.01f;

    int componentGroupID = -1;
    // Null until SetupEvents fills it; OnUpdate uses it without a test.
    ComponentChunk* componentChunk = nullptr;

    void SetupEvents() override;
    void OnDestroy() override;
    void OnUpdate(float deltaTime) override;

    // Called by the broadcaster subscription that Setup makes, with the name carried by the
    // animation event.
    void OnAnimationEvent(PlayerAnimationComponent& component, const std::string& eventName);
    void SetMainLayer(PlayerAnimationComponent* component, PlayerAnimationComponent::MainLayer layer);
    // The spine goal for the requested position, kept out of the character and inside the band.
    static engine::Vector3 ClampCurrentSpineTargetPos(const PlayerAnimationComponent& component,
                                                      const engine::Transform& character);

    void OnPlayerAnimationWalk(PlayerAnimationComponent* component, float ratio);
    void OnPlayerAnimationHide(PlayerAnimationComponent* component);
    void OnPlayerAnimationDamaged(PlayerAnimationComponent* component);
    void OnPlayerAnimationDead(PlayerAnimationComponent* component);
    void OnPlayerAnimationJumpSwing(PlayerAnimationComponent* component);
    void OnPlayerAnimationCloseAttack(PlayerAnimationComponent* component);
    void OnStopPlayerAnimationCloseAttack(PlayerAnimationComponent* component);
    void OnPlayerAnimationTapAttack(PlayerAnimationComponent* component, int mode);
    void OnPlayerAnimationSwing(PlayerAnimationComponent* component, float ratio);
    void OnPlayerAnimationRelease(PlayerAnimationComponent* component);
    void OnEnablePlayerElbowR_AimConstraint(PlayerAnimationComponent* component, engine::Transform* target);
    void OnDisablePlayerElbowR_AimConstraint(PlayerAnimationComponent* component);
    void OnPlayerAnimationStartShooting(PlayerAnimationComponent* component);
    void OnPlayerAnimationStopShooting(PlayerAnimationComponent* component);
    void OnPlayerAnimationRecoil(PlayerAnimationComponent* component);
    void OnPlayerAnimationSetSpineTargetPos(PlayerAnimationComponent* component, engine::Vector3 position);
    void OnPlayerAnimationDisableSpineAimConstraint(PlayerAnimationComponent* component);
    void OnResetupPlayerAnimation(PlayerAnimationComponent* component);

private:
    void SetupComponent(ComponentGroup* group);
    // May run repeatedly on one record, as it begins by dropping the previous subscription.
    void Setup(PlayerAnimationComponent& component);
    void Unsubscribe(PlayerAnimationComponent& component);
    void Update(PlayerAnimationComponent& component, float deltaTime);

    // Each broadcaster with the token it returned; Setup adds an entry, Unsubscribe removes it,
    // and OnDestroy detaches what is left.
    std::vector<std::pair<engine::Ref<AnimationEventBroadcaster>, engine::DelegateToken>> subscriptions_;
};

}  // namespace game

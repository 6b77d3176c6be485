#pragma once
#include <string>

#include "game/framework/AGameSystem.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class ComponentGroup;
struct CharacterAnimationComponent;

// Drives characters' animators from the bus and turns their clips' named events into effects.
class CharacterAnimationSystem : public AGameSystem {
public:
    void SetupEvents() override;

    void EnableAnimator(CharacterAnimationComponent* c);
    void DisableAnimator(CharacterAnimationComponent* c);
    void PlayAnimationWalk(CharacterAnimationComponent* c, float speedRatio);
    void PlayAnimationAttack(CharacterAnimationComponent* c);
    void PlayAnimationCarry(CharacterAnimationComponent* c);
    // Attached to nothing: the carry pose, once set, stays for the character's life.
    void StopAnimationCarry(CharacterAnimationComponent* c);
    void SetHeadTargetConstraint(CharacterAnimationComponent* c, engine::Transform* target);
    void ResetHeadTargetConstraint(CharacterAnimationComponent* c);
    void OnAnimationEvent(CharacterAnimationComponent* c, const std::string& name);

private:
    void OnSetupComponent(ComponentGroup* group);
};

}  // namespace game

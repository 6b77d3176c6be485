/*
 * Supplies the hashed animator names and the reset of a character's animation state. The hashes
 * are computed once and shared by all instances, while ResetRuntimeData works on one record and
 * can run again when that record is set up anew.
 */
#include "game/world/player/PlayerAnimationComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/Entity.h"

namespace game {

// The strings have to match the names used in the animator controller letter for letter. The order
// of static initialisation between .cpp files is not fixed, so a static in another one should not
// read these.
const int PlayerAnimationComponent::Animation_Damaged = engine::Animator::StringToHash("damaged");
const int PlayerAnimationComponent::Parameter_WalkSpeed = engine::Animator::StringToHash("flo_walkSpeed");
const int PlayerAnimationComponent::Parameter_CloseAttack = engine::Animator::StringToHash("boo_closeAttack");
// Not interchangeable with Animation_TapAttack below: the strings differ, and so does what they
// name, a parameter here and an animation there.
const int PlayerAnimationComponent::Parameter_TapAttack = engine::Animator::StringToHash("int_tapAttack");
const int PlayerAnimationComponent::Animation_TapAttack = engine::Animator::StringToHash("tapAttack");
const int PlayerAnimationComponent::Parameter_SwingRatio = engine::Animator::StringToHash("flo_swingRatio");
const int PlayerAnimationComponent::Animation_Release = engine::Animator::StringToHash("release");
const int PlayerAnimationComponent::Animation_JumpSwing = engine::Animator::StringToHash("jumpSwing");
const int PlayerAnimationComponent::Parameter_Shoot = engine::Animator::StringToHash("flo_shoot");
const int PlayerAnimationComponent::Animation_Recoil = engine::Animator::StringToHash("recoil");
const int PlayerAnimationComponent::Parameter_Alive = engine::Animator::StringToHash("boo_alive");
const int PlayerAnimationComponent::Animation_Hide = engine::Animator::StringToHash("hide");

void PlayerAnimationComponent::ResetRuntimeData() {
    // An animator found here stays in the field, so later resets do not search again while it
    // exists.
    if (!animator && owner()) animator = owner()->sceneObject->GetComponentInChildren<engine::Animator>(true);
    elbowR_AimTarget = nullptr;
    isSpine_AimConstraint_enabled = false;
    currentSpine_TargetPos = engine::Vector3::zero();
    // The subscription to animationEvent and its token are not cleared with these callbacks, since
    // they are needed to remove the old subscription.
    OnPlayVFXWalkRight = nullptr;
    OnPlayVFXWalkLeft = nullptr;
}

ZX_REGISTER(PlayerAnimationComponent, ZX_BASES(game::IComponent), animator, animationEvent, rigBuilder, elbowR_AimConstraint,
            elbowR_AimConstraintWeight, spine_AimConstraint, spine_TargetPos, spine_TargetPosSpeed, spine_TooCloseDistance,
            spine_DefaultPosYTarget, spine_MinPosY, spine_MaxPosY, whipWhackSFX, walkAudioSource, walkRightSFX,
            walkLeftSFX);

}  // namespace game

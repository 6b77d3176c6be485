#pragma once
#include "engine/core/Ref.h"
#include "game/common/RuntimeCallback.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace engine {
class AimConstraint;
class Animator;
class RigBuilder;
}  // namespace engine

namespace game {

class AnimationEventBroadcaster;

// A character's skeletal animation: walk speed, carry pose, attack, and the named events of its
// clips (foot steps, camera shakes).
struct CharacterAnimationComponent : IComponent {
    static constexpr const char* EVENT_PREATTACK = "preAttack";
    static constexpr const char* EVENT_ATTACK = "attack";
    static constexpr const char* EVENT_CAMERA_SHAKE_SMALL = "cameraShakeSmall";
    static constexpr const char* EVENT_CAMERA_SHAKE_GIANT_STEP = "cameraShakeGiantStep";
    static constexpr const char* EVENT_WALK_VFX_R = "walkVFX_R";
    static constexpr const char* EVENT_WALK_VFX_L = "walkVFX_L";
    // Hashed from "flo_walkSpeed", "tri_attack" and "boo_carry".
    static int Parameter_WalkSpeed();
    static int Parameter_Attack();
    static int Parameter_Carry();

    engine::Ref<engine::Animator> animator;
    engine::Ref<AnimationEventBroadcaster> animationEvent;
    // Both optional; the head follows a target only when both are set.
    engine::Ref<engine::RigBuilder> rigBuilder;
    engine::Ref<engine::AimConstraint> headAim;

    RuntimeCallback<void()> onTryPreAttack;
    RuntimeCallback<void()> onTryAttack;
    RuntimeCallback<void()> onTryWalkVFX_R;
    RuntimeCallback<void()> onTryWalkVFX_L;
    // This record's listener on the broadcaster.
    engine::DelegateToken animationEventToken{};
};

class CharacterAnimationComponentGroup
    : public ComponentGroup1<CharacterAnimationComponentGroup, CharacterAnimationComponent> {};

}  // namespace game

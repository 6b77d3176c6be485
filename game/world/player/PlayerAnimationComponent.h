#pragma once
#include <string_view>

#include "engine/animation/AimConstraint.h"
#include "engine/animation/Animator.h"
#include "engine/animation/RigBuilder.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/common/RuntimeCallback.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"
#include "game/ui/AnimationEventBroadcaster.h"

namespace game {

enum class PlayerAnimationMainLayer { Swing = 1, Shoot = 2 };

// The character's animator, its animation events and its two aim constraints.
struct PlayerAnimationComponent : IComponent {
    using MainLayer = PlayerAnimationMainLayer;

    static constexpr std::string_view SWING_LAYER_NAME = "Swing";
    static constexpr std::string_view SHOOT_LAYER_NAME = "Shoot";
    static constexpr std::string_view WHIP_WHACK = "sfx_whipWhack";
    static constexpr std::string_view SFX_WALK_RIGHT = "sfx_walkRight";
    static constexpr std::string_view SFX_WALK_LEFT = "sfx_walkLeft";
    static constexpr std::string_view VFX_WALK_RIGHT = "vfx_walkRight";
    static constexpr std::string_view VFX_WALK_LEFT = "vfx_walkLeft";

    static const int Animation_Damaged;
    static const int Parameter_WalkSpeed;
    static const int Parameter_CloseAttack;
    static const int Parameter_TapAttack;
    static const int Animation_TapAttack;
    static const int Parameter_SwingRatio;
    static const int Animation_Release;
    static const int Animation_JumpSwing;
    static const int Parameter_Shoot;
    static const int Animation_Recoil;
    static const int Parameter_Alive;
    static const int Animation_Hide;

    // When not authored, the first animator on the owner's object or below it, found at reset.
    engine::Ref<engine::Animator> animator;
    engine::Ref<AnimationEventBroadcaster> animationEvent;
    // The character's rig; the aim constraints below are driven directly.
    engine::Ref<engine::RigBuilder> rigBuilder;
    engine::Ref<engine::AimConstraint> elbowR_AimConstraint;
    float elbowR_AimConstraintWeight = 0.5f;
    engine::Ref<engine::AimConstraint> spine_AimConstraint;
    engine::Ref<engine::Transform> spine_TargetPos;
    // Per second: the fraction of the remaining way the spine target covers.
    float spine_TargetPosSpeed = 25.0f;
    float spine_TooCloseDistance = 1.0f;
    float spine_DefaultPosYTarget = 1.0f;
    // World heights.
    float spine_MinPosY = 0.5f;
    float spine_MaxPosY = 2.0f;
    engine::AudioClip* whipWhackSFX = nullptr;
    engine::Ref<engine::AudioSource> walkAudioSource;
    engine::AudioClip* walkRightSFX = nullptr;
    engine::AudioClip* walkLeftSFX = nullptr;

    engine::Ref<engine::Transform> elbowR_AimTarget;
    bool isSpine_AimConstraint_enabled = false;
    engine::Vector3 currentSpine_TargetPos;
    RuntimeCallback<void()> OnPlayVFXWalkRight;
    RuntimeCallback<void()> OnPlayVFXWalkLeft;
    // The subscription to `animationEvent`, so that a set-up done again replaces it.
    engine::Ref<AnimationEventBroadcaster> subscribedAnimationEvent;
    engine::DelegateToken animationEventToken{};

    void ResetRuntimeData();
};

class PlayerAnimationComponentGroup
    : public ComponentGroup1<PlayerAnimationComponentGroup, PlayerAnimationComponent> {};

}  // namespace game

/*
 * Turns game events into animator calls and constraint changes on a player animation record.
 * SetupEvents connects the handlers; each record then passes through SetupComponent and Setup,
 * which subscribe it to its model's animation events. Those events come back through
 * OnAnimationEvent and leave as sounds or footstep effects. Animator requests act at once, while
 * aim requests are stored in the record and applied by OnUpdate on later frames. Subscriptions are
 * remembered both in the record and in `subscriptions_`, and the two must be kept in step.
 */
#include "game/world/player/PlayerAnimationSystem.h"

#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/world/player/MoveComponent.h"

namespace game {

namespace {

// Yields null for a null record as well as for a missing animator, so the handlers below need a
// single test.
engine::Animator* AnimatorOf(PlayerAnimationComponent* c) { return c ? c->animator.get() : nullptr; }

void Play(PlayerAnimationComponent* c, int state) {
    if (engine::Animator* a = AnimatorOf(c)) a->Play(state);
}

}  // namespace

// Each name stands for both a GameEvent member and the method of this class that handles it, so
// the two must be spelled alike. A handler added here is connected by SetupEvents with no further
// code.
#define ZX_PLAYER_ANIMATION_FIELDS(X)              \
    X(OnPlayerAnimationWalk)                       \
    X(OnPlayerAnimationHide)                       \
    X(OnPlayerAnimationDamaged)                    \
    X(OnPlayerAnimationDead)                       \
    X(OnPlayerAnimationJumpSwing)                  \
    X(OnPlayerAnimationCloseAttack)                \
    X(OnStopPlayerAnimationCloseAttack)            \
    X(OnPlayerAnimationTapAttack)                  \
    X(OnPlayerAnimationSwing)                      \
    X(OnPlayerAnimationRelease)                    \
    X(OnEnablePlayerElbowR_AimConstraint)          \
    X(OnDisablePlayerElbowR_AimConstraint)         \
    X(OnPlayerAnimationStartShooting)              \
    X(OnPlayerAnimationStopShooting)               \
    X(OnPlayerAnimationRecoil)                     \
    X(OnPlayerAnimationSetSpineTargetPos)          \
    X(OnPlayerAnimationDisableSpineAimConstraint)  \
    X(OnResetupPlayerAnimation)

void PlayerAnimationSystem::SetupEvents() {
    // The group ID has to be fetched first, because it selects the chunk that OnUpdate later
    // walks.
    componentGroupID = ECSDefinition::GetComponentGroupIDSlot<PlayerAnimationComponentGroup>();
    componentChunk = ConnectSetup<&PlayerAnimationSystem::SetupComponent>(entityManager->ChunkOf(componentGroupID));
// SetMainLayer is connected by hand below because its event has a different name, which this macro
// cannot express.
#define ZX_ADD(field) Connect(gameEvent->field, engine::Bind<&PlayerAnimationSystem::field>(this));
    ZX_PLAYER_ANIMATION_FIELDS(ZX_ADD)
#undef ZX_ADD
    Connect(gameEvent->OnSetPlayerAnimationMainLayer, engine::Bind<&PlayerAnimationSystem::SetMainLayer>(this));
}

// Works from the system's own list instead of the records, so it needs no walk over the chunk.
// Entries whose reference tests empty are skipped.
void PlayerAnimationSystem::OnDestroy() {
    // A model that outlives the systems must not call into them.
    for (auto& [broadcaster, token] : subscriptions_)
        if (broadcaster) broadcaster->OnEvent -= token;
    subscriptions_.clear();
}

#undef ZX_PLAYER_ANIMATION_FIELDS

// The reset comes before Setup so that it cannot wipe the subscription and callbacks that Setup
// stores in the record.
void PlayerAnimationSystem::SetupComponent(ComponentGroup* group) {
    PlayerAnimationComponent& record = *static_cast<PlayerAnimationComponentGroup*>(group)->data1;
    record.ResetRuntimeData();
    Setup(record);
}

// Uses `subscribedAnimationEvent`, not `animationEvent`, because the token belongs to the
// broadcaster it was obtained from, and the record may point to another one by now.
void PlayerAnimationSystem::Unsubscribe(PlayerAnimationComponent& c) {
    if (AnimationEventBroadcaster* previous = c.subscribedAnimationEvent.get())
        previous->OnEvent -= c.animationEventToken;
    // Must run before the token is cleared below: the predicate reads it through the reference to
    // the record.
    std::erase_if(subscriptions_, [&c](const auto& s) { return s.second == c.animationEventToken; });
    c.subscribedAnimationEvent = nullptr;
    c.animationEventToken = {};
}

void PlayerAnimationSystem::Setup(PlayerAnimationComponent& c) {
    // Set-up runs again for a pooled entity and on request; one subscription is kept, or every
    // footstep would sound once per set-up.
    Unsubscribe(c);
    if (AnimationEventBroadcaster* broadcaster = c.animationEvent.get()) {
        // The callback keeps this address, so the record must stay where it is for as long as the
        // subscription lasts.
        PlayerAnimationComponent* record = &c;
        c.animationEventToken =
            broadcaster->OnEvent += [this, record](const std::string& name) { OnAnimationEvent(*record, name); };
        c.subscribedAnimationEvent = broadcaster;
        // The second copy of the token is what OnDestroy uses to detach.
        subscriptions_.emplace_back(broadcaster, c.animationEventToken);
    }
    // The effect callbacks hold the MoveComponent found here, so a different one is picked up only
    // by another Setup. Without an owner or a MoveComponent they are left as they are.
    MoveComponent* move = nullptr;
    if (c.owner() && c.owner()->TryGetComponent(move)) {
        // Cleared first, since a set-up on request does not reset the record.
        c.OnPlayVFXWalkRight = nullptr;
        c.OnPlayVFXWalkLeft = nullptr;
        c.OnPlayVFXWalkRight += [this, move] {
            gameEvent->OnPlayWalkVFXRight(move);
        };
        c.OnPlayVFXWalkLeft += [this, move] {
            gameEvent->OnPlayWalkVFXLeft(move);
        };
    }
}

// Dispatches on the event's name; a name that matches none of the constants is ignored. Footstep
// sounds use the record's own audio source, whereas the whip sound goes out as a game event at the
// owner's position.
void PlayerAnimationSystem::OnAnimationEvent(PlayerAnimationComponent& c, const std::string& eventName) {
    if (eventName == PlayerAnimationComponent::WHIP_WHACK) {
        gameEvent->OnPlaySFX(c.whipWhackSFX, c.owner()->transform->position(), false);
    } else if (eventName == PlayerAnimationComponent::SFX_WALK_RIGHT ||
               eventName == PlayerAnimationComponent::SFX_WALK_LEFT) {
        if (engine::AudioSource* source = c.walkAudioSource.get()) {
            // Both feet share one source, so the clip must be chosen before Play, and each step
            // replaces the clip of the one before.
            source->clip = eventName == PlayerAnimationComponent::SFX_WALK_RIGHT ? c.walkRightSFX : c.walkLeftSFX;
            source->Play();
        }
    } else if (eventName == PlayerAnimationComponent::VFX_WALK_RIGHT) {
        if (c.OnPlayVFXWalkRight) c.OnPlayVFXWalkRight();
    } else if (eventName == PlayerAnimationComponent::VFX_WALK_LEFT) {
        if (c.OnPlayVFXWalkLeft) c.OnPlayVFXWalkLeft();
    }
}

// Gives the chosen layer weight 1 and the other 0: Swing sets swing to 1 and shoot to 0. A value
// that is neither Swing nor Shoot sets both to 0.
void PlayerAnimationSystem::SetMainLayer(PlayerAnimationComponent* c, PlayerAnimationComponent::MainLayer layer) {
    engine::Animator* a = AnimatorOf(c);
    if (!a) return;
    const int swing = a->GetLayerIndex(PlayerAnimationComponent::SWING_LAYER_NAME);
    const int shoot = a->GetLayerIndex(PlayerAnimationComponent::SHOOT_LAYER_NAME);
    // Both indices are checked before either weight is written, so an animator lacking one of the
    // layers keeps its weights unchanged. Index 0 is refused along with negative ones.
    if (swing <= 0 || shoot <= 0) return;
    a->SetLayerWeight(swing, layer == PlayerAnimationComponent::MainLayer::Swing ? 1.0f : 0.0f);
    a->SetLayerWeight(shoot, layer == PlayerAnimationComponent::MainLayer::Shoot ? 1.0f : 0.0f);
}

// The ratio is handed on unclamped, so its range is up to the sender.
void PlayerAnimationSystem::OnPlayerAnimationWalk(PlayerAnimationComponent* c, float ratio) {
    if (engine::Animator* a = AnimatorOf(c)) a->SetFloat(PlayerAnimationComponent::Parameter_WalkSpeed, ratio);
}
void PlayerAnimationSystem::OnPlayerAnimationHide(PlayerAnimationComponent* c) {
    Play(c, PlayerAnimationComponent::Animation_Hide);
}
void PlayerAnimationSystem::OnPlayerAnimationDamaged(PlayerAnimationComponent* c) {
    Play(c, PlayerAnimationComponent::Animation_Damaged);
}
void PlayerAnimationSystem::OnPlayerAnimationDead(PlayerAnimationComponent* c) {
    if (engine::Animator* a = AnimatorOf(c)) a->SetBool(PlayerAnimationComponent::Parameter_Alive, false);
}
void PlayerAnimationSystem::OnPlayerAnimationJumpSwing(PlayerAnimationComponent* c) {
    Play(c, PlayerAnimationComponent::Animation_JumpSwing);
}
// The flag stays set until OnStopPlayerAnimationCloseAttack clears it, so the two events belong in
// pairs.
void PlayerAnimationSystem::OnPlayerAnimationCloseAttack(PlayerAnimationComponent* c) {
    if (engine::Animator* a = AnimatorOf(c)) a->SetBool(PlayerAnimationComponent::Parameter_CloseAttack, true);
}
void PlayerAnimationSystem::OnStopPlayerAnimationCloseAttack(PlayerAnimationComponent* c) {
    if (engine::Animator* a = AnimatorOf(c)) a->SetBool(PlayerAnimationComponent::Parameter_CloseAttack, false);
}
void PlayerAnimationSystem::OnPlayerAnimationTapAttack(PlayerAnimationComponent* c, int mode) {
    engine::Animator* a = AnimatorOf(c);
    if (!a) return;
    // Set before Play so that the mode is already in place when the state starts.
    a->SetInteger(PlayerAnimationComponent::Parameter_TapAttack, mode);
    a->Play(PlayerAnimationComponent::Animation_TapAttack);
}
void PlayerAnimationSystem::OnPlayerAnimationSwing(PlayerAnimationComponent* c, float ratio) {
    if (engine::Animator* a = AnimatorOf(c)) a->SetFloat(PlayerAnimationComponent::Parameter_SwingRatio, ratio);
}
// Passes two further arguments to the animator, which is why it does not use the shared Play
// helper.
void PlayerAnimationSystem::OnPlayerAnimationRelease(PlayerAnimationComponent* c) {
    if (engine::Animator* a = AnimatorOf(c)) a->Play(PlayerAnimationComponent::Animation_Release, 1, 0.0f);
}
// The weight jumps straight to the record's configured value, with no blend as for the spine. The
// target is only stored here; Update copies its position each frame. With a null target the weight
// still rises, but the constraint's source is not moved.
void PlayerAnimationSystem::OnEnablePlayerElbowR_AimConstraint(PlayerAnimationComponent* c, engine::Transform* target) {
    if (!c) return;
    if (c->elbowR_AimConstraint) c->elbowR_AimConstraint->weight = c->elbowR_AimConstraintWeight;
    c->elbowR_AimTarget = target;
}
void PlayerAnimationSystem::OnDisablePlayerElbowR_AimConstraint(PlayerAnimationComponent* c) {
    if (!c) return;
    if (c->elbowR_AimConstraint) c->elbowR_AimConstraint->weight = 0.0f;
    // Without a target Update stops moving the constraint's source, which stays at its last
    // position.
    c->elbowR_AimTarget = nullptr;
}
// The shoot parameter is a float used as a switch: 1 here, 0 in OnPlayerAnimationStopShooting.
void PlayerAnimationSystem::OnPlayerAnimationStartShooting(PlayerAnimationComponent* c) {
    if (engine::Animator* a = AnimatorOf(c)) a->SetFloat(PlayerAnimationComponent::Parameter_Shoot, 1.0f);
}
void PlayerAnimationSystem::OnPlayerAnimationStopShooting(PlayerAnimationComponent* c) {
    if (engine::Animator* a = AnimatorOf(c)) a->SetFloat(PlayerAnimationComponent::Parameter_Shoot, 0.0f);
}
void PlayerAnimationSystem::OnPlayerAnimationRecoil(PlayerAnimationComponent* c) {
    Play(c, PlayerAnimationComponent::Animation_Recoil);
}
// Stores the position as requested; limits are applied in Update. Sending it again while aiming
// just moves the goal, and the spine target eases over to it.
void PlayerAnimationSystem::OnPlayerAnimationSetSpineTargetPos(PlayerAnimationComponent* c, engine::Vector3 position) {
    if (!c) return;
    c->currentSpine_TargetPos = position;
    c->isSpine_AimConstraint_enabled = true;
}
// Only drops the flag, so the weight fades out in Update instead of snapping to 0.
void PlayerAnimationSystem::OnPlayerAnimationDisableSpineAimConstraint(PlayerAnimationComponent* c) {
    if (c) c->isSpine_AimConstraint_enabled = false;
}
// Renews the subscription and callbacks without ResetRuntimeData, so an aim in progress carries
// on.
void PlayerAnimationSystem::OnResetupPlayerAnimation(PlayerAnimationComponent* c) {
    if (c) Setup(*c);
}

void PlayerAnimationSystem::OnUpdate(float deltaTime) {
    componentChunk->Iterate<PlayerAnimationComponentGroup>(
        [this](PlayerAnimationComponentGroup& group, float dt) { Update(*group.data1, dt); }, deltaTime);
}

void PlayerAnimationSystem::Update(PlayerAnimationComponent& c, float dt) {
    // Only the first source follows the target, and the count is checked before it is indexed.
    if (c.elbowR_AimTarget && c.elbowR_AimConstraint && c.elbowR_AimConstraint->sourceCount() > 0) {
        if (engine::Transform* source = c.elbowR_AimConstraint->sources[0].sourceTransform.get())
            source->set_position(c.elbowR_AimTarget->position());
    }
    engine::AimConstraint* spine = c.spine_AimConstraint.get();
    // The elbow is handled above this return, so it still follows its target on a character
    // without a spine constraint.
    if (!spine) return;
    if (c.isSpine_AimConstraint_enabled) {
        // At 5 per second a full blend takes 0.2 seconds: with dt = 0.02 the weight grows by 0.1 a
        // frame, reaching 1 from 0 in ten frames.
        spine->weight += 5.0f * dt;
        if (c.spine_TargetPos && c.owner()) {
            // Worked out anew each frame, because the character may move or turn while the
            // requested position stays the same.
            const engine::Vector3 goal = ClampCurrentSpineTargetPos(c, *c.owner()->transform);
            const engine::Vector3 from = c.spine_TargetPos->position();
            // Covers a share of the remaining distance: a speed of 10 with dt = 0.02 moves 0.2 of
            // the way. On a long frame, say dt = 0.5, the product 5 is cut to 1, so the target
            // lands on the goal and does not overshoot.
            c.spine_TargetPos->set_position(
                engine::Vector3::Lerp(from, goal, engine::Mathf::Clamp(c.spine_TargetPosSpeed * dt, 0.0f, 1.0f)));
        }
    } else {
        spine->weight -= 5.0f * dt;
    }
    // Both branches can step past the end: 0.95 + 0.1 gives 1.05, which is cut back to 1.
    spine->weight = engine::Mathf::Clamp(spine->weight, 0.0f, 1.0f);
}

// Picks one of three goals by horizontal distance. Take a character at (0, 0, 0) with aim height
// 1, minimum distance 2 and a height band of 0.5 to 2. A request at (0.6, 3, 0.8) is 1 away and is
// pushed out to (1.2, 1, 1.6); one at (3, 5, 0) is far enough and only has its height cut, giving
// (3, 2, 0).
engine::Vector3 PlayerAnimationSystem::ClampCurrentSpineTargetPos(const PlayerAnimationComponent& c,
                                                                  const engine::Transform& character) {
    const engine::Vector3 position = character.position();
    const engine::Vector3 aimHeight(0.0f, c.spine_DefaultPosYTarget, 0.0f);
    const engine::Vector3 origin = position + aimHeight;
    const engine::Vector3 requested = c.currentSpine_TargetPos;
    // Raised or lowered to the aim height, so that the distance ignores any difference in height.
    const engine::Vector3 flat(requested.x, origin.y, requested.z);
    const float d = engine::Vector3::Distance(origin, flat);
    // So close to the axis there is no usable direction to normalize, so the character's forward
    // stands in for it.
    if (d < ALMOST_ZERO) return position + character.forward() * c.spine_TooCloseDistance + aimHeight;
    if (d < c.spine_TooCloseDistance) return origin + (flat - origin).normalized() * c.spine_TooCloseDistance;
    // The band is compared with the requested y directly, without adding the character's height.
    // The two near cases above use the aim height and do not apply the band.
    return {requested.x, engine::Mathf::Clamp(requested.y, c.spine_MinPosY, c.spine_MaxPosY), requested.z};
}

}  // namespace game

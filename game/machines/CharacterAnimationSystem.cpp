/*
 * Connects bus events to characters' animators and sends named clip events the other way. Set-up
 * ties each record to its broadcaster and, if the entity can move, to the foot-step effects. From
 * then on OnAnimationEvent sorts incoming names: attacks and steps go through the record's own
 * callbacks, camera shakes straight to the bus. The animator calls ignore a null record or a
 * missing animator, so callers need not check first.
 */
#include "game/machines/CharacterAnimationSystem.h"

#include "engine/animation/AimConstraint.h"
#include "engine/animation/Animator.h"
#include "engine/animation/RigBuilder.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/machines/CharacterAnimationComponent.h"
#include "game/machines/CharacterMoveComponent.h"
#include "game/ui/AnimationEventBroadcaster.h"

namespace game {

void CharacterAnimationSystem::SetupEvents() {
    ConnectSetup<&CharacterAnimationSystem::OnSetupComponent>(entityManager->ChunkOf<CharacterAnimationComponentGroup>());
    Connect(gameEvent->OnEnableCharacterAnimator, engine::Bind<&CharacterAnimationSystem::EnableAnimator>(this));
    Connect(gameEvent->OnDisableCharacterAnimator, engine::Bind<&CharacterAnimationSystem::DisableAnimator>(this));
    Connect(gameEvent->OnPlayCharacterAnimationWalk, engine::Bind<&CharacterAnimationSystem::PlayAnimationWalk>(this));
    Connect(gameEvent->OnPlayCharacterAnimationAttack,
            engine::Bind<&CharacterAnimationSystem::PlayAnimationAttack>(this));
    Connect(gameEvent->OnPlayCharacterAnimationCarry, engine::Bind<&CharacterAnimationSystem::PlayAnimationCarry>(this));
    Connect(gameEvent->OnSetCharacterHeadTargetConstraint,
            engine::Bind<&CharacterAnimationSystem::SetHeadTargetConstraint>(this));
    Connect(gameEvent->OnResetCharacterHeadTargetConstraint,
            engine::Bind<&CharacterAnimationSystem::ResetHeadTargetConstraint>(this));
}

// Prepares a record for a new life. The callbacks are cleared before anything else, so an entity
// without a mover, which returns early below, cannot keep step callbacks that point at an earlier
// mover. The two attack callbacks stay empty here until other code fills them.
void CharacterAnimationSystem::OnSetupComponent(ComponentGroup* group) {
    auto* g = static_cast<CharacterAnimationComponentGroup*>(group);
    CharacterAnimationComponent* c = g->data1;
    c->onTryPreAttack = nullptr;
    c->onTryAttack = nullptr;
    c->onTryWalkVFX_R = nullptr;
    c->onTryWalkVFX_L = nullptr;
    // The broadcaster lives on the pooled object across lives; this life's listener replaces
    // the last one's, and other listeners of the broadcaster stay.
    if (AnimationEventBroadcaster* events = c->animationEvent.get()) {
        events->OnEvent -= c->animationEventToken;
        c->animationEventToken = events->OnEvent += [this, c](const std::string& name) { OnAnimationEvent(c, name); };
    }
    CharacterMoveComponent* move = nullptr;
    if (!g->entity->TryGetComponent(move)) return;
    // The lambdas hold the bus and the mover, not the system. They look at the bus slot when a
    // step happens, so a handler connected after this set-up is still reached.
    GameEvent* bus = gameEvent;
    c->onTryWalkVFX_R = [bus, move] {
        if (bus->OnCharacterMovePlayWalkVFX_R) bus->OnCharacterMovePlayWalkVFX_R(move);
    };
    c->onTryWalkVFX_L = [bus, move] {
        if (bus->OnCharacterMovePlayWalkVFX_L) bus->OnCharacterMovePlayWalkVFX_L(move);
    };
}

// Names are compared by content, and an unknown name is ignored. An empty callback or bus slot
// makes the event do nothing, which is the normal case for characters that never attack or have no
// mover.
void CharacterAnimationSystem::OnAnimationEvent(CharacterAnimationComponent* c, const std::string& name) {
    GameEvent& bus = *gameEvent;
    if (name == CharacterAnimationComponent::EVENT_PREATTACK) {
        if (c->onTryPreAttack) c->onTryPreAttack();
    } else if (name == CharacterAnimationComponent::EVENT_ATTACK) {
        if (c->onTryAttack) c->onTryAttack();
    } else if (name == CharacterAnimationComponent::EVENT_CAMERA_SHAKE_SMALL) {
        if (bus.OnPlayCameraVFXShakeSmall) bus.OnPlayCameraVFXShakeSmall();
    } else if (name == CharacterAnimationComponent::EVENT_CAMERA_SHAKE_GIANT_STEP) {
        if (bus.OnPlayCameraVFXShakeGiantStep) bus.OnPlayCameraVFXShakeGiantStep();
    } else if (name == CharacterAnimationComponent::EVENT_WALK_VFX_R) {
        if (c->onTryWalkVFX_R) c->onTryWalkVFX_R();
    } else if (name == CharacterAnimationComponent::EVENT_WALK_VFX_L) {
        if (c->onTryWalkVFX_L) c->onTryWalkVFX_L();
    }
}

void CharacterAnimationSystem::EnableAnimator(CharacterAnimationComponent* c) {
    if (c && c->animator) c->animator->set_enabled(true);
}

void CharacterAnimationSystem::DisableAnimator(CharacterAnimationComponent* c) {
    if (c && c->animator) c->animator->set_enabled(false);
}

// The ratio is written as it comes, without clamping, so its range is up to the sender.
void CharacterAnimationSystem::PlayAnimationWalk(CharacterAnimationComponent* c, float speedRatio) {
    if (c && c->animator) c->animator->SetFloat(CharacterAnimationComponent::Parameter_WalkSpeed(), speedRatio);
}

// Attack is a trigger, which the animator resets once a transition uses it. Carry is a bool and
// holds its value until it is written again.
void CharacterAnimationSystem::PlayAnimationAttack(CharacterAnimationComponent* c) {
    if (c && c->animator) c->animator->SetTrigger(CharacterAnimationComponent::Parameter_Attack());
}

void CharacterAnimationSystem::PlayAnimationCarry(CharacterAnimationComponent* c) {
    if (c && c->animator) c->animator->SetBool(CharacterAnimationComponent::Parameter_Carry(), true);
}

void CharacterAnimationSystem::StopAnimationCarry(CharacterAnimationComponent* c) {
    if (c && c->animator) c->animator->SetBool(CharacterAnimationComponent::Parameter_Carry(), false);
}

// Needs both the constraint and the rig builder, otherwise it does nothing. Old sources are
// cleared first, so the head follows one target at full weight and does not blend between the old
// and the new.
void CharacterAnimationSystem::SetHeadTargetConstraint(CharacterAnimationComponent* c, engine::Transform* target) {
    if (!c || !c->headAim || !c->rigBuilder) return;
    engine::AimConstraint& aim = *c->headAim;
    aim.sources.clear();
    aim.AddSource({target, 1.0f});
    // The rig is built after the source list has changed, since a built rig does not take up edits
    // to the list by itself.
    c->rigBuilder->Build();
}

// Leaves the constraint with no sources and rebuilds, so the head returns to the plain animation.
void CharacterAnimationSystem::ResetHeadTargetConstraint(CharacterAnimationComponent* c) {
    if (!c || !c->headAim || !c->rigBuilder) return;
    c->headAim->sources.clear();
    c->rigBuilder->Build();
}

}  // namespace game

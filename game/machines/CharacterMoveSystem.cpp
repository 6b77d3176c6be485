/*
 * Steers characters through their navigation agents. Bus events set a target or stop and release
 * the agent, and the update then requests paths, counts down a delayed release and turns the
 * character on arrival. Two separate gates apply: canMove, fixed at set-up, decides whether
 * targets are accepted and the update runs at all, while AllowMoving and DisallowMoving act on the
 * agent's stopped state. Set-up leaves the agent disabled, and SetTarget enables it.
 */
#include "game/machines/CharacterMoveSystem.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/common/EntityComponentProxyUtility.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/machines/CharacterAnimationComponent.h"
#include "game/machines/CharacterMoveComponent.h"
#include "game/world/LookedAtPosComponent.h"

namespace game {

namespace {

// Guards AllowMoving and DisallowMoving: with a missing, disabled or off-mesh agent both return
// before changing anything, a pending delay included.
bool AgentCanMove(const engine::NavMeshAgent* agent) {
    return agent && agent->isActiveAndEnabled() && agent->isOnNavMesh();
}

// Removes motion left over from physics, which would otherwise push the character besides its
// agent. A kinematic body is not driven by velocity, so it is skipped.
void StillBody(engine::Rigidbody* rb) {
    if (!rb || rb->isKinematic) return;
    rb->set_velocity(engine::Vector3::zero());
    rb->set_angularVelocity(engine::Vector3::zero());
}

}  // namespace

void CharacterMoveSystem::SetupEvents() {
    chunk = ConnectSetup<&CharacterMoveSystem::OnSetupComponent>(entityManager->ChunkOf<CharacterMoveComponentGroup>());
    Connect(gameEvent->OnSetCharacterMoveTarget, engine::Bind<&CharacterMoveSystem::SetTarget>(this));
    Connect(gameEvent->OnAllowCharacterMoveAfterDelay, engine::Bind<&CharacterMoveSystem::AllowMovingAfterDelay>(this));
    Connect(gameEvent->OnAllowCharacterMove, engine::Bind<&CharacterMoveSystem::AllowMoving>(this));
    Connect(gameEvent->OnDisallowCharacterMove, engine::Bind<&CharacterMoveSystem::DisallowMoving>(this));
    Connect(gameEvent->OnCharacterMovePlayWalkVFX_R, engine::Bind<&CharacterMoveSystem::PlayWalkVFX_R>(this));
    Connect(gameEvent->OnCharacterMovePlayWalkVFX_L, engine::Bind<&CharacterMoveSystem::PlayWalkVFX_L>(this));
}

void CharacterMoveSystem::OnSetupComponent(ComponentGroup* group) {
    auto* g = static_cast<CharacterMoveComponentGroup*>(group);
    CharacterMoveComponent* c = g->data1;
    Entity& entity = *g->entity;
    engine::GameObject& go = *entity.sceneObject;
    if (!c->agent) c->agent = go.GetComponent<engine::NavMeshAgent>();
    if (!c->rb) {
        c->rb = go.GetComponent<engine::Rigidbody>();
        if (engine::Rigidbody* rb = c->rb.get()) {
            rb->set_velocity(engine::Vector3::zero());
            rb->set_angularVelocity(engine::Vector3::zero());
        }
    }
    c->canMove = c->canInitiallyMove;
    if (engine::NavMeshAgent* agent = c->agent.get()) agent->set_enabled(false);
    c->target = nullptr;
    c->startMovingDelayTime = 0.0f;
    constexpr float far = std::numeric_limits<float>::max();
    // Farther than the threshold from any ordinary target position, so the first path check after
    // set-up always leads to a request.
    c->lastTargetPos = {far, far, far};
    // Starts at a full interval, so the first path request comes that long after the character
    // begins to have a target and a usable agent.
    c->pathUpdateCooldown = c->updatePathInterval;
    c->OnMovingToTarget = nullptr;
    c->OnHeadTargetConstraintSet = nullptr;
    c->OnHeadTargetConstraintReset = nullptr;

    CharacterAnimationComponent* animation = nullptr;
    // Without an animation component the three callbacks stay null; their callers test for that,
    // so the character still walks.
    if (!entity.TryGetComponent(animation)) return;
    GameEvent* bus = gameEvent;
    c->OnMovingToTarget = [bus, animation](float ratio) {
        if (bus->OnPlayCharacterAnimationWalk) bus->OnPlayCharacterAnimationWalk(animation, ratio);
    };
    c->OnHeadTargetConstraintSet = [bus, animation](engine::Transform* t) {
        if (bus->OnSetCharacterHeadTargetConstraint) bus->OnSetCharacterHeadTargetConstraint(animation, t);
    };
    c->OnHeadTargetConstraintReset = [bus, animation] {
        if (bus->OnResetCharacterHeadTargetConstraint) bus->OnResetCharacterHeadTargetConstraint(animation);
    };
}

// While canMove is false the call is dropped, not remembered. A null target ends the walk: it
// disables the agent and releases the head. A real target is only stored here, and MoveToTarget
// asks for the path later.
void CharacterMoveSystem::SetTarget(CharacterMoveComponent* c, engine::Transform* target) {
    if (!c || !c->canMove) return;
    engine::NavMeshAgent* agent = c->agent.get();
    if (!target) {
        c->target = nullptr;
        if (agent) agent->set_enabled(false);
        if (c->OnHeadTargetConstraintReset) c->OnHeadTargetConstraintReset();
        return;
    }
    c->target = target;
    if (agent) agent->set_enabled(true);
    EntityComponent* holder = nullptr;
    // The target may be a plain object without an entity. The walk is already set by now, so only
    // the head constraint is left out.
    if (!EntityComponentProxyUtility::TryGetEntityComponent(target->gameObject(), holder)) return;
    LookedAtPosComponent* lookedAt = nullptr;
    if (holder->owner()->TryGetComponent(lookedAt) && lookedAt->lookedAtPos &&
        c->OnHeadTargetConstraintSet)
        c->OnHeadTargetConstraintSet(lookedAt->lookedAtPos.get());
}

void CharacterMoveSystem::OnUpdate(float deltaTime) {
    chunk->Iterate<CharacterMoveComponentGroup>(
        [this](CharacterMoveComponentGroup& g, float dt) {
            CharacterMoveComponent* c = g.data1;
            if (!c->canMove) return;
            MoveToTarget(c, dt);
            DecreaseStartMovingDelayTime(c, dt);
            RotateToTarget(c, dt);
        },
        deltaTime);
}

void CharacterMoveSystem::MoveToTarget(CharacterMoveComponent* c, float dt) {
    engine::Transform* target = c->target.get();
    engine::NavMeshAgent* agent = c->agent.get();
    if (!target || !agent || !agent->isOnNavMesh()) return;
    // Reported on each frame, before the path cooldown can return, so the walk animation follows
    // the speed smoothly. A velocity of 1.75 at a top speed of 3.5 gives 0.5; a top speed of 0
    // gives 0 instead of a division by zero.
    if (c->OnMovingToTarget) {
        const float speed = agent->speed;
        c->OnMovingToTarget(speed > 0.0f ? agent->velocity().magnitude() / speed : 0.0f);
    }
    c->pathUpdateCooldown -= dt;
    if (c->pathUpdateCooldown > 0.0f) return;
    c->pathUpdateCooldown = c->updatePathInterval;
    const engine::Vector3 at = target->position();
    // Measured from the last requested position, not from the last check, so slow drift adds up:
    // with a threshold of 0.5, a first move of 0.3 asks for nothing, and another 0.3 the same way
    // makes 0.6 and a new path.
    if (engine::Vector3::Distance(at, c->lastTargetPos) > CharacterMoveComponent::NEW_TARGET_DISTANCE_THRESHOLD) {
        agent->SetDestination(at);
        c->lastTargetPos = at;
    }
}

// Zero or less means that no delay is pending, so the release fires once, on the step that crosses
// zero: 0.05 left and a step of 0.1 gives -0.05 and calls AllowMoving.
void CharacterMoveSystem::DecreaseStartMovingDelayTime(CharacterMoveComponent* c, float dt) {
    if (c->startMovingDelayTime <= 0.0f) return;
    c->startMovingDelayTime -= dt;
    if (c->startMovingDelayTime <= 0.0f) AllowMoving(c);
}

void CharacterMoveSystem::RotateToTarget(CharacterMoveComponent* c, float dt) {
    engine::Transform* target = c->target.get();
    engine::NavMeshAgent* agent = c->agent.get();
    if (!target || !agent || agent->remainingDistance() > agent->stoppingDistance) return;
    engine::Transform& self = *c->owner()->transform;
    engine::Vector3 direction = target->position() - self.position();
    // Flattened so the character turns about the vertical axis only and does not tilt toward a
    // higher or lower target. A target straight above or below leaves no direction to look in,
    // hence the return below.
    direction.y = 0.0f;
    if (direction.sqrMagnitude() <= 0.0f) return;
    const engine::Quaternion facing = engine::Quaternion::LookRotation(direction, engine::Vector3::up());
    // At a factor of 20, a step of 0.016 s turns 0.32 of the remaining way. A step of 0.1 s would
    // give 2, and the clamp to 1 keeps the turn from overshooting.
    const float t = std::min(c->angularSpeedWhenReachedTarget * dt, 1.0f);
    // The body when there is one, so that a dynamic body keeps its pose; the object otherwise.
    if (engine::Rigidbody* rb = c->rb.get())
        rb->set_rotation(engine::Quaternion::Lerp(rb->rotation(), facing, t));
    else
        self.set_rotation(engine::Quaternion::Lerp(self.rotation(), facing, t));
}

// Undoes DisallowMoving and cancels any pending delay. It leaves canMove alone, so a character set
// up as unable to move stays idle.
void CharacterMoveSystem::AllowMoving(CharacterMoveComponent* c) {
    if (!c || !AgentCanMove(c->agent.get())) return;
    engine::NavMeshAgent* agent = c->agent.get();
    c->startMovingDelayTime = 0.0f;
    agent->set_isStopped(false);
    agent->updateRotation = true;
    agent->updateUpAxis = true;
    StillBody(c->rb.get());
}

// Only starts the countdown; it does not stop the character. A value of zero or less releases
// nothing, as the countdown ignores it.
void CharacterMoveSystem::AllowMovingAfterDelay(CharacterMoveComponent* c, float seconds) {
    if (c) c->startMovingDelayTime = seconds;
}

// Clears a pending delay too, so that an earlier timer cannot release the character. To stop it
// for a while, call this first and AllowMovingAfterDelay second.
void CharacterMoveSystem::DisallowMoving(CharacterMoveComponent* c) {
    if (!c || !AgentCanMove(c->agent.get())) return;
    engine::NavMeshAgent* agent = c->agent.get();
    c->startMovingDelayTime = 0.0f;
    agent->set_isStopped(true);
    agent->set_velocity(engine::Vector3::zero());
    agent->updateRotation = false;
    agent->updateUpAxis = false;
    StillBody(c->rb.get());
}

void CharacterMoveSystem::PlayWalkVFX_R(CharacterMoveComponent* c) {
    if (c && c->walkVFX_R) c->walkVFX_R->Play();
}

void CharacterMoveSystem::PlayWalkVFX_L(CharacterMoveComponent* c) {
    if (c && c->walkVFX_L) c->walkVFX_L->Play();
}

}  // namespace game

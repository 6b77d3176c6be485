/*
 * Registers the move component's configurable fields with the type registry and declares two of
 * them non-negative; run-time fields such as target and canMove are left out, as set-up fills
 * them.
 */
#include "game/machines/CharacterMoveComponent.h"

#include "engine/core/TypeRegistry.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"

namespace game {

ZX_REGISTER(CharacterMoveComponent, ZX_BASES(game::IComponent), canInitiallyMove, agent, rb, updatePathInterval,
            angularSpeedWhenReachedTarget, walkVFX_R, walkVFX_L);
ZX_NON_NEGATIVE(CharacterMoveComponent, updatePathInterval, angularSpeedWhenReachedTarget);

}  // namespace game

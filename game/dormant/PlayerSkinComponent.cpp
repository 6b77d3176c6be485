/*
 * Registers the fields of the skin model's record with the type registry; the names must match the
 * struct's members, so renaming a member there means changing this list too.
 */
#include "game/dormant/PlayerSkinComponent.h"

#include "engine/animation/AimConstraint.h"
#include "engine/animation/Animator.h"
#include "engine/animation/RigBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "game/ui/AnimationEventBroadcaster.h"

namespace game {

ZX_REGISTER(PlayerSkinComponent, ZX_BASES(game::IComponent), skin, meshes, splitAnimationPrefab, animator,
            animationEvent, ropeStartTarget, sideRopeModel, weaponPos, benderPos, hitVFXPos, pfxTargetPos,
            upgradeModels, rigBuilder, elbowR_AimConstraint, spine_AimConstraint, spine_TargetPos);

}  // namespace game

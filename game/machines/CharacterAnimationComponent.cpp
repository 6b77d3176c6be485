/*
 * Supplies the animator parameter ids and registers the record's scene references. Each name is
 * hashed on the first call and the id is kept in a function-local static, so later calls cost no
 * hashing.
 */
#include "game/machines/CharacterAnimationComponent.h"

#include "engine/animation/AimConstraint.h"
#include "engine/animation/Animator.h"
#include "engine/animation/RigBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "game/ui/AnimationEventBroadcaster.h"

namespace game {

int CharacterAnimationComponent::Parameter_WalkSpeed() {
    static const int id = engine::Animator::StringToHash("flo_walkSpeed");
    return id;
}
int CharacterAnimationComponent::Parameter_Attack() {
    static const int id = engine::Animator::StringToHash("tri_attack");
    return id;
}
int CharacterAnimationComponent::Parameter_Carry() {
    static const int id = engine::Animator::StringToHash("boo_carry");
    return id;
}

ZX_REGISTER(CharacterAnimationComponent, ZX_BASES(game::IComponent), animator, animationEvent, rigBuilder, headAim);

}  // namespace game

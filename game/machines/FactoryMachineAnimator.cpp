/*
 * Maps a machine's working states onto its animator. Converting is a flag that stays set until
 * PlayIdle clears it, while the output animation is started directly. Awake finds the animator;
 * without one the calls do nothing.
 */
#include "game/machines/FactoryMachineAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace game {

namespace {

const int ANIM_CONVERTING = engine::Animator::StringToHash("boo_converting");
const int ANIM_SPIT = engine::Animator::StringToHash("spit");

}  // namespace

void FactoryMachineAnimator::Awake() { animator = gameObject().GetComponent<engine::Animator>(); }

void FactoryMachineAnimator::PlayConverting() {
    if (engine::Animator* a = animator.get()) a->SetBool(ANIM_CONVERTING, true);
}

void FactoryMachineAnimator::PlayIdle() {
    if (engine::Animator* a = animator.get()) a->SetBool(ANIM_CONVERTING, false);
}

void FactoryMachineAnimator::PlaySpit() {
    // Starting at time 0 replays the animation from its beginning, even if the previous run hasn't
    // ended.
    if (engine::Animator* a = animator.get()) a->Play(ANIM_SPIT, 0, 0.0f);
}

ZX_REGISTER(FactoryMachineAnimator, ZX_BASES(engine::Behaviour));

}  // namespace game

/*
 * Shows and hides the swipe hint by switching one animator bool, and on hiding also schedules the
 * destruction of the hint's object after HIDE_DURATION.
 */
#include "game/world/player/SwipeToMoveCanvas.h"

#include "corvash/CoroutineUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Runtime.h"

namespace game {

const int SwipeToMoveCanvas::show_parameter = engine::Animator::StringToHash("boo_show");

void SwipeToMoveCanvas::Awake() { animator.reset(GetComponent<engine::Animator>()); }

void SwipeToMoveCanvas::ShowUI() {
    if (engine::Animator* a = animator.get()) a->SetBool(show_parameter, true);
}

void SwipeToMoveCanvas::HideUI() {
    // Without an animator the bool is skipped, yet the delayed destruction still follows.
    if (engine::Animator* a = animator.get()) a->SetBool(show_parameter, false);
    corvash::CoroutineUtility::StartDelay(*this, HIDE_DURATION, [this] { engine::Destroy(gameObject()); });
}

ZX_REGISTER(SwipeToMoveCanvas, ZX_BASES(engine::Behaviour));

}  // namespace game

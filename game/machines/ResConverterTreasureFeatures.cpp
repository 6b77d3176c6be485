/*
 * Reacts to a treasure grinder's queue with a timer sign, an animation of the waiting models and a
 * camera turn. The behaviours keep no queue of their own: they read the wait and the waiting
 * treasures from the grinder component they share, and the grinder system tells them of changes.
 * Setup has to come first, as it prepares the state that the later calls use. The sign can also
 * act back on the grinder by shortening the wait.
 */
#include "game/machines/ResConverterTreasureFeatures.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/GameEvent.h"
#include "game/machines/GrinderTreasureAnimator.h"
#include "game/machines/ResConverterTreasureComponent.h"
#include "game/resources/ResItem.h"

namespace game {

using Timer = ResConverterTreasureFeatures::Feature_DotPole_Timer;
using TreasureAnimation = ResConverterTreasureFeatures::Feature_TreasureAnimation;
using CameraTarget = ResConverterTreasureFeatures::Feature_CameraTarget;

namespace {

// Null for a missing treasure or one without a display model; callers pass that null on to the
// animator.
engine::GameObject* ModelOf(const ResItem* treasure) {
    EntityComponent* model = treasure ? treasure->DisplayModel() : nullptr;
    return model ? &model->gameObject() : nullptr;
}

}  // namespace

bool Timer::IsMachineActive() const { return resConverterTreasure->isActive; }

bool Timer::HasWaiting() const { return !resConverterTreasure->unconvertedTreasures.empty(); }

float Timer::SecondsLeft() const { return resConverterTreasure->convertCooldown; }

void Timer::OnDeactivated() {
    HideSign();
    SetSignColliderEnabled(false);
}

void Timer::OnLoaded(const std::deque<ResItem*>& treasures) {
    if (treasures.empty())
        HideSign();
    else
        ShowSign();
}

// The wait is cut to a small positive value, not to zero, because the grinder system counts down
// and opens only from a cooldown above zero.
void Timer::CutWait() { resConverterTreasure->convertCooldown = 0.1f; }

void TreasureAnimation::Setup() {
    GrinderTreasureAnimatorManager* manager = treasureAnimatorManager.get();
    if (!manager) return;
    ResConverterTreasureComponent* grinder = resConverterTreasure;
    // Reads the component at each call, so the animator sees cuts and restarts of the wait; the
    // component must outlive this callback.
    manager->getConvertCooldown = [grinder] { return grinder->convertCooldown; };
}

void TreasureAnimation::OnDeactivated() {
    if (GrinderTreasureAnimatorManager* manager = treasureAnimatorManager.get()) manager->ResetAll();
}

void TreasureAnimation::OnTreasureEnqueued(ResItem* treasure) {
    if (GrinderTreasureAnimatorManager* manager = treasureAnimatorManager.get()) manager->AddToQueue(ModelOf(treasure));
}

void TreasureAnimation::OnLoaded(const std::deque<ResItem*>& treasures) {
    GrinderTreasureAnimatorManager* manager = treasureAnimatorManager.get();
    if (!manager) return;
    for (const ResItem* treasure : treasures) manager->AddToQueue(ModelOf(treasure));
}

void TreasureAnimation::OnTreasureDequeued(ResItem*, ResItem*) {
    if (GrinderTreasureAnimatorManager* manager = treasureAnimatorManager.get()) manager->MoveQueuedToGrinding();
}

void TreasureAnimation::OnAllTreasuresDequeued(ResItem*) {
    if (GrinderTreasureAnimatorManager* manager = treasureAnimatorManager.get()) manager->ResetAll();
}

void CameraTarget::Setup() {
    if (!target && resConverterTreasure->owner()) target = resConverterTreasure->owner()->transform;
    canChangeToTarget = false;
    hasChangedToTarget = false;
    // With the defaults, 4 s * 0.75 gives a transition of 3 s, a hold of 5 s and a first pause of
    // 2.5 s.
    transitionDuration = changeTiming * transitionDurationRatio;
    cooldownDuration = transitionDuration + COOLDOWN_DURATION_INCREMENT;
    // No turn within this long of the grinder's set-up.
    cooldown = cooldownDuration / 2.0f;
}

void CameraTarget::OnDeactivated() {
    // The camera goes back to the player only if this feature turned it, so a camera directed from
    // elsewhere is left alone.
    if (hasChangedToTarget) {
        gameEvent->OnChangeCameraTargetToPlayer();
        hasChangedToTarget = false;
    }
    canChangeToTarget = false;
    cooldown = 0.0f;
}

void CameraTarget::OnUpdate(float deltaTime) {
    // One cooldown serves as both the pause after set-up and the time the camera stays turned. The
    // frame that ends it returns here, so a new turn starts on a later frame at the earliest.
    if (cooldown > 0.0f) {
        cooldown -= deltaTime;
        if (cooldown <= 0.0f && hasChangedToTarget) {
            gameEvent->OnChangeCameraTargetToPlayer();
            hasChangedToTarget = false;
        }
        return;
    }
    if (canChangeToTarget && target && resConverterTreasure->convertCooldown < changeTiming && !hasChangedToTarget) {
        gameEvent->OnChangeCameraTarget(target.get(), transitionDuration);
        hasChangedToTarget = true;
        cooldown = cooldownDuration;
    }
}

ZX_REGISTER_AS(ResConverterTreasureFeatures::Feature, "ResConverterTreasureFeatures.Feature", ZX_NO_BASES);
ZX_REGISTER_AS(ResConverterTreasureFeatures::Feature_DotPole_Timer, "ResConverterTreasureFeatures.Feature_DotPole_Timer",
               ZX_BASES(ResConverterTreasureFeatures::Feature, game::TimerSignBinder));
ZX_REGISTER_AS(ResConverterTreasureFeatures::Feature_TreasureAnimation,
               "ResConverterTreasureFeatures.Feature_TreasureAnimation", ZX_BASES(ResConverterTreasureFeatures::Feature),
               treasureAnimatorManager);
ZX_REGISTER_AS(ResConverterTreasureFeatures::Feature_CameraTarget, "ResConverterTreasureFeatures.Feature_CameraTarget",
               ZX_BASES(ResConverterTreasureFeatures::Feature), target, changeTiming, transitionDurationRatio);
// A negative ratio could leave the camera turned: 4 s * -0.75 + 2 s makes a hold of -1 s, which
// the countdown in OnUpdate skips, along with the return to the player.
ZX_NON_NEGATIVE(ResConverterTreasureFeatures::Feature_CameraTarget, changeTiming, transitionDurationRatio);

}  // namespace game

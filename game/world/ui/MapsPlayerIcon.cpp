/*
 * Animates the player's marker on the map and keeps it attached to a state. Awake builds two
 * paused sequences that are reused for the marker's whole life: a pop-in on scale and an endless
 * sway on rotation. Position is left to a coroutine that runs each frame until PauseIdleSequence
 * stops it. Because the three drive different properties, they can run at the same time.
 */
#include "game/world/ui/MapsPlayerIcon.h"

#include "corvash/CoroutineUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void MapsPlayerIcon::Awake() {
    rectTransform = GetComponent<engine::RectTransform>();
    engine::Transform& t = transform();
    engine::Ref<engine::Transform> self(&t);
    showSequence = engine::Tweens::CreateSequence();
    // The getter returns zero, so the pop begins at scale 0 whatever the current scale is: 0 to
    // 1.25 in 0.25 s, then back to 1 in another 0.25 s. Without SetAutoKill(false) the sequence
    // would be gone after its first run and could not be restarted.
    showSequence
        .Append(engine::Tweens::To([] { return engine::Vector3(); },
                                   [self](engine::Vector3 s) {
                                       if (engine::Transform* tr = self.get()) tr->set_localScale(s);
                                   },
                                   engine::Vector3(1.25f, 1.25f, 1.25f), 0.25f)
                    .SetEase(engine::Ease::OutBounce)
                    .SetTarget(t))
        .Append(engine::Tweens::Scale(t, 1.0f, 0.25f).SetEase(engine::Ease::OutBounce))
        .SetAutoKill(false)
        .Pause();
    idleSequence = engine::Tweens::CreateSequence();
    // One pass turns to -8 degrees and then to 8, a second each; Yoyo plays the next pass in
    // reverse, so the sway has no jump where passes meet.
    idleSequence.Append(engine::Tweens::LocalRotate(t, engine::Vector3(0.0f, 0.0f, -8.0f), 1.0f)
                            .SetEase(engine::Ease::InOutSine))
        .Append(engine::Tweens::LocalRotate(t, engine::Vector3(0.0f, 0.0f, 8.0f), 1.0f).SetEase(engine::Ease::InOutSine))
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetAutoKill(false)
        .Pause();
}

void MapsPlayerIcon::OnDestroy() {
    idleSequence.Kill();
    showSequence.Kill();
}

// The marker's anchored position at the time of the call becomes the offset, so place the marker
// before calling this. Handing over corFollow lets the earlier loop be replaced, so that two loops
// do not write the same position.
void MapsPlayerIcon::SetFollowRelativePos(engine::RectTransform& target) {
    const engine::Vector2 offset = rectTransform ? rectTransform->anchoredPosition : engine::Vector2();
    corFollow = corvash::CoroutineUtility::RestartCoroutine(*this, Follow(engine::Ref<engine::RectTransform>(&target), offset),
                                                            corFollow);
}

// Takes its arguments by value because it outlives the call that started it. The references are
// looked up again each frame, so a missing target merely leaves the marker where it is; the loop
// never ends by itself.
engine::Routine MapsPlayerIcon::Follow(engine::Ref<engine::RectTransform> target, engine::Vector2 offset) {
    for (;;) {
        engine::RectTransform* followed = target.get();
        engine::RectTransform* self = rectTransform.get();
        if (followed && self) self->anchoredPosition = offset + followed->anchoredPosition;
        co_await engine::NextFrame{};
    }
}

void MapsPlayerIcon::PlayShowAndIdleSequences() {
    // The pop starts over each time, while the sway goes on from where it was paused.
    showSequence.Restart();
    idleSequence.Play();
}

void MapsPlayerIcon::PauseIdleSequence() {
    idleSequence.Pause();
    corvash::CoroutineUtility::StopCoroutineIfExists(*this, corFollow);
    // Cleared so that a later call does not act on a routine that has already been stopped.
    corFollow = engine::RoutineHandle{};
}

ZX_REGISTER(MapsPlayerIcon, ZX_BASES(engine::Behaviour));

}  // namespace game

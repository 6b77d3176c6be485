/*
 * Holds the behaviour that quest kinds share: running the authored set-up and start actions and
 * guiding the player to a target. TriggerOnStarted shows the aids once, and
 * HandleTutorialVisualAid then keeps them on the target or hides them when there is none. Both ask
 * the virtual TryGetTutorialVisualAidTarget where to point, so a kind gets its guide by overriding
 * that one method.
 */
#include "game/progression/Quest.h"

#include <memory>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/framework/InvokerEvents.h"
#include "game/host/GEInvokerSO.h"
#include "game/world/player/PlayerComponent.h"

namespace game {
namespace {

constexpr float CAMERA_FOCUS_DURATION = 1.0f;
// The camera comes back a little after its focus has ended.
constexpr float CAMERA_BACK_TO_PLAYER_DELAY = 1.1f;

engine::Transform* PlayerTransform(GameEvent* gameEvent) {
    PlayerComponent* player = gameEvent->GetPlayer ? gameEvent->GetPlayer() : nullptr;
    return player && player->owner() ? player->owner()->transform : nullptr;
}

}  // namespace

void Quest::RunSetupActions(GameEvent* gameEvent) const {
    for (GEInvokerSO* action : onSetupped)
        if (action) action->InvokeGE(gameEvent);
}

// The base kind counts nothing; an override has to call RunSetupActions itself, or its set-up
// actions are skipped.
void Quest::SetupEvents(GameEvent* gameEvent, CountAction /*count*/) { RunSetupActions(gameEvent); }

void Quest::TriggerOnStarted(GameEvent* gameEvent) {
    for (GEInvokerSO* action : onStarted)
        if (action) action->InvokeGE(gameEvent);
    // A quest may start before the player exists (a scene without one): no guide then.
    engine::Transform* player = PlayerTransform(gameEvent);
    if (!player) return;
    engine::Transform* target = nullptr;
    if (!TryGetTutorialVisualAidTarget(gameEvent, player->position(), target) || !target) return;
    if (HasVisualAid(TutorialVisualAid::LocationIcon))
        gameEvent->OnShowTutorialLocationIcon(target, icon);
    else
        gameEvent->OnHideTutorialLocationIcon();
    // The aids are bit flags, so several can apply at once: a value of 6 (2 + 4) shows the
    // location icon and focuses the camera, but hides the go-here arrow.
    if (HasVisualAid(TutorialVisualAid::CameraFocus)) {
        gameEvent->OnChangeCameraTarget(target, CAMERA_FOCUS_DURATION);
        // The delayed callback runs after this call has returned, so it holds its own copy of the
        // bus pointer and nothing of the quest.
        GameEvent* bus = gameEvent;
        gameEvent->OnDelayInvoke(std::make_shared<DelayedEvent>(CAMERA_BACK_TO_PLAYER_DELAY, [bus] {
            bus->OnChangeCameraTargetToPlayer();
        }));
    }
    if (HasVisualAid(TutorialVisualAid::GoHereArrow))
        gameEvent->OnShowGoHereArrow(target);
    else
        gameEvent->OnHideGoHereArrow();
}

// Without an override there is no target: a start ends after its actions, and the periodic guide
// hides its three aids.
bool Quest::TryGetTutorialVisualAidTarget(GameEvent* /*gameEvent*/, engine::Vector3 /*playerPos*/,
                                          engine::Transform*& target) {
    target = nullptr;
    return false;
}

void Quest::HandleTutorialVisualAid(GameEvent* gameEvent) {
    engine::Transform* player =
        tutorialVisualAid == TutorialVisualAid::None ? nullptr : PlayerTransform(gameEvent);
    engine::Transform* target = nullptr;
    if (!player || !TryGetTutorialVisualAidTarget(gameEvent, player->position(), target) || !target) {
        gameEvent->OnHideTutorialArrow();
        gameEvent->OnHideTutorialLocationIcon();
        gameEvent->OnHideGoHereArrow();
        return;
    }
    if (HasVisualAid(TutorialVisualAid::Arrow))
        gameEvent->OnShowTutorialArrow(player, target);
    else
        gameEvent->OnHideTutorialArrow();
    // The go-here arrow and the location icon are only moved here, since TriggerOnStarted shows
    // them; the tutorial arrow has no other place that shows it.
    if (HasVisualAid(TutorialVisualAid::GoHereArrow)) gameEvent->OnMoveGoHereArrow(target);
    if (HasVisualAid(TutorialVisualAid::LocationIcon)) gameEvent->OnMoveTutorialLocationIcon(target, icon);
}

ZX_REGISTER(Quest, ZX_BASES(engine::Asset), id, isSaveable, title, icon, rewards, setupTiming, tutorialVisualAid,
            targetCount, progressDisplay, onSetupped, onStarted);

}  // namespace game

#include "game/progression/BuffUpdate.h"

#include "corvash/MathUtility.h"
#include "game/framework/GameEvent.h"

namespace game {

void BuffUpdate::UpdateTimerText(GameEvent* gameEvent, float& updateTimerTime, float timeLeft, float deltaTime) const {
    const int key = BuffUIKey();
    if (key == -1) return;
    updateTimerTime -= deltaTime;
    if (updateTimerTime >= 0.0f) return;
    updateTimerTime = 1.0f;
    if (gameEvent && gameEvent->OnUpdateBuffUIEffectPanelTimerText)
        gameEvent->OnUpdateBuffUIEffectPanelTimerText(key, corvash::MathUtility::SecondsToTimeString(timeLeft));
}

bool BuffUpdate_Timer::Update(BuffApplierComponent* /*applier*/, GameEvent* gameEvent, float deltaTime) {
    timeLeft -= deltaTime;
    if (timeLeft > 0.0f) {
        UpdateTimerText(gameEvent, updateTimerTime, timeLeft, deltaTime);
        return true;
    }
    if (!isDone) {
        isDone = true;
        if (onDone) onDone();
    }
    return false;
}

}  // namespace game

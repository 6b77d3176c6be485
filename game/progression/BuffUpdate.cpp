/*
 * Counts down running buffs: an update takes off the frame time and answers whether the buff goes
 * on. The plain timer runs its end action once at zero. The scale timer also steps through phase
 * objects that grow, hold and shrink the applier, and at zero it puts scale and colours back
 * before its end action. A phase reports its end through a callback that swaps the timer's current
 * phase. Both timers send the remaining time to the effect panel through UpdateTimerText.
 */
#include "game/progression/BuffUpdate.h"

#include "corvash/MathUtility.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/progression/BuffApplierComponent.h"

namespace game {

// The caller owns updateTimerTime. It restarts at 1 and the overshoot is dropped: with updates of
// 0.3 s it goes 0.7, 0.4, 0.1, -0.2, so the text is sent on the fourth update.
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
    // The flag keeps the end action to one run even if the timer is updated again after its end.
    if (!isDone) {
        isDone = true;
        if (onDone) onDone();
    }
    return false;
}

namespace {

void SetUniformScale(BuffApplierComponent& applier, float scale) {
    if (Entity* e = applier.owner())
        if (e->transform) e->transform->set_localScale(engine::Vector3(scale, scale, scale));
}

void RestoreColors(BuffApplierComponent& applier) {
    for (MeshRuntime& m : applier.meshRuntimes)
        if (engine::Renderer* r = m.Renderer.get()) r->material().SetColor(applier.colorPropertyName, m.InitialColor);
}

}  // namespace

// The loop runs backwards, so an erase moves only entries that were already checked. The applier
// is held by reference and must outlive the phase.
BuffUpdate_Scale::PingPongScaleState::PingPongScaleState(BuffApplierComponent& applier, float initialScale,
                                                         float finalScale, std::function<void()> onDone)
    : owner(applier), initialScale(initialScale), finalScale(finalScale), onDone(std::move(onDone)) {
    // Renderers destroyed since the applier was set up are dropped first.
    for (std::size_t i = owner.meshRuntimes.size(); i-- > 0;)
        if (!owner.meshRuntimes[i].Renderer.get())
            owner.meshRuntimes.erase(owner.meshRuntimes.begin() + static_cast<std::ptrdiff_t>(i));
}

void BuffUpdate_Scale::PingPongScaleState::SetScale(float scale) { SetUniformScale(owner, scale); }

void BuffUpdate_Scale::PingPongScaleState::SetColors(bool pong) {
    if (!pong) {
        RestoreColors(owner);
        return;
    }
    for (MeshRuntime& m : owner.meshRuntimes)
        if (engine::Renderer* r = m.Renderer.get()) r->material().SetColor(owner.colorPropertyName, pongColor);
}

void BuffUpdate_Scale::PingPongScaleState::Update(BuffApplierComponent*, GameEvent*, float deltaTime) {
    if (isDone) return;
    timeLeft -= deltaTime;
    if (timeLeft > 0.0f) {
        pingPingTimeLeft -= deltaTime;
        if (pingPingTimeLeft >= 0.0f) return;
        pingPingTimeLeft = PING_PING_INTERVAL;
        isPing = !isPing;
        if (isPing) {
            SetScale(initialScale);
        } else {
            // Progress reaches at most 0.66 while flashing. Growing from 1 to 2, the scale shown
            // is 1.33 after half a second and just under 1.66 near the end; the last step to 2
            // comes when the phase finishes.
            SetScale(initialScale +
                     (finalScale - initialScale) * engine::Mathf::Clamp01((DURATION - timeLeft) * 0.66f));
        }
        SetColors(isPing);
        return;
    }
    isDone = true;
    // The flashing can stop on either half, so the end scale and the meshes' own colours are set
    // outright.
    SetScale(finalScale);
    SetColors(false);
    if (onDone) onDone();
}

// Hands over with one second left, which is the length of the shrink phase. The timer is read at
// each update, so added time prolongs the hold.
void BuffUpdate_Scale::BuffedState::Update(BuffApplierComponent*, GameEvent*, float) {
    if (isDone || timer.TimeLeft() > 1.0f) return;
    isDone = true;
    if (onDone) onDone();
}

BuffUpdate_Scale::BuffUpdate_Scale(BuffApplierComponent* applier, float initialScale, float buffedScale,
                                   float duration, int buffUIKey, std::function<void()> onDone)
    : component(applier),
      initialScale(initialScale),
      buffedScale(buffedScale),
      buffUIKey(buffUIKey),
      duration(duration),
      onDone(std::move(onDone)),
      timeLeft(duration) {
    // Without an applier there is no phase, and the object just counts down. The callback captures
    // this, so the timer must stay at one address.
    if (component)
        state = std::make_unique<PingPongScaleState>(*component, initialScale, buffedScale, [this] { StartBuffed(); });
}

// Runs inside the old phase's own Update. Moving that phase to finished keeps it and its callback
// alive until the call returns.
void BuffUpdate_Scale::StartBuffed() {
    finished = std::move(state);
    state = std::make_unique<BuffedState>(*this, [this] { StartShrink(); });
}

// Swaps the two scales of the grow phase. It has no callback, since Done ends the buff when the
// time is up.
void BuffUpdate_Scale::StartShrink() {
    finished = std::move(state);
    state = std::make_unique<PingPongScaleState>(*component, buffedScale, initialScale, nullptr);
}

bool BuffUpdate_Scale::Update(BuffApplierComponent* applier, GameEvent* gameEvent, float deltaTime) {
    timeLeft -= deltaTime;
    if (timeLeft > 0.0f) {
        if (state) state->Update(applier, gameEvent, deltaTime);
        // The phase's Update has returned, so the one it replaced can be destroyed.
        finished.reset();
        UpdateTimerText(gameEvent, updateTimerTime, timeLeft, deltaTime);
    } else {
        Done();
    }
    return timeLeft > 0.0f;
}

void BuffUpdate_Scale::AddTime(float time) {
    timeLeft += time;
    // Keeps duration from falling below the time left: 8 of 10 seconds plus 5 makes both 13, while
    // 3 of 10 plus 5 leaves 10.
    if (timeLeft > duration) duration = timeLeft;
}

// End can cut the buff short in any phase, so scale and colours are restored here and not left to
// the shrink phase.
void BuffUpdate_Scale::Done() {
    if (isDone) return;
    isDone = true;
    if (component) {
        SetUniformScale(*component, initialScale);
        RestoreColors(*component);
    }
    if (onDone) onDone();
}

}  // namespace game

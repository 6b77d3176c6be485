#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/resources/ResCount.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace game {

class ColliderTriggerProxy;
class EntityComponent;
class StaticDotPoleTimer;
struct GameEvent;

// The timer sign over a machine with a queue, and its three buttons that cut the wait of the
// head: an advertisement, a price in carried items, or free. The machine's timer feature derives
// from it and says whether its machine is active, whether anything waits, how long the head has
// left and how its wait is cut.
struct TimerSignBinder {
    static constexpr float UPDATE_TIMER_COOLDOWN_DURATION = 1.0f;

    std::string dotPoleTitle = "OPENING...";
    engine::Ref<EntityComponent> dotPolePrefab;
    engine::Ref<ColliderTriggerProxy> collider;
    engine::Ref<engine::Transform> pos;
    std::vector<ResCount> skipPrices;

    bool isShowing = false;
    engine::Ref<StaticDotPoleTimer> currentDotPole;
    // Seconds until the timer text is written again.
    float updateTimerCooldown = 0.0f;

    virtual ~TimerSignBinder() = default;

    void OnClickAds();
    void OnClickPay();
    void OnClickGet() { Skip(); }

protected:
    // Forgets any sign and, when both the trigger and the sign template are set, listens to the
    // trigger: a player entering while the machine is active and something waits shows the sign,
    // a player leaving hides it.
    void SetupSign();
    void SetSignColliderEnabled(bool enabled);
    // True when this call bound a new timer view. A spawned sign without one stays as it is: no
    // button works and the showing state is kept, so that sign is neither hidden nor replaced.
    bool ShowSign();
    void HideSign();
    // Writes the head's time left once a second while a sign is bound.
    void UpdateSign(float deltaTime);

private:
    virtual GameEvent* SignBus() const = 0;
    virtual bool IsMachineActive() const = 0;
    virtual bool HasWaiting() const = 0;
    // Seconds until the head of the queue is done.
    virtual float SecondsLeft() const = 0;
    virtual void CutWait() = 0;

    void OnColliderEnter(engine::Collider& other);
    void OnColliderExit(engine::Collider& other);
    void Skip();
};

}  // namespace game

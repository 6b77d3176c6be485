#pragma once
#include <functional>

namespace game {

struct BuffApplierComponent;
struct GameEvent;

// The timer of one running buff. Times are seconds.
class BuffUpdate {
public:
    virtual ~BuffUpdate() = default;

    // The effect-panel key; -1 for none.
    virtual int BuffUIKey() const = 0;
    virtual float Duration() const = 0;
    virtual void set_Duration(float value) = 0;
    virtual float TimeLeft() const = 0;
    virtual void set_TimeLeft(float value) = 0;
    // True while the buff still runs; the end action has run once this answers false.
    virtual bool Update(BuffApplierComponent* applier, GameEvent* gameEvent, float deltaTime) = 0;
    virtual void AddTime(float time) = 0;
    // Leaves a moment so that the buff ends at the next update.
    virtual void End(BuffApplierComponent* applier, GameEvent* gameEvent) = 0;
    // Refreshes the panel's clock once per second.
    void UpdateTimerText(GameEvent* gameEvent, float& updateTimerTime, float timeLeft, float deltaTime) const;
};

class BuffUpdate_Timer final : public BuffUpdate {
public:
    BuffUpdate_Timer(int buffUIKey, float duration, std::function<void()> onDone)
        : buffUIKey(buffUIKey), duration(duration), timeLeft(duration), onDone(std::move(onDone)) {}

    int BuffUIKey() const override { return buffUIKey; }
    float Duration() const override { return duration; }
    void set_Duration(float value) override { duration = value; }
    float TimeLeft() const override { return timeLeft; }
    void set_TimeLeft(float value) override { timeLeft = value; }
    bool Update(BuffApplierComponent* applier, GameEvent* gameEvent, float deltaTime) override;
    void AddTime(float time) override { timeLeft += time; }
    void End(BuffApplierComponent*, GameEvent*) override { timeLeft = 0.001f; }

private:
    int buffUIKey = -1;
    float duration = 0.0f;
    float updateTimerTime = 1.0f;
    bool isDone = false;
    float timeLeft = 0.0f;
    std::function<void()> onDone;
};

}  // namespace game

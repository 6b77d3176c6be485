#pragma once
#include <functional>
#include <memory>

#include "engine/math/Color.h"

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

// The grow, enlarged and shrink phases of the scale buff. The scale is written straight to the
// applier's transform as a uniform local scale and the flashes straight to its mesh materials.
class BuffUpdate_Scale final : public BuffUpdate {
public:
    class State {
    public:
        virtual ~State() = default;
        virtual void Update(BuffApplierComponent* applier, GameEvent* gameEvent, float deltaTime) = 0;
    };

    // One second of flashing towards the end scale: every 0.1 s the object snaps back to the
    // start scale in white, then shows the scale reached so far in its own colours.
    class PingPongScaleState final : public State {
    public:
        static constexpr float DURATION = 1.0f;
        static constexpr float PING_PING_INTERVAL = 0.1f;

        PingPongScaleState(BuffApplierComponent& applier, float initialScale, float finalScale,
                           std::function<void()> onDone);
        void Update(BuffApplierComponent* applier, GameEvent* gameEvent, float deltaTime) override;

    private:
        void SetScale(float scale);
        void SetColors(bool pong);

        BuffApplierComponent& owner;
        float initialScale;
        float finalScale;
        engine::Color pongColor{1.0f, 1.0f, 1.0f, 1.0f};
        float timeLeft = DURATION;
        float pingPingTimeLeft = PING_PING_INTERVAL;
        bool isPing = false;
        bool isDone = false;
        std::function<void()> onDone;
    };

    // Holds the enlarged scale until the last second of the timer.
    class BuffedState final : public State {
    public:
        BuffedState(const BuffUpdate_Scale& timer, std::function<void()> onDone)
            : timer(timer), onDone(std::move(onDone)) {}
        void Update(BuffApplierComponent* applier, GameEvent* gameEvent, float deltaTime) override;

    private:
        const BuffUpdate_Scale& timer;
        bool isDone = false;
        std::function<void()> onDone;
    };

    BuffUpdate_Scale(BuffApplierComponent* applier, float initialScale, float buffedScale, float duration,
                     int buffUIKey, std::function<void()> onDone);

    int BuffUIKey() const override { return buffUIKey; }
    float Duration() const override { return duration; }
    void set_Duration(float value) override { duration = value; }
    float TimeLeft() const override { return timeLeft; }
    void set_TimeLeft(float value) override { timeLeft = value; }
    bool Update(BuffApplierComponent* applier, GameEvent* gameEvent, float deltaTime) override;
    // Time added before the shrink has begun lengthens the enlarged phase.
    void AddTime(float time) override;
    void End(BuffApplierComponent*, GameEvent*) override { timeLeft = 0.001f; }

private:
    void StartBuffed();
    void StartShrink();
    void Done();

    BuffApplierComponent* component;
    float initialScale;
    float buffedScale;
    int buffUIKey;
    float duration;
    std::unique_ptr<State> state;
    // A phase that has just finished is kept until the update that ran it has returned.
    std::unique_ptr<State> finished;
    std::function<void()> onDone;
    bool isDone = false;
    float updateTimerTime = 1.0f;
    float timeLeft;
};

}  // namespace game

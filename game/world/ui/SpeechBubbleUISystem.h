#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/RectTransform.h"
#include "game/common/RuntimeCallback.h"
#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"

namespace game {

class Entity;
struct SpeechBubbleUIComponent;

// The hero's world-space speech bubble: one line at a time that pops in, wobbles while it is
// read and pops out. A new line replaces the text and restarts from the pop-in.
class SpeechBubbleUISystem : public AGameSystem, public IUpdateSystem {
public:
    static constexpr std::size_t kReservedLineBytes = 256;
    class State {
    public:
        virtual ~State() = default;
        virtual void Reset() {}
        virtual void Update(float /*deltaTime*/) {}
    };

    // The pop-in and the pop-out: the bubble scales and tilts over `duration` seconds, then
    // calls its done-handler. Curves are read over normalised time.
    class State_ScaleRotate : public State {
    public:
        State_ScaleRotate() = default;
        State_ScaleRotate(engine::Ref<engine::RectTransform> bubbleRT, float duration,
                          engine::AnimationCurve scaleCurve, float rotateZAmplitude,
                          engine::AnimationCurve rotateZCurve);

        engine::Ref<engine::RectTransform> bubbleRT;
        float duration = 0.0f;
        engine::AnimationCurve scaleCurve;
        // Degrees.
        float rotateZAmplitude = 0.0f;
        engine::AnimationCurve rotateZCurve;
        float time = 0.0f;
        RuntimeCallback<void()> onDone;

        template <class F>
        void SetOnDone(F&& handler) {
            onDone = std::forward<F>(handler);
        }
        void Reset() override { time = 0.0f; }
        void Update(float deltaTime) override;
    };

    class State_Show final : public State_ScaleRotate {
    public:
        using State_ScaleRotate::State_ScaleRotate;
    };

    class State_Hide final : public State_ScaleRotate {
    public:
        using State_ScaleRotate::State_ScaleRotate;
    };

    // While the line is read: the bubble wobbles in cycles of `duration` seconds and calls its
    // done-handler after `doneDuration` seconds.
    class State_Idle final : public State {
    public:
        State_Idle() = default;
        State_Idle(engine::Ref<engine::RectTransform> bubbleRT, float duration, float rotateZAmplitude,
                   engine::AnimationCurve rotateZCurve);

        engine::Ref<engine::RectTransform> bubbleRT;
        float duration = 0.0f;
        float rotateZAmplitude = 0.0f;
        engine::AnimationCurve rotateZCurve;
        float time = 0.0f;
        float doneDuration = 0.0f;
        float doneTime = 0.0f;
        RuntimeCallback<void()> onDone;

        void SetDoneDuration(float seconds) { doneDuration = seconds; }
        template <class F>
        void SetOnDone(F&& handler) {
            onDone = std::forward<F>(handler);
        }
        void Reset() override {
            time = 0.0f;
            doneTime = 0.0f;
        }
        void Update(float deltaTime) override;
    };

    SpeechBubbleUIComponent* component = nullptr;

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    void Setup();
    // readingDuration: seconds between the end of the pop-in and the start of the pop-out.
    void Show(const std::string& message, float readingDuration);
    void StateShow_OnDone();
    void StateIdle_OnDone();
    void StateHide_OnDone();

private:
    void OnSetupEntity(Entity* entity);
};

}  // namespace game

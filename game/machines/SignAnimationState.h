#pragma once
#include <functional>

namespace game {

// One look of a sign whose record is `Record`. Every sign owns one instance of each kind and
// switches between them, so a change of look never allocates and a state may start the next one
// from its own Update.
template <class Record>
class SignAnimationState {
public:
    SignAnimationState() = default;
    SignAnimationState(const SignAnimationState&) = default;
    SignAnimationState& operator=(const SignAnimationState&) = default;
    virtual ~SignAnimationState() = default;

    Record* Component = nullptr;
    // Seconds.
    float Time = 0.0f;

    virtual void Update(float deltaTime) = 0;
    virtual void Reset() { Time = 0.0f; }
};

// The looks that end: OnDone runs once, in the update after the one that reached the end.
template <class Record>
class SignFinishingAnimationState : public SignAnimationState<Record> {
public:
    std::function<void()> OnDone;
    bool IsDone = false;

    void Reset() override {
        SignAnimationState<Record>::Reset();
        IsDone = false;
    }

protected:
    void Finish() {
        IsDone = true;
        if (OnDone) OnDone();
    }
};

}  // namespace game

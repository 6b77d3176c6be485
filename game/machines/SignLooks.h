#pragma once
#include <functional>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/Canvas.h"
#include "game/framework/IComponent.h"
#include "game/machines/SignAnimationState.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace game {

class Entity;
class EntityComponent;
struct GameEvent;

// The authored looks the price sign and the machine sign share: how the whole sign shows and
// hides, and how its pole pulses while idle. Only the two sign records derive from it.
struct SignLookRecord : IComponent {
    // Scale and opacity of the whole sign.
    engine::Ref<engine::CanvasGroup> mainCanvasGroup;
    // Pulses while idle; may be absent.
    engine::Ref<engine::CanvasGroup> poleCanvasGroup;
    // Seconds, for showing and hiding.
    float showDuration = 0.2f;
    // Over 0..1.
    engine::AnimationCurve showScaleCurve;
    engine::AnimationCurve showOpacityCurve;
    // Seconds per pulse.
    float idleDuration;
    engine::AnimationCurve poleIdleOpacityCurve;

protected:
    explicit SignLookRecord(float idleSeconds) : idleDuration(idleSeconds) {}
};

namespace SignLooks {

void SetScale(SignLookRecord& sign, float scale);
// The shown look at point u of showing (0 hidden, 1 shown): scale and opacity from their curves.
void SetShowLook(SignLookRecord& sign, float u);
// One step of showing, or of hiding when `hiding`; true in the step after the one that reached
// the end, which puts the end look.
bool StepShow(SignLookRecord& sign, float& time, float deltaTime, bool hiding);
void StepIdle(SignLookRecord& sign, float& time, float deltaTime);
// Puts the sign's entity at the target's screen point; nothing without a target or camera.
void PlaceOver(Entity* sign, const engine::Transform* target, const engine::Camera* camera);

// The sign holder found: the signs left under it from the authored scene go.
void ClearHolder(Entity& holder);
// A sign from the template's pool, put under the holder and set up; null when the pool gives
// none. The template's own scale is kept when asked, since the holder's canvas may scale it.
Entity* Spawn(GameEvent& bus, const Entity& holder, EntityComponent& prefab, bool keepTemplateScale);
// The finish action of a removal: the sign leaves play and its entity goes back to the pool.
std::function<void()> ReturnToPool(GameEvent& bus, Entity* sign);

}  // namespace SignLooks

// Showing, or hiding when `Hiding`: the whole sign's scale and opacity over showDuration.
template <class Record, bool Hiding>
class SignShowOrHideState final : public SignFinishingAnimationState<Record> {
public:
    void Update(float deltaTime) override {
        if (!this->IsDone && SignLooks::StepShow(*this->Component, this->Time, deltaTime, Hiding)) this->Finish();
    }
};
template <class Record>
using SignShowState = SignShowOrHideState<Record, false>;
template <class Record>
using SignHideState = SignShowOrHideState<Record, true>;

template <class Record>
class SignIdleState final : public SignAnimationState<Record> {
public:
    void Update(float deltaTime) override { SignLooks::StepIdle(*this->Component, this->Time, deltaTime); }
};

template <class Record>
class SignHiddenState final : public SignAnimationState<Record> {
public:
    void Update(float /*deltaTime*/) override {}
};

// The look states every sign has and the moves between them. Each record keeps one of these
// (fresh on copy); currentAnimationState points at one of its states.
template <class Record>
struct SignLookStates {
    SignAnimationState<Record>* currentAnimationState = nullptr;
    SignShowState<Record> showState;
    SignIdleState<Record> idleState;
    SignHideState<Record> hideState;
    SignHiddenState<Record> hiddenState;

    // No look yet; a finished show goes idle.
    void Setup(Record* record) {
        currentAnimationState = nullptr;
        showState.Component = idleState.Component = hideState.Component = hiddenState.Component = record;
        showState.OnDone = [this] { Idle(); };
    }

    // Starts the state from its beginning, even when it is the current one.
    void Restart(SignAnimationState<Record>& state) {
        state.Reset();
        currentAnimationState = &state;
    }
    // Starts the state unless it is the current one already; true when it started.
    bool Start(SignAnimationState<Record>& state) {
        if (currentAnimationState == &state) return false;
        Restart(state);
        return true;
    }

    void Idle() { Start(idleState); }
    void Hidden() {
        if (Start(hiddenState)) SignLooks::SetShowLook(*hiddenState.Component, 0.0f);
    }
    // When the state finishes: the finish action, then Hidden, unless the action has already
    // taken the sign into play again.
    void HideWhenDone(SignFinishingAnimationState<Record>& state, std::function<void()> onFinished) {
        state.OnDone = [this, &state, finish = std::move(onFinished)] {
            if (finish) finish();
            if (currentAnimationState == &state) Hidden();
        };
    }

    void Update(float deltaTime) {
        if (currentAnimationState) currentAnimationState->Update(deltaTime);
    }
};

}  // namespace game

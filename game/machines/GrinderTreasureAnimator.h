#pragma once
#include <deque>
#include <functional>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Routine.h"

namespace engine {
class GameObject;
}

namespace game {

// The treasure being ground: it shows, idles until the treasure is about to open, then hides.
class GrindingTreasureAnimator : public engine::Behaviour {
public:
    enum class State { None = 0, Showing = 1, Idling = 2, Hiding = 3 };

    GrindingTreasureAnimator() = default;
    GrindingTreasureAnimator(const GrindingTreasureAnimator& other);

    engine::Ref<engine::Transform> treasureParent;
    // Seconds.
    float showAnimationTiming = 0.66f;
    float hideAnimationTiming = 1.0f;
    float receiveLerpDuration = 1.2f;
    float receiveExtraPosY = 2.0f;
    engine::AnimationCurve receiveExtraPosYCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 0);
    float deactivationDelay = 3.0f;

    State state = State::None;
    float elapsedTime = 0.0f;

    void Awake() override;
    void Update() override;

    // The grinder's remaining seconds, and what runs when the hide has ended.
    void Setup(std::function<float()> getConvertCooldown, std::function<void()> onDeactivated);
    void SpawnTreasure(const engine::GameObject& model);
    void StartShowingState();
    // Takes the model over and flies it into the grinder.
    void ReceiveTreasure(engine::GameObject* model);
    engine::GameObject* GetSpawnedTreasure() const { return spawnedTreasure.get(); }
    void DestroyTreasure();

private:
    engine::Routine Receive(engine::Ref<engine::GameObject> model);

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> spawnedTreasure;
    std::function<float()> getConvertCooldown;
    std::function<void()> onDeactivated;
};

// One slot of the stack of waiting treasures.
class QueuedTreasureAnimator : public engine::Behaviour {
public:
    QueuedTreasureAnimator() = default;
    QueuedTreasureAnimator(const QueuedTreasureAnimator& other);

    engine::Ref<engine::Transform> treasureParent;
    // Seconds.
    float showLerpDelay = 0.88f;
    float showLerpDuration = 1.0f;
    engine::AnimationCurve showLerpPosCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float showExtraPosY = 1.0f;
    engine::AnimationCurve showExtraPosYCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 0);

    void Awake() override;
    // After the show delay the model appears and flies from `start` onto the slot.
    void SpawnTreasure(const engine::GameObject& model, engine::Vector3 start);
    void PlayShowAnimation();
    void PlayHideAnimation();
    void PlayJumpAnimation();
    engine::GameObject* GetSpawnedTreasure() const { return spawnedTreasure.get(); }
    // Forgets the model without destroying it (it was handed on).
    void ReleaseTreasure() { spawnedTreasure.reset(); }
    void DestroyTreasure();

private:
    engine::Routine Show(engine::Ref<engine::GameObject> model, engine::Vector3 start);

    engine::Ref<engine::Animator> animator;
    engine::RoutineHandle showRoutine;
    engine::Ref<engine::GameObject> spawnedTreasure;
};

// The grinder's queue as models: the head in the grinder, the rest stacked beside it.
class GrinderTreasureAnimatorManager : public engine::Behaviour {
public:
    GrinderTreasureAnimatorManager() = default;
    GrinderTreasureAnimatorManager(const GrinderTreasureAnimatorManager& other);

    // Where new stack models start their flight.
    engine::Ref<engine::Transform> grinderPos;
    // Vertical spacing of the stack.
    float treasureHeight = 1.33f;
    engine::Ref<GrindingTreasureAnimator> grindingTreasure;
    engine::Ref<QueuedTreasureAnimator> queuedTreasurePrefab;
    engine::Ref<engine::Transform> queuedParent;
    // Seconds.
    float moveQueuedToGrindingDelay = 1.55f;
    float receiveGrindingTreasureDelay = 0.3f;

    // Head first.
    std::deque<engine::Ref<QueuedTreasureAnimator>> queuedTreasures;
    std::vector<engine::Ref<QueuedTreasureAnimator>> freeQueuedTreasures;
    std::function<float()> getConvertCooldown;
    bool isGrinding = false;

    void Awake() override;
    void AddToQueue(const engine::GameObject* model);
    void MoveQueuedToGrinding();
    void ResetAll();

private:
    engine::Routine Move(engine::Ref<QueuedTreasureAnimator> next);
    void Reposition();
    void OnGrindingDeactivated();

    engine::RoutineHandle moveRoutine;
    // Built once when the object wakes.
    engine::WaitForSeconds moveWait{0.0f};
    engine::WaitForSeconds receiveWait{0.0f};
};

// Turns a grinder machine's blades and plays its giblets and glow.
class GrinderAnimator : public engine::Behaviour {
public:
    struct GibletRuntime {
        engine::Ref<engine::ParticleSystem> VFX;
        // Seconds since start.
        float LastPlayedTime = 0.0f;
    };

    GrinderAnimator() = default;
    GrinderAnimator(const GrinderAnimator& other);

    engine::Ref<engine::Transform> grinderTop;
    engine::Ref<engine::Transform> grinderBottom;
    // Degrees about the bottom blade's x axis.
    float grinderBottomRotationOffset = 15.0f;
    // Degrees per 1/60 s: the turn is scaled by the frame time, so the blades turn as fast at any
    // frame rate as they were tuned to at 60 frames per second.
    float rotationSpeed = -1.0f;
    // Seconds.
    float gibletVFXDuration = 1.0f;
    std::vector<engine::Ref<engine::ParticleSystem>> gibletVFXs;
    engine::Ref<engine::SpriteRenderer> glow;
    float glowDuration = 0.5f;
    engine::AnimationCurve glowAnimationCurve;

    int currentGibletVFXIndex = 0;
    float rotationSpeedMultiplier = 1.0f;
    std::vector<GibletRuntime> gibletRuntimes;

    void Awake() override;
    void Update() override;
    void PlayGibletVFX();
    void PlayGlow();
    void SetAnimationSpeedMultiplier(float multiplier) { rotationSpeedMultiplier = multiplier; }

private:
    engine::Routine Glow();

    engine::RoutineHandle glowRoutine;
};

}  // namespace game

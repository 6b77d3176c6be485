#pragma once
#include <vector>

#include "engine/core/EnumValues.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"
#include "game/resources/ResCount.h"

namespace game {

// A small model that flies from where it is set up to the flying-icon target and credits its
// items on arrival; the flight starts at the entity's set-up.
struct ResFlyComponent : IComponent {
    enum class IncreaseTarget { PlayerResCollector = 0, ResultsUI = 1 };
    enum class FlyTarget { ResCountUI = 0, QuestUI = 1 };

    // Seconds: the wait before the flight is drawn from [0, this].
    static constexpr float INITIAL_DELAY_RANDOM_RANGE = 0.2f;
    static constexpr float START_POS_RADIUS = 1.0f;
    static constexpr int POS_COUNT_PER_CIRCLE = 8;

    std::vector<ResCount> resCounts;
    // Scaled during the flight; the entity's own transform when empty.
    engine::Ref<engine::Transform> model;
    IncreaseTarget increaseTargetPriority = IncreaseTarget::PlayerResCollector;
    FlyTarget flyTargetPriority = FlyTarget::ResCountUI;
    // Seconds.
    float flyDuration = 0.75f;
    // Extra seconds spread over the ring positions.
    float flyDurationRandomRange = 0.2f;
    engine::AnimationCurve flyCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve scaleCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Vector3 finalScale{0.1f, 0.1f, 0.1f};

    bool isInitialized = false;
    // The model's local scale at the first set-up.
    engine::Vector3 initialScale;
    // Seconds still to wait; the flight has started once it is 0 or less after a step.
    float initialDelay = 0.0f;
    bool hasStarted = false;
    float currentFlyDuration = 0.0f;
    float flyTime = 0.0f;
    engine::Vector3 flyStartPos;
};

ZX_ENUM_VALUES(ResFlyComponent::IncreaseTarget, PlayerResCollector, ResultsUI);
ZX_ENUM_VALUES(ResFlyComponent::FlyTarget, ResCountUI, QuestUI);

class ResFlyComponentGroup : public ComponentGroup1<ResFlyComponentGroup, ResFlyComponent> {};

}  // namespace game

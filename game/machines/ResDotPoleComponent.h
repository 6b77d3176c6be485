#pragma once
#include <string>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/FreshOnCopy.h"
#include "game/framework/IComponent.h"
#include "game/machines/ResDotPoleCounter.h"
#include "game/machines/ResDotPoleSystem.h"
#include "game/machines/SignLooks.h"

namespace game {

class ResItem;

// A price sign: an optional title and one counter row per price item.
struct ResDotPoleComponent : SignLookRecord {
    static constexpr const char* CURRENT_COUNT = "{currentCount}";
    static constexpr const char* MAX_COUNT = "{maxCount}";

    std::string countTextTemplate = "{currentCount}/{maxCount}";
    engine::Ref<engine::Text> titleText;
    engine::Ref<ResDotPoleCounter> counterPrefab;
    engine::Ref<engine::RectTransform> counterParent;
    engine::Ref<engine::CanvasGroup> checkCanvasGroup;
    // Seconds.
    float beatDuration = 0.2f;
    engine::AnimationCurve beatScaleCurve;
    // Seconds.
    float completedDuration = 0.3f;
    engine::AnimationCurve checkScaleCurve;
    // In whole turns about the check mark's z axis.
    engine::AnimationCurve checkRotationCurve;

    engine::Ref<engine::Transform> target;
    std::unordered_map<ResItem*, engine::Ref<ResDotPoleCounter>> counters;

    ResDotPoleComponent() : SignLookRecord(0.2f) {}

    // What the sign is showing. A copy starts without a look: the states belong to the original.
    struct Looks : SignLookStates<ResDotPoleComponent> {
        // The check mark's authored pose, taken at the sign's first set-up and put back at every
        // later one, so a pooled sign does not come back with the mark its last completion left.
        bool checkRestPoseTaken = false;
        engine::Vector3 checkRestScale = engine::Vector3::one();
        engine::Quaternion checkRestRotation = engine::Quaternion::identity();

        // The price sign's own looks besides the shared ones.
        ResDotPoleSystem::AnimationState_Beat beatState;
        ResDotPoleSystem::AnimationState_Complete completeState;
    };
    FreshOnCopy<Looks> looks;
};

class ResDotPoleComponentGroup : public ComponentGroup1<ResDotPoleComponentGroup, ResDotPoleComponent> {};

}  // namespace game

#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/FreshOnCopy.h"
#include "game/framework/IComponent.h"
#include "game/machines/StaticDotPoleSystem.h"

namespace game {

// A machine sign: one text with an optional icon.
struct StaticDotPoleComponent : IComponent {
    // Scale and opacity of the whole sign.
    engine::Ref<engine::CanvasGroup> mainCanvasGroup;
    // Pulses while idle; required.
    engine::Ref<engine::CanvasGroup> poleCanvasGroup;
    engine::Ref<engine::Text> text;
    // May be absent; its parent object is what is shown and hidden.
    engine::Ref<engine::Image> iconImage;
    // Seconds, for showing and hiding.
    float showDuration = 0.2f;
    // Over 0..1.
    engine::AnimationCurve showScaleCurve;
    engine::AnimationCurve showOpacityCurve;
    // Seconds per pulse.
    float idleDuration = 1.0f;
    engine::AnimationCurve poleIdleOpacityCurve;

    engine::Ref<engine::Transform> targetPos;

    // What the sign is showing. A copy starts without a look: the states belong to the original.
    struct Looks {
        StaticDotPoleSystem::AnimationState* currentAnimationState = nullptr;
        // The sign's own state objects; currentAnimationState points at one of them.
        StaticDotPoleSystem::AnimationState_Show showState;
        StaticDotPoleSystem::AnimationState_Idle idleState;
        StaticDotPoleSystem::AnimationState_Hide hideState;
        StaticDotPoleSystem::AnimationState_Hidden hiddenState;
    };
    FreshOnCopy<Looks> looks;
};

class StaticDotPoleComponentGroup : public ComponentGroup1<StaticDotPoleComponentGroup, StaticDotPoleComponent> {};

}  // namespace game

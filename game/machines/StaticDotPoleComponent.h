#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/FreshOnCopy.h"
#include "game/framework/IComponent.h"
#include "game/machines/SignLooks.h"

namespace game {

// A machine sign: one text with an optional icon.
struct StaticDotPoleComponent : SignLookRecord {
    engine::Ref<engine::Text> text;
    // May be absent; its parent object is what is shown and hidden.
    engine::Ref<engine::Image> iconImage;

    engine::Ref<engine::Transform> targetPos;

    // What the sign is showing. A copy starts without a look: the states belong to the original.
    FreshOnCopy<SignLookStates<StaticDotPoleComponent>> looks;

    StaticDotPoleComponent() : SignLookRecord(1.0f) {}
};

class StaticDotPoleComponentGroup : public ComponentGroup1<StaticDotPoleComponentGroup, StaticDotPoleComponent> {};

}  // namespace game

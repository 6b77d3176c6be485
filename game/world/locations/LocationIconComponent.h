#pragma once
#include <limits>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/IComponent.h"

namespace game {

// One pooled screen-edge icon: the location's picture on a coloured badge, a dot, a pointer
// that turns towards the location and the distance in metres.
struct LocationIconComponent : IComponent {
    engine::Ref<engine::RectTransform> rt;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> iconBG;
    engine::Ref<engine::Image> gpsIcon;
    engine::Ref<engine::Image> dot;
    engine::Ref<engine::Text> distanceText;

    bool isForcedToHide = false;
    // The metres that distanceText shows, so the text is only rewritten when they change.
    int shownDistance = std::numeric_limits<int>::min();

    // Width and height of the rectangle, in its canvas's units.
    engine::Vector2 Size() const;
    void ResetRuntimeData();
};

}  // namespace game

#pragma once
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace game {

// One floating label: its icon and text, and the curves it animates by over its duration. The
// curves are read at the ratio of elapsed time to duration, 0..1.
struct PopUpPanelComponent : IComponent {
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    // Seconds.
    float animationDuration = 1.66f;
    engine::AnimationCurve animationOpacityCurve;
    engine::AnimationCurve animationScaleCurve;
    // Canvas units of the upward drift at a curve value of 1.
    float animationIncrementPosY = 32.0f;
    engine::AnimationCurve animationIncrementPosYCurve;

    bool isShow = false;
    // Seconds since the show.
    float animationTime = 0.0f;
    engine::Vector2 spawnPos;

    void ResetRuntimeData() {
        isShow = false;
        animationTime = 0.0f;
        spawnPos = {};
    }
};

class PopUpPanelComponentGroup : public ComponentGroup1<PopUpPanelComponentGroup, PopUpPanelComponent> {};

// The one record class that extends another; entities find it under its own class only.
struct PopUpPanelComponent_Special : PopUpPanelComponent {
    // The line above the main one.
    engine::Ref<engine::Text> upperText;
};

class PopUpPanelComponentGroup_Special : public ComponentGroup1<PopUpPanelComponentGroup_Special, PopUpPanelComponent_Special> {};

}  // namespace game

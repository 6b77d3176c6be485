#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/framework/IComponent.h"

namespace game {

class ScaleBounceAnimation;

// The progress bar; every scene object is optional.
struct ProgressUIComponent : IComponent {
    engine::Ref<engine::Canvas> canvas;
    // A filled image.
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Text> fillText;
    // Grows the bar in when it is first shown and shrinks it away on a hide.
    engine::Ref<ScaleBounceAnimation> fillScaleBounceAnimation;
    // The share of the image's width that the fill covers; the label follows the fill's edge.
    float fillImageWidthRatio = 0.9f;

    bool isShowing = false;

    void ResetRuntimeData() { isShowing = false; }
};

}  // namespace game

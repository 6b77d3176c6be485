#pragma once
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class RectTransform;

// Tweens of UI values, each targeting the object it animates (killed with it) and reading and
// writing it through a reference that reads empty once the object is destroyed.
struct UITweens {
    static Tween AnchorPos(RectTransform& rect, Vector2 end, float duration);
    static Tween Fade(CanvasGroup& group, float end, float duration);
};

}  // namespace engine

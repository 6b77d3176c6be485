/*
 * Animates an anchored position or a group's alpha by giving Tweens::To a getter, a setter, an end
 * value and a duration.
 */
#include "engine/ui/UITweens.h"

#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Tween UITweens::AnchorPos(RectTransform& rect, Vector2 end, float duration) {
    Ref<RectTransform> target(&rect);
    // Both lambdas hold their own copy of the Ref, because the tween goes on after this call has
    // returned.
    return Tweens::To([target] { return target ? target->anchoredPosition : Vector2(); },
                      [target](Vector2 v) {
                          if (RectTransform* t = target.get()) t->anchoredPosition = v;
                      },
                      end, duration)
        .SetTarget(rect);
}

Tween UITweens::Fade(CanvasGroup& group, float end, float duration) {
    Ref<CanvasGroup> target(&group);
    // With the group destroyed, the getter yields 0 and the setter drops its value.
    return Tweens::To([target] { return target ? target->alpha : 0.0f; },
                      [target](float a) {
                          if (CanvasGroup* g = target.get()) g->alpha = a;
                      },
                      end, duration)
        .SetTarget(group);
}

}  // namespace engine

/*
 * Fits screen-space canvases to the screen, resolves sorting through the canvas tree and combines
 * canvas groups up the parent chain. FitToScreen takes the factor from an enabled scaler and
 * stores it in the canvas before sizing the rectangle from it. The group queries walk from the
 * object itself to the first group that ignores its parents, and that group still counts.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"
#include "engine/core/Hierarchy.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The search begins at the parent's object, because one begun here could find this canvas itself.
bool Canvas::isRootCanvas() const {
    const Transform* p = transform().parent();
    return !p || p->gameObject().GetComponentInParent<Canvas>(true) == nullptr;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // The walk goes on past the first canvas found, so the topmost one wins; with none above, the
    // canvas is its own root.
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) root = c;
    return root;
}

int Canvas::effectiveSortingOrder() {
    if (isRootCanvas() || overrideSorting) return sortingOrder;
    return rootCanvas()->sortingOrder;
}

void Canvas::FitToScreen() const {
    if (renderMode == RenderMode::WorldSpace) return;
    auto* self = const_cast<Canvas*>(this);
    // Lookups are repeated only when the tree's version moves. The scaler's enabled flag is still
    // read on each call, and a disabled scaler leaves the last scaleFactor in place.
    if (links_.version != Hierarchy::version()) {
        links_.version = Hierarchy::version();
        links_.scaler = GetComponent<CanvasScaler>();
        links_.rect = GetComponent<RectTransform>();
    }
    if (const CanvasScaler* scaler = links_.scaler; scaler && scaler->enabled())
        self->scaleFactor = scaler->ComputeScaleFactor();
    RectTransform* rt = links_.rect;
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // A zero or negative factor counts as 1, which keeps the divisions below valid. On a 1920x1080
    // screen a factor of 2 gives a 960x540 rectangle centred at (960, 540).
    const float s = scaleFactor > 0.0f ? scaleFactor : 1.0f;
    if (rt) {
        rt->anchorMin = rt->anchorMax = Vector2::zero();
        rt->pivot = Vector2(0.5f, 0.5f);
        rt->sizeDelta = Vector2(w / s, h / s);
        rt->anchoredPosition = Vector2(w * 0.5f, h * 0.5f);
    }
    Transform& t = transform();
    const Vector3 scale(s, s, 1.0f), position(w * 0.5f, h * 0.5f, 0.0f);
    if (t.localScale() != scale) t.set_localScale(scale);
    if (t.position() != position) t.set_position(position);
}

float CanvasScaler::ComputeScaleFactor() const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // Blending logarithms gives a geometric mean: a 1600x600 screen against 800x600 has logs 1 and
    // 0, so a match of 0.5 yields 2^0.5, about 1.41, not 1.5.
    const float logW = std::log2(w / referenceResolution.x), logH = std::log2(h / referenceResolution.y);
    return std::exp2(logW + (logH - logW) * Mathf::Clamp01(matchWidthOrHeight));
}

float CanvasGroup::EffectiveAlpha(const GameObject& go) {
    float a = 1.0f;
    for (const Transform* t = &go.transform(); t; t = t->parent()) {
        const auto* g = t->gameObject().GetComponent<CanvasGroup>();
        if (!g) continue;
        a *= g->alpha;
        if (g->ignoreParentGroups) break;
    }
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject& go) {
    for (const Transform* t = &go.transform(); t; t = t->parent()) {
        const auto* g = t->gameObject().GetComponent<CanvasGroup>();
        if (!g) continue;
        // Tested before ignoreParentGroups, so a group that ignores its parents can still refuse
        // by itself. With no group at all the answer is true.
        if (!g->interactable) return false;
        if (g->ignoreParentGroups) break;
    }
    return true;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& go) {
    for (const Transform* t = &go.transform(); t; t = t->parent()) {
        const auto* g = t->gameObject().GetComponent<CanvasGroup>();
        if (!g) continue;
        if (!g->blocksRaycasts) return false;
        if (g->ignoreParentGroups) break;
    }
    return true;
}

}  // namespace engine

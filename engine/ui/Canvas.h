#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/core/EnumValues.h"

namespace engine {

class Camera;
class CanvasScaler;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };
ZX_ENUM_VALUES(RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace);

// The root of a UI tree. A root canvas in a screen-space mode covers the screen: its rectangle is
// the screen size divided by scaleFactor, centred on the screen, and scaled by scaleFactor, so
// world units below it are screen pixels. (A camera-mode canvas is laid out like an overlay.)
// A disabled canvas shows nothing and takes no pointer presses. Nested canvases sort with their
// root unless they override sorting.
class Canvas final : public Behaviour {
public:
    Canvas() = default;
    Canvas(const Canvas&) = default;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;
    float scaleFactor = 1.0f;
    Ref<Camera> worldCamera;
    float planeDistance = 100.0f;

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // The order used for this canvas's elements: its own when it is a root or overrides sorting.
    int effectiveSortingOrder();
    // Sizes and places the root canvas's rectangle on the screen.
    void FitToScreen() const;

    // Raised once per frame at the end of the frame, before the texts are rebuilt.
    static Delegate<void()>& willRenderCanvases();
    // Raises willRenderCanvases and rebuilds the changed texts, as the end of each frame does.
    static void ForceUpdateCanvases();

private:
    // The object's scaler and rectangle, looked up again after any change of the tree; a copy
    // starts without them.
    struct Links {
        Links() = default;
        Links(const Links&) {}
        Links& operator=(const Links&) { return *this; }
        std::uint64_t version = 0;
        const CanvasScaler* scaler = nullptr;
        RectTransform* rect = nullptr;
    };
    mutable Links links_;
};

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
ZX_ENUM_VALUES(ScaleMode, ConstantPixelSize, ScaleWithScreenSize);

// Sets its canvas's scaleFactor from the screen size: with ScaleWithScreenSize the factor blends
// (in log space) the width ratio and the height ratio to the reference resolution by
// matchWidthOrHeight (0 = width, 1 = height).
class CanvasScaler final : public Behaviour {
public:
    CanvasScaler() = default;
    CanvasScaler(const CanvasScaler&) = default;

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{800.0f, 600.0f};
    float matchWidthOrHeight = 0.0f;

    float ComputeScaleFactor() const;
};

// Fades and gates a UI subtree: the effective alpha multiplies the groups above (up to one that
// ignores its parents); a group that is not interactable makes the selectables below it not
// interactable, and one that does not block raycasts lets pointer presses through its elements.
class CanvasGroup final : public Component {
public:
    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup&) = default;

    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    static float EffectiveAlpha(const GameObject& go);
    static bool AllowsInteraction(const GameObject& go);
    static bool AllowsRaycasts(const GameObject& go);
};

}  // namespace engine

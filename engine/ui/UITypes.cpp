// Content registration of the UI classes with their authored fields.
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace engine {

// The names after the bases are the member names and also the keys used in content, so renaming a
// member here means changing the authored files too.
ZX_REGISTER(RectTransform, ZX_NO_BASES, anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta);
ZX_REGISTER(Canvas, ZX_BASES(Behaviour), renderMode, sortingOrder, overrideSorting, scaleFactor, worldCamera,
            planeDistance);
ZX_REGISTER(CanvasScaler, ZX_BASES(Behaviour), uiScaleMode, scaleFactor, referenceResolution, matchWidthOrHeight);
ZX_REGISTER(CanvasGroup, ZX_NO_BASES, alpha, interactable, blocksRaycasts, ignoreParentGroups);
ZX_REGISTER(Graphic, ZX_BASES(Behaviour), color, raycastTarget, material);
ZX_REGISTER(Image, ZX_BASES(Graphic), sprite, type, fillMethod, fillAmount, fillOrigin, fillClockwise, preserveAspect,
            alphaHitTestMinimumThreshold);
ZX_REGISTER(Font, ZX_NO_BASES, glyphs);
ZX_REGISTER(Text, ZX_BASES(Graphic), text, font, fontSize, alignment, richText);
// Only Behaviour is listed as a base; the pointer handler interfaces are left out. The pressed
// state is runtime only and is not authored.
ZX_REGISTER(Selectable, ZX_BASES(Behaviour), interactable, targetGraphic);
// For onClick, content supplies the persistent calls; listeners added by code are never read from
// it.
ZX_REGISTER(Button, ZX_BASES(Selectable), onClick);
// Content sets the range and rounding only. The value and onValueChanged are not listed, so code
// supplies both.
ZX_REGISTER(Slider, ZX_BASES(Selectable), minValue, maxValue, wholeNumbers);
ZX_REGISTER(InputField, ZX_BASES(Selectable), characterLimit, onValueChanged, onSubmit);
ZX_REGISTER(EventTrigger, ZX_BASES(Behaviour));
ZX_REGISTER(ScrollRect, ZX_BASES(Behaviour), content, viewport, horizontal, vertical, inertia, decelerationRate);
ZX_REGISTER(RectOffset, ZX_NO_BASES, left, right, top, bottom);
ZX_REGISTER(LayoutElement, ZX_BASES(Behaviour), ignoreLayout, preferredWidth, preferredHeight);
ZX_REGISTER(LayoutGroup, ZX_BASES(Behaviour), padding, childAlignment);
ZX_REGISTER(HorizontalOrVerticalLayoutGroup, ZX_BASES(LayoutGroup), spacing, childControlWidth, childControlHeight,
            childForceExpandWidth, childForceExpandHeight, reverseArrangement);
// This class and the vertical one add no fields; their settings are listed with the shared base.
ZX_REGISTER(HorizontalLayoutGroup, ZX_BASES(HorizontalOrVerticalLayoutGroup));
ZX_REGISTER(VerticalLayoutGroup, ZX_BASES(HorizontalOrVerticalLayoutGroup));
// Derives from LayoutGroup directly, so it lists a spacing of its own.
ZX_REGISTER(GridLayoutGroup, ZX_BASES(LayoutGroup), cellSize, spacing, startCorner, startAxis, constraint,
            constraintCount);
ZX_NON_NEGATIVE(GridLayoutGroup, constraintCount);

}  // namespace engine

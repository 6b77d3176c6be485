#include "engine/ui/Selectable.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(gameObject()); }

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

float Slider::Constrain(float v) const {
    const float lo = Mathf::Min(minValue, maxValue), hi = Mathf::Max(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::set_value(float v) {
    v = Constrain(v);
    if (v == value_) return;
    value_ = v;
    onValueChanged.Invoke(v);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (isPressed()) SetFromPointer(e.position);
}

void Slider::SetFromPointer(Vector2 screenPosition) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    const auto* rt = gameObject().GetComponent<RectTransform>();
    if (!rt) return;
    const Rect r = rt->WorldRect();
    if (r.width <= 0) return;
    const float t = Mathf::Clamp01((screenPosition.x - r.x) / r.width);
    set_value(minValue + t * (maxValue - minValue));
}

void Slider::SetValueWithoutNotify(float v) { value_ = Constrain(v); }

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    return (value_ - minValue) / (maxValue - minValue);
}

}  // namespace engine

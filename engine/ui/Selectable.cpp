/*
 * Implements the input behaviour of buttons, sliders and text fields. User actions first check
 * that the component is active, enabled and interactable, whereas the value setters can be called
 * at any time. Setters normalise the new value, drop it if nothing changed, store it and then
 * notify, so listeners read the new state. The WithoutNotify forms apply the same limits silently.
 */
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
    // Accepts a reversed range, where minValue is the larger one.
    const float lo = Mathf::Min(minValue, maxValue), hi = Mathf::Max(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::set_value(float v) {
    v = Constrain(v);
    // Also ends the recursion when a listener sets the same value again.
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
    // A rectangle starting at x 100, 200 wide, with the pointer at 150 gives t = 0.25, or 2.5 in a
    // range of 0 to 10. With a reversed range the value falls from left to right.
    const float t = Mathf::Clamp01((screenPosition.x - r.x) / r.width);
    set_value(minValue + t * (maxValue - minValue));
}

void Slider::SetValueWithoutNotify(float v) { value_ = Constrain(v); }

float Slider::normalizedValue() const {
    // An empty range would divide by zero.
    if (maxValue == minValue) return 0.0f;
    return (value_ - minValue) / (maxValue - minValue);
}

// The limit counts UTF-8 bytes, and zero or less means none. If the limit is 2 and byte 2 is the
// second half of a two-byte character, the cut moves back to 1.
std::string InputField::Limited(std::string value) const {
    if (characterLimit <= 0 || value.size() <= static_cast<std::size_t>(characterLimit)) return value;
    std::size_t cut = static_cast<std::size_t>(characterLimit);
    // Back off continuation bytes so that no character is split.
    while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80) --cut;
    value.resize(cut);
    return value;
}

void InputField::set_text(std::string value) {
    value = Limited(std::move(value));
    if (value == text_) return;
    text_ = std::move(value);
    onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string value) { text_ = Limited(std::move(value)); }

void InputField::Select() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    focused_ = true;
}

void InputField::Type(std::string_view characters) {
    if (!focused_ || !isActiveAndEnabled() || !IsInteractable()) return;
    // Appending through set_text applies the limit and raises onValueChanged.
    set_text(text_ + std::string(characters));
}

void InputField::Submit() {
    if (!focused_ || !isActiveAndEnabled() || !IsInteractable()) return;
    onSubmit.Invoke(text_);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // The field must be selected again after being re-enabled before it takes typing.
    focused_ = false;
}

}  // namespace engine

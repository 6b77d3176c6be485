#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A UI control. It is interactable when its own flag is set and every canvas group above allows
// interaction; `isPressed` follows the pointer between press and release.
class Selectable : public Behaviour, public PointerDownHandler, public PointerUpHandler {
public:
    Selectable() = default;
    Selectable(const Selectable& other)
        : Behaviour(other), interactable(other.interactable), targetGraphic(other.targetGraphic) {}

    bool interactable = true;
    Ref<Graphic> targetGraphic;

    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData&) override { pressed_ = IsInteractable(); }
    void OnPointerUp(PointerEventData&) override { pressed_ = false; }
    void OnDisable() override { pressed_ = false; }

private:
    bool pressed_ = false;
};

class Button final : public Selectable, public PointerClickHandler {
public:
    Button() = default;
    Button(const Button& other) : Selectable(other), onClick(other.onClick) {}

    UIEvent<void()> onClick;

    // A click as the pointer makes it: runs onClick when active, enabled and interactable.
    void Press();
    void OnPointerClick(PointerEventData&) override { Press(); }
};

// A value in [minValue, maxValue] (whole numbers when asked), with a change notification. A press
// or a drag on it sets the value from the pointer's place across its rect, left to right.
class Slider final : public Selectable, public DragHandler {
public:
    Slider() = default;
    Slider(const Slider& other)
        : Selectable(other),
          minValue(other.minValue),
          maxValue(other.maxValue),
          wholeNumbers(other.wholeNumbers),
          value_(other.value_) {}

    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    UIEvent<void(float)> onValueChanged;

    float value() const { return value_; }
    // Clamps (and rounds), then raises onValueChanged when the value changed.
    void set_value(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

private:
    float Constrain(float v) const;
    void SetFromPointer(Vector2 screenPosition);
    float value_ = 0.0f;
};

// A single-line text entry. Typing reaches it through `Type` (what a keyboard delivers) and the
// return key through `Submit`; both work only while it is active, interactable and focused. A
// click on it focuses it, as does `Select`. `characterLimit` counts bytes (0: no limit); a typed
// text beyond it is cut at the last whole UTF-8 character that fits.
class InputField final : public Selectable, public PointerClickHandler {
public:
    InputField() = default;
    InputField(const InputField& other)
        : Selectable(other),
          characterLimit(other.characterLimit),
          onValueChanged(other.onValueChanged),
          onSubmit(other.onSubmit),
          text_(other.text_) {}

    int characterLimit = 0;
    UIEvent<void(const std::string&)> onValueChanged;
    UIEvent<void(const std::string&)> onSubmit;

    const std::string& text() const { return text_; }
    // Sets the text as code does (limit applied), with onValueChanged when it changed.
    void set_text(std::string value);
    void SetTextWithoutNotify(std::string value);
    bool isFocused() const { return focused_; }
    void Select();
    void DeactivateInputField() { focused_ = false; }
    // Appends typed characters.
    void Type(std::string_view characters);
    // The return key: onSubmit with the text.
    void Submit();

    void OnPointerClick(PointerEventData&) override { Select(); }
    void OnDisable() override;

private:
    std::string Limited(std::string value) const;
    bool focused_ = false;
    std::string text_;
};

}  // namespace engine

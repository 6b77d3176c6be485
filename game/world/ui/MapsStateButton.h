#pragma once
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace game {

// One state on the maps screen: its shape, name, lock or star count; it rises while selected.
class MapsStateButton : public engine::Behaviour {
public:
    // The marker stands this many name-text heights above the name's anchor.
    static constexpr float MAGNET_ICON_POSITION_Y_OFFSET_MULTIPLIER = 0.55f;

    MapsStateButton() = default;
    // A copy takes the authored fields; it wakes with its own rectangle and sequence.
    MapsStateButton(const MapsStateButton& other)
        : Behaviour(other),
          button(other.button),
          stateImage(other.stateImage),
          stateNameTexts(other.stateNameTexts),
          lockImage(other.lockImage),
          starImage(other.starImage),
          starText(other.starText),
          lockedColor(other.lockedColor) {}

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> stateImage;
    std::vector<engine::Ref<engine::Text>> stateNameTexts;
    engine::Ref<engine::Image> lockImage;
    engine::Ref<engine::Image> starImage;
    engine::Ref<engine::Text> starText;
    engine::Color lockedColor{0.5f, 0.5f, 0.5f, 1.0f};

    engine::Ref<engine::RectTransform> rectTransform;
    engine::Vector2 originalLocalPos;
    engine::Sequence selectedSequence;
    // Replaced by each set-up; raised by the button's click.
    engine::Delegate<void()> OnClicked;

    engine::Image* StateImage() const { return stateImage.get(); }
    engine::RectTransform* RectTransform() const { return rectTransform.get(); }

    void Awake() override;
    void OnDestroy() override;

    void SetupUIAsUnlocked(int starCount, std::function<void()> onClicked);
    void SetupUIAsLocked(std::function<void()> onClicked);
    void PlaySelectedSequence();
    void PlayUnselectedSequence();
    // In the parent's anchored space: above the first name text.
    engine::Vector2 GetMagnetIconPosition() const;

private:
    void Button_OnClicked();
    void SetupSelectedSequence();
};

}  // namespace game

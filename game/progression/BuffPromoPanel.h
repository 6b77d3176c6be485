#pragma once
#include <functional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

// One promotion offer with a countdown; busy from its show until `hideDuration` after its hide.
class BuffPromoPanel : public engine::Behaviour {
public:
    static inline const int Animator_Show = engine::Animator::StringToHash("boo_show");
    static inline const int Animator_Ending = engine::Animator::StringToHash("boo_ending");

    BuffPromoPanel() = default;
    // A copy starts available, with nothing stored.
    BuffPromoPanel(const BuffPromoPanel& other);

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Image> bgOutlineImage;
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> fillText;
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Button> button;
    // Seconds left when the offer starts to look urgent.
    float endingTime = 10.0f;
    // Seconds of the hide animation.
    float hideDuration = 0.66f;
    engine::Color fillEndingColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};

    bool isEnding = false;
    engine::Color fillInitialColor;

    bool IsAvailable() const { return isAvailable; }

    void Start() override;
    void Update() override;
    void ShowUI(engine::Sprite* icon, const std::string& title, std::function<void()> onClicked,
                std::function<void()> onHidden, engine::Color outlineColor, engine::Color backgroundColor,
                float duration);
    void HideUI();

private:
    void Click();
    void Hide();
    void StepCountdown(float deltaTime);
    void FinishHide();

    std::function<void()> onClicked;
    std::function<void()> onHidden;
    bool isAvailable = true;
    // The countdown and the deactivation after a hide are stepped by Update rather than run as
    // routines: offers come and go all through play, and a routine costs an allocation per start.
    bool isCountingDown = false;
    float countdownDuration = 0.0f;
    float countdownTimer = 0.0f;
    int lastShownSecond = 0;
    bool isDeactivating = false;
    float deactivationTimeLeft = 0.0f;
};

}  // namespace game

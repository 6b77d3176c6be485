/*
 * Runs one offer as a small state machine stepped by Update. ShowUI stores the callbacks and
 * starts the countdown; its end or a click leads to Hide, which starts the wait for the hide
 * animation. FinishHide then frees the panel, reports through the hidden callback and switches the
 * object off.
 */
#include "game/progression/BuffPromoPanel.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Time.h"

namespace game {

namespace {

// Whole seconds, halves to the even neighbour.
int ShownSecond(float seconds) { return static_cast<int>(std::nearbyint(seconds)); }

std::string SecondsText(float seconds) { return fmt::format("{:.0f}s", seconds); }

}  // namespace

// Takes over the registered settings only; callbacks, timers and flags keep their defaults. A new
// setting has to be added here and to ZX_REGISTER.
BuffPromoPanel::BuffPromoPanel(const BuffPromoPanel& other)
    : engine::Behaviour(other),
      animator(other.animator),
      bgOutlineImage(other.bgOutlineImage),
      bgImage(other.bgImage),
      iconImage(other.iconImage),
      titleText(other.titleText),
      fillText(other.fillText),
      fillImage(other.fillImage),
      button(other.button),
      endingTime(other.endingTime),
      hideDuration(other.hideDuration),
      fillEndingColor(other.fillEndingColor) {}

void BuffPromoPanel::Start() {
    if (engine::Button* b = button.get()) b->onClick.AddListener([this] { Click(); });
    if (engine::Image* fill = fillImage.get()) fillInitialColor = fill->color;
}

void BuffPromoPanel::ShowUI(engine::Sprite* icon, const std::string& title, std::function<void()> clicked,
                            std::function<void()> hidden, engine::Color outlineColor, engine::Color backgroundColor,
                            float duration) {
    // A busy panel drops the request: the new callbacks are neither stored nor called.
    if (!isAvailable) return;
    isAvailable = false;
    gameObject().SetActive(true);
    if (engine::Image* i = iconImage.get()) i->sprite = icon;
    if (engine::Text* t = titleText.get()) t->text = title;
    if (engine::Image* fill = fillImage.get()) {
        fill->fillAmount = 1.0f;
        fill->color = fillInitialColor;
    }
    if (engine::Text* t = fillText.get()) t->text = SecondsText(duration);
    if (engine::Image* outline = bgOutlineImage.get()) outline->color = outlineColor;
    if (engine::Image* bg = bgImage.get()) bg->color = backgroundColor;
    if (engine::Animator* a = animator.get()) {
        a->SetBool(Animator_Show, true);
        a->SetBool(Animator_Ending, false);
    }
    isEnding = false;
    onClicked = std::move(clicked);
    onHidden = std::move(hidden);
    if (engine::Button* b = button.get()) b->interactable = true;
    isCountingDown = true;
    countdownDuration = duration;
    countdownTimer = duration;
    // Matches the text written above, so the first steps leave it alone until the rounded second
    // changes.
    lastShownSecond = ShownSecond(duration);
    isDeactivating = false;
}

void BuffPromoPanel::Update() {
    const float deltaTime = engine::Time::deltaTime();
    // An expiring countdown sets isDeactivating inside this call, so the wait below already counts
    // this frame's time.
    if (isCountingDown) StepCountdown(deltaTime);
    if (!isDeactivating) return;
    deactivationTimeLeft -= deltaTime;
    if (deactivationTimeLeft <= 0.0f) FinishHide();
}

void BuffPromoPanel::StepCountdown(float deltaTime) {
    // Tested before the subtraction: the step that reaches zero still updates the display, and the
    // hide starts on the next update.
    if (countdownTimer <= 0.0f) {
        isCountingDown = false;
        Hide();
        return;
    }
    countdownTimer -= deltaTime;
    if (engine::Image* fill = fillImage.get())
        fill->fillAmount = countdownDuration > 0.0f ? countdownTimer / countdownDuration : 0.0f;
    const int second = ShownSecond(countdownTimer);
    // The text is rebuilt only when the rounded second changes: "30s" stays until the timer drops
    // below 29.5. Passing through an int also turns -0.01 into "0s" instead of "-0s".
    if (second != lastShownSecond) {
        lastShownSecond = second;
        if (engine::Text* t = fillText.get()) t->text = SecondsText(static_cast<float>(second));
    }
    // isEnding lets this run once per show. An offer no longer than endingTime enters the ending
    // look on its first step.
    if (!isEnding && countdownTimer <= endingTime) {
        isEnding = true;
        if (engine::Animator* a = animator.get()) a->SetBool(Animator_Ending, true);
        if (engine::Image* fill = fillImage.get()) fill->color = fillEndingColor;
    }
}

void BuffPromoPanel::Click() {
    HideUI();
    if (engine::Button* b = button.get()) b->interactable = false;
    // Calls a local copy, so the running callable survives if onClicked is replaced during the
    // call.
    if (std::function<void()> clicked = onClicked) clicked();
}

void BuffPromoPanel::HideUI() {
    isCountingDown = false;
    Hide();
}

void BuffPromoPanel::Hide() {
    if (engine::Animator* a = animator.get()) a->SetBool(Animator_Show, false);
    if (!gameObject().activeInHierarchy()) return;
    isDeactivating = true;
    deactivationTimeLeft = hideDuration;
}

void BuffPromoPanel::FinishHide() {
    isDeactivating = false;
    // Moved out and cleared so that one show reports its hide once.
    std::function<void()> hidden = std::move(onHidden);
    onHidden = nullptr;
    isAvailable = true;
    if (hidden) hidden();
    gameObject().SetActive(false);
}

ZX_REGISTER(BuffPromoPanel, ZX_BASES(engine::Behaviour), animator, bgOutlineImage, bgImage, iconImage, titleText,
            fillText, fillImage, button, endingTime, hideDuration, fillEndingColor);

}  // namespace game

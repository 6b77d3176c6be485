#include "game/progression/BuffPromoPanel.h"

#include <cmath>

#include <fmt/format.h>

#include "corvash/CoroutineUtility.h"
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
    countdown = corvash::CoroutineUtility::RestartCoroutine(*this, Countdown(duration), countdown);
    corvash::CoroutineUtility::StopCoroutineIfExists(*this, deactivation);
    deactivation = engine::RoutineHandle();
}

engine::Routine BuffPromoPanel::Countdown(float duration) {
    float timer = duration;
    int lastSecond = ShownSecond(duration);
    while (timer > 0.0f) {
        timer -= engine::Time::deltaTime();
        if (engine::Image* fill = fillImage.get()) fill->fillAmount = duration > 0.0f ? timer / duration : 0.0f;
        const int second = ShownSecond(timer);
        if (second != lastSecond) {
            lastSecond = second;
            if (engine::Text* t = fillText.get()) t->text = SecondsText(static_cast<float>(second));
        }
        if (!isEnding && timer <= endingTime) {
            isEnding = true;
            if (engine::Animator* a = animator.get()) a->SetBool(Animator_Ending, true);
            if (engine::Image* fill = fillImage.get()) fill->color = fillEndingColor;
        }
        co_await engine::NextFrame{};
    }
    countdown = engine::RoutineHandle();
    Hide();
}

void BuffPromoPanel::Click() {
    HideUI();
    if (engine::Button* b = button.get()) b->interactable = false;
    if (std::function<void()> clicked = onClicked) clicked();
}

void BuffPromoPanel::HideUI() {
    corvash::CoroutineUtility::StopCoroutineIfExists(*this, countdown);
    countdown = engine::RoutineHandle();
    Hide();
}

void BuffPromoPanel::Hide() {
    if (engine::Animator* a = animator.get()) a->SetBool(Animator_Show, false);
    if (gameObject().activeInHierarchy())
        deactivation = corvash::CoroutineUtility::RestartCoroutine(*this, DeactivateLater(), deactivation);
}

engine::Routine BuffPromoPanel::DeactivateLater() {
    co_await engine::WaitForSeconds{hideDuration};
    deactivation = engine::RoutineHandle();
    std::function<void()> hidden = std::move(onHidden);
    onHidden = nullptr;
    isAvailable = true;
    if (hidden) hidden();
    gameObject().SetActive(false);
}

ZX_REGISTER(BuffPromoPanel, ZX_BASES(engine::Behaviour), animator, bgOutlineImage, bgImage, iconImage, titleText,
            fillText, fillImage, button, endingTime, hideDuration, fillEndingColor);

}  // namespace game

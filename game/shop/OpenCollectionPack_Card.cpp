/*
 * Fills a card's widgets and moves it with two coroutines. ShowUI starts a run in local space that
 * ends at the parent's origin, while HideUI starts a flight in world space to a given point. Both
 * pass corAnimation back when they start, so one handle tracks whichever animation is current.
 * ShowUI also records the scale that both animations multiply, so it belongs before HideUI.
 */
#include "game/shop/OpenCollectionPack_Card.h"

#include <algorithm>

#include "corvash/CoroutineUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Takes over the configured fields only. rectTransform, corAnimation and initialScale keep their
// defaults, so a copy never holds the handle of its source's coroutine. A new configurable field
// has to be listed here too, or copies fall back to its default.
OpenCollectionPack_Card::OpenCollectionPack_Card(const OpenCollectionPack_Card& other)
    : engine::Behaviour(other),
      rarityBGImage(other.rarityBGImage),
      rarityText(other.rarityText),
      levelText(other.levelText),
      bgImage(other.bgImage),
      iconImage(other.iconImage),
      titleText(other.titleText),
      countText(other.countText),
      countTextPrefix(other.countTextPrefix),
      showDuration(other.showDuration),
      showDurationRandomness(other.showDurationRandomness),
      showScaleCurve(other.showScaleCurve),
      showPosCurve(other.showPosCurve),
      extraPosY(other.extraPosY),
      showExtraPosYCurve(other.showExtraPosYCurve),
      hideDuration(other.hideDuration),
      hideDurationRandomness(other.hideDurationRandomness),
      hideScaleCurve(other.hideScaleCurve),
      hidePosCurve(other.hidePosCurve),
      hideExtraPosY(other.hideExtraPosY),
      hideExtraPosYCurve(other.hideExtraPosYCurve) {}

void OpenCollectionPack_Card::Awake() { rectTransform = gameObject().GetComponent<engine::RectTransform>(); }

void OpenCollectionPack_Card::ShowUI(engine::Color rarityBGColor, const std::string& rarity, const std::string& level,
                                     engine::Sprite* cardSprite, engine::Sprite* icon, const std::string& title,
                                     int count) {
    // Read before the coroutine starts, because the scale curve multiplies this value and the end
    // of the animation restores it.
    initialScale = transform().localScale();
    // Each widget reference may be unset, in which case that part of the card is skipped.
    if (auto* image = rarityBGImage.get()) image->color = rarityBGColor;
    if (auto* text = rarityText.get()) text->text = rarity;
    if (auto* text = levelText.get()) text->text = level;
    if (auto* image = bgImage.get()) image->sprite = cardSprite;
    if (auto* image = iconImage.get()) image->sprite = icon;
    if (auto* text = titleText.get()) text->text = title;
    // With the default prefix, a count of 5 gives the sprite tag followed by "x5".
    if (auto* text = countText.get()) text->text = countTextPrefix + std::to_string(count);
    corAnimation = corvash::CoroutineUtility::RestartCoroutine(*this, ShowAnimation(), corAnimation);
}

void OpenCollectionPack_Card::HideUI(engine::Vector2 targetPos) {
    corAnimation = corvash::CoroutineUtility::RestartCoroutine(*this, HideAnimation(targetPos), corAnimation);
}

engine::Routine OpenCollectionPack_Card::ShowAnimation() {
    // The slot is the parent's origin, so the starting local position is also the whole offset
    // left to cover.
    const engine::Vector3 start = transform().localPosition();
    // The defaults give 0.75 to 1.25 seconds, so cards dealt together land at different moments. A
    // result of zero or less skips the loop and puts the card in its slot at once.
    const float duration =
        showDuration + engine::Random::Range(-showDurationRandomness, showDurationRandomness);
    float elapsed = 0.0f;
    while (elapsed < duration) {
        // Time is added before the curves are read, so the last step can pass 1: with a duration
        // of 1, 0.99 plus a frame of 0.02 gives t = 1.01.
        elapsed += engine::Time::deltaTime();
        const float t = elapsed / duration;
        transform().set_localScale(initialScale * showScaleCurve.Evaluate(t));
        const float p = std::clamp(showPosCurve.Evaluate(t), 0.0f, 1.0f);
        // The offset shrinks as p grows: from x = 200, p = 0.25 leaves 150. The height curve is
        // added on top of y and is not clamped, which makes the arc.
        transform().set_localPosition(engine::Vector3(start.x * (1.0f - p),
                                                      start.y * (1.0f - p) + showExtraPosYCurve.Evaluate(t) * extraPosY,
                                                      0.0f));
        co_await engine::NextFrame{};
    }
    // Sets the exact end state, since the last frame's curve values need not be 1 for scale or 0
    // for height.
    transform().set_localScale(initialScale);
    transform().set_localPosition(engine::Vector3::zero());
}

engine::Routine OpenCollectionPack_Card::HideAnimation(engine::Vector2 targetPos) {
    // World space, unlike the show animation, because the target is not relative to the card's
    // parent.
    const engine::Vector3 start = transform().position();
    const float duration =
        hideDuration + engine::Random::Range(-hideDurationRandomness, hideDurationRandomness);
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += engine::Time::deltaTime();
        const float t = elapsed / duration;
        transform().set_localScale(initialScale * hideScaleCurve.Evaluate(t));
        const float p = std::clamp(hidePosCurve.Evaluate(t), 0.0f, 1.0f);
        // Moves from start towards the target by p: from x = 100 to 500, p = 0.25 gives 200. The
        // extra height is added to y alone.
        transform().set_position(engine::Vector3(
            start.x + (targetPos.x - start.x) * p,
            start.y + (targetPos.y - start.y) * p + hideExtraPosYCurve.Evaluate(t) * hideExtraPosY, 0.0f));
        co_await engine::NextFrame{};
    }
    // Scale 0 makes the card invisible whatever the curve ends on; the object itself is neither
    // deactivated nor destroyed here.
    transform().set_localScale(engine::Vector3::zero());
    transform().set_position(engine::Vector3(targetPos.x, targetPos.y, 0.0f));
}

ZX_REGISTER(OpenCollectionPack_Card, ZX_BASES(engine::Behaviour), rarityBGImage, rarityText, levelText, bgImage,
            iconImage, titleText, countText, countTextPrefix, showDuration, showDurationRandomness, showScaleCurve,
            showPosCurve, extraPosY, showExtraPosYCurve, hideDuration, hideDurationRandomness, hideScaleCurve,
            hidePosCurve, hideExtraPosY, hideExtraPosYCurve);
ZX_NON_NEGATIVE(OpenCollectionPack_Card, showDuration, showDurationRandomness, hideDuration, hideDurationRandomness);

}  // namespace game

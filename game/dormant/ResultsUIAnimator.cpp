/*
 * Drives the results screen from one set of parameters. ShowUI stores the final total, rebuilds
 * the item rows and sets the stars, while three coroutines then animate the money, the row counts
 * and the colour of the money text. As a row's count falls, it is asked to send an icon to the
 * money text, and an icon that lands starts a beat of colour and sound. A handle for each
 * coroutine lets a new run replace the one still going.
 */
#include "game/dormant/ResultsUIAnimator.h"

#include <cmath>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Content.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/dormant/ResultsItemPanel.h"

namespace game {
namespace {

// Halves go to the even neighbour.
int RoundEven(double v) { return static_cast<int>(std::nearbyint(v)); }

// One decimal is kept even for whole numbers, so 2 gives "2.0". snprintf cuts the text to fit the
// buffer, with its ending zero.
std::string FixedOne(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(v));
    return buffer;
}

}  // namespace

// The total and the stored text colour also keep their defaults here; Awake reads the colour from
// the text the copy refers to.
ResultsUIAnimator::ResultsUIAnimator(const ResultsUIAnimator& other)
    : Behaviour(other),
      animator(other.animator),
      canvasGroup(other.canvasGroup),
      moneyAnimationDuration(other.moneyAnimationDuration),
      itemCountAnimationDuration(other.itemCountAnimationDuration),
      moneyText(other.moneyText),
      moneyPrefix(other.moneyPrefix),
      multiplierText(other.multiplierText),
      itemPanelPrefab(other.itemPanelPrefab),
      itemPanelParent(other.itemPanelParent),
      starImages(other.starImages),
      starSprite(other.starSprite),
      starFadedSprite(other.starFadedSprite),
      flyingIconParent(other.flyingIconParent),
      beatDuration(other.beatDuration),
      beatColor(other.beatColor),
      beatColorCurve(other.beatColorCurve),
      sfx(other.sfx),
      sfxBeat(other.sfxBeat) {}

void ResultsUIAnimator::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
    // Kept disabled until ShowUI enables it, so the show state does not start by itself.
    if (engine::Animator* a = animator.get()) a->set_enabled(false);
    // Read before a beat can tint the text, since this is the colour that each beat starts from
    // and returns to.
    if (engine::Text* t = moneyText.get()) initialMoneyTextColor = t->color;
}

void ResultsUIAnimator::HideUI() {
    if (engine::Animator* a = animator.get()) a->set_enabled(false);
    if (engine::CanvasGroup* g = canvasGroup.get()) g->alpha = 0.0f;
}

void ResultsUIAnimator::SetMoneyText(int money) {
    if (engine::Text* t = moneyText.get()) t->text = moneyPrefix + std::to_string(money);
}

void ResultsUIAnimator::ShowUI(const Parameters& parameters) {
    finalMoney = parameters.Money;
    if (engine::Animator* a = animator.get()) {
        a->set_enabled(true);
        a->Play(Animation_Show, 0, 0.0f);
    }
    SetMoneyText(0);
    if (engine::Text* t = multiplierText.get()) t->text = FixedOne(parameters.Multiplier);

    itemPanels.clear();
    if (engine::RectTransform* parent = itemPanelParent.get()) {
        engine::Transform& rows = parent->transform();
        // Detaching a row shortens the child list at once, so the loop runs from the last index
        // down; counting up would skip rows.
        for (int i = rows.childCount() - 1; i >= 0; --i) {
            engine::GameObject& child = rows.GetChild(i).gameObject();
            child.transform().SetParent(nullptr, false);
            engine::Destroy(child);
        }
        if (const ResultsItemPanel* prefab = itemPanelPrefab.get())
            for (const ItemCount& item : parameters.Items) {
                engine::GameObject& go = engine::Instantiate(prefab->gameObject(), &rows);
                go.SetActive(true);
                ResultsItemPanel* row = go.GetComponent<ResultsItemPanel>();
                row->SetupUI(item.Icon, item.Count, item.MoneyValue);
                itemPanels.emplace_back(row, item.Icon, item.Count);
            }
    }

    // With 3 stars, a rate of 0.5 gives 1.5 and lights 2; with 5 stars it gives 2.5 and also
    // lights 2. A rate above 1 gives a number past the last star, which simply lights them all.
    const int full = RoundEven(static_cast<double>(starImages.size()) * static_cast<double>(parameters.CompletionRate));
    for (size_t i = 0; i < starImages.size(); ++i)
        if (engine::Image* star = starImages[i].get())
            star->sprite = static_cast<int>(i) < full ? starSprite : starFadedSprite;
    PlaySFX();
}

void ResultsUIAnimator::PlaySFX() {
    if (engine::AudioSource* s = sfx.get()) s->Play();
}

void ResultsUIAnimator::PlaySFXBeat() {
    if (engine::AudioSource* s = sfx.get()) s->PlayOneShot(sfxBeat);
}

void ResultsUIAnimator::PlayMoneyTextAnimation() {
    // Without the stop, two runs would write different amounts to the same text in turn.
    if (corMoney) StopCoroutine(corMoney);
    corMoney = StartCoroutine(MoneyTextAnimation());
}

void ResultsUIAnimator::PlayItemCountAnimation() {
    if (corItemCount) StopCoroutine(corItemCount);
    corItemCount = StartCoroutine(ItemCountAnimation());
}

void ResultsUIAnimator::PlayMoneyBeatAnimation() {
    // Icons can land faster than a beat lasts. The new beat then cuts off the old one and starts
    // again from the initial colour, and the sound is played for each.
    if (corBeat) StopCoroutine(corBeat);
    corBeat = StartCoroutine(MoneyBeatAnimation());
    PlaySFXBeat();
}

engine::Routine ResultsUIAnimator::MoneyTextAnimation() {
    const float duration = moneyAnimationDuration;
    for (float t = 0.0f; t < duration; t += engine::Time::deltaTime()) {
        // For a total of 200 and a duration of 1 second, the text shows 50 at 0.25 seconds.
        SetMoneyText(RoundEven(static_cast<double>(engine::Mathf::Clamp01(t / duration)) * finalMoney));
        co_await engine::NextFrame{};
    }
    // The loop ends without a frame at the full duration, so the exact total is written here; a
    // duration of 0 comes straight to this line.
    SetMoneyText(finalMoney);
    // Emptied so that the next start does not try to stop a routine that has already finished.
    corMoney = engine::RoutineHandle();
}

engine::Routine ResultsUIAnimator::ItemCountAnimation() {
    const float duration = itemCountAnimationDuration;
    engine::Vector2 end;
    for (float t = 0.0f; t < duration; t += engine::Time::deltaTime()) {
        if (engine::Text* money = moneyText.get()) {
            // Read again on each frame, so that icons head for the money text where it is now,
            // should the show animation move it.
            const engine::Vector3 p = money->transform().position();
            end = engine::Vector2(p.x, p.y);
        }
        for (ItemPanel& row : itemPanels) {
            // A row of 10 shows 5 at half the duration. One icon is requested per change of the
            // number, not per unit: a drop from 10 to 7 within one frame asks for a single icon,
            // and the row's own cooldown may still refuse it.
            const int c = RoundEven(row.InitialCount * (1.0 - static_cast<double>(engine::Mathf::Clamp01(t / duration))));
            if (c == row.CurrentCount) continue;
            row.CurrentCount = c;
            if (ResultsItemPanel* panel = row.Panel.get()) {
                panel->SetCountText(c);
                // The icon lands some time after this call, possibly when the screen is gone, so
                // the callback holds a Ref and tests it instead of using a plain pointer.
                engine::Ref<ResultsUIAnimator> self(this);
                panel->PlayFlyingIconAnimation(row.Icon, end, flyingIconParent.get(), [self] {
                    if (ResultsUIAnimator* s = self.get()) s->PlayMoneyBeatAnimation();
                });
            }
        }
        co_await engine::NextFrame{};
    }
    // The last step to zero sends no icon; it only makes sure that no row is left with a
    // remainder.
    for (ItemPanel& row : itemPanels)
        if (ResultsItemPanel* panel = row.Panel.get()) panel->SetCountText(0);
    corItemCount = engine::RoutineHandle();
}

engine::Routine ResultsUIAnimator::MoneyBeatAnimation() {
    const float duration = beatDuration;
    for (float t = 0.0f; t < duration; t += engine::Time::deltaTime()) {
        if (engine::Text* money = moneyText.get()) {
            const float k = engine::Mathf::Clamp01(beatColorCurve.Evaluate(t / duration));
            // Blends from the initial colour at k 0 to the beat colour at k 1. The curve's value
            // is clamped, so it cannot overshoot either colour.
            money->color = initialMoneyTextColor + (beatColor - initialMoneyTextColor) * k;
        }
        co_await engine::NextFrame{};
    }
    // Restores the exact colour wherever the curve ended.
    if (engine::Text* money = moneyText.get()) money->color = initialMoneyTextColor;
    corBeat = engine::RoutineHandle();
}

ZX_REGISTER(ResultsUIAnimator, ZX_BASES(engine::Behaviour), animator, canvasGroup, moneyAnimationDuration,
            itemCountAnimationDuration, moneyText, moneyPrefix, multiplierText, itemPanelPrefab, itemPanelParent,
            starImages, starSprite, starFadedSprite, flyingIconParent, beatDuration, beatColor, beatColorCurve, sfx,
            sfxBeat);
ZX_NON_NEGATIVE(ResultsUIAnimator, moneyAnimationDuration, itemCountAnimationDuration, beatDuration);

}  // namespace game

/*
 * Runs one reusable sequence forward to open the dialog and backward to close it. Awake builds the
 * sequence and binds the three buttons. Both show methods go through ShowCounts for the numbers
 * and the opening, then set the price colour, the callback and the buy button for their own case.
 * isShowing keeps a repeated show or hide from starting the motion again.
 */
#include "game/shop/CollectionNotEnoughPanel.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rx/ObjectLifetime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIObservables.h"
#include "engine/ui/UITweens.h"
#include "game/shop/ShowingPanelClicks.h"

namespace game {

void CollectionNotEnoughPanel::Awake() {
    InitSequence();
    InitBackgroundButton();
    InitCloseButton();
    InitBuyButton();
}

// The sequence is not killed on completion and its callbacks capture this panel, so it has to end
// with the panel.
void CollectionNotEnoughPanel::OnDestroy() { sequence.Kill(); }

void CollectionNotEnoughPanel::InitSequence() {
    if (engine::CanvasGroup* group = canvasGroup.get()) {
        group->alpha = 0.0f;
        group->interactable = false;
        group->blocksRaycasts = false;
    }
    sequence.Kill();
    sequence = engine::Tweens::CreateSequence();
    if (engine::CanvasGroup* group = canvasGroup.get())
        sequence.Join(engine::UITweens::Fade(*group, 1.0f, TWEEN_DURATION).SetEase(engine::Ease::InSine));
    if (engine::RectTransform* panel = rectTransform.get())
        sequence.Join(engine::Tweens::Scale(panel->transform(), 1.0f, TWEEN_DURATION).SetEase(engine::Ease::InSine));
    // Finishing the opening must not discard the sequence, because Hide plays the same one
    // backwards.
    sequence.SetAutoKill(false);
    sequence.OnPlay([this] {
        // Leaves early when the sequence runs backwards, so that closing does not switch input on
        // again.
        if (sequence.IsBackwards()) return;
        if (engine::CanvasGroup* g = canvasGroup.get()) {
            g->interactable = true;
            g->blocksRaycasts = true;
        }
    });
    // The group keeps taking input while it fades out; input goes off only when the sequence has
    // rewound.
    sequence.OnRewind([this] {
        if (engine::CanvasGroup* g = canvasGroup.get()) {
            g->interactable = false;
            g->blocksRaycasts = false;
        }
    });
    // Building the sequence in Awake must not open the panel, so it waits here until ShowCounts
    // plays it.
    sequence.Pause();
}

void CollectionNotEnoughPanel::BindClicks(engine::Button* target, std::function<void()> onClick) {
    BindShowingPanelClicks(this, target, TWEEN_DURATION, std::move(onClick));
}

void CollectionNotEnoughPanel::InitBackgroundButton() { BindClicks(bg.get(), [this] { Hide(); }); }

void CollectionNotEnoughPanel::InitCloseButton() { BindClicks(closeButton.get(), [this] { Hide(); }); }

void CollectionNotEnoughPanel::InitBuyButton() {
    BindClicks(button.get(), [this] {
        // Runs a copy, so a callback that replaces onBuy, for example by calling Show, does not
        // destroy the function while it is executing. With onBuy empty the click only hides the
        // panel.
        if (auto run = onBuy) run();
        Hide();
    });
}

void CollectionNotEnoughPanel::ShowCounts(int needCollectionCount, int needBatteryCount, int diamondPrice) {
    if (engine::Text* t = collectionCountText.get()) {
        // A need of 0 or less hides its text: with 3 copies and 0 batteries lacking, only the 3 is
        // shown.
        t->gameObject().SetActive(needCollectionCount > 0);
        t->text = std::to_string(needCollectionCount);
    }
    if (engine::Text* t = batteryCountText.get()) {
        t->gameObject().SetActive(needBatteryCount > 0);
        t->text = std::to_string(needBatteryCount);
    }
    if (engine::Text* t = diamondPriceText.get()) t->text = std::to_string(diamondPrice);
    // A panel that is already open just gets the new numbers, without replaying the opening.
    if (!isShowing) {
        isShowing = true;
        sequence.PlayForward();
    }
}

void CollectionNotEnoughPanel::Show(int needCollectionCount, int needBatteryCount, int diamondPrice,
                                    std::function<void()> buy) {
    ShowCounts(needCollectionCount, needBatteryCount, diamondPrice);
    // Both show methods set the colour and the button state, because the reused panel would
    // otherwise keep those of the previous call.
    if (engine::Text* t = diamondPriceText.get()) t->color = engine::Color::white();
    onBuy = std::move(buy);
    if (engine::Button* b = button.get()) b->set_enabled(true);
}

void CollectionNotEnoughPanel::ShowWithNotEnoughDiamond(int needCollectionCount, int needBatteryCount,
                                                        int diamondPrice) {
    ShowCounts(needCollectionCount, needBatteryCount, diamondPrice);
    if (engine::Text* t = diamondPriceText.get()) t->color = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    // Drops the callback left by an earlier Show, so no click can run a purchase meant for other
    // numbers.
    onBuy = nullptr;
    if (engine::Button* b = button.get()) b->set_enabled(false);
}

void CollectionNotEnoughPanel::Hide() {
    if (!isShowing) return;
    isShowing = false;
    sequence.PlayBackwards();
}

ZX_REGISTER(CollectionNotEnoughPanel, ZX_BASES(engine::Behaviour), rectTransform, canvasGroup, bg, closeButton,
            button, collectionCountText, batteryCountText, diamondPriceText);

}  // namespace game

/*
 * Declares a dialog whose scene references are kept apart from its running state. Awake prepares
 * the motion and the clicks, the two show methods open the dialog with or without a buy callback,
 * and Hide closes it. Whether it is open is tracked in isShowing, separately from the progress of
 * the sequence.
 */
#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

// Offers the copies and batteries an upgrade lacks for diamonds; the price turns red and the buy
// button does nothing when the diamonds are short.
class CollectionNotEnoughPanel : public engine::Behaviour {
public:
    // Shared by the fade, the scale and the click binding, so changing it affects all three.
    static constexpr float TWEEN_DURATION = 0.1f;

    CollectionNotEnoughPanel() = default;
    // Copies only the references. isShowing, sequence and onBuy keep their defaults, so a copy
    // starts closed, with neither the original's motion nor its callback, and builds its own
    // sequence in Awake.
    CollectionNotEnoughPanel(const CollectionNotEnoughPanel& other)
        : Behaviour(other),
          rectTransform(other.rectTransform),
          canvasGroup(other.canvasGroup),
          bg(other.bg),
          closeButton(other.closeButton),
          button(other.button),
          collectionCountText(other.collectionCountText),
          batteryCountText(other.batteryCountText),
          diamondPriceText(other.diamondPriceText) {}

    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Button> bg;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> collectionCountText;
    engine::Ref<engine::Text> batteryCountText;
    engine::Ref<engine::Text> diamondPriceText;

    bool isShowing = false;
    engine::Sequence sequence;
    // Hide leaves this in place; the next show call replaces or clears it.
    std::function<void()> onBuy;

    void Awake() override;
    void OnDestroy() override;

    void Show(int needCollectionCount, int needBatteryCount, int diamondPrice, std::function<void()> buy);
    void ShowWithNotEnoughDiamond(int needCollectionCount, int needBatteryCount, int diamondPrice);
    void Hide();

private:
    void ShowCounts(int needCollectionCount, int needBatteryCount, int diamondPrice);
    void InitSequence();
    void InitBackgroundButton();
    void InitCloseButton();
    void InitBuyButton();
    void BindClicks(engine::Button* target, std::function<void()> onClick);
};

}  // namespace game

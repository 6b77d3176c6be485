/*
 * Declares the popup that presents a single card in one of three states: unlocked, maxed or
 * locked. Callers use the three public show methods and Hide, while the private methods each
 * handle one widget group. The widget references and colours are registered fields; the sequence,
 * flag, coroutine handle and callbacks are runtime state built or set while the panel lives. Awake
 * must have run before the first show, because it builds the sequence that the show methods play.
 */
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/runtime/Routine.h"
#include "engine/tween/Tween.h"
#include "game/shop/CollectionDetailUIParams.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

// One card shown large over the collection screen, with its upgrade, shop or ability button.
class CollectionDetailUIPanel : public engine::Behaviour {
public:
    // Seconds for each step of the opening, which has two in a row and so takes 0.2 s; also the
    // minimum gap between clicks.
    static constexpr float TWEEN_DURATION = 0.1f;

    // The widgets of the enlarged card, grouped so that they are registered as one nested field of
    // the panel.
    struct PreviewCard {
        static constexpr bool zxRegisteredStruct = true;

        engine::Ref<engine::RectTransform> rectTransform;
        engine::Ref<engine::Image> cardImage;
        engine::Ref<engine::Text> levelText;
        engine::Ref<engine::Image> iconImage;
        engine::Ref<engine::Text> nameText;
        // Active for a locked card and inactive for an unlocked or maxed one; unlockedObjects is
        // switched the opposite way.
        std::vector<engine::Ref<engine::GameObject>> lockedObjects;
        std::vector<engine::Ref<engine::GameObject>> unlockedObjects;

        engine::RectTransform* RectTransform() const { return rectTransform.get(); }
        engine::Image* CardImage() const { return cardImage.get(); }
        engine::Text* LevelText() const { return levelText.get(); }
        engine::Image* IconImage() const { return iconImage.get(); }
        engine::Text* NameText() const { return nameText.get(); }
        const std::vector<engine::Ref<engine::GameObject>>& LockedObjects() const { return lockedObjects; }
        const std::vector<engine::Ref<engine::GameObject>>& UnlockedObjects() const { return unlockedObjects; }
    };

    CollectionDetailUIPanel() = default;
    // A copy starts hidden, without callbacks or routines.
    CollectionDetailUIPanel(const CollectionDetailUIPanel& other);

    // The opening scales this to 1; the size it starts from is not set by the panel's code.
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Button> backgroundButton;
    PreviewCard previewCard;
    engine::Ref<engine::Image> headerImage;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Text> cardRarityText;
    engine::Ref<engine::Text> cardNameText;
    engine::Ref<engine::Text> cardAbilityTitleText;
    engine::Ref<engine::Text> cardAbilityDescriptionText;
    engine::Ref<engine::Text> cardDescriptionText;
    engine::Ref<engine::Button> abilityButton;
    // Tints the image on the ability button's own game object when the ability is ready;
    // notActiveColor does so during the cooldown.
    engine::Color activeColor = engine::Color::white();
    engine::Ref<engine::Text> ablityWhenActiveText;
    engine::Ref<engine::Image> collectionRewardIcon;
    engine::Color notActiveColor{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Ref<engine::Text> abilityWhenNotActiveText;
    engine::Ref<engine::Button> upgradeButton;
    engine::Ref<engine::Text> upgradeCollectionCountText;
    engine::Ref<engine::Text> upgradeBatteryCountText;
    engine::Ref<engine::Button> goToShopButton;

    // Built once in Awake, then played forward to open and backwards to close.
    engine::Sequence sequence;
    // Turns false as soon as Hide is called, so it is already false while the panel fades out.
    bool isShowing = false;
    // Empty when no countdown runs; at most one is tracked, so starting another must stop this one
    // first.
    engine::RoutineHandle corUpdateAbilityButton;
    // The three callbacks belong to the card on show. They are replaced when their button is shown
    // and emptied when it is hidden, and the ability's is also emptied during a cooldown.
    std::function<void()> onUpgradeButtonClicked;
    std::function<void()> onGoToShopButtonClicked;
    std::function<void()> onAbilityButtonClicked;

    void Awake() override;
    void OnDestroy() override;

    void ShowAsUnlocked(const CollectionDetailShowAsUnlockedParams& params);
    void ShowAsMaxed(const CollectionDetailShowAsMaxedParams& params);
    void ShowAsLocked(const CollectionDetailShowAsLockedParams& params);
    void Hide();

private:
    void Show(const CollectionDetailShowParams& params);
    void SetPreviewCard(const CollectionDetailShowParams& params);
    void SetPreviewCardAsUnlocked(const CollectionDetailShowParams& params);
    void SetPreviewCardAsLocked(const CollectionDetailShowParams& params);
    void ShowUpgradeButton(const CollectionDetailShowAsUnlockedParams& params);
    void HideUpgradeButton();
    void ShowGoToShopButton(const CollectionDetailShowAsLockedParams& params);
    void HideGoToShopButton();
    // Null parameters mean the card has no ability to offer, and hide the button.
    void ShowAbilityButton(const std::shared_ptr<const CollectionDetailAbilityParams>& params);
    void ShowAbilityButtonAsActive(const CollectionDetailAbilityParamsAsActive& params);
    void ShowAbilityButtonAsNotActive(const CollectionDetailAbilityParamsAsNotActive& params);
    void HideAbilityButton();
    void SetUpgradeCollectionCountText(int held, int required);
    void SetUpgradeBatteryCountText(int held, const std::vector<ResCount>& costs);
    // Takes seconds and hides the panel when they run out.
    engine::Routine UpdateAbilityButtonAsNotActive(double timeLeft);
    void StopCountdown();

    void DisableDetailInfoUI();
    void InitBackgroundButton();
    void InitCloseButton();
    void InitAbilityButtonInteraction();
    void InitUpgradeButton();
    void InitGoToShopButton();
    void InitSequence();
    // The button's clicks while the panel shows, the first per 0.1 s.
    void BindClicks(engine::Button* button, std::function<void()> onClick);
};

}  // namespace game

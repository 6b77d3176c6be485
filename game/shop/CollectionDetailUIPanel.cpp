/*
 * Drives a card popup that one tween sequence both opens and closes. Awake hides the panel, binds
 * the clicks and builds the sequence paused; after that ShowAsUnlocked, ShowAsMaxed or
 * ShowAsLocked plays it forward, fills the texts and the preview card, and decides which buttons
 * are visible. The upgrade, shop and ability buttons run whatever callback was stored for the card
 * on show. An ability that is cooling down gets a coroutine that rewrites the countdown every
 * second and closes the panel when it ends. Hide plays the sequence backwards and stops that
 * coroutine.
 */
#include "game/shop/CollectionDetailUIPanel.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "corvash/NumberDisplayUtility.h"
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
namespace {

const engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

// Switches the whole game object, not just the component; a widget that is not assigned is
// skipped.
void SetActive(const engine::Behaviour* b, bool active) {
    if (b) b->gameObject().SetActive(active);
}

void ShowObjects(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const auto& o : objects)
        if (o) o->SetActive(active);
}

}  // namespace

CollectionDetailAbilityParamsAsNotActive::CollectionDetailAbilityParamsAsNotActive(double timeLeftSeconds)
    : TimeLeft(timeLeftSeconds) {
    // The text is ready before the countdown's first tick, which comes a second after the button
    // is shown.
    Text = CollectionCountdownText(timeLeftSeconds);
}

// Whole hours decide the form. For 90187.9 the total is 90187: 25 hours, 1503 minutes modulo 60 is
// 3, and 7 seconds are left, so "25h 3m 7s". Hours are not turned into days, and zeros after the
// first unit stay: 3600 gives "1h 0m 0s".
std::string CollectionCountdownText(double timeLeftSeconds) {
    const auto total = static_cast<std::int64_t>(std::trunc(timeLeftSeconds));
    const std::int64_t hours = total / 3600;
    const std::int64_t minutes = total / 60 % 60;
    const std::int64_t seconds = total % 60;
    if (hours != 0)
        return std::to_string(hours) + "h " + std::to_string(minutes) + "m " + std::to_string(seconds) + "s";
    // Hours are zero here, so the minutes need no modulo: 187 gives "3m 7s".
    if (total / 60 != 0) return std::to_string(total / 60) + "m " + std::to_string(seconds) + "s";
    return std::to_string(total) + "s";
}

// Copies the widget references and colours one by one; the sequence, the showing flag, the
// coroutine handle and the callbacks keep their defaults, since they belong to the source panel. A
// new widget field has to be added to this list as well, or copies will lack it.
CollectionDetailUIPanel::CollectionDetailUIPanel(const CollectionDetailUIPanel& other)
    : Behaviour(other),
      rectTransform(other.rectTransform),
      canvasGroup(other.canvasGroup),
      backgroundButton(other.backgroundButton),
      previewCard(other.previewCard),
      headerImage(other.headerImage),
      closeButton(other.closeButton),
      cardRarityText(other.cardRarityText),
      cardNameText(other.cardNameText),
      cardAbilityTitleText(other.cardAbilityTitleText),
      cardAbilityDescriptionText(other.cardAbilityDescriptionText),
      cardDescriptionText(other.cardDescriptionText),
      abilityButton(other.abilityButton),
      activeColor(other.activeColor),
      ablityWhenActiveText(other.ablityWhenActiveText),
      collectionRewardIcon(other.collectionRewardIcon),
      notActiveColor(other.notActiveColor),
      abilityWhenNotActiveText(other.abilityWhenNotActiveText),
      upgradeButton(other.upgradeButton),
      upgradeCollectionCountText(other.upgradeCollectionCountText),
      upgradeBatteryCountText(other.upgradeBatteryCountText),
      goToShopButton(other.goToShopButton) {}

void CollectionDetailUIPanel::Awake() {
    DisableDetailInfoUI();
    InitBackgroundButton();
    InitCloseButton();
    InitAbilityButtonInteraction();
    InitUpgradeButton();
    InitGoToShopButton();
    InitSequence();
}

void CollectionDetailUIPanel::OnDestroy() {
    // The sequence's callbacks capture this panel, so it must not outlive the panel.
    sequence.Kill();
    StopCountdown();
}

// Hides through the canvas group and leaves the game object active.
void CollectionDetailUIPanel::DisableDetailInfoUI() {
    if (engine::CanvasGroup* group = canvasGroup.get()) {
        group->alpha = 0.0f;
        group->interactable = false;
        group->blocksRaycasts = false;
    }
}

// The tween duration doubles as the interval between accepted clicks, so changing it changes both.
void CollectionDetailUIPanel::BindClicks(engine::Button* button, std::function<void()> onClick) {
    BindShowingPanelClicks(this, button, TWEEN_DURATION, std::move(onClick));
}

void CollectionDetailUIPanel::InitBackgroundButton() { BindClicks(backgroundButton.get(), [this] { Hide(); }); }

void CollectionDetailUIPanel::InitCloseButton() { BindClicks(closeButton.get(), [this] { Hide(); }); }

void CollectionDetailUIPanel::InitAbilityButtonInteraction() {
    BindClicks(abilityButton.get(), [this] {
        // Runs a copy of the callback: it may show another card or hide a button, which replaces
        // the stored function while it is still running. An empty callback makes the click do
        // nothing. The upgrade and shop buttons work the same way.
        if (auto run = onAbilityButtonClicked) run();
    });
}

void CollectionDetailUIPanel::InitUpgradeButton() {
    BindClicks(upgradeButton.get(), [this] {
        if (auto run = onUpgradeButtonClicked) run();
    });
}

void CollectionDetailUIPanel::InitGoToShopButton() {
    BindClicks(goToShopButton.get(), [this] {
        if (auto run = onGoToShopButtonClicked) run();
    });
}

// Builds the animation once for all later openings. The fade and the panel's scaling run together
// for the first 0.1 s, then the preview card pops up during the next 0.1 s. Parts whose widget is
// missing are left out.
void CollectionDetailUIPanel::InitSequence() {
    sequence.Kill();
    sequence = engine::Tweens::CreateSequence();
    engine::CanvasGroup* group = canvasGroup.get();
    engine::RectTransform* panel = rectTransform.get();
    engine::RectTransform* preview = previewCard.rectTransform.get();
    if (group) sequence.Join(engine::UITweens::Fade(*group, 1.0f, TWEEN_DURATION).SetEase(engine::Ease::InSine));
    if (panel)
        sequence.Join(engine::Tweens::Scale(panel->transform(), 1.0f, TWEEN_DURATION).SetEase(engine::Ease::InSine));
    // Without a preview card an equally long pause takes its place, which keeps the timing the
    // same.
    if (preview)
        sequence.Append(
            engine::Tweens::Scale(preview->transform(), 1.0f, TWEEN_DURATION).SetEase(engine::Ease::OutBack));
    else
        sequence.AppendInterval(TWEEN_DURATION);
    // The sequence has to survive its end, because Hide plays it backwards and the next Show plays
    // it again.
    sequence.SetAutoKill(false);
    sequence.OnPlay([this] {
        // Opening only: a close keeps the card as it is while it fades.
        if (sequence.IsBackwards()) return;
        if (engine::CanvasGroup* g = canvasGroup.get()) {
            g->interactable = true;
            g->blocksRaycasts = true;
        }
        // The preview's own tween starts 0.1 s later, so the card is shrunk here; otherwise it
        // would be seen at its old size while the panel fades in.
        if (engine::RectTransform* p = previewCard.rectTransform.get())
            p->transform().set_localScale(engine::Vector3::zero());
    });
    // Input is given up when the closing animation is back at its start, not when Hide is called,
    // so the fading panel still blocks the screen behind it.
    sequence.OnRewind([this] {
        if (engine::CanvasGroup* g = canvasGroup.get()) {
            g->interactable = false;
            g->blocksRaycasts = false;
        }
    });
    // Keeps the panel closed until the first Show.
    sequence.Pause();
}

// The part shared by all three kinds of card: it opens the panel and fills the header and texts.
// The callers then set the preview and the buttons, which would otherwise still show the previous
// card.
void CollectionDetailUIPanel::Show(const CollectionDetailShowParams& params) {
    isShowing = true;
    sequence.PlayForward();
    if (engine::Image* header = headerImage.get()) header->color = params.HeaderColor;
    if (engine::Text* t = cardRarityText.get()) t->text = params.Rarity;
    if (engine::Text* t = cardNameText.get()) t->text = params.CollectionName;
    if (engine::Text* t = cardAbilityTitleText.get()) t->text = params.AbilityTitle;
    if (engine::Text* t = cardAbilityDescriptionText.get()) t->text = params.AbilityDescription;
    if (engine::Text* t = cardDescriptionText.get()) t->text = params.CollectionDescription;
}

void CollectionDetailUIPanel::ShowAsUnlocked(const CollectionDetailShowAsUnlockedParams& params) {
    Show(params);
    SetPreviewCardAsUnlocked(params);
    ShowUpgradeButton(params);
    HideGoToShopButton();
    ShowAbilityButton(params.AbilityParams);
}

// Takes the unlocked look but offers no upgrade, as there are no required copies or costs in these
// parameters. The ability stays usable.
void CollectionDetailUIPanel::ShowAsMaxed(const CollectionDetailShowAsMaxedParams& params) {
    Show(params);
    SetPreviewCardAsUnlocked(params);
    HideUpgradeButton();
    HideGoToShopButton();
    ShowAbilityButton(params.AbilityParams);
}

void CollectionDetailUIPanel::ShowAsLocked(const CollectionDetailShowAsLockedParams& params) {
    Show(params);
    SetPreviewCardAsLocked(params);
    HideUpgradeButton();
    ShowGoToShopButton(params);
    HideAbilityButton();
}

// The flag drops at once while the animation still runs. The countdown is stopped so that it
// cannot close a card opened later.
void CollectionDetailUIPanel::Hide() {
    isShowing = false;
    sequence.PlayBackwards();
    StopCountdown();
}

void CollectionDetailUIPanel::SetPreviewCard(const CollectionDetailShowParams& params) {
    if (engine::Image* i = previewCard.cardImage.get()) i->sprite = params.CardSprite;
    if (engine::Image* i = previewCard.iconImage.get()) i->sprite = params.Icon;
    if (engine::Text* t = previewCard.nameText.get()) t->text = params.CollectionName;
}

void CollectionDetailUIPanel::SetPreviewCardAsUnlocked(const CollectionDetailShowParams& params) {
    SetPreviewCard(params);
    if (engine::Text* t = previewCard.levelText.get()) t->text = "Lv " + std::to_string(params.Level);
    ShowObjects(previewCard.lockedObjects, false);
    ShowObjects(previewCard.unlockedObjects, true);
}

// The level text is not written, so the parameters' level has no effect on a locked card.
void CollectionDetailUIPanel::SetPreviewCardAsLocked(const CollectionDetailShowParams& params) {
    SetPreviewCard(params);
    ShowObjects(previewCard.lockedObjects, true);
    ShowObjects(previewCard.unlockedObjects, false);
}

// The button is shown whether or not the player has enough; a shortage turns the texts red but
// does not disable it, and a click still runs the callback.
void CollectionDetailUIPanel::ShowUpgradeButton(const CollectionDetailShowAsUnlockedParams& params) {
    SetActive(upgradeButton.get(), true);
    onUpgradeButtonClicked = params.OnUpgradeButtonClicked;
    SetUpgradeCollectionCountText(params.CurrentCollectionCount, params.RequiredCount);
    SetUpgradeBatteryCountText(params.CurrentBatteryCount, params.RequiredCosts);
}

void CollectionDetailUIPanel::HideUpgradeButton() {
    SetActive(upgradeButton.get(), false);
    onUpgradeButtonClicked = nullptr;
}

void CollectionDetailUIPanel::ShowGoToShopButton(const CollectionDetailShowAsLockedParams& params) {
    SetActive(goToShopButton.get(), true);
    onGoToShopButtonClicked = params.OnGoToShopButtonClicked;
}

void CollectionDetailUIPanel::HideGoToShopButton() {
    SetActive(goToShopButton.get(), false);
    onGoToShopButtonClicked = nullptr;
}

// A requirement of zero or less hides the text. Otherwise it shows held and required: 3 of 5 is
// red, 5 of 5 is white.
void CollectionDetailUIPanel::SetUpgradeCollectionCountText(int held, int required) {
    engine::Text* text = upgradeCollectionCountText.get();
    if (!text) return;
    text->gameObject().SetActive(required > 0);
    if (required <= 0) return;
    text->text = corvash::NumberDisplayUtility::Shorten(held, true) + "/" +
                 corvash::NumberDisplayUtility::Shorten(required, true);
    text->color = held >= required ? engine::Color::white() : kRed;
}

// Looks at the first cost alone, and compares it with the batteries held; further entries are not
// shown. An empty list or a first count of zero or less hides the text.
void CollectionDetailUIPanel::SetUpgradeBatteryCountText(int held, const std::vector<ResCount>& costs) {
    engine::Text* text = upgradeBatteryCountText.get();
    if (!text) return;
    const bool shown = !costs.empty() && costs.front().count > 0;
    text->gameObject().SetActive(shown);
    if (!shown) return;
    const int required = costs.front().count;
    text->text = corvash::NumberDisplayUtility::Shorten(held, true) + "/" +
                 corvash::NumberDisplayUtility::Shorten(required, true);
    text->color = held >= required ? engine::Color::white() : kRed;
}

// The runtime type of the parameters picks the state. A null pointer fails both casts and so hides
// the button, as does an object of the plain base type.
void CollectionDetailUIPanel::ShowAbilityButton(const std::shared_ptr<const CollectionDetailAbilityParams>& params) {
    if (const auto* active = dynamic_cast<const CollectionDetailAbilityParamsAsActive*>(params.get())) {
        SetActive(abilityButton.get(), true);
        ShowAbilityButtonAsActive(*active);
    } else if (const auto* cooling = dynamic_cast<const CollectionDetailAbilityParamsAsNotActive*>(params.get())) {
        SetActive(abilityButton.get(), true);
        ShowAbilityButtonAsNotActive(*cooling);
    } else {
        HideAbilityButton();
    }
}

// Undoes everything the cooling state changes on the button, since the same widgets serve card
// after card: it enables the button, restores its colour and swaps the two texts.
void CollectionDetailUIPanel::ShowAbilityButtonAsActive(const CollectionDetailAbilityParamsAsActive& params) {
    onAbilityButtonClicked = params.OnAbilityButtonClicked;
    if (engine::Button* b = abilityButton.get()) {
        b->set_enabled(true);
        if (auto* image = b->gameObject().GetComponent<engine::Image>()) image->color = activeColor;
    }
    if (engine::Image* icon = collectionRewardIcon.get()) icon->sprite = params.RewardIcon;
    if (engine::Text* t = ablityWhenActiveText.get()) {
        t->text = params.Text;
        t->gameObject().SetActive(true);
    }
    SetActive(abilityWhenNotActiveText.get(), false);
}

void CollectionDetailUIPanel::ShowAbilityButtonAsNotActive(const CollectionDetailAbilityParamsAsNotActive& params) {
    onAbilityButtonClicked = nullptr;
    if (engine::Button* b = abilityButton.get()) {
        b->set_enabled(false);
        if (auto* image = b->gameObject().GetComponent<engine::Image>()) image->color = notActiveColor;
    }
    if (engine::Text* t = abilityWhenNotActiveText.get()) {
        t->text = params.Text;
        t->gameObject().SetActive(true);
    }
    SetActive(ablityWhenActiveText.get(), false);
    // A countdown left from an earlier card would write to the same text and close the panel at
    // its own end, so it is stopped before the new one starts.
    StopCountdown();
    corUpdateAbilityButton = StartCoroutine(UpdateAbilityButtonAsNotActive(params.TimeLeft));
}

void CollectionDetailUIPanel::HideAbilityButton() {
    SetActive(abilityButton.get(), false);
    onAbilityButtonClicked = nullptr;
}

// Clearing the handle makes a repeated call harmless.
void CollectionDetailUIPanel::StopCountdown() {
    if (corUpdateAbilityButton) StopCoroutine(corUpdateAbilityButton);
    corUpdateAbilityButton = engine::RoutineHandle();
}

engine::Routine CollectionDetailUIPanel::UpdateAbilityButtonAsNotActive(double timeLeft) {
    double left = timeLeft;
    // Starting from 2.5 the text becomes "1s", "0s" and "0s" again, and the loop ends at -0.5
    // after three waits. The value ends above -1, so cutting towards zero never shows a negative
    // time. The waits use real time, so the count does not depend on the game's time scale.
    while (left > 0.0) {
        co_await engine::WaitForSecondsRealtime{1.0f};
        left -= 1.0;
        if (engine::Text* t = abilityWhenNotActiveText.get()) t->text = CollectionCountdownText(left);
    }
    // The cooldown shown has run out: reopening the card offers the ability.
    corUpdateAbilityButton = engine::RoutineHandle();
    // The handle has to be cleared before this call: Hide stops the coroutine in the handle, which
    // would be the one running this line.
    Hide();
}

ZX_REGISTER_AS(CollectionDetailUIPanel::PreviewCard, "CollectionDetailUIPanel.PreviewCard", ZX_NO_BASES, rectTransform, cardImage, levelText, iconImage, nameText,
            lockedObjects, unlockedObjects);
// Lists the same fields as the copy constructor; the sequence, the callbacks and the other runtime
// state are in neither.
ZX_REGISTER(CollectionDetailUIPanel, ZX_BASES(engine::Behaviour), rectTransform, canvasGroup, backgroundButton,
            previewCard, headerImage, closeButton, cardRarityText, cardNameText, cardAbilityTitleText,
            cardAbilityDescriptionText, cardDescriptionText, abilityButton, activeColor, ablityWhenActiveText,
            collectionRewardIcon, notActiveColor, abilityWhenNotActiveText, upgradeButton,
            upgradeCollectionCountText, upgradeBatteryCountText, goToShopButton);

}  // namespace game

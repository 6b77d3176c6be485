/*
 * Fills the detail panel and moves it between a shown and a hidden pose. Both public show methods
 * go through ShowUI, which sets the texts and starts the tween; HideUI plays the way back and
 * raises OnHidden. Awake must run first, since it stores the resting position from which both
 * poses are worked out. isShowing and the group's input flags change when a slide starts, not when
 * it ends.
 */
#include "game/world/ui/MapsDetailPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UITweens.h"

namespace game {

void MapsDetailPanel::Awake() {
    canvasGroup = GetComponent<engine::CanvasGroup>();
    rectTransform = GetComponent<engine::RectTransform>();
    // The trigger reacts to the press itself and does not wait for a completed click.
    if (engine::EventTrigger* trigger = hideButton.get())
        trigger->Add(engine::EventTriggerType::PointerDown).callback.AddListener([this](engine::PointerEventData&) {
            HideUI();
        });
    // Read before ApplyHiddenState moves the rectangle; afterwards the hidden position would be
    // taken for the shown one.
    if (rectTransform) shownAnchoredPosition = rectTransform->anchoredPosition;
    ApplyHiddenState();
}

// Ends the sequence, then the tweens aimed at the rectangle and the group, so that none writes to
// them afterwards.
void MapsDetailPanel::OnDestroy() {
    activeTween.Kill();
    if (engine::RectTransform* rect = rectTransform.get()) engine::Tweens::Kill(*rect);
    if (engine::CanvasGroup* group = canvasGroup.get()) engine::Tweens::Kill(*group);
}

// Half the panel's height below the resting place: shown at (0, 100) with a height of 300 gives
// (0, -50). Without a rectangle the height counts as 0.
engine::Vector2 MapsDetailPanel::HiddenPosition() const {
    const float height = rectTransform ? rectTransform->rect().height : 0.0f;
    return shownAnchoredPosition - engine::Vector2(0.0f, 0.5f * height);
}

void MapsDetailPanel::ApplyHiddenState() {
    if (engine::RectTransform* rect = rectTransform.get()) rect->anchoredPosition = HiddenPosition();
    if (engine::CanvasGroup* group = canvasGroup.get()) {
        group->alpha = 0.0f;
        group->blocksRaycasts = false;
        group->interactable = false;
    }
    isShowing = false;
}

// Kills the running tween first, so a show during a slide-out does not compete with it for
// position and alpha. Only end values are passed, so the new slide sets off from wherever the
// panel is now. Join runs the move and the fade side by side.
void MapsDetailPanel::PlayTween(engine::Vector2 position, float alpha, engine::Ease ease) {
    activeTween.Kill();
    activeTween = engine::Tweens::CreateSequence();
    if (engine::RectTransform* rect = rectTransform.get())
        activeTween.Join(engine::UITweens::AnchorPos(*rect, position, TWEEN_DURATION).SetEase(ease));
    if (engine::CanvasGroup* group = canvasGroup.get())
        activeTween.Join(engine::UITweens::Fade(*group, alpha, TWEEN_DURATION).SetEase(ease));
}

void MapsDetailPanel::ShowUI(engine::Sprite* banner, const std::string& stateName, const std::string& desc,
                             const std::string& status) {
    if (stateBannerImage) stateBannerImage->sprite = banner;
    for (const auto& name : stateNamesTexts)
        if (name) name->text = stateName;
    if (stateDescText) stateDescText->text = desc;
    if (statusText) statusText->text = status;
    PlayTween(shownAnchoredPosition, 1.0f, engine::Ease::OutCubic);
    isShowing = true;
    if (engine::CanvasGroup* group = canvasGroup.get()) {
        group->blocksRaycasts = true;
        group->interactable = true;
    }
}

void MapsDetailPanel::ShowUIAsUnlocked(engine::Sprite* banner, const std::string& stateName, const std::string& desc,
                                       int clearCount) {
    // A count of 3 reads "Clear: 3" followed by the inline star sprite.
    ShowUI(banner, stateName, desc, "Clear: " + std::to_string(clearCount) + "<sprite name=\"ic_star\">");
    if (noBannerText) noBannerText->gameObject().SetActive(false);
    if (stateBannerImage) stateBannerImage->color = engine::Color::white();
}

// One panel serves both kinds of state, so each variant must set the notice and the banner colour;
// otherwise those of the previous tap would remain.
void MapsDetailPanel::ShowUIAsLocked(engine::Sprite* banner, const std::string& stateName, const std::string& desc) {
    ShowUI(banner, stateName, desc, "Locked");
    if (noBannerText) noBannerText->gameObject().SetActive(true);
    if (stateBannerImage) stateBannerImage->color = noBannerColor;
}

void MapsDetailPanel::HideUI() {
    // Without this check a second press during the slide-out would restart the tween and raise
    // OnHidden again.
    if (!isShowing) return;
    isShowing = false;
    if (engine::CanvasGroup* group = canvasGroup.get()) {
        group->interactable = false;
        group->blocksRaycasts = false;
    }
    PlayTween(HiddenPosition(), 0.0f, engine::Ease::InCubic);
    // Raised with isShowing already false, so a listener that calls HideUI returns at once.
    if (OnHidden) OnHidden();
}

void MapsDetailPanel::HideButton_OnClicked() { HideUI(); }

void MapsDetailPanel::SetupUI(std::function<void()> onHidden) { OnHidden = std::move(onHidden); }

ZX_REGISTER(MapsDetailPanel, ZX_BASES(engine::Behaviour), stateBannerImage, stateNamesTexts, stateDescText, statusText,
            hideButton, noBannerText, noBannerColor);

}  // namespace game

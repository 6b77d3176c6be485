/*
 * Fills a country's state buttons, places the player icon on one of them and scrolls the map to
 * it. SetupUI stores the parameters and runs the three steps; later clicks select one button,
 * deselect the others, glide the content toward it and then call the owner's handler. The click
 * callbacks point into stateButtons and parameters_, so neither may be changed while those
 * callbacks can still fire.
 */
#include "game/world/ui/MapsCountryPanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UITweens.h"
#include "game/world/ui/CountryState.h"
#include "game/world/ui/MapsPlayerIcon.h"
#include "game/world/ui/MapsStateButton.h"

namespace game {

void MapsCountryPanel::Awake() { rectTransform = GetComponent<engine::RectTransform>(); }

// Stops the tween so that it does not go on moving the content after the panel is gone.
void MapsCountryPanel::OnDestroy() { focusSequence.Kill(); }

engine::Vector2 MapsCountryPanel::Scale() const {
    const engine::Vector3 s = transform().localScale();
    return engine::Vector2(s.x, s.y);
}

void MapsCountryPanel::SetupUI(ParametersList parameters, int playerStateIndex) {
    parameters_ = std::move(parameters);
    SetupButtons();
    SetupPlayerIcon(playerStateIndex);
    // Must come after the icon step, because it reads the position the icon was just given.
    SetupScrollViewContentPosition();
}

void MapsCountryPanel::SetupButtons() {
    for (const StateButton& entry : stateButtons) {
        MapsStateButton* button = entry.Button();
        if (!button) continue;
        const auto found = std::find_if(parameters_.begin(), parameters_.end(),
                                        [&entry](const auto& p) { return p->State == entry.state; });
        if (found == parameters_.end()) {
            // A state without parameters looks locked and its click does nothing. One with
            // parameters that are not the unlocked kind also looks locked, but its click still
            // selects, focuses and notifies.
            button->SetupUIAsLocked([] {});
            continue;
        }
        const SetupStateButtonParameters* parameters = found->get();
        auto onClicked = [this, &entry, parameters] { StateButton_OnClicked(entry, *parameters); };
        if (const auto* unlocked = dynamic_cast<const SetupStateButtonParameters_Unlocked*>(parameters))
            button->SetupUIAsUnlocked(unlocked->StarCount, onClicked);
        else
            button->SetupUIAsLocked(onClicked);
    }
}

void MapsCountryPanel::SetupPlayerIcon(int playerStateIndex) {
    MapsPlayerIcon* icon = playerIcon.get();
    if (!icon || stateButtons.empty()) return;
    const int last = static_cast<int>(stateButtons.size()) - 1;
    // With five buttons, index 7 becomes 4 and -1 becomes 0. The empty check above keeps the upper
    // bound from falling below the lower one.
    MapsStateButton* button = stateButtons[static_cast<size_t>(std::clamp(playerStateIndex, 0, last))].Button();
    if (!button) return;
    if (engine::RectTransform* iconRect = icon->RectTransform()) iconRect->anchoredPosition = button->GetMagnetIconPosition();
    if (engine::Image* shape = button->StateImage())
        if (auto* shapeRect = shape->GetComponent<engine::RectTransform>()) icon->SetFollowRelativePos(*shapeRect);
    icon->PlayShowAndIdleSequences();
}

void MapsCountryPanel::SetupScrollViewContentPosition() {
    MapsPlayerIcon* icon = playerIcon.get();
    engine::RectTransform* content = scrollViewContent.get();
    if (!icon || !content || !icon->RectTransform()) return;
    // An icon at x 300 in a panel scaled by 1.5 puts the content at x -450.
    content->anchoredPosition = engine::Vector2(-icon->RectTransform()->anchoredPosition.x * Scale().x, 0.0f);
}

void MapsCountryPanel::StateButton_OnClicked(const StateButton& clicked, const SetupStateButtonParameters& parameters) {
    for (const StateButton& entry : stateButtons) {
        MapsStateButton* button = entry.Button();
        if (!button) continue;
        if (&entry == &clicked)
            button->selectedSequence.Restart();
        else
            button->selectedSequence.PlayBackwards();
    }
    // Set before PlayFocusSequence, which takes its target from this field.
    clickedStateButton = &clicked;
    PlayFocusSequence();
    if (parameters.OnClicked) parameters.OnClicked();
}

// The last clicked button stays remembered, so PlayFocusSequence can still return to it.
void MapsCountryPanel::UnselectAllStateButtons() {
    for (const StateButton& entry : stateButtons)
        if (MapsStateButton* button = entry.Button()) button->selectedSequence.PlayBackwards();
}

void MapsCountryPanel::PlayFocusSequence() {
    if (!clickedStateButton) return;
    MapsStateButton* button = clickedStateButton->Button();
    engine::RectTransform* content = scrollViewContent.get();
    if (!button || !content || !button->RectTransform()) return;
    // Ends the previous glide and other tweens on the content, which would otherwise compete for
    // its position.
    focusSequence.Kill();
    engine::Tweens::Kill(*content);
    const engine::RectTransform& rect = *button->RectTransform();
    const engine::Vector2 s = Scale();
    // A button at (200, 100) with height 90 and scale 2 gives x = -400 and y = 59.4 - 200 =
    // -140.6.
    const engine::Vector2 end(-rect.anchoredPosition.x * s.x,
                              0.33f * rect.rect().height * s.y - rect.anchoredPosition.y * s.y);
    focusSequence = engine::Tweens::CreateSequence();
    focusSequence.Append(engine::UITweens::AnchorPos(*content, end, 0.5f).SetEase(engine::Ease::OutCubic))
        .SetTarget(*content)
        .Pause();
    focusSequence.Restart();
}

ZX_REGISTER_AS(MapsCountryPanel::StateButton, "MapsCountryPanel.StateButton", ZX_NO_BASES, state, stateButton);
ZX_REGISTER(MapsCountryPanel, ZX_BASES(engine::Behaviour), stateButtons, playerIcon, scrollViewContent);

}  // namespace game

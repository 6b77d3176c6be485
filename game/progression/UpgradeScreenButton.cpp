/*
 * Drives the look and the press of one upgrade button. UpdateUI caches the title, level, price and
 * description and then runs the virtual look method that fits the state; those methods read the
 * cached values. SetupUI goes through UpdateUI as well and adds an icon and two actions, and
 * ClickButton later picks one of the actions by the cached state. References that are not set are
 * skipped, so a button may lack parts. The list variant calls the base look first and then changes
 * its own parts.
 */
#include "game/progression/UpgradeScreenButton.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace game {

// The list leaves out the two actions and the cached title, level, price and description, which a
// copy gets from its own SetupUI. A new authored field has to be added here, or copies silently
// keep its default.
UpgradeScreenButton::UpgradeScreenButton(const UpgradeScreenButton& other)
    : engine::Behaviour(other),
      titleText(other.titleText),
      iconImage(other.iconImage),
      levelText(other.levelText),
      priceText(other.priceText),
      priceTextCannotAffordColor(other.priceTextCannotAffordColor),
      priceTextDefaultColor(other.priceTextDefaultColor),
      freeText(other.freeText),
      button(other.button),
      animator(other.animator),
      currentEnabledState(other.currentEnabledState) {}

void UpgradeScreenButton::Awake() {
    if (engine::Button* b = button.get()) b->onClick.AddListener([this] { ClickButton(); });
}

void UpgradeScreenButton::ClickButton() {
    if (engine::Animator* a = animator.get()) a->Play(Parameter_Click);
    // Turned off before the action runs, so a second press cannot start the same purchase again; a
    // later UpdateUI in an interactable state turns it back on. The action may lead to UpdateUI
    // itself, and doing this afterwards would undo that.
    SetInteractable(false);
    // Copied: the action may set this button up again.
    std::function<void()> action =
        currentEnabledState == EnabledState::Enabled ? OnClickedWhenEnabled : OnClickedWhenCannotAfford;
    // A button that never got SetupUI has empty actions, and calling an empty std::function
    // throws.
    if (action) action();
}

void UpgradeScreenButton::SetupUI(EnabledState state, const std::string& title, engine::Sprite* icon, int level,
                                  const std::string& price, const std::string& desc, std::function<void()> onEnabled,
                                  std::function<void()> onCannotAfford) {
    currentEnabledState = state;
    // The icon is set only here; UpdateUI leaves it as it is.
    if (engine::Image* image = iconImage.get()) image->sprite = icon;
    UpdateUI(state, title, level, price, desc);
    OnClickedWhenEnabled = std::move(onEnabled);
    OnClickedWhenCannotAfford = std::move(onCannotAfford);
}

void UpgradeScreenButton::UpdateUI(EnabledState state, const std::string& title, int level, const std::string& price,
                                   const std::string& desc) {
    // Stored before the switch because the look methods take no arguments and read these members.
    currentEnabledState = state;
    currentTitle = title;
    currentLevel = level;
    currentPrice = price;
    currentDesc = desc;
    if (engine::Text* t = titleText.get()) t->text = title;
    switch (state) {
        case EnabledState::Enabled: SetUIAsEnabled(); break;
        case EnabledState::CannotAffordInteractable: SetUIAsCannotAffordInteractable(); break;
        case EnabledState::CannotAffordNotInteractable: SetUIAsCannotAffordNotInteractable(); break;
        case EnabledState::Max: SetUIAsMax(); break;
    }
}

void UpgradeScreenButton::SetInteractable(bool value) {
    if (engine::Button* b = button.get()) b->interactable = value;
}

void UpgradeScreenButton::SetPriceShown(bool shown) {
    if (engine::Text* t = priceText.get()) t->gameObject().SetActive(shown);
}

void UpgradeScreenButton::SetLevelText() {
    // Levels count from 0 inside and from 1 on screen: level 0 shows as LVL 1, level 4 as LVL 5.
    if (engine::Text* t = levelText.get()) t->text = fmt::format("LVL {}", currentLevel + 1);
}

void UpgradeScreenButton::SetUIAsEnabled() {
    if (engine::Animator* a = animator.get()) a->SetBool(Parameter_Enabled, true);
    SetInteractable(true);
    SetLevelText();
    SetPriceShown(true);
    if (engine::Text* t = priceText.get()) {
        t->text = currentPrice;
        t->color = priceTextDefaultColor;
    }
    if (engine::GameObject* f = freeText.get()) f->SetActive(false);
}

// Leaves the interactable flag and the free label to its two callers, which differ only in those.
// As it is virtual, an override reaches both.
void UpgradeScreenButton::SetUIAsCannotAfford() {
    if (engine::Animator* a = animator.get()) a->SetBool(Parameter_Enabled, false);
    SetLevelText();
    SetPriceShown(true);
    if (engine::Text* t = priceText.get()) {
        t->text = currentPrice;
        t->color = priceTextCannotAffordColor;
    }
}

void UpgradeScreenButton::SetUIAsCannotAffordInteractable() {
    SetUIAsCannotAfford();
    SetInteractable(true);
    if (engine::GameObject* f = freeText.get()) f->SetActive(true);
}

void UpgradeScreenButton::SetUIAsCannotAffordNotInteractable() {
    SetUIAsCannotAfford();
    SetInteractable(false);
    if (engine::GameObject* f = freeText.get()) f->SetActive(false);
}

void UpgradeScreenButton::SetUIAsMax() {
    if (engine::Animator* a = animator.get()) a->SetBool(Parameter_Enabled, false);
    SetInteractable(false);
    if (engine::Text* t = levelText.get()) t->text = "LVL MAX";
    SetPriceShown(false);
    if (engine::GameObject* f = freeText.get()) f->SetActive(false);
}

void UpgradeScreenButton_ListStyle::SetUIAsEnabled() {
    UpgradeScreenButton::SetUIAsEnabled();
    if (engine::GameObject* b = bg.get()) b->SetActive(true);
    if (engine::Text* t = descText.get()) t->text = currentDesc;
}

void UpgradeScreenButton_ListStyle::SetUIAsCannotAfford() {
    UpgradeScreenButton::SetUIAsCannotAfford();
    // The base call has just turned the price on, so this has to come after it.
    SetPriceShown(false);
    if (engine::GameObject* b = bg.get()) b->SetActive(true);
    if (engine::Text* t = descText.get()) t->text = currentDesc;
}

void UpgradeScreenButton_ListStyle::SetUIAsMax() {
    UpgradeScreenButton::SetUIAsMax();
    if (engine::GameObject* b = bg.get()) b->SetActive(false);
    if (engine::Text* t = descText.get()) t->text.clear();
}

ZX_REGISTER(UpgradeScreenButton, ZX_BASES(engine::Behaviour), titleText, iconImage, levelText, priceText,
            priceTextCannotAffordColor, priceTextDefaultColor, freeText, button, animator);
ZX_REGISTER(UpgradeScreenButton_ListStyle, ZX_BASES(game::UpgradeScreenButton), bg, descText);

}  // namespace game

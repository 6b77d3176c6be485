#pragma once
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

// One button of an upgrade screen: title, icon, level and price of one upgrade, and what a press
// does in the state the screen last gave it.
class UpgradeScreenButton : public engine::Behaviour {
public:
    enum class EnabledState { Enabled = 0, CannotAffordInteractable = 1, CannotAffordNotInteractable = 2, Max = 3 };
    static constexpr const char* Parameter_Click = "click";
    static constexpr const char* Parameter_Enabled = "boo_enabled";

    UpgradeScreenButton() = default;
    // A copy starts without the screen's actions.
    UpgradeScreenButton(const UpgradeScreenButton& other);

    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> priceText;
    engine::Color priceTextCannotAffordColor{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Color priceTextDefaultColor{1.0f, 1.0f, 1.0f, 1.0f};
    // The label that offers the sub-level for an advertisement.
    engine::Ref<engine::GameObject> freeText;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Animator> animator;

    EnabledState currentEnabledState = EnabledState::Enabled;
    std::function<void()> OnClickedWhenEnabled;
    std::function<void()> OnClickedWhenCannotAfford;

    void Awake() override;

    virtual void ClickButton();
    virtual void SetupUI(EnabledState state, const std::string& title, engine::Sprite* icon, int level,
                         const std::string& price, const std::string& desc, std::function<void()> onEnabled,
                         std::function<void()> onCannotAfford);
    virtual void UpdateUI(EnabledState state, const std::string& title, int level, const std::string& price,
                          const std::string& desc);
    virtual void SetUIAsEnabled();
    virtual void SetUIAsCannotAffordInteractable();
    virtual void SetUIAsCannotAffordNotInteractable();
    // What both cannot-afford looks share.
    virtual void SetUIAsCannotAfford();
    virtual void SetUIAsMax();

protected:
    void SetInteractable(bool value);
    void SetPriceShown(bool shown);
    void SetLevelText();

    std::string currentTitle;
    int currentLevel = 0;
    std::string currentPrice;
    std::string currentDesc;
};

// The list look: a backdrop and a description line beside the button.
class UpgradeScreenButton_ListStyle : public UpgradeScreenButton {
public:
    engine::Ref<engine::GameObject> bg;
    engine::Ref<engine::Text> descText;

    void SetUIAsEnabled() override;
    void SetUIAsCannotAfford() override;
    void SetUIAsMax() override;
};

}  // namespace game

#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

// Offers a buff drop's container: get it, pay for it, or watch an advertisement for it.
class BuffUIPromptPanel : public engine::Behaviour {
public:
    static inline const int Animator_Show = engine::Animator::StringToHash("boo_show");
    // Seconds of the hide animation before the panel object is switched off.
    static constexpr float HIDE_ANIMATION_DURATION = 1.5f;

    BuffUIPromptPanel() = default;
    // A copy starts with nothing stored.
    BuffUIPromptPanel(const BuffUIPromptPanel& other);

    engine::Ref<engine::Image> bgImage;
    std::vector<engine::Ref<engine::Button>> hideButtons;
    std::vector<engine::Ref<engine::Text>> titleTexts;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> descText;
    engine::Ref<engine::Button> getButton;
    engine::Ref<engine::Button> adsButton;
    engine::Ref<engine::Text> adsButtonText;
    engine::Ref<engine::Button> payButton;
    engine::Ref<engine::Text> payButtonText;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Animator> animator;

    std::function<void()> OnGetButtonClicked;
    std::function<void()> OnBuyButtonClicked;
    // Receives the action that hides the panel once the advertisement has paid.
    std::function<void(std::function<void()>)> OnAdsButtonClicked;
    std::function<void()> OnHidden;

    void Start() override;
    void ShowUIWithGetButton(const std::string& title, engine::Sprite* icon, const std::string& desc,
                             engine::Color color, std::function<void()> onGet, std::function<void()> onHidden);
    // An empty onBuy shows the pay button disabled.
    void ShowUIWithPayButton(const std::string& title, engine::Sprite* icon, const std::string& desc,
                             const std::string& priceText, engine::Color color, std::function<void()> onBuy,
                             std::function<void(std::function<void()>)> onAds, std::function<void()> onHidden);
    void ShowUIWithAdsButton(const std::string& title, engine::Sprite* icon, const std::string& desc,
                             engine::Color color, std::function<void(std::function<void()>)> onAds,
                             std::function<void()> onHidden);
    void HideUI();

private:
    void Show(const std::string& title, engine::Sprite* icon, const std::string& desc, engine::Color color,
              std::function<void()> onHidden);
    void ClickGet();
    void ClickPay();
    void ClickAds();
    engine::Routine DeactivateLater();

    engine::RoutineHandle deactivation;
};

}  // namespace game

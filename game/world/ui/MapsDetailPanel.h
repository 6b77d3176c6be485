/*
 * Declares a single panel that is refilled for each tapped state. The owner calls SetupUI once
 * with a callback, then one of the two public show methods per tap; these differ in the status
 * line, the no-banner notice and the banner's colour. Fields up to noBannerColor are authored,
 * while the rest is runtime state that Awake and the tweens fill in.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Sprite;
}

namespace game {

// Slides up from below with the banner, name, description and status of a tapped state.
class MapsDetailPanel : public engine::Behaviour {
public:
    // Seconds for the slide and the fade alike, in both directions.
    static constexpr float TWEEN_DURATION = 0.2f;

    MapsDetailPanel() = default;
    // Copies the authored fields only. The copy finds its own group and rectangle in Awake and
    // needs its own SetupUI call, as OnHidden is not carried over.
    MapsDetailPanel(const MapsDetailPanel& other)
        : Behaviour(other),
          stateBannerImage(other.stateBannerImage),
          stateNamesTexts(other.stateNamesTexts),
          stateDescText(other.stateDescText),
          statusText(other.statusText),
          hideButton(other.hideButton),
          noBannerText(other.noBannerText),
          noBannerColor(other.noBannerColor) {}

    engine::Ref<engine::Image> stateBannerImage;
    // Each text in the list shows the same state name; null entries are skipped.
    std::vector<engine::Ref<engine::Text>> stateNamesTexts;
    engine::Ref<engine::Text> stateDescText;
    engine::Ref<engine::Text> statusText;
    // A press anywhere on it hides the panel.
    engine::Ref<engine::EventTrigger> hideButton;
    engine::Ref<engine::Text> noBannerText;
    // Tint laid on the banner image while a locked state is shown.
    engine::Color noBannerColor{0.0f, 0.0f, 0.0f, 0.5f};

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> rectTransform;
    // Resting place as authored, read in Awake before the panel is first moved.
    engine::Vector2 shownAnchoredPosition;
    // False from the moment a slide-out starts, although the panel is still visible then.
    bool isShowing = false;
    engine::Sequence activeTween;
    // Raised as the panel starts to slide out.
    engine::Delegate<void()> OnHidden;

    void Awake() override;
    void OnDestroy() override;

    // Replaces the earlier callback; an empty one is allowed, since HideUI tests it before the
    // call.
    void SetupUI(std::function<void()> onHidden);
    void ShowUIAsUnlocked(engine::Sprite* banner, const std::string& stateName, const std::string& desc,
                          int clearCount);
    void ShowUIAsLocked(engine::Sprite* banner, const std::string& stateName, const std::string& desc);
    void HideUI();
    void HideButton_OnClicked();

private:
    void ShowUI(engine::Sprite* banner, const std::string& stateName, const std::string& desc,
                const std::string& status);
    engine::Vector2 HiddenPosition() const;
    void ApplyHiddenState();
    void PlayTween(engine::Vector2 position, float alpha, engine::Ease ease);
};

}  // namespace game

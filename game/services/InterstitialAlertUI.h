#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"

namespace engine {
class Animator;
class Canvas;
class Text;
}  // namespace engine

namespace game {

class ResItem;

// The small panel that counts down to an interstitial, names its reward and thanks the player
// afterwards: inactive, shown, hiding (for the hide animation), or thanking, then inactive again.
class InterstitialAlertUI : public engine::Behaviour {
public:
    static constexpr const char* Animator_Show = "boo_show";
    static constexpr const char* Animation_ThankYou = "thankYou";

    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> rewardText;
    // {0}: the countdown in whole seconds.
    std::string titleTextFormat = "AD Break! ...{0}";
    // {0}: the reward count, {1}: the item's sprite name in the rich-text sprite set.
    std::string rewardTextFormat = "You get +{0}<sprite name=\"{1}\">";
    // Seconds.
    float hideAnimationDuration = 1;
    float thankYouUIDuration = 3;

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Animator> animator;
    engine::RoutineHandle corHideUI;

    void Awake() override;

    void ShowUI(int countdown, const ResItem* rewardItem, int rewardCount);
    void SetTitleText(int countdown);
    void ShowThankYouUI();
    void HideUI();

    bool isHidePending() const { return static_cast<bool>(corHideUI); }

    // `format` with "{0}" and "{1}" replaced; other braces are kept as written.
    static std::string FormatText(const std::string& format, const std::string& arg0, const std::string& arg1 = {});

private:
    void Activate();
    void Deactivate();
    void StopPendingHide();
    engine::Routine DeactivateAfter(float seconds);
};

}  // namespace game

#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace game {

struct StaticDotPoleComponent;

// Scene script on a machine sign's object; the richer sign kinds derive from it.
class StaticDotPole : public engine::Behaviour {
public:
    // The sign record of the entity of this object; false and null when the object has no
    // converted entity or the entity has no sign record.
    bool TryGetStaticDotPoleComponent(StaticDotPoleComponent*& component) const;
};

// A conversion readout: from and to items with counts, a fill bar and a percentage.
class StaticDotPoleConversion : public StaticDotPole {
public:
    engine::Ref<engine::Text> conversionRateText;
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Image> fromIconImage;
    engine::Ref<engine::Text> fromCountText;
    // Bool "boo_beat".
    engine::Ref<engine::Animator> fromCountTextAnimator;
    engine::Ref<engine::Image> toIconImage;
    engine::Ref<engine::Text> toCountText;

    engine::Text* ConversionRateText() const { return conversionRateText.get(); }
    engine::Image* FillImage() const { return fillImage.get(); }
    engine::Image* FromIconImage() const { return fromIconImage.get(); }
    engine::Text* FromCountText() const { return fromCountText.get(); }
    engine::Animator* FromCountTextAnimator() const { return fromCountTextAnimator.get(); }
    engine::Image* ToIconImage() const { return toIconImage.get(); }
    engine::Text* ToCountText() const { return toCountText.get(); }
};

// A timer with skip buttons.
class StaticDotPoleTimer : public StaticDotPole {
public:
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Button> getButton;
    engine::Ref<engine::Button> adsButton;
    engine::Ref<engine::Button> payButton;
    engine::Ref<engine::Text> payButtonText;

    engine::Text* TimerText() const { return timerText.get(); }
    engine::Button* GetButton() const { return getButton.get(); }
    engine::Button* AdsButton() const { return adsButton.get(); }
    engine::Button* PayButton() const { return payButton.get(); }
    engine::Text* PayButtonText() const { return payButtonText.get(); }
};

}  // namespace game

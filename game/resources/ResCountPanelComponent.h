#pragma once
#include <optional>

#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class ResItem;

// A running beat of a panel: its scale follows the curve over the duration, then returns to one.
// Kept by value in the panel so that a beat never allocates.
struct ResCountPanelBeatState {
    const engine::AnimationCurve* Curve = nullptr;
    // Seconds since the beat started, at most `duration`.
    float Time = 0.0f;
    float duration = 0.0f;
    bool IsDone = false;
};

// One counter of the HUD block: an icon and a short number that beats when it changes.
struct ResCountPanelComponent : IComponent {
    bool autoInactiveIfZero = false;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> countText;
    // Seconds.
    float beatDuration = 0.25f;
    // Scale factor by normalised time.
    engine::AnimationCurve beatCurve;

    ResItem* item = nullptr;
    std::optional<ResCountPanelBeatState> currentAnimationState;
};

class ResCountPanelComponentGroup : public ComponentGroup1<ResCountPanelComponentGroup, ResCountPanelComponent> {};

}  // namespace game

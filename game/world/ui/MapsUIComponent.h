#pragma once
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "game/framework/IComponent.h"

namespace game {

class MapsCountryPanel;
class MapsDetailPanel;

// The maps screen: one state of the country per map group.
struct MapsUIComponent : IComponent {
    // Seconds of the screen's fade in and out.
    static constexpr float TWEEN_DURATION = 0.2f;

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Button> hideButton;
    engine::Ref<MapsCountryPanel> usmCountryPanel;
    engine::Ref<MapsDetailPanel> detailPanel;

    bool isShowing = false;
    engine::Sequence mapsUISequence;

    void ResetRuntimeData() {
        isShowing = false;
        mapsUISequence = engine::Sequence{};
    }
};

}  // namespace game

#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "game/framework/IComponent.h"

namespace game {

class BuffPromoList;
class BuffPromoPanel;

// The promotion canvas: offers pop up in turns and pause after one round of panels. Seconds.
struct BuffPromoUIComponent : IComponent {
    engine::Ref<engine::Canvas> canvas;
    BuffPromoList* buffPromoList = nullptr;
    std::vector<engine::Ref<BuffPromoPanel>> buffPromoPanels;
    float initialDelayToShow = 30.0f;
    float showInterval = 15.0f;
    float showDuration = 30.0f;
    float restDuration = 60.0f;

    bool isShowing = false;
    int showPromoCountAfterRest = 0;
    float showCooldown = 0.0f;
    int buffPromoPanelsCount = 0;
    int currentBuffPromoIndex = 0;
    int currentShowingBuffPromoPanelsCount = 0;
};

}  // namespace game

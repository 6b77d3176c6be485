#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "game/framework/IComponent.h"
#include "game/progression/BuffUIParameters.h"

namespace game {

class BuffUIEffectPanel;
class BuffUIPromptPanel;
class DelayedEvent;

// The buff canvas with the effect panel (the running timed buff) and the prompt panel (a buff
// drop's offer).
struct BuffUIComponent : IComponent {
    // Seconds between the last panel closing and the canvas switching off.
    static constexpr float HIDE_DELAY = 1.5f;

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<BuffUIEffectPanel> effectPanel;
    engine::Ref<BuffUIPromptPanel> promptPanel;

    int currentKey = 0;
    // In the order of addition; a key shown again keeps its place.
    std::vector<std::pair<int, BuffUIShowParameters>> currentShowParameters;
    bool isShowingEffectPanel = false;
    bool isShowingPromptPanel = false;
    std::shared_ptr<DelayedEvent> handleHideUI;
};

}  // namespace game

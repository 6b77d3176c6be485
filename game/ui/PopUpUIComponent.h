#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/framework/IComponent.h"

namespace engine {
class Canvas;
}

namespace game {

class EntityComponent;

// The pop-up canvas; its entity's transform is the root the panels are parented to.
struct PopUpUIComponent : IComponent {
    // Seconds between two special pop-ups.
    static constexpr float COOLDOWN_DURATION = 0.1f;

    engine::Ref<engine::Canvas> canvas;
    // Pooled templates: the first two carry a PopUpPanelComponent, the other three a
    // PopUpPanelComponent_Special.
    engine::Ref<EntityComponent> panelPrefab;
    engine::Ref<EntityComponent> panelPrefab_Calm;
    engine::Ref<EntityComponent> panelPrefab_Special;
    engine::Ref<EntityComponent> panelPrefab_Message;
    engine::Ref<EntityComponent> panelPrefab_Success;

    bool isShowing = false;
    // Engine time (scaled seconds since start) of the last special pop-up shown.
    float lastSpecialPopUpSpawnedTime = 0.0f;
    // Pixels: the integer halves of the screen size.
    engine::Vector2 halfScreenSize;
};

}  // namespace game

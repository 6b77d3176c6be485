#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

class Entity;
struct UICoordinatorComponent;

// Keeps at most one full-screen panel open: a panel about to show itself raises
// OnHideAllFullscreenUIs, and every other panel is closed.
class UICoordinatorSystem : public AGameSystem {
public:
    // The first record found; kept for the system's life.
    UICoordinatorComponent* component = nullptr;

    void SetupEvents() override;

    // Each hide command is raised only when its owner listens; a missing one is skipped.
    void HideAllFullscreenUIs();

private:
    void OnSetupEntity(Entity* entity);
};

}  // namespace game

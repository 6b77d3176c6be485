#pragma once
#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"
#include "game/ui/PopUpParameter.h"

namespace game {

class ComponentChunk;
class ComponentGroup;
struct PopUpPanelComponent;
struct PopUpPanelComponent_Special;

// Fills each spawned pop-up panel, plays its curves over its duration and returns it to its pool
// at the end; every panel animates on its own.
class PopUpPanelSystem : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    void InitializePopUpPanel(PopUpPanelComponent* panel, PopUpParameter parameter);
    void InitializePopUpPanel_Special(PopUpPanelComponent_Special* panel, PopUpParameter_Special parameter);
    static void ApplyAnimation(PopUpPanelComponent& panel, float ratio);

private:
    void SetupComponent(ComponentGroup* group);
    void Advance(PopUpPanelComponent& panel, float deltaTime);

    ComponentChunk* chunk_ = nullptr;
    ComponentChunk* chunkSpecial_ = nullptr;
};

}  // namespace game

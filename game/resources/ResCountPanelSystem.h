#pragma once
#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"

namespace game {

class ComponentChunk;
class ComponentGroup;
class ResItem;
struct ResCountPanelComponent;

// Binds counter panels to their items, writes their numbers and plays their beats.
class ResCountPanelSystem : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    void InitializeResCountPanel(ResCountPanelComponent* panel, ResItem* item);
    void UpdateResCountPanel(ResCountPanelComponent* panel, int count);
    static void AdvanceBeat(ResCountPanelComponent& panel, float deltaTime);

private:
    void SetupComponent(ComponentGroup* group);

    ComponentChunk* chunk_ = nullptr;
};

}  // namespace game

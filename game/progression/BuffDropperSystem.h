#pragma once
#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"

namespace game {

struct BuffDropperComponent;

// Keeps the spots of every dropper filled, at most one drop per interval after the first round.
class BuffDropperSystem : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    void OnSetupComponent(ComponentGroup* group);
    void UpdateDropper(BuffDropperComponent* dropper, float deltaTime);
    void DropAt(BuffDropperComponent* dropper, std::size_t spot);
};

}  // namespace game

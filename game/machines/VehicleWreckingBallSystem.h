#pragma once
#include "game/framework/AGameSystem.h"
#include "game/framework/IFixedUpdateSystem.h"

namespace game {

struct VehicleWreckingBallComponent;

// The wrecking ball on the hero: boarding frees the ball on its hinge and switches the hero's
// splitter on at the ball's level; every physics step pulls the ball down harder than gravity.
class VehicleWreckingBallSystem : public AGameSystem, public IFixedUpdateSystem {
public:
    void SetupEvents() override;
    void OnFixedUpdate(float deltaTime) override;

private:
    void OnSetupComponent(ComponentGroup* group);
    void Activate(VehicleWreckingBallComponent* c);
    void Deactivate(VehicleWreckingBallComponent* c);
    void SetSplitterLevel(VehicleWreckingBallComponent* c, int level);
    void SetIncrementScale(VehicleWreckingBallComponent* c, float increment);
    static void RecalculateHingeAnchor(VehicleWreckingBallComponent* c);

    ComponentChunk* chunk = nullptr;
};

}  // namespace game

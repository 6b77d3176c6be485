#pragma once
#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

struct VehicleBulldozerComponent;

// The bulldozer on the hero: the magnet rests while it is driven, the blade scoops loose drops
// into a heap that rolls with the ride, and leaving drops the heap where it is.
class VehicleBulldozerSystem : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    void OnSetupComponent(ComponentGroup* group);
    void Scoop(VehicleBulldozerComponent* c, engine::Collider& other);
    void Activate(VehicleBulldozerComponent* c);
    void Deactivate(VehicleBulldozerComponent* c);
    void SetIncrementScale(VehicleBulldozerComponent* c, float increment);
    void UpdateBulldozer(VehicleBulldozerComponent* c, float deltaTime);

    ComponentChunk* chunk = nullptr;
};

}  // namespace game

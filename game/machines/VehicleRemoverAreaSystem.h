#pragma once
#include "game/framework/AGameSystem.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

// Areas that return a driver's vehicle to its pad when he enters them.
class VehicleRemoverAreaSystem : public AGameSystem {
public:
    void SetupEvents() override;

private:
    void OnSetupComponent(ComponentGroup* group);
    void OnEnter(engine::Collider& other);
};

}  // namespace game

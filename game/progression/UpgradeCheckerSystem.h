#pragma once
#include "game/framework/AGameSystem.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

class Entity;
struct UpgradeCheckerComponent;

// Runs the upgrade gates: a holder entering one passes when it has reached every listed level.
class UpgradeCheckerSystem : public AGameSystem {
public:
    void SetupEvents() override;

    // Whether the holder entity's levels meet every condition of the checker.
    static bool Passes(const UpgradeCheckerComponent& checker, Entity* entity);

private:
    void OnSetupComponent(ComponentGroup* group);
    void OnEnter(UpgradeCheckerComponent* checker, engine::Collider& other);
};

}  // namespace game

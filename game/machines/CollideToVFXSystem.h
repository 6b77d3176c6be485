#pragma once
#include "game/framework/AGameSystem.h"

namespace engine {
struct Collision;
}

namespace game {

struct CollideToVFXComponent;

// Effects where fast bodies hit; driven by the bodies' collision reports, no per-frame step.
class CollideToVFXSystem : public AGameSystem {
public:
    void SetupEvents() override;

    void OnCollision(CollideToVFXComponent* component, const engine::Collision& collision);

private:
    void OnSetupComponent(ComponentGroup* group);
};

}  // namespace game

#pragma once
#include "game/framework/AGameSystem.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

struct BuffRemoverComponent;

// Ends every running buff of an applier that enters a remover area.
class BuffRemoverSystem : public AGameSystem {
public:
    void SetupEvents() override;

private:
    void OnSetupComponent(ComponentGroup* group);
    void OnEnter(engine::Collider& other);
};

}  // namespace game

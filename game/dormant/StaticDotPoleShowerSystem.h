#pragma once
#include "game/framework/AGameSystem.h"

namespace engine {
class Collider;
}

namespace game {

class Entity;
struct StaticDotPoleShowerComponent;

// Shows a shower's static price pole while the player stands in its active volume.
class StaticDotPoleShowerSystem : public AGameSystem {
public:
    void SetupEvents() override;

private:
    void OnSetupEntity(Entity* entity);
    void Activate(StaticDotPoleShowerComponent* shower);
    void Deactivate(StaticDotPoleShowerComponent* shower);
    void Show(StaticDotPoleShowerComponent* shower);
    void Hide(StaticDotPoleShowerComponent* shower);
    void OnEnter(StaticDotPoleShowerComponent* shower, engine::Collider& other);
    void OnExit(StaticDotPoleShowerComponent* shower, engine::Collider& other);
};

}  // namespace game

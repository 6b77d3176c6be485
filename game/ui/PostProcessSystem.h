#pragma once
#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"
#include "game/ui/PostProcessState.h"
#include "game/ui/QualityControllerComponent.h"

namespace game {

class Entity;
struct PostProcessComponent;

// Owns the post-processing volume: the costly effects follow the quality, and the colour filter
// blends to the in-game or the interface state.
class PostProcessSystem : public AGameSystem, public IUpdateSystem {
public:
    using State = PostProcessState;

    PostProcessComponent* postProcessComponent = nullptr;

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    // Ambient occlusion, bloom and depth of field are on except at Low.
    void OnPostProcessToQuality(QualityControllerComponent::Quality quality);
    void OnPostProcessToInGameState();
    void OnPostProcessToInUIState();

private:
    void OnSetupEntity(Entity* entity);
    void SwitchTo(State* state);
};

}  // namespace game

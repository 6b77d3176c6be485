#pragma once
#include "engine/core/Ref.h"
#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"

namespace engine {
class Transform;
}

namespace game {

class ComponentChunk;
class ComponentGroup;
struct ModelFaderComponent;

// Fades models that hide the player while he stands in their ground box. Whether to fade is
// decided four times a second; the opacity ramps every frame.
class ModelFaderSystem : public AGameSystem, public IUpdateSystem {
public:
    static constexpr float CHECK_INTERVAL = 0.25f;  // seconds

    float checkCooldown = 0.0f;
    engine::Ref<engine::Transform> playerTransform;

    void SetupEvents() override;
    void StartGame() override;
    void OnUpdate(float deltaTime) override;

private:
    void OnSetupComponent(ComponentGroup* group);
    void Check(float deltaTime);
    static void Fade(ModelFaderComponent& fader, float deltaTime);
    static void Apply(ModelFaderComponent& fader, float alpha);
    engine::Transform* FindPlayer() const;

    ComponentChunk* chunk = nullptr;
};

}  // namespace game

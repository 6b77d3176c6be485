#pragma once
#include "game/framework/AGameSystem.h"
#include "game/ui/QualityControllerComponent.h"

namespace game {

class Entity;

// Owns the graphics quality: applying one sets the engine's quality level, the target frame rate,
// the dynamic render scale and the costly post-processing effects. Before the player chooses, the
// device's optimal quality is used: Low up to Android 11, Medium otherwise (never High).
class QualityControllerSystem : public AGameSystem {
public:
    using Quality = QualityControllerComponent::Quality;

    QualityControllerComponent* qualityControllerComponent = nullptr;

    void SetupEvents() override;

    void OnChangeQualitySettings(Quality quality);
    Quality GetOptimalQuality() const;

    // What a quality sets.
    static int TargetFrameRate(Quality quality);
    static float RenderScale(Quality quality);

private:
    void OnSetupEntity(Entity* entity);
};

}  // namespace game

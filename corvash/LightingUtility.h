#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"

namespace engine {
class Scene;
}

namespace corvash {

// Capturing and re-applying the lighting environment, which belongs to the active scene.
class LightingSettingsUtilities {
public:
    struct LightingSettings {
        engine::AmbientMode ambientMode = engine::AmbientMode::Skybox;
        engine::Color ambientSkyColor;
        engine::Color ambientEquatorColor;
        engine::Color ambientGroundColor;
        float ambientIntensity = 0.0f;
        engine::Material* skybox = nullptr;
        engine::Ref<engine::Light> sun;
        bool fog = false;
        engine::Color fogColor;
        engine::FogMode fogMode = engine::FogMode::ExponentialSquared;
        float fogStartDistance = 0.0f;
        float fogEndDistance = 0.0f;
        float fogDensity = 0.0f;
    };

    static LightingSettings GetCurrentLightingSettings();
    static void ApplyToCurrentLightingSettings(const LightingSettings& settings);
    // Leaves the target scene active. Nothing is copied when either scene cannot be made active
    // (not loaded), since the capture or the apply would then hit another scene.
    static void CopyLightingSettings(engine::Scene& source, engine::Scene& target);
};

}  // namespace corvash

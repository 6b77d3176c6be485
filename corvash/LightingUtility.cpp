/*
 * Carries lighting from one scene to another by way of the active scene: activate the source,
 * capture its settings into a struct, activate the target, write the struct back. Capture and
 * apply both work on RenderSettings::current(), so the scene that is active at the time of the
 * call decides what they read or change.
 */
#include "corvash/LightingUtility.h"

#include "engine/scene/SceneManager.h"

namespace corvash {

LightingSettingsUtilities::LightingSettings LightingSettingsUtilities::GetCurrentLightingSettings() {
    const engine::RenderSettingsData& current = engine::RenderSettings::current();
    LightingSettings s;
    s.ambientMode = current.ambientMode;
    // The sky colour goes by the name ambientLight on the engine side; the apply step maps it
    // back.
    s.ambientSkyColor = current.ambientLight;
    s.ambientEquatorColor = current.ambientEquatorColor;
    s.ambientGroundColor = current.ambientGroundColor;
    s.ambientIntensity = current.ambientIntensity;
    // A raw pointer: the struct refers to the same material and does not keep it alive.
    s.skybox = current.skybox;
    s.sun = current.sun;
    s.fog = current.fog;
    s.fogColor = current.fogColor;
    s.fogMode = current.fogMode;
    s.fogStartDistance = current.fogStartDistance;
    s.fogEndDistance = current.fogEndDistance;
    s.fogDensity = current.fogDensity;
    return s;
}

void LightingSettingsUtilities::ApplyToCurrentLightingSettings(const LightingSettings& settings) {
    // Must be a reference, since writes to a copy would not reach the engine. A field added to
    // LightingSettings needs a line both here and in the capture, or its default would be applied.
    engine::RenderSettingsData& current = engine::RenderSettings::current();
    current.ambientMode = settings.ambientMode;
    current.ambientLight = settings.ambientSkyColor;
    current.ambientEquatorColor = settings.ambientEquatorColor;
    current.ambientGroundColor = settings.ambientGroundColor;
    current.ambientIntensity = settings.ambientIntensity;
    current.skybox = settings.skybox;
    current.sun = settings.sun;
    current.fog = settings.fog;
    current.fogColor = settings.fogColor;
    current.fogMode = settings.fogMode;
    current.fogStartDistance = settings.fogStartDistance;
    current.fogEndDistance = settings.fogEndDistance;
    current.fogDensity = settings.fogDensity;
}

void LightingSettingsUtilities::CopyLightingSettings(engine::Scene& source, engine::Scene& target) {
    if (!engine::SceneManager::SetActiveScene(source)) return;
    // Captured by value before the switch, because afterwards the current settings are those of
    // the target.
    const LightingSettings captured = GetCurrentLightingSettings();
    // On failure the function just returns; it does not reactivate the scene that was active
    // before the call.
    if (!engine::SceneManager::SetActiveScene(target)) return;
    ApplyToCurrentLightingSettings(captured);
}

}  // namespace corvash

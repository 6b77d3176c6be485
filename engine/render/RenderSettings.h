#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/core/EnumValues.h"

namespace engine {

class Scene;

enum class AmbientMode { Skybox = 0, Trilight = 1, Flat = 3, Custom = 4 };
ZX_ENUM_VALUES(AmbientMode, Skybox, Trilight, Flat, Custom);
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };
ZX_ENUM_VALUES(FogMode, Linear, Exponential, ExponentialSquared);

// The lighting environment of one scene. Distances are in world units.
struct RenderSettingsData {
    static constexpr bool zxRegisteredStruct = true;
    AmbientMode ambientMode = AmbientMode::Skybox;
    Color ambientLight{0.212f, 0.227f, 0.259f, 1.0f};  // the flat colour, also the trilight sky colour
    Color ambientEquatorColor{0.114f, 0.125f, 0.133f, 1.0f};
    Color ambientGroundColor{0.047f, 0.043f, 0.035f, 1.0f};
    float ambientIntensity = 1.0f;
    Material* skybox = nullptr;
    Ref<Light> sun;
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
};

// The render settings of each loaded scene; what is drawn uses those of the active scene, so
// switching the active scene switches the lighting. A scene starts with the defaults above.
class RenderSettings {
public:
    static RenderSettingsData& Of(const Scene& scene);
    // The active scene's settings (a detached default set when no scene is active).
    static RenderSettingsData& current();
};

// Authored settings of the scene the component sits in, applied when it wakes.
class SceneRenderSettings final : public Behaviour {
public:
    SceneRenderSettings() = default;
    SceneRenderSettings(const SceneRenderSettings&) = default;

    RenderSettingsData settings;

    void Awake() override;
};

}  // namespace engine

#pragma once
#include <string>
#include <vector>

#include "engine/core/EnumValues.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace engine {
class Renderer;
class Transform;
}  // namespace engine

namespace game {

// A model that turns see-through while the player stands in the ground box it hides.
struct ModelFaderComponent : IComponent {
    enum class FadingState { None = 0, ToFaded = 1, ToOpaque = 2 };

    struct RendererRuntime {
        static constexpr bool zxRegisteredStruct = true;
        engine::Ref<engine::Renderer> renderer;
        std::string colorPropertyName = "_Color";

        int colorPropertyId = 0;
        engine::Color initialColor;
        // The alpha goes through this block, so the shared material is never copied or changed.
        engine::MaterialPropertyBlock materialPropertyBlock;
    };

    std::vector<RendererRuntime> renderers;
    // Two opposite corners of the box, in any order.
    engine::Ref<engine::Transform> blockingPosMinTransform;
    engine::Ref<engine::Transform> blockingPosMaxTransform;
    float fadingDuration = 0.33f;  // seconds
    float fadeOpacity = 0.33f;

    // The box and the initial colours are taken once per record and survive later set-ups.
    bool isInitialized = false;
    engine::Vector3 blockingPosMin;
    engine::Vector3 blockingPosMax;
    bool isFaded = false;
    FadingState fadingState = FadingState::None;
    float fadingTime = 0.0f;  // seconds
};

ZX_ENUM_VALUES(ModelFaderComponent::FadingState, None, ToFaded, ToOpaque);

class ModelFaderComponentGroup : public ComponentGroup1<ModelFaderComponentGroup, ModelFaderComponent> {};

}  // namespace game

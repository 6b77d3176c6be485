#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {
class Renderer;
class Transform;
}  // namespace engine

namespace game {

struct VehicleUtilityClasses {
    // Moves a point of the hero (target) onto a point of the vehicle model (source) and back.
    struct TransformRelay {
        static constexpr bool zxRegisteredStruct = true;

        engine::Ref<engine::Transform> target;
        engine::Ref<engine::Transform> source;

        // Local space of the target; captured by Init.
        engine::Vector3 TargetInitialPos;
        engine::Quaternion TargetInitialRot;
        engine::Vector3 TargetInitialScale;

        void Init();
        // World position and rotation of the source, local scale of the source.
        void Relay();
        void ResetTarget();
    };

    // One renderer's colour under one material property. Colours go through a property block, so
    // the shared material is never changed.
    struct RendererRuntime {
        static constexpr bool zxRegisteredStruct = true;

        engine::Ref<engine::Renderer> renderer;
        // Captured by Init: the shared material's colour (white without a material).
        engine::Color InitialColor;
        int colorPropertyNameId = 0;

        void Init(std::string_view colorPropertyName);
        void SetColor(engine::MaterialPropertyBlock& block, engine::Color color) const;
    };

    // Something a renderer shows over time; `elapsed` counts the seconds since its Reset.
    struct RendererState {
        float elapsed = 0.0f;

        virtual ~RendererState() = default;
        virtual void Reset() { elapsed = 0.0f; }
        // Adds the frame time.
        virtual void Update();
    };

    // Blends each renderer from its initial colour toward `blinkColor` by the curve over
    // `blinkDuration`; once that has passed, the colours stay as last written.
    struct RendererState_Blinking : RendererState {
        float blinkDuration = 1.0f;
        engine::AnimationCurve blinkCurve;
        engine::Color blinkColor = engine::Color::white();
        std::vector<RendererRuntime> renderers;
        engine::MaterialPropertyBlock materialPropertyBlock;

        void Update() override;
    };
};

}  // namespace game

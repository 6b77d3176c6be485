#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/runtime/Routine.h"

namespace engine {
class Renderer;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

// A model ridden by the hero while a buff lasts: named bones of the hero follow points of the
// model, the hero's body may weigh differently, and the model blinks once just before the end.
// Whatever it changed on the hero is put back at the end.
class BuffModel : public engine::Behaviour {
public:
    class RendererRuntime {
    public:
        RendererRuntime(engine::Renderer* renderer, engine::Color initialColor)
            : renderer_(renderer), initialColor_(initialColor) {}
        engine::Renderer* Renderer() const { return renderer_.get(); }
        engine::Color InitialColor() const { return initialColor_; }

    private:
        engine::Ref<engine::Renderer> renderer_;
        engine::Color initialColor_;
    };

    class TransformRelay {
    public:
        TransformRelay(engine::Transform* to, engine::Transform* from);
        engine::Transform* To() const { return to_.get(); }
        engine::Transform* From() const { return from_.get(); }
        engine::Vector3 InitialPos() const { return initialPos_; }
        engine::Quaternion InitialRot() const { return initialRot_; }
        engine::Vector3 InitialScale() const { return initialScale_; }

    private:
        engine::Ref<engine::Transform> to_;
        engine::Ref<engine::Transform> from_;
        engine::Vector3 initialPos_;
        engine::Quaternion initialRot_;
        engine::Vector3 initialScale_;
    };

    BuffModel() = default;
    // A copy (a pooled instance) starts inactive, with nothing recorded.
    BuffModel(const BuffModel& other);

    bool isOverrideMass = true;
    float overrideMass = 200.0f;
    // Each point drives the hero's descendant of the same name.
    std::vector<engine::Ref<engine::Transform>> transformRelayFrom;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    std::string colorPropertyName = "_EmissionColor";
    // Seconds of the blink before the end.
    float blinkDuration = 1.0f;
    // Blend factor over the blink, input 0..1.
    engine::AnimationCurve blinkCurve;
    engine::Color blinkColor{1.0f, 1.0f, 1.0f, 1.0f};

    bool isActive = false;
    float initialMass = 0.0f;
    std::vector<TransformRelay> transformRelays;
    std::vector<RendererRuntime> rendererRuntimes;

    void Awake() override;
    void Update() override;

    // Starts following the hero at `target`; the blink starts `duration` - `blinkDuration`
    // seconds later.
    void Init(engine::Transform* target, float duration);
    void ResetAndDeactivateSelf(engine::Transform* target);

    // Depth first in child order, skipping `exclude` and everything below it; a match is
    // returned before its own children are searched.
    static bool TryFindChild(engine::Transform& parent, const std::string& name, const engine::Transform* exclude,
                             engine::Transform*& found);

private:
    engine::Routine Blink(float delay);
    void SetColor(engine::Renderer& renderer, engine::Color color);
    void SetInitialColors();
    // The rigid body of the target's move record, or null.
    static engine::Rigidbody* BodyOf(engine::Transform* target, float* initialMass);

    engine::MaterialPropertyBlock materialPropertyBlock;
    int colorPropertyNameId = 0;
    engine::RoutineHandle blinkRoutine;
};

}  // namespace game

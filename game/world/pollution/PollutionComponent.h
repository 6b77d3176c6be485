#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"
#include "game/world/pollution/PollutionSystem.h"

namespace engine {
class GameObject;
}

namespace game {

struct PolluterComponent;

// Scenery that shows dirt while at least one able polluter stands in its trigger.
struct PollutionComponent : IComponent {
    class RendererRuntime {
    public:
        engine::Ref<engine::Renderer> Renderer;
        // The shared material's colour at the first set-up: the dirty look.
        engine::Color InitialColor;
        engine::Color CurrentColor;
        // Carries the colour, so the shared material itself is never changed.
        engine::MaterialPropertyBlock MaterialPropertyBlock;
    };

    // A polluter inside, with its object so that a destroyed one is recognised without
    // touching its record.
    struct PolluterEntry {
        PolluterComponent* polluter = nullptr;
        engine::Ref<engine::GameObject> sceneObject;
    };

    // A fade belongs to one life of one record: a copied record starts without one.
    template <class T>
    class OwnedState {
    public:
        OwnedState() = default;
        OwnedState(const OwnedState&) noexcept {}
        OwnedState& operator=(const OwnedState&) noexcept { return *this; }
        std::unique_ptr<T> value;
    };

    bool canInitiallyBePolluted = true;
    engine::Ref<ColliderTriggerProxy> colliderProxy;

    static constexpr float DEFAULT_COLLIDER_PROXY_RADIUS = 5.0f;
    // World units beyond the two radii after which a polluter counts as gone.
    static constexpr float TOO_FAR_DISTANCE_THRESHOLD = 5.0f;

    std::vector<engine::Ref<engine::Renderer>> pollutedRenderers;
    std::string colorPropertyName = "_Color";
    std::vector<engine::Ref<engine::ParticleSystem>> pollutedVFXs;

    bool isInitialized = false;
    float colliderProxyRadius = DEFAULT_COLLIDER_PROXY_RADIUS;
    // The square around the first set-up position; x is world X, y is world Z.
    engine::Vector2 calibratedMinPos;
    engine::Vector2 calibratedMaxPos;
    bool isColliderEnabledAfterSetup = false;
    bool canBePolluted = false;
    bool isPolluted = false;
    PollutionSystem::AnimationState* currentAnimationState = nullptr;
    OwnedState<PollutionSystem::AnimationState_Polluting> animationState_Polluting;
    OwnedState<PollutionSystem::AnimationState_Unpolluting> animationState_Unpolluting;
    // A set kept in entry order; a polluter appears at most once.
    std::vector<PolluterEntry> currentPolluters;
    int colorPropertyId = 0;
    std::vector<RendererRuntime> rendererRuntimes;
};

class PollutionComponentGroup : public ComponentGroup1<PollutionComponentGroup, PollutionComponent> {};

}  // namespace game

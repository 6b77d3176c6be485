#pragma once
#include <vector>

#include "engine/math/Vector3.h"
#include "game/dormant/RagdollParts.h"

namespace game {

struct GameEvent;
struct RagdollActivatorComponent;

// A state of a ragdoll activator; its update runs every physics step.
class RagdollActivatorState {
public:
    virtual ~RagdollActivatorState() = default;
    virtual void Update(RagdollActivatorComponent* /*component*/, GameEvent* /*gameEvent*/, float /*deltaTime*/) {}
};

// Standing.
class NonRagdollState final : public RagdollActivatorState {};

// Limp: the parts are thrown by the blow and the state watches for them to come to rest.
class RagdollState final : public RagdollActivatorState {
public:
    static constexpr float BREAK_DEACTIVATION_DISTANCE = 0.75f;
    static constexpr float BREAK_DEACTIVATION_MIN_DURATION = 0.75f;
    static constexpr float BREAK_DEACTIVATION_MAX_DURATION = 10.0f;

    RagdollState(engine::Vector3 force, float duration) : force(force), duration(duration) {}
    engine::Vector3 force;
    float duration;
    float forceTime = 0.0f;
    engine::Vector3 lastPos;
    float lastPosTime = 0.0f;
    float totalTime = 0.0f;

    void Update(RagdollActivatorComponent* component, GameEvent* gameEvent, float deltaTime) override;
};

// Blending the parts from where they lie back into their pose.
class RagdollToNonRagdollState final : public RagdollActivatorState {
public:
    static constexpr float DURATION = 0.33f;

    explicit RagdollToNonRagdollState(std::vector<RagdollParts::Captured> parts) : parts(std::move(parts)) {}
    float time = 0.0f;
    std::vector<RagdollParts::Captured> parts;

    void Update(RagdollActivatorComponent* component, GameEvent* gameEvent, float deltaTime) override;
};

// Limp without forces or recovery; nothing enters it yet.
class GrabbedState final : public RagdollActivatorState {};

}  // namespace game

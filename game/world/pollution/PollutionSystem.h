#pragma once
#include <functional>
#include <unordered_set>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"

namespace engine {
class Collider;
}

namespace game {

class ComponentChunk;
class ComponentGroup;
struct PolluterComponent;
struct PollutionComponent;

// Runs the pollution objects: trigger entry and exit, colour fades, removal of polluters that
// went away, and the queries and locks the pollution areas use.
class PollutionSystem : public AGameSystem, public IUpdateSystem {
public:
    // A colour fade of one object over Duration seconds; each frame moves the colours of the
    // previous frame toward the target by the fraction of the fade elapsed.
    class AnimationState {
    public:
        AnimationState(PollutionComponent* component, std::function<void()> onDone);
        AnimationState(const AnimationState&) = delete;
        AnimationState& operator=(const AnimationState&) = delete;
        virtual ~AnimationState() = default;

        PollutionComponent* Component;
        float Time = 0.0f;
        bool IsDone = false;
        std::function<void()> onDone;

        virtual float Duration() const = 0;
        virtual void Reset();
        virtual void OnUpdate(float deltaTime) = 0;
        virtual void OnDone();

    protected:
        // With a null target every renderer goes toward its own InitialColor.
        void Fade(float deltaTime, const engine::Color* clearTarget);
        void Finish(const engine::Color* clearTarget);
    };

    class AnimationState_Polluting : public AnimationState {
    public:
        using AnimationState::AnimationState;
        float Duration() const override { return 1.0f; }
        void OnUpdate(float deltaTime) override;
        void OnDone() override;
    };

    class AnimationState_Unpolluting : public AnimationState {
    public:
        using AnimationState::AnimationState;
        engine::Color colorClear = engine::Color::clear();
        float Duration() const override { return 1.0f; }
        void OnUpdate(float deltaTime) override;
        void OnDone() override;
    };

    static constexpr float CHECK_POLLUTERS_TO_REMOVE_INTERVAL = 0.75f;  // seconds

    std::vector<PolluterComponent*> pollutersToRemoveBuffer;
    float checkPollutersToRemoveCooldown = 0.0f;

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    // Strict: squared distance < radiusSqr.
    std::unordered_set<PollutionComponent*> GetActivePollutionsInRadius(engine::Vector3 position, float radiusSqr);
    // Strict overlap of the objects' calibrated squares with the rectangle.
    std::unordered_set<PollutionComponent*> GetActivePollutionsOverlappingXZ(engine::Vector2 min, engine::Vector2 max);
    void OnUnpolluteInRadiusAndSetCannotBePolluted(engine::Vector3 position, float radiusSqr);
    void OnUnpolluteOverlappingXZAndSetCannotBePolluted(engine::Vector2 min, engine::Vector2 max);
    void SetCannotBePolluted(PollutionComponent& component);

private:
    void SetupComponent(ComponentGroup* group);
    void ResetComponent(PollutionComponent& c);
    void OnPolluterEnter(PollutionComponent& c, engine::Collider& other);
    void OnPolluterExit(PollutionComponent& c, engine::Collider& other);
    void Pollute(PollutionComponent& c, PolluterComponent& polluter);
    // Only compares the pointer: the polluter may be gone.
    void Unpollute(PollutionComponent& c, const PolluterComponent* polluter);
    void InitialPollute(PollutionComponent& c);
    void FinalUnpollute(PollutionComponent& c);
    void RemoveInvalidPolluters(PollutionComponent& c);
    void UpdateColliderAndAnimationStates(float deltaTime);
    void CheckPollutersToRemove(float deltaTime);
    AnimationState& StartPolluting(PollutionComponent& c);
    AnimationState& StartUnpolluting(PollutionComponent& c);

    static bool Overlaps(const PollutionComponent& c, engine::Vector2 min, engine::Vector2 max);

    ComponentChunk* componentChunk = nullptr;
};

}  // namespace game

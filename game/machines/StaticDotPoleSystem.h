#pragma once
#include <functional>
#include <string>

#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"

namespace engine {
class Sprite;
class Transform;
}  // namespace engine

namespace game {

class ComponentChunk;
class ComponentGroup;
class EntityComponent;
struct StaticDotPoleComponent;

// Fills the machine signs, keeps them over their targets and runs their show, idle and hide
// looks.
class StaticDotPoleSystem : public AGameSystem, public IUpdateSystem {
public:
    struct StaticDotPoleData {
        StaticDotPoleData(engine::Transform* targetPos, engine::Sprite* icon, std::string text,
                          EntityComponent* overridePrefab)
            : TargetPos(targetPos), Icon(icon), Text(std::move(text)), OverridePrefab(overridePrefab) {}
        engine::Transform* TargetPos = nullptr;
        // None hides the icon's holder.
        engine::Sprite* Icon = nullptr;
        std::string Text;
        // Spawned in place of the holder's default template when set.
        EntityComponent* OverridePrefab = nullptr;
    };

    // One look of a sign. Every sign owns one instance of each kind and switches between them,
    // so a change of look never allocates and a state may start the next one from its own Update.
    class AnimationState {
    public:
        AnimationState() = default;
        AnimationState(const AnimationState&) = default;
        AnimationState& operator=(const AnimationState&) = default;
        virtual ~AnimationState() = default;

        StaticDotPoleComponent* Component = nullptr;
        // Seconds.
        float Time = 0.0f;

        virtual void Update(float deltaTime) = 0;
        virtual void Reset() { Time = 0.0f; }
    };

    // The looks that end: OnDone runs once, in the update after the one that reached the end.
    class FinishingAnimationState : public AnimationState {
    public:
        std::function<void()> OnDone;
        bool IsDone = false;

        void Reset() override {
            AnimationState::Reset();
            IsDone = false;
        }

    protected:
        void Finish();
    };

    class AnimationState_Show final : public FinishingAnimationState {
    public:
        void Update(float deltaTime) override;
    };
    class AnimationState_Idle final : public AnimationState {
    public:
        void Update(float deltaTime) override;
    };
    class AnimationState_Hide final : public FinishingAnimationState {
    public:
        void Update(float deltaTime) override;
    };
    class AnimationState_Hidden final : public AnimationState {
    public:
        void Update(float /*deltaTime*/) override {}
    };

    void SetupEvents() override;
    void OnDestroy() override;
    void OnUpdate(float deltaTime) override;

    void UpdateStaticDotPole(StaticDotPoleComponent* component, const StaticDotPoleData& data);
    void ShowStaticDotPole(StaticDotPoleComponent* component);
    void HideStaticDotPole(StaticDotPoleComponent* component, std::function<void()> onFinished);

private:
    void OnSetupComponent(ComponentGroup* group);
    void Idle(StaticDotPoleComponent* component);
    void Hidden(StaticDotPoleComponent* component);

    int groupIndex = -1;
    ComponentChunk* chunk = nullptr;
};

}  // namespace game

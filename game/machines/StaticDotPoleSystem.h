#pragma once
#include <functional>
#include <string>

#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"
#include "game/machines/SignAnimationState.h"
#include "game/machines/StaticDotPoleData.h"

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
    using StaticDotPoleData = ::game::StaticDotPoleData;

    using AnimationState = SignAnimationState<StaticDotPoleComponent>;
    using FinishingAnimationState = SignFinishingAnimationState<StaticDotPoleComponent>;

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

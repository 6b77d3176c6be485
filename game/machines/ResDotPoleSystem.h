/*
 * Declares the price sign system together with the animation states its signs run. The component
 * header includes this one and holds the states by value, so the record is only forward-declared
 * here and the Update bodies sit in the source file. The states reach the sign through their
 * Component pointer.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"
#include "game/machines/ResDotPoleData.h"
#include "game/machines/SignLooks.h"

namespace engine {
class Transform;
}

namespace game {

class ComponentChunk;
class ComponentGroup;
class ResItem;
struct ResDotPoleComponent;

// Fills the price signs, keeps them over their targets and runs their show, beat, idle, hide and
// completion looks.
class ResDotPoleSystem : public AGameSystem, public IUpdateSystem {
public:
    using ResDotPoleCounterData = ::game::ResDotPoleCounterData;
    using ResDotPoleData = ::game::ResDotPoleData;

    using AnimationState = SignAnimationState<ResDotPoleComponent>;
    using FinishingAnimationState = SignFinishingAnimationState<ResDotPoleComponent>;
    using AnimationState_Show = SignShowState<ResDotPoleComponent>;
    using AnimationState_Idle = SignIdleState<ResDotPoleComponent>;
    using AnimationState_Hide = SignHideState<ResDotPoleComponent>;
    using AnimationState_Hidden = SignHiddenState<ResDotPoleComponent>;

    // Plays the beat scale curve once over beatDuration; set-up makes its end lead to the idle
    // look.
    class AnimationState_Beat final : public FinishingAnimationState {
    public:
        void Update(float deltaTime) override;
    };
    // Fades the sign out while the check mark plays its scale and rotation curves.
    class AnimationState_Complete final : public FinishingAnimationState {
    public:
        void Update(float deltaTime) override;
    };

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    void UpdateResDotPole(ResDotPoleComponent* component, const ResDotPoleData& data);
    void ShowResDotPole(ResDotPoleComponent* component);
    void BeatResDotPole(ResDotPoleComponent* component);
    void HideResDotPole(ResDotPoleComponent* component);
    // Calls onFinished only if the completion look could start.
    void CompleteResDotPole(ResDotPoleComponent* component, std::function<void()> onFinished);

private:
    void OnSetupComponent(ComponentGroup* group);

    // Slot of the sign's component group, -1 until SetupEvents.
    int groupIndex = -1;
    ComponentChunk* chunk = nullptr;
};

}  // namespace game

/*
 * Declares the system that drives the machine signs through bus events and a per-frame update.
 * Other code hands it a sign record with the data to display, then asks for the show or hide look.
 * The sign looks themselves are shared templates, named here through aliases for this record type.
 */
#pragma once
#include <functional>
#include <string>

#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"
#include "game/machines/SignLooks.h"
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
    using AnimationState_Show = SignShowState<StaticDotPoleComponent>;
    using AnimationState_Idle = SignIdleState<StaticDotPoleComponent>;
    using AnimationState_Hide = SignHideState<StaticDotPoleComponent>;
    using AnimationState_Hidden = SignHiddenState<StaticDotPoleComponent>;

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    // Copies the data into the sign without starting a look; a null component is ignored, as in
    // the two methods below.
    void UpdateStaticDotPole(StaticDotPoleComponent* component, const StaticDotPoleData& data);
    void ShowStaticDotPole(StaticDotPoleComponent* component);
    void HideStaticDotPole(StaticDotPoleComponent* component, std::function<void()> onFinished);

private:
    void OnSetupComponent(ComponentGroup* group);

    // Both are filled by SetupEvents, which has to run before the first OnUpdate because that uses
    // the chunk unchecked.
    int groupIndex = -1;
    ComponentChunk* chunk = nullptr;
};

}  // namespace game

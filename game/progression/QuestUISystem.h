#pragma once
#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"
#include "engine/math/Vector3.h"
#include "game/progression/QuestUIData.h"

namespace game {

class Entity;
struct QuestUIComponent;

// The quest bar: shows the current quest's title, icon and progress, plays its completion, flies
// the first reward to the counters and hands the reward back to the quest flow after the flight.
// Drives the first bar record that is set up; without one it does nothing.
class QuestUISystem : public AGameSystem, public IUpdateSystem {
public:
    using QuestUIData = ::game::QuestUIData;
    using ProgressDisplay = QuestUIProgressDisplay;
    enum class AnimationState { Hidden = 0, Idle = 1, Completed = 2 };

    // Recomputing the bar's world point more often than this (fixed time) returns the cached one.
    static constexpr float FLYING_ICON_WORLD_POS_INTERVAL = 0.05f;
    // The world point lies this far in front of the camera's near plane.
    static constexpr float FLYING_ICON_DEPTH_BEYOND_NEAR_CLIP = 10.0f;

    QuestUIComponent* component = nullptr;

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    void ShowUI(const QuestUIData& data);
    engine::Vector3 GetFlyingIconTargetWorldPos();

private:
    void OnSetupEntity(Entity* entity);
};

}  // namespace game

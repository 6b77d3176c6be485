#pragma once
#include "game/framework/AGameSystem.h"

namespace engine {
class Sprite;
class Transform;
}  // namespace engine

namespace game {

class Entity;
struct TutorialArrowComponent;

// Shows, moves and hides the guide arrows of the current quest's target: the aiming arrow, the
// go-here marker and the tutorial location icon. Every command does nothing without the record.
class TutorialArrowSystem : public AGameSystem {
public:
    TutorialArrowComponent* component = nullptr;

    void SetupEvents() override;
    void StartGame() override;

    void OnShowTutorialArrow(engine::Transform* origin, engine::Transform* target);
    void OnHideTutorialArrow();
    void OnShowGoHereArrow(engine::Transform* target);
    void OnMoveGoHereArrow(engine::Transform* target);
    void OnHideGoHereArrow();
    // The three icon commands also need the tutorial location.
    void OnShowTutorialLocationIcon(engine::Transform* target, engine::Sprite* icon);
    // The icon is not used.
    void OnMoveTutorialLocationIcon(engine::Transform* target, engine::Sprite* icon);
    void OnHideTutorialLocationIcon();

private:
    void OnSetupEntity(Entity* entity);
    // Moves the tutorial location's entity onto the target; false when there is no tutorial
    // location.
    bool MoveTutorialLocation(engine::Transform* target);
};

}  // namespace game

#pragma once
#include "engine/math/Vector2.h"
#include "game/framework/AGameSystem.h"

namespace game {

class Entity;
struct VirtualPadComponent;

// The floating joystick: shown where the finger lands, its knob following the finger within
// half the panel's width, hidden when the finger lifts. Pointer input is ignored until the
// first pad record has been set up.
class VirtualPadSystem : public AGameSystem {
public:
    VirtualPadComponent* component = nullptr;

    void SetupEvents() override;
    void OnDestroy() override;

    void OnInputTapPos(engine::Vector2 position);
    void Show(engine::Vector2 position);
    void Move(engine::Vector2 position);
    void Hide();
    void ShowAnimation();
    void HideAnimation();

private:
    void OnSetupEntity(Entity* entity);
    void StartAnimation(bool show);
};

}  // namespace game

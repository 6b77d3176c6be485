#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/framework/AGameSystem.h"

namespace game {

class InputBroadcasterComponent;

// Raises the pointer's press, release and quick tap on the bus, and its positions only while
// the pointer is pressed.
class InputBroadcasterSystem : public AGameSystem {
public:
    // The scene script that receives the pointer input actions; may be null (no input).
    explicit InputBroadcasterSystem(InputBroadcasterComponent* component);
    ~InputBroadcasterSystem() override;

    engine::Ref<InputBroadcasterComponent> component;
    bool isTapping = false;

    void SetupEvents() override;
    void OnDestroy() override;

    void OnInputClick();
    void OnInputReleaseClick();
    void OnInputPos(engine::Vector2 position);
    void OnInputQuickTap();
};

}  // namespace game

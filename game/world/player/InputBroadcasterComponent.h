#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/math/Vector2.h"
#include "game/world/player/VantorInput.h"

namespace game {

// Turns the "Player" actions into four plain events: press, release, position (screen pixels)
// and quick tap (a release less than QUICK_TAP_THRESHOLD seconds of game time after its press).
class InputBroadcasterComponent : public engine::Behaviour, public VantorInput::IPlayerActions {
public:
    static constexpr float QUICK_TAP_THRESHOLD = 0.3f;

    InputBroadcasterComponent() = default;
    // A copy builds its own actions when it wakes.
    InputBroadcasterComponent(const InputBroadcasterComponent& other) : engine::Behaviour(other) {}
    ~InputBroadcasterComponent() override;

    engine::Delegate<void()> OnInputTap;
    engine::Delegate<void()> OnInputReleaseTap;
    engine::Delegate<void(engine::Vector2)> OnInputTapPos;
    engine::Delegate<void()> OnInputQuickTap;

    std::unique_ptr<VantorInput> input;
    float tapTime = 0.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnTap(const VantorInput::CallbackContext& context) override;
    void OnTapPos(const VantorInput::CallbackContext& context) override;
};

}  // namespace game

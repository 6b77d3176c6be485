#pragma once
#include "game/dormant/PlayerEXPUIData.h"
#include "game/framework/AGameSystem.h"
#include "game/framework/RecordHandle.h"

namespace game {

class Entity;
struct PlayerEXPUIComponent;

// The experience bar: a refresh with balls waits for the balls' flight, one without is shown at
// once, so the bar can show an older state until the next refresh.
class PlayerEXPUISystem : public AGameSystem {
public:
    using PlayerEXPUIData = game::PlayerEXPUIData;
    using Animation = PlayerEXPUIAnimation;

    void SetupEvents() override;

private:
    void OnSetupEntity(Entity* entity);
    void UpdatePlayerEXPUI(PlayerEXPUIData data);
    static void Apply(PlayerEXPUIComponent& ui, const PlayerEXPUIData& data, GameEvent* bus);

    RecordHandle<PlayerEXPUIComponent> component;
};

}  // namespace game

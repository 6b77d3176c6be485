#pragma once
#include <functional>
#include <utility>

#include "game/save/VehicleType.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

// What the refuel prompt shows for one locked vehicle.
class VehicleFuelPromptShowParameters {
public:
    VehicleFuelPromptShowParameters(game::VehicleType vehicleType, engine::Sprite* icon, int maxCountdown,
                                    int currentCountdown, std::function<void()> onRefuel)
        : OnRefuel(std::move(onRefuel)),
          vehicleType_(vehicleType),
          icon_(icon),
          maxCountdown_(maxCountdown),
          currentCountdown_(currentCountdown) {}

    game::VehicleType VehicleType() const { return vehicleType_; }
    engine::Sprite* Icon() const { return icon_; }
    // Seconds for a full tank, and until this tank is full.
    int MaxCountdown() const { return maxCountdown_; }
    int CurrentCountdown() const { return currentCountdown_; }

    // Run when the player pays or watches the advertisement.
    std::function<void()> OnRefuel;

private:
    game::VehicleType vehicleType_;
    engine::Sprite* icon_;
    int maxCountdown_;
    int currentCountdown_;
};

}  // namespace game

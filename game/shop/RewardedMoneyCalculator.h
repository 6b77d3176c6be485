#pragma once
#include <vector>

namespace game {

struct GameEvent;
class MapManagerCachedMachine;

// Money rewards that grow with the player: derived from the sale prices of the current map's
// machines A to D, weighted by the highest paid machine type.
class RewardedMoneyCalculator {
public:
    static constexpr int DEFAULT_VALUE = 100;

    enum class CalculationTier : int { A = 0, B = 1, C = 2, D = 3 };

    // DEFAULT_VALUE when the cached-machine query has no owner or a machine the tier needs is missing.
    static int Calculate(GameEvent& gameEvent);
    static int Calculate(const std::vector<MapManagerCachedMachine>* machines);

    static CalculationTier GetCalculationTier(const std::vector<MapManagerCachedMachine>& machines);
};

}  // namespace game

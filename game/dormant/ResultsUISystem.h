#pragma once
#include <vector>

#include "game/framework/AGameSystem.h"
#include "game/resources/ResCount.h"

namespace game {

class Entity;
struct ResultsUIComponent;

// Closes a run: sells what the run collected for money, shows it counting, then pays and opens
// the next-map panel or reloads. Not created by the host.
class ResultsUISystem : public AGameSystem {
public:
    ResultsUIComponent* component = nullptr;

    void SetupEvents() override;
    void StartGame() override;

    void OnShowResultsUI();
    void OnIncreaseResToResultsUI(ResCount count);
    bool HasResultsShown() const;

    // The collected counts of the items other than money, each cut to what the player still holds.
    std::vector<ResCount> GetSellableCounts() const;
    // floor(multiplier x the money value of the counts and of the collected money).
    int GetMoneyTotal(const std::vector<ResCount>& sold, float multiplier) const;

private:
    void OnSetupEntity(Entity* entity);
    float GetMultiplier() const;
    void PayOut(std::vector<ResCount> shown, float multiplier, float completionRate);
};

}  // namespace game

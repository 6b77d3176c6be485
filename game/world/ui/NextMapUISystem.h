#pragma once
#include "game/framework/AGameSystem.h"
#include "game/world/ui/NextMapShowParameters.h"

namespace game {

class Entity;
struct NextMapUIComponent;

// The next-map panel shown after a clear. The first accepted press decides between moving on
// and replaying the same group.
class NextMapUISystem : public AGameSystem {
public:
    using ShowParameters = NextMapShowParameters;

    NextMapUIComponent* component = nullptr;

    void SetupEvents() override;

    void ShowPanel(ShowParameters parameters);
    void HidePanel();
    void ClickNextButton();
    void ClickReplayButton();

private:
    void OnSetupEntity(Entity* entity);
    void SetStars(float completionRate);
    void CompletePanel();
    // Whether the press is the first accepted one.
    bool AcceptPress();
    void GoToNextMap();
    void ReplayMap();
};

}  // namespace game

#pragma once
#include "game/framework/AGameSystem.h"
#include "game/progression/BuffUIParameters.h"

namespace game {

class Entity;
struct BuffUIComponent;

// Runs the effect panel (the newest running timed buff, the older ones come back as the newer
// end) and the prompt panel on one canvas, which switches off a moment after both have closed.
class BuffUISystem : public AGameSystem {
public:
    using ShowParameters = BuffUIShowParameters;
    using ShowPromptParameters = BuffUIShowPromptParameters;

    void SetupEvents() override;

private:
    void OnSetupEntity(Entity* entity);
    void EnableCanvas();
    void TryDisableCanvas();
    void ShowEffectPanel(const ShowParameters& parameters);
    void UpdateEffectPanelTimerText(int key, const std::string& text);
    void HideEffectPanel(int key);
    void ShowPromptPanel(const ShowPromptParameters& parameters);
    void OnPromptHidden();

    BuffUIComponent* component = nullptr;
};

}  // namespace game

#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"
#include "game/framework/InvokerEvents.h"

namespace game {

class ComponentChunk;
class ComponentGroup;
struct SpeechBubblerComponent;

// Picks the hero's lines and times them: an intro line on request, an idle line after a stretch
// of silence, and the speaking face while a line is spoken. The bubble itself is shown by the
// bubble UI.
class SpeechBubblerSystem : public AGameSystem, public IUpdateSystem {
public:
    int componentGroupID = -1;
    ComponentChunk* componentChunk = nullptr;

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    void SpeakIdle(SpeechBubblerComponent* component);
    void SpeakIntro(SpeechBubblerComponent* component);
    void SpeakCollectingTrash(SpeechBubblerComponent* component);
    void SpeakCollectingMoney(SpeechBubblerComponent* component);
    // Every line, whatever its list, restarts the idle countdown.
    void Speak(SpeechBubblerComponent& component, const std::string& message);
    void PlayZarvexSpeakAnimation(SpeechBubblerComponent& component);

private:
    void SetupComponent(ComponentGroup* group);

    // The timers that return faces to idle, reused once the invoker has let go of them, so that a
    // line allocates nothing; as many as lines were ever waiting for their reset at once.
    std::vector<std::shared_ptr<DelayedEvent>> faceResets;
};

}  // namespace game

#pragma once
#include <string>

#include "game/framework/AGameSystem.h"

namespace game {

class Entity;
struct CutsceneComponent;

// Plays the scenes' timelines by name, with their camera tracks driving the live camera rig.
class CutsceneSystem : public AGameSystem {
public:
    CutsceneComponent* component = nullptr;

    void SetupEvents() override;

    // Unknown names do nothing.
    void PlayCutscene(std::string name);

private:
    void OnSetupEntity(Entity* entity);
    // False while the camera rig has no record yet; then binding waits for the first play.
    bool TrySetup();
    void BindCameraTracks();

    bool isCameraBound_ = false;
};

}  // namespace game

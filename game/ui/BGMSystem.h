#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

class Entity;
struct BGMComponent;

// The music: the first map's clip at the start, pause and resume, and its volume.
class BGMSystem : public AGameSystem {
public:
    BGMComponent* component = nullptr;

    void SetupEvents() override;
    void StartGame() override;

    void Pause();
    void Resume();
    void ChangeVolume(float volume);

private:
    void OnSetupEntity(Entity* entity);
};

}  // namespace game

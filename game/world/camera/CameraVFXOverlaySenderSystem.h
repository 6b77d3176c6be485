#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

struct CameraVFXOverlaySenderComponent;

// Turns a sender's request into an overlay flash with a sprite and a colour of its own, each
// drawn at random.
class CameraVFXOverlaySenderSystem : public AGameSystem {
public:
    void SetupEvents() override;

    // Dropped when the sender has no sprite or no colour.
    void Send(CameraVFXOverlaySenderComponent* sender);
};

}  // namespace game

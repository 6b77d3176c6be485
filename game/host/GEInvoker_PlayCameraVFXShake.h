#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class GameManager;

// Plays the big camera shake when called, and also on every enabling when `invokeOnEnable`.
class GEInvoker_PlayCameraVFXShake : public engine::Behaviour {
public:
    bool invokeOnEnable = false;

    engine::Ref<GameManager> gameManager;

    void OnEnable() override;
    void InvokeGE();
};

}  // namespace game

#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"

namespace game {

class GameManager;

// The loading overlay: shown fully opaque and blocking input from the moment it wakes; fades out
// and deactivates when the host's game has started, and comes back when a reload is announced.
// Needs a CanvasGroup on its object.
class LoadingScreen : public engine::Behaviour {
public:
    // Seconds.
    float fadeDuration = 0.5f;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnGameStarted();
    void OnPreGameReloaded();
    engine::Routine Fade(float targetAlpha, bool deactivateAtEnd);

    engine::Ref<GameManager> host_;
};

}  // namespace game

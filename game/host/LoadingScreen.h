#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace game {

class GameManager;
class GameVersionInfo;

// The loading overlay: opaque, showing the version and catching every press from the moment it
// wakes; it fades out and deactivates when the host's game has started, and comes back when a
// reload is announced. Needs a CanvasGroup on its object.
class LoadingScreen : public engine::Behaviour {
public:
    GameVersionInfo* gameVersionInfo = nullptr;
    // The host of the scene; found in the loaded scenes when not set.
    engine::Ref<GameManager> gameManager;
    engine::Ref<engine::Text> versionText;
    // Seconds.
    float fadeDuration = 0.5f;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnGameStarted();
    void OnPreGameReloaded();
    // From the group's alpha when it starts, one step per frame of frame time; the first frame
    // shows the starting alpha. Whatever the target, it ends neither interactable nor blocking.
    engine::Routine Fade(float targetAlpha, bool deactivateAtEnd);

    engine::Ref<engine::CanvasGroup> canvasGroup_;
};

}  // namespace game

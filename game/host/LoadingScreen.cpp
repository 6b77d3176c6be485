/*
 * Drives the overlay's alpha from two signals of the host. `Awake` makes the group opaque and
 * subscribes; the game's start then fades it to 0 and switches the object off, while an announced
 * reload switches it on and fades it to 1. Both handlers stop the running fade first, so two never
 * compete for the alpha.
 */
#include "game/host/LoadingScreen.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/host/GameManager.h"
#include "game/services/GameVersionInfo.h"

namespace game {

ZX_REGISTER(LoadingScreen, ZX_BASES(engine::Behaviour), gameVersionInfo, gameManager, versionText, fadeDuration);
ZX_NON_NEGATIVE(LoadingScreen, fadeDuration);

void LoadingScreen::Awake() {
    canvasGroup_ = GetComponent<engine::CanvasGroup>();
    if (auto* group = canvasGroup_.get()) {
        group->alpha = 1.0f;
        group->interactable = true;
        group->blocksRaycasts = true;
    }
    if (versionText && gameVersionInfo) versionText->text = gameVersionInfo->VersionDisplayName;
    if (!gameManager) gameManager = engine::FindObjectOfType<GameManager>();
    if (!gameManager) return;
    gameManager->OnGameStarted += engine::Bind<&LoadingScreen::OnGameStarted>(this);
    gameManager->OnPreGameReloaded += engine::Bind<&LoadingScreen::OnPreGameReloaded>(this);
}

void LoadingScreen::OnDestroy() {
    if (!gameManager) return;
    gameManager->OnGameStarted -= engine::Bind<&LoadingScreen::OnGameStarted>(this);
    gameManager->OnPreGameReloaded -= engine::Bind<&LoadingScreen::OnPreGameReloaded>(this);
}

void LoadingScreen::OnGameStarted() {
    StopAllCoroutines();
    StartCoroutine(Fade(0.0f, true));
}

void LoadingScreen::OnPreGameReloaded() {
    // An earlier fade-out left the object inactive, so it is switched on before a new fade is
    // started on it.
    gameObject().SetActive(true);
    StopAllCoroutines();
    StartCoroutine(Fade(1.0f, false));
}

engine::Routine LoadingScreen::Fade(float targetAlpha, bool deactivateAtEnd) {
    engine::CanvasGroup* group = canvasGroup_.get();
    // Starting from the present alpha lets a fade that replaces another continue without a jump.
    const float initial = group ? group->alpha : targetAlpha;
    // With a duration of 0.5 and frames of 0.125 seconds, a fade from 1 to 0 shows 1, 0.75, 0.5,
    // 0.25 and then 0. A duration of 0 skips the loop, and with it the division, and goes straight
    // to the target.
    for (float time = 0.0f; time < fadeDuration;) {
        if (group) group->alpha = initial + std::clamp(time / fadeDuration, 0.0f, 1.0f) * (targetAlpha - initial);
        time += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    if (group) {
        group->alpha = targetAlpha;
        group->interactable = false;
        group->blocksRaycasts = false;
    }
    if (deactivateAtEnd) gameObject().SetActive(false);
}

}  // namespace game

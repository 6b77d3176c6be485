#include "game/host/LoadingScreen.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "game/host/GameManager.h"

namespace game {

ZX_REGISTER(LoadingScreen, ZX_BASES(engine::Behaviour), fadeDuration);
ZX_NON_NEGATIVE(LoadingScreen, fadeDuration);

void LoadingScreen::Awake() {
    if (auto* group = GetComponent<engine::CanvasGroup>()) {
        group->alpha = 1.0f;
        group->blocksRaycasts = true;
    }
    host_ = engine::FindObjectOfType<GameManager>();
    if (!host_) return;
    host_->OnGameStarted += engine::Bind<&LoadingScreen::OnGameStarted>(this);
    host_->OnPreGameReloaded += engine::Bind<&LoadingScreen::OnPreGameReloaded>(this);
}

void LoadingScreen::OnDestroy() {
    if (!host_) return;
    host_->OnGameStarted -= engine::Bind<&LoadingScreen::OnGameStarted>(this);
    host_->OnPreGameReloaded -= engine::Bind<&LoadingScreen::OnPreGameReloaded>(this);
}

void LoadingScreen::OnGameStarted() {
    StopAllCoroutines();
    StartCoroutine(Fade(0.0f, true));
}

void LoadingScreen::OnPreGameReloaded() {
    gameObject().SetActive(true);
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->blocksRaycasts = true;
    StopAllCoroutines();
    StartCoroutine(Fade(1.0f, false));
}

engine::Routine LoadingScreen::Fade(float targetAlpha, bool deactivateAtEnd) {
    auto* group = GetComponent<engine::CanvasGroup>();
    if (group) {
        const float from = group->alpha;
        for (float t = 0; t < fadeDuration;) {
            co_await engine::NextFrame{};
            t += engine::Time::unscaledDeltaTime();
            group->alpha = from + (targetAlpha - from) * std::min(1.0f, t / fadeDuration);
        }
        group->alpha = targetAlpha;
    }
    if (deactivateAtEnd) {
        if (group) group->blocksRaycasts = false;
        gameObject().SetActive(false);
    }
}

}  // namespace game

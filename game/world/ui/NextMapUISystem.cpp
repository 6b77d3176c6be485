/*
 * Runs the panel shown after a clear, from its appearance to the player's choice of the next map
 * or a replay. The events and the buttons lead into the same methods, and OnSetupEntity must have
 * found the panel before they have any effect. The animator's integer and the canvas group's input
 * flags are changed together, so the panel takes input only while shown. An accepted press does
 * not act at once: it queues a delayed event that then raises the load or reload event.
 */
#include "game/world/ui/NextMapUISystem.h"

#include <cmath>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "game/framework/Entity.h"
#include "game/framework/EventInvokerSystem.h"
#include "game/framework/GameEvent.h"
#include "game/world/ui/NextMapUIComponent.h"

namespace game {

namespace {

// The name is hashed on the first call only and the result reused.
int StateHash() {
    static const int hash = engine::Animator::StringToHash("int_state");
    return hash;
}

// The values go to the animator as they are, so they must match the numbers its transitions test.
enum PanelState { Hidden = 0, Shown = 1, Completed = 2 };

void SetPanelState(NextMapUIComponent& panel, PanelState state) {
    if (engine::Animator* animator = panel.panelAnimator.get()) animator->SetInteger(StateHash(), state);
}

void SetWaitingForPress(NextMapUIComponent& panel, bool waiting) {
    if (engine::CanvasGroup* group = panel.panelCanvasGroup.get()) {
        group->interactable = waiting;
        group->blocksRaycasts = waiting;
    }
}

}  // namespace

void NextMapUISystem::SetupEvents() {
    Connect(gameEvent->OnSetupEntity, engine::Bind<&NextMapUISystem::OnSetupEntity>(this));
    Connect(gameEvent->OnShowNextMapUI, engine::Bind<&NextMapUISystem::ShowPanel>(this));
    Connect(gameEvent->OnHideNextMapUI, engine::Bind<&NextMapUISystem::HidePanel>(this));
    Connect(gameEvent->OnForceClickNextMapButton, engine::Bind<&NextMapUISystem::ClickNextButton>(this));
}

void NextMapUISystem::OnSetupEntity(Entity* entity) {
    NextMapUIComponent* panel = nullptr;
    if (!entity->TryGetComponent(panel)) return;
    component = panel;
    Disconnect(gameEvent->OnSetupEntity);
    // Leaves isShowing true on purpose for the HidePanel call below, which would otherwise return
    // early and leave animator and input in their authored state.
    component->ResetRuntimeData();
    if (engine::Canvas* canvas = component->canvas.get()) canvas->set_enabled(false);
    if (engine::Button* next = component->nextButton.get()) {
        // Drops listeners already on the button, so that one press leads to one call.
        next->onClick.RemoveAllListeners();
        next->onClick.AddListener(engine::Bind<&NextMapUISystem::ClickNextButton>(this));
    }
    if (engine::Button* replay = component->replayButton.get()) {
        replay->onClick.RemoveAllListeners();
        replay->onClick.AddListener(engine::Bind<&NextMapUISystem::ClickReplayButton>(this));
    }
    HidePanel();
}

// Does not touch the canvas: it stays enabled once the panel has been shown, and the hidden look
// comes from the animator.
void NextMapUISystem::HidePanel() {
    if (!component || !component->isShowing) return;
    component->isShowing = false;
    SetPanelState(*component, Hidden);
    SetWaitingForPress(*component, false);
}

void NextMapUISystem::ShowPanel(ShowParameters parameters) {
    if (!component || component->isShowing) return;
    // Raised before isShowing is set, so if it leads to HidePanel here, that call finds nothing to
    // hide.
    gameEvent->OnHideAllFullscreenUIs();
    component->isShowing = true;
    if (engine::Canvas* canvas = component->canvas.get()) canvas->set_enabled(true);
    SetPanelState(*component, Shown);
    SetWaitingForPress(*component, true);
    SetStars(parameters.CompletionRate());
    // Without a next map only Replay is offered.
    if (engine::Button* next = component->nextButton.get()) next->gameObject().SetActive(parameters.CanGoToNextMap());
    gameEvent->OnDelayInvoke(std::make_shared<EventInvokerSystem::DelayedEvent>(
        component->sfxSuccessDelay, [this] { gameEvent->OnPlaySFXSuccess(); }));
}

// Lights the first stars from the left of the list. With 3 stars a rate of 0.8 gives 2.4 and
// lights 2, while 0.5 gives 1.5 and also lights 2; with 5 stars 0.5 gives 2.5 and lights 2. An
// empty image slot still counts towards the total.
void NextMapUISystem::SetStars(float completionRate) {
    const auto& stars = component->starImages;
    // Halves go to the even neighbour (the default rounding mode).
    const float lit = std::nearbyint(static_cast<float>(stars.size()) * completionRate);
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (engine::Image* image = stars[i].get())
            image->sprite = static_cast<float>(i) < lit ? component->starSprite : component->starFadedSprite;
}

void NextMapUISystem::CompletePanel() {
    SetPanelState(*component, Completed);
    SetWaitingForPress(*component, false);
}

// Gate shared by Next and Replay, so the first press decides: Replay pressed during the delay
// after Next is turned down. Input is already off by then, but the forced click arrives through an
// event and does not pass the canvas group, which is why the flag is needed as well.
bool NextMapUISystem::AcceptPress() {
    if (!component) return false;
    CompletePanel();
    if (component->isLoadingNextMap) return false;
    component->isLoadingNextMap = true;
    return true;
}

// Also reached through OnForceClickNextMapButton, so it cannot count on a panel being there;
// AcceptPress returns false without one.
void NextMapUISystem::ClickNextButton() {
    if (!AcceptPress() || !gameEvent->OnDelayInvoke) return;
    gameEvent->OnDelayInvoke(std::make_shared<EventInvokerSystem::DelayedEvent>(
        NextMapUIComponent::CLICK_ANIMATION_DELAY, [this] { GoToNextMap(); }));
}

// Same path and delay as Next; only the final event differs.
void NextMapUISystem::ClickReplayButton() {
    if (!AcceptPress() || !gameEvent->OnDelayInvoke) return;
    gameEvent->OnDelayInvoke(std::make_shared<EventInvokerSystem::DelayedEvent>(
        NextMapUIComponent::CLICK_ANIMATION_DELAY, [this] { ReplayMap(); }));
}

void NextMapUISystem::GoToNextMap() { gameEvent->OnLoadNextMapGroup(); }

void NextMapUISystem::ReplayMap() { gameEvent->OnReloadGame(); }

}  // namespace game

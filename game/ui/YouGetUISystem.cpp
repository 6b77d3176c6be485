/*
 * Runs the reward dialog around two pieces of state, isWaitingForGet and the request queue. Setup
 * adopts the first entity that carries the dialog; ShowUI then presents a request or queues it. A
 * Get press runs the stored reward and starts the fade, after which AfterHide presents the next
 * queued request or turns the canvas off. ShowUI and OnGetClicked do nothing until a dialog is
 * adopted, while the private helpers rely on it being there.
 */
#include "game/ui/YouGetUISystem.h"

#include <utility>

#include "corvash/NumberDisplayUtility.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/ui/YouGetUIComponent.h"

namespace game {

void YouGetUISystem::SetupEvents() {
    Connect(gameEvent->OnSetupEntity, engine::Bind<&YouGetUISystem::OnSetupEntity>(this));
    Connect(gameEvent->OnShowYouGetUI, engine::Bind<&YouGetUISystem::ShowUI>(this));
}

void YouGetUISystem::OnDestroy() {
    if (!component) return;
    // The delayed hide captures this system, so it must be withdrawn before the system goes away.
    CancelHide();
    for (auto& button : component->getButtons)
        if (button) button->onClick.RemoveListener(engine::Bind<&YouGetUISystem::OnGetClicked>(this));
}

void YouGetUISystem::OnSetupEntity(Entity* entity) {
    YouGetUIComponent* dialog = nullptr;
    if (!entity->TryGetComponent(dialog)) return;
    component = dialog;
    // One dialog is enough: later entities no longer reach this handler, so they cannot replace
    // the adopted one.
    Disconnect(gameEvent->OnSetupEntity);
    dialog->handleHideUI.reset();
    dialog->onApplyRewards = nullptr;
    dialog->isWaitingForGet = false;
    dialog->queuedRequests.clear();
    if (auto* canvas = dialog->canvas.get()) canvas->set_enabled(false);
    SetCanvasGroup(false);
    for (auto& button : dialog->getButtons)
        if (button) button->onClick.AddListener(engine::Bind<&YouGetUISystem::OnGetClicked>(this));
}

void YouGetUISystem::CancelHide() {
    if (!component->handleHideUI) return;
    gameEvent->OnRemoveInvoke(component->handleHideUI);
    component->handleHideUI.reset();
}

void YouGetUISystem::SetButtonsInteractable(bool value) {
    for (auto& button : component->getButtons)
        if (button) button->interactable = value;
}

void YouGetUISystem::SetCanvasGroup(bool value) {
    if (auto* group = component->canvasGroup.get()) {
        group->interactable = value;
        group->blocksRaycasts = value;
    }
}

void YouGetUISystem::ShowUI(ShowParameters parameters) {
    if (!component) return;
    // While one reward is on screen, or has been taken and is still fading out before the next
    // queued one, a new request waits its turn.
    if (component->isWaitingForGet || !component->queuedRequests.empty()) {
        // During a fade with B still queued, isWaitingForGet is already false; the queue test is
        // what keeps a new C behind B.
        component->queuedRequests.push_back(std::move(parameters));
        return;
    }
    Present(std::move(parameters));
}

void YouGetUISystem::Present(ShowParameters p) {
    // A request arriving during a fade with an empty queue comes straight here; the old timer
    // would otherwise switch the canvas off under it.
    CancelHide();
    if (auto* canvas = component->canvas.get()) canvas->set_enabled(true);
    component->onApplyRewards = std::move(p.OnApplyRewards);
    component->isWaitingForGet = true;
    SetButtonsInteractable(true);
    for (auto& title : component->titleTexts)
        if (title) title->text = p.Title;
    if (auto* icon = component->iconImage.get()) icon->sprite = p.Icon;
    // A count of 1 or less clears the text, so the previous reward's number does not linger; 3
    // gives an x followed by the shortened 3.
    if (auto* count = component->countText.get())
        count->text = p.Count > 1 ? "x" + corvash::NumberDisplayUtility::Shorten(p.Count, true) : std::string();
    SetCanvasGroup(true);
    if (auto* animator = component->animator.get()) animator->SetBool(YouGetUIComponent::Parameter_Show, true);
    gameEvent->OnPlaySFXComplete();
}

void YouGetUISystem::OnGetClicked() {
    if (!component || !component->isWaitingForGet) return;
    // Before the reward runs, so a second press cannot reach it.
    SetButtonsInteractable(false);
    component->isWaitingForGet = false;
    gameEvent->OnPlaySFXClick();
    // Taken out of the component before it runs, so the member no longer holds it; a moved-from
    // std::function has no guaranteed state, hence the explicit null.
    std::function<void()> reward = std::move(component->onApplyRewards);
    component->onApplyRewards = nullptr;
    if (reward) reward();
    CancelHide();
    SetCanvasGroup(false);
    if (auto* animator = component->animator.get()) animator->SetBool(YouGetUIComponent::Parameter_Show, false);
    component->handleHideUI = std::make_shared<DelayedEvent>(
        YouGetUIComponent::HIDE_DELAY, [this] { AfterHide(); });
    gameEvent->OnDelayInvoke(component->handleHideUI);
}

void YouGetUISystem::AfterHide() {
    // The timer has already fired, so the handle is simply dropped and the CancelHide in Present
    // finds nothing to remove.
    component->handleHideUI.reset();
    if (!component->queuedRequests.empty()) {
        ShowParameters next = std::move(component->queuedRequests.front());
        component->queuedRequests.pop_front();
        Present(std::move(next));
        return;
    }
    if (auto* canvas = component->canvas.get()) canvas->set_enabled(false);
}

}  // namespace game

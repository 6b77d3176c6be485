/*
 * Answers the bus events for the effect panel and the prompt panel, which share one canvas. The
 * state lives in the BuffUIComponent found during entity setup, and the show, update and hide
 * handlers do nothing until it is there. Showing either panel enables the canvas and cancels a
 * planned switch-off; closing the last open one plans a new switch-off. Running buffs are kept in
 * a list in the order they first appeared, so another can take the effect panel when one ends. The
 * prompt picks its layout from the free flag and the summed price.
 */
#include "game/progression/BuffUISystem.h"

#include <algorithm>
#include <memory>

#include "engine/render/Sprite.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/framework/InvokerEvents.h"
#include "game/progression/BuffUIComponent.h"
#include "game/progression/BuffUIEffectPanel.h"
#include "game/progression/BuffUIPromptPanel.h"
#include "game/resources/ResCountUtility.h"

namespace game {

void BuffUISystem::SetupEvents() {
    GameEvent& e = *gameEvent;
    Connect(e.OnSetupEntity, engine::Bind<&BuffUISystem::OnSetupEntity>(this));
    Assign(e.OnShowBuffUIEffectPanel, engine::Bind<&BuffUISystem::ShowEffectPanel>(this));
    Assign(e.OnUpdateBuffUIEffectPanelTimerText, engine::Bind<&BuffUISystem::UpdateEffectPanelTimerText>(this));
    Assign(e.OnHideBuffUI, engine::Bind<&BuffUISystem::HideEffectPanel>(this));
    Assign(e.OnShowBuffUIPromptPanel, engine::Bind<&BuffUISystem::ShowPromptPanel>(this));
}

// Adopts the first entity that carries a BuffUIComponent and then disconnects, so later entities
// are no longer examined. Entities without one leave the connection in place. The run-time fields
// are reset so that both panels count as closed.
void BuffUISystem::OnSetupEntity(Entity* entity) {
    BuffUIComponent* record = nullptr;
    if (!entity->TryGetComponent(record)) return;
    component = record;
    Disconnect(gameEvent->OnSetupEntity);
    if (engine::Canvas* canvas = record->canvas.get()) canvas->set_enabled(false);
    record->currentKey = 0;
    record->currentShowParameters.clear();
    record->handleHideUI.reset();
    record->isShowingEffectPanel = false;
    record->isShowingPromptPanel = false;
}

// Needs component to be set, which the callers check. The planned switch-off is cancelled first,
// or it would turn the canvas off under the panel being shown.
void BuffUISystem::EnableCanvas() {
    if (component->handleHideUI) {
        if (gameEvent->OnRemoveInvoke) gameEvent->OnRemoveInvoke(component->handleHideUI);
        component->handleHideUI.reset();
    }
    if (engine::Canvas* canvas = component->canvas.get()) canvas->set_enabled(true);
}

// The caller clears its own flag first. If the prompt closes while a buff still occupies the
// effect panel, the canvas stays on.
void BuffUISystem::TryDisableCanvas() {
    if (component->isShowingEffectPanel || component->isShowingPromptPanel) return;
    if (component->handleHideUI && gameEvent->OnRemoveInvoke) gameEvent->OnRemoveInvoke(component->handleHideUI);
    // The delayed action captures the record and not the system, so the record has to outlive the
    // delay.
    BuffUIComponent* c = component;
    c->handleHideUI = std::make_shared<DelayedEvent>(BuffUIComponent::HIDE_DELAY, [c] {
        if (engine::Canvas* canvas = c->canvas.get()) canvas->set_enabled(false);
        c->handleHideUI.reset();
    });
    // With no handler to run the delay, the handle is dropped, so a set handle stands for a
    // switch-off that was really handed over.
    if (gameEvent->OnDelayInvoke)
        gameEvent->OnDelayInvoke(c->handleHideUI);
    else
        c->handleHideUI.reset();
}

void BuffUISystem::ShowEffectPanel(const ShowParameters& parameters) {
    if (!component) return;
    EnableCanvas();
    component->isShowingEffectPanel = true;
    // The buff shown last takes the panel at once, and the others wait in the list.
    component->currentKey = parameters.Key;
    if (BuffUIEffectPanel* panel = component->effectPanel.get())
        panel->ShowEffectPanel(parameters.TitleIcon, parameters.Title, parameters.Timer, parameters.EffectOverlayColor);
    auto& shown = component->currentShowParameters;
    // A key that is already listed keeps its place and gets the new parameters, so one key never
    // has two entries.
    auto it = std::find_if(shown.begin(), shown.end(), [&](const auto& p) { return p.first == parameters.Key; });
    if (it != shown.end())
        it->second = parameters;
    else
        shown.emplace_back(parameters.Key, parameters);
}

void BuffUISystem::UpdateEffectPanelTimerText(int key, const std::string& text) {
    // Several timers may report their time, but the text is taken from the buff on display alone.
    if (!component || key != component->currentKey) return;
    if (BuffUIEffectPanel* panel = component->effectPanel.get()) panel->UpdateEffectPanelTimerText(text);
}

// Removes one buff and gives the panel to the front of the list. With keys 3 and 5 listed and 5 on
// display, hiding 5 closes it, leaves 3 in the list and shows 3. An unknown key removes nothing.
void BuffUISystem::HideEffectPanel(int key) {
    if (!component) return;
    BuffUIEffectPanel* panel = component->effectPanel.get();
    if (key == component->currentKey) {
        if (panel) panel->HideEffectPanel();
        component->isShowingEffectPanel = false;
    }
    auto& shown = component->currentShowParameters;
    std::erase_if(shown, [key](const auto& p) { return p.first == key; });
    if (!shown.empty()) {
        const ShowParameters& earliest = shown.front().second;
        component->currentKey = earliest.Key;
        // Timer is the text stored when the buff was shown; the next timer update for this key
        // replaces it.
        if (panel) panel->ShowEffectPanel(earliest.TitleIcon, earliest.Title, earliest.Timer, earliest.EffectOverlayColor);
        component->isShowingEffectPanel = true;
        return;
    }
    // Timers treat -1 as having no panel and send no text for it, so no clock update matches now.
    component->currentKey = -1;
    TryDisableCanvas();
}

void BuffUISystem::ShowPromptPanel(const ShowPromptParameters& parameters) {
    if (!component) return;
    EnableCanvas();
    component->isShowingPromptPanel = true;
    GameEvent& e = *gameEvent;
    if (BuffUIPromptPanel* panel = component->promptPanel.get()) {
        std::function<void()> hidden = [this] { OnPromptHidden(); };
        // Copied because the prompt's actions run after this handler has returned, when the
        // parameters may be gone.
        std::function<void()> apply = parameters.OnApplyBuff;
        int priceSum = 0;
        // The sum covers all resources: 0 and 0 give 0 and lead to the advertisement layout, 5 and
        // 3 give 8 and lead to the pay layout. IsFree is tested before the sum.
        for (const ResCount& c : parameters.Price) priceSum += c.count;
        const std::string title = parameters.Title;
        auto ads = [this, title, apply](std::function<void()> done) {
            GameEvent& ev = *gameEvent;
            if (ev.OnByteBrew_Event_Reward) ev.OnByteBrew_Event_Reward("Buff", title);
            if (!ev.OnMax_ShowRewardedAds) return;
            GameEvent* bus = gameEvent;
            // The prompt closes first, which gives movement back through OnPromptHidden; then the
            // buff is applied and the reward reported. The callback holds the bus pointer, so the
            // bus has to outlive the advertisement.
            ev.OnMax_ShowRewardedAds([bus, title, apply, done] {
                if (done) done();
                if (apply) apply();
                if (bus->OnByteBrew_Event_RewardReceived) bus->OnByteBrew_Event_RewardReceived("Buff", title);
            });
        };
        if (parameters.IsFree) {
            panel->ShowUIWithGetButton(parameters.Title, parameters.Icon, parameters.Desc, parameters.BGColor, apply,
                                       hidden);
        } else if (priceSum < 1) {
            panel->ShowUIWithAdsButton(parameters.Title, parameters.Icon, parameters.Desc, parameters.BGColor, ads,
                                       hidden);
        } else {
            std::string priceText = ResCountUtility::ToJoinedString(parameters.Price);
            if (priceText.empty()) priceText = "GET";
            ResCollectorComponent* collector = e.GetPlayerResCollector ? e.GetPlayerResCollector() : nullptr;
            const bool canPay = collector && e.DoesCollectorHaveItems && e.DoesCollectorHaveItems(collector, parameters.Price);
            std::function<void()> buy;
            // If the player can't pay, buy stays empty and the panel shows the price on a disabled
            // button, with the advertisement still on offer.
            if (canPay)
                buy = [this, price = parameters.Price, apply] {
                    // The carried items may have changed while the prompt was open.
                    GameEvent& ev = *gameEvent;
                    ResCollectorComponent* payer = ev.GetPlayerResCollector ? ev.GetPlayerResCollector() : nullptr;
                    if (!payer || !ev.DoesCollectorHaveItems || !ev.DoesCollectorHaveItems(payer, price)) return;
                    if (ev.OnDecreaseCollectorItems) ev.OnDecreaseCollectorItems(payer, price);
                    if (apply) apply();
                };
            panel->ShowUIWithPayButton(parameters.Title, parameters.Icon, parameters.Desc, priceText,
                                       parameters.BGColor, buy, ads, hidden);
        }
    }
    if (e.OnDeactivatePlayerMove) e.OnDeactivatePlayerMove();
}

void BuffUISystem::OnPromptHidden() {
    if (!component) return;
    // Cleared before TryDisableCanvas, which would otherwise return at once.
    component->isShowingPromptPanel = false;
    GameEvent& e = *gameEvent;
    if (e.OnPlaySFXClick) e.OnPlaySFXClick();
    if (e.OnActivatePlayerMove) e.OnActivatePlayerMove();
    TryDisableCanvas();
}

}  // namespace game

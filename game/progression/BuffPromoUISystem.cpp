/*
 * Drives the promotion panels from one record found at entity setup. OnUpdate runs the cooldown
 * and lets TryShowPromo put the next promo on a free panel. A click on the panel leads to ShowAds,
 * which requests a rewarded ad over the event bus, and the end of its hide leads to OnPanelHidden.
 * The count of showing panels, raised per show and lowered per hide, decides when the canvas goes
 * off.
 */
#include "game/progression/BuffPromoUISystem.h"

#include "engine/math/Random.h"
#include "engine/render/Sprite.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/progression/BuffApplierComponent.h"
#include "game/progression/BuffContainer.h"
#include "game/progression/BuffPromo.h"
#include "game/progression/BuffPromoPanel.h"
#include "game/progression/BuffPromoUIComponent.h"
#include "game/world/player/PlayerComponent.h"

namespace game {

namespace {

constexpr const char* REWARD_ID = "BuffPromo";

// Walks from the player to its entity to the applier and gives null when a link is missing,
// including an unbound GetPlayer.
BuffApplierComponent* PlayerApplier(GameEvent& e) {
    PlayerComponent* player = e.GetPlayer ? e.GetPlayer() : nullptr;
    Entity* entity = player ? player->owner() : nullptr;
    return entity ? entity->GetComponent<BuffApplierComponent>() : nullptr;
}

}  // namespace

void BuffPromoUISystem::SetupEvents() {
    Connect(gameEvent->OnSetupEntity, engine::Bind<&BuffPromoUISystem::OnSetupEntity>(this));
}

void BuffPromoUISystem::OnSetupEntity(Entity* entity) {
    BuffPromoUIComponent* record = nullptr;
    if (!entity->TryGetComponent(record)) return;
    component = record;
    // The first entity with the record is the one used; after this the system no longer listens
    // for others.
    Disconnect(gameEvent->OnSetupEntity);
    record->isShowing = false;
    record->showPromoCountAfterRest = 0;
    record->showCooldown = record->initialDelayToShow;
    record->buffPromoPanelsCount = static_cast<int>(record->buffPromoPanels.size());
    const int promos = record->buffPromoList ? static_cast<int>(record->buffPromoList->buffPromos.size()) : 0;
    // A missing or empty list leaves the index at 0, and TryShowPromo then refuses to show.
    record->currentBuffPromoIndex = promos > 0 ? engine::Random::Range(0, promos) : 0;
    record->currentShowingBuffPromoPanelsCount = 0;
    if (engine::Canvas* canvas = record->canvas.get()) canvas->set_enabled(false);
}

void BuffPromoUISystem::OnUpdate(float deltaTime) {
    if (!component) return;
    BuffPromoUIComponent& c = *component;
    c.showCooldown -= deltaTime;
    if (c.showCooldown > 0.0f) return;
    // The short circuit keeps failed attempts out of the count; they retry after showInterval.
    // With two panels and the default times, offers come at about 30 and 45 seconds, and the next
    // at 105 after the rest.
    if (TryShowPromo() && ++c.showPromoCountAfterRest >= c.buffPromoPanelsCount) {
        c.showPromoCountAfterRest = 0;
        c.showCooldown = c.restDuration;
    } else {
        c.showCooldown = c.showInterval;
    }
}

bool BuffPromoUISystem::TryShowPromo() {
    BuffPromoUIComponent& c = *component;
    BuffPromoPanel* panel = nullptr;
    for (const engine::Ref<BuffPromoPanel>& p : c.buffPromoPanels)
        if (BuffPromoPanel* candidate = p.get(); candidate && candidate->IsAvailable()) {
            panel = candidate;
            break;
        }
    if (!panel || !c.buffPromoList || c.buffPromoList->buffPromos.empty()) return false;
    if (!c.isShowing) {
        c.isShowing = true;
        if (engine::Canvas* canvas = c.canvas.get()) canvas->set_enabled(true);
    }
    const std::vector<BuffPromo*>& promos = c.buffPromoList->buffPromos;
    // Guards against an index beyond the present end of the list.
    if (c.currentBuffPromoIndex >= static_cast<int>(promos.size())) c.currentBuffPromoIndex = 0;
    BuffPromo* promo = promos[static_cast<std::size_t>(c.currentBuffPromoIndex)];
    // Advanced before the null test, so an empty entry costs one interval instead of blocking the
    // turn. With three promos, index 2 is followed by 0.
    c.currentBuffPromoIndex = (c.currentBuffPromoIndex + 1) % static_cast<int>(promos.size());
    if (!promo) return false;
    std::string title = promo->Title();
    engine::Sprite* icon = promo->Icon();
    // Without a container or a player applier, the promo's own title and icon stay.
    if (promo->UseDynamicData() && promo->GetBuffContainer())
        if (BuffApplierComponent* applier = PlayerApplier(*gameEvent)) {
            const BuffContainer::DynamicData data = promo->GetBuffContainer()->GetDynamicData(gameEvent, applier);
            title = data.Desc;
            icon = data.Icon;
        }
    panel->ShowUI(
        icon, title, [this, promo] { ShowAds(promo); }, [this] { OnPanelHidden(); }, promo->BGOutlineColor(),
        promo->BGColor(), c.showDuration);
    ++c.currentShowingBuffPromoPanelsCount;
    return true;
}

// The buff is applied only inside the callback handed to the ad request; with no ad handler bound,
// just the first event is sent.
void BuffPromoUISystem::ShowAds(BuffPromo* promo) {
    GameEvent& e = *gameEvent;
    if (e.OnByteBrew_Event_Reward) e.OnByteBrew_Event_Reward(REWARD_ID, promo->ID());
    if (!e.OnMax_ShowRewardedAds) return;
    GameEvent* bus = gameEvent;
    e.OnMax_ShowRewardedAds([bus, promo] {
        // The applier is looked up when the callback runs, not when the ad is requested, so it
        // belongs to the player of that moment.
        if (BuffApplierComponent* applier = PlayerApplier(*bus))
            if (bus->OnApplyBuff) bus->OnApplyBuff(applier, promo->GetBuffContainer(), std::nullopt);
        if (bus->OnByteBrew_Event_RewardReceived) bus->OnByteBrew_Event_RewardReceived(REWARD_ID, promo->ID());
    });
}

void BuffPromoUISystem::OnPanelHidden() {
    if (!component) return;
    BuffPromoUIComponent& c = *component;
    // With two offers showing, the first hide goes from 2 to 1 and returns; the second reaches 0
    // and switches the canvas off.
    if (--c.currentShowingBuffPromoPanelsCount > 0) return;
    c.currentShowingBuffPromoPanelsCount = 0;
    c.isShowing = false;
    if (engine::Canvas* canvas = c.canvas.get()) canvas->set_enabled(false);
}

}  // namespace game

/*
 * Trades between traders and the storage piles inside their triggers. A pile is traded with as it
 * enters and then at each retrade, and stays listed until it exits or leaves play. A trade moves
 * requested items from pile to trader and then pays for them out of the trader's offers. Both
 * remaining lists only shrink here and are refilled from the authored ones at set-up.
 */
#include "game/machines/ResTraderSystem.h"

#include <array>

#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/common/EntityComponentProxyUtility.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/machines/ResTraderComponent.h"
#include "game/resources/ResKeeperComponent.h"

namespace game {

namespace {

// Goes from a collider to the storage pile of its entity; null when the collider leads to no
// entity or the entity has no pile.
ResKeeperComponent* KeeperOf(const engine::Collider& other) {
    EntityComponent* holder = nullptr;
    if (!EntityComponentProxyUtility::TryGetEntityComponent(other, holder)) return nullptr;
    ResKeeperComponent* keeper = nullptr;
    holder->owner()->TryGetComponent(keeper);
    return keeper;
}

}  // namespace

void ResTraderSystem::SetupEvents() {
    groupIndex = ECSDefinition::GetComponentGroupIDSlot<ResTraderComponentGroup>();
    chunk = ConnectSetup<&ResTraderSystem::OnSetupComponent>(entityManager->ChunkOf(groupIndex));
    Assign(gameEvent->GetResTraderRemainingRequestItems,
           engine::Bind<&ResTraderSystem::GetResTraderRemainingRequestItems>(this));
}

void ResTraderSystem::GetResTraderRemainingRequestItems(ResTraderComponent* c, std::vector<ResCount>& out) {
    // Cleared before the null check, so a caller's reused list comes back empty for a null trader.
    out.clear();
    if (!c) return;
    for (const ResRuntime& entry : c->remainingRequestItems) out.emplace_back(entry);
}

void ResTraderSystem::OnSetupComponent(ComponentGroup* group) {
    auto* g = static_cast<ResTraderComponentGroup*>(group);
    ResTraderComponent* c = g->data1;
    Entity& entity = *g->entity;

    // Trades use up the copies and leave the authored lists whole, so another set-up starts with
    // full requests and offers.
    c->remainingRequestItems = c->requestItems;
    c->remainingOfferItems = c->offerItems;
    c->tradingKeepers.clear();
    c->retradeCooldown = 0.0f;
    c->OnIncreased = nullptr;
    c->OnDecreased = nullptr;
    engine::Transform* own = entity.transform;
    // Fallback for a trader without a pile of its own: payments fly from its transform. The pile's
    // version replaces it below.
    c->GetCurrentCollectPos = [own] { return own; };

    if (ColliderTriggerProxy* proxy = c->collider.get()) {
        // Set-up can run again on the same proxy; handlers left from before would make one entry
        // trade twice.
        proxy->ClearEvents();
        proxy->OnTriggerEnterEvent += [this, c](engine::Collider& other) { OnEnter(c, other); };
        proxy->OnTriggerExitEvent += [this, c](engine::Collider& other) { OnExit(c, other); };
        AddKeepersInReach(c, *proxy);
    }

    ResKeeperComponent* pile = nullptr;
    if (!entity.TryGetComponent(pile)) return;
    GameEvent* bus = gameEvent;
    c->OnIncreased = [bus, pile](ResItem* item, int n, const std::vector<engine::Transform*>& places) {
        bus->OnIncreaseKeeperItemFromPos(pile, item, n, true, places);
    };
    c->OnDecreased = [bus, pile](ResItem* item, int n) { bus->OnDecreaseKeeperItem(pile, item, n); };
    c->GetCurrentCollectPos = [pile]() -> engine::Transform* {
        // The pile may have no position callback, and then the flight gets a null start.
        return pile->GetCurrentCollectPos ? pile->GetCurrentCollectPos() : nullptr;
    };
}

void ResTraderSystem::OnEnter(ResTraderComponent* c, engine::Collider& other) {
    // A trader with nothing left to request doesn't even list the pile.
    if (c->remainingRequestItems.empty()) return;
    ResKeeperComponent* keeper = KeeperOf(other);
    if (!keeper) return;
    // A pile may enter through more than one collider. Listing it once keeps a retrade from
    // serving it twice, while the trade below runs on each entry and ignores the cooldown.
    if (!IsTrading(c, keeper)) c->tradingKeepers.emplace_back(keeper);
    Trade(c, keeper);
}

bool ResTraderSystem::IsTrading(const ResTraderComponent* c, const ResKeeperComponent* keeper) {
    for (const auto& k : c->tradingKeepers)
        if (k.get() == keeper) return true;
    return false;
}

// A pile that already stood in the reach when its overlap began, before this set-up subscribed
// (a scene's first fixed step can run before its entities are set up), sends no enter any more.
void ResTraderSystem::AddKeepersInReach(ResTraderComponent* c, ColliderTriggerProxy& proxy) {
    // Only a sphere trigger is searched, and at most 16 overlaps fit the buffer.
    auto* sphere = dynamic_cast<engine::SphereCollider*>(proxy.Collider());
    if (!sphere || !sphere->gameObject().activeInHierarchy()) return;
    std::array<engine::Collider*, 16> hits{};
    const engine::Vector3 at = sphere->transform().TransformPoint(sphere->center);
    const int n = engine::Physics::OverlapSphereNonAlloc(at, sphere->radius, hits);
    for (int i = 0; i < n; ++i) {
        if (!hits[i] || hits[i] == sphere) continue;
        ResKeeperComponent* keeper = KeeperOf(*hits[i]);
        // Listed without trading: set-up left the cooldown at 0, so the first OnUpdate trades with
        // these piles.
        if (keeper && !IsTrading(c, keeper)) c->tradingKeepers.emplace_back(keeper);
    }
}

void ResTraderSystem::OnExit(ResTraderComponent* c, engine::Collider& other) {
    ResKeeperComponent* keeper = KeeperOf(other);
    if (!keeper) return;
    for (auto it = c->tradingKeepers.begin(); it != c->tradingKeepers.end(); ++it)
        if (it->get() == keeper) {
            // Each pile is listed at most once, so the first match is the only one. Returning here
            // also matters because erase invalidates the iterator.
            c->tradingKeepers.erase(it);
            return;
        }
}

void ResTraderSystem::OnUpdate(float deltaTime) {
    chunk->Iterate<ResTraderComponentGroup>(
        [this](ResTraderComponentGroup& g, float dt) {
            ResTraderComponent* c = g.data1;
            // The update that uses up the cooldown still returns, and the next one trades. With an
            // interval of 2 and steps of 0.5, four updates count down and the fifth trades.
            if (c->retradeCooldown > 0.0f) {
                c->retradeCooldown -= dt;
                return;
            }
            c->retradeCooldown = c->retradeInterval;
            auto& keepers = c->tradingKeepers;
            // A pile that left play (returned to its pool, destroyed) since it entered is let go;
            // trades may not change the list.
            for (size_t i = keepers.size(); i-- > 0;) {
                const ResKeeperComponent* keeper = keepers[i].get();
                if (!keeper || !keeper->owner()->inPlay())
                    keepers.erase(keepers.begin() + static_cast<std::ptrdiff_t>(i));
            }
            for (size_t i = 0; i < keepers.size(); ++i)
                if (ResKeeperComponent* keeper = keepers[i].get()) Trade(c, keeper);
        },
        deltaTime);
}

// Requests are served from the last entry to the first; each unit received is paid with one
// unit of the first open offer, and once the offers run out the trader takes without paying.
void ResTraderSystem::Trade(ResTraderComponent* c, ResKeeperComponent* keeper) {
    GameEvent& bus = *gameEvent;
    auto& requests = c->remainingRequestItems;
    // Runs backwards so that erasing a served request doesn't shift those still to come.
    for (size_t i = requests.size(); i-- > 0;) {
        ResItem* item = requests[i].item;
        if (!bus.DoesKeeperHaveItem(keeper, item, 1)) continue;
        // Takes what the pile has, up to what is requested: 5 in the pile against a request for 3
        // moves 3 and closes the request; 2 against 3 moves 2 and leaves 1 open.
        const int n = std::min(bus.GetKeeperCurrentResCount(keeper, item), requests[i].count);

        bus.OnDecreaseKeeperItem(keeper, item, n);
        // Asked after the items have left the pile. The list is a shared member that Pay
        // overwrites, so a receiver may not keep the reference beyond the call.
        from.assign(1, keeper->GetCurrentCollectPos ? keeper->GetCurrentCollectPos() : nullptr);
        c->OnIncreased(item, n, from);
        requests[i].count -= n;
        if (requests[i].count <= 0) requests.erase(requests.begin() + static_cast<std::ptrdiff_t>(i));

        // Pays for the units really moved, not for those requested.
        Pay(c, keeper, n);
    }
}

// An offer that runs out part-way through a batch leaves the rest of the batch to the next
// offer, so no unit received goes unpaid while the trader still has something to pay with.
void ResTraderSystem::Pay(ResTraderComponent* c, ResKeeperComponent* keeper, int units) {
    auto& offers = c->remainingOfferItems;
    // Each pass either pays the last unit or removes the front offer, so the loop ends. With 5
    // units due and offers of 3 and 4, the first pays 3 and is erased, and the second pays 2 and
    // keeps 2.
    while (units > 0 && !offers.empty()) {
        ResRuntime& offer = offers.front();
        ResItem* payItem = offer.item;
        const int m = std::min(units, offer.count);
        // An offer with a count of 0 moves nothing and is just erased below.
        if (m > 0) {
            from.assign(1, c->GetCurrentCollectPos ? c->GetCurrentCollectPos() : nullptr);
            gameEvent->OnIncreaseKeeperItemFromPos(keeper, payItem, m, true, from);
            offer.count -= m;
            units -= m;
            c->OnDecreased(payItem, m);
        }
        // The erase ends the life of the offer reference, so it must stay the last step of the
        // pass.
        if (offer.count <= 0) offers.erase(offers.begin());
    }
}

}  // namespace game

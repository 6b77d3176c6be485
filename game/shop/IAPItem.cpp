/*
 * Turns a call on a store product into calls on its grants, in list order, and finds a product by
 * its id.
 */
#include "game/shop/IAPItem.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "game/shop/IAPGrant.h"

namespace game {

// A null entry of a hand-edited list is passed over.
bool IAPItem::CanGrant(GameEvent* gameEvent) const {
    return std::all_of(grants.begin(), grants.end(), [&](IAPGrant* g) { return !g || g->CanGrant(gameEvent); });
}

void IAPItem::Grant(GameEvent* gameEvent) const {
    for (IAPGrant* g : grants)
        if (g) g->Grant(gameEvent);
}

void IAPItem::GrantFirstTime(GameEvent* gameEvent) const {
    for (IAPGrant* g : grants)
        if (g) g->GrantFirstTime(gameEvent);
}

bool IAPItem::DoesRequireRegrant(GameEvent* gameEvent) const {
    return std::any_of(grants.begin(), grants.end(), [&](IAPGrant* g) { return g && g->DoesRequireRegrant(gameEvent); });
}

// Asks every grant, also those that need no regrant, so one that cannot holds back the whole item;
// consumables answer true and so do not block the others.
bool IAPItem::CanIdempotentRegrant(GameEvent* gameEvent) const {
    return std::all_of(grants.begin(), grants.end(),
                       [&](IAPGrant* g) { return !g || g->CanIdempotentRegrant(gameEvent); });
}

// Reaches grants that did not ask for it as well; each one's own override decides whether to act.
void IAPItem::IdempotentRegrant(GameEvent* gameEvent) const {
    for (IAPGrant* g : grants)
        if (g) g->IdempotentRegrant(gameEvent);
}

bool IAPItemList::TryGet(const std::string& productId, IAPItem*& item) const {
    for (IAPItem* candidate : items)
        if (candidate && candidate->productId == productId) {
            item = candidate;
            return true;
        }
    // A miss clears the caller's pointer, so no earlier result is left in it.
    item = nullptr;
    return false;
}

ZX_REGISTER(IAPItem, ZX_BASES(engine::Asset), productId, grants);
ZX_REGISTER(IAPItemList, ZX_BASES(engine::Asset), items);

}  // namespace game

#pragma once
#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace game {

class IAPGrant;
struct GameEvent;

// One store product and what one unit of it gives, in order. The aggregates stop at the first
// grant that decides them.
class IAPItem : public engine::Asset {
public:
    std::string productId;
    std::vector<IAPGrant*> grants;

    const std::string& ProductId() const { return productId; }
    const std::vector<IAPGrant*>& Grants() const { return grants; }

    // True when every grant can (an empty list: true).
    bool CanGrant(GameEvent* gameEvent) const;
    void Grant(GameEvent* gameEvent) const;
    void GrantFirstTime(GameEvent* gameEvent) const;
    // True when any grant requires it (an empty list: false).
    bool DoesRequireRegrant(GameEvent* gameEvent) const;
    bool CanIdempotentRegrant(GameEvent* gameEvent) const;
    void IdempotentRegrant(GameEvent* gameEvent) const;
};

// The purchase catalogue.
class IAPItemList : public engine::Asset {
public:
    std::vector<IAPItem*> items;

    const std::vector<IAPItem*>& Items() const { return items; }
    // The first item whose product id equals `productId` exactly (case-sensitive).
    bool TryGet(const std::string& productId, IAPItem*& item) const;
};

}  // namespace game

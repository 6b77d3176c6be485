#pragma once
#include <vector>

#include "game/resources/ResCount.h"
#include "game/shop/IAPGrant.h"

namespace game {

class BuffContainer;
class CollectionPack;

// The kinds that need a component on the player's entity do nothing at all (no save entry either)
// when the player or the component is missing at the moment of the grant.

class IAPGrant_NoAdsForever : public IAPGrant_Temporary {
public:
    bool CanGrant(GameEvent* gameEvent) override;
    void Grant(GameEvent* gameEvent) override;
};

class IAPGrant_NoAdsTemporary : public IAPGrant_Temporary {
public:
    bool CanGrant(GameEvent* gameEvent) override;
    void Grant(GameEvent* gameEvent) override;
};

class IAPGrant_InfiniteFuelForever : public IAPGrant_Temporary {
public:
    bool CanGrant(GameEvent* gameEvent) override;
    void Grant(GameEvent* gameEvent) override;
};

class IAPGrant_InfiniteFuelTemporarily : public IAPGrant_Temporary {
public:
    bool CanGrant(GameEvent* gameEvent) override;
    void Grant(GameEvent* gameEvent) override;
};

class IAPGrant_ApplyBuff : public IAPGrant_Temporary {
public:
    BuffContainer* buffContainer = nullptr;

    bool CanGrant(GameEvent* gameEvent) override;
    void Grant(GameEvent* gameEvent) override;
};

// Only the save entry: the daily diamond reward pays while it runs.
class IAPGrant_DiamondDaily : public IAPGrant_Temporary {
public:
    bool CanGrant(GameEvent*) override { return true; }
    void Grant(GameEvent* gameEvent) override { UpdateSaveData(gameEvent); }
};

// Consumable kinds: a restore never gives them again (a restored purchase was granted when it
// was bought, and giving items for every restore would hand out items for nothing).
class IAPGrant_Consumable : public IAPGrant {
public:
    bool DoesRequireRegrant(GameEvent*) override { return false; }
    bool CanIdempotentRegrant(GameEvent*) override { return true; }
    void IdempotentRegrant(GameEvent*) override {}
};

class IAPGrant_IncreaseResCollectorItems : public IAPGrant_Consumable {
public:
    std::vector<ResCount> increments;

    bool CanGrant(GameEvent* gameEvent) override;
    void Grant(GameEvent* gameEvent) override;
};

class IAPGrant_OpenCollectionPack : public IAPGrant_Consumable {
public:
    CollectionPack* collectionPack = nullptr;

    bool CanGrant(GameEvent* gameEvent) override;
    void Grant(GameEvent* gameEvent) override;
};

}  // namespace game

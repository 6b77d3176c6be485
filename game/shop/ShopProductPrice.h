#pragma once
#include <functional>
#include <string>

#include "game/resources/ResCount.h"
#include "game/save/DateTimeRaw.h"

namespace game {

class IAPItem;
struct GameEvent;

// How a shop entry is paid for and what its price label reads. `uniqueId` is the entry's id.
class AShopProductPrice {
public:
    AShopProductPrice() = default;
    AShopProductPrice(const AShopProductPrice&) = default;
    AShopProductPrice& operator=(const AShopProductPrice&) = default;
    virtual ~AShopProductPrice() = default;

    // Takes the payment and runs `onPaid` once it is taken; a payment that does not happen never
    // runs it.
    virtual void PayPrice(GameEvent* gameEvent, const std::string& uniqueId, std::function<void()> onPaid) = 0;
    virtual std::string GetPriceText(GameEvent* gameEvent, const std::string& uniqueId) = 0;
    virtual bool CanPay(GameEvent* gameEvent, const std::string& uniqueId);
};

// Paid by watching rewarded advertisements: `maxAdCount` a day for the entry, the next one
// `delayTime` (a duration) after the last.
class AdRewardPrice : public AShopProductPrice {
public:
    int maxAdCount = 1;
    DateTimeRaw delayTime;

    int MaxAdCount() const { return maxAdCount; }
    const DateTimeRaw& DelayTime() const { return delayTime; }

    void PayPrice(GameEvent* gameEvent, const std::string& uniqueId, std::function<void()> onPaid) override;
    std::string GetPriceText(GameEvent* gameEvent, const std::string& uniqueId) override;
    bool CanPay(GameEvent* gameEvent, const std::string& uniqueId) override;
};

// Paid by a store purchase of the catalogue product. `onPaid` runs only once the store reports
// this request's purchase granted and confirmed; a cancelled or failed purchase runs nothing.
class IAPPrice : public AShopProductPrice {
public:
    IAPItem* iapData = nullptr;

    IAPItem* IAPData() const { return iapData; }

    void PayPrice(GameEvent* gameEvent, const std::string& uniqueId, std::function<void()> onPaid) override;
    std::string GetPriceText(GameEvent* gameEvent, const std::string& uniqueId) override;
};

// Paid with items the player carries.
class ResItemPrice : public AShopProductPrice {
public:
    ResCount priceCount;

    // Takes the items and completes only when the player holds them at that moment.
    void PayPrice(GameEvent* gameEvent, const std::string& uniqueId, std::function<void()> onPaid) override;
    std::string GetPriceText(GameEvent* gameEvent, const std::string& uniqueId) override;
    bool CanPay(GameEvent* gameEvent, const std::string& uniqueId) override;
};

}  // namespace game

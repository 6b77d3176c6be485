#pragma once
#include <string>
#include <string_view>

namespace game {

class IAPItem;
struct GameEvent;

// Prices of sale products against their regular catalogue product, read from the store's price
// texts in the device's culture.
struct SaleIapPricing {
    // Whole percent off, 0..99: 0 when the regular price is unknown or not positive, when either
    // text holds no number, or when the sale price is not below the regular one.
    static int GetDiscountPercent(IAPItem* regularItem, GameEvent* gameEvent, const std::string& salePriceText);
    // The regular product's price text, or empty while unknown.
    static std::string GetOriginalLocalizedPriceText(IAPItem* regularItem, GameEvent* gameEvent);
    // The amount of a price text such as "1,49 €" or "US$0.99": digits of any script, '.' and ','
    // are kept and read in the current culture; everything else is dropped.
    static bool TryParseLocalizedPriceAmount(std::string_view priceText, double& amount);
};

}  // namespace game

/*
 * Compares two localized price texts by reducing each to a number, and supplies the regular price
 * text for display. Failures come back as 0, an empty string or false.
 */
#include "game/shop/SaleIapPricing.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CultureNumber.h"
#include "game/framework/GameEvent.h"
#include "game/shop/IAPItem.h"

namespace game {

int SaleIapPricing::GetDiscountPercent(IAPItem* regularItem, GameEvent* gameEvent, const std::string& salePriceText) {
    if (!regularItem || !gameEvent || !gameEvent->GetIAPLocalizedPriceString) return 0;
    const std::string regularText = gameEvent->GetIAPLocalizedPriceString(regularItem->productId);
    double sale = 0, regular = 0;
    if (!TryParseLocalizedPriceAmount(salePriceText, sale) || !TryParseLocalizedPriceAmount(regularText, regular))
        return 0;
    // This also keeps the division below away from zero.
    if (regular <= 0 || sale >= regular) return 0;
    // A sale at 0.99 against 1.49 is 33.56 percent off, which becomes 34.
    const double percent = std::nearbyint((1.0 - sale / regular) * 100.0);  // halves to even
    // The cap matters near zero: a sale price of 0 would otherwise read as 100 percent.
    return static_cast<int>(std::clamp(percent, 0.0, 99.0));
}

std::string SaleIapPricing::GetOriginalLocalizedPriceText(IAPItem* regularItem, GameEvent* gameEvent) {
    if (!regularItem || !gameEvent || !gameEvent->GetIAPLocalizedPriceString) return {};
    return gameEvent->GetIAPLocalizedPriceString(regularItem->productId);
}

bool SaleIapPricing::TryParseLocalizedPriceAmount(std::string_view priceText, double& amount) {
    if (priceText.empty()) return false;
    // Digits are converted first because the filter below recognises ASCII ones only.
    const std::string ascii = engine::ToAsciiDigits(priceText);
    std::string kept;
    kept.reserve(ascii.size());
    for (char c : ascii)
        if ((c >= '0' && c <= '9') || c == '.' || c == ',') kept += c;
    // A text without digits or separators, such as "Free", ends here.
    if (kept.empty()) return false;
    return engine::TryParseCultureDouble(kept, amount);
}

}  // namespace game

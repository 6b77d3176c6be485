#pragma once
#include <string>
#include <utility>

#include "game/save/TimeSpan.h"

namespace engine {
class Sprite;
}

namespace game {

// What a product kind passes to its view.
struct DefaultProductViewData {
    std::string rewardText;
    engine::Sprite* rewardIcon = nullptr;
};

struct SaleProductViewData {
    std::string rewardText;
    engine::Sprite* rewardIcon = nullptr;
    int discountPercent = 0;
};

struct SaleFixedProductViewData {
    std::string productName;
    std::string originalPriceText;
    int discountPercent = 0;
};

struct RewardTextProductViewData {
    RewardTextProductViewData() = default;
    RewardTextProductViewData(std::string headerText, std::string rewardText, engine::Sprite* rewardIcon)
        : headerText(std::move(headerText)), rewardIcon(rewardIcon), rewardText(std::move(rewardText)) {}

    std::string headerText;
    engine::Sprite* rewardIcon = nullptr;
    std::string rewardText;
};

// A timed sale's state: `isActive` while its record exists, also once it has run out (zero left).
struct SaleTimeUpdateData {
    TimeSpan remaining;
    bool isActive = false;

    friend bool operator==(const SaleTimeUpdateData&, const SaleTimeUpdateData&) = default;
};

struct PriceUpdateData {
    std::string priceText;
};

}  // namespace game

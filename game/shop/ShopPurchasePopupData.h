#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/math/Color.h"
#include "game/save/DateTimeRaw.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace game {

// What the purchase pop-up shows for one entry, and what its confirm button does.
struct ShopPurchasePopupData {
    ShopPurchasePopupData() = default;
    ShopPurchasePopupData(engine::Sprite* bgSprite, bool showTitleSprite, engine::Sprite* titleSprite,
                          std::string title, bool showInfoGroup, std::string infoTitle, std::string infoDesc,
                          engine::Color bgColor, std::string contentKey, engine::GameObject* contentPrefab,
                          std::string confirmButtonText, bool canBuy, std::optional<DateTimeRaw> enableTime,
                          std::function<void(std::function<void()>)> confirmAction, std::string originalPriceText,
                          std::optional<int> discountPercent)
        : bgSprite(bgSprite),
          bgColor(bgColor),
          showTitleSprite(showTitleSprite),
          titleSprite(titleSprite),
          title(std::move(title)),
          showInfoGroup(showInfoGroup),
          infoTitle(std::move(infoTitle)),
          infoDesc(std::move(infoDesc)),
          contentKey(std::move(contentKey)),
          contentPrefab(contentPrefab),
          confirmButtonText(std::move(confirmButtonText)),
          canBuy(canBuy),
          enableTime(enableTime),
          confirmAction(std::move(confirmAction)),
          originalPriceText(std::move(originalPriceText)),
          discountPercent(discountPercent) {}

    engine::Sprite* bgSprite = nullptr;
    engine::Color bgColor{0, 0, 0, 0};
    bool showTitleSprite = false;
    engine::Sprite* titleSprite = nullptr;
    std::string title;
    bool showInfoGroup = false;
    std::string infoTitle;
    std::string infoDesc;
    // The pop-up keeps one content panel per key (the entry's uniqueId).
    std::string contentKey;
    // The content panel template, or none.
    engine::GameObject* contentPrefab = nullptr;
    std::string confirmButtonText;
    bool canBuy = false;
    // From when the next rewarded advertisement may be watched (the button's countdown), or none.
    std::optional<DateTimeRaw> enableTime;
    // Starts paying; the argument runs once the price is paid and the reward given (may be empty).
    std::function<void(std::function<void()>)> confirmAction;
    // A sale product's regular price text, else empty.
    std::string originalPriceText;
    // A sale product's discount, else none.
    std::optional<int> discountPercent;
};

}  // namespace game

#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/resources/ResCount.h"
#include "game/save/SaveData.h"
#include "game/shop/ShopProductViewData.h"

namespace engine {
class Sprite;
}

namespace game {

class AShopProductView;
class IAPItem;
class ResItem;
struct GameEvent;

// What a product view is refreshed with.
struct ProductUpdateContext {
    ProductUpdateContext(std::string itemId, std::string priceText, SaveData::ShopData* shopData,
                         SaveData::IAPData* iapData, GameEvent* gameEvent)
        : itemId(std::move(itemId)),
          priceText(std::move(priceText)),
          shopData(shopData),
          iapData(iapData),
          gameEvent(gameEvent) {}

    // The entry's uniqueId.
    std::string itemId;
    // The entry's price text at this refresh.
    std::string priceText;
    SaveData::ShopData* shopData = nullptr;
    SaveData::IAPData* iapData = nullptr;
    GameEvent* gameEvent = nullptr;
};

// Which view shows a shop entry and how that view is filled and refreshed.
class AShopProduct {
public:
    AShopProduct() = default;
    AShopProduct(const AShopProduct&) = default;
    AShopProduct& operator=(const AShopProduct&) = default;
    virtual ~AShopProduct() = default;

    // The view template the shop instantiates for the entry.
    engine::Ref<AShopProductView> productViewPrefab;

    AShopProductView* ProductViewPrefab() const { return productViewPrefab.get(); }

    // Fills a new view; a view of another kind is logged and left alone.
    virtual void InitializeView(GameEvent* gameEvent, AShopProductView* view, const std::string& priceText) = 0;
    virtual void UpdateView(AShopProductView* view, const ProductUpdateContext& context);
};

class IUpdatablePrice {
public:
    virtual ~IUpdatablePrice() = default;
    // The context's price text.
    virtual PriceUpdateData GetPriceUpdateData(const ProductUpdateContext& context) const;
};

// A product sold in timed sales: a sale runs SaleDurationInMinutes once started.
class ITimedSaleProduct {
public:
    virtual ~ITimedSaleProduct() = default;
    virtual int SaleDurationInMinutes() const = 0;
    // The regular catalogue product whose price is shown struck out.
    virtual IAPItem* OriginalIAPItem() const = 0;
    // The first sale record of the item: the time left (not below zero) and active, also once it
    // has run out; without a record zero and inactive.
    virtual SaleTimeUpdateData GetSaleUpdateData(const std::string& itemId, const SaveData::ShopData& shopData) const;
};

// A reward item and count ("<sprite> 12,000" in the culture's grouping) with an icon.
class DefaultProduct : public AShopProduct, public IUpdatablePrice {
public:
    ResCount rewardCount;
    engine::Sprite* productIcon = nullptr;

    const ResCount& RewardCount() const { return rewardCount; }
    engine::Sprite* ProductIcon() const { return productIcon; }

    void InitializeView(GameEvent* gameEvent, AShopProductView* view, const std::string& priceText) override;
    void UpdateView(AShopProductView* view, const ProductUpdateContext& context) override;
};

class SaleProduct : public DefaultProduct, public ITimedSaleProduct {
public:
    int saleDurationInMinutes = 60;
    IAPItem* originalIAPItem = nullptr;

    int SaleDurationInMinutes() const override { return saleDurationInMinutes; }
    IAPItem* OriginalIAPItem() const override { return originalIAPItem; }

    // The count is shown as plain digits, without grouping.
    void InitializeView(GameEvent* gameEvent, AShopProductView* view, const std::string& priceText) override;
    void UpdateView(AShopProductView* view, const ProductUpdateContext& context) override;
};

// An authored reward text with an icon.
class DefaultTextProduct : public AShopProduct, public IUpdatablePrice {
public:
    std::string rewardText;
    engine::Sprite* productIcon = nullptr;

    const std::string& RewardText() const { return rewardText; }
    engine::Sprite* ProductIcon() const { return productIcon; }

    void InitializeView(GameEvent* gameEvent, AShopProductView* view, const std::string& priceText) override;
    void UpdateView(AShopProductView* view, const ProductUpdateContext& context) override;
};

class SaleTextProduct : public DefaultTextProduct, public ITimedSaleProduct {
public:
    int saleDurationInMinutes = 60;
    IAPItem* originalIAPItem = nullptr;

    int SaleDurationInMinutes() const override { return saleDurationInMinutes; }
    IAPItem* OriginalIAPItem() const override { return originalIAPItem; }

    void InitializeView(GameEvent* gameEvent, AShopProductView* view, const std::string& priceText) override;
    void UpdateView(AShopProductView* view, const ProductUpdateContext& context) override;
};

// Everything but the price is fixed in the view's template.
class FixedProduct : public AShopProduct {
public:
    void InitializeView(GameEvent* gameEvent, AShopProductView* view, const std::string& priceText) override;
};

class SaleFixedProduct : public FixedProduct, public ITimedSaleProduct {
public:
    int saleDurationInMinutes = 60;
    IAPItem* originalIAPItem = nullptr;

    int SaleDurationInMinutes() const override { return saleDurationInMinutes; }
    IAPItem* OriginalIAPItem() const override { return originalIAPItem; }

    void InitializeView(GameEvent* gameEvent, AShopProductView* view, const std::string& priceText) override;
    void UpdateView(AShopProductView* view, const ProductUpdateContext& context) override;
};

// A money amount that follows the player's progress: `multiplier` times the rewarded-money
// amount, refreshed 5 frames after the view is filled and then on every 60th frame while the
// view lives.
class RewardTextProduct : public AShopProduct {
public:
    std::string headerText;
    ResItem* moneyResItem = nullptr;
    float multiplier = 0;
    engine::Sprite* productIcon = nullptr;

    void InitializeView(GameEvent* gameEvent, AShopProductView* view, const std::string& priceText) override;
    // Fills the view once with the amount of now.
    void Refresh(GameEvent* gameEvent, AShopProductView& view, const std::string& priceText) const;
};

}  // namespace game

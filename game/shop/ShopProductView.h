#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/rx/Disposable.h"
#include "game/shop/ShopProductViewData.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

// The view of one shop entry; its product kind fills it (ShopProduct.h). The views only show
// what they are given.
class AShopProductView : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> rectTransform;
    // Runs the entry's interaction.
    engine::Ref<engine::Button> productInteractButton;
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Text> priceText;
    // The entry's display name, set by the shop.
    std::string DisplayName;

    void SetPriceText(const std::string& text);
};

class DefaultProductView : public AShopProductView {
public:
    engine::Ref<engine::Text> productRewardText;
    engine::Ref<engine::Image> productRewardIcon;

    virtual void Initialize(const std::string& price, const DefaultProductViewData& data);
    void UpdatePrice(const std::string& price);
};

// Everything but the price is fixed in the view's template.
class FixedProductView : public AShopProductView {
public:
    void Initialize(const std::string& displayName, const std::string& price);
};

class RewardTextProductView : public AShopProductView {
public:
    engine::Ref<engine::Text> productHeaderText;
    engine::Ref<engine::Image> productRewardIcon;
    engine::Ref<engine::Text> productRewardText;

    void Initialize(const std::string& price, const RewardTextProductViewData& data);
};

class SaleFixedProductView : public FixedProductView {
public:
    engine::Ref<engine::Text> originalPriceText;
    engine::Ref<engine::Text> discountPercentText;
    engine::Ref<engine::Text> saleDurationText;

    void Initialize(const std::string& price, const SaleFixedProductViewData& data);
    void RefreshSalePricing(const std::string& salePrice, const std::string& regularPrice, int discount);
    // "MM:SS" of the whole minutes and the seconds part while the sale is active, else empty.
    void UpdateTime(const SaleTimeUpdateData& data);
};

// Between the shop's refreshes its countdown goes on by itself: while the view is active, each
// second shows the last time data shown one second further on, never below zero.
class SaleProductView : public DefaultProductView {
public:
    SaleProductView() = default;
    // A copy starts without the timer and without time data of its own.
    SaleProductView(const SaleProductView& other)
        : DefaultProductView(other),
          originalPriceText(other.originalPriceText),
          discountPercentText(other.discountPercentText),
          saleDurationText(other.saleDurationText) {}
    ~SaleProductView() override;

    engine::Ref<engine::Text> originalPriceText;
    engine::Ref<engine::Text> discountPercentText;
    engine::Ref<engine::Text> saleDurationText;

    // The last time data shown.
    SaleTimeUpdateData _lastTimeData;
    // The repeating one-second timer; runs only while the view is active.
    engine::CompositeDisposable _timerDisposable;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    using DefaultProductView::Initialize;
    void Initialize(const std::string& regularPrice, const std::string& discountedPrice,
                    const SaleProductViewData& data);
    void RefreshDiscountPricing(const std::string& salePrice, const std::string& regularPrice, int discount);
    // "1h 05m" from an hour up, else "4m 07s", while the sale is active; else empty.
    void UpdateTime(const SaleTimeUpdateData& data);

private:
    void CountDownOneSecond();
};

// The discount label of the sale views, "35%\n<size=66%>OFF".
std::string DiscountPercentText(int discount);

}  // namespace game

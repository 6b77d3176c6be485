/*
 * Writes prices, rewards, discounts and remaining sale time into the labels and icons of shop
 * entry views. Initialize fills a view; later refreshes go through the price and time methods,
 * which overwrite the same labels. Only SaleProductView keeps some of what it is given: it
 * remembers the last time data and runs a one-second timer from OnEnable to OnDisable. Each tick
 * feeds a shortened copy back through UpdateTime, so outside refreshes and the local countdown
 * share one path and the latest call wins.
 */
#include "game/shop/ShopProductView.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/rx/Observable.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace game {
namespace {

// An unassigned label is skipped, so a template may leave out parts it does not show.
void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get()) t->text = text;
}

// A null sprite is still assigned and replaces the previous one; only a missing image is skipped.
void SetSprite(const engine::Ref<engine::Image>& image, engine::Sprite* sprite) {
    if (engine::Image* i = image.get()) i->sprite = sprite;
}

}  // namespace

std::string DiscountPercentText(int discount) { return fmt::format("{}%\n<size=66%>OFF", discount); }

void AShopProductView::SetPriceText(const std::string& text) { SetText(priceText, text); }

void DefaultProductView::Initialize(const std::string& price, const DefaultProductViewData& data) {
    SetText(productRewardText, data.rewardText);
    SetSprite(productRewardIcon, data.rewardIcon);
    SetText(priceText, price);
}

void DefaultProductView::UpdatePrice(const std::string& price) { SetText(priceText, price); }

// The first argument, the display name, is not used; only the price label changes.
void FixedProductView::Initialize(const std::string&, const std::string& price) { SetText(priceText, price); }

void RewardTextProductView::Initialize(const std::string& price, const RewardTextProductViewData& data) {
    SetText(productHeaderText, data.headerText);
    SetSprite(productRewardIcon, data.rewardIcon);
    SetText(productRewardText, data.rewardText);
    SetText(priceText, price);
}

// Leaves the duration label alone; its text comes from UpdateTime.
void SaleFixedProductView::Initialize(const std::string& price, const SaleFixedProductViewData& data) {
    RefreshSalePricing(price, data.originalPriceText, data.discountPercent);
}

void SaleFixedProductView::RefreshSalePricing(const std::string& salePrice, const std::string& regularPrice,
                                              int discount) {
    SetText(priceText, salePrice);
    SetText(originalPriceText, regularPrice);
    SetText(discountPercentText, DiscountPercentText(discount));
}

void SaleFixedProductView::UpdateTime(const SaleTimeUpdateData& data) {
    if (!data.isActive) return SetText(saleDurationText, {});
    // Whole seconds, cut off rather than rounded: 65.9 seconds left reads 01:05. Minutes are not
    // folded into hours, so 90 minutes reads 90:00.
    const std::int64_t seconds = data.remaining.ticks / engine::DateTime::TicksPerSecond;
    SetText(saleDurationText, fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

// Takes the regular price first, while RefreshDiscountPricing takes the sale price first. Both are
// strings, so a swapped pair would compile and show each price in the other's label.
void SaleProductView::Initialize(const std::string& regularPrice, const std::string& discountedPrice,
                                 const SaleProductViewData& data) {
    SetText(productRewardText, data.rewardText);
    SetSprite(productRewardIcon, data.rewardIcon);
    RefreshDiscountPricing(discountedPrice, regularPrice, data.discountPercent);
}

void SaleProductView::RefreshDiscountPricing(const std::string& salePrice, const std::string& regularPrice,
                                             int discount) {
    SetText(priceText, salePrice);
    SetText(originalPriceText, regularPrice);
    SetText(discountPercentText, DiscountPercentText(discount));
}

void SaleProductView::UpdateTime(const SaleTimeUpdateData& data) {
    // Stored before the inactive check, so that an inactive state also reaches the timer and keeps
    // it from rewriting the label.
    _lastTimeData = data;
    if (!data.isActive) return SetText(saleDurationText, {});
    const std::int64_t seconds = data.remaining.ticks / engine::DateTime::TicksPerSecond;
    // 3599 seconds reads 59m 59s and 3600 reads 1h 00m. For 3900, 3900 / 60 % 60 leaves 5, hence
    // 1h 05m.
    if (seconds >= 3600)
        SetText(saleDurationText, fmt::format("{}h {:02}m", seconds / 3600, seconds / 60 % 60));
    else
        SetText(saleDurationText, fmt::format("{}m {:02}s", seconds / 60, seconds % 60));
}

SaleProductView::~SaleProductView() { _timerDisposable.Dispose(); }

void SaleProductView::OnEnable() {
    // Drops an earlier timer first; two at once would take off two seconds for each one passed.
    // The new callback holds this, so the subscription must end before the view does.
    _timerDisposable.Clear();
    engine::Observables::Interval(1.0)
        .Subscribe([this](const std::int64_t&) { CountDownOneSecond(); })
        .AddTo(_timerDisposable);
}

// Nothing is taken off while disabled: once enabled again, the countdown goes on from the old
// value until UpdateTime brings a fresh one.
void SaleProductView::OnDisable() { _timerDisposable.Clear(); }

void SaleProductView::OnDestroy() { _timerDisposable.Dispose(); }

void SaleProductView::CountDownOneSecond() {
    // An inactive sale shows nothing, a second later as well.
    if (!_lastTimeData.isActive) return;
    SaleTimeUpdateData next = _lastTimeData;
    // With 0.4 seconds left the subtraction would go negative, so it stops at zero; the sale stays
    // active and the label reads 0m 00s.
    next.remaining.ticks = std::max<std::int64_t>(next.remaining.ticks - engine::DateTime::TicksPerSecond, 0);
    UpdateTime(next);
}

ZX_REGISTER(AShopProductView, ZX_BASES(engine::Behaviour), rectTransform, productInteractButton, backgroundImage,
            priceText);
ZX_REGISTER(DefaultProductView, ZX_BASES(game::AShopProductView), productRewardText, productRewardIcon);
ZX_REGISTER(FixedProductView, ZX_BASES(game::AShopProductView));
ZX_REGISTER(RewardTextProductView, ZX_BASES(game::AShopProductView), productHeaderText, productRewardIcon,
            productRewardText);
ZX_REGISTER(SaleFixedProductView, ZX_BASES(game::FixedProductView, game::AShopProductView), originalPriceText,
            discountPercentText, saleDurationText);
// _lastTimeData and _timerDisposable are not listed, as both are filled only while the view runs.
ZX_REGISTER(SaleProductView, ZX_BASES(game::DefaultProductView, game::AShopProductView), originalPriceText,
            discountPercentText, saleDurationText);

}  // namespace game

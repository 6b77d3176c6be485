/*
 * Connects the kinds of shop product with the views that show them. InitializeView checks that the
 * view has the type the kind needs, logs an error if not, and writes the price, texts and icon;
 * UpdateView brings a shown view up to date from a ProductUpdateContext. The plain kinds do that
 * by initialising again, and the sale kinds share UpdateSaleView, which renews the time left and
 * the prices. RewardTextProduct differs: its InitializeView starts a routine that rewrites the
 * money text until the view is gone.
 */
#include "game/shop/ShopProduct.h"

#include <algorithm>
#include <typeindex>

#include "engine/core/CultureNumber.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/rx/ObjectLifetime.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Time.h"
#include "game/host/GameTime.h"
#include "game/resources/ResItem.h"
#include "game/shop/IAPItem.h"
#include "game/shop/RewardedMoneyCalculator.h"
#include "game/shop/SaleIapPricing.h"
#include "game/shop/ShopProductView.h"

namespace game {
namespace {

// Gives the name for error messages: the registered one if there is one, else that of the C++
// runtime. Null is handled first, because typeid on a dereferenced null pointer throws.
std::string TypeName(const AShopProductView* view) {
    if (!view) return "null";
    const engine::TypeInfo* info = engine::TypeRegistry::Find(std::type_index(typeid(*view)));
    return info ? info->name : typeid(*view).name();
}

// The view as the kind's view type, or null after logging `message` with the view's type.
template <class View>
View* Expect(AShopProductView* view, const char* message) {
    if (auto* typed = dynamic_cast<View*>(view)) return typed;
    engine::Debug::LogError(message + TypeName(view));
    return nullptr;
}

std::string ItemSpriteText(const ResCount& count) { return count.item ? count.item->SpriteText() : std::string(); }

}  // namespace

// Does nothing by default, for kinds whose view needs no refresh.
void AShopProduct::UpdateView(AShopProductView*, const ProductUpdateContext&) {}

PriceUpdateData IUpdatablePrice::GetPriceUpdateData(const ProductUpdateContext& context) const {
    return {context.priceText};
}

SaleTimeUpdateData ITimedSaleProduct::GetSaleUpdateData(const std::string& itemId,
                                                        const SaveData::ShopData& shopData) const {
    for (const SaveData::ShopSaleData& sale : shopData.ShopSaleDatas()) {
        if (sale.ID() != itemId) continue;
        // The first sale with the id decides. The time left stops at zero, so a sale that ended 30
        // seconds ago gives zero and not minus 30 seconds, still with the flag true. An id without
        // a sale gives a default-made result.
        const TimeSpan left = TimeSpan::Between(GameTime::Now(), sale.EndDate().ToDateTime());
        return {std::max(left, TimeSpan{}), true};
    }
    return {};
}

void DefaultProduct::InitializeView(GameEvent*, AShopProductView* view, const std::string& priceText) {
    auto* typed = Expect<DefaultProductView>(view, "[DefaultProduct] Expected DefaultProductView but got ");
    if (!typed) return;
    typed->Initialize(priceText, {ItemSpriteText(rewardCount) + engine::FormatN0(rewardCount.count), productIcon});
}

void DefaultProduct::UpdateView(AShopProductView* view, const ProductUpdateContext& context) {
    // The bus may be null here because this InitializeView ignores it. A derived kind that reads
    // the bus needs an UpdateView of its own, as SaleProduct has.
    InitializeView(nullptr, view, context.priceText);
}

void SaleProduct::InitializeView(GameEvent* gameEvent, AShopProductView* view, const std::string& priceText) {
    auto* typed = Expect<SaleProductView>(view, "[SaleProduct] Expected SaleProductView but got ");
    if (!typed) return;
    // The regular price comes before the current one here, while the refresh in UpdateSaleView
    // passes the current one first. All of these are texts, so a swap would still compile.
    typed->Initialize(SaleIapPricing::GetOriginalLocalizedPriceText(originalIAPItem, gameEvent), priceText,
                      {ItemSpriteText(rewardCount) + std::to_string(rewardCount.count), productIcon,
                       SaleIapPricing::GetDiscountPercent(originalIAPItem, gameEvent, priceText)});
}

namespace {

// The sale kinds' refresh: the time left, then (with a bus) the prices from the context's text.
template <class View, class Refresh>
void UpdateSaleView(const ITimedSaleProduct& product, AShopProductView* view, const ProductUpdateContext& context,
                    Refresh refresh) {
    // Unlike InitializeView, a view of another type is passed over without an error message, as a
    // refresh may come again and again.
    auto* typed = dynamic_cast<View*>(view);
    if (!typed) return;
    // Without shop data the view gets an empty time update, so that it does not keep showing an
    // old time.
    if (context.shopData) typed->UpdateTime(product.GetSaleUpdateData(context.itemId, *context.shopData));
    else typed->UpdateTime({});
    // The regular price and the discount are looked up with the bus. Without one, the prices stay
    // as they were and only the time has changed.
    if (!context.gameEvent) return;
    IAPItem* regular = product.OriginalIAPItem();
    (typed->*refresh)(context.priceText, SaleIapPricing::GetOriginalLocalizedPriceText(regular, context.gameEvent),
                      SaleIapPricing::GetDiscountPercent(regular, context.gameEvent, context.priceText));
}

}  // namespace

void SaleProduct::UpdateView(AShopProductView* view, const ProductUpdateContext& context) {
    UpdateSaleView<SaleProductView>(*this, view, context, &SaleProductView::RefreshDiscountPricing);
}

void DefaultTextProduct::InitializeView(GameEvent*, AShopProductView* view, const std::string& priceText) {
    auto* typed = dynamic_cast<DefaultProductView*>(view);
    if (!typed) {
        engine::Debug::LogError("[DefaultTextProduct] Expected DefaultProductView but got " + TypeName(view));
        return;
    }
    typed->Initialize(priceText, {rewardText, productIcon});
}

void DefaultTextProduct::UpdateView(AShopProductView* view, const ProductUpdateContext& context) {
    // Passes no bus, as the text and icon come from the product and only the price can change
    // here.
    InitializeView(nullptr, view, context.priceText);
}

void SaleTextProduct::InitializeView(GameEvent* gameEvent, AShopProductView* view, const std::string& priceText) {
    auto* typed = Expect<SaleProductView>(view, "[SaleTextProduct] Expected SaleProductView but got ");
    if (!typed) return;
    // Worked out from the regular item and the current price text, so the percentage follows the
    // price that is passed in.
    const int discount = SaleIapPricing::GetDiscountPercent(originalIAPItem, gameEvent, priceText);
    typed->Initialize(SaleIapPricing::GetOriginalLocalizedPriceText(originalIAPItem, gameEvent), priceText,
                      {rewardText, productIcon, discount});
}

void SaleTextProduct::UpdateView(AShopProductView* view, const ProductUpdateContext& context) {
    UpdateSaleView<SaleProductView>(*this, view, context, &SaleProductView::RefreshDiscountPricing);
}

void FixedProduct::InitializeView(GameEvent*, AShopProductView* view, const std::string& priceText) {
    auto* typed = Expect<FixedProductView>(view, "[FixedProduct] Expected FixedProductView but got ");
    if (!typed) return;
    // The name belongs to the view and is handed back to it; the product adds only the price.
    typed->Initialize(typed->DisplayName, priceText);
}

void SaleFixedProduct::InitializeView(GameEvent* gameEvent, AShopProductView* view, const std::string& priceText) {
    auto* typed = Expect<SaleFixedProductView>(view, "[SaleFixedProduct] Expected SaleFixedProductView but got ");
    if (!typed) return;
    typed->Initialize(priceText,
                      {typed->DisplayName, SaleIapPricing::GetOriginalLocalizedPriceText(originalIAPItem, gameEvent),
                       SaleIapPricing::GetDiscountPercent(originalIAPItem, gameEvent, priceText)});
}

void SaleFixedProduct::UpdateView(AShopProductView* view, const ProductUpdateContext& context) {
    // This view type names its price refresh differently, which is why UpdateSaleView takes it as
    // a member pointer.
    UpdateSaleView<SaleFixedProductView>(*this, view, context, &SaleFixedProductView::RefreshSalePricing);
}

namespace {

// The money text of `product` at the amount of now, built in `data` (whose header and icon are
// set), then the view filled from it. Refreshes that keep one `data` reuse its text, so that
// they allocate nothing once the text has its length.
void FillRewardText(const RewardTextProduct& product, GameEvent* gameEvent, RewardTextProductView& view,
                    const std::string& priceText, const std::string& moneySign, RewardTextProductViewData& data) {
    // Without a bus the default amount stands in for the calculated one, and the multiplier
    // applies to both: 1.5 times a calculated 2000 gives 3000.
    const float amount = gameEvent
                             ? product.multiplier * static_cast<float>(RewardedMoneyCalculator::Calculate(*gameEvent))
                             : product.multiplier * static_cast<float>(RewardedMoneyCalculator::DEFAULT_VALUE);
    data.rewardText.assign(moneySign);
    data.rewardText.append(engine::FormatN0(amount));
    view.Initialize(priceText, data);
}

std::string MoneySign(const RewardTextProduct& product) {
    return product.moneyResItem ? product.moneyResItem->SpriteText() : std::string();
}

// The price text is taken by value, so the routine has its own copy; a reference could dangle
// after the first wait. The view is held by a reference that can be tested, but the product and
// the bus are plain pointers and must outlive the routine.
engine::Routine RefreshRewardText(const RewardTextProduct* product, GameEvent* gameEvent,
                                  engine::Ref<AShopProductView> view, std::string priceText) {
    const std::string sign = MoneySign(*product);
    RewardTextProductViewData data(product->headerText, std::string(), product->productIcon);
    // Lets five frames pass before the first text. If the view goes away in that time, the cast
    // gives null, nothing is written, and the loop below ends the routine.
    for (int i = 0; i < 5; ++i) co_await engine::NextFrame{};
    if (auto* v = dynamic_cast<RewardTextProductView*>(view.get()))
        FillRewardText(*product, gameEvent, *v, priceText, sign, data);
    for (;;) {
        co_await engine::NextFrame{};
        AShopProductView* v = view.get();
        // Checked in each frame and not just on refresh frames, so the routine ends soon after its
        // view is gone.
        if (!v) co_return;
        // Tests the global frame number and not the time since the start: a first text in frame
        // 103 is followed by the next one in frame 120, then 180. At 60 frames a second that is
        // about one refresh a second, at 30 one in two seconds.
        if (engine::Time::frameCount() % 60 == 0)
            if (auto* typed = dynamic_cast<RewardTextProductView*>(v))
                FillRewardText(*product, gameEvent, *typed, priceText, sign, data);
    }
}

}  // namespace

void RewardTextProduct::InitializeView(GameEvent* gameEvent, AShopProductView* view, const std::string& priceText) {
    auto* typed = Expect<RewardTextProductView>(view, "[RewardTextProduct] Expected RewardTextProductView but got ");
    if (!typed) return;
    // Not owned by the view: a view hidden with its screen keeps refreshing; it ends with the view.
    const engine::RoutineHandle handle =
        engine::Routines::Start(RefreshRewardText(this, gameEvent, engine::Ref<AShopProductView>(typed), priceText));
    // Stops the routine when the view's game object is destroyed. Until then it keeps the price
    // text given to this call.
    engine::AddTo(engine::Disposable::Create([handle] { engine::Routines::Stop(handle); }), typed->gameObject());
}

// Writes the text once and at once, without the wait of the routine and without starting one. A
// view of another type is ignored.
void RewardTextProduct::Refresh(GameEvent* gameEvent, AShopProductView& view, const std::string& priceText) const {
    auto* typed = dynamic_cast<RewardTextProductView*>(&view);
    if (!typed) return;
    RewardTextProductViewData data(headerText, std::string(), productIcon);
    FillRewardText(*this, gameEvent, *typed, priceText, MoneySign(*this), data);
}

ZX_REGISTER(AShopProduct, ZX_NO_BASES, productViewPrefab);
ZX_REGISTER(DefaultProduct, ZX_BASES(game::AShopProduct), rewardCount, productIcon);
// The bases name the chain up to AShopProduct and not only the direct parent; the other derived
// kinds below follow the same pattern.
ZX_REGISTER(SaleProduct, ZX_BASES(game::DefaultProduct, game::AShopProduct), saleDurationInMinutes,
            originalIAPItem);
ZX_REGISTER(DefaultTextProduct, ZX_BASES(game::AShopProduct), rewardText, productIcon);
ZX_REGISTER(SaleTextProduct, ZX_BASES(game::DefaultTextProduct, game::AShopProduct), saleDurationInMinutes,
            originalIAPItem);
ZX_REGISTER(FixedProduct, ZX_BASES(game::AShopProduct));
ZX_REGISTER(SaleFixedProduct, ZX_BASES(game::FixedProduct, game::AShopProduct), saleDurationInMinutes,
            originalIAPItem);
ZX_REGISTER(RewardTextProduct, ZX_BASES(game::AShopProduct), headerText, moneyResItem, multiplier, productIcon);
ZX_NON_NEGATIVE(SaleProduct, saleDurationInMinutes);
ZX_NON_NEGATIVE(SaleTextProduct, saleDurationInMinutes);
ZX_NON_NEGATIVE(SaleFixedProduct, saleDurationInMinutes);

}  // namespace game

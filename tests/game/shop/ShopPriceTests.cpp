/*
 * Checks how prices are compared, shown and paid. The discount test calls SaleIapPricing directly
 * with a bare bus, while the tests on ShopPriceTest start the shared fixture with Begin and then
 * pay store, resource and advertisement prices. A payment reports success through its callback,
 * counted in paid, and Step moves on the work that does not finish inside the call.
 */
#include <gtest/gtest.h>

#include <string>

#include "IAPFixture.h"
#include "engine/core/CultureNumber.h"
#include "engine/runtime/DateTime.h"
#include "game/host/GameTime.h"
#include "game/shop/SaleIapPricing.h"
#include "game/shop/ShopProductPrice.h"

namespace shoptest {
namespace {

// Sale price texts against regular ones; the bus answers the regular item's text.
TEST(SaleIapPricing, DiscountTable) {
    game::GameEvent bus;
    // Captured by reference, so each row of the table changes the bus's next answer without
    // setting a new handler.
    std::string regularText;
    bus.GetIAPLocalizedPriceString = [&regularText](std::string) { return regularText; };
    game::IAPItem regular;
    regular.productId = "regular";
    const engine::NumberCulture english = engine::CultureForTag("en");
    const engine::NumberCulture german = engine::CultureForTag("de");
    // A row's percent is the saving against the regular price, rounded: 0.99 against 1.99 saves
    // 50.25 percent and gives 50. A price of zero would save 100 but is held at 99. A sale price
    // that is equal or higher, a text without a number, an empty text or a regular price of zero
    // gives 0.
    struct Case {
        const char* sale;
        const char* regular;
        const engine::NumberCulture* culture;
        int percent;
    } cases[] = {
        {"$0.99", "$1.99", &english, 50},
        {"1,49 \xE2\x82\xAC", "2,99 \xE2\x82\xAC", &german, 50},
        {"$0", "$1.99", &english, 99},
        {"$1.99", "$1.99", &english, 0},
        {"$2.99", "$1.99", &english, 0},
        {"free", "$1.99", &english, 0},
        {"$0.99", "soon", &english, 0},
        {"", "$1.99", &english, 0},
        {"$0.99", "$0", &english, 0},
        {"$1.00", "$8.00", &english, 88},  // 87.5 goes to the even neighbour
        {"$1.00", "$4.00", &english, 75},
        // Arabic-Indic digits: ١٫٠٠ against ٢٫٠٠ reads 100 against 200 once the Arabic decimal
        // separator is dropped, still half.
        {"\xD9\xA1\xD9\xAB\xD9\xA0\xD9\xA0", "\xD9\xA2\xD9\xAB\xD9\xA0\xD9\xA0", &english, 50},
    };
    for (const Case& c : cases) {
        // The current culture is shared state and decides how the texts are read: the German row
        // needs the comma taken as the decimal separator.
        engine::SetCurrentCulture(*c.culture);
        regularText = c.regular;
        EXPECT_EQ(game::SaleIapPricing::GetDiscountPercent(&regular, &bus, c.sale), c.percent)
            << c.sale << " against " << c.regular;
    }
    // Set again so the checks below do not depend on which row came last.
    engine::SetCurrentCulture(english);
    regularText = "$1.99";
    EXPECT_EQ(game::SaleIapPricing::GetDiscountPercent(nullptr, &bus, "$0.99"), 0);
    EXPECT_EQ(game::SaleIapPricing::GetOriginalLocalizedPriceText(&regular, &bus), "$1.99");
    // With no handler on the bus there is no regular price to compare with, so the discount falls
    // to 0 and the original text is empty.
    bus.GetIAPLocalizedPriceString = nullptr;
    EXPECT_EQ(game::SaleIapPricing::GetDiscountPercent(&regular, &bus, "$0.99"), 0);
    EXPECT_EQ(game::SaleIapPricing::GetOriginalLocalizedPriceText(&regular, &bus), "");
}

class ShopPriceTest : public IAPFixture {
protected:
    // The pointer starts as null, and the tests pass product ids that the fixture's catalogue is
    // expected to hold.
    game::IAPItem* ItemOf(const std::string& productId) {
        game::IAPItem* item = nullptr;
        catalogue->TryGet(productId, item);
        return item;
    }
};

TEST_F(ShopPriceTest, AStorePriceCompletesOnlyAfterItsPurchaseIsGrantedAndConfirmed) {
    Begin();
    game::IAPPrice price;
    price.iapData = ItemOf("diamonds_100");
    EXPECT_EQ(price.GetPriceText(bus, "entry"), "$1.99");
    EXPECT_TRUE(price.CanPay(bus, "entry"));
    // Keeps the callbacks of saves in heldSaves instead of answering them, which opens a gap
    // between the grant and its confirmation.
    iap->holdSaves = true;
    int paid = 0;
    price.PayPrice(bus, "entry", [&] { ++paid; });
    Step(12);  // well past any fixed wait
    // The grant is already visible while the payment is still open, so the diamonds alone must not
    // be taken as a sign that it completed.
    EXPECT_EQ(Diamonds(), 100);
    EXPECT_EQ(paid, 0) << "granted but not yet confirmed";
    ASSERT_EQ(iap->heldSaves.size(), 1u);
    // Answering the held save with true completes the payment inside this call, with no further
    // step.
    iap->heldSaves[0](true);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Pending(), 0u);
    Step(5);
    EXPECT_EQ(paid, 1) << "once";
}

TEST_F(ShopPriceTest, ACancelledOrFailedStorePurchaseCompletesNothingAndCanBeAskedAgain) {
    Begin();
    // Cancelling and failing must look the same to the price: no callback and no packs.
    for (const char* product : {"pack_cancel", "pack_fail"}) {
        SCOPED_TRACE(product);
        game::IAPPrice price;
        price.iapData = ItemOf(product);
        int paid = 0;
        price.PayPrice(bus, "entry", [&] { ++paid; });
        Step(12);
        EXPECT_EQ(paid, 0);
        EXPECT_EQ(Packs(), 0);
    }
    // A refused outcome does not leave a waiting request that a later purchase would complete.
    bool outcome = true;
    // This call does report a refusal, by passing false. The flag starts as true so that a
    // callback that never ran would fail the check.
    bus->OnIAP_BuyWithResult("pack_cancel", [&](bool granted) { outcome = granted; });
    Step(2);
    EXPECT_FALSE(outcome);
    game::IAPPrice good;
    good.iapData = ItemOf("diamonds_100");
    int paid = 0;
    good.PayPrice(bus, "entry", [&] { ++paid; });
    Step(2);
    EXPECT_EQ(paid, 1);
}

TEST_F(ShopPriceTest, AResourcePriceTakesNothingAndGivesNothingWhenThePlayerHoldsTooLittle) {
    Begin();
    game::ResItemPrice price;
    // The text checked below is the resource's sprite followed by the grouped amount, with no
    // space between.
    price.priceCount = {diamond, 2500};
    EXPECT_EQ(price.GetPriceText(bus, "entry"), diamond->SpriteText() + "2,500");
    Give(diamond, 2000);
    EXPECT_FALSE(price.CanPay(bus, "entry"));
    int paid = 0;
    // Paying is tried although CanPay said no, since PayPrice must refuse by itself and leave the
    // 2000 diamonds untouched.
    price.PayPrice(bus, "entry", [&] { ++paid; });
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(Diamonds(), 2000);
    // 2000 and 600 make 2600, enough for 2500, and the payment leaves 100.
    Give(diamond, 600);
    EXPECT_TRUE(price.CanPay(bus, "entry"));
    price.PayPrice(bus, "entry", [&] { ++paid; });
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Diamonds(), 100);
}

TEST_F(ShopPriceTest, AnAdvertisementPriceCountsWatchesAndWaitsBetweenThem) {
    // The clock is fixed so that the hour between watches can be measured to the second. Each
    // change of the device clock in this test is followed by GameTime::Reset, so the price is
    // judged by the new time.
    engine::DeviceClock::SetLocal(engine::DateTime(2026, 3, 1, 12, 0, 0, 0, engine::DateTime::Kind::Local));
    game::GameTime::Reset();
    Begin();
    std::function<void()> reward;
    // Only stores the reward callback, so the test decides when the advertisement has been
    // watched.
    bus->OnMax_ShowRewardedAds = [&reward](std::function<void()> r) { reward = std::move(r); };
    int refreshes = 0;
    bus->OnUpdateShopProductView += [&refreshes] { ++refreshes; };
    game::AdRewardPrice price;
    price.maxAdCount = 3;
    price.delayTime = {0, 0, 0, 1, 0, 0};  // one hour
    // The first number is the watches left, not those used: it reads 3/3 at first and 2/3 after
    // one.
    EXPECT_EQ(price.GetPriceText(bus, "ad"), "<sprite name=ads_outline> 3/3");
    EXPECT_TRUE(price.CanPay(bus, "ad"));
    int paid = 0;
    price.PayPrice(bus, "ad", [&] { ++paid; });
    EXPECT_EQ(paid, 0) << "not before the advertisement rewards";
    ASSERT_TRUE(reward);
    // The reward does everything in one call: it completes the payment, counts the watch and asks
    // the product views to refresh once.
    reward();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(price.GetPriceText(bus, "ad"), "<sprite name=ads_outline> 2/3");
    EXPECT_FALSE(price.CanPay(bus, "ad")) << "within the hour";
    // 3599 seconds is one short of the hour and still refused; the next second makes 3600, so the
    // end of the wait itself counts as ready.
    engine::DeviceClock::Advance(3599.0);
    game::GameTime::Reset();
    EXPECT_FALSE(price.CanPay(bus, "ad"));
    engine::DeviceClock::Advance(1.0);
    game::GameTime::Reset();
    EXPECT_TRUE(price.CanPay(bus, "ad"));

    game::AdRewardPrice once;
    once.maxAdCount = 1;
    EXPECT_EQ(once.GetPriceText(bus, "once"), "<sprite name=ads_outline> 1/1");
    // Raises the count directly through the bus, with no advertisement. Watches are kept per entry
    // id, so "once" starts from its own full count.
    bus->IncreaseADWatchCount("once");
    EXPECT_EQ(once.GetPriceText(bus, "once"), "<sprite name=ads_outline> 0/1");
    EXPECT_FALSE(once.CanPay(bus, "once"));
    // The price for "ad" could be paid a moment ago; without a source for the watch data it must
    // refuse.
    bus->GetShopWatchedCountData = nullptr;
    EXPECT_FALSE(price.CanPay(bus, "ad"));
}

}  // namespace
}  // namespace shoptest

/*
 * Checks the texts that shop products put on their views. A product fills a view through
 * InitializeView and refreshes it through UpdateView, taking prices from the bus and sale end
 * dates from the saved shop data; sale views also take time data directly through UpdateTime. The
 * fixture boots a scene, fixes clock and culture, and builds views whose labels the tests read
 * back with Of. Timers and routines advance with Step, so the tests count frames and seconds
 * exactly.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/CultureNumber.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Runtime.h"
#include "engine/rx/Scheduler.h"
#include "engine/ui/Graphic.h"
#include "game/framework/GameEvent.h"
#include "game/host/GameTime.h"
#include "game/machines/BuildingTransactorComponent.h"
#include "game/resources/ResItem.h"
#include "game/shop/IAPItem.h"
#include "game/shop/ShopProduct.h"
#include "game/shop/ShopProductView.h"
#include "game/world/maps/MapManagerCachedMachine.h"
#include "support/EngineFixture.h"
#include "support/HeapCounterHooks.h"
#include "support/TestAssets.h"

namespace shoptest {
namespace {

using game::SaleTimeUpdateData;
using game::TimeSpan;

// Holds what products read from outside: the shop's saved data, the bus, and two assets. Tests
// pass the address of shop and bus to products, so both are members that live as long as the test.
class ShopProductTest : public zx::test::EngineFixture, public zx::test::TestAssets {
protected:
    void SetUp() override {
        Boot([](engine::Scene&) {});
        // The clock is set before GameTime is reset, so sale end dates built from GameTime::Now
        // start from a fixed noon.
        SetClock(engine::DateTime(2026, 3, 1, 12, 0, 0));
        game::GameTime::Reset();
        // One test switches to German; setting the culture for each test keeps that from reaching
        // the next one.
        engine::SetCurrentCulture(engine::CultureForTag("en"));
        money = Item("money");
        money->spriteAssetName = "money";
        regular = Asset<game::IAPItem>("regular");
        regular->productId = "regular";
        // Only the regular item has a price text, so an original price can appear on a view only
        // if the product asked for the right id.
        bus.GetIAPLocalizedPriceString = [](std::string id) { return id == "regular" ? "$1.99" : ""; };
    }

    // Each label gets an object of its own that is not parented to the view here, so its text can
    // still be read while the view is hidden.
    engine::Text* Label(const std::string& name) {
        return &activeScene().CreateGameObject(name).AddComponent<engine::Text>();
    }
    // A view of the class with every label of its own.
    template <class View>
    View& MakeView() {
        // Which labels are set is decided at compile time from the view's class. Every view gets a
        // price label; the others depend on the checks below.
        engine::GameObject& go = activeScene().CreateGameObject("View");
        View& view = go.AddComponent<View>();
        view.priceText = engine::Ref<engine::Text>(Label("price"));
        if constexpr (std::is_base_of_v<game::DefaultProductView, View> || std::is_same_v<View, game::RewardTextProductView>)
            view.productRewardText = engine::Ref<engine::Text>(Label("reward"));
        // Tests for one member and then sets three. A view class that has originalPriceText must
        // also have the discount and duration labels, or this will not compile.
        if constexpr (requires { view.originalPriceText; }) {
            view.originalPriceText = engine::Ref<engine::Text>(Label("original"));
            view.discountPercentText = engine::Ref<engine::Text>(Label("discount"));
            view.saleDurationText = engine::Ref<engine::Text>(Label("duration"));
        }
        if constexpr (std::is_same_v<View, game::RewardTextProductView>)
            view.productHeaderText = engine::Ref<engine::Text>(Label("header"));
        return view;
    }
    static const std::string& Of(const engine::Ref<engine::Text>& label) { return label->text; }

    game::SaveData::ShopData shop;
    game::GameEvent bus;
    game::ResItem* money = nullptr;
    game::IAPItem* regular = nullptr;
};

TEST_F(ShopProductTest, CountsAreGroupedOnPlainViewsAndPlainDigitsOnSaleViews) {
    game::DefaultProduct plain;
    plain.rewardCount = {money, 12000};
    auto& plainView = MakeView<game::DefaultProductView>();
    // The price text is passed in ready-made and shown as it stands, while the count is formatted
    // by the view's side.
    plain.InitializeView(&bus, &plainView, "$0.99");
    EXPECT_EQ(Of(plainView.productRewardText), "<sprite name=\"money\">12,000");
    EXPECT_EQ(Of(plainView.priceText), "$0.99");

    game::SaleProduct sale;
    sale.rewardCount = {money, 12000};
    sale.originalIAPItem = regular;
    auto& saleView = MakeView<game::SaleProductView>();
    sale.InitializeView(&bus, &saleView, "$0.99");
    // The same 12000 as on the plain view, but without a group separator, and this must hold even
    // though the culture is English.
    EXPECT_EQ(Of(saleView.productRewardText), "<sprite name=\"money\">12000");
    EXPECT_EQ(Of(saleView.priceText), "$0.99");
    EXPECT_EQ(Of(saleView.originalPriceText), "$1.99");
    // 0.99 against the regular 1.99 saves 50.25 percent, shown as 50.
    EXPECT_EQ(Of(saleView.discountPercentText), "50%\n<size=66%>OFF");

    engine::SetCurrentCulture(engine::CultureForTag("de"));
    // A change of culture shows only when the view is refreshed. The count is then formatted anew,
    // with a dot between the groups, and the new price text replaces the old one.
    plain.UpdateView(&plainView, {"entry", "0,99 \xE2\x82\xAC", &shop, nullptr, &bus});
    EXPECT_EQ(Of(plainView.productRewardText), "<sprite name=\"money\">12.000");
    EXPECT_EQ(Of(plainView.priceText), "0,99 \xE2\x82\xAC");
}

TEST_F(ShopProductTest, AViewOfAnotherKindIsLoggedAndLeftAlone) {
    auto& fixedView = MakeView<game::FixedProductView>();
    auto& plainView = MakeView<game::DefaultProductView>();
    // A marker text, so any write to a view of the wrong kind would be seen at the end.
    fixedView.priceText->text = "untouched";
    plainView.priceText->text = "untouched";
    game::DefaultProduct plain;
    game::SaleProduct sale;
    game::SaleFixedProduct saleFixed;
    game::DefaultTextProduct text;
    game::RewardTextProduct rewardText;
    // Five InitializeView calls run inside the capture and must each log one error, in call order;
    // the indexes below rely on that order. UpdateView on a wrong view adds none, which keeps the
    // count at five.
    engine::Debug::StartCapture();
    plain.InitializeView(&bus, &fixedView, "$1");
    sale.InitializeView(&bus, &plainView, "$1");  // a plain view is no sale view
    saleFixed.InitializeView(&bus, &fixedView, "$1");
    text.InitializeView(&bus, &fixedView, "$1");
    rewardText.InitializeView(&bus, nullptr, "$1");
    sale.UpdateView(&plainView, {"entry", "$1", &shop, nullptr, &bus});  // silent
    const auto log = engine::Debug::StopCapture();
    // Stops the test here if the count is off, before the entries are read by index.
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(log[0].text, "[DefaultProduct] Expected DefaultProductView but got FixedProductView");
    EXPECT_EQ(log[1].text, "[SaleProduct] Expected SaleProductView but got DefaultProductView");
    EXPECT_EQ(log[2].text, "[SaleFixedProduct] Expected SaleFixedProductView but got FixedProductView");
    EXPECT_NE(log[3].text.find("DefaultTextProduct"), std::string::npos);
    EXPECT_NE(log[3].text.find("FixedProductView"), std::string::npos);
    // A null view is reported in the same form as a wrong one, not dereferenced.
    EXPECT_EQ(log[4].text, "[RewardTextProduct] Expected RewardTextProductView but got null");
    for (const auto& entry : log) EXPECT_EQ(entry.type, engine::LogType::Error);
    EXPECT_EQ(Of(fixedView.priceText), "untouched");
    EXPECT_EQ(Of(plainView.priceText), "untouched");
}

TEST_F(ShopProductTest, ASaleRecordIsActiveUntilRemovedEvenWhenRunOut) {
    game::SaleFixedProduct product;
    const engine::DateTime now = game::GameTime::Now();
    // Without a record under the entry's id the sale is not active.
    EXPECT_FALSE(product.GetSaleUpdateData("entry", shop).isActive);
    // A record of another entry comes first and ends after one hour. Taking the first record
    // instead of looking up the id would give 3600 seconds rather than 3909.
    shop.ShopSaleDatas().emplace_back("other", game::DateTimeRaw(now.AddTicks(TimeSpan::FromHours(1).ticks)),
                                      game::DateTimeRaw(now));
    shop.ShopSaleDatas().emplace_back("entry", game::DateTimeRaw(now.AddTicks(TimeSpan::FromMinutes(65).ticks + 9 * engine::DateTime::TicksPerSecond)),
                                      game::DateTimeRaw(now));
    SaleTimeUpdateData data = product.GetSaleUpdateData("entry", shop);
    EXPECT_TRUE(data.isActive);
    EXPECT_EQ(data.remaining, TimeSpan::FromSeconds(65 * 60 + 9));

    product.originalIAPItem = regular;
    auto& view = MakeView<game::SaleFixedProductView>();
    view.DisplayName = "No ads";
    product.UpdateView(&view, {"entry", "$0.99", &shop, nullptr, &bus});
    // Minutes are not turned into hours on this view: 3909 seconds are 65 minutes and 9 seconds.
    EXPECT_EQ(Of(view.saleDurationText), "65:09");
    EXPECT_EQ(Of(view.priceText), "$0.99");
    EXPECT_EQ(Of(view.discountPercentText), "50%\n<size=66%>OFF");
    // Without a bus only the time is refreshed.
    product.UpdateView(&view, {"entry", "$1.50", &shop, nullptr, nullptr});
    // The $1.50 passed without a bus must not reach the label.
    EXPECT_EQ(Of(view.priceText), "$0.99");

    // Index 1 is the record of "entry", since "other" was added first. Its end now lies five
    // minutes in the past: the remaining time stops at zero instead of going negative, and the
    // sale stays active while the record exists.
    shop.ShopSaleDatas()[1].set_EndDate(game::DateTimeRaw(now.AddTicks(-TimeSpan::FromMinutes(5).ticks)));
    data = product.GetSaleUpdateData("entry", shop);
    EXPECT_TRUE(data.isActive);
    EXPECT_EQ(data.remaining, TimeSpan{});
    product.UpdateView(&view, {"entry", "$0.99", &shop, nullptr, &bus});
    EXPECT_EQ(Of(view.saleDurationText), "00:00");
}

TEST_F(ShopProductTest, SaleCountdownTexts) {
    auto& fixedView = MakeView<game::SaleFixedProductView>();
    auto& saleView = MakeView<game::SaleProductView>();
    // The two views write the same time differently. For 3909 seconds the fixed view shows all
    // minutes and the seconds, 65:09, and the sale view shows 1h 05m and drops the 9 seconds.
    // Below an hour the sale view turns to minutes and seconds, with only the seconds padded. An
    // inactive sale shows no text, whatever time is left.
    struct Case {
        std::int64_t seconds;
        bool active;
        const char* fixedText;
        const char* saleText;
    } cases[] = {
        {65 * 60 + 9, true, "65:09", "1h 05m"},
        {4 * 60 + 7, true, "04:07", "4m 07s"},
        {3600, true, "60:00", "1h 00m"},
        {0, true, "00:00", "0m 00s"},
        {600, false, "", ""},
    };
    // The same two views serve all rows, so the inactive last row also proves that the text of the
    // row before it is cleared.
    for (const Case& c : cases) {
        const SaleTimeUpdateData data{TimeSpan::FromSeconds(c.seconds), c.active};
        fixedView.UpdateTime(data);
        saleView.UpdateTime(data);
        EXPECT_EQ(Of(fixedView.saleDurationText), c.fixedText) << c.seconds;
        EXPECT_EQ(Of(saleView.saleDurationText), c.saleText) << c.seconds;
        // The sale view keeps the data it was given, as the starting point of its own countdown.
        EXPECT_EQ(saleView._lastTimeData, data);
    }
}

// The sale view's own countdown between the shop's refreshes: one second less each second while
// the view is active, down to zero; a refresh's data takes over; an inactive view stands still.
TEST_F(ShopProductTest, ASaleViewCountsDownEachSecondWhileActive) {
    auto& view = MakeView<game::SaleProductView>();
    // Four frames of a quarter second make one second. Quarters add up exactly in binary floating
    // point, so no rounding can shift a tick by a frame.
    const auto seconds = [this](int n) {
        for (int i = 0; i < n; ++i) Step(4, 0.25f);
    };
    view.UpdateTime({TimeSpan::FromSeconds(4 * 60 + 7), true});
    EXPECT_EQ(Of(view.saleDurationText), "4m 07s");
    Step(3, 0.25f);  // three quarters of a second: not yet
    EXPECT_EQ(Of(view.saleDurationText), "4m 07s");
    Step(1, 0.25f);
    EXPECT_EQ(Of(view.saleDurationText), "4m 06s");
    // From 4m 06s, two more seconds give 4m 04s.
    seconds(2);
    EXPECT_EQ(Of(view.saleDurationText), "4m 04s");
    // The countdown lowers the stored data and not just the text, so the next tick and the format
    // both start from the reduced time.
    EXPECT_EQ(view._lastTimeData, (SaleTimeUpdateData{TimeSpan::FromSeconds(4 * 60 + 4), true}));

    // Hidden, it stands still; shown again, it goes on from where it stood, a second after.
    view.gameObject().SetActive(false);
    // Five seconds pass while hidden, and none of them may be taken off later.
    seconds(5);
    EXPECT_EQ(Of(view.saleDurationText), "4m 04s");
    view.gameObject().SetActive(true);
    // Half a second after being shown again nothing has changed; the other half completes the
    // second and takes one off.
    Step(2, 0.25f);
    EXPECT_EQ(Of(view.saleDurationText), "4m 04s");
    Step(2, 0.25f);
    EXPECT_EQ(Of(view.saleDurationText), "4m 03s");

    // A refresh replaces the data; the countdown goes on from it, across the hour mark.
    view.UpdateTime({TimeSpan::FromSeconds(3601), true});
    EXPECT_EQ(Of(view.saleDurationText), "1h 00m");
    // 3601 less 2 is 3599 seconds, so the text crosses from hours and minutes to minutes and
    // seconds.
    seconds(2);
    EXPECT_EQ(Of(view.saleDurationText), "59m 59s");

    // It stops at zero and stays there.
    view.UpdateTime({TimeSpan::FromSeconds(2), true});
    // Five ticks on two seconds would reach minus three if nothing stopped them at zero.
    seconds(5);
    EXPECT_EQ(Of(view.saleDurationText), "0m 00s");
    // The active flag stays true: running out does not end the sale as far as the view is
    // concerned.
    EXPECT_EQ(view._lastTimeData, (SaleTimeUpdateData{TimeSpan{}, true}));

    // A sale that is not running shows nothing, then as well.
    view.UpdateTime({TimeSpan::FromSeconds(30), false});
    // The ticks of these two seconds must not bring back a text for an inactive sale.
    seconds(2);
    EXPECT_EQ(Of(view.saleDurationText), "");

    // A destroyed view leaves no timer behind.
    const int pending = engine::TimerScheduler::PendingCount();
    engine::DestroyImmediate(view.gameObject());
    // Compared with the count before, since other timers may be pending too. The timer has to be
    // gone as soon as DestroyImmediate returns.
    EXPECT_EQ(engine::TimerScheduler::PendingCount(), pending - 1);
    // Runs past the time of the next ticks, when a timer left behind would reach the destroyed
    // view.
    seconds(2);
}

// The fixed sale view has no timer: it changes only when the shop refreshes it.
TEST_F(ShopProductTest, AFixedSaleViewWaitsForTheShop) {
    auto& view = MakeView<game::SaleFixedProductView>();
    // After three seconds a counting view would have gone down to 4 minutes 4 seconds; this one
    // must still show what it was given.
    view.UpdateTime({TimeSpan::FromSeconds(4 * 60 + 7), true});
    for (int i = 0; i < 3; ++i) Step(4, 0.25f);
    EXPECT_EQ(Of(view.saleDurationText), "04:07");
}

TEST_F(ShopProductTest, AMoneyTextFollowsTheAmountWithinSixtyFramesWhileTheViewLives) {
    // One machine A whose product sells for the price: the amount is 50 times the price.
    std::vector<game::MapManagerCachedMachine> machines;
    // The unit prices lead to the expected texts: 20 times 50 is 1000, and times the multiplier
    // 2.5 it gives 2,500; 40 gives 2000 and then 5,000.
    game::ResItem cheap, dear;
    cheap.resValues.push_back(game::ResRuntime(money, 20));
    dear.resValues.push_back(game::ResRuntime(money, 40));
    game::BuildingTransactorComponent unpaid;
    // Replaces the single machine in the shared list. The list holds the product's address, so
    // cheap and dear must outlive it.
    const auto sellOnly = [&](game::ResItem& product) {
        machines.clear();
        machines.emplace_back(game::MachineType::A, &product, nullptr, nullptr, &unpaid, nullptr, money);
    };
    sellOnly(cheap);
    // Returns the address of the list itself, so each call of sellOnly is seen at the next refresh
    // without touching the bus.
    bus.GetCachedMachines = [&machines] { return &machines; };

    game::RewardTextProduct reward;
    reward.headerText = "FREE CASH";
    reward.moneyResItem = money;
    reward.multiplier = 2.5f;
    auto& view = MakeView<game::RewardTextProductView>();
    reward.InitializeView(&bus, &view, "<sprite name=ads_outline> 1/1");
    // Four frames are one short of the first refresh, so the label is still empty; the next step
    // writes header, amount and price together.
    Step(4);
    EXPECT_EQ(Of(view.productRewardText), "") << "the first refresh waits 5 frames";
    Step(1);
    EXPECT_EQ(Of(view.productHeaderText), "FREE CASH");
    EXPECT_EQ(Of(view.productRewardText), "<sprite name=\"money\">2,500");
    EXPECT_EQ(Of(view.priceText), "<sprite name=ads_outline> 1/1");

    sellOnly(dear);  // 2000, times 2.5
    // Overwritten by hand to see whether a refresh writes the price text again along with the
    // amount.
    view.priceText->text = "changed";
    int frames = 0;
    // The limit of 61 ends the loop if the text never arrives, and then the check for at most 60
    // fails instead of the test hanging.
    while (Of(view.productRewardText) != "<sprite name=\"money\">5,000" && frames < 61) {
        Step(1);
        ++frames;
    }
    // Refreshes fall on frame numbers divisible by 60, so from any frame the next one is at most
    // 60 frames away.
    EXPECT_LE(frames, 60);
    // The counter moves on at the end of the frame that refreshed.
    EXPECT_EQ((engine::Time::frameCount() - 1) % 60, 0u);
    EXPECT_EQ(Of(view.priceText), "<sprite name=ads_outline> 1/1") << "each refresh writes the first price text";
    {
        // The shop is built at start and its money entries refresh all game long: a steady amount
        // takes no allocation.
        zx::test::HeapCounter counter;
        // 120 frames take in two refreshes, so the count covers the refresh work itself and not
        // only idle frames.
        Step(120);
        EXPECT_EQ(counter.Count(), 0u);
    }

    // Hidden with the screen it keeps refreshing; destroyed, it stops.
    view.gameObject().SetActive(false);
    sellOnly(cheap);
    // 60 frames hold one refresh, enough to bring the text back to 2,500 while the view is hidden.
    Step(60);
    EXPECT_EQ(Of(view.productRewardText), "<sprite name=\"money\">2,500");
    const std::size_t routines = engine::Routines::count();
    engine::DestroyImmediate(view.gameObject());
    // The routine must end with the view at once: no step runs between the destruction and this
    // count.
    EXPECT_EQ(engine::Routines::count(), routines - 1);
}

}  // namespace
}  // namespace shoptest

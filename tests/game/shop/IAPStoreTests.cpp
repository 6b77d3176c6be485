/*
 * Runs purchases against a local store and checks what reaches the save, the player and the rest
 * of the game. A buy request goes over the bus or straight to store(), the store answers on a
 * later Step, and receipt check, grant and save come before the order is confirmed. Pending()
 * counts orders not yet confirmed, and the ledger of granted transactions in the save stops a
 * redelivered order from paying out twice. Begin() gives a running game with a player, while tests
 * about badly timed orders call Load(), MakePlayer() and master->StartGame() in the order they
 * need.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "IAPFixture.h"
#include "engine/runtime/DateTime.h"
#include "game/host/GameTime.h"
#include "game/progression/BuffApplierComponent.h"
#include "game/progression/BuffContainer.h"

namespace shoptest {
namespace {

using Strings = std::vector<std::string>;

class IAPStoreTest : public IAPFixture {};

TEST_F(IAPStoreTest, ACompletedPurchaseIsGrantedSavedAndOnlyThenConfirmed) {
    Begin();
    EXPECT_EQ(purchases->GetIAPLocalizedPriceString("diamonds_100"), "$1.99");
    EXPECT_EQ(purchases->GetIAPCurrencyCode("diamonds_100"), "USD");
    EXPECT_EQ(iap->raised, Strings{"store ready"});
    iap->raised.clear();
    // With holdSaves set, a save request parks its callback in heldSaves instead of finishing,
    // which opens the gap between grant and confirmation for the checks below.
    iap->holdSaves = true;
    bus->OnIAP_Buy("diamonds_100");
    EXPECT_EQ(Diamonds(), 0) << "nothing before the store answers";
    Step(1);
    EXPECT_EQ(Diamonds(), 100);
    ASSERT_EQ(save.IAP().GrantedTransactions().size(), 1u);
    const std::string id = save.IAP().GrantedTransactions()[0];
    EXPECT_EQ(iap->raised, (Strings{"end sale diamonds_100", "attribution " + id, "analytics " + id}));
    ASSERT_EQ(probe->dialogs.size(), 1u);
    EXPECT_EQ(probe->dialogs[0].Title, "100 DIAMONDS");
    EXPECT_EQ(Pending(), 1u) << "not confirmed while the save is in flight";
    ASSERT_EQ(iap->heldSaves.size(), 1u);
    iap->heldSaves[0](true);
    EXPECT_EQ(Pending(), 0u);
    EXPECT_TRUE(save.IAP().PurchasedNonConsumables().empty()) << "a consumable leaves no record";
}

TEST_F(IAPStoreTest, ACancelledFailedOrUnknownPurchaseGrantsNothing) {
    Begin();
    engine::Debug::StartCapture();
    for (const char* product : {"pack_cancel", "pack_fail", "not_in_catalogue", "nonexistent"}) {
        SCOPED_TRACE(product);
        bus->OnIAP_Buy(product);
        Step(2);
        EXPECT_EQ(Packs(), 0);
        EXPECT_EQ(iap->saves, 0);
        EXPECT_EQ(Pending(), 0u);
        EXPECT_TRUE(save.IAP().GrantedTransactions().empty());
    }
    engine::Debug::StopCapture();
    // Nothing is paid for that the catalogue cannot give.
    EXPECT_EQ(store().log().Count("Purchase"), 2);
}

TEST_F(IAPStoreTest, AReceiptThatDoesNotCheckOutGrantsNothingAndIsNotLogged) {
    Begin();
    const engine::PurchaseOrder good = Order("diamonds_100");
    ASSERT_EQ(Diamonds(), 100);
    struct Case {
        const char* name;
        std::function<void(engine::PurchaseOrder&)> change;
    };
    const Case cases[] = {
        {"forged signature", [](engine::PurchaseOrder&) {}},
        {"another product in the cart", [](engine::PurchaseOrder& o) { o.cart[0].productId = "pack_epic"; }},
        {"another quantity in the cart", [](engine::PurchaseOrder& o) { o.cart[0].quantity = 5; }},
        {"another transaction", [](engine::PurchaseOrder& o) { o.transactionId = "LOCAL.999"; }},
        {"not JSON", [](engine::PurchaseOrder& o) { o.receipt = "SECRET-RECEIPT-TEXT"; }},
        {"another store", [](engine::PurchaseOrder& o) {
             o.receipt.replace(o.receipt.find("GooglePlay"), 10, "OtherStore");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::PurchaseOrder order;
        if (std::string(c.name) == "forged signature") {
            // For this one order the store signs with a key that differs from the one it verifies
            // with; putting the key back keeps later orders valid.
            store().signingKey = "forger";
            order = Order("pack_epic");
            store().signingKey = store().verificationKey;
        } else {
            order = good;
            // A fresh id for the changed copies, so the ledger does not answer first.
            order.transactionId = c.name == std::string("another transaction") ? good.transactionId : "LOCAL.77";
            // Receipt and order get the same new id before the case makes its change. The "another
            // transaction" case keeps the old id in the receipt, so its LOCAL.999 has nothing to
            // match. A receipt without the old id would make replace throw std::out_of_range, as
            // find then returns npos.
            if (c.name != std::string("another transaction")) order.receipt.replace(order.receipt.find(good.transactionId),
                                                                                    good.transactionId.size(), "LOCAL.77");
            c.change(order);
        }
        const std::size_t pending = Pending();
        const int saves = iap->saves;
        engine::Debug::StartCapture();
        store().purchaseCompleted(order);
        const auto lines = engine::Debug::StopCapture();
        EXPECT_EQ(Diamonds(), 100);
        EXPECT_EQ(Packs(), 0);
        EXPECT_EQ(iap->saves, saves);
        EXPECT_EQ(Pending(), pending) << "neither granted nor confirmed";
        bool logged = false;
        for (const auto& line : lines) {
            // One error line saying "rejected" is enough, while the checks below apply to each
            // captured line, so these pieces of the receipt may not show up at any log level.
            logged = logged || (line.type == engine::LogType::Error && line.text.find("rejected") != std::string::npos);
            EXPECT_EQ(line.text.find("SECRET"), std::string::npos) << line.text;
            EXPECT_EQ(line.text.find("signature\\\":"), std::string::npos) << line.text;
            EXPECT_EQ(line.text.find("orderId"), std::string::npos) << line.text;
        }
        EXPECT_TRUE(logged);
    }
}

TEST_F(IAPStoreTest, APackBoughtBeforeThePlayerExistsIsGrantedOnceAfterStartUp) {
    Load();
    // Two requests, one of them before the store is initialised, leave one order. With no player
    // yet it is deferred: nothing is granted, and it stays pending in the store.
    bus->OnIAP_Buy("pack_epic");
    store().Initialize();
    Step(2);
    store().Purchase("pack_epic");
    Step(1);
    EXPECT_EQ(Packs(), 0);
    EXPECT_EQ(purchases->DeferredOrders().size(), 1u);
    EXPECT_EQ(Pending(), 1u);
    // The player has to exist before StartGame, since the deferred order is granted during that
    // call, with no Step in between.
    MakePlayer();
    master->StartGame();
    EXPECT_EQ(Packs(), 1);
    EXPECT_EQ(Pending(), 0u);
    // The store delivering the same order once more (as at the next start) changes nothing.
    const engine::PurchaseOrder again = Order("pack_epic");
    // The total goes from 1 to 2 through the new order; its second delivery finds the id in the
    // ledger and adds neither a pack nor an entry.
    store().purchaseCompleted(again);
    EXPECT_EQ(Packs(), 2) << "a second order is a second pack, its repeat is not";
    EXPECT_EQ(save.IAP().GrantedTransactions().size(), 2u);
}

// The game starts without a player, so unlike in the test above there is no later start to pick
// the order up. It stays pending and ungranted until the store delivers it again.
TEST_F(IAPStoreTest, AnOrderThatCannotBeGrantedYetWaitsForItsRedelivery) {
    Load();
    master->StartGame();
    Step(1);
    const engine::PurchaseOrder order = Order("pack_epic");
    EXPECT_EQ(Packs(), 0) << "no player, no card holder";
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(Pending(), 1u);
    MakePlayer();
    store().purchaseCompleted(order);
    EXPECT_EQ(Packs(), 1);
    EXPECT_EQ(Pending(), 0u);
}

TEST_F(IAPStoreTest, QuantityTwoOpensThePackTwiceAndEndsTheSaleOnce) {
    Begin();
    iap->raised.clear();
    store().Purchase("pack_epic", 2);
    Step(1);
    EXPECT_EQ(Packs(), 2);
    EXPECT_EQ(Items(battery), 2);
    ASSERT_FALSE(iap->raised.empty());
    EXPECT_EQ(iap->raised[0], "end sale pack_epic");
    EXPECT_EQ(std::count(iap->raised.begin(), iap->raised.end(), "end sale pack_epic"), 1);
}

TEST_F(IAPStoreTest, ASecondTemporaryNoAdsPurchaseExtendsTheRunningGrant) {
    // The clock is set before GameTime::Reset, which drops cached readings, and both come before
    // Begin so that set-up already sees the fixed date.
    engine::DeviceClock::SetLocal(engine::DateTime(2030, 3, 1, 12, 0, 0));
    game::GameTime::Reset();
    Begin();
    // The clock runs with the frames; ends are whole seconds.
    const auto near = [](const game::DateTimeRaw& end, const engine::DateTime& expected) {
        return std::abs(end.ToDateTime().SecondsSince(expected)) <= 2.0;
    };
    bus->OnIAP_Buy("noads_day");
    Step(1);
    ASSERT_NE(NoAdsGrant(), nullptr);
    EXPECT_TRUE(near(NoAdsGrant()->EndDate(), engine::DateTime(2030, 3, 2, 12, 0, 0))) << NoAdsGrant()->EndDate().ToString();
    bus->OnIAP_Buy("noads_day");
    Step(1);
    // From noon on 1 March, the first day ends at noon on 2 March and the second at noon on 3
    // March. A restarted grant would end at noon on 2 March again.
    EXPECT_TRUE(near(NoAdsGrant()->EndDate(), engine::DateTime(2030, 3, 3, 12, 0, 0)))
        << "extended, not restarted: " << NoAdsGrant()->EndDate().ToString();
    EXPECT_EQ(iap->noAdsSpans.size(), 2u);
    EXPECT_TRUE(bus->GetIsIAPGrantActive(game::IAPGrantID::NoAds));
    EXPECT_FALSE(bus->GetIsIAPGrantEternalActive(game::IAPGrantID::NoAds));
}

TEST_F(IAPStoreTest, AGrantedTransactionIsConfirmedWithoutASecondGrant) {
    Begin();
    iap->saveSucceeds = false;
    const engine::PurchaseOrder order = Order("diamonds_100");
    EXPECT_EQ(Diamonds(), 100);
    EXPECT_EQ(Pending(), 1u) << "a failed save confirms nothing";
    iap->saveSucceeds = true;
    store().purchaseCompleted(order);
    EXPECT_EQ(Diamonds(), 100);
    EXPECT_EQ(Pending(), 0u);
}

TEST_F(IAPStoreTest, AFailedSaveIsConfirmedByTheNextSaveThatSucceeds) {
    Begin();
    iap->saveSucceeds = false;
    Order("diamonds_100");
    iap->saveSucceeds = true;
    // The save for this order covers the first order's grant as well, so its success confirms
    // both: 200 diamonds and nothing pending.
    Order("diamonds_100");
    EXPECT_EQ(Diamonds(), 200);
    EXPECT_EQ(Pending(), 0u);
}

TEST_F(IAPStoreTest, AFailedSaveIsTriedAgainUntilItSucceeds) {
    Begin();
    iap->saveSucceeds = false;
    Order("diamonds_100");
    const int saves = iap->saves;
    // Each run of frames is long enough for one more try and too short for two, as the wait grows
    // from one second to two. The counts are relative to the tries already made.
    Step(70);
    EXPECT_EQ(iap->saves, saves + 1) << "tried again after a second";
    EXPECT_EQ(Pending(), 1u);
    iap->saveSucceeds = true;
    Step(130);
    EXPECT_EQ(iap->saves, saves + 2) << "then after two more seconds";
    EXPECT_EQ(Pending(), 0u);
    Step(300);
    EXPECT_EQ(iap->saves, saves + 2) << "nothing left to save for";
    EXPECT_EQ(Diamonds(), 100);
}

TEST_F(IAPStoreTest, ABoughtBuffRunsForTheBoughtTime) {
    auto* container = Asset<game::BuffContainer>("speed drink");
    auto* grant = Asset<game::IAPGrant_ApplyBuff>("speed hour");
    grant->grantID = game::IAPGrantID::SpeedDrink;
    // The fourth field is hours, so this is one hour, seen below as 3600 seconds.
    grant->duration = {0, 0, 0, 1, 0, 0};
    grant->buffContainer = container;
    Product("speed_1hour", {grant});
    Load();
    std::vector<std::optional<float>> durations;
    bus->OnApplyBuff = [&durations](game::BuffApplierComponent*, game::BuffContainer*, std::optional<float> d) {
        durations.push_back(d);
    };
    engine::GameObject& go = activeScene().CreateGameObject("Player");
    auto& holder = go.AddComponent<game::EntityComponent>();
    holder.components.emplace_back(std::make_unique<game::PlayerComponent>());
    holder.components.emplace_back(std::make_unique<game::BuffApplierComponent>());
    game::Entity* e = holder.ToEntity();
    bus->OnInitializeEntity(e);
    probe->player = e->GetComponent<game::PlayerComponent>();
    master->StartGame();
    Step(1);
    store().Purchase("speed_1hour");
    Step(1);
    ASSERT_EQ(durations.size(), 1u);
    EXPECT_EQ(durations[0], std::optional<float>(3600.0f)) << "the hour bought, not the drink's own minute";
    EXPECT_TRUE(bus->GetIsIAPGrantActive(game::IAPGrantID::SpeedDrink));
}

TEST_F(IAPStoreTest, RestoresGiveTimedGrantsOnlyWhenTheirEntryIsMissingAndNeverItemsOrPacks) {
    Begin();
    // vip bundles an item, a pack and an endless no-ads grant, so one order shows which parts a
    // restore brings back.
    Order("vip");
    ASSERT_EQ(Diamonds(), 100);
    ASSERT_EQ(Packs(), 1);
    ASSERT_NE(NoAdsGrant(), nullptr);
    EXPECT_TRUE(bus->GetIsIAPGrantEternalActive(game::IAPGrantID::NoAds));
    const game::DateTimeRaw end = NoAdsGrant()->EndDate();
    iap->raised.clear();

    // The entry exists: nothing changes, and neither items nor packs come again.
    store().RestorePurchases();
    Step(1);
    EXPECT_EQ(NoAdsGrant()->EndDate(), end);
    EXPECT_TRUE(iap->raised.empty());
    EXPECT_EQ(Diamonds(), 100);
    EXPECT_EQ(Packs(), 1);

    // A lost entry and record (a reinstall): granted again with a new end, the record added.
    save.IAP().ClearGrantData();
    save.IAP().ClearPurchasedNonConsumables();
    store().RestorePurchases();
    Step(1);
    ASSERT_NE(NoAdsGrant(), nullptr);
    EXPECT_EQ(iap->raised, Strings{"noads forever"}) << "no sale ended, no report";
    EXPECT_TRUE(save.IAP().HasPurchasedNonConsumable("vip"));
    EXPECT_EQ(Diamonds(), 100);
    EXPECT_EQ(Packs(), 1);
    EXPECT_EQ(probe->dialogs.size(), 3u) << "a restore shows no dialog";
}

TEST_F(IAPStoreTest, ARestoreOfAnOrderStillPendingLeavesItToThePurchase) {
    Load();
    master->StartGame();
    Step(1);
    const engine::PurchaseOrder order = Order("vip");
    ASSERT_EQ(Pending(), 1u);
    // The order still waits for a player, so the restore has to keep off: a grant now and another
    // on delivery would raise "noads forever" twice.
    store().RestorePurchases();
    Step(1);
    EXPECT_EQ(NoAdsGrant(), nullptr);
    MakePlayer();
    store().purchaseCompleted(order);
    // The list is not cleared in this test, so the five entries are the ready notice, the end of
    // the sale, the no-ads grant and the two reports.
    EXPECT_EQ(iap->raised.size(), 5u) << "granted once: " << ::testing::PrintToString(iap->raised);
    EXPECT_EQ(std::count(iap->raised.begin(), iap->raised.end(), "noads forever"), 1);
}

}  // namespace
}  // namespace shoptest

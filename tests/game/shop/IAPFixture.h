/*
 * Builds a small product catalogue with matching store settings and loads the purchase system
 * against it. SetUp moves persistent data to a temporary folder and makes the grants and products,
 * but leaves the game unstarted; Load builds the systems, and Begin goes on to make the player,
 * start the game and step once. The products hand out diamonds, ad-free time and card packs, and
 * two of them end in a cancelled or failed purchase. Results are read from the save, the store's
 * pending orders and two separate probes.
 */
#pragma once
// The purchase system on the card collection's fixture, with the store stand-in on a data folder
// of its own. A probe owns the host's save command and the advertisement policy's switches and
// records what a purchase raises.
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CollectionFixture.h"
#include "engine/core/Debug.h"
#include "engine/io/PersistentData.h"
#include "engine/services/ServiceCore.h"
#include "engine/services/StoreService.h"
#include "game/shop/IAPGrants.h"
#include "game/shop/IAPItem.h"
#include "game/shop/IAPStoreSystem.h"
#include "game/shop/ShopUISystem.h"

namespace shoptest {

class IAPProbe : public game::AGameSystem {
public:
    // How the next saves end; a held save answers when the test says.
    bool saveSucceeds = true;
    // Takes precedence over saveSucceeds: while it is set, callbacks pile up in heldSaves in the
    // order of the requests, and the test passes the result itself. This lets a test look at the
    // state between a purchase and its save.
    bool holdSaves = false;
    std::vector<std::function<void(bool)>> heldSaves;
    int saves = 0;
    std::vector<std::string> raised;
    std::vector<game::TimeSpan> noAdsSpans;

    void SetupEvents() override {
        gameEvent->OnSaveGameNow = [this](std::function<void(bool)> done) {
            // Counts the request before the outcome is chosen, so held saves and saves without a
            // callback are included.
            ++saves;
            if (holdSaves) {
                heldSaves.push_back(std::move(done));
            } else if (done) {
                done(saveSucceeds);
            }
        };
        gameEvent->OnMax_DisableInterruptingAdsForever += [this] { raised.push_back("noads forever"); };
        // The spans are kept as values in a list of their own, so a test can check the length and
        // not just that the event came.
        gameEvent->OnMax_DisableInterruptingAdsTemporarily += [this](game::TimeSpan span) { noAdsSpans.push_back(span); };
        gameEvent->OnEndSaleByIAPItem += [this](game::IAPItem* item) { raised.push_back("end sale " + item->productId); };
        gameEvent->OnTenjin_Transaction += [this](const engine::PurchaseOrder& o) {
            raised.push_back("attribution " + o.transactionId);
        };
        gameEvent->OnByteBrew_TrackIAP += [this](const engine::PurchaseOrder& o) {
            raised.push_back("analytics " + o.transactionId);
        };
        gameEvent->CbIAP_StoreReady += [this] { raised.push_back("store ready"); };
    }
};

class IAPFixture : public CollectionFixture {
protected:
    void SetUp() override {
        CollectionFixture::SetUp();
        // The path in use is remembered first so that TearDown can restore it. The folder is
        // emptied and made current before the settings are loaded, so files from an earlier test
        // are gone by then.
        savedData = engine::PersistentData::path();
        std::filesystem::remove_all(data);
        engine::PersistentData::SetPath(data);
        std::string error;
        // If the settings do not load, the fatal assertion ends SetUp and the test body is
        // skipped, but TearDown still runs and restores the path.
        ASSERT_TRUE(engine::Services::LoadSettingsText(kSettings, &error)) << error;
        diamond = Item("diamond");
        items->resItems.push_back(diamond);
        pack = Asset<game::CollectionPack>("pack");
        // No random cards, so opening this pack has one fixed result: a single battery.
        pack->randomCollectionCount = 0;
        pack->resRewards = {{battery, 1}};
        catalogue = Asset<game::IAPItemList>("catalogue");

        auto* diamonds = Asset<game::IAPGrant_IncreaseResCollectorItems>("diamonds");
        diamonds->increments = {{diamond, 100}};
        diamonds->title = "100 DIAMONDS";
        Product("diamonds_100", {diamonds});
        auto* day = Asset<game::IAPGrant_NoAdsTemporary>("noads day");
        day->grantID = game::IAPGrantID::NoAds;
        day->duration = {0, 0, 1, 0, 0, 0};
        Product("noads_day", {day});
        auto* forever = Asset<game::IAPGrant_NoAdsForever>("noads forever");
        forever->grantID = game::IAPGrantID::NoAds;
        forever->duration = {100, 0, 0, 0, 0, 0};
        Product("noads_forever", {forever});
        auto* packGrant = Asset<game::IAPGrant_OpenCollectionPack>("pack grant");
        packGrant->collectionPack = pack;
        Product("pack_epic", {packGrant});
        // The grants are the same objects the single products use, so a test that changes one
        // changes it for both. This product carries three grants, which shows whether one order
        // applies its whole list.
        Product("vip", {forever, packGrant, diamonds});
        // These two carry a real grant although their purchases do not complete; a pack opened for
        // either of them would show up in Packs.
        Product("pack_cancel", {packGrant});
        Product("pack_fail", {packGrant});
        Card(1);
    }
    void TearDown() override {
        // The game is taken down first, while the temporary folder still exists and is still the
        // current path. Only then is the path restored and the folder removed.
        CollectionFixture::TearDown();
        engine::PersistentData::SetPath(savedData);
        std::filesystem::remove_all(data);
    }

    // Adds the item to the shared catalogue as well. The id has to match one in kSettings for the
    // store to know the product.
    game::IAPItem* Product(const std::string& id, std::vector<game::IAPGrant*> grants) {
        auto* item = Asset<game::IAPItem>(id);
        item->productId = id;
        item->grants = std::move(grants);
        catalogue->items.push_back(item);
        return item;
    }

    // The systems loaded from `save`; StartGame is the test's (the player may come first).
    void Load() {
        std::vector<std::unique_ptr<game::AGameSystem>> extra;
        extra.push_back(std::make_unique<IAPProbe>());
        extra.push_back(std::make_unique<game::ShopUISystem>());
        auto store = std::make_unique<game::IAPStoreSystem>();
        store->iapItemList = catalogue;
        extra.push_back(std::move(store));
        Start(std::move(extra));
        // The indices rest on the order of the systems: the fixture's own five come first, then
        // the probe at 5, the shop screen at 6 and the store at 7. The casts are unchecked, so a
        // system added or moved ahead of these needs new indices here.
        iap = static_cast<IAPProbe*>(master->systems[5].get());
        purchases = static_cast<game::IAPStoreSystem*>(master->systems[7].get());
    }
    void Begin() {
        Load();
        MakePlayer();
        master->StartGame();
        Step(1);
    }

    engine::StoreService& store() { return engine::Services::store(); }
    int Diamonds() { return Items(diamond); }
    std::size_t Pending() { return store().PendingOrders().size(); }
    // Counts in the card fixture's probe, not in iap; the two keep separate raised lists.
    int Packs() const {
        int n = 0;
        for (const auto& r : probe->raised) n += r == "pack" ? 1 : 0;
        return n;
    }
    // Finds the first grant with this id, which the one-day and the lasting product share. The
    // pointer leads into the save's list, so it should be fetched again after the list changes.
    const game::SaveData::IAPGrantData* NoAdsGrant() const {
        for (const auto& g : save.IAP().Grants())
            if (g.ID() == game::IAPGrantID::NoAds) return &g;
        return nullptr;
    }
    // A completed order of the product as the store would sign it.
    engine::PurchaseOrder Order(const std::string& productId) {
        engine::PurchaseOrder order;
        // The listener holds a reference to the local order, so it must be removed before
        // returning. If the purchase does not complete within the one step, the order comes back
        // default-constructed.
        const auto token = store().purchaseCompleted += [&order](const engine::PurchaseOrder& o) { order = o; };
        store().Purchase(productId);
        Step(1);
        store().purchaseCompleted -= token;
        return order;
    }

    // The last two ids get no item in SetUp, so the store can sell something the catalogue does
    // not list.
    static constexpr const char* kSettings = R"({
      "log": {"store": false},
      "store": {"verificationKey": "fixture-receipt-key", "products": [
        {"id": "diamonds_100", "priceString": "$1.99", "currency": "USD"},
        {"id": "noads_day", "priceString": "$0.99", "currency": "USD"},
        {"id": "noads_forever", "type": "nonConsumable", "priceString": "$4.99", "currency": "USD"},
        {"id": "pack_epic", "priceString": "$2.99", "currency": "USD"},
        {"id": "vip", "type": "nonConsumable", "priceString": "$9.99", "currency": "USD"},
        {"id": "pack_cancel", "outcome": "cancel"},
        {"id": "pack_fail", "outcome": "fail"},
        {"id": "speed_1hour"},
        {"id": "not_in_catalogue"}]}})";

    std::filesystem::path savedData;
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    std::filesystem::path data = std::filesystem::temp_directory_path() / ("zx-iap-" + std::to_string(::getpid()));
    game::ResItem* diamond = nullptr;
    game::CollectionPack* pack = nullptr;
    game::IAPItemList* catalogue = nullptr;
    IAPProbe* iap = nullptr;
    game::IAPStoreSystem* purchases = nullptr;
};

}  // namespace shoptest

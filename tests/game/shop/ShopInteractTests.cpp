/*
 * Follows a shop entry from the tap through the pop-up and its confirm button to the payment and
 * the reward. ShopInteractTest replaces the outer ends with recorders: opened pop-ups land in
 * popups, and an advertisement's reward callback waits in pendingAd until a test calls it. Entry
 * builds the entry, Tap opens its pop-up, and Confirm presses the button and hands back a flag
 * that turns true when the purchase completes. ShopRewardTest adds a player with a buff applier
 * and machine prices, and gives rewards directly.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "IAPFixture.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/DateTime.h"
#include "game/host/GameTime.h"
#include "game/machines/BuildingTransactorComponent.h"
#include "game/progression/BuffApplierComponent.h"
#include "game/progression/BuffContainer.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopProduct.h"
#include "game/shop/ShopProductInteract.h"
#include "game/shop/ShopProductPrice.h"
#include "game/shop/ShopPurchasePopupData.h"
#include "game/shop/ShopReward.h"
#include "game/world/maps/MapManagerCachedMachine.h"

namespace shoptest {
namespace {

// Puts a new K into the reference and returns it.
template <class K, class T>
K& Fill(game::SelectableReference<T>& reference) {
    // The reference is taken before the pointer is moved away; the object stays where it is on the
    // heap, so the result is good for as long as the reference holds that item.
    auto item = std::make_unique<K>();
    K& held = *item;
    reference.item = engine::Poly<T>(std::move(item));
    return held;
}

// Shop entries on the purchase fixture; the store answers "$1.99" for 100 diamonds. A rewarded
// advertisement rewards when the test says so.
class ShopInteractTest : public IAPFixture {
protected:
    // The base fixture comes first because it provides diamond and bus. The clock is fixed at
    // noon, so waits and daily counts do not depend on when the tests run.
    void SetUp() override {
        IAPFixture::SetUp();
        engine::DeviceClock::SetLocal(engine::DateTime(2026, 3, 1, 12, 0, 0, 0, engine::DateTime::Kind::Local));
        game::GameTime::Reset();
        diamond->spriteAssetName = "diamond";
        diamond->icon = Asset<engine::Sprite>("diamond icon");
        Begin();
        // Keeps the reward callback instead of calling it, so a test can look at the state between
        // the start of the advertisement and its reward.
        bus->OnMax_ShowRewardedAds = [this](std::function<void()> reward) { pendingAd = std::move(reward); };
        bus->OnOpenShopPurchasePopup = [this](const game::ShopPurchasePopupData& data, game::ShopItem* entry) {
            popups.push_back(data);
            popupEntries.push_back(entry);
        };
    }

    // An entry opening the pop-up, paid by `price`, giving `reward` diamonds (none for 0).
    game::ShopItem* Entry(const std::string& id, std::unique_ptr<game::AShopProductPrice> price, int reward) {
        auto* entry = Asset<game::ShopItem>(id);
        entry->uniqueId = id;
        // price may be null, which makes an entry without a price. A reward of 0 leaves shopReward
        // empty, which is not the same as a reward of zero diamonds.
        entry->shopProductPrice.item = engine::Poly<game::AShopProductPrice>(std::move(price));
        Fill<game::OpenShopPurchasePopup>(entry->productInteract).title = "TITLE " + id;
        if (reward > 0) {
            auto gift = std::make_unique<game::Reward_ResItem>();
            gift->resItem = {diamond, reward};
            entry->shopReward.item = engine::Poly<game::AShopReward>(std::move(gift));
        }
        return entry;
    }
    // Taps the entry and returns the pop-up it opened.
    const game::ShopPurchasePopupData& Tap(game::ShopItem* entry) {
        // The result refers into popups, and the next Tap may move the vector's elements, so read
        // what you need from it before tapping again.
        entry->ProductInteract().item->SetInteract(bus, entry);
        EXPECT_FALSE(popups.empty());
        return popups.back();
    }
    // Presses the confirm button of the last pop-up; true once its completion has run.
    std::shared_ptr<bool> Confirm() {
        // The flag is shared with the completion callback because that may run long after Confirm
        // has returned, once an advertisement rewards or the store answers.
        auto done = std::make_shared<bool>(false);
        popups.back().confirmAction([done] { *done = true; });
        return done;
    }
    void Advance(double seconds) {
        engine::DeviceClock::Advance(seconds);
        game::GameTime::Reset();
    }

    game::IAPItem* ItemOf(const std::string& productId) {
        game::IAPItem* item = nullptr;
        catalogue->TryGet(productId, item);
        return item;
    }

    std::function<void()> pendingAd;
    std::vector<game::ShopPurchasePopupData> popups;
    std::vector<game::ShopItem*> popupEntries;
};

TEST_F(ShopInteractTest, APopupFillsItsFieldsFromTheInteractionAndTheEntry) {
    auto price = std::make_unique<game::IAPPrice>();
    price->iapData = ItemOf("diamonds_100");
    game::ShopItem* entry = Entry("diamonds", std::move(price), 0);
    auto& interact = static_cast<game::OpenShopPurchasePopup&>(*entry->productInteract.item);
    interact.bgSprite = Asset<engine::Sprite>("bg");
    interact.bgColor = {0.2f, 0.4f, 0.6f, 1};
    interact.showInfoGroup = true;
    interact.infoTitle = "INFO";
    interact.infoDesc = "about";
    const game::ShopPurchasePopupData& data = Tap(entry);
    EXPECT_EQ(popupEntries.back(), entry);
    EXPECT_EQ(data.bgSprite, interact.bgSprite);
    EXPECT_EQ(data.bgColor.b, 0.6f);
    EXPECT_FALSE(data.showTitleSprite);
    EXPECT_EQ(data.title, "TITLE diamonds");
    EXPECT_TRUE(data.showInfoGroup);
    EXPECT_EQ(data.infoTitle, "INFO");
    EXPECT_EQ(data.infoDesc, "about");
    EXPECT_EQ(data.contentKey, "diamonds");
    EXPECT_EQ(data.confirmButtonText, "$1.99");
    EXPECT_TRUE(data.canBuy);
    EXPECT_FALSE(data.enableTime.has_value());
    EXPECT_EQ(data.originalPriceText, "");
    EXPECT_FALSE(data.discountPercent.has_value());

    // Set after the first tap and still picked up by the next one: the data is filled anew from
    // the interaction at each tap.
    interact.titleSprite = Asset<engine::Sprite>("title");
    EXPECT_TRUE(Tap(entry).showTitleSprite);
}

TEST_F(ShopInteractTest, ASaleEntrysPopupShowsTheRegularPriceAndTheDiscount) {
    auto price = std::make_unique<game::IAPPrice>();
    // 1 - 0.99 / 1.99 is about 0.5025, which the pop-up shows as 50 percent.
    price->iapData = ItemOf("noads_day");  // $0.99
    game::ShopItem* entry = Entry("sale", std::move(price), 0);
    auto& product = Fill<game::SaleTextProduct>(entry->shopProduct);
    product.originalIAPItem = ItemOf("diamonds_100");  // $1.99
    const game::ShopPurchasePopupData& data = Tap(entry);
    EXPECT_EQ(data.originalPriceText, "$1.99");
    EXPECT_EQ(data.discountPercent, std::optional<int>(50));

    // A regular product the store has no text for yet: empty text, and a discount of 0.
    product.originalIAPItem = ItemOf("speed_1hour");
    // A sale without a known regular price still has a discount value, 0, while an entry that is
    // no sale has none at all.
    EXPECT_EQ(Tap(entry).originalPriceText, "");
    EXPECT_EQ(popups.back().discountPercent, std::optional<int>(0));
}

TEST_F(ShopInteractTest, AnAdvertisementEntryOnceADayCountsDownNothingOnceWatched) {
    auto price = std::make_unique<game::AdRewardPrice>();
    // The button text shows the watches left over the day's total: 1/1 before the advertisement
    // and 0/1 after it.
    price->maxAdCount = 1;
    game::ShopItem* entry = Entry("daily", std::move(price), 5);
    const game::ShopPurchasePopupData& fresh = Tap(entry);
    EXPECT_EQ(fresh.confirmButtonText, "<sprite name=ads_outline> 1/1");
    EXPECT_TRUE(fresh.canBuy);
    // A new counter's last watch is a day back, so the button is usable at once.
    ASSERT_TRUE(fresh.enableTime.has_value());
    EXPECT_LE(fresh.enableTime->ToDateTime(), game::GameTime::Now());

    const auto done = Confirm();
    EXPECT_FALSE(*done) << "not before the advertisement rewards";
    EXPECT_EQ(Diamonds(), 0);
    // Has to stop the test if no callback arrived, because calling an empty std::function throws.
    ASSERT_TRUE(pendingAd);
    pendingAd();
    EXPECT_TRUE(*done);
    EXPECT_EQ(Diamonds(), 5);
    ASSERT_EQ(probe->dialogs.size(), 1u);
    EXPECT_EQ(probe->dialogs[0].Title, "You got a reward!");
    EXPECT_EQ(probe->dialogs[0].Icon, diamond->icon);
    EXPECT_EQ(probe->dialogs[0].Count, 5);

    const game::ShopPurchasePopupData& watched = Tap(entry);
    EXPECT_EQ(watched.confirmButtonText, "<sprite name=ads_outline> 0/1");
    EXPECT_FALSE(watched.canBuy);
    EXPECT_FALSE(watched.enableTime.has_value()) << "no countdown once the day's watches are used";
}

TEST_F(ShopInteractTest, AnAdvertisementEntryWithAWaitEnablesItsButtonAtTheNextWatch) {
    auto price = std::make_unique<game::AdRewardPrice>();
    price->maxAdCount = 3;
    // The fourth field is hours: the enable time checked below is one hour after the watch.
    price->delayTime = {0, 0, 0, 1, 0, 0};
    game::ShopItem* entry = Entry("hourly", std::move(price), 0);
    Tap(entry);
    Confirm();
    pendingAd();
    const engine::DateTime watchedAt = game::GameTime::Now();
    Advance(1800);
    const game::ShopPurchasePopupData& waiting = Tap(entry);
    EXPECT_EQ(waiting.confirmButtonText, "<sprite name=ads_outline> 2/3");
    EXPECT_FALSE(waiting.canBuy);
    ASSERT_TRUE(waiting.enableTime.has_value());
    // The expected time goes through DateTimeRaw as well, so both sides have had the same
    // conversion before they are compared.
    EXPECT_EQ(waiting.enableTime->ToDateTime(), game::DateTimeRaw(watchedAt.AddTicks(engine::DateTime::TicksPerHour)).ToDateTime());
    Advance(1800);
    // Exactly 1800 + 1800 = 3600 s after the watch, so the button is usable at the enable time
    // itself and not just after it.
    EXPECT_TRUE(Tap(entry).canBuy);
    EXPECT_TRUE(probe->dialogs.empty()) << "an entry without a reward shows no dialog";
}

TEST_F(ShopInteractTest, AStoreEntryRewardsOnlyAfterTheConfirmedGrantAndACancelLeavesItBuyable) {
    auto price = std::make_unique<game::IAPPrice>();
    price->iapData = ItemOf("pack_cancel");
    // Taken before Entry takes ownership of the price, so the test can change the product of the
    // same entry later.
    auto* iapPrice = price.get();
    game::ShopItem* entry = Entry("store", std::move(price), 7);
    Tap(entry);
    auto done = Confirm();
    Step(12);
    EXPECT_FALSE(*done);
    EXPECT_EQ(Diamonds(), 0) << "a cancelled purchase gives no reward";
    EXPECT_TRUE(probe->dialogs.empty());

    iapPrice->iapData = ItemOf("diamonds_100");
    const game::ShopPurchasePopupData& again = Tap(entry);
    EXPECT_TRUE(again.canBuy);
    // Holds back the confirmation that the purchase was saved. The catalogue's 100 diamonds are
    // there already, but the entry's reward and the completion wait until the held callback is
    // called with true.
    iap->holdSaves = true;
    done = Confirm();
    Step(12);
    EXPECT_EQ(Diamonds(), 100) << "the catalogue grant";
    EXPECT_FALSE(*done) << "granted but not yet confirmed";
    ASSERT_EQ(iap->heldSaves.size(), 1u);
    iap->heldSaves[0](true);
    Step(2);
    EXPECT_TRUE(*done);
    // 100 from the catalogue plus 7 from the entry. The cancelled attempt before it added nothing
    // and did not block this one.
    EXPECT_EQ(Diamonds(), 107) << "the entry's reward after the confirmed grant";
    ASSERT_EQ(probe->dialogs.size(), 2u) << "the grant's dialog, then the reward's";
    EXPECT_EQ(probe->dialogs[1].Count, 7);
}

TEST_F(ShopInteractTest, AnItemEntryTheReaderCannotAffordTakesAndGivesNothing) {
    auto price = std::make_unique<game::ResItemPrice>();
    price->priceCount = {diamond, 2500};
    game::ShopItem* entry = Entry("items", std::move(price), 0);
    // Put in by hand because Entry gives diamonds: with batteries as the reward, a wrong payment
    // and a wrong reward show up in separate counts.
    auto reward = std::make_unique<game::Reward_ResItem>();
    reward->resItem = {battery, 10};
    entry->shopReward.item = engine::Poly<game::AShopReward>(std::move(reward));
    Give(diamond, 2000);
    const game::ShopPurchasePopupData& data = Tap(entry);
    EXPECT_EQ(data.confirmButtonText, "<sprite name=\"diamond\">2,500");
    EXPECT_FALSE(data.canBuy);
    // canBuy only describes the button, so the confirm action has to check the balance itself:
    // with 2,000 of 2,500 diamonds nothing is taken and the completion does not run.
    const auto done = Confirm();  // pressed anyway
    EXPECT_FALSE(*done);
    EXPECT_EQ(Diamonds(), 2000);
    EXPECT_EQ(Items(battery), 0);
    EXPECT_TRUE(probe->dialogs.empty());
}

TEST_F(ShopInteractTest, AStoreInteractionBuysAtOnceAndACustomPopupDoesNothing) {
    game::IAPInteract buy;
    EXPECT_EQ(buy.ProductId(), "");
    buy.iapData = ItemOf("diamonds_100");
    EXPECT_EQ(buy.ProductId(), "diamonds_100");
    // The entry may be null here, since this interaction buys its own product and opens no pop-up.
    buy.SetInteract(bus, nullptr);
    Step(2);
    EXPECT_EQ(Diamonds(), 100);

    // Accepts the tap and does nothing: no pop-up opens, and the 3 diamonds of the entry are not
    // given.
    game::OpenCustomPurchasePopup custom;
    custom.SetInteract(bus, Entry("custom", nullptr, 3));
    Step(2);
    EXPECT_TRUE(popups.empty());
    EXPECT_EQ(Diamonds(), 100);

    // An entry without a price opens a pop-up that cannot buy.
    game::ShopItem* free = Entry("free", nullptr, 3);
    const game::ShopPurchasePopupData& data = Tap(free);
    EXPECT_FALSE(data.canBuy);
    EXPECT_EQ(data.confirmButtonText, "");
    // No price does not mean free of charge: confirming neither completes nor gives the 3
    // diamonds.
    EXPECT_FALSE(*Confirm());
    EXPECT_EQ(Diamonds(), 100);
}

class ShopRewardTest : public ShopInteractTest {
protected:
    // Makes the player one whose entity carries a buff applier.
    game::BuffApplierComponent* PlayerWithBuffApplier() {
        // The components go into the holder before ToEntity, and the entity is initialised before
        // its player component becomes the current player. Rewards given after this call find the
        // buff applier through that player.
        engine::GameObject& go = activeScene().CreateGameObject("Buffed player");
        auto& holder = go.AddComponent<game::EntityComponent>();
        holder.components.emplace_back(std::make_unique<game::PlayerComponent>());
        holder.components.emplace_back(std::make_unique<game::BuffApplierComponent>());
        game::Entity* e = holder.ToEntity();
        bus->OnInitializeEntity(e);
        probe->player = e->GetComponent<game::PlayerComponent>();
        return e->GetComponent<game::BuffApplierComponent>();
    }
    // A map whose only machine's product sells for `price`: a rewarded-money amount of 50 x price.
    void MoneyAmountFromPrice(int price) {
        // May be called again within a test: the machine list is emptied first, so one price
        // counts at a time. The query returns the address of a member, which stays good until the
        // fixture goes away.
        game::ResItem& product = products.emplace_back();
        product.resValues = {game::ResRuntime(money, price)};
        machines.clear();
        machines.emplace_back(game::MachineType::A, &product, nullptr, nullptr, &unpaid, nullptr, money);
        bus->GetCachedMachines = [this] { return &machines; };
    }

    std::vector<game::MapManagerCachedMachine> machines;
    // A deque, because machines keep pointers to these products and a deque does not move its
    // elements when one is added at the end.
    std::deque<game::ResItem> products;
    game::BuildingTransactorComponent unpaid;
};

TEST_F(ShopRewardTest, AMoneyRewardFollowsTheProgressCutTowardZero) {
    game::Reward_CalculatedMoney reward;
    reward.moneyResItem = money;
    money->icon = Asset<engine::Sprite>("money icon");
    // The base amount is 50 x price: 2.5 x 1000 = 2500, and 0.51 x 350, about 178.5, is cut to
    // 178. Products outside the range of int stop at its ends and do not wrap round. The smallest
    // int is written as a subtraction because 2147483648 does not fit an int literal.
    struct Case {
        float multiplier;
        int price;
        int expected;
    } cases[] = {{2.5f, 20, 2500}, {0.51f, 7, 178}, {0.5f, 7, 175}, {1e9f, 20, 2147483647}, {-1e9f, 20, -2147483647 - 1}};
    for (const Case& c : cases) {
        reward.multiplier = c.multiplier;
        MoneyAmountFromPrice(c.price);
        EXPECT_EQ(reward.GetCalculatedMoneyCount(bus), c.expected) << c.multiplier << " x " << 50 * c.price;
    }
    // The loop ended with -1e9, so multiplier and price are set again before the reward is really
    // given.
    reward.multiplier = 2.5f;
    MoneyAmountFromPrice(20);
    reward.GiveReward(bus, nullptr);
    EXPECT_EQ(Items(money), 2500);
    ASSERT_EQ(probe->dialogs.size(), 1u);
    EXPECT_EQ(probe->dialogs[0].Count, 2500);
    EXPECT_EQ(probe->dialogs[0].Icon, money->icon);
}

TEST_F(ShopRewardTest, ABuffRewardNeedsTheBuffApplierButShowsItsDialogEither) {
    auto* buff = Asset<game::BuffContainer>("speed");
    buff->icon = Asset<engine::Sprite>("speed icon");
    std::vector<std::pair<game::BuffApplierComponent*, game::BuffContainer*>> applied;
    // Records what the reward asks for instead of applying it. The empty duration means that the
    // reward sets none of its own.
    bus->OnApplyBuff = [&applied](game::BuffApplierComponent* a, game::BuffContainer* b, std::optional<float> d) {
        EXPECT_FALSE(d.has_value());
        applied.emplace_back(a, b);
    };
    game::Reward_ApplyBuff reward;
    reward.buffContainer = buff;
    reward.receiveMessage = "SPEED!";
    reward.GiveReward(bus, nullptr);
    EXPECT_TRUE(applied.empty());
    ASSERT_EQ(probe->dialogs.size(), 1u);
    EXPECT_EQ(probe->dialogs[0].Title, "SPEED!");
    EXPECT_EQ(probe->dialogs[0].Icon, buff->icon);
    EXPECT_EQ(probe->dialogs[0].Count, 1);

    // The first call had no buff applier to work with and still showed its dialog. The same reward
    // now reaches one, so the applier is looked up when the reward is given and not kept from
    // earlier.
    game::BuffApplierComponent* applier = PlayerWithBuffApplier();
    reward.GiveReward(bus, nullptr);
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].first, applier);
    EXPECT_EQ(applied[0].second, buff);
}

TEST_F(ShopRewardTest, ListPackAndSilentRewards) {
    game::Reward_ResItems list;
    // Diamonds appear twice on purpose: both amounts are added, 30 + 2 = 32, while the dialog
    // shows the 30 of the first entry and no sum.
    list.increments = {{diamond, 30}, {battery, 4}, {diamond, 2}};
    list.GiveReward(bus, nullptr);
    EXPECT_EQ(Diamonds(), 32);
    EXPECT_EQ(Items(battery), 4);
    ASSERT_EQ(probe->dialogs.size(), 1u);
    EXPECT_EQ(probe->dialogs[0].Icon, diamond->icon);
    EXPECT_EQ(probe->dialogs[0].Count, 30) << "the first entry only";

    game::Reward_CollectionPack packReward;
    packReward.collectionPack = pack;
    pack->packBody = Asset<engine::Sprite>("pack body");
    // Switches off the dialog alone; the pack is still handed over.
    packReward.isShowYouGetUI = false;
    packReward.GiveReward(bus, nullptr);
    EXPECT_EQ(Packs(), 1);
    EXPECT_EQ(probe->dialogs.size(), 1u) << "switched off";
    packReward.isShowYouGetUI = true;
    packReward.GiveReward(bus, nullptr);
    EXPECT_EQ(Packs(), 2);
    ASSERT_EQ(probe->dialogs.size(), 2u);
    EXPECT_EQ(probe->dialogs[1].Icon, pack->packBody);
    EXPECT_EQ(probe->dialogs[1].Count, 1);

    // An empty list gives nothing but still opens a dialog with a count of 0, so reading its first
    // entry has to allow for there being none. The dialogs are not cleared in between, so this is
    // the third.
    game::Reward_ResItems empty;
    empty.GiveReward(bus, nullptr);
    ASSERT_EQ(probe->dialogs.size(), 3u);
    EXPECT_EQ(probe->dialogs[2].Count, 0);
}

}  // namespace
}  // namespace shoptest

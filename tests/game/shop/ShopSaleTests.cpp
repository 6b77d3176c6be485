/*
 * Runs the timed-sale system inside a started game and compares the outcome in the save's sale
 * records, the badge events and the preview pop-up, then tests the trigger conditions on their own
 * with a bare save and event bus. A SaleTest case creates its shop entries and saved state first,
 * calls Begin to wire the systems and start the game, and then raises events on the bus while Wait
 * runs frames and At moves the clock. Sales start with a delay and the preview opens and closes
 * over several frames, so most results are read after a Wait. SaleConditionTest needs no frames:
 * it passes the time to the conditions as an argument.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "IAPFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/host/GameTime.h"
#include "game/shop/SaleTriggerConditions.h"
#include "game/shop/ShopConditions.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopProduct.h"
#include "game/shop/ShopProductPrice.h"
#include "game/shop/ShopSalePreviewComponent.h"
#include "game/shop/ShopSalePreviewSystem.h"
#include "game/ui/LeftSideBadge.h"

namespace shoptest {
namespace {

using Trigger = game::SaleTriggerConditions::SaleTriggerID;
using Conditions = game::SaleTriggerConditions;
using game::ShopItem;

// What the sale system raises towards the badge column and the shop.
class SaleProbe : public game::AGameSystem {
public:
    // One spawn request copied by value, so a test can compare it later and run onClick as if the
    // badge had been pressed.
    struct Badge {
        std::string id;
        int order;
        engine::DateTime end;
        std::function<void()> onClick;
    };
    // Grows with each spawn and keeps its entries when a badge is removed, so its size counts
    // spawns, not badges on screen.
    std::vector<Badge> badges;
    // Moves, removals and shop openings share one list in the order they came, so a single
    // comparison also shows that nothing else was raised.
    std::vector<std::string> raised;

    void SetupEvents() override {
        gameEvent->OnSpawnSaleBadge = [this](const game::LeftSideBadge::Parameters& p, int order, engine::DateTime end) {
            badges.push_back({p.ID, order, end, p.OnClick});
        };
        // The new end time is dropped; a test learns that a move was asked for, not the time it
        // was moved to.
        gameEvent->OnUpdateSaleBadgeEndTime = [this](const std::string& id, engine::DateTime) {
            raised.push_back("moved " + id);
        };
        gameEvent->OnRemoveSaleBadge = [this](const std::string& id) { raised.push_back("removed " + id); };
        gameEvent->OnOpenShopToProduct = [this](ShopItem* item) { raised.push_back("shop at " + item->uniqueId); };
    }
};

// Fixture for the sale system in a running game. The entries are assets, the save is the game's
// own, and the UI pieces stay reachable through plain pointers.
class SaleTest : public IAPFixture {
protected:
    void SetUp() override {
        IAPFixture::SetUp();
        // The tests of the once-a-day rule count from this moment. The clock has to be set before
        // GameTime is reset, because the reset is what makes the game read the new time.
        SetClock(engine::DateTime(2026, 5, 4, 10, 0, 0));
        game::GameTime::Reset();
        // Sales are refused while this flag is missing, so it is set for all the tests here; the
        // one about the missing flag replaces the whole tutorial data.
        save.Tutorial().AddTutorial(game::SaveData::OneTimeTutorialFixedID::HasShownShopUIOnce);
        // The no-ads pack condition refuses at 1 and accepts at 2, as
        // KindsValidateAsTheirTriggersNeed shows.
        save.Player().set_LoginCountByDay(2);
    }

    // Makes a shop entry whose id is also the key of its sale record and badge. The price shown is
    // that of productId, while the original price comes from the fixed product below, whatever the
    // entry sells.
    ShopItem* Entry(const std::string& id, const std::string& productId,
                    game::ShopCategory category = game::ShopCategory::NoAds) {
        auto* item = Asset<ShopItem>(id);
        item->uniqueId = id;
        item->displayName = "Entry " + id;
        item->category = category;
        auto product = std::make_unique<game::SaleFixedProduct>();
        // A sale's end is its start plus this: a sale started at 10:00 ends at 10:30.
        product->saleDurationInMinutes = 30;
        product->originalIAPItem = ItemOf("noads_forever");
        // The product is moved away here, so its fields must be filled in before this line; the
        // local pointer is null afterwards. The same holds for the price below.
        item->shopProduct.item = engine::Poly<game::AShopProduct>(std::move(product));
        auto price = std::make_unique<game::IAPPrice>();
        price->iapData = ItemOf(productId);
        item->shopProductPrice.item = engine::Poly<game::AShopProductPrice>(std::move(price));
        return item;
    }
    // Stays null unless TryGet fills it in, so a mistyped product id shows up as an entry without
    // store data.
    game::IAPItem* ItemOf(const std::string& productId) {
        game::IAPItem* item = nullptr;
        catalogue->TryGet(productId, item);
        return item;
    }
    engine::Text& Label(const std::string& name) {
        return activeScene().CreateGameObject(name).AddComponent<engine::Text>();
    }

    // The sale record with its pop-up, on an entity set up before the game starts.
    void Begin(std::vector<game::ShopSalePreviewComponent::SaleItems> lists) {
        // The order of these pushes is fixed by the indexes used after Start. Five systems come
        // before the extra ones, so extra[0], extra[3] and extra[4] end up at 5, 8 and 9. The
        // casts are unchecked: adding a system in front without shifting the indexes would give
        // pointers of the wrong type.
        std::vector<std::unique_ptr<game::AGameSystem>> extra;
        extra.push_back(std::make_unique<IAPProbe>());
        extra.push_back(std::make_unique<game::ShopUISystem>());
        auto storeSystem = std::make_unique<game::IAPStoreSystem>();
        // The same catalogue that ItemOf searches, so the entries' prices point to the items the
        // store system works with.
        storeSystem->iapItemList = catalogue;
        extra.push_back(std::move(storeSystem));
        extra.push_back(std::make_unique<SaleProbe>());
        extra.push_back(std::make_unique<game::ShopSalePreviewSystem>());
        Start(std::move(extra));
        iap = static_cast<IAPProbe*>(master->systems[5].get());
        sales = static_cast<SaleProbe*>(master->systems[8].get());
        system = static_cast<game::ShopSalePreviewSystem*>(master->systems[9].get());

        auto record = std::make_unique<game::ShopSalePreviewComponent>();
        record->saleItemsList = std::move(lists);
        engine::GameObject& popup = activeScene().CreateGameObject("SalePopup");
        // The pointers to the scene's components are kept in the fixture as well as in the record,
        // because the record itself is moved into the holder below and can't be reached through
        // its local name after that.
        canvas = &popup.AddComponent<engine::Canvas>();
        record->canvas.reset(canvas);
        record->canvasGroup.reset(&popup.AddComponent<engine::CanvasGroup>());
        record->popupRectTransform.reset(&popup.AddComponent<engine::RectTransform>());
        title = &Label("Title");
        discount = &Label("Discount");
        original = &Label("Original");
        price = &Label("Price");
        record->itemTitleText.reset(title);
        record->itemDiscountPercentText.reset(discount);
        record->itemOriginalPriceText.reset(original);
        record->itemPriceText.reset(price);
        buy = &activeScene().CreateGameObject("Buy").AddComponent<engine::Button>();
        record->itemBuyButton.reset(buy);
        close = &activeScene().CreateGameObject("Close").AddComponent<engine::Button>();
        record->closeButtons.emplace_back(close);
        engine::GameObject& go = activeScene().CreateGameObject("Sales");
        auto& holder = go.AddComponent<game::EntityComponent>();
        holder.components.emplace_back(std::move(record));
        // The entity is handed over before the game starts, so the start already sees the sale
        // lists. Sales found running in the save at this point get their badges back, which is why
        // the restart test fills the save before calling Begin.
        bus->OnInitializeEntity(holder.ToEntity());
        MakePlayer();
        master->StartGame();
        Step(1);
    }
    // Frames of 0.1 s; the game clock is read afresh in each.
    void Wait(float seconds) {
        // Adding a half before the cut rounds to the nearest frame: 0.3 s gives 3.5 and so 3
        // frames. Without it a float product just under a whole number would lose a frame.
        for (int i = 0; i < static_cast<int>(seconds * 10.0f + 0.5f); ++i) {
            game::GameTime::Reset();
            Step(1, 0.1f);
        }
    }
    // Jumps the clock without running a frame, so timers that count frames do not move until the
    // next Wait.
    void At(const engine::DateTime& local) {
        SetClock(local);
        game::GameTime::Reset();
    }
    // Finds a record whether or not its sale still runs, and gives null if there is none. Look it
    // up again after a step that may add or remove records instead of keeping the pointer.
    const game::SaveData::ShopSaleData* Sale(const std::string& id) const {
        for (const auto& s : save.Shop().ShopSaleDatas())
            if (s.ID() == id) return &s;
        return nullptr;
    }
    // A record outlives its sale, so finding one is not enough: its end must lie strictly after
    // the device clock. A sale ending at this very moment counts as over, which is the state
    // OnEndSale leaves.
    bool Running(const std::string& id) const {
        const auto* s = Sale(id);
        return s && s->EndDate().ToDateTime() > engine::DeviceClock::Now();
    }
    // Where the list stands in Begin's argument matters too: its badge order is 100 plus its
    // index.
    static game::ShopSalePreviewComponent::SaleItems List(Trigger trigger, std::vector<ShopItem*> items) {
        game::ShopSalePreviewComponent::SaleItems list;
        list.triggerID = trigger;
        list.items = std::move(items);
        return list;
    }

    // None of these own anything, and all are null until Begin has run.
    SaleProbe* sales = nullptr;
    game::ShopSalePreviewSystem* system = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::Text* title = nullptr;
    engine::Text* discount = nullptr;
    engine::Text* original = nullptr;
    engine::Text* price = nullptr;
    engine::Button* buy = nullptr;
    engine::Button* close = nullptr;
};

TEST_F(SaleTest, ATriggerStartsOneSaleASecondLaterAndNoneWithinFiveMinutesOfTheLast) {
    ShopItem* a = Entry("vip_a", "noads_day");
    ShopItem* b = Entry("vip_b", "noads_day");
    ShopItem* d = Entry("diamonds_sale", "diamonds_100");
    Begin({List(Trigger::VIPPack, {a, b}), List(Trigger::Diamond100, {d})});

    // The event does not start the sale at once. Nine frames bring 0.9 s, still short of the
    // second; three more bring 1.2 s.
    bus->OnStartSaleByTriggerID(Trigger::VIPPack);
    Wait(0.9f);
    EXPECT_TRUE(save.Shop().ShopSaleDatas().empty()) << "the start waits a second";
    Wait(0.3f);
    ASSERT_EQ(save.Shop().ShopSaleDatas().size(), 1u) << "one entry of the list, not both";
    // Either entry may have been picked, so the test takes the id from the record instead of
    // naming vip_a or vip_b.
    const auto& sale = save.Shop().ShopSaleDatas()[0];
    ASSERT_TRUE(system->lastAnySaleStartTime.has_value());
    const engine::DateTime started = *system->lastAnySaleStartTime;
    // The expected end goes through DateTimeRaw and back, as the stored one does, so both sides
    // carry the same precision.
    EXPECT_EQ(sale.EndDate().ToDateTime(), engine::DateTime(game::DateTimeRaw(started.AddMinutes(30)).ToDateTime()));
    ASSERT_EQ(sales->badges.size(), 1u);
    EXPECT_EQ(sales->badges[0].id, sale.ID());
    // The first list has index 0, hence 100.
    EXPECT_EQ(sales->badges[0].order, 100);
    EXPECT_NE(std::find(probe->raised.begin(), probe->raised.end(), "button 2"), probe->raised.end())
        << "the shop button is shown";
    Wait(0.3f);
    EXPECT_TRUE(canvas->enabled()) << "the preview opens";

    // The wait applies across triggers: the sale started for VIPPack holds back one for
    // Diamond100.
    At(started.AddSeconds(4 * 60 + 59));
    bus->OnStartSaleByTriggerID(Trigger::Diamond100);
    Wait(2.0f);
    EXPECT_EQ(Sale("diamonds_sale"), nullptr) << "4 min 59 s after the last start";
    // Counted from the first sale's start. The refused attempt a second earlier did not restart
    // the five minutes, or this one would be refused as well.
    At(started.AddMinutes(5));
    bus->OnStartSaleByTriggerID(Trigger::Diamond100);
    Wait(1.5f);
    ASSERT_NE(Sale("diamonds_sale"), nullptr) << "5 minutes after it";
    EXPECT_EQ(sales->badges.back().order, 101) << "the second list";
}

TEST_F(SaleTest, NoSaleBeforeTheShopButtonWasShownNorTwiceADay) {
    ShopItem* d = Entry("diamonds_sale", "diamonds_100");
    // Fresh tutorial data drops the flag that SetUp added; this happens before Begin so the game
    // starts without it.
    save.Tutorial() = game::SaveData::TutorialData();
    Begin({List(Trigger::Diamond100, {d})});
    bus->OnStartSaleByTriggerID(Trigger::Diamond100);
    Wait(1.5f);
    EXPECT_EQ(Sale("diamonds_sale"), nullptr) << "flag 407 missing";

    // Setting the flag is enough, with no restart, and the refused attempt has left no cooldown
    // behind.
    save.Tutorial().AddTutorial(game::SaveData::OneTimeTutorialFixedID::HasShownShopUIOnce);
    bus->OnStartSaleByTriggerID(Trigger::Diamond100);
    Wait(1.5f);
    ASSERT_TRUE(Running("diamonds_sale"));
    bus->OnEndSale("diamonds_sale");
    // Ten minutes clear the five-minute cooldown, so the refusal below can come only from the
    // once-a-day rule.
    At(engine::DeviceClock::Now().AddMinutes(10));
    bus->OnStartSaleByTriggerID(Trigger::Diamond100);
    Wait(1.5f);
    EXPECT_FALSE(Running("diamonds_sale")) << "ended today, not again today";
    // Only 23 hours after the first sale: the rule goes by calendar date, not by 24 hours passed.
    At(engine::DateTime(2026, 5, 5, 9, 0, 0));
    bus->OnStartSaleByTriggerID(Trigger::Diamond100);
    Wait(1.5f);
    EXPECT_TRUE(Running("diamonds_sale")) << "again tomorrow";
    EXPECT_EQ(save.Shop().ShopSaleDatas().size(), 1u) << "the record is updated in place";
    // Had the second start tried to move the old badge, a "moved" entry would stand last.
    EXPECT_EQ(sales->raised.back(), "removed diamonds_sale") << "no badge left to move";
    // One spawn for each of the two starts, since the first badge was gone by the second.
    EXPECT_EQ(sales->badges.size(), 2u);
}

TEST_F(SaleTest, TheBadgeEndEndsTheSaleClosesThePreviewAndRemovesTheBadgeOnce) {
    ShopItem* d = Entry("diamonds_sale", "diamonds_100");
    Begin({List(Trigger::Diamond100, {d})});
    bus->OnStartSaleByTriggerID(Trigger::Diamond100);
    Wait(2.0f);
    ASSERT_TRUE(Running("diamonds_sale"));
    ASSERT_TRUE(canvas->enabled());
    bus->OnEndSale("diamonds_sale");
    // Ending keeps the record and pulls its end to the present. No frame runs between the event
    // and this check, so GameTime still reads the same moment.
    EXPECT_EQ(Sale("diamonds_sale")->EndDate(), game::DateTimeRaw(game::GameTime::Now()));
    EXPECT_EQ(sales->raised, std::vector<std::string>{"removed diamonds_sale"});
    // The record and the badge change at once, but the pop-up needs frames to close.
    Wait(0.5f);
    EXPECT_FALSE(canvas->enabled()) << "the preview closes";
    // The sale is already over, so a repeated end must not send a second removal.
    bus->OnEndSale("diamonds_sale");
    EXPECT_EQ(sales->raised.size(), 1u);
}

TEST_F(SaleTest, BuyingEndsTheSaleOnlyOnceThePurchaseIsGrantedAndOnlyTheFirstMatchingSale) {
    ShopItem* first = Entry("diamonds_sale", "diamonds_100");
    // Priced with the same catalogue item as the first, so one granted purchase fits two running
    // sales and the test can see that one of them goes on.
    ShopItem* second = Entry("diamonds_again", "diamonds_100");
    ShopItem* cancelled = Entry("pack_sale", "pack_cancel");
    Begin({List(Trigger::Diamond100, {first}), List(Trigger::VIPPack, {second}),
           List(Trigger::NoAdsOneDay, {cancelled})});
    for (Trigger t : {Trigger::Diamond100, Trigger::VIPPack, Trigger::NoAdsOneDay}) {
        bus->OnStartSaleByTriggerID(t);
        Wait(1.5f);
        // Six minutes pass the cooldown so that the next trigger is accepted. After three rounds
        // about 18 minutes are gone, which leaves the first sale some 12 of its 30.
        At(engine::DeviceClock::Now().AddMinutes(6));
    }
    ASSERT_TRUE(Running("diamonds_sale") && Running("diamonds_again") && Running("pack_sale"));

    buy->onClick.Invoke();  // the preview shows the last sale: its purchase is cancelled
    Wait(1.0f);
    EXPECT_TRUE(Running("pack_sale"));

    // Brings the first sale back into the preview, so the buy button now acts on that entry.
    bus->OnShowSalePopup(first);
    EXPECT_EQ(title->text, "Entry diamonds_sale");
    EXPECT_EQ(price->text, "$1.99");
    EXPECT_EQ(original->text, "$4.99");
    // 1.99 against 4.99 is a saving of 0.601, shown as 60 percent.
    EXPECT_EQ(discount->text, "60%<size=66%>OFF");
    iap->holdSaves = true;
    buy->onClick.Invoke();
    // Read before any frame has run, so the press itself must not have ended the sale.
    EXPECT_TRUE(Running("diamonds_sale")) << "nothing ends while the purchase is asked for";
    Wait(1.0f);
    // The diamonds show that the grant has taken place, which ties the end of the sale to the
    // grant and not to the press.
    EXPECT_EQ(Diamonds(), 100);
    EXPECT_FALSE(Running("diamonds_sale")) << "the granted purchase ends it";
    EXPECT_TRUE(Running("diamonds_again")) << "the same catalogue item's other sale keeps running";
}

TEST_F(SaleTest, ARefusedStartLeavesTheSaveAsItWas) {
    // Two refusals are compared. This entry has no record beforehand, so none may remain; "kept"
    // has one, so its dates must come back unchanged.
    ShopItem* d = Entry("diamonds_sale", "diamonds_100");
    auto hidden = std::make_unique<game::IAPAbilityCondition>();
    hidden->grantIDs = {game::IAPGrantID::NoAds};
    d->disableCondition.item = engine::Poly<game::ADisableCondition>(std::move(hidden));
    // The grant lasts until 2030, so at the test's clock the condition holds and disables the
    // entry.
    save.IAP().AddGrantData(game::IAPGrantID::NoAds, game::DateTimeRaw(2030, 1, 1, 0, 0, 0));
    // A start yesterday satisfies the once-a-day rule, which leaves the disable condition as the
    // reason for the refusal.
    const game::DateTimeRaw yesterday(2026, 5, 3, 9, 0, 0);
    save.Shop().ShopSaleDatas().emplace_back("other", yesterday, yesterday);
    ShopItem* kept = Entry("kept", "noads_day");
    // Takes over the condition as it stands, so it must come after the one for diamonds_sale has
    // been set.
    kept->disableCondition.item = d->disableCondition.item;
    save.Shop().ShopSaleDatas().emplace_back("kept", yesterday, yesterday);
    Begin({List(Trigger::Diamond100, {d}), List(Trigger::VIPPack, {kept})});

    bus->OnStartSaleByTriggerID(Trigger::Diamond100);
    Wait(1.5f);
    EXPECT_EQ(Sale("diamonds_sale"), nullptr) << "the appended record is taken out again";
    bus->OnStartSaleByTriggerID(Trigger::VIPPack);
    Wait(1.5f);
    ASSERT_NE(Sale("kept"), nullptr);
    EXPECT_EQ(Sale("kept")->EndDate(), yesterday) << "both dates restored";
    EXPECT_EQ(Sale("kept")->LastStartedDate(), yesterday);
    EXPECT_TRUE(sales->badges.empty());
    EXPECT_FALSE(system->lastAnySaleStartTime.has_value()) << "no start counts for the cooldown";
}

TEST_F(SaleTest, AfterARestartARunningSaleGetsItsBadgeWithTheTimeLeftAndNoPreview) {
    ShopItem* pack = Entry("pack_sale", "pack_epic", game::ShopCategory::Pack);
    ShopItem* other = Entry("noads_sale", "noads_day");
    ShopItem* ended = Entry("ended_sale", "diamonds_100");
    const engine::DateTime now = engine::DeviceClock::Now();
    const game::DateTimeRaw started(now.AddMinutes(-10));
    // Four records as an earlier session could have left them: one with 20 minutes left, one that
    // ended a minute ago, one with 5 minutes left and one whose id is in no list.
    save.Shop().ShopSaleDatas().emplace_back("noads_sale", game::DateTimeRaw(now.AddMinutes(20)), started);
    save.Shop().ShopSaleDatas().emplace_back("ended_sale", game::DateTimeRaw(now.AddMinutes(-1)), started);
    save.Shop().ShopSaleDatas().emplace_back("pack_sale", game::DateTimeRaw(now.AddMinutes(5)), started);
    save.Shop().ShopSaleDatas().emplace_back("unknown", game::DateTimeRaw(now.AddMinutes(5)), started);
    // The empty list in the middle still takes an index, so the pack in the third list gets order
    // 102 and not 101.
    Begin({List(Trigger::VIPPack, {other, ended}), List(Trigger::VIPPack, {}), List(Trigger::Diamond100, {pack})});

    ASSERT_EQ(sales->badges.size(), 2u) << "running sales of listed entries only";
    EXPECT_EQ(sales->badges[0].id, "noads_sale");
    // The badge runs to the saved end; the sale does not get a fresh 30 minutes.
    EXPECT_EQ(sales->badges[0].end, game::DateTimeRaw(now.AddMinutes(20)).ToDateTime());
    EXPECT_EQ(sales->badges[0].order, 100);
    EXPECT_EQ(sales->badges[1].id, "pack_sale");
    EXPECT_EQ(sales->badges[1].order, 102);
    Wait(0.5f);
    EXPECT_FALSE(canvas->enabled()) << "the preview is not reopened";

    sales->badges[1].onClick();
    // The whole log is compared, so this also shows that the start neither moved nor removed a
    // badge, not even for the ended sale.
    EXPECT_EQ(sales->raised, std::vector<std::string>{"shop at pack_sale"}) << "a pack badge opens the shop";
    sales->badges[0].onClick();
    Wait(0.5f);
    EXPECT_TRUE(canvas->enabled()) << "any other badge opens the preview";
    EXPECT_EQ(title->text, "Entry noads_sale");
    close->onClick.Invoke();
    Wait(0.5f);
    EXPECT_FALSE(canvas->enabled());
}

// Tests the conditions without systems or frames. The save has one map group, which is also the
// current one, and the entry starts without a price.
class SaleConditionTest : public ::testing::Test {
protected:
    void SetUp() override {
        item.uniqueId = "entry";
        save.SetCurrentMapGroupID(std::string("g0"));
        save.MapGroups().emplace_back(std::optional<std::string>("g0"));
        // Reads maxProgress at the time of the call, so a test can change the maximum after this
        // has been set.
        bus.GetCurrentMapMaxProgress = [this] { return maxProgress; };
    }
    // Writes to the last group, which is the current one as long as SetUp's group is the only one
    // added.
    void Progress(int value) { save.MapGroups().back().Progress().Set(value); }

    game::GameEvent bus;
    game::SaveData save;
    ShopItem item;
    int maxProgress = 10;
    const engine::DateTime now{2026, 5, 4, 10, 0, 0};
};

TEST_F(SaleConditionTest, EveryTriggerGetsItsOwnKind) {
    struct Case {
        int id;
        bool (*is)(Conditions::SaleTriggerCondition*);
    } cases[] = {
        {0, [](Conditions::SaleTriggerCondition* c) { return !!dynamic_cast<Conditions::SaleTriggerCondition_VIPPack*>(c); }},
        {1, [](Conditions::SaleTriggerCondition* c) { return !!dynamic_cast<Conditions::SaleTriggerCondition_NoAdsPack*>(c); }},
        {2, [](Conditions::SaleTriggerCondition* c) { return !!dynamic_cast<Conditions::SaleTriggerCondition_NoAdsInfiniteFuel*>(c); }},
        {3, [](Conditions::SaleTriggerCondition* c) { return !!dynamic_cast<Conditions::SaleTriggerCondition_NoAdsOneDay*>(c); }},
        {4, [](Conditions::SaleTriggerCondition* c) { return !!dynamic_cast<Conditions::SaleTriggerCondition_InfiniteFuelOneHour*>(c); }},
        {5, [](Conditions::SaleTriggerCondition* c) { return !!dynamic_cast<Conditions::SaleTriggerCondition_SpeedDrinkOneHour*>(c); }},
        {6, [](Conditions::SaleTriggerCondition* c) { return !!dynamic_cast<Conditions::SaleTriggerCondition_Diamond100*>(c); }},
        {9, [](Conditions::SaleTriggerCondition* c) { return typeid(*c) == typeid(Conditions::SaleTriggerCondition); }},
    };
    // Ids 0 to 6 must give their own subclass. Id 9 has none and must give exactly the base type,
    // so its row compares typeid: a dynamic_cast to the base would succeed for the subclasses too.
    for (const Case& c : cases) {
        // Create returns a plain pointer; the unique_ptr takes it over and deletes it at the end
        // of each round.
        std::unique_ptr<Conditions::SaleTriggerCondition> made(Conditions::Create(static_cast<Trigger>(c.id)));
        EXPECT_TRUE(c.is(made.get())) << c.id;
    }
}

TEST_F(SaleConditionTest, SharedTestsRefuseASaleStartedTodayAndAnOwnedProduct) {
    Conditions::SaleTriggerCondition base;
    EXPECT_TRUE(base.CanStartSale(&bus, save, item, now));
    // This sale ended at 00:30, long before now. The refusal therefore rests on the day it
    // started, not on a sale still running.
    save.Shop().ShopSaleDatas().emplace_back("entry", game::DateTimeRaw(2026, 5, 4, 0, 30, 0),
                                             game::DateTimeRaw(2026, 5, 4, 0, 0, 0));
    EXPECT_FALSE(base.CanStartSale(&bus, save, item, now)) << "started earlier today";
    EXPECT_TRUE(base.CanStartSale(&bus, save, item, now.AddDays(1)));

    game::IAPItem product;
    product.productId = "vip";
    auto price = std::make_unique<game::IAPPrice>();
    price->iapData = &product;
    item.shopProductPrice.item = engine::Poly<game::AShopProductPrice>(std::move(price));
    // A store price alone is no obstacle; the refusal begins once its product id is among the
    // purchased ones.
    EXPECT_TRUE(base.CanStartSale(&bus, save, item, now.AddDays(1)));
    save.IAP().AddPurchasedNonConsumable({"vip", game::DateTimeRaw(now)});
    EXPECT_FALSE(base.CanStartSale(&bus, save, item, now.AddDays(1))) << "owned for good";
}

TEST_F(SaleConditionTest, KindsValidateAsTheirTriggersNeed) {
    Conditions::SaleTriggerCondition_NoAdsPack noAds;
    save.Player().set_LoginCountByDay(1);
    EXPECT_FALSE(noAds.ValidateCondition(&bus, save, item, now));
    save.Player().set_LoginCountByDay(2);
    EXPECT_TRUE(noAds.ValidateCondition(&bus, save, item, now));

    Conditions::SaleTriggerCondition_InfiniteFuelOneHour fuel;
    // The condition remembers that it has been asked, so the same object gives different answers
    // in turn. An extra call placed before this one would shift the results.
    EXPECT_FALSE(fuel.ValidateCondition(&bus, save, item, now)) << "the first after start-up";
    EXPECT_TRUE(fuel.ValidateCondition(&bus, save, item, now));
    EXPECT_TRUE(fuel.ValidateCondition(&bus, save, item, now));
}

TEST_F(SaleConditionTest, SpeedDrinkWaitsForCleanProgressOrAnEndedDrinkAndNeverDuringOne) {
    using Drink = Conditions::SaleTriggerCondition_SpeedDrinkOneHour;
    Drink drink;
    Progress(3);
    // 3 of a maximum of 10.
    EXPECT_NEAR(Drink::GetCleanProgressRatio(&bus, save), 0.3f, 1e-6f);
    EXPECT_FALSE(drink.ValidateCondition(&bus, save, item, now)) << "0.3 of the map is clean";
    // The mark lets one validation through at a ratio that is otherwise refused, and that
    // validation uses it up.
    drink.NotifyDrinkBuffEnded();
    EXPECT_TRUE(drink.ValidateCondition(&bus, save, item, now));
    EXPECT_FALSE(drink.ValidateCondition(&bus, save, item, now)) << "the mark is spent";
    // 0.4 passes by itself, without the mark.
    Progress(4);
    EXPECT_TRUE(drink.ValidateCondition(&bus, save, item, now));

    save.BuffAppliers().emplace_back("player");
    save.BuffAppliers().back().BuffRuntimes().emplace_back("speeddrink", game::DateTimeRaw(now.AddHours(1)));
    EXPECT_TRUE(drink.ValidateCondition(&bus, save, item, now)) << "the category is matched exactly";
    save.BuffAppliers().back().BuffRuntimes().emplace_back("SpeedDrink", game::DateTimeRaw(now.AddHours(1)));
    EXPECT_FALSE(drink.ValidateCondition(&bus, save, item, now)) << "a drink runs";
    // The buff ended an hour before the time asked about. Its record is still in the save, so the
    // end time decides, not its presence.
    EXPECT_TRUE(drink.ValidateCondition(&bus, save, item, now.AddHours(2)));

    // Progress is still 4, so the fallback maximum of 100 gives 0.04. A maximum of 0 below takes
    // the same fallback, which avoids dividing by zero.
    bus.GetCurrentMapMaxProgress = nullptr;
    EXPECT_NEAR(Drink::GetCleanProgressRatio(&bus, save), 0.04f, 1e-6f) << "out of 100 without an answer";
    maxProgress = 0;
    bus.GetCurrentMapMaxProgress = [this] { return maxProgress; };
    EXPECT_NEAR(Drink::GetCleanProgressRatio(&bus, save), 0.04f, 1e-6f);
}

}  // namespace
}  // namespace shoptest

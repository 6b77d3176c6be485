/*
 * Builds the shop screen, its purchase pop-up and the contents of the card-pack pop-up from scene
 * objects, then checks order, refreshing, offline covers, scrolling and button states. ShopUITest
 * prepares inactive templates; a test adds categories and entries and then calls Begin, which
 * loads the game, wires the shop record and starts it. Entries and template changes must come
 * before Begin, because the views are made from them at the start. ShopPopupTest adds a pop-up
 * template to the same screen and holds back the payment's completion so that a test can trigger
 * it. CardPackContentTest works without the shop and calls InitPopupContent directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "IAPFixture.h"
#include "engine/core/CultureNumber.h"
#include "engine/core/Debug.h"
#include "engine/services/DeviceServices.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "game/host/GameTime.h"
#include "game/shop/CollectionDataView.h"
#include "game/shop/CollectionRarityDataList.h"
#include "game/shop/ShopCategoryView.h"
#include "game/shop/ShopPopupContent.h"
#include "game/shop/ShopConditions.h"
#include "game/shop/ShopDisplayData.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopPopup.h"
#include "game/shop/ShopProduct.h"
#include "game/shop/ShopProductInteract.h"
#include "game/shop/ShopProductPrice.h"
#include "game/shop/ShopProductView.h"
#include "game/shop/ShopPurchasePopupData.h"
#include "game/shop/ShopUIComponent.h"

namespace shoptest {
namespace {

using game::ShopCategory;
using game::ShopItem;

// Counts the taps on an entry.
class CountingInteract : public game::AShopProductInteract {
public:
    // Points to a counter kept by the fixture. It must be set before the first tap, as OnInteract
    // dereferences it unchecked.
    int* taps = nullptr;
    void OnInitialize(game::GameEvent*) override {}
    void OnInteract(game::GameEvent*, ShopItem*) override { ++*taps; }
};

// Fixture for the whole shop screen. Its templates are scene objects used as prefabs, and its two
// assets, display and itemList, are filled by the tests.
class ShopUITest : public IAPFixture {
protected:
    void SetUp() override {
        IAPFixture::SetUp();
        SetClock(engine::DateTime(2026, 5, 4, 10, 0, 0));
        game::GameTime::Reset();
        engine::Services::device().reachability = engine::NetworkReachability::ViaLocalAreaNetwork;
        templates = &activeScene().CreateGameObject("Templates");
        // The inactive parent keeps the templates themselves out of play; the copies made from
        // them get other parents.
        templates->SetActive(false);

        engine::GameObject& headerTpl = Element("Header", templates->transform(), {1000, 100}).gameObject();
        auto& header = headerTpl.AddComponent<game::ShopCategoryView>();
        header.bannerImage.reset(&headerTpl.AddComponent<engine::Image>());
        header.categoryNameText.reset(&Element("Name", headerTpl.transform(), {400, 80}).gameObject().AddComponent<engine::Text>());
        containerTpl = &Element("Container", templates->transform(), {1000, 300}).gameObject();
        viewTpl = MakeViewTemplate();
        // Deliberately another size than the background, so the layout test can see that the cover
        // was resized.
        engine::RectTransform& block = Element("Offline", templates->transform(), {10, 10});
        offlineTpl = &block.gameObject().AddComponent<engine::Image>();

        display = Asset<game::ShopDisplayData>("display");
        display->shopCategoryViewPrefab.reset(&headerTpl);
        itemList = Asset<game::ShopItemList>("entries");
    }
    void TearDown() override {
        // The device service is reached through a global accessor, so a test that went offline has
        // to be undone here or the state would carry over to the next one.
        engine::Services::device().reachability = engine::NetworkReachability::ViaLocalAreaNetwork;
        IAPFixture::TearDown();
    }

    // Returns the RectTransform, not the object, so that a caller can place it and still reach the
    // object to add components.
    engine::RectTransform& Element(const std::string& name, engine::Transform& parent, engine::Vector2 size) {
        auto& rt = activeScene().CreateGameObject(name, &parent).AddComponent<engine::RectTransform>();
        rt.sizeDelta = size;
        return rt;
    }
    game::DefaultProductView* MakeViewTemplate() {
        engine::RectTransform& root = Element("View", templates->transform(), {300, 300});
        auto& view = root.gameObject().AddComponent<game::DefaultProductView>();
        view.rectTransform.reset(&root);
        engine::RectTransform& bg = Element("Background", root.transform(), {280, 290});
        // The offset is unlike the default position, so a cover left where it was created fails
        // the comparison in the layout test.
        bg.anchoredPosition = {3, 4};
        view.backgroundImage.reset(&bg.gameObject().AddComponent<engine::Image>());
        view.productInteractButton.reset(&root.gameObject().AddComponent<engine::Button>());
        view.priceText.reset(&Element("Price", root.transform(), {200, 60}).gameObject().AddComponent<engine::Text>());
        view.productRewardText.reset(
            &Element("Reward", root.transform(), {200, 60}).gameObject().AddComponent<engine::Text>());
        view.productRewardIcon.reset(&Element("Icon", root.transform(), {60, 60}).gameObject().AddComponent<engine::Image>());
        return &view;
    }
    // Appends to the list and returns the element inside it. Use the reference before adding
    // another category, since the list may move its elements when it grows.
    game::ShopDisplayData::DisplayData& Category(ShopCategory category, int order, const std::string& name) {
        game::ShopDisplayData::DisplayData d;
        d.category = category;
        d.categoryOrder = order;
        d.categoryName = name;
        // The categories share one container template, so a change to its size before Begin
        // affects them all.
        d.displayPrefab.reset(containerTpl);
        display->displayDataList.push_back(d);
        return display->displayDataList.back();
    }
    // An entry priced in the store (productId) or, with an empty id, in money.
    ShopItem* Entry(const std::string& id, ShopCategory category, int order, const std::string& productId = "") {
        auto* item = Asset<ShopItem>(id);
        item->uniqueId = id;
        item->displayName = "Entry " + id;
        item->category = category;
        item->categoryOrder = order;
        auto product = std::make_unique<game::DefaultProduct>();
        product->productViewPrefab.reset(viewTpl);
        product->rewardCount = {diamond, 100};
        item->shopProduct.item = engine::Poly<game::AShopProduct>(std::move(product));
        // The kind of price decides the offline behaviour: an entry with a product id gets a cover
        // and needs the network, one priced in money has neither.
        if (!productId.empty()) {
            auto price = std::make_unique<game::IAPPrice>();
            catalogue->TryGet(productId, price->iapData);
            item->shopProductPrice.item = engine::Poly<game::AShopProductPrice>(std::move(price));
        } else {
            auto price = std::make_unique<game::ResItemPrice>();
            price->priceCount = {money, 50};
            item->shopProductPrice.item = engine::Poly<game::AShopProductPrice>(std::move(price));
        }
        auto interact = std::make_unique<CountingInteract>();
        // The lookup creates the counter at zero. A std::map does not move its elements when
        // others are added, so the pointer stays good for the fixture's lifetime.
        interact->taps = &taps[id];
        item->productInteract.item = engine::Poly<game::AShopProductInteract>(std::move(interact));
        // Entries are stored in the order they were created; tests rely on this when they pick
        // them by index.
        itemList->shopItems.push_back(item);
        return item;
    }

    // The shop screen on an entity set up after load, as in the game.
    void Begin() {
        Load();
        // The index follows the order in which Load sets up the systems. The cast is unchecked, so
        // a change to that order has to be matched here.
        shop = static_cast<game::ShopUISystem*>(master->systems[6].get());
        engine::GameObject& root = activeScene().CreateGameObject("Shop");
        root.AddComponent<engine::RectTransform>();
        canvas = &root.AddComponent<engine::Canvas>();
        group = &root.AddComponent<engine::CanvasGroup>();
        engine::RectTransform& viewport = Element("Scroll", root.transform(), {1000, 1000});
        scroll = &viewport.gameObject().AddComponent<engine::ScrollRect>();
        scroll->horizontal = false;
        // 6000 tall in a window of 1000, which leaves 5000 to scroll.
        content = &Element("Content", viewport.transform(), {1000, 6000});
        // Pivot and anchors at the top centre make the content hang from the top edge of the
        // window and extend downwards.
        content->pivot = {0.5f, 1.0f};
        content->anchorMin = content->anchorMax = {0.5f, 1.0f};
        scroll->content.reset(content);
        auto record = std::make_unique<game::ShopUIComponent>();
        record->shopDisplayParent.reset(&content->transform());
        record->shopDisplayData = display;
        record->shopItemList = itemList;
        record->resItemData = diamond;
        count = &Element("Count", root.transform(), {300, 80}).gameObject().AddComponent<engine::Text>();
        record->resCountText.reset(count);
        record->canvas.reset(canvas);
        record->canvasGroup.reset(group);
        close = &Element("Close", root.transform(), {80, 80}).gameObject().AddComponent<engine::Button>();
        record->closeButton.reset(close);
        record->OfflineBlockPrefab.reset(offlineTpl);
        // Null except in ShopPopupTest, whose SetUp creates the template before the test calls
        // Begin.
        record->defaultShopPopup.reset(popupTpl);
        auto& holder = root.AddComponent<game::EntityComponent>();
        // The record is moved into the holder, which is why the tests use the fixture's pointers
        // to the canvas, count and buttons.
        holder.components.emplace_back(std::move(record));
        // The shop needs its record before StartGame; the views in productViewCache can be looked
        // up once the start and the first frame are through.
        bus->OnInitializeEntity(holder.ToEntity());
        MakePlayer();
        master->StartGame();
        Step(1);
    }
    void Wait(float seconds) {
        // Frames of 0.05 s here, with a half added to round to the nearest count: 0.05 s gives 1.5
        // and so exactly one frame.
        for (int i = 0; i < static_cast<int>(seconds * 20.0f + 0.5f); ++i) {
            game::GameTime::Reset();
            Step(1, 0.05f);
        }
    }
    void At(const engine::DateTime& local) {
        SetClock(local);
        game::GameTime::Reset();
    }
    // Null means that no view was built for the id. A hidden view is still found, so visibility
    // has to be read from its object.
    game::AShopProductView* ViewOf(const std::string& id) const {
        for (const auto& [key, entry] : shop->productViewCache)
            if (key == id) return entry.view.get();
        return nullptr;
    }
    // Null both for an id without a view and for a view without a cover, so a test that expects
    // null should know that the view exists.
    engine::Image* CoverOf(const std::string& id) const {
        for (const auto& [key, entry] : shop->productViewCache)
            if (key == id) return entry.offlineBlock.get();
        return nullptr;
    }
    // The names of the shop's children in order: headers by category name, views by entry.
    std::vector<std::string> Layout() const {
        std::vector<std::string> out;
        // Headers and containers are both direct children of the content. A header adds one line;
        // a container adds the names of its own children, which are the views.
        for (int i = 0; i < content->transform().childCount(); ++i) {
            engine::Transform& child = content->transform().GetChild(i);
            if (auto* header = child.gameObject().GetComponent<game::ShopCategoryView>()) {
                out.push_back("# " + header->categoryNameText->text);
                continue;
            }
            for (int j = 0; j < child.childCount(); ++j) out.push_back(child.GetChild(j).gameObject().name());
        }
        return out;
    }

    engine::GameObject* templates = nullptr;
    engine::GameObject* containerTpl = nullptr;
    game::DefaultProductView* viewTpl = nullptr;
    engine::Image* offlineTpl = nullptr;
    game::ShopPopup* popupTpl = nullptr;
    game::ShopDisplayData* display = nullptr;
    game::ShopItemList* itemList = nullptr;
    std::map<std::string, int> taps;
    game::ShopUISystem* shop = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
    engine::Text* count = nullptr;
    engine::Button* close = nullptr;
};

TEST_F(ShopUITest, BuildsCategoriesAndEntriesInOrderAndLeavesOutHiddenAndRepeatedOnes) {
    // Added out of order on purpose. Orders 2, 1, 1 and 0 must come out as Diamonds, No ads,
    // Money: the equal ones keep the order they were added in, and Hide is left out although it
    // has the lowest number.
    Category(ShopCategory::Money, 2, "Money");
    Category(ShopCategory::Diamond, 1, "Diamonds");
    Category(ShopCategory::NoAds, 1, "No ads");  // same order: after Diamonds
    Category(ShopCategory::Hide, 0, "Hidden");
    // Diamond entries arrive as 2, 1, 1 and must be laid out as d1, d1b, d2.
    Entry("d2", ShopCategory::Diamond, 2, "diamonds_100");
    Entry("m1", ShopCategory::Money, 0);
    Entry("d1", ShopCategory::Diamond, 1, "diamonds_100");
    Entry("d1b", ShopCategory::Diamond, 1);  // same order: after d1
    Entry("hidden", ShopCategory::Hide, 0);
    Entry("nowhere", ShopCategory::Pack, 0);  // no display data
    ShopItem* twin = Entry("twin", ShopCategory::NoAds, 0);
    std::vector<std::string> errors;
    // The listener writes to the local vector by reference, so it must be removed before the test
    // ends, or a later log message would reach a dead object.
    const auto token = engine::Debug::logMessageReceived() +=
        [&errors](const std::string& text, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error) errors.push_back(text);
        };
    itemList->shopItems.push_back(twin);  // the same id twice
    Begin();
    engine::Debug::logMessageReceived() -= token;

    EXPECT_EQ(Layout(), (std::vector<std::string>{"# Diamonds", "d1", "d1b", "d2", "# No ads", "twin", "# Money", "m1"}));
    // d1, d1b, d2, twin and m1. The repeated twin is counted once.
    EXPECT_EQ(shop->productViewCache.size(), 5u);
    // The one error is about the repeated id, so the hidden entry and the one without display data
    // are left out without an error.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"twin\""), std::string::npos) << errors[0];
    EXPECT_EQ(ViewOf("d1")->DisplayName, "Entry d1");
    EXPECT_EQ(ViewOf("d1")->priceText->text, "$1.99");
    ASSERT_NE(CoverOf("d1"), nullptr) << "store-priced entries get a cover";
    // m1 costs money, and its null cover is not a missing view: the layout above lists it.
    EXPECT_EQ(CoverOf("m1"), nullptr);
    auto* cover = CoverOf("d1")->gameObject().GetComponent<engine::RectTransform>();
    EXPECT_EQ(cover->anchoredPosition, engine::Vector2(3, 4)) << "laid exactly over the background";
    EXPECT_EQ(cover->sizeDelta, engine::Vector2(280, 290));
    EXPECT_FALSE(CoverOf("d1")->gameObject().activeSelf());
    EXPECT_FALSE(canvas->enabled()) << "the shop starts closed";

    bus->OnOpenShopToProduct(itemList->shopItems[4]);  // "hidden"
    bus->OnOpenShopToProduct(itemList->shopItems[5]);  // "nowhere"
    // A tap may wait for the shop to open, so frames have to pass before its absence means
    // anything.
    Wait(0.2f);
    EXPECT_EQ(taps["hidden"] + taps["nowhere"], 0) << "entries without a view cannot be opened";
}

TEST_F(ShopUITest, RefreshesEveryFiveSecondsWhileShownAndAtOnceOnAGrantChange) {
    // The expected "1,234" depends on the culture's grouping sign, so the culture is fixed before
    // anything is formatted.
    engine::SetCurrentCulture(engine::CultureForTag("en"));
    auto& noAds = Category(ShopCategory::NoAds, 0, "No ads");
    auto condition = std::make_unique<game::IAPAbilityDisplayCondition>();
    // The condition works in reverse of what its name may suggest: once the player holds the NoAds
    // grant it is satisfied, and the category disappears.
    condition->grantIDs = {game::IAPGrantID::NoAds};
    noAds.displayCondition.item = engine::Poly<game::AShopCategoryDisplayCondition>(std::move(condition));
    Category(ShopCategory::Diamond, 1, "Diamonds");
    Entry("noads", ShopCategory::NoAds, 0, "noads_day");
    ShopItem* fuel = Entry("fuel", ShopCategory::Diamond, 0);
    auto disable = std::make_unique<game::IAPAbilityCondition>();
    disable->grantIDs = {game::IAPGrantID::InfiniteFuel};
    fuel->disableCondition.item = engine::Poly<game::ADisableCondition>(std::move(disable));
    Begin();
    // The first category by order fills children 0 and 1, its header and then its container. Both
    // are kept because hiding must reach the two of them.
    engine::GameObject& noAdsHeader = content->transform().GetChild(0).gameObject();
    engine::GameObject& noAdsContainer = content->transform().GetChild(1).gameObject();

    // Neither the diamonds nor the grant raises the grant event here, so the closed shop has no
    // reason to update.
    Give(diamond, 1234);
    save.IAP().AddGrantData(game::IAPGrantID::NoAds, game::DateTimeRaw(2026, 6, 1, 0, 0, 0));
    // Longer than the five-second interval, so a timer that also worked while the shop is closed
    // would have hidden the header by now.
    Wait(6.0f);
    EXPECT_TRUE(noAdsHeader.activeSelf()) << "no refresh while closed";
    bus->OnShowShopUI();
    EXPECT_TRUE(canvas->enabled());
    EXPECT_EQ(count->text, diamond->SpriteText() + "1,234") << "refreshed on opening, grouped, no decimals";
    EXPECT_FALSE(noAdsHeader.activeSelf()) << "a satisfied display condition hides the header...";
    EXPECT_FALSE(noAdsContainer.activeSelf()) << "...and the entries";

    save.IAP().AddGrantData(game::IAPGrantID::InfiniteFuel, game::DateTimeRaw(2026, 6, 1, 0, 0, 0));
    // The shop opened about 6 s after the start, so this is at about 7 s and the next refresh is
    // due near 10 s. The disabled entry is therefore still visible.
    Wait(1.0f);
    EXPECT_TRUE(ViewOf("fuel")->gameObject().activeSelf());
    // Brings the time to about 11.5 s, past the refresh near 10 s.
    Wait(4.5f);  // the 5 s timer counts from load
    EXPECT_FALSE(ViewOf("fuel")->gameObject().activeSelf()) << "the next 5 s refresh hides a disabled entry";

    bus->OnHideShopUI();
    save.IAP().ClearGrantData();
    // The event names a grant that neither condition uses, yet both the entry and the category
    // return: a grant change refreshes the whole shop. Clearing the grants in the line above tells
    // the shop nothing by itself.
    bus->OnAddOrUpdateIAPGrant(game::IAPGrantID::DiamondDaily, game::DateTimeRaw(2026, 6, 1, 0, 0, 0));
    EXPECT_TRUE(ViewOf("fuel")->gameObject().activeSelf()) << "a grant change refreshes at once, shown or not";
    EXPECT_TRUE(noAdsHeader.activeSelf());
    // Closing takes some frames, so the canvas is read after them.
    Wait(0.3f);
    EXPECT_FALSE(canvas->enabled()) << "closed";
}

TEST_F(ShopUITest, StorePricedEntriesAreCoveredAndCannotBePressedWhileOffline) {
    Category(ShopCategory::Diamond, 0, "Diamonds");
    Entry("store", ShopCategory::Diamond, 0, "diamonds_100");
    Entry("money", ShopCategory::Diamond, 1);
    Begin();
    // Goes offline after the start, when the covers already exist. Opening the shop refreshes it,
    // which is when the new state shows.
    engine::Services::device().reachability = engine::NetworkReachability::NotReachable;
    bus->OnShowShopUI();
    EXPECT_TRUE(CoverOf("store")->gameObject().activeSelf());
    EXPECT_FALSE(ViewOf("store")->productInteractButton->interactable);
    EXPECT_TRUE(ViewOf("store")->gameObject().activeSelf()) << "still listed";
    EXPECT_TRUE(ViewOf("money")->productInteractButton->interactable) << "other prices need no network";

    // A mobile connection counts as online just as the local network does.
    engine::Services::device().reachability = engine::NetworkReachability::ViaCarrierDataNetwork;
    // No event follows a change of the network, so the shop notices it at its next timed refresh,
    // at most five seconds away.
    Wait(5.0f);
    EXPECT_FALSE(CoverOf("store")->gameObject().activeSelf()) << "pressable again at the next refresh";
    EXPECT_TRUE(ViewOf("store")->productInteractButton->interactable);
}

TEST_F(ShopUITest, OpeningAtAnEntryScrollsToItAndTapsItOnceTheShopIsOpen) {
    Category(ShopCategory::Diamond, 0, "Diamonds");
    // The container is copied from this template during the start, so the size has to be changed
    // before Begin.
    containerTpl->GetComponent<engine::RectTransform>()->sizeDelta = {1000, 5000};
    Entry("top", ShopCategory::Diamond, 0);
    ShopItem* deep = Entry("deep", ShopCategory::Diamond, 1);
    Begin();
    // The container is 5000 tall: put the entry far down it.
    ViewOf("deep")->rectTransform->anchoredPosition = {0, -2000};

    // The entry is 2000 down and the window 1000 tall, so without scrolling it would lie outside
    // the view.
    bus->OnOpenShopToProduct(deep);
    EXPECT_TRUE(canvas->enabled()) << "the shop opens";
    EXPECT_EQ(taps["deep"], 0) << "the tap waits for the opening";
    // A single frame is enough for the waiting tap to run.
    Wait(0.05f);
    EXPECT_EQ(taps["deep"], 1);
    // World rectangles put the view and the window in one space, whatever the scroll position and
    // their different parents.
    const engine::Rect view = ViewOf("deep")->rectTransform->WorldRect();
    const engine::Rect window = scroll->gameObject().GetComponent<engine::RectTransform>()->WorldRect();
    EXPECT_NEAR(view.center().y, window.center().y, 1.0f) << "scrolled so that the entry is in the middle";
    bus->OnOpenShopToProduct(deep);
    EXPECT_EQ(taps["deep"], 2) << "already open: at once";

    // Unlike an entry without a view, this one is in the cache but switched off, so the refusal
    // comes from its visibility.
    ViewOf("top")->gameObject().SetActive(false);
    bus->OnOpenShopToProduct(itemList->shopItems[0]);
    EXPECT_EQ(taps["top"], 0) << "a hidden entry cannot be opened";
    // Raises the button's event directly, so it runs even though the view is inactive.
    ViewOf("top")->productInteractButton->onClick.Invoke();
    EXPECT_EQ(taps["top"], 1) << "its button runs the interaction";
}

// Adds a sale pop-up template and a single entry priced in money to the shop fixture, so nothing
// here depends on the store or the network.
class ShopPopupTest : public ShopUITest {
protected:
    void SetUp() override {
        // Must run first: the templates' parent and the assets used below are created there.
        ShopUITest::SetUp();
        engine::RectTransform& root = Element("Popup", templates->transform(), {800, 800});
        popupTpl = &root.gameObject().AddComponent<game::ShopPopupSale>();
        popupTpl->popupRectTransform.reset(&root);
        popupTpl->titleText.reset(&Text(root, "Title"));
        popupTpl->confirmButtonText.reset(&Text(root, "ConfirmLabel"));
        engine::RectTransform& confirm = Element("Confirm", root.transform(), {200, 80});
        // A resting place away from the origin lets the shake test tell a return to it from a
        // reset to zero.
        confirm.anchoredPosition = {0, -300};
        popupTpl->confirmButton.reset(&confirm.gameObject().AddComponent<engine::Button>());
        popupTpl->CloseButton.reset(&Element("Close", root.transform(), {60, 60}).gameObject().AddComponent<engine::Button>());
        // The fixture's pointer has the base type. The cast is valid because the object was
        // created as a ShopPopupSale just above.
        auto* sale = static_cast<game::ShopPopupSale*>(popupTpl);
        sale->discountPercentText.reset(&Text(root, "Discount"));
        sale->originalPriceText.reset(&Text(root, "Original"));
        Category(ShopCategory::Diamond, 0, "Diamonds");
        entry = Entry("entry", ShopCategory::Diamond, 0);
    }
    engine::Text& Text(engine::RectTransform& parent, const std::string& name) {
        return Element(name, parent.transform(), {200, 60}).gameObject().AddComponent<engine::Text>();
    }
    // The pop-up spawned last, or null if there is none. The cast holds because the copies are
    // made from the ShopPopupSale template.
    game::ShopPopupSale* Shown() const { return static_cast<game::ShopPopupSale*>(shop->previouslySpawnedPopup.get()); }
    // Pop-up data whose confirm action pays nothing: it counts the call and keeps the completion
    // callback. The payment stays open until the test calls onDone, so the state in between can be
    // checked.
    game::ShopPurchasePopupData Data(bool canBuy) {
        game::ShopPurchasePopupData data;
        data.title = "BUY";
        data.confirmButtonText = "$1.99";
        data.canBuy = canBuy;
        data.confirmAction = [this](std::function<void()> done) {
            ++confirms;
            onDone = std::move(done);
        };
        return data;
    }

    ShopItem* entry = nullptr;
    int confirms = 0;
    std::function<void()> onDone;
};

TEST_F(ShopPopupTest, APopupThatCannotBuyShowsARedLabelAndShakesInsteadOfBuying) {
    Begin();
    bus->OnOpenShopPurchasePopup(Data(false), entry);
    game::ShopPopupSale* popup = Shown();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(&popup->transform(), &canvas->transform().GetChild(canvas->transform().childCount() - 1))
        << "drawn above the shop";
    EXPECT_EQ(popup->titleText->text, "BUY");
    EXPECT_EQ(popup->confirmButtonText->color, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(popup->discountPercentText->text, "") << "no discount given";
    auto* button = popup->confirmButton->gameObject().GetComponent<engine::RectTransform>();
    popup->confirmButton->onClick.Invoke();
    // Two frames, so the position is read while the shake is still running.
    Wait(0.1f);
    EXPECT_NE(button->anchoredPosition, engine::Vector2(0, -300)) << "shaking";
    // The second shake starts from a displaced button. If that place were taken as the resting
    // one, the button would end up shifted, which the check after 0.6 s would show.
    popup->confirmButton->onClick.Invoke();  // pressed again mid-shake
    Wait(0.6f);
    EXPECT_EQ(button->anchoredPosition, engine::Vector2(0, -300)) << "back where it was";
    EXPECT_EQ(confirms, 0) << "nothing is bought";
}

TEST_F(ShopPopupTest, ConfirmingPaysOnceClosesOnCompletionAndANewPopupReplacesTheOld) {
    Begin();
    // Price and discount texts are optional: the test above leaves them out and expects an empty
    // discount label, this one fills them in.
    auto data = Data(true);
    data.discountPercent = 35;
    data.originalPriceText = "$2.99";
    bus->OnOpenShopPurchasePopup(data, entry);
    game::ShopPopupSale* first = Shown();
    EXPECT_EQ(first->confirmButtonText->color, engine::Color(1, 1, 1, 1));
    EXPECT_EQ(first->discountPercentText->text, "35%\n<size=66%>OFF");
    EXPECT_EQ(first->originalPriceText->text, "$2.99");
    // The pop-up grows to full size over several frames, and the scale is compared once that is
    // done.
    Wait(0.3f);
    EXPECT_NEAR(first->transform().localScale().x, 1.0f, 1e-4f) << "scaled in";
    first->confirmButton->onClick.Invoke();
    // The payment has been asked for but not finished, because Data keeps the callback. That is
    // the moment in which a second press would pay twice.
    EXPECT_EQ(confirms, 1);
    EXPECT_FALSE(first->confirmButton->interactable) << "no second payment while the first runs";
    // The plain pointer dangles once the pop-up is destroyed. The Ref can still be asked
    // afterwards and then reads as empty.
    engine::Ref<game::ShopPopupSale> firstRef(first);
    // Completion starts the closing; the pop-up is destroyed during the frames that follow.
    onDone();
    Wait(0.3f);
    EXPECT_FALSE(firstRef) << "closed and destroyed";

    bus->OnOpenShopPurchasePopup(Data(true), entry);
    // Held through a Ref for the same reason: opening the next pop-up destroys this one, here
    // within a single frame.
    engine::Ref<game::ShopPopupSale> second(Shown());
    bus->OnOpenShopPurchasePopup(Data(true), entry);
    Wait(0.05f);
    EXPECT_FALSE(second) << "replaced";
    EXPECT_TRUE(Shown());
}

TEST(ShopPopupText, RemainingTimeTexts) {
    const engine::DateTime t0(2026, 5, 4, 10, 0, 0);
    struct Case {
        double seconds;
        const char* text;
    } cases[] = {{65 * 60 + 9, "1h 05m"}, {3600, "1h 00m"}, {3599.9, "59m 59s"}, {4 * 60 + 7, "4m 07s"},
                 {0.5, "0m 00s"}, {0, ""}, {-5, ""}, {26 * 3600 + 61, "26h 01m"}};
    // From an hour upwards the seconds are dropped, so 3909 s gives "1h 05m", and hours run past a
    // day: 26 h 61 s gives "26h 01m". Fractions are cut, not rounded, so 3599.9 s stays at "59m
    // 59s". With half a second left the text is still "0m 00s"; at zero or later it is empty.
    for (const Case& c : cases)
        EXPECT_EQ(game::ShopPopup::FormatRemaining(t0, t0.AddSeconds(c.seconds)), c.text) << c.seconds;
}

TEST_F(ShopPopupTest, AFutureEnableTimeCountsDownOnADisabledButton) {
    Begin();
    auto data = Data(true);
    // 3909 s ahead, which the countdown shows as "1h 05m".
    const engine::DateTime enable = engine::DeviceClock::Now().AddSeconds(65 * 60 + 9);
    data.enableTime = game::DateTimeRaw(enable);
    bus->OnOpenShopPurchasePopup(data, entry);
    game::ShopPopupSale* popup = Shown();
    EXPECT_EQ(popup->confirmButtonText->text, "$1.99") << "the label until the first tick";
    // The button is locked from the first moment, even though canBuy is true and the label still
    // shows the price.
    EXPECT_FALSE(popup->confirmButton->interactable);
    Wait(1.0f);
    EXPECT_EQ(popup->confirmButtonText->text, "1h 05m");
    EXPECT_EQ(popup->confirmButtonText->color, engine::Color(0.5f, 0.5f, 0.5f, 1));
    // 248 s are 4 min 8 s. The seconds digit may change while the frames run, so the check stops
    // after "4m 0".
    At(enable.AddSeconds(-248));
    Wait(1.0f);
    EXPECT_EQ(popup->confirmButtonText->text.substr(0, 4), "4m 0") << popup->confirmButtonText->text;
    // Past the enable time the next tick has to undo all three changes: the text, the grey colour
    // and the locked button.
    At(enable.AddSeconds(1));
    Wait(1.0f);
    EXPECT_EQ(popup->confirmButtonText->text, "$1.99");
    EXPECT_EQ(popup->confirmButtonText->color, engine::Color(1, 1, 1, 1));
    EXPECT_TRUE(popup->confirmButton->interactable);
}

}  // namespace
}  // namespace shoptest

namespace shoptest {
namespace {

// Builds the card-pack content on a plain panel, with a template for its rarity lines, and leaves
// out the shop and the pop-up around it. The tests change the pack and call InitPopupContent again
// on the same object, so what one call leaves behind is part of what they check.
class CardPackContentTest : public CollectionFixture {
protected:
    void SetUp() override {
        CollectionFixture::SetUp();
        // The text shows the battery through a sprite tag with this name, which the expected
        // strings repeat.
        battery->spriteAssetName = "battery";
        rarities = Asset<game::CollectionRarityDataList>("rarities");
        // Only these two get display data. Legendary is left without any, so the test can reach
        // the case where the lookup fails.
        for (auto rarity : {game::Collection::RarityType::Normal, game::Collection::RarityType::Epic}) {
            auto* data = Asset<game::CollectionRarityData>(std::string("rarity") + game::RarityName(rarity));
            data->rarity = rarity;
            // The rarity's numeric value picks the icon, so a rarity added to this loop needs a
            // value below the array's size of 4.
            data->cardIcon = &icons[static_cast<int>(rarity)];
            rarities->rarityDataList.push_back(data);
        }
        engine::GameObject& templates = activeScene().CreateGameObject("Templates");
        templates.SetActive(false);
        engine::GameObject& line = activeScene().CreateGameObject("Line", &templates.transform());
        auto& view = line.AddComponent<game::CollectionDataView>();
        view.collectionRarityDataList = rarities;
        view.collectionIcon.reset(&line.AddComponent<engine::Image>());
        view.collectionCountText.reset(&activeScene().CreateGameObject("Count", &line.transform()).AddComponent<engine::Text>());
        view.collectionNameText.reset(&activeScene().CreateGameObject("Name", &line.transform()).AddComponent<engine::Text>());

        engine::GameObject& panel = activeScene().CreateGameObject("Panel");
        content = &panel.AddComponent<game::CollectionShopPopupContent>();
        pack = Asset<game::CollectionPack>("pack");
        // The content keeps a pointer to the pack, so a test can change it and the next
        // InitPopupContent reads the new values.
        content->collectionPack = pack;
        content->batteryResItem = battery;
        content->batteryAmountText.reset(&panel.AddComponent<engine::Text>());
        content->collectionAmountText.reset(&activeScene().CreateGameObject("Cards", &panel.transform()).AddComponent<engine::Text>());
        group = &activeScene().CreateGameObject("Group", &panel.transform());
        content->collectionCardAmountGroup.reset(group);
        content->collectionCardAmountGroupTransform.reset(&group->transform());
        content->collectionDataViewPrefab.reset(&view);
        content->openProbabilityButton.reset(&panel.AddComponent<engine::Button>());
        Start();
    }
    // Name and count of one line as a single text. The checked at() makes a missing line throw
    // instead of reading past the end.
    std::string Line(int i) const {
        auto* view = content->collectionDataViews.at(static_cast<std::size_t>(i)).get();
        return view->collectionNameText->text + " " + view->collectionCountText->text;
    }

    // The sprites hold no picture; the tests compare their addresses.
    engine::Sprite icons[4];
    game::CollectionRarityDataList* rarities = nullptr;
    game::CollectionShopPopupContent* content = nullptr;
    game::CollectionPack* pack = nullptr;
    engine::GameObject* group = nullptr;
};

TEST_F(CardPackContentTest, ShowsBatteriesCardsAndOneLinePerRarityInRarityOrder) {
    using R = game::Collection::RarityType;
    pack->randomCollectionCount = 0;
    // Epic is split over two entries and stands before Normal. The result must be one line for
    // each rarity with the counts added, 1 + 2 = 3, and Normal first.
    pack->fixedRarities = {{R::Epic, 1}, {R::Normal, 2}, {R::Epic, 2}};
    // The money is skipped, and the second battery reward is not added: the text says 30, not 37.
    pack->resRewards = {{money, 5}, {battery, 30}, {battery, 7}};
    content->InitPopupContent(bus, nullptr);
    EXPECT_EQ(content->batteryAmountText->text, "<sprite name=\"battery\">x30") << "the first battery reward";
    EXPECT_EQ(content->collectionAmountText->text,
              "<sprite name=ic_collectionCards>x" + std::to_string(pack->TotalCollectionCount()));
    EXPECT_TRUE(group->activeSelf());
    ASSERT_EQ(content->collectionDataViews.size(), 2u);
    EXPECT_EQ(Line(0), "Normal x 2");
    EXPECT_EQ(Line(1), "Epic x 3");
    EXPECT_EQ(content->collectionDataViews[1]->collectionIcon->sprite, &icons[2]);
    std::vector<game::CollectionPack*> asked;
    // Replaces the bus's handler with one that records the pack, so the button can be tested
    // without the probability screen.
    bus->OnShowCollectionProbabilityUI = [&asked](game::CollectionPack* p) { asked.push_back(p); };
    content->openProbabilityButton->onClick.Invoke();
    EXPECT_EQ(asked, std::vector<game::CollectionPack*>{pack});

    // A rarity without display data is logged; its line keeps what it showed.
    std::vector<std::string> errors;
    const auto token = engine::Debug::logMessageReceived() +=
        [&errors](const std::string& text, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error) errors.push_back(text);
        };
    pack->fixedRarities = {{R::Legendary, 4}};
    // Without a battery reward the amount is written as 0, so the earlier 30 does not remain.
    pack->resRewards.clear();
    content->InitPopupContent(bus, nullptr);
    // Removed before the next InitPopupContent call, so the list of errors covers the Legendary
    // call alone.
    engine::Debug::logMessageReceived() -= token;
    EXPECT_EQ(errors, std::vector<std::string>{"Rarity data not found for rarity: Legendary"});
    EXPECT_EQ(Line(0), "Normal x 2");
    EXPECT_EQ(Line(1), "Epic x 3") << "lines beyond the groups keep their contents";
    EXPECT_EQ(content->batteryAmountText->text, "<sprite name=\"battery\">x0");

    pack->fixedRarities.clear();
    content->InitPopupContent(bus, nullptr);
    EXPECT_FALSE(group->activeSelf()) << "no fixed rarities: no rarity lines";
}

}  // namespace
}  // namespace shoptest

// The shop screen of the shipped base scene played with its own touch script. From a fresh save
// the script plays the yard until the workshop is paid, which shows the shop button; in the
// Harbour it opens the shop from the menu, scrolls down to the diamonds, buys 100 through the
// store stand-in, takes the reward dialog, buys the epic pack, opens it on the pack screen and
// closes the shop.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Content.h"
#include "engine/ui/RectTransform.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/Time.h"
#include "engine/services/DeviceServices.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/ServiceCore.h"
#include "engine/services/StoreService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/GameEvent.h"
#include "game/machines/BuildingTransactorComponent.h"
#include "game/resources/ResCollectorComponent.h"
#include "game/resources/ResItem.h"
#include "game/save/SaveData.h"
#include "game/save/SaveManager.h"
#include "game/shop/SaleTriggerConditions.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopProductPrice.h"
#include "game/shop/ShopProductView.h"
#include "game/shop/OpenCollectionPackUIComponent.h"
#include "game/shop/ShopUIComponent.h"
#include "game/ui/YouGetUIComponent.h"
#include "support/ShippedGame.h"

namespace {

using zx::test::CanvasText;
using zx::test::Carried;
using zx::test::FindInBase;
using zx::test::ShippedGame;

constexpr const char* kContent = "ShopScreen/Body/Viewport/Content/";

template <class Record>
Record* RecordAt(engine::GameObject* go) {
    auto* holder = go ? go->GetComponent<game::EntityComponent>() : nullptr;
    game::Entity* entity = holder ? holder->ToEntity() : nullptr;
    return entity ? entity->GetComponent<Record>() : nullptr;
}

bool WorkshopPaid() {
    engine::Scene* yard = engine::SceneManager::GetSceneByName("Scrapyard");
    if (!yard) return false;
    for (const auto& root : yard->roots()) {
        if (root->name() != "WorkshopBay") continue;
        engine::Transform* workshop = root->transform().Find("Workshop");
        auto* pay = workshop ? RecordAt<game::BuildingTransactorComponent>(&workshop->gameObject()) : nullptr;
        return pay && pay->isAllPaid;
    }
    return false;
}

// What one run of the shop script showed, frame by frame.
struct ShopRun {
    float paidAt = -1.0f;
    bool buttonBeforePaid = false;
    int clicks = 0;
    float openedAt = -1.0f;
    bool openedByTheClick = false;
    int diamondsWhenOpened = -1;
    int mostDiamonds = 0;
    std::string diamondPrice, packPrice, topCount;
    float packScreenAt = -1.0f;
    bool shopOpenAtEnd = true;
    std::vector<engine::PurchaseOrder> orders;
};

class ShopTour : public ::testing::Test {
protected:
    // A purchase closes its pop-up once its grant is saved, and the save is written on a worker:
    // each frame waits for it, so that the script's later taps meet the same screens on a busy
    // machine as on an idle one.
    static void Frame(ShippedGame& game) {
        game.Frame();
        game::SaveManager::WaitForSaves();
    }
    static void Run(ShippedGame& game, float seconds) {
        for (int f = 0; f < static_cast<int>(seconds / ShippedGame::kFrame + 0.5f); ++f) Frame(game);
    }
    void TearDown() override {
        engine::DeviceClock::ResetToSystem();
        std::filesystem::remove_all(zx::test::DataDir("zx_e2e_shop"));
    }
    void Play(ShippedGame& game, ShopRun& run) {
        // Taken off the store on every way out, failed assertions included.
        struct Listen {
            explicit Listen(ShopRun& run)
                : token(engine::Services::store().purchaseCompleted +=
                        [&run](const engine::PurchaseOrder& order) { run.orders.push_back(order); }) {}
            ~Listen() { engine::Services::store().purchaseCompleted -= token; }
            engine::DelegateToken token;
        } listen(run);
        ASSERT_TRUE(game.RunUntilStarted());
        engine::Ref<engine::Button> watched;
        int clicksBefore = 0;
        // The script closes the shop at 79.4 s.
        while (engine::Time::time() < 81.0f) {
            Frame(game);
            // Records are read only once their entities are set up: reading one earlier would
            // make its entity before the game does.
            if (!game.Started()) continue;
            const float t = engine::Time::time();
            if (run.paidAt < 0.0f && WorkshopPaid()) run.paidAt = t;
            engine::GameObject* button = FindInBase("Canvas", "MenuButtons/ShopButton");
            const bool shown = button && button->activeInHierarchy();
            if (run.paidAt < 0.0f && shown && engine::SceneManager::GetSceneByName("Scrapyard"))
                run.buttonBeforePaid = true;
            // The base scene is built again on every map load: listen to the button of this one.
            auto* click = button ? button->GetComponent<engine::Button>() : nullptr;
            if (click && watched.get() != click) {
                watched.reset(click);
                click->onClick.AddListener([&run] { ++run.clicks; });
            }
            auto* shop = RecordAt<game::ShopUIComponent>(FindInBase("Canvas", "ShopScreen"));
            if (shop && shop->isShowing && run.openedAt < 0.0f) {
                run.openedAt = t;
                run.openedByTheClick = run.clicks == 1 && clicksBefore == 0;
                run.diamondsWhenOpened = Carried(game.Bus(), "diamond");
            }
            run.mostDiamonds = std::max(run.mostDiamonds, Carried(game.Bus(), "diamond"));
            if (shop && shop->isShowing) {
                run.diamondPrice = CanvasText(std::string(kContent) + "DiamondProducts/diamonds_100/Price");
                run.packPrice = CanvasText(std::string(kContent) + "CardPackProducts/pack_epic/Price");
                run.topCount = CanvasText("ShopScreen/Top/Diamonds");
            }
            auto* pack = RecordAt<game::OpenCollectionPackUIComponent>(FindInBase("Canvas", "OpenCollectionPack"));
            if (pack && pack->isShowing && run.packScreenAt < 0.0f) run.packScreenAt = t;
            run.shopOpenAtEnd = shop && shop->isShowing;
            clicksBefore = run.clicks;
        }
    }
};

TEST_F(ShopTour, TheScriptOpensTheShopFromTheMenuAndBuysThroughTheStoreExactlyOnce) {
    // A set device time seeds the draws of the pack, so that every run sees the same cards.
    engine::DeviceClock::SetLocal(engine::DateTime(2026, 12, 29, 10, 0, 0));
    ShippedGame game(zx::test::FreshDataDir("zx_e2e_shop"), "content/demo/shop.json");
    ShopRun run;
    Play(game, run);

    ASSERT_GT(run.paidAt, 0.0f) << "the script pays the workshop";
    EXPECT_FALSE(run.buttonBeforePaid) << "the shop button waits for the workshop";
    ASSERT_GT(run.openedAt, run.paidAt);
    EXPECT_TRUE(run.openedByTheClick) << "opened by the tap on the menu's shop button";
    EXPECT_EQ(run.clicks, 1);
    EXPECT_FALSE(run.shopOpenAtEnd) << "closed by its close button";

    // Through the store stand-in, one order each, both confirmed once granted.
    ASSERT_EQ(run.orders.size(), 2u);
    ASSERT_EQ(run.orders[0].cart.size(), 1u);
    EXPECT_EQ(run.orders[0].cart[0].productId, "zx_diamonds_100");
    ASSERT_EQ(run.orders[1].cart.size(), 1u);
    EXPECT_EQ(run.orders[1].cart[0].productId, "zx_pack_epic");
    EXPECT_TRUE(engine::Services::store().PendingOrders().empty());
    const std::vector<std::string> ledger = game.Save()->IAP().GrantedTransactions();
    EXPECT_EQ(ledger, (std::vector<std::string>{run.orders[0].transactionId, run.orders[1].transactionId}));

    const int diamonds = Carried(game.Bus(), "diamond");
    EXPECT_EQ(diamonds, run.diamondsWhenOpened + 100);
    EXPECT_EQ(run.mostDiamonds, diamonds) << "never more than the 100 bought";
    EXPECT_GT(run.packScreenAt, run.openedAt) << "the epic pack opens on the pack screen";
    // The store's euro price in a font without the euro sign, the yen sign that it has, and the
    // count of diamonds at the top of the shop.
    EXPECT_EQ(run.diamondPrice, "1,99 EUR");
    EXPECT_EQ(run.packPrice, "\u00a5300");
    EXPECT_EQ(run.topCount, "<sprite name=\"diamond\">" + std::to_string(diamonds));

    auto* youGet = RecordAt<game::YouGetUIComponent>(FindInBase("Canvas", "YouGet"));
    ASSERT_NE(youGet, nullptr);
    EXPECT_FALSE(youGet->isWaitingForGet) << "both reward dialogs were taken";

    // The store delivers both orders again, as after a crash before their confirmation: the
    // ledger knows them, so nothing is granted and no dialog or pack screen shows.
    const int batteries = Carried(game.Bus(), "battery");
    for (const engine::PurchaseOrder& order : run.orders) engine::Services::store().purchaseCompleted(order);
    Run(game, 2.0f);
    EXPECT_EQ(Carried(game.Bus(), "diamond"), diamonds);
    EXPECT_EQ(Carried(game.Bus(), "battery"), batteries);
    EXPECT_EQ(game.Save()->IAP().GrantedTransactions(), ledger);
    auto* pack = RecordAt<game::OpenCollectionPackUIComponent>(FindInBase("Canvas", "OpenCollectionPack"));
    ASSERT_NE(pack, nullptr);
    EXPECT_FALSE(pack->isShowing);
    EXPECT_FALSE(youGet->isWaitingForGet);
    EXPECT_TRUE(youGet->queuedRequests.empty());
}

// Where each category's entries lie in the shipped screen.
std::string ContainerOf(game::ShopCategory category) {
    switch (category) {
        case game::ShopCategory::NoAds: return "NoAdsProducts";
        case game::ShopCategory::Pack: return "PackProducts";
        case game::ShopCategory::CardPack: return "CardPackProducts";
        case game::ShopCategory::Diamond: return "DiamondProducts";
        case game::ShopCategory::Money: return "MoneyProducts";
        default: return "<none>";
    }
}

engine::Rect RectOf(engine::Transform* t) {
    auto* rt = t ? t->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    return rt ? rt->WorldRect() : engine::Rect();
}

// The shipped screen away from the network, then with a timed sale and a purchase made from its
// preview: every store-priced entry lies under its offline cover and cannot be pressed, the
// others can; the VIP trigger puts the no-ads offer on sale and previews it with both prices and
// the discount; buying it there ends the sale, hides the no-ads category for good and shows the
// grant as "FOREVER" in the grid above the packs.
TEST_F(ShopTour, TheShippedShopCoversStorePricesOfflineAndSellsTheNoAdsOfferFromItsPreview) {
    engine::DeviceClock::SetLocal(engine::DateTime(2026, 12, 29, 10, 0, 0));
    ShippedGame game(zx::test::FreshDataDir("zx_e2e_shop"));
    ASSERT_TRUE(game.RunUntilStarted());
    game::GameEvent* bus = game.Bus();
    bus->OnShowShopUI();
    Run(game, 0.5f);
    engine::GameObject* content = FindInBase("Canvas", "ShopScreen/Body/Viewport/Content");
    ASSERT_NE(content, nullptr);

    engine::Services::device().reachability = engine::NetworkReachability::NotReachable;
    bus->OnUpdateShopProductView();
    int covered = 0, views = 0;
    for (game::ShopItem* entry : engine::Content::Load<game::ShopItemList>("shop/ShopItemList").ShopItems()) {
        SCOPED_TRACE(entry->UniqueId());
        engine::Transform* view = content->transform().Find(ContainerOf(entry->Category()) + "/" + entry->UniqueId());
        ASSERT_NE(view, nullptr);
        ++views;
        auto* button = view->gameObject().GetComponent<game::AShopProductView>()->productInteractButton.get();
        ASSERT_NE(button, nullptr);
        engine::Transform* cover = view->Find("OfflineBlock");
        if (dynamic_cast<game::IAPPrice*>(entry->ShopProductPrice().item.get())) {
            ++covered;
            ASSERT_NE(cover, nullptr);
            EXPECT_TRUE(cover->gameObject().activeSelf());
            EXPECT_FALSE(button->interactable);
            const engine::Rect card = RectOf(view->Find("Background")), over = RectOf(cover);
            EXPECT_EQ(over.x, card.x);
            EXPECT_EQ(over.y, card.y);
            EXPECT_EQ(over.width, card.width);
            EXPECT_EQ(over.height, card.height);
        } else {
            EXPECT_EQ(cover, nullptr);
            EXPECT_TRUE(button->interactable);
        }
    }
    EXPECT_EQ(views, 16);
    EXPECT_EQ(covered, 9);
    engine::Services::device().reachability = engine::NetworkReachability::ViaLocalAreaNetwork;
    bus->OnUpdateShopProductView();
    EXPECT_FALSE(content->transform().Find("NoAdsProducts/noads_forever/OfflineBlock")->gameObject().activeSelf());

    // Sales start only once the shop button has been shown.
    game.Save()->Tutorial().AddTutorial(game::SaveData::OneTimeTutorialFixedID::HasShownShopUIOnce);
    bus->OnStartSaleByTriggerID(game::SaleTriggerConditions::SaleTriggerID::VIPPack);
    Run(game, 1.5f);
    engine::GameObject* preview = FindInBase("Canvas", "SalePreview");
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->GetComponent<engine::Canvas>()->enabled());
    EXPECT_EQ(CanvasText("SalePreview/Panel/Title"), "NO ADS SALE");
    EXPECT_EQ(CanvasText("SalePreview/Panel/OriginalPrice"), "$9.99");
    EXPECT_EQ(CanvasText("SalePreview/Panel/Buy/Price"), "$4.99");
    EXPECT_EQ(CanvasText("SalePreview/Panel/Discount"), "50%<size=66%>OFF");
    bus->OnUpdateShopProductView();
    EXPECT_TRUE(content->transform().Find("NoAdsProducts/noads_forever_sale")->gameObject().activeSelf());
    EXPECT_FALSE(content->transform().Find("NoAdsProducts/noads_forever")->gameObject().activeSelf());

    engine::Transform* buy = preview->transform().Find("Panel/Buy");
    ASSERT_NE(buy, nullptr);
    buy->gameObject().GetComponent<engine::Button>()->onClick.Invoke();
    Run(game, 2.0f);
    EXPECT_FALSE(preview->GetComponent<engine::Canvas>()->enabled()) << "the granted purchase ends the sale";
    const auto& sales = game.Save()->Shop().ShopSaleDatas();
    ASSERT_EQ(sales.size(), 1u);
    EXPECT_FALSE(sales[0].EndDate().ToDateTime() > engine::DeviceClock::Now());
    engine::Transform& header = content->transform().GetChild(0);
    EXPECT_EQ(CanvasText("ShopScreen/Body/Viewport/Content/ShopCategoryHeader/Name"), "NO ADS");
    EXPECT_FALSE(header.gameObject().activeSelf()) << "bought for good: the category hides";
    EXPECT_FALSE(content->transform().Find("NoAdsProducts")->gameObject().activeSelf());
    std::vector<std::string> grants;
    engine::Transform* row = content->transform().Find("ShopAbilityGrid/Row");
    ASSERT_NE(row, nullptr);
    for (int i = 0; i < row->childCount(); ++i)
        if (row->GetChild(i).gameObject().activeSelf())
            grants.push_back(row->GetChild(i).Find("LeftTime")->gameObject().GetComponent<engine::Text>()->text);
    EXPECT_EQ(grants, (std::vector<std::string>{"FOREVER"}));
}

}  // namespace

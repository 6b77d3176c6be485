/*
 * Runs the card collection screen from end to end: the tile grid, the detail panel, the panel for
 * missing resources and the upgrade effect. Boot builds the whole screen in code and announces it
 * on the bus; a test then adds cards and resources, calls StartGame, shows the screen and presses
 * buttons through Press. Results are read from the texts, from the player's items and from moves,
 * which records the movement and shop events in order. Time passes only through Step, so
 * throttles, countdowns and the effect's timeline are exact in frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/DateTime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "game/host/GameTime.h"
#include "game/shop/CollectionAbilities.h"
#include "game/shop/CollectionDetailUIPanel.h"
#include "game/shop/CollectionGridUIPanel.h"
#include "game/shop/CollectionNotEnoughPanel.h"
#include "game/shop/CollectionUICard.h"
#include "game/shop/CollectionUICard_UpgradeFX.h"
#include "game/shop/CollectionUIComponent.h"
#include "game/shop/CollectionUISystem.h"
#include "game/ui/PassDragToScrollRect.h"
#include "game/world/maps/Map.h"
#include "CollectionFixture.h"

namespace game {
namespace {

using Rarity = Collection::RarityType;

// Owns the current-map query unless told not to.
class MapProbe : public AGameSystem {
public:
    // Read when the query is called, not when it is set up.
    Map* map = nullptr;
    // When false the query is left without a handler from this system, which is how tests reach
    // the fallback to the screen's default diamond.
    bool owns = true;
    void SetupEvents() override {
        if (owns) gameEvent->GetFirstMapWhenLoaded = [this] { return map; };
    }
};

// Creates the child in its parent's scene and gives it a RectTransform, which the panels need for
// layout; the helpers below build on it.
engine::GameObject& Ui(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& go = parent.scene()->CreateGameObject(name, &parent.transform());
    go.AddComponent<engine::RectTransform>();
    return go;
}
engine::Text* TextOn(engine::GameObject& parent, const std::string& name) {
    return &Ui(parent, name).AddComponent<engine::Text>();
}
engine::Image* ImageOn(engine::GameObject& parent, const std::string& name) {
    return &Ui(parent, name).AddComponent<engine::Image>();
}
engine::Button* ButtonOn(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& go = Ui(parent, name);
    // The image comes before the button so that the button has a graphic on its own object.
    go.AddComponent<engine::Image>();
    return &go.AddComponent<engine::Button>();
}

// Fixture for the full screen. Its pointers are non-owning: SetUp fills diamond and map, and the
// rest stay null until Boot has run, so a test calls Boot before anything else.
class CollectionScreen : public shoptest::CollectionFixture {
protected:
    void SetUp() override {
        // Reset before any object is built, so that event state left by an earlier test cannot
        // reach this screen.
        engine::EventSystem::Reset();
        CollectionFixture::SetUp();
        diamond = Item("diamond");
        items->resItems.push_back(diamond);
        map = Asset<Map>("map");
        // The map names the battery and diamond items; tests that boot without the map query lose
        // this source of the diamond.
        map->resItemBattery = battery;
        map->resItemDiamond = diamond;
    }

    template <class A>
    A* Ability(Collection* card) {
        // The raw pointer is taken before ownership moves into the card, so that the test can go
        // on setting the ability's fields while the card keeps it alive.
        auto ability = std::make_unique<A>();
        A* raw = ability.get();
        card->collectionAbility.item = engine::Poly<ACollectionAbility>(std::move(ability));
        return raw;
    }

    // The screen's objects are built inactive and woken together, as a scene loads them.
    void Boot(bool mapQuery = true, ResItem* defaultDiamond = nullptr) {
        // mapQuery decides whether the current map can be asked for; defaultDiamond is the item
        // the screen falls back on when it cannot.
        std::vector<std::unique_ptr<AGameSystem>> extra;
        auto mapProbe = std::make_unique<MapProbe>();
        mapProbe->map = map;
        mapProbe->owns = mapQuery;
        extra.push_back(std::move(mapProbe));
        extra.push_back(std::make_unique<CollectionUISystem>());
        Start(std::move(extra));
        // The map probe takes place 5 and the screen's system place 6, behind the base fixture's
        // five. The cast is unchecked, so the order of the two pushes above matters.
        screen = static_cast<CollectionUISystem*>(master->systems[6].get());
        // Both handlers write to one list, so a test can check the order of the events as well as
        // their number: leaving for the shop gives "go", then "shop".
        bus->OnActivatePlayerMove += [this] { moves.push_back("go"); };
        bus->OnShowShopUI += [this] { moves.push_back("shop"); };

        engine::GameObject& templates = activeScene().CreateGameObject("Templates");
        // The prefabs hang under an inactive parent, so they serve as sources for tiles and
        // effects without being live parts of the screen.
        templates.SetActive(false);
        engine::GameObject& fx = Ui(templates, "UpgradeFX");
        auto& upgradeFX = fx.AddComponent<CollectionUICard_UpgradeFX>();
        upgradeFX.glowImage = ImageOn(fx, "Glow");
        upgradeFX.upgradedText = TextOn(fx, "Word");
        upgradeFX.arrowImages = {ImageOn(fx, "Arrow1"), ImageOn(fx, "Arrow2")};

        engine::GameObject& tile = Ui(templates, "Tile");
        auto& card = tile.AddComponent<CollectionUICard>();
        card.rectTransform = tile.GetComponent<engine::RectTransform>();
        tile.AddComponent<engine::Image>();
        card.button = &tile.AddComponent<engine::Button>();
        card.passDragToScrollRect = &tile.AddComponent<PassDragToScrollRect>();
        card.levelText = TextOn(tile, "Level");
        card.nameText = TextOn(tile, "Name");
        card.progressText = TextOn(tile, "Progress");
        card.progressBar = ImageOn(tile, "Bar");
        card.lockedObjects = {&Ui(tile, "Lock")};
        card.unlockedObjects = {&Ui(tile, "Badge")};
        card.upgradeFXPrefab = &upgradeFX;

        root = &activeScene().CreateGameObject("Collection");
        root->SetActive(false);
        root->AddComponent<engine::RectTransform>();
        auto record = std::make_unique<CollectionUIComponent>();
        record->canvas = &root->AddComponent<engine::Canvas>();
        record->canvasGroup = &root->AddComponent<engine::CanvasGroup>();
        record->topPanel = Ui(*root, "Top").GetComponent<engine::RectTransform>();
        // The chained assignments here and below give the record and the fixture the same object,
        // since the record itself is moved away at the end.
        record->closeButton = closeButton = ButtonOn(*root, "Close");
        record->defaultDiamondResItem = defaultDiamond;

        engine::GameObject& gridGo = Ui(*root, "Grid");
        grid = &gridGo.AddComponent<CollectionGridUIPanel>();
        grid->rectTransform = gridGo.GetComponent<engine::RectTransform>();
        grid->scrollRect = &gridGo.AddComponent<engine::ScrollRect>();
        grid->batteryResCountText = TextOn(gridGo, "Batteries");
        grid->unlockedCardCountText = TextOn(gridGo, "Owned");
        grid->unlockedCollectionGridParent = Ui(gridGo, "OwnedGrid").GetComponent<engine::RectTransform>();
        grid->lockedCollectionGridParent = Ui(gridGo, "MissingGrid").GetComponent<engine::RectTransform>();
        grid->cardPrefab = &card;
        record->gridPanel = grid;

        engine::GameObject& detailGo = Ui(*root, "Detail");
        detail = &detailGo.AddComponent<CollectionDetailUIPanel>();
        detail->rectTransform = detailGo.GetComponent<engine::RectTransform>();
        detail->canvasGroup = &detailGo.AddComponent<engine::CanvasGroup>();
        detail->closeButton = ButtonOn(detailGo, "Close");
        detail->cardAbilityDescriptionText = TextOn(detailGo, "AbilityText");
        detail->cardRarityText = TextOn(detailGo, "Rarity");
        detail->abilityButton = abilityButton = ButtonOn(detailGo, "Ability");
        // Both texts are children of the button, so hiding the button hides them too; while it is
        // visible, one shows GET and the other the countdown.
        detail->ablityWhenActiveText = TextOn(abilityButton->gameObject(), "Get");
        detail->abilityWhenNotActiveText = TextOn(abilityButton->gameObject(), "Countdown");
        detail->upgradeButton = upgradeButton = ButtonOn(detailGo, "Upgrade");
        detail->upgradeCollectionCountText = TextOn(upgradeButton->gameObject(), "Copies");
        detail->upgradeBatteryCountText = TextOn(upgradeButton->gameObject(), "Batteries");
        detail->goToShopButton = shopButton = ButtonOn(detailGo, "Shop");
        // The preview gets just a transform and a level text; its other parts are left as
        // constructed, so the detail panel has to cope without them.
        detail->previewCard.rectTransform = Ui(detailGo, "Preview").GetComponent<engine::RectTransform>();
        detail->previewCard.levelText = TextOn(detailGo, "PreviewLevel");
        record->detailPanel = detail;

        engine::GameObject& lackGo = Ui(*root, "NotEnough");
        lack = &lackGo.AddComponent<CollectionNotEnoughPanel>();
        lack->rectTransform = lackGo.GetComponent<engine::RectTransform>();
        lack->canvasGroup = &lackGo.AddComponent<engine::CanvasGroup>();
        lack->button = buyButton = ButtonOn(lackGo, "Buy");
        lack->collectionCountText = TextOn(lackGo, "Copies");
        lack->batteryCountText = TextOn(lackGo, "Batteries");
        lack->diamondPriceText = TextOn(lackGo, "Price");
        record->notEnoughPanel = lack;

        auto& holder = root->AddComponent<EntityComponent>();
        holder.components.emplace_back(std::move(record));
        // Waking the screen comes after every reference is set, so no component starts with half
        // its parts. The entity is announced after that, and the player is made last.
        root->SetActive(true);
        bus->OnInitializeEntity(holder.ToEntity());
        MakePlayer();
    }
    // The extra frame lets the screen settle before a test looks at it. Cards owned before this
    // call are already in the grid when it returns.
    void StartGame() {
        master->StartGame();
        Step();
    }

    // A press of a throttled button, after its window from the previous press has passed.
    void Press(engine::Button* button) {
        // A default frame is 1/60 s, so 8 frames are about 0.13 s. Tests that measure time have to
        // count them, as the countdown test does.
        Step(8);
        button->Press();
    }
    // Looks up by position, which changes when the grid is rebuilt; TileOf finds a card's tile
    // wherever it has moved and gives null if there is none.
    CollectionUICard* Tile(size_t i) const { return grid->Cards()[i].get(); }
    CollectionUICard* TileOf(const Collection* card) const {
        CollectionUICard* tile = nullptr;
        return screen->TryGetCollectionUICard(card, tile) ? tile : nullptr;
    }
    // Counts direct children only, as the effect is placed straight under its tile.
    static int EffectsOn(const CollectionUICard* tile) {
        int n = 0;
        for (int i = 0; i < tile->transform().childCount(); ++i)
            if (tile->transform().GetChild(i).gameObject().GetComponent<CollectionUICard_UpgradeFX>()) ++n;
        return n;
    }
    Collection* Own(int id, Rarity rarity, int level, int copies) {
        Collection* card = Card(id, rarity);
        return Own(card, level, copies);
    }
    Collection* Own(Collection* card, int level, int copies) {
        // The card is added through the real event, then level and copies are overwritten
        // directly, so a test starts from exact numbers without paying for upgrades.
        bus->OnAddCollection(holderRecord, card, 1);
        Owned(card)->level = level;
        Owned(card)->count = copies;
        return card;
    }

    ResItem* diamond = nullptr;
    Map* map = nullptr;
    CollectionUISystem* screen = nullptr;
    engine::GameObject* root = nullptr;
    CollectionGridUIPanel* grid = nullptr;
    CollectionDetailUIPanel* detail = nullptr;
    CollectionNotEnoughPanel* lack = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Button* abilityButton = nullptr;
    engine::Button* upgradeButton = nullptr;
    engine::Button* shopButton = nullptr;
    engine::Button* buyButton = nullptr;
    std::vector<std::string> moves;
};

TEST_F(CollectionScreen, OwnedTilesComeFirstWithLevelAndProgressThenTheMissingOnes) {
    Boot();
    // Card 4 is created before card 1, yet the rows expect 1 before 4, so the grid cannot simply
    // be following creation order.
    Collection* four = Card(4);
    Collection* one = Card(1);
    Collection* maxed = Own(2, Rarity::Normal, 4, 3);
    Collection* rising = Own(3, Rarity::Rare, 1, 12);
    Give(battery, 12345);
    StartGame();
    ASSERT_EQ(grid->Cards().size(), 4u);
    bus->OnShowCollectionUI();

    struct Row {
        const Collection* card;
        const char* level;
        const char* progress;
        float fill;
        bool owned;
    };
    // At level 4 the copies no longer matter and the bar is full. At level 1 the next upgrade
    // takes 2 copies; 12/2 would be a fill of 6, which is capped at 1. Missing cards show no texts
    // and an empty bar.
    const Row rows[] = {{maxed, "Lv 4", "MAX", 1.0f, true},
                        {rising, "Lv 1", "12/2", 1.0f, true},
                        {one, "", "", 0.0f, false},
                        {four, "", "", 0.0f, false}};
    for (size_t i = 0; i < 4; ++i) {
        const CollectionUICard* tile = Tile(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(tile->Collection(), rows[i].card);
        EXPECT_EQ(tile->levelText->text, rows[i].level);
        EXPECT_EQ(tile->progressText->text, rows[i].progress);
        EXPECT_FLOAT_EQ(tile->progressBar->fillAmount, rows[i].fill);
        EXPECT_EQ(tile->lockedObjects[0]->activeSelf(), !rows[i].owned);
        EXPECT_EQ(tile->unlockedObjects[0]->activeSelf(), rows[i].owned);
        const engine::RectTransform* parent =
            rows[i].owned ? grid->unlockedCollectionGridParent.get() : grid->lockedCollectionGridParent.get();
        EXPECT_EQ(tile->transform().parent(), &parent->transform());
    }
    EXPECT_EQ(grid->batteryResCountText->text, "12,345");
    EXPECT_EQ(grid->unlockedCardCountText->text, "2/4");

    // A card obtained while the screen is closed moves over at the next rebuild.
    Press(closeButton);
    EXPECT_EQ(moves, (std::vector<std::string>{"go"}));
    // The second press and HideUI both reach a screen that is already closed. Another "go" here
    // would give movement back to a player whom something else may be holding.
    Press(closeButton);
    screen->HideUI();
    EXPECT_EQ(moves.size(), 1u) << "closing a closed screen frees no movement again";
    // Three copies of a card not owned before read "3/2", so unlocking it uses none of them up.
    bus->OnAddCollection(holderRecord, one, 3);
    bus->OnUpdateCollectionUI();
    EXPECT_EQ(Tile(0)->Collection(), one) << "OnUpdateCollectionUI rebuilds a closed screen";
    EXPECT_EQ(Tile(0)->progressText->text, "3/2");
    EXPECT_EQ(grid->unlockedCardCountText->text, "3/4");
    EXPECT_FALSE(root->GetComponent<engine::Canvas>()->enabled()) << "and leaves it closed";
}

TEST_F(CollectionScreen, ATapThatEndsADragOpensNothingAndAMissingCardOffersTheShop) {
    Boot();
    Card(1);
    StartGame();
    bus->OnShowCollectionUI();
    CollectionUICard* tile = Tile(0);
    engine::PointerEventData e;
    // The press is ignored because a drag began after the pointer went down; the next pointer-down
    // starts a new gesture and the same press then counts as a tap.
    tile->PassDragToScrollRect()->OnPointerDown(e);
    tile->PassDragToScrollRect()->OnBeginDrag(e);
    Press(tile->button.get());
    EXPECT_FALSE(detail->isShowing);

    tile->PassDragToScrollRect()->OnPointerDown(e);
    Press(tile->button.get());
    ASSERT_TRUE(detail->isShowing);
    EXPECT_TRUE(shopButton->gameObject().activeSelf());
    EXPECT_FALSE(upgradeButton->gameObject().activeSelf());
    EXPECT_FALSE(abilityButton->gameObject().activeSelf());
    Press(shopButton);
    // The screen closes and frees movement before the shop is asked to open.
    EXPECT_EQ(moves, (std::vector<std::string>{"go", "shop"}));
    EXPECT_TRUE(detail->isShowing) << "the detail panel waits under the closed screen";
}

TEST_F(CollectionScreen, GetOnAReadyCooldownCardGivesItsGiftThenShowsALiveCountdown) {
    // A fixed clock is set before GameTime is reset and the systems start, so the cooldown does
    // not depend on when the test runs.
    engine::DeviceClock::SetLocal(engine::DateTime(2026, 3, 1, 12, 0, 0, 0, engine::DateTime::Kind::Local));
    GameTime::Reset();
    Boot();
    Collection* card = Card(5);
    auto* gift = Ability<CA_GetResItem>(card);
    gift->isActiveOnUI = true;
    gift->resCount = ResCount(money, 250);
    gift->baseCooldownHours = 1.0f;
    // With 0 for the levels the cooldown stays at the full base hour, the value the countdown
    // below starts from.
    gift->levels = {0.0f, 0.0f};
    Own(card, 1, 0);
    // Ready, as a card loads whose cooldown has ended.
    probe->dialogs.clear();
    // Adding the card may itself have left a gift or a cooldown. Clearing this state means the one
    // dialog expected below can come only from pressing Get.
    Owned(card)->isGiftPending = false;
    Owned(card)->metaData.clear();
    StartGame();
    bus->OnShowCollectionUI();

    Press(TileOf(card)->button.get());
    ASSERT_TRUE(abilityButton->gameObject().activeSelf());
    EXPECT_TRUE(detail->ablityWhenActiveText->gameObject().activeSelf());
    EXPECT_EQ(detail->ablityWhenActiveText->text, "GET");
    Press(abilityButton);
    ASSERT_EQ(probe->dialogs.size(), 1u);
    EXPECT_FALSE(detail->isShowing);
    // The probe just records the dialog, so the test runs its reward callback by hand, as
    // accepting the dialog would.
    probe->dialogs[0].OnApplyRewards();
    EXPECT_EQ(Items(money), 250);

    Press(TileOf(card)->button.get());
    ASSERT_TRUE(detail->isShowing);
    EXPECT_FALSE(abilityButton->enabled()) << "a cooling ability cannot be pressed";
    EXPECT_FALSE(detail->ablityWhenActiveText->gameObject().activeSelf());
    // The hour less the frames since the Get, cut to whole seconds.
    EXPECT_EQ(detail->abilityWhenNotActiveText->text, "59m 59s");
    // The press above used 8 frames, leaving about 3599.87 s, cut to 59m 59s. These 70 bring the
    // total to 78 frames or 1.3 s, leaving 3598.7 s, so the open panel must have refreshed itself
    // to 59m 58s.
    Step(70, 1.0f / 60.0f);
    EXPECT_EQ(detail->abilityWhenNotActiveText->text, "59m 58s");
    // A disabled button ignores the press, so no second gift is offered.
    Press(abilityButton);
    EXPECT_EQ(probe->dialogs.size(), 1u);
}

TEST(CollectionCountdown, ChangesFormBelowAnHourAndAMinute) {
    // Hours are not turned into days, so 25 stays 25. The limits belong to the longer form:
    // exactly 3600 still shows hours and exactly 60 still shows minutes, while 3599.9 and 59.99
    // are cut down, not rounded up into it.
    EXPECT_EQ(CollectionCountdownText(25 * 3600 + 3 * 60 + 7), "25h 3m 7s");
    EXPECT_EQ(CollectionCountdownText(3600), "1h 0m 0s");
    EXPECT_EQ(CollectionCountdownText(3599.9), "59m 59s");
    EXPECT_EQ(CollectionCountdownText(60), "1m 0s");
    EXPECT_EQ(CollectionCountdownText(59.99), "59s");
}

TEST_F(CollectionScreen, DiamondPriceIsCopiesByRarityAndBatteriesFifteenToADiamond) {
    Boot();
    // Batteries round up to whole diamonds, so 15 cost 1 and 16 cost 2. Three Rare copies at 10
    // each plus 16 batteries give 30 + 2 = 32. An Epic copy costs 100 and a Legendary one 1000. A
    // negative battery shortage costs 0 and does not lower the price.
    const struct {
        Rarity rarity;
        int copies;
        int batteries;
        int price;
    } rows[] = {{Rarity::Normal, 0, 15, 1}, {Rarity::Normal, 0, 16, 2}, {Rarity::Rare, 3, 16, 32},
                {Rarity::Epic, 2, 0, 200},  {Rarity::Legendary, 1, 0, 1000}, {Rarity::Normal, 0, -5, 0}};
    for (const auto& r : rows) {
        ResCount price;
        EXPECT_TRUE(screen->CalculateDiamondPriceForUpgrade(r.rarity, r.copies, r.batteries, price));
        EXPECT_EQ(price.item, diamond);
        EXPECT_EQ(price.count, r.price) << r.copies << " copies, " << r.batteries << " batteries";
    }
}

TEST_F(CollectionScreen, ShortDiamondsShowARedPriceAndBuyNothingUntilTheyAreThere) {
    Boot();
    Collection* epic = Own(7, Rarity::Epic, 1, 0);
    Give(battery, 20);
    Give(diamond, 150);
    StartGame();
    bus->OnShowCollectionUI();
    Press(TileOf(epic)->button.get());
    // The first upgrade needs 2 copies and 20 batteries. Having exactly 20 is enough, so just the
    // copies are red.
    EXPECT_EQ(detail->upgradeCollectionCountText->text, "0/2");
    EXPECT_EQ(detail->upgradeCollectionCountText->color, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(detail->upgradeBatteryCountText->text, "20/20");
    EXPECT_EQ(detail->upgradeBatteryCountText->color, engine::Color::white());

    Press(upgradeButton);
    ASSERT_TRUE(lack->isShowing);
    EXPECT_TRUE(detail->isShowing);
    EXPECT_EQ(lack->collectionCountText->text, "2");
    EXPECT_FALSE(lack->batteryCountText->gameObject().activeSelf()) << "no battery is missing";
    // Two missing Epic copies at 100 each make 200, and the player has 150.
    EXPECT_EQ(lack->diamondPriceText->text, "200");
    EXPECT_EQ(lack->diamondPriceText->color, engine::Color(1, 0, 0, 1));
    Press(buyButton);
    EXPECT_EQ(Items(diamond), 150);
    EXPECT_EQ(Owned(epic)->level, 1);

    // This brings the diamonds to exactly 200. Upgrade is pressed again, with the panel still
    // open, to refresh the price before buying.
    Give(diamond, 50);
    Press(upgradeButton);
    EXPECT_EQ(lack->diamondPriceText->color, engine::Color::white());
    Press(buyButton);
    // The purchase and the upgrade happen in one step: 200 diamonds buy the 2 copies, which are
    // used up at once along with the 20 batteries, so the count ends at 0.
    EXPECT_EQ(Items(diamond), 0);
    EXPECT_EQ(Items(battery), 0);
    EXPECT_EQ(Owned(epic)->level, 2);
    EXPECT_EQ(Owned(epic)->count, 0);
    EXPECT_FALSE(lack->isShowing);
    EXPECT_FALSE(detail->isShowing);
    EXPECT_EQ(EffectsOn(TileOf(epic)), 1);
    EXPECT_EQ(TileOf(epic)->levelText->text, "Lv 2");
}

TEST_F(CollectionScreen, ATopUpWhoseSecondCostIsShortTakesNothingAndPlaysNoEffect) {
    Boot();
    auto* table = Asset<CollectionUpgradeCostData>("two-costs");
    // Four identical entries make the cost the same at whichever level it is looked up.
    for (int i = 0; i < 4; ++i)
        table->upgradeCostDataItems.push_back({1, {ResCount(battery, 16), ResCount(money, 5)}});
    Collection* card = Card(1);
    card->upgradeCostData = table;
    Own(card, 1, 0);
    Give(diamond, 10);
    StartGame();
    bus->OnShowCollectionUI();
    Press(TileOf(card)->button.get());
    Press(upgradeButton);
    ASSERT_TRUE(lack->isShowing);
    // The 16 missing batteries cost 2 diamonds and the missing copy 1. The 5 money are not part of
    // the price, as diamonds replace copies and batteries only.
    EXPECT_EQ(lack->diamondPriceText->text, "3");
    EXPECT_FALSE(buyButton->enabled()) << "the money a top-up does not buy is missing";

    // Calling the system directly gets past the disabled button and shows that the check is made
    // there too. Had the diamonds been taken before the money was checked, they would be lost
    // without an upgrade.
    screen->UpgradeCollectionWithDiamond(card);
    EXPECT_EQ(Items(diamond), 10);
    EXPECT_EQ(Items(battery), 0);
    EXPECT_EQ(Owned(card)->count, 0);
    EXPECT_EQ(Owned(card)->level, 1);
    EXPECT_EQ(EffectsOn(TileOf(card)), 0);

    Give(money, 5);
    // Pressing Upgrade again refreshes the panel, which enables Buy now that the money is there.
    Press(upgradeButton);
    Press(buyButton);
    EXPECT_EQ(Items(diamond), 7);
    EXPECT_EQ(Items(money), 0);
    EXPECT_EQ(Owned(card)->level, 2);
    EXPECT_EQ(EffectsOn(TileOf(card)), 1);
}

// Without the current-map query a top-up is priced in the screen's default diamond, in full; with
// no diamond item at all it is refused rather than given for nothing.
TEST_F(CollectionScreen, WithoutTheCurrentMapNoDiamondItemMeansNoTopUp) {
    Boot(false, nullptr);
    Collection* card = Own(1, Rarity::Rare, 1, 0);
    Give(battery, 20);
    // With enough batteries and more than enough diamonds, the missing diamond item is the one
    // thing that can stop the top-up.
    Give(diamond, 100);
    StartGame();
    ResCount price;
    EXPECT_FALSE(screen->CalculateDiamondPriceForUpgrade(Rarity::Rare, 2, 0, price));
    screen->UpgradeCollectionWithDiamond(card);
    EXPECT_EQ(Items(diamond), 100);
    EXPECT_EQ(Owned(card)->level, 1);
    EXPECT_EQ(Owned(card)->count, 0);
}

TEST_F(CollectionScreen, WithoutTheCurrentMapTheDefaultDiamondIsChargedInFull) {
    Boot(false, diamond);
    Collection* card = Own(1, Rarity::Rare, 1, 0);
    Give(battery, 20);
    Give(diamond, 100);
    StartGame();
    screen->UpgradeCollectionWithDiamond(card);
    // Two copies at 10 diamonds each leave 80 of the 100; the batteries are covered by the
    // player's own 20.
    EXPECT_EQ(Items(diamond), 80) << "2 Rare copies";
    EXPECT_EQ(Owned(card)->level, 2);
}

TEST_F(CollectionScreen, AnUpgradeTheCollectionRefusesClosesNothingAndPlaysNoEffect) {
    Boot();
    Collection* card = Own(1, Rarity::Normal, 1, 5);
    Give(battery, 100);
    StartGame();
    // Plain assignment replaces the handler that the systems installed, so it has to come after
    // the start. The card has copies and batteries to spare, which leaves the refusal as the sole
    // reason for the upgrade to fail.
    bus->OnTryUpgradeCollection = [](CollectorComponent*, Collection*) { return false; };
    bus->OnShowCollectionUI();
    Press(TileOf(card)->button.get());
    Press(upgradeButton);
    EXPECT_TRUE(detail->isShowing);
    EXPECT_FALSE(lack->isShowing);
    EXPECT_EQ(EffectsOn(TileOf(card)), 0);
}

TEST_F(CollectionScreen, TheUpgradeEffectRisesAndRemovesItselfAfterItsTimeline) {
    Boot();
    Collection* card = Own(1, Rarity::Normal, 1, 5);
    Give(battery, 100);
    StartGame();
    bus->OnShowCollectionUI();
    Press(TileOf(card)->button.get());
    Press(upgradeButton);
    EXPECT_EQ(Owned(card)->level, 2);
    ASSERT_EQ(EffectsOn(TileOf(card)), 1);
    // After 180 frames, 3.0 s, the effect must still be there; the 10 frames that follow bring it
    // to about 3.17 s, past the end of the timeline, where it has to have removed itself from the
    // tile.
    Step(60 * 3);
    EXPECT_EQ(EffectsOn(TileOf(card)), 1) << "3 s of the 3.017 s timeline";
    Step(10);
    EXPECT_EQ(EffectsOn(TileOf(card)), 0);
}

}  // namespace
}  // namespace game

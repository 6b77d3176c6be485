/*
 * Drives the bag screen and the results screen through the event bus against a small scene built
 * in code. A shared fixture makes the items and starts the systems, then adds a player entity with
 * a collector. Each screen's fixture builds its widgets, hands them over in a component record and
 * starts the game. The tests then change the collector's stock, press buttons or raise events, and
 * step frames. They check widget state, remaining stock and the probe's ordered log. Systems must
 * start before any record is initialised, because the bus comes from the started master.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/dormant/BagItemPanel.h"
#include "game/dormant/BagUIComponent.h"
#include "game/dormant/BagUISystem.h"
#include "game/dormant/ResultsItemPanel.h"
#include "game/dormant/ResultsUIAnimator.h"
#include "game/dormant/ResultsUIComponent.h"
#include "game/dormant/ResultsUISystem.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EventInvokerSystem.h"
#include "game/framework/GameEvent.h"
#include "game/framework/MasterSystem.h"
#include "game/framework/PoolSystem.h"
#include "game/progression/Quest.h"
#include "game/progression/QuestComponent.h"
#include "game/registry/ComponentRegistry.h"
#include "game/resources/ResCollectorComponent.h"
#include "game/resources/ResCollectorSystem.h"
#include "game/resources/ResItem.h"
#include "game/ui/FlyingIconAnimator.h"
#include "game/world/player/PlayerComponent.h"
#include "game/world/ui/NextMapShowParameters.h"
#include "support/EngineFixture.h"
#include "support/TestAssets.h"

namespace game {
namespace {

// The player, the current quest and the panels' outcomes, recorded in order.
class ScreenProbe : public AGameSystem {
public:
    PlayerComponent* player = nullptr;
    QuestComponent::QuestRuntime* quest = nullptr;
    std::vector<std::string> raised;
    void SetupEvents() override {
        gameEvent->GetPlayer = [this] { return player; };
        gameEvent->GetCurrentQuest = [this] { return quest; };
        gameEvent->OnPlaySFXClick += [this] { raised.push_back("click"); };
        gameEvent->OnPauseBGM += [this] { raised.push_back("pause"); };
        gameEvent->OnResumeBGM += [this] { raised.push_back("resume"); };
        gameEvent->OnReloadGame += [this] { raised.push_back("reload"); };
        gameEvent->OnShowNextMapUI += [this](NextMapShowParameters p) {
            // std::to_string prints six decimals, so a full completion that may advance is logged
            // as "next 1.000000 go", and a partial one lacks the " go" suffix.
            raised.push_back("next " + std::to_string(p.CompletionRate()) + (p.CanGoToNextMap() ? " go" : ""));
        };
    }
};

// Creates the child in its parent's own scene and gives it a RectTransform. It returns the object
// rather than the transform, so callers can chain the Image, Text or Button they need.
engine::GameObject& Ui(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& go = parent.scene()->CreateGameObject(name, &parent.transform());
    go.AddComponent<engine::RectTransform>();
    return go;
}

// Common ground for both screens: money plus three goods (bolt, nut and gear at indices 0 to 2),
// one animator controller and one player with a collector. Derived fixtures call Start first and
// then add their own screen entity with Hold.
class DormantScreens : public zx::test::EngineFixture, public zx::test::TestAssets {
protected:
    void SetUp() override {
        // The component definitions are set up before the scene boots and before any entity is
        // built from a holder.
        ECSDefinition::InitVariables();
        registry::InitECSDefinition();
        Boot([](engine::Scene&) {});
        money = Item("money");
        for (const char* id : {"bolt", "nut", "gear"}) {
            ResItem* item = Item(id);
            item->icon = Asset<engine::Sprite>(std::string(id) + "-icon");
            goods.push_back(item);
        }
        // The collector is given this same list object, so an item that a test appends here later
        // is visible to it as well.
        list = Asset<ResItemList>("items");
        list->resItems = {money, goods[0], goods[1], goods[2]};
        // Both screens' animators share this controller, whose single parameter is a Bool named
        // boo_show. The parameters are filled in before OnLoaded runs on them.
        engine::AnimatorControllerParameter show;
        show.name = "boo_show";
        show.type = engine::AnimatorControllerParameterType::Bool;
        controller.parameters = {show};
        controller.OnLoaded();
    }
    void TearDown() override {
        // The systems go first, while the scene they refer to still exists. After this, probe, bus
        // and collector point to destroyed or soon to be destroyed objects and must not be used.
        master.reset();
        EngineFixture::TearDown();
    }

    // Starts the systems in a fixed order with the tested screen last, then creates the player.
    // The order matters to the fixtures: the probe is fetched from index 0 and the results screen
    // from index 4.
    void Start(std::unique_ptr<AGameSystem> screen) {
        std::vector<std::unique_ptr<AGameSystem>> systems;
        systems.push_back(std::make_unique<ScreenProbe>());
        systems.push_back(std::make_unique<PoolSystem>());
        systems.push_back(std::make_unique<EventInvokerSystem>());
        systems.push_back(std::make_unique<ResCollectorSystem>());
        systems.push_back(std::move(screen));
        master = zx::test::StartSystems(std::move(systems), save);
        // The cast is unchecked, so it holds only while ScreenProbe is the first system pushed
        // above.
        probe = static_cast<ScreenProbe*>(master->systems[0].get());
        bus = master->gameEvent.get();

        engine::GameObject& go = activeScene().CreateGameObject("Player");
        auto& holder = go.AddComponent<EntityComponent>();
        holder.components.emplace_back(std::make_unique<PlayerComponent>());
        auto items = std::make_unique<ResCollectorComponent>();
        // The item list is set before the entity is initialised, so handlers of OnInitializeEntity
        // already see a complete collector.
        items->resItemList = list;
        holder.components.emplace_back(std::move(items));
        Entity* e = holder.ToEntity();
        bus->OnInitializeEntity(e);
        // Until this line GetPlayer answers null, so the player is not yet available while its own
        // entity is being initialised.
        probe->player = e->GetComponent<PlayerComponent>();
        collector = e->GetComponent<ResCollectorComponent>();
    }
    // Puts one record on the object as an entity and announces it to the systems. Start must have
    // run, since bus is null before it. Fill the record in completely first, because ownership
    // moves into the holder here.
    void Hold(engine::GameObject& go, std::unique_ptr<IComponent> record) {
        auto& holder = go.AddComponent<EntityComponent>();
        holder.components.emplace_back(std::move(record));
        bus->OnInitializeEntity(holder.ToEntity());
    }
    // Asks through the bus rather than reading the collector's list, so it also gives a plain
    // count once an item is used up.
    int Held(ResItem* item) { return bus->GetCollectorResCount(collector, item); }

    ResItem* money = nullptr;
    std::vector<ResItem*> goods;
    ResItemList* list = nullptr;
    engine::AnimatorController controller;
    // Passed to the systems at start. It is declared before master, so it also outlives master
    // when members are destroyed in reverse order.
    SaveData save;
    std::unique_ptr<MasterSystem> master;
    ScreenProbe* probe = nullptr;
    GameEvent* bus = nullptr;
    ResCollectorComponent* collector = nullptr;
};

// Builds a bag with an open and a close button, a tile template and an empty items parent. Money
// is on the exclusion list, so it should never get a tile.
class BagScreen : public DormantScreens {
protected:
    void Boot() {
        Start(std::make_unique<BagUISystem>());
        engine::GameObject& templates = activeScene().CreateGameObject("Templates");
        // The tile template sits under an inactive parent, so it is not live in the scene itself
        // and serves only as the source for the tiles.
        templates.SetActive(false);
        engine::GameObject& tileGo = Ui(templates, "Tile");
        auto& tile = tileGo.AddComponent<BagItemPanel>();
        tile.iconImage = &Ui(tileGo, "Icon").AddComponent<engine::Image>();
        tile.countText = &Ui(tileGo, "Count").AddComponent<engine::Text>();

        engine::GameObject& root = activeScene().CreateGameObject("Bag");
        root.AddComponent<engine::RectTransform>();
        auto record = std::make_unique<BagUIComponent>();
        record->canvas = canvas = &root.AddComponent<engine::Canvas>();
        engine::GameObject& panel = Ui(root, "Panel");
        auto& animator = panel.AddComponent<engine::Animator>();
        animator.runtimeAnimatorController = &controller;
        record->panelAnimator = &animator;
        record->panelCanvasGroup = group = &panel.AddComponent<engine::CanvasGroup>();
        open = &Ui(root, "Open").AddComponent<engine::Button>();
        close = &Ui(root, "Close").AddComponent<engine::Button>();
        // Added before the system sees the button. If the system only appended its own listener,
        // pressing open would log "authored" beside the click.
        open->onClick.AddListener([this] { probe->raised.push_back("authored"); });
        record->showButtons = {open};
        record->hideButtons = {close};
        record->itemPanelPrefab = &tile;
        record->itemsParent = parent = Ui(panel, "Items").GetComponent<engine::RectTransform>();
        record->noneSprite = none = Asset<engine::Sprite>("none");
        record->excludedItems = {money};
        Hold(root, std::move(record));
        // Runs after the record is initialised, so the start-up close finds this bag. That close
        // leaves one "click" in the log, which tests must expect or clear.
        master->StartGame();
    }
    // Reads the tiles back in child order as pairs of sprite and count text. Each child of the
    // items parent must carry a BagItemPanel, as the pointer is used without a check.
    std::vector<std::pair<engine::Sprite*, std::string>> Tiles() const {
        std::vector<std::pair<engine::Sprite*, std::string>> out;
        for (int i = 0; i < parent->transform().childCount(); ++i) {
            const auto* tile = parent->transform().GetChild(i).gameObject().GetComponent<BagItemPanel>();
            out.emplace_back(tile->IconImage()->sprite, tile->CountText()->text);
        }
        return out;
    }

    engine::Canvas* canvas = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::Button* open = nullptr;
    engine::Button* close = nullptr;
    engine::RectTransform* parent = nullptr;
    engine::Sprite* none = nullptr;
};

TEST_F(BagScreen, ListsTheCarriedItemsPaddedToTwelveTiles) {
    Boot();
    EXPECT_EQ(probe->raised, (std::vector<std::string>{"click"})) << "the close at start sounds too";
    EXPECT_EQ(canvas->sortingOrder, 0);
    bus->OnIncreaseCollectorItem(collector, money, 50);
    bus->OnIncreaseCollectorItem(collector, goods[0], 3);
    bus->OnIncreaseCollectorItem(collector, goods[2], 1);
    // Nuts go up by 2 and down by 2, ending at zero. With money excluded, only bolts and gears are
    // left to show: two item tiles and ten empty ones make twelve.
    bus->OnIncreaseCollectorItem(collector, goods[1], 2);
    bus->OnDecreaseCollectorItem(collector, goods[1], 2);
    // Drops the click from the start-up close, so the sizes checked below count from the first
    // press.
    probe->raised.clear();

    open->Press();
    EXPECT_EQ(probe->raised, (std::vector<std::string>{"click"})) << "the authored listener was replaced";
    EXPECT_EQ(canvas->sortingOrder, 1);
    EXPECT_TRUE(group->interactable);
    const auto tiles = Tiles();
    ASSERT_EQ(tiles.size(), 12u);
    EXPECT_EQ(tiles[0], std::make_pair(goods[0]->icon, std::string("3")));
    EXPECT_EQ(tiles[1], std::make_pair(goods[2]->icon, std::string("1")));
    // Padding tiles show the none sprite and an empty text, not a zero.
    for (size_t i = 2; i < 12; ++i) EXPECT_EQ(tiles[i], std::make_pair(none, std::string())) << i;

    open->Press();
    EXPECT_EQ(probe->raised.size(), 1u) << "a second open neither sounds nor rebuilds";
    bus->OnHideBagUI();
    EXPECT_EQ(canvas->sortingOrder, 0);
    EXPECT_FALSE(group->blocksRaycasts);
    // One click for the first open and one for the hide; the ignored second press adds nothing.
    EXPECT_EQ(probe->raised.size(), 2u);
}

// Twelve is a minimum and not a cap: fifteen kinds give fifteen tiles.
TEST_F(BagScreen, FifteenItemsNeedNoEmptyTiles) {
    Boot();
    for (int i = 0; i < 15; ++i) {
        ResItem* item = Item("kind" + std::to_string(i));
        list->resItems.push_back(item);
        // Written straight into the collector instead of through the increase event. Counts run
        // from 1 to 15, so the last tile must read "15".
        collector->currentItems.emplace_back(item, i + 1);
    }
    open->Press();
    const auto tiles = Tiles();
    ASSERT_EQ(tiles.size(), 15u);
    EXPECT_EQ(tiles.back().second, "15");
}

// Builds a results screen with rows, flying icons, money and multiplier texts and three stars. A
// bolt is worth 10 money and a nut 4, which the expected sums rest on.
class ResultsScreen : public DormantScreens {
protected:
    // Bolts passed in here are added before the results record exists and before the game starts,
    // so they count as stock carried in rather than collected during the run.
    void Boot(int boltsAtStart = 0) {
        // Money has no value of its own, so money already held adds nothing to the final sum on
        // the screen.
        money->resValues = {};
        goods[0]->resValues = {ResRuntime(money, 10)};
        goods[1]->resValues = {ResRuntime(money, 4)};
        Start(std::make_unique<ResultsUISystem>());
        // Index 4 follows from Start, which puts the probe, pool, invoker and collector systems
        // ahead of the screen.
        results = static_cast<ResultsUISystem*>(master->systems[4].get());
        if (boltsAtStart) bus->OnIncreaseCollectorItem(collector, goods[0], boltsAtStart);

        engine::GameObject& templates = activeScene().CreateGameObject("Templates");
        templates.SetActive(false);
        engine::GameObject& iconGo = Ui(templates, "FlyingIcon");
        auto& icon = iconGo.AddComponent<FlyingIcon>();
        icon.iconImage = &iconGo.AddComponent<engine::Image>();
        engine::GameObject& rowGo = Ui(templates, "Row");
        auto& row = rowGo.AddComponent<ResultsItemPanel>();
        row.iconImage = &Ui(rowGo, "Icon").AddComponent<engine::Image>();
        row.countText = &Ui(rowGo, "Count").AddComponent<engine::Text>();
        row.flyingIconPrefab = &icon;
        // A row reads as the count, a space, this prefix and the unit value, so 3 bolts at 10 give
        // "3 x$10".
        row.moneyValuePrefix = "x$";

        engine::GameObject& root = activeScene().CreateGameObject("Results");
        // The root stays inactive while its components are added and wired, and is switched on
        // only when all references and the three stars are in place.
        root.SetActive(false);
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<engine::Animator>().runtimeAnimatorController = &controller;
        root.AddComponent<engine::CanvasGroup>().alpha = 1.0f;
        screen = &root.AddComponent<ResultsUIAnimator>();
        screen->moneyText = &Ui(root, "Money").AddComponent<engine::Text>();
        screen->moneyPrefix = "$";
        screen->multiplierText = &Ui(root, "Multiplier").AddComponent<engine::Text>();
        screen->itemPanelPrefab = &row;
        screen->itemPanelParent = rows = Ui(root, "Rows").GetComponent<engine::RectTransform>();
        screen->flyingIconParent = Ui(root, "Icons").GetComponent<engine::RectTransform>();
        starFull = Asset<engine::Sprite>("star");
        starEmpty = Asset<engine::Sprite>("star-faded");
        screen->starSprite = starFull;
        screen->starFadedSprite = starEmpty;
        for (int i = 0; i < 3; ++i) screen->starImages.push_back(&Ui(root, "Star").AddComponent<engine::Image>());
        root.SetActive(true);
        auto record = std::make_unique<ResultsUIComponent>();
        record->animator = screen;
        record->moneyResItem = money;
        Hold(root, std::move(record));
        master->StartGame();
    }
    std::vector<std::string> RowTexts() const {
        std::vector<std::string> out;
        for (int i = 0; i < rows->transform().childCount(); ++i)
            out.push_back(rows->transform().GetChild(i).gameObject().GetComponent<ResultsItemPanel>()->countText->text);
        return out;
    }
    // Compares sprite pointers, so a star counts only if it shows the very asset set as
    // starSprite.
    int FullStars() const {
        int n = 0;
        for (const auto& s : screen->starImages) n += s->sprite == starFull ? 1 : 0;
        return n;
    }

    ResultsUISystem* results = nullptr;
    ResultsUIAnimator* screen = nullptr;
    engine::RectTransform* rows = nullptr;
    engine::Sprite* starFull = nullptr;
    engine::Sprite* starEmpty = nullptr;
};

TEST_F(ResultsScreen, PaysForWhatIsStillHeldCountsDownAndStarsTheQuest) {
    Boot(2);
    EXPECT_FALSE(bus->HasResultsShown());
    Quest quest;
    quest.targetCount = 40;
    QuestComponent::QuestRuntime current(&quest, 40);
    // The probe borrows this local object, so it must stay alive for as long as the systems may
    // ask for the quest.
    probe->quest = &current;

    bus->OnIncreaseCollectorItem(collector, goods[0], 4);  // 2 carried at start + 4 = 6 bolts
    bus->OnIncreaseCollectorItem(collector, goods[1], 5);
    bus->OnIncreaseCollectorItem(collector, money, 20);
    bus->OnDecreaseCollectorItem(collector, goods[0], 3);  // spent elsewhere: 3 bolts left
    bus->OnShowResultsUI();
    EXPECT_TRUE(bus->HasResultsShown());
    // 3 bolts at 10 and 5 nuts at 4: 50, not the 80 the six collected bolts would give.
    EXPECT_EQ(screen->finalMoney, 50);
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"3 x$10", "5 x$4"}));
    EXPECT_EQ(FullStars(), 2) << "20 of 40 money: 1.5 stars round to 2";
    EXPECT_EQ(screen->moneyText->text, "$0");
    EXPECT_EQ(screen->multiplierText->text, "1.0");
    EXPECT_EQ(probe->raised, (std::vector<std::string>{"pause"}));

    // The test starts both count animations itself; until then the money text stays at "$0".
    screen->PlayMoneyTextAnimation();
    screen->PlayItemCountAnimation();
    Step(30);
    // After 30 frames the sum only has to lie strictly between its ends, so the check does not
    // depend on the easing. By frame 70 it must have arrived.
    const std::string halfway = screen->moneyText->text;
    EXPECT_NE(halfway, "$0");
    EXPECT_NE(halfway, "$50");
    Step(40);
    EXPECT_EQ(screen->moneyText->text, "$50");
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"0 x$10", "0 x$4"}));
    EXPECT_EQ(screen->itemPanels[0].CurrentCount, 0);

    // Showing again must not restart anything: the log below still holds a single "pause" and the
    // stock is paid out once.
    bus->OnShowResultsUI();
    Step(60 * 6);
    EXPECT_EQ(Held(goods[0]), 0);
    EXPECT_EQ(Held(goods[1]), 0);
    // 20 held before, plus 3 × 10 for bolts and 5 × 4 for nuts, makes 70.
    EXPECT_EQ(Held(money), 70);
    EXPECT_EQ(probe->raised, (std::vector<std::string>{"pause", "resume", "reload"})) << "paid once; 0.5 reloads";
}

TEST_F(ResultsScreen, AFullQuestOpensTheNextMapAndItemsSpentBeforeThePayOutAreNotPaid) {
    Boot();
    Quest quest;
    quest.targetCount = 10;
    QuestComponent::QuestRuntime current(&quest, 10);
    probe->quest = &current;
    // 10 money against a target of 10 is a full rate, which fills all three stars.
    bus->OnIncreaseCollectorItem(collector, money, 10);
    bus->OnIncreaseCollectorItem(collector, goods[0], 4);
    bus->OnShowResultsUI();
    EXPECT_EQ(screen->finalMoney, 40);
    EXPECT_EQ(FullStars(), 3);
    // Removed after the screen has fixed its sum at 4 × 10 = 40. The pay-out uses the stock at its
    // own time, so only 3 bolts bring in money.
    bus->OnDecreaseCollectorItem(collector, goods[0], 1);
    Step(60 * 7);
    EXPECT_EQ(Held(goods[0]), 0);
    EXPECT_EQ(Held(money), 40) << "10 carried and 3 bolts at 10";
    EXPECT_EQ(probe->raised.back(), "next 1.000000 go");
}

}  // namespace
}  // namespace game

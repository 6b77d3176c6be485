#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/GameEvent.h"
#include "game/framework/MasterSystem.h"
#include "game/framework/PoolSystem.h"
#include "game/machines/GrinderTreasureAnimator.h"
#include "game/machines/ResConverterTreasureComponent.h"
#include "game/machines/ResConverterTreasureSystem.h"
#include "game/machines/StaticDotPole.h"
#include "game/machines/StaticDotPoleComponent.h"
#include "game/machines/StaticDotPoleSystem.h"
#include "game/machines/StaticDotPoleUIComponent.h"
#include "game/machines/StaticDotPoleUISystem.h"
#include "game/registry/ComponentRegistry.h"
#include "game/resources/ResCollectorComponent.h"
#include "game/resources/ResItem.h"
#include "game/resources/ResMeta.h"
#include "game/save/SaveData.h"
#include "game/shop/CollectionPack.h"
#include "game/shop/CollectorComponent.h"
#include "game/world/player/PlayerComponent.h"
#include "support/EngineFixture.h"
#include "support/SaveFile.h"
#include "support/TestAssets.h"

namespace {

using Features = game::ResConverterTreasureFeatures;

// One recorded pack opening, in the order the events arrive, so an index into the list is also a
// position in the opening order.
struct Opened {
    std::string pack;
    std::vector<game::ResCount> resources;
    engine::Sprite* icon;
    // Engine time when the opening event fired. Tests subtract a start time they took themselves,
    // so the absolute clock value does not matter.
    float at;
};

// Owns what the grinder asks of the rest of the game: the player, the pack screen and credits.
class StandIn : public game::AGameSystem {
public:
    // The getters below read these two pointers at call time, so a test can set player to null in
    // the middle of a run and put it back later without wiring anything again.
    game::PlayerComponent* player = nullptr;
    game::ResCollectorComponent* collector = nullptr;
    std::vector<Opened> opened;
    // One entry per credit event. It stays empty when treasures open through a pack, which is how
    // a test tells the two ways of paying out apart.
    std::vector<std::vector<game::ResCount>> credited;
    int held = 0;  // money the player carries, for the skip price

    // Each handler captures this, so the bus may call them only while this system lives; Start
    // hands it to the same master whose bus it fills.
    void SetupEvents() override {
        game::GameEvent& e = *gameEvent;
        e.GetPlayer = [this] { return player; };
        e.GetPlayerResCollector = [this] { return collector; };
        // Records the opening and credits nothing, so a credit seen in a test came from a separate
        // OnIncreaseCollectorItems event and not from here.
        e.OnOpenCollectionPackFromTreasure = [this](game::CollectorComponent*, game::CollectionPack* pack,
                                                    const std::vector<game::ResCount>& items, engine::Sprite* icon) {
            opened.push_back({pack->name(), items, icon, engine::Time::time()});
        };
        e.OnIncreaseCollectorItems = [this](game::ResCollectorComponent*, const std::vector<game::ResCount>& items) {
            credited.push_back(items);
        };
        // Compares only the first price entry with held, which is enough because the grinder here
        // has a single skip price. An empty price counts as not affordable; the same test also
        // keeps price[0] from being read on an empty list.
        e.DoesCollectorHaveItems = [this](game::ResCollectorComponent*, const std::vector<game::ResCount>& price) {
            return !price.empty() && held >= price[0].count;
        };
        // Needs a price with at least one entry and does not check the balance itself, so the
        // caller has to ask DoesCollectorHaveItems first. With 40 held and a price of 30, 10
        // remain.
        e.OnDecreaseCollectorItems = [this](game::ResCollectorComponent*, const std::vector<game::ResCount>& price) {
            held -= price[0].count;
        };
    }
};

// Holds things of two lifetimes. The item and icon pointers are made once in SetUp, while master,
// standIn, bus and sign are replaced by each Start. After a Reload a test must make a new grinder,
// because the new systems were not given the old one.
class TreasureGrinderTest : public zx::test::EngineFixture, public zx::test::TestAssets {
protected:
    // The order matters: the ECS definitions come first, the runtime must be up before Treasure
    // puts models into its template scene, and the items must exist before a grinder can list
    // them.
    void SetUp() override {
        game::ECSDefinition::InitVariables();
        game::registry::InitECSDefinition();
        BootOrReload(false);  // the item models go into the runtime's template scene
        money = Item("money");
        gems = Item("gems");
        defaultIcon = Asset<engine::Sprite>("chest-icon");
        // The three treasures cover the cases between them: ruby has a pack and its own icon, opal
        // a pack but no icon, and rock neither, so it can only credit its worth.
        ruby = Treasure("ruby", "ruby-pack", true, {{money, 50}, {gems, 2}});
        opal = Treasure("opal", "opal-pack", false, {{money, 20}});
        rock = Treasure("rock", nullptr, false, {{money, 5}});
        Start(false);
    }
    // The systems go first, while the engine objects they work with still exist; the engine is
    // torn down after them.
    void TearDown() override {
        master.reset();
        EngineFixture::TearDown();
    }

    // A null pack or a false ownIcon leaves out the matching meta entry instead of adding an empty
    // one, so the grinder meets a treasure that lacks it altogether. The icon is named after the
    // id, so ruby gets "ruby-icon".
    game::ResItem* Treasure(const std::string& id, const char* pack, bool ownIcon, std::vector<game::ResRuntime> worth) {
        game::ResItem* item = Item(id);
        item->resValues = std::move(worth);
        engine::GameObject& model = engine::SceneManager::TemplateScene().CreateGameObject("Model_" + id);
        item->displayModel = &model.AddComponent<game::EntityComponent>();
        if (pack) {
            auto meta = std::make_unique<game::ResMetaCollectionPack>();
            meta->value = Asset<game::CollectionPack>(pack);
            item->resMetas.emplace_back(std::move(meta));
        }
        if (ownIcon) {
            auto meta = std::make_unique<game::ResMetaSprite>();
            meta->value = Asset<engine::Sprite>(id + "-icon");
            item->resMetas.emplace_back(std::move(meta));
        }
        return item;
    }

    // Used for the first start and for restarts. Only a restart boots the runtime here, since
    // SetUp has already done so before making the items.
    void Start(bool reload) {
        if (reload) BootOrReload(true);
        // Built anew on every start and before any use: the canvas record below and each grinder's
        // timer feature both point at this template.
        sign = &SignTemplate();
        std::vector<std::unique_ptr<game::AGameSystem>> systems;
        systems.push_back(std::make_unique<game::PoolSystem>());
        // Must stay second in the list, because the cast after StartSystems takes systems[1] to be
        // the StandIn without checking.
        systems.push_back(std::make_unique<StandIn>());
        systems.push_back(std::make_unique<game::StaticDotPoleUISystem>());
        systems.push_back(std::make_unique<game::StaticDotPoleSystem>());
        systems.push_back(std::make_unique<game::ResConverterTreasureSystem>());
        master = zx::test::StartSystems(std::move(systems), *save);
        // A fresh StandIn on every start, so after a Reload the recorded openings and credits are
        // empty and held is back to 0.
        standIn = static_cast<StandIn*>(master->systems[1].get());
        bus = master->gameEvent.get();
        engine::GameObject& canvas = activeScene().CreateGameObject("SignCanvas");
        auto& holder = canvas.AddComponent<game::EntityComponent>();
        auto record = std::make_unique<game::StaticDotPoleUIComponent>();
        // Filled in before the entity is announced, so the UI system finds the default sign when
        // it handles OnInitializeEntity.
        record->defaultDotPolePrefab = sign;
        holder.components.emplace_back(std::move(record));
        bus->OnInitializeEntity(holder.ToEntity());
        // Comes last because it needs both bus and standIn from the lines above.
        MakePlayer();
    }
    // Stops the running systems through the save file and starts new ones from what was stored.
    // The ResItem objects are not made again, so a restored queue can be compared with ruby, opal
    // and rock by pointer.
    void Reload() {
        zx::test::StopThroughTheFile(master, save);
        Start(true);
    }
    // Until this has run the StandIn answers null for the player and the collector. Both pointers
    // are taken from the initialized entity, so they are the components the systems work with.
    void MakePlayer() {
        engine::GameObject& go = activeScene().CreateGameObject("Player");
        auto& holder = go.AddComponent<game::EntityComponent>();
        holder.components.emplace_back(std::make_unique<game::PlayerComponent>());
        holder.components.emplace_back(std::make_unique<game::ResCollectorComponent>());
        holder.components.emplace_back(std::make_unique<game::CollectorComponent>());
        game::Entity* e = holder.ToEntity();
        bus->OnInitializeEntity(e);
        standIn->player = e->GetComponent<game::PlayerComponent>();
        standIn->collector = e->GetComponent<game::ResCollectorComponent>();
    }
    // Builds the tree TimerSign, Main and the controls under Main in the template scene, so it
    // serves as a prefab and is not itself a sign in play. The label, timer and buttons sit below
    // the object with the canvas group.
    game::EntityComponent& SignTemplate() {
        auto child = [](engine::GameObject& parent, const char* name) -> engine::GameObject& {
            return engine::SceneManager::TemplateScene().CreateGameObject(name, &parent.transform());
        };
        engine::GameObject& go = engine::SceneManager::TemplateScene().CreateGameObject("TimerSign");
        auto& holder = go.AddComponent<game::EntityComponent>();
        auto record = std::make_unique<game::StaticDotPoleComponent>();
        engine::GameObject& main = child(go, "Main");
        record->mainCanvasGroup = &main.AddComponent<engine::CanvasGroup>();
        record->text = &child(main, "Label").AddComponent<engine::Text>();
        // The timer view sits on the root object beside the entity holder, while the record goes
        // into the holder's component list.
        auto& view = go.AddComponent<game::StaticDotPoleTimer>();
        view.timerText = &child(main, "Timer").AddComponent<engine::Text>();
        view.getButton = &child(main, "Get").AddComponent<engine::Button>();
        view.adsButton = &child(main, "Ads").AddComponent<engine::Button>();
        view.payButton = &child(main, "Pay").AddComponent<engine::Button>();
        view.payButtonText = &child(main, "PayText").AddComponent<engine::Text>();
        holder.components.emplace_back(std::move(record));
        return holder;
    }

    // Every call uses the same id, which lets the reload test make its grinder again and expect
    // the saved queue back. All fields and features are set before OnInitializeEntity, as that is
    // when a saved queue is restored and its sign shown.
    game::ResConverterTreasureComponent* MakeGrinder(bool withManager = false) {
        engine::GameObject& go = activeScene().CreateGameObject("Grinder");
        auto record = std::make_unique<game::ResConverterTreasureComponent>();
        record->isSaveable = true;
        record->id = "grinder";
        record->isInitiallyActive = true;
        // These are the treasures a saved id can be matched with; an item outside this list does
        // not come back after a reload.
        record->targetTreasures = {ruby, opal, rock};
        record->defaultTreasureIcon = defaultIcon;
        auto timer = std::make_unique<Features::Feature_DotPole_Timer>();
        timer->dotPolePrefab = sign;
        // A paid skip costs 30 money, so a player holding 40 can afford exactly one.
        timer->skipPrices = {game::ResCount(money, 30)};
        // The timer has to be the first feature, because TimerOf reads features[0]. The optional
        // animation feature may only follow it.
        record->features.emplace_back(std::move(timer));
        if (withManager) {
            auto animation = std::make_unique<Features::Feature_TreasureAnimation>();
            animation->treasureAnimatorManager = &Manager(go);
            record->features.emplace_back(std::move(animation));
        }
        auto& holder = go.AddComponent<game::EntityComponent>();
        holder.components.emplace_back(std::move(record));
        game::Entity* e = holder.ToEntity();
        bus->OnInitializeEntity(e);
        return e->GetComponent<game::ResConverterTreasureComponent>();
    }
    // Puts together the model side: a grinding animator for the head of the queue, a slot prefab
    // for waiting treasures and a stack object that becomes the parent of the slots.
    game::GrinderTreasureAnimatorManager& Manager(engine::GameObject& grinder) {
        engine::GameObject& grinding = activeScene().CreateGameObject("Grinding", &grinder.transform());
        auto& grindingAnimator = grinding.AddComponent<game::GrindingTreasureAnimator>();
        grindingAnimator.treasureParent = &activeScene().CreateGameObject("Holder", &grinding.transform()).transform();
        // The slot lives in the template scene, not under the stack, so the stack's child count
        // covers only the slots made from it.
        engine::GameObject& slot = engine::SceneManager::TemplateScene().CreateGameObject("Slot");
        auto& slotAnimator = slot.AddComponent<game::QueuedTreasureAnimator>();
        slotAnimator.treasureParent = &engine::SceneManager::TemplateScene().CreateGameObject("Holder", &slot.transform()).transform();
        engine::GameObject& stack = activeScene().CreateGameObject("Stack", &grinder.transform());
        // Set up before it wakes, as a loaded scene is.
        engine::GameObject& queue = activeScene().CreateGameObject("Queue", &grinder.transform());
        queue.SetActive(false);
        auto& manager = queue.AddComponent<game::GrinderTreasureAnimatorManager>();
        manager.grindingTreasure = &grindingAnimator;
        manager.queuedTreasurePrefab = &slotAnimator;
        manager.queuedParent = &stack.transform();
        queue.SetActive(true);
        // Kept so that a test can look at the manager, which MakeGrinder does not return.
        managerInPlay = &manager;
        return manager;
    }
    // An unchecked cast that holds only for grinders from MakeGrinder, where the timer is added
    // first.
    Features::Feature_DotPole_Timer* TimerOf(game::ResConverterTreasureComponent* g) {
        return static_cast<Features::Feature_DotPole_Timer*>(g->features[0].get());
    }
    // Enters through the same event the game would raise, so queueing, cooldown and sign are
    // driven by the systems and not set by the test.
    void Pay(game::ResConverterTreasureComponent* g, game::ResItem* treasure) {
        bus->OnStartPayingToConvertTreasure(g, treasure);
    }
    // Steps of a sixteenth of a second, exact in binary.
    void Seconds(float s) { Step(static_cast<int>(s * 16.0f + 0.5f), 0.0625f); }
    std::vector<std::string> OpenedPacks() const {
        std::vector<std::string> out;
        for (const Opened& o : standIn->opened) out.push_back(o.pack);
        return out;
    }

    game::ResItem *money = nullptr, *gems = nullptr, *ruby = nullptr, *opal = nullptr, *rock = nullptr;
    engine::Sprite* defaultIcon = nullptr;
    game::EntityComponent* sign = nullptr;
    game::GrinderTreasureAnimatorManager* managerInPlay = nullptr;
    // Outlives a single start: each Start passes it to the systems, and Reload passes it through
    // the file before the next one.
    std::unique_ptr<game::SaveData> save = std::make_unique<game::SaveData>();
    std::unique_ptr<game::MasterSystem> master;
    // This pointer and bus both lead into master and are valid only as long as it; Start sets them
    // again after replacing it.
    StandIn* standIn = nullptr;
    game::GameEvent* bus = nullptr;
};

// Paid at once, three treasures open at 3, 6 and 9 s in the order paid, each with its worth and
// icon (its own, else the grinder's default); the sign shows from the first payment to the last
// opening.
TEST_F(TreasureGrinderTest, TreasuresPaidTogetherOpenOneEveryPeriodInQueueOrder) {
    game::ResConverterTreasureComponent* g = MakeGrinder();
    EXPECT_FALSE(TimerOf(g)->isShowing);
    // Taken before the first payment, so the opening times below are measured from the moment the
    // first cooldown begins.
    const float start = engine::Time::time();
    Pay(g, opal);
    Pay(g, ruby);
    Pay(g, opal);
    EXPECT_FLOAT_EQ(g->convertCooldown, 3.0f) << "later payments leave the first one's cooldown alone";
    EXPECT_TRUE(TimerOf(g)->isShowing);
    Seconds(9.5f);
    // An assertion rather than an expectation, since the lines after it index three recorded
    // openings.
    ASSERT_EQ(OpenedPacks(), (std::vector<std::string>{"opal-pack", "ruby-pack", "opal-pack"}));
    const float expected[] = {3.0f, 6.0f, 9.0f};
    // The tolerance of 0.07 s is just over one step of 0.0625 s, so an opening may come one step
    // late but not two.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(standIn->opened[i].at - start, expected[i], 0.07f) << i;
    EXPECT_EQ(standIn->opened[0].icon, defaultIcon);
    EXPECT_EQ(standIn->opened[1].icon->name(), "ruby-icon");
    EXPECT_EQ(standIn->opened[1].resources, (std::vector<game::ResCount>{{money, 50}, {gems, 2}}));
    EXPECT_TRUE(g->unconvertedTreasures.empty());
    EXPECT_FALSE(TimerOf(g)->isShowing) << "the last opening hides the sign";
    EXPECT_TRUE(standIn->credited.empty()) << "a pack's opening credits its resources itself";
}

// With no pack to open, the worth has to arrive through a direct credit event, and exactly once.
TEST_F(TreasureGrinderTest, ATreasureWithoutAPackStillCreditsItsResources) {
    game::ResConverterTreasureComponent* g = MakeGrinder();
    Pay(g, rock);
    // 3.1 s is 49.6 sixteenths and rounds to 50 steps, so 3.125 s pass: one period and two spare
    // steps.
    Seconds(3.1f);
    EXPECT_TRUE(standIn->opened.empty());
    ASSERT_EQ(standIn->credited.size(), 1u);
    EXPECT_EQ(standIn->credited[0], (std::vector<game::ResCount>{{money, 5}}));
    EXPECT_TRUE(g->unconvertedTreasures.empty());
}

// Without a player to take it the head stays queued and opens once he is back; nothing is used
// up for nothing.
TEST_F(TreasureGrinderTest, WithoutAPlayerTheHeadWaitsInsteadOfBeingUsedUp) {
    game::ResConverterTreasureComponent* g = MakeGrinder();
    game::PlayerComponent* player = standIn->player;
    standIn->player = nullptr;
    Pay(g, ruby);
    // Well past the 3 s period, so the treasure is due and only the missing player holds it back.
    Seconds(5.0f);
    EXPECT_TRUE(standIn->opened.empty());
    ASSERT_EQ(g->unconvertedTreasures.size(), 1u);
    standIn->player = player;
    // Far shorter than a period: the opening must follow from the player's return and not from a
    // new cooldown.
    Seconds(0.25f);
    EXPECT_EQ(OpenedPacks(), (std::vector<std::string>{"ruby-pack"}));
    EXPECT_TRUE(g->unconvertedTreasures.empty());
}

// Goes through both skips in turn: ruby is opened by the paid one, opal by the free one after a
// second payment is refused.
TEST_F(TreasureGrinderTest, SkipsOpenTheHeadATenthOfASecondLaterAndThePaidSkipTakesItsPriceOnce) {
    game::ResConverterTreasureComponent* g = MakeGrinder();
    Pay(g, ruby);
    Pay(g, opal);
    Seconds(1.0f);
    auto* view = TimerOf(g)->currentDotPole.get();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->PayButton()->interactable) << "no money when the sign came up";
    EXPECT_EQ(view->PayButtonText()->color, engine::Color(1, 0, 0, 1));
    // The money arrives while the sign is already up, which separates the button's look, fixed at
    // showing, from the balance check made at the click.
    standIn->held = 40;
    EXPECT_FALSE(view->PayButton()->interactable) << "decided once per show";
    view->PayButton()->onClick.Invoke();
    EXPECT_EQ(standIn->held, 10) << "the button is still wired: holding the price is what counts";
    EXPECT_FLOAT_EQ(g->convertCooldown, 0.1f);
    EXPECT_FALSE(TimerOf(g)->isShowing);
    // Two steps of 0.0625 s: the first leaves 0.0375 s of the 0.1 s, the second uses it up and
    // opens the ruby. The overshoot is not carried over, as the next cooldown starts at a full 3
    // s.
    Seconds(0.125f);
    EXPECT_EQ(OpenedPacks(), (std::vector<std::string>{"ruby-pack"}));
    EXPECT_TRUE(TimerOf(g)->isShowing) << "the next treasure shows the sign again";
    EXPECT_FLOAT_EQ(g->convertCooldown, 3.0f) << "the next one waits a full period";

    // Fetched again because the sign was hidden and shown in between, so the earlier pointer need
    // not be the current view.
    view = TimerOf(g)->currentDotPole.get();
    ASSERT_NE(view, nullptr);
    view->PayButton()->onClick.Invoke();
    EXPECT_EQ(standIn->held, 10) << "too little for a second paid skip";
    // Nearly the whole 3 s period is still ahead, so opal opening within the next 0.125 s can only
    // come from this skip.
    view->GetButton()->onClick.Invoke();
    Seconds(0.125f);
    EXPECT_EQ(OpenedPacks(), (std::vector<std::string>{"ruby-pack", "opal-pack"}));
}

// The advertisement skip reports the time left at the click, before the advertisement and after
// its reward; only the reward skips.
TEST_F(TreasureGrinderTest, TheAdvertisementSkipsOnlyOnItsRewardAndReportsTheTimeLeftAtTheClick) {
    // The handlers below capture these locals by reference, so they may run only while this test
    // body is active.
    std::vector<std::string> reports;
    std::function<void()> reward;
    bus->OnByteBrew_Event_Reward = [&](std::string id, std::string desc) { reports.push_back("ask " + id + " " + desc); };
    bus->OnByteBrew_Event_RewardReceived = [&](std::string id, std::string desc) {
        reports.push_back("got " + id + " " + desc);
    };
    // Stores the reward instead of calling it, so the test decides when the advertisement ends and
    // can let time pass in between.
    bus->OnMax_ShowRewardedAds = [&](std::function<void()> onReward) { reward = std::move(onReward); };
    game::ResConverterTreasureComponent* g = MakeGrinder();
    Pay(g, ruby);
    // 3 s less 0.75 s leaves 2.25 s, the figure both reports must carry, even though only 1.75 s
    // remain when the reward arrives.
    Seconds(0.75f);
    TimerOf(g)->currentDotPole->AdsButton()->onClick.Invoke();
    EXPECT_EQ(reports, (std::vector<std::string>{"ask Treasure_Skip 2.25"}));
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(g->convertCooldown, 1.75f) << "no skip before the reward";
    // Checked first because calling an empty std::function throws.
    ASSERT_TRUE(reward);
    reward();
    EXPECT_FLOAT_EQ(g->convertCooldown, 0.1f);
    EXPECT_EQ(reports, (std::vector<std::string>{"ask Treasure_Skip 2.25", "got Treasure_Skip 2.25"}));
    Seconds(0.125f);
    EXPECT_EQ(OpenedPacks(), (std::vector<std::string>{"ruby-pack"}));
}

// The queue and the remaining time survive a restart; ids no treasure carries are dropped; the
// sign comes back with the queue.
TEST_F(TreasureGrinderTest, AReloadRestoresTheQueueAndTheRemainingTime) {
    game::ResConverterTreasureComponent* g = MakeGrinder();
    Pay(g, ruby);
    Pay(g, opal);
    Pay(g, rock);
    // Leaves 1.75 s of the ruby's 3 s, so a restored cooldown can be told from a restarted one.
    Seconds(1.25f);
    Reload();
    ASSERT_EQ(save->GetCurrentMapGroupData().ResConverterTreasures().size(), 1u);
    EXPECT_EQ(save->GetCurrentMapGroupData().ResConverterTreasures()[0].UnconvertedIDs(),
              (std::vector<std::string>{"ruby", "opal", "rock"}));
    g = MakeGrinder();
    ASSERT_EQ(g->unconvertedTreasures.size(), 3u);
    EXPECT_EQ(g->unconvertedTreasures[0], ruby);
    EXPECT_EQ(g->unconvertedTreasures[2], rock);
    EXPECT_FLOAT_EQ(g->convertCooldown, 1.75f);
    EXPECT_TRUE(TimerOf(g)->isShowing) << "a restored queue shows its sign";
    // 29 steps: 28 make up the remaining 1.75 s and one is spare. Had the period started over,
    // nothing would have opened yet.
    Seconds(1.8125f);
    EXPECT_EQ(OpenedPacks(), (std::vector<std::string>{"ruby-pack"}));

    // Put straight into the queue, past the payment event, so that the save holds an id missing
    // from the grinder's targetTreasures.
    g->unconvertedTreasures.push_back(Item("unknown"));
    Reload();
    g = MakeGrinder();
    EXPECT_EQ(g->unconvertedTreasures.size(), 2u) << "opal and rock; an unknown id is dropped";
    // At most 3 s remain for opal and another 3 s follow for rock; 6.1 s rounds to 98 steps, or
    // 6.125 s, which covers both.
    Seconds(6.1f);
    EXPECT_TRUE(g->unconvertedTreasures.empty());
    Reload();
    g = MakeGrinder();
    EXPECT_TRUE(g->unconvertedTreasures.empty());
    EXPECT_LE(g->convertCooldown, 0.0f);
    EXPECT_FALSE(TimerOf(g)->isShowing) << "an empty saved queue shows no sign";
}

// The first treasure goes straight into the grinder; later ones stand on the stack, re-packed
// from the bottom after each move, in slots reused before new ones are made.
TEST_F(TreasureGrinderTest, TheQueueModelsShowTheHeadInTheGrinderAndTheRestStacked) {
    game::ResConverterTreasureComponent* g = MakeGrinder(true);
    game::GrinderTreasureAnimatorManager* manager = managerInPlay;
    ASSERT_NE(manager, nullptr);
    game::GrindingTreasureAnimator* grinding = manager->grindingTreasure.get();
    EXPECT_FALSE(grinding->gameObject().activeSelf());
    Pay(g, ruby);
    EXPECT_TRUE(manager->isGrinding);
    EXPECT_TRUE(grinding->gameObject().activeSelf());
    ASSERT_NE(grinding->GetSpawnedTreasure(), nullptr) << "at once, without a flight";
    EXPECT_EQ(manager->queuedTreasures.size(), 0u);
    Pay(g, opal);
    Pay(g, rock);
    // Opal and rock wait while ruby is in the grinder, so rock has index 1 and stands one slot
    // height, 1.33, above the bottom.
    ASSERT_EQ(manager->queuedTreasures.size(), 2u);
    EXPECT_FLOAT_EQ(manager->queuedTreasures[1]->transform().localPosition().y, 1.33f);
    Seconds(0.5f);
    EXPECT_EQ(manager->queuedTreasures[0]->GetSpawnedTreasure(), nullptr) << "the model shows after 0.88 s";
    Seconds(0.5f);
    EXPECT_NE(manager->queuedTreasures[0]->GetSpawnedTreasure(), nullptr);

    // Brings the total to 3.25 s. Opal has moved from the stack into the grinder, which frees its
    // slot and leaves rock as the only one waiting.
    Seconds(2.25f);  // the ruby opens at 3 s
    EXPECT_EQ(manager->queuedTreasures.size(), 1u);
    EXPECT_EQ(manager->freeQueuedTreasures.size(), 1u);
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(manager->queuedTreasures[0]->transform().localPosition().y, 0.0f) << "re-packed";
    // Now the order is opal, rock, ruby, with opal in the grinder. Two slots are enough for the
    // other two, so the stack must still have two children.
    Pay(g, ruby);
    EXPECT_EQ(manager->freeQueuedTreasures.size(), 0u) << "the free slot is taken again";
    EXPECT_EQ(manager->queuedParent->childCount(), 2);
    // Opal opens at 6 s, rock at 9 s and the second ruby at 12 s; this step ends at 12.25 s.
    Seconds(7.0f);
    EXPECT_TRUE(g->unconvertedTreasures.empty());
    EXPECT_FALSE(manager->isGrinding);
    EXPECT_FALSE(grinding->gameObject().activeSelf()) << "the last opening resets the models";
}

// The blades turn by the frame time: the same angle per second at 30 and at 120 frames per
// second, the speed tuned at 60.
TEST_F(TreasureGrinderTest, TheBladesTurnTheSameAnglePerSecondAtAnyFrameRate) {
    auto angleAfterOneSecond = [this](int fps) {
        engine::GameObject& go = activeScene().CreateGameObject("GrinderMachine");
        engine::GameObject& top = activeScene().CreateGameObject("Top", &go.transform());
        engine::GameObject& bottom = activeScene().CreateGameObject("Bottom", &go.transform());
        auto& animator = go.AddComponent<game::GrinderAnimator>();
        animator.grinderTop = &top.transform();
        animator.grinderBottom = &bottom.transform();
        animator.rotationSpeed = -0.5f;
        animator.rotationSpeedMultiplier = 1.0f;
        // Kept out of the measurement, so waking and starting do not count towards the second
        // measured below.
        Step(1, 1.0f / static_cast<float>(fps));  // wakes and starts it
        const engine::Quaternion before = top.transform().localRotation();
        // Exactly one second at either rate: 30 steps of 1 degree or 120 steps of 0.25 degrees.
        Step(fps, 1.0f / static_cast<float>(fps));
        // The angle between two rotations has no sign, so the negative speed still gives a
        // positive 30.
        const float angle = engine::Quaternion::Angle(before, top.transform().localRotation());
        // Removes the machine so that the run at the other rate steps only its own.
        engine::Destroy(go);
        return angle;
    };
    const float at30 = angleAfterOneSecond(30);
    const float at120 = angleAfterOneSecond(120);
    EXPECT_NEAR(at30, 30.0f, 0.05f) << "0.5 degrees per sixtieth of a second";
    EXPECT_NEAR(at120, at30, 0.05f);
}

}  // namespace

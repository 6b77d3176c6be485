// Buff drops and their pick-up, the prompt and effect panels, promotions, droppers and parking
// lots.
#include <algorithm>
#include <functional>
#include <utility>

#include "BuffFixture.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/machines/VehicleApplierComponent.h"
#include "game/progression/BuffDropComponent.h"
#include "game/progression/BuffDropSystem.h"
#include "game/progression/BuffDropperComponent.h"
#include "game/progression/BuffDropperParkingLotComponent.h"
#include "game/progression/BuffDropperParkingLotSystem.h"
#include "game/progression/BuffDropperSystem.h"
#include "game/progression/BuffPromo.h"
#include "game/progression/BuffPromoPanel.h"
#include "game/progression/BuffPromoUIComponent.h"
#include "game/progression/BuffPromoUISystem.h"
#include "game/progression/BuffUIComponent.h"
#include "game/progression/BuffUIEffectPanel.h"
#include "game/progression/BuffUIPromptPanel.h"
#include "game/progression/BuffUISystem.h"
#include "game/world/player/PlayerComponent.h"
#include "game/world/player/PlayerInputComponent.h"

namespace {

using game::BuffApplierComponent;
using game::BuffContainer;
using game::BuffDropComponent;

// Stands in for the carried money, the rewarded advertisements, the analytics and the player's
// movement lock.
class Services : public game::AGameSystem {
public:
    int money = 0;
    // No handler in this class reads this field, because the price handlers add up counts without
    // looking at which item they are for.
    game::ResItem* moneyItem = nullptr;
    game::PlayerComponent* player = nullptr;
    // Holds the reward callback of the last requested advertisement. Nothing runs it until a test
    // calls it, so a test can look at the state between the click and the end of the
    // advertisement.
    std::function<void()> pendingReward;
    std::vector<std::pair<std::string, std::string>> rewards;
    std::vector<std::pair<std::string, std::string>> rewardsReceived;
    // Net balance of lock and unlock events: 1 while a prompt holds the player, 0 once it has let
    // go. A second lock would show as 2 and an extra unlock as -1, which a bool would hide.
    int moveLocks = 0;
    int clicks = 0;

    void SetupEvents() override {
        game::GameEvent& e = *gameEvent;
        e.GetPlayer = [this] { return player; };
        // There is no object behind this pointer. The handlers below leave their collector
        // argument unnamed and work on `money` alone, so nothing here may dereference it.
        e.GetPlayerResCollector = [] { return reinterpret_cast<game::ResCollectorComponent*>(1); };
        e.DoesCollectorHaveItems = [this](game::ResCollectorComponent*, const std::vector<game::ResCount>& price) {
            // Counts of all entries are added whatever their item, so a price in several items is
            // checked against the one purse. An empty price needs 0 and passes.
            int need = 0;
            for (const game::ResCount& c : price) need += c.count;
            return money >= need;
        };
        e.OnDecreaseCollectorItems = [this](game::ResCollectorComponent*, const std::vector<game::ResCount>& price) {
            // Clamps at zero, so a charge larger than the purse leaves 0 and not a negative
            // balance. A test that expects an exact remainder has to start with enough money.
            for (const game::ResCount& c : price) money = std::max(0, money - c.count);
        };
        e.OnMax_ShowRewardedAds = [this](std::function<void()> reward) { pendingReward = std::move(reward); };
        e.OnByteBrew_Event_Reward = [this](std::string id, std::string value) { rewards.emplace_back(id, value); };
        e.OnByteBrew_Event_RewardReceived = [this](std::string id, std::string value) {
            rewardsReceived.emplace_back(id, value);
        };
        e.OnDeactivatePlayerMove = [this] { ++moveLocks; };
        e.OnActivatePlayerMove = [this] { --moveLocks; };
        e.OnPlaySFXClick = [this] { ++clicks; };
    }
};

struct PromptView {
    engine::GameObject* object = nullptr;
    engine::Button* get = nullptr;
    engine::Button* pay = nullptr;
    engine::Text* payText = nullptr;
    engine::Button* ads = nullptr;
    engine::Button* close = nullptr;
};

// Fixture for the tests below. A test sets up its containers, calls Start(), places drops with
// MakeDrop() or DropHolder(), and then drives pick-up with Step(), WalkTo() and Stop().
class BuffDropTest : public zx::test::BuffTest {
protected:
    void AddSystems(std::vector<std::unique_ptr<game::AGameSystem>>& systems) override {
        systems.push_back(std::make_unique<game::BuffUISystem>());
        systems.push_back(std::make_unique<game::BuffPromoUISystem>());
        systems.push_back(std::make_unique<game::BuffDropSystem>());
        systems.push_back(std::make_unique<game::BuffDropperSystem>());
        systems.push_back(std::make_unique<game::BuffDropperParkingLotSystem>());
        systems.push_back(std::make_unique<Services>());
        // Taken right after Services is pushed, so size() - 1 is its slot. A system pushed between
        // the two lines would make services() cast the wrong object.
        servicesIndex = systems.size() - 1;
    }
    void DecoratePlayer(engine::GameObject& player, game::EntityComponent& holder) override {
        // The applier record must still be the last component here. The emplace_back calls below
        // change what back() returns, so this line has to stay ahead of them.
        auto& record = static_cast<BuffApplierComponent&>(*holder.components.back());
        engine::GameObject& sensor = activeScene().CreateGameObject("Sensor", &player.transform());
        sensor.AddComponent<engine::SphereCollider>().isTrigger = true;
        // The proxy sits on a child with its own trigger sphere, so the applier gets its contacts
        // from that sensor and not from the player's own object.
        record.colliderProxy = &sensor.AddComponent<game::ColliderTriggerProxy>();
        holder.components.emplace_back(std::make_unique<game::PlayerInputComponent>());
        holder.components.emplace_back(std::make_unique<game::PlayerComponent>());
        holder.components.emplace_back(std::make_unique<game::VehicleApplierComponent>());
    }
    // Goes through `master` on each call and keeps no pointer, so it follows the current system
    // list. The static_cast relies on servicesIndex being right.
    Services& services() { return *static_cast<Services*>(master->systems[servicesIndex].get()); }
    game::PlayerInputComponent* Input() { return applier->owner()->GetComponent<game::PlayerInputComponent>(); }

    // StartGame() comes first because services(), `applier` and the bus are used right after it.
    // The single frame at the end lets the systems update once before the test acts.
    void Start() {
        StartGame();
        services().player = applier->owner()->GetComponent<game::PlayerComponent>();
        services().moneyItem = money;
        MakeCanvas();
        Step(1, 0.02f);
    }

    // `text` is an optional out parameter. When it is given, a child label is created and its
    // address is stored there; when it is null, the button gets no label.
    engine::Button& Button(engine::GameObject& parent, const std::string& name, engine::Text** text = nullptr) {
        engine::GameObject& go = activeScene().CreateGameObject(name, &parent.transform());
        if (text) *text = &activeScene().CreateGameObject(name + "Text", &go.transform()).AddComponent<engine::Text>();
        return go.AddComponent<engine::Button>();
    }
    // Builds the effect and prompt panels and registers them as one entity. The objects belong to
    // the active scene, so a test that calls Reload() and wants the panels has to call this again,
    // which also refreshes `view` and the effect pointers.
    void MakeCanvas() {
        engine::GameObject& go = activeScene().CreateGameObject("BuffCanvas");
        canvas = &go.AddComponent<engine::Canvas>();
        engine::GameObject& effectObject = activeScene().CreateGameObject("Effect", &go.transform());
        effect = &effectObject.AddComponent<game::BuffUIEffectPanel>();
        effectTimer = &activeScene().CreateGameObject("Timer", &effectObject.transform()).AddComponent<engine::Text>();
        effectTitle = &activeScene().CreateGameObject("Title", &effectObject.transform()).AddComponent<engine::Text>();
        effect->timerText = effectTimer;
        effect->titleText = effectTitle;
        engine::GameObject& promptObject = activeScene().CreateGameObject("Prompt", &go.transform());
        auto& prompt = promptObject.AddComponent<game::BuffUIPromptPanel>();
        view.object = &promptObject;
        view.get = &Button(promptObject, "Get");
        view.pay = &Button(promptObject, "Pay", &view.payText);
        view.ads = &Button(promptObject, "Ads");
        view.close = &Button(promptObject, "Close");
        prompt.getButton = view.get;
        prompt.payButton = view.pay;
        prompt.payButtonText = view.payText;
        prompt.adsButton = view.ads;
        prompt.hideButtons = {view.close};
        auto& holder = go.AddComponent<game::EntityComponent>();
        auto record = std::make_unique<game::BuffUIComponent>();
        record->canvas = canvas;
        record->effectPanel = effect;
        record->promptPanel = &prompt;
        holder.components.emplace_back(std::move(record));
        // Raised last, after the references are wired and the record has been moved into the
        // holder, so that initialisation finds a complete component.
        bus->OnInitializeEntity(holder.ToEntity());
    }

    // A drop holder: the collectable scene kind by default.
    game::EntityComponent& DropHolder(engine::Scene& scene, BuffContainer* container, engine::Vector3 pos,
                                      bool collectable = true,
                                      BuffDropComponent::CollectMode mode = BuffDropComponent::CollectMode::UIPrompt) {
        // Only builds the holder and does not raise OnInitializeEntity. That lets the same code
        // make a live drop, which the caller initialises, and a prefab in the template scene,
        // which is left as it is.
        engine::GameObject& go = scene.CreateGameObject("Drop");
        go.transform().set_position(pos);
        auto& col = go.AddComponent<engine::SphereCollider>();
        col.radius = 0.25f;
        auto& holder = go.AddComponent<game::EntityComponent>();
        auto record = std::make_unique<BuffDropComponent>();
        record->buffContainer = container;
        record->isInitiallyCanBeCollected = collectable;
        record->collectMode = mode;
        record->collider = &col;
        record->animationCollect.duration = 0.2f;
        holder.components.emplace_back(std::move(record));
        return holder;
    }
    // Makes a live prompt drop in the active scene. The free flag and the tutorial ID are set
    // before the entity is initialised. Every drop made here shares the ID "drink", so using one
    // free drop also uses up the free offer of later ones.
    BuffDropComponent* MakeDrop(BuffContainer* container, engine::Vector3 pos, bool freeFirstTime = false) {
        game::EntityComponent& holder = DropHolder(activeScene(), container, pos);
        // Valid because DropHolder() adds exactly one component, the drop record.
        auto& record = static_cast<BuffDropComponent&>(*holder.components.back());
        record.isFreeFirstTime = freeFirstTime;
        record.tutorialID = "drink";
        game::Entity* e = holder.ToEntity();
        bus->OnInitializeEntity(e);
        return e->GetComponent<BuffDropComponent>();
    }
    // Collecting is tried when the player comes to a halt, not on contact alone, so tests raise
    // the stop event by hand once the player is standing in a drop.
    void Stop() { Input()->OnStopped(); }
    // Walks the player off whatever it stands in and onto `pos`.
    void WalkTo(engine::Vector3 pos) {
        // The detour to x = -50 lasts two frames so that the old contact ends before the new one
        // begins. Setting `pos` directly could leave the player inside the same trigger with no
        // fresh entry, for example when `pos` is where it already stands.
        playerCollider->transform().set_position(engine::Vector3(-50.0f, 0.0f, 0.0f));
        Step(2, 0.02f);
        playerCollider->transform().set_position(pos);
        Step(2, 0.02f);
    }
    // Reads the button's own active flag and ignores its parents. It tells which buttons the
    // prompt chose, not whether the prompt itself is visible.
    static bool Shown(const engine::Button* b) { return b->gameObject().activeSelf(); }

    std::size_t servicesIndex = 0;
    game::ResItem* money = Item("money");
    engine::Canvas* canvas = nullptr;
    game::BuffUIEffectPanel* effect = nullptr;
    engine::Text* effectTimer = nullptr;
    engine::Text* effectTitle = nullptr;
    PromptView view;
};

TEST_F(BuffDropTest, AFreeDropIsFreeOnceThenOffersPayWhichIsCheckedAgainAtTheClickOrAnAdvertisement) {
    speedDrink->displayName = "SPEED";
    // Set before Start(). The price of 30 is what the later purses are measured against: 100
    // covers it, 10 does not.
    speedDrink->price = {game::ResRuntime(money, 30)};
    Start();
    // The drop is placed at the origin, where the player already stands, so a few frames are
    // enough for the contact and no walking is needed.
    MakeDrop(speedDrink, engine::Vector3::zero(), true);
    Step(2, 0.02f);
    Stop();
    EXPECT_TRUE(canvas->enabled());
    EXPECT_TRUE(Shown(view.get));
    EXPECT_FALSE(Shown(view.pay));
    EXPECT_FALSE(Shown(view.ads));
    EXPECT_EQ(services().moveLocks, 1);
    // One stop, one attempt.
    Stop();
    EXPECT_EQ(services().moveLocks, 1);

    view.get->Press();
    EXPECT_FLOAT_EQ(Speed(), BASE_SPEED + 1500.0f);
    EXPECT_EQ(services().moveLocks, 0);
    EXPECT_EQ(services().clicks, 1);
    // The free use is recorded in the save under the drop's tutorial ID, which is what lets it
    // survive the reload further down.
    EXPECT_TRUE(save->Tutorial().HasTutorial("drink"));
    EXPECT_NEAR(SavedSecondsLeft("SpeedDrink"), 59.0, 1.0);
    // 80 frames of 0.02 s make 1.6 s, enough for the canvas to go through its hide delay after the
    // prompt closes.
    Step(80, 0.02f);
    EXPECT_FALSE(canvas->enabled());

    // Also after a reload the flag holds: the next drink costs its price or an advertisement.
    Reload();
    // The pointer is fetched again because the reload replaces the scene the old player component
    // lived in.
    services().player = applier->owner()->GetComponent<game::PlayerComponent>();
    MakeCanvas();
    Step(1, 0.02f);
    services().money = 100;
    // Still asks for a free first use, yet the prompt must not offer it, since "drink" is already
    // in the saved tutorials.
    BuffDropComponent* second = MakeDrop(speedDrink, engine::Vector3::zero(), true);
    Step(2, 0.02f);
    Stop();
    EXPECT_FALSE(Shown(view.get));
    ASSERT_TRUE(Shown(view.pay));
    EXPECT_TRUE(view.pay->interactable);
    EXPECT_TRUE(Shown(view.ads));
    // The first drink is still running after the reload, so the checks below compare against this
    // remainder and not against zero.
    const float before = TimeLeft();

    // The money went elsewhere while the prompt was open: the click takes nothing and grants nothing.
    services().money = 10;
    view.pay->Press();
    EXPECT_EQ(services().money, 10);
    EXPECT_NEAR(TimeLeft(), before, 0.05f);
    EXPECT_TRUE(second->canBeCollected);

    Stop();
    // Leaving and coming back makes a new contact, so the next stop counts as a new attempt and
    // the prompt is built again, now with only 10 in the purse.
    WalkTo(engine::Vector3::zero());
    Stop();
    EXPECT_FALSE(view.pay->interactable);
    EXPECT_EQ(view.payText->color, engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    view.ads->Press();
    // The prompt stays open while the advertisement is pending. The drink is granted only when the
    // stored callback runs.
    EXPECT_TRUE(view.object->activeSelf());
    ASSERT_TRUE(services().pendingReward);
    services().pendingReward();
    // The drink lasts 59 s and is added to what was left: with 50 s remaining it would now show
    // about 109 s. The tolerance covers the few frames stepped since `before` was read.
    EXPECT_NEAR(TimeLeft(), before + 59.0f, 0.5f);
    EXPECT_FALSE(second->canBeCollected);
    // The analytics value is the container's displayName. The free use and the failed payment must
    // leave no entry, so exactly one pair is expected.
    EXPECT_EQ(services().rewards, (std::vector<std::pair<std::string, std::string>>{{"Buff", "SPEED"}}));
    EXPECT_EQ(services().rewardsReceived, services().rewards);
    EXPECT_EQ(services().moveLocks, 0);
}

TEST_F(BuffDropTest, ThePromptVariantFollowsTheFreeFlagAndThePrice) {
    Start();
    struct Case {
        bool isFree;
        int price;
        bool get, pay, ads;
    };
    // A free offer hides the other two buttons even though a price of 30 is set. Without a price
    // only the advertisement is left, and with a price both paying and watching are offered.
    for (const Case& c : {Case{true, 30, true, false, false}, Case{false, 0, false, false, true},
                          Case{false, 30, false, true, true}}) {
        std::vector<game::ResCount> price;
        // A price of 0 is passed as an empty list and not as an entry with count 0.
        if (c.price > 0) price.emplace_back(money, c.price);
        int applied = 0;
        game::BuffUIShowPromptParameters p("T", nullptr, "D", c.isFree, price, engine::Color());
        // Captures the loop's local counter by reference, so the prompt has to be finished with
        // inside the same iteration. Each case ends by pressing Pay or Close.
        p.OnApplyBuff = [&applied] { ++applied; };
        services().money = 100;
        bus->OnShowBuffUIPromptPanel(p);
        EXPECT_EQ(Shown(view.get), c.get) << c.price;
        EXPECT_EQ(Shown(view.pay), c.pay) << c.price;
        EXPECT_EQ(Shown(view.ads), c.ads) << c.price;
        if (c.pay) {
            view.pay->Press();
            // 100 - 30 = 70. The purse is refilled to 100 in every round, so the cases do not
            // affect each other.
            EXPECT_EQ(services().money, 70);
            EXPECT_EQ(applied, 1);
        } else {
            view.close->Press();
            EXPECT_EQ(applied, 0);
        }
        // Both ways out, paying and closing, must release the movement lock. A leak would carry
        // over into the next case.
        EXPECT_EQ(services().moveLocks, 0);
    }
}

TEST_F(BuffDropTest, AThrownDropThatIsNotCollectableIsNeverAppliedAndACollectableOneOnlyOnce) {
    Start();
    for (bool collectable : {false, true}) {
        // The prefab lives in the template scene and is never initialised here. OnDropBuff returns
        // the drop that the rest of the loop deals with.
        game::EntityComponent& prefab = DropHolder(engine::SceneManager::TemplateScene(), speedDrink, {}, collectable,
                                                   BuffDropComponent::CollectMode::AutoCollect);
        // The refused drop of the first round is still lying at x = 0, so the second round works
        // at x = 10, out of its reach.
        const engine::Vector3 at(collectable ? 10.0f : 0.0f, 0.0f, 0.0f);
        BuffDropComponent* drop = bus->OnDropBuff(&prefab, at + engine::Vector3(0, 2, 0), at);
        ASSERT_NE(drop, nullptr);
        // 60 frames of 0.02 s give the drop 1.2 s to fall the 2 units and settle before the player
        // comes near.
        Step(60, 0.02f);
        // Three full visits, each with its own entry and stop. A collectable drop that could be
        // taken twice would show up here as a second sound.
        for (int i = 0; i < 3; ++i) {
            WalkTo(at + engine::Vector3(0.0f, 0.33f, 0.0f));
            Stop();
        }
        // The listener is not reset between rounds: 0 after the first, 1 after the second. A wrong
        // pick-up in round one would also break the count in round two.
        EXPECT_EQ(listener->getSounds, collectable ? 1 : 0) << collectable;
        EXPECT_EQ(applier->buffRuntimes.size(), collectable ? 1u : 0u);
    }
}

TEST_F(BuffDropTest, ADropRefusedByItsRuleOrARunningTagStaysAndTheNextStopTriesAgain) {
    auto* drinkTag = Asset<game::KeyInt>("drinkTag");
    speedDrink->tag = drinkTag;
    BuffContainer* mushroom = MakeSpeedContainer("mushroom", "Mushroom", 10.0f, 1);
    static_cast<game::Buff_IncreaseMoveSpeed&>(*mushroom->buffs[0]).incrementKey = capacityKey;
    mushroom->canBeCollectedValidation =
        engine::Poly<game::CanBeCollectedValidations::CanBeCollectedValidation>(
            std::make_unique<game::CanBeCollectedValidations::Mushroom>());
    // Works through the tag and not the container, so any running buff tagged `drinkTag` blocks
    // the mushroom.
    mushroom->uncombinableWithTags = {drinkTag};
    Start();
    auto* vehicle = applier->owner()->GetComponent<game::VehicleApplierComponent>();
    game::EntityComponent& holder =
        DropHolder(activeScene(), mushroom, engine::Vector3::zero(), true, BuffDropComponent::CollectMode::AutoCollect);
    bus->OnInitializeEntity(holder.ToEntity());
    Step(2, 0.02f);

    vehicle->currentVehicleType = game::VehicleType::Bulldozer;
    // The player never leaves the drop in this test. Each Stop() is a new attempt within the same
    // contact, so a refusal must neither consume the drop nor forget the contact.
    Stop();
    EXPECT_TRUE(applier->buffRuntimes.empty()) << "not from a vehicle";
    vehicle->currentVehicleType = game::VehicleType::None;
    Apply(speedDrink);
    Stop();
    // The count alone would not tell which buff is running. It is 1 because of the drink, and a
    // mushroom picked up by mistake would make it 2.
    EXPECT_EQ(applier->buffRuntimes.size(), 1u) << "not with the drink running";
    bus->OnRemoveCurrentBuffUpdates(applier);
    Step(1, 0.02f);
    Stop();
    ASSERT_EQ(applier->buffRuntimes.size(), 1u);
    // After the removal the only runtime must belong to the mushroom, which shows that the same
    // drop was still there to be taken.
    EXPECT_EQ(applier->buffRuntimes[0].GetBuffContainer(), mushroom);
}

TEST_F(BuffDropTest, TheNearestDropIgnoresOtherContainersAndDropsThatCannotBeCollected) {
    BuffContainer* other = MakeSpeedContainer("other", "Other", 10.0f, 1);
    Start();
    // The closest drop of all, at distance 1, but it holds another container and so must lose to
    // the one at 4.
    MakeDrop(other, engine::Vector3(1, 0, 0));
    BuffDropComponent* far = MakeDrop(speedDrink, engine::Vector3(9, 0, 0));
    BuffDropComponent* near = MakeDrop(speedDrink, engine::Vector3(4, 0, 0));
    EXPECT_EQ(bus->GetNearestBuffDrop(engine::Vector3::zero(), speedDrink), near);
    // With the drop at 4 ruled out, the search must go on to the one at 9 and not return null.
    near->canBeCollected = false;
    EXPECT_EQ(bus->GetNearestBuffDrop(engine::Vector3::zero(), speedDrink), far);
    EXPECT_EQ(bus->GetNearestBuffDrop(engine::Vector3::zero(), Asset<BuffContainer>("none")), nullptr);
}

TEST_F(BuffDropTest, TheNewestPanelShowsAndTheOlderReturnsWithItsClockWhenTheNewerEnds) {
    // Makes a key asset with a given number. The two buffs below get different numbers, 1 and 2,
    // so that their panels are told apart.
    auto key = [this](const std::string& name, int k) {
        auto* ui = Asset<game::KeyInt>(name);
        ui->key = k;
        return ui;
    };
    auto& drink = static_cast<game::Buff_IncreaseMoveSpeed&>(*speedDrink->buffs[0]);
    drink.uiKey = key("drinkPanel", 1);
    drink.title = "DRINK";
    BuffContainer* sprint = MakeSpeedContainer("sprint", "Sprint", 20.0f, 10);
    auto& kind = static_cast<game::Buff_IncreaseMoveSpeed&>(*sprint->buffs[0]);
    kind.incrementKey = capacityKey;
    kind.uiKey = key("sprintPanel", 2);
    kind.title = "SPRINT";
    Start();
    Apply(speedDrink);
    Run(5);
    Apply(sprint);
    EXPECT_EQ(effectTitle->text, "SPRINT");
    EXPECT_EQ(effectTimer->text, "00:20");
    Run(5);
    EXPECT_EQ(effectTitle->text, "SPRINT");
    // 20 s minus the 5 s that have passed. The older drink keeps running underneath without taking
    // over the title or the clock.
    EXPECT_EQ(effectTimer->text, "00:15");

    // Brings the sprint to its full 20 s, so its panel closes. The drink has run for 25 s by now.
    Run(15);
    EXPECT_EQ(effectTitle->text, "DRINK");
    // Its remembered clock until its own next tick.
    EXPECT_EQ(effectTimer->text, "00:59");
    Run(2);
    // The drink is 27 s into its 59 s, which leaves about 32 s. Only the first four characters are
    // compared, so anything from 00:30 to 00:39 passes.
    EXPECT_EQ(effectTimer->text.substr(0, 4), "00:3");
    EXPECT_TRUE(canvas->enabled());

    // Shown again within the hide delay after the last panel closed, the canvas stays on.
    Run(32);
    // 27 + 32 = 59 s, the end of the drink, so the speed bonus is gone while the canvas is still
    // in its hide delay.
    EXPECT_FLOAT_EQ(Speed(), BASE_SPEED);
    Run(1);
    EXPECT_TRUE(canvas->enabled());
    Apply(sprint);
    Run(1);
    // Two seconds after the drink's panel closed, longer than the hide delay, yet the canvas is
    // on: the new panel must cancel the hide that was already pending.
    EXPECT_TRUE(canvas->enabled());
    // 1 + 21 = 22 s since the sprint was applied, so its 20 s and the hide delay after it are both
    // over.
    Run(21);
    EXPECT_FALSE(canvas->enabled());
}

// Adds the promotion canvas to the drop fixture. MakePromos() has to follow Start(), and the time
// seen by the tests counts from that call.
class BuffPromoTest : public BuffDropTest {
protected:
    struct PanelView {
        game::BuffPromoPanel* panel = nullptr;
        engine::Image* fill = nullptr;
        engine::Text* fillText = nullptr;
        engine::Button* button = nullptr;
    };

    // The promotion list has two entries whatever `panels` is, so with one panel there are more
    // promotions than places to show them.
    void MakePromos(int panels) {
        engine::GameObject& go = activeScene().CreateGameObject("PromoCanvas");
        promoCanvas = &go.AddComponent<engine::Canvas>();
        auto record = std::make_unique<game::BuffPromoUIComponent>();
        record->canvas = promoCanvas;
        auto* list = Asset<game::BuffPromoList>("promos");
        for (const char* id : {"drinkPromo", "otherPromo"}) {
            auto* promo = Asset<game::BuffPromo>(id);
            promo->id = id;
            promo->title = id;
            // Both promotions grant the same drink, so a test can check the resulting speed
            // without caring which one came up.
            promo->buffContainer = speedDrink;
            list->buffPromos.push_back(promo);
        }
        record->buffPromoList = list;
        for (int i = 0; i < panels; ++i) {
            engine::GameObject& p = activeScene().CreateGameObject("Promo" + std::to_string(i), &go.transform());
            PanelView v;
            v.panel = &p.AddComponent<game::BuffPromoPanel>();
            v.fill = &activeScene().CreateGameObject("Fill", &p.transform()).AddComponent<engine::Image>();
            // Blue is the panel's normal colour in these tests. The countdown test checks that it
            // stays until the ending phase replaces it.
            v.fill->color = engine::Color(0, 0, 1, 1);
            v.fillText = &activeScene().CreateGameObject("FillText", &p.transform()).AddComponent<engine::Text>();
            v.button = &Button(p, "Watch");
            v.panel->fillImage = v.fill;
            v.panel->fillText = v.fillText;
            v.panel->button = v.button;
            record->buffPromoPanels.emplace_back(v.panel);
            views.push_back(v);
        }
        auto& holder = go.AddComponent<game::EntityComponent>();
        holder.components.emplace_back(std::move(record));
        bus->OnInitializeEntity(holder.ToEntity());
    }
    // A panel counts as showing when its object is active and it is not available, that is, when
    // it is taken by a promotion. The active flag alone would not be enough.
    int Showing() {
        return static_cast<int>(std::count_if(views.begin(), views.end(), [](const PanelView& v) {
            return v.panel->gameObject().activeSelf() && !v.panel->IsAvailable();
        }));
    }

    engine::Canvas* promoCanvas = nullptr;
    std::vector<PanelView> views;
};

TEST_F(BuffPromoTest, PromotionsComeInTurnsRestAfterARoundAndEachLastsThirtySeconds) {
    Start();
    MakePromos(2);
    // Each entry: seconds since set-up, panels showing.
    const std::vector<std::pair<int, int>> timeline{{29, 0},  {31, 1},  {44, 1},  {46, 2},  {60, 2},  {62, 1},
                                                    {75, 1},  {77, 0},  {104, 0}, {106, 1}, {119, 1}, {121, 2}};
    int now = 0;
    for (const auto& [at, showing] : timeline) {
        // The entries are absolute times, so only the difference is run: from 31 to 44 that is 13
        // s. The list has to stay in ascending order.
        Run(at - now);
        now = at;
        EXPECT_EQ(Showing(), showing) << at;
    }
    EXPECT_TRUE(promoCanvas->enabled());
}

TEST_F(BuffPromoTest, APromotionCountsDownTurnsToTheEndingColourAndGrantsOnlyAfterTheAdvertisement) {
    Start();
    MakePromos(1);
    Run(30);
    const PanelView& v = views[0];
    // Stops the test if no promotion came up, since all later checks read this one panel.
    ASSERT_EQ(Showing(), 1);
    EXPECT_EQ(v.fillText->text, "30s");
    Run(1);
    EXPECT_EQ(v.fillText->text, "29s");
    EXPECT_NEAR(v.fill->fillAmount, 29.0f / 30.0f, 0.02f);
    // 19 s are gone and 11 s are left, so the colour must not have changed. Two seconds later 9 s
    // are left and the ending colour is on, which puts the switch between those two points.
    Run(18);
    EXPECT_EQ(v.fill->color, engine::Color(0, 0, 1, 1));
    Run(2);
    EXPECT_EQ(v.fill->color, v.panel->fillEndingColor);
    EXPECT_TRUE(v.panel->isEnding);

    v.button->Press();
    // Pressing the button only requests the advertisement and logs the reward. The buff must wait
    // for the stored callback.
    EXPECT_TRUE(applier->buffRuntimes.empty());
    ASSERT_TRUE(services().pendingReward);
    ASSERT_EQ(services().rewards.size(), 1u);
    EXPECT_EQ(services().rewards[0].first, "BuffPromo");
    services().pendingReward();
    EXPECT_FLOAT_EQ(Speed(), BASE_SPEED + 1500.0f);
    EXPECT_EQ(services().rewardsReceived, services().rewards);
    Run(1);
    // The promotion had time left, so it is the granted reward that closes it. With no other panel
    // in use, the canvas goes off as well.
    EXPECT_EQ(Showing(), 0);
    EXPECT_FALSE(promoCanvas->enabled());
}

class BuffDropperTest : public BuffDropTest {
protected:
    // A parent with `spots` children 3 apart along x.
    engine::Transform* Spots(const std::string& name, int spots) {
        engine::GameObject& parent = activeScene().CreateGameObject(name);
        // x = 40 keeps the spots far from the player at the origin, so the auto-collected drops
        // stay where they were put until a test takes them.
        parent.transform().set_position(engine::Vector3(40.0f, 0.0f, 0.0f));
        for (int i = 0; i < spots; ++i)
            activeScene()
                .CreateGameObject(name + std::to_string(i), &parent.transform())
                .transform()
                .set_localPosition(engine::Vector3(3.0f * static_cast<float>(i), 0.0f, 0.0f));
        return &parent.transform();
    }
    engine::Ref<game::EntityComponent> Template(BuffContainer* container) {
        return engine::Ref<game::EntityComponent>(
            &DropHolder(engine::SceneManager::TemplateScene(), container, {}, true,
                        BuffDropComponent::CollectMode::AutoCollect));
    }
    // Moves a filled record into a new holder and initialises the entity, so callers set every
    // field beforehand. The pointer returned comes from the entity, as the caller's unique_ptr is
    // empty by then.
    template <class Record>
    Record* Make(std::unique_ptr<Record> record) {
        engine::GameObject& go = activeScene().CreateGameObject("Dropper");
        auto& holder = go.AddComponent<game::EntityComponent>();
        holder.components.emplace_back(std::move(record));
        game::Entity* e = holder.ToEntity();
        bus->OnInitializeEntity(e);
        return e->GetComponent<Record>();
    }
    // Gives one entry per spot in order, with nullptr for a free one, so a whole row can be
    // compared at once. The free check comes first because a free spot has no drop to read.
    static std::vector<BuffContainer*> Containers(const std::vector<game::BuffDropperComponent::PosRuntime>& spots) {
        std::vector<BuffContainer*> out;
        for (const auto& s : spots) out.push_back(s.IsFree() ? nullptr : s.SpawnedBuffDrop->buffContainer);
        return out;
    }
    static void Take(game::BuffDropperComponent::PosRuntime& spot) {
        // Switching off the drop's scene object is enough for the dropper to see the spot as free
        // again, so no player has to walk there.
        spot.SpawnedBuffDrop->owner()->sceneObject->SetActive(false);
    }
};

TEST_F(BuffDropperTest, ADropperFillsItsSpotsAllAtOnceOrOneByOneAndRefillsOnePerInterval) {
    BuffContainer* b = MakeSpeedContainer("b", "B", 10.0f, 1);
    Start();
    for (bool all : {true, false}) {
        auto record = std::make_unique<game::BuffDropperComponent>();
        // Three spots for two prefabs: the last one must stay empty, because a prefab that is
        // already lying on a spot is not dropped a second time.
        record->posParent = Spots(all ? "All" : "One", 3);
        record->buffDropPrefabs = {Template(speedDrink), Template(b)};
        record->isDropAllFromStart = all;
        game::BuffDropperComponent* dropper = Make(std::move(record));
        using C = std::vector<BuffContainer*>;
        // Nothing may fall in the first 4 s. By 6 s the opening drop has come, with both prefabs
        // at once or only the first, depending on `all`.
        Run(4);
        EXPECT_EQ(Containers(dropper->posRuntimes), (C{nullptr, nullptr, nullptr}));
        Run(2);
        EXPECT_EQ(Containers(dropper->posRuntimes), all ? (C{speedDrink, b, nullptr}) : (C{speedDrink, nullptr, nullptr}));
        Run(10);
        // After 16 s both modes look alike, since the one-by-one dropper has reached its second
        // drop.
        EXPECT_EQ(Containers(dropper->posRuntimes), (C{speedDrink, b, nullptr}));
        Take(dropper->posRuntimes[0]);
        Run(9);
        EXPECT_EQ(Containers(dropper->posRuntimes), (C{nullptr, b, nullptr}));
        // The spot is still empty 9 s after the drop was taken and filled at 10 s. It gets the
        // missing speedDrink and not a second `b`.
        Run(1);
        EXPECT_EQ(Containers(dropper->posRuntimes), (C{speedDrink, b, nullptr}));
    }
}

TEST_F(BuffDropperTest, AParkingLotResumesItsInitialSequenceAfterAReloadAndWaitsUntilActivated) {
    BuffContainer* first = MakeSpeedContainer("first", "First", 10.0f, 1);
    BuffContainer* second = MakeSpeedContainer("second", "Second", 10.0f, 1);
    BuffContainer* cycling = MakeSpeedContainer("cycling", "Cycling", 10.0f, 1);
    auto lot = [&](bool active) {
        auto record = std::make_unique<game::BuffDropperParkingLotComponent>();
        // Both lots made in this test use the same id, which is how the second one finds the
        // progress the first one saved.
        record->id = 4;
        record->isInitiallyActive = active;
        record->posParent = Spots("Lot", 2);
        record->initialBuffDropPrefabs = {Template(first), Template(second)};
        record->buffDropPrefabs = {Template(cycling)};
        return Make(std::move(record));
    };
    using C = std::vector<BuffContainer*>;
    Start();
    game::BuffDropperParkingLotComponent* parking = lot(true);
    Run(6);
    EXPECT_EQ(Containers(parking->posRuntimes), (C{first, nullptr}));
    Run(15);
    EXPECT_EQ(Containers(parking->posRuntimes), (C{first, second}));
    // The index equals the number of initial prefabs, so the opening sequence is finished and
    // later drops come from `buffDropPrefabs`.
    EXPECT_EQ(parking->currentInitialBuffDropIndex, 2);

    Reload();
    parking = lot(false);
    // The saved index is back right after initialisation, even though this lot is inactive.
    EXPECT_EQ(parking->currentInitialBuffDropIndex, 2);
    Run(30);
    EXPECT_EQ(Containers(parking->posRuntimes), (C{nullptr, nullptr}));
    bus->OnActivateBuffDropperParkingLot(parking);
    // The opening wait counts from the activation and not from the creation of the lot: after 30
    // idle seconds the spots are still empty for another 4 s.
    Run(4);
    EXPECT_EQ(Containers(parking->posRuntimes), (C{nullptr, nullptr}));
    Run(2);
    // The lot goes straight to the cycling drop. Seeing `first` here would mean the saved index
    // had been ignored.
    EXPECT_EQ(Containers(parking->posRuntimes), (C{cycling, nullptr}));
    // The second lot reused the entry saved under its id and did not add another one.
    ASSERT_EQ(save->GetCurrentMapGroupData().BuffDropperParkingLots().size(), 1u);
}

}  // namespace

/*
 * Checks a customer's trip to the shelf, the cashier and home, the waves that send customers and
 * the spawner that makes characters, by raising events on a bus and stepping a small scene. The
 * helpers put an object's records into a holder and initialize it; the pointers the tests keep are
 * looked up on the resulting entity. Spawned characters and payments are read back from the shared
 * probe, whose lists grow until a test clears them. The scene has to be set up before the spawn or
 * the steps that rely on it, and the stepped times end just before or after an expected moment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/runtime/Time.h"
#include "game/dormant/HealthComponent.h"
#include "game/dormant/ResObjComponent.h"
#include "game/dormant/ResObjID.h"
#include "game/progression/QuestKinds.h"
#include "game/machines/CharacterBrainState_Customer.h"
#include "game/machines/CharacterFixture.h"
#include "support/HeapCounter.h"

using namespace chartest;

namespace {

// Adds the places and templates of a shop to the character fixture. `cashier` and `home` stay null
// until MakeCashierAndHome runs, so a test that reads them has to call it first; the wave and
// spawner tests do without both.
class CustomerTest : public CharacterFixture {
protected:
    // A sphere trigger child of `parent`, its hits standing for `owner` when given.
    engine::GameObject& Trigger(engine::GameObject& parent, const char* name, float radius,
                                game::EntityComponent* owner) {
        engine::GameObject& child = parent.scene()->CreateGameObject(name, &parent.transform());
        auto& col = child.AddComponent<engine::SphereCollider>();
        col.isTrigger = true;
        col.radius = radius;
        child.AddComponent<game::ColliderTriggerProxy>();
        // Without an owner the child gets no entity proxy. The customer's reach and the areas of
        // the spawn points are built that way, while the counter of a shelf names the shelf's
        // holder.
        if (owner) child.AddComponent<game::EntityComponentProxy>().entityComponent = owner;
        return child;
    }

    // A shelf of the shop tag at `at` that targets glass and paper.
    game::ResKeeperComponent* MakeShelf(engine::Vector3 at, std::vector<game::ResItem*> targets = {}) {
        engine::GameObject& go = activeScene().CreateGameObject("Shelf");
        go.transform().set_position(at);
        auto& holder = go.AddComponent<game::EntityComponent>();
        auto location = std::make_unique<game::LocationComponent>();
        location->id.locationID = shelfID;
        holder.components.emplace_back(std::move(location));
        auto keeper = std::make_unique<game::ResKeeperComponent>();
        // An empty list means the default goods, so this helper cannot make a shelf that targets
        // nothing.
        keeper->targetItems = targets.empty() ? std::vector<game::ResItem*>{glass, paper} : targets;
        keeper->resItemList = list;
        keeper->colliderProxy = Trigger(go, "Counter", 1.0f, &holder).GetComponent<game::ColliderTriggerProxy>();
        holder.components.emplace_back(std::move(keeper));
        // `keeper` was moved from above and is empty by now, so the pointer handed out is looked
        // up on the initialized entity.
        return Initialize(holder)->GetComponent<game::ResKeeperComponent>();
    }

    // The cashier, whose machine gives one money per conversion, and the home.
    void MakeCashierAndHome() {
        std::vector<std::unique_ptr<game::IComponent>> machine;
        auto converter = std::make_unique<game::ResConverterComponent>();
        converter->toMode = game::ResConverterToProcessor::ToMode::All;
        converter->toItems = {{money, 1}};
        converter->isInitiallyActive = true;
        machine.push_back(std::move(converter));
        cashier = Place("Cashier", cashierID, {6, 0, 0}, std::move(machine))->GetComponent<game::ResConverterComponent>();
        // Home lies at the point where MakeSpawner puts the spawner, so a customer spawned on
        // request starts where its trip will end.
        home = Place("Home", homeID, {-6, 0, -6});
    }

    // A customer template that wants one glass and one paper.
    game::EntityComponent& CustomerTemplate() {
        // The animator goes on the template object before the records, since the animation record
        // points at it. The brain knows the shop by its tag, but the cashier and home by the same
        // IDs that MakeCashierAndHome gives them.
        game::EntityComponent& holder = Template("Customer");
        engine::GameObject& go = holder.gameObject();
        auto& agent = go.AddComponent<engine::NavMeshAgent>();
        agent.speed = 4.0f;
        agent.acceleration = 40.0f;
        agent.radius = 0.3f;
        auto& animator = go.AddComponent<engine::Animator>();
        animator.runtimeAnimatorController = Controller();
        holder.components.emplace_back(std::make_unique<game::CharacterComponent>());
        holder.components.emplace_back(std::make_unique<game::CharacterMoveComponent>());
        auto animation = std::make_unique<game::CharacterAnimationComponent>();
        animation->animator = &animator;
        holder.components.emplace_back(std::move(animation));
        auto brain = std::make_unique<game::CharacterBrainComponent_Customer>();
        brain->locationTagShop = shopTag;
        brain->locationIDCashier = cashierID;
        brain->locationIDHome = homeID;
        holder.components.emplace_back(std::move(brain));
        auto trader = std::make_unique<game::ResTraderComponent>();
        trader->requestItems = {{glass, 1}, {paper, 1}};
        trader->collider = Trigger(go, "Reach", 1.0f, nullptr).GetComponent<game::ColliderTriggerProxy>();
        holder.components.emplace_back(std::move(trader));
        // The basket is a keeper like the shelf and uses the same `list`, but it gets no target
        // items and no counter trigger.
        auto basket = std::make_unique<game::ResKeeperComponent>();
        basket->resItemList = list;
        holder.components.emplace_back(std::move(basket));
        return holder;
    }

    // A character spawner at the home with two spawn points, and customer waves when asked.
    game::CharacterSpawnerComponent* MakeSpawner(std::vector<game::EntityComponent*> subWaves = {},
                                                 bool withHealth = false) {
        engine::GameObject& go = activeScene().CreateGameObject("Spawner");
        go.transform().set_position({-6, 0, -6});
        auto& holder = go.AddComponent<game::EntityComponent>();
        auto spawner = std::make_unique<game::CharacterSpawnerComponent>();
        // The points are children of the spawner, yet these are world positions. They lie 4 apart
        // with areas of radius 0.5, so a player standing on one point does not touch the other.
        for (engine::Vector3 at : {engine::Vector3(-8, 0, -8), engine::Vector3(-4, 0, -8)}) {
            engine::GameObject& point = activeScene().CreateGameObject("Point", &go.transform());
            point.transform().set_position(at);
            spawner->spawnPos.push_back(
                {&point.transform(), Trigger(point, "Area", 0.5f, nullptr).GetComponent<game::ColliderTriggerProxy>()});
        }
        holder.components.emplace_back(std::move(spawner));
        if (withHealth) holder.components.emplace_back(std::make_unique<game::HealthComponent>());
        // Each template in the list becomes one sub-wave, so passing the same template twice gives
        // two. Without a list the holder gets no wave record at all.
        if (!subWaves.empty()) {
            auto waves = std::make_unique<game::CustomerSpawnerComponent>();
            for (game::EntityComponent* t : subWaves) {
                game::CustomerSpawnerComponent::SpawnData data;
                data.customerPrefab = t;
                waves->spawnDataList.push_back(data);
            }
            holder.components.emplace_back(std::move(waves));
        }
        return Initialize(holder)->GetComponent<game::CharacterSpawnerComponent>();
    }

    // Lists the goods a keeper holds. A kind that has run out is missing from the list rather than
    // present with a count of 0.
    std::vector<game::ResCount> Stock(game::ResKeeperComponent* k) { return bus->GetKeeperCurrentItems(k); }
    static game::CharacterBrainComponent_Customer* Brain(game::Entity* e) {
        return e->GetComponent<game::CharacterBrainComponent_Customer>();
    }

    game::ResConverterComponent* cashier = nullptr;
    game::Entity* home = nullptr;
};

TEST_F(CustomerTest, ShopsAtTheShelfPaysAtTheCashierWithATipAndLeavesWithItsBasketEmptied) {
    game::ResKeeperComponent* shelf = MakeShelf({0, 0, 6});
    // Stock for the two customers below with one paper to spare: each takes one glass and one
    // paper, so 2 - 2 = 0 glass and 3 - 2 = 1 paper are left for the last check.
    bus->OnIncreaseKeeperItems(shelf, {{glass, 2}, {paper, 3}}, false);
    MakeCashierAndHome();
    game::EntityComponent& customer = CustomerTemplate();
    game::CharacterSpawnerComponent* spawner = MakeSpawner();

    for (bool tip : {false, true}) {
        SCOPED_TRACE(tip ? "with a tip" : "without a tip");
        probe->tip = tip;
        // The probe's lists carry over from the pass before. Clearing them makes characters[0] and
        // the single payment belong to this pass.
        probe->converted.clear();
        probe->characters.clear();
        bus->OnSpawnSpecificCharacter(spawner, &customer);
        ASSERT_EQ(probe->characters.size(), 1u);
        game::Entity* e = probe->characters[0];
        EXPECT_EQ(e->transform->position(), engine::Vector3(-6, 0, -6)) << "at the spawner's own position";
        game::ResKeeperComponent* basket = e->GetComponent<game::ResKeeperComponent>();
        auto* animator = e->sceneObject->GetComponent<engine::Animator>();
        EXPECT_TRUE(spawner->spawnedCharacters.empty()) << "a requested spawn is not the spawner's own";

        // -1 marks a moment not seen yet. Each time is taken once, at the first frame where its
        // condition holds, and a moment that is not reached fails the comparisons after the loop.
        float boughtAt = -1, arrivedAt = -1, paidAt = -1;
        const float start = engine::Time::time();
        // Runs for at most 2400 frames, which is 40 s, and stops once the customer has left play,
        // so the later checks see the state it left with.
        for (int i = 0; i < 60 * 40 && e->inPlay(); ++i) {
            Step(1, 1.0f / 60.0f);
            const float t = engine::Time::time() - start;
            if (boughtAt < 0 && Stock(basket).size() == 2) boughtAt = t;
            // The wait for payment is timed from the arrival flag of the cashier state, not from a
            // distance, so the walk does not count towards the second checked below.
            auto* atCashier =
                dynamic_cast<game::CharacterBrainState_Customer::State_GoToCashier*>(Brain(e)->currentState.get());
            if (arrivedAt < 0 && atCashier && atCashier->isAtCashier) arrivedAt = t;
            if (paidAt < 0 && !probe->converted.empty()) paidAt = t;
        }
        EXPECT_GT(boughtAt, 2.0f) << "the first look comes after the 2 s delay";
        EXPECT_LT(boughtAt, 30.0f);
        // The flag is still on after the trip, although the basket checked below is empty by then.
        EXPECT_TRUE(animator->GetBool("boo_carry"));
        ASSERT_GT(arrivedAt, boughtAt);
        // Both moments are noticed at the end of a frame, so the tolerance of 0.05 s allows for
        // three frames of 1/60 s.
        EXPECT_NEAR(paidAt - arrivedAt, 1.0f, 0.05f) << "a second at the cashier";
        // One glass and one paper at 10 each; a tip of 1.5 makes it 30.
        EXPECT_EQ(probe->converted, std::vector<int>{tip ? 30 : 20});

        EXPECT_FALSE(e->inPlay()) << "home, it left play";
        EXPECT_FALSE(e->sceneObject->activeSelf());
        EXPECT_LT(engine::Vector3::Distance(e->transform->position(), home->transform->position()), 1.3f + 0.5f);
        EXPECT_TRUE(Stock(basket).empty()) << "its basket emptied";
    }
    EXPECT_EQ(Stock(shelf), (std::vector<game::ResCount>{{paper, 1}}));
}

TEST_F(CustomerTest, WithNothingToBuyItWaitsAtTheShelfThenSkipsTheCashier) {
    game::ResKeeperComponent* shelf = MakeShelf({0, 0, 6});  // targets the goods, holds none
    MakeShelf({8, 0, 8}, {money});                            // holds nothing it wants
    MakeCashierAndHome();
    game::EntityComponent& customer = CustomerTemplate();
    game::CharacterSpawnerComponent* spawner = MakeSpawner();
    bus->OnSpawnSpecificCharacter(spawner, &customer);
    game::Entity* e = probe->characters.at(0);
    // After 20 s the customer is still shopping. Both shelves are empty, so the targets decide
    // where it stands: the other shelf targets money, which is not on its list.
    Step(60 * 20, 1.0f / 60.0f);
    EXPECT_LT(engine::Vector3::Distance(e->transform->position(), shelf->owner()->transform->position()), 0.1f)
        << "it waits at the shelf that stocks the goods it wants";
    EXPECT_NE(dynamic_cast<game::CharacterBrainState_Customer::State_Shopping*>(Brain(e)->currentState.get()), nullptr);
    {
        // Two more looks for goods, into the lists the earlier looks grew.
        zx::test::HeapCounter counter;
        Step(60 * 3, 1.0f / 60.0f);
        EXPECT_EQ(counter.Count(), 0u) << "a look for goods allocates";
    }
    // Shopping ends 32 s after set-up at the latest; with an empty basket it walks home.
    Step(60 * 10, 1.0f / 60.0f);
    // 20 + 3 + 10 = 33 s have passed, one second beyond the end of shopping. The 10 s that follow
    // are for the walk home.
    EXPECT_NE(dynamic_cast<game::CharacterBrainState_Customer::State_GoToHome*>(Brain(e)->currentState.get()), nullptr);
    Step(60 * 10, 1.0f / 60.0f);
    EXPECT_FALSE(e->inPlay());
    EXPECT_TRUE(probe->converted.empty()) << "nothing paid";
}

TEST_F(CustomerTest, WavesSpawnBySubWaveSizedByTheStockOnTheShelf) {
    game::ResKeeperComponent* shelf = MakeShelf({0, 0, 6});
    bus->OnIncreaseKeeperItems(shelf, {{glass, 4}, {paper, 2}}, false);
    // A bystander template with the customer's shopping list but no behaviour, to count spawns.
    game::EntityComponent& bystander = Template("Bystander");
    bystander.components.emplace_back(std::make_unique<game::CharacterComponent>());
    auto trader = std::make_unique<game::ResTraderComponent>();
    // The request is for paper alone, yet the glass counts in the sizes below: the request finds
    // the shelf, and the whole stock on it sets the number, 4 glass + 2 paper = 6 at first.
    trader->requestItems = {{paper, 1}};
    bystander.components.emplace_back(std::move(trader));
    game::CharacterSpawnerComponent* spawner = MakeSpawner({&bystander, &bystander});
    auto* waves = spawner->owner()->GetComponent<game::CustomerSpawnerComponent>();
    EXPECT_FLOAT_EQ(waves->waveCooldown, 30.0f);

    // Steps the scene and returns the number spawned since the test began, not just during this
    // call. Frames of 0.125 s add up exactly in binary, and the times passed are multiples of
    // that, so the cast to int loses nothing: 29.75 s is 238 frames.
    auto spawnedBy = [this](float seconds) {
        Step(static_cast<int>(seconds * 8), 0.125f);
        return probe->characters.size();
    };
    // The clock runs on from call to call: the checks fall at 29.75 and 30.25 s around the first
    // sub-wave, at 35.75 and 36.25 s around the second, and at 61.75 and 62.75 s around the next
    // wave.
    EXPECT_EQ(spawnedBy(29.75f), 0u);
    EXPECT_EQ(spawnedBy(0.5f), 3u) << "6 goods x 0.5 at 30 s";
    // The stock changes between two sub-waves of one wave, which shows that it is read when a
    // sub-wave is due. 1 glass and 2 paper give 3 x 0.5 = 1.5, so 2 more come.
    bus->OnDecreaseKeeperItem(shelf, glass, 3);  // 3 left: 1.5 rounds up
    EXPECT_EQ(spawnedBy(5.5f), 3u);
    EXPECT_EQ(spawnedBy(0.5f), 5u) << "the second sub-wave at 36 s follows the stock";
    // Half of 20 would be 10, but a sub-wave sends at most 4, which takes the total from 5 to 9.
    bus->OnIncreaseKeeperItem(shelf, glass, 17, false);  // 20: the cap of 4
    EXPECT_EQ(spawnedBy(25.5f), 5u);
    EXPECT_EQ(spawnedBy(1.0f), 9u) << "the next wave at 62 s";
    // 1 + 17 = 18 glass and 2 paper go, which empties the shelf ahead of the sub-wave due 6 s
    // after the one at 62 s. The steps then run to 72.25 s, well past it.
    bus->OnDecreaseKeeperItem(shelf, glass, 18);
    bus->OnDecreaseKeeperItem(shelf, paper, 2);
    EXPECT_EQ(spawnedBy(9.5f), 9u) << "an empty shelf sends none";
    EXPECT_TRUE(spawner->spawnedCharacters.empty()) << "waves spawn on request: no spawner limit applies";
}

// The shelf a sub-wave found is kept only while it stays in play: one taken out of play (or gone
// with its object) is never read again, and the next sub-wave finds the next shelf.
TEST_F(CustomerTest, ASubWaveWhoseShelfLeftPlayFindsTheNextShelf) {
    // The shelf made first is the one found first. The stocks differ so that the number spawned
    // tells which shelf was used: 6 goods give 3 characters, 2 goods give 1.
    game::ResKeeperComponent* first = MakeShelf({0, 0, 6});
    game::ResKeeperComponent* second = MakeShelf({6, 0, 6});
    bus->OnIncreaseKeeperItems(first, {{paper, 6}}, false);
    bus->OnIncreaseKeeperItems(second, {{paper, 2}}, false);
    game::EntityComponent& bystander = Template("Bystander");
    bystander.components.emplace_back(std::make_unique<game::CharacterComponent>());
    auto trader = std::make_unique<game::ResTraderComponent>();
    trader->requestItems = {{paper, 1}};
    bystander.components.emplace_back(std::move(trader));
    game::CharacterSpawnerComponent* spawner = MakeSpawner({&bystander, &bystander});
    auto* waves = spawner->owner()->GetComponent<game::CustomerSpawnerComponent>();
    // 31 s lie between the two sub-waves at 30 s and 36 s, so the shelf can leave play after one
    // entry has found it and before the other looks.
    Step(8 * 31, 0.125f);
    EXPECT_EQ(probe->characters.size(), 3u);
    EXPECT_EQ(waves->spawnDataList[0].ResKeeper(), first);
    bus->OnUninitializeEntity(first->owner());
    Step(8 * 6, 0.125f);
    EXPECT_EQ(probe->characters.size(), 4u) << "sized by the second shelf's 2 goods";
    EXPECT_EQ(waves->spawnDataList[1].ResKeeper(), second);
    // The first entry finds the second shelf at the next wave, at 62 s.
    Step(8 * 26, 0.125f);
    EXPECT_EQ(waves->spawnDataList[0].ResKeeper(), second);
    EXPECT_EQ(probe->characters.size(), 5u);
}

TEST_F(CustomerTest, SpawnersKeepTheirLimitsAndNeverSpawnWhereThePlayerStands) {
    game::EntityComponent& plain = Template("Plain");
    plain.components.emplace_back(std::make_unique<game::CharacterComponent>());
    game::EntityComponent& rare = Template("Rare");
    rare.components.emplace_back(std::make_unique<game::CharacterComponent>());
    game::CharacterSpawnerComponent* spawner = MakeSpawner();
    // These settings replace the defaults before the spawner is started. Weights of 100 and 0
    // leave Plain as the one possible pick, and a total of 4 with 2 at a time lets the two limits
    // be checked apart.
    spawner->spawnProperties = {{&plain, 100}, {&rare, 0}};
    spawner->maxSpawn = 4;
    spawner->maxConcurrentCount = 2;
    spawner->spawnCooldownDuration = 1.0f;
    spawner->spawnAnimationDuration = 0.25f;

    engine::GameObject& player = activeScene().CreateGameObject("Player");
    player.transform().set_position({-8, 0, -8});  // on the first point
    player.AddComponent<engine::SphereCollider>().radius = 0.25f;
    auto& holder = player.AddComponent<game::EntityComponent>();
    holder.components.emplace_back(std::make_unique<game::PlayerComponent>());
    Initialize(holder);
    // A frame passes with the player inside the first point's area before the spawner starts, so
    // the trigger can report the overlap before a point is chosen.
    Step(1, 0.02f);

    bus->OnStartCharacterSpawner(spawner);
    Step(50, 0.02f);
    EXPECT_TRUE(probe->characters.empty()) << "the first spawn comes 1 s after the start";
    Step(60, 0.05f);
    ASSERT_EQ(probe->characters.size(), 2u) << "2 alive at most";
    for (game::Entity* e : probe->characters) {
        EXPECT_EQ(e->transform->parent(), nullptr) << "released from its point after the animation";
        EXPECT_LT(engine::Vector3::Distance(e->transform->position(), {-4, 0, -8}), 1e-4f) << "never on the player's point";
        EXPECT_EQ(e->transform->localScale(), engine::Vector3::one());
        EXPECT_TRUE(e->HasComponent<game::CharacterComponent>());
        // rfind with position 0 can match at the start alone, so this tests for a prefix and
        // allows for anything added to the template's name.
        EXPECT_EQ(e->sceneObject->name().rfind("Plain", 0), 0u) << "a weight of 0 is never picked";
    }
    // A character is a child of its point during the spawn animation, so a point left at another
    // scale would pass that scale on to the next character.
    for (const auto& point : spawner->spawnPos) EXPECT_EQ(point.pos->localScale(), engine::Vector3::one());
    EXPECT_EQ(spawner->spawnedCharacters.size(), 2u);

    // One leaving play frees a place; the total limit of 4 then holds for good.
    bus->OnUninitializeEntity(probe->characters[0]);
    // Checked before another frame is stepped: the event itself frees the place.
    EXPECT_EQ(spawner->spawnedCharacters.size(), 1u);
    Step(60, 0.05f);
    EXPECT_EQ(probe->characters.size(), 3u);
    // Two places are free after this, but 3 of the 4 spawns are used up, so one more character
    // comes however long the spawner runs.
    bus->OnUninitializeEntity(probe->characters[1]);
    bus->OnUninitializeEntity(probe->characters[2]);
    Step(100, 0.05f);
    EXPECT_EQ(probe->characters.size(), 4u);
    bus->OnUninitializeEntity(probe->characters[3]);
    Step(100, 0.05f);
    EXPECT_EQ(probe->characters.size(), 4u);
    // This is a tally of spawns, not of characters alive: all four have left play and it still
    // reads 4.
    EXPECT_EQ(spawner->currentSpawnedCount, 4);
    EXPECT_EQ(bus->GetAllCharacterSpawnersMaxCountSum(), 4);
    EXPECT_EQ(bus->GetCharacterSpawner(""), spawner);
    EXPECT_EQ(bus->GetCharacterSpawner("other"), nullptr);

    // Standing on every point blocks a scene invoker's spawn as well.
    bus->OnActivateCharacterSpawner(spawner);
    // Activation starts a new tally, so the total limit cannot be what holds back the next spawn.
    EXPECT_EQ(spawner->currentSpawnedCount, 0);
    // The flags are set by hand and no frame is stepped before the event reads them, so the
    // triggers get no chance to overwrite them.
    for (auto& point : spawner->spawnPos) point.isPlayerInRegenerateCollider = true;
    bus->OnSpawnCharacter(spawner);
    EXPECT_EQ(probe->characters.size(), 4u);
    for (auto& point : spawner->spawnPos) point.isPlayerInRegenerateCollider = false;
    bus->OnSpawnCharacter(spawner);
    EXPECT_EQ(probe->characters.size(), 5u);
}

TEST_F(CustomerTest, ASpawnerWithHealthUpgradesItWhileSpawningAndDropsItAtTheLimit) {
    game::EntityComponent& plain = Template("Plain");
    plain.components.emplace_back(std::make_unique<game::CharacterComponent>());
    game::CharacterSpawnerComponent* spawner = MakeSpawner({}, true);
    spawner->spawnProperties = {{&plain, 1}};
    spawner->maxSpawn = 2;
    // Set after the spawner was initialized, so the first run below still has its old first wait;
    // the zero is for the run after the spawner is activated again.
    spawner->spawnInitialCooldownDuration = 0.0f;
    spawner->spawnCooldownDuration = 0.1f;
    spawner->useSpawnAnimation = false;
    game::HealthComponent* health = spawner->owner()->GetComponent<game::HealthComponent>();
    ASSERT_NE(health, nullptr);

    // Without a health owner (the shipped game) spawning runs as before and the health is untouched.
    bus->OnStartCharacterSpawner(spawner);
    Step(40, 0.05f);  // set up with the default first wait of 1 s
    EXPECT_EQ(probe->characters.size(), 2u);
    EXPECT_FALSE(health->canBeDamaged);
    EXPECT_EQ(health->upgradedMaxHealth, 0);

    std::vector<std::string> journal;
    // The two listeners write down what is raised and compare the pointer with this spawner's
    // health; they change nothing on the record.
    bus->OnSetHealthCanBeDamaged += [&journal, health](game::HealthComponent* h) {
        journal.push_back(h == health ? "damageable" : "other");
    };
    bus->OnSetUpgradedHealth += [&journal, health](game::HealthComponent* h, int value) {
        journal.push_back((h == health ? "upgraded " : "other ") + std::to_string(value));
    };
    bus->OnDeactivateCharacterSpawner(spawner);
    bus->OnActivateCharacterSpawner(spawner);
    bus->OnStartCharacterSpawner(spawner);
    EXPECT_EQ(journal, (std::vector<std::string>{"damageable", "upgraded 5000"}));
    Step(1, 0.05f);
    EXPECT_EQ(journal.size(), 2u) << "one spawn of two";
    Step(20, 0.05f);
    // Two characters come from the first run and two from this one. The second spawn of this run
    // reaches maxSpawn, and that brings the drop to 0.
    EXPECT_EQ(probe->characters.size(), 4u);
    EXPECT_EQ(journal, (std::vector<std::string>{"damageable", "upgraded 5000", "upgraded 0"}));
}

TEST_F(CustomerTest, ASpawnedCharacterCountsForTheQuestOfItsResourceObjectKind) {
    game::ResObjID* cow = Asset<game::ResObjID>("cow");
    game::ResObjID* bull = Asset<game::ResObjID>("bull");
    auto kindOf = [](const char* name, game::ResObjID* id) -> game::EntityComponent& {
        game::EntityComponent& t = Template(name);
        t.components.emplace_back(std::make_unique<game::CharacterComponent>());
        if (id) {
            auto obj = std::make_unique<game::ResObjComponent>();
            obj->id = id;
            t.components.emplace_back(std::move(obj));
        }
        return t;
    };
    game::EntityComponent& cowTemplate = kindOf("Cow", cow);
    game::EntityComponent& bullTemplate = kindOf("Bull", bull);
    game::EntityComponent& plain = kindOf("Plain", nullptr);
    game::CharacterSpawnerComponent* spawner = MakeSpawner();
    // With one entry the weighted pick has a single outcome, so OnSpawnCharacter is certain to
    // spawn a cow.
    spawner->spawnProperties = {{&cowTemplate, 1}};
    spawner->useSpawnAnimation = false;

    game::Quest_CharacterSpawned quest;
    quest.resObjIDs = {cow};
    int counted = 0;
    // The callback adds the amount it is given, so a spawn reported twice, or with an amount above
    // 1, would show in the total.
    quest.SetupEvents(bus, [&counted](int n) { counted += n; });

    bus->OnSpawnCharacter(spawner);
    EXPECT_EQ(counted, 1);
    bus->OnSpawnSpecificCharacter(spawner, &cowTemplate);
    EXPECT_EQ(counted, 2) << "a spawn on request counts too";
    bus->OnSpawnSpecificCharacter(spawner, &bullTemplate);
    bus->OnSpawnSpecificCharacter(spawner, &plain);
    EXPECT_EQ(counted, 2) << "another kind, or no resource object, counts nothing";
    // All four spawns took place, so the two that did not count were passed over by the quest and
    // not by the spawner.
    EXPECT_EQ(probe->characters.size(), 4u);
}

}  // namespace

/*
 * Checks the upgrade rules without a screen: purchases, prices, levels, saving, placed models and
 * the gate that asks for levels. Many tests start the game, make the player, give money and call
 * Buy, then read the runtime, the capacity and the probe's journal. A purchase adds a sub-level;
 * the fourth sets the sub-levels back to 0, raises the level and applies the new level's effect.
 * Other tests skip the purchase by setting the runtime's level or applying the asset directly.
 * Save records can be written before a start and are matched to holders by upgrade id.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "game/machines/VehicleBulldozerComponent.h"
#include "game/progression/UpgradeCheckerComponent.h"
#include "game/progression/Upgrade_Bulldozer.h"
#include "game/progression/Upgrade_ResMultiplier.h"
#include "game/progression/UpgradeFixture.h"

namespace upgradetest {
namespace {

using game::UpgradeUtility;
using Journal = std::vector<std::string>;

class UpgradeTest : public UpgradeFixture {};

TEST_F(UpgradeTest, FourPurchasesRaiseTheLevelOnTheFourthAndGrowTheCapacityByTheLevelsIncrement) {
    StartGame();
    MakePlayer();
    GiveMoney(1000);
    const int before = MaxCapacity();
    // Set-up applies level 0 (twice), which runs the action like any application.
    const int setUpRuns = onUpgraded->runs;

    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Buy());
    EXPECT_EQ(Runtime()->Level(), 0);
    EXPECT_EQ(Runtime()->SubLevel(), 3);
    EXPECT_EQ(MaxCapacity(), before);
    EXPECT_EQ(probe->journal, (Journal{"sub", "sub", "sub"}));
    EXPECT_TRUE(probe->questUpgrades.empty());

    ASSERT_TRUE(Buy());
    EXPECT_EQ(Runtime()->Level(), 1);
    EXPECT_EQ(Runtime()->SubLevel(), 0);
    EXPECT_EQ(MaxCapacity(), before + 5);
    // 1000 - 4 x 100: the purchase that raises the level costs the same as the three before it.
    EXPECT_EQ(Money(), 600);
    // The models are rebuilt before the screen hears of the sub-level, the level rise comes last.
    EXPECT_EQ(probe->journal, (Journal{"sub", "sub", "sub", "models 1", "sub", "level"}));
    EXPECT_EQ(onUpgraded->runs, setUpRuns + 1);
    // Only the level rise reaches the quests.
    EXPECT_EQ(probe->questUpgrades, (Journal{maxCapacity->id + " 1"}));
}

TEST_F(UpgradeTest, ReapplyingALevelReplacesItsValueInsteadOfAddingAgain) {
    StartGame();
    MakePlayer();
    const int base = MaxCapacity();
    // The second call must not stack: 12 is expected, where adding would give 24. Going down to
    // level 1 then leaves 5, so the old value is replaced in either direction.
    maxCapacity->ApplyUpgrade(upgradeHolder, 2, bus);
    maxCapacity->ApplyUpgrade(upgradeHolder, 2, bus);
    EXPECT_EQ(MaxCapacity(), base + 12);
    maxCapacity->ApplyUpgrade(upgradeHolder, 1, bus);
    EXPECT_EQ(MaxCapacity(), base + 5);
    // Out-of-range levels read the nearest level.
    maxCapacity->ApplyUpgrade(upgradeHolder, 99, bus);
    EXPECT_EQ(MaxCapacity(), base + 20);
}

TEST_F(UpgradeTest, ThePriceIsTheNextLevelsCostTimesTheMapMultiplierCutToHundredsAboveAThousand) {
    StartGame();
    MakePlayer();
    struct Case {
        float multiplier;
        int cost;
        int price;
    };
    // Read as multiplier, cost, price: 2.5 x 1234 = 3085 becomes 3000, 2 x 1001 = 2002 becomes
    // 2000, and 1.5 x 1 loses its fraction. In 3 x 450000 = 1350000 the last 50000 goes as well, a
    // coarser cut than to hundreds. 999 and 1000 stay as they are.
    for (const Case& c : {Case{2.5f, 1234, 3000}, Case{2.5f, 400, 1000}, Case{1.0f, 1000, 1000},
                          Case{1.0f, 999, 999}, Case{2.0f, 1001, 2000}, Case{3.0f, 450000, 1300000},
                          Case{1.5f, 1, 1}}) {
        probe->priceMultiplier = c.multiplier;
        // The runtime stands at level 0, so the price comes from entry 1, the level being worked
        // towards.
        maxCapacity->levels_MaxCapacity[1].costs = {{money, c.cost}};
        const std::vector<game::ResCount> price = UpgradeUtility::GetUpgradeCosts(Runtime(), bus);
        ASSERT_EQ(price.size(), 1u);
        EXPECT_EQ(price[0].count, c.price) << c.multiplier << " x " << c.cost;
    }

    // What is shown is what is charged.
    probe->priceMultiplier = 2.5f;
    maxCapacity->levels_MaxCapacity[1].costs = {{money, 1234}};
    // 3500 - 3000 leaves 500. Charging the uncut 3085 would leave 415.
    GiveMoney(3500);
    ASSERT_TRUE(Buy());
    EXPECT_EQ(Money(), 500);
}

TEST_F(UpgradeTest, APurchaseThePlayerCanNoLongerAffordTakesNothingAndBuysNothing) {
    StartGame();
    MakePlayer();
    GiveMoney(150);
    ASSERT_TRUE(Buy());
    EXPECT_EQ(Money(), 50);

    // The button still shows the price it found affordable a moment ago.
    EXPECT_FALSE(Buy());
    // The price is checked again at the moment of payment, and 50 against 100 takes nothing, not
    // even the part that is there.
    EXPECT_EQ(Money(), 50);
    EXPECT_EQ(Runtime()->SubLevel(), 1);
    EXPECT_EQ(probe->journal, (Journal{"sub"}));
}

TEST_F(UpgradeTest, AnAdvertisementsPurchaseTakesNoItems) {
    StartGame();
    MakePlayer();
    GiveMoney(40);
    // 40 would not pay the 100: a free purchase skips both the check and the charge.
    ASSERT_TRUE(Buy(UpgradeUtility::Payment::Free));
    EXPECT_EQ(Money(), 40);
    EXPECT_EQ(Runtime()->SubLevel(), 1);
}

TEST_F(UpgradeTest, AtTheLastLevelOrTheMapsMaximumAPurchaseDoesNothing) {
    StartGame();
    MakePlayer();
    GiveMoney(100000);

    // The map allows level 1 at most: the price of level 2 is still quoted.
    probe->maxLevel = 1;
    Runtime()->set_Level(1);
    EXPECT_FALSE(Buy());
    EXPECT_EQ(Runtime()->SubLevel(), 0);
    EXPECT_EQ(Money(), 100000);
    // The price query leaves the map's maximum out, so an answer here does not mean that a
    // purchase would work.
    ASSERT_EQ(UpgradeUtility::GetUpgradeCosts(Runtime(), bus).size(), 1u);
    EXPECT_EQ(UpgradeUtility::GetUpgradeCosts(Runtime(), bus)[0].count, 250);

    // The asset's last level has no price at all.
    probe->maxLevel = -1;
    // Entry 3 is the last of the ladder's four, so there is no next entry to take a price from.
    Runtime()->set_Level(3);
    EXPECT_FALSE(Buy());
    EXPECT_TRUE(UpgradeUtility::GetUpgradeCosts(Runtime(), bus).empty());
    EXPECT_EQ(UpgradeUtility::GetUpgradeCostsInString(Runtime(), bus), "");
    EXPECT_TRUE(probe->journal.empty());
}

TEST_F(UpgradeTest, RuntimeLevelsClampToTheLadderAndSubLevelsToTheirCount) {
    // No game is started here: the runtime is built on its asset alone. Level 9 becomes 3, the
    // last index.
    game::UpgradeHolderComponent::UpgradeRuntime r(maxCapacity, 9);
    EXPECT_EQ(r.Level(), 3);
    r.set_Level(-2);
    EXPECT_EQ(r.Level(), 0);
    // 4 is accepted as a sub-level, though purchases go back to 0 when they get there.
    r.set_SubLevel(9);
    EXPECT_EQ(r.SubLevel(), 4);
}

TEST_F(UpgradeTest, KindsWithoutTheirTargetDoNothingAndSomeNeverRunTheirAction) {
    StartGame();
    MakePlayer(true, [](engine::GameObject&, game::EntityComponent& h) {
        h.components.emplace_back(std::make_unique<game::VehicleBulldozerComponent>());
    });
    auto* bulldozer = Asset<game::Upgrade_Bulldozer>("bulldozer");
    bulldozer->levels_Bulldozer.resize(2);
    bulldozer->levels_Bulldozer[1].scaleIncrement = 0.5f;
    bulldozer->onUpgraded = onUpgraded;
    auto* resMultiplier = Asset<game::Upgrade_ResMultiplier>("resMultiplier");
    resMultiplier->levels_ResMultiplier.resize(2);
    resMultiplier->onUpgraded = onUpgraded;
    // Starts at a value that no level has, so 0.5 can only come from the event.
    float scale = -1.0f;
    bus->OnSetBulldozerIncrementScale += [&](game::VehicleBulldozerComponent*, float s) { scale = s; };
    onUpgraded->runs = 0;

    bulldozer->ApplyUpgrade(upgradeHolder, 1, bus);
    resMultiplier->ApplyUpgrade(upgradeHolder, 1, bus);
    EXPECT_FLOAT_EQ(scale, 0.5f);
    EXPECT_EQ(onUpgraded->runs, 0);
    // The text gives the current and the next value, each 1 plus the increment: 1 + 0 and 1 + 0.5.
    // At the last level the current one stands alone.
    EXPECT_EQ(bulldozer->GetDesc(upgradeHolder, 0, bus), "x1 \u25B6 <color=#00A223>x1.5");
    EXPECT_EQ(bulldozer->GetDesc(upgradeHolder, 1, bus), "x1.5");

    // Without a player there is no collector to grow, and the action does not run either.
    probe->player = nullptr;
    // The holder is still passed in, but the collector is looked up through GetPlayer, which now
    // gives null.
    maxCapacity->ApplyUpgrade(upgradeHolder, 1, bus);
    EXPECT_EQ(onUpgraded->runs, 0);
}

TEST_F(UpgradeTest, LevelsSurviveAReloadAndAreAppliedAgainAtSetUp) {
    StartGame();
    MakePlayer();
    GiveMoney(1000);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(Buy());
    const int upgraded = MaxCapacity();

    Reload();
    MakePlayer();
    EXPECT_EQ(Runtime()->Level(), 1);
    EXPECT_EQ(Runtime()->SubLevel(), 1);
    // Set-up applies the loaded level again; an equal capacity shows that it is neither lost nor
    // doubled.
    EXPECT_EQ(MaxCapacity(), upgraded);
    ASSERT_EQ(save->PlayerUpgrades().size(), 1u);
    EXPECT_EQ(save->PlayerUpgrades()[0].ID(), "Upgrade_MaxCapacity");
}

TEST_F(UpgradeTest, ASaveMadeWhileTheHolderIsOutOfPlayKeepsItsRecord) {
    save->PlayerUpgrades().emplace_back("Upgrade_MaxCapacity", 2, 3);
    save->PlayerUpgrades().emplace_back("Upgrade_Gone", 1, 0);
    StartGame();
    // With no holder there is no runtime for either record, so the save made by Reload has to keep
    // them as loaded.
    MakePlayer(false);
    Reload();
    MakePlayer();
    EXPECT_EQ(Runtime()->Level(), 2);
    EXPECT_EQ(Runtime()->SubLevel(), 3);

    // A saved sub-level above the count loads clamped; records without a runtime stay put.
    Reload();
    save->PlayerUpgrades()[0].Set(1, 9);
    // Reset without saving, or the running holder's values would replace the record just edited.
    master.reset();
    StartGame(true);
    MakePlayer();
    EXPECT_EQ(Runtime()->SubLevel(), 4);
    master->Save(*save);
    ASSERT_EQ(save->PlayerUpgrades().size(), 2u);
    EXPECT_EQ(save->PlayerUpgrades()[1].ID(), "Upgrade_Gone");
}

TEST_F(UpgradeTest, MapHoldersSaveInTheirMapGroupAndTheirLevelsStayThere) {
    StartGame();
    MakePlayer(true, [](engine::GameObject&, game::EntityComponent& h) {
        // The holder is the last record at this point. Its target is changed before set-up, since
        // it decides which list of the save the levels belong to.
        static_cast<game::UpgradeHolderComponent&>(*h.components.back()).upgradeTarget =
            game::UpgradeHolderComponent::UpgradeTarget::Map;
    });
    Runtime()->set_Level(2);
    Reload();
    EXPECT_TRUE(save->PlayerUpgrades().empty());
    ASSERT_EQ(save->GetMapGroupData("g0").Upgrades().size(), 1u);
    EXPECT_EQ(save->GetMapGroupData("g0").Upgrades()[0].Level(), 2);
    EXPECT_TRUE(save->GetMapGroupData("g1").Upgrades().empty());
}

TEST_F(UpgradeTest, AWonMapGroupResetsEveryLevelAlsoOfHoldersOutOfPlay) {
    // Neither record has a holder in play; one lies in the map group's list and the other in the
    // player's, so the reset has to reach the saved records, not just the runtimes.
    save->GetCurrentMapGroupData().Upgrades().emplace_back("Upgrade_Annex", 3, 1);
    save->PlayerUpgrades().emplace_back("Upgrade_Vehicle", 2, 2);
    StartGame();
    MakePlayer();
    Runtime()->set_Level(2);
    Runtime()->set_SubLevel(1);
    bus->OnResetMapUpgradeRuntime();
    EXPECT_EQ(Runtime()->Level(), 0);
    EXPECT_EQ(Runtime()->SubLevel(), 0);

    Reload();
    MakePlayer();
    EXPECT_EQ(Runtime()->Level(), 0);
    for (const auto* list : {&save->PlayerUpgrades(), &save->GetCurrentMapGroupData().Upgrades()})
        for (const game::SaveData::UpgradeData& d : *list) {
            EXPECT_EQ(d.Level(), 0) << d.ID();
            EXPECT_EQ(d.SubLevel(), 0) << d.ID();
        }
}

TEST_F(UpgradeTest, LevelModelsArePlacedAtSetUpAndTheEffectShowsOnlyOnALevelRise) {
    StartGame();
    // The template scene holds the prefabs, so they are not counted among the active scene's roots
    // and can still be used after the second start.
    game::EntityComponent& vfx =
        engine::SceneManager::TemplateScene().CreateGameObject("Sparkle").AddComponent<game::EntityComponent>();
    engine::GameObject& hat = engine::SceneManager::TemplateScene().CreateGameObject("Hat");
    // Models go under the transform of the given name; no transform is called Missing, so that
    // entry places nothing.
    maxCapacity->levels_MaxCapacity[1].upgradeModels = {{"Head", &hat}, {"Missing", &hat}};
    maxCapacity->levels_MaxCapacity[2].upgradeModels = {{"Head", nullptr}};
    // Level 1 with three sub-levels: one purchase is enough to rise to level 2.
    save->PlayerUpgrades().emplace_back("Upgrade_MaxCapacity", 1, 3);
    master.reset();
    StartGame(true);
    engine::Transform* head = nullptr;
    MakePlayer(true, [&](engine::GameObject& go, game::EntityComponent& h) {
        head = &activeScene().CreateGameObject("Head", &go.transform()).transform();
        auto& holder = static_cast<game::UpgradeHolderComponent&>(*h.components.back());
        holder.upgradeModels = {{head}};
        holder.vfxPrefab = &vfx;
    });
    // Counts active roots whose name begins with Sparkle, so copies with a longer name count and
    // switched-off ones do not.
    auto sparkles = [&] {
        int n = 0;
        std::vector<engine::GameObject*> roots;
        activeScene().GetRootGameObjects(roots);
        for (engine::GameObject* go : roots)
            if (go->name().rfind("Sparkle", 0) == 0 && go->activeSelf()) ++n;
        return n;
    };
    Step(1, 0.02f);
    ASSERT_EQ(head->childCount(), 1);
    EXPECT_EQ(head->GetChild(0).localPosition(), engine::Vector3::zero());
    EXPECT_EQ(sparkles(), 0);

    GiveMoney(1000);
    ASSERT_TRUE(Buy());
    Step(1, 0.02f);
    EXPECT_EQ(Runtime()->Level(), 2);
    // Level 2 places nothing under the head, but its rebuild empties it.
    EXPECT_EQ(head->childCount(), 0);
    // This rise shows no effect, as level 2 places no model.
    EXPECT_EQ(sparkles(), 0);

    // Back to one purchase below level 1, whose rise does place a model and shows the effect once.
    Runtime()->set_Level(0);
    Runtime()->set_SubLevel(3);
    ASSERT_TRUE(Buy());
    Step(1, 0.02f);
    EXPECT_EQ(head->childCount(), 1);
    EXPECT_EQ(sparkles(), 1);
}

TEST_F(UpgradeTest, AGatePassesAHolderWithTheLevelsAndThenSwitchesItselfOff) {
    StartGame();
    MakePlayer();
    engine::GameObject& gateObject = activeScene().CreateGameObject("Gate");
    engine::GameObject& area = activeScene().CreateGameObject("Area", &gateObject.transform());
    area.AddComponent<engine::BoxCollider>().isTrigger = true;
    auto& proxy = area.AddComponent<game::ColliderTriggerProxy>();
    auto& holder = gateObject.AddComponent<game::EntityComponent>();
    auto record = std::make_unique<game::UpgradeCheckerComponent>();
    record->conditions = {{maxCapacity, 1}};
    record->colliderProxy = &proxy;
    holder.components.emplace_back(std::move(record));
    Initialize(holder);
    auto* checker = holder.owner()->GetComponent<game::UpgradeCheckerComponent>();
    int passes = 0;
    checker->onPassConditionEditorEvent.AddListener([&] { ++passes; });

    engine::GameObject& stranger = activeScene().CreateGameObject("Stranger");
    // The stranger has no upgrade holder, and the player's holder is still at level 0 where the
    // gate asks for 1.
    proxy.OnTriggerEnter(stranger.AddComponent<engine::SphereCollider>());
    proxy.OnTriggerEnter(*playerCollider);
    EXPECT_EQ(passes, 0);
    EXPECT_TRUE(area.activeSelf());

    Runtime()->set_Level(1);
    proxy.OnTriggerEnter(*playerCollider);
    EXPECT_EQ(passes, 1);
    EXPECT_FALSE(area.activeSelf());

    // An empty list passes any holder.
    checker->conditions.clear();
    // The gate's own entity has no upgrade holder, so it fails even with nothing to check.
    EXPECT_FALSE(game::UpgradeCheckerSystem::Passes(*checker, holder.owner()));
    EXPECT_TRUE(game::UpgradeCheckerSystem::Passes(*checker, upgradeHolder->owner()));
}

}  // namespace
}  // namespace upgradetest

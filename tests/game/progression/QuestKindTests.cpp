/*
 * Checks which bus notifications each kind of quest counts, how much it counts for them, where its
 * guide points the player and how large its target is. A quest is set up with the bus and a
 * callback; the test then raises notifications, both matching and not, and compares the amounts
 * that reach the callback. The guide tests add a player, a building and a drop, replace the bus's
 * searches with stubs and journal the arrow, icon and camera events. The target tests call
 * CalculateTargetCount directly and need no scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/dormant/ResObjID.h"
#include "game/host/GEInvokerSO.h"
#include "game/machines/BuildingComponent.h"
#include "game/machines/BuildingTag.h"
#include "game/machines/GetBuildingParameters.h"
#include "game/progression/BuffContainer.h"
#include "game/progression/BuffDropComponent.h"
#include "game/progression/Upgrade_MaxCapacity.h"
#include "game/resources/GetResDropParameters.h"
#include "game/resources/ResDropComponent.h"
#include "game/world/pollution/PollutionAreaComponent.h"
#include "QuestFixture.h"

namespace game {
namespace {

using questtest::PlayerRig;

// Owns the bus, the items and the list of counted amounts, while the quests are local to the
// tests. The items are told apart by their addresses, so each test compares against these same
// objects.
class QuestKindTest : public zx::test::EngineFixture {
protected:
    void SetUp() override {
        ECSDefinition::InitVariables();
        registry::InitECSDefinition();
        money.id = "money";
        bottle.id = "bottle";
        tyre.id = "tyre";
    }

    // Sets the quest up on the bus and returns the amounts it counted.
    std::vector<int>& Listen(Quest& quest) {
        // The list is shared by whatever is set up through this helper. A test with several quests
        // gives the others lists of their own, or their counts would mix.
        quest.SetupEvents(&bus, [this](int n) { counted.push_back(n); });
        return counted;
    }

    GameEvent bus;
    ResItem money, bottle, tyre;
    std::vector<int> counted;
};

// Both kinds listen at the same time, which shows that gains do not leak into the spending quest
// or losses into the collecting one. The amount is the number of items: 3 bottles count 3, and 4
// money spent count 4.
TEST_F(QuestKindTest, ItemKindsCountTheirItemOnly) {
    Quest_ResItemIncreased collect;
    collect.resItem = &bottle;
    Quest_ResItemDecreased spend;
    spend.resItem = &money;
    std::vector<int> spent;
    collect.SetupEvents(&bus, [this](int n) { counted.push_back(n); });
    spend.SetupEvents(&bus, [&](int n) { spent.push_back(n); });

    bus.OnQuest_ResItemIncreased(&bottle, 3);
    bus.OnQuest_ResItemIncreased(&tyre, 5);
    bus.OnQuest_ResItemIncreased(&money, 7);
    bus.OnQuest_ResItemDecreased(&money, 4);
    bus.OnQuest_ResItemDecreased(&bottle, 2);

    EXPECT_EQ(counted, (std::vector<int>{3}));
    // Spending counts up.
    EXPECT_EQ(spent, (std::vector<int>{4}));
}

// The amount picked up plays no part. Nine bottles count 2 because a bottle meets two of the
// listed values, and an item that meets none makes no call at all, not even with 0. A null item
// must be tolerated.
TEST_F(QuestKindTest, AnyValueCountsTheEntriesMetWhateverTheAmount) {
    ResItem diamond;
    bottle.resValues = {ResRuntime(&money, 5), ResRuntime(&diamond, 1)};
    tyre.resValues = {ResRuntime(&money, 4)};
    Quest_ResItemWithAnyValue quest;
    quest.targetValues = {ResCount(&money, 5), ResCount(&diamond, 1)};
    Listen(quest);

    bus.OnQuest_ResItemIncreased(&bottle, 9);  // worth 5 money and 1 diamond: both entries
    bus.OnQuest_ResItemIncreased(&tyre, 9);    // 4 money is not enough
    bus.OnQuest_ResItemIncreased(nullptr, 1);

    EXPECT_EQ(counted, (std::vector<int>{2}));
}

// The first kind adds up the listed outputs, 1 + 2 = 3, and ignores the 50 money that went in. The
// second adds up whatever was paid at its own converter, 2 + 1 = 3, and ignores the payment at the
// other one.
TEST_F(QuestKindTest, MachineKindsCountListedOutputsAndPaymentsOfTheirConverter) {
    Quest_AnyResConverted converted;
    converted.resItems = {&money};
    Quest_ResConverterTransactorPaidCount paid;
    paid.resConverterID = "grinder";
    std::vector<int> payments;
    Listen(converted);
    paid.SetupEvents(&bus, [&](int n) { payments.push_back(n); });

    // Only the output list counts: 3 listed and 2 unlisted add 3.
    bus.OnQuest_ResConverted({ResCount(&money, 50)}, {ResCount(&money, 1), ResCount(&bottle, 2), ResCount(&money, 2)});
    bus.OnQuest_ResConverterTransactorPaid("grinder", {ResCount(&bottle, 2), ResCount(&tyre, 1)});
    bus.OnQuest_ResConverterTransactorPaid("press", {ResCount(&bottle, 8)});

    EXPECT_EQ(counted, (std::vector<int>{3}));
    EXPECT_EQ(payments, (std::vector<int>{3}));
}

// For the kinds that have a filter, a notification that does not match is raised as well and must
// leave no trace. The split kind has no filter and counts each split.
TEST_F(QuestKindTest, TaggedKindsCountOnePerMatchingNotification) {
    BuildingTag workshop, stall;
    ResObjID cow, bull;
    Quest_BuildingBuilt built;
    built.buildingTag = &workshop;
    Quest_CharacterSpawned spawned;
    spawned.resObjIDs = {&cow};
    Quest_VehicleApplied vehicle;
    vehicle.vehicleType = VehicleType::Bulldozer;
    Quest_AnySplitObjSplitted split;
    Quest_AnyResObjDied died;
    died.resObjIDs = {&bull};
    std::vector<std::string> journal;
    // Builds one callback per quest, all writing to one journal, so a count that reached the wrong
    // quest would appear under the wrong name.
    auto log = [&](const char* what) { return [&journal, what](int n) { journal.push_back(what + std::to_string(n)); }; };
    built.SetupEvents(&bus, log("built"));
    spawned.SetupEvents(&bus, log("spawned"));
    vehicle.SetupEvents(&bus, log("vehicle"));
    split.SetupEvents(&bus, log("split"));
    died.SetupEvents(&bus, log("died"));

    bus.OnQuest_BuildingBuilt(&stall);
    bus.OnQuest_BuildingBuilt(&workshop);
    bus.OnQuest_CharacterSpawned(&bull);
    bus.OnQuest_CharacterSpawned(&cow);
    bus.OnQuest_VehicleApplied(VehicleType::Excavator);
    bus.OnQuest_VehicleApplied(VehicleType::Bulldozer);
    bus.OnQuest_AnySplitObjSplitted();
    bus.OnQuest_ResObjDied(&cow);
    bus.OnQuest_ResObjDied(&bull);

    EXPECT_EQ(journal, (std::vector<std::string>{"built1", "spawned1", "vehicle1", "split1", "died1"}));
}

// The number sent along is the level reached, not an amount: reaching level 2 still counts 1. The
// single kind counts the two rises of speed, the list kind also the one of capacity, and magnet is
// on neither list.
TEST_F(QuestKindTest, UpgradeKindsCountEachLevelRiseOfTheirUpgrades) {
    Upgrade_MaxCapacity capacity, speed, magnet;
    Quest_Upgraded one;
    one.upgrade = &speed;
    Quest_AnyUpgraded any;
    any.upgrades = {&capacity, &speed};
    // Its upgrade stays null. The null notification below would match it in a plain pointer
    // comparison, so the kind has to rule that out.
    Quest_Upgraded unset;
    std::vector<int> anyCounted, unsetCounted;
    Listen(one);
    any.SetupEvents(&bus, [&](int n) { anyCounted.push_back(n); });
    unset.SetupEvents(&bus, [&](int n) { unsetCounted.push_back(n); });

    bus.OnQuest_Upgraded(&speed, 1);
    bus.OnQuest_Upgraded(&capacity, 2);
    bus.OnQuest_Upgraded(&magnet, 1);
    bus.OnQuest_Upgraded(&speed, 2);
    bus.OnQuest_Upgraded(nullptr, 1);

    EXPECT_EQ(counted, (std::vector<int>{1, 1}));
    EXPECT_EQ(anyCounted, (std::vector<int>{1, 1, 1}));
    EXPECT_TRUE(unsetCounted.empty());
}

// Two applications of the same container count twice, while another container and a null one count
// nothing.
TEST_F(QuestKindTest, BuffKindCountsEachApplicationOfItsContainer) {
    BuffContainer drink, boost;
    Quest_BuffContainerApplied quest;
    quest.buffContainer = &drink;
    // No container is set, so this quest must stay silent even when the notification carries null
    // too.
    Quest_BuffContainerApplied unset;
    std::vector<int> unsetCounted;
    Listen(quest);
    unset.SetupEvents(&bus, [&](int n) { unsetCounted.push_back(n); });

    bus.OnQuest_BuffContainerApplied(&drink);
    bus.OnQuest_BuffContainerApplied(&boost);
    bus.OnQuest_BuffContainerApplied(nullptr);
    bus.OnQuest_BuffContainerApplied(&drink);

    EXPECT_EQ(counted, (std::vector<int>{1, 1}));
    EXPECT_TRUE(unsetCounted.empty());
}

// The notification carries just the area, so the quest has to go through the area's owning entity
// to reach the building and its tag. The three areas stand for a match, another tag and an entity
// without a building.
TEST_F(QuestKindTest, CleanedAreaCountsOnlyWhenItsEntityCarriesABuildingOfTheTag) {
    BuildingTag workshop, stall;
    Quest_PollutionAreaUnpolluted_Building quest;
    quest.buildingTag = &workshop;
    Listen(quest);
    Entity ofWorkshop, ofStall, bare;
    BuildingComponent workshopBuilding, stallBuilding;
    workshopBuilding.buildingTag = &workshop;
    stallBuilding.buildingTag = &stall;
    PollutionAreaComponent a, b, c;
    // Attach also sets the record's owner. Without that the quest could not get from the area to
    // its building.
    questtest::Attach(ofWorkshop, workshopBuilding);
    questtest::Attach(ofWorkshop, a);
    questtest::Attach(ofStall, stallBuilding);
    questtest::Attach(ofStall, b);
    questtest::Attach(bare, c);

    bus.OnQuest_PollutionAreaUnpolluted(&b);
    bus.OnQuest_PollutionAreaUnpolluted(&c);
    bus.OnQuest_PollutionAreaUnpolluted(&a);

    EXPECT_EQ(counted, (std::vector<int>{1}));
}

TEST_F(QuestKindTest, SetupRunsTheQuestsSetupActions) {
    // Records the bus it is called with, so the test proves both that the action ran and that it
    // was given the right bus.
    struct Action : GEInvokerSO {
        std::vector<GameEvent*>* seen;
        void InvokeGE(GameEvent* e) override { seen->push_back(e); }
    };
    std::vector<GameEvent*> seen;
    Action action;
    action.seen = &seen;
    Quest_BuildingBuilt quest;
    // The null entry must be skipped without stopping the set-up.
    quest.onSetupped = {&action, nullptr};
    Listen(quest);
    EXPECT_EQ(seen, (std::vector<GameEvent*>{&bus}));
}

// The guide: the player at the origin, one building and one drop placed in the scene.
class QuestGuideTest : public QuestKindTest {
protected:
    void SetUp() override {
        // The base set-up comes first because it registers the component classes, and the entities
        // made below depend on that.
        QuestKindTest::SetUp();
        Boot([this](engine::Scene& s) {
            // The place is away from zero on purpose: the searches must be asked with exactly this
            // position, and a position that was never filled in would be noticed.
            rig.Build(s, {1.0f, 0.0f, 2.0f});
            buildingObject = &s.CreateGameObject("Workshop");
            pivotObject = &s.CreateGameObject("Pivot", &buildingObject->transform());
            dropObject = &s.CreateGameObject("Drop");
        });
        buildingEntity = std::make_unique<Entity>();
        buildingEntity->transform = &buildingObject->transform();
        // Gives the building its owner, through which the guide finds the transform to point at.
        questtest::Attach(*buildingEntity, building);
        building.buildingTag = &workshop;
        dropEntity = std::make_unique<Entity>();
        dropEntity->transform = &dropObject->transform();
        questtest::Attach(*dropEntity, drop);
        // Reads the flag at each call, so a test can take the player away after the set-up.
        bus.GetPlayer = [this] { return playerPresent ? &rig.player : nullptr; };
        // Answers with the same building whatever is asked and keeps the question. The tests
        // therefore check the filter in the recorded parameters and not in the result.
        bus.GetNearestBuilding = [this](const GetBuildingParameters& p) -> BuildingComponent* {
            buildingQueries.push_back(p);
            return &building;
        };
        // Works like the building stub: the answer is fixed and the question is kept.
        bus.GetNearestResDrop = [this](const GetResDropParameters& p) -> ResDropComponent* {
            dropQueries.push_back(p);
            return &drop;
        };
        bus.OnShowTutorialArrow += [this](engine::Transform* from, engine::Transform* to) {
            // A question mark in the journal means that the arrow did not start at the player.
            journal.push_back(std::string("arrow ") + (from == rig.entity->transform ? "player" : "?") + "->" +
                              Name(to));
        };
        bus.OnHideTutorialArrow += [this] { journal.push_back("hideArrow"); };
        bus.OnShowGoHereArrow += [this](engine::Transform* to) { journal.push_back("goHere " + Name(to)); };
        bus.OnMoveGoHereArrow += [this](engine::Transform* to) { journal.push_back("moveGoHere " + Name(to)); };
        bus.OnHideGoHereArrow += [this] { journal.push_back("hideGoHere"); };
        bus.OnShowTutorialLocationIcon += [this](engine::Transform* to, engine::Sprite*) {
            journal.push_back("icon " + Name(to));
        };
        bus.OnMoveTutorialLocationIcon += [this](engine::Transform* to, engine::Sprite*) {
            journal.push_back("moveIcon " + Name(to));
        };
        bus.OnHideTutorialLocationIcon += [this] { journal.push_back("hideIcon"); };
        bus.OnChangeCameraTarget += [this](engine::Transform* to, float s) {
            // Keeps the first three characters, so 1.000000 is written as 1.0.
            journal.push_back("camera " + Name(to) + " " + std::to_string(s).substr(0, 3));
        };
    }

    static std::string Name(engine::Transform* t) { return t ? t->gameObject().name() : "none"; }

    PlayerRig rig;
    bool playerPresent = true;
    BuildingTag workshop;
    engine::GameObject* buildingObject = nullptr;
    engine::GameObject* pivotObject = nullptr;
    engine::GameObject* dropObject = nullptr;
    std::unique_ptr<Entity> buildingEntity, dropEntity;
    BuildingComponent building;
    ResDropComponent drop;
    std::vector<GetBuildingParameters> buildingQueries;
    std::vector<GetResDropParameters> dropQueries;
    std::vector<std::string> journal;
};

// Goes through the three choices of target in turn: a drop, a finished building for the item, and
// a building still to be built. The journal is cleared between them, so each expectation covers
// one call.
TEST_F(QuestGuideTest, ArrowPointsAtTheNearestMatchingDropOrBuilding) {
    using State = GetBuildingParameters::BuildingComponentState;
    Quest_ResItemIncreased drops;
    drops.resItem = &bottle;
    drops.alsoSearchResDrops = true;
    // The aids are combined as bits. As the expectations show, 1 is the arrow, 2 the icon, 4 the
    // camera and 8 the marker on the ground.
    drops.tutorialVisualAid = static_cast<Quest::TutorialVisualAid>(1 | 8);
    // This call refreshes aids that may already be on screen, so the marker and the icon get their
    // move events and not the show events used at the start of a quest.
    drops.HandleTutorialVisualAid(&bus);
    ASSERT_EQ(dropQueries.size(), 1u);
    EXPECT_EQ(dropQueries[0].TargetPos, engine::Vector3(1.0f, 0.0f, 2.0f));
    EXPECT_EQ(dropQueries[0].MinItemCount, 1);
    EXPECT_EQ(dropQueries[0].AnyResItems, (std::vector<ResItem*>{&bottle}));
    EXPECT_EQ(journal, (std::vector<std::string>{"arrow player->Drop", "moveGoHere Drop"}));

    // A tag list wins over the drop search and shows the built building's pivot.
    journal.clear();
    drops.buildingsWithResItem = {&workshop};
    // The pivot stays set for the rest of the test, so the last part also proves that an unbuilt
    // building is shown by its own transform although a pivot is available.
    building.buildingPivotPos = &pivotObject->transform();
    drops.HandleTutorialVisualAid(&bus);
    ASSERT_EQ(buildingQueries.size(), 1u);
    EXPECT_EQ(buildingQueries[0].BuildingState, State::Built);
    EXPECT_EQ(journal, (std::vector<std::string>{"arrow player->Pivot", "moveGoHere Pivot"}));

    // A building still to build is shown by its own transform.
    journal.clear();
    Quest_BuildingBuilt build;
    build.buildingTag = &workshop;
    build.tutorialVisualAid = static_cast<Quest::TutorialVisualAid>(1 | 2);
    build.HandleTutorialVisualAid(&bus);
    // The quest to build something has to ask for buildings not yet built, the opposite of the
    // search above.
    EXPECT_EQ(buildingQueries.back().BuildingState, State::NotBuilt);
    EXPECT_EQ(buildingQueries.back().TargetTags, (std::vector<BuildingTag*>{&workshop}));
    EXPECT_EQ(journal, (std::vector<std::string>{"arrow player->Workshop", "moveIcon Workshop"}));
}

// Covers three answers of the search: a drop, no drop and no search function at all. The last two
// must both end in hiding the aids.
TEST_F(QuestGuideTest, TheBuffQuestPointsAtTheNearestDropOfItsContainer) {
    BuffContainer drink, other;
    game::BuffDropComponent drinkDrop;
    // The drop just needs an owner for the guide to reach a transform; it borrows the entity of
    // the ordinary drop, which is why the journal names "Drop".
    drinkDrop.set_owner(dropEntity.get());
    std::vector<std::pair<engine::Vector3, BuffContainer*>> queries;
    bus.GetNearestBuffDrop = [&](engine::Vector3 pos, BuffContainer* c) -> game::BuffDropComponent* {
        queries.emplace_back(pos, c);
        return c == &drink ? &drinkDrop : nullptr;
    };
    Quest_BuffContainerApplied quest;
    quest.buffContainer = &drink;
    quest.tutorialVisualAid = static_cast<Quest::TutorialVisualAid>(1 | 8);
    quest.HandleTutorialVisualAid(&bus);
    ASSERT_EQ(queries.size(), 1u);
    EXPECT_EQ(queries[0].first, engine::Vector3(1.0f, 0.0f, 2.0f));
    EXPECT_EQ(journal, (std::vector<std::string>{"arrow player->Drop", "moveGoHere Drop"}));

    journal.clear();
    // The stub knows no drop for this container and returns null, so aids left from an earlier
    // target have to go.
    quest.buffContainer = &other;
    quest.HandleTutorialVisualAid(&bus);
    EXPECT_EQ(journal, (std::vector<std::string>{"hideArrow", "hideIcon", "hideGoHere"}));
    journal.clear();
    // With the slot empty, calling it would fail. The quest must check it first and treat this
    // like finding nothing.
    bus.GetNearestBuffDrop = nullptr;
    quest.buffContainer = &drink;
    quest.HandleTutorialVisualAid(&bus);
    EXPECT_EQ(journal, (std::vector<std::string>{"hideArrow", "hideIcon", "hideGoHere"}));
}

// At the start the chosen aids appear with their show events, and the camera turns to the target.
// A later refresh without a target removes the aids again.
TEST_F(QuestGuideTest, StartShowsTheChosenAidsAndNoTargetHidesThem) {
    Quest_BuildingBuilt build;
    build.buildingTag = &workshop;
    build.tutorialVisualAid = static_cast<Quest::TutorialVisualAid>(2 | 4 | 8);
    build.TriggerOnStarted(&bus);
    EXPECT_EQ(journal, (std::vector<std::string>{"icon Workshop", "camera Workshop 1.0", "goHere Workshop"}));

    journal.clear();
    bus.GetNearestBuilding = [](const GetBuildingParameters&) -> BuildingComponent* { return nullptr; };
    build.HandleTutorialVisualAid(&bus);
    // The arrow is hidden too, although its bit was not chosen, so the hiding does not depend on
    // the chosen aids. Nothing is sent for the camera.
    EXPECT_EQ(journal, (std::vector<std::string>{"hideArrow", "hideIcon", "hideGoHere"}));
}

// Without a player there is no position to search from. The start then does nothing, the refresh
// hides the aids, and in neither case is a building asked for.
TEST_F(QuestGuideTest, GuideAidsAreSkippedWithoutAPlayer) {
    playerPresent = false;
    Quest_BuildingBuilt build;
    build.buildingTag = &workshop;
    build.tutorialVisualAid = static_cast<Quest::TutorialVisualAid>(1 | 2 | 4 | 8);
    build.TriggerOnStarted(&bus);
    EXPECT_TRUE(journal.empty());
    build.HandleTutorialVisualAid(&bus);
    EXPECT_EQ(journal, (std::vector<std::string>{"hideArrow", "hideIcon", "hideGoHere"}));
    EXPECT_TRUE(buildingQueries.empty());
}

// The herd kind changes its target by a percentage and may round it, while the gorilla kind adds a
// plain number. Both must work on a copy: a result written back into targetCount would be adjusted
// again at the next call.
TEST_F(QuestKindTest, SizedKindsComputeTheirTargetWithoutRewritingTheAsset) {
    struct Case {
        int target, adjust, roundTo, expected;
    };
    // 10 plus 50 % is 15, and rounded to tens it becomes 20. 50 less 50 % is 25, which also
    // becomes 20, because a half goes to the even multiple. A roundTo of 0 switches the rounding
    // off, as in 30 less 10 %, which is 27.
    for (const Case& c : {Case{10, 50, 0, 15}, Case{10, 50, 10, 20}, Case{50, -50, 10, 20}, Case{30, -10, 0, 27},
                          Case{7, 0, 1, 7}}) {
        Quest_AllResObjDied_RagdollBull quest;
        quest.targetCount = c.target;
        quest.adjustTargetCount = c.adjust;
        quest.roundTo = c.roundTo;
        // Loading a scene twice in one run gives the same target.
        EXPECT_EQ(quest.CalculateTargetCount(&bus), c.expected) << c.target << " " << c.adjust << " " << c.roundTo;
        EXPECT_EQ(quest.CalculateTargetCount(&bus), c.expected);
        EXPECT_EQ(quest.targetCount, c.target);
    }
    Quest_AnyResObjDied_CrazyGorilla gorilla;
    gorilla.targetCount = 4;
    gorilla.adjustTargetCount = 3;
    // 4 + 3 = 7. A percentage would have left the target near 4.
    EXPECT_EQ(gorilla.CalculateTargetCount(&bus), 7);
    EXPECT_EQ(gorilla.CalculateTargetCount(&bus), 7);
    // A kind without sizing of its own returns its target as it is.
    Quest_BuildingBuilt plain;
    plain.targetCount = 3;
    EXPECT_EQ(plain.CalculateTargetCount(&bus), 3);

    // The character spawners in play add their maximum counts, unless left out.
    bus.GetAllCharacterSpawnersMaxCountSum = [] { return 5; };
    // The spawners' 5 is added before the percentage: (10 + 5) raised by 20 % is 18, whereas
    // adding it afterwards would give 17. Without the spawners it is 10 raised by 20 %, so 12.
    Quest_AllResObjDied_RagdollBull herd;
    herd.targetCount = 10;
    herd.adjustTargetCount = 20;
    EXPECT_EQ(herd.CalculateTargetCount(&bus), 18);
    herd.includeCharacterSpawners = false;
    EXPECT_EQ(herd.CalculateTargetCount(&bus), 12);
    // The same 5 joins the plain sum here: 4 + 5 + 3 = 12.
    EXPECT_EQ(gorilla.CalculateTargetCount(&bus), 12);
}

}  // namespace
}  // namespace game

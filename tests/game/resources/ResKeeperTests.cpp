/*
 * Checks shelves that take items from a player standing in their trigger, and the stock they keep
 * and save. Most tests put items in the player's hands, move him onto the shelf and step frames
 * until the probe has seen enough hand-overs. Others change and query the stock over the bus,
 * without regard to what the shelf targets. In stack texts a trailing L marks a locked stack, and
 * stacks are listed in the order they were created.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Sprite.h"
#include "game/resources/KeeperFixture.h"

using namespace keepertest;

namespace {

class ResKeeperTest : public KeeperFixture {
protected:
    // Every test begins with a player, but a restart drops him, so a test that needs him
    // afterwards has to make him again.
    void SetUp() override {
        KeeperFixture::SetUp();
        MakePlayer();
    }
    // Enters and returns when the stay began: in the physics step of the entering frame, whose
    // update then counts that frame's 0.02 s down.
    float EnterAndMark(engine::Vector3 at = {}) {
        MoveTo(at);
        return engine::Time::time() - 0.02f;
    }
    // The count is the total since the probe was created, not the number of new hand-overs. The
    // time limit ends the loop if the shelf stops taking. The fine step of 0.005 s is what allows
    // the tolerance of 0.006 s on intervals.
    void StepUntilGives(size_t count, float seconds, float dt = 0.005f) {
        for (int i = 0; i < static_cast<int>(seconds / dt) && probe->gives.size() < count; ++i) Step(1, dt);
    }
    // Turns times into gaps, the first one measured from start. Hand-overs 0.5 s and 1.0 s after
    // it give 0.5 and 0.5.
    std::vector<float> Intervals(float start) const {
        std::vector<float> out;
        for (float t : probe->gives) {
            out.push_back(t - start);
            start = t;
        }
        return out;
    }
};

TEST_F(ResKeeperTest, SteeringIntoTheShelfHandsOverEveryHalfSecondThenEveryTenthOnceHeStops) {
    Shelf s = MakeShelf({.targets = {glass}, .pile = true});
    Give(glass, 20);
    // Has to be set before he enters, because the slow pace is chosen on entering; the next test
    // sets it afterwards and sees no slowing.
    input->isInputting = true;
    const float start = EnterAndMark();
    StepUntilGives(2, 1.2f);
    ASSERT_EQ(probe->gives.size(), 2u);
    // The flag is cleared before the event is raised, so a handler that reads it already finds him
    // standing still.
    input->isInputting = false;
    input->OnStopped();
    StepUntilGives(5, 1.0f);

    const std::vector<float> got = Intervals(start);
    ASSERT_EQ(got.size(), 5u);
    EXPECT_NEAR(got[0], 0.5f, 0.006f) << "the first unit moves one full slowed interval after entering";
    EXPECT_NEAR(got[1], 0.5f, 0.006f);
    // Letting go does not shorten the countdown that runs; the one after it is 0.1 s.
    EXPECT_NEAR(got[2], 0.5f, 0.006f);
    EXPECT_NEAR(got[3], 0.1f, 0.006f);
    EXPECT_NEAR(got[4], 0.1f, 0.006f);
    EXPECT_EQ(Held(glass), 15);
    EXPECT_EQ(Stacks(s.keeper), (std::vector<std::string>{"glass:5"}));
    EXPECT_EQ(probe->vibrations, 1 + 5) << "the credit and every hand-over buzz lightly";

    // Each stored unit shows on the pile, and its flight model is returned once it lands.
    MoveTo(Away());
    // 60 frames are 1.2 s, which gives the last flight models time to land.
    Step(60, 0.02f);
    EXPECT_EQ(Models(s.pile), 5u);
    EXPECT_TRUE(s.keeper->transferAnimations.empty());
    // Taken from the pool minus free in the pool is what is still in use.
    EXPECT_EQ(PooledAll(glass) - PooledFree(glass), 5u) << "only the pile's models are still out";
}

TEST_F(ResKeeperTest, SteeringAgainInsideTheTriggerDoesNotSlowTheHandOverDown) {
    MakeShelf({.targets = {glass}});
    Give(glass, 10);
    const float start = EnterAndMark();
    // He was standing still on entering, so the 0.1 s pace holds although he steers now.
    input->isInputting = true;
    StepUntilGives(3, 1.0f);
    const std::vector<float> got = Intervals(start);
    ASSERT_EQ(got.size(), 3u);
    for (float interval : got) EXPECT_NEAR(interval, 0.1f, 0.006f);
}

TEST_F(ResKeeperTest, TheFirstTargetHeldIsTakenInPriorityOrder) {
    Shelf s = MakeShelf({.targets = {glass, paper}});
    // Glass comes first among the targets but he holds none, so paper is taken.
    Give(paper, 3);
    MoveTo({});
    StepUntilGives(1, 0.5f);
    EXPECT_EQ(Stacks(s.keeper), (std::vector<std::string>{"paper:1"}));
    Give(glass, 1);
    // Waits for two more units. The new glass goes first, then paper again, which leaves him one
    // of his three papers.
    StepUntilGives(3, 0.5f);
    EXPECT_EQ(Stacks(s.keeper), (std::vector<std::string>{"paper:2", "glass:1"}));
    EXPECT_EQ(Held(paper), 1);
    EXPECT_EQ(Held(glass), 0);
    EXPECT_TRUE(probe->calm.empty());

    // Once he has left, nothing more is taken.
    MoveTo(Away());
    // One second is room for ten hand-overs at the quick pace.
    Step(50, 0.02f);
    EXPECT_EQ(Held(paper), 1);
    EXPECT_EQ(Stacks(s.keeper), (std::vector<std::string>{"paper:2", "glass:1"}));
}

TEST_F(ResKeeperTest, WithNothingAcceptedLowShowsOnceEveryTwoSeconds) {
    glass->icon = Asset<engine::Sprite>("glass-icon");
    MakeShelf({.targets = {glass, paper}});
    Give(money, 5);
    MoveTo({});
    Step(275, 0.02f);  // 5.5 s in the trigger
    ASSERT_EQ(probe->calm.size(), 2u) << "game time starts at 0, so the first can come only after 2 s";
    // The messages come shortly after 2 s and 4 s; a third would need more than 6 s, and the stay
    // lasts 5.5 s.
    EXPECT_GT(probe->calm[1].time - probe->calm[0].time, 2.0f);
    EXPECT_LT(probe->calm[1].time - probe->calm[0].time, 2.15f);
    const auto& p = probe->calm[0].p;
    EXPECT_EQ(p.Text, "LOW");
    // The icon is that of the first target.
    EXPECT_EQ(p.Icon, glass->icon);
    EXPECT_EQ(p.TextColor, game::ResKeeperComponent::COLOR_LOW_COUNT);
    EXPECT_EQ(p.Pos, engine::Vector2(0.0f, 64.0f));
    EXPECT_EQ(Held(money), 5);
    EXPECT_TRUE(probe->gives.empty());
}

TEST_F(ResKeeperTest, AShelfThatTargetsNothingStaysSilent) {
    Shelf s = MakeShelf({.targets = {}});
    Give(money, 5);
    MoveTo({});
    // Six seconds, long enough for a shelf with targets to have shown the message twice.
    Step(300, 0.02f);
    EXPECT_TRUE(probe->calm.empty()) << "no icon to show and nothing he could bring";
    EXPECT_TRUE(s.keeper->currentItems.empty());
    EXPECT_EQ(Held(money), 5);
}

TEST_F(ResKeeperTest, ALockedStackIsInvisibleToHaveButCountedByEveryOtherQuery) {
    Shelf s = MakeShelf({.targets = {glass}, .pile = true});
    std::vector<std::pair<game::ResItem*, int>> decreased;
    s.keeper->OnDecreased += [&](game::ResItem* item, int n) { decreased.emplace_back(item, n); };
    // The last argument locks the stack. Money is not among the targets, which limit what the
    // player hands over but not what comes in over the bus.
    bus->OnIncreaseKeeperItem(s.keeper, money, 3, true);

    EXPECT_FALSE(bus->DoesKeeperHaveItem(s.keeper, money, 1));
    EXPECT_EQ(bus->GetKeeperCurrentResCount(s.keeper, money), 3);
    EXPECT_TRUE(bus->IsKeeperCurrentResCountAboveZero(s.keeper));
    EXPECT_EQ(bus->GetKeeperCurrentItems(s.keeper), (std::vector<game::ResCount>{{money, 3}}));
    EXPECT_FALSE(bus->DoesKeeperHaveItems(s.keeper, {{money, 1}}));
    EXPECT_TRUE(bus->DoesKeeperHaveItems(s.keeper, {})) << "an empty list asks nothing";

    // A player unit of an item whose locked stack exists joins that stack, locked.
    bus->OnIncreaseKeeperItem(s.keeper, glass, 2, true);
    // The two locked units and his one make "glass:3L".
    Give(glass, 1);
    MoveTo({});
    StepUntilGives(1, 0.5f);
    EXPECT_EQ(Stacks(s.keeper), (std::vector<std::string>{"money:3L", "glass:3L"}));
    EXPECT_FALSE(bus->DoesKeeperHaveItem(s.keeper, glass, 1));

    bus->OnIncreaseKeeperItem(s.keeper, paper, 2, false);
    EXPECT_TRUE(bus->DoesKeeperHaveItem(s.keeper, paper, 2));
    EXPECT_FALSE(bus->DoesKeeperHaveItem(s.keeper, paper, 3));
    EXPECT_FALSE(bus->DoesKeeperHaveItem(s.keeper, paper, 0)) << "n <= 0 is never held";
    // Asks about targets and not about stock: glass is a target, while paper and money are in
    // stock and still give false in the next line.
    EXPECT_TRUE(bus->DoesKeeperTargetAny(s.keeper, {paper, glass}));
    EXPECT_FALSE(bus->DoesKeeperTargetAny(s.keeper, {paper, money}));

    // A decrease larger than the stack removes it; the pile is asked for what was asked.
    bus->OnDecreaseKeeperItem(s.keeper, money, 5);
    bus->OnDecreaseKeeperItem(s.keeper, diamond, 1);
    EXPECT_EQ(Stacks(s.keeper), (std::vector<std::string>{"glass:3L", "paper:2"}));
    // The event carries the 5 that were asked for, although the stack held 3.
    EXPECT_EQ(decreased, (std::vector<std::pair<game::ResItem*, int>>{{money, 5}})) << "no stack, nothing";
    Step(30, 0.02f);
    // Three glass and two paper remain; the models of the three money units are gone.
    EXPECT_EQ(Models(s.pile), 5u);

    // Clears locked and unlocked stacks alike.
    bus->OnDespawnAllKeeperCurrentItems(s.keeper);
    EXPECT_TRUE(s.keeper->currentItems.empty());
    EXPECT_FALSE(bus->IsKeeperCurrentResCountAboveZero(s.keeper));
    EXPECT_EQ(Models(s.pile), 0u);
}

TEST_F(ResKeeperTest, StockSurvivesAReloadInItsOwnMapGroup) {
    // The map group is switched between stopping and starting, so the systems load and later save
    // within the same group.
    zx::test::StopThroughTheFile(master, save);
    save->SetCurrentMapGroupID("g0");
    Start(true);
    // Builds the same two shelves after each start, as a restart leaves a fresh scene. The first
    // one has an id to be saved under, the second has none.
    auto make = [this] {
        return std::vector<Shelf>{MakeShelf({.targets = {glass}, .pile = true, .id = "shelf_a"}),
                                  MakeShelf({.targets = {glass}, .at = {5, 0, 0}})};
    };
    std::vector<Shelf> shelves = make();
    bus->OnIncreaseKeeperItems(shelves[0].keeper, {{glass, 3}, {paper, 1}}, false);
    bus->OnIncreaseKeeperItem(shelves[0].keeper, money, 2, true);
    bus->OnIncreaseKeeperItem(shelves[1].keeper, glass, 4, false);
    Reload();
    MakePlayer();
    shelves = make();
    EXPECT_EQ(Stacks(shelves[0].keeper), (std::vector<std::string>{"glass:3", "paper:1", "money:2L"}));
    EXPECT_TRUE(shelves[1].keeper->currentItems.empty()) << "not saveable";
    Step(30, 0.02f);
    // 3 glass, 1 paper and 2 money make six models, the locked ones included.
    EXPECT_EQ(Models(shelves[0].pile), 6u) << "the loaded stock shows on the pile";

    const auto& record = save->GetCurrentMapGroupData().ResKeepers();
    // The shelf without an id leaves no record.
    ASSERT_EQ(record.size(), 1u);
    EXPECT_EQ(record[0].ID(), "shelf_a");

    // Another map group keeps its own stock; a saved id the item list does not know is dropped.
    // The tree is edited only while no system holds its lists.
    zx::test::StopThroughTheFile(master, save);
    save->SetCurrentMapGroupID("g1");
    // The unlocked 2 papers and the locked 1 load as a single stack of 3, which keeps the unlocked
    // state of the first entry.
    save->GetCurrentMapGroupData().ResKeepers().emplace_back(
        "shelf_a",
        std::vector<game::SaveData::ResKeeperItemData>{{"gone", 9, false}, {"paper", 2, false}, {"paper", 1, true}});
    Start(true);
    shelves = make();
    EXPECT_EQ(Stacks(shelves[0].keeper), (std::vector<std::string>{"paper:3"})) << "an item named twice is one stack";
    zx::test::StopThroughTheFile(master, save);
    // Going back shows that the stock of "g1" did not overwrite that of "g0".
    save->SetCurrentMapGroupID("g0");
    Start(true);
    shelves = make();
    EXPECT_EQ(Stacks(shelves[0].keeper), (std::vector<std::string>{"glass:3", "paper:1", "money:2L"}));
}

}  // namespace

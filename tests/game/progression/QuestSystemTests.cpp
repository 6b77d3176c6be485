/*
 * Runs the quest flow without its bar: a Session wires a QuestSystem to a private event bus, and
 * recorders on that bus keep what the flow shows, credits and announces. The fixture owns the
 * quests, the quest component and the save data, so one test can run several sessions in turn on
 * the same progress. A test collects trash to clear a quest, calls Reward to stand in for the bar,
 * then advances the hooked timers to let the next quest be selected. Saved state reaches a later
 * session only if the test calls Save first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "QuestFixture.h"
#include "game/world/maps/Map.h"

namespace game {
namespace {

using questtest::PlayerRig;
using questtest::Timers;

// One start-up of the quest flow on a bus of its own, as the host runs it: set-up of the events,
// load, set-up of the record, start. The bar is stood in for by a recorder of what it is shown.
struct Session {
    GameEvent bus;
    QuestSystem system;
    Entity entity;
    Timers timers;
    std::vector<QuestUIData> shown;
    std::vector<std::string> credits;
    std::vector<std::string> cleared;
    int interstitialAllowances = 0;

    // The lambdas below capture this, so a Session must stay at one address; Start keeps it on the
    // heap for that reason. Load comes before the record is set up and StartGame last, so saved
    // progress is at hand when the record is prepared. A null player makes GetPlayer return null,
    // and a null map leaves GetFirstMapWhenLoaded unset.
    Session(SaveData& save, QuestComponent& record, PlayerRig* player, Map* map = nullptr) {
        system.gameEvent = &bus;
        system.SetupEvents();
        timers.Hook(bus);
        if (map) bus.GetFirstMapWhenLoaded = [map] { return map; };
        bus.GetPlayer = [player] { return player ? &player->player : nullptr; };
        bus.OnShowQuestUI += [this](const QuestUIData& d) { shown.push_back(d); };
        bus.OnIncreaseCollectorItem += [this](ResCollectorComponent*, ResItem* item, int n) {
            credits.push_back(item->id + " " + std::to_string(n));
        };
        bus.OnByteBrew_Event_QuestCleared += [this](std::string id) { cleared.push_back(std::move(id)); };
        bus.OnMax_SetTrueCanCooldownInterstitial += [this] { ++interstitialAllowances; };
        system.Load(save);
        questtest::Attach(entity, record);
        bus.OnSetupEntity(&entity);
        system.StartGame();
    }
    // Runs before the members are destroyed, so the system is taken down while the bus, entity and
    // timers still exist.
    ~Session() { system.Destroy(); }

    // The bar's part: runs the reward action of the last thing shown once its flight is over.
    void Reward() {
        // A failed ASSERT leaves only this method, and the calling test goes on. The action is
        // copied out of the vector first, because running it may show something new and make the
        // vector reallocate.
        ASSERT_FALSE(shown.empty());
        auto apply = shown.back().OnApplyReward;
        ASSERT_TRUE(apply);
        apply();
    }
    std::string Current() const { return shown.empty() ? "" : shown.back().Text; }
};

class QuestSystemTest : public zx::test::EngineFixture {
protected:
    void SetUp() override {
        ECSDefinition::InitVariables();
        registry::InitECSDefinition();
        money.id = "money";
        trash.id = "trash";
        Boot([this](engine::Scene& s) { rig.Build(s, {}); });
        // Gives q0 target 2 and reward 10, q1 target 3 and reward 20, q2 target 4 and reward 30.
        // The tests' counts and credit strings rest on these numbers. The lists hold raw pointers,
        // while owned holds the quests by unique_ptr, so growing owned does not move them.
        for (int i = 0; i < 3; ++i) {
            owned.push_back(questtest::CollectQuest("q" + std::to_string(i), &trash, 2 + i,
                                                    {ResCount(&money, 10 * (i + 1))}));
            list.quests.push_back(owned.back().get());
        }
        // The endgame quests need one item each and pay 5. They come into play only in tests that
        // set record.questListEndgame.
        for (int i = 0; i < 2; ++i) {
            owned.push_back(questtest::CollectQuest("end" + std::to_string(i), &trash, 1, {ResCount(&money, 5)}));
            endgame.quests.push_back(owned.back().get());
        }
        record.defaultQuestList = &list;
    }

    std::unique_ptr<Session> Start(bool withPlayer = true) {
        session.reset();
        auto s = std::make_unique<Session>(save, record, withPlayer ? &rig : nullptr);
        return s;
    }
    // Past the first selection of a fresh save.
    std::unique_ptr<Session> StartAndSelect(bool withPlayer = true) {
        auto s = Start(withPlayer);
        // Just over the three seconds a fresh save waits, and so also past the one second of a
        // save with the swipe recorded.
        s->timers.Advance(3.1f);
        return s;
    }
    // Raises one event on the bus, so a single call can advance several quests at once if their
    // handlers are already listening.
    void Collect(Session& s, int n) { s.bus.OnQuest_ResItemIncreased(&trash, n); }

    ResItem money, trash;
    PlayerRig rig;
    std::vector<std::unique_ptr<Quest>> owned;
    QuestList list, endgame;
    // The record and the save live in the fixture rather than in Session, so they outlast a
    // session and carry state to the next one.
    QuestComponent record;
    SaveData save;
    std::unique_ptr<Session> session;
};

TEST_F(QuestSystemTest, QuestsAdvanceInOrderAndEachCompletionIsCredited) {
    auto s = StartAndSelect();
    ASSERT_EQ(s->shown.size(), 1u);
    EXPECT_EQ(s->Current(), "Collect q0");
    EXPECT_EQ(s->shown[0].CurrentCount, 0);
    EXPECT_EQ(s->shown[0].MaxCount, 2);
    EXPECT_EQ(s->shown[0].Reward, ResCount(&money, 10));

    Collect(*s, 1);
    EXPECT_EQ(s->shown.back().CurrentCount, 1);
    // Overshoots on purpose: 1 + 5 = 6 against a target of 2. The count is shown as it is, not cut
    // to the target, and clearing alone credits nothing until the reward action runs.
    Collect(*s, 5);
    EXPECT_EQ(s->shown.back().CurrentCount, 6);
    EXPECT_TRUE(s->credits.empty());
    s->Reward();
    EXPECT_EQ(s->credits, (std::vector<std::string>{"money 10"}));
    // The next quest follows 1 s after the clear, not waiting for the reward.
    s->timers.Advance(0.9f);
    EXPECT_EQ(s->Current(), "Collect q0");
    s->timers.Advance(0.2f);
    EXPECT_EQ(s->Current(), "Collect q1");
    // The count it made while not current is kept: 6 of 3.
    EXPECT_EQ(s->shown.back().CurrentCount, 0);
    Collect(*s, 3);
    s->Reward();
    s->timers.Advance(1.1f);
    EXPECT_EQ(s->Current(), "Collect q2");
    EXPECT_EQ(s->credits, (std::vector<std::string>{"money 10", "money 20"}));
    EXPECT_EQ(s->cleared, (std::vector<std::string>{"q0", "q1"}));
    // A rewarded quest's handler counts nothing more.
    EXPECT_EQ(s->system.component->questRuntimes[0]->currentCount, 6);
}

TEST_F(QuestSystemTest, AQuestCompleteBeforeItIsCurrentIsShownCompleteAndSelectsTheNextOnce) {
    // Must be set before the session starts. With this timing q1 counts from the start of the
    // game, so the 3 items collected below give q0 3 of 2 and q1 3 of 3 in one event.
    list.quests[1]->setupTiming = Quest::SetupTime::OnGameStart;
    auto s = StartAndSelect();
    Collect(*s, 3);  // clears q0 and brings q1 to its target while q0 is current
    s->Reward();
    s->timers.Advance(1.1f);
    EXPECT_EQ(s->Current(), "Collect q1");
    EXPECT_EQ(s->shown.back().CurrentCount, 3);
    EXPECT_EQ(s->shown.back().MaxCount, 3);
    // More counts while it is shown complete show nothing and select nothing.
    const std::size_t shownBefore = s->shown.size();
    Collect(*s, 1);
    EXPECT_EQ(s->shown.size(), shownBefore);
    s->Reward();
    s->timers.Advance(1.1f);
    EXPECT_EQ(s->Current(), "Collect q2");
    // Leaves time for a stray second selection to fire. If completing q1 early had queued one of
    // its own, the index would have moved past 2.
    s->timers.Advance(3.0f);
    EXPECT_EQ(s->Current(), "Collect q2");
    EXPECT_EQ(record.currentQuestIndex, 2);
    EXPECT_EQ(s->credits, (std::vector<std::string>{"money 10", "money 20"}));
}

TEST_F(QuestSystemTest, FirstSelectionWaitsThreeSecondsOnAFreshSaveAndOneOnceSwiped) {
    // Both rounds share one save, and the second adds the tutorial mark. Nothing is saved between
    // them, so q0 comes first each time. The waits bracket the limits: 2.9 then 3.1 seconds when
    // fresh, 0.9 then 1.1 once swiped.
    for (bool swiped : {false, true}) {
        if (swiped) save.Tutorial().AddTutorial(SaveData::OneTimeTutorialFixedID::HasSwipedToMove);
        auto s = Start();
        s->timers.Advance(swiped ? 0.9f : 2.9f);
        EXPECT_TRUE(s->shown.empty()) << swiped;
        s->timers.Advance(0.2f);
        EXPECT_EQ(s->Current(), "Collect q0") << swiped;
    }
}

TEST_F(QuestSystemTest, ProgressSurvivesAReloadAndAClearedUnrewardedQuestIsRewardedOnce) {
    {
        // Each session sits in its own block, so it is destroyed before the next one attaches to
        // the same record.
        auto s = StartAndSelect();
        Collect(*s, 2);  // q0 cleared; the bar has not rewarded it yet
        s->system.Save(save);
    }
    // Save writes an entry for each quest of the list, including q1 and q2, which have not been
    // current yet.
    ASSERT_EQ(save.Quests().size(), 3u);
    EXPECT_EQ(save.Quests()[0].ID(), "q0");
    EXPECT_EQ(save.Quests()[0].CurrentCount(), 2);
    EXPECT_FALSE(save.Quests()[0].IsRewardApplied());
    {
        auto s = StartAndSelect();
        // Selected again, shown complete; its reward action credits it and moves on.
        EXPECT_EQ(s->Current(), "Collect q0");
        EXPECT_EQ(s->shown.back().CurrentCount, 2);
        s->Reward();
        s->timers.Advance(1.1f);
        EXPECT_EQ(s->Current(), "Collect q1");
        Collect(*s, 1);
        EXPECT_EQ(s->credits, (std::vector<std::string>{"money 10"}));
        s->system.Save(save);
    }
    EXPECT_TRUE(save.Quests()[0].IsRewardApplied());
    EXPECT_EQ(save.Quests()[1].CurrentCount(), 1);
    {
        auto s = StartAndSelect();
        EXPECT_EQ(s->Current(), "Collect q1");
        EXPECT_EQ(s->shown.back().CurrentCount, 1);
        Collect(*s, 5);
        // q0 was loaded as rewarded, so the 5 items just collected leave its count at the saved 2.
        EXPECT_EQ(s->system.component->questRuntimes[0]->currentCount, 2);
    }
}

TEST_F(QuestSystemTest, AfterTheListTheEndgameCyclesAndResumesFromItsRecord) {
    record.questListEndgame = &endgame;
    // Marks all three list quests as rewarded, so the first selection goes straight to the
    // endgame.
    for (int i = 0; i < 3; ++i) save.Quests().emplace_back("q" + std::to_string(i), 9, true);
    {
        auto s = StartAndSelect();
        std::vector<std::string> seen;
        // Three rounds over two quests force a wrap: end0, end1, end0, with end1 left showing.
        // That is why the saved record below names end1, still unrewarded.
        for (int i = 0; i < 3; ++i) {
            seen.push_back(s->Current());
            Collect(*s, 1);
            s->Reward();
            s->timers.Advance(1.1f);
        }
        seen.push_back(s->Current());
        EXPECT_EQ(seen, (std::vector<std::string>{"Collect end0", "Collect end1", "Collect end0", "Collect end1"}));
        EXPECT_EQ(s->credits.size(), 3u);
        s->system.Save(save);
    }
    EXPECT_EQ(save.QuestsEndgame().ID(), "end1");
    EXPECT_FALSE(save.QuestsEndgame().IsRewardApplied());
    // An endgame quest saved unrewarded is resumed with its count.
    endgame.quests[1]->targetCount = 3;
    // With the target raised to 3, a saved count of 2 is unfinished and one more item clears it.
    // At the fixture's target of 1 it would already be complete on resuming. As end1 is last in
    // the list, end0 follows.
    save.QuestsEndgame().Set("end1", 2, false);
    auto s = StartAndSelect();
    EXPECT_EQ(s->Current(), "Collect end1");
    EXPECT_EQ(s->shown.back().CurrentCount, 2);
    Collect(*s, 1);
    s->Reward();
    s->timers.Advance(1.1f);
    EXPECT_EQ(s->Current(), "Collect end0");
}

TEST_F(QuestSystemTest, AMapGroupWinForgetsOrdinaryProgressAndKeepsTheEndgameRecord) {
    save.QuestsEndgame().Set("end0", 0, true);
    save.Quests().emplace_back("q0", 1, false);
    auto s = StartAndSelect();
    // The reset drops the ordinary runtimes, so the following Save also removes the q0 entry that
    // was in the save beforehand.
    s->bus.OnResetQuestRuntime();
    s->system.Save(save);
    EXPECT_TRUE(save.Quests().empty());
    EXPECT_EQ(save.QuestsEndgame().ID(), "end0");
    EXPECT_TRUE(save.QuestsEndgame().IsRewardApplied());
    // Handlers of the forgotten records count nothing, and nothing is current.
    Collect(*s, 5);
    EXPECT_EQ(s->bus.GetCurrentQuest(), nullptr);
}

TEST_F(QuestSystemTest, ACompletionShownBeforeAWinIsStillCredited) {
    auto s = StartAndSelect();
    Collect(*s, 2);
    s->bus.OnResetQuestRuntime();
    // The action stored in shown outlives the reset and must still be able to credit its reward,
    // although the quest's progress is forgotten.
    s->Reward();
    EXPECT_EQ(s->credits, (std::vector<std::string>{"money 10"}));
}

TEST_F(QuestSystemTest, SelectionsFromTheThresholdOnAllowInterstitials) {
    struct Case {
        int quests, threshold;
        std::vector<int> allowedAt;
    };
    // With 12 quests the threshold of 9 is within the list, so indexes 9 to 11 allow
    // interstitials. With 8 quests it lies past the end, and the expected start is index 4,
    // halfway through.
    for (const Case& c : {Case{12, 9, {9, 10, 11}}, Case{8, 9, {4, 5, 6, 7}}}) {
        owned.clear();
        list.quests.clear();
        for (int i = 0; i < c.quests; ++i) {
            owned.push_back(questtest::CollectQuest("n" + std::to_string(i), &trash, 1));
            list.quests.push_back(owned.back().get());
        }
        // A new component drops the index and runtimes of the previous round, whose session has
        // already ended with its scope.
        record = QuestComponent();
        record.defaultQuestList = &list;
        record.questIndexToStartInterstitial = c.threshold;
        auto s = StartAndSelect();
        std::vector<int> allowedAt;
        for (int i = 0; i < c.quests; ++i) {
            // Taken before the reward and the timer, so a rise belongs to the selection made in
            // this round. Index 0 was selected inside StartAndSelect, so the loop measures from
            // index 1 on.
            const int before = s->interstitialAllowances;
            if (i > 0) {
                s->Reward();
                s->timers.Advance(1.1f);
            }
            if (s->interstitialAllowances > before) allowedAt.push_back(record.currentQuestIndex);
            Collect(*s, 1);
        }
        EXPECT_EQ(allowedAt, c.allowedAt) << c.quests;
    }
}

TEST_F(QuestSystemTest, ARewardWithoutACollectorWaitsUntilItCanBeCredited) {
    // Without a player there is no collector to credit, so the reward action leaves
    // isRewardApplied false and the reward stays pending.
    auto s = StartAndSelect(false);
    Collect(*s, 2);
    s->Reward();
    const auto& runtime = *s->system.component->questRuntimes[0];
    EXPECT_FALSE(runtime.isRewardApplied);
    EXPECT_TRUE(s->credits.empty());
    s->system.Save(save);
    EXPECT_FALSE(save.Quests()[0].IsRewardApplied());
    // The flow moves on meanwhile.
    s->timers.Advance(1.1f);
    EXPECT_EQ(s->Current(), "Collect q1");
    s->system.OnUpdate(0.1f);
    EXPECT_TRUE(s->credits.empty());

    // Once a player can be found, OnUpdate pays the pending reward. The second update shows that
    // it is paid once and that the cleared event is not repeated.
    s->bus.GetPlayer = [this] { return &rig.player; };
    s->system.OnUpdate(0.1f);
    s->system.OnUpdate(0.1f);
    EXPECT_EQ(s->credits, (std::vector<std::string>{"money 10"}));
    EXPECT_EQ(s->cleared, (std::vector<std::string>{"q0"}));
    EXPECT_TRUE(runtime.isRewardApplied);
    s->system.Save(save);
    EXPECT_TRUE(save.Quests()[0].IsRewardApplied());
}

TEST_F(QuestSystemTest, CurrentQuestAndForcedClear) {
    record.questListEndgame = &endgame;
    auto s = StartAndSelect();
    ASSERT_NE(s->bus.GetCurrentQuest(), nullptr);
    EXPECT_EQ(s->bus.GetCurrentQuest()->quest, list.quests[0]);
    s->bus.OnForceClearCurrentQuest();
    // A forced clear raises the count to the target, here 0 to 2.
    EXPECT_EQ(s->shown.back().CurrentCount, 2);
    EXPECT_TRUE(s->system.component->questRuntimes[0]->isCleared);
    // Each round rewards the cleared quest, waits for the next and clears that too: q1, q2, then
    // end0. The loop therefore ends with end0 current and cleared.
    for (int i = 0; i < 3; ++i) {
        s->Reward();
        s->timers.Advance(1.1f);
        s->bus.OnForceClearCurrentQuest();
    }
    // In the endgame there is no current list quest, but the forced clear reaches the endgame quest.
    EXPECT_EQ(s->Current(), "Collect end0");
    EXPECT_EQ(s->bus.GetCurrentQuest(), nullptr);
    EXPECT_TRUE(s->system.component->currentQuestEndgameRuntime->isCleared);
}

TEST_F(QuestSystemTest, TheMapsListReplacesTheDefaultAndRuntimeTargetsComeFromTheKind) {
    Quest_AllResObjDied_RagdollBull sized;
    sized.id = "sized";
    sized.targetCount = 10;
    sized.adjustTargetCount = 50;
    QuestList mapList;
    mapList.quests = {&sized};
    Map map;
    map.questList = &mapList;
    // The second run guards the quest itself: the adjusted target, 10 plus 50 percent = 15,
    // belongs to the runtime. Were it written back to the quest, the next run would start from 15
    // and end higher.
    for (int run = 0; run < 2; ++run) {
        record = QuestComponent();
        record.defaultQuestList = &list;
        // Declared after the quest, list and map it points to, so it is destroyed before them. One
        // runtime instead of three shows that the map's list replaced the default.
        Session s(save, record, &rig, &map);
        ASSERT_EQ(record.questRuntimes.size(), 1u);
        EXPECT_EQ(record.questRuntimes[0]->targetCount, 15) << run;
    }
    EXPECT_EQ(sized.targetCount, 10);
}

}  // namespace
}  // namespace game

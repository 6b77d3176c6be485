/*
 * Follows polluted areas from set-up to cleaning, reward, saving and restoring. About a second
 * after the start an area is tracked and takes up the dirty objects inside it; once none of them
 * is dirty any more, it turns clean and gives its rewards. An area whose record says clean is
 * restored without rewards, and its contents are locked clean at that same delayed moment. The
 * tests load the save before setting up the entities, wait in simulated seconds and read the
 * rewards from the lists the fixture fills.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Content.h"
#include "engine/scene/Scene.h"
#include "tests/game/world/pollution/PollutionFixture.h"

namespace game::test {
namespace {

// Puts areas together with one dirty object and one polluter, and gives short ways to remove the
// polluter, read the records and check that nothing was rewarded.
class PollutionAreaTest : public PollutionFixture {
protected:
    // An area with one dirty object and its polluter at x; not yet initialised.
    struct Site {
        PollutionAreaComponent* area;
        PollutionComponent* rock;
        PolluterComponent* smoke;
    };
    Site MakeSite(int id, float x) {
        // The three stand at the same spot, so the polluter keeps the object dirty and the object
        // lies inside the area.
        Site s{&MakeArea(id, {x, 0, 0}), &MakePollution("rock" + std::to_string(id), {x, 0, 0}),
               &MakePolluter("smoke" + std::to_string(id), {x, 0, 0})};
        return s;
    }
    void InitSite(const Site& s) { InitAll({s.area, s.rock, s.smoke}); }
    // Switches the polluter off rather than cleaning the area directly; the dirty object and then
    // the area have to notice it, which is why the tests wait 0.8 s afterwards.
    void RemovePolluter(const Site& s) { EntityOf(*s.smoke).sceneObject->SetActive(false); }

    // Refers to the list inside the save, so adding to it before Load is how a test prepares
    // earlier progress.
    std::vector<SaveData::PollutionAreaData>& Records() { return saveData.GetCurrentMapGroupData().PollutionAreas(); }
    static bool Shows(const PollutionAreaComponent& area, bool polluted) {
        return area.visual->pollutedLand->activeSelf() == polluted;
    }
    // Covers the four kinds of reward that come with cleaning; the sticker count is not among
    // them.
    void ExpectNoRewards() {
        EXPECT_TRUE(progress.empty());
        EXPECT_TRUE(questAreas.empty());
        EXPECT_TRUE(cleanSounds.empty());
        EXPECT_TRUE(vibrations.empty());
    }
};

TEST_F(PollutionAreaTest, CleaningAnAreaRewardsOnceAndEverySixthShowsTheSticker) {
    std::vector<Site> sites;
    // The sites stand 20 units apart, so each area finds its own dirty object and no neighbour's.
    for (int id = 1; id <= 7; ++id) sites.push_back(MakeSite(id, 20.0f * static_cast<float>(id)));
    master->Load(saveData);
    for (const Site& s : sites) InitSite(s);
    master->StartGame();
    // Just past the one-second delay before tracking, so the lists of dirty objects are filled.
    Seconds(1.2f);
    for (const Site& s : sites) {
        ASSERT_TRUE(s.area->isTracked);
        ASSERT_EQ(s.area->activePollutions.size(), 1u) << "each area watches its own dirty object";
        ASSERT_TRUE(s.area->isPolluted);
    }
    // Gives the repeated checks time to run while the polluters are still there; the areas must
    // stay polluted.
    Seconds(3.0f);
    ExpectNoRewards();

    for (size_t i = 0; i < sites.size(); ++i) {
        SCOPED_TRACE("area " + std::to_string(i + 1));
        RemovePolluter(sites[i]);
        Seconds(0.8f);
        const PollutionAreaComponent& area = *sites[i].area;
        EXPECT_FALSE(area.isPolluted);
        // The list grows by one entry of 10 per area: after the third it is {10, 10, 10}. An area
        // rewarded twice would make it too long.
        EXPECT_EQ(progress, std::vector<int>(i + 1, 10));
        EXPECT_EQ(questAreas.back(), &area);
        ASSERT_EQ(cleanSounds.size(), i + 1);
        EXPECT_EQ(cleanSounds.back(), EntityOf(area).transform->position());
        EXPECT_EQ(vibrations, std::vector<HapticsType>(i + 1, HapticsType::Medium));
        // The index starts at 0, so i = 5 is the sixth area; the seventh leaves the count at 1.
        EXPECT_EQ(stickers, i >= 5 ? 1 : 0);
    }
    Seconds(1.1f);
    EXPECT_TRUE(Shows(*sites[0].area, false)) << "the polluted ground goes once the clean one has grown";
    EXPECT_EQ(sites[0].area->visual->unpollutedLand->transform().localScale(), engine::Vector3::one());

    // Cleaning is final: checks and notices do nothing more.
    bus->OnRemovePollutionFromArea(sites[0].rock);
    Seconds(2.1f);
    EXPECT_EQ(progress.size(), sites.size());

    master->Save(saveData);
    ASSERT_EQ(Records().size(), sites.size());
    for (const auto& r : Records()) EXPECT_FALSE(r.IsPolluted()) << r.ID();
}

TEST_F(PollutionAreaTest, AnAreaWithoutDirtWhenTrackedIsCleanedThenAndTheEdgeDoesNotCount) {
    PollutionAreaComponent& area = MakeArea(1, {0, 0, 0}, 2.0f);
    // The area spans x -2..2 and the object's square 2..4: they only touch.
    PollutionComponent& edge = MakePollution("edge", {3, 0, 0});
    PolluterComponent& smoke = MakePolluter("smoke", {3, 0, 0});
    master->Load(saveData);
    InitAll({&area, &edge, &smoke});
    master->StartGame();
    // 0.9 s is just before tracking and the following 0.2 s just after it, which pins the moment
    // to about one second.
    Seconds(0.9f);
    // The object itself is still dirty, so the area turns clean because the object lies outside
    // it, not because the dirt has gone.
    ASSERT_TRUE(edge.isPolluted);
    EXPECT_TRUE(area.isPolluted);
    Seconds(0.2f);
    EXPECT_FALSE(area.isPolluted) << "cleaned at tracking, with its rewards";
    EXPECT_EQ(progress, std::vector<int>{10});
    EXPECT_EQ(vibrations, std::vector<HapticsType>{HapticsType::Medium});
}

TEST_F(PollutionAreaTest, AReloadRestoresCleanAreasSilentlyAndLocksTheirContents) {
    // Areas 1 and 3 are stored as clean and area 2 has no record, which gives one case each of
    // restored, ignored and new.
    Records().emplace_back(1, false);
    Records().emplace_back(3, false);
    Site restored = MakeSite(1, 0);
    Site fresh = MakeSite(2, 40);
    Site unsaved = MakeSite(3, 80);
    unsaved.area->isSaveable = false;
    int unpollutedCalls = 0;
    // Added before the set-up, since restoring a clean area raises this event once by the time the
    // game has started.
    restored.area->onUnpolluted.AddListener([&] { ++unpollutedCalls; });

    master->Load(saveData);
    InitSite(restored);
    InitSite(fresh);
    InitSite(unsaved);
    master->StartGame();
    EXPECT_FALSE(restored.area->isPolluted);
    EXPECT_EQ(unpollutedCalls, 1);
    EXPECT_TRUE(Shows(*restored.area, false));
    EXPECT_TRUE(fresh.area->isPolluted) << "no record yet";
    EXPECT_TRUE(unsaved.area->isPolluted) << "not saveable: its record is ignored";
    EXPECT_TRUE(Shows(*fresh.area, true));

    // Halfway to the delayed lock: the area already counts as clean, but its contents have not
    // been touched. The next 0.6 s bring the time to 1.1 s.
    Seconds(0.5f);
    ASSERT_TRUE(restored.rock->isPolluted) << "dirty until the lock";
    Seconds(0.6f);
    EXPECT_FALSE(restored.rock->isPolluted);
    EXPECT_FALSE(restored.rock->canBePolluted);
    EXPECT_FALSE(restored.smoke->canPollute);
    EXPECT_TRUE(fresh.smoke->canPollute);
    EXPECT_TRUE(fresh.rock->isPolluted);

    Seconds(4.0f);
    // Restoring and locking must stay silent even after several more checks, or loading a save
    // would pay out the rewards again.
    ExpectNoRewards();
    EXPECT_EQ(unpollutedCalls, 1);

    // Saving updates the list instead of rebuilding it: records 1 and 3 keep their places and the
    // new one for area 2 is added at the end, hence the order 1, 3, 2. Record 3 still says clean
    // although its area is polluted in play.
    master->Save(saveData);
    ASSERT_EQ(Records().size(), 3u) << "the unsaved area's record stays; the fresh one is added";
    EXPECT_EQ(Records()[0].ID(), 1);
    EXPECT_FALSE(Records()[0].IsPolluted());
    EXPECT_EQ(Records()[1].ID(), 3);
    EXPECT_FALSE(Records()[1].IsPolluted());
    EXPECT_EQ(Records()[2].ID(), 2);
    EXPECT_TRUE(Records()[2].IsPolluted());
}

TEST_F(PollutionAreaTest, AnAreaOfAMapLoadedAfterStartIsRestoredAndTrackedFromItsSetUp) {
    Records().emplace_back(5, false);
    master->Load(saveData);
    master->StartGame();
    // Lets the delay counted from StartGame run out, so the tracking below can only come from the
    // areas' own set-up.
    Seconds(2.0f);

    // Another map of the group comes in later, as after a travel.
    Site cleanBefore = MakeSite(5, 0);
    Site dirty = MakeSite(6, 40);
    InitSite(cleanBefore);
    InitSite(dirty);
    EXPECT_FALSE(cleanBefore.area->isPolluted);
    EXPECT_TRUE(dirty.area->isPolluted);
    // Counted from the set-up: the restored area's contents are locked and the dirty area is
    // tracked within this time.
    Seconds(1.1f);
    EXPECT_FALSE(cleanBefore.rock->isPolluted);
    EXPECT_FALSE(cleanBefore.smoke->canPollute);
    ASSERT_TRUE(dirty.area->isTracked);
    EXPECT_TRUE(dirty.area->pollutionsToTrack.contains(dirty.rock));
    Seconds(3.0f);
    EXPECT_TRUE(dirty.area->isPolluted);
    ExpectNoRewards();

    RemovePolluter(dirty);
    Seconds(0.8f);
    EXPECT_FALSE(dirty.area->isPolluted);
    EXPECT_EQ(progress, std::vector<int>{10});
    // Just the area cleaned during play is reported to the quests, not the restored one.
    EXPECT_EQ(questAreas, std::vector<PollutionAreaComponent*>{dirty.area});
}

TEST_F(PollutionAreaTest, AnAreaDestroyedWithinItsDeferredTrackingIsNeitherTrackedNorLocked) {
    Records().emplace_back(1, false);
    Site restored = MakeSite(1, 0);
    Site dirty = MakeSite(2, 40);
    master->Load(saveData);
    InitSite(restored);
    InitSite(dirty);
    master->StartGame();
    // Half of the one-second delay, so both the lock of the first area and the tracking of the
    // second are still waiting.
    Seconds(0.5f);
    // Gone as a scene teardown takes them: out of play, then destroyed.
    for (PollutionAreaComponent* area : {restored.area, dirty.area}) {
        // The entity is fetched while the area is still in play; its scene object is needed once
        // more after it has been taken out.
        Entity& e = EntityOf(*area);
        bus->OnUninitializeEntity(&e);
        engine::DestroyImmediate(*e.sceneObject);
    }

    // Brings the time to 1.5 s, past the moment when the delayed work would have run on the
    // destroyed areas.
    Seconds(1.0f);
    EXPECT_TRUE(restored.rock->isPolluted) << "nothing locks the contents of an area that is gone";
    EXPECT_TRUE(restored.rock->canBePolluted);
    EXPECT_TRUE(restored.smoke->canPollute);
    // The object left behind loses its polluter, but no area is watching it any more, so no reward
    // may follow.
    RemovePolluter(dirty);
    Seconds(1.0f);
    ExpectNoRewards();
}

// Before tracking, an area has not yet gathered its dirty objects and would look as empty as a
// clean one. The check has to skip it, or a slow start would clean it and pay out the rewards.
TEST_F(PollutionAreaTest, AnUntrackedAreaIsNotCleanedByAnEarlyCheck) {
    Site site = MakeSite(1, 0);
    master->Load(saveData);
    InitSite(site);
    // A slow start: the checks begin 1.5 s after the first frame, long before StartGame.
    Seconds(3.6f);
    EXPECT_TRUE(site.area->isPolluted);
    ExpectNoRewards();

    master->StartGame();
    // Covers the delay before tracking and the checks after it, so the area is now judged by its
    // real contents.
    Seconds(3.0f);
    EXPECT_TRUE(site.area->isPolluted) << "tracked with its dirty object";
    ExpectNoRewards();
    RemovePolluter(site);
    Seconds(0.8f);
    EXPECT_FALSE(site.area->isPolluted);
    EXPECT_EQ(progress, std::vector<int>{10});
}

// The corners are (-2, 3) and (4, -1) in x and z, so neither is the lowest on both axes. Minimum
// and maximum have to be taken per axis, which gives (-2, -1) and (4, 3) whichever corner comes
// first.
TEST_F(PollutionAreaTest, TheCornersSpanTheSameRectangleInEitherOrder) {
    for (bool swapped : {false, true}) {
        SCOPED_TRACE(swapped ? "swapped" : "in order");
        PollutionAreaComponent& area = MakeArea(swapped ? 2 : 1, {0, 0, 0}, 0.0f);
        engine::GameObject& a = scene->CreateGameObject("A");
        engine::GameObject& b = scene->CreateGameObject("B");
        a.transform().set_position(swapped ? engine::Vector3{4, 0, -1} : engine::Vector3{-2, 0, 3});
        b.transform().set_position(swapped ? engine::Vector3{-2, 0, 3} : engine::Vector3{4, 0, -1});
        area.autoTrackPosA = &a;
        area.autoTrackPosB = &b;
        Init(EntityOf(area));
        EXPECT_EQ(area.autoTrackPosMin, (engine::Vector2{-2, -1}));
        EXPECT_EQ(area.autoTrackPosMax, (engine::Vector2{4, 3}));
    }
}

TEST_F(PollutionAreaTest, TheShippedAreaPrefabTracksItsDirtAndIsCleanedWhenItsTrashIsGone) {
    engine::Content::SetRoot(ZX_SOURCE_DIR "/content");
    // Reset after the root is set, so the prefab is looked up under the source tree's content.
    engine::Content::Reset();
    engine::GameObject& root = engine::Instantiate(engine::Content::Prefab("world/PollutedArea"));
    master->Load(saveData);
    // Finds the prefab's entities in the scene by itself, where the other tests name theirs; it
    // runs between Load and StartGame like their set-up.
    MapManager::AutoInitializeEntitiesInScene(*bus);
    master->StartGame();
    Seconds(1.2f);

    auto* holder = root.GetComponent<EntityComponent>();
    ASSERT_NE(holder, nullptr);
    ASSERT_NE(holder->owner(), nullptr);
    PollutionAreaComponent& area = *holder->owner()->GetComponent<PollutionAreaComponent>();
    ASSERT_TRUE(area.visual);
    // A value above 1 at 0.7 and exactly 1 at the end means the ground swells past its size and
    // settles; the height starts from nothing.
    EXPECT_GT(area.visual->landScaleXZCurve.Evaluate(0.7f), 1.0f) << "the clean ground overshoots as it grows";
    EXPECT_FLOAT_EQ(area.visual->landScaleXZCurve.Evaluate(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(area.visual->landScaleYCurve.Evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(area.visual->highlightPulseCurve.Evaluate(0.0f), 0.15f) << "the highlight never goes fully out";
    EXPECT_TRUE(area.isPolluted);
    EXPECT_EQ(area.activePollutions.size(), 3u) << "every dirt patch has trash in it";

    // Collected trash leaves play inactive.
    for (const auto& child : root.transform().children())
        if (child->name().starts_with("Trash")) child->SetActive(false);
    // With the trash inactive, the three patches lose what kept them dirty, and the area is
    // cleaned and rewarded once as a whole.
    Seconds(0.8f);
    EXPECT_FALSE(area.isPolluted);
    EXPECT_EQ(progress, std::vector<int>{10});
    // Content is shared between tests, so the prefab loaded here is dropped before the next one
    // runs.
    engine::Content::Reset();
}

}  // namespace
}  // namespace game::test

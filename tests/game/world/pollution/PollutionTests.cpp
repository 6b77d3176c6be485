/*
 * Checks when pollution objects turn dirty, how they fade, and what makes them clean again: a
 * polluter leaving, vanishing, being switched off and moved away, or a lock on a rectangle. Each
 * test places objects and polluters, initialises them over the bus and steps frames, then reads
 * the record's flags. Frame counts matter, because contact needs more than one frame to show and a
 * polluter that vanishes without an exit is noticed only after a delay. Three frames are used
 * where a test just needs a dirty object to start from.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/runtime/Runtime.h"

#include "tests/game/world/pollution/PollutionFixture.h"

namespace game::test {
namespace {

// Alpha is 1 here and 0 for a clean object, so an alpha strictly between them means a fade is
// under way.
const engine::Color kDirt{0.4f, 0.3f, 0.2f, 1.0f};

class PollutionTest : public PollutionFixture {
protected:
    void SetUp() override {
        PollutionFixture::SetUp();
        dirt.set_color(kDirt);
    }
};

TEST_F(PollutionTest, APolluterInsideAtSetUpDirtiesTheObjectAfterOneFrameAndFadesItIn) {
    PollutionComponent& rock = MakePollution("rock", {0, 0, 0});
    PolluterComponent& smoke = MakePolluter("smoke", {0.5f, 0, 0});
    InitAll({&rock, &smoke});
    EXPECT_EQ(Shown(rock), engine::Color::clear()) << "every object starts clean";
    EXPECT_EQ(dirt.color(), kDirt) << "the shared material is never written";

    Frames(1);  // the trigger is switched on in this frame's update
    EXPECT_FALSE(rock.isPolluted);
    Frames(1);
    EXPECT_TRUE(rock.isPolluted);
    EXPECT_TRUE(Playing(rock));

    // 25 frames land in the middle of the fade. The 30 after them bring the total to 1.1 s, by
    // which time it has ended and its animation state is released.
    Seconds(0.5f);
    const engine::Color half = Shown(rock);
    EXPECT_GT(half.a, 0.0f);
    EXPECT_LT(half.a, 1.0f);
    Seconds(0.6f);
    EXPECT_EQ(Shown(rock), kDirt);
    EXPECT_EQ(rock.currentAnimationState, nullptr);
    EXPECT_EQ(dirt.color(), kDirt);
}

TEST_F(PollutionTest, ThePolluterGoingAwayCleansTheObjectWithinTheRemovalInterval) {
    // The removal step is a plain function pointer, so its lambdas can't capture and get the
    // entity manager as an argument. The z values keep the cases apart, because the first case's
    // objects stay in the scene.
    struct Case {
        std::string name;
        float z;
        void (*remove)(EntityManager&, Entity&);
    };
    const Case cases[] = {
        {"deactivated", 0.0f, [](EntityManager&, Entity& e) { e.sceneObject->SetActive(false); }},
        {"destroyed", 50.0f,
         [](EntityManager& em, Entity& e) {
             // The entity leaves play while its scene object still exists; the object is then
             // destroyed at once.
             em.UninitializeEntity(&e);
             engine::DestroyImmediate(*e.sceneObject);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PollutionComponent& rock = MakePollution("rock" + c.name, {0, 0, c.z});
        PolluterComponent& smoke = MakePolluter("smoke" + c.name, {0, 0, c.z});
        InitAll({&rock, &smoke});
        Seconds(1.2f);
        ASSERT_TRUE(rock.isPolluted);
        // The counter carries over from the case before, so only the increase is checked.
        const int notices = removalNotices;

        // Neither deactivation nor destruction produces a trigger exit.
        c.remove(*master->entityManager, EntityOf(smoke));
        // No exit event arrives, so this wait of 38 frames must be long enough for the system
        // itself to find the polluter gone.
        Seconds(0.76f);
        EXPECT_FALSE(rock.isPolluted);
        EXPECT_FALSE(Playing(rock));
        EXPECT_EQ(removalNotices, notices + 1);
        Seconds(1.1f);
        EXPECT_EQ(Shown(rock), engine::Color::clear());
    }
}

TEST_F(PollutionTest, TheObjectStaysDirtyUntilItsLastPolluterLeaves) {
    PollutionComponent& rock = MakePollution("rock", {0, 0, 0});
    PolluterComponent& a = MakePolluter("a", {0.3f, 0, 0});
    PolluterComponent& b = MakePolluter("b", {-0.3f, 0, 0});
    InitAll({&rock, &a, &b});
    Frames(3);
    ASSERT_TRUE(rock.isPolluted);
    ASSERT_EQ(rock.currentPolluters.size(), 2u);

    // A real move out of the trigger does give an exit. With b still inside, the list isn't empty,
    // so the object stays dirty and no notice is sent.
    EntityOf(a).transform->set_position({30, 0, 0});
    Frames(2);
    EXPECT_TRUE(rock.isPolluted);
    EXPECT_EQ(removalNotices, 0);
    EntityOf(b).transform->set_position({-30, 0, 0});
    Frames(2);
    EXPECT_FALSE(rock.isPolluted) << "the exit of the last polluter cleans at once";
    EXPECT_EQ(removalNotices, 1);
}

TEST_F(PollutionTest, ASwitchedOffPolluterInsideKeepsTheObjectDirtyUntilItIsTooFar) {
    PollutionComponent& rock = MakePollution("rock", {0, 0, 0});
    PolluterComponent& smoke = MakePolluter("smoke", {0, 0, 0});
    InitAll({&rock, &smoke});
    Frames(3);
    ASSERT_TRUE(rock.isPolluted);

    // The polluter at the origin lies inside this rectangle, so it loses canPollute while the
    // contact itself stays.
    bus->OnDisablePolluterInRectXZ({}, {-1, 0, -1}, {1, 0, 1});
    ASSERT_FALSE(smoke.canPollute);
    // Out of the trigger but within proxy radius 1 + polluter radius 0.5 + 5.
    EntityOf(smoke).transform->set_position({6, 0, 0});
    // The limit is 1 + 0.5 + 5 = 6.5, so a distance of 6 still counts as near. One second is
    // longer than the 0.76 s in which a removal shows, so the object has stayed dirty through a
    // check.
    Seconds(1.0f);
    EXPECT_TRUE(rock.isPolluted) << "the exit of a switched-off polluter is ignored";
    // 6.6 is just past the limit of 6.5, so the next check drops the polluter.
    EntityOf(smoke).transform->set_position({6.6f, 0, 0});
    Seconds(0.76f);
    EXPECT_FALSE(rock.isPolluted);

    // Switched off, it never dirties anything again until its next set-up.
    EntityOf(smoke).transform->set_position({0, 0, 0});
    Frames(3);
    EXPECT_FALSE(rock.isPolluted);
    Reinit(EntityOf(smoke));
    EXPECT_TRUE(smoke.canPollute);
}

TEST_F(PollutionTest, AnObjectThatCannotBePollutedNeverTurnsDirty) {
    PollutionComponent& rock = MakePollution("rock", {0, 0, 0}, 1.0f, false);
    PolluterComponent& smoke = MakePolluter("smoke", {0, 0, 0});
    InitAll({&rock, &smoke});
    // Five frames are more than the three that suffice elsewhere, so a clean result here isn't
    // just a matter of looking too early.
    Frames(5);
    EXPECT_FALSE(rock.isPolluted);
    EXPECT_FALSE(Playing(rock));
}

TEST_F(PollutionTest, TheRectangleQueryIsStrictAndKeepsTheFirstPosition) {
    PollutionComponent& rock = MakePollution("rock", {0, 0, 0});
    PollutionComponent& clean = MakePollution("clean", {0, 0, 0.5f});
    PolluterComponent& smoke = MakePolluter("smoke", {0, 0, 0});
    InitAll({&rock, &smoke});
    Frames(3);
    // This object overlaps the polluter too, but no frame runs between its set-up and the queries,
    // so it is in play and still clean.
    Init(EntityOf(clean));
    ASSERT_TRUE(rock.isPolluted);
    ASSERT_FALSE(clean.isPolluted);

    struct Case {
        engine::Vector2 min, max;
        bool found;
    };
    // The rock's square is (-1, -1)..(1, 1).
    const Case cases[] = {
        {{1.0f, -1.0f}, {3.0f, 1.0f}, false},   // touches the right edge
        {{0.99f, -1.0f}, {3.0f, 1.0f}, true},
        {{-3.0f, -3.0f}, {-1.0f, -1.0f}, false},  // touches a corner
        {{-3.0f, 1.0f}, {3.0f, 2.0f}, false},    // touches the far Z edge
        {{-0.5f, -0.5f}, {0.5f, 0.5f}, true},    // inside the square
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min.x << "," << c.min.y << " .. " << c.max.x << "," << c.max.y);
        const auto found = bus->GetActivePollutionsOverlappingXZ(c.min, c.max);
        EXPECT_EQ(found.contains(&rock), c.found);
        EXPECT_FALSE(found.contains(&clean)) << "clean objects are never returned";
    }

    // Moving the object does not move its square; the radius query follows the object.
    EntityOf(rock).transform->set_position({20, 0, 0});
    EntityOf(smoke).transform->set_position({20, 0, 0});
    Frames(2);
    ASSERT_TRUE(rock.isPolluted);
    EXPECT_TRUE(bus->GetActivePollutionsOverlappingXZ({-0.5f, -0.5f}, {0.5f, 0.5f}).contains(&rock));
    // The query point is exactly 1 away from the object: radius 1.01 finds it and 1.0 doesn't, so
    // this comparison is strict as well.
    EXPECT_TRUE(bus->GetActivePollutionsInRadius({20, 0, 1}, 1.01f).contains(&rock));
    EXPECT_FALSE(bus->GetActivePollutionsInRadius({20, 0, 1}, 1.0f).contains(&rock));
}

TEST_F(PollutionTest, LockingCleansTheObjectsInTheRectangleUntilTheirNextSetUp) {
    PollutionComponent& rock = MakePollution("rock", {0, 0, 0});
    PollutionComponent& far = MakePollution("far", {10, 0, 0});
    PolluterComponent& a = MakePolluter("a", {0, 0, 0});
    PolluterComponent& b = MakePolluter("b", {10, 0, 0});
    InitAll({&rock, &far, &a, &b});
    Frames(3);
    ASSERT_TRUE(rock.isPolluted && far.isPolluted);

    // The rectangle overlaps rock's square of -1 to 1 but not far's, which spans 9 to 11 on X.
    // That is why just one removal notice is sent.
    bus->OnUnpolluteOverlappingXZAndSetCannotBePolluted({-2, -2}, {2, 2});
    EXPECT_FALSE(rock.isPolluted);
    EXPECT_FALSE(rock.canBePolluted);
    EXPECT_TRUE(far.isPolluted);
    EXPECT_EQ(removalNotices, 1);

    // Leaving and entering again changes nothing while locked.
    EntityOf(a).transform->set_position({0, 0, 30});
    Frames(2);
    EntityOf(a).transform->set_position({0, 0, 0});
    Frames(2);
    EXPECT_FALSE(rock.isPolluted);

    // The polluter is already inside at this point, so the new set-up alone must be enough to make
    // the object dirty again.
    Reinit(EntityOf(rock));
    Frames(3);
    EXPECT_TRUE(rock.isPolluted) << "a new set-up lifts the lock";
}

}  // namespace
}  // namespace game::test

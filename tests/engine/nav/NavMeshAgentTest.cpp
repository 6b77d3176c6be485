/*
 * Walks an agent across box-shaped areas in frames of 1/60 s and checks its path, speed, facing
 * and resting place. The fixture loads an empty scene with a floor and an agent; tests set the
 * agent's fields, call SetDestination and then run frames. The path and the remaining distance can
 * be read straight after SetDestination, and movement happens as frames run. Destinations that
 * can't be stood on are moved to a place that can, while an agent that is off the mesh or disabled
 * refuses them. The last test needs no scene and fills components from JSON.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshArea.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

// A 20 x 20 walkable floor at height 0 around the origin and one agent at (-5, 0, 0).
class Agents : public ::testing::Test {
protected:
    Agents() {
        SceneManager::SetBuildList({{"Test", [](Scene&) {}}});
        scene = &SceneManager::LoadImmediately(0, LoadSceneMode::Single);
        // The height of 2 is a band around the surface at y = 0: an agent at 0.9 still counts as
        // on the floor, one at 3 does not.
        floor = &Area("Floor", {}, {20, 2, 20});
        GameObject& go = scene->CreateGameObject("Walker");
        go.transform().set_position({-5, 0, 0});
        agent = &go.AddComponent<NavMeshAgent>();
    }
    NavMeshArea& Area(const char* name, Vector3 position, Vector3 size) {
        GameObject& go = scene->CreateGameObject(name);
        go.transform().set_position(position);
        auto& a = go.AddComponent<NavMeshArea>();
        a.size = size;
        return a;
    }
    // At 60 frames to the second, Frames(60 * n) runs n seconds.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.Frame(1.0f / 60.0f);
    }
    Vector3 Position() const { return agent->transform().position(); }

    // Members are constructed before the constructor body runs, so the runtime already exists when
    // the scene is loaded. The pointers below don't own what they point to.
    Runtime runtime;
    Scene* scene = nullptr;
    NavMeshArea* floor = nullptr;
    NavMeshAgent* agent = nullptr;
};

TEST_F(Agents, WalksAStraightLineAtItsSpeedAndArrivesExactly) {
    agent->speed = 2;
    agent->acceleration = 8;
    ASSERT_TRUE(agent->SetDestination({5, 0, 3}));
    const Vector3 start = Position(), dir = (Vector3(5, 0, 3) - start).normalized();
    // Read before any frame has run. The way from (-5, 0, 0) to (5, 0, 3) is sqrt(100 + 9) long.
    float lastRemaining = agent->remainingDistance();
    EXPECT_NEAR(lastRemaining, std::sqrt(109.0f), 1e-4f);
    float topSpeed = 0;
    // Eight seconds leave room to spare: about 10.4 m at 2 m/s takes 5.2 s, plus a little for
    // speeding up and braking.
    for (int i = 0; i < 60 * 8; ++i) {
        Frames(1);
        // Taking away the part along dir leaves the sideways drift.
        Vector3 off = (Position() - start) - dir * Vector3::Dot(Position() - start, dir);
        ASSERT_LT(off.magnitude(), 1e-3f) << "frame " << i;  // stays on the line
        ASSERT_LE(agent->remainingDistance(), lastRemaining + 1e-5f);
        lastRemaining = agent->remainingDistance();
        topSpeed = std::max(topSpeed, agent->velocity().magnitude());
    }
    EXPECT_NEAR(topSpeed, 2, 1e-3f);
    // Exact comparison: the agent has to end on the destination itself, with no leftover velocity.
    EXPECT_EQ(Position(), Vector3(5, 0, 3));
    EXPECT_EQ(agent->remainingDistance(), 0);
    EXPECT_EQ(agent->velocity(), Vector3::zero());
}

TEST_F(Agents, ArrivalTimeFollowsSpeedAndAcceleration) {
    agent->speed = 4;
    agent->acceleration = 1000;  // practically instant
    agent->SetDestination({5, 0, 0});
    Frames(60 * 2);  // 10 m at 4 m/s: 2.5 s
    // Two seconds at 4 m/s cover 8 m, from -5 to 3. The last 2 m need 0.5 s, and the 40 frames
    // below give 0.67 s.
    EXPECT_NEAR(Position().x, 3, 0.1f);
    Frames(40);
    EXPECT_EQ(Position(), Vector3(5, 0, 0));
}

TEST_F(Agents, HaltsAtTheStoppingDistance) {
    agent->stoppingDistance = 1.5f;
    agent->SetDestination({5, 0, 0});
    Frames(60 * 6);
    // The agent rests 1.5 m short, at 5 - 1.5 = 3.5. The remaining distance still counts to the
    // destination, so it ends at 1.5, not 0.
    EXPECT_NEAR(Position().x, 3.5f, 1e-3f);
    EXPECT_NEAR(agent->remainingDistance(), 1.5f, 1e-3f);
    EXPECT_NEAR(agent->velocity().magnitude(), 0, 1e-4f);
}

TEST_F(Agents, DestinationsAndMovesStayOnTheAreaInsideItsEdgesByTheRadius) {
    agent->radius = 0.5f;
    ASSERT_TRUE(agent->SetDestination({30, 4, -2}));
    // The point off the floor is pulled in to the edge less the radius, 10 - 0.5 = 9.5, and down
    // to the surface. Its z is already inside and stays.
    EXPECT_EQ(agent->destination(), Vector3(9.5f, 0, -2));
    Frames(60 * 10);
    EXPECT_EQ(Position(), Vector3(9.5f, 0, -2));

    // A second area beside the first, 1 m higher: walking into it climbs onto it.
    Area("Ledge", {15, 1, 0}, {10, 2, 4});
    // The ledge covers x from 10 to 20, so it meets the floor's edge at x = 10. An area added
    // after the start is found by the next SetDestination.
    ASSERT_TRUE(agent->SetDestination({17, 1, 0}));
    Frames(60 * 10);
    EXPECT_NEAR(Position().x, 17, 1e-3f);
    EXPECT_EQ(Position().y, 1);
}

TEST_F(Agents, OnMeshOnlyWhileEnabledAndOnAnArea) {
    EXPECT_TRUE(agent->isOnNavMesh());
    agent->set_enabled(false);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({0, 0, 0}));
    agent->set_enabled(true);
    agent->transform().set_position({-5, 3, 0});  // above the floor's band
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({0, 0, 0}));
    agent->transform().set_position({-5, 0.9f, 0});
    ASSERT_TRUE(agent->SetDestination({0, 0, 0}));
    // The floor goes before the first frame runs, so the agent keeps even its height of 0.9, which
    // SetDestination did not bring down to the surface.
    floor->set_enabled(false);
    Frames(30);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_EQ(Position(), Vector3(-5, 0.9f, 0));  // off the mesh nothing moves
}

TEST_F(Agents, StoppedAgentBrakesAndKeepsItsDestination) {
    agent->speed = 2;
    agent->acceleration = 4;
    agent->SetDestination({5, 0, 0});
    Frames(60);
    // At 4 m/s² the top speed of 2 is reached after 0.5 s, so a second is enough.
    EXPECT_NEAR(agent->velocity().x, 2, 1e-3f);
    agent->set_isStopped(true);
    Frames(60);
    EXPECT_EQ(agent->velocity(), Vector3::zero());
    // Recorded after a full second of braking; from here on even a small creep would fail.
    float heldAt = Position().x;
    Frames(30);
    EXPECT_EQ(Position().x, heldAt);
    EXPECT_EQ(agent->destination(), Vector3(5, 0, 0));
    // The kept destination is taken up again without another SetDestination.
    agent->set_isStopped(false);
    Frames(60 * 8);
    EXPECT_EQ(Position(), Vector3(5, 0, 0));
}

TEST_F(Agents, TurnsTowardItsMotionOnlyWhenAsked) {
    // At 90 degrees a second the half turn takes two seconds, so it is half done at the first
    // check.
    agent->angularSpeed = 90;
    agent->acceleration = 1000;
    agent->SetDestination({-5, 0, -8});  // straight back: a half turn from facing +z
    Frames(60);
    EXPECT_NEAR(Quaternion::Angle(agent->transform().rotation(), Quaternion::identity()), 90, 2);
    Frames(60);
    EXPECT_NEAR(Quaternion::Angle(agent->transform().rotation(), Quaternion::identity()), 180, 1e-2f);

    agent->updateRotation = false;
    Quaternion held = agent->transform().rotation();
    // The agent gets a new way to walk, but its rotation must stay as it was.
    agent->SetDestination({5, 0, -4});
    Frames(60);
    EXPECT_EQ(agent->transform().rotation(), held);
}

// Two shelves side by side across the straight line from (-5, 0, 0) to (5, 0, 0), with a gap
// between them that is too narrow for the agent and a passage round the far end.
TEST_F(Agents, WalksAroundObstaclesAndNeverThroughThem) {
    auto shelf = [this](const char* name, Vector3 at, Vector3 size) {
        GameObject& go = scene->CreateGameObject(name);
        go.transform().set_position(at);
        auto& o = go.AddComponent<NavMeshObstacle>();
        // Lifts the box by half its height so that it stands on the floor.
        o.center = {0, 0.5f, 0};
        o.size = size;
        return &o;
    };
    // ShelfA covers z from -4 to 0 and ShelfB from 0.3 to 4.3. The gap is 0.3 wide and the agent
    // 0.6.
    shelf("ShelfA", {0, 0, -2}, {1, 1, 4});
    shelf("ShelfB", {0, 0, 2.3f}, {1, 1, 4});
    agent->radius = 0.3f;
    agent->speed = 3;
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    const std::vector<Vector3> corners = agent->pathCorners();
    // The corners leave out the start and end with the destination, so a straight path has one.
    // Passing a shelf's end adds at least two turns.
    ASSERT_GE(corners.size(), 3u) << "a way round, not the straight line";
    EXPECT_NEAR(corners.back().x, 5.0f, 1e-4f);
    const float straight = 10.0f;
    EXPECT_GT(agent->remainingDistance(), straight + 1.0f);
    // Set when the centre comes closer than 0.29 to a box on both axes: the radius of 0.3 less 1
    // cm of slack.
    bool inside = false;
    for (int i = 0; i < 60 * 12; ++i) {
        Frames(1);
        const Vector3 p = Position();
        // The agent's centre stays its radius clear of both boxes.
        for (float cz : {-2.0f, 2.3f})
            if (std::fabs(p.x) < 0.5f + 0.29f && std::fabs(p.z - cz) < 2.0f + 0.29f) inside = true;
    }
    EXPECT_FALSE(inside);
    EXPECT_NEAR(Position().x, 5.0f, 1e-3f);
    EXPECT_NEAR(Position().z, 0.0f, 1e-3f);
    EXPECT_EQ(agent->remainingDistance(), 0.0f);

    // A destination inside a box is moved out to its nearest side; a box out of the way changes
    // nothing about the straight line.
    ASSERT_TRUE(agent->SetDestination({0.2f, 0, -2}));
    // From x = 0.2 the nearest side is the one at 0.5; the radius and a margin of 0.05 are added
    // to it.
    EXPECT_NEAR(agent->destination().x, 0.5f + 0.3f + 0.05f, 1e-4f);
    agent->transform().set_position({-5, 0, 8});
    // The path starts from the new position; z = 8 is well beyond ShelfB's end at 4.3.
    ASSERT_TRUE(agent->SetDestination({5, 0, 8}));
    EXPECT_EQ(agent->pathCorners().size(), 1u);
}

TEST(NavRegistration, AuthoredFieldsLoadFromContent) {
    const TypeInfo* info = TypeRegistry::Find("NavMeshAgent");
    ASSERT_NE(info, nullptr);
    // No game object is needed: ReadFields writes into the bare component through its type info.
    NavMeshAgent a;
    LoadContext ctx("test.json");
    TypeRegistry::ReadFields(*info, &a,
                             Json::parse(R"({"speed": 5, "acceleration": 20, "angularSpeed": 360, "stoppingDistance": 1,
                                             "radius": 0.3, "updateRotation": false, "updateUpAxis": false})"),
                             ctx);
    EXPECT_EQ(a.speed, 5);
    EXPECT_EQ(a.angularSpeed, 360);
    // The flag is on by default, as the turning test relies on, so false shows that the JSON value
    // arrived.
    EXPECT_FALSE(a.updateRotation);
    EXPECT_FLOAT_EQ(a.radius, 0.3f);
    NavMeshArea area;
    TypeRegistry::ReadFields(*TypeRegistry::Find("NavMeshArea"), &area,
                             Json::parse(R"({"center": [1, 0, 2], "size": [30, 1, 40]})"), ctx);
    EXPECT_EQ(area.size, Vector3(30, 1, 40));
}

}  // namespace
}  // namespace engine

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

// Colliders without a body stay in the world's grids between steps and the world keeps their
// shapes until something changes them; these cases are what such a cache can get wrong.
using StaticGrid = PhysicsTest;

TEST_F(StaticGrid, EveryChangeOfAStaticColliderReachesTheNextStep) {
    auto& area = Box("Area", {10, 0, 0}, {1, 1, 1}, true);
    GameObject& holder = Make("Holder", {0, 0, 0});
    auto& post = Make("Post", {0, 0, 0}, &holder.transform()).AddComponent<BoxCollider>();
    Watch(area.gameObject());
    Step();
    EXPECT_TRUE(Take().empty());

    area.transform().set_position({0.8f, 0, 0});  // moved by a script: 0.2 of overlap
    Step();
    EXPECT_EQ(Take(), std::vector<std::string>{"enter:Area:Post"});
    Step();
    EXPECT_EQ(Take(), std::vector<std::string>{"stay:Area:Post"});

    area.center = {0.5f, 0, 0};  // a field of the collider, not its transform
    Step();
    EXPECT_EQ(Take(), std::vector<std::string>{"exit:Area:Post"});

    holder.transform().set_localScale({2, 2, 2});  // the post grows through its parent: reaches 1.0
    area.center = {};
    area.transform().set_position({1.4f, 0, 0});
    Step();
    EXPECT_EQ(Take(), std::vector<std::string>{"enter:Area:Post"});

    holder.transform().set_position({-1, 0, 0});  // the parent moves the post away
    Step();
    EXPECT_EQ(Take(), std::vector<std::string>{"exit:Area:Post"});
    holder.transform().set_position({0, 0, 0});
    Step();
    EXPECT_EQ(Take(), std::vector<std::string>{"enter:Area:Post"});

    post.set_enabled(false);  // leaving ends the overlap silently
    Step();
    EXPECT_TRUE(Take().empty());
    post.set_enabled(true);
    Step();
    EXPECT_EQ(Take(), std::vector<std::string>{"enter:Area:Post"});

    area.isTrigger = false;  // two solid statics do not meet
    Step();
    EXPECT_EQ(Take(), std::vector<std::string>{"exit:Area:Post"});
    area.isTrigger = true;
    Step();
    EXPECT_EQ(Take(), std::vector<std::string>{"enter:Area:Post"});

    DestroyImmediate(post.gameObject());
    Step();
    EXPECT_TRUE(Take().empty());
    // A new static collider where the destroyed one was is met again.
    Box("Post", {0, 0, 0}, {2, 2, 2});
    Step();
    EXPECT_EQ(Take(), std::vector<std::string>{"enter:Area:Post"});
}

TEST_F(StaticGrid, ABodyThatComesToRestOrLeavesKeepsMeetingStatics) {
    Box("Floor", {0, -0.5f, 0}, {4, 1, 4});
    Box("Area", {0, 0.5f, 0}, {1, 1, 1}, true);
    auto& drop = Sphere("Drop", {0, 0.2f, 0}, 0.25f);
    auto& body = drop.gameObject().AddComponent<Rigidbody>();
    Watch(drop.gameObject());
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"center:Drop:Floor", "enter:Drop:Area"}));
    // A disabled body leaves its collider static: it still meets the trigger, not the floor.
    body.set_enabled(false);
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"cexit:Drop:Floor", "stay:Drop:Area"}));
    body.set_enabled(true);
    drop.transform().set_position({0, 0.2f, 0});
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"center:Drop:Floor", "stay:Drop:Area"}));
}

struct AreaCase {
    const char* name;
    Vector3 size;  // of the area, centred on the origin
};

// Areas of the fine cells, of the coarse level and beyond it meet a small body in every cell
// they cover, across the borders of fine and coarse cells, and nothing just outside them.
TEST_F(StaticGrid, AnAreaOfAnySizeMeetsBodiesInEveryCellItCovers) {
    const AreaCase cases[] = {
        {"fine", {6, 2, 6}},
        {"coarse", {60, 2, 60}},
        {"beyond the coarse level", {300, 2, 300}},
    };
    std::vector<std::string> logs[std::size(cases)];
    int inside[std::size(cases)] = {};
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const AreaCase& c = cases[k];
        const Vector3 at(k * 1000.0f, 0, 0);  // far apart: the cases do not meet
        auto& area = Box("Area", at, c.size, true);
        area.gameObject().AddComponent<CallbackLog>().log = &logs[k];
        const float half = c.size.x / 2, step = c.size.x / 13;
        for (float x = -half - 0.5f; x <= half + 0.5f; x += step)
            for (float z : {-half + 0.05f, 0.0f, half - 0.05f, half + 0.3f}) {
                auto& s = Sphere("Body", at + Vector3(x, 0, z), 0.1f);
                s.gameObject().AddComponent<Rigidbody>().isKinematic = true;
                if (std::abs(x) <= half + 0.1f && std::abs(z) <= half + 0.1f) ++inside[k];
            }
    }
    Step();
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        ASSERT_GT(inside[k], 30) << cases[k].name;
        EXPECT_EQ(static_cast<int>(logs[k].size()), inside[k]) << cases[k].name;
        for (const std::string& line : logs[k]) EXPECT_EQ(line, "enter:Area:Body") << cases[k].name;
    }
}

TEST_F(StaticGrid, ALongRayFindsTheNearestHitAcrossManyCells) {
    // Posts every 10 m along a diagonal line, the last one a big block of the coarse level.
    std::vector<Collider*> posts;
    for (int i = 1; i <= 8; ++i) posts.push_back(&Box("Post", {i * 10.0f, i * 10.0f, 0}, {1, 1, 1}));
    auto& block = Box("Block", {100, 100, 0}, {30, 30, 30});
    auto& mover = Sphere("Mover", {45, 45, 0}, 0.5f);
    mover.gameObject().AddComponent<Rigidbody>().isKinematic = true;
    Step();

    const Vector3 dir = Vector3(1, 1, 0).normalized();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, dir, hit, 500));
    EXPECT_EQ(hit.collider, posts[0]);
    for (Collider* p : {posts[0], posts[1], posts[2], posts[3]}) p->set_enabled(false);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, dir, hit, 500));
    EXPECT_EQ(hit.collider, &mover);  // met between steps, with no grid of its own
    mover.transform().set_position({200, 0, 0});
    for (Collider* p : posts) p->set_enabled(false);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, dir, hit, 500));
    EXPECT_EQ(hit.collider, &block);
    EXPECT_NEAR(hit.distance, 85 * std::sqrt(2.0f), 1e-3f);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, dir, hit, 110));
    // Without a length the ray tests every collider and finds the same.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, dir, hit));
    EXPECT_EQ(hit.collider, &block);
    // A ray that starts far off and only crosses the block's edge cells.
    ASSERT_TRUE(Physics::Raycast({85.5f, 200, 14.9f}, Vector3::down(), hit, 200));
    EXPECT_EQ(hit.collider, &block);
    EXPECT_NEAR(hit.distance, 85, 1e-3f);
}

TEST_F(StaticGrid, QueryResultsComeInRegistrationOrderWhateverHoldsTheColliders) {
    // Overlapping one point: a body, a huge area, a small static, a coarse area, another body.
    std::vector<Collider*> order;
    auto& first = Sphere("BodyA", {0, 0, 0}, 0.5f);
    first.gameObject().AddComponent<Rigidbody>().isKinematic = true;
    order.push_back(&first);
    order.push_back(&Box("Huge", {0, 0, 0}, {400, 1, 400}, true));
    order.push_back(&Box("Small", {0, 0, 0}, {1, 1, 1}));
    order.push_back(&Box("Coarse", {0, 0, 0}, {40, 1, 40}, true));
    auto& last = Sphere("BodyB", {0.2f, 0, 0}, 0.5f);
    last.gameObject().AddComponent<Rigidbody>().isKinematic = true;
    order.push_back(&last);
    Box("Away", {20, 5, 20}, {1, 1, 1});
    Step();

    std::array<Collider*, 8> all{};
    ASSERT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 0.1f, all), 5);
    EXPECT_EQ(std::vector<Collider*>(all.begin(), all.begin() + 5), order);
    std::array<Collider*, 3> few{};
    ASSERT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 0.1f, few), 3);
    EXPECT_EQ(std::vector<Collider*>(few.begin(), few.end()), std::vector<Collider*>(order.begin(), order.begin() + 3));

    // Moved after the step, before the query: the query sees the new places.
    order[2]->transform().set_position({30, 0, 30});
    first.transform().set_position({-30, 0, 0});
    ASSERT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 0.1f, all), 3);
    EXPECT_EQ(std::vector<Collider*>(all.begin(), all.begin() + 3), (std::vector<Collider*>{order[1], order[3], order[4]}));
    // A radius covering too many cells for the grid gives the same answer by testing everything.
    std::array<Collider*, 8> wide{};
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 500, wide), 6);
    EXPECT_EQ(wide[0], &first);
}

// Adds a callback log to `target` at its first trigger stay.
struct ListenerAdder : Behaviour {
    std::vector<std::string>* log = nullptr;
    GameObject* target = nullptr;
    void OnTriggerStay(Collider&) override {
        if (target) target->AddComponent<CallbackLog>().log = log;
        target = nullptr;
    }
};

// Contacts that no behaviour hears are not delivered; what hears them is found again whenever
// the hierarchy changes: a listener added later, one on the body's object, and one added by a
// callback during the delivery of the same step.
TEST_F(StaticGrid, ContactsReachListenersAddedAtAnyTime) {
    auto& area = Box("Area", {0, 0, 0}, {2, 2, 2}, true);
    GameObject& body = Make("Body", {0, 0, 0});
    body.AddComponent<Rigidbody>().useGravity = false;
    GameObject& part = Make("Part", {0, 0, 0}, &body.transform());
    part.AddComponent<SphereCollider>().radius = 0.25f;
    Step();
    EXPECT_TRUE(Take().empty());

    Watch(area.gameObject());
    Step();
    EXPECT_EQ(Take(), std::vector<std::string>{"stay:Area:Part"});

    Watch(body);  // the part's callbacks go to its body's object too
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"stay:Area:Part", "stay:Body:Area"}));

    // Heard by the area first: a listener it adds to the part's object hears the same contact.
    auto& adder = area.gameObject().AddComponent<ListenerAdder>();
    adder.log = &log_;
    adder.target = &part;
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"stay:Area:Part", "stay:Part:Area", "stay:Body:Area"}));

    // A listener added to a later contact that nothing heard when the step listed its events.
    auto& far = Box("Far", {20, 0, 0}, {2, 2, 2}, true);
    Sphere("Ball", {20, 0, 0}, 0.25f).gameObject().AddComponent<Rigidbody>().useGravity = false;
    Step();
    Take();
    adder.target = &far.gameObject();
    Step();
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"stay:Area:Part", "stay:Part:Area", "stay:Body:Area", "stay:Far:Ball"}));
}

}  // namespace
}  // namespace engine::testing

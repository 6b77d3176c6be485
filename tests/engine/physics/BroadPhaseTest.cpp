/*
 * Checks overlap detection at two levels. One test fills a world with 302 trigger colliders,
 * counts overlapping pairs by putting each pair's shapes through geom::Overlap, and expects the
 * world's own count after a step to match. The other takes geom::Overlap itself, the yardstick of
 * the first, and checks it against hand-placed shapes whose answer follows from simple geometry. A
 * failure in the second therefore puts the expected count of the first in doubt too.
 */
#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/physics/Geometry.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

WorldShape Shape(const Collider& c) {
    WorldShape s;
    c.ComputeShape(s);
    return s;
}

using BroadPhase = PhysicsTest;

// The grid must find exactly the overlapping pairs that testing every pair finds, including
// colliders spanning many cells, big ones kept out of the grid, and shapes across cell borders.
TEST_F(BroadPhase, FindsTheSamePairsAsTestingEveryPair) {
    std::vector<Collider*> all;
    std::uint32_t seed = 12345;
    auto next = [&seed](float lo, float hi) {
        // The state wraps modulo 2^32, and the fixed seed repeats the same sequence on each run.
        // Dropping the low 8 bits leaves 24, which a float holds exactly, so the fraction stays
        // below 1: a shifted value of 2^23 gives 0.5, and next(-20, 20) then returns 0.
        seed = seed * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1 << 24);
    };
    for (int i = 0; i < 300; ++i) {
        Vector3 p(next(-20, 20), next(-2, 2), next(-20, 20));
        Collider* c = nullptr;
        switch (i % 3) {
            case 0: c = &Sphere("S", p, next(0.1f, 1.5f), true); break;
            case 1: c = &Box("B", p, {next(0.1f, 5), next(0.1f, 2), next(0.1f, 5)}, true); break;
            default: {
                auto& cap = Make("C", p).AddComponent<CapsuleCollider>();
                cap.isTrigger = true;
                cap.height = next(0.5f, 6);
                cap.radius = next(0.1f, 0.8f);
                // Capsules get i = 2, 5, 8 and so on, so the direction alternates between 0 and 1.
                cap.direction = i % 2;
                c = &cap;
            }
        }
        c->transform().set_rotation(Quaternion::Euler(next(0, 90), next(0, 90), 0));
        all.push_back(c);
    }
    all.push_back(&Box("Ground", {0, -1, 0}, {60, 0.5f, 60}, true));
    all.push_back(&Box("Area", {5, 0, 5}, {20, 4, 20}, true));

    // Counted once and used for both steps: no collider here has a body, so stepping moves none of
    // them. They are triggers because two solid statics do not meet.
    std::size_t expected = 0;
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j)
            if (geom::Overlap(Shape(*all[i]), Shape(*all[j]), nullptr)) ++expected;

    Step();
    // Keeps the comparison from passing on a nearly empty scene.
    ASSERT_GT(expected, 300u);
    EXPECT_EQ(PhysicsWorld::Current().overlappingPairs(), expected);
    // The count must not depend on the cell size. An extent of 5 touches at least eight cells of
    // 0.7 along an axis, so pairs can share many cells and must still count once.
    PhysicsWorld::Current().cellSize = 0.7f;
    Step();
    EXPECT_EQ(PhysicsWorld::Current().overlappingPairs(), expected);
}

// Only the first shape has a rotation; the swapped call below brings the turned shape in as the
// second argument.
struct OverlapCase {
    const char* name;
    WorldShape::Kind kindA;
    Vector3 posA;
    Vector3 eulerA;
    WorldShape::Kind kindB;
    Vector3 posB;
    bool overlap;
};

// Unit shapes: sphere radius 0.5, box 1 x 1 x 1, capsule radius 0.5 and height 3 along y.
TEST(Geometry, OverlapOfShapePairs) {
    using K = WorldShape::Kind;
    // Distances sit just either side of contact. A box turned 45 degrees reaches 0.707 along x and
    // its upright neighbour 0.5, together 1.207: centres 1.15 apart overlap, 1.25 do not.
    const OverlapCase cases[] = {
        {"spheres touching", K::Sphere, {}, {}, K::Sphere, {0.99f, 0, 0}, true},
        {"spheres apart", K::Sphere, {}, {}, K::Sphere, {1.01f, 0, 0}, false},
        {"sphere at box face", K::Box, {}, {}, K::Sphere, {0.99f, 0, 0}, true},
        {"sphere off box corner", K::Box, {}, {}, K::Sphere, {0.9f, 0.9f, 0}, false},
        {"sphere off rotated box corner", K::Box, {}, {0, 0, 45}, K::Sphere, {0.8f, 0.8f, 0}, false},
        {"sphere at rotated box corner", K::Box, {}, {0, 0, 45}, K::Sphere, {1.15f, 0, 0}, true},
        {"sphere near capsule end", K::Capsule, {}, {}, K::Sphere, {0, 1.95f, 0}, true},
        {"sphere beyond capsule end", K::Capsule, {}, {}, K::Sphere, {0, 2.05f, 0}, false},
        {"sphere beside capsule body", K::Capsule, {}, {}, K::Sphere, {0.95f, 0.7f, 0}, true},
        {"capsule through box", K::Capsule, {}, {90, 0, 0}, K::Box, {0, 0, 1.9f}, true},
        {"capsule past box", K::Capsule, {}, {90, 0, 0}, K::Box, {1.05f, 0, 1.9f}, false},
        {"boxes rotated apart", K::Box, {}, {0, 45, 0}, K::Box, {1.25f, 0, 0}, false},
        {"boxes rotated touching", K::Box, {}, {0, 45, 0}, K::Box, {1.15f, 0, 0}, true},
        {"box inside box", K::Box, {}, {10, 20, 30}, K::Box, {0.1f, 0, 0}, true},
    };
    auto make = [](K kind, Vector3 pos, Vector3 euler) {
        WorldShape s;
        s.kind = kind;
        Quaternion r = Quaternion::Euler(euler);
        s.a = s.b = pos;
        s.radius = 0.5f;
        if (kind == K::Capsule) {
            // Segment ends 1 from the centre plus the 0.5 radius give the height of 3.
            s.a = pos - r * Vector3(0, 1, 0);
            s.b = pos + r * Vector3(0, 1, 0);
        } else if (kind == K::Box) {
            s.radius = 0;
            s.half = {0.5f, 0.5f, 0.5f};
            s.axis[0] = r * Vector3::right();
            s.axis[1] = r * Vector3::up();
            s.axis[2] = r * Vector3::forward();
        }
        geom::FinishBounds(s);
        return s;
    };
    for (const auto& c : cases) {
        WorldShape a = make(c.kindA, c.posA, c.eulerA), b = make(c.kindB, c.posB, {});
        geom::ShapeContact ab, ba;
        EXPECT_EQ(geom::Overlap(a, b, &ab), c.overlap) << c.name;
        EXPECT_EQ(geom::Overlap(b, a, &ba), c.overlap) << c.name << " (swapped)";
        if (c.overlap) {
            EXPECT_GE(ab.depth, 0) << c.name;
            EXPECT_NEAR(ab.normal.magnitude(), 1, 1e-4f) << c.name;
            // The normal need not lie along the line between centres, so only its side is checked,
            // with slack for rounding.
            EXPECT_GT(Vector3::Dot(ab.normal, c.posB - c.posA), -1e-4f) << c.name << ": normal points from a to b";
        }
    }
}

}  // namespace
}  // namespace engine::testing

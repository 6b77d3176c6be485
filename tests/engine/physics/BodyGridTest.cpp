#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/BodyGrid.h"
#include "engine/physics/Geometry.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

struct Lcg {
    std::uint32_t seed;
    std::uint32_t Next() { return seed = seed * 1664525u + 1013904223u; }
    float Range(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(Next() >> 8) / static_cast<float>(1 << 24); }
    std::uint32_t Below(std::uint32_t n) { return (Next() >> 8) % n; }
};

// The grid against a plain model of it (cell -> entries) under a random mix of inserts, erases
// and renumberings, with cells crowded past what a cell record holds inline: every meeting cell
// is visited once with exactly its entries, and cells emptied are given back and reused.
TEST(BodyGridCells, FollowsAModelThroughInsertsErasesAndRenumbering) {
    BodyGrid grid;
    std::map<std::uint64_t, std::multiset<std::uint32_t>> model;
    Lcg rng{7};
    auto check = [&] {
        std::map<std::uint64_t, std::multiset<std::uint32_t>> meeting;
        for (const auto& [key, entries] : model)
            if (entries.size() >= 2) meeting[key] = entries;
        std::multiset<std::multiset<std::uint32_t>> seen, expected;
        for (const auto& [key, entries] : meeting) expected.insert(entries);
        grid.ForEachMeeting([&](std::span<const std::uint32_t> cell) { seen.insert({cell.begin(), cell.end()}); });
        ASSERT_EQ(seen, expected);
        std::size_t live = 0;
        for (const auto& [key, entries] : model) live += !entries.empty();
        ASSERT_EQ(grid.cellsHeld(), live);
    };
    std::size_t peakLive = 0, crowd = 0;
    for (int round = 0; round < 400; ++round) {
        // Keys from a few cells, crowded now and then, and entries that are item numbers with
        // flags.
        const bool crowding = round % 50 < 4;
        for (int k = 0; k < 20; ++k) {
            const std::uint64_t key = rng.Below(crowding ? 2 : 40) * 0x10000001ull;
            const std::uint32_t item = rng.Below(300);
            const std::uint32_t entry = BodyGrid::Entry(item, rng.Below(8));
            auto& cell = model[key];
            if (rng.Below(crowding ? 8 : 2) != 0 || cell.empty()) {
                if (cell.count(entry)) continue;  // the world never enters an item twice in a cell
                grid.Insert(key, entry);
                cell.insert(entry);
            } else {
                auto it = cell.begin();
                std::advance(it, rng.Below(static_cast<std::uint32_t>(cell.size())));
                grid.Erase(key, *it);
                cell.erase(it);
            }
        }
        grid.Erase(12345, BodyGrid::Entry(1, 0));  // a cell that does not exist: nothing
        std::size_t live = 0;
        for (const auto& [key, entries] : model) {
            live += !entries.empty();
            crowd = std::max(crowd, entries.size());
        }
        peakLive = std::max(peakLive, live);
        if (round % 37 == 36) {
            // Every third item leaves, the others move down.
            std::vector<std::uint32_t> remap(300, BodyGrid::kNone);
            std::uint32_t out = 0;
            for (std::uint32_t i = 0; i < 300; ++i)
                if (i % 3 != 1) remap[i] = out++;
            for (auto& [key, entries] : model) {
                std::multiset<std::uint32_t> moved;
                for (std::uint32_t e : entries) {
                    const std::uint32_t to = remap[BodyGrid::ItemOf(e)];
                    if (to != BodyGrid::kNone) moved.insert(BodyGrid::Entry(to, e & BodyGrid::kFlagMask));
                }
                entries = std::move(moved);
            }
            grid.Remap(remap);
        }
        check();
    }
    EXPECT_GT(crowd, 16u);
    EXPECT_LE(grid.cellRecords(), peakLive);
    grid.Clear();
    EXPECT_EQ(grid.cellsHeld(), 0u);
    int visits = 0;
    grid.ForEachMeeting([&](std::span<const std::uint32_t>) { ++visits; });
    EXPECT_EQ(visits, 0);
    grid.Insert(1, BodyGrid::Entry(1, 0));
    grid.Insert(1, BodyGrid::Entry(2, 0));
    grid.ForEachMeeting([&](std::span<const std::uint32_t> cell) { visits += static_cast<int>(cell.size()); });
    EXPECT_EQ(visits, 2);
}

// A body walking far off keeps making cells; those it left are given back, so the grid holds no
// more cell records than a few steps' worth, however far it goes.
TEST(BodyGridCells, CellsLeftBehindAreReused) {
    BodyGrid grid;
    for (std::uint32_t step = 0; step < 10000; ++step) {
        for (std::uint32_t item = 0; item < 4; ++item) grid.Insert(step * 4 + item, BodyGrid::Entry(item, 7));
        if (step > 0)
            for (std::uint32_t item = 0; item < 4; ++item) grid.Erase((step - 1) * 4 + item, BodyGrid::Entry(item, 7));
    }
    EXPECT_EQ(grid.cellsHeld(), 4u);
    EXPECT_LE(grid.cellRecords(), 8u);
}

Vector3 RandomPoint(Lcg& rng) { return {rng.Range(-10, 10), rng.Range(-3, 3), rng.Range(-10, 10)}; }

using BodyGridWorld = PhysicsTest;

// Bodies stand still, creep across cell borders, jump, grow past the fine cells and shrink back,
// lose and get back their bodies, leave the world and come back (which renumbers the others)
// while the cell size changes now and then. At every step the callbacks must tell exactly the
// overlaps that testing every pair of shapes finds: an enter for a new one, a stay for one that
// holds, an exit for one that ended while both colliders stayed in the world.
TEST_F(BodyGridWorld, EveryStepTellsTheOverlapsThatTestingEveryPairFinds) {
    struct Item {
        Collider* collider;
        Rigidbody* body;
        std::string name;
        bool destroyed = false;
    };
    std::vector<Item> items;
    Lcg rng{2024};
    for (int i = 0; i < 70; ++i) {
        const std::string name = "b" + std::to_string(i);
        const Vector3 at = RandomPoint(rng);
        const Vector3 size{rng.Range(0.3f, 3), rng.Range(0.3f, 2), rng.Range(0.3f, 3)};
        Collider* c = i % 2 == 0 ? static_cast<Collider*>(&Sphere(name, at, size.x / 2.5f, true)) : &Box(name, at, size, true);
        auto& body = c->gameObject().AddComponent<Rigidbody>();
        body.isKinematic = true;
        Watch(c->gameObject());
        items.push_back(Item{c, &body, name});
    }
    for (int i = 0; i < 3; ++i) {
        Collider& area = Box("s" + std::to_string(i), RandomPoint(rng), {4, 2, 4}, true);
        Watch(area.gameObject());
        items.push_back(Item{&area, nullptr, area.gameObject().name()});
    }
    auto* grower = static_cast<BoxCollider*>(items[1].collider);
    PhysicsWorld& world = PhysicsWorld::Current();

    auto inWorld = [](const Item& it) {
        return !it.destroyed && it.collider->enabled() && it.collider->gameObject().activeInHierarchy();
    };
    using PairSet = std::set<std::pair<std::string, std::string>>;
    auto overlaps = [&] {
        PairSet found;
        for (std::size_t i = 0; i < items.size(); ++i)
            for (std::size_t j = i + 1; j < items.size(); ++j) {
                if (!inWorld(items[i]) || !inWorld(items[j])) continue;
                WorldShape a, b;
                items[i].collider->ComputeShape(a);
                items[j].collider->ComputeShape(b);
                if (geom::Overlap(a, b, nullptr)) found.insert(std::minmax(items[i].name, items[j].name));
            }
        return found;
    };
    PairSet last;
    int enters = 0, stays = 0, exits = 0;
    for (int step = 0; step < 160; ++step) {
        if (step == 40) world.cellSize = 1.0f;
        if (step == 90) world.cellSize = 3.0f;
        if (step == 120) world.cellSize = 2.0f;
        if (step % 9 == 4) grower->size = grower->size.x > 10 ? Vector3{0.5f, 0.5f, 0.5f} : Vector3{40, 4, 40};
        // Pairs of a collider that leaves end silently.
        std::set<std::string> left;
        auto pick = [&]() -> Item& { return items[rng.Below(70)]; };
        if (step % 7 == 3) {
            Item& it = pick();
            if (!it.destroyed) it.body->set_enabled(!it.body->enabled());
        }
        if (step % 11 == 5) {
            Item& it = pick();
            if (!it.destroyed && it.collider != grower) {
                if (it.collider->enabled()) left.insert(it.name);
                it.collider->set_enabled(!it.collider->enabled());
            }
        }
        if (step % 13 == 8) {
            Item& it = pick();
            if (!it.destroyed && it.collider != grower) {
                left.insert(it.name);
                DestroyImmediate(it.collider->gameObject());
                it.destroyed = true;
            }
        }
        for (std::size_t i = 0; i < 70; ++i) {
            Item& it = items[i];
            if (it.destroyed) continue;
            Transform& t = it.collider->transform();
            switch (rng.Below(5)) {
                case 0:
                case 1: break;  // stays
                case 2:
                case 3:
                    t.set_position(t.position() + Vector3{rng.Range(-0.4f, 0.4f), rng.Range(-0.2f, 0.2f),
                                                          rng.Range(-0.4f, 0.4f)});
                    break;
                default: t.set_position(RandomPoint(rng)); break;
            }
        }
        const PairSet now = overlaps();
        std::vector<std::string> expected;
        auto both = [&](const char* kind, const std::pair<std::string, std::string>& p) {
            expected.push_back(std::string(kind) + ":" + p.first + ":" + p.second);
            expected.push_back(std::string(kind) + ":" + p.second + ":" + p.first);
        };
        for (const auto& p : now) {
            both(last.count(p) ? "stay" : "enter", p);
            ++(last.count(p) ? stays : enters);
        }
        for (const auto& p : last)
            if (!now.count(p) && !left.count(p.first) && !left.count(p.second)) {
                both("exit", p);
                ++exits;
            }
        Step();
        std::vector<std::string> got = Take();
        std::sort(expected.begin(), expected.end());
        std::sort(got.begin(), got.end());
        ASSERT_EQ(got, expected) << "step " << step;
        last = now;
    }
    // The walk met every kind of event many times.
    EXPECT_GT(enters, 300);
    EXPECT_GT(stays, 300);
    EXPECT_GT(exits, 300);
}

// A big body moved one cell along x keeps most of its cells, and the first of them along x is
// now one it was in before, deep in its range. The small body by it meets the big one in that
// cell alone (its own first cells along y and z, the big one's along x): that cell must tell it.
TEST_F(BodyGridWorld, ABodyMovingOnKeepsMeetingInTheCellsItStaysIn) {
    PhysicsWorld::Current().cellSize = 1.0f;
    BoxCollider& big = Box("Big", {1.0f, 0, 0}, {1.5f, 2.5f, 2.5f}, true);  // x from 0.25 to 1.75
    big.gameObject().AddComponent<Rigidbody>().isKinematic = true;
    SphereCollider& small = Sphere("Small", {1.1f, 0, 0}, 0.2f, true);  // x from 0.9 to 1.3
    small.gameObject().AddComponent<Rigidbody>().isKinematic = true;
    Watch(small.gameObject());
    Step();
    EXPECT_EQ(Take(), std::vector<std::string>{"enter:Small:Big"});
    big.transform().set_position({2.0f, 0, 0});  // x from 1.25 to 2.75
    Step();
    EXPECT_EQ(Take(), std::vector<std::string>{"stay:Small:Big"});
    big.transform().set_position({1.0f, 0, 0});
    Step();
    EXPECT_EQ(Take(), std::vector<std::string>{"stay:Small:Big"});
}

}  // namespace
}  // namespace engine::testing

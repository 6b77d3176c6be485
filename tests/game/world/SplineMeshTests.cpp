/*
 * Checks the spline in two stages: first the points and rotations that GetPoint returns for a
 * distance along the path, then the mesh that SplineMeshGenerator sweeps from them. Build creates
 * a spline from a list of nodes, and each test then adjusts the density, size or shape it needs.
 * The generator turns the shape's keys into a profile, places a copy of it at each sample along
 * the path and joins neighbouring copies with triangles. Vertex and triangle counts therefore
 * follow from the number of samples and the number of keys.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Scene.h"
#include "game/world/SplineMeshComponent.h"
#include "game/world/SplineMeshGenerator.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

using engine::Quaternion;
using engine::Vector3;

void ExpectNear(Vector3 got, Vector3 want, const char* what = "") {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

// The control point and the distance describe the segment that leaves this node, not the one
// arriving at it. The yaw is in degrees.
struct NodeSpec {
    Vector3 position;
    Vector3 control;
    float distance;
    float yaw = 0.0f;
};

class SplineMeshTest : public zx::test::EngineFixture {
protected:
    // The total is passed separately and not summed from the nodes, so a test can make the two
    // disagree. Every call points spline_ and filter_ at new objects, so callers take the returned
    // reference afresh each time.
    SplineMeshComponent& Build(const std::vector<NodeSpec>& setups, bool loop, float total) {
        Boot([&](engine::Scene& s) {
            auto& go = s.CreateGameObject("Spline");
            spline_ = &go.AddComponent<SplineMeshComponent>();
            filter_ = &go.AddComponent<engine::MeshFilter>();
            for (const NodeSpec& setup : setups) {
                auto& node = s.CreateGameObject("Node");
                node.transform().set_position(setup.position);
                node.transform().set_rotation(Quaternion::Euler(0.0f, setup.yaw, 0.0f));
                auto& control = s.CreateGameObject("Control");
                control.transform().set_position(setup.control);
                spline_->nodes.push_back({&node.transform(), &control.transform(), setup.distance});
            }
            spline_->isLoop = loop;
            spline_->totalDistance = total;
        });
        return *spline_;
    }
    SplineMeshComponent* spline_ = nullptr;
    engine::MeshFilter* filter_ = nullptr;
};

TEST_F(SplineMeshTest, GetPointFollowsTheQuadraticSegmentsAndInterpolatesRotation) {
    auto& s = Build({{{0, 0, 0}, {5, 10, 0}, 10.0f}, {{10, 0, 0}, {15, 0, 0}, 10.0f, 90.0f}, {{20, 0, 0}, {20, 0, 0}, 0.0f}},
                    false, 20.0f);
    ExpectNear(s.GetPoint(0.0f, Vector3::zero()).position, {0, 0, 0});
    // Halfway along, a quadratic curve weighs start, control and end by 1/4, 1/2 and 1/4, which
    // gives x = 2.5 + 2.5 = 5 and y = 10/2 = 5.
    ExpectNear(s.GetPoint(5.0f, Vector3::zero()).position, {5, 5, 0}, "Bezier midpoint");
    // The offset is added as it stands. Turned by the 45 degree yaw at this point, it would come
    // out near {0.71, 0, 0.71}.
    ExpectNear(s.GetPoint(5.0f, {0, 0, 1}).position, {5, 5, 1}, "offset");
    ExpectNear(s.GetPoint(15.0f, Vector3::zero()).position, {15, 0, 0}, "second segment");
    EXPECT_NEAR(Quaternion::Angle(s.GetPoint(5.0f, Vector3::zero()).rotation, Quaternion::Euler(0, 45, 0)), 0.0f,
                0.05f);
    EXPECT_NEAR(Quaternion::Angle(s.GetPoint(15.0f, Vector3::zero()).rotation, Quaternion::Euler(0, 45, 0)), 0.0f,
                0.05f);
}

TEST_F(SplineMeshTest, OpenPathEndsOnItsLastNodeWhateverItsOwnSegmentLength) {
    // The last node's length of 0 used to divide by zero at the final sample, and a positive
    // one with an off-path control point pushed the end away from the node.
    for (float lastLength : {0.0f, 4.0f}) {
        auto& s = Build({{{0, 0, 0}, {5, 0, 0}, 10.0f}, {{10, 0, 0}, {10, 5, 0}, lastLength, 90.0f}}, false, 10.0f);
        // Tries the exact end and a distance 2 units beyond it. Both must rest on the last node
        // and take its yaw of 90 degrees.
        for (float d : {10.0f, 12.0f}) {
            const NodePoint p = s.GetPoint(d, Vector3::zero());
            ExpectNear(p.position, {10, 0, 0}, "end of the path");
            EXPECT_NEAR(Quaternion::Angle(p.rotation, Quaternion::Euler(0, 90, 0)), 0.0f, 0.05f);
        }
        engine::Mesh mesh;
        SplineMeshGenerator::GenerateMeshData(s, mesh);
        for (const Vector3& v : mesh.vertices) EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
    }
}

// With a total of 0 a looped distance cannot be wrapped, and with segments of length 0 a distance
// of 3 is never used up by moving on to the next one. Both cases must return, and with the first
// node's position.
TEST_F(SplineMeshTest, DegenerateLengthsDoNotHang) {
    auto& s = Build({{{1, 0, 0}, {1, 0, 0}, 0.0f}, {{2, 0, 0}, {2, 0, 0}, 0.0f}}, true, 0.0f);
    ExpectNear(s.GetPoint(3.0f, Vector3::zero()).position, {1, 0, 0});
    s.isLoop = false;
    s.totalDistance = 5.0f;
    ExpectNear(s.GetPoint(3.0f, Vector3::zero()).position, {1, 0, 0});
}

TEST_F(SplineMeshTest, LoopWrapsAroundAndItsEndsMeet) {
    auto& s = Build({{{0, 0, 0}, {5, 0, 0}, 10.0f}, {{10, 0, 0}, {10, 0, 5}, 10.0f}, {{10, 0, 10}, {5, 0, 5}, 14.0f}},
                    true, 34.0f);
    ExpectNear(s.GetPoint(34.0f, Vector3::zero()).position, {0, 0, 0});
    ExpectNear(s.GetPoint(34.0f + 5.0f, Vector3::zero()).position, s.GetPoint(5.0f, Vector3::zero()).position);
    // 27 is 7 units into the closing segment of 14, so halfway: a quarter of {10, 0, 10} plus half
    // of {5, 0, 5} gives {5, 0, 5}.
    ExpectNear(s.GetPoint(27.0f, Vector3::zero()).position, {5, 0, 5}, "closing segment runs back to node 0");
}

TEST_F(SplineMeshTest, SampleCountsAndTriangles) {
    // The end of the path is sampled even when the density does not divide the length: 0.3 samples
    // 0, 0.3, 0.6, 0.9 and 1, which makes 5 profiles. A density of 2 on a path of 1 leaves just
    // the start and the end.
    struct Case {
        float total;
        float density;
        int keys;
        int profiles;
    };
    const Case cases[] = {
        {1.0f, 0.25f, 2, 5}, {1.0f, 0.3f, 2, 5}, {1.0f, 0.5f, 3, 3}, {1.0f, 2.0f, 2, 2}, {1.0f, 0.25f, 1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.density << " with " << c.keys << " keys");
        auto& s = Build({{{0, 0, 0}, {0, 0, 0.5f}, 1.0f}, {{0, 0, 1}, {0, 0, 1}, 0.0f}}, false, c.total);
        s.splineDensity = c.density;
        std::vector<engine::Keyframe> keys;
        // Spreads the keys evenly from 0 to 1. A single key is placed at 0.5, since its spacing
        // would divide by zero.
        for (int k = 0; k < c.keys; ++k)
            keys.push_back({c.keys == 1 ? 0.5f : static_cast<float>(k) / static_cast<float>(c.keys - 1), 0.0f});
        s.shape.SetKeys(keys);

        const auto profile = SplineMeshGenerator::CalculateLoopSet(s);
        ASSERT_EQ(profile.positions.size(), static_cast<std::size_t>(c.keys));
        EXPECT_EQ(SplineMeshGenerator::CalculateAllLoopSet(s, profile).size(), static_cast<std::size_t>(c.profiles));

        engine::Mesh& mesh = SplineMeshGenerator::GenerateMeshData(s, filter_->mesh());
        EXPECT_EQ(&mesh, &filter_->mesh());
        EXPECT_EQ(mesh.vertexCount(), c.profiles * c.keys);
        // Each gap between two profiles and two keys is a quad of two triangles, or six indices.
        // Five profiles of two keys give 4 × 1 × 6 = 24, and a single key gives none.
        EXPECT_EQ(mesh.triangles.size(), static_cast<std::size_t>((c.profiles - 1) * (c.keys - 1) * 6));
        for (const engine::Vector2& uv : mesh.uv) EXPECT_EQ(uv.y, 0.5f);
    }
}

TEST_F(SplineMeshTest, ProfileIsCentredScaledAndFacesUp) {
    auto& s = Build({{{0, 0, 0}, {0, 0, 2}, 4.0f}, {{0, 0, 4}, {0, 0, 4}, 0.0f}}, false, 4.0f);
    s.splineWidth = 2.0f;
    s.splineHeight = 3.0f;
    s.splineDensity = 1.0f;
    s.shape.SetKeys({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
    const auto profile = SplineMeshGenerator::CalculateLoopSet(s);
    // Key times are centred before scaling, so time 0 becomes (0 - 0.5) × 2 = -1, while a key
    // value of 1 is scaled to the height of 3. The uvs keep the centred time without the width.
    ExpectNear(profile.positions[0], {-1, 0, 0});
    ExpectNear(profile.positions[1], {0, 3, 0});
    ExpectNear(profile.positions[2], {1, 0, 0});
    EXPECT_EQ(profile.uvs[0], engine::Vector2(-0.5f, 0.5f));
    EXPECT_EQ(profile.uvs[2], engine::Vector2(0.5f, 0.5f));

    s.shape.SetKeys({{0.0f, 0.0f}, {1.0f, 0.0f}});
    engine::Mesh mesh;
    SplineMeshGenerator::GenerateMeshData(s, mesh);
    // A path of 4 units at density 1 has 5 profiles, each with 2 keys.
    ASSERT_EQ(mesh.vertexCount(), 10);
    ExpectNear(mesh.boundsSize, {2, 0, 4}, "bounds");
    // Triangles wind so that the recomputed normals of a flat strip point up.
    for (const Vector3& n : mesh.normals) ExpectNear(n, {0, 1, 0}, "normal");
}

TEST_F(SplineMeshTest, LoopIsNotJoinedBackAndNoProfileLeavesTheMeshAlone) {
    auto& s = Build({{{0, 0, 0}, {5, 0, 0}, 10.0f}, {{10, 0, 0}, {10, 0, 5}, 10.0f}, {{10, 0, 10}, {5, 0, 5}, 14.0f}},
                    true, 34.0f);
    s.splineDensity = 1.0f;
    engine::Mesh mesh;
    SplineMeshGenerator::GenerateMeshData(s, mesh);
    // No keys are set in this test, so the profile comes from the component's default shape and
    // has two vertices.
    const int m = 2;
    const int profiles = mesh.vertexCount() / m;
    // Samples fall on 0 to 34 inclusive. The last profile lies on top of the first but has
    // vertices of its own.
    ASSERT_EQ(profiles, 35);
    ExpectNear(mesh.vertices[0], mesh.vertices[static_cast<std::size_t>((profiles - 1) * m)]);
    ExpectNear(mesh.vertices[1], mesh.vertices[static_cast<std::size_t>((profiles - 1) * m + 1)]);
    for (std::size_t k = 0; k < mesh.triangles.size(); k += 3) {
        // Vertices are numbered profile by profile, so a quad uses i, i + 1, i + m and i + m + 1,
        // and its indices differ by at most m + 1 = 3. A triangle joining the last profile back to
        // the first would span more than 60.
        const auto [lo, hi] = std::minmax({mesh.triangles[k], mesh.triangles[k + 1], mesh.triangles[k + 2]});
        EXPECT_LE(hi - lo, m + 1) << "each triangle joins neighbouring profiles only";
    }

    engine::Mesh untouched;
    untouched.vertices = {{1, 2, 3}};
    // With no profiles to export the call returns without clearing the mesh, so its old vertex
    // stays.
    SplineMeshGenerator::ExportLoopsetsToMesh({}, untouched);
    EXPECT_EQ(untouched.vertices.size(), 1u);
}

}  // namespace
}  // namespace game

/*
 * Runs a table of colliders through the radius rule with a fallback of 5 and compares the results.
 * Each row builds its collider on a new object, so no component or scale carries over to the next
 * row. No known shape expects 5, so falling back by mistake can't pass as a right answer.
 */
#include <gtest/gtest.h>

#include <functional>

#include "corvash/ColliderUtility.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace corvash {
namespace {

// A shape the radius rule does not know.
class WedgeCollider final : public engine::Collider {
public:
    void ComputeShape(engine::WorldShape&) const override {}
};

TEST(ColliderUtility, GivesTheRadiusOfEveryKnownShapeAndTheDefaultOtherwise) {
    struct Case {
        const char* name;
        // The returned pointer belongs to the object passed in, so the radius has to be read while
        // that object lives. Null stands for an object without a collider.
        std::function<engine::Collider*(engine::GameObject&)> make;
        float expected;
    };
    const Case cases[] = {
        {"none", [](engine::GameObject&) { return nullptr; }, 5.0f},
        {"sphere",
         [](engine::GameObject& go) {
             auto& c = go.AddComponent<engine::SphereCollider>();
             c.radius = 1.5f;
             return &c;
         },
         1.5f},
        {"box of size (4, 1, 1)",
         [](engine::GameObject& go) {
             auto& c = go.AddComponent<engine::BoxCollider>();
             c.size = {4, 1, 1};
             return &c;
         },
         2.0f},
        {"box measured along x only",
         [](engine::GameObject& go) {
             auto& c = go.AddComponent<engine::BoxCollider>();
             c.size = {1, 9, 9};
             return &c;
         },
         0.5f},
        {"capsule",
         [](engine::GameObject& go) {
             auto& c = go.AddComponent<engine::CapsuleCollider>();
             c.radius = 0.3f;
             // Half the height would be 2; the expected 0.3 shows that only the radius counts.
             c.height = 4.0f;
             return &c;
         },
         0.3f},
        {"mesh with bounds 6 wide",
         [](engine::GameObject& go) {
             auto& c = go.AddComponent<engine::MeshCollider>();
             // Half of the width 6 gives 3. The depth of 8 would give 4, and so would adding the
             // offset of 1.
             c.meshBounds = {{1, 0, 0}, {6, 2, 8}};
             return &c;
         },
         3.0f},
        {"scaled object keeps the local value",
         [](engine::GameObject& go) {
             go.transform().set_localScale({10, 10, 10});
             auto& c = go.AddComponent<engine::SphereCollider>();
             c.radius = 2.0f;
             return &c;
         },
         2.0f},
        {"unknown shape", [](engine::GameObject& go) { return &go.AddComponent<WedgeCollider>(); }, 5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject go("collider");
        EXPECT_FLOAT_EQ(ColliderUtility::GetColliderRadius(c.make(go), 5.0f), c.expected);
    }
}

}  // namespace
}  // namespace corvash

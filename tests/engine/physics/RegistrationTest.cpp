/*
 * Builds physics components from JSON text through the type registry and checks that the authored
 * values arrive, that an unknown key throws, and that a layer mask answers correctly for layers
 * outside 0 to 31.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/TypeRegistry.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Looks the type up by its registered name and fills a default-constructed T through an untyped
// pointer. The compiler can't check that the name and T agree, so each caller must pass a matching
// pair.
template <class T>
T Read(const char* type, const char* text) {
    const TypeInfo* info = TypeRegistry::Find(type);
    EXPECT_NE(info, nullptr) << type;
    T value;
    LoadContext ctx("test.json");
    TypeRegistry::ReadFields(*info, &value, Json::parse(text), ctx);
    return value;
}

TEST(PhysicsRegistration, AuthoredFieldsLoadFromContent) {
    auto box = Read<BoxCollider>("BoxCollider", R"({"center": [0, 1, 0], "size": [2, 3, 4], "isTrigger": true})");
    EXPECT_EQ(box.center, Vector3(0, 1, 0));
    EXPECT_EQ(box.size, Vector3(2, 3, 4));
    EXPECT_TRUE(box.isTrigger);

    auto sphere = Read<SphereCollider>("SphereCollider", R"({"center": [1, 0, 0], "radius": 2.5})");
    // 2.5 has an exact float form and can be compared directly; 1.8 has none, hence the tolerant
    // comparison for the capsule's height.
    EXPECT_EQ(sphere.radius, 2.5f);
    auto capsule = Read<CapsuleCollider>("CapsuleCollider", R"({"radius": 0.3, "height": 1.8, "direction": 2})");
    EXPECT_EQ(capsule.direction, 2);
    EXPECT_FLOAT_EQ(capsule.height, 1.8f);
    auto mesh = Read<MeshCollider>("MeshCollider", R"({"meshBounds": {"center": [0, 0.5, 0], "size": [6, 1, 2]}})");
    EXPECT_EQ(mesh.meshBounds.size, Vector3(6, 1, 2));

    auto body = Read<Rigidbody>("Rigidbody",
                                R"({"mass": 300, "isKinematic": true, "useGravity": false, "drag": 0.5,
                                    "angularDrag": 1, "maxAngularVelocity": 50})");
    EXPECT_EQ(body.mass, 300);
    EXPECT_TRUE(body.isKinematic);
    EXPECT_FALSE(body.useGravity);
    EXPECT_EQ(body.maxAngularVelocity, 50);

    auto hinge = Read<HingeJoint>("HingeJoint",
                                  R"({"anchor": [0, 2, 0], "axis": [0, 0, 1], "connectedAnchor": [1, 1, 1],
                                      "autoConfigureConnectedAnchor": false})");
    EXPECT_EQ(hinge.anchor, Vector3(0, 2, 0));
    EXPECT_FALSE(hinge.autoConfigureConnectedAnchor);
}

TEST(PhysicsRegistration, UnknownFieldIsAContentError) {
    // Spheres and capsules have a radius, a box doesn't, so a key that is valid elsewhere is still
    // refused here.
    EXPECT_THROW(Read<BoxCollider>("BoxCollider", R"({"radius": 1})"), ContentError);
}

TEST(PhysicsRegistration, LayerMaskHoldsLayerBits) {
    LayerMask m((1 << 3) | (1 << 31));
    EXPECT_TRUE(m.Contains(3));
    EXPECT_TRUE(m.Contains(31));
    EXPECT_FALSE(m.Contains(4));
    EXPECT_FALSE(m.Contains(32));
    // Contains has to check the range before it shifts. Hardware that keeps only the low five bits
    // of a shift count would turn -1 into 31, whose bit is set in this mask.
    EXPECT_FALSE(m.Contains(-1));
}

}  // namespace
}  // namespace engine

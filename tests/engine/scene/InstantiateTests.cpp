/*
 * Checks what Instantiate copies from a prefab and in which order it does so. SetUp writes the
 * turret JSON to temporary content, boots a scene with two root objects and then loads the prefab
 * as a template, so the file has to exist before Content::Prefab asks for it. The InAim behaviour
 * notes in Awake what it can see at that moment, and the tests read those notes afterwards to
 * prove that parenting and reference remapping came first. The last test takes the same prefab
 * through a scene file instead of a direct Instantiate call.
 */
#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Content.h"
#include "support/TempContent.h"

namespace zx::test {

// Probe component that stores a snapshot taken inside Awake. The order of steps in Instantiate
// cannot be seen from its result, so the tests compare these snapshots with the finished copy.
class InAim : public engine::Behaviour {
public:
    int speed = 0;
    engine::Ref<engine::GameObject> barrel;
    engine::Ref<InAim> tip;
    // Refers to an object that is not part of the prefab's tree, so a copy must keep the same
    // target instead of looking for a counterpart.
    engine::Ref<engine::GameObject> outside;

    int awakes = 0;
    bool barrelInsideAtAwake = false;
    engine::Transform* parentAtAwake = nullptr;

    void Awake() override {
        ++awakes;
        // The InAim on Tip has no barrel in the JSON, so the first operand stops the dereference
        // there and the flag stays false.
        barrelInsideAtAwake = barrel && barrel->transform().IsChildOf(transform());
        parentAtAwake = transform().parent();
    }
};
ZX_REGISTER(InAim, ZX_BASES(engine::Behaviour), speed, barrel, tip, outside);

}  // namespace zx::test

namespace {

using namespace engine;
using zx::test::InAim;

// The $ref paths start at the prefab's own root name. The tip reference also names a component,
// because that field holds an InAim and not a GameObject.
constexpr const char* kTurret = R"({
  "name": "Turret",
  "components": [{"type": "InAim", "speed": 3, "barrel": {"$ref": "Turret/Barrel"},
                  "tip": {"$ref": "Turret/Barrel/Tip", "component": "InAim"}}],
  "children": [
    {"name": "Barrel", "transform": {"position": [0, 1, 0]},
     "children": [{"name": "Tip", "components": [{"type": "InAim", "speed": 9}]}]}
  ]
})";

class Instantiation : public zx::test::EngineFixture {
protected:
    zx::test::TempContent content;
    GameObject* world = nullptr;
    GameObject* holder = nullptr;
    GameObject* tpl = nullptr;

    void SetUp() override {
        content.Write("prefabs/turret.json", kTurret);
        Boot([&](Scene& s) {
            world = &s.CreateGameObject("World");
            holder = &s.CreateGameObject("Holder");
            // Holder sits away from the origin so that local and world positions of its children
            // differ. At the origin the parenting test could not tell them apart.
            holder->transform().set_localPosition({5, 0, 0});
        });
        tpl = &Content::Prefab("turret");
        tpl->GetComponent<InAim>()->outside = world;
    }
};

TEST_F(Instantiation, CopiesTheTreeAndRemapsReferencesInsideIt) {
    GameObject& copy = Instantiate(*tpl);
    auto* aim = copy.GetComponent<InAim>();
    auto* tplAim = tpl->GetComponent<InAim>();
    ASSERT_NE(aim, nullptr);
    Transform* barrel = copy.transform().Find("Barrel");
    Transform* tip = copy.transform().Find("Barrel/Tip");
    ASSERT_NE(barrel, nullptr);
    ASSERT_NE(tip, nullptr);

    EXPECT_EQ(aim->speed, 3);
    EXPECT_EQ(aim->barrel.get(), &barrel->gameObject());
    EXPECT_EQ(aim->tip.get(), tip->GetComponent<InAim>());
    EXPECT_EQ(aim->tip->speed, 9);
    EXPECT_EQ(aim->outside.get(), world) << "a reference out of the tree is shared";
    EXPECT_EQ(barrel->localPosition(), Vector3(0, 1, 0));

    EXPECT_NE(copy.GetInstanceID(), tpl->GetInstanceID());
    EXPECT_NE(aim->GetInstanceID(), tplAim->GetInstanceID());
    EXPECT_NE(barrel->gameObject().GetInstanceID(), tpl->transform().Find("Barrel")->gameObject().GetInstanceID());
    EXPECT_EQ(tplAim->barrel.get(), &tpl->transform().Find("Barrel")->gameObject()) << "the template is untouched";

    EXPECT_EQ(copy.scene(), &activeScene());
    EXPECT_EQ(copy.transform().parent(), nullptr);
    EXPECT_EQ(aim->awakes, 1);
    EXPECT_EQ(aim->tip->awakes, 1);
    EXPECT_TRUE(aim->barrelInsideAtAwake) << "references are remapped before Awake";
    EXPECT_EQ(tplAim->awakes, 0) << "templates never wake";
}

TEST_F(Instantiation, UnderAParentTheParentIsSetBeforeAwake) {
    GameObject& local = Instantiate(*tpl, &holder->transform());
    EXPECT_EQ(local.transform().parent(), &holder->transform());
    EXPECT_EQ(local.GetComponent<InAim>()->parentAtAwake, &holder->transform());
    // The copy keeps its local position of zero under the parent, so it lands at the holder's 5 on
    // x.
    EXPECT_EQ(local.transform().position(), Vector3(5, 0, 0));

    // With true as the last argument the template's world position is kept, so the copy stays at
    // the origin although its parent is at 5.
    GameObject& world_ = Instantiate(*tpl, &holder->transform(), true);
    EXPECT_EQ(world_.GetComponent<InAim>()->parentAtAwake, &holder->transform());
    EXPECT_EQ(world_.transform().position(), Vector3(0, 0, 0));

    // The given position is in world space. Under a parent at x = 5, world x = 1 becomes local x =
    // 1 - 5 = -4, while y and z carry over.
    GameObject& placed = Instantiate(*tpl, Vector3(1, 2, 3), Quaternion::identity(), &holder->transform());
    EXPECT_EQ(placed.GetComponent<InAim>()->parentAtAwake, &holder->transform());
    EXPECT_EQ(placed.transform().position(), Vector3(1, 2, 3));
    EXPECT_EQ(placed.transform().localPosition(), Vector3(-4, 2, 3));
}

TEST_F(Instantiation, AnInactiveCopyWakesWhenActivated) {
    // The copy takes over the inactive flag, which holds back Awake for the root and for the
    // nested Tip until SetActive(true) runs it once on both.
    tpl->SetActive(false);
    GameObject& copy = Instantiate(*tpl);
    auto* aim = copy.GetComponent<InAim>();
    EXPECT_FALSE(copy.activeSelf());
    EXPECT_EQ(aim->awakes, 0);
    copy.SetActive(true);
    EXPECT_EQ(aim->awakes, 1);
    EXPECT_EQ(aim->tip->awakes, 1);
}

TEST_F(Instantiation, PrefabInstancesInASceneFileAreRemappedWithinThemselves) {
    // Both instances come from the same reference path and their roots are renamed, so each aim
    // must still find the Barrel below its own root and not that of its sibling.
    content.Write("scenes/Level.json", R"({"objects": [
        {"prefab": "turret", "name": "Left"},
        {"prefab": "turret", "name": "Right", "transform": {"position": [4, 0, 0]}}]})");
    Scene level("Level", -1, false);
    Content::BuildScene(level, "Level");
    ASSERT_EQ(level.rootCount(), 2);
    for (const auto& root : level.roots()) {
        auto* aim = root->GetComponent<InAim>();
        ASSERT_NE(aim, nullptr) << root->name();
        EXPECT_EQ(aim->barrel.get(), &root->transform().Find("Barrel")->gameObject()) << root->name();
        EXPECT_EQ(aim->awakes, 0) << "an unloaded scene does not wake";
    }
    EXPECT_EQ(level.roots()[1]->transform().localPosition(), Vector3(4, 0, 0));
}

}  // namespace

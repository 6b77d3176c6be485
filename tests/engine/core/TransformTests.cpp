/*
 * Checks how a tree of transforms turns local poses into world poses and how it behaves when nodes
 * are moved, reordered, searched or deactivated. The fixture builds the same small scene before
 * each test, so a test may rearrange it freely. Expected values are worked out by hand from that
 * scene, which means that a changed number in the set-up changes the numbers in several tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace {

using namespace engine;

void ExpectNear(const Vector3& got, const Vector3& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

// A quaternion and its negative describe the same rotation, hence the absolute value. The dot
// product is the cosine of half the angle between the two, so 0.99999 allows about half a degree.
void ExpectSameRotation(const Quaternion& got, const Quaternion& want, const char* what) {
    EXPECT_GT(std::abs(Quaternion::Dot(got, want)), 0.99999f) << what;
}

std::vector<std::string> Names(const Transform& t) {
    std::vector<std::string> out;
    for (const auto& c : t.children()) out.push_back(c->name());
    return out;
}

// P at (10,0,0) turned 90 degrees about y and scaled 2; C one unit forward of it, turned another
// 90 degrees; G one unit right of C at half scale.
class TransformTree : public zx::test::EngineFixture {
protected:
    // Borrowed pointers into the scene, filled in by the Boot callback; the tests must not delete
    // them.
    Transform* p = nullptr;
    Transform* c = nullptr;
    Transform* g = nullptr;
    Transform* q = nullptr;

    void SetUp() override {
        Boot([&](Scene& s) {
            p = &s.CreateGameObject("P").transform();
            p->set_localPosition({10, 0, 0});
            p->set_localRotation(Quaternion::Euler(0, 90, 0));
            p->set_localScale({2, 2, 2});
            // A and B are created before C, which puts C at sibling index 2.
            s.CreateGameObject("A", p);
            s.CreateGameObject("B", p);
            c = &s.CreateGameObject("C", p).transform();
            c->set_localPosition({0, 0, 1});
            c->set_localRotation(Quaternion::Euler(0, 90, 0));
            g = &s.CreateGameObject("G", c).transform();
            g->set_localPosition({1, 0, 0});
            g->set_localScale({0.5f, 0.5f, 0.5f});
            q = &s.CreateGameObject("Q").transform();
            q->set_localPosition({0, 5, 0});
            q->set_localRotation(Quaternion::Euler(0, -90, 0));
        });
    }
};

TEST_F(TransformTree, WorldPoseComposesThroughParents) {
    // C's offset (0,0,1) is doubled by P's scale to (0,0,2), turned 90 degrees about y to (2,0,0),
    // and added to (10,0,0).
    ExpectNear(c->position(), {12, 0, 0}, "C position");
    ExpectSameRotation(c->rotation(), Quaternion::Euler(0, 180, 0), "C rotation");
    ExpectNear(c->forward(), {0, 0, -1}, "C forward");
    ExpectNear(c->lossyScale(), {2, 2, 2}, "C scale");
    // C has world scale 2 and a world turn of 180 degrees, so G's offset (1,0,0) becomes (-2,0,0),
    // and 12 - 2 = 10. That is also where P stands.
    ExpectNear(g->position(), {10, 0, 0}, "G position");
    ExpectNear(g->lossyScale(), {1, 1, 1}, "G scale");
    ExpectNear(p->InverseTransformPoint(g->position()), {0, 0, 0}, "G in P's space");

    g->set_position({0, 3, 0});
    ExpectNear(g->position(), {0, 3, 0}, "G moved");
    ExpectNear(c->TransformPoint(g->localPosition()), {0, 3, 0}, "G's local agrees");
    g->set_rotation(Quaternion::Euler(0, 45, 0));
    ExpectSameRotation(g->rotation(), Quaternion::Euler(0, 45, 0), "G turned");
    // The world turn is stored relative to C, which is turned 180 degrees: 45 - 180 = -135.
    ExpectSameRotation(g->localRotation(), Quaternion::Euler(0, -135, 0), "G local turn");
}

TEST_F(TransformTree, SetParentKeepsTheWorldPoseOrTheLocalOne) {
    c->SetParent(q, true);
    EXPECT_EQ(c->parent(), q);
    ExpectNear(c->position(), {12, 0, 0}, "kept position");
    ExpectSameRotation(c->rotation(), Quaternion::Euler(0, 180, 0), "kept rotation");
    ExpectNear(c->lossyScale(), {2, 2, 2}, "kept scale");
    // G's local pose is untouched; it stays in place because C's world pose was kept.
    ExpectNear(g->position(), {10, 0, 0}, "the child moves along");
    // Q is turned -90 degrees about y at (0,5,0): (12,0,0) is (0,-5,-12) in its space.
    Vector3 underQ = c->localPosition();
    ExpectNear(underQ, {0, -5, -12}, "local under Q");

    // With false the local numbers stay and the world pose may jump. A null parent makes C a root,
    // appended behind the existing ones.
    c->SetParent(nullptr, false);
    EXPECT_EQ(c->parent(), nullptr);
    EXPECT_EQ(activeScene().roots().back().get(), &c->gameObject());
    ExpectNear(c->localPosition(), underQ, "local kept");
    ExpectNear(c->position(), underQ, "a root's world is its local");

    c->SetParent(p, false);
    ExpectNear(c->localPosition(), underQ, "local kept again");
    // P doubles (0,-5,-12) to (0,-10,-24), turns it to (-24,-10,0) and adds its own position,
    // giving (-14,-10,0).
    ExpectNear(c->position(), p->TransformPoint(underQ), "world follows the new parent");
}

TEST_F(TransformTree, SiblingIndexOrdersChildrenAndRoots) {
    EXPECT_EQ(Names(*p), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(c->GetSiblingIndex(), 2);
    // Moving a child shifts the others without changing their relative order.
    c->SetSiblingIndex(0);
    EXPECT_EQ(Names(*p), (std::vector<std::string>{"C", "A", "B"}));
    EXPECT_EQ(&p->GetChild(0), c);
    c->SetAsLastSibling();
    EXPECT_EQ(Names(*p), (std::vector<std::string>{"A", "B", "C"}));
    p->GetChild(1).SetAsFirstSibling();
    EXPECT_EQ(Names(*p), (std::vector<std::string>{"B", "A", "C"}));

    // Roots are ordered by the same calls as children: P was created first, so Q starts at 1.
    EXPECT_EQ(q->GetSiblingIndex(), 1);
    q->SetAsFirstSibling();
    EXPECT_EQ(activeScene().roots()[0]->name(), "Q");
    EXPECT_EQ(p->GetSiblingIndex(), 1);
}

TEST_F(TransformTree, FindFollowsAPathOfNames) {
    EXPECT_EQ(p->Find("C/G"), g);
    EXPECT_EQ(p->Find("C"), c);
    EXPECT_EQ(p->Find("G"), nullptr) << "only direct children at each level";
    EXPECT_EQ(p->Find("C/Nope"), nullptr);
    EXPECT_EQ(p->Find("A/G"), nullptr);
    EXPECT_TRUE(g->IsChildOf(*p));
    EXPECT_FALSE(p->IsChildOf(*g));
    EXPECT_EQ(&g->root(), p);
}

TEST_F(TransformTree, ReparentingUnderOwnDescendantIsRefused) {
    // G sits below P, so this would close a loop. The call leaves the tree as it was and does not
    // throw.
    p->SetParent(g, true);
    EXPECT_EQ(p->parent(), nullptr);
    EXPECT_EQ(g->parent(), c);
    // A transform counts as its own descendant here, so C keeps P as its parent.
    c->SetParent(c, true);
    EXPECT_EQ(c->parent(), p);
    ExpectNear(c->position(), {12, 0, 0}, "unchanged");
}

TEST_F(TransformTree, MovingUnderAnInactiveParentDeactivates) {
    q->gameObject().SetActive(false);
    c->SetParent(q, true);
    // Only the effective state follows the new parent. C's own flag stays set, which is why moving
    // it back under P is enough to reactivate C and G.
    EXPECT_TRUE(c->gameObject().activeSelf());
    EXPECT_FALSE(c->gameObject().activeInHierarchy());
    EXPECT_FALSE(g->gameObject().activeInHierarchy());
    c->SetParent(p, true);
    EXPECT_TRUE(g->gameObject().activeInHierarchy());
}

}  // namespace

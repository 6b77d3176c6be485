/*
 * Checks two things on small scenes: that the collider proxies hand physics callbacks on to their
 * subscribers, and that the entity lookups find the right holder from a hit object. The first
 * fixture boots an empty scene and offers object creation and fixed steps; the second derives from
 * it and adds holders and proxies with a chosen target. Proxy tests move an object, step the
 * physics and compare a log of events. Lookup tests run a table in which each case builds its own
 * object tree, queries it once and has the scene emptied afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "game/common/ColliderCollisionProxy.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/common/EntityComponentProxy.h"
#include "game/common/EntityComponentProxyUtility.h"
#include "game/framework/EntityComponent.h"
#include "game/registry/ComponentRegistry.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

using Lookup = EntityComponentProxyUtility;

// Holds the scene that the helpers work on. Make and Physics are public because the table's
// lambdas are not members of the fixture and reach it only through a reference.
class ColliderProxyTest : public zx::test::EngineFixture {
protected:
    // The component definitions are set up before Boot, so they are in place by the time the tests
    // add components to the scene.
    void SetUp() override {
        ECSDefinition::InitVariables();
        registry::InitECSDefinition();
        scene = &Boot([](engine::Scene&) {});
    }

public:
    // Without a parent the object becomes a scene root. The position goes through set_position and
    // not set_localPosition, so it is a world position even for a child.
    engine::GameObject& Make(const std::string& name, engine::GameObject* parent = nullptr,
                             engine::Vector3 position = {}) {
        engine::GameObject& go = scene->CreateGameObject(name, parent ? &parent->transform() : nullptr);
        go.transform().set_position(position);
        return go;
    }
    // One fixed step per frame.
    void Physics(int steps = 1) { Step(steps, 0.02f); }

    // Set by SetUp and not owned here; null until Boot has returned, so Make may not be called
    // earlier.
    engine::Scene* scene = nullptr;
};

// The proxy is never told which collider to use: it finds the one on its own object. The log then
// shows both events in order, each naming the visitor and not the area.
TEST_F(ColliderProxyTest, TheTriggerProxyForwardsEnterAndExitOfOtherColliders) {
    engine::GameObject& area = Make("area");
    auto& trigger = area.AddComponent<engine::BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = {2, 2, 2};
    auto& proxy = area.AddComponent<ColliderTriggerProxy>();
    engine::GameObject& visitor = Make("visitor", nullptr, {10, 0, 0});
    auto& body = visitor.AddComponent<engine::SphereCollider>();

    EXPECT_EQ(proxy.Collider(), &trigger);
    std::vector<std::string> log;
    proxy.OnTriggerEnterEvent += [&log](engine::Collider& c) { log.push_back("enter:" + c.gameObject().name()); };
    proxy.OnTriggerExitEvent += [&log](engine::Collider& c) { log.push_back("exit:" + c.gameObject().name()); };

    // The box reaches 1 unit from the origin and the visitor waits at x = 10, so a step without
    // overlap must stay silent.
    Physics();
    EXPECT_TRUE(log.empty());
    visitor.transform().set_position({0, 0, 0});
    // Two steps inside the trigger, yet the log below holds a single enter: the event marks the
    // change and does not repeat while the overlap lasts.
    Physics(2);
    visitor.transform().set_position({10, 0, 0});
    Physics();
    EXPECT_EQ(log, (std::vector<std::string>{"enter:visitor", "exit:visitor"}));
    EXPECT_EQ(&body.gameObject(), &visitor);
}

// Covers an owner that subscribes again on each set-up of the same proxy. Three rounds without
// clearing would leave three handlers and count 3 for one visit; clearing first keeps the count at
// 1.
TEST_F(ColliderProxyTest, ClearEventsLeavesOnlyTheHandlersOfTheLatestSetUp) {
    engine::GameObject& area = Make("area");
    auto& trigger = area.AddComponent<engine::SphereCollider>();
    trigger.isTrigger = true;
    auto& proxy = area.AddComponent<ColliderTriggerProxy>();
    int enters = 0;
    int exits = 0;
    for (int setUp = 0; setUp < 3; ++setUp) {
        // Has to come before the two subscriptions, since it drops enter and exit handlers alike.
        proxy.ClearEvents();
        proxy.OnTriggerEnterEvent += [&enters](engine::Collider&) { ++enters; };
        proxy.OnTriggerExitEvent += [&exits](engine::Collider&) { ++exits; };
    }
    engine::GameObject& visitor = Make("visitor", nullptr, {0, 0, 0});
    visitor.AddComponent<engine::SphereCollider>();
    Physics();
    visitor.transform().set_position({10, 0, 0});
    Physics();
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);

    // With the handlers gone, the visitor's return still raises a physics callback, and the proxy
    // must cope with having nobody to call. The count stays at the 1 from before.
    proxy.ClearEvents();
    visitor.transform().set_position({0, 0, 0});
    Physics();
    EXPECT_EQ(enters, 1) << "no subscribers: the callback is dropped";
}

// The counterpart for solid colliders. Here the event carries a Collision, whose gameObject is the
// other party as seen from the floor, hence "ball" in the log.
TEST_F(ColliderProxyTest, TheCollisionProxyForwardsSolidContacts) {
    engine::GameObject& floor = Make("floor");
    auto& solid = floor.AddComponent<engine::BoxCollider>();
    solid.size = {20, 1, 20};
    auto& proxy = floor.AddComponent<ColliderCollisionProxy>();
    EXPECT_EQ(proxy.Collider(), &solid);
    std::vector<std::string> log;
    proxy.OnCollisionEnterEvent += [&log](const engine::Collision& c) {
        log.push_back("enter:" + c.gameObject->name());
    };
    proxy.OnCollisionExitEvent += [&log](const engine::Collision& c) {
        log.push_back("exit:" + c.gameObject->name());
    };

    // The floor is 1 thick and centred on the origin, so its top lies at y = 0.5. A ball centred
    // at 0.9 touches it as long as its radius exceeds 0.4.
    engine::GameObject& ball = Make("ball", nullptr, {0, 0.9f, 0});
    ball.AddComponent<engine::SphereCollider>();
    // Without gravity the ball does not fall back after the move to y = 10, so the two set
    // positions decide when contact begins and ends.
    ball.AddComponent<engine::Rigidbody>().useGravity = false;
    Physics();
    ball.transform().set_position({0, 10, 0});
    Physics();
    EXPECT_EQ(log, (std::vector<std::string>{"enter:ball", "exit:ball"}));
}

// A missing collider is reported as null and adding the proxy does not fail, so callers have to
// check Collider() before they use it.
TEST_F(ColliderProxyTest, AProxyWithoutAColliderHasAnEmptyCollider) {
    engine::GameObject& bare = Make("bare");
    EXPECT_EQ(bare.AddComponent<ColliderTriggerProxy>().Collider(), nullptr);
    EXPECT_EQ(bare.AddComponent<ColliderCollisionProxy>().Collider(), nullptr);
}

// The object tree of one lookup case, built fresh for it.
struct Tree {
    engine::GameObject* query = nullptr;     // where the lookup starts
    EntityComponent* expected = nullptr;     // null: nothing may be found
};

// The case builders of the lookup table use these helpers from outside the fixture.
class EntityLookupTest : public ColliderProxyTest {
public:
    // With converted false the component sits on the object but ToEntity was never called. The
    // lookups treat such a holder as no result, which several cases rely on.
    EntityComponent& Holder(engine::GameObject& go, bool converted = true) {
        auto& holder = go.AddComponent<EntityComponent>();
        if (converted) holder.ToEntity();
        return holder;
    }
    // The target may be null, which gives a proxy that points nowhere. The proxy only refers to
    // the holder, which can live on an unrelated object.
    EntityComponentProxy& Proxy(engine::GameObject& go, EntityComponent* target) {
        auto& proxy = go.AddComponent<EntityComponentProxy>();
        proxy.entityComponent = target;
        return proxy;
    }
};

using Query = bool (*)(const engine::GameObject&, EntityComponent*&);

// One row of the table. The Query type also picks the overload: the lookups exist for game objects
// and for components, and taking the address of an overloaded function needs a target type to
// choose one.
struct LookupCase {
    const char* name;
    Query query;
    std::function<Tree(EntityLookupTest&)> build;
};

// Fixes the search order. The plain lookup tries the object's own holder, then its proxy; the
// parent variant goes on to the direct parent; the family variant goes on from there to the direct
// children. Each step up or down is one level deep.
TEST_F(EntityLookupTest, ResolvesThroughTheObjectItsProxyItsParentAndItsChildren) {
    const LookupCase cases[] = {
        {"own holder", &Lookup::TryGetEntityComponent,
         [](EntityLookupTest& t) {
             auto& go = t.Make("hit");
             return Tree{&go, &t.Holder(go)};
         }},
        {"own holder wins over the proxy", &Lookup::TryGetEntityComponent,
         [](EntityLookupTest& t) {
             auto& go = t.Make("hit");
             auto& other = t.Holder(t.Make("other"));
             // The proxy is added before the holder, so the own holder wins by rule and not
             // because it was added first.
             t.Proxy(go, &other);
             return Tree{&go, &t.Holder(go)};
         }},
        {"an unconverted own holder hides the proxy", &Lookup::TryGetEntityComponent,
         [](EntityLookupTest& t) {
             auto& go = t.Make("hit");
             // The own holder ends the search on this object even though it yields no entity. The
             // proxy's target is converted and would resolve, but it is not consulted.
             t.Holder(go, false);
             t.Proxy(go, &t.Holder(t.Make("other")));
             return Tree{&go, nullptr};
         }},
        {"proxy target", &Lookup::TryGetEntityComponent,
         [](EntityLookupTest& t) {
             auto& go = t.Make("hit");
             auto& target = t.Holder(t.Make("body"));
             t.Proxy(go, &target);
             return Tree{&go, &target};
         }},
        {"empty proxy", &Lookup::TryGetEntityComponent,
         [](EntityLookupTest& t) {
             auto& go = t.Make("hit");
             t.Proxy(go, nullptr);
             return Tree{&go, nullptr};
         }},
        {"proxy to an unconverted holder", &Lookup::TryGetEntityComponent,
         [](EntityLookupTest& t) {
             auto& go = t.Make("hit");
             // Being reached through a proxy does not excuse a holder from conversion: the target
             // exists, yet the lookup fails.
             t.Proxy(go, &t.Holder(t.Make("body"), false));
             return Tree{&go, nullptr};
         }},
        {"the plain lookup ignores the parent", &Lookup::TryGetEntityComponent,
         [](EntityLookupTest& t) {
             auto& parent = t.Make("parent");
             t.Holder(parent);
             return Tree{&t.Make("hit", &parent), nullptr};
         }},
        {"parent holder", &Lookup::TryGetEntityComponentInParentToo,
         [](EntityLookupTest& t) {
             auto& parent = t.Make("parent");
             return Tree{&t.Make("hit", &parent), &t.Holder(parent)};
         }},
        {"parent's proxy", &Lookup::TryGetEntityComponentInParentToo,
         [](EntityLookupTest& t) {
             auto& parent = t.Make("parent");
             auto& target = t.Holder(t.Make("body"));
             // The parent is examined with the same rules as the object itself, so its proxy
             // counts as well as its holder.
             t.Proxy(parent, &target);
             return Tree{&t.Make("hit", &parent), &target};
         }},
        {"the object before its parent", &Lookup::TryGetEntityComponentInParentToo,
         [](EntityLookupTest& t) {
             auto& parent = t.Make("parent");
             t.Holder(parent);
             auto& go = t.Make("hit", &parent);
             // Both levels hold a converted entity; the nearer one is expected.
             return Tree{&go, &t.Holder(go)};
         }},
        {"grandparent is out of reach", &Lookup::TryGetEntityComponentInParentToo,
         [](EntityLookupTest& t) {
             auto& grandparent = t.Make("grandparent");
             t.Holder(grandparent);
             // The chain is hit, parent, grandparent. The middle object has neither holder nor
             // proxy, and the search does not climb past it.
             return Tree{&t.Make("hit", &t.Make("parent", &grandparent)), nullptr};
         }},
        {"parent-too ignores children", &Lookup::TryGetEntityComponentInParentToo,
         [](EntityLookupTest& t) {
             auto& go = t.Make("hit");
             t.Holder(t.Make("child", &go));
             return Tree{&go, nullptr};
         }},
        {"first child that resolves", &Lookup::TryGetEntityComponentInFamily,
         [](EntityLookupTest& t) {
             auto& go = t.Make("hit");
             // Children are tried in the order they were created. The first has nothing and the
             // second is unconverted; neither stops the search, so the third is the answer and the
             // fourth is never reached. An unconverted holder therefore ends the search only
             // within its own object.
             t.Make("empty child", &go);
             t.Holder(t.Make("unconverted child", &go), false);
             auto& found = t.Holder(t.Make("child", &go));
             t.Holder(t.Make("later child", &go));
             return Tree{&go, &found};
         }},
        {"a child's proxy", &Lookup::TryGetEntityComponentInFamily,
         [](EntityLookupTest& t) {
             auto& go = t.Make("hit");
             auto& target = t.Holder(t.Make("body"));
             t.Proxy(t.Make("child", &go), &target);
             return Tree{&go, &target};
         }},
        {"parent before children", &Lookup::TryGetEntityComponentInFamily,
         [](EntityLookupTest& t) {
             auto& parent = t.Make("parent");
             auto& go = t.Make("hit", &parent);
             t.Holder(t.Make("child", &go));
             // The child would resolve too, so this case tells the order of the last two stages
             // apart.
             return Tree{&go, &t.Holder(parent)};
         }},
        {"grandchild is out of reach", &Lookup::TryGetEntityComponentInFamily,
         [](EntityLookupTest& t) {
             auto& go = t.Make("hit");
             t.Holder(t.Make("grandchild", &t.Make("child", &go)));
             return Tree{&go, nullptr};
         }},
        {"entity two levels up is out of reach", &Lookup::TryGetEntityComponentInFamily,
         [](EntityLookupTest& t) {
             auto& grandparent = t.Make("grandparent");
             t.Holder(grandparent);
             return Tree{&t.Make("hit", &t.Make("parent", &grandparent)), nullptr};
         }},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Tree tree = c.build(*this);
        // The result pointer starts out non-null on purpose. A lookup that returned false without
        // writing to it would leave it pointing here, and the comparison with a null expectation
        // would fail.
        EntityComponent stale;
        EntityComponent* out = &stale;
        EXPECT_EQ(c.query(*tree.query, out), tree.expected != nullptr);
        EXPECT_EQ(out, tree.expected) << "a failed lookup leaves the result empty";
        // Empties the scene before the next case, whose objects reuse names such as "hit" and
        // "parent". The roots are copied to a vector first because destroying them changes the
        // scene; children go with their root.
        std::vector<engine::GameObject*> roots;
        scene->GetRootGameObjects(roots);
        for (engine::GameObject* root : roots) engine::DestroyImmediate(*root);
    }
}

// Passing a collider or a transform must give the same answer as passing the object it sits on.
// The hitbox has no holder of its own, so it resolves only through its parent until a proxy is
// added.
TEST_F(EntityLookupTest, TheComponentOverloadsLookAtTheComponentsObject) {
    auto& body = Make("body");
    auto& holder = Holder(body);
    auto& hitbox = Make("hitbox", &body);
    auto& collider = hitbox.AddComponent<engine::SphereCollider>();
    EntityComponent* out = nullptr;
    EXPECT_FALSE(Lookup::TryGetEntityComponent(collider, out));
    EXPECT_TRUE(Lookup::TryGetEntityComponentInParentToo(collider, out));
    EXPECT_EQ(out, &holder);
    EXPECT_TRUE(Lookup::TryGetEntityComponentInFamily(body.transform(), out));
    EXPECT_EQ(out, &holder);
    // The proxy lookup considers nothing but a proxy on the object itself. The holder on the
    // parent, found a moment ago, does not count here.
    EXPECT_FALSE(Lookup::TryGetEntityComponentProxy(collider, out));
    Proxy(hitbox, &holder);
    EXPECT_TRUE(Lookup::TryGetEntityComponentProxy(collider, out));
    EXPECT_EQ(out, &holder);
    // The same call failed at the start of the test; the new proxy alone makes the plain lookup
    // succeed.
    EXPECT_TRUE(Lookup::TryGetEntityComponent(collider, out));
}

// Deactivating the object after conversion leaves its entity reachable, so a caller that needs an
// entity in play has to test for that itself.
TEST_F(EntityLookupTest, AHolderTakenOutOfPlayStillResolves) {
    auto& go = Make("pooled");
    auto& holder = Holder(go);
    go.SetActive(false);
    EntityComponent* out = nullptr;
    EXPECT_TRUE(Lookup::TryGetEntityComponent(go, out));
    EXPECT_EQ(out, &holder);
}

}  // namespace
}  // namespace game

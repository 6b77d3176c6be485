// The frame visits, per call, only the behaviours whose class overrides it; the order within a
// call stays scene order, then hierarchy order, through every change of the tree.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "support/EngineFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/RuntimeState.h"
#include "engine/scene/Content.h"
#include "engine/scene/Scene.h"
#include "tests/engine/runtime/Recorder.h"

namespace {

using namespace engine;
using zx::test::CallLog;
using Log = std::vector<std::string>;

// Logs "<label>.<call>"; `on` runs after each logged call.
class Probe : public Behaviour {
public:
    std::string label = "p";
    // Empty by default. It receives the probe that made the call, so one function can serve
    // several probes.
    std::function<void(Probe&, std::string_view)> on;

    // Start and OnDestroy are logged but are not per-frame calls, so overriding them leaves a
    // class's call mask at 0.
    void Start() override { Note("Start"); }
    void OnDestroy() override { Note("OnDestroy"); }

protected:
    // The line is logged before the callback runs, so whatever the callback sets off appears after
    // it in the log.
    void Note(std::string_view call) {
        CallLog().push_back(label + "." + std::string(call));
        if (on) on(*this, call);
    }
};

class StartProbe final : public Probe {};

class UpdateProbe final : public Probe {
public:
    void Update() override { Note("Update"); }
};

// Overrides two calls, so it must turn up in two visiting lists.
class FixedProbe final : public Probe {
public:
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
};

// The override is private: the class cannot be asked for it by name.
class LateProbe final : public Probe {
    void LateUpdate() override { Note("LateUpdate"); }
};

// The second overload makes a plain &OverloadedUpdate::Update ambiguous, so finding the override
// must not depend on taking that address without a signature.
class OverloadedUpdate final : public Behaviour {
public:
    void Update() override {}
    void Update(int) {}
};

// Physics callbacks have bits of their own, and Stay and Enter are told apart.
class StayProbe final : public Behaviour {
public:
    void OnTriggerStay(Collider&) override {}
    void OnCollisionEnter(const Collision&) override {}
};

// Registration provides the create and destroy functions that a test below calls through
// TypeRegistry. The two classes above are asked for their mask only by type and do without it.
ZX_REGISTER(StartProbe, ZX_BASES(Behaviour));
ZX_REGISTER(UpdateProbe, ZX_BASES(Behaviour));
ZX_REGISTER(FixedProbe, ZX_BASES(Behaviour));
ZX_REGISTER(LateProbe, ZX_BASES(Behaviour));

TEST(BehaviourCallsTest, OverridesAreFoundPerClass) {
    struct Case {
        const char* name;
        std::uint16_t found;
        std::uint16_t expected;
    };
    using C = BehaviourCalls;
    // The masks are worked out from the class alone, without an instance. A 0 means that the frame
    // need not visit the behaviour after its Start.
    const Case cases[] = {
        {"plain behaviour", Behaviour::CallsOverriddenBy<Behaviour>(), 0},
        {"start and destroy only", Behaviour::CallsOverriddenBy<StartProbe>(), 0},
        {"update", Behaviour::CallsOverriddenBy<UpdateProbe>(), C::Update},
        {"fixed and update", Behaviour::CallsOverriddenBy<FixedProbe>(), C::FixedUpdate | C::Update},
        {"private late update", Behaviour::CallsOverriddenBy<LateProbe>(), C::LateUpdate},
        {"overloaded update", Behaviour::CallsOverriddenBy<OverloadedUpdate>(), C::Update},
        {"trigger stay, collision enter", Behaviour::CallsOverriddenBy<StayProbe>(),
         C::TriggerStay | C::CollisionEnter},
        {"every frame call", Behaviour::CallsOverriddenBy<zx::test::Recorder>(),
         C::FixedUpdate | C::Update | C::LateUpdate},
    };
    for (const auto& c : cases) EXPECT_EQ(c.found, c.expected) << c.name;
}

TEST(BehaviourCallsTest, OnlyABehaviourOfUnknownClassCountsAsOverridingEverything) {
    GameObject go("g");
    // Here the template argument names the class, so the mask is exact. The registry's create and
    // the copy constructor must keep it exact too.
    EXPECT_EQ(go.AddComponent<UpdateProbe>().overriddenCalls(), BehaviourCalls::Update);
    auto* made = static_cast<LateProbe*>(TypeRegistry::Of<LateProbe>()->create());
    EXPECT_EQ(made->overriddenCalls(), BehaviourCalls::LateUpdate);
    EXPECT_EQ(LateProbe(*made).overriddenCalls(), BehaviourCalls::LateUpdate);
    // What the registry created goes back through the registry's own destroy.
    TypeRegistry::Of<LateProbe>()->destroy(made);
    // Handed over as a finished object, the behaviour comes without a known mask. Counting it as
    // overriding everything costs needless visits but misses no call.
    auto& unknown = static_cast<Behaviour&>(go.AddComponent(std::make_unique<UpdateProbe>()));
    EXPECT_EQ(unknown.overriddenCalls(), BehaviourCalls::All);
}

// Roots R1 (children C1, C2) and R2: r1 updates, c1 late-updates, c2 fixed-updates and updates,
// r2 updates, q (on R2) overrides no per-frame call. Frames of 0.02 s run one fixed step each.
class FramePhases : public zx::test::EngineFixture {
protected:
    // Plain pointers into the booted scene. They become stale when the scene is built anew or
    // their object is destroyed, and Build fills them in again.
    struct World {
        GameObject *r1, *c1, *c2, *r2;
        UpdateProbe* u1;
        LateProbe* l1;
        FixedProbe* f2;
        UpdateProbe* u2;
        StartProbe* q;
    };

    template <class T>
    static T& Add(GameObject& go, const char* label, bool enabled = true) {
        T& p = go.AddComponent<T>();
        p.label = label;
        p.set_enabled(enabled);
        return p;
    }

    // The order of creation is the sibling order, and every expected log relies on it: R1, C1, C2,
    // R2.
    void Build(Scene& s) {
        w.r1 = &s.CreateGameObject("R1");
        w.c1 = &s.CreateGameObject("C1", &w.r1->transform());
        w.c2 = &s.CreateGameObject("C2", &w.r1->transform());
        w.r2 = &s.CreateGameObject("R2");
        w.u1 = &Add<UpdateProbe>(*w.r1, "r1");
        w.l1 = &Add<LateProbe>(*w.c1, "c1", c1StartsEnabled);
        w.f2 = &Add<FixedProbe>(*w.c2, "c2");
        w.u2 = &Add<UpdateProbe>(*w.r2, "r2");
        w.q = &Add<StartProbe>(*w.r2, "q");
    }

    // Tests also call this themselves to get an untouched world. It replaces each pointer in w, so
    // none may be kept from before the call.
    void SetUp() override {
        CallLog().clear();
        Boot([this](Scene& s) { Build(s); });
    }

    // Clearing first limits the result to this one frame and drops whatever was logged between
    // frames.
    Log Frame() {
        CallLog().clear();
        runtime().Frame(0.02f);
        return CallLog();
    }

    World w{};
    // Read while the scene is being built. The first SetUp has already run when a test body
    // begins, so a change takes effect only after another SetUp.
    bool c1StartsEnabled = true;
};

TEST_F(FramePhases, OrderWithinEachCallFollowsTheTreeThroughItsChanges) {
    // The change is made between two frames, and expected is the complete log of the frame after
    // it.
    struct Case {
        const char* name;
        std::function<void(World&)> change;
        Log expected;
    };
    const Log steady{"c2.FixedUpdate", "r1.Update", "c2.Update", "r2.Update", "c1.LateUpdate"};
    // Under C1, R2 comes before C2 in the depth-first order, so r2 updates ahead of c2. The two
    // delayed destructions differ: an object keeps its calls until the frame ends, so
    // c1.LateUpdate still appears, while a destroyed behaviour gets no more frame calls and logs
    // just its OnDestroy. With immediate destruction that line falls before the frame and is
    // cleared away.
    const Case cases[] = {
        {"steady", [](World&) {}, steady},
        {"disabled", [](World& w) { w.u1->set_enabled(false); },
         {"c2.FixedUpdate", "c2.Update", "r2.Update", "c1.LateUpdate"}},
        {"deactivated then active again",
         [](World& w) {
             // Leaving and rejoining must put the behaviours back in their old places, not at the
             // end, and must not start them again.
             w.r1->SetActive(false);
             w.r1->SetActive(true);
         },
         steady},
        {"parent deactivated", [](World& w) { w.r1->SetActive(false); }, {"r2.Update"}},
        {"reparented under C1", [](World& w) { w.r2->transform().SetParent(&w.c1->transform()); },
         {"c2.FixedUpdate", "r1.Update", "r2.Update", "c2.Update", "c1.LateUpdate"}},
        {"moved to the first root", [](World& w) { w.r2->transform().SetAsFirstSibling(); },
         {"c2.FixedUpdate", "r2.Update", "r1.Update", "c2.Update", "c1.LateUpdate"}},
        {"destroyed at once", [](World& w) { DestroyImmediate(*w.c2); },
         {"r1.Update", "r2.Update", "c1.LateUpdate"}},
        {"object destroyed at the end of the frame", [](World& w) { Destroy(*w.c1); },
         {"c2.FixedUpdate", "r1.Update", "c2.Update", "r2.Update", "c1.LateUpdate", "c1.OnDestroy"}},
        {"behaviour destroyed at the end of the frame", [](World& w) { Destroy(*w.f2); },
         {"r1.Update", "r2.Update", "c1.LateUpdate", "c2.OnDestroy"}},
        {"instantiated", [](World& w) {
             // The copy becomes the last root, so its behaviours follow r2 within each call. It is
             // new, so its three Starts come before the fixed step.
             GameObject& copy = Instantiate(*w.r1);
             std::vector<Probe*> probes;
             copy.GetComponentsInChildren(probes);
             // The copies carry the labels of their originals; the added mark tells the two apart
             // in the log.
             for (Probe* p : probes) p->label += "'";
             CallLog().clear();
         },
         {"r1'.Start", "c1'.Start", "c2'.Start", "c2.FixedUpdate", "c2'.FixedUpdate", "r1.Update", "c2.Update",
          "r2.Update", "r1'.Update", "c2'.Update", "c1.LateUpdate", "c1'.LateUpdate"}},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh world, and one uncompared frame takes the first Starts out of the
        // way.
        SetUp();
        Frame();
        c.change(w);
        EXPECT_EQ(Frame(), c.expected) << c.name;
    }
}

// A behaviour that an earlier one's Update enables starts at its own place in the frame order and
// gets its LateUpdate in the same frame; one enabled behind the caller waits for the next frame.
TEST_F(FramePhases, BehaviourEnabledDuringTheFrameStartsAtItsPlaceWhenItIsAhead) {
    c1StartsEnabled = false;
    SetUp();
    EXPECT_EQ(Frame(), (Log{"r1.Start", "c2.Start", "r2.Start", "q.Start", "c2.FixedUpdate", "r1.Update",
                            "c2.Update", "r2.Update"}));
    // r1 comes before c1 in the tree, so the walk has not reached c1 yet. It starts between
    // r1.Update and c2.Update, although it has no Update of its own.
    w.u1->on = [this](Probe&, std::string_view call) {
        if (call == "Update") w.l1->set_enabled(true);
    };
    EXPECT_EQ(Frame(), (Log{"c2.FixedUpdate", "r1.Update", "c1.Start", "c2.Update", "r2.Update", "c1.LateUpdate"}));

    // The flag is still false, so c1 begins disabled again, and the callback set above went with
    // the old world.
    SetUp();
    Frame();
    // r2 comes after c1, whose place in this frame has already passed. Without a Start, c1 gets no
    // LateUpdate either, so the log below does not mention it.
    w.u2->on = [this](Probe&, std::string_view call) {
        if (call == "Update") w.l1->set_enabled(true);
    };
    EXPECT_EQ(Frame(), (Log{"c2.FixedUpdate", "r1.Update", "c2.Update", "r2.Update"}));
    w.u2->on = nullptr;
    // The waiting c1 now starts ahead of the fixed step, as any behaviour enabled before the frame
    // does.
    EXPECT_EQ(Frame(), (Log{"c1.Start", "c2.FixedUpdate", "r1.Update", "c2.Update", "r2.Update", "c1.LateUpdate"}));
}

TEST_F(FramePhases, BehaviourOverridingNoFrameCallIsOnlyVisitedToStart) {
    Frame();
    const auto& s = runtime().state();
    // The lists hold indices into the behaviours array, in visiting order. Turning them into
    // pointers lets the checks name behaviours, whatever positions they occupy.
    auto at = [&](const std::vector<std::uint32_t>& list) {
        std::vector<const Behaviour*> out;
        for (auto i : list) out.push_back(s.behaviours[i].get());
        return out;
    };
    using List = std::vector<const Behaviour*>;
    // q is counted here although it appears in none of the three lists below.
    EXPECT_EQ(s.behaviours.size(), 5u);
    EXPECT_EQ(at(s.fixedUpdaters), (List{w.f2}));
    EXPECT_EQ(at(s.updaters), (List{w.u1, w.f2, w.u2}));
    EXPECT_EQ(at(s.lateUpdaters), (List{w.l1}));
    EXPECT_TRUE(w.q->started());
    EXPECT_FALSE(Hierarchy::startWaiting());

    // A new behaviour waits for its Start; an old one enabled again does not.
    w.q->set_enabled(false);
    w.q->set_enabled(true);
    // q has already had its Start, so switching it off and on puts nothing in the queue.
    EXPECT_FALSE(Hierarchy::startWaiting());
    Add<StartProbe>(*w.r2, "n");
    EXPECT_TRUE(Hierarchy::startWaiting());
    // n starts before the fixed step and then drops out of the frame, as it overrides no per-frame
    // call. Its Start also empties the queue, which the last check confirms.
    EXPECT_EQ(Frame(), (Log{"n.Start", "c2.FixedUpdate", "r1.Update", "c2.Update", "r2.Update", "c1.LateUpdate"}));
    EXPECT_FALSE(Hierarchy::startWaiting());
}

}  // namespace

/*
 * Exercises the small helpers around the engine: restarting, delaying and repeating routines,
 * searching and clearing object hierarchies, splitting layer masks, converting mixer levels,
 * listing subclasses and filtering targets. Tests that need objects build them in the boot
 * callback, keep raw pointers to them and advance frames with Step. The others run without a scene
 * and pass plain values or small fakes to the helpers. Types that the engine must know are
 * registered here at namespace scope, before any test runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "corvash/AudioUtility.h"
#include "corvash/ComponentUtility.h"
#include "corvash/CoroutineUtility.h"
#include "corvash/LayerMaskUtility.h"
#include "corvash/TargetTypeUtility.h"
#include "corvash/TypeExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

namespace corvash {
namespace {

using engine::GameObject;
using engine::Routine;
using engine::RoutineHandle;

struct Host : engine::Behaviour {};
// The id tells which object's component a search returned.
struct Marker : engine::Behaviour {
    explicit Marker(int id = 0) : id(id) {}
    int id;
};
// Lists id as a field of the type; the instantiate test expects to find its value again on the
// copy.
ZX_REGISTER(Marker, ZX_BASES(engine::Behaviour), id);

// Counts once when started and once per frame after that. It never ends by itself, so a counter
// that stands still proves the routine was stopped. The counter must live as long as the routine
// runs.
Routine Count(int* counter) {
    for (;;) {
        ++*counter;
        co_await engine::NextFrame{};
    }
}

// Finishes within its first step, which gives the tests a handle to a routine that has already
// ended.
Routine Once(int* counter) {
    ++*counter;
    co_return;
}

class CoroutineUtilityTest : public zx::test::EngineFixture {
protected:
    void SetUp() override {
        Boot([this](engine::Scene& s) { host_ = &s.CreateGameObject("Host").AddComponent<Host>(); });
    }
    Host* host_ = nullptr;
};

TEST_F(CoroutineUtilityTest, RestartStopsTheOldRoutineAndStopIfExistsToleratesEmpty) {
    int first = 0, second = 0, ended = 0;
    // An empty handle means that there is nothing to stop. The counter is 1 from the immediate
    // first step and 3 after two frames.
    RoutineHandle h = CoroutineUtility::RestartCoroutine(*host_, Count(&first), RoutineHandle{});
    EXPECT_EQ(first, 1) << "the first step runs at once";
    Step(2);
    EXPECT_EQ(first, 3);

    // The old handle stops the first counter at 3, while the second begins at 1 and reaches 3 in
    // the same two frames.
    h = CoroutineUtility::RestartCoroutine(*host_, Count(&second), h);
    Step(2);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 3);

    RoutineHandle done = CoroutineUtility::RestartCoroutine(*host_, Once(&ended), RoutineHandle{});
    Step();
    EXPECT_FALSE(done.running());
    done = CoroutineUtility::RestartCoroutine(*host_, Once(&ended), done);
    EXPECT_EQ(ended, 2) << "restarting over an ended routine just starts the new one";

    // Stopping an empty handle must leave the host's other routines alone: the second counter goes
    // on from 3 to 5 over the two single steps since it was last checked.
    CoroutineUtility::StopCoroutineIfExists(*host_, RoutineHandle{});
    Step();
    EXPECT_EQ(second, 5);
    CoroutineUtility::StopCoroutineIfExists(*host_, h);
    Step(2);
    EXPECT_EQ(second, 5);
}

TEST_F(CoroutineUtilityTest, DelayWaitsGameTimeAndZeroWaitsOneFrame) {
    int zero = 0, half = 0;
    // A delay of 0 still does not call back inside StartDelay, so a caller can finish its own work
    // first; the callback comes in the next frame.
    CoroutineUtility::StartDelay(*host_, 0.0f, [&] { ++zero; });
    CoroutineUtility::StartDelay(*host_, 0.5f, [&] { ++half; });
    EXPECT_EQ(zero, 0);
    Step(1, 0.1f);
    EXPECT_EQ(zero, 1);
    // Four frames add up to about 0.4 seconds, still short of 0.5.
    Step(3, 0.1f);
    EXPECT_EQ(half, 0);
    // Seven frames make about 0.7 seconds. The distance from 0.5 on both sides keeps rounding in
    // the summed frame times from deciding the result.
    Step(3, 0.1f);
    EXPECT_EQ(half, 1);
    // Further frames show that each callback runs once and does not repeat.
    Step(5, 0.1f);
    EXPECT_EQ(zero, 1);
    EXPECT_EQ(half, 1);
}

TEST_F(CoroutineUtilityTest, UpdateAccumulatesFrameTimeAndTheCallbackMayResetIt) {
    Step(1, 0.25f);
    std::vector<float> seen;
    // The callback's return value becomes the time that the next frame adds to. It sees 0 at once,
    // then 0.25 and 0.5; returning 0 there makes the next values 0.25 and 0.5 again. Returning t
    // unchanged keeps the sum going.
    CoroutineUtility::StartUpdate(*host_, [&](float t) {
        seen.push_back(t);
        return t >= 0.5f ? 0.0f : t;
    });
    Step(4, 0.25f);
    const std::vector<float> want{0.0f, 0.25f, 0.5f, 0.25f, 0.5f};
    ASSERT_EQ(seen.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_FLOAT_EQ(seen[i], want[i]) << i;
}

class ComponentUtilityTest : public zx::test::EngineFixture {};

TEST_F(ComponentUtilityTest, FindDescendantPrefersDirectChildrenThenEarlierSubtrees) {
    engine::Transform* root = nullptr;
    engine::Transform *direct = nullptr, *deepEarly = nullptr, *hidden = nullptr;
    // Builds Root with the children A, C, T and Off. A holds B, which holds a Deep, and a T of its
    // own; C holds a second Deep.
    Boot([&](engine::Scene& s) {
        GameObject& r = s.CreateGameObject("Root");
        root = &r.transform();
        GameObject& a = s.CreateGameObject("A", root);
        GameObject& ab = s.CreateGameObject("B", &a.transform());
        deepEarly = &s.CreateGameObject("Deep", &ab.transform()).transform();
        GameObject& c = s.CreateGameObject("C", root);
        s.CreateGameObject("Deep", &c.transform());
        s.CreateGameObject("T", &a.transform());
        direct = &s.CreateGameObject("T", root).transform();
        GameObject& off = s.CreateGameObject("Off", root);
        hidden = &s.CreateGameObject("Hidden", &off.transform()).transform();
        // Hidden itself stays switched on and is inactive only through its parent.
        off.SetActive(false);
    });
    // A's nested T comes earlier in a plain depth-first walk, so this result needs the direct
    // children to be checked first.
    EXPECT_EQ(ComponentUtility::FindDescendant(*root, "T"), direct);
    // The Deep below C is nearer to the root than the one below A and B. Finding the latter shows
    // that the search finishes one subtree before the next and does not go level by level.
    EXPECT_EQ(ComponentUtility::FindDescendant(*root, "Deep"), deepEarly);
    // The start object does not count as its own descendant.
    EXPECT_EQ(ComponentUtility::FindDescendant(*root, "Root"), nullptr);
    // Starts out non-null so that the reset on failure can be seen.
    engine::Transform* found = root;
    EXPECT_FALSE(ComponentUtility::TryFindDescendant(*root, "None", found));
    EXPECT_EQ(found, nullptr);

    EXPECT_EQ(ComponentUtility::Find("Hidden"), &hidden->gameObject()) << "inactive objects count";
    EXPECT_EQ(ComponentUtility::Find("Root"), &root->gameObject());
    EXPECT_EQ(ComponentUtility::Find("Nobody"), nullptr);
    // A, C and T count. Off is inactive, and grandchildren are not looked at.
    EXPECT_EQ(ComponentUtility::GetActiveChildrenCount(*root), 3);
}

TEST_F(ComponentUtilityTest, DestroyChildrenAtTheEndOfTheFrameOrAtOnce) {
    engine::Transform *later = nullptr, *now = nullptr, *empty = nullptr;
    Boot([&](engine::Scene& s) {
        later = &s.CreateGameObject("Later").transform();
        now = &s.CreateGameObject("Now").transform();
        empty = &s.CreateGameObject("Empty").transform();
        for (int i = 0; i < 3; ++i) {
            s.CreateGameObject("c", later);
            s.CreateGameObject("c", now);
        }
    });
    ComponentUtility::DestroyChildren(*later);
    ComponentUtility::DestroyImmediateChildren(*now);
    // A parent without children is accepted and nothing happens.
    ComponentUtility::DestroyChildren(*empty);
    EXPECT_EQ(now->childCount(), 0);
    // The deferred form leaves the children attached until the frame ends, so code later in the
    // same frame still sees them.
    EXPECT_EQ(later->childCount(), 3);
    Step();
    EXPECT_EQ(later->childCount(), 0);
}

TEST_F(ComponentUtilityTest, ComponentsInFamilySelfThenAncestorsThenDescendants) {
    GameObject *top = nullptr, *mid = nullptr, *leaf = nullptr, *lonely = nullptr;
    Boot([&](engine::Scene& s) {
        top = &s.CreateGameObject("Top");
        mid = &s.CreateGameObject("Mid", &top->transform());
        leaf = &s.CreateGameObject("Leaf", &mid->transform());
        lonely = &s.CreateGameObject("Lonely");
        // The ids follow the depth, 1 to 3 from top to leaf, and are added out of order so that
        // the results cannot depend on creation order.
        top->AddComponent<Marker>(1);
        leaf->AddComponent<Marker>(3);
        mid->AddComponent<Marker>(2);
    });
    EXPECT_EQ(ComponentUtility::GetComponentInFamily<Marker>(*mid)->id, 2);
    EXPECT_EQ(ComponentUtility::GetComponentInFamily<Marker>(*leaf)->id, 3);
    // Changing the id afterwards shows that the search hands out the live component.
    mid->GetComponent<Marker>()->id = 20;
    std::vector<int> ids;
    for (Marker* m : ComponentUtility::GetComponentsInFamily<Marker>(*mid)) ids.push_back(m->id);
    // Own component first, then upwards to Top, then downwards to Leaf.
    EXPECT_EQ(ids, (std::vector<int>{20, 1, 3}));

    Marker* found = nullptr;
    EXPECT_FALSE(ComponentUtility::TryGetComponentInFamily(*lonely, found));
    // The search in children starts with the object itself, so Top's own marker is found before
    // those below it.
    EXPECT_TRUE(ComponentUtility::TryGetComponentInChildren(top->transform(), found));
    EXPECT_EQ(found->id, 1);

    GameObject* copy = nullptr;
    // A null source is reported through the return value, and no object is made.
    EXPECT_FALSE(ComponentUtility::TryInstantiate<GameObject>(nullptr, copy, &top->transform()));
    EXPECT_EQ(copy, nullptr);
    // An assertion, because the lines below dereference the copy.
    ASSERT_TRUE(ComponentUtility::TryInstantiate<GameObject>(leaf, copy, &lonely->transform()));
    EXPECT_EQ(copy->transform().parent(), &lonely->transform());
    EXPECT_EQ(copy->GetComponent<Marker>()->id, 3);
}

TEST(LayerMaskUtility, MembersHighestFirst) {
    // Bits 1 and 3, so the mask is 2 + 8 = 10. Layer values are the bits, 2 and 8; layer numbers
    // are their positions, 1 and 3.
    const int mask = (1 << 1) | (1 << 3);
    EXPECT_EQ(LayerMaskUtility::GetMemberLayerValues(mask), (std::vector<int>{8, 2}));
    EXPECT_EQ(LayerMaskUtility::GetMemberLayerNumbers(mask), (std::vector<int>{3, 1}));
    // Stops at 30 because bit 31 is the sign bit of the int.
    for (int layer = 0; layer <= 30; ++layer) {
        EXPECT_EQ(LayerMaskUtility::GetMemberLayerNumbers(1 << layer), std::vector<int>{layer});
        EXPECT_EQ(LayerMaskUtility::GetMemberLayerValues(1 << layer), std::vector<int>{1 << layer});
    }
    EXPECT_TRUE(LayerMaskUtility::GetMemberLayerValues(0).empty());
    // With bit 31 set the mask is negative and the result is empty, although bit 2 is set as well.
    EXPECT_TRUE(LayerMaskUtility::GetMemberLayerNumbers(static_cast<int>(0x80000004u)).empty());
    EXPECT_TRUE(LayerMaskUtility::HasLayerValue(mask, 8));
    // 3 has bits 0 and 1 and shares bit 1 with the mask. It is still refused, so a partial overlap
    // is not enough.
    EXPECT_FALSE(LayerMaskUtility::HasLayerValue(mask, 3));
    EXPECT_TRUE(LayerMaskUtility::HasMemberLayerNumber(mask, 3));
    EXPECT_FALSE(LayerMaskUtility::HasMemberLayerNumber(mask, 2));
}

// Offers just the two calls that the audio helpers make on a mixer, and keeps the raw level for
// the test to read.
struct FakeMixer {
    // The transparent comparison lets find take a string_view without building a string.
    std::map<std::string, float, std::less<>> params;
    bool SetFloat(std::string_view name, float v) {
        params[std::string(name)] = v;
        return true;
    }
    bool GetFloat(std::string_view name, float& v) const {
        auto it = params.find(name);
        // Leaves v untouched and reports the missing name through the result.
        if (it == params.end()) return false;
        v = it->second;
        return true;
    }
};

TEST(AudioUtility, LogarithmicMixerLevels) {
    const struct {
        float volume, level;
    } cases[] = {{1.0f, 0.0f}, {0.8f, -4.4629f}, {0.5f, -13.8629f}, {0.0f, -138.1551f}, {-1.0f, -138.1551f}};
    FakeMixer mixer;
    for (const auto& c : cases) {
        AudioUtility::SetFloatLog(mixer, "Music", c.volume, 20.0f);
        EXPECT_NEAR(mixer.params["Music"], c.level, 1e-3f) << c.volume;
        // Reading back inverts the formula, so a volume of 0 or -1 returns as the floor 0.001.
        EXPECT_NEAR(AudioUtility::GetFloatExp(mixer, "Music", 20.0f), c.volume > 0 ? c.volume : 0.001f, 1e-5f);
    }
    // A missing parameter gives 0, not the 1 that a level of 0 would convert to.
    EXPECT_EQ(AudioUtility::GetFloatExp(mixer, "Missing", 20.0f), 0.0f);
}

// Root of a small class tree with an abstract class in the middle, a concrete class that has a
// subclass, and a type outside the tree.
struct Shape {
    virtual ~Shape() = default;
    virtual int Corners() const = 0;
};
struct Polygon : Shape {};  // still abstract
struct Circle : Shape {
    int Corners() const override { return 0; }
};
struct Ring : Circle {};
struct Square : Polygon {
    int Corners() const override { return 4; }
};
struct Triangle : Polygon {
    int Corners() const override { return 3; }
};
struct Unrelated {};
// Each registration names direct bases only, so Ring is linked to Shape only by way of Circle.
ZX_REGISTER(Shape, ZX_NO_BASES);
ZX_REGISTER(Polygon, ZX_BASES(Shape));
ZX_REGISTER(Circle, ZX_BASES(Shape));
ZX_REGISTER(Ring, ZX_BASES(Circle));
ZX_REGISTER(Square, ZX_BASES(Polygon));
ZX_REGISTER(Triangle, ZX_BASES(Polygon));
ZX_REGISTER(Unrelated, ZX_NO_BASES);

TEST(TypeExtensions, SubClassesThroughTheRegistry) {
    std::vector<std::string> names;
    // Polygon is left out because it is abstract, Triangle because it is excluded. Square still
    // appears, so the search goes on below an abstract class.
    for (const engine::TypeInfo* t : TypeExtensions::GetSubClasses(typeid(Shape), {typeid(Triangle)}))
        names.push_back(t->name);
    // Sorted so that the check does not depend on the order of the registry.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Circle", "Ring", "Square"}));

    std::vector<std::string> withoutCircle;
    for (const engine::TypeInfo* t : TypeExtensions::GetSubClasses(typeid(Shape), {typeid(Circle)}))
        withoutCircle.push_back(t->name);
    EXPECT_EQ(std::count(withoutCircle.begin(), withoutCircle.end(), "Ring"), 1) << "excluding a class keeps its subclasses";
}

struct CharacterRecord {
    TargetType selfTargetType;
};
struct PlayerRecord {};
struct PlayerInputRecord {};
// Stands in for an entity in the template under test. A set character pointer means it has that
// component; the flags answer for the two player components.
struct FakeEntity {
    CharacterRecord* character = nullptr;
    bool player = false, input = false;
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = character;
        return character != nullptr;
    }
    template <class T>
    bool HasComponent() const {
        // Any type other than PlayerRecord is answered with the input flag.
        return std::is_same_v<T, PlayerRecord> ? player : input;
    }
};

TEST(TargetTypeUtility, CharactersByTheirKindsPlayersAndOthers) {
    CharacterRecord enemy{TargetType::Enemy}, mixed{TargetType::Enemy | TargetType::Player}, none{TargetType{}};
    const auto allowed = TargetType::Enemy | TargetType::Friendly;
    // All of a character's kinds must be allowed: Enemy with Player fails against Enemy with
    // Friendly, and an empty set passes since nothing in it is outside. Without a character,
    // either player component makes the target a Player, and a target with neither counts as
    // Other.
    const struct {
        const char* what;
        FakeEntity target;
        TargetType allowed;
        bool valid;
    } cases[] = {
        {"enemy character", {&enemy}, allowed, true},
        {"character with a kind outside", {&mixed}, allowed, false},
        {"character without kinds", {&none}, allowed, true},
        {"player", {nullptr, true, false}, allowed, false},
        {"player input", {nullptr, false, true}, TargetType::Player, true},
        {"other", {}, allowed, false},
        {"other allowed", {}, TargetType::Other, true},
    };
    // The call needs its own parentheses inside the macro, because the commas between its template
    // arguments would otherwise split it.
    for (const auto& c : cases)
        EXPECT_EQ((TargetTypeUtility::ValidateTargetType<CharacterRecord, PlayerRecord, PlayerInputRecord>(c.allowed,
                                                                                                       c.target)),
                  c.valid)
            << c.what;
}

}  // namespace
}  // namespace corvash

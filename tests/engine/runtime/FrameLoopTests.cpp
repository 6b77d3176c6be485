/*
 * Pins down the order in which a frame calls behaviours, when objects wake, start and die, and how
 * Ref follows an object's life. Most tests boot a scene whose recorders append "label.call" lines
 * to one shared call log, step some frames and compare the log with the expected sequence.
 * Callbacks passed to a recorder let a test act from inside a chosen call, for example to destroy
 * an object during Update. Because the log is shared, the fixture empties it before each test, and
 * tests clear it again when they want to see a single frame. The last test builds its own Runtime
 * and so does without the fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/runtime/Recorder.h"

namespace zx::test {
ZX_REGISTER(Recorder, ZX_BASES(engine::Behaviour), label);
}  // namespace zx::test

namespace {

using namespace engine;
using zx::test::AddRecorder;
using zx::test::CallLog;
using zx::test::CountOf;
using zx::test::IndexOf;
using zx::test::Recorder;
using Log = std::vector<std::string>;

// The line is logged before the first suspension, so its first entry appears inside the
// StartCoroutine call and later ones when a frame resumes the routine. The string is taken by
// value because the coroutine lives on after the caller's temporary is gone.
Routine Ticker(std::string line) {
    for (;;) {
        CallLog().push_back(line);
        co_await NextFrame{};
    }
}

// The first count also happens at once, inside StartCoroutine. The pointer is kept across frames,
// so the counter must outlive the routine's last resume.
Routine CountFrames(int* counter) {
    for (;;) {
        ++*counter;
        co_await NextFrame{};
    }
}

class FrameLoop : public zx::test::EngineFixture {
protected:
    // Booting is left to each test, since each needs a scene of its own.
    void SetUp() override { CallLog().clear(); }
};

TEST_F(FrameLoop, OneFrameRunsFixedStartUpdateRoutinesLateThenEndOfFrame) {
    // 99 is a frame number this test does not reach, so a callback that never ran shows up as a
    // mismatch.
    std::uint64_t destroyedInFrame = 99, wokenInFrame = 99;
    Boot(
        [&](Scene& s) {
            AddRecorder(s.CreateGameObject("A"), "a", [](Recorder& r, std::string_view call) {
                if (call == "Start") r.StartCoroutine(Ticker("a.routine"));
            });
            AddRecorder(s.CreateGameObject("B"), "b", [&](Recorder& r, std::string_view call) {
                // The counter goes up at the end of a frame, so a value of 1 here means the second
                // frame. Both requests are made in LateUpdate, and their effects must still show
                // up in that same frame.
                if (call == "LateUpdate" && Time::frameCount() == 1) {
                    Destroy(r.gameObject());
                    SceneManager::LoadScene(1, LoadSceneMode::Additive);
                }
                if (call == "OnDestroy") destroyedInFrame = Time::frameCount();
            });
        },
        {{"Extra", [&](Scene& s) {
              AddRecorder(s.CreateGameObject("C"), "c", [&](Recorder&, std::string_view call) {
                  if (call == "Awake") wokenInFrame = Time::frameCount();
              });
          }}});
    EXPECT_EQ(CallLog(), (Log{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));

    // 0.05 s: two fixed steps, 0.01 s carried. Every Start runs before the first FixedUpdate; the
    // routine's first step runs inside Start and it does not resume again in the frame it started.
    CallLog().clear();
    runtime().Frame(0.05f);
    EXPECT_EQ(CallLog(), (Log{"a.Start", "a.routine", "b.Start", "a.FixedUpdate", "b.FixedUpdate", "a.FixedUpdate",
                              "b.FixedUpdate", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
    EXPECT_EQ(Time::frameCount(), 1u);

    // 0.01 s + the carried 0.01 s: one fixed step. Destroy and the additive load take effect
    // after LateUpdate, before the counter moves on.
    CallLog().clear();
    runtime().Frame(0.01f);
    EXPECT_EQ(CallLog(), (Log{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update", "a.routine", "a.LateUpdate",
                              "b.LateUpdate", "b.OnDisable", "b.OnDestroy", "c.Awake", "c.OnEnable"}));
    // Both callbacks saw 1 although the counter reads 2 once Frame returns, so the queued work ran
    // before the count moved on.
    EXPECT_EQ(destroyedInFrame, 1u);
    EXPECT_EQ(wokenInFrame, 1u);
    EXPECT_EQ(Time::frameCount(), 2u);

    // 0.015 s: no fixed step; the loaded scene's behaviour starts, after the first scene's.
    CallLog().clear();
    // The second frame used up the carried time, so 0.015 s alone stays short of the 0.02 s step.
    runtime().Frame(0.015f);
    EXPECT_EQ(CallLog(), (Log{"c.Start", "a.Update", "c.Update", "a.routine", "a.LateUpdate", "c.LateUpdate"}));
}

TEST_F(FrameLoop, FixedStepsAccumulateFromScaledFrameTime) {
    int steps = 0;
    float fixedDelta = 0;
    Boot([&](Scene& s) {
        AddRecorder(s.CreateGameObject("A"), "a", [&](Recorder&, std::string_view call) {
            if (call != "FixedUpdate") return;
            ++steps;
            // During a fixed step deltaTime gives the step's length, not the frame's. It is kept
            // here and compared after the loop.
            fixedDelta = Time::deltaTime();
        });
    });
    struct Row {
        float dt;
        float timeScale;
        int steps;
    };
    // The 1 s frame is clamped to the maximum frame time, then to the step limit of 8; the
    // remainder is dropped.
    const Row rows[] = {{0.05f, 1, 2}, {0.01f, 1, 1}, {0.015f, 1, 0}, {0.03f, 1, 2},
                        {1.0f, 1, 8},  {0.01f, 1, 0}, {0.01f, 1, 1}, {0.08f, 0.5f, 2}};
    // The rows depend on their order, since time is carried from one to the next. 0.015 s gives no
    // step, then 0.03 s makes 0.045 s and gives two. After the clamped frame nothing is left, so
    // 0.01 s gives none and the next 0.01 s gives one. The last row counts 0.08 * 0.5 = 0.04 s,
    // which is two steps.
    for (const auto& row : rows) {
        Time::set_timeScale(row.timeScale);
        steps = 0;
        runtime().Frame(row.dt);
        EXPECT_EQ(steps, row.steps) << "frame of " << row.dt << " s at scale " << row.timeScale;
    }
    EXPECT_FLOAT_EQ(fixedDelta, 0.02f);
}

class Lifecycle : public FrameLoop {};

TEST_F(Lifecycle, DisabledBehaviourIsAwokenButNeitherEnabledNorStarted) {
    Recorder* r = nullptr;
    Boot([&](Scene& s) {
        r = &AddRecorder(s.CreateGameObject("A"), "a");
        // The builder runs before the scene is woken, so switching the behaviour off here means it
        // is never enabled, and neither OnEnable nor OnDisable is logged.
        r->set_enabled(false);
    });
    Step(3, 0.001f);
    EXPECT_EQ(CallLog(), (Log{"a.Awake"}));

    // OnEnable runs inside this call, without waiting for a frame. Start does wait for one.
    r->set_enabled(true);
    EXPECT_EQ(CallLog(), (Log{"a.Awake", "a.OnEnable"}));
    // 0.003 s from the earlier frames plus 0.01 s stays under the 0.02 s step, which is why the
    // exact log below has no FixedUpdate.
    Step(1, 0.01f);
    EXPECT_EQ(CallLog(), (Log{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, ComponentAddedToActiveObjectWakesAtOnceAndStartsNextFrame) {
    GameObject* go = nullptr;
    Boot([&](Scene& s) { go = &s.CreateGameObject("A"); });
    Step(1);
    // The object is already awake and active, so Awake and OnEnable have run by the time this
    // returns.
    AddRecorder(*go, "late");
    EXPECT_EQ(CallLog(), (Log{"late.Awake", "late.OnEnable"}));
    Step(1, 0.01f);
    EXPECT_EQ(CountOf("late.Start"), 1);
    EXPECT_EQ(CountOf("late.Update"), 1);
}

// The pooling pattern: an object is parked inactive and taken again.
TEST_F(Lifecycle, ReactivatedObjectGetsOnEnableOnlyAndItsRoutinesStayStopped) {
    GameObject* pool = nullptr;
    GameObject* item = nullptr;
    int ticks = 0;
    Boot([&](Scene& s) {
        pool = &s.CreateGameObject("Pool");
        item = &s.CreateGameObject("Item", &pool->transform());
        AddRecorder(*item, "item", [&](Recorder& r, std::string_view call) {
            if (call == "Start") r.StartCoroutine(CountFrames(&ticks));
        });
    });
    Step(3);
    // One count comes from Start in the first frame and one from each of the next two frames.
    ASSERT_EQ(ticks, 3);

    // Only the parent is switched off; the child must lose its activity through the hierarchy. Its
    // routine is removed altogether, not paused, as the count of zero below shows.
    pool->SetActive(false);
    EXPECT_EQ(CallLog().back(), "item.OnDisable");
    EXPECT_FALSE(item->activeInHierarchy());
    Step(3);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(Routines::count(), 0u);
    long updates = CountOf("item.Update");

    pool->SetActive(true);
    EXPECT_EQ(CallLog().back(), "item.OnEnable");
    Step(3);
    EXPECT_EQ(CountOf("item.Awake"), 1);
    EXPECT_EQ(CountOf("item.Start"), 1);
    EXPECT_EQ(CountOf("item.OnEnable"), 2);
    EXPECT_EQ(CountOf("item.Update"), updates + 3);
    // Start launched the routine and does not run a second time, so nothing launches it again. A
    // pooled object that needs its routine after each reuse has to start it from OnEnable.
    EXPECT_EQ(ticks, 3);
}

TEST_F(Lifecycle, DestroyRunsCallbacksAtEndOfFrameAndTakesTheChildren) {
    GameObject* victim = nullptr;
    GameObject* kid = nullptr;
    Ref<GameObject> victimRef, kidRef;
    Ref<Recorder> kidRecorder;
    bool usableInLateUpdate = false;
    Boot([&](Scene& s) {
        victim = &s.CreateGameObject("Victim");
        kid = &s.CreateGameObject("Kid", &victim->transform());
        AddRecorder(*victim, "v");
        kidRecorder = &AddRecorder(*kid, "k");
        AddRecorder(s.CreateGameObject("Killer"), "killer", [&](Recorder&, std::string_view call) {
            // The request comes in Update of the second frame. The LateUpdate check then shows
            // that the object, its name and its child are still there until the frame ends.
            if (call == "Update" && Time::frameCount() == 1) Destroy(*victim);
            if (call == "LateUpdate" && Time::frameCount() == 1)
                usableInLateUpdate = victimRef && victimRef->name() == "Victim" && victimRef->transform().childCount() == 1;
        });
    });
    victimRef = victim;
    kidRef = kid;
    Step(1);
    CallLog().clear();
    Step(1);
    EXPECT_TRUE(usableInLateUpdate);
    EXPECT_FALSE(victimRef);
    EXPECT_FALSE(kidRef);
    EXPECT_FALSE(kidRecorder);
    EXPECT_EQ(activeScene().rootCount(), 1);
    // Each callback must come exactly once, so the child is not torn down a second time on its own
    // account. The order between parent and child is left open; only OnDisable before OnDestroy is
    // required for each.
    for (const char* line : {"v.OnDisable", "v.OnDestroy", "k.OnDisable", "k.OnDestroy"}) {
        EXPECT_EQ(CountOf(line), 1) << line;
        EXPECT_GT(IndexOf(line), IndexOf("killer.LateUpdate")) << line;
    }
    EXPECT_LT(IndexOf("v.OnDisable"), IndexOf("v.OnDestroy"));
    EXPECT_LT(IndexOf("k.OnDisable"), IndexOf("k.OnDestroy"));
}

TEST_F(Lifecycle, DestroyImmediateRunsAtOnce) {
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    Recorder* onB = nullptr;
    Boot([&](Scene& s) {
        a = &s.CreateGameObject("A");
        AddRecorder(*a, "a");
        b = &s.CreateGameObject("B");
        onB = &AddRecorder(*b, "b");
    });
    Step(1);
    Ref<GameObject> refA(a);
    Ref<Recorder> refOnB(onB);
    CallLog().clear();

    DestroyImmediate(*a);
    EXPECT_EQ(CallLog(), (Log{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(refA);
    EXPECT_EQ(activeScene().rootCount(), 1);

    // Removing one component leaves its object alive, with just the component it was created with.
    DestroyImmediate(*onB);
    EXPECT_EQ(CallLog(), (Log{"a.OnDisable", "a.OnDestroy", "b.OnDisable", "b.OnDestroy"}));
    EXPECT_FALSE(refOnB);
    EXPECT_EQ(b->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(b->components().size(), 1u);
}

TEST_F(Lifecycle, DestroyOfAComponentKeepsTheObject) {
    GameObject* go = nullptr;
    Boot([&](Scene& s) {
        go = &s.CreateGameObject("A");
        AddRecorder(*go, "a");
    });
    Ref<GameObject> goRef(go);
    Ref<Recorder> rec(go->GetComponent<Recorder>());
    Destroy(*rec);
    // Destroy only queues the removal, so the reference still holds until the next frame has
    // ended.
    EXPECT_TRUE(rec);
    Step(1);
    EXPECT_FALSE(rec);
    EXPECT_TRUE(goRef);
    EXPECT_EQ(CountOf("a.OnDestroy"), 1);
}

TEST_F(Lifecycle, ExceptionInUpdateIsLoggedAndOthersStillRun) {
    Boot([&](Scene& s) {
        AddRecorder(s.CreateGameObject("Bad"), "bad", [](Recorder&, std::string_view call) {
            // The exception ends this Update call alone: the same behaviour still gets its
            // LateUpdate, and the other object its Update.
            if (call == "Update") throw std::runtime_error("bad update");
        });
        AddRecorder(s.CreateGameObject("Good"), "good");
    });
    auto level = Debug::consoleLevel();
    // The console is silenced so that the expected exceptions do not clutter the output, while the
    // capture still collects them. The old level is put back afterwards.
    Debug::SetConsoleLevel(Debug::Level::Silent);
    Debug::StartCapture();
    Step(2, 0.01f);
    auto logged = Debug::StopCapture();
    Debug::SetConsoleLevel(level);

    int exceptions = 0;
    for (const auto& e : logged)
        if (e.type == LogType::Exception && e.text.find("bad update") != std::string::npos) ++exceptions;
    // One entry per frame also shows that a throwing behaviour is not switched off after its first
    // failure.
    EXPECT_EQ(exceptions, 2);
    EXPECT_EQ(CountOf("good.Update"), 2);
    EXPECT_EQ(CountOf("bad.LateUpdate"), 2);
}

class RefLifetime : public zx::test::EngineFixture {};

TEST_F(RefLifetime, RefStaysEmptyWhenTheSlotIsReused) {
    GameObject* old = nullptr;
    Boot([&](Scene& s) { old = &s.CreateGameObject("Old"); });
    Ref<GameObject> ref(old);
    Ref<Transform> transformRef(&old->transform());
    // The slot has to be read now, because the old pointer must not be used once the object is
    // destroyed.
    auto slot = old->liveSlot();
    ASSERT_TRUE(ref);
    DestroyImmediate(*old);

    // The new object takes over the freed slot, so a reference that remembered nothing but the
    // slot would now point to the wrong object.
    GameObject& reborn = activeScene().CreateGameObject("New");
    ASSERT_EQ(reborn.liveSlot(), slot) << "the freed slot should be taken again";
    EXPECT_FALSE(ref);
    EXPECT_FALSE(transformRef);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_FALSE(ref == &reborn);
    EXPECT_TRUE(Ref<GameObject>(&reborn));
}

// Misuse that release builds report (an empty Ref read as null, a thrown logic error) stops a
// debug build at the fault.
TEST(MisuseDeathTest, DeadRefAndMissingRuntimeAssertInDebugBuilds) {
#ifdef NDEBUG
    GTEST_SKIP() << "assertions are compiled out";
#else
    auto go = std::make_unique<GameObject>("Gone");
    Ref<GameObject> ref(go.get());
    go.reset();
    // A death test runs its statement in a child process, so the abort does not end this one and
    // the checks below still run.
    EXPECT_DEATH((void)ref->name(), "Ref dereferenced");
    EXPECT_DEATH((void)(*ref).name(), "Ref dereferenced");
    // This has to come before the Runtime below is created, since from then on a current runtime
    // exists.
    EXPECT_DEATH((void)Runtime::current(), "no runtime exists");
    Runtime first;
    EXPECT_DEATH({ Runtime second; }, "only one runtime");
#endif
}

}  // namespace

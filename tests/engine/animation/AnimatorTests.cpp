/*
 * Plays a small two-layer controller on an Animator and checks which clip events fire, which state
 * each layer is in and how parameters move it. The fixture builds clips and controller in memory,
 * calls OnLoaded by hand on the looping clip and the controller, and hangs a recorder beside the
 * animator so that events can be compared as text. Time moves either with Step, which runs frames,
 * or with Advance, which is called on the animator directly. The last two tests use the same
 * booted scene for aim constraints and for the builder that switches them by layer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "engine/animation/AimConstraint.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/animation/RigBuilder.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;

// Sits on the animator's own object and stores each event as "function:parameter", so one vector
// comparison checks order, count and payload together.
class EventLog final : public Behaviour, public AnimationEventReceiver {
public:
    std::vector<std::string> calls;
    void OnAnimationEvent(const AnimationEvent& e, Animator&) override {
        calls.push_back(e.functionName + ":" + e.stringParameter);
    }
};

AnimationEvent Event(float time, std::string function, std::string parameter = {}) {
    AnimationEvent e;
    e.time = time;
    e.functionName = std::move(function);
    e.stringParameter = std::move(parameter);
    return e;
}

// Without a clip the state has no motion; "damaged" and "swingIdle" are built that way because the
// tests only ask for their names.
AnimatorState State(std::string name, AnimationClip* clip = nullptr) {
    AnimatorState s;
    s.name = std::move(name);
    s.motion = clip;
    return s;
}

class AnimatorTest : public zx::test::EngineFixture {
protected:
    void SetUp() override {
        Boot([](Scene&) {});
        // One second long, so for this clip normalizedTime equals the seconds played at speed 1.
        walk.length = 1.0f;
        walk.loop = true;
        // The event at 0 falls due at the start of each pass, which makes the loop boundary
        // visible in the log.
        walk.events = {Event(0.0f, "TriggerEvent", "start"), Event(0.25f, "TriggerEvent", "left"),
                       Event(0.75f, "TriggerEvent", "right")};
        walk.OnLoaded();
        once.length = 0.5f;
        // The event lies exactly on the end of the clip, where a time check that excludes the
        // upper bound would miss it.
        once.events = {Event(0.5f, "TriggerEvent", "end")};

        AnimatorControllerLayer base;
        base.name = "Base Layer";
        // No default state is named here, so the layer begins in "walk", the first entry.
        base.states = {State("walk", &walk), State("hide", &once), State("damaged")};
        AnimatorStateTransition toHide;
        toHide.destinationState = "hide";
        toHide.conditions = {{AnimatorConditionMode::If, "boo_hide", 0.0f}};
        // This transition belongs to "walk" alone, while the "hit" one below is tried from
        // whatever state the layer is in.
        base.states[0].transitions = {toHide};
        AnimatorStateTransition onHit;
        onHit.destinationState = "damaged";
        onHit.conditions = {{AnimatorConditionMode::If, "hit", 0.0f}};
        base.anyStateTransitions = {onHit};

        AnimatorControllerLayer swing;
        swing.name = "Swing";
        swing.defaultWeight = 0.0f;
        swing.states = {State("swingIdle"), State("release", &once)};

        controller.parameters = {{"boo_hide", AnimatorControllerParameterType::Bool},
                                 {"hit", AnimatorControllerParameterType::Trigger},
                                 {"int_state", AnimatorControllerParameterType::Int},
                                 {"flo_walkSpeed", AnimatorControllerParameterType::Float, 0.5f}};
        // The braced list copies both layers, so changing base or swing after this line has no
        // effect on the controller. The copied states still point at the fixture's own clips.
        controller.layers = {base, swing};
        controller.OnLoaded();

        GameObject& go = activeScene().CreateGameObject("Character");
        log = &go.AddComponent<EventLog>();
        animator = &go.AddComponent<Animator>();
        animator->runtimeAnimatorController = &controller;
    }

    // The states and the animator are given plain pointers to these members, so they have to stay
    // in place for as long as the test's objects use them.
    AnimationClip walk, once;
    AnimatorController controller;
    Animator* animator = nullptr;
    EventLog* log = nullptr;
};

// The expected numbers are written out so that a change to the hash breaks this test, since
// callers may keep hashes as constants. Results are signed, as the negative value shows. The last
// check uses names that differ by one trailing letter.
TEST(AnimatorHash, IsAFixedFunctionOfTheName) {
    EXPECT_EQ(Animator::StringToHash("boo_show"), 2141808045);
    EXPECT_EQ(Animator::StringToHash("int_state"), -1170388252);
    EXPECT_NE(Animator::StringToHash("boo_show"), Animator::StringToHash("boo_shows"));
}

TEST_F(AnimatorTest, ClipEventsFireOncePerPassAndAgainAfterLooping) {
    // The first step covers 0 to 0.125 with its start included, otherwise the event at 0 would be
    // lost on the first pass.
    Step(1, 0.125f);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"TriggerEvent:start"}));
    Step(7, 0.125f);  // exactly one loop: the event at 0 of the second pass is due at 1.0
    EXPECT_EQ(log->calls, (std::vector<std::string>{"TriggerEvent:start", "TriggerEvent:left", "TriggerEvent:right",
                                                    "TriggerEvent:start"}));
    log->calls.clear();
    // The lower bound is open because the event due at 1.0 was already delivered by the step that
    // ended there. Including it again would give eight calls.
    animator->Advance(2.5f);  // (1.0, 3.5] in one step: 1.25 1.75 2.0 2.25 2.75 3.0 3.25
    EXPECT_EQ(log->calls.size(), 7u);
    // normalizedTime keeps the whole passes: 1.0 played before plus 2.5 now reads 3.5, not 0.5.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 3.5f, 1e-4f);
}

TEST_F(AnimatorTest, NonLoopingClipFiresItsEndEventOnceAndKeepsCounting) {
    animator->Play("hide", 0, 0.0f);
    log->calls.clear();
    // Eight steps make 1.0 s, twice the clip's 0.5 s, so normalizedTime ends at 2.0. The end event
    // is reached by the fourth step, and the four after it must not fire it again.
    Step(8, 0.125f);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"TriggerEvent:end"}));
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.0f, 1e-5f);
}

TEST_F(AnimatorTest, DisabledAnimatorDoesNotAdvance) {
    Step(2, 0.125f);
    animator->set_enabled(false);
    log->calls.clear();
    Step(8, 0.125f);
    EXPECT_TRUE(log->calls.empty());
    // Doubling the speed separates a restart from a resume: one step gives 0.125 * 2 = 0.25 from
    // the beginning, but would give 0.5 if the 0.25 played before the disable had been kept.
    animator->speed = 2.0f;
    animator->set_enabled(true);  // starts over from the default state
    Step(1, 0.125f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-6f);
}

TEST_F(AnimatorTest, LayersAndStates) {
    EXPECT_EQ(animator->layerCount(), 2);
    EXPECT_EQ(animator->GetLayerIndex("Swing"), 1);
    // A name that matches no layer gives -1 rather than an error.
    EXPECT_EQ(animator->GetLayerIndex("Shoot"), -1);
    EXPECT_EQ(animator->GetLayerWeight(0), 1.0f);
    EXPECT_EQ(animator->GetLayerWeight(1), 0.0f);
    animator->SetLayerWeight(1, 1.0f);
    EXPECT_EQ(animator->GetLayerWeight(1), 1.0f);

    animator->Play("release", 1, 0.0f);
    const AnimatorStateInfo release = animator->GetCurrentAnimatorStateInfo(1);
    EXPECT_TRUE(release.IsName("release"));
    // A state answers to its bare name and to the name prefixed with its layer and a dot.
    EXPECT_TRUE(release.IsName("Swing.release"));
    EXPECT_FALSE(release.IsName("walk"));
    EXPECT_EQ(release.length, 0.5f);

    // Layer -1 takes the first layer that has the state; the base layer keeps its own.
    animator->Play(Animator::StringToHash("swingIdle"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("swingIdle"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("walk"));

    // Two steps put "walk" at 0.25, a position that the next Play must leave alone and the one
    // after it must reset.
    Step(2, 0.125f);
    animator->Play("walk");  // already current: goes on
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-6f);
    animator->Play("walk", 0, 0.0f);  // explicit time: from its start
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);

    // The message about the unknown state is captured so that the test can look for the name in
    // it. The layer must also stay in the state it had.
    Debug::StartCapture();
    animator->Play("missing");
    EXPECT_TRUE(Debug::Contains("missing"));
    Debug::StopCapture();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("walk"));
}

TEST_F(AnimatorTest, ParametersDriveTransitionsAndTriggersAreConsumed) {
    EXPECT_EQ(animator->GetFloat("flo_walkSpeed"), 0.5f);
    animator->SetInteger("int_state", 2);
    animator->SetFloat("flo_walkSpeed", 0.8f);
    // "int_state" was declared as Int. If the bool were written through, the value would read 1
    // instead of the 2 expected below.
    animator->SetBool("int_state", true);  // wrong type: ignored
    // A name the controller does not declare is accepted without effect; the checks that follow
    // still see the declared values.
    animator->SetFloat("unknown", 1.0f);
    EXPECT_EQ(animator->GetInteger("int_state"), 2);
    EXPECT_EQ(animator->GetFloat("flo_walkSpeed"), 0.8f);

    animator->SetBool("boo_hide", true);
    // One step is enough to test the condition and arrive in "hide", as the transition asks for no
    // exit time.
    Step(1, 0.125f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("hide"));

    animator->SetTrigger("hit");
    // A trigger can be read as a bool until a transition uses it up. Here the any-state transition
    // takes the layer out of "hide" and clears it within the next step.
    EXPECT_TRUE(animator->GetBool("hit"));
    Step(1, 0.125f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("damaged"));
    EXPECT_FALSE(animator->GetBool("hit"));

    animator->SetTrigger("hit");
    // Resetting before any step withdraws the trigger, so the any-state transition must not be
    // taken.
    animator->ResetTrigger("hit");
    animator->Play("walk", 0, 0.0f);
    // "boo_hide" is still true from above and would send "walk" straight to "hide" in the next
    // step, hiding what the reset did.
    animator->SetBool("boo_hide", false);
    Step(1, 0.125f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("walk"));
}

// The handler leaves "walk" on the first event it gets. Advancing by 0.9 spans the events at 0,
// 0.25 and 0.75, so a count of one shows that the later ones were dropped once their state was no
// longer current.
TEST_F(AnimatorTest, AnEventHandlerThatChangesStateStopsTheRestOfThePass) {
    struct Switcher final : Behaviour, AnimationEventReceiver {
        int seen = 0;
        void OnAnimationEvent(const AnimationEvent&, Animator& a) override {
            ++seen;
            a.Play("damaged", 0, 0.0f);
        }
    };
    auto& switcher = animator->gameObject().AddComponent<Switcher>();
    animator->Advance(0.9f);
    EXPECT_EQ(switcher.seen, 1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("damaged"));
}

// Equal weights aim at the midpoint of (10, 0, 0) and (10, 0, 10), which is (10, 0, 5). Its length
// is about 11.18, so the forward vector is 10 / 11.18 = 0.894 in x and 5 / 11.18 = 0.447 in z.
TEST_F(AnimatorTest, AimConstraintBlendsTowardTheWeightedSources) {
    GameObject& a = activeScene().CreateGameObject("A");
    GameObject& b = activeScene().CreateGameObject("B");
    a.transform().set_position({10, 0, 0});
    b.transform().set_position({10, 0, 10});
    GameObject& spine = activeScene().CreateGameObject("Spine");
    auto& aim = spine.AddComponent<AimConstraint>();
    aim.AddSource({Ref<Transform>(&a.transform()), 1.0f});
    aim.AddSource({Ref<Transform>(&b.transform()), 1.0f});
    Step();
    const Vector3 f = spine.transform().forward();
    EXPECT_NEAR(f.x, 0.894f, 1e-3f);  // towards (10, 0, 5)
    EXPECT_NEAR(f.z, 0.447f, 1e-3f);

    aim.weight = 0.0f;
    // The rotation is put back by hand because a constraint of weight zero does not turn the
    // object; without this it would still show the aim of the earlier step.
    spine.transform().set_rotation(Quaternion::identity());
    Step();
    EXPECT_NEAR(spine.transform().forward().z, 1.0f, 1e-5f);
}

// The tree is Character, then Rig, then Spine and Arms as siblings. The first layer covers the
// whole rig and the second covers just the arms, so the two overlap on one constraint.
TEST_F(AnimatorTest, RigBuilderSwitchesTheConstraintsOfEachLayerWithTheLayer) {
    GameObject& target = activeScene().CreateGameObject("Target");
    target.transform().set_position({10, 0, 0});
    GameObject& character = activeScene().CreateGameObject("Character");
    GameObject& rig = activeScene().CreateGameObject("Rig");
    rig.transform().SetParent(&character.transform());
    GameObject& spine = activeScene().CreateGameObject("Spine");
    spine.transform().SetParent(&rig.transform());
    GameObject& arms = activeScene().CreateGameObject("Arms");
    arms.transform().SetParent(&rig.transform());
    auto& spineAim = spine.AddComponent<AimConstraint>();
    auto& armAim = arms.AddComponent<AimConstraint>();
    for (AimConstraint* c : {&spineAim, &armAim}) c->AddSource({Ref<Transform>(&target.transform()), 1.0f});

    auto& builder = character.AddComponent<RigBuilder>();
    // The builder is off while its list is filled, so that enabling it applies the complete set of
    // layers.
    builder.set_enabled(false);
    // The arms sit under both layers: the later, inactive one wins for them.
    builder.layers = {{Ref<Transform>(&rig.transform()), true}, {Ref<Transform>(&arms.transform()), false}};
    builder.set_enabled(true);
    EXPECT_TRUE(spineAim.constraintActive);
    EXPECT_FALSE(armAim.constraintActive);
    Step();
    EXPECT_NEAR(spine.transform().forward().x, 1.0f, 1e-5f);
    EXPECT_NEAR(arms.transform().forward().z, 1.0f, 1e-5f) << "an inactive layer's constraint leaves its object alone";

    // Clear switches off the constraints of both layers, giving Build below a known state to start
    // from.
    builder.Clear();
    EXPECT_FALSE(spineAim.constraintActive);
    EXPECT_FALSE(armAim.constraintActive);

    // A layer without a rig is reported; the others are built all the same.
    builder.layers[1] = RigLayer{};
    // Emptying the second layer also removes what held the arms back, so they now follow the
    // active first layer. Build returns false for the empty entry but still does the rest of its
    // work.
    EXPECT_FALSE(builder.Build());
    EXPECT_TRUE(spineAim.constraintActive);
    EXPECT_TRUE(armAim.constraintActive);
    builder.layers.pop_back();
    EXPECT_TRUE(builder.Build());
}

}  // namespace

// A frame of playing presentation state allocates nothing once everything has started.
#include <gtest/gtest.h>

#include "support/HeapCounterHooks.h"

#include <cstdlib>
#include <new>

#include "support/EngineFixture.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/animation/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;

// The handler just bumps an integer, so it adds no allocation of its own to the measured frames.
struct Counter final : Behaviour, AnimationEventReceiver {
    int events = 0;
    void OnAnimationEvent(const AnimationEvent&, Animator&) override { ++events; }
};

class SteadyFrame : public zx::test::EngineFixture {};

TEST_F(SteadyFrame, AnimatorsTimelinesCamerasAndParticlesDoNotAllocate) {
    Boot([](Scene&) {});
    AnimationClip clip;
    clip.length = 0.5f;
    clip.loop = true;
    clip.events.resize(2);
    clip.events[1].time = 0.25f;
    AnimatorController controller;
    controller.layers.resize(2);
    controller.layers[0].name = "Base";
    controller.layers[0].states.resize(1);
    controller.layers[0].states[0].name = "walk";
    controller.layers[0].states[0].motion = &clip;
    controller.layers[1].name = "Upper";
    controller.layers[1].defaultWeight = 1.0f;
    // Both layers play the same clip, so the measured frames include more than one running layer.
    controller.layers[1].states = controller.layers[0].states;
    controller.OnLoaded();

    Scene& s = activeScene();
    GameObject& hero = s.CreateGameObject("Hero");
    auto& counter = hero.AddComponent<Counter>();
    hero.AddComponent<Animator>().runtimeAnimatorController = &controller;
    auto& fx = s.CreateGameObject("Fx").AddComponent<ParticleSystem>();
    // At 50 particles a second living 0.3 s, about 15 are alive at a time. Particles therefore
    // keep being born and dying while allocations are counted.
    fx.main.startLifetime = 0.3f;
    fx.emission.rateOverTime = 50.0f;
    GameObject& cam = s.CreateGameObject("Main Camera");
    cam.AddComponent<Camera>();
    cam.AddComponent<CameraBrain>();
    s.CreateGameObject("Rig").AddComponent<VirtualCamera>();
    TimelineAsset timeline;
    // Long enough that the timeline does not reach its end during the 180 frames, since stopping
    // is not what is measured.
    timeline.fixedDuration = 100.0;
    timeline.tracks.resize(1);
    // The binding below finds the track by this name.
    timeline.tracks[0].name = "Cam";
    timeline.tracks[0].type = TrackType::VirtualCamera;
    auto& director = s.CreateGameObject("Director").AddComponent<PlayableDirector>();
    director.playableAsset = &timeline;
    director.SetGenericBinding("Cam", &cam);
    director.Play();

    // The warm-up frames let start-up work and growing buffers finish before counting begins.
    Step(60);
    zx::test::HeapCounter heap;
    Step(120);
    // Counting ends before the checks, so whatever they allocate is left out.
    heap.Stop();
    EXPECT_EQ(heap.Count(), 0u);
    // These two checks guard against an empty success: zero allocations would mean little if no
    // events had fired or no particles were alive.
    EXPECT_GT(counter.events, 16);
    EXPECT_GT(fx.particleCount(), 0);
}

}  // namespace

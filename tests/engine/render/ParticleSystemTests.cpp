/*
 * Runs particle systems through emission, looping, stopping and death, and checks the particle
 * count and the playing state at known times. Steps last 0.125 s, which a float holds exactly, so
 * four of them make exactly the 0.5 s lifetime and eight the 1 s cycle.
 */
#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;

class ParticleTest : public zx::test::EngineFixture {
protected:
    void SetUp() override { Boot([](Scene&) {}); }
    // The object is inactive while the component is added and set up, so playOnAwake is read with
    // the caller's values on activation. On an active object the system would start at once with
    // its defaults.
    ParticleSystem& Make(bool playOnAwake, float rate, bool loop) {
        GameObject& go = activeScene().CreateGameObject("Fx");
        go.SetActive(false);
        auto& ps = go.AddComponent<ParticleSystem>();
        ps.main.playOnAwake = playOnAwake;
        ps.main.loop = loop;
        ps.main.duration = 1.0f;
        ps.main.startLifetime = 0.5f;
        ps.emission.rateOverTime = rate;
        go.SetActive(true);
        return ps;
    }
};

TEST_F(ParticleTest, EmittedParticlesDieAfterTheirLifetime) {
    ParticleSystem& ps = Make(false, 0.0f, false);
    EXPECT_FALSE(ps.isPlaying());
    ps.Emit(5);
    EXPECT_EQ(ps.particleCount(), 5);
    Step(3, 0.125f);
    EXPECT_EQ(ps.particleCount(), 5);
    ps.Emit(2);
    Step(1, 0.125f);  // the first five reach 0.5 s
    EXPECT_EQ(ps.particleCount(), 2);
    Step(4, 0.125f);
    EXPECT_EQ(ps.particleCount(), 0);
    ps.main.maxParticles = 3;
    // The limit cuts the request: of ten particles only three are made.
    ps.Emit(10);
    EXPECT_EQ(ps.particleCount(), 3);
}

TEST_F(ParticleTest, OneCycleEmitsAtTheRateThenStopsWhenTheLastParticleDies) {
    ParticleSystem& ps = Make(true, 8.0f, false);
    EXPECT_TRUE(ps.isPlaying());
    Step(4, 0.125f);
    EXPECT_EQ(ps.particleCount(), 4);  // lifetime 0.5 s at 8 per second
    // This reaches the end of the 1 s cycle. Emission is over, but the system counts as playing
    // until its last particles die, within another 0.5 s.
    Step(4, 0.125f);
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isPlaying());
    Step(4, 0.125f);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_TRUE(ps.isStopped());
}

TEST_F(ParticleTest, BurstsRepeatEachLoopAndStopOrClear) {
    ParticleSystem& ps = Make(false, 0.0f, true);
    // Each entry is a time in the cycle and a count. The burst at time 0 fires inside Play itself,
    // before any step.
    ps.emission.bursts = {{0.0f, 3}, {0.5f, 2}};
    ps.Play();
    EXPECT_EQ(ps.particleCount(), 3);
    Step(4, 0.125f);  // the first burst dies as the second fires
    EXPECT_EQ(ps.particleCount(), 2);
    Step(4, 0.125f);  // new cycle
    EXPECT_EQ(ps.particleCount(), 3);
    // A plain Stop leaves the living particles in place, yet isPlaying turns false at once, unlike
    // a cycle that runs out by itself.
    ps.Stop();
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 3);
    ps.Play();
    ps.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(ParticleTest, PlayAndClearReachChildSystems) {
    ParticleSystem& parent = Make(false, 0.0f, true);
    GameObject& child = activeScene().CreateGameObject("Sparks", &parent.transform());
    auto& sparks = child.AddComponent<ParticleSystem>();
    sparks.main.playOnAwake = false;
    sparks.emission.bursts = {{0.0f, 4}};
    sparks.Stop();  // it started when added: playOnAwake was still on
    parent.Play();
    EXPECT_TRUE(sparks.isPlaying());
    EXPECT_EQ(sparks.particleCount(), 4);
    // Clear removes the child's particles without stopping it, and Stop(false) then stops the
    // parent alone, so the child is still playing at the end.
    parent.Clear();
    EXPECT_EQ(sparks.particleCount(), 0);
    parent.Stop(false);
    EXPECT_TRUE(sparks.isPlaying());
}

}  // namespace

/*
 * Checks an audio source's clock, its one-shots and its play counter, and the exposed values of a
 * mixer, without listening to any sound. Playback is judged from the source's reported position
 * while Step moves time on. The fixture's clip lasts one second and the source does not play by
 * itself, so a test decides when sound begins.
 */
#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;

class AudioTest : public zx::test::EngineFixture {
protected:
    void SetUp() override {
        Boot([](Scene&) {});
        clip.set_name("hit");
        clip.length = 1.0f;
        GameObject& go = activeScene().CreateGameObject("Sfx");
        // The object is inactive while the source is set up, so playOnAwake is already false when
        // it first becomes active.
        go.SetActive(false);
        source = &go.AddComponent<AudioSource>();
        source->playOnAwake = false;
        source->clip = &clip;
        go.SetActive(true);
    }
    AudioClip clip;
    AudioSource* source = nullptr;
};

TEST_F(AudioTest, TimeAdvancesInRealTimeByPitchAndStopsAtTheEnd) {
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    Time::set_timeScale(0.0f);  // audio ignores the time scale
    // Three steps of 0.125 s give 0.375, even though scaled time stands still.
    Step(3, 0.125f);
    EXPECT_FLOAT_EQ(source->time(), 0.375f);
    Time::set_timeScale(1.0f);
    source->pitch = 2.0f;
    // Double pitch adds 2 * 0.125 * 2 = 0.5, giving 0.875. One more step would reach 1.125, past
    // the end of the clip, so playback stops and the position goes back to 0.
    Step(2, 0.125f);
    EXPECT_FLOAT_EQ(source->time(), 0.875f);
    Step(1, 0.125f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioTest, LoopingWrapsAndPauseKeepsThePosition) {
    source->loop = true;
    source->Play();
    // Ten steps make 1.25 s, which wraps around the one-second clip to 0.25.
    Step(10, 0.125f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
    source->Pause();
    // Time passing during the pause must not count, so that UnPause goes on from 0.25 to 0.375.
    Step(4, 0.125f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
    source->UnPause();
    Step(1, 0.125f);
    EXPECT_FLOAT_EQ(source->time(), 0.375f);
    source->Stop();
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioTest, OneShotsAreRecordedAndSoundBesideTheClip) {
    AudioClip click;
    click.length = 0.25f;
    // Set before the one-shots because each record carries the pitch it was started with.
    source->pitch = 0.5f;
    source->PlayOneShot(&click, 0.7f);
    source->PlayOneShot(&clip);
    // A null clip leaves no record, which is why two entries are expected after three calls.
    source->PlayOneShot(nullptr);
    ASSERT_EQ(source->oneShots().size(), 2u);
    EXPECT_EQ(source->oneShots()[0].clip, &click);
    EXPECT_FLOAT_EQ(source->oneShots()[0].volumeScale, 0.7f);
    EXPECT_FLOAT_EQ(source->oneShots()[0].pitch, 0.5f);
    // One-shots do not make the source itself count as playing.
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->activeOneShots(), 2);
    // The 0.25 s click has now run out, while the one-second clip started beside it goes on.
    Step(4, 0.125f);  // 0.25 s of clip time at half pitch
    EXPECT_EQ(source->activeOneShots(), 1);
    source->gameObject().SetActive(false);
    EXPECT_EQ(source->activeOneShots(), 0);
}

TEST_F(AudioTest, PlayOnAwakeStartsWhenEnabledAndDisablingStops) {
    source->playOnAwake = true;
    // Switching the object off and on makes the source wake again with the new setting.
    source->gameObject().SetActive(false);
    source->gameObject().SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    source->set_enabled(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, PlaysAndOneShotsWithAClipAreCounted) {
    // The counter is shared by all sources, so just the difference across this test means
    // anything.
    const long before = AudioSource::playedCount();
    source->Play();
    source->PlayOneShot(&clip);
    source->PlayOneShot(nullptr);
    source->clip = nullptr;
    source->Play();
    EXPECT_EQ(AudioSource::playedCount() - before, 2) << "nothing without a clip";
}

TEST(AudioMixers, ExposedParametersByName) {
    AudioMixer mixer;
    mixer.exposedParameters = {{"SFXVolume", 0.0f}, {"BGMVolume", -10.0f}};
    mixer.OnLoaded();
    EXPECT_TRUE(mixer.SetFloat("SFXVolume", -13.863f));
    float db = 0.0f;
    EXPECT_TRUE(mixer.GetFloat("SFXVolume", db));
    EXPECT_FLOAT_EQ(db, -13.863f);
    EXPECT_FALSE(mixer.SetFloat("Master", 0.0f));
    EXPECT_FALSE(mixer.GetFloat("Master", db));
    // A failed read leaves the output as it was.
    EXPECT_FLOAT_EQ(db, -13.863f);
    mixer.SetFloat("BGMVolume", 0.0f);
    // Clearing drops the value set at run time, and the parameter falls back to the -10 it was
    // exposed with.
    EXPECT_TRUE(mixer.ClearFloat("BGMVolume"));
    mixer.GetFloat("BGMVolume", db);
    EXPECT_FLOAT_EQ(db, -10.0f);
}

}  // namespace

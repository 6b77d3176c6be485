/*
 * Checks the sound-effect and music systems by raising events on the game's bus and looking at the
 * audio sources, the mixer and the pooled one-shot objects that result. The fixture builds a
 * one-shot template, a master with four systems, and one scene entity that holds both sound
 * components. A behaviour in the scene passes the frame time on to the master, so Step advances
 * cooldowns and hold times together with playback. Tests compare the engine's running play count
 * before and after an event, or search the active scene's roots for sources that sound.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/GameEvent.h"
#include "game/framework/MasterSystem.h"
#include "game/framework/PoolSystem.h"
#include "game/common/AutoDisableComponent.h"
#include "game/host/AutoDisableSystem.h"
#include "game/registry/ComponentRegistry.h"
#include "game/ui/BGMComponent.h"
#include "game/ui/BGMSystem.h"
#include "game/ui/SFXComponent.h"
#include "game/ui/SFXSystem.h"
#include "game/world/maps/Map.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

// The scene components hold raw pointers to the clips and the mixer, so these are fixture members,
// which outlast the master that TearDown destroys.
class SFXTest : public zx::test::EngineFixture {
protected:
    void SetUp() override {
        ECSDefinition::InitVariables();
        registry::InitECSDefinition();
        Boot([](engine::Scene&) {});
        clip.length = 0.9f;
        other.length = 0.3f;
        mixer.exposedParameters = {{"SFXVolume", 0.0f}, {"BGMVolume", 0.0f}};

        // The template lives in the template scene, so Sounding, which walks the active scene's
        // roots, doesn't count it. With playOnAwake off, it makes no sound just by becoming
        // active.
        engine::GameObject& t = engine::SceneManager::TemplateScene().CreateGameObject("OneShot");
        t.AddComponent<engine::AudioSource>().playOnAwake = false;
        auto& holder = t.AddComponent<EntityComponent>();
        holder.components.emplace_back(std::make_unique<AutoDisableComponent>());
        oneShot = &holder;

        // The order matters: the casts below pick the two sound systems by index, 2 and 3, so a
        // system inserted before them shifts both.
        std::vector<std::unique_ptr<AGameSystem>> systems;
        systems.push_back(std::make_unique<PoolSystem>());
        systems.push_back(std::make_unique<AutoDisableSystem>());
        systems.push_back(std::make_unique<SFXSystem>());
        systems.push_back(std::make_unique<BGMSystem>());
        master = std::make_unique<MasterSystem>(std::move(systems));
        bus = master->gameEvent.get();
        sfx = static_cast<SFXSystem*>(master->systems[2].get());
        bgm = static_cast<BGMSystem*>(master->systems[3].get());
        driver = &activeScene().CreateGameObject("Driver").AddComponent<Driver>();
        driver->master = master.get();

        engine::GameObject& sound = activeScene().CreateGameObject("Sound");
        music = &sound.AddComponent<engine::AudioSource>();
        music->loop = true;
        auto& soundHolder = sound.AddComponent<EntityComponent>();
        auto sfxRecord = std::make_unique<SFXComponent>();
        sfxRecord->sfxAudioSourcePrefab = oneShot;
        sfxRecord->audioMixer = &mixer;
        sfxRecord->giveSFX = sfxRecord->getSFX = sfxRecord->clickSFX = &clip;
        sfxRecord->crumbleSFXs = {&clip, &other};
        soundHolder.components.emplace_back(std::move(sfxRecord));
        auto bgmRecord = std::make_unique<BGMComponent>();
        bgmRecord->audioSource = music;
        bgmRecord->audioMixer = &mixer;
        soundHolder.components.emplace_back(std::move(bgmRecord));
        // Initializing the entity is what hands the sound component to its system, so record is
        // read from the system only afterwards.
        bus->OnInitializeEntity(soundHolder.ToEntity());
        record = sfx->component;
    }
    // The driver sits in the scene with a raw pointer to the master. Clearing it before the master
    // goes makes a later Update do nothing; the scene itself is torn down last.
    void TearDown() override {
        driver->master = nullptr;
        master.reset();
        EngineFixture::TearDown();
    }

    struct Driver : engine::Behaviour {
        MasterSystem* master = nullptr;
        void Update() override {
            if (master) master->OnUpdate(engine::Time::deltaTime());
        }
    };

    // One-shot sources sounding now.
    int Sounding() const {
        int n = 0;
        for (const auto& go : engine::SceneManager::GetActiveScene()->roots())
            if (auto* s = go->GetComponent<engine::AudioSource>(); s && s != music && s->isPlaying()) ++n;
        return n;
    }

    engine::AudioClip clip;
    engine::AudioClip other;
    engine::AudioMixer mixer;
    EntityComponent* oneShot = nullptr;
    std::unique_ptr<MasterSystem> master;
    GameEvent* bus = nullptr;
    SFXSystem* sfx = nullptr;
    BGMSystem* bgm = nullptr;
    SFXComponent* record = nullptr;
    Driver* driver = nullptr;
    engine::AudioSource* music = nullptr;
};

// All 30 requests fall within one frame, so the cooldown has no time to run down and one play
// results. The two clicks then bring the difference to 3.
TEST_F(SFXTest, ABurstOfLimitedSoundsPlaysOncePerCooldown) {
    ASSERT_NE(record, nullptr);
    Step(1, 0.02f);
    const long before = engine::AudioSource::playedCount();
    for (int i = 0; i < 30; ++i) bus->OnPlaySFXGive();
    EXPECT_EQ(engine::AudioSource::playedCount() - before, 1);
    bus->OnPlaySFXClick();
    bus->OnPlaySFXClick();
    EXPECT_EQ(engine::AudioSource::playedCount() - before, 3) << "clicks are not limited";

    // A get request every 0.02 s frame plays on every third frame.
    std::vector<int> played;
    // Time moves on 0.02 s before each request. Plays on frames 0, 3 and 6 mean that the cooldown
    // still blocks after 0.04 s and is over after 0.06 s.
    for (int frame = 0; frame < 9; ++frame) {
        Step(1, 0.02f);
        const long at = engine::AudioSource::playedCount();
        bus->OnPlaySFXGet();
        if (engine::AudioSource::playedCount() > at) played.push_back(frame);
    }
    EXPECT_EQ(played, (std::vector<int>{0, 3, 6}));
}

TEST_F(SFXTest, AOneShotAtALowPitchIsKeptUntilItsSlowedClipEnds) {
    Step(1, 0.02f);
    engine::Random::InitState(7);
    bus->OnPlaySFX(&clip, {1, 2, 3}, true);
    ASSERT_EQ(Sounding(), 1);
    engine::AudioSource* source = nullptr;
    for (const auto& go : activeScene().roots())
        if (auto* s = go->GetComponent<engine::AudioSource>(); s && s != music && s->isPlaying()) source = s;
    ASSERT_NE(source, nullptr);
    EXPECT_GE(source->pitch, 0.9f);
    EXPECT_LE(source->pitch, 1.1f);
    EXPECT_EQ(source->gameObject().transform().position(), engine::Vector3(1, 2, 3));
    // Pitch 0.9 exactly: 0.9 s of clip sounds for 1 s.
    source->pitch = 0.9f;
    auto* autoDisable = source->GetComponent<EntityComponent>()->owner()->GetComponent<AutoDisableComponent>();
    // Setting the pitch by hand leaves the hold time from the drawn pitch in place, so the hold is
    // set to match: 0.9 / 0.9 = 1 s. The 47 frames reach 0.94 s, and five more reach 1.04 s, past
    // the hold.
    autoDisable->cooldown = clip.length / 0.9f;
    Step(47, 0.02f);  // 0.94 s: past the clip's own length, before the slowed end
    EXPECT_TRUE(source->gameObject().activeSelf()) << "cut off before its slowed playback ended";
    EXPECT_TRUE(source->isPlaying());
    Step(5, 0.02f);
    EXPECT_FALSE(source->gameObject().activeSelf());

    // Played through the command, the hold follows the drawn pitch.
    bus->OnPlaySFX(&clip, {}, true);
    for (const auto& go : activeScene().roots())
        if (auto* s = go->GetComponent<engine::AudioSource>(); s && s != music && s->isPlaying()) source = s;
    autoDisable = source->GetComponent<EntityComponent>()->owner()->GetComponent<AutoDisableComponent>();
    EXPECT_FLOAT_EQ(autoDisable->duration, clip.length / source->pitch);
}

// Crumble plays one of its two clips per event, so the count rises by one, not two; once the list
// is emptied it stays there.
TEST_F(SFXTest, UnsetClipsAndAnEmptyCrumbleListPlayNothing) {
    Step(1, 0.02f);
    const long before = engine::AudioSource::playedCount();
    bus->OnPlaySFXComplete();  // no clip authored
    bus->OnPlaySFX(nullptr, {}, false);
    EXPECT_EQ(engine::AudioSource::playedCount(), before);
    bus->OnPlaySFXCrumble({});
    EXPECT_EQ(engine::AudioSource::playedCount(), before + 1);
    record->crumbleSFXs.clear();
    bus->OnPlaySFXCrumble({});
    EXPECT_EQ(engine::AudioSource::playedCount(), before + 1);
}

// The expected figures are 20 * ln(volume): 0.5 gives -13.863. Zero and negative input share
// -138.155, which is 20 * ln(0.001), so the volume has a floor that keeps the logarithm finite.
TEST_F(SFXTest, VolumesAreDecibelsOfTheLinearValue) {
    struct Case {
        float volume;
        float decibels;
    } cases[] = {{1.0f, 0.0f}, {0.8f, -4.463f}, {0.5f, -13.863f}, {0.0f, -138.155f}, {-1.0f, -138.155f}};
    for (const Case& c : cases) {
        bus->OnChangeSFXVolume(c.volume);
        bus->OnChangeBGMVolume(c.volume);
        // Starts at 1, which no case expects, so a value left unwritten can't pass.
        float sfxDb = 1, bgmDb = 1;
        ASSERT_TRUE(mixer.GetFloat("SFXVolume", sfxDb));
        ASSERT_TRUE(mixer.GetFloat("BGMVolume", bgmDb));
        EXPECT_NEAR(sfxDb, c.decibels, 1e-3f) << c.volume;
        EXPECT_NEAR(bgmDb, c.decibels, 1e-3f) << c.volume;
    }
}

TEST_F(SFXTest, TheMusicTakesTheFirstMapsClipAndKeepsItsOwnWithoutOne) {
    engine::AudioClip song;
    song.length = 60;
    Map map;
    // Captures the local map by reference, so the second StartGame sees the new map.bgm without
    // the callback being set again.
    bus->GetFirstMapWhenLoaded = [&map] { return &map; };
    music->clip = &other;
    bgm->StartGame();
    EXPECT_EQ(music->clip, &other) << "a map without music leaves the clip";
    map.bgm = &song;
    bgm->StartGame();
    EXPECT_EQ(music->clip, &song);
    EXPECT_TRUE(music->isPlaying());
    // One second of the 60 s song plays, then half a second passes while paused. The position must
    // not move in that time, and resuming must not start the song over.
    Step(10, 0.1f);
    bus->OnPauseBGM();
    EXPECT_FALSE(music->isPlaying());
    const float at = music->time();
    Step(5, 0.1f);
    bus->OnResumeBGM();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->time(), at);
}

}  // namespace
}  // namespace game

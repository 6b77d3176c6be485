/*
 * Checks how the cutscene system ties timeline directors to the camera rig and starts them by
 * name. SetUp builds one shared timeline, and Start builds the scene, connects the camera and
 * cutscene systems to one bus and announces the entities. The rig may be announced before the
 * cutscenes or later through SetUpRig; the bindings are then made at setup or at the first play.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/PlayableDirector.h"
#include "engine/animation/TimelineAsset.h"
#include "engine/animation/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/world/camera/CameraComponent.h"
#include "game/world/camera/CameraSystem.h"
#include "game/world/camera/CutsceneComponent.h"
#include "game/world/camera/CutsceneSystem.h"
#include "tests/game/world/maps/MapTestWorld.h"

namespace game::test {
namespace {

// Two players named "Intro" and one "Clear", all on one timeline with a camera track whose
// shots name the rig's camera and another one.
class CutsceneSystemTest : public MapWorldTest {
protected:
    void SetUp() override {
        MapWorldTest::SetUp();
        engine::TrackAsset cam{"Cam", engine::TrackType::VirtualCamera, false, {}};
        // Each shot refers to its camera by a reference name, looked up on the director that plays
        // it. The shots run from 0 to 1 s and from 1 to 2 s, and the activation clip spans both.
        cam.clips.push_back({"main", 0.0, 1.0, engine::TimelineClipAsset::VirtualCameraShot, "MainVCam"});
        cam.clips.push_back({"side", 1.0, 1.0, engine::TimelineClipAsset::VirtualCameraShot, "SideCam"});
        engine::TrackAsset act{"Act", engine::TrackType::Activation, false, {}};
        act.clips.push_back({"on", 0.0, 2.0, engine::TimelineClipAsset::Activation, ""});
        timeline.tracks = {cam, act};
    }

    void Start(bool rigFirst) {
        Boot([this](engine::Scene& s) {
            auto& main = s.CreateGameObject("Main Camera");
            main.AddComponent<engine::Camera>();
            brain = &main.AddComponent<engine::CameraBrain>();
            rig = &s.CreateGameObject("MainVCam");
            vcam = &rig->AddComponent<engine::VirtualCamera>();
            rig->AddComponent<EntityComponent>().components.emplace_back(std::make_unique<CameraComponent>());
            side = &s.CreateGameObject("SideCam").AddComponent<engine::VirtualCamera>();
            actor = &s.CreateGameObject("Actor");
            auto& holder = s.CreateGameObject("Cutscenes").AddComponent<EntityComponent>();
            auto record = std::make_unique<CutsceneComponent>();
            for (const char* name : {"Intro", "Clear", "Intro"}) {
                auto& director = s.CreateGameObject(name).AddComponent<engine::PlayableDirector>();
                director.playOnAwake = false;
                director.playableAsset = &timeline;
                // Only the actor and the side camera are bound here. The Cam track and the
                // MainVCam reference stay open for the system to fill.
                director.SetGenericBinding("Act", actor);
                director.SetReferenceValue("SideCam", side);
                record->directors.emplace_back(&director);
            }
            // An empty slot that both setup and playing by name have to get past.
            record->directors.emplace_back(nullptr);
            // Copied before the record is moved away, so that Director can reach the entries by
            // index: 0 and 2 are Intro, 1 is Clear.
            directors = record->directors;
            holder.components.emplace_back(std::move(record));
            cutscenes = &holder;
        });
        for (AGameSystem* system : {static_cast<AGameSystem*>(&cameraSystem), static_cast<AGameSystem*>(&cutsceneSystem)}) {
            system->gameEvent = &bus;
            system->entityManager = entityManager.get();
            // Both systems have to be listening before the first entity is announced.
            system->SetupEvents();
        }
        if (rigFirst) SetUpRig();
        bus.OnInitializeEntity(cutscenes->ToEntity());
    }

    void SetUpRig() { bus.OnInitializeEntity(rig->GetComponent<EntityComponent>()->ToEntity()); }
    // Valid for 0 to 2; entry 3 is the empty one and must not be dereferenced.
    engine::PlayableDirector& Director(int i) const { return *directors[static_cast<size_t>(i)].get(); }
    void ExpectBoundToTheRig(const engine::PlayableDirector& d) const {
        EXPECT_EQ(d.GetGenericBinding("Cam"), brain);
        EXPECT_EQ(d.GetReferenceValue("MainVCam"), vcam);
        EXPECT_EQ(d.GetGenericBinding("Act"), actor) << "other tracks keep their binding";
        EXPECT_EQ(d.GetReferenceValue("SideCam"), side) << "a shot naming another camera keeps the scene's";
    }

    engine::TimelineAsset timeline;
    CameraSystem cameraSystem;
    CutsceneSystem cutsceneSystem;
    engine::CameraBrain* brain = nullptr;
    engine::GameObject* rig = nullptr;
    engine::GameObject* actor = nullptr;
    engine::VirtualCamera* vcam = nullptr;
    engine::VirtualCamera* side = nullptr;
    EntityComponent* cutscenes = nullptr;
    std::vector<engine::Ref<engine::PlayableDirector>> directors;
};

TEST_F(CutsceneSystemTest, CameraTracksAreBoundToTheLiveRig) {
    Start(true);
    for (int i : {0, 1, 2}) ExpectBoundToTheRig(Director(i));
}

TEST_F(CutsceneSystemTest, PlaysByObjectNameTheLaterOfTwoNamesakes) {
    // Raised before SetupEvents has run, when the cutscene system is not yet listening; the call
    // has to pass without effect.
    bus.OnPlayCutscene("Intro");
    Start(true);
    // No director has this name, so nothing may start: the checks below would find a stray one
    // playing.
    bus.OnPlayCutscene("Outro");
    bus.OnPlayCutscene("Intro");
    EXPECT_EQ(Director(0).state(), engine::PlayState::Paused);
    EXPECT_EQ(Director(1).state(), engine::PlayState::Paused);
    // Both entries 0 and 2 match, and the later one wins.
    EXPECT_EQ(Director(2).state(), engine::PlayState::Playing);
    bus.OnPlayCutscene("Clear");
    EXPECT_EQ(Director(1).state(), engine::PlayState::Playing);
}

TEST_F(CutsceneSystemTest, ARigSetUpLaterIsBoundAtTheFirstPlay) {
    Start(false);
    // Without a rig there is nothing to bind to yet, so the track is left empty.
    EXPECT_EQ(Director(2).GetGenericBinding("Cam"), nullptr);
    SetUpRig();
    bus.OnPlayCutscene("Intro");
    EXPECT_EQ(Director(2).state(), engine::PlayState::Playing);
    // The first play binds all three directors, not just the one it starts.
    for (int i : {0, 1, 2}) ExpectBoundToTheRig(Director(i));
}

}  // namespace
}  // namespace game::test

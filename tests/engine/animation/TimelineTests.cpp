/*
 * Drives a two-track timeline over a scene with one real camera and two virtual ones, and checks
 * what is shown at chosen moments. The director switches an object on and off through one track
 * and overrides the camera brain through the other; outside a shot, the brain picks the virtual
 * camera by priority. Bindings and references must be set before Play, since the tracks reach
 * scene objects by name through them.
 */
#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/animation/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;

class TimelineTest : public zx::test::EngineFixture {
protected:
    void SetUp() override {
        Boot([](Scene&) {});
        Scene& s = activeScene();
        GameObject& camObject = s.CreateGameObject("Main Camera");
        camObject.set_tag("MainCamera");
        camera = &camObject.AddComponent<Camera>();
        brain = &camObject.AddComponent<CameraBrain>();

        GameObject& rig = s.CreateGameObject("CameraRig");
        rig.transform().set_position({0, 10, -10});
        rigCam = &rig.AddComponent<VirtualCamera>();
        rigCam->lens.fieldOfView = 40.0f;
        GameObject& shot = s.CreateGameObject("ShotCam");
        shot.transform().set_position({5, 5, 5});
        shotCam = &shot.AddComponent<VirtualCamera>();
        // The rig camera keeps its default priority, which lies between this 0 and the 20 used
        // later, so it wins until a test raises this one.
        shotCam->priority = 0;
        shotCam->lens.fieldOfView = 25.0f;

        banner = &s.CreateGameObject("Banner");
        // Starts inactive, so seeing it active can be put down to the track.
        banner->SetActive(false);

        TrackAsset show;
        show.name = "Banner";
        show.type = TrackType::Activation;
        // Start 0.5 and duration 1.0, so the banner is on from 0.5 s to 1.5 s.
        show.clips = {{"on", 0.5, 1.0, TimelineClipAsset::Activation, ""}};
        TrackAsset cams;
        cams.name = "Cameras";
        cams.type = TrackType::VirtualCamera;
        // The shot runs from 1.0 s to 1.5 s. Its camera is given by the key "ShotRef", which the
        // director resolves through SetReferenceValue.
        cams.clips = {{"shot", 1.0, 0.5, TimelineClipAsset::VirtualCameraShot, "ShotRef"}};
        intro.tracks = {show, cams};
        intro.fixedDuration = 2.0;

        GameObject& d = s.CreateGameObject("Intro");
        director = &d.AddComponent<PlayableDirector>();
        // Each test calls Play itself, so the timeline must not start along with the scene.
        director->playOnAwake = false;
        director->playableAsset = &intro;
        director->SetGenericBinding("Banner", banner);
        director->SetGenericBinding("Cameras", brain);
        director->SetReferenceValue("ShotRef", shotCam);
    }

    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
    VirtualCamera* rigCam = nullptr;
    VirtualCamera* shotCam = nullptr;
    GameObject* banner = nullptr;
    TimelineAsset intro;
    PlayableDirector* director = nullptr;
};

TEST_F(TimelineTest, BrainFollowsTheHighestPriorityVirtualCamera) {
    Step();
    EXPECT_EQ(brain->activeVirtualCamera(), rigCam);
    EXPECT_EQ(camera->fieldOfView, 40.0f);
    // The brain copies the position as well as the lens of the chosen virtual camera to the real
    // one.
    EXPECT_EQ(camera->transform().position(), Vector3(0, 10, -10));
    shotCam->priority = 20;
    Step();
    EXPECT_EQ(camera->fieldOfView, 25.0f);
}

TEST_F(TimelineTest, PlaysItsTracksToTheEndThenStops) {
    int stops = 0;
    director->stopped += [&stops](PlayableDirector&) { ++stops; };
    EXPECT_EQ(director->duration(), 2.0);
    director->Play();
    EXPECT_EQ(director->state(), PlayState::Playing);

    // At 0.75 s the banner's clip has begun and the shot has not, so the rig camera still decides
    // the field of view.
    Step(3, 0.25f);  // 0.75 s
    EXPECT_TRUE(banner->activeSelf());
    EXPECT_EQ(camera->fieldOfView, 40.0f);
    Step(2, 0.25f);  // 1.25 s: inside the shot
    EXPECT_EQ(brain->activeVirtualCamera(), shotCam);
    EXPECT_EQ(camera->fieldOfView, 25.0f);
    // At 1.75 s both clips are over: the banner is off again and the brain is back to choosing by
    // priority.
    Step(2, 0.25f);  // 1.75 s
    EXPECT_FALSE(banner->activeSelf());
    EXPECT_EQ(brain->activeVirtualCamera(), rigCam);
    EXPECT_EQ(director->state(), PlayState::Playing);

    // Reaching the duration ends the run: the state becomes Paused, time returns to 0 and the
    // stopped event is raised. The four further steps check that it is not raised again.
    Step(1, 0.25f);  // reaches 2.0
    EXPECT_EQ(director->state(), PlayState::Paused);
    EXPECT_EQ(director->time(), 0.0);
    EXPECT_EQ(stops, 1);
    Step(4, 0.25f);
    EXPECT_EQ(stops, 1);
}

TEST_F(TimelineTest, HoldKeepsTheLastFrameAndStopReleasesTheCamera) {
    intro.tracks[1].clips[0].duration = 1.0;  // the shot runs to the end
    director->extrapolationMode = DirectorWrapMode::Hold;
    director->Play();
    // Three seconds of steps on a two-second timeline: Hold keeps time at 2.0 and the state at
    // Playing.
    Step(12, 0.25f);
    EXPECT_EQ(director->state(), PlayState::Playing);
    EXPECT_EQ(director->time(), 2.0);
    director->Stop();
    // With the shot stretched to the end, the override was still in force until Stop, so this
    // shows that Stop itself lets go of the camera.
    EXPECT_EQ(brain->overrideCamera(), nullptr);
    // Starts as true, so the false below must have been written by the lookup.
    bool valid = true;
    EXPECT_EQ(director->GetReferenceValue("Nope", &valid), nullptr);
    EXPECT_FALSE(valid);
}

}  // namespace

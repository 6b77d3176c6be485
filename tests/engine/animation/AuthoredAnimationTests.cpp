/*
 * Writes a clip and a controller as JSON under a temporary content root, loads them through
 * Content and plays them, covering the way from file to running state. The files and the root have
 * to be in place before anything is loaded. The content root is shared by the whole process, so
 * the earlier one is remembered and put back when the test ends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "support/EngineFixture.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Content.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

class AuthoredAnimation : public zx::test::EngineFixture {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // directory.
        dir = fs::temp_directory_path() / ("zx-anim-" + std::to_string(::getpid()));
        fs::create_directories(dir / "assets" / "Anim");
        // The events are written in reverse time order on purpose, so that the load has something
        // to sort.
        Write("Anim/walk", R"({"type": "AnimationClip", "length": 0.5, "loop": true,
            "events": [{"time": 0.4, "functionName": "TriggerEvent", "stringParameter": "sfx_walkLeft"},
                       {"time": 0.1, "functionName": "TriggerEvent", "stringParameter": "sfx_walkRight"}]})");
        // "idle" is listed second and named as the default, which tells a default that is honoured
        // from one that just takes the first state.
        Write("Anim/player", R"({"type": "AnimatorController",
            "parameters": [{"name": "boo_alive", "type": 4, "defaultBool": true}],
            "layers": [{"name": "Base Layer", "defaultState": "idle", "states": [
                {"name": "walk", "motion": {"$asset": "Anim/walk"}},
                {"name": "idle", "transitions": [{"destinationState": "walk", "hasExitTime": true, "exitTime": 0.5}]}]}]})");
        previous = Content::root();
        Content::SetRoot(dir);
        Boot([](Scene&) {});
    }
    void TearDown() override {
        // The engine is shut down first, while the loaded assets still exist; after that the
        // content is reset and the files are removed.
        EngineFixture::TearDown();
        Content::Reset();
        Content::SetRoot(previous);
        fs::remove_all(dir);
    }
    void Write(const std::string& id, const std::string& text) {
        // The stream is a temporary, so the file is flushed and closed by the end of the statement
        // and complete when it is loaded.
        std::ofstream(dir / "assets" / (id + ".json")) << text;
    }
    fs::path dir, previous;
};

TEST_F(AuthoredAnimation, ControllerAndClipLoadFromContent) {
    // Loading the controller also has to resolve its "$asset" reference, which the checks on
    // length and loop at the end confirm.
    auto& controller = Content::Load<AnimatorController>("Anim/player");
    const auto& clip = Content::Load<AnimationClip>("Anim/walk");
    ASSERT_EQ(clip.events.size(), 2u);
    EXPECT_EQ(clip.events[0].stringParameter, "sfx_walkRight");  // sorted by time

    GameObject& go = activeScene().CreateGameObject("Player");
    auto& animator = go.AddComponent<Animator>();
    animator.runtimeAnimatorController = &controller;
    EXPECT_TRUE(animator.GetBool("boo_alive"));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Base Layer.idle"));
    Step(2, 0.25f);  // the idle state's exit time (half of its one-second cycle)
    const AnimatorStateInfo walk = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(walk.IsName("walk"));
    EXPECT_TRUE(walk.loop);
    EXPECT_EQ(walk.length, 0.5f);
}

}  // namespace

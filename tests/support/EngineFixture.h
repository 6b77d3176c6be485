#pragma once
// Boots a fresh engine on a tiny in-memory scene for one test and tears it down afterwards.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/runtime/DateTime.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneManager.h"

namespace zx::test {

class EngineFixture : public ::testing::Test {
protected:
    using Builder = std::function<void(engine::Scene&)>;

    // Installs the scenes as the build list (index 0 first) and loads scene 0 in single mode,
    // woken as at the start of a run. Further scenes are loaded by the test.
    engine::Scene& Boot(Builder scene0, std::vector<engine::SceneSource> more = {}) {
        runtime_.reset();
        runtime_ = std::make_unique<engine::Runtime>();
        std::vector<engine::SceneSource> list;
        list.push_back({"Main", std::move(scene0)});
        for (auto& s : more) list.push_back(std::move(s));
        engine::SceneManager::SetBuildList(std::move(list));
        return engine::SceneManager::LoadImmediately(0, engine::LoadSceneMode::Single);
    }

    // An empty scene 0: booted the first time; on a reload loaded again in the same runtime, so
    // that templates and assets survive as they do in the game.
    void BootOrReload(bool reload) {
        if (reload)
            engine::SceneManager::LoadImmediately(0, engine::LoadSceneMode::Single);
        else
            Boot([](engine::Scene&) {});
    }

    // Frames of `dt` unscaled seconds.
    void Step(int frames = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) runtime_->Frame(dt);
    }

    // Frames until `done` holds or `limit` of wall time has passed, for work that lands from a
    // worker thread. The limit is generous: under a loaded machine or a sanitizer build a file
    // sync can take far longer than the frames of a normal run.
    template <class Done>
    bool StepUntil(Done&& done, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }

    // The device's local time and zone, fixed for the test.
    static void SetClock(const engine::DateTime& local, int utcOffsetMinutes = 0) {
        engine::DeviceClock::SetUtcOffsetMinutes(utcOffsetMinutes);
        engine::DeviceClock::SetLocal(local);
    }

    engine::Runtime& runtime() { return *runtime_; }
    static engine::Scene& activeScene() { return *engine::SceneManager::GetActiveScene(); }

    void TearDown() override { runtime_.reset(); }

private:
    std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace zx::test

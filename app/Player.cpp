#include "app/Player.h"

#include <fmt/core.h>

#include <chrono>
#include <thread>

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputSystem.h"
#include "engine/io/PersistentData.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"

namespace zarvex {
namespace {

engine::Debug::Level ParseLevel(const std::string& s) {
    if (s == "silent") return engine::Debug::Level::Silent;
    if (s == "error") return engine::Debug::Level::Error;
    if (s == "info") return engine::Debug::Level::Info;
    return engine::Debug::Level::Warning;
}

int CountObjects(const engine::GameObject& go) {
    int n = 1;
    for (const auto& c : go.transform().children()) n += CountObjects(*c);
    return n;
}

std::string SceneList() {
    std::string s;
    for (const auto& sc : engine::SceneManager::loadedScenes()) {
        if (!s.empty()) s += ",";
        s += sc->name();
    }
    return s.empty() ? "-" : s;
}

int ObjectCount() {
    int n = 0;
    for (const auto& sc : engine::SceneManager::loadedScenes())
        for (const auto& r : sc->roots()) n += CountObjects(*r);
    return n;
}

void Status(const char* label) {
    fmt::print("{} t={:.2f}s frame={} scenes={} objects={} routines={}\n", label, engine::Time::time(),
               engine::Time::frameCount(), SceneList(), ObjectCount(), engine::Routines::count());
    std::fflush(stdout);
}

}  // namespace

int Play(const PlayOptions& o) {
    engine::Debug::SetConsoleLevel(ParseLevel(o.logLevel));
    if (!o.dataDir.empty()) engine::PersistentData::SetPath(o.dataDir);
    if (!o.clock.empty()) {
        engine::DateTime start;
        if (!engine::DateTime::TryParseIso(o.clock, start)) {
            fmt::print(stderr, "zarvex: --clock: not a date and time: {}\n", o.clock);
            return 2;
        }
        engine::DeviceClock::SetLocal(start);
    }
    engine::Runtime runtime;
    try {
        engine::Content::SetRoot(o.content);
        engine::Content::ValidateAll();
        engine::Content::InstallBuildList();
        engine::SceneManager::LoadImmediately(0, engine::LoadSceneMode::Single);
    } catch (const engine::ContentError& e) {
        fmt::print(stderr, "zarvex: bad content: {}\n", e.what());
        return 2;
    }

    if (!o.touches.empty()) {
        try {
            engine::InputSystem::Current().Play(engine::TouchScript::Load(o.touches));
        } catch (const std::runtime_error& e) {
            fmt::print(stderr, "zarvex: --touches: {}\n", e.what());
            return 2;
        }
    }

    const float dt = runtime.frameDeltaTime();
    long frames = o.frames > 0 ? o.frames : static_cast<long>((o.seconds > 0 ? o.seconds : 10.0) / dt + 0.5);
    long statusFrames = std::max(1L, static_cast<long>(o.statusEvery / dt + 0.5));
    auto start = std::chrono::steady_clock::now();
    for (long f = 1; f <= frames && !engine::Application::quitRequested(); ++f) {
        runtime.Frame(dt);
        if (f % statusFrames == 0) Status("status");
        if (o.realtime) std::this_thread::sleep_until(start + std::chrono::duration<double>(f * dt));
    }
    auto wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Status("summary");
    fmt::print("summary frames={} wall={:.3f}s ({:.0f} frames/s)\n", engine::Time::frameCount(), wall,
               wall > 0 ? static_cast<double>(engine::Time::frameCount()) / wall : 0.0);
    return 0;
}

}  // namespace zarvex

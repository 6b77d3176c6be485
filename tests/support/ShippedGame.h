#pragma once
// Runs the shipped game headless, as `zarvex play` does: the random source seeded from the device
// clock, the service settings, the build list of content/, scene 0 loaded single, the host's
// whole start-up and, when given, a touch script. For end-to-end tests
// and benchmarks; one at a time per process.
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>

#include "engine/core/Object.h"
#include "engine/math/Random.h"
#include "engine/runtime/DateTime.h"
#include "engine/services/ServiceCore.h"
#include "engine/input/InputSystem.h"
#include "engine/io/Files.h"
#include "engine/io/PersistentData.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Workers.h"
#include "engine/scene/Content.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "game/framework/GameEvent.h"
#include "game/framework/MasterSystem.h"
#include "game/host/GameManager.h"
#include "game/host/HeadlessPacing.h"
#include "game/registry/HostSetup.h"
#include "game/resources/ResCollectorComponent.h"
#include "game/resources/ResItem.h"
#include "game/save/SaveDataModel_v3.h"
#include "game/save/SaveJSONUtility.h"
#include "game/save/SaveManager.h"
#include "support/DataDir.h"

namespace zx::test {

// The save file as the next start reads it, once the writes under way have landed; null when
// there is none.
inline std::unique_ptr<game::SaveData> StoredSave() {
    engine::Workers::WaitIdle(std::chrono::seconds(5));
    const std::optional<std::string> text = engine::Files::ReadAllText(game::SaveManager::FILE_PATH());
    if (!text) return nullptr;
    auto tree = std::make_unique<game::SaveData>();
    game::SaveDataModel_v3 model;
    int version = 0;
    game::SaveJSONUtility::ReadSave(*text, *tree, model, version);
    return tree;
}

inline bool SceneLoaded(std::string_view name) { return engine::SceneManager::GetSceneByName(name) != nullptr; }

// The base scene's root `root`, or the object at `rest` below it.
inline engine::GameObject* FindInBase(std::string_view root, std::string_view rest = {}) {
    engine::Scene* base = engine::SceneManager::GetSceneByName("Base");
    if (!base) return nullptr;
    for (const auto& r : base->roots()) {
        if (r->name() != root) continue;
        if (rest.empty()) return r.get();
        engine::Transform* t = r->transform().Find(rest);
        return t ? &t->gameObject() : nullptr;
    }
    return nullptr;
}

// What the hero carries of the resource `id`; 0 before the player is in play.
inline int Carried(game::GameEvent* bus, std::string_view id) {
    game::ResCollectorComponent* collector = bus && bus->GetPlayerResCollector ? bus->GetPlayerResCollector() : nullptr;
    if (!collector || !bus->GetCollectorAllResCounts) return 0;
    int n = 0;
    for (const auto& rc : bus->GetCollectorAllResCounts(collector))
        if (rc.item && rc.item->ID() == id) n += rc.count;
    return n;
}
inline int Carried(game::GameEvent& bus, std::string_view id) { return Carried(&bus, id); }

// The text of the base scene's canvas object at `path`, "<none>" without one.
inline std::string CanvasText(std::string_view path) {
    engine::GameObject* go = FindInBase("Canvas", path);
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "<none>";
}

class ShippedGame {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // `contentRoot` is the shipped content unless a generated set (the scale benchmarks) is given.
    explicit ShippedGame(const std::filesystem::path& dataDir, const std::string& touchScript = {},
                         const std::string& contentRoot = ZX_SOURCE_DIR "/content") {
        engine::PersistentData::SetPath(dataDir);
        game::GameManager::SetSetup(game::registry::GameHostSetup());
        runtime_ = std::make_unique<engine::Runtime>();
        const std::int64_t ticks = engine::DeviceClock::Now().ticks();
        engine::Random::InitState(static_cast<int>(ticks ^ (ticks >> 32)));
        std::string error;
        if (!engine::Services::LoadSettings(engine::Services::SettingsFile(contentRoot), &error))
            throw std::runtime_error(error);
        engine::Content::SetRoot(contentRoot);
        engine::Content::Reset();
        engine::Content::InstallBuildList();
        engine::SceneManager::LoadImmediately(0, engine::LoadSceneMode::Single);
        if (!touchScript.empty())
            engine::InputSystem::Current().Play(engine::TouchScript::Load(ZX_SOURCE_DIR "/" + touchScript));
    }
    ~ShippedGame() {
        runtime_.reset();
        engine::Content::Reset();
    }
    ShippedGame(const ShippedGame&) = delete;
    ShippedGame& operator=(const ShippedGame&) = delete;

    // One frame, then a wait for the off-thread work that the next frame reads, as `zarvex play`
    // does, so that it lands on the same frame on every run.
    void Frame() {
        runtime_->Frame(kFrame);
        game::WaitForOffThreadWork(Host());
    }
    void Run(float seconds) {
        const long frames = static_cast<long>(seconds / kFrame + 0.5f);
        for (long f = 0; f < frames; ++f) Frame();
    }
    // Frames until the host has started (at most `seconds` of game time); false if it did not.
    bool RunUntilStarted(float seconds = 15.0f) {
        for (long f = 0; f < static_cast<long>(seconds / kFrame) && !Started(); ++f) Frame();
        return Started();
    }

    game::GameManager* Host() {
        if (!host_) host_ = engine::FindObjectOfType<game::GameManager>();
        return host_.get();
    }
    bool Started() { return Host() && Host()->IsStarted(); }
    game::GameEvent* Bus() {
        game::GameManager* host = Host();
        return host && host->MasterSystem() ? host->MasterSystem()->gameEvent.get() : nullptr;
    }
    game::SaveData* Save() {
        game::GameManager* host = Host();
        return host && host->saveManager ? &host->saveManager->SaveData() : nullptr;
    }
    engine::Runtime& runtime() { return *runtime_; }

private:
    std::unique_ptr<engine::Runtime> runtime_;
    engine::Ref<game::GameManager> host_;
};

}  // namespace zx::test

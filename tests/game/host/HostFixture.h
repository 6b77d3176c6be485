#pragma once
// Boots the game host on a one-object scene with probe systems around the creation list.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/Files.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "game/framework/GameEvent.h"
#include "game/framework/MasterSystem.h"
#include "game/host/GameManager.h"
#include "game/host/GameTime.h"
#include "game/registry/HostSetup.h"
#include "game/save/SaveData.h"
#include "game/save/SaveDataModel_v3.h"
#include "game/save/SaveJSONUtility.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveTestSupport.h"
#include "support/EngineFixture.h"

namespace zx::test {

// Records the calls it receives as "<name>.<call>" into a shared journal; hooks run inside them.
class ProbeSystem : public game::AGameSystem {
public:
    ProbeSystem(std::string name, std::vector<std::string>& journal) : name_(std::move(name)), journal_(journal) {}

    std::function<void(ProbeSystem&)> onSetupEvents;
    std::function<void(game::SaveData&)> onLoad;
    std::function<void(game::SaveData&)> onSave;
    std::function<void()> onStartGame;

    void SetupEvents() override { Note("SetupEvents", [&] { if (onSetupEvents) onSetupEvents(*this); }); }
    void Load(game::SaveData& s) override { Note("Load", [&] { if (onLoad) onLoad(s); }); }
    void Save(game::SaveData& s) override { Note("Save", [&] { if (onSave) onSave(s); }); }
    void StartGame() override { Note("StartGame", [&] { if (onStartGame) onStartGame(); }); }

private:
    template <class F>
    void Note(const char* call, F&& hook) {
        journal_.push_back(name_ + "." + call);
        hook();
    }
    std::string name_;
    std::vector<std::string>& journal_;
};

// The host with a probe created before the list and one after it.
class ProbeHost : public game::GameManager {
public:
    std::vector<std::string>* journal = nullptr;
    std::function<void(ProbeSystem& first, ProbeSystem& last)> configure;

protected:
    std::vector<std::unique_ptr<game::AGameSystem>> CreateSystems() override {
        auto systems = game::GameManager::CreateSystems();
        auto first = std::make_unique<ProbeSystem>("first", *journal);
        auto last = std::make_unique<ProbeSystem>("last", *journal);
        if (configure) configure(*first, *last);
        systems.insert(systems.begin(), std::move(first));
        systems.push_back(std::move(last));
        return systems;
    }
};

class HostFixture : public EngineFixture {
protected:
    void SetUp() override {
        game::GameManager::SetSetup(game::registry::GameHostSetup());
        game::GameTime::Reset();
        SetClock(engine::DateTime(2025, 3, 14, 9, 30, 0));
    }

    // The base scene; a reload builds it again with a new host configured the same way.
    void BootHost() {
        Boot([this](engine::Scene& scene) {
            auto& go = scene.CreateGameObject("Host");
            go.AddComponent<game::SaveManager>();
            auto& host = go.AddComponent<ProbeHost>();
            host.journal = &journal;
            host.configure = configure;
            if (dressScene) dressScene(scene);
        });
    }

    ProbeHost* host() { return engine::FindObjectOfType<ProbeHost>(); }
    game::GameEvent& bus() { return *host()->MasterSystem()->gameEvent; }
    game::SaveData& tree() { return host()->saveManager->SaveData(); }

    // Frames until the host has started: the save file is read on a worker thread.
    void StepUntilStarted() {
        StepUntil([this] { return host() && host()->IsStarted(); });
        ASSERT_TRUE(host() && host()->IsStarted());
    }

    static std::filesystem::path SaveFile() { return game::SaveManager::FILE_PATH(); }
    static bool SaveFileExists() { return std::filesystem::exists(SaveFile()); }
    // The stored file read into a fresh tree.
    static std::unique_ptr<game::SaveData> ReadSaveFile() {
        auto tree = std::make_unique<game::SaveData>();
        game::SaveDataModel_v3 model;
        int version = 0;
        game::SaveJSONUtility::ReadSave(engine::Files::ReadAllText(SaveFile()).value(), *tree, model, version);
        return tree;
    }

    SaveFolder folder;
    std::vector<std::string> journal;
    std::function<void(ProbeSystem&, ProbeSystem&)> configure;
    // More objects of the base scene, after the host's.
    std::function<void(engine::Scene&)> dressScene;
};

}  // namespace zx::test

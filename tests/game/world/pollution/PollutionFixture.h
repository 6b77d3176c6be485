/*
 * Builds a running scene for pollution tests and records what the systems announce. SetUp
 * registers the component definitions, boots an empty scene, hands the systems to one MasterSystem
 * and attaches a driver to a host object, so stepping frames also runs the systems. The Make
 * functions create a scene object with its record but leave it out of play until Init or InitAll
 * sends its entity over the bus. Frames and Seconds then let time pass, and the tests read the
 * records, the colours and the collected events.
 */
#pragma once
// A small world of polluters, pollution objects and areas driven by the engine's frame loop.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EventInvokerSystem.h"
#include "game/framework/MasterSystem.h"
#include "game/framework/PoolSystem.h"
#include "game/registry/ComponentRegistry.h"
#include "game/save/SaveData.h"
#include "game/world/maps/MapManager.h"
#include "game/world/pollution/PolluterComponent.h"
#include "game/world/pollution/PolluterSystem.h"
#include "game/world/pollution/PollutionAreaComponent.h"
#include "game/world/pollution/PollutionAreaSystem.h"
#include "game/world/pollution/PollutionAreaVisual.h"
#include "game/world/pollution/PollutionComponent.h"
#include "game/world/pollution/PollutionSystem.h"
#include "support/EngineFixture.h"
#include "support/TestAssets.h"

namespace game::test {

using zx::test::MasterDriver;

class PollutionFixture : public zx::test::EngineFixture {
protected:
    static constexpr float kFrame = 0.02f;  // one fixed step per frame

    void SetUp() override {
        // The definitions come before everything else, because entities are sized by them when
        // they are created.
        ECSDefinition::InitVariables();
        registry::InitECSDefinition();
        scene = &Boot([](engine::Scene&) {});
        std::vector<std::unique_ptr<AGameSystem>> systems;
        systems.push_back(std::make_unique<EventInvokerSystem>());
        systems.push_back(std::make_unique<PoolSystem>());
        systems.push_back(std::make_unique<PolluterSystem>());
        systems.push_back(std::make_unique<PollutionSystem>());
        systems.push_back(std::make_unique<PollutionAreaSystem>());
        // The master takes ownership of the systems here. The bus taken from it is only borrowed
        // and is valid until TearDown resets the master.
        master = std::make_unique<MasterSystem>(std::move(systems));
        bus = master->gameEvent.get();

        engine::GameObject& host = scene->CreateGameObject("Host");
        host.AddComponent<MasterDriver>().master = master.get();
        host.AddComponent<MapManager>().SetupGameEvents(*bus);

        saveData.SetCurrentMapGroupID("g0");
        // The handlers are added with +=, so they listen beside the systems' own subscribers
        // instead of replacing them.
        bus->OnIncreaseProgress += [this](int increment) { progress.push_back(increment); };
        bus->OnQuest_PollutionAreaUnpolluted += [this](PollutionAreaComponent* a) { questAreas.push_back(a); };
        bus->OnPlaySFXSuccessClean += [this](engine::Vector3 p) { cleanSounds.push_back(p); };
        bus->OnVibrate += [this](HapticsType type) { vibrations.push_back(type); };
        bus->OnShowCongratsStickerOverlayUI += [this] { ++stickers; };
        bus->OnRemovePollutionFromArea += [this](PollutionComponent*) { ++removalNotices; };
    }
    void TearDown() override {
        // The master shuts down while the scene is still there, since entities point at scene
        // objects and transforms; the engine goes last.
        master->Destructor();
        master.reset();
        EngineFixture::TearDown();
    }

    void Frames(int n) { Step(n, kFrame); }
    // Adding 0.5 before the cast rounds to the nearest frame, so a quotient just under a whole
    // number loses nothing: 0.76 s is 38 frames.
    void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }

    // Stores a copy of the record in the holder. Later changes to the caller's object don't reach
    // the entity, so the callers fetch the live record with GetComponent.
    template <class Record>
    Entity& MakeEntity(engine::GameObject& go, const Record& record) {
        auto& holder = go.AddComponent<EntityComponent>();
        holder.components.emplace_back(std::make_unique<Record>(record));
        return *holder.ToEntity();
    }
    void Init(Entity& e) { bus->OnInitializeEntity(&e); }
    // Out of play and in again, as a pooled entity or a reloaded map is set up anew.
    void Reinit(Entity& e) {
        // The object and its record stay the same; only the set-up runs again.
        master->entityManager->UninitializeEntity(&e);
        bus->OnInitializeEntity(&e);
    }

    // A dirt-tinted cube of half-size `radius` with one particle effect; not yet initialised.
    PollutionComponent& MakePollution(const std::string& name, engine::Vector3 position, float radius = 1.0f,
                                      bool canInitiallyBePolluted = true) {
        engine::GameObject& go = scene->CreateGameObject(name);
        go.transform().set_position(position);
        auto& trigger = go.AddComponent<engine::BoxCollider>();
        trigger.isTrigger = true;
        // The size is the full edge length: radius 1 at the origin covers -1 to 1 on each axis.
        trigger.size = {2 * radius, 2 * radius, 2 * radius};
        auto& proxy = go.AddComponent<ColliderTriggerProxy>();
        auto& renderer = go.AddComponent<engine::MeshRenderer>();
        // The objects all share this one material, so a change to it would show on every one of
        // them.
        renderer.set_sharedMaterial(&dirt);
        auto& vfx = go.AddComponent<engine::ParticleSystem>();
        // The effect starts stopped and empty, so Playing turns true only once something starts
        // it.
        vfx.Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        PollutionComponent record;
        record.canInitiallyBePolluted = canInitiallyBePolluted;
        record.colliderProxy = &proxy;
        record.pollutedRenderers.emplace_back(&renderer);
        record.pollutedVFXs.emplace_back(&vfx);
        return *MakeEntity(go, record).GetComponent<PollutionComponent>();
    }
    PolluterComponent& MakePolluter(const std::string& name, engine::Vector3 position) {
        engine::GameObject& go = scene->CreateGameObject(name);
        go.transform().set_position(position);
        // This is an ordinary collider; the trigger belongs to the pollution object's box.
        go.AddComponent<engine::SphereCollider>().radius = 0.5f;
        return *MakeEntity(go, PolluterComponent{}).GetComponent<PolluterComponent>();
    }
    PollutionAreaComponent& MakeArea(int id, engine::Vector3 position, float halfSize = 2.2f) {
        engine::GameObject& go = scene->CreateGameObject("Area" + std::to_string(id));
        go.transform().set_position(position);
        // Both lands are children of the area's object and so move with it.
        engine::GameObject& polluted = scene->CreateGameObject("PollutedLand", &go.transform());
        engine::GameObject& clean = scene->CreateGameObject("UnpollutedLand", &go.transform());
        auto& visual = go.AddComponent<PollutionAreaVisual>();
        visual.pollutedLand = &polluted;
        visual.unpollutedLand = &clean;
        PollutionAreaComponent record;
        record.id = id;
        record.defaultAutoTrackSize = halfSize;
        record.visual = &visual;
        return *MakeEntity(go, record).GetComponent<PollutionAreaComponent>();
    }
    // The owner is dereferenced unchecked, so pass a record returned by a Make function, not a
    // local one.
    static Entity& EntityOf(const IComponent& record) { return *record.owner(); }
    // Sets the entities up in the order listed.
    void InitAll(std::initializer_list<const IComponent*> records) {
        for (const IComponent* r : records) Init(EntityOf(*r));
    }

    // The colour the object's first renderer shows now.
    engine::Color Shown(const PollutionComponent& c) const {
        // Reads the colour as the renderer ends up showing it, which can differ from the shared
        // material's own colour. The record needs at least one renderer, as front() on an empty
        // list is undefined.
        const engine::Renderer& r = *c.pollutedRenderers.front();
        return r.EffectiveColor(engine::Shader::PropertyToID("_Color"));
    }
    static bool Playing(const PollutionComponent& c) { return c.pollutedVFXs.front()->isPlaying(); }

    engine::Scene* scene = nullptr;
    std::unique_ptr<MasterSystem> master;
    GameEvent* bus = nullptr;
    SaveData saveData;
    engine::Material dirt{"Dirt"};

    // These collections only grow during a test, so a test that loops over cases compares against
    // a count taken beforehand.
    std::vector<int> progress;
    std::vector<PollutionAreaComponent*> questAreas;
    std::vector<engine::Vector3> cleanSounds;
    std::vector<HapticsType> vibrations;
    int stickers = 0;
    int removalNotices = 0;
};

}  // namespace game::test

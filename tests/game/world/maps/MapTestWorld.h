/*
 * Gives the map tests their common world. SetUp links the maps and groups, BootWorld then builds
 * the scenes and creates the manager, and StartManager connects that manager to the save, the bus
 * and the entity manager; calls have to come in this order, because the manager pointer is null
 * until the first boot. The save, the inter-scene state and the bus belong to the fixture and not
 * to a scene, so a test can boot again and keep them, as after a reload.
 */
#pragma once
// A base scene with a host object carrying the map manager, a database of map groups and
// helpers that author entities in a scene under construction.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Scene.h"
#include "game/framework/AutoInitializeEntityComponent.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/registry/ComponentRegistry.h"
#include "game/resources/ResDropComponent.h"
#include "game/resources/ResItem.h"
#include "game/save/SaveData.h"
#include "game/world/maps/IntersceneRuntime.h"
#include "game/world/maps/Map.h"
#include "game/world/maps/MapDatabase.h"
#include "game/world/maps/MapGroup.h"
#include "game/world/maps/MapManager.h"
#include "game/resources/ResCollectorComponent.h"
#include "game/world/player/PlayerComponent.h"
#include "game/world/ui/SpeechBubblerComponent.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineFixture.h"

namespace game::test {

class MapWorldTest : public zx::test::EngineFixture {
protected:
    void SetUp() override {
        ECSDefinition::InitVariables();
        registry::InitECSDefinition();
        // Created after the component definitions have been set up, and before a test authors
        // entities.
        entityManager = std::make_unique<EntityManager>(bus);

        base.sceneName = "Main";
        Author(yard, "yard", &g0, "Yard");
        Author(annex, "annex", &g0, "Annex");
        Author(harbour, "harbour", &g1, "Harbour");
        Author(lighthouse, "lighthouse", nullptr, "Lighthouse");
        g0.id = "g0";
        g0.maps = {&yard, &annex};
        g1.id = "g1";
        g1.maps = {&harbour};
        database.mapGroups = {&g0, &g1};
        database.grouplessMaps = {&lighthouse};
    }

    // Sets the link from map to group; the group's own list of maps is filled separately in SetUp,
    // and the two have to agree. A null group makes the map groupless.
    static void Author(Map& map, std::string id, MapGroup* group, std::string scene) {
        map.id = std::move(id);
        map.mapGroup = group;
        map.sceneName = std::move(scene);
    }

    // Boots the base scene and the map scenes; `buildMap` fills each map scene by name.
    void BootWorld(std::function<void(engine::Scene&)> buildBase = {},
                   std::function<void(engine::Scene&)> buildMap = {}) {
        std::vector<engine::SceneSource> maps;
        // The names have to match the scene names given to the maps in SetUp, since maps are
        // loaded by that name.
        for (const char* name : {"Yard", "Annex", "Harbour", "Lighthouse"})
            maps.push_back({name, [buildMap](engine::Scene& s) {
                                // The callback is captured by value because it runs when a map
                                // scene is loaded, long after BootWorld has returned.
                                if (buildMap) buildMap(s);
                            }});
        Boot(
            [this, buildBase](engine::Scene& s) {
                // Each boot replaces the pointer with the manager of the new scene. The host
                // object comes first, so whatever a test authors last is the last root.
                manager = &s.CreateGameObject("Host").AddComponent<MapManager>();
                if (buildBase) buildBase(s);
            },
            std::move(maps));
        manager->mapBase = &base;
        manager->mapDatabase = &database;
        manager->resMetaWeight = &weightMeta;
    }

    // Setup, validation, entity manager and bus, as the host does them.
    void StartManager() {
        // The manager works on the save that is newest at this moment; a later NewSave takes
        // effect only with the next StartManager. Validation follows because it reads the stored
        // group id.
        manager->Setup(save(), &interscene, [this] { ++saves; });
        manager->ValidateCurrentMapGroupID();
        manager->SetupEntityManager(*entityManager);
        manager->SetupGameEvents(bus);
    }

    // An object whose holder is converted by the map manager.
    engine::GameObject& Marked(engine::Scene& scene, std::string name, int spawnOrder,
                               std::unique_ptr<IComponent> record = nullptr) {
        engine::GameObject& go = scene.CreateGameObject(std::move(name));
        auto& holder = go.AddComponent<EntityComponent>();
        // Without a record the holder stays empty, but the object is still converted to an entity.
        if (record) holder.components.emplace_back(std::move(record));
        go.AddComponent<AutoInitializeEntityComponent>().spawnOrder = spawnOrder;
        return go;
    }

    // The weight is tied to the same meta object that BootWorld hands to the manager, which is how
    // the manager recognises it. A weight of 0 is stored like any other.
    ResItem& ItemOfWeight(int weight) {
        auto& item = items.emplace_back(std::make_unique<ResItem>());
        auto meta = std::make_unique<ResMetaInt>();
        meta->resMeta = &weightMeta;
        meta->value = weight;
        item->resMetas.emplace_back(std::move(meta));
        return *item;
    }

    GameEvent bus;
    // Declared after the bus it was built with, so it is destroyed before it.
    std::unique_ptr<EntityManager> entityManager;
    // The save tree the manager is set up with next; a new one stands for another stored file.
    SaveData& save() { return *saveFiles.back(); }
    void NewSave() { saveFiles.push_back(std::make_unique<SaveData>()); }
    // Starts with one save, so save() has something to return. Older saves are kept, as a manager
    // may still refer to them. The lambda is needed because an initializer list cannot hold
    // move-only pointers.
    std::vector<std::unique_ptr<SaveData>> saveFiles = [] {
        std::vector<std::unique_ptr<SaveData>> files;
        files.push_back(std::make_unique<SaveData>());
        return files;
    }();
    IntersceneRuntime interscene;
    ResMeta weightMeta;
    // Held by pointer, so references from ItemOfWeight stay valid when the vector grows.
    std::vector<std::unique_ptr<ResItem>> items;
    Map base, yard, annex, harbour, lighthouse;
    MapGroup g0, g1;
    MapDatabase database;
    MapManager* manager = nullptr;
    int saves = 0;
};

}  // namespace game::test

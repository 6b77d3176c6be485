/*
 * Builds the small game world the location tests run in: a booted scene, a master that owns the
 * game systems, an orthographic camera, an initialised player and an icon template. Tests act on
 * it in two ways: they raise events on `bus`, or they step the engine with Frames and Seconds,
 * which drives the master through the host object. A typical test calls MakeCanvas, MakeLocation
 * and Init in that order, then reads the icon back through IconOf and the static helpers. The raw
 * system and bus pointers are borrowed from the master and end with it in TearDown.
 */
#pragma once
// Locations and their screen-edge icons on a 1080 x 1920 screen, driven by the engine's frame
// loop. The main camera is orthographic at the origin looking along +z with 1 unit per pixel,
// so a world point (x, y, z) has the screen point (540 + x, 960 + y, z).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EventInvokerSystem.h"
#include "game/framework/MasterSystem.h"
#include "game/framework/PoolSystem.h"
#include "game/registry/ComponentRegistry.h"
#include "game/world/locations/LocationComponent.h"
#include "game/world/locations/LocationID.h"
#include "game/world/locations/LocationIconComponent.h"
#include "game/world/locations/LocationSystem.h"
#include "game/world/locations/LocationTag.h"
#include "game/world/locations/LocationUIComponent.h"
#include "game/world/locations/LocationUISystem.h"
#include "game/world/player/PlayerComponent.h"
#include "support/EngineFixture.h"
#include "support/TestAssets.h"

namespace game::test {

class LocationFixture : public zx::test::EngineFixture {
protected:
    static constexpr float kFrame = 0.02f;
    static constexpr float kIconWidth = 100.0f;
    static constexpr float kIconHeight = 80.0f;

    void SetUp() override {
        // Component definitions are set up before the first system or entity is created.
        ECSDefinition::InitVariables();
        registry::InitECSDefinition();
        engine::Screen::SetResolution(1080, 1920);
        // Filled here because BuildIconTemplate, at the end of SetUp, hands this controller to the
        // template's animator.
        BuildController();
        scene = &Boot([](engine::Scene&) {});

        std::vector<std::unique_ptr<AGameSystem>> systems;
        systems.push_back(std::make_unique<EventInvokerSystem>());
        auto pools = std::make_unique<PoolSystem>();
        // The raw pointer is taken before the move, which leaves `pools` null; the system itself
        // stays at the same address. The same holds for the two location systems.
        poolSystem = pools.get();
        systems.push_back(std::move(pools));
        // Extra systems land after the event and pool systems and ahead of both location systems.
        AddSystemsBeforeLocations(systems);
        auto ui = std::make_unique<LocationUISystem>();
        uiSystem = ui.get();
        systems.push_back(std::move(ui));
        auto locations = std::make_unique<LocationSystem>();
        locationSystem = locations.get();
        systems.push_back(std::move(locations));
        master = std::make_unique<MasterSystem>(std::move(systems));
        bus = master->gameEvent.get();
        scene->CreateGameObject("Host").AddComponent<zx::test::MasterDriver>().master = master.get();

        engine::GameObject& cameraObject = scene->CreateGameObject("Main Camera");
        cameraObject.set_tag("MainCamera");
        camera = &cameraObject.AddComponent<engine::Camera>();
        camera->orthographic = true;
        // An orthographic size is half the view height, so 960 shows 1920 units over 1920 pixels.
        camera->orthographicSize = 960.0f;

        engine::GameObject& playerObject = scene->CreateGameObject("Player");
        player = MakeEntity(playerObject, std::make_unique<PlayerComponent>());
        bus->OnInitializeEntity(player);
        // Reads `player` at each call, so the fixture must outlive every use of the bus.
        bus->GetPlayer = [this] { return player->GetComponent<PlayerComponent>(); };

        BuildIconTemplate();
    }

    void TearDown() override {
        // The master shuts its systems down and is freed while the engine and the scene still
        // exist; the engine goes last.
        master->Destructor();
        master.reset();
        EngineFixture::TearDown();
    }

    // Systems the test needs created before the location systems.
    virtual void AddSystemsBeforeLocations(std::vector<std::unique_ptr<AGameSystem>>&) {}

    void Frames(int n) { Step(n, kFrame); }
    // Rounds to the nearest whole frame, so that a quotient such as 34.99 is not cut to 34: 0.7 s
    // gives 35 frames.
    void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }

    // Puts the record into the holder before turning the holder into an entity. The entity is not
    // set up yet; the caller raises OnInitializeEntity when it is ready.
    static Entity* MakeEntity(engine::GameObject& go, std::unique_ptr<IComponent> record) {
        auto& holder = go.AddComponent<EntityComponent>();
        holder.components.emplace_back(std::move(record));
        return holder.ToEntity();
    }

    // The icon canvas, set up at once; `scaler` adds a canvas scaler with that reference size.
    LocationUIComponent& MakeCanvas(engine::Vector2 scaler = {}) {
        engine::GameObject& go = scene->CreateGameObject("LocationCanvas");
        go.AddComponent<engine::RectTransform>();
        go.AddComponent<engine::Canvas>();
        // The default argument is a zero vector, which means no scaler.
        if (scaler.x > 0.0f) {
            auto& s = go.AddComponent<engine::CanvasScaler>();
            s.uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
            s.referenceResolution = scaler;
        }
        // Created before set-up, as authored content would be, so that a test can watch set-up
        // clear it away.
        placeholder = &scene->CreateGameObject("PlaceholderIcon", &go.transform());
        auto record = std::make_unique<LocationUIComponent>();
        // Set-up runs a few lines below, so the prefab has to be in the record by then.
        record->locationIconPrefab = iconTemplate;
        Entity* entity = MakeEntity(go, std::move(record));
        bus->OnInitializeEntity(entity);
        // Stays null until this point, which is why IconOf copes with a missing canvas.
        canvas = entity->GetComponent<LocationUIComponent>();
        return *canvas;
    }

    // A location at `position`; not yet set up.
    LocationComponent& MakeLocation(const std::string& name, engine::Vector3 position, LocationID* asset,
                                    std::unique_ptr<IComponent> extra = nullptr) {
        engine::GameObject& go = scene->CreateGameObject(name);
        go.transform().set_position(position);
        auto& holder = go.AddComponent<EntityComponent>();
        auto record = std::make_unique<LocationComponent>();
        record->id.locationID = asset;
        holder.components.emplace_back(std::move(record));
        // The optional record joins before ToEntity, so both belong to the entity from the start.
        if (extra) holder.components.emplace_back(std::move(extra));
        return *holder.ToEntity()->GetComponent<LocationComponent>();
    }
    void Init(LocationComponent& location) { bus->OnInitializeEntity(location.owner()); }

    // Each asset has its own allocation, so the returned reference stays valid when later calls
    // make the vector grow.
    LocationID& Asset(std::string id, std::vector<LocationTag*> tags = {}) {
        auto& asset = *assets.emplace_back(std::make_unique<LocationID>());
        asset.id = std::move(id);
        asset.tags = std::move(tags);
        return asset;
    }

    // The live icon of a location; null when it has none.
    LocationIconComponent* IconOf(const LocationComponent& location) const {
        if (!canvas) return nullptr;
        // Matches by address, so two locations with the same id keep separate icons.
        for (const auto& entry : canvas->locationProperties)
            if (entry.location == &location) return entry.iconComponent;
        return nullptr;
    }
    static bool Shown(const LocationIconComponent& icon) { return icon.animator->GetBool(LocationUISystem::ANIM_SHOW); }
    static bool Minimized(const LocationIconComponent& icon) {
        return icon.animator->GetBool(LocationUISystem::ANIM_MINIMIZED);
    }
    // Screen pixels in x and y, with the depth of the target in z.
    static engine::Vector3 IconPos(const LocationIconComponent& icon) { return icon.rt->transform().position(); }

    engine::Scene* scene = nullptr;
    std::unique_ptr<MasterSystem> master;
    GameEvent* bus = nullptr;
    LocationUISystem* uiSystem = nullptr;
    LocationSystem* locationSystem = nullptr;
    PoolSystem* poolSystem = nullptr;
    engine::Camera* camera = nullptr;
    Entity* player = nullptr;
    EntityComponent* iconTemplate = nullptr;
    LocationUIComponent* canvas = nullptr;
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    engine::Ref<engine::GameObject> placeholder;
    engine::AnimatorController controller;
    std::vector<std::unique_ptr<LocationID>> assets;

private:
    void BuildController() {
        controller.parameters.clear();
        // The two bools that Minimized and Shown read back.
        for (const char* name : {"boo_minimized", "boo_show"}) {
            engine::AnimatorControllerParameter p;
            p.name = name;
            p.type = engine::AnimatorControllerParameterType::Bool;
            controller.parameters.push_back(p);
        }
        controller.layers = {engine::AnimatorControllerLayer{}};
        controller.layers[0].name = "Base";
        // Called once parameters and layers are complete.
        controller.OnLoaded();
    }

    // An icon of kIconWidth x kIconHeight whose pointer sits at its centre. The picture starts
    // tilted, so that keeping it upright shows.
    void BuildIconTemplate() {
        engine::GameObject& root = scene->CreateGameObject("LocationIcon");
        auto record = std::make_unique<LocationIconComponent>();
        auto& rt = root.AddComponent<engine::RectTransform>();
        rt.sizeDelta = {kIconWidth, kIconHeight};
        record->rt = &rt;
        auto& animator = root.AddComponent<engine::Animator>();
        animator.runtimeAnimatorController = &controller;
        record->animator = &animator;
        auto image = [&](const char* name) {
            engine::GameObject& child = scene->CreateGameObject(name, &root.transform());
            child.AddComponent<engine::RectTransform>();
            return &child.AddComponent<engine::Image>();
        };
        record->icon = image("Icon");
        record->icon->transform().set_localEulerAngles({0.0f, 0.0f, 30.0f});
        record->iconBG = image("IconBG");
        record->gpsIcon = image("Pointer");
        record->dot = image("Dot");
        engine::GameObject& text = scene->CreateGameObject("Distance", &root.transform());
        text.AddComponent<engine::RectTransform>();
        record->distanceText = &text.AddComponent<engine::Text>();
        auto& holder = root.AddComponent<EntityComponent>();
        // The move empties the local `record`, so every pointer into the object's components has
        // to be filled in above this line.
        holder.components.emplace_back(std::move(record));
        // Kept as a plain holder that is neither turned into an entity nor set up here; MakeCanvas
        // passes it on as the prefab.
        iconTemplate = &holder;
    }
};

}  // namespace game::test

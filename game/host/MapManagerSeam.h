#pragma once
#include <functional>
#include <string>

namespace engine {
class Behaviour;
}

namespace game {

class SaveData;
class EntityManager;
class IntersceneRuntime;
class MapManager;
struct GameEvent;

// The host's calls into the map manager, in the order of the start-up. The host's object normally
// carries a MapManager (MapManagerCalls); a host without one (a bare base scene, host tests) runs
// a game without maps through FirstMapStandIn.
class MapManagerSeam {
public:
    virtual ~MapManagerSeam() = default;

    // When the host wakes: unloads every loaded scene whose name is not `baseSceneName`.
    virtual void UnloadOtherScenes(const std::string& baseSceneName) = 0;
    // `saveGameData` is the host's one save routine.
    virtual void Setup(SaveData& saveData, std::function<void()> saveGameData) = 0;
    virtual void ValidateCurrentMapGroupID() = 0;
    virtual void SetupGameEvents(EntityManager& entityManager, GameEvent& gameEvent) = 0;
    // Calls `onLoaded` once the first map is in play: one frame later, or at once when the map's
    // scene was already loaded.
    virtual void LoadFirstMap(std::function<void()> onLoaded) = 0;
    // Game over: forget the map-related run-time data.
    virtual void ResetMapRuntimeData() = 0;
};

// No maps: the other scenes are unloaded and the game starts one frame after the first-map call.
class FirstMapStandIn final : public MapManagerSeam {
public:
    // Routines run on `owner` (the host), so they end with it.
    explicit FirstMapStandIn(engine::Behaviour& owner) : owner_(owner) {}

    void UnloadOtherScenes(const std::string& baseSceneName) override;
    void Setup(SaveData& /*saveData*/, std::function<void()> /*saveGameData*/) override {}
    void ValidateCurrentMapGroupID() override {}
    void SetupGameEvents(EntityManager& /*entityManager*/, GameEvent& /*gameEvent*/) override {}
    void LoadFirstMap(std::function<void()> onLoaded) override;
    void ResetMapRuntimeData() override {}

private:
    engine::Behaviour& owner_;
};

// The real calls into the MapManager on the host's object.
class MapManagerCalls final : public MapManagerSeam {
public:
    MapManagerCalls(MapManager& mapManager, IntersceneRuntime* intersceneRuntime)
        : mapManager_(mapManager), intersceneRuntime_(intersceneRuntime) {}

    void UnloadOtherScenes(const std::string& baseSceneName) override;
    void Setup(SaveData& saveData, std::function<void()> saveGameData) override;
    void ValidateCurrentMapGroupID() override;
    void SetupGameEvents(EntityManager& entityManager, GameEvent& gameEvent) override;
    void LoadFirstMap(std::function<void()> onLoaded) override;
    void ResetMapRuntimeData() override;

private:
    // The map manager sits on the host's own object, so it lives exactly as long as the host.
    MapManager& mapManager_;
    IntersceneRuntime* intersceneRuntime_;
};

}  // namespace game

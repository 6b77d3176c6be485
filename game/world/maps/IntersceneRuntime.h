#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/math/Vector3.h"

namespace game {

class GameManager;
class Map;

// What must outlive a scene reload within one run of the program; never saved, so every
// program start begins from these defaults.
class IntersceneRuntime : public engine::Asset {
public:
    // Where the player reappears, and which maps are loaded again, the next time the group is
    // entered in this run.
    class MidLoadData {
    public:
        MidLoadData(std::string mapGroupID, engine::Vector3 playerSpawnPos, std::vector<Map*> loadedMaps)
            : mapGroupID_(std::move(mapGroupID)), playerSpawnPos_(playerSpawnPos), loadedMaps_(std::move(loadedMaps)) {}
        const std::string& MapGroupID() const { return mapGroupID_; }
        engine::Vector3 PlayerSpawnPos() const { return playerSpawnPos_; }
        const std::vector<Map*>& LoadedMaps() const { return loadedMaps_; }

    private:
        std::string mapGroupID_;
        engine::Vector3 playerSpawnPos_;
        std::vector<Map*> loadedMaps_;
    };

    // The host of the current scene; set when it wakes.
    ::game::GameManager* gameManager = nullptr;
    // True until the first start of a game in this run.
    bool isInitialLoad = true;
    // At most one per group id.
    std::vector<MidLoadData> midLoadDatas;
    // The group whose clear was last played in this run: a replay reloads it at its maximum on
    // purpose, unlike a program start in a group saved between its clear and the move on.
    std::string lastClearedMapGroupID;

    ::game::GameManager* GameManager() const { return gameManager; }
    void set_GameManager(::game::GameManager* value) { gameManager = value; }
    bool IsInitialLoad() const { return isInitialLoad; }
    void set_IsInitialLoad(bool value) { isInitialLoad = value; }
    std::vector<MidLoadData>& MidLoadDatas() { return midLoadDatas; }
    const std::vector<MidLoadData>& MidLoadDatas() const { return midLoadDatas; }
    void set_MidLoadDatas(std::vector<MidLoadData> value) { midLoadDatas = std::move(value); }

    void ResetData() {
        isInitialLoad = true;
        midLoadDatas.clear();
        lastClearedMapGroupID.clear();
    }
};

}  // namespace game

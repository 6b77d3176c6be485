#pragma once
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"
#include "game/save/SaveData.h"

namespace game {

class ComponentChunk;
class ComponentGroup;
struct PollutionComponent;
struct PollutionAreaComponent;

// Restores the areas from the current map group's record, tracks the dirty objects in each
// polluted area, rewards an area once they are all clean, and writes the states back.
class PollutionAreaSystem : public AGameSystem, public IUpdateSystem {
public:
    static constexpr float CHECK_ACTIVE_POLLUTIONS_INTERVAL = 2.0f;  // seconds
    // Pollution objects switch their triggers on the frame after their set-up; this leaves
    // them time to take in the polluters already inside before an area looks at them.
    static constexpr float WAIT_COLLIDER_ENABLED_DURATION = 1.0f;  // seconds

    // The current map group's list in the save tree itself.
    std::vector<SaveData::PollutionAreaData>* pollutionAreaDatas = nullptr;
    // Id to index in pollutionAreaDatas; the first record of an id wins.
    std::unordered_map<int, std::size_t> pollutionAreaDatasCache;
    float checkActivePollutionsCooldown = 1.5f;

    void SetupEvents() override;
    void Load(SaveData& saveData) override;
    void Save(SaveData& saveData) override;
    void StartGame() override;
    void OnUpdate(float deltaTime) override;

    void OnAddPollutionToArea(PollutionComponent* pollution);
    void OnRemovePollutionFromArea(PollutionComponent* pollution);
    void OnHighlightPollutionArea(PollutionAreaComponent* area);
    void OnUnhighlightPollutionArea(PollutionAreaComponent* area);

private:
    void SetupComponent(ComponentGroup* group);
    // True when the area comes out polluted (and must be tracked), false when restored clean
    // (and its contents must be locked).
    bool Restore(PollutionAreaComponent& area);
    // An area whose object is gone by the time the delay ends is skipped.
    struct PendingArea {
        PollutionAreaComponent* area;
        engine::Ref<engine::GameObject> sceneObject;
    };
    void TrackLater(std::vector<PendingArea> toTrack, std::vector<PendingArea> toLock);
    void Track(PollutionAreaComponent& area);
    void Lock(PollutionAreaComponent& area);
    void CheckActivePollutions(PollutionAreaComponent& area);
    void Unpollute(PollutionAreaComponent& area);

    ComponentChunk* componentChunk = nullptr;
    // After StartGame, areas of maps loaded later restore and track themselves from their set-up.
    bool isGameStarted = false;
};

}  // namespace game

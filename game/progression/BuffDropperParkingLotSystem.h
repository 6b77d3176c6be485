#pragma once
#include <unordered_map>
#include <vector>

#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"
#include "game/save/SaveData.h"

namespace game {

struct BuffDropperParkingLotComponent;

// Fills the spots of each active parking lot, from its saved place in the initial sequence on.
class BuffDropperParkingLotSystem : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void Load(SaveData& saveData) override;
    void Save(SaveData& saveData) override;
    void OnUpdate(float deltaTime) override;

private:
    void OnSetupComponent(ComponentGroup* group);
    void UpdateParkingLot(BuffDropperParkingLotComponent* lot, float deltaTime);
    void Activate(BuffDropperParkingLotComponent* lot);
    void Deactivate(BuffDropperParkingLotComponent* lot);

    std::vector<SaveData::BuffDropperParkingLotData>* parkingLotDatas = nullptr;
    // Parking-lot id -> index into parkingLotDatas.
    std::unordered_map<int, std::size_t> parkingLotDataMap;
};

}  // namespace game

#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

class ComponentChunk;
class ComponentGroup;
struct ResConverterToKeeperComponent;

// Finds the storage pile a converter sends its single conversions to.
class ResConverterToKeeperSystem : public AGameSystem {
public:
    void SetupEvents() override;

    // Only looks when no pile is known; the pile found may be none.
    static void Reevaluate(ResConverterToKeeperComponent* link);

private:
    void OnSetupComponent(ComponentGroup* group);

    int groupIndex = -1;
    ComponentChunk* chunk = nullptr;
};

}  // namespace game

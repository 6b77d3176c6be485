#pragma once
#include "engine/math/Vector3.h"
#include "game/framework/AGameSystem.h"

namespace game {

struct CameraInterestPosComponent;

// Answers the camera's question for the nearest interest point.
class CameraInterestPosSystem : public AGameSystem {
public:
    int componentGroupID = -1;
    ComponentChunk* componentChunk = nullptr;

    void SetupEvents() override;

    // The nearest point strictly closer than `radius`; equal distances keep the earlier point.
    CameraInterestPosComponent* GetNearestInterestPos(engine::Vector3 pos, float radius);

private:
    void SetupComponent(ComponentGroup* group);
};

}  // namespace game

#pragma once
#include "engine/math/Vector3.h"
#include "game/framework/AGameSystem.h"
#include "game/framework/IFixedUpdateSystem.h"

namespace game {

class ComponentChunk;
class ComponentGroup;
struct ResCollectorComponent;
struct ResFlyComponent;

// Runs the flying credits in the physics step: each waits a short random delay hidden, then flies
// from a point of a ring around where it was set up to the flying-icon target, shrinking, and on
// arrival credits its items and goes back to its pool.
class ResFlySystem : public AGameSystem, public IFixedUpdateSystem {
public:
    // The last ring position handed out; shared by every flight.
    int currentPosIndex = 0;

    void SetupEvents() override;
    void OnFixedUpdate(float deltaTime) override;

    bool IsDelaying(ResFlyComponent& flight, float deltaTime);
    engine::Vector3 GetRandomStartPos(engine::Vector3 position);
    void Animate(float deltaTime, ResFlyComponent& flight);
    void Move(ResFlyComponent& flight, float t);
    void Scale(ResFlyComponent& flight, float t);
    engine::Vector3 GetEndPos(ResFlyComponent& flight);
    void IncreaseResCount(ResFlyComponent& flight);
    void IncreaseToPlayerResCollector(ResFlyComponent& flight);
    void IncreaseToResultsUI(ResFlyComponent& flight);
    bool TryGetPlayerResCollector(ResCollectorComponent*& collector);
    void DestroySelf(ResFlyComponent& flight);

private:
    void SetupComponent(ComponentGroup* group);

    ComponentChunk* chunk_ = nullptr;
};

}  // namespace game

#pragma once
#include <vector>

#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"
#include "game/resources/ResCount.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace game {

class ColliderTriggerProxy;

class ComponentChunk;
class ComponentGroup;
struct ResKeeperComponent;
struct ResTraderComponent;

// Traders (stalls and customers): every pile in a trader's trigger is traded with on entry and
// again every retrade interval; all item movements go through the storage-pile entries.
class ResTraderSystem : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    void Trade(ResTraderComponent* c, ResKeeperComponent* keeper);
    void GetResTraderRemainingRequestItems(ResTraderComponent* c, std::vector<ResCount>& out);

private:
    void OnSetupComponent(ComponentGroup* group);
    void OnEnter(ResTraderComponent* c, engine::Collider& other);
    void OnExit(ResTraderComponent* c, engine::Collider& other);
    static bool IsTrading(const ResTraderComponent* c, const ResKeeperComponent* keeper);
    void AddKeepersInReach(ResTraderComponent* c, ColliderTriggerProxy& proxy);
    void Pay(ResTraderComponent* c, ResKeeperComponent* keeper, int units);

    int groupIndex = -1;
    ComponentChunk* chunk = nullptr;
    // The one start transform of a movement, kept so that a trade allocates no list.
    std::vector<engine::Transform*> from;
};

}  // namespace game

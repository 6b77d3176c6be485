#pragma once
#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"

namespace game {

class ComponentChunk;
class ComponentGroup;
struct SplitFragsComponent;

// Fragments of broken objects: at set-up the pieces are restored, start flying apart and the
// first few become drops; then they shrink and the entity goes back to its pool.
class SplitFragsSystem : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    void Setup(ComponentGroup* group);
    void SetupState(SplitFragsComponent* c);
    void SpawnDynamicResDrops(SplitFragsComponent* c);
    void StartShrink(SplitFragsComponent* c);
    void Finish(SplitFragsComponent* c);

    ComponentChunk* chunk = nullptr;
};

}  // namespace game

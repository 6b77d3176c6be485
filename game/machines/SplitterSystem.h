#pragma once
#include "game/framework/AGameSystem.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

class ComponentGroup;
struct SplitObjComponent;
struct SplitterComponent;

// Splitter triggers and levels: an active splitter whose level reaches a breakable object's
// breaks it on contact; otherwise the player is told why not.
class SplitterSystem : public AGameSystem {
public:
    void SetupEvents() override;

    void Split(SplitterComponent* splitter, SplitObjComponent* obj);
    void Activate(SplitterComponent* splitter);
    void Deactivate(SplitterComponent* splitter);
    void AddLevelIncrement(SplitterComponent* splitter, int key, int increment);
    void RemoveLevelIncrement(SplitterComponent* splitter, int key);

private:
    void Setup(ComponentGroup* group);
    void OnTriggerEnter(SplitterComponent* splitter, engine::Collider& other);
    void ShowLowLevelInfoBubble(SplitterComponent* splitter, SplitObjComponent* obj);
    void ShowNotActiveInfoBubble(SplitterComponent* splitter, SplitObjComponent* obj);
};

}  // namespace game

#pragma once
#include <vector>

#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"
#include "game/resources/ResDropDisplayerComponent.h"

namespace engine {
class Transform;
}

namespace game {

class ComponentChunk;
class ComponentGroup;
class EntityComponent;

// Stacks of item models: one pooled model per unit, arriving at once, growing in place or
// flying in, removed newest first, and the moves of the models played every frame.
class ResDropDisplayerSystem : public AGameSystem, public IUpdateSystem {
public:
    using AddParameters = ResDropDisplayerParameters::AddParameters;
    using RemoveParameters = ResDropDisplayerParameters::RemoveParameters;

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    void AddResDropModels(ResDropDisplayerComponent* displayer, const AddParameters& parameters);
    void RemoveResDrops(ResDropDisplayerComponent* displayer, const RemoveParameters& parameters);
    void RemoveResDrop(ResDropDisplayerComponent* displayer, size_t modelIndex, Slotter* target);
    void DespawnAllResDrops(ResDropDisplayerComponent* displayer);
    void SetBenderPos(ResDropDisplayerComponent* displayer, engine::Transform* target);
    engine::Transform* GetResDropDisplayVacantCollectPos(ResDropDisplayerComponent* displayer);

private:
    void OnSetupComponent(ComponentGroup* group);
    Entity* SpawnModel(EntityComponent* prefab);
    void DespawnModel(Entity* model);
    // Flies the model into a slot reserved now in the target layout; on arrival it is inserted
    // and the layout compacted.
    void AddPosAnimation(ResDropDisplayerComponent* displayer, Entity* model, Slotter* target, float delay,
                         float duration, const engine::AnimationCurve& curvePos,
                         const engine::AnimationCurve& curvePosExtraY, const engine::AnimationCurve* curveScale);
    void AddScaleAnimation(ResDropDisplayerComponent* displayer, Entity* model, float delay, float duration,
                           const engine::AnimationCurve& curveScale);
    // Ends the moves of the model and frees the slots they had reserved.
    void CancelAnimations(ResDropDisplayerComponent* displayer, const Entity* model);
    // Frees the slot a move had reserved, while both the layout and the slot are there.
    static void ReleaseTargetSlot(ResDropDisplayerAnimation::Animation& animation);
    // Drops the entries of models whose scene objects were destroyed while in the stack.
    static void DropGoneModels(ResDropDisplayerComponent* displayer);
    static void FollowTarget(ResDropDisplayerComponent* displayer);
    static void UpdateAnimation(ResDropDisplayerComponent* displayer, float deltaTime);

    int groupIndex = -1;
    ComponentChunk* chunk = nullptr;
};

}  // namespace game

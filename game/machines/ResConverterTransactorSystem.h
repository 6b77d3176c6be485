#pragma once
#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"
#include "game/resources/ResCount.h"

namespace engine {
class Collider;
}

namespace game {

class ComponentChunk;
class ComponentGroup;
class Entity;
class EntityComponent;
struct PlayerInputComponent;
struct ResCollectorComponent;
struct ResConverterComponent;
struct ResConverterTransactorComponent;
struct ResConverterTreasureComponent;

// Machine payment points: the payment trigger with its accelerating payments, the flights of the
// paid models, the automatic trigger for loose items, the "LOW" pop-up and the keyed increments
// of the payment interval and of the trigger's scale.
class ResConverterTransactorSystem : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    void OnEnableResConverterTransactor(ResConverterTransactorComponent* t);
    void OnDisableResConverterTransactor(ResConverterTransactorComponent* t);
    void OnSetResConverterTransferCooldownDurationIncrement(ResConverterTransactorComponent* t, int key,
                                                            float seconds);
    void OnRemoveResConverterTransferCooldownDurationIncrement(ResConverterTransactorComponent* t, int key);
    void OnSetResConverterTransferColliderScaleIncrement(ResConverterTransactorComponent* t, int key, float value);
    void OnRemoveResConverterTransferColliderScaleIncrement(ResConverterTransactorComponent* t, int key);
    std::vector<ResConverterTransactorComponent*> GetAllResConvertersTransactors();

    void OnSetupComponent(ComponentGroup* group);
    void WireConverter(ResConverterTransactorComponent* t, ResConverterComponent* c);
    void WireGrinder(ResConverterTransactorComponent* t, ResConverterTreasureComponent* grinder);

    void OnEnterTransaction(ResConverterTransactorComponent* t, engine::Collider& other);
    void OnExitTransaction(ResConverterTransactorComponent* t, engine::Collider& other);
    void OnEnterAutoCollector(ResConverterTransactorComponent* t, engine::Collider& other);
    void StartTransaction(ResConverterTransactorComponent* t, ResCollectorComponent* collector);
    void StopTransaction(ResConverterTransactorComponent* t);
    // Takes the handler off the player's stop notification, when one is attached.
    void RemoveStopHandler(ResConverterTransactorComponent* t);
    // A collider of the player's entity: true only when it carries both a collector and the input record.
    static bool TryGetPlayer(engine::Collider& other, ResCollectorComponent*& collector, PlayerInputComponent*& input);

    void Tick(ResConverterTransactorComponent* t, float deltaTime);
    void Pay(ResConverterTransactorComponent* t);
    void ShowLowPopUp(ResConverterTransactorComponent* t);
    // The models of a list of payments, staggered; `done` goes with the last model of each entry.
    void Transfer(ResConverterTransactorComponent* t, const std::vector<ResCount>& list, engine::Vector3 start,
                  const std::function<void()>& done);
    void TransferModel(ResConverterTransactorComponent* t, EntityComponent* model, engine::Vector3 start, float delay,
                       std::function<void()> done);

    // Seconds: the payment interval, stretched while the player is still steering.
    static float CurrentInterval(const ResConverterTransactorComponent* t);
    static void RecalculateCooldownDuration(ResConverterTransactorComponent* t);
    static void RecalculateColliderScale(ResConverterTransactorComponent* t);

    int groupIndex = -1;
    ComponentChunk* chunk = nullptr;
    // Reused by every payment tick, so that ticks that find nothing to pay allocate nothing.
    std::vector<ResCount> payment;
};

}  // namespace game

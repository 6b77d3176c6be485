#pragma once
#include <vector>

#include "engine/math/Vector3.h"
#include "game/dormant/GetResObjParameters.h"
#include "game/dormant/ResObjComponent.h"
#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"

namespace engine {
class Collider;
}

namespace game {

struct HealthComponent;

// Drops of damaged and destroyed resource objects, their regeneration, and the queries that find
// them by id or tag.
class ResObjSystem : public AGameSystem, public IUpdateSystem {
public:
    using GetResObjParameters = game::GetResObjParameters;
    using GetResObjParameters_ResObjID = game::GetResObjParameters_ResObjID;
    using GetResObjParameters_ResObjTag = game::GetResObjParameters_ResObjTag;

    int componentGroupID = -1;
    ComponentChunk* componentChunk = nullptr;

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    static engine::Vector3 GetDropStartPos(const ResObjComponent* resObj);
    // A landing point `radius` from the centre in a direction drawn in [minAngle, maxAngle]
    // degrees, at the fixed drop height.
    static engine::Vector3 GetDropEndPos(engine::Vector3 centre, float radius, float minAngle, float maxAngle);
    // Damage drops still to come at health `health` of a record whose maximum is `maxHealth`.
    static int GetRemainingDropCount(const ResObjComponent* resObj, int health, int maxHealth);

private:
    void SetupComponent(ComponentGroup* group);
    void DropResByHealth(ResObjComponent* resObj, HealthComponent* health, int damage);
    void StartCooldownRegeneration(ResObjComponent* resObj);
    void Drop(ResObjComponent* resObj, std::vector<ResObjComponent::ResDropProperties>& list,
              ResObjComponent::DropMode mode);
    void RegenerateModule(ResObjComponent* resObj);
    ResObjComponent* GetNearestResObj(const GetResObjParameters* parameters);
    std::vector<ResObjComponent*> GetAllResObjs(const GetResObjParameters* parameters);
    static bool Matches(const ResObjComponent* resObj, const GetResObjParameters* parameters);
};

}  // namespace game

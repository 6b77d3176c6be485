#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "game/common/RuntimeCallback.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/IComponent.h"

namespace game {

class UpdateEvent;

struct BuildingBuilderComponent : IComponent {
    // One display stage of a building under construction.
    struct BuildingPart {
        static constexpr bool zxRegisteredStruct = true;

        engine::Ref<engine::GameObject> model;
        // The stage is chosen for a paid ratio strictly above this.
        float buildRatioAbove = 0.0f;
        float vfxScale = 1.0f;

        engine::GameObject* Model() const { return model.get(); }
        float BuildRatioAbove() const { return buildRatioAbove; }
        float VFXScale() const { return vfxScale; }
    };

    bool isSaveable = false;
    std::string id;
    // The finished stage first, then each earlier stage, with decreasing thresholds.
    std::vector<BuildingPart> buildingParts;
    std::vector<engine::Ref<engine::GameObject>> objectsWhenBuilt;
    std::vector<engine::Ref<engine::GameObject>> objectsWhenNotBuilt;
    // Seconds.
    float showDuration = 0.5f;
    // Scale of a newly shown stage by elapsed / showDuration.
    engine::AnimationCurve showScaleCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Ref<EntityComponent> buildVFXPrefab;
    // Added to the map group's progress when the building is finished; 0 or less adds none.
    int progressIncrement = 0;

    bool isBuilt = false;
    // Index into buildingParts of the stage shown now; -1 for none.
    int lastBuiltPart = -1;
    // The running scale-in, or none.
    std::shared_ptr<UpdateEvent> handleAnimationEvent;
    RuntimeCallback<void()> OnBuilt;

    // None (-1) while no stage is shown; otherwise the stage listed just before the shown one,
    // or the shown one itself when it is the first of the list.
    int NextBuildPart() const {
        if (lastBuiltPart < 0) return -1;
        return lastBuiltPart > 0 ? lastBuiltPart - 1 : lastBuiltPart;
    }
};

class BuildingBuilderComponentGroup : public ComponentGroup1<BuildingBuilderComponentGroup, BuildingBuilderComponent> {};

}  // namespace game

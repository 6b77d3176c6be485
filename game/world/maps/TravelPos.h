#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/core/EnumValues.h"

namespace game {

// A decorative walker looping over the child points of `posArrayParent`; it needs at least two.
// Deactivating lets it finish the loop and stop on the first point.
class TravelPos : public engine::Behaviour {
public:
    enum class ActiveState { Inactive = 0, Active = 1, WillInactive = 2 };

    // Compared with the squared distance to the current point.
    static constexpr float DISTANCE_THRESHOLD = 0.2f;

    engine::Ref<engine::Transform> posArrayParent;
    ActiveState initialActiveState = ActiveState::Active;
    // Seconds hidden (scale zero) before it starts; 0 or less starts at once.
    float initialDelay = -1.0f;
    float speed = 2.0f;
    float speedRandomness = 0.25f;
    // Degrees per second about the vertical axis.
    float rotateSpeed = 10.0f;

    bool isInitialized = false;
    ActiveState activeState = ActiveState::Active;
    int currentIndex = 0;
    float currentSpeed = 0.0f;
    engine::Vector3 initialScale;
    std::vector<engine::Ref<engine::Transform>> posArray;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void Activate();
    void Deactivate();

private:
    void Initialize();
    void ResetPath();
};
ZX_ENUM_VALUES(TravelPos::ActiveState, Inactive, Active, WillInactive);

}  // namespace game

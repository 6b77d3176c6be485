#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace game {

class GameManager;

// While the player's collector is inside this object's trigger, its box takes `newCenter` and
// `newSize` (local); leaving restores the box it had on entering.
class GEInvoker_OnTriggerSetCollectorCol : public engine::Behaviour {
public:
    engine::Vector3 newCenter{0.0f, 0.0f, 2.5f};
    engine::Vector3 newSize{0.0f, 0.0f, 5.0f};

    engine::Ref<GameManager> gameManager;
    engine::Vector3 initialCenter;
    engine::Vector3 initialSize;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game

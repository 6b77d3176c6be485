#pragma once
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/common/FormulaInt.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

class ColliderTriggerProxy;

// A breaking tool (carried by the player): breakable objects entering its trigger break when it
// is active and its level reaches theirs.
struct SplitterComponent : IComponent {
    bool isInitiallyActive = false;
    engine::Ref<ColliderTriggerProxy> colliderProxy;
    std::string notActiveText = "BREAKABLE";
    // Icon and colour of both bubbles, the not-active one and the level one.
    engine::Sprite* notActiveIcon = nullptr;
    engine::Color notActiveColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};

    bool isActive = false;
    // Base 0 plus the keyed increments (buffs, upgrades, the wrecking ball); made anew at set-up.
    std::shared_ptr<FormulaInt_Incrementer> currentLevelFormula;

    int CurrentLevel() const { return currentLevelFormula ? currentLevelFormula->CurrentValue() : 0; }
};

class SplitterComponentGroup : public ComponentGroup1<SplitterComponentGroup, SplitterComponent> {};

}  // namespace game

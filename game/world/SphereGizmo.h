#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace game {

// A level-design aid: the wire sphere an editor view would draw at the object. The running game
// draws nothing, so it only carries its settings.
class SphereGizmo : public engine::Behaviour {
public:
    float radius = 1.0f;
    engine::Color gizmoColor = engine::Color::white();
    bool showOnlyWhenSelected = true;

    float Radius() const { return radius; }
    void set_Radius(float value) { radius = value; }
};

}  // namespace game

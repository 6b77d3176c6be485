#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace game {

// A button that asks the launcher to pin the home-screen widget.
class AddWidgetButton : public engine::Behaviour {
public:
    AddWidgetButton() = default;
    AddWidgetButton(const AddWidgetButton& other) : engine::Behaviour(other) {}

    engine::Ref<engine::Button> button;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnClicked();
};

}  // namespace game

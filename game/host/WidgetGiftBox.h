#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class Collider;
class Sprite;
class Transform;
}  // namespace engine

namespace game {

class GameManager;
class SaveManager;

// A gift box in the world that rewards the player once for the home-screen widget: walking in
// opens the reward dialog, whose Get asks the launcher to pin the widget, and the box is gone for
// good (the one-time flag HasAddedWidget).
class WidgetGiftBox : public engine::Behaviour {
public:
    WidgetGiftBox() = default;
    WidgetGiftBox(const WidgetGiftBox& other)
        : engine::Behaviour(other), model(other.model), youGetUITitle(other.youGetUITitle), youGetUIIcon(other.youGetUIIcon) {}

    engine::Ref<engine::Transform> model;
    std::string youGetUITitle = "YOU GET";
    engine::Sprite* youGetUIIcon = nullptr;

    engine::Ref<GameManager> gameManager;
    engine::Ref<SaveManager> saveManager;
    engine::Sequence idleSequence;
    bool isDestroyingSelf = false;

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine FindHost();
    void StartIdle();
    void HideAndDestroy();
};

}  // namespace game

#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {
class Renderer;
class Text;
}  // namespace engine

namespace game {

// The fill level of one tank shown in the world, with its percentage.
class FuelMeterMesh : public engine::Behaviour {
public:
    static constexpr const char* FILL_TEXT_FORMAT = "<sprite name=\"ic_fuel\">{0}%";

    engine::Ref<engine::Renderer> fillRenderer;
    std::string fillPropertyName = "_Fill";
    engine::Ref<engine::Text> fillText;

    bool isShowing = false;
    bool isInitialized = false;
    engine::MaterialPropertyBlock materialPropertyBlock;
    int fillPropertyNameId = 0;

    bool IsShowing() const { return isShowing; }
    void Init();
    void Show();
    void Hide();
    // 0..1; nothing before Init.
    void SetFill(float fill);

    void Awake() override { Init(); }
};

}  // namespace game

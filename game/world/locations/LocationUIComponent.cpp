/*
 * Registers the icon canvas record and prepares it for play: the authored margins are scaled to
 * the real screen, then the runtime state is emptied. LocationUISystem calls the reset when it
 * takes the record over.
 */
#include "game/world/locations/LocationUIComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "game/framework/Entity.h"

namespace game {

ZX_REGISTER(LocationUIComponent, ZX_BASES(game::IComponent), paddingTop, paddingRight, paddingBottom, paddingLeft,
            locationIconPrefab);

void LocationUIComponent::ResetRuntimeData() {
    engine::GameObject* canvas = owner() ? owner()->sceneObject : nullptr;
    const engine::CanvasScaler* scaler = canvas ? canvas->GetComponent<engine::CanvasScaler>() : nullptr;
    // The test also keeps a zero reference size out of the divisions. With a reference height of
    // 1080 and a screen height of 2160, scaleY is 2 and a top margin of 190 becomes 380.
    if (scaler && scaler->referenceResolution.x > 0.0f && scaler->referenceResolution.y > 0.0f) {
        const float scaleY = static_cast<float>(engine::Screen::height()) / scaler->referenceResolution.y;
        const float scaleX = static_cast<float>(engine::Screen::width()) / scaler->referenceResolution.x;
        calibratedPaddingTop = paddingTop * scaleY;
        calibratedPaddingBottom = paddingBottom * scaleY;
        calibratedPaddingRight = paddingRight * scaleX;
        calibratedPaddingLeft = paddingLeft * scaleX;
    } else {
        calibratedPaddingTop = paddingTop;
        calibratedPaddingRight = paddingRight;
        calibratedPaddingBottom = paddingBottom;
        calibratedPaddingLeft = paddingLeft;
    }
    // Entries go before the children, since they point at icons that live there.
    locationProperties.clear();
    if (canvas) {
        engine::Transform& t = canvas->transform();
        for (int i = t.childCount() - 1; i >= 0; --i) engine::Destroy(t.GetChild(i).gameObject());
    }
    player = nullptr;
}

}  // namespace game

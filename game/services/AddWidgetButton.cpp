/*
 * Turns a click on the Button of the same object into a request to pin the widget, listening from
 * Awake until OnDestroy.
 */
#include "game/services/AddWidgetButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Selectable.h"
#include "game/services/WidgetUtility.h"

namespace game {

void AddWidgetButton::Awake() {
    button.reset(gameObject().GetComponent<engine::Button>());
    if (auto* b = button.get()) b->onClick.AddListener(engine::Bind<&AddWidgetButton::OnClicked>(this));
}

void AddWidgetButton::OnDestroy() {
    // No token is kept, so the listener is removed by building the same binding again.
    if (auto* b = button.get()) b->onClick.RemoveListener(engine::Bind<&AddWidgetButton::OnClicked>(this));
}

void AddWidgetButton::OnClicked() { WidgetUtility::RequestPinWidget(); }

ZX_REGISTER(AddWidgetButton, ZX_BASES(engine::Behaviour));

}  // namespace game

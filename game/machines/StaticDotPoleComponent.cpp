#include "game/machines/StaticDotPoleComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

StaticDotPoleComponent::StaticDotPoleComponent(const StaticDotPoleComponent& other)
    : IComponent(other),
      mainCanvasGroup(other.mainCanvasGroup),
      poleCanvasGroup(other.poleCanvasGroup),
      text(other.text),
      iconImage(other.iconImage),
      showDuration(other.showDuration),
      showScaleCurve(other.showScaleCurve),
      showOpacityCurve(other.showOpacityCurve),
      idleDuration(other.idleDuration),
      poleIdleOpacityCurve(other.poleIdleOpacityCurve),
      targetPos(other.targetPos) {}

ZX_REGISTER(StaticDotPoleComponent, ZX_BASES(game::IComponent), mainCanvasGroup, poleCanvasGroup, text, iconImage,
            showDuration, showScaleCurve, showOpacityCurve, idleDuration, poleIdleOpacityCurve);

}  // namespace game

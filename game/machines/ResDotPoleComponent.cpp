#include "game/machines/ResDotPoleComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ResDotPoleComponent::ResDotPoleComponent(const ResDotPoleComponent& other)
    : IComponent(other),
      countTextTemplate(other.countTextTemplate),
      titleText(other.titleText),
      counterPrefab(other.counterPrefab),
      counterParent(other.counterParent),
      mainCanvasGroup(other.mainCanvasGroup),
      poleCanvasGroup(other.poleCanvasGroup),
      checkCanvasGroup(other.checkCanvasGroup),
      showDuration(other.showDuration),
      showScaleCurve(other.showScaleCurve),
      showOpacityCurve(other.showOpacityCurve),
      idleDuration(other.idleDuration),
      poleIdleOpacityCurve(other.poleIdleOpacityCurve),
      beatDuration(other.beatDuration),
      beatScaleCurve(other.beatScaleCurve),
      completedDuration(other.completedDuration),
      checkScaleCurve(other.checkScaleCurve),
      checkRotationCurve(other.checkRotationCurve),
      target(other.target),
      counters(other.counters) {}

ZX_REGISTER(ResDotPoleComponent, ZX_BASES(game::IComponent), countTextTemplate, titleText, counterPrefab,
            counterParent, mainCanvasGroup, poleCanvasGroup, checkCanvasGroup, showDuration, showScaleCurve,
            showOpacityCurve, idleDuration, poleIdleOpacityCurve, beatDuration, beatScaleCurve, completedDuration,
            checkScaleCurve, checkRotationCurve);

}  // namespace game

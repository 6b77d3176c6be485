/*
 * Shows a fill level through a renderer's property block and a percentage text. Init has to run
 * first, from Awake or Show, since it resolves the property id that SetFill writes to. Either
 * output is skipped when its reference is empty.
 */
#include "game/machines/FuelMeterMesh.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/Graphic.h"

namespace game {

void FuelMeterMesh::Init() {
    if (isInitialized) return;
    isInitialized = true;
    materialPropertyBlock = {};
    fillPropertyNameId = engine::Shader::PropertyToID(fillPropertyName);
    // Starting from the renderer's own block keeps its other values when SetFill writes the whole
    // block back.
    if (engine::Renderer* r = fillRenderer.get()) r->GetPropertyBlock(materialPropertyBlock);
}

void FuelMeterMesh::Show() {
    if (isShowing) return;
    // Runs before the object is activated; if Awake calls Init again afterwards, the flag turns
    // that call into nothing.
    Init();
    isShowing = true;
    gameObject().SetActive(true);
}

void FuelMeterMesh::Hide() {
    if (!isShowing) return;
    isShowing = false;
    gameObject().SetActive(false);
}

void FuelMeterMesh::SetFill(float fill) {
    if (!isInitialized) return;
    materialPropertyBlock.SetFloat(fillPropertyNameId, fill);
    if (engine::Renderer* r = fillRenderer.get()) r->SetPropertyBlock(materialPropertyBlock);
    // Halves to even, as the percentage is shown.
    const int percent = static_cast<int>(std::nearbyint(static_cast<double>(fill) * 100.0));
    // A fill of 0.125 gives 12.5 and shows 12%, while 0.375 gives 37.5 and shows 38%.
    if (engine::Text* t = fillText.get()) t->text = fmt::format(FILL_TEXT_FORMAT, percent);
}

ZX_REGISTER(FuelMeterMesh, ZX_BASES(engine::Behaviour), fillRenderer, fillPropertyName, fillText);

}  // namespace game

/*
 * Fills one block's lines with card names and chances, reusing the lines made earlier. Awake
 * enters the template text as the first line, and ShowProbabilityInfo clones it only when there
 * are more entries than lines, then switches off the lines left over.
 */
#include "game/shop/CollectionProbability.h"

#include "corvash/NumberCulture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Content.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace game {

std::string ProbabilityPercentText(float fraction) {
    return corvash::FormatFloatOptionalDecimals(fraction * 100.0f, 2) + "%";
}

void CollectionProbability::Awake() {
    // Without this entry the first card would get a clone, and the template itself would never be
    // filled.
    if (ProbabilityText) probabilityTexts.emplace_back(ProbabilityText.get());
}

void CollectionProbability::ShowProbabilityInfo(const std::vector<ProbabilityInfo>& infos) {
    std::size_t i = 0;
    for (; i < infos.size(); ++i) {
        engine::Text* line = i < probabilityTexts.size() ? probabilityTexts[i].get() : nullptr;
        if (i >= probabilityTexts.size()) {
            const engine::Text* original = ProbabilityText.get();
            if (!original) break;
            engine::Transform* parent = probabilityTextParent ? &probabilityTextParent->transform() : nullptr;
            line = &engine::Instantiate(*original, parent);
            probabilityTexts.emplace_back(line);
        }
        // The slot of a lost text stays in the list, so later entries keep their own line
        // positions.
        if (!line) continue;
        line->text = infos[i].Name + SPACE_FORMAT + ProbabilityPercentText(infos[i].Probability);
        line->gameObject().SetActive(true);
    }
    for (; i < probabilityTexts.size(); ++i)
        if (engine::Text* line = probabilityTexts[i].get()) line->gameObject().SetActive(false);
}

ZX_REGISTER(CollectionProbability, ZX_BASES(engine::Behaviour), RarityText, probabilityTextParent, ProbabilityText);

}  // namespace game

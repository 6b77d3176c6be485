#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

// One rarity block of the chances window: the rarity line and a line per card of that rarity.
class CollectionProbability : public engine::Behaviour {
public:
    struct ProbabilityInfo {
        std::string Name;
        // A fraction between 0 and 1.
        float Probability = 0.0f;
    };

    // A rich-text tab to 75 % of the line, between the card's name and its chance.
    static constexpr const char* SPACE_FORMAT = " <pos=75%> ";

    CollectionProbability() = default;
    CollectionProbability(const CollectionProbability& other)
        : Behaviour(other),
          RarityText(other.RarityText),
          probabilityTextParent(other.probabilityTextParent),
          ProbabilityText(other.ProbabilityText) {}

    engine::Ref<engine::Text> RarityText;
    engine::Ref<engine::RectTransform> probabilityTextParent;
    // The first card line and the template of the further ones.
    engine::Ref<engine::Text> ProbabilityText;

    // The card lines made so far, the first being ProbabilityText; kept (deactivated) for reuse.
    std::vector<engine::Ref<engine::Text>> probabilityTexts;

    void Awake() override;
    void ShowProbabilityInfo(const std::vector<ProbabilityInfo>& infos);
};

// "70%", "33.33%", "6.25%": a fraction shown as a percentage with at most two decimals in the
// current culture.
std::string ProbabilityPercentText(float fraction);

}  // namespace game

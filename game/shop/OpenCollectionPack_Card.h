#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Routine.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace game {

// One card dealt by the pack-opening screen: it arcs from where it was made into its slot, and
// later flies to the collection button.
class OpenCollectionPack_Card : public engine::Behaviour {
public:
    OpenCollectionPack_Card() = default;
    // A copy starts without its run-time state.
    OpenCollectionPack_Card(const OpenCollectionPack_Card& other);

    engine::Ref<engine::Image> rarityBGImage;
    engine::Ref<engine::Text> rarityText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> countText;
    std::string countTextPrefix = "<sprite name=\"ic_collectionCards\">x";
    // Seconds, each give or take its randomness.
    float showDuration = 1.0f;
    float showDurationRandomness = 0.25f;
    engine::AnimationCurve showScaleCurve = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 1.0f);
    engine::AnimationCurve showPosCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float extraPosY = 100.0f;
    engine::AnimationCurve showExtraPosYCurve;
    float hideDuration = 0.75f;
    float hideDurationRandomness = 0.25f;
    engine::AnimationCurve hideScaleCurve = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);
    engine::AnimationCurve hidePosCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float hideExtraPosY = 100.0f;
    engine::AnimationCurve hideExtraPosYCurve;

    engine::RectTransform* rectTransform = nullptr;
    engine::RoutineHandle corAnimation;
    engine::Vector3 initialScale = engine::Vector3::one();

    void Awake() override;
    void ShowUI(engine::Color rarityBGColor, const std::string& rarity, const std::string& level,
                engine::Sprite* cardSprite, engine::Sprite* icon, const std::string& title, int count);
    // Flies to a world position and stays there at scale 0.
    void HideUI(engine::Vector2 targetPos);

private:
    engine::Routine ShowAnimation();
    engine::Routine HideAnimation(engine::Vector2 targetPos);
};

}  // namespace game

#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// The celebration on a tile after an upgrade: a glow flashes, a word rises and up to four arrows
// climb; the whole effect lasts 3.017 / 3 of `idleDuration` and then destroys its object.
class CollectionUICard_UpgradeFX : public engine::Behaviour {
public:
    CollectionUICard_UpgradeFX() = default;
    // A copy rests where the template rests; its sequence is its own.
    CollectionUICard_UpgradeFX(const CollectionUICard_UpgradeFX& other)
        : Behaviour(other),
          glowImage(other.glowImage),
          upgradedText(other.upgradedText),
          arrowImages(other.arrowImages),
          idleDuration(other.idleDuration) {}

    engine::Ref<engine::Image> glowImage;
    engine::Ref<engine::Text> upgradedText;
    std::vector<engine::Ref<engine::Image>> arrowImages;
    // Seconds; a third of it is the time unit of the timeline.
    float idleDuration = 3.0f;

    engine::Sequence _sequence;
    std::vector<float> _arrowOriginY;
    engine::Vector2 _textRestPos;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Play();
};

}  // namespace game

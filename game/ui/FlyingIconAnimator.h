#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace game {

// Bursts up to fifteen copies of a reward's icon out of a point and flies them to a target on the
// screen (a counter, a bar); the copies are children of this object and are destroyed on arrival.
class FlyingIconAnimator : public engine::Behaviour {
public:
    static constexpr int MAX_COUNT = 15;

    // One icon with an Image.
    engine::Ref<engine::GameObject> iconPrefab;
    engine::Ref<engine::RectTransform> defaultInitialPos;
    engine::Ref<engine::RectTransform> defaultTargetPos;
    // Canvas units.
    float initialRadiusPos = 100.0f;
    // Seconds of the whole flight.
    float duration = 1.0f;

    float Duration() const { return duration; }

    // initialPos is a world (x, y) like the canvas objects' positions; (0, 0) starts at
    // defaultInitialPos, and a missing target flies to defaultTargetPos.
    void Play(int count, engine::Sprite* icon, engine::Vector2 initialPos, engine::RectTransform* targetPos);
};

// Holds the icon image of one entry of a results list.
class FlyingIcon : public engine::Behaviour {
public:
    engine::Ref<engine::Image> iconImage;

    void SetupUI(engine::Sprite* sprite);
};

}  // namespace game

#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Routine.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class FlyingIcon;

// One row of the results screen: an item's icon, its count and its money value; as the count
// runs down, small icons fly from the row to the money total.
class ResultsItemPanel : public engine::Behaviour {
public:
    // Seconds of game time between two icons of one row.
    static constexpr float FLY_ICON_ANIMATION_COOLDOWN = 0.15f;

    ResultsItemPanel() = default;
    // A copy starts with no icons of its own.
    ResultsItemPanel(const ResultsItemPanel& other)
        : Behaviour(other),
          iconImage(other.iconImage),
          countText(other.countText),
          moneyValuePrefix(other.moneyValuePrefix),
          flyingIconPrefab(other.flyingIconPrefab),
          flyingIconAnimationDuration(other.flyingIconAnimationDuration),
          posCurve(other.posCurve),
          scaleCurve(other.scaleCurve),
          extraPosXMinDistance(other.extraPosXMinDistance),
          extraPosXMaxDistance(other.extraPosXMaxDistance),
          extraPosXCurve(other.extraPosXCurve) {}

    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> countText;
    std::string moneyValuePrefix = "x <sprite name=\"res_money\">";
    engine::Ref<FlyingIcon> flyingIconPrefab;
    float flyingIconAnimationDuration = 0.5f;
    engine::AnimationCurve posCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve scaleCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
    float extraPosXMinDistance = 5.0f;
    float extraPosXMaxDistance = 20.0f;
    engine::AnimationCurve extraPosXCurve;

    float moneyValue = 0.0f;
    float lastFlyingIconAnimationTime = 0.0f;
    std::vector<engine::Ref<FlyingIcon>> flyingIconsPool;

    void SetupUI(engine::Sprite* icon, int count, int moneyValue);
    void SetCountText(int count);
    void PlayFlyingIconAnimation(engine::Sprite* icon, engine::Vector2 end, engine::RectTransform* parent,
                                 std::function<void()> onDone);

private:
    engine::Routine Fly(engine::Ref<FlyingIcon> icon, engine::Vector2 end, std::function<void()> onDone);
};

}  // namespace game

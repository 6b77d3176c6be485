/*
 * Play resolves where the icons start and where they go, then creates the copies under this object
 * and hands each to its own flight routine. Those routines run on this component and take care of
 * removing the copies.
 */
#include "game/ui/FlyingIconAnimator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Content.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/FlyingIconAnimations.h"

namespace game {

ZX_REGISTER(FlyingIconAnimator, ZX_BASES(engine::Behaviour), iconPrefab, defaultInitialPos, defaultTargetPos,
            initialRadiusPos, duration);
ZX_NON_NEGATIVE(FlyingIconAnimator, duration);
ZX_REGISTER(FlyingIcon, ZX_BASES(engine::Behaviour), iconImage);

void FlyingIconAnimator::Play(int count, engine::Sprite* icon, engine::Vector2 initialPos,
                              engine::RectTransform* targetPos) {
    // The squared length is compared, so a point closer than 0.00001 to the origin counts as (0,
    // 0).
    if (initialPos.sqrMagnitude() < 1e-10f && defaultInitialPos) {
        const engine::Vector3 p = defaultInitialPos->transform().position();
        initialPos = {p.x, p.y};
    }
    // With neither a given nor a default target this stays null, and the copies shrink where the
    // burst left them.
    engine::Transform* target = targetPos ? &targetPos->transform()
                                : defaultTargetPos ? &defaultTargetPos->transform()
                                                   : nullptr;
    if (count <= 0 || !iconPrefab) return;
    // A count of 40 still makes 15 copies; `i` sets each one's direction in the fan.
    for (int i = 0; i < std::min(count, MAX_COUNT); ++i) {
        engine::GameObject& copy = engine::Instantiate(*iconPrefab, &transform(), false);
        // The image is looked for on the copy's own object; without one there, the sprite is left
        // unchanged.
        if (auto* image = copy.GetComponent<engine::Image>()) image->sprite = icon;
        StartCoroutine(FlyingIconAnimations::PlayFlyingAnimations(*this, &copy, {initialPos.x, initialPos.y, 0.0f},
                                                                  initialRadiusPos, i, duration, target));
    }
}

void FlyingIcon::SetupUI(engine::Sprite* sprite) {
    if (iconImage) iconImage->sprite = sprite;
}

}  // namespace game

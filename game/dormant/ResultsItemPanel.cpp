/*
 * Fills one row with an icon, a count and a unit value, and sends small icons flying from the row
 * to a point given by the caller. Finished icons are switched off and kept in a pool, and a new
 * one is instantiated when no inactive one is found. Each flight is a coroutine that reports its
 * landing through the caller's callback.
 */
#include "game/dormant/ResultsItemPanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Content.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/FlyingIconAnimator.h"

namespace game {

void ResultsItemPanel::SetupUI(engine::Sprite* icon, int count, int value) {
    if (engine::Image* image = iconImage.get()) image->sprite = icon;
    // Stored before SetCountText, which reads it. Count 3 with value 20 shows 3, the prefix and
    // 20, not the product 60.
    moneyValue = static_cast<float>(value);
    SetCountText(count);
}

void ResultsItemPanel::SetCountText(int count) {
    if (engine::Text* text = countText.get())
        text->text = std::to_string(count) + " " + moneyValuePrefix + std::to_string(static_cast<int>(moneyValue));
}

void ResultsItemPanel::PlayFlyingIconAnimation(engine::Sprite* icon, engine::Vector2 end, engine::RectTransform* parent,
                                               std::function<void()> onDone) {
    const float now = engine::Time::time();
    // A request inside the cooldown is dropped, not queued, and its onDone never runs. With 0.15
    // seconds, a request 0.1 seconds after an accepted one does nothing.
    if (now - lastFlyingIconAnimationTime < FLY_ICON_ANIMATION_COOLDOWN) return;
    lastFlyingIconAnimationTime = now;
    FlyingIcon* flying = nullptr;
    for (const auto& pooled : flyingIconsPool)
        if (FlyingIcon* f = pooled.get(); f && !f->gameObject().activeSelf()) {
            flying = f;
            f->gameObject().SetActive(true);
            break;
        }
    if (!flying) {
        const FlyingIcon* prefab = flyingIconPrefab.get();
        if (!prefab) return;
        engine::GameObject& go = engine::Instantiate(prefab->gameObject(), parent ? &parent->transform() : nullptr);
        go.SetActive(true);
        flying = go.GetComponent<FlyingIcon>();
        flyingIconsPool.emplace_back(flying);
    }
    flying->transform().set_localScale(engine::Vector3::zero());
    flying->transform().set_position(transform().position());
    flying->SetupUI(icon);
    StartCoroutine(Fly(engine::Ref<FlyingIcon>(flying), end, std::move(onDone)));
}

// An icon gone in mid-flight ends the routine without onDone. A duration of 0 skips the loop, and
// so the division by it, and lands at once.
engine::Routine ResultsItemPanel::Fly(engine::Ref<FlyingIcon> icon, engine::Vector2 end, std::function<void()> onDone) {
    const engine::Vector3 start = icon ? icon->transform().position() : engine::Vector3::zero();
    const float extra = engine::Random::Range(extraPosXMinDistance, extraPosXMaxDistance);
    const float duration = flyingIconAnimationDuration;
    for (float t = 0.0f; t < duration; t += engine::Time::deltaTime()) {
        FlyingIcon* f = icon.get();
        if (!f) co_return;
        const float u = t / duration;
        const float along = engine::Mathf::Clamp01(posCurve.Evaluate(u));
        // The sideways offset is added on top of the straight path. From x 100 to 300 with along
        // at 0.5 the base is 200; a curve value of 1 and an extra of 10 make it 210.
        const float x = start.x + (end.x - start.x) * along + extraPosXCurve.Evaluate(u) * extra;
        const float y = start.y + (end.y - start.y) * along;
        f->transform().set_position(engine::Vector3(x, y, 0.0f));
        const float s = scaleCurve.Evaluate(u);
        f->transform().set_localScale(engine::Vector3(s, s, 0.0f));
        co_await engine::NextFrame{};
    }
    if (FlyingIcon* f = icon.get()) f->gameObject().SetActive(false);
    if (onDone) onDone();
}

ZX_REGISTER(ResultsItemPanel, ZX_BASES(engine::Behaviour), iconImage, countText, moneyValuePrefix, flyingIconPrefab,
            flyingIconAnimationDuration, posCurve, scaleCurve, extraPosXMinDistance, extraPosXMaxDistance,
            extraPosXCurve);
ZX_NON_NEGATIVE(ResultsItemPanel, flyingIconAnimationDuration);

}  // namespace game

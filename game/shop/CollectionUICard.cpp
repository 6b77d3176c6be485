/*
 * Drives one reusable tile: it reacts to the pointer, shows a card as owned or missing, and spawns
 * the upgrade effect. Pointer handlers are attached once in `Awake` and read the current
 * `onSelected` at tap time, so pointing the tile at another card needs no new subscription. Both
 * setup variants pass through `Setup` for the parts they share and then fill in level, progress
 * and the locked or unlocked objects.
 */
#include "game/shop/CollectionUICard.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rx/ObjectLifetime.h"
#include "engine/scene/Content.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIObservables.h"
#include "game/resources/ResCount.h"
#include "game/shop/Collection.h"
#include "game/shop/CollectionRarityDataList.h"
#include "game/shop/CollectionUICard_UpgradeFX.h"
#include "game/shop/CollectorRuntimeData.h"
#include "game/ui/PassDragToScrollRect.h"

namespace game {

// Members are listed by hand, so a new serialized field has to be added here as well as to the
// registration, or copied tiles silently get its default value.
CollectionUICard::CollectionUICard(const CollectionUICard& other)
    : Behaviour(other),
      rectTransform(other.rectTransform),
      button(other.button),
      bgImage(other.bgImage),
      levelText(other.levelText),
      iconImage(other.iconImage),
      nameText(other.nameText),
      progressBar(other.progressBar),
      progressText(other.progressText),
      lockedObjects(other.lockedObjects),
      unlockedObjects(other.unlockedObjects),
      passDragToScrollRect(other.passDragToScrollRect),
      collectionRarityDataList(other.collectionRarityDataList),
      upgradeFXPrefab(other.upgradeFXPrefab) {}

void CollectionUICard::Awake() {
    engine::Button* b = button.get();
    // Without a button there is nothing to subscribe to, and the tile stays a plain picture.
    if (!b) return;
    engine::GameObject& owner = gameObject();
    // The handlers hold this handle instead of `this`, so an event that arrives after the tile is
    // gone finds null and does nothing.
    engine::Ref<CollectionUICard> self(this);
    // An existing trigger on the button is reused; a second one is not added.
    auto* source = b->gameObject().GetComponent<engine::ObservablePointerEventTrigger>();
    if (!source) source = &b->gameObject().AddComponent<engine::ObservablePointerEventTrigger>();
    // After an accepted press, further presses within 0.1 s are dropped. The unscaled clock keeps
    // this working while game time is slowed or stopped. Press, release and click are throttled
    // separately, so one never uses up the window of another.
    engine::AddTo(source->OnPointerDownAsObservable()
                      .ThrottleFirst(TWEEN_DURATION, engine::TimerClock::Unscaled)
                      .Subscribe([self](const engine::PointerEventData&) {
                          if (CollectionUICard* card = self.get()) card->ScaleTo(0.95f, true);
                      }),
                  owner);
    engine::AddTo(source->OnPointerUpAsObservable()
                      .ThrottleFirst(TWEEN_DURATION, engine::TimerClock::Unscaled)
                      .Subscribe([self](const engine::PointerEventData&) {
                          if (CollectionUICard* card = self.get()) card->ScaleTo(1.0f, false);
                      }),
                  owner);
    engine::AddTo(engine::OnClickAsObservable(*b)
                      .ThrottleFirst(TWEEN_DURATION, engine::TimerClock::Unscaled)
                      .Subscribe([self](const engine::Unit&) {
                          if (CollectionUICard* card = self.get()) card->Click();
                      }),
                  owner);
}

void CollectionUICard::OnDestroy() {
    // The scale tween targets this transform and must not outlive it.
    if (engine::RectTransform* rect = rectTransform.get()) engine::Tweens::Kill(rect->transform());
}

void CollectionUICard::ScaleTo(float scale, bool pressed) {
    engine::RectTransform* rect = rectTransform.get();
    if (!rect) return;
    // A quick release arrives while the press tween may still run. Killing it first leaves a
    // single tween writing the scale, which continues from wherever the tile is now.
    engine::Tweens::Kill(rect->transform());
    engine::Tweens::Scale(rect->transform(), scale, TWEEN_DURATION)
        .SetEase(pressed ? engine::Ease::InBack : engine::Ease::OutElastic);
}

void CollectionUICard::Click() {
    // The release that ends a drag of the grid scrolls; it is no tap.
    if (const game::PassDragToScrollRect* relay = passDragToScrollRect.get(); relay && relay->Dragging()) return;
    // Empty until a setup call supplies it, so a tap on an unassigned tile is ignored.
    if (onSelected) onSelected();
}

void CollectionUICard::Setup(game::Collection* card, std::function<void()> selected) {
    collection = card;
    // A reused tile may still carry the scale of an earlier press, so it goes back to its rest
    // pose before showing the new card.
    transform().set_localScale(engine::Vector3::one());
    transform().set_localRotation(engine::Quaternion::identity());
    if (engine::Image* bg = bgImage.get())
        bg->sprite = collectionRarityDataList && card ? collectionRarityDataList->GetCardSprite(card->rarity) : nullptr;
    if (engine::Image* icon = iconImage.get()) icon->sprite = card ? card->icon : nullptr;
    if (engine::Text* name = nameText.get()) name->text = card ? card->collectionName : std::string();
    onSelected = std::move(selected);
}

// `card` may be null, which shows an empty name and the maxed progress. With level 2, 3 copies
// held and 5 required for level 3, the tile reads "Lv 2" and "3/5" and the bar fills to 0.6.
void CollectionUICard::SetupAsUnlocked(game::Collection* card, const CollectorRuntimeData& runtimeData,
                                       std::function<void()> selected) {
    Setup(card, std::move(selected));
    if (engine::Text* level = levelText.get()) level->text = "Lv " + std::to_string(runtimeData.level);
    int required = 0;
    const std::vector<ResCount>* costs = nullptr;
    // The cost asked for is that of the next level; when there is none, the card counts as maxed.
    if (card && card->TryGetUpgradeCost(runtimeData.level + 1, required, costs)) {
        if (engine::Text* progress = progressText.get())
            progress->text = std::to_string(runtimeData.count) + "/" + std::to_string(required);
        // The text may read "7/5", but the fill is capped at 1. A requirement of 0 is shown as
        // full and so never divides by zero.
        if (engine::Image* bar = progressBar.get())
            bar->fillAmount =
                required > 0 ? std::min(static_cast<float>(runtimeData.count) / static_cast<float>(required), 1.0f)
                             : 1.0f;
    } else {
        if (engine::Text* progress = progressText.get()) progress->text = "MAX";
        if (engine::Image* bar = progressBar.get()) bar->fillAmount = 1.0f;
    }
    // Both groups are switched on every setup, because the tile may have shown a card of the other
    // state before.
    for (const auto& o : lockedObjects)
        if (o) o->SetActive(false);
    for (const auto& o : unlockedObjects)
        if (o) o->SetActive(true);
}

void CollectionUICard::SetupAsLocked(game::Collection* card, std::function<void()> selected) {
    Setup(card, std::move(selected));
    // Texts and bar are emptied for the same reason: they could still hold the values of an owned
    // card.
    if (engine::Text* level = levelText.get()) level->text.clear();
    if (engine::Text* progress = progressText.get()) progress->text.clear();
    if (engine::Image* bar = progressBar.get()) bar->fillAmount = 0.0f;
    for (const auto& o : lockedObjects)
        if (o) o->SetActive(true);
    for (const auto& o : unlockedObjects)
        if (o) o->SetActive(false);
}

// Each call makes a new instance under the tile. Nothing keeps hold of it here, as the effect
// destroys its own object when its timeline ends.
void CollectionUICard::PlayUpgradeFX() {
    const CollectionUICard_UpgradeFX* prefab = upgradeFXPrefab.get();
    if (!prefab) return;
    engine::GameObject& fx = engine::Instantiate(prefab->gameObject(), &transform(), false);
    fx.transform().set_localPosition(engine::Vector3::zero());
    fx.transform().set_localRotation(engine::Quaternion::identity());
    fx.transform().set_localScale(engine::Vector3::one());
    // Activated last, once it is placed: a template stored inactive starts playing at this point
    // through its `OnEnable`.
    fx.SetActive(true);
}

ZX_REGISTER(CollectionUICard, ZX_BASES(engine::Behaviour), rectTransform, button, bgImage, levelText, iconImage,
            nameText, progressBar, progressText, lockedObjects, unlockedObjects, passDragToScrollRect,
            collectionRarityDataList, upgradeFXPrefab);

}  // namespace game

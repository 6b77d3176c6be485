#include "game/machines/ResConverterFeatures.h"

#include <cmath>

#include "corvash/MathUtility.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/common/EntityComponentProxyUtility.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/GameEvent.h"
#include "game/machines/ResConverterComponent.h"
#include "game/machines/StaticDotPole.h"
#include "game/machines/StaticDotPoleComponent.h"
#include "game/resources/ResItem.h"
#include "game/world/player/PlayerInputComponent.h"

namespace game {

using DotPole = ResConverterFeatures::Feature_DotPole;

namespace {

PlayerInputComponent* PlayerInputOf(engine::Collider& other) {
    EntityComponent* holder = nullptr;
    PlayerInputComponent* input = nullptr;
    if (!EntityComponentProxyUtility::TryGetEntityComponent(other, holder)) return nullptr;
    return holder->owner()->TryGetComponent(input) ? input : nullptr;
}

void SetImage(engine::Image* image, engine::Sprite* sprite) {
    if (!image) return;
    image->sprite = sprite;
    image->set_enabled(sprite != nullptr);
}

void SetCountText(engine::Text* text, int count) {
    if (text) text->text = count > 0 ? std::to_string(count) : std::string();
}

}  // namespace

void DotPole::SetCanShow(bool value) {
    canShow = value;
    if (!value) HideDotPole();
}

void DotPole::Setup() {
    if (!fromItemIconOverride) fromItemIconOverride = resConverter->fromItemIconOverride;
    if (!toItemIconOverride) toItemIconOverride = resConverter->toItemIconOverride;
    currentDotPole = nullptr;
    currentPlayer = nullptr;
    lastConversionRatePercentage = 0;
    ColliderTriggerProxy* proxy = collider.get();
    if (!proxy || !dotPolePrefab) return;
    proxy->ClearEvents();
    proxy->OnTriggerEnterEvent += [this](engine::Collider& other) {
        if (!resConverter->isActive) return;
        PlayerInputComponent* input = PlayerInputOf(other);
        if (!input) return;
        currentPlayer = input;
        ShowDotPole();
    };
    proxy->OnTriggerExitEvent += [this](engine::Collider& other) {
        PlayerInputComponent* input = PlayerInputOf(other);
        if (!input || input != currentPlayer) return;
        currentPlayer = nullptr;
        HideDotPole();
    };
}

void DotPole::OnActivate() {
    if (collider)
        if (engine::Collider* col = collider->Collider()) col->set_enabled(true);
    if (initiallyShow) ShowDotPole();
}

void DotPole::OnDeactivate() {
    HideDotPole();
    if (collider)
        if (engine::Collider* col = collider->Collider()) col->set_enabled(false);
}

engine::Sprite* DotPole::FromIcon() const {
    if (fromItemIconOverride) return fromItemIconOverride;
    const auto& from = resConverter->fromItems;
    return !from.empty() && from.front().item ? from.front().item->Icon() : nullptr;
}

void DotPole::ShowDotPole() {
    engine::Sprite* icon = FromIcon();
    if (resConverter->isActive && canShow && !currentDotPole && icon && gameEvent->OnSpawnStaticDotPole) {
        const float cooldown = resConverter->fromProcessor ? resConverter->fromProcessor->ProduceCooldown : 0.0f;
        StaticDotPoleComponent* sign = gameEvent->OnSpawnStaticDotPole(StaticDotPoleData(
            pos.get(), icon, corvash::MathUtility::SecondsToTimeString(cooldown), dotPolePrefab.get()));
        Entity* entity = sign ? sign->owner() : nullptr;
        currentDotPole =
            entity && entity->sceneObject ? entity->sceneObject->GetComponent<StaticDotPoleConversion>() : nullptr;
        if (currentDotPole)
            if (engine::Text* rate = currentDotPole->ConversionRateText()) rate->text = "0%";
    }
    UpdateDotPole();
}

void DotPole::HideDotPole() {
    if (!currentDotPole) return;
    StaticDotPoleComponent* sign = nullptr;
    if (currentDotPole->TryGetStaticDotPoleComponent(sign) && gameEvent->OnRemoveStaticDotPole)
        gameEvent->OnRemoveStaticDotPole(sign);
    currentDotPole = nullptr;
}

void DotPole::UpdateDotPole() {
    if (!resConverter->isActive || !currentDotPole || !resConverter->fromProcessor) return;
    ResConverterFromProcessor::FromProcessor& from = *resConverter->fromProcessor;
    const float done = from.ProduceDuration > 0.0f ? 1.0f - from.ProduceCooldown / from.ProduceDuration : 1.0f;
    const int percentage = static_cast<int>(std::floor(done * 100.0f));
    if (percentage != lastConversionRatePercentage) {
        lastConversionRatePercentage = percentage;
        if (engine::Text* rate = currentDotPole->ConversionRateText()) rate->text = std::to_string(percentage) + "%";
    }
    if (engine::Image* fill = currentDotPole->FillImage()) fill->fillAmount = done;

    const int waiting = from.GetUnconvertedCount();
    SetImage(currentDotPole->FromIconImage(), FromIcon());
    SetCountText(currentDotPole->FromCountText(), waiting);
    if (engine::Animator* beat = currentDotPole->FromCountTextAnimator()) beat->SetBool("boo_beat", waiting == 0);

    engine::Sprite* toIcon = toItemIconOverride;
    const auto& to = resConverter->toItems;
    if (!toIcon && !to.empty() && to.front().item) toIcon = to.front().item->Icon();
    SetImage(currentDotPole->ToIconImage(), toIcon);
    const int converted = resConverter->toProcessor ? resConverter->toProcessor->ConvertedUnitCount() : 0;
    SetCountText(currentDotPole->ToCountText(), converted);
}

ZX_REGISTER_AS(ResConverterFeatures::Feature, "ResConverterFeatures.Feature", ZX_NO_BASES);
ZX_REGISTER_AS(ResConverterFeatures::Feature_DotPole, "ResConverterFeatures.Feature_DotPole",
               ZX_BASES(ResConverterFeatures::Feature), initiallyShow, canShow, dotPolePrefab, collider, pos,
               fromItemIconOverride, toItemIconOverride);
ZX_REGISTER_AS(ResConverterFeatures::Feature_Estate_Producer, "ResConverterFeatures.Feature_Estate_Producer",
               ZX_BASES(ResConverterFeatures::Feature), produceCount, produceInterval);
ZX_NON_NEGATIVE(ResConverterFeatures::Feature_Estate_Producer, produceCount, produceInterval);

}  // namespace game

/*
 * Replaces the model the player wears and redirects the player's records to the new one. A swap is
 * asked for through OnSwapPlayerSkin, or by StartGame for a swapper that already has a skin id.
 * SwapPlayerSkin creates and checks the new model first, then updates each record the player has
 * and raises that record's event, and removes the old model last. A skin that cannot supply a
 * usable model therefore leaves the worn one in place.
 */
#include "game/dormant/PlayerSkinSwapperSystem.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "game/dormant/HealthComponent.h"
#include "game/dormant/PFXTargetComponent.h"
#include "game/dormant/PlayerSkin.h"
#include "game/dormant/PlayerSkinComponent.h"
#include "game/dormant/PlayerSkinSwapperComponent.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/progression/BuffApplierComponent.h"
#include "game/progression/UpgradeHolderComponent.h"
#include "game/resources/ResDropDisplayerComponent.h"
#include "game/world/player/PlayerAnimationComponent.h"

namespace game {

void PlayerSkinSwapperSystem::SetupEvents() {
    componentGroupID = ECSDefinition::GetComponentGroupIDSlot<PlayerSkinSwapperComponentGroup>();
    componentChunk = ConnectSetup<&PlayerSkinSwapperSystem::SetupComponent>(entityManager->ChunkOf(componentGroupID));
    Connect(gameEvent->OnSwapPlayerSkin, engine::Bind<&PlayerSkinSwapperSystem::SwapPlayerSkin>(this));
}

void PlayerSkinSwapperSystem::SetupComponent(ComponentGroup* group) {
    // The cast relies on the group coming from the chunk looked up with this group type's ID.
    static_cast<PlayerSkinSwapperComponentGroup*>(group)->data1->ResetRuntimeData();
}

// Set-up empties the id and nothing restores it from the save, so a start keeps the scene's model.
void PlayerSkinSwapperSystem::StartGame() {
    // Swappers are collected first and swapped afterwards, because a swap creates objects and
    // raises events, which should not happen while the chunk is being iterated.
    std::vector<PlayerSkinSwapperComponent*> swappers;
    componentChunk->Iterate<PlayerSkinSwapperComponentGroup>(
        [&swappers](PlayerSkinSwapperComponentGroup& g) { swappers.push_back(g.data1); });
    for (PlayerSkinSwapperComponent* r : swappers) {
        PlayerSkin* skin = nullptr;
        if (!r->currentSkinID.empty() && r->skinList && r->skinList->TryGet(r->currentSkinID, skin))
            SwapPlayerSkin(r, skin);
    }
}

void PlayerSkinSwapperSystem::SwapPlayerSkin(PlayerSkinSwapperComponent* r, PlayerSkin* skin) {
    if (!skin) return;
    r->currentSkinID = skin->id;
    engine::Transform* parent = r->modelParent.get();
    // Read before the new model is attached. With an empty parent, reading it later would return
    // the new instance, and the end of this method would destroy it.
    engine::GameObject* oldModel = parent && parent->childCount() > 0 ? &parent->GetChild(0).gameObject() : nullptr;

    EntityComponent* prefab = skin->skinPrefab.get();
    if (!prefab) return;
    // Created without a parent, so a template that turns out to lack the needed records can be
    // discarded without touching the player.
    engine::GameObject& instance = engine::Instantiate(prefab->gameObject());
    EntityComponent* holder = instance.GetComponent<EntityComponent>();
    PlayerSkinComponent* model = nullptr;
    if (!holder || !holder->TryGetComponentRaw(model)) {
        // Nothing to point the player's records at: the worn model stays.
        engine::Destroy(instance);
        return;
    }
    // The new model takes the parent's position and rotation; scale is not reset, so the
    // template's own scale still counts.
    instance.transform().SetParent(parent, false);
    instance.transform().set_localPosition(engine::Vector3::zero());
    instance.transform().set_localRotation(engine::Quaternion::identity());
    r->currentSkinComponent = model;
    r->currentSkinEC = holder;

    // Each block below runs only if the player has that record, so a player without, say, a buff
    // record still gets the rest of the swap.
    Entity* player = r->owner();
    if (HealthComponent* health = nullptr; player->TryGetComponent(health)) {
        // Maximum health comes from the skin asset, while the meshes come from the new instance
        // and not from its template.
        health->baseMaxHealth = skin->baseMaxHealth;
        health->meshes = model->meshes;
        // Optional: a model without its own split animation keeps the one already set.
        if (model->splitAnimationPrefab) health->splitAnimationPrefab = model->splitAnimationPrefab;
        // Raised after the fields are written, so a handler that reads the record sees the new
        // model. The events below follow the same order.
        if (gameEvent->OnReinitializeHealthMeshes) gameEvent->OnReinitializeHealthMeshes(health);
    }
    if (BuffApplierComponent* buffs = nullptr; player->TryGetComponent(buffs)) {
        buffs->meshes = model->meshes;
        if (gameEvent->OnReinitializeBuffApplierMeshes) gameEvent->OnReinitializeBuffApplierMeshes(buffs);
    }
    if (PlayerAnimationComponent* animation = nullptr; player->TryGetComponent(animation)) {
        // These six are copied even when the model leaves them unset, so that none keeps pointing
        // into the model about to be destroyed.
        animation->animator = model->animator;
        animation->animationEvent = model->animationEvent;
        animation->rigBuilder = model->rigBuilder;
        animation->elbowR_AimConstraint = model->elbowR_AimConstraint;
        animation->spine_AimConstraint = model->spine_AimConstraint;
        animation->spine_TargetPos = model->spine_TargetPos;
        if (gameEvent->OnResetupPlayerAnimation) gameEvent->OnResetupPlayerAnimation(animation);
    }
    // The anchor is handed over by event and not written here; a model without one leaves the
    // displayer's current anchor alone.
    if (ResDropDisplayerComponent* displayer = nullptr; model->benderPos && player->TryGetComponent(displayer)) {
        if (gameEvent->OnSetResDropDisplayerBenderPos)
            gameEvent->OnSetResDropDisplayerBenderPos(displayer, model->benderPos.get());
    }
    if (PFXTargetComponent* target = nullptr; player->TryGetComponent(target))
        target->pos = std::vector<engine::Ref<engine::Transform>>(model->pfxTargetPos.begin(), model->pfxTargetPos.end());
    if (UpgradeHolderComponent* upgrades = nullptr; player->TryGetComponent(upgrades)) {
        upgrades->upgradeModels = model->upgradeModels;
        if (gameEvent->OnReapplyUpgradeModels) gameEvent->OnReapplyUpgradeModels(upgrades);
    }
    // Last, once the records and their handlers have moved to the new model.
    if (oldModel) engine::Destroy(*oldModel);
}

}  // namespace game

/*
 * Runs the stacks of item models shown on displayers: events add, remove or clear models, and each
 * update places the layout and advances the running moves. An added model is spawned, given a slot
 * and listed at once in currentModels, even if it is still flying; its move sits in
 * currentAnimations until it ends. A removed model leaves the first list but may keep a move in
 * the second while it flies to another layout. Slots are therefore given back along two paths,
 * through the move for a model in flight and through the parent for one already seated.
 */
#include "game/resources/ResDropDisplayerSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/resources/ResDropComponent.h"
#include "game/resources/ResItem.h"
#include "game/resources/Slotter.h"

namespace game {

using P = ResDropDisplayerParameters;
using A = ResDropDisplayerAnimation;

void ResDropDisplayerSystem::SetupEvents() {
    groupIndex = ECSDefinition::GetComponentGroupIDSlot<ResDropDisplayerComponentGroup>();
    chunk = ConnectSetup<&ResDropDisplayerSystem::OnSetupComponent>(entityManager->ChunkOf(groupIndex));

    GameEvent& e = *gameEvent;
    Assign(e.OnAddToResDropDisplayer, engine::Bind<&ResDropDisplayerSystem::AddResDropModels>(this));
    Assign(e.OnRemoveFromResDropDisplayer, engine::Bind<&ResDropDisplayerSystem::RemoveResDrops>(this));
    Connect(e.OnDespawnAllFromResDropDisplayer, engine::Bind<&ResDropDisplayerSystem::DespawnAllResDrops>(this));
    Connect(e.OnSetResDropDisplayerBenderPos, engine::Bind<&ResDropDisplayerSystem::SetBenderPos>(this));
    Assign(e.GetResDropDisplayVacantCollectPos, engine::Bind<&ResDropDisplayerSystem::GetResDropDisplayVacantCollectPos>(this));
}

// The local pose read here is what FollowTarget restores when there is no target, so it has to be
// taken before the first update can move the layout.
void ResDropDisplayerSystem::OnSetupComponent(ComponentGroup* group) {
    ResDropDisplayerComponent* d = static_cast<ResDropDisplayerComponentGroup*>(group)->data1;
    if (d->slotter) {
        d->slotterDefaultPos = d->slotter->transform().localPosition();
        d->slotterDefaultRot = d->slotter->transform().localRotation();
    }
    d->currentModels.clear();
    d->currentAnimations.clear();
}

void ResDropDisplayerSystem::OnUpdate(float deltaTime) {
    chunk->Iterate<ResDropDisplayerComponentGroup>(
        [](ResDropDisplayerComponentGroup& g, float dt) {
            // Entries of destroyed models go first, and the layout is placed before the moves
            // advance, so slots that travel with it are aimed at where they are in this frame.
            DropGoneModels(g.data1);
            FollowTarget(g.data1);
            UpdateAnimation(g.data1, dt);
        },
        deltaTime);
}

Entity* ResDropDisplayerSystem::SpawnModel(EntityComponent* prefab) {
    if (!prefab || !gameEvent->OnSpawnEntityFromPool) return nullptr;
    Entity* model = gameEvent->OnSpawnEntityFromPool(prefab);
    if (!model) return nullptr;
    model->transform->SetParent(nullptr, true);
    gameEvent->OnInitializeEntity(model);
    return model;
}

void ResDropDisplayerSystem::DespawnModel(Entity* model) {
    if (model->inPlay() && gameEvent->OnUninitializeEntity) gameEvent->OnUninitializeEntity(model);
    model->sceneObject->SetActive(false);
}

void ResDropDisplayerSystem::AddResDropModels(ResDropDisplayerComponent* d, const AddParameters& p) {
    ResItem* item = p.ResItem_;
    if (!item || !item->DisplayModel() || !d->slotter ||
        !(static_cast<int>(item->DisplayModelMode()) & static_cast<int>(DisplayModelModeTarget::ResDropDisplayer)))
        return;
    Slotter* slotter = d->slotter.get();
    // The dynamic type derives from the position type, so for it both pointers are set: the first
    // picks the way of spawning, the second the motion. Parameters matching none of the three are
    // slotted at once at their present scale.
    const auto* dynamic = dynamic_cast<const P::AddParameters_DynamicPosAnimated*>(&p);
    const auto* pos = dynamic_cast<const P::AddParameters_PosAnimated*>(&p);
    const auto* scale = dynamic_cast<const P::AddParameters_ScaleAnimated*>(&p);
    for (int i = 0; i < p.Count; ++i) {
        Entity* model = nullptr;
        if (dynamic) {
            ResDropComponent* drop = gameEvent->OnSpawnDynamicResDrop
                                         ? gameEvent->OnSpawnDynamicResDrop(item->DisplayModel(), dynamic->MeshRenderer,
                                                                            dynamic->MeshFilter, dynamic->InitialScale)
                                         : nullptr;
            if (drop) model = drop->owner();
        } else {
            model = SpawnModel(item->DisplayModel());
        }
        // A failed spawn is not retried, so fewer than Count models may arrive; i still advances,
        // so later models keep their own source and delay.
        if (!model) continue;
        engine::Transform& t = *model->transform;
        if (pos) {
            // Models beyond the list all start from its first entry: with 2 sources and a Count of
            // 4, models 0 to 3 use sources 0, 1, 0, 0. A null source leaves the model where it
            // spawned.
            engine::Transform* from = pos->FromPos.empty() ? nullptr
                                      : static_cast<size_t>(i) < pos->FromPos.size()
                                          ? pos->FromPos[static_cast<size_t>(i)]
                                          : pos->FromPos[0];
            if (from) t.SetPositionAndRotation(from->position(), from->rotation());
            t.set_localScale(engine::Vector3::one());
            // The start position is captured in this call, so the pose must be set above. With the
            // default 0.01 per item, model 3 waits 0.03 seconds.
            AddPosAnimation(d, model, slotter, d->defaultPosDelayPerItem * static_cast<float>(i), pos->CurveDuration,
                            pos->CurvePos, pos->CurvePosExtraY, nullptr);
        } else if (scale) {
            slotter->ReserveAndInsertToSlot(&t, true);
            t.set_localScale(engine::Vector3::zero());
            AddScaleAnimation(d, model, scale->Delay, scale->CurveDuration, scale->CurveScale);
        } else {
            slotter->ReserveAndInsertToSlot(&t, true);
        }
        d->currentModels.emplace_back(item, model);
    }
    // Moves that fly compact the layout on landing; an unanimated add has no later step, so it is
    // done here, once for the whole batch.
    if (!pos && !scale) slotter->CompactSlots();
}

void ResDropDisplayerSystem::AddPosAnimation(ResDropDisplayerComponent* d, Entity* model, Slotter* target, float delay,
                                             float duration, const engine::AnimationCurve& curvePos,
                                             const engine::AnimationCurve& curvePosExtraY,
                                             const engine::AnimationCurve* curveScale) {
    // Reserved at launch, so the slot is held for the whole flight. The move reads the slot's
    // position when it is built, so the slot must have a transform.
    engine::Transform* slot = target->ReserveSlot().Transform.get();
    std::shared_ptr<A::Animation_Pos> anim;
    if (curveScale)
        anim = std::make_shared<A::Animation_PosAndScale>(model->transform, slot, duration, delay, curvePos,
                                                          curvePosExtraY, *curveScale);
    else
        anim = std::make_shared<A::Animation_Pos>(model->transform, slot, duration, delay, curvePos, curvePosExtraY);
    anim->Model = model;
    anim->TargetSlotter = target;
    anim->TargetSlot = slot;
    // Called only while the model is there (the update drops a move whose model is gone); a
    // layout or slot destroyed meanwhile takes no model.
    anim->OnDone = [targetRef = engine::Ref<Slotter>(target), slotRef = engine::Ref<engine::Transform>(slot),
                    modelTransform = model->transform] {
        // The slot entry is found again by its transform, so nothing here relies on an entry
        // staying at the same place in the layout's list. The layout is compacted even when the
        // slot is gone.
        Slotter* s = targetRef.get();
        if (!s) return;
        if (const engine::Transform* slotNow = slotRef.get())
            for (Slotter::Slot& candidate : s->Slots())
                if (candidate.Transform == slotNow) {
                    s->InsertToSlot(modelTransform, candidate, true);
                    break;
                }
        s->CompactSlots();
    };
    d->currentAnimations.push_back(std::move(anim));
}

void ResDropDisplayerSystem::AddScaleAnimation(ResDropDisplayerComponent* d, Entity* model, float delay,
                                               float duration, const engine::AnimationCurve& curveScale) {
    // TargetSlotter stays unset, which is how CancelAnimations tells growth from flight.
    auto anim = std::make_shared<A::Animation_Scale>(model->transform, duration, delay, curveScale);
    anim->Model = model;
    d->currentAnimations.push_back(std::move(anim));
}

void ResDropDisplayerSystem::CancelAnimations(ResDropDisplayerComponent* d, const Entity* model) {
    auto& list = d->currentAnimations;
    for (size_t i = list.size(); i-- > 0;) {
        A::Animation& a = *list[i];
        if (a.Model != model) continue;
        // Does nothing for a growing move, which has no target. The raw pointer is tested next
        // because a reference to a destroyed layout reads as null too, and a flight must not be
        // taken for growth.
        ReleaseTargetSlot(a);
        // A model cut short while growing would keep a part scale in its next use.
        if (!a.TargetSlotter.unsafeRaw())
            if (engine::Transform* grown = a.Transform.get()) grown->set_localScale(engine::Vector3::one());
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void ResDropDisplayerSystem::RemoveResDrops(ResDropDisplayerComponent* d, const RemoveParameters& p) {
    // Models destroyed since the last update are not counted as removed.
    DropGoneModels(d);
    int removed = 0;
    // Newest first: from coin, gem, coin, coin with a Count of 2 for coin, indexes 3 and 2 go and
    // coin, gem remain. Erasing at i moves only entries already passed, and a Count above the
    // stock removes what there is.
    for (size_t i = d->currentModels.size(); i-- > 0 && removed < p.Count;) {
        if (d->currentModels[i].ResItem_ != p.ResItem_) continue;
        RemoveResDrop(d, i, p.Slotter);
        ++removed;
    }
}

void ResDropDisplayerSystem::RemoveResDrop(ResDropDisplayerComponent* d, size_t index, Slotter* target) {
    Entity* model = d->currentModels[index].EntityModel();
    if (!model) {
        d->currentModels.erase(d->currentModels.begin() + static_cast<std::ptrdiff_t>(index));
        return;
    }
    engine::Transform& t = *model->transform;
    // Comes before the parent is looked at: a model in flight is not yet in its slot, so its
    // reservation can be given back only through its move.
    CancelAnimations(d, model);
    if (d->slotter) {
        if (t.parent()) d->slotter->ReleaseSlot(t.parent());
        t.SetParent(nullptr, true);
        d->slotter->CompactSlots();
    } else {
        t.SetParent(nullptr, true);
    }
    ResDropComponent* drop = nullptr;
    // Without a target, or without a drop component to supply the duration and curves, the model
    // is despawned instead of flown.
    if (target && model->TryGetComponent(drop)) {
        const auto& collect = drop->animationCollect;
        switch (d->defaultRemoveAnimation) {
            case A::AnimationEnum::Pos:
                AddPosAnimation(d, model, target, 0.0f, collect.Duration(), collect.CurvePos(),
                                collect.CurvePosExtraY(), nullptr);
                break;
            case A::AnimationEnum::PosAndScale:
                AddPosAnimation(d, model, target, 0.0f, collect.Duration(), collect.CurvePos(),
                                collect.CurvePosExtraY(), &collect.CurveScale());
                break;
            case A::AnimationEnum::Scale:
                // Grown in a slot of the target, so that the model belongs to a layout and is not
                // left in the world.
                target->ReserveAndInsertToSlot(&t, true);
                t.set_localScale(engine::Vector3::zero());
                AddScaleAnimation(d, model, d->defaultScaleAnimationDelay, d->defaultScaleAnimationDuration,
                                  d->defaultScaleAnimationCurve);
                target->CompactSlots();
                break;
        }
    } else {
        DespawnModel(model);
    }
    // The entry goes even if the model is now flying out: its move stays in this displayer's list
    // and goes on being updated, while DespawnAllResDrops no longer reaches the model.
    d->currentModels.erase(d->currentModels.begin() + static_cast<std::ptrdiff_t>(index));
}

void ResDropDisplayerSystem::DespawnAllResDrops(ResDropDisplayerComponent* d) {
    for (auto& m : d->currentModels) {
        Entity* model = m.EntityModel();
        if (!model) continue;
        CancelAnimations(d, model);
        model->transform->SetParent(nullptr, true);
        DespawnModel(model);
    }
    d->currentModels.clear();
    // Released only once the models are out: compacting while they were still children would
    // mark their slots taken again and leave them so, empty, for good.
    if (d->slotter) {
        d->slotter->ReleaseAllSlots();
        d->slotter->CompactSlots();
    }
}

void ResDropDisplayerSystem::DropGoneModels(ResDropDisplayerComponent* d) {
    std::erase_if(d->currentModels, [](const ResDropDisplayerComponent::ModelDisplay& m) { return !m.EntityModel(); });
}

void ResDropDisplayerSystem::ReleaseTargetSlot(A::Animation& a) {
    Slotter* target = a.TargetSlotter.get();
    engine::Transform* slot = a.TargetSlot.get();
    if (target && slot) target->ReleaseSlot(slot);
}

void ResDropDisplayerSystem::SetBenderPos(ResDropDisplayerComponent* d, engine::Transform* target) {
    d->slotterTargetPos = engine::Ref<engine::Transform>(target);
}

engine::Transform* ResDropDisplayerSystem::GetResDropDisplayVacantCollectPos(ResDropDisplayerComponent* d) {
    return d->slotter ? d->slotter->GetVacantSlot().Transform.get() : nullptr;
}

void ResDropDisplayerSystem::FollowTarget(ResDropDisplayerComponent* d) {
    if (!d->slotter) return;
    engine::Transform& t = d->slotter->transform();
    if (engine::Transform* target = d->slotterTargetPos.get())
        t.SetPositionAndRotation(target->position(), target->rotation());
    else {
        // A target gives a world pose but the default is local, so without a target the layout
        // keeps to its own parent. A destroyed target reads as null and ends up here too.
        t.set_localPosition(d->slotterDefaultPos);
        t.set_localRotation(d->slotterDefaultRot);
    }
}

void ResDropDisplayerSystem::UpdateAnimation(ResDropDisplayerComponent* d, float deltaTime) {
    auto& list = d->currentAnimations;
    for (size_t i = list.size(); i-- > 0;) {
        A::Animation& a = *list[i];
        // A model destroyed, or taken out of play by someone else, must not be moved or slotted
        // afterwards; the entity is read only while its transform is there.
        if (!a.Transform || (a.Model && !a.Model->inPlay())) {
            // The arrival callback will not run for a dropped move, so the slot held for it has to
            // be freed here.
            ReleaseTargetSlot(a);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        a.OnUpdate(deltaTime);
        // A finished move is erased without releasing its slot, since a model that landed now sits
        // in it. Going backwards, the erase shifts only moves already advanced in this update.
        if (a.IsDone) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace game

/*
 * Applies the buff kinds by sending requests over the event bus. A timed kind works out its
 * duration, tries to lengthen a run already in progress, and otherwise switches its effect on and
 * registers a timer whose end action switches it off again. Most effects are added under a key,
 * and the end action removes them under the same key. The end actions run much later, so they
 * capture what they need by value and check objects that may have gone by then. The instant kinds
 * grant items, health or a collection pack with no timer and ignore the duration.
 */
#include "game/progression/Buffs.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "corvash/MathUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"

#include "game/common/KeyInt.h"
#include "game/framework/Entity.h"
#include "game/dormant/HealthComponent.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/GameEvent.h"
#include "game/machines/BuildingComponent.h"
#include "game/machines/GrinderTreasureAnimator.h"
#include "game/machines/ResConverterComponent.h"
#include "game/machines/ResConverterTransactorComponent.h"
#include "game/machines/SplitterComponent.h"
#include "game/progression/BuffModel.h"
#include "game/progression/BuffApplierComponent.h"
#include "game/progression/BuffUpdate.h"
#include "game/progression/UpgradeHolderComponent.h"
#include "game/resources/ResCollectorComponent.h"
#include "game/resources/ResCountUtility.h"
#include "game/shop/RewardedMoneyCalculator.h"
#include "game/shop/CollectionPack.h"
#include "game/shop/CollectorComponent.h"
#include "game/world/maps/MapManagerCachedMachine.h"
#include "game/world/player/MoveComponent.h"

namespace game {

namespace {

// Finds another component on the applier's own entity. A null applier, a missing owner and a
// missing component all give null, so callers need a single check.
template <class T>
T* Companion(BuffApplierComponent* applier) {
    const Entity* entity = applier ? applier->owner() : nullptr;
    return entity ? entity->GetComponent<T>() : nullptr;
}

}  // namespace

// Timers read -1 as having no panel and then send no clock text.
int BuffPanel::Key() const { return uiKey ? uiKey->Key() : -1; }

// A buff without a uiKey runs without appearing on the panel. Without a container, the overlay
// gets a default-constructed colour.
void BuffPanel::Show(GameEvent* gameEvent, const BuffContainer* container, float duration) const {
    if (!uiKey || !gameEvent->OnShowBuffUIEffectPanel) return;
    gameEvent->OnShowBuffUIEffectPanel(BuffUIShowParameters(uiKey->Key(), titleIcon, title,
                                                            corvash::MathUtility::SecondsToTimeString(duration),
                                                            container ? container->effectOverlayColor : engine::Color()));
}

void BuffPanel::Hide(GameEvent* gameEvent) const {
    if (uiKey && gameEvent->OnHideBuffUI) gameEvent->OnHideBuffUI(uiKey->Key());
}

namespace {

// Tests whether an override is present, not its value: an override of 0 gives 0, and the
// configured duration counts when there is none.
float DurationOf(std::optional<float> durationOverride, float configured) {
    return durationOverride ? *durationOverride : configured;
}

// True means that a running instance has taken the extra time. The caller must then stop, or the
// effect would be switched on a second time. Without a handler the answer is false and the buff
// starts afresh.
bool LengthenRunning(GameEvent* gameEvent, BuffApplierComponent* applier, Buff* buff, float duration) {
    return gameEvent->OnTryAddTimeToExistingBuffUpdate &&
           gameEvent->OnTryAddTimeToExistingBuffUpdate(applier, buff, duration);
}

void SpawnVFX(GameEvent* gameEvent, BuffApplierComponent* applier, EntityComponent* vfx, int key) {
    if (vfx && applier && gameEvent->OnSpawnVFXToBuffApplier) gameEvent->OnSpawnVFXToBuffApplier(applier, vfx, key);
}

// A null applier is skipped, which lets callers pass the result of Held::get directly.
void RemoveVFX(GameEvent* gameEvent, BuffApplierComponent* applier, int key) {
    if (applier && gameEvent->OnRemoveVFXFromBuffApplier) gameEvent->OnRemoveVFXFromBuffApplier(applier, key);
}

// The timer is shared with whoever handles OnAddBuffUpdate. A uiKey of -1 gives a countdown
// without clock text.
void AddTimer(GameEvent* gameEvent, BuffApplierComponent* applier, Buff* buff, BuffContainer* container, int uiKey,
              float duration, std::function<void()> onDone) {
    if (gameEvent->OnAddBuffUpdate)
        gameEvent->OnAddBuffUpdate(applier, buff, container,
                                   std::make_shared<BuffUpdate_Timer>(uiKey, duration, std::move(onDone)));
}

// A record of another entity, read only while that entity's scene object is still there (a
// machine of a map that was left).
template <class T>
struct Held {
    T* record = nullptr;
    engine::Ref<engine::GameObject> sceneObject;

    // A null record or one without an owner leaves sceneObject null, so get answers null for it
    // from the start.
    explicit Held(T* r) : record(r), sceneObject(r && r->owner() ? r->owner()->sceneObject : nullptr) {}
    // The raw pointer is handed out only while the scene object can still be reached; the record
    // itself is not touched to find that out.
    T* get() const { return sceneObject.get() ? record : nullptr; }
};

}  // namespace

// The common course of the simple timed kinds. A derived kind supplies ConfiguredDuration and
// ApplyEffect, and ApplyEffect returns the action that undoes what it did.
void TimedBuff::Apply(BuffApplierComponent* applier, BuffContainer* buffContainer, GameEvent* gameEvent,
                      std::optional<float> durationOverride) {
    if (!gameEvent) return;
    const float duration = DurationOf(durationOverride, ConfiguredDuration());
    // Comes before ApplyEffect, so picking up the same buff again adds time and not a second
    // increment.
    if (LengthenRunning(gameEvent, applier, this, duration)) return;
    const int key = incrementKey ? incrementKey->Key() : 0;
    std::function<void()> undo = ApplyEffect(applier, gameEvent, key);
    // An empty undo means that the applier lacks the component this buff acts on, so there is no
    // panel, no visual effect and no timer.
    if (!undo) return;
    const BuffPanel panel{uiKey, titleIcon, title};
    panel.Show(gameEvent, buffContainer, duration);
    EntityComponent* vfx = vfxPrefab.get();
    SpawnVFX(gameEvent, applier, vfx, key);
    // The end action takes back the effect first, then the panel entry, then the visual effect.
    // hasVFX records whether a prefab was there at the start, so a removal is asked for only in
    // that case.
    AddTimer(gameEvent, applier, this, buffContainer, panel.Key(), duration,
             [gameEvent, applier, undo = std::move(undo), panel, hasVFX = vfx != nullptr, key] {
                 undo();
                 panel.Hide(gameEvent);
                 if (hasVFX) RemoveVFX(gameEvent, applier, key);
             });
}

// Adds the speed increment under the buff's key and returns the matching removal. The removal
// keeps the component pointer, so the component has to stay in place while the buff runs.
std::function<void()> Buff_IncreaseMoveSpeed::ApplyEffect(BuffApplierComponent* applier, GameEvent* gameEvent,
                                                          int key) {
    MoveComponent* move = Companion<MoveComponent>(applier);
    // The empty function tells TimedBuff::Apply to give up.
    if (!move) return {};
    if (gameEvent->OnAddMoveSpeedIncrement)
        gameEvent->OnAddMoveSpeedIncrement(move, key, static_cast<float>(moveSpeedIncrement));
    return [gameEvent, move, key] {
        if (gameEvent->OnRemoveMoveSpeedIncrement) gameEvent->OnRemoveMoveSpeedIncrement(move, key);
    };
}

// Raises the collector's capacity limit under the key. The increment isn't needed again at the
// end, because the key identifies what to remove.
std::function<void()> Buff_IncreaseMaxCapacity::ApplyEffect(BuffApplierComponent* applier, GameEvent* gameEvent,
                                                            int key) {
    ResCollectorComponent* collector = Companion<ResCollectorComponent>(applier);
    if (!collector) return {};
    if (gameEvent->OnAddResCollectorMaxCapacityIncrement)
        gameEvent->OnAddResCollectorMaxCapacityIncrement(collector, key, increment);
    return [gameEvent, collector, key] {
        if (gameEvent->OnRemoveResCollectorMaxCapacityIncrement)
            gameEvent->OnRemoveResCollectorMaxCapacityIncrement(collector, key);
    };
}

// Works like the capacity buff but through the weight events, so the two limits are raised and
// lowered independently.
std::function<void()> Buff_IncreaseMaxWeight::ApplyEffect(BuffApplierComponent* applier, GameEvent* gameEvent,
                                                          int key) {
    ResCollectorComponent* collector = Companion<ResCollectorComponent>(applier);
    if (!collector) return {};
    if (gameEvent->OnAddResCollectorMaxWeightIncrement)
        gameEvent->OnAddResCollectorMaxWeightIncrement(collector, key, increment);
    return [gameEvent, collector, key] {
        if (gameEvent->OnRemoveResCollectorMaxWeightIncrement)
            gameEvent->OnRemoveResCollectorMaxWeightIncrement(collector, key);
    };
}

// Acts on a building and not on the entity that took the buff, whose applier is ignored. The
// timer, the visual effect and the lengthening all go through the grinder's own applier.
void Buff_IncreaseGrinderSpeed::Apply(BuffApplierComponent* /*applier*/, BuffContainer* buffContainer,
                                      GameEvent* gameEvent, std::optional<float> durationOverride) {
    if (!gameEvent || !gameEvent->GetAllBuildings) return;
    const float duration = DurationOf(durationOverride, this->duration);
    const Entity* grinder = nullptr;
    for (BuildingComponent* b : gameEvent->GetAllBuildings())
        if (b && b->buildingTag == grinderTag && b->owner()) {
            // The first building with the tag and an owner is used, even if others match.
            grinder = b->owner();
            break;
        }
    if (!grinder) return;
    ResConverterComponent* converter = grinder->GetComponent<ResConverterComponent>();
    BuffApplierComponent* grinderApplier = grinder->GetComponent<BuffApplierComponent>();
    if (!converter || !grinderApplier) return;
    // Can't come earlier, because the running timer is registered on the grinder's applier, which
    // has just been found.
    if (LengthenRunning(gameEvent, grinderApplier, this, duration)) return;
    const int key = incrementKey ? incrementKey->Key() : 0;
    if (gameEvent->OnAddResConverterConvertDurationIncrement)
        gameEvent->OnAddResConverterConvertDurationIncrement(converter, key, convertDurationIncrement);
    // Kept as a Ref because the animator may be gone when the buff ends. Without an animator the
    // conversion change still applies.
    engine::Ref<GrinderAnimator> animator(
        grinder->sceneObject ? grinder->sceneObject->GetComponentInChildren<GrinderAnimator>() : nullptr);
    if (GrinderAnimator* a = animator.get()) a->rotationSpeedMultiplier = animationSpeedMultiplier;
    EntityComponent* vfx = vfxPrefab.get();
    SpawnVFX(gameEvent, grinderApplier, vfx, key);
    // The -1 stands for no panel key: this buff never appears on the effect panel.
    AddTimer(gameEvent, grinderApplier, this, buffContainer, -1, duration,
             [gameEvent, converter, grinderApplier, animator, hasVFX = vfx != nullptr, key] {
                 if (gameEvent->OnRemoveResConverterConvertDurationIncrement)
                     gameEvent->OnRemoveResConverterConvertDurationIncrement(converter, key);
                 // Goes back to the neutral factor 1, not to a remembered earlier value.
                 if (GrinderAnimator* a = animator.get()) a->rotationSpeedMultiplier = 1.0f;
                 if (hasVFX) RemoveVFX(gameEvent, grinderApplier, key);
             });
}

// Raises the item price for whole machine types, and marks the machines of those types that are
// cached at this moment with a visual effect.
void Buff_IncreaseMachineItemPrice::Apply(BuffApplierComponent* applier, BuffContainer* buffContainer,
                                          GameEvent* gameEvent, std::optional<float> durationOverride) {
    if (!gameEvent) return;
    const float duration = DurationOf(durationOverride, this->duration);
    if (LengthenRunning(gameEvent, applier, this, duration)) return;
    // Left before anything has changed, so there is nothing to undo on these early returns.
    if (!gameEvent->GetCachedMachines) return;
    const std::vector<MapManagerCachedMachine>* machines = gameEvent->GetCachedMachines();
    if (!machines) return;
    const int key = multiplierKey ? multiplierKey->Key() : 0;
    // The multiplier goes to the type, so a listed type gets it even when none of its machines is
    // cached.
    for (MachineType type : machineTypes)
        if (gameEvent->OnAddMachineItemPriceMultiplier)
            gameEvent->OnAddMachineItemPriceMultiplier(type, key, multiplierIncrement);
    // The machines are taken once: the effects leave the ones that got them.
    std::vector<Held<BuffApplierComponent>> lit;
    // A machine is lit if it has an applier and its type is listed. Without a prefab the list
    // stays empty and the end action has no effects to remove.
    if (EntityComponent* vfx = vfxPrefab.get())
        for (const MapManagerCachedMachine& m : *machines)
            if (m.BuffApplier() &&
                std::find(machineTypes.begin(), machineTypes.end(), m.MachineType()) != machineTypes.end()) {
                SpawnVFX(gameEvent, m.BuffApplier(), vfx, key);
                lit.emplace_back(m.BuffApplier());
            }
    // The end action has its own copy of the types, so it removes the multiplier from the same
    // types that received it.
    AddTimer(gameEvent, applier, this, buffContainer, -1, duration,
             [gameEvent, types = machineTypes, lit = std::move(lit), key] {
                 for (MachineType type : types)
                     if (gameEvent->OnRemoveMachineItemPriceMultiplier)
                         gameEvent->OnRemoveMachineItemPriceMultiplier(type, key);
                 // For a machine whose scene object has gone, get answers null and RemoveVFX skips
                 // it.
                 for (const Held<BuffApplierComponent>& h : lit) RemoveVFX(gameEvent, h.get(), key);
             });
}

// Changes the transfer cooldown and the collider scale of all transactors that exist now. Those
// that appear while the buff runs are not included.
void Buff_EditAllResConvertersTransfer::Apply(BuffApplierComponent* applier, BuffContainer* buffContainer,
                                              GameEvent* gameEvent, std::optional<float> durationOverride) {
    if (!gameEvent) return;
    const float duration = DurationOf(durationOverride, this->duration);
    if (LengthenRunning(gameEvent, applier, this, duration)) return;
    GameEvent& e = *gameEvent;
    // All handlers are required up front, those for removal and for the timer included, so no
    // increment is set that could not be taken back.
    if (!e.GetAllResConvertersTransactors || !e.OnSetResConverterTransferCooldownDurationIncrement ||
        !e.OnRemoveResConverterTransferCooldownDurationIncrement || !e.OnSetResConverterTransferColliderScaleIncrement ||
        !e.OnRemoveResConverterTransferColliderScaleIncrement || !e.OnAddBuffUpdate)
        return;
    const int key = incrementKey ? incrementKey->Key() : 0;
    std::vector<Held<ResConverterTransactorComponent>> transactors;
    for (ResConverterTransactorComponent* t : e.GetAllResConvertersTransactors()) {
        if (!t) continue;
        // An increment of zero means that this half is unused. With a cooldown of -0.2 and a scale
        // of 0, only the cooldown is set here and only the cooldown is removed at the end.
        if (incrementDuration != 0.0f) e.OnSetResConverterTransferCooldownDurationIncrement(t, key, incrementDuration);
        if (scaleIncrement != 0.0f) e.OnSetResConverterTransferColliderScaleIncrement(t, key, scaleIncrement);
        transactors.emplace_back(t);
    }
    // The two flags repeat the zero tests made above, so the end action follows the same choice
    // without needing the buff object.
    AddTimer(gameEvent, applier, this, buffContainer, -1, duration,
             [gameEvent, transactors = std::move(transactors), key, cooldown = incrementDuration != 0.0f,
              scale = scaleIncrement != 0.0f] {
                 for (const Held<ResConverterTransactorComponent>& h : transactors) {
                     ResConverterTransactorComponent* t = h.get();
                     // A transactor whose scene object has gone takes its increments with it and
                     // is passed over.
                     if (!t) continue;
                     if (cooldown && gameEvent->OnRemoveResConverterTransferCooldownDurationIncrement)
                         gameEvent->OnRemoveResConverterTransferCooldownDurationIncrement(t, key);
                     if (scale && gameEvent->OnRemoveResConverterTransferColliderScaleIncrement)
                         gameEvent->OnRemoveResConverterTransferColliderScaleIncrement(t, key);
                 }
             });
}

// Switches on the splitter on the applier's own entity, shows the panel entry and switches both
// off at the end.
void Buff_ActivateSplitter::Apply(BuffApplierComponent* applier, BuffContainer* buffContainer, GameEvent* gameEvent,
                                  std::optional<float> durationOverride) {
    if (!gameEvent) return;
    const float runFor = DurationOf(durationOverride, duration);
    // Activation carries no key, so a second timer would turn the splitter off at its own end.
    // Lengthening the first run avoids having two.
    if (LengthenRunning(gameEvent, applier, this, runFor)) return;
    SplitterComponent* splitter = Companion<SplitterComponent>(applier);
    if (!splitter) return;
    const BuffPanel panel{uiKey, titleIcon, title};
    panel.Show(gameEvent, buffContainer, runFor);
    if (gameEvent->OnActivateSplitter) gameEvent->OnActivateSplitter(splitter);
    AddTimer(gameEvent, applier, this, buffContainer, panel.Key(), runFor, [gameEvent, splitter, panel] {
        if (gameEvent->OnDeactivateSplitter) gameEvent->OnDeactivateSplitter(splitter);
        panel.Hide(gameEvent);
    });
}

// Unlike the activation, the level increment is keyed and can be removed on its own. The buff has
// no panel entry and no visual effect.
void Buff_IncreaseSplitterLevel::Apply(BuffApplierComponent* applier, BuffContainer* buffContainer,
                                       GameEvent* gameEvent, std::optional<float> durationOverride) {
    if (!gameEvent) return;
    const float runFor = DurationOf(durationOverride, duration);
    if (LengthenRunning(gameEvent, applier, this, runFor)) return;
    SplitterComponent* splitter = Companion<SplitterComponent>(applier);
    if (!splitter) return;
    const int key = incrementKey ? incrementKey->Key() : 0;
    if (gameEvent->OnAddSplitterLevelIncrement) gameEvent->OnAddSplitterLevelIncrement(splitter, key, increment);
    AddTimer(gameEvent, applier, this, buffContainer, -1, runFor, [gameEvent, splitter, key] {
        if (gameEvent->OnRemoveSplitterLevelIncrement) gameEvent->OnRemoveSplitterLevelIncrement(splitter, key);
    });
}

void Buff_IncreaseScale::Apply(BuffApplierComponent* applier, BuffContainer* buffContainer, GameEvent* gameEvent,
                               std::optional<float> durationOverride) {
    // The transform is required because BuffUpdate_Scale writes the scale straight to it.
    if (!gameEvent || !applier || !applier->owner() || !applier->owner()->transform) return;
    const float runFor = DurationOf(durationOverride, duration);
    if (LengthenRunning(gameEvent, applier, this, runFor)) return;
    GameEvent& e = *gameEvent;
    const BuffPanel panel{uiKey, titleIcon, title};
    panel.Show(gameEvent, buffContainer, runFor);
    // Without a key object the camera change goes under 0, both when it is set and when it is
    // removed.
    const int fovKey = cameraFOVIncrementKey ? cameraFOVIncrementKey->Key() : 0;
    if (e.OnSetCameraFOVIncrement) e.OnSetCameraFOVIncrement(fovKey, cameraFOVIncrement);
    const int posY = resCountUIPosYIncrement;
    if (posY != 0 && e.OnIncreaseResCountUIPosY) e.OnIncreaseResCountUIPosY(static_cast<float>(posY));
    const UpgradeHolderComponent* holder = Companion<UpgradeHolderComponent>(applier);
    // The base comes from the upgrade holder and not from the transform. With a currentScale of
    // 1.2 and an increment of 0.5 the applier grows to 1.7 and returns to 1.2; without a holder
    // the base is 1.
    const float initial = holder ? holder->currentScale : 1.0f;
    if (!e.OnAddBuffUpdate) return;
    // BuffUpdate_Scale puts scale and colours back itself before this action runs, so the action
    // deals with the panel, the camera and the counter position.
    e.OnAddBuffUpdate(applier, this, buffContainer,
                      std::make_shared<BuffUpdate_Scale>(applier, initial, initial + scaleIncrement, runFor, panel.Key(),
                                                         [gameEvent, panel, fovKey, posY] {
                                                             GameEvent& ev = *gameEvent;
                                                             panel.Hide(gameEvent);
                                                             if (ev.OnRemoveCameraFOVIncrement)
                                                                 ev.OnRemoveCameraFOVIncrement(fovKey);
                                                             // Uses the same test as at the start, so the
                                                             // position is reset only if this buff had an offset
                                                             // to apply.
                                                             if (posY != 0 && ev.OnResetResCountUIPosY)
                                                                 ev.OnResetResCountUIPosY();
                                                         }));
}

// Attaches a pooled model to the applier for the duration and can hide the applier's own meshes
// meanwhile. The camera change, the panel and the mesh switch work even if no model is spawned.
void Buff_ModifyModel::Apply(BuffApplierComponent* applier, BuffContainer* buffContainer, GameEvent* gameEvent,
                             std::optional<float> durationOverride) {
    if (!gameEvent || !applier || !applier->owner()) return;
    const float runFor = DurationOf(durationOverride, duration);
    if (LengthenRunning(gameEvent, applier, this, runFor)) return;
    engine::Transform* target = applier->owner()->transform;
    GameEvent& e = *gameEvent;
    const int fovKey = cameraFOVIncrementKey ? cameraFOVIncrementKey->Key() : 0;
    // Here the camera is changed only if a key object is set, and the fov flag in the end action
    // repeats that condition.
    if (cameraFOVIncrementKey && e.OnSetCameraFOVIncrement) e.OnSetCameraFOVIncrement(fovKey, cameraFOVIncrement);
    // Stays null without a prefab or a spawn handler, and the steps that need a model are then
    // skipped.
    Entity* model = buffModel.get() && e.OnSpawnEntityFromPool ? e.OnSpawnEntityFromPool(buffModel.get()) : nullptr;
    engine::Ref<engine::GameObject> modelObject(model ? model->sceneObject : nullptr);
    engine::Ref<BuffModel> ride;
    int modelKey = -1;
    if (model && model->transform) {
        // The model is moved before it is initialized, so the setup handlers find it at the
        // applier's position.
        if (target) model->transform->set_position(target->position());
        if (e.OnInitializeEntity) e.OnInitializeEntity(model);
        ride = engine::Ref<BuffModel>(model->sceneObject ? model->sceneObject->GetComponent<BuffModel>() : nullptr);
        // The blink follows the configured duration, also for a restored or overridden one.
        if (BuffModel* m = ride.get()) m->Init(target, duration);
        // The returned key identifies this model when it is detached at the end; it stays -1 if
        // nothing was attached.
        if (e.OnAddModelToBuffApplier) modelKey = e.OnAddModelToBuffApplier(applier, model->transform, parentID);
    }
    if (isDisablingApplierMeshes && e.OnDisableBuffApplierMeshes) e.OnDisableBuffApplierMeshes(applier);
    const BuffPanel panel{uiKey, titleIcon, title};
    panel.Show(gameEvent, buffContainer, runFor);
    // Target, model object and ride are held through Refs, because they may be destroyed before
    // the buff ends.
    AddTimer(gameEvent, applier, this, buffContainer, panel.Key(), runFor,
             [gameEvent, applier, target = engine::Ref<engine::Transform>(target), model, modelObject, ride, modelKey,
              fov = cameraFOVIncrementKey != nullptr, fovKey, meshes = isDisablingApplierMeshes, panel] {
                 GameEvent& ev = *gameEvent;
                 panel.Hide(gameEvent);
                 if (fov && ev.OnRemoveCameraFOVIncrement) ev.OnRemoveCameraFOVIncrement(fovKey);
                 // The raw model pointer is used only after this check, since the entity may have
                 // gone with its scene object.
                 if (modelObject.get()) {
                     // The model is detached first, then switched off and finally uninitialized. A
                     // model with a BuffModel resets and deactivates itself, and one without is
                     // simply deactivated.
                     if (ev.OnRemoveModelFromBuffApplier) ev.OnRemoveModelFromBuffApplier(applier, modelKey);
                     if (BuffModel* m = ride.get())
                         m->ResetAndDeactivateSelf(target.get());
                     else
                         modelObject.get()->SetActive(false);
                     if (ev.OnUninitializeEntity) ev.OnUninitializeEntity(model);
                 }
                 if (meshes && ev.OnEnableBuffApplierMeshes) ev.OnEnableBuffApplierMeshes(applier);
             });
}

// Instant: the calculation object decides the items at this moment and they go straight to the
// collector. Without a collector or a calculation nothing is granted.
void Buff_IncreaseResCount::Apply(BuffApplierComponent* applier, BuffContainer* /*buffContainer*/,
                                  GameEvent* gameEvent, std::optional<float> /*durationOverride*/) {
    ResCollectorComponent* collector = Companion<ResCollectorComponent>(applier);
    if (!collector || !gameEvent || !calculation || !gameEvent->OnIncreaseCollectorItems) return;
    gameEvent->OnIncreaseCollectorItems(collector, calculation->Calculate(this, gameEvent));
}

// Builds the description with the current amounts filled in. The result is stored in the
// container, so without a container there is none.
std::optional<BuffContainer::DynamicData> Buff_IncreaseResCount::GetDynamicData(BuffApplierComponent* /*applier*/,
                                                                               BuffContainer* buffContainer,
                                                                               GameEvent* gameEvent) {
    if (!buffContainer) return std::nullopt;
    // A missing calculation gives an empty list, and the description is still built.
    const std::vector<ResCount> counts = calculation ? calculation->Calculate(this, gameEvent) : std::vector<ResCount>{};
    const std::string items = ResCountUtility::ToJoinedStringAndShorten(counts);
    std::string text;
    try {
        // The pattern is data and is parsed at run time, so a bad one throws here. With items
        // "50", the pattern "Get {}" gives "Get 50", while "Get {} {}" asks for a second argument
        // and ends in the catch.
        text = fmt::format(fmt::runtime(descFormat), items);
    } catch (const fmt::format_error&) {
        // A format that does not take one argument shows as authored, followed by the items.
        text = descFormat + items;
    }
    return buffContainer->OwnDynamicData(std::move(text));
}

// The base kind grants nothing; derived kinds override this.
std::vector<ResCount> Buff_IncreaseResCount_Calculations::Calculation::Calculate(Buff_IncreaseResCount*, GameEvent*) {
    return {};
}

std::vector<ResCount> Buff_IncreaseResCount_Calculations::Calculation_Default::Calculate(Buff_IncreaseResCount*,
                                                                                       GameEvent*) {
    return resCounts;
}

std::vector<ResCount> Buff_IncreaseResCount_Calculations::Calculation_RewardedMoney::Calculate(Buff_IncreaseResCount*,
                                                                                             GameEvent* gameEvent) {
    // Gives an empty list, not an entry with a count of zero, when there is no way to ask for the
    // machines.
    if (!gameEvent || !gameEvent->GetCachedMachines) return {};
    // The amount is worked out anew on each call, so the description and the grant each use the
    // state at their own moment.
    return {ResCount(moneyResItem, RewardedMoneyCalculator::Calculate(*gameEvent))};
}

// Takes effect at once with no timer, so there is nothing to undo. An applier without health is
// left alone.
void Buff_IncreaseHealth::Apply(BuffApplierComponent* applier, BuffContainer* /*buffContainer*/, GameEvent* gameEvent,
                                std::optional<float> /*durationOverride*/) {
    if (!gameEvent || !gameEvent->OnIncreaseHealth) return;
    if (HealthComponent* health = Companion<HealthComponent>(applier)) gameEvent->OnIncreaseHealth(health, increment);
}

void Buff_OpenCollectionPack::Apply(BuffApplierComponent* applier, BuffContainer* /*buffContainer*/,
                                    GameEvent* gameEvent, std::optional<float> /*durationOverride*/) {
    if (!gameEvent) return;
    if (CollectorComponent* cards = Companion<CollectorComponent>(applier))
        if (gameEvent->OnOpenCollectionPack) gameEvent->OnOpenCollectionPack(cards, collectionPack);
    // Requested even if the applier has no collector and no pack was opened.
    if (gameEvent->OnShowMenuButton) gameEvent->OnShowMenuButton(MenuButtonsUIComponent::MenuButtonsUIID::Collection);
}

// The fields common to the simple timed kinds are listed here once; the three kinds derived from
// TimedBuff add just their own.
ZX_REGISTER(TimedBuff, ZX_BASES(game::Buff), incrementKey, uiKey, titleIcon, title, vfxPrefab);
ZX_REGISTER(Buff_IncreaseMoveSpeed, ZX_BASES(game::TimedBuff, game::Buff), duration, moveSpeedIncrement);
ZX_REGISTER(Buff_IncreaseMaxCapacity, ZX_BASES(game::TimedBuff, game::Buff), duration, increment);
ZX_REGISTER(Buff_IncreaseMaxWeight, ZX_BASES(game::TimedBuff, game::Buff), duration, increment);
ZX_REGISTER(Buff_IncreaseResCount, ZX_BASES(game::Buff), calculation, descFormat);
// The nested calculation types are registered under a given text, with a dot where C++ has a
// double colon.
ZX_REGISTER_AS(Buff_IncreaseResCount_Calculations::Calculation, "Buff_IncreaseResCount_Calculations.Calculation",
               ZX_NO_BASES);
ZX_REGISTER_AS(Buff_IncreaseResCount_Calculations::Calculation_Default,
               "Buff_IncreaseResCount_Calculations.Calculation_Default",
               ZX_BASES(::game::Buff_IncreaseResCount_Calculations::Calculation), resCounts);
ZX_REGISTER_AS(Buff_IncreaseResCount_Calculations::Calculation_RewardedMoney,
               "Buff_IncreaseResCount_Calculations.Calculation_RewardedMoney",
               ZX_BASES(::game::Buff_IncreaseResCount_Calculations::Calculation), moneyResItem);
ZX_REGISTER(Buff_OpenCollectionPack, ZX_BASES(game::Buff), collectionPack);
ZX_REGISTER(Buff_IncreaseHealth, ZX_BASES(game::Buff), increment);
// This kind and the timed ones below derive from Buff directly, so they list their own key,
// duration and panel fields.
ZX_REGISTER(Buff_IncreaseGrinderSpeed, ZX_BASES(game::Buff), incrementKey, grinderTag, duration,
            convertDurationIncrement, animationSpeedMultiplier, vfxPrefab);
ZX_REGISTER(Buff_IncreaseMachineItemPrice, ZX_BASES(game::Buff), multiplierKey, multiplierIncrement, machineTypes,
            duration, vfxPrefab);
ZX_REGISTER(Buff_EditAllResConvertersTransfer, ZX_BASES(game::Buff), incrementKey, duration, incrementDuration,
            scaleIncrement);
ZX_REGISTER(Buff_ActivateSplitter, ZX_BASES(game::Buff), duration, uiKey, titleIcon, title);
ZX_REGISTER(Buff_IncreaseSplitterLevel, ZX_BASES(game::Buff), incrementKey, duration, increment);
ZX_REGISTER(Buff_IncreaseScale, ZX_BASES(game::Buff), duration, scaleIncrement, cameraFOVIncrementKey,
            cameraFOVIncrement, resCountUIPosYIncrement, uiKey, titleIcon, title);
ZX_REGISTER(Buff_ModifyModel, ZX_BASES(game::Buff), duration, buffModel, parentID, isDisablingApplierMeshes,
            cameraFOVIncrementKey, cameraFOVIncrement, uiKey, titleIcon, title);

}  // namespace game

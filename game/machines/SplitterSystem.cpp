/*
 * Decides whether a splitter that touches a breakable object breaks it. Setup hooks the splitter's
 * trigger, each entering collider is traced to its entity, and Split then either raises OnSplit or
 * shows a bubble telling why nothing broke. Other features reach the active flag and the level
 * only through the four events assigned here. The breaking itself is done by the handler of
 * OnSplit.
 */
#include "game/machines/SplitterSystem.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/common/EntityComponentProxyUtility.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/machines/SplitObjComponent.h"
#include "game/machines/SplitterComponent.h"
#include "game/services/HapticsType.h"

namespace game {

void SplitterSystem::SetupEvents() {
    ConnectSetup<&SplitterSystem::Setup>(entityManager->ChunkOf<SplitterComponentGroup>());
    Assign(gameEvent->OnActivateSplitter, engine::Bind<&SplitterSystem::Activate>(this));
    Assign(gameEvent->OnDeactivateSplitter, engine::Bind<&SplitterSystem::Deactivate>(this));
    Assign(gameEvent->OnAddSplitterLevelIncrement, engine::Bind<&SplitterSystem::AddLevelIncrement>(this));
    Assign(gameEvent->OnRemoveSplitterLevelIncrement, engine::Bind<&SplitterSystem::RemoveLevelIncrement>(this));
}

void SplitterSystem::Setup(ComponentGroup* group) {
    SplitterComponent* splitter = static_cast<SplitterComponentGroup*>(group)->data1;
    splitter->isActive = splitter->isInitiallyActive;
    // A new formula drops the increments of an earlier life, so features must add theirs again
    // after each set-up.
    splitter->currentLevelFormula = std::make_shared<FormulaInt_Incrementer>(0);
    if (ColliderTriggerProxy* proxy = splitter->colliderProxy.get()) {
        // The proxy may still carry the handler of an earlier set-up; without clearing, one touch
        // would be handled once per set-up.
        proxy->ClearEvents();
        proxy->OnTriggerEnterEvent += [this, splitter](engine::Collider& other) { OnTriggerEnter(splitter, other); };
    }
}

void SplitterSystem::OnTriggerEnter(SplitterComponent* splitter, engine::Collider& other) {
    EntityComponent* holder = nullptr;
    // Most of the world is not breakable, so a collider without an entity, or an entity without a
    // SplitObjComponent, is passed over silently.
    if (!EntityComponentProxyUtility::TryGetEntityComponent(other, holder)) return;
    SplitObjComponent* obj = nullptr;
    if (holder->owner()->TryGetComponent(obj)) Split(splitter, obj);
}

void SplitterSystem::Split(SplitterComponent* splitter, SplitObjComponent* obj) {
    if (!splitter || !obj) return;
    // Tested before the level, so an inactive splitter shows the not-active bubble even when its
    // level is also too low.
    if (!splitter->isActive) {
        ShowNotActiveInfoBubble(splitter, obj);
        return;
    }
    // An equal level is enough: with no increments the level is 0, which breaks objects of level
    // 0, while an object of level 2 needs increments adding up to at least 2.
    if (splitter->CurrentLevel() < obj->level) {
        ShowLowLevelInfoBubble(splitter, obj);
        return;
    }
    if (gameEvent->OnSplit) gameEvent->OnSplit(obj);
    if (gameEvent->OnVibrate) gameEvent->OnVibrate(HapticsType::Medium);
}

void SplitterSystem::ShowNotActiveInfoBubble(SplitterComponent* splitter, SplitObjComponent* obj) {
    if (gameEvent->OnShowResCountUIInfoBubble)
        gameEvent->OnShowResCountUIInfoBubble(splitter->notActiveIcon, splitter->notActiveText,
                                              splitter->notActiveColor, obj->owner()->transform);
}

// The level shown is the first one that breaks the object.
void SplitterSystem::ShowLowLevelInfoBubble(SplitterComponent* splitter, SplitObjComponent* obj) {
    if (gameEvent->OnShowResCountUIInfoBubble)
        gameEvent->OnShowResCountUIInfoBubble(splitter->notActiveIcon, fmt::format("Lv {0}", obj->level + 1),
                                              splitter->notActiveColor, obj->owner()->transform);
}

// Changes only the flag. An object already inside the trigger is not tested again here; the flag
// counts the next time Split is called.
void SplitterSystem::Activate(SplitterComponent* splitter) {
    if (splitter) splitter->isActive = true;
}

void SplitterSystem::Deactivate(SplitterComponent* splitter) {
    if (splitter) splitter->isActive = false;
}

void SplitterSystem::AddLevelIncrement(SplitterComponent* splitter, int key, int increment) {
    // The formula exists only after set-up, so an increment sent earlier is dropped, not queued.
    if (splitter && splitter->currentLevelFormula) splitter->currentLevelFormula->AddIncrement(key, increment);
}

void SplitterSystem::RemoveLevelIncrement(SplitterComponent* splitter, int key) {
    // The key must be the one the increment was added under; the caller does not pass the amount
    // again.
    if (splitter && splitter->currentLevelFormula) splitter->currentLevelFormula->RemoveIncrement(key);
}

}  // namespace game

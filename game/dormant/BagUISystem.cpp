/*
 * Opens and closes the bag screen and fills it with tiles. Setup waits for an entity that carries
 * the screen's record, keeps that record and binds its buttons to ShowUI and HideUI. Both consult
 * the record's isShowing flag, so a repeated request does nothing, not even the click sound. Tiles
 * are rebuilt at each opening only, so a change in the carried items while the screen is open
 * shows at the next opening.
 */
#include "game/dormant/BagUISystem.h"

#include <algorithm>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/dormant/BagItemPanel.h"
#include "game/dormant/BagUIComponent.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/resources/ResCollectorComponent.h"
#include "game/resources/ResItem.h"
#include "game/world/player/PlayerComponent.h"

namespace game {

void BagUISystem::SetupEvents() {
    Connect(gameEvent->OnSetupEntity, engine::Bind<&BagUISystem::OnSetupEntity>(this));
    Connect(gameEvent->OnHideBagUI, engine::Bind<&BagUISystem::HideUI>(this));
}

void BagUISystem::OnSetupEntity(Entity* entity) {
    BagUIComponent* record = nullptr;
    // An entity without the record leaves the subscription in place, so the search goes on with
    // the next one.
    if (!entity->TryGetComponent(record)) return;
    component = record;
    // Sets isShowing to true, without which the HideUI call in StartGame would return early and
    // leave the screen as authored.
    record->ResetRuntimeData();
    for (const auto& button : record->showButtons)
        if (engine::Button* b = button.get()) {
            // Clearing first drops handlers from elsewhere too, and leaves a button listed twice
            // with one binding. A button in both lists ends up with HideUI alone, as that loop
            // runs second.
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener(engine::Bind<&BagUISystem::ShowUI>(this));
        }
    for (const auto& button : record->hideButtons)
        if (engine::Button* b = button.get()) {
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener(engine::Bind<&BagUISystem::HideUI>(this));
        }
    // One record is served: once it is found, later entities are not examined.
    Disconnect(gameEvent->OnSetupEntity);
}

void BagUISystem::OnDestroy() {
    // Without a record no button was ever bound, so there is nothing to undo.
    if (!component) return;
    for (const auto& button : component->showButtons)
        if (engine::Button* b = button.get()) b->onClick.RemoveListener(engine::Bind<&BagUISystem::ShowUI>(this));
    for (const auto& button : component->hideButtons)
        if (engine::Button* b = button.get()) b->onClick.RemoveListener(engine::Bind<&BagUISystem::HideUI>(this));
}

// The close at start plays the click sound too.
void BagUISystem::StartGame() { HideUI(); }

void BagUISystem::HideUI() {
    if (!component || !component->isShowing) return;
    BagUIComponent& r = *component;
    r.isShowing = false;
    if (engine::Canvas* canvas = r.canvas.get()) canvas->sortingOrder = 0;
    if (engine::Animator* a = r.panelAnimator.get()) a->SetBool(BagUIComponent::Parameter_Show, false);
    if (engine::CanvasGroup* g = r.panelCanvasGroup.get()) {
        g->interactable = false;
        g->blocksRaycasts = false;
    }
    if (gameEvent->OnPlaySFXClick) gameEvent->OnPlaySFXClick();
}

void BagUISystem::ShowUI() {
    if (!component || component->isShowing) return;
    BagUIComponent& r = *component;
    r.isShowing = true;
    if (engine::Canvas* canvas = r.canvas.get()) canvas->sortingOrder = 1;
    if (engine::Animator* a = r.panelAnimator.get()) a->SetBool(BagUIComponent::Parameter_Show, true);
    if (engine::CanvasGroup* g = r.panelCanvasGroup.get()) {
        g->interactable = true;
        g->blocksRaycasts = true;
    }
    // Runs after isShowing is set and before the click sound; HideUI leaves the tiles in place,
    // and they are replaced here.
    RebuildItems();
    if (gameEvent->OnPlaySFXClick) gameEvent->OnPlaySFXClick();
}

void BagUISystem::RebuildItems() {
    // The record is not checked again: ShowUI, the one caller, has already done so.
    BagUIComponent& r = *component;
    engine::RectTransform* parent = r.itemsParent.get();
    if (!parent) return;
    engine::Transform& t = parent->transform();
    // Runs backwards because detaching a child shortens the list; the lower indices still to be
    // visited stay valid.
    for (int i = t.childCount() - 1; i >= 0; --i) {
        engine::GameObject& child = t.GetChild(i).gameObject();
        // Off the list at once, so that the new tiles are the only children.
        child.transform().SetParent(nullptr, false);
        engine::Destroy(child);
    }
    const BagItemPanel* prefab = r.itemPanelPrefab.get();
    // The old tiles are already gone here, so a screen without a tile prefab is left empty.
    if (!prefab) return;
    const auto makeTile = [&](engine::Sprite* sprite, const std::string& text) {
        engine::GameObject& go = engine::Instantiate(prefab->gameObject(), &t);
        BagItemPanel* tile = go.GetComponent<BagItemPanel>();
        // A prefab lacking the icon or the text still yields a tile, which counts towards the
        // minimum.
        if (engine::Image* icon = tile ? tile->IconImage() : nullptr) icon->sprite = sprite;
        if (engine::Text* count = tile ? tile->CountText() : nullptr) count->text = text;
    };

    PlayerComponent* player = gameEvent->GetPlayer ? gameEvent->GetPlayer() : nullptr;
    Entity* entity = player ? player->owner() : nullptr;
    ResCollectorComponent* collector = nullptr;
    int made = 0;
    // Without a player, its entity or a collector, nothing is listed and made stays 0, so the
    // screen shows just the empty tiles.
    if (entity && entity->TryGetComponent(collector))
        for (const ResRuntime& entry : collector->currentItems) {
            // Skipped entries do not raise made, so empty tiles take their place in the padding.
            if (entry.count <= 0 || !entry.item) continue;
            if (std::find(r.excludedItems.begin(), r.excludedItems.end(), entry.item) != r.excludedItems.end())
                continue;
            makeTile(entry.item->icon, std::to_string(entry.count));
            ++made;
        }
    // The minimum is no upper limit: with 12, five listed items are followed by seven empty tiles,
    // while fifteen items get none.
    for (; made < r.minItemPanelCount; ++made) makeTile(r.noneSprite, std::string());
}

}  // namespace game

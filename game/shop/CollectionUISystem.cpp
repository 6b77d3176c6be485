/*
 * Runs the collection screen: it opens and closes the canvas with one reversible sequence, fills
 * the grid from the player's collector, and handles upgrades, abilities and diamond top-ups. A tap
 * on a tile builds a parameter set for the detail panel, whose buttons call back into this system.
 * An upgrade that lacks copies or batteries leads to the panel that offers the missing part for
 * diamonds. Stocks and levels are read and changed through the `gameEvent` hooks. `OnSetupEntity`
 * must have found the component before `StartGame`, which builds the sequence that showing and
 * hiding rely on.
 */
#include "game/shop/CollectionUISystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/runtime/DateTime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UITweens.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/host/GameTime.h"
#include "game/shop/ACollectionAbility.h"
#include "game/shop/CollectionDetailUIPanel.h"
#include "game/shop/CollectionGridUIPanel.h"
#include "game/shop/CollectionList.h"
#include "game/shop/CollectionNotEnoughPanel.h"
#include "game/shop/CollectionRarityDataList.h"
#include "game/shop/CollectionUICard.h"
#include "game/shop/CollectionUIComponent.h"
#include "game/shop/CollectionUtility.h"
#include "game/shop/CollectorComponent.h"
#include "game/world/maps/Map.h"
#include "game/world/player/PlayerComponent.h"

namespace game {
namespace {

using Record = CollectionUIComponent;

// Reads and writes through a handle, so a tween that outlives its rect has no effect. The rect is
// also set as the tween's target.
engine::Tween AnchorY(engine::RectTransform& rect, float end, float duration) {
    engine::Ref<engine::RectTransform> ref(&rect);
    return engine::Tweens::To([ref] { return ref ? ref->anchoredPosition.y : 0.0f; },
                              [ref](float y) {
                                  if (engine::RectTransform* r = ref.get()) r->anchoredPosition.y = y;
                              },
                              end, duration)
        .SetTarget(rect);
}

// Switches input only; the alpha belongs to the sequence.
void SetGroup(engine::CanvasGroup* group, bool on) {
    if (!group) return;
    group->interactable = on;
    group->blocksRaycasts = on;
}

}  // namespace

void CollectionUISystem::SetupEvents() {
    Connect(gameEvent->OnSetupEntity, engine::Bind<&CollectionUISystem::OnSetupEntity>(this));
    Assign(gameEvent->OnShowCollectionUI, engine::Bind<&CollectionUISystem::ShowUI>(this));
    Assign(gameEvent->OnHideCollectionUI, engine::Bind<&CollectionUISystem::HideUI>(this));
    Assign(gameEvent->OnUpdateCollectionUI, engine::Bind<&CollectionUISystem::UpdateUI>(this));
    Assign(gameEvent->OnShowCollectionCardNotification,
           engine::Bind<&CollectionUISystem::OnShowCollectionCardNotification>(this));
}

// A cooldown still running at start needs no mark on the screen.
void CollectionUISystem::OnShowCollectionCardNotification(Collection*) {}

// Takes the first entity that carries the component and then disconnects, so later entities are
// not looked at. Run-time state is reset and the canvas is off until the screen is shown.
void CollectionUISystem::OnSetupEntity(Entity* entity) {
    Record* record = nullptr;
    if (!entity->TryGetComponent(record)) return;
    component = record;
    record->isShowing = false;
    record->playerCollector = nullptr;
    if (engine::Canvas* canvas = record->canvas.get()) canvas->set_enabled(false);
    Disconnect(gameEvent->OnSetupEntity);
}

void CollectionUISystem::StartGame() {
    if (!component) return;
    // Comes before the player lookup, so the screen can open and close even when no player or
    // collector is found; the grid is then simply not filled.
    BuildSequence();
    if (engine::Button* close = component->closeButton.get())
        close->onClick.AddListener(engine::Bind<&CollectionUISystem::HideUI>(this));
    PlayerComponent* player = gameEvent->GetPlayer ? gameEvent->GetPlayer() : nullptr;
    Entity* entity = player ? player->owner() : nullptr;
    CollectorComponent* holder = nullptr;
    if (!entity || !entity->TryGetComponent(holder)) return;
    component->playerCollector = holder;
    // Creates as many tiles as the player's list has cards, owned or not, and none without a list.
    if (CollectionGridUIPanel* grid = component->gridPanel.get())
        grid->CreateEmptyCards(holder->collectionList ? static_cast<int>(holder->collectionList->collections.size()) : 0);
}

void CollectionUISystem::OnDestroy() {
    // The callbacks of the sequence capture `this`, so it must end with the system.
    collectionUISequence.Kill();
    if (!component) return;
    if (engine::Button* close = component->closeButton.get())
        close->onClick.RemoveListener(engine::Bind<&CollectionUISystem::HideUI>(this));
}

// Must run only once per component: the panels are shifted relative to where they stand, so a
// second run would move them again. `component` must not be null.
void CollectionUISystem::BuildSequence() {
    Record& r = *component;
    engine::CanvasGroup* group = r.canvasGroup.get();
    engine::RectTransform* top = r.topPanel.get();
    CollectionGridUIPanel* grid = r.gridPanel.get();
    engine::RectTransform* gridRect = grid ? grid->RectTransform() : nullptr;
    if (group) {
        SetGroup(group, false);
        group->alpha = 0.0f;
    }
    // The tweens below end at y = 0. A header placed at 0 therefore starts at 100 and slides down,
    // while the grid starts at -100 and slides up.
    if (top) top->anchoredPosition.y += static_cast<float>(Record::TWEEN_DISTANCE);
    if (gridRect) gridRect->anchoredPosition.y -= static_cast<float>(Record::TWEEN_DISTANCE);

    collectionUISequence.Kill();
    collectionUISequence = engine::Tweens::CreateSequence();
    // `Join` lets the fade and both slides run side by side, so opening takes 0.1 s in all.
    if (group)
        collectionUISequence.Join(
            engine::UITweens::Fade(*group, 1.0f, Record::TWEEN_DURATION).SetEase(engine::Ease::InSine));
    if (top) collectionUISequence.Join(AnchorY(*top, 0.0f, Record::TWEEN_DURATION).SetEase(engine::Ease::InSine));
    if (gridRect)
        collectionUISequence.Join(AnchorY(*gridRect, 0.0f, Record::TWEEN_DURATION).SetEase(engine::Ease::InSine));
    // With nothing to animate, an interval still gives the sequence a length to play forwards and
    // backwards.
    if (!group && !top && !gridRect) collectionUISequence.AppendInterval(Record::TWEEN_DURATION);
    // The same sequence serves every opening and closing, so it must survive reaching its end.
    collectionUISequence.SetAutoKill(false);
    // Playing backwards triggers this too, and without the check closing would switch input back
    // on.
    collectionUISequence.OnPlay([this] {
        if (collectionUISequence.IsBackwards()) return;
        if (engine::Canvas* canvas = component->canvas.get()) canvas->set_enabled(true);
        SetGroup(component->canvasGroup.get(), true);
    });
    // Reached when closing has run back to the start. Only here is the canvas turned off, so the
    // fade-out stays visible.
    collectionUISequence.OnRewind([this] {
        if (engine::Canvas* canvas = component->canvas.get()) canvas->set_enabled(false);
        SetGroup(component->canvasGroup.get(), false);
    });
    // Without this the sequence would start by itself and open the screen.
    collectionUISequence.Pause();
}

// A call while the screen is already showing does nothing. The flag, not the sequence, decides
// that, so the screen can be reopened while it is still fading out.
void CollectionUISystem::ShowUI() {
    if (!component || component->isShowing) return;
    component->isShowing = true;
    // Filled before the canvas is enabled, so the tiles of the last visit are not seen.
    UpdateUI();
    // Enabled at once, so that a press in this frame already reaches the screen.
    if (engine::Canvas* canvas = component->canvas.get()) canvas->set_enabled(true);
    SetGroup(component->canvasGroup.get(), true);
    collectionUISequence.PlayForward();
}

void CollectionUISystem::HideUI() {
    if (!component || !component->isShowing) return;
    component->isShowing = false;
    // Input stops at once, while the picture remains until the sequence has rewound.
    SetGroup(component->canvasGroup.get(), false);
    collectionUISequence.PlayBackwards();
    // The player may move as soon as closing begins, not when the fade ends.
    if (gameEvent->OnActivatePlayerMove) gameEvent->OnActivatePlayerMove();
}

void CollectionUISystem::GoToShop() {
    // Closed first, so that the shop does not open on top of this screen. `HideUI` does nothing if
    // the screen is already closed.
    HideUI();
    if (gameEvent->OnShowShopUI) gameEvent->OnShowShopUI();
}

// Rebuilds every tile from the collector. It does not ask whether the screen is showing, which
// lets `ShowUI` fill it in advance. Tiles can change their card here, so a tile found earlier must
// be looked up again.
void CollectionUISystem::UpdateUI() {
    if (!component || !component->playerCollector) return;
    CollectionGridUIPanel* grid = component->gridPanel.get();
    if (!grid) return;
    const CollectorComponent& holder = *component->playerCollector;
    grid->Show(
        holder.runtimeCollections, holder.collectionList, GetCurrentBatteryResCount().count,
        [this](Collection* card, CollectorRuntimeData* data) { ShowDetailPanelAsUnlocked(card, data); },
        [this](Collection* card) { ShowDetailPanelAsLocked(card); });
}

// Compares card pointers among the current tiles. `tile` is null whenever the result is false.
bool CollectionUISystem::TryGetCollectionUICard(const Collection* card, CollectionUICard*& tile) const {
    tile = nullptr;
    if (!component) return false;
    const CollectionGridUIPanel* grid = component->gridPanel.get();
    if (!grid) return false;
    for (const auto& t : grid->Cards())
        if (t && t->Collection() == card) {
            tile = t.get();
            return true;
        }
    return false;
}

// With both hooks bound, the map names the item and the player's collector gives the amount held.
// If either is unbound, the default item comes back with a count of 0.
ResCount CollectionUISystem::GetCurrentBatteryResCount() const {
    if (gameEvent->GetPlayerResCollector && gameEvent->GetFirstMapWhenLoaded) {
        const Map* map = gameEvent->GetFirstMapWhenLoaded();
        ResItem* item = map ? map->resItemBattery : nullptr;
        const int held = gameEvent->GetCollectorResCount
                             ? gameEvent->GetCollectorResCount(gameEvent->GetPlayerResCollector(), item)
                             : 0;
        return ResCount(item, held);
    }
    return ResCount(component ? component->defaultUpgradeResItem : nullptr, 0);
}

// Follows the same rules as the battery lookup; the count decides whether a top-up can be offered.
ResCount CollectionUISystem::GetCurrentDiamondResCount() const {
    if (gameEvent->GetPlayerResCollector && gameEvent->GetFirstMapWhenLoaded) {
        const Map* map = gameEvent->GetFirstMapWhenLoaded();
        ResItem* item = map ? map->resItemDiamond : nullptr;
        const int held = gameEvent->GetCollectorResCount
                             ? gameEvent->GetCollectorResCount(gameEvent->GetPlayerResCollector(), item)
                             : 0;
        return ResCount(item, held);
    }
    return ResCount(component ? component->defaultDiamondResItem : nullptr, 0);
}

// Fills what owned, maxed and locked cards share. Level and ability description are left to the
// caller, since they depend on the state of the card.
void CollectionUISystem::FillCommonParams(CollectionDetailShowParams& params, const Collection& card) const {
    const CollectionRarityDataList* rarities = component ? component->collectionRarityDataList : nullptr;
    params.HeaderColor = rarities ? rarities->GetDetailHeaderColor(card.rarity) : engine::Color::white();
    params.CardSprite = rarities ? rarities->GetCardSprite(card.rarity) : nullptr;
    params.Rarity = RarityName(card.rarity);
    params.CollectionName = card.collectionName;
    params.Icon = card.icon;
    params.AbilityTitle = card.abilityTitle;
    params.CollectionDescription = card.description;
}

// The kind of panel depends on whether the next level has a cost: at level 4 the cost of level 5
// is asked for, and without one the card is shown as maxed. `costs` is dereferenced only after
// that query succeeded.
void CollectionUISystem::ShowDetailPanelAsUnlocked(Collection* card, CollectorRuntimeData* runtimeData) {
    if (!component || !card || !runtimeData) return;
    CollectionDetailUIPanel* panel = component->detailPanel.get();
    if (!panel) return;
    int required = 0;
    const std::vector<ResCount>* costs = nullptr;
    if (card->TryGetUpgradeCost(runtimeData->level + 1, required, costs))
        panel->ShowAsUnlocked(GetDetailPanelParamsAsUnlocked(card, *runtimeData, required, *costs));
    else
        panel->ShowAsMaxed(GetDetailPanelParamsAsMaxed(card, *runtimeData));
}

void CollectionUISystem::ShowDetailPanelAsLocked(Collection* card) {
    if (!component || !card) return;
    if (CollectionDetailUIPanel* panel = component->detailPanel.get())
        panel->ShowAsLocked(GetDetailPanelParamsAsLocked(card));
}

CollectionDetailShowAsUnlockedParams CollectionUISystem::GetDetailPanelParamsAsUnlocked(
    Collection* card, CollectorRuntimeData& runtimeData, int requiredCount, const std::vector<ResCount>& requiredCosts) {
    CollectionDetailShowAsUnlockedParams params;
    FillCommonParams(params, *card);
    params.Level = runtimeData.level;
    params.AbilityDescription = GetAbilityDescriptionAsUnlocked(*card, runtimeData.level);
    params.CurrentBatteryCount = GetCurrentBatteryResCount().count;
    params.CurrentCollectionCount = runtimeData.count;
    params.RequiredCount = requiredCount;
    params.RequiredCosts = requiredCosts;
    params.AbilityParams = GetDetailPanelAbilityParams(card, runtimeData);
    // The panel can stay open longer than the record lives. A weak pointer keeps the record from
    // being held alive, and a click after its end does nothing. This needs records owned by a
    // `shared_ptr`; for others `weak_from_this` is empty and the buttons stay without effect.
    std::weak_ptr<CollectorRuntimeData> record = runtimeData.weak_from_this();
    params.OnUpgradeButtonClicked = [this, card, record] {
        if (const auto data = record.lock()) UpgradeCollection(card, data.get());
    };
    params.OnAbilityButtonClicked = [this, card, record] {
        if (const auto data = record.lock()) ApplyAbility(card, data.get());
    };
    return params;
}

// Like the parameters for an owned card, but without costs and without an upgrade action.
CollectionDetailShowAsMaxedParams CollectionUISystem::GetDetailPanelParamsAsMaxed(Collection* card,
                                                                                  CollectorRuntimeData& runtimeData) {
    CollectionDetailShowAsMaxedParams params;
    FillCommonParams(params, *card);
    params.Level = runtimeData.level;
    params.AbilityDescription = GetAbilityDescriptionAsUnlocked(*card, runtimeData.level);
    params.AbilityParams = GetDetailPanelAbilityParams(card, runtimeData);
    std::weak_ptr<CollectorRuntimeData> record = runtimeData.weak_from_this();
    params.OnAbilityButtonClicked = [this, card, record] {
        if (const auto data = record.lock()) ApplyAbility(card, data.get());
    };
    return params;
}

// There is no record for a card the player lacks, so the level is 0 and the only action leads to
// the shop.
CollectionDetailShowAsLockedParams CollectionUISystem::GetDetailPanelParamsAsLocked(Collection* card) {
    CollectionDetailShowAsLockedParams params;
    FillCommonParams(params, *card);
    params.Level = 0;
    params.AbilityDescription = GetAbilityDescriptionAsLocked(*card);
    params.OnGoToShopButtonClicked = [this] { GoToShop(); };
    return params;
}

// Shows the value at this level and, in green, the one at the next. With "+10" now and "+12" next,
// both appear with a separator between them. The second part is dropped only if the ability
// returns an empty text for `level + 1`; this matters for maxed cards, which are described through
// here as well.
std::string CollectionUISystem::GetAbilityDescriptionAsUnlocked(const Collection& card, int level) {
    const ACollectionAbility* ability = card.CollectionAbility();
    if (!ability) return card.abilityDescription;
    const std::string d0 = ability->GetDescription(level);
    if (d0.empty()) return card.abilityDescription;
    const std::string d1 = ability->GetDescription(level + 1);
    if (d1.empty()) return d0;
    return d0 + " \xE2\x96\xB6 <color=#00A223>" + d1 + "</color>";
}

std::string CollectionUISystem::GetAbilityDescriptionAsLocked(const Collection& card) {
    const ACollectionAbility* ability = card.CollectionAbility();
    // Level 0 stands for not owned; an ability with no text for it falls back to the description
    // on the card.
    std::string d = ability ? ability->GetDescription(0) : std::string();
    return d.empty() ? card.abilityDescription : d;
}

// Gives one of three results: null when the card has no cooldown ability to show, a countdown
// while time is left, or a button that claims the reward.
std::shared_ptr<const CollectionDetailAbilityParams> CollectionUISystem::GetDetailPanelAbilityParams(
    Collection* card, CollectorRuntimeData& runtimeData) {
    const auto* cooldown = dynamic_cast<const ACoolDownCollectionAbility*>(card->CollectionAbility());
    if (!cooldown || !cooldown->IsActiveOnUI()) return nullptr;
    engine::DateTime end;
    // Missing or unreadable `metaData` counts as no cooldown running, so the reward is offered.
    if (!runtimeData.metaData.empty() && engine::DateTime::TryParseRoundTrip(runtimeData.metaData, end)) {
        const double left = end.SecondsSince(GameTime::Now());
        // An end 90 s ahead shows 90 s; an end reached exactly now already counts as ready.
        if (left > 0.0) return std::make_shared<CollectionDetailAbilityParamsAsNotActive>(left);
    }
    auto active = std::make_shared<CollectionDetailAbilityParamsAsActive>();
    active->Text = "GET";
    active->RewardIcon = cooldown->RewardIcon();
    std::weak_ptr<CollectorRuntimeData> record = runtimeData.weak_from_this();
    active->OnAbilityButtonClicked = [this, card, record] {
        if (const auto data = record.lock()) ApplyAbility(card, data.get());
    };
    return active;
}

// The open panel holds values taken before the ability ran, so it is closed, and the grid is
// refreshed from the new state.
void CollectionUISystem::ApplyAbility(Collection* card, CollectorRuntimeData* runtimeData) {
    if (!card || !runtimeData) return;
    if (ACollectionAbility* ability = card->CollectionAbility()) ability->ApplyAbility(gameEvent, card, *runtimeData);
    if (component)
        if (CollectionDetailUIPanel* panel = component->detailPanel.get()) panel->Hide();
    UpdateUI();
}

// Only asks the hook to upgrade and passes its answer on; an unbound hook counts as a refusal.
bool CollectionUISystem::TryUpgrade(Collection* card) {
    return component && gameEvent->OnTryUpgradeCollection &&
           gameEvent->OnTryUpgradeCollection(component->playerCollector, card);
}

// Callers must have checked `component`. The refresh comes before the lookup because it can move
// the card to another tile, and the effect belongs on the one that shows it now.
void CollectionUISystem::CelebrateUpgrade(Collection* card) {
    if (CollectionDetailUIPanel* panel = component->detailPanel.get()) panel->Hide();
    UpdateUI();
    CollectionUICard* tile = nullptr;
    if (TryGetCollectionUICard(card, tile)) tile->PlayUpgradeFX();
}

void CollectionUISystem::UpgradeCollection(Collection* card, CollectorRuntimeData* runtimeData) {
    if (!component || !card || !runtimeData) return;
    if (!gameEvent->GetPlayerResCollector || !gameEvent->DoesCollectorHaveItems) return;
    // Requirement and costs are read again at the click, since stock or level may have changed
    // after the panel was filled.
    int required = 0;
    const std::vector<ResCount>* costs = nullptr;
    if (!card->TryGetUpgradeCost(runtimeData->level + 1, required, costs)) return;
    ResCollectorComponent* collector = gameEvent->GetPlayerResCollector();
    // With both items and copies in hand the upgrade is tried directly. If it is refused, the
    // method ends here and no top-up is offered, as nothing is missing.
    if (gameEvent->DoesCollectorHaveItems(collector, *costs) && runtimeData->count >= required) {
        if (TryUpgrade(card)) CelebrateUpgrade(card);
        return;
    }
    // The first cost entry is treated as the battery cost, and an empty list as a cost of 0. A
    // cost of 40 with 25 held leaves 15 missing; 5 copies required with 3 held leaves 2.
    const ResCount battery = costs->empty() ? ResCount(component->defaultUpgradeResItem, 0) : costs->front();
    const int heldBatteries = gameEvent->GetCollectorResCount ? gameEvent->GetCollectorResCount(collector, battery.item) : 0;
    const int missingBatteries = std::max(battery.count - heldBatteries, 0);
    const int missingCopies = std::max(required - runtimeData->count, 0);
    // The detail panel stays open underneath.
    ShowCollectionNotEnoughPanel(card, missingCopies, ResCount(battery.item, missingBatteries));
}

// Returns false when no diamond item is known, but the count in `price` is filled in either way
// and can still be displayed.
bool CollectionUISystem::CalculateDiamondPriceForUpgrade(Collection::RarityType rarity, int missingCopies,
                                                         int missingBatteries, ResCount& price) const {
    ResItem* diamond = nullptr;
    if (gameEvent->GetFirstMapWhenLoaded) {
        if (const Map* map = gameEvent->GetFirstMapWhenLoaded()) diamond = map->resItemDiamond;
    } else if (component) {
        diamond = component->defaultDiamondResItem;
    }
    // Rounds up, so a started group of 15 costs a whole diamond: 31 missing batteries cost 3. The
    // division is done in double because integer division would give 2.
    const int batteryDiamonds = static_cast<int>(std::ceil(static_cast<double>(std::max(missingBatteries, 0)) /
                                                           static_cast<double>(Record::BATTERY_PER_GEM)));
    // Two missing copies at 10 diamonds each plus those 31 batteries would come to 23.
    price = ResCount(diamond, missingCopies * CollectionUtility::GetGemCountByRarity(rarity) + batteryDiamonds);
    return diamond != nullptr;
}

// Works out from the current state what diamonds have to cover. It returns false if the card is
// not owned, has no next level, or needs another item the top-up does not supply. The out values
// may already be written by then, so they count only when the result is true. `card` must not be
// null.
bool CollectionUISystem::GetTopUp(ResCollectorComponent* collector, Collection* card, int& missingCopies,
                                  ResCount& missingBatteries) const {
    const CollectorRuntimeData* record =
        component && component->playerCollector ? component->playerCollector->runtimeCollections.Find(card) : nullptr;
    int required = 0;
    const std::vector<ResCount>* costs = nullptr;
    if (!record || !card->TryGetUpgradeCost(record->level + 1, required, costs)) return false;
    const auto held = [&](ResItem* item) {
        return gameEvent->GetCollectorResCount ? gameEvent->GetCollectorResCount(collector, item) : 0;
    };
    // `component` needs no check here: a record was found, and that lookup goes through it.
    const ResCount first = costs->empty() ? ResCount(component->defaultUpgradeResItem, 0) : costs->front();
    missingCopies = std::max(required - record->count, 0);
    missingBatteries = ResCount(first.item, std::max(first.count - held(first.item), 0));
    // Each later entry is tested on its own, as the upgrade tests them, with what the top-up adds.
    for (size_t i = 1; i < costs->size(); ++i) {
        const ResCount& entry = (*costs)[i];
        // An entry that asks for nothing cannot block the top-up.
        if (entry.count <= 0) continue;
        // Only the first item is topped up. With 10 held and a first entry of 30, 20 are added, so
        // a later entry of 35 for the same item still fails at 30, while one of 20 passes.
        const int after = held(entry.item) + (entry.item == first.item ? missingBatteries.count : 0);
        if (after < entry.count) return false;
    }
    return true;
}

// The amounts shown come from the caller. `GetTopUp` is asked only whether the purchase could lead
// to an upgrade, and its own amounts are not used.
void CollectionUISystem::ShowCollectionNotEnoughPanel(Collection* card, int missingCopies, ResCount missingBatteries) {
    CollectionNotEnoughPanel* panel = component ? component->notEnoughPanel.get() : nullptr;
    if (!panel) return;
    ResCount price;
    const bool known = CalculateDiamondPriceForUpgrade(card->rarity, missingCopies, missingBatteries.count, price);
    int copies = 0;
    ResCount batteries;
    const bool coverable =
        gameEvent->GetPlayerResCollector && GetTopUp(gameEvent->GetPlayerResCollector(), card, copies, batteries);
    // An unknown diamond item, a cost the top-up cannot cover, or too few diamonds each lead to
    // the variant that offers no purchase.
    if (!known || !coverable || GetCurrentDiamondResCount().count < price.count) {
        panel->ShowWithNotEnoughDiamond(missingCopies, missingBatteries.count, price.count);
        return;
    }
    // Only the card is captured, because the amounts are worked out afresh when the player
    // confirms.
    panel->Show(missingCopies, missingBatteries.count, price.count, [this, card] { UpgradeCollectionWithDiamond(card); });
}

// Every check stands before the first change of stock, and the upgrade itself comes last, once
// copies and batteries have been added.
void CollectionUISystem::UpgradeCollectionWithDiamond(Collection* card) {
    if (!component || !card) return;
    if (!gameEvent->GetPlayerResCollector || !gameEvent->DoesCollectorHaveItem) return;
    ResCollectorComponent* collector = gameEvent->GetPlayerResCollector();
    // Bought from what is missing now, so that nothing is charged for an upgrade that then fails.
    int missingCopies = 0;
    ResCount missingBatteries;
    // If 2 copies were missing when the panel opened and one has arrived since, only 1 is charged
    // for.
    if (!GetTopUp(collector, card, missingCopies, missingBatteries)) return;
    ResCount price;
    if (!CalculateDiamondPriceForUpgrade(card->rarity, missingCopies, missingBatteries.count, price)) return;
    // Diamonds may have been spent while the panel was open, so they are tested against the new
    // price before anything is taken.
    if (!gameEvent->DoesCollectorHaveItem(collector, price)) return;
    if (gameEvent->OnDecreaseCollectorItem) gameEvent->OnDecreaseCollectorItem(collector, price.item, price.count);
    if (gameEvent->OnIncreaseCollectorItem)
        gameEvent->OnIncreaseCollectorItem(collector, missingBatteries.item, missingBatteries.count);
    // Adds exactly the missing copies, so the count reaches the requirement that the upgrade
    // tests.
    if (gameEvent->OnAddCollection) gameEvent->OnAddCollection(component->playerCollector, card, missingCopies);
    const bool upgraded = TryUpgrade(card);
    if (CollectionNotEnoughPanel* panel = component->notEnoughPanel.get()) panel->Hide();
    // Celebrating closes the detail panel and refreshes the grid itself. After a refusal the grid
    // still has to be refreshed, because the stock has changed.
    if (upgraded)
        CelebrateUpgrade(card);
    else
        UpdateUI();
}

}  // namespace game

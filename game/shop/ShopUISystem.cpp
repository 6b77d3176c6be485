/*
 * Builds the shop screen from its display data and item list, then shows, refreshes and hides it
 * in answer to game events. OnSetupEntity takes the first entity that carries the screen's record,
 * creates categories, then products, and prepares one tween sequence that plays forward to show
 * and backward to hide. Load supplies the save data and the timers, and may run before or after
 * that build. UpdateProductView is the common refresh that most events and timers lead to, while
 * the built flag holds back requests that need the finished screen.
 */
#include "game/shop/ShopUISystem.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/core/CultureNumber.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/rx/Observable.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/services/DeviceServices.h"
#include "engine/services/ServiceCore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UITweens.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/host/GameTime.h"
#include "game/resources/ResItem.h"
#include "game/shop/IIAPDataInitializable.h"
#include "game/shop/ShopCategoryView.h"
#include "game/shop/ShopConditions.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopPopup.h"
#include "game/shop/ShopProduct.h"
#include "game/shop/ShopProductInteract.h"
#include "game/shop/ShopProductPrice.h"
#include "game/shop/ShopProductView.h"
#include "game/shop/ShopPurchasePopupData.h"
#include "game/shop/ShopUIBackgroundAnimator.h"
#include "game/shop/ShopUIComponent.h"

namespace game {
namespace {

using Record = ShopUIComponent;

// Switches input only; the group's alpha belongs to the show and hide sequence.
void SetGroup(engine::CanvasGroup* group, bool on) {
    if (!group) return;
    group->interactable = on;
    group->blocksRaycasts = on;
}

// The tween's target is a whole position, so the x held at the time of this call is kept as its
// end value.
engine::Tween AnchorY(engine::RectTransform& rect, float y, float duration) {
    return engine::UITweens::AnchorPos(rect, engine::Vector2(rect.anchoredPosition.x, y), duration);
}

void SetActive(const engine::Ref<engine::Transform>& t, bool on) {
    if (engine::Transform* x = t.get()) x->gameObject().SetActive(on);
}

}  // namespace

// The timers and subscriptions capture this object, so they must end before it does.
ShopUISystem::~ShopUISystem() { disposables.Dispose(); }

// The queries bound here can be asked before Load has run; they then answer false or null.
void ShopUISystem::SetupEvents() {
    Connect(gameEvent->OnSetupEntity, engine::Bind<&ShopUISystem::OnSetupEntity>(this));
    Assign(gameEvent->OnShowShopUI, engine::Bind<&ShopUISystem::ShowUI>(this));
    Assign(gameEvent->OnHideShopUI, engine::Bind<&ShopUISystem::HideUI>(this));
    Assign(gameEvent->OnUpdateShopProductView, engine::Bind<&ShopUISystem::UpdateProductView>(this));
    Assign(gameEvent->OnOpenShopToProduct, engine::Bind<&ShopUISystem::OpenShopToProduct>(this));
    Assign(gameEvent->OnOpenShopPurchasePopup, engine::Bind<&ShopUISystem::OpenShopPurchasePopup>(this));
    Connect(gameEvent->CbIAP_StoreReady, engine::Bind<&ShopUISystem::OnStoreReady>(this));
    Assign(gameEvent->GetIsIAPGrantActive, engine::Bind<&ShopUISystem::GetIsIAPGrantActive>(this));
    Assign(gameEvent->GetIsIAPGrantEternalActive, engine::Bind<&ShopUISystem::GetIsIAPGrantEternalActive>(this));
    Assign(gameEvent->GetHasIAPGrantData, engine::Bind<&ShopUISystem::GetHasIAPGrantData>(this));
    Assign(gameEvent->OnAddOrUpdateIAPGrant, engine::Bind<&ShopUISystem::OnAddOrUpdateIAPGrant>(this));
    Assign(gameEvent->IncreaseADWatchCount, engine::Bind<&ShopUISystem::IncreaseADWatchCount>(this));
    Assign(gameEvent->GetShopWatchedCountData, engine::Bind<&ShopUISystem::GetShopWatchedCountData>(this));
}

void ShopUISystem::OnSetupEntity(Entity* entity) {
    Record* record = nullptr;
    // Entities without the record are passed over, and the handler stays connected until one has
    // it.
    if (!entity->TryGetComponent(record)) return;
    shopUIComponent = record;
    record->isShowing = false;
    if (engine::Button* close = record->closeButton.get())
        close->onClick.AddListener(engine::Bind<&ShopUISystem::HideUI>(this));
    // Categories must come first: SummonProducts places each view in a container created here and
    // skips items whose category has none.
    SummonCategoryDisplay();
    SummonProducts();
    built = true;
    UpdateProductView();
    SetupSequence();
    if (ShopUIBackgroundAnimator* bg = record->backgroundAnimator.get()) bg->set_enabled(false);
    // Only one record is served; staying connected would let a later entity build a second screen
    // over this one's state.
    Disconnect(gameEvent->OnSetupEntity);
}

// The store may report ready before the screen exists; the refresh at the end of the build covers
// that case.
void ShopUISystem::OnStoreReady() {
    if (built) UpdateProductView();
}

void ShopUISystem::SummonCategoryDisplay() {
    categoryToProductParent.clear();
    iapDataInitializables.clear();
    Record& r = *shopUIComponent;
    const ShopDisplayData* display = r.shopDisplayData;
    if (!display) return;
    std::vector<const ShopDisplayData::DisplayData*> ordered;
    // These pointers lead into the display data's own list and are kept in CategoryParents for
    // later refreshes, so that list must not change while the screen exists.
    for (const ShopDisplayData::DisplayData& d : display->DisplayDataList())
        if (d.category != ShopCategory::Hide) ordered.push_back(&d);
    // Equal orders keep their place in the list: orders 2, 1, 1 give the second entry, the third,
    // then the first.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto* a, const auto* b) { return a->categoryOrder < b->categoryOrder; });
    engine::Transform* parent = r.shopDisplayParent.get();
    engine::GameObject* headerPrefab = display->ShopCategoryViewPrefab();
    // Keeps each component beside its interface pointer, because InitializeIAPData tests the
    // component before it calls through the interface.
    auto collect = [this](engine::GameObject& go) {
        std::vector<IIAPDataInitializable*> found;
        go.GetComponentsInChildren(found, true);
        for (IIAPDataInitializable* f : found)
            if (auto* c = dynamic_cast<engine::Component*>(f)) iapDataInitializables.emplace_back(c, f);
    };
    for (const ShopDisplayData::DisplayData* d : ordered) {
        CategoryParents parents;
        parents.displayData = d;
        if (headerPrefab) {
            engine::GameObject& header = engine::Instantiate(*headerPrefab, parent);
            if (ShopCategoryView* view = header.GetComponent<ShopCategoryView>()) view->InitializeView(d->color, d->categoryName);
            parents.header.reset(&header.transform());
        }
        for (const ShopDisplayData::CustomCategoryDisplayData& extra : d->CustomCategoryDisplayDataList())
            if (engine::GameObject* prefab = extra.displayPrefab.get()) collect(engine::Instantiate(*prefab, parent));
        // Without this prefab the category keeps a null container, and none of its items get a
        // view.
        if (engine::GameObject* prefab = d->displayPrefab.get()) {
            engine::GameObject& container = engine::Instantiate(*prefab, parent);
            collect(container);
            parents.container.reset(&container.transform());
        }
        categoryToProductParent.emplace_back(d->category, std::move(parents));
    }
    // Covers the case where Load came first. Otherwise Load itself initialises what was collected
    // here.
    if (iapSaveData) InitializeIAPData();
}

void ShopUISystem::SummonProducts() {
    productViewCache.clear();
    Record& r = *shopUIComponent;
    if (!r.shopItemList) return;
    // Groups in order of first appearance, entries by their order within the group.
    std::vector<ShopCategory> groups;
    for (ShopItem* item : r.shopItemList->ShopItems())
        if (item && std::find(groups.begin(), groups.end(), item->Category()) == groups.end())
            groups.push_back(item->Category());
    // Shared by all groups, so an id repeated in another category is caught too. The entry built
    // first wins, by group and then by order. An item skipped for lack of a view prefab does not
    // claim its id.
    std::unordered_set<std::string> ids;
    for (ShopCategory category : groups) {
        const CategoryParents* parents = category == ShopCategory::Hide ? nullptr : FindCategory(category);
        engine::Transform* container = parents ? parents->container.get() : nullptr;
        if (!container) continue;
        std::vector<ShopItem*> entries;
        for (ShopItem* item : r.shopItemList->ShopItems())
            if (item && item->Category() == category) entries.push_back(item);
        std::stable_sort(entries.begin(), entries.end(),
                         [](const ShopItem* a, const ShopItem* b) { return a->CategoryOrder() < b->CategoryOrder(); });
        for (ShopItem* item : entries) {
            AShopProduct* product = item->ShopProduct().item.get();
            AShopProductView* prefab = product ? product->ProductViewPrefab() : nullptr;
            if (!prefab) continue;
            // A second entry with one id would share the first one's counter and sale, and its
            // view would never be refreshed.
            if (!ids.insert(item->UniqueId()).second) {
                engine::Debug::LogError("ShopUISystem: the shop entry id \"" + item->UniqueId() +
                                        "\" is used twice; its later entry is left out");
                continue;
            }
            AShopProductView& view = engine::Instantiate(*prefab, container);
            // Named after the entry's file, without its folder, so that a path through the
            // screen can address the view.
            const std::string& asset = item->name();
            // Takes what follows the last slash, so "packs/small" becomes "small". Without a slash
            // find_last_of gives npos, which wraps to 0 when 1 is added, and the whole name is
            // kept.
            view.gameObject().set_name(asset.substr(asset.find_last_of('/') + 1));
            view.DisplayName = item->DisplayName();
            ProductViewEntry entry;
            entry.item = item;
            entry.view.reset(&view);
            AShopProductPrice* price = item->ShopProductPrice().item.get();
            product->InitializeView(gameEvent, &view, price ? price->GetPriceText(gameEvent, item->UniqueId()) : "");
            // The cast of a null price gives null, so an item without a price gets no block
            // either.
            if (dynamic_cast<IAPPrice*>(price)) SummonOfflineBlock(entry);
            if (engine::Button* button = view.productInteractButton.get()) {
                // Drops listeners already on the button, so a press runs just the item's
                // interaction. That interaction is looked up at the press, not captured now.
                button->onClick.RemoveAllListeners();
                button->onClick.AddListener([this, item] {
                    if (AShopProductInteract* interact = item->ProductInteract().item.get())
                        interact->SetInteract(gameEvent, item);
                });
            }
            productViewCache.emplace_back(item->UniqueId(), std::move(entry));
        }
    }
}

// Makes the overlay match the view's background in sprite, rectangle, rotation and scale. The
// copied values are relative to a parent, so they line up when the background is a direct child of
// the view.
void ShopUISystem::SummonOfflineBlock(ProductViewEntry& entry) {
    engine::Image* prefab = shopUIComponent->OfflineBlockPrefab.get();
    AShopProductView* view = entry.view.get();
    if (!prefab || !view) return;
    engine::Image& block = engine::Instantiate(*prefab, &view->transform());
    if (engine::Image* bg = view->backgroundImage.get()) {
        block.sprite = bg->sprite;
        auto* from = bg->gameObject().GetComponent<engine::RectTransform>();
        auto* to = block.gameObject().GetComponent<engine::RectTransform>();
        if (from && to) {
            to->anchorMin = from->anchorMin;
            to->anchorMax = from->anchorMax;
            to->pivot = from->pivot;
            to->anchoredPosition = from->anchoredPosition;
            to->sizeDelta = from->sizeDelta;
        }
        block.transform().set_localRotation(bg->transform().localRotation());
        block.transform().set_localScale(bg->transform().localScale());
    }
    // Hidden until UpdateProductView finds the network unreachable.
    block.gameObject().SetActive(false);
    entry.offlineBlock.reset(&block);
}

// Brings the currency count, categories and product views in line with the current state. It can
// run before Load: with no shop save data no entry counts as disabled, and the products receive
// null save pointers in their context.
void ShopUISystem::UpdateProductView() {
    if (!shopUIComponent) return;
    Record& r = *shopUIComponent;
    if (engine::Text* count = r.resCountText.get()) {
        // Stays 0 when either handler is unset or there is no player collector.
        int n = 0;
        if (gameEvent->GetPlayerResCollector && gameEvent->GetCollectorResCount)
            if (ResCollectorComponent* collector = gameEvent->GetPlayerResCollector())
                n = gameEvent->GetCollectorResCount(collector, r.resItemData);
        count->text = (r.resItemData ? r.resItemData->SpriteText() : std::string()) + engine::FormatN0(n);
    }
    for (auto& [category, parents] : categoryToProductParent) {
        // A category without a header is left alone entirely: its condition is not asked and its
        // container keeps its state.
        if (!parents.header) continue;
        AShopCategoryDisplayCondition* condition = parents.displayData ? parents.displayData->DisplayCondition() : nullptr;
        // Shown unless there is a condition and it is satisfied. Header and container switch
        // together.
        const bool show = !condition || !condition->IsSatisfied(gameEvent);
        SetActive(parents.header, show);
        SetActive(parents.container, show);
    }
    // Read once per refresh, so a change of network shows at the next one; while the shop is open
    // the interval started in Load brings that within about five seconds.
    const bool online = engine::Services::device().reachability != engine::NetworkReachability::NotReachable;
    for (auto& [id, entry] : productViewCache) {
        AShopProductView* view = entry.view.get();
        if (!view) continue;
        ShopItem& item = *entry.item;
        ADisableCondition* disable = item.DisableCondition().item.get();
        const bool disabled = disable && shopSaveData && disable->GetIsDisabled(gameEvent, *shopSaveData, id);
        AShopProductPrice* price = item.ShopProductPrice().item.get();
        const std::string priceText = price ? price->GetPriceText(gameEvent, id) : std::string();
        if (AShopProduct* product = item.ShopProduct().item.get())
            product->UpdateView(view, ProductUpdateContext(id, priceText, shopSaveData, iapSaveData, gameEvent));
        // Set after the product's own UpdateView, so the active state and price text decided here
        // have the last word.
        view->gameObject().SetActive(!disabled);
        view->SetPriceText(priceText);
        if (engine::Image* block = entry.offlineBlock.get()) {
            // Only entries with an offline block have their button switched here; other buttons
            // keep whatever state they have.
            if (engine::Button* button = view->productInteractButton.get()) button->interactable = online;
            block->gameObject().SetActive(!online);
        }
    }
}

// Prepares the one sequence used for both directions: ShowUI plays it forward and HideUI backward.
// It leaves the screen hidden, without input and paused.
void ShopUISystem::SetupSequence() {
    Record& r = *shopUIComponent;
    if (engine::Canvas* canvas = r.canvas.get()) canvas->set_enabled(false);
    engine::CanvasGroup* group = r.canvasGroup.get();
    if (group) {
        SetGroup(group, false);
        group->alpha = 0.0f;
    }
    engine::RectTransform* top = r.topPanel.get();
    engine::RectTransform* content = r.contentPanel.get();
    // The top panel starts 100 units above its place and the content 100 below. Both tweens end at
    // y 0, so the panels must be laid out to rest there: a top panel at 0 goes to 100 and slides
    // back.
    if (top) top->anchoredPosition.y += static_cast<float>(Record::TWEEN_DISTANCE);
    if (content) content->anchoredPosition.y -= static_cast<float>(Record::TWEEN_DISTANCE);
    shopUISequence.Kill();
    shopUISequence = engine::Tweens::CreateSequence();
    if (group) shopUISequence.Join(engine::UITweens::Fade(*group, 1.0f, Record::TWEEN_DURATION).SetEase(engine::Ease::InSine));
    if (top) shopUISequence.Join(AnchorY(*top, 0.0f, Record::TWEEN_DURATION).SetEase(engine::Ease::InSine));
    if (content) shopUISequence.Join(AnchorY(*content, 0.0f, Record::TWEEN_DURATION).SetEase(engine::Ease::InSine));
    // With nothing to animate, an empty interval of the same length still gives the sequence a
    // duration to play and rewind.
    if (!group && !top && !content) shopUISequence.AppendInterval(Record::TWEEN_DURATION);
    // Keeps the finished sequence alive, since HideUI has to play the same one backward.
    shopUISequence.SetAutoKill(false);
    shopUISequence.OnPlay([this] {
        if (!shopUIComponent) return;
        if (engine::Canvas* canvas = shopUIComponent->canvas.get()) canvas->set_enabled(true);
        SetGroup(shopUIComponent->canvasGroup.get(), true);
    });
    // The canvas goes off only once the backward play reaches the start; switching it off in
    // HideUI would cut the fade-out short.
    shopUISequence.OnRewind([this] {
        if (!shopUIComponent) return;
        if (engine::Canvas* canvas = shopUIComponent->canvas.get()) canvas->set_enabled(false);
        SetGroup(shopUIComponent->canvasGroup.get(), false);
    });
    shopUISequence.Pause();
}

void ShopUISystem::ShowUI() {
    // A repeated call does nothing, which keeps the player-move and interstitial calls below
    // paired with those in HideUI.
    if (!shopUIComponent || shopUIComponent->isShowing) return;
    shopUIComponent->isShowing = true;
    // Refreshed before the canvas comes on, because the interval in Load leaves a hidden shop
    // alone and its views may be out of date.
    UpdateProductView();
    // Enabled at once, so that a press in this frame already reaches the screen.
    if (engine::Canvas* canvas = shopUIComponent->canvas.get()) canvas->set_enabled(true);
    SetGroup(shopUIComponent->canvasGroup.get(), true);
    shopUISequence.PlayForward();
    if (ShopUIBackgroundAnimator* bg = shopUIComponent->backgroundAnimator.get()) bg->set_enabled(true);
    if (gameEvent->OnDeactivatePlayerMove) gameEvent->OnDeactivatePlayerMove();
    if (gameEvent->OnMax_SetFalseCanCooldownInterstitial) gameEvent->OnMax_SetFalseCanCooldownInterstitial();
}

void ShopUISystem::HideUI() {
    if (!shopUIComponent || !shopUIComponent->isShowing) return;
    shopUIComponent->isShowing = false;
    // Input stops at once, while the picture is still fading out.
    SetGroup(shopUIComponent->canvasGroup.get(), false);
    shopUISequence.PlayBackwards();
    if (ShopUIBackgroundAnimator* bg = shopUIComponent->backgroundAnimator.get()) bg->set_enabled(false);
    if (gameEvent->OnActivatePlayerMove) gameEvent->OnActivatePlayerMove();
    if (gameEvent->OnMax_SetTrueCanCooldownInterstitial) gameEvent->OnMax_SetTrueCanCooldownInterstitial();
}

// Opens the shop if needed and then triggers the item's interaction. A closed shop gets a short
// delay first. The timer holds the bare item pointer, so the item must outlive it, and a Load or
// OnDestroy in between cancels the pending step.
void ShopUISystem::OpenShopToProduct(ShopItem* item) {
    if (!item || !built) return;
    // Must be read before ShowUI, which sets the flag.
    const bool wasShowing = shopUIComponent->isShowing;
    ShowUI();
    if (wasShowing) {
        TryTriggerShopProductInteract(item);
        return;
    }
    engine::Observables::Timer(Record::SHOP_TO_PRODUCT_DELAY)
        .Subscribe([this, item](const std::int64_t&) { TryTriggerShopProductInteract(item); })
        .AddTo(disposables);
}

void ShopUISystem::TryTriggerShopProductInteract(ShopItem* item) {
    const ProductViewEntry* entry = FindView(item->UniqueId());
    AShopProductView* view = entry ? entry->view.get() : nullptr;
    // An item that has no view, is disabled, or sits in a hidden category is neither scrolled to
    // nor triggered, though the shop stays open.
    if (!view || !view->gameObject().activeInHierarchy()) return;
    ScrollTo(*view);
    if (AShopProductInteract* interact = item->ProductInteract().item.get()) interact->SetInteract(gameEvent, item);
}

void ShopUISystem::ScrollTo(AShopProductView& view) {
    engine::ScrollRect* scroll = view.gameObject().GetComponentInParent<engine::ScrollRect>(true);
    engine::RectTransform* content = scroll ? scroll->content.get() : nullptr;
    auto* rect = view.gameObject().GetComponent<engine::RectTransform>();
    if (!content || !rect) return;
    const engine::RectTransform* viewport = scroll->viewport.get();
    if (!viewport) viewport = scroll->gameObject().GetComponent<engine::RectTransform>();
    // Content no taller than the viewport has nowhere to scroll.
    if (!viewport || content->rect().height <= viewport->rect().height) return;
    // Centre the view in the viewport, then keep the content inside its scroll range.
    const engine::Rect target = rect->WorldRect();
    const engine::Rect window = viewport->WorldRect();
    // Parent scale, used to turn a world distance into anchored units. With the window centre at
    // 500, the target at 200 and a scale of 2, the content moves up by 150. A scale near zero
    // counts as 1.
    float k = 1.0f;
    if (const engine::Transform* parent = content->transform().parent()) {
        const float sy = parent->lossyScale().y;
        if (std::fabs(sy) > 1e-6f) k = sy;
    }
    // Leftover scroll velocity would otherwise carry the content away from the chosen entry.
    scroll->StopMovement();
    content->anchoredPosition.y += (window.center().y - target.center().y) / k;
    // An entry close to either end of the list therefore ends up off centre.
    scroll->set_verticalNormalizedPosition(std::clamp(scroll->verticalNormalizedPosition(), 0.0f, 1.0f));
}

// Shows one purchase pop-up at a time. The old one goes first, so it disappears even when no new
// one can be made. A null item is allowed: it selects the default pop-up and is passed on to it as
// null.
void ShopUISystem::OpenShopPurchasePopup(const ShopPurchasePopupData& data, ShopItem* item) {
    if (!built) return;
    if (ShopPopup* old = previouslySpawnedPopup.get()) engine::Destroy(old->gameObject());
    previouslySpawnedPopup = nullptr;
    engine::GameObject* prefab = item ? item->ShopPopup() : nullptr;
    if (!prefab) {
        ShopPopup* fallback = shopUIComponent->defaultShopPopup.get();
        prefab = fallback ? &fallback->gameObject() : nullptr;
    }
    engine::Canvas* canvas = shopUIComponent->canvas.get();
    if (!prefab || !canvas) return;
    engine::GameObject& made = engine::Instantiate(*prefab, &canvas->transform());
    // Later siblings draw on top, which puts the pop-up above the rest of the canvas.
    made.transform().SetAsLastSibling();
    ShopPopup* popup = made.GetComponent<ShopPopup>();
    // A prefab without a ShopPopup on its root would leave an instance that nothing tracks, so it
    // is removed again.
    if (!popup) {
        engine::Destroy(made);
        return;
    }
    previouslySpawnedPopup.reset(popup);
    popup->Initialize(true);
    popup->UpdatePopupView(gameEvent, data, item);
}

// Needs iapSaveData to be set; both callers see to that. Entries whose component is gone are
// skipped.
void ShopUISystem::InitializeIAPData() {
    for (auto& [component, target] : iapDataInitializables)
        if (component) target->Initialize(*iapSaveData);
}

// The result points into the cache, so it must not be kept across a rebuild or OnDestroy. Ids are
// unique there, which makes the first match the only one.
const ShopUISystem::ProductViewEntry* ShopUISystem::FindView(const std::string& uniqueId) const {
    for (const auto& [id, entry] : productViewCache)
        if (id == uniqueId) return &entry;
    return nullptr;
}

// If the display data lists a category twice, the first in display order receives all its
// products.
const ShopUISystem::CategoryParents* ShopUISystem::FindCategory(ShopCategory category) const {
    for (const auto& [c, parents] : categoryToProductParent)
        if (c == category) return &parents;
    return nullptr;
}

// Keeps pointers into the given save data, which must stay alive for as long as this system uses
// them.
void ShopUISystem::Load(SaveData& saveData) {
    iapSaveData = &saveData.IAP();
    shopSaveData = &saveData.Shop();
    // Cleared rather than disposed, so the container can take the new subscriptions; a second Load
    // then replaces the timers instead of doubling them.
    disposables.Clear();
    ResetDailySaveIfDayPassed(saveData.Player());
    // The replayed load-time emission clears them once more, which changes nothing.
    gameEvent->DayPassNotify()
        .Subscribe([this](const DateTimeRaw&) {
            if (shopSaveData) shopSaveData->ResetDailySave();
        })
        .AddTo(disposables);
    const engine::DateTime now = GameTime::Now();
    for (const SaveData::ShopSaleData& sale : shopSaveData->ShopSaleDatas()) {
        const engine::DateTime end = sale.EndDate().ToDateTime();
        // Each sale still running gets one timer that refreshes the views when it ends: an end 90
        // seconds ahead gives a 90-second timer. Sales added after this loop get none and rely on
        // the periodic refresh.
        if (!(end > now)) continue;
        const double seconds = static_cast<double>(end.ticks() - now.ticks()) / engine::DateTime::TicksPerSecond;
        engine::Observables::Timer(seconds)
            .Subscribe([this](const std::int64_t&) { UpdateProductView(); })
            .AddTo(disposables);
    }
    // Picks up changes that raise no refresh of their own, such as the network coming or going,
    // and only while the shop is shown.
    engine::Observables::Interval(5.0)
        .Subscribe([this](const std::int64_t&) {
            if (shopUIComponent && shopUIComponent->isShowing) UpdateProductView();
        })
        .AddTo(disposables);
    // Serves the displays already built. If there are none yet the list is empty, and
    // SummonCategoryDisplay makes the call later.
    InitializeIAPData();
}

void ShopUISystem::OnDestroy() {
    // Ended first, so no timer or day-change notice can reach the state being taken apart below.
    disposables.Dispose();
    if (ShopPopup* popup = previouslySpawnedPopup.get()) engine::Destroy(popup->gameObject());
    previouslySpawnedPopup = nullptr;
    shopUISequence.Kill();
    shopUISequence = engine::Sequence();
    if (shopUIComponent)
        if (engine::Button* close = shopUIComponent->closeButton.get())
            close->onClick.RemoveListener(engine::Bind<&ShopUISystem::HideUI>(this));
    categoryToProductParent.clear();
    productViewCache.clear();
    iapDataInitializables.clear();
    built = false;
}

// Compares calendar dates, not elapsed time: logging out at 23:50 and loading at 00:10 resets,
// while 00:10 to 23:50 on one day does not. Any different date counts, even an earlier one. The
// inactive year marks a player with no logout recorded. Load must set shopSaveData before calling
// this.
void ShopUISystem::ResetDailySaveIfDayPassed(const SaveData::PlayerData& player) {
    const DateTimeRaw& lastLogout = player.LastLogoutDate();
    if (lastLogout.year == DateTimeRaw::Inactive.year) return;
    if (lastLogout.ToDateTime().date() != GameTime::Now().date()) shopSaveData->ResetDailySave();
}

// The end date is meaningful only when this returns true; without save data it is left as it was.
bool ShopUISystem::TryGetEnd(IAPGrantID id, engine::DateTime& end) const {
    return iapSaveData && iapSaveData->TryGetGrantEndDate(id, end);
}

bool ShopUISystem::GetIsIAPGrantActive(IAPGrantID id) const {
    engine::DateTime end;
    // Strictly later, so a grant is already inactive at its exact end.
    return TryGetEnd(id, end) && end > GameTime::Now();
}

// Treats a grant as eternal when it ends more than 50 calendar years from now. In 2024 an end in
// 2080 qualifies and one in 2070 does not.
bool ShopUISystem::GetIsIAPGrantEternalActive(IAPGrantID id) const {
    engine::DateTime end;
    if (!TryGetEnd(id, end)) return false;
    const engine::DateTime now = GameTime::Now();
    // Calendar years (29 February becomes 28 February); no date lies 50 years after one later
    // than 9949.
    const int year = now.year() + 50;
    if (year > 9999) return false;
    // From 29 February 2024 the year becomes 2074, whose February has 28 days, so the day is cut
    // to 28; a day of 29 would not be a valid date.
    const int day = std::min(now.day(), engine::DateTime::DaysInMonth(year, now.month()));
    // The constructor takes whole seconds here, so the ticks below one second are added back to
    // keep the comparison exact.
    const engine::DateTime later =
        engine::DateTime(year, now.month(), day, now.hour(), now.minute(), now.second(), 0, now.kind())
            .AddTicks(now.ticks() % engine::DateTime::TicksPerSecond);
    return end > later;
}

// Asks only whether the grant is recorded; unlike GetIsIAPGrantActive it does not compare the end
// date with the present.
bool ShopUISystem::GetHasIAPGrantData(IAPGrantID id) const { return iapSaveData && iapSaveData->HasGrantData(id); }

void ShopUISystem::OnAddOrUpdateIAPGrant(IAPGrantID id, DateTimeRaw end) {
    // Stored before the refresh, so the views already see the new end date.
    if (iapSaveData) iapSaveData->AddOrUpdateGrantData(id, end);
    UpdateProductView();
}

// Changes the count without refreshing the views; they show it at the next UpdateProductView.
void ShopUISystem::IncreaseADWatchCount(std::string uniqueId) {
    if (shopSaveData) shopSaveData->UpdateShopWatchedCount(uniqueId);
}

// Gives access to the record inside the save data, not a copy, so changes made through the pointer
// reach the save. Null until Load has run.
SaveData::ShopWatchedCountData* ShopUISystem::GetShopWatchedCountData(std::string uniqueId) {
    return shopSaveData ? &shopSaveData->GetShopWatchedCountData(uniqueId) : nullptr;
}

}  // namespace game

/*
 * Shows the purchase grants that are still running, each with an icon and a short countdown text.
 * Initialize keeps a pointer to the grant record, builds an inactive view per id in kGrantIds and
 * starts the countdown, which refreshes at once and then every second. Each refresh reads the end
 * dates again, so a grant added or extended later shows up without new views. The subscription
 * lives in _disposables: disabling drops it, enabling starts it again.
 */
#include "game/shop/ShopAbilityGrid.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/rx/Observable.h"
#include "engine/scene/Content.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/host/GameTime.h"

namespace game {
namespace {

constexpr IAPGrantID kGrantIds[] = {IAPGrantID::DiamondDaily, IAPGrantID::NoAds, IAPGrantID::InfiniteFuel,
                                    IAPGrantID::SpeedDrink};

}  // namespace

void ShopAbilityView::SetAbilityData(engine::Sprite* icon, const std::string& leftTimeText) {
    if (engine::Image* image = abilityImage.get()) image->sprite = icon;
    SetLeftTimeText(leftTimeText);
}

void ShopAbilityView::SetLeftTimeText(const std::string& text) {
    if (engine::Text* t = leftTime.get()) t->text = text;
}

ShopAbilityGrid::~ShopAbilityGrid() { _disposables.Dispose(); }

void ShopAbilityGrid::Initialize(SaveData::IAPData& iapData) {
    // Borrowed, not copied: the record has to outlive the countdown, because every tick reads
    // through this pointer.
    _iapData = &iapData;
    ShopAbilityView* prefab = abilityView.get();
    if (prefab) {
        engine::Transform* parent = parentRectTransform ? &parentRectTransform->transform() : nullptr;
        for (IAPGrantID id : kGrantIds) {
            engine::Sprite* icon = nullptr;
            // The first entry with the id wins; without one the icon stays null and the view is
            // still built.
            for (const AbilityIcon& a : abilityIcons)
                if (a.ID == id) {
                    icon = a.Icon;
                    break;
                }
            // A second initialisation replaces the views of the first.
            if (ShopAbilityView* old = abilityViews[id].get()) engine::Destroy(old->gameObject());
            ShopAbilityView& view = engine::Instantiate(*prefab, parent);
            view.SetAbilityData(icon, "");
            view.gameObject().SetActive(false);
            abilityViews[id].reset(&view);
        }
    }
    StartCountdown();
}

void ShopAbilityGrid::OnEnable() {
    // Enabling before Initialize does nothing, as there is no record to read yet.
    if (_iapData) StartCountdown();
}

void ShopAbilityGrid::OnDisable() { _disposables.Clear(); }

void ShopAbilityGrid::OnDestroy() { _disposables.Dispose(); }

void ShopAbilityGrid::StartCountdown() {
    // Initialize and OnEnable both come here; without this an earlier interval would keep ticking
    // beside the new one.
    _disposables.Clear();
    UpdateAllViews();
    // The callback captures this, so the subscription must end before the grid does.
    engine::Observables::Interval(1.0).Subscribe([this](const std::int64_t&) { UpdateAllViews(); }).AddTo(_disposables);
}

void ShopAbilityGrid::UpdateAllViews() {
    if (!_iapData) return;
    const engine::DateTime now = GameTime::Now();
    for (auto& [id, ref] : abilityViews) {
        ShopAbilityView* view = ref.get();
        if (!view) continue;
        engine::DateTime end;
        // A grant ending exactly now counts as over, so the span formatted below is always
        // positive.
        const bool running = _iapData->TryGetGrantEndDate(id, end) && end > now;
        if (running) view->SetLeftTimeText(FormatRemaining(TimeSpan::Between(now, end)));
        view->gameObject().SetActive(running);
    }
}

std::string ShopAbilityGrid::FormatRemaining(TimeSpan remaining) {
    const std::int64_t t = remaining.ticks;
    // Tested from the largest unit down, and the division drops the rest: 36 hours gives "1d", 90
    // minutes "1h", half a second "0s".
    if (t >= 3650 * engine::DateTime::TicksPerDay) return "FOREVER";
    if (t >= engine::DateTime::TicksPerDay) return fmt::format("{}d", t / engine::DateTime::TicksPerDay);
    if (t >= engine::DateTime::TicksPerHour) return fmt::format("{}h", t / engine::DateTime::TicksPerHour);
    if (t >= engine::DateTime::TicksPerMinute) return fmt::format("{}m", t / engine::DateTime::TicksPerMinute);
    return fmt::format("{}s", t / engine::DateTime::TicksPerSecond);
}

ZX_REGISTER(ShopAbilityView, ZX_BASES(engine::Behaviour), abilityImage, leftTime);
ZX_REGISTER_AS(ShopAbilityGrid::AbilityIcon, "ShopAbilityGrid.AbilityIcon", ZX_NO_BASES, ID, Icon);
ZX_REGISTER(ShopAbilityGrid, ZX_BASES(engine::Behaviour), abilityIcons, parentRectTransform, abilityView);

}  // namespace game

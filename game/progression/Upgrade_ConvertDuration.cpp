/*
 * Changes how long converters take, for those that make at least one of the wanted items. Produces
 * picks the converters both when an increment is applied and when the text is written, so the two
 * agree on what the upgrade covers. The text describes one converter, while applying reaches every
 * match in the current list.
 */
#include "game/progression/Upgrade_ConvertDuration.h"

#include <fmt/format.h>

#include "engine/core/TypeRegistry.h"
#include "game/common/KeyInt.h"
#include "game/common/FormulaFloat.h"
#include "game/framework/GameEvent.h"
#include "game/progression/UpgradeHolderComponent.h"
#include "game/machines/ResConverterComponent.h"
#include "game/progression/UpgradeTargets.h"
#include "game/resources/ResItem.h"

namespace game {

void Upgrade_ConvertDuration::ApplyUpgrade(UpgradeHolderComponent* holder, int level, GameEvent* gameEvent) {
    const Level_ConvertDuration* l = OwnLevelAt(levels_ResConverterDuration, level);
    if (!l || !gameEvent) return;
    (void)holder;
    if (!gameEvent->GetAllResConverters) return;
    const int key = UpgradeTargets::KeyOf(incrementKey);
    // Goes over the list as it is at this moment; a converter added afterwards is not reached by
    // this call.
    for (ResConverterComponent* converter : gameEvent->GetAllResConverters())
        if (Produces(converter)) gameEvent->OnAddResConverterConvertDurationIncrement(converter, key, l->increment);
    InvokeOnUpgraded(gameEvent);
}

bool Upgrade_ConvertDuration::Produces(const ResConverterComponent* converter) const {
    if (!converter) return false;
    // Null entries on either side match nothing, and an empty wanted list selects no converter.
    for (const ResRuntime& out : converter->toItems)
        for (const ResItem* wanted : anyToResItems)
            if (out.item && wanted && out.item->id == wanted->id) return true;
    return false;
}

std::string Upgrade_ConvertDuration::GetDesc(UpgradeHolderComponent* /*holder*/, int level, GameEvent* gameEvent) {
    if (!gameEvent || !gameEvent->GetAllResConverters) return {};
    ResConverterComponent* first = nullptr;
    // The first match stands for all of them, so the text shows its duration even when others
    // differ.
    for (ResConverterComponent* converter : gameEvent->GetAllResConverters())
        if (Produces(converter)) {
            first = converter;
            break;
        }
    if (!first || !first->convertDurationFormula) return {};
    const FormulaFloat_Incrementer& formula = *first->convertDurationFormula;
    const float current = formula.CurrentValue();
    if (level < 0 || level >= LevelCount() - 1) return fmt::format("{:.1f}s", current);
    // The formula as it would be with this upgrade's increment replaced by the next level's.
    FormulaFloat_Incrementer preview = formula;
    // The increment goes into the copy, not into the converter's own formula. With a duration of 4
    // now and 3.5 after the change, the text reads 4.0s and then 3.5s.
    preview.AddIncrement(UpgradeTargets::KeyOf(incrementKey), levels_ResConverterDuration[static_cast<std::size_t>(level + 1)].increment);
    return fmt::format("{:.1f}s {} {}{:.1f}s", current, ARROW, GREEN_TEXT, preview.CurrentValue());
}

ZX_REGISTER_AS(Upgrade_ConvertDuration::Level_ConvertDuration, "Upgrade_ConvertDuration.Level_ConvertDuration", ZX_BASES(Upgrade::Level), increment);
ZX_REGISTER(Upgrade_ConvertDuration, ZX_BASES(game::Upgrade), levels_ResConverterDuration, incrementKey, anyToResItems);

}  // namespace game

/*
 * Changes the product price of one machine type and describes the change. The multiplier is sent
 * by type, whereas the text reads the price formula of a cached machine and the icon comes from
 * the map's rules. Either lookup can come up empty, and then the text is blank or the upgrade's
 * fixed icon is used.
 */
#include "game/progression/Upgrade_MachineItemPrice.h"

#include "corvash/NumberDisplayUtility.h"
#include "engine/core/TypeRegistry.h"
#include "game/common/KeyInt.h"
#include "game/world/maps/Map.h"
#include "game/world/maps/MapManagerCachedMachine.h"
#include "game/world/maps/MapRules.h"
#include "game/resources/ResItem.h"
#include "game/framework/GameEvent.h"
#include "game/progression/UpgradeHolderComponent.h"
#include "game/progression/UpgradeTargets.h"

namespace game {

void Upgrade_MachineItemPrice::ApplyUpgrade(UpgradeHolderComponent* holder, int level, GameEvent* gameEvent) {
    const Level_MachineItemPrice* l = OwnLevelAt(levels_MachineItemPrice, level);
    if (!l || !gameEvent) return;
    (void)holder;
    gameEvent->OnAddMachineItemPriceMultiplier(machineType, UpgradeTargets::KeyOf(multiplierKey), l->multiplier);
    InvokeOnUpgraded(gameEvent);
}

std::string Upgrade_MachineItemPrice::GetDesc(UpgradeHolderComponent* /*holder*/, int level, GameEvent* gameEvent) {
    if (!gameEvent || !gameEvent->GetCachedMachines) return {};
    std::vector<MapManagerCachedMachine>* machines = gameEvent->GetCachedMachines();
    if (!machines) return {};
    for (MapManagerCachedMachine& machine : *machines) {
        // The loop ends at the first cached machine of the type, since the code below returns in
        // both cases.
        if (machine.MachineType() != machineType) continue;
        const FormulaInt_Multiplier& formula = machine.ProductPriceFormula();
        std::string text = std::string(SPRITE_NAME_MONEY) +
                           corvash::NumberDisplayUtility::Shorten(formula.CurrentValue(), true);
        // Levels count from 0, so with four rows level 3 is the last and shows the present price
        // alone.
        if (level < 0 || level >= LevelCount() - 1) return text;
        const int key = UpgradeTargets::KeyOf(multiplierKey);
        const float next = levels_MachineItemPrice[static_cast<std::size_t>(level + 1)].multiplier;
        // A multiplier already stored under this key comes from an earlier level and has to be
        // swapped, or it would count together with the next one. Without one, the next is simply
        // added.
        const int preview =
            formula.HasMultiplier(key) ? formula.PreviewReplaceMultiplier(key, next) : formula.PreviewAddMultiplier(next);
        return text + " " + ARROW + " " + GREEN_TEXT + SPRITE_NAME_MONEY +
               corvash::NumberDisplayUtility::Shorten(preview, true);
    }
    return {};
}

engine::Sprite* Upgrade_MachineItemPrice::GetDynamicIcon(GameEvent* gameEvent) {
    Map* map = gameEvent && gameEvent->GetFirstMapWhenLoaded ? gameEvent->GetFirstMapWhenLoaded() : nullptr;
    // The first rule for the type decides: if it has no item, the fixed icon is returned without
    // looking at later rules.
    if (map && map->MapRules())
        for (const MapRules::MachineRule& rule : map->MapRules()->MachineRules())
            if (rule.MachineType() == machineType) return rule.ResItem() ? rule.ResItem()->Icon() : icon;
    return icon;
}

ZX_REGISTER_AS(Upgrade_MachineItemPrice::Level_MachineItemPrice, "Upgrade_MachineItemPrice.Level_MachineItemPrice", ZX_BASES(Upgrade::Level), multiplier);
ZX_REGISTER(Upgrade_MachineItemPrice, ZX_BASES(game::Upgrade), levels_MachineItemPrice, multiplierKey, machineType);

}  // namespace game

#pragma once
#include "game/common/FormulaInt.h"
#include "game/world/maps/MachineType.h"

namespace game {

class ResItem;
struct BuildingComponent;
struct ResConverterComponent;
struct BuildingTransactorComponent;
struct BuffApplierComponent;

// One rule-targeted machine of the current map, rebuilt by every rule application. The bus
// names it MapManager::CachedMachine; it lives apart so that the bus block can name it.
class MapManagerCachedMachine {
public:
    // Below this the summed product-price multipliers are raised to it.
    static constexpr float MIN_SUM_PRICE_MULTIPLIER = 0.00001f;

    MapManagerCachedMachine(game::MachineType machineType, game::ResItem* resItem, BuildingComponent* building,
                            ResConverterComponent* resConverter, BuildingTransactorComponent* buildingTransactor,
                            BuffApplierComponent* buffApplier, const game::ResItem* resItemMoney);

    game::MachineType MachineType() const { return machineType_; }
    game::ResItem* ResItem() const { return resItem_; }
    BuildingComponent* Building() const { return building_; }
    ResConverterComponent* ResConverter() const { return resConverter_; }
    BuildingTransactorComponent* BuildingTransactor() const { return buildingTransactor_; }
    BuffApplierComponent* BuffApplier() const { return buffApplier_; }
    // The price of one product in the map's money item.
    FormulaInt_Multiplier& ProductPriceFormula() { return productPriceFormula_; }
    const FormulaInt_Multiplier& ProductPriceFormula() const { return productPriceFormula_; }

private:
    game::MachineType machineType_;
    game::ResItem* resItem_;
    BuildingComponent* building_;
    ResConverterComponent* resConverter_;
    BuildingTransactorComponent* buildingTransactor_;
    BuffApplierComponent* buffApplier_;
    FormulaInt_Multiplier productPriceFormula_;
};

}  // namespace game

#include "game/save/SaveDataModel_v1_Converter.h"

#include "game/save/SaveDataModel_v3_Converter.h"

namespace game {

void SaveDataModel_v1_Converter::ConvertTo(const SaveDataModel_v1& m, SaveData& s) {
    using V3 = SaveDataModel_v3_Converter;
    V3::ConvertTo(m.player, s.Player());
    V3::ConvertTo(m.settings, s.Settings());
    V3::ConvertTo(m.iap, s.IAP());
    V3::ConvertTo(m.shop.shopWatchedCountDatas, s.Shop().ShopWatchedCountDatas());
    auto& sales = s.Shop().ShopSaleDatas();
    sales.clear();
    sales.reserve(m.shop.shopSaleDatas.size());
    for (const auto& c : m.shop.shopSaleDatas) {
        SaveData::DateTimeRaw end = V3::RequireDate(c.endDate, "shop.shopSaleDatas.endDate");
        sales.emplace_back(c.id, end, end);
    }
    V3::ConvertTo(m.ads, s.Ads());
    s.MapGroupsOuter().clear();
    for (const auto& o : m.mapGroupsOuter) {
        auto& outer = s.MapGroupsOuter().emplace_back(o.id);
        int clearCount = o.clearCount;
        outer.set_IsUnlocked(clearCount > 0);
        outer.set_ClearCount(clearCount);
    }
    V3::ConvertTo(m.tutorial, s.Tutorial());
    V3::ConvertTo(m.res, s.Res());
    V3::ConvertTo(m.playerUpgrades, s.PlayerUpgrades());
    V3::ConvertTo(m.playerEXP, s.PlayerEXP());
    V3::ConvertTo(m.quests, s.Quests());
    V3::ConvertTo(m.questsEndgame, s.QuestsEndgame());
    V3::ConvertTo(m.collections, s.Collections());
    V3::ConvertTo(m.vehicleFuel, s.VehicleFuel());
    V3::ConvertTo(m.buffAppliers, s.BuffAppliers());
    s.SetCurrentMapGroupID(m.currentMapGroupID);
    s.MapGroups().clear();
    for (const auto& g : m.mapGroups) {
        auto& group = s.MapGroups().emplace_back(g.id);
        group.Progress().Set(g.progress.currentProgress);
        V3::ConvertTo(g.upgrades, group.Upgrades());
        auto& transactors = group.BuildingTransactors();
        transactors.reserve(g.buildingTransactors.size());
        for (const auto& b : g.buildingTransactors) {
            bool isPaid = !b.paidPrices.empty();
            transactors.emplace_back(b.id, V3::ConvertResCounts(b.paidPrices),
                                     isPaid);
        }
        V3::ConvertTo(g.buildingBuilders, group.BuildingBuilders());
        V3::ConvertTo(g.resConverters, group.ResConverters());
        V3::ConvertTo(g.resConverterTreasures, group.ResConverterTreasures());
        V3::ConvertTo(g.resKeepers, group.ResKeepers());
        V3::ConvertTo(g.resDrops, group.ResDrops());
        V3::ConvertTo(g.splitObjs, group.SplitObjs());
        V3::ConvertTo(g.pollutionAreas, group.PollutionAreas());
        V3::ConvertTo(g.buffDropperParkingLots, group.BuffDropperParkingLots());
    }
}

}  // namespace game

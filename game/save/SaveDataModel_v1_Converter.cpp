/*
 * Translates between the SaveData tree and the version-1 model, leaning on the version-3 converter
 * for the shared records. Writing first converts the whole tree to a temporary version-3 model,
 * moves the common members out of it and rebuilds the differing lists straight from the tree.
 * Reading fills the tree section by section, and a bad date throws part-way, with the earlier
 * sections already replaced.
 */
#include "game/save/SaveDataModel_v1_Converter.h"

#include <string>
#include <utility>

#include "game/save/SaveDataModel_v3_Converter.h"

namespace game {

// The sale's start date is not written. A sale running from day 1 to day 5 keeps day 5, and
// reading it back gives day 5 for both dates.
void SaveDataModel_v1_Converter::ConvertTo(const std::vector<T::ShopSaleData>& from, std::vector<M::ShopSaleData>& to) {
    to.clear();
    to.reserve(from.size());
    for (const auto& c : from) to.push_back({c.ID(), SaveDataModel_v3_Converter::ConvertFrom(c.EndDate())});
}

void SaveDataModel_v1_Converter::ConvertTo(const std::list<T::MapGroupOuterData>& from,
                                           std::vector<M::MapGroupOuterData>& to) {
    to.clear();
    to.reserve(from.size());
    // The values are matched to fields by position (id, starCount, clearCount, gameOverCount). The
    // counts are all ints, so reordering the struct would still compile and put the clear count in
    // another field. An absent id becomes an empty string.
    for (const auto& o : from) to.push_back({o.ID().value_or(std::string()), 0, o.ClearCount(), 0});
}

// The tree's paid flag has no place in this shape; the price entries carry it, so they are copied
// even when a count is 0.
void SaveDataModel_v1_Converter::ConvertTo(const std::vector<T::BuildingTransactorData>& from,
                                           std::vector<M::BuildingTransactorData>& to) {
    to.clear();
    to.reserve(from.size());
    for (const auto& b : from) {
        auto& out = to.emplace_back();
        out.id = b.ID();
        out.paidPrices.reserve(b.PaidPrices().size());
        for (const auto& c : b.PaidPrices()) out.paidPrices.push_back({c.ID(), c.Count()});
    }
}

void SaveDataModel_v1_Converter::ConvertTo(const T& s, M& m) {
    // The records version 1 shares with version 3 are written by that conversion; the three
    // that differ are rebuilt in their own shape.
    SaveDataModel_v3 v3;
    // The temporary model is new on each call, so its strings and lists can be moved from freely
    // below.
    SaveDataModel_v3_Converter::ConvertTo(s, v3);
    m.version = 1;
    m.player = std::move(v3.player);
    // Plain numbers and a flag, for which a move would gain nothing over a copy.
    m.settings = v3.settings;
    m.iap = std::move(v3.iap);
    m.shop.shopWatchedCountDatas = std::move(v3.shop.shopWatchedCountDatas);
    // Read from the tree and not from v3, whose sales are of another type.
    ConvertTo(s.Shop().ShopSaleDatas(), m.shop.shopSaleDatas);
    m.ads = std::move(v3.ads);
    ConvertTo(s.MapGroupsOuter(), m.mapGroupsOuter);
    m.tutorial = std::move(v3.tutorial);
    m.res = std::move(v3.res);
    m.playerUpgrades = std::move(v3.playerUpgrades);
    m.playerEXP = v3.playerEXP;
    m.quests = std::move(v3.quests);
    m.questsEndgame = std::move(v3.questsEndgame);
    m.collections = std::move(v3.collections);
    m.vehicleFuel = std::move(v3.vehicleFuel);
    m.buffAppliers = std::move(v3.buffAppliers);
    m.currentMapGroupID = std::move(v3.currentMapGroupID);
    m.mapGroups.clear();
    m.mapGroups.reserve(v3.mapGroups.size());
    // Walks the tree's groups in step with v3.mapGroups. The version-3 conversion writes one model
    // group per tree group in the same order, so both have equal length and the iterator stays in
    // range. Skipping or sorting groups in that conversion would pair transactors with the wrong
    // group.
    auto group = s.MapGroups().begin();
    for (auto& g : v3.mapGroups) {
        auto& out = m.mapGroups.emplace_back();
        out.id = std::move(g.id);
        out.progress = g.progress;
        out.upgrades = std::move(g.upgrades);
        ConvertTo(group->BuildingTransactors(), out.buildingTransactors);
        out.buildingBuilders = std::move(g.buildingBuilders);
        out.resConverters = std::move(g.resConverters);
        out.resConverterTreasures = std::move(g.resConverterTreasures);
        out.resKeepers = std::move(g.resKeepers);
        out.resDrops = std::move(g.resDrops);
        out.splitObjs = std::move(g.splitObjs);
        out.pollutionAreas = std::move(g.pollutionAreas);
        out.buffDropperParkingLots = std::move(g.buffDropperParkingLots);
        ++group;
    }
}

// Does not look at m.version, so the caller must already have chosen the right model.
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
        // Checked once and then passed as both end and start date, since the model has a single
        // date to offer.
        SaveData::DateTimeRaw end = V3::RequireDate(c.endDate, "shop.shopSaleDatas.endDate");
        sales.emplace_back(c.id, end, end);
    }
    V3::ConvertTo(m.ads, s.Ads());
    // Emptied first, or the groups of an earlier fill would stay beside the loaded ones.
    s.MapGroupsOuter().clear();
    for (const auto& o : m.mapGroupsOuter) {
        auto& outer = s.MapGroupsOuter().emplace_back(o.id);
        int clearCount = o.clearCount;
        // A clear count of 0 leaves the group locked; 3 unlocks it.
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
        // Appends without clearing, which relies on a newly made group having no transactors yet.
        auto& transactors = group.BuildingTransactors();
        transactors.reserve(g.buildingTransactors.size());
        for (const auto& b : g.buildingTransactors) {
            // Tests for entries, not amounts: no entries gives false, one entry of any count gives
            // true.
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

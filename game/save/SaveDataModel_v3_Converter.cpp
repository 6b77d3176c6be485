#include "game/save/SaveDataModel_v3_Converter.h"

#include <fmt/format.h>

#include "game/save/SaveFormatError.h"

namespace game {

using M = SaveDataModel_v3;
using T = SaveData;

namespace {

M::DateTimeRaw ToModel(const T::DateTimeRaw& d) { return {d.year, d.month, d.day, d.hour, d.minute, d.second}; }

}  // namespace

M::DateTimeRaw SaveDataModel_v3_Converter::ConvertFrom(const T::DateTimeRaw& date) { return ToModel(date); }

T::DateTimeRaw SaveDataModel_v3_Converter::ConvertFrom(const M::DateTimeRaw& date) {
    return T::DateTimeRaw(date.y, date.mo, date.d, date.h, date.m, date.s);
}

void SaveDataModel_v3_Converter::ConvertTo(const T::DateTimeRaw& from, M::DateTimeRaw& to) { to = ToModel(from); }

void SaveDataModel_v3_Converter::ConvertTo(const M::DateTimeRaw& from, T::DateTimeRaw& to) { to = ConvertFrom(from); }

T::DateTimeRaw SaveDataModel_v3_Converter::RequireDate(const M::Date& date, const char* where) {
    if (!date) throw SaveFormatError(fmt::format("{}: the date is missing", where));
    T::DateTimeRaw d = ConvertFrom(*date);
    if (!d.IsValid())
        throw SaveFormatError(fmt::format("{}: {:04}-{:02}-{:02} {:02}:{:02}:{:02} is not a date", where, d.year,
                                          d.month, d.day, d.hour, d.minute, d.second));
    return d;
}

// ---- tree to file ----

void SaveDataModel_v3_Converter::ConvertTo(const T& s, M& m) {
    m.version = 3;

    const auto& p = s.Player();
    m.player.id = p.ID();
    m.player.playTime = p.PlayTime();
    m.player.diedCount = p.DiedCount();
    m.player.lastLoginDate = ToModel(p.LastLoginDate());
    m.player.lastLogoutDate = ToModel(p.LastLogoutDate());
    m.player.currentLoginDate = ToModel(p.CurrentLoginDate());
    m.player.currentLogoutDate = ToModel(p.CurrentLogoutDate());
    m.player.loginCount = p.LoginCount();
    m.player.loginCountByDay = p.LoginCountByDay();

    const auto& st = s.Settings();
    m.settings.soundEffectVolume = st.SoundEffectVolume();
    m.settings.bgmVolume = st.BGMVolume();
    m.settings.isVibrationEnabled = st.IsVibrationEnabled();
    m.settings.graphicsQuality = st.GraphicsQuality();

    m.iap.purchasedNonConsumables.clear();
    for (const auto& e : s.IAP().PurchasedNonConsumables())
        m.iap.purchasedNonConsumables.push_back({e.ID(), ToModel(e.PurchasedDate())});
    m.iap.grants.clear();
    for (const auto& g : s.IAP().Grants())
        m.iap.grants.push_back({static_cast<M::IAPGrantID>(static_cast<int>(g.ID())), ToModel(g.FirstGrantedDate()),
                                ToModel(g.LastGrantedDate()), ToModel(g.EndDate())});

    m.shop.shopWatchedCountDatas.clear();
    for (const auto& c : s.Shop().ShopWatchedCountDatas())
        m.shop.shopWatchedCountDatas.push_back({c.ID(), c.WatchedCount(), ToModel(c.LastWatchedDate())});
    m.shop.shopSaleDatas.clear();
    for (const auto& c : s.Shop().ShopSaleDatas())
        m.shop.shopSaleDatas.push_back({c.ID(), ToModel(c.EndDate()), ToModel(c.LastStartedDate())});

    m.ads.isNoAdsForever = s.Ads().IsNoAdsForever();
    m.ads.disableAdsUntil = ToModel(s.Ads().DisableAdsUntil());

    m.mapGroupsOuter.clear();
    for (const auto& o : s.MapGroupsOuter())
        m.mapGroupsOuter.push_back({o.ID().value_or(std::string()), o.IsUnlocked(), o.ClearCount()});

    m.tutorial.oneTimeTutorialFixedIDs.clear();
    m.tutorial.oneTimeTutorialIDs.clear();
    for (auto id : s.Tutorial().OneTimeTutorialFixedIDs())
        m.tutorial.oneTimeTutorialFixedIDs.push_back(static_cast<M::OneTimeTutorialFixedID>(static_cast<int>(id)));
    m.tutorial.oneTimeTutorialIDs.assign(s.Tutorial().OneTimeTutorialIDs().begin(),
                                         s.Tutorial().OneTimeTutorialIDs().end());

    m.res.clear();
    for (const auto& r : s.Res()) m.res.push_back({r.ID(), r.Count()});
    m.playerUpgrades.clear();
    for (const auto& u : s.PlayerUpgrades()) m.playerUpgrades.push_back({u.ID(), u.Level(), u.SubLevel()});
    m.playerEXP.level = s.PlayerEXP().Level();
    m.playerEXP.exp = s.PlayerEXP().EXP();
    m.quests.clear();
    for (const auto& q : s.Quests()) m.quests.push_back({q.ID(), q.CurrentCount(), q.IsRewardApplied()});
    m.questsEndgame.id = s.QuestsEndgame().ID();
    m.questsEndgame.currentCount = s.QuestsEndgame().CurrentCount();
    m.questsEndgame.isRewardApplied = s.QuestsEndgame().IsRewardApplied();
    m.collections.clear();
    for (const auto& c : s.Collections()) m.collections.push_back({c.ID(), c.Level(), c.Count(), c.MetaData()});

    const auto& fuel = s.VehicleFuel();
    m.vehicleFuel.fuelRuntimes.clear();
    m.vehicleFuel.infiniteFuelUntil = ToModel(fuel.InfiniteFuelUntil());
    m.vehicleFuel.isInfiniteFuelForever = fuel.IsInfiniteFuelForever();
    for (const auto& f : fuel.FuelRuntimes())
        m.vehicleFuel.fuelRuntimes.push_back({static_cast<int>(f.VehicleType()), f.CurrentFuel(), f.IsIncreasing()});

    m.buffAppliers.clear();
    for (const auto& a : s.BuffAppliers()) {
        auto& out = m.buffAppliers.emplace_back();
        out.id = a.ID();
        out.buffRuntimes.reserve(a.BuffRuntimes().size());
        for (const auto& b : a.BuffRuntimes()) out.buffRuntimes.push_back({b.CategoryID(), ToModel(b.Until())});
    }

    m.currentMapGroupID = s.CurrentMapGroupID().value_or(std::string());

    auto counts = [](const std::vector<T::ResCountData>& from, std::vector<M::ResCountData>& to) {
        to.reserve(from.size());
        for (const auto& c : from) to.push_back({c.ID(), c.Count()});
    };
    m.mapGroups.clear();
    for (const auto& g : s.MapGroups()) {
        auto& out = m.mapGroups.emplace_back();
        out.id = g.ID().value_or(std::string());
        out.progress.currentProgress = g.Progress().CurrentProgress();
        for (const auto& u : g.Upgrades()) out.upgrades.push_back({u.ID(), u.Level(), u.SubLevel()});
        for (const auto& b : g.BuildingTransactors()) {
            auto& bt = out.buildingTransactors.emplace_back();
            bt.id = b.ID();
            counts(b.PaidPrices(), bt.paidPrices);
            bt.isPaid = b.IsPaid();
        }
        for (const auto& b : g.BuildingBuilders()) out.buildingBuilders.push_back({b.ID(), b.Ratio()});
        for (const auto& c : g.ResConverters()) {
            auto& rc = out.resConverters.emplace_back();
            rc.id = c.ID();
            counts(c.CurrentUnconverted(), rc.currentUnconverted);
            counts(c.CurrentConverted(), rc.currentConverted);
            rc.consumeCooldown = c.ConsumeCooldown();
            rc.produceCooldown = c.ProduceCooldown();
        }
        for (const auto& c : g.ResConverterTreasures())
            out.resConverterTreasures.push_back({c.ID(), c.UnconvertedIDs(), c.Cooldown()});
        for (const auto& k : g.ResKeepers()) {
            auto& rk = out.resKeepers.emplace_back();
            rk.id = k.ID();
            rk.currentItems.reserve(k.CurrentItems().size());
            for (const auto& i : k.CurrentItems()) rk.currentItems.push_back({i.ID(), i.Count(), i.IsLocked()});
        }
        for (const auto& d : g.ResDrops()) out.resDrops.push_back({d.ID(), d.IsCollected()});
        for (const auto& o : g.SplitObjs()) out.splitObjs.push_back({o.ID(), o.IsSplit()});
        for (const auto& a : g.PollutionAreas()) out.pollutionAreas.push_back({a.ID(), a.IsPolluted()});
        for (const auto& l : g.BuffDropperParkingLots())
            out.buffDropperParkingLots.push_back({l.ID(), l.CurrentInitialBuffDropIndex()});
    }
}

// ---- file to tree ----

void SaveDataModel_v3_Converter::ConvertTo(const M::PlayerData& from, T::PlayerData& to) {
    to.set_ID(from.id);
    to.set_PlayTime(from.playTime);
    to.set_DiedCount(from.diedCount);
    to.set_LoginCount(from.loginCount);
    to.set_LoginCountByDay(from.loginCountByDay);
    // A date the file lacks keeps the tree's own.
    if (from.lastLoginDate) to.set_LastLoginDate(RequireDate(from.lastLoginDate, "player.lastLoginDate"));
    if (from.lastLogoutDate) to.set_LastLogoutDate(RequireDate(from.lastLogoutDate, "player.lastLogoutDate"));
    if (from.currentLoginDate) to.set_CurrentLoginDate(RequireDate(from.currentLoginDate, "player.currentLoginDate"));
    if (from.currentLogoutDate)
        to.set_CurrentLogoutDate(RequireDate(from.currentLogoutDate, "player.currentLogoutDate"));
}

void SaveDataModel_v3_Converter::ConvertTo(const M::SettingsData& from, T::SettingsData& to) {
    to.set_SoundEffectVolume(from.soundEffectVolume);
    to.set_BGMVolume(from.bgmVolume);
    to.set_IsVibrationEnabled(from.isVibrationEnabled);
    to.set_GraphicsQuality(from.graphicsQuality);
}

void SaveDataModel_v3_Converter::ConvertTo(const M::IAPData& from, T::IAPData& to) {
    to.ClearPurchasedNonConsumables();
    for (const auto& e : from.purchasedNonConsumables)
        to.AddPurchasedNonConsumable({e.id, RequireDate(e.purchasedDate, "iap.purchasedNonConsumables.purchasedDate")});
    to.ClearGrantData();
    std::vector<T::IAPGrantData> grants;
    grants.reserve(from.grants.size());
    for (const auto& g : from.grants)
        grants.emplace_back(static_cast<T::IAPGrantID>(static_cast<int>(g.id)),
                            RequireDate(g.firstGrantedDate, "iap.grants.firstGrantedDate"),
                            RequireDate(g.lastGrantedDate, "iap.grants.lastGrantedDate"),
                            RequireDate(g.endDate, "iap.grants.endDate"));
    to.SetGrants(grants);
}

void SaveDataModel_v3_Converter::ConvertTo(const std::vector<M::ShopWatchedCountData>& from,
                                           std::vector<T::ShopWatchedCountData>& to) {
    to.clear();
    to.reserve(from.size());
    for (const auto& c : from)
        to.emplace_back(c.id, c.watchedCount,
                        RequireDate(c.lastWatchedDate, "shop.shopWatchedCountDatas.lastWatchedDate"));
}

void SaveDataModel_v3_Converter::ConvertTo(const M::AdsData& from, T::AdsData& to) {
    to.set_IsNoAdsForever(from.isNoAdsForever);
    to.set_DisableAdsUntil(RequireDate(from.disableAdsUntil, "ads.disableAdsUntil"));
}

void SaveDataModel_v3_Converter::ConvertTo(const M::TutorialData& from, T::TutorialData& to) {
    to.ClearTutorials();
    for (auto id : from.oneTimeTutorialFixedIDs)
        to.AddTutorial(static_cast<T::OneTimeTutorialFixedID>(static_cast<int>(id)));
    for (const auto& id : from.oneTimeTutorialIDs) to.AddTutorial(id);
}

void SaveDataModel_v3_Converter::ConvertTo(const std::vector<M::ResData>& from, std::vector<T::ResData>& to) {
    to.clear();
    to.reserve(from.size());
    for (const auto& r : from) to.emplace_back(r.id, r.count);
}

void SaveDataModel_v3_Converter::ConvertTo(const std::vector<M::UpgradeData>& from, std::vector<T::UpgradeData>& to) {
    to.clear();
    to.reserve(from.size());
    for (const auto& u : from) to.emplace_back(u.id, u.level, u.subLevel);
}

void SaveDataModel_v3_Converter::ConvertTo(const M::PlayerEXPData& from, T::PlayerEXPData& to) {
    to.Set(from.level, from.exp);
}

void SaveDataModel_v3_Converter::ConvertTo(const std::vector<M::QuestData>& from, std::vector<T::QuestData>& to) {
    to.clear();
    to.reserve(from.size());
    for (const auto& q : from)
        to.emplace_back(q.id, q.currentCount, q.isRewardApplied);
}

void SaveDataModel_v3_Converter::ConvertTo(const M::QuestData& from, T::QuestData& to) {
    to.Set(from.id, from.currentCount, from.isRewardApplied);
}

void SaveDataModel_v3_Converter::ConvertTo(const std::vector<M::CollectionData>& from,
                                           std::vector<T::CollectionData>& to) {
    to.clear();
    to.reserve(from.size());
    for (const auto& c : from) to.emplace_back(c.id, c.level, c.count, c.metaData);
}

void SaveDataModel_v3_Converter::ConvertTo(const M::VehicleFuelData& from, T::VehicleFuelData& to) {
    auto& runtimes = to.FuelRuntimes();
    runtimes.clear();
    runtimes.reserve(from.fuelRuntimes.size());
    for (const auto& f : from.fuelRuntimes)
        runtimes.emplace_back(static_cast<VehicleType>(f.vehicleType), f.currentFuel, f.isIncreasing);
    to.set_IsInfiniteFuelForever(from.isInfiniteFuelForever);
    to.set_InfiniteFuelUntil(RequireDate(from.infiniteFuelUntil, "vehicleFuel.infiniteFuelUntil"));
}

void SaveDataModel_v3_Converter::ConvertTo(const std::vector<M::BuffApplierData>& from,
                                           std::vector<T::BuffApplierData>& to) {
    to.clear();
    to.reserve(from.size());
    for (const auto& a : from) {
        auto& applier = to.emplace_back(a.id);
        applier.BuffRuntimes().reserve(a.buffRuntimes.size());
        for (const auto& b : a.buffRuntimes)
            applier.BuffRuntimes().emplace_back(b.categoryID, RequireDate(b.until, "buffAppliers.buffRuntimes.until"));
    }
}

std::vector<T::ResCountData> SaveDataModel_v3_Converter::ConvertResCounts(const std::vector<M::ResCountData>& from) {
    std::vector<T::ResCountData> out;
    out.reserve(from.size());
    for (const auto& c : from) out.emplace_back(c.id, c.count);
    return out;
}

void SaveDataModel_v3_Converter::ConvertTo(const std::vector<M::BuildingBuilderData>& from,
                                           std::vector<T::BuildingBuilderData>& to) {
    to.clear();
    to.reserve(from.size());
    for (const auto& b : from) to.emplace_back(b.id, b.ratio);
}

void SaveDataModel_v3_Converter::ConvertTo(const std::vector<M::ResConverterData>& from,
                                           std::vector<T::ResConverterData>& to) {
    to.clear();
    to.reserve(from.size());
    for (const auto& c : from)
        to.emplace_back(c.id, ConvertResCounts(c.currentUnconverted),
                        ConvertResCounts(c.currentConverted),
                        c.consumeCooldown, c.produceCooldown);
}

void SaveDataModel_v3_Converter::ConvertTo(const std::vector<M::ResConverterTreasureData>& from,
                                           std::vector<T::ResConverterTreasureData>& to) {
    to.clear();
    to.reserve(from.size());
    for (const auto& c : from) to.emplace_back(c.id, c.unconvertedIDs, c.cooldown);
}

void SaveDataModel_v3_Converter::ConvertTo(const std::vector<M::ResKeeperData>& from,
                                           std::vector<T::ResKeeperData>& to) {
    to.clear();
    to.reserve(from.size());
    for (const auto& k : from) {
        std::vector<T::ResKeeperItemData> items;
        items.reserve(k.currentItems.size());
        for (const auto& i : k.currentItems)
            items.emplace_back(i.id, i.count, i.isLocked);
        to.emplace_back(k.id, std::move(items));
    }
}

void SaveDataModel_v3_Converter::ConvertTo(const std::vector<M::ResDropData>& from, std::vector<T::ResDropData>& to) {
    to.clear();
    to.reserve(from.size());
    for (const auto& d : from) to.emplace_back(d.i, d.c);
}

void SaveDataModel_v3_Converter::ConvertTo(const std::vector<M::SplitObjData>& from,
                                           std::vector<T::SplitObjData>& to) {
    to.clear();
    to.reserve(from.size());
    for (const auto& o : from) to.emplace_back(o.i, o.s);
}

void SaveDataModel_v3_Converter::ConvertTo(const std::vector<M::PollutionAreaData>& from,
                                           std::vector<T::PollutionAreaData>& to) {
    to.clear();
    to.reserve(from.size());
    for (const auto& a : from) to.emplace_back(a.i, a.p);
}

void SaveDataModel_v3_Converter::ConvertTo(const std::vector<M::BuffDropperParkingLotData>& from,
                                           std::vector<T::BuffDropperParkingLotData>& to) {
    to.clear();
    to.reserve(from.size());
    for (const auto& l : from) to.emplace_back(l.id, l.currentInitialBuffDropIndex);
}

void SaveDataModel_v3_Converter::ConvertTo(const M& m, T& s) {
    ConvertTo(m.player, s.Player());
    ConvertTo(m.settings, s.Settings());
    ConvertTo(m.iap, s.IAP());
    ConvertTo(m.shop.shopWatchedCountDatas, s.Shop().ShopWatchedCountDatas());
    auto& sales = s.Shop().ShopSaleDatas();
    sales.clear();
    sales.reserve(m.shop.shopSaleDatas.size());
    for (const auto& c : m.shop.shopSaleDatas)
        sales.emplace_back(c.id, RequireDate(c.endDate, "shop.shopSaleDatas.endDate"),
                           RequireDate(c.lastStartedDate, "shop.shopSaleDatas.lastStartedDate"));
    ConvertTo(m.ads, s.Ads());
    s.MapGroupsOuter().clear();
    for (const auto& o : m.mapGroupsOuter) {
        auto& outer = s.MapGroupsOuter().emplace_back(o.id);
        outer.set_IsUnlocked(o.isUnlocked);
        outer.set_ClearCount(o.clearCount);
    }
    ConvertTo(m.tutorial, s.Tutorial());
    ConvertTo(m.res, s.Res());
    ConvertTo(m.playerUpgrades, s.PlayerUpgrades());
    ConvertTo(m.playerEXP, s.PlayerEXP());
    ConvertTo(m.quests, s.Quests());
    ConvertTo(m.questsEndgame, s.QuestsEndgame());
    ConvertTo(m.collections, s.Collections());
    ConvertTo(m.vehicleFuel, s.VehicleFuel());
    ConvertTo(m.buffAppliers, s.BuffAppliers());
    s.SetCurrentMapGroupID(m.currentMapGroupID);
    s.MapGroups().clear();
    for (const auto& g : m.mapGroups) {
        auto& group = s.MapGroups().emplace_back(g.id);
        group.Progress().Set(g.progress.currentProgress);
        ConvertTo(g.upgrades, group.Upgrades());
        auto& transactors = group.BuildingTransactors();
        transactors.reserve(g.buildingTransactors.size());
        for (const auto& b : g.buildingTransactors)
            transactors.emplace_back(b.id, ConvertResCounts(b.paidPrices),
                                     b.isPaid);
        ConvertTo(g.buildingBuilders, group.BuildingBuilders());
        ConvertTo(g.resConverters, group.ResConverters());
        ConvertTo(g.resConverterTreasures, group.ResConverterTreasures());
        ConvertTo(g.resKeepers, group.ResKeepers());
        ConvertTo(g.resDrops, group.ResDrops());
        ConvertTo(g.splitObjs, group.SplitObjs());
        ConvertTo(g.pollutionAreas, group.PollutionAreas());
        ConvertTo(g.buffDropperParkingLots, group.BuffDropperParkingLots());
    }
}

}  // namespace game

/*
 * Copies a whole save between the SaveData tree and the version-3 model. Tree to file is one
 * function that overwrites a possibly reused model, mostly through Fill. File to tree is split
 * into one overload per record or list, so that the version-1 converter can call those it shares.
 * Dates are written unchecked and pass through RequireDate on reading, which throws
 * SaveFormatError naming the key. Sections are replaced one after another, so a throw leaves the
 * earlier ones already changed.
 */
#include "game/save/SaveDataModel_v3_Converter.h"

#include <fmt/format.h>

#include "game/save/SaveFormatError.h"

namespace game {

using M = SaveDataModel_v3;
using T = SaveData;

namespace {

// Matches fields by position, from year down to second, and checks nothing. Assigning the result
// to an optional date makes that date present, whatever its numbers are.
M::DateTimeRaw ToModel(const T::DateTimeRaw& d) { return {d.year, d.month, d.day, d.hour, d.minute, d.second}; }

// Writes `from` into the list `to` element by element. The model is kept from save to save, so
// its elements (and the strings and lists inside them) keep their buffers and a save of an
// unchanged tree allocates nothing.
template <class From, class To, class Set>
void Fill(const From& from, std::vector<To>& to, Set&& set) {
    // Elements that survive the resize still hold the previous save's values, so `set` must assign
    // every field; one left out would keep stale data. With 5 old elements and 3 new ones, the
    // last 2 are destroyed and the first 3 overwritten.
    to.resize(from.size());
    std::size_t i = 0;
    // The source is only iterated, never indexed, so it may be a std::list. The index stays in
    // range because of the resize above.
    for (const auto& e : from) set(e, to[i++]);
}

// Absent and empty both end as an empty string, so the file cannot tell them apart. The clear
// matters because `to` may still hold the text of an earlier save.
void Assign(std::string& to, const std::optional<std::string>& from) {
    if (from)
        to = *from;
    else
        to.clear();
}

}  // namespace

M::DateTimeRaw SaveDataModel_v3_Converter::ConvertFrom(const T::DateTimeRaw& date) { return ToModel(date); }

// Makes no validity check; code that reads a document goes through RequireDate instead.
T::DateTimeRaw SaveDataModel_v3_Converter::ConvertFrom(const M::DateTimeRaw& date) {
    return T::DateTimeRaw(date.y, date.mo, date.d, date.h, date.m, date.s);
}

void SaveDataModel_v3_Converter::ConvertTo(const T::DateTimeRaw& from, M::DateTimeRaw& to) { to = ToModel(from); }

void SaveDataModel_v3_Converter::ConvertTo(const M::DateTimeRaw& from, T::DateTimeRaw& to) { to = ConvertFrom(from); }

// The gate for dates read from a document. `where` is the key path put at the front of the
// message, and it names the list but not the element. Numbers are zero-padded, so a rejected year
// 5, month 3, day 0 is printed as 0005-03-00.
T::DateTimeRaw SaveDataModel_v3_Converter::RequireDate(const M::Date& date, const char* where) {
    // Has to precede the dereference below, which is undefined for an empty optional.
    if (!date) throw SaveFormatError(fmt::format("{}: the date is missing", where));
    T::DateTimeRaw d = ConvertFrom(*date);
    // Validity is a method of the tree's date type, hence the conversion before the test.
    if (!d.IsValid())
        throw SaveFormatError(fmt::format("{}: {:04}-{:02}-{:02} {:02}:{:02}:{:02} is not a date", where, d.year,
                                          d.month, d.day, d.hour, d.minute, d.second));
    return d;
}

// ---- tree to file ----

void SaveDataModel_v3_Converter::ConvertTo(const T& s, M& m) {
    // Set on each write, since the model may have been passed as the base of a version-2 one,
    // whose converter then puts its own number back.
    m.version = 3;

    const auto& p = s.Player();
    m.player.id = p.ID();
    m.player.playTime = p.PlayTime();
    m.player.diedCount = p.DiedCount();
    // The four dates are present after any write, even if the model started without them.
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

    // In these setters the first parameter is the tree's element and the second the model's slot
    // at the same position.
    Fill(s.IAP().PurchasedNonConsumables(), m.iap.purchasedNonConsumables, [](const auto& e, auto& o) {
        o.id = e.ID();
        o.purchasedDate = ToModel(e.PurchasedDate());
    });
    Fill(s.IAP().Grants(), m.iap.grants, [](const auto& g, auto& o) {
        // The two enums are unrelated types, so the value goes through int, which also carries
        // numbers that have no name.
        o.id = static_cast<M::IAPGrantID>(static_cast<int>(g.ID()));
        o.firstGrantedDate = ToModel(g.FirstGrantedDate());
        o.lastGrantedDate = ToModel(g.LastGrantedDate());
        o.endDate = ToModel(g.EndDate());
    });
    // The ids need no field mapping, so a range copy does. It replaces the previous contents, and
    // an empty source leaves an empty list.
    m.iap.grantedTransactions.assign(s.IAP().GrantedTransactions().begin(), s.IAP().GrantedTransactions().end());

    Fill(s.Shop().ShopWatchedCountDatas(), m.shop.shopWatchedCountDatas, [](const auto& c, auto& o) {
        o.id = c.ID();
        o.watchedCount = c.WatchedCount();
        o.lastWatchedDate = ToModel(c.LastWatchedDate());
    });
    Fill(s.Shop().ShopSaleDatas(), m.shop.shopSaleDatas, [](const auto& c, auto& o) {
        o.id = c.ID();
        o.endDate = ToModel(c.EndDate());
        o.lastStartedDate = ToModel(c.LastStartedDate());
    });

    m.ads.isNoAdsForever = s.Ads().IsNoAdsForever();
    m.ads.disableAdsUntil = ToModel(s.Ads().DisableAdsUntil());

    Fill(s.MapGroupsOuter(), m.mapGroupsOuter, [](const auto& g, auto& o) {
        // The tree's id is optional, hence Assign in place of a plain assignment.
        Assign(o.id, g.ID());
        o.isUnlocked = g.IsUnlocked();
        o.clearCount = g.ClearCount();
    });

    // Stored as bare numbers, in the tree's order.
    Fill(s.Tutorial().OneTimeTutorialFixedIDs(), m.tutorial.oneTimeTutorialFixedIDs,
         [](auto id, auto& o) { o = static_cast<M::OneTimeTutorialFixedID>(static_cast<int>(id)); });
    Fill(s.Tutorial().OneTimeTutorialIDs(), m.tutorial.oneTimeTutorialIDs, [](const auto& id, auto& o) { o = id; });

    Fill(s.Res(), m.res, [](const auto& r, auto& o) {
        o.id = r.ID();
        o.count = r.Count();
    });
    Fill(s.PlayerUpgrades(), m.playerUpgrades, [](const auto& u, auto& o) {
        o.id = u.ID();
        o.level = u.Level();
        o.subLevel = u.SubLevel();
    });
    m.playerEXP.level = s.PlayerEXP().Level();
    m.playerEXP.exp = s.PlayerEXP().EXP();
    Fill(s.Quests(), m.quests, [](const auto& q, auto& o) {
        o.id = q.ID();
        o.currentCount = q.CurrentCount();
        o.isRewardApplied = q.IsRewardApplied();
    });
    // A single record and not a list, so it is assigned directly.
    m.questsEndgame.id = s.QuestsEndgame().ID();
    m.questsEndgame.currentCount = s.QuestsEndgame().CurrentCount();
    m.questsEndgame.isRewardApplied = s.QuestsEndgame().IsRewardApplied();
    Fill(s.Collections(), m.collections, [](const auto& c, auto& o) {
        o.id = c.ID();
        o.level = c.Level();
        o.count = c.Count();
        o.metaData = c.MetaData();
    });

    const auto& fuel = s.VehicleFuel();
    m.vehicleFuel.infiniteFuelUntil = ToModel(fuel.InfiniteFuelUntil());
    m.vehicleFuel.isInfiniteFuelForever = fuel.IsInfiniteFuelForever();
    Fill(fuel.FuelRuntimes(), m.vehicleFuel.fuelRuntimes, [](const auto& f, auto& o) {
        // Stored as a number and cast back on reading, so the enum's values are part of the file
        // format.
        o.vehicleType = static_cast<int>(f.VehicleType());
        o.currentFuel = f.CurrentFuel();
        o.isIncreasing = f.IsIncreasing();
    });

    Fill(s.BuffAppliers(), m.buffAppliers, [](const auto& a, auto& o) {
        o.id = a.ID();
        // The slot's inner list may come from another applier of an earlier save. Fill resizes and
        // overwrites it, so nothing of that applier remains.
        Fill(a.BuffRuntimes(), o.buffRuntimes, [](const auto& b, auto& r) {
            r.categoryID = b.CategoryID();
            r.until = ToModel(b.Until());
        });
    });

    Assign(m.currentMapGroupID, s.CurrentMapGroupID());

    // Shared by a transactor's paid prices and both lists of a converter. The group setter and the
    // nested ones that use it capture by reference to reach it.
    auto counts = [](const std::vector<T::ResCountData>& from, std::vector<M::ResCountData>& to) {
        Fill(from, to, [](const auto& c, auto& o) {
            o.id = c.ID();
            o.count = c.Count();
        });
    };
    // Groups are matched to slots by position, not by id. If the first of three groups goes away,
    // slot 0 is rewritten with what was in slot 1, so each list and number of a group has to be
    // assigned below.
    Fill(s.MapGroups(), m.mapGroups, [&](const auto& g, auto& out) {
        Assign(out.id, g.ID());
        out.progress.currentProgress = g.Progress().CurrentProgress();
        Fill(g.Upgrades(), out.upgrades, [](const auto& u, auto& o) {
            o.id = u.ID();
            o.level = u.Level();
            o.subLevel = u.SubLevel();
        });
        Fill(g.BuildingTransactors(), out.buildingTransactors, [&](const auto& b, auto& o) {
            o.id = b.ID();
            counts(b.PaidPrices(), o.paidPrices);
            // Copied from the tree, not worked out from the price entries.
            o.isPaid = b.IsPaid();
        });
        Fill(g.BuildingBuilders(), out.buildingBuilders, [](const auto& b, auto& o) {
            o.id = b.ID();
            o.ratio = b.Ratio();
        });
        Fill(g.ResConverters(), out.resConverters, [&](const auto& c, auto& o) {
            o.id = c.ID();
            counts(c.CurrentUnconverted(), o.currentUnconverted);
            counts(c.CurrentConverted(), o.currentConverted);
            o.consumeCooldown = c.ConsumeCooldown();
            o.produceCooldown = c.ProduceCooldown();
        });
        Fill(g.ResConverterTreasures(), out.resConverterTreasures, [](const auto& c, auto& o) {
            o.id = c.ID();
            Fill(c.UnconvertedIDs(), o.unconvertedIDs, [](const auto& id, auto& x) { x = id; });
            o.cooldown = c.Cooldown();
        });
        Fill(g.ResKeepers(), out.resKeepers, [](const auto& k, auto& o) {
            o.id = k.ID();
            // A second level of reuse: both the keeper's list and the strings in its items are
            // overwritten in place. The items' order is kept.
            Fill(k.CurrentItems(), o.currentItems, [](const auto& i, auto& x) {
                x.id = i.ID();
                x.count = i.Count();
                x.isLocked = i.IsLocked();
            });
        });
        Fill(g.ResDrops(), out.resDrops, [](const auto& d, auto& o) {
            o.i = d.ID();
            o.c = d.IsCollected();
        });
        Fill(g.SplitObjs(), out.splitObjs, [](const auto& x, auto& o) {
            o.i = x.ID();
            o.s = x.IsSplit();
        });
        Fill(g.PollutionAreas(), out.pollutionAreas, [](const auto& a, auto& o) {
            o.i = a.ID();
            o.p = a.IsPolluted();
        });
        Fill(g.BuffDropperParkingLots(), out.buffDropperParkingLots, [](const auto& l, auto& o) {
            o.id = l.ID();
            o.currentInitialBuffDropIndex = l.CurrentInitialBuffDropIndex();
        });
    });
}

// ---- file to tree ----

void SaveDataModel_v3_Converter::ConvertTo(const M::PlayerData& from, T::PlayerData& to) {
    // Works on the existing record through setters, without rebuilding it, so a date that is not
    // set below stays as it was. The counts are set first and are already changed if a date then
    // throws.
    to.set_ID(from.id);
    to.set_PlayTime(from.playTime);
    to.set_DiedCount(from.diedCount);
    to.set_LoginCount(from.loginCount);
    to.set_LoginCountByDay(from.loginCountByDay);
    // A date the file lacks keeps the tree's own.
    if (from.lastLoginDate) to.set_LastLoginDate(RequireDate(from.lastLoginDate, "player.lastLoginDate"));
    // Only absence is tolerated: a date that is present but invalid still throws.
    if (from.lastLogoutDate) to.set_LastLogoutDate(RequireDate(from.lastLogoutDate, "player.lastLogoutDate"));
    if (from.currentLoginDate) to.set_CurrentLoginDate(RequireDate(from.currentLoginDate, "player.currentLoginDate"));
    if (from.currentLogoutDate)
        to.set_CurrentLogoutDate(RequireDate(from.currentLogoutDate, "player.currentLogoutDate"));
}

// Values are passed on as read; no range is applied here.
void SaveDataModel_v3_Converter::ConvertTo(const M::SettingsData& from, T::SettingsData& to) {
    to.set_SoundEffectVolume(from.soundEffectVolume);
    to.set_BGMVolume(from.bgmVolume);
    to.set_IsVibrationEnabled(from.isVibrationEnabled);
    to.set_GraphicsQuality(from.graphicsQuality);
}

void SaveDataModel_v3_Converter::ConvertTo(const M::IAPData& from, T::IAPData& to) {
    // The entries below are added one at a time, so the old ones have to go first.
    to.ClearPurchasedNonConsumables();
    for (const auto& e : from.purchasedNonConsumables)
        to.AddPurchasedNonConsumable({e.id, RequireDate(e.purchasedDate, "iap.purchasedNonConsumables.purchasedDate")});
    to.ClearGrantData();
    // Collected in a local list so that all dates are checked before SetGrants is called once with
    // the complete set.
    std::vector<T::IAPGrantData> grants;
    grants.reserve(from.grants.size());
    for (const auto& g : from.grants)
        grants.emplace_back(static_cast<T::IAPGrantID>(static_cast<int>(g.id)),
                            RequireDate(g.firstGrantedDate, "iap.grants.firstGrantedDate"),
                            RequireDate(g.lastGrantedDate, "iap.grants.lastGrantedDate"),
                            RequireDate(g.endDate, "iap.grants.endDate"));
    to.SetGrants(grants);
    // Called for an empty list too, which is what a save without purchases has.
    to.SetGrantedTransactions(from.grantedTransactions);
}

// The pattern of the list overloads here: empty the tree's list, reserve, then append in file
// order. Ids are not compared, so duplicates stay separate entries.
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
    // Needed even when ads are off forever; the flag does not excuse a missing date.
    to.set_DisableAdsUntil(RequireDate(from.disableAdsUntil, "ads.disableAdsUntil"));
}

// Both kinds of id go into the one record, the overload of AddTutorial being chosen by the
// argument's type.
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

// Serves the player's upgrades and those of each map group.
void SaveDataModel_v3_Converter::ConvertTo(const std::vector<M::UpgradeData>& from, std::vector<T::UpgradeData>& to) {
    to.clear();
    to.reserve(from.size());
    for (const auto& u : from) to.emplace_back(u.id, u.level, u.subLevel);
}

void SaveDataModel_v3_Converter::ConvertTo(const M::PlayerEXPData& from, T::PlayerEXPData& to) {
    // Both arguments are numbers, so swapping level and exp would go unnoticed by the compiler.
    to.Set(from.level, from.exp);
}

void SaveDataModel_v3_Converter::ConvertTo(const std::vector<M::QuestData>& from, std::vector<T::QuestData>& to) {
    to.clear();
    to.reserve(from.size());
    for (const auto& q : from)
        to.emplace_back(q.id, q.currentCount, q.isRewardApplied);
}

// The single-record form, used for the endgame quest; the list form above is chosen when a vector
// is passed.
void SaveDataModel_v3_Converter::ConvertTo(const M::QuestData& from, T::QuestData& to) {
    to.Set(from.id, from.currentCount, from.isRewardApplied);
}

void SaveDataModel_v3_Converter::ConvertTo(const std::vector<M::CollectionData>& from,
                                           std::vector<T::CollectionData>& to) {
    to.clear();
    to.reserve(from.size());
    // Id, level and count are all ints matched by position, so their order must follow the
    // constructor's.
    for (const auto& c : from) to.emplace_back(c.id, c.level, c.count, c.metaData);
}

void SaveDataModel_v3_Converter::ConvertTo(const M::VehicleFuelData& from, T::VehicleFuelData& to) {
    auto& runtimes = to.FuelRuntimes();
    runtimes.clear();
    runtimes.reserve(from.fuelRuntimes.size());
    // The vehicle number is cast without a check, so one that the enum does not name reaches the
    // tree unchanged.
    for (const auto& f : from.fuelRuntimes)
        runtimes.emplace_back(static_cast<VehicleType>(f.vehicleType), f.currentFuel, f.isIncreasing);
    to.set_IsInfiniteFuelForever(from.isInfiniteFuelForever);
    // Comes after the runtimes and the flag are set, and is required even when that flag is true.
    to.set_InfiniteFuelUntil(RequireDate(from.infiniteFuelUntil, "vehicleFuel.infiniteFuelUntil"));
}

void SaveDataModel_v3_Converter::ConvertTo(const std::vector<M::BuffApplierData>& from,
                                           std::vector<T::BuffApplierData>& to) {
    to.clear();
    to.reserve(from.size());
    for (const auto& a : from) {
        // The reference is used within this pass alone, because a later append to a vector may
        // move its elements. The new applier's buffs are appended without a clear.
        auto& applier = to.emplace_back(a.id);
        applier.BuffRuntimes().reserve(a.buffRuntimes.size());
        for (const auto& b : a.buffRuntimes)
            applier.BuffRuntimes().emplace_back(b.categoryID, RequireDate(b.until, "buffAppliers.buffRuntimes.until"));
    }
}

// Returns a new list by value, because the tree's records take theirs as a constructor argument.
// The version-1 converter calls it too, its price entries being the same type. An empty list gives
// an empty list.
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
    // The two lists have the same type, as do the two cooldowns, so the order (unconverted before
    // converted, consume before produce) is not guarded by the compiler.
    for (const auto& c : from)
        to.emplace_back(c.id, ConvertResCounts(c.currentUnconverted),
                        ConvertResCounts(c.currentConverted),
                        c.consumeCooldown, c.produceCooldown);
}

void SaveDataModel_v3_Converter::ConvertTo(const std::vector<M::ResConverterTreasureData>& from,
                                           std::vector<T::ResConverterTreasureData>& to) {
    to.clear();
    to.reserve(from.size());
    // The ids are plain strings on both sides and need no conversion.
    for (const auto& c : from) to.emplace_back(c.id, c.unconvertedIDs, c.cooldown);
}

void SaveDataModel_v3_Converter::ConvertTo(const std::vector<M::ResKeeperData>& from,
                                           std::vector<T::ResKeeperData>& to) {
    to.clear();
    to.reserve(from.size());
    for (const auto& k : from) {
        // Made anew for each keeper and then moved into its constructor, so the items are not
        // copied a second time and nothing carries over to the next keeper.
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

// Does not read m.version; the version-1 and version-2 converters have entry points of their own.
// Each call below picks its overload from the argument types, so a new record type needs a
// matching overload.
void SaveDataModel_v3_Converter::ConvertTo(const M& m, T& s) {
    ConvertTo(m.player, s.Player());
    ConvertTo(m.settings, s.Settings());
    ConvertTo(m.iap, s.IAP());
    ConvertTo(m.shop.shopWatchedCountDatas, s.Shop().ShopWatchedCountDatas());
    // Handled here and not in a shared overload, because version 1 has a different sale record and
    // fills this list itself.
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
        // Taken from the file as it stands, where version 1 has to derive it from the clear count.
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
    // Receives an empty string when the tree that was saved had no current group.
    s.SetCurrentMapGroupID(m.currentMapGroupID);
    // The old groups are dropped whole, and with them whatever they held that the model has no
    // place for.
    s.MapGroups().clear();
    for (const auto& g : m.mapGroups) {
        auto& group = s.MapGroups().emplace_back(g.id);
        group.Progress().Set(g.progress.currentProgress);
        ConvertTo(g.upgrades, group.Upgrades());
        // No clear is needed as long as a newly made group starts without transactors.
        auto& transactors = group.BuildingTransactors();
        transactors.reserve(g.buildingTransactors.size());
        // The paid flag comes from the file, so price entries with a false flag stay unpaid here,
        // whereas version 1 would read them as paid.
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

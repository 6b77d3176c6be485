/*
 * Carries out the edits and lookups of the save tree: calendar arithmetic, purchases and timed
 * grants, shop watch counts, tutorials and map groups. Operations that need the present take it
 * from SaveClock, and records store it as a DateTimeRaw of whole seconds. Some lookups create the
 * missing record, so reading can change the tree. Map group records taken out of use move to a
 * retired list instead of being destroyed, which keeps references held by callers usable.
 */
#include "game/save/SaveData.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "game/save/SaveClock.h"

namespace game {

namespace {

using DateTime = engine::DateTime;

// 9999-12-31 23:59:59.9999999.
DateTime MaxDateTime() {
    return DateTime(DateTime(9999, 12, 31, 23, 59, 59).ticks() + DateTime::TicksPerSecond - 1);
}

// Calendar months: the day of the month is kept, or cut to the last day of a shorter month.
DateTime AddMonths(const DateTime& from, std::int64_t months) {
    // Counts months from year 0 so that year and month fall out of one division. 2023-01-31 plus 1
    // month gives 24277, which is year 2023 and month 2, and the day is cut to 28.
    std::int64_t index = static_cast<std::int64_t>(from.year()) * 12 + (from.month() - 1) + months;
    // 12 is January of year 1 and 120000 would be January of year 10000. Checking first also keeps
    // negative values out of the division and remainder below.
    if (index < 12 || index >= 10000 * 12) throw std::out_of_range("DateTime: the date or time does not exist");
    int year = static_cast<int>(index / 12);
    int month = static_cast<int>(index % 12) + 1;
    int day = std::min(from.day(), DateTime::DaysInMonth(year, month));
    std::int64_t timeOfDay = from.ticks() % DateTime::TicksPerDay;
    return DateTime(DateTime(year, month, day).ticks() + timeOfDay, from.kind());
}

DateTime CheckedAdd(const DateTime& from, std::int64_t ticks) {
    std::int64_t result = from.ticks() + ticks;
    if (result < 0 || result > MaxDateTime().ticks())
        throw std::out_of_range("DateTime: the date or time does not exist");
    return DateTime(result, from.kind());
}

}  // namespace

// Drops the fraction of a second, so a stored date can lie just under one second before its
// source.
SaveData::DateTimeRaw::DateTimeRaw(const engine::DateTime& dateTime)
    : year(dateTime.year()),
      month(dateTime.month()),
      day(dateTime.day()),
      hour(dateTime.hour()),
      minute(dateTime.minute()),
      second(dateTime.second()) {}

engine::DateTime SaveData::DateTimeRaw::ToDateTime() const {
    if (year == 0) return SaveClock::Now();
    return DateTime(year, month, day, hour, minute, second);
}

TimeSpan SaveData::DateTimeRaw::ToTimeSpan() const {
    // Year 0 counts as zero years here, not as now: month 1 and day 2 alone give 32 days.
    std::int64_t days = static_cast<std::int64_t>(year) * 365 + static_cast<std::int64_t>(month) * 30 + day;
    return TimeSpan::FromDays(days) + TimeSpan::FromHours(hour) + TimeSpan::FromMinutes(minute) +
           TimeSpan::FromSeconds(second);
}

// The order changes results because months cut the day. 2023-01-30 plus 1 month and 1 day goes to
// January 31 and then February 28; months first would end on March 1. Each step must stay within
// the calendar, or it throws even if a later one would lead back.
SaveData::DateTimeRaw SaveData::DateTimeRaw::Add(const DateTimeRaw& other) const {
    DateTime t = ToDateTime();
    t = CheckedAdd(t, static_cast<std::int64_t>(other.second) * DateTime::TicksPerSecond);
    t = CheckedAdd(t, static_cast<std::int64_t>(other.minute) * DateTime::TicksPerMinute);
    t = CheckedAdd(t, static_cast<std::int64_t>(other.hour) * DateTime::TicksPerHour);
    t = CheckedAdd(t, static_cast<std::int64_t>(other.day) * DateTime::TicksPerDay);
    t = AddMonths(t, other.month);
    t = AddMonths(t, static_cast<std::int64_t>(other.year) * 12);
    return DateTimeRaw(t);
}

bool SaveData::DateTimeRaw::IsValid() const {
    return year == 0 || DateTime::IsValid(year, month, day, hour, minute, second);
}

std::size_t SaveData::DateTimeRaw::GetHashCode() const {
    std::size_t h = 17;
    for (int v : {year, month, day, hour, minute, second}) h = h * 31 + std::hash<int>{}(v);
    return h;
}

std::string SaveData::DateTimeRaw::ToString() const {
    return fmt::format("year: {}\nmonth: {}\nday: {}\nhour: {}\nminute: {}\nsecond: {}\n", year, month, day, hour,
                       minute, second);
}

void SaveData::IAPData::AddPurchasedNonConsumable(const IAPPurchasedNonConsumableData& record) {
    // Compares addresses, not IDs: only a record that already lives in this list is turned away.
    for (const auto& entry : purchasedNonConsumables)
        if (&entry == &record) return;
    purchasedNonConsumables.push_back(record);
}

bool SaveData::IAPData::HasPurchasedNonConsumable(const std::string& id) const {
    return std::any_of(purchasedNonConsumables.begin(), purchasedNonConsumables.end(),
                       [&](const auto& e) { return e.ID() == id; });
}

bool SaveData::IAPData::HasGrantedTransaction(std::string_view transactionId) const {
    return std::find(grantedTransactions.begin(), grantedTransactions.end(), transactionId) != grantedTransactions.end();
}

void SaveData::IAPData::AddGrantedTransaction(std::string transactionId) {
    if (HasGrantedTransaction(transactionId)) return;
    // The oldest entries sit at the front. Enough of them go to leave room for one more: a list
    // exactly at the limit loses 1, a list 2 above it loses 3.
    if (grantedTransactions.size() >= kMaxGrantedTransactions)
        grantedTransactions.erase(grantedTransactions.begin(),
                                  grantedTransactions.begin() +
                                      static_cast<std::ptrdiff_t>(grantedTransactions.size() - kMaxGrantedTransactions + 1));
    grantedTransactions.push_back(std::move(transactionId));
}

void SaveData::IAPData::SetGrantedTransactions(std::vector<std::string> ids) {
    grantedTransactions.clear();
    // Going through AddGrantedTransaction skips repeated ids and, past the limit, keeps the latest
    // ones.
    for (auto& id : ids) AddGrantedTransaction(std::move(id));
}

SaveData::IAPGrantData* SaveData::IAPData::FindGrant(IAPGrantID id) {
    for (auto& g : grants)
        if (g.ID() == id) return &g;
    return nullptr;
}

bool SaveData::IAPData::HasGrantData(IAPGrantID id) const {
    return std::any_of(grants.begin(), grants.end(), [&](const auto& g) { return g.ID() == id; });
}

// A missing grant is created and an expired one takes the new end date. A running grant is
// extended by the time from now to the new date: on January 10, with an old end of January 15 and
// a new one of January 17, 7 days are added and it ends on January 22.
void SaveData::IAPData::AddOrUpdateGrantData(IAPGrantID id, const DateTimeRaw& newEndDate) {
    IAPGrantData* grant = FindGrant(id);
    if (grant == nullptr) {
        AddGrantData(id, newEndDate);
        return;
    }
    const DateTime now = SaveClock::Now();
    const DateTime end = grant->EndDate().ToDateTime();
    if (end < now) {
        grant->set_EndDate(newEndDate);
        return;
    }
    TimeSpan added = TimeSpan::Between(now, newEndDate.ToDateTime());
    grant->set_EndDate(DateTimeRaw(AddAndClampDateTime(end, added)));
}

void SaveData::IAPData::AddGrantData(IAPGrantID id, const DateTimeRaw& endDate) {
    if (HasGrantData(id)) return;
    DateTimeRaw now(SaveClock::Now());
    grants.emplace_back(id, now, now, endDate);
}

void SaveData::IAPData::SetGrants(const std::vector<IAPGrantData>& newGrants) {
    // A copy first: the argument may be this very list.
    std::vector<IAPGrantData> copy(newGrants);
    grants = std::move(copy);
}

bool SaveData::IAPData::TryGetGrantEndDate(IAPGrantID id, engine::DateTime& endDate) const {
    for (const auto& g : grants)
        if (g.ID() == id) {
            endDate = g.EndDate().ToDateTime();
            return true;
        }
    // The output is written on failure too, so a caller never keeps a stale date.
    endDate = DateTime::MinValue();
    return false;
}

engine::DateTime SaveData::IAPData::AddAndClampDateTime(const engine::DateTime& dateTime, TimeSpan span) {
    const std::int64_t max = MaxDateTime().ticks();
    const std::int64_t t = dateTime.ticks();
    // Compares the span with the room left before adding, so the sum cannot overflow. With 5 ticks
    // left, a span of 10 gives the maximum; from tick 3, a span of -5 gives 0.
    if (span.ticks > 0 && span.ticks > max - t) return DateTime(max, dateTime.kind());
    if (span.ticks < 0 && span.ticks < -t) return DateTime(0, dateTime.kind());
    return DateTime(t + span.ticks, dateTime.kind());
}

void SaveData::ShopData::UpdateShopWatchedCount(const std::string& id) {
    DateTimeRaw now(SaveClock::Now());
    for (auto& c : shopWatchedCountDatas)
        if (c.ID() == id) {
            c.set_WatchedCount(c.WatchedCount() + 1);
            c.set_LastWatchedDate(now);
            return;
        }
    shopWatchedCountDatas.emplace_back(id, 1, now);
}

SaveData::ShopWatchedCountData& SaveData::ShopData::GetShopWatchedCountData(const std::string& id) {
    for (auto& c : shopWatchedCountDatas)
        if (c.ID() == id) return c;
    // The lookup adds a record for an unknown id. Its count of 0 and a date one day back keep it
    // from looking like a view made just now.
    return shopWatchedCountDatas.emplace_back(id, 0, DateTimeRaw(SaveClock::Now().AddDays(-1)));
}

bool SaveData::TutorialData::HasTutorial(OneTimeTutorialFixedID id) const {
    return std::find(oneTimeTutorialFixedIDs.begin(), oneTimeTutorialFixedIDs.end(), id) !=
           oneTimeTutorialFixedIDs.end();
}

bool SaveData::TutorialData::HasTutorial(const std::string& id) const {
    return std::find(oneTimeTutorialIDs.begin(), oneTimeTutorialIDs.end(), id) != oneTimeTutorialIDs.end();
}

// The check keeps each id in the list once, however often a tutorial is reported.
void SaveData::TutorialData::AddTutorial(OneTimeTutorialFixedID id) {
    if (!HasTutorial(id)) oneTimeTutorialFixedIDs.push_back(id);
}

void SaveData::TutorialData::AddTutorial(const std::string& id) {
    if (!HasTutorial(id)) oneTimeTutorialIDs.push_back(id);
}

// Finds or creates, so the caller always gets a record; a missing ID is compared like any other
// key.
SaveData::MapGroupData& SaveData::GetMapGroupData(const std::optional<std::string>& mapGroupID) {
    for (auto& g : mapGroups)
        if (g.ID() == mapGroupID) return g;
    return mapGroups.emplace_back(mapGroupID);
}

void SaveData::DeleteMapGroup(const std::optional<std::string>& mapGroupID) {
    auto it = std::find_if(mapGroups.begin(), mapGroups.end(), [&](const auto& g) { return g.ID() == mapGroupID; });
    // Splicing moves the list node itself, so references to the record stay valid. GetMapGroupData
    // no longer finds it there and builds a fresh record for the same ID.
    if (it != mapGroups.end()) retiredMapGroups.splice(retiredMapGroups.end(), mapGroups, it);
}

void SaveData::TakeContentOf(SaveData& other) {
    player = std::move(other.player);
    settings = std::move(other.settings);
    iap = std::move(other.iap);
    shop = std::move(other.shop);
    ads = std::move(other.ads);
    mapGroupsOuter = std::move(other.mapGroupsOuter);
    tutorial = std::move(other.tutorial);
    res = std::move(other.res);
    playerUpgrades = std::move(other.playerUpgrades);
    playerEXP = std::move(other.playerEXP);
    quests = std::move(other.quests);
    questsEndgame = std::move(other.questsEndgame);
    collections = std::move(other.collections);
    vehicleFuel = std::move(other.vehicleFuel);
    buffAppliers = std::move(other.buffAppliers);
    currentMapGroupID = std::move(other.currentMapGroupID);
    // Records this tree handed out before stay valid: set aside rather than freed.
    retiredMapGroups.splice(retiredMapGroups.end(), mapGroups);
    // Must follow the splice, which has emptied this list; otherwise the assignment would destroy
    // the old records.
    mapGroups = std::move(other.mapGroups);
}

SaveData::MapGroupOuterData& SaveData::GetMapGroupOuterData(const std::optional<std::string>& mapGroupID) {
    for (auto& g : mapGroupsOuter)
        if (g.ID() == mapGroupID) return g;
    return mapGroupsOuter.emplace_back(mapGroupID);
}

// Sums the outer records, which DeleteMapGroup does not touch, so clears of a deleted group still
// count.
int SaveData::GetTotalClearCount() const {
    // Wider than int so that large counts saturate instead of overflowing.
    long long total = 0;
    for (const auto& g : mapGroupsOuter) total += g.ClearCount();
    // Two groups with 2000000000 clears each add up to 4000000000 and return 2147483647 where int
    // has 32 bits.
    return static_cast<int>(std::clamp<long long>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace game

#include "game/save/SaveJSONUtility.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <thread>
#include <type_traits>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Workers.h"
#include "game/save/SaveDataModel_v1.h"
#include "game/save/SaveDataModel_v1_Converter.h"
#include "game/save/SaveDataModel_v2.h"
#include "game/save/SaveDataModel_v2_Converter.h"
#include "game/save/SaveDataModel_v3_Converter.h"
#include "game/save/SaveFormatError.h"

namespace game {

struct SaveJSONUtility::TextCache::Parts {
    struct Part {
        std::string image;
        std::string text;
        bool written = false;
    };
    std::vector<Part> parts;
    // Room for the image being taken (ImageSink), copied into the part's when the part is
    // written again.
    std::string scratch;
};

namespace {

using Json = nlohmann::ordered_json;
using M3 = SaveDataModel_v3;
using M1 = SaveDataModel_v1;

// ---- field lists, in the file's key order ----

// A record or list that a document may lack (it then reads as new); every other record and list
// must be present, or the document is unreadable. Values, strings and dates are not affected:
// a missing value keeps the new model's, and the converters decide about missing dates.
struct MayLack {};
constexpr MayLack kMayLack;
// A list written only when it is not empty, and read as empty when absent: a later addition
// that leaves the files of games that do not use it byte for byte as before.
struct OmitWhenEmpty {};
constexpr OmitWhenEmpty kOmitWhenEmpty;

template <class V>
void Describe(V& v, SaveDataJsonVersionProbe& x) {
    v("version", x.version);
}
template <class V>
void Describe(V& v, M3::DateTimeRaw& x) {
    v("y", x.y), v("mo", x.mo), v("d", x.d), v("h", x.h), v("m", x.m), v("s", x.s);
}
template <class V>
void Describe(V& v, M3::PlayerData& x) {
    v("id", x.id), v("playTime", x.playTime), v("diedCount", x.diedCount), v("lastLoginDate", x.lastLoginDate),
        v("lastLogoutDate", x.lastLogoutDate), v("currentLoginDate", x.currentLoginDate),
        v("currentLogoutDate", x.currentLogoutDate), v("loginCount", x.loginCount),
        v("loginCountByDay", x.loginCountByDay);
}
template <class V>
void Describe(V& v, M3::SettingsData& x) {
    v("soundEffectVolume", x.soundEffectVolume), v("bgmVolume", x.bgmVolume),
        v("isVibrationEnabled", x.isVibrationEnabled), v("graphicsQuality", x.graphicsQuality);
}
template <class V>
void Describe(V& v, M3::IAPPurchasedNonConsumableData& x) {
    v("id", x.id), v("purchasedDate", x.purchasedDate);
}
template <class V>
void Describe(V& v, M3::IAPGrantData& x) {
    v("id", x.id), v("firstGrantedDate", x.firstGrantedDate), v("lastGrantedDate", x.lastGrantedDate),
        v("endDate", x.endDate);
}
template <class V>
void Describe(V& v, M3::IAPData& x) {
    v("purchasedNonConsumables", x.purchasedNonConsumables, kMayLack), v("grants", x.grants, kMayLack),
        v("grantedTransactions", x.grantedTransactions, kOmitWhenEmpty);
}
template <class V>
void Describe(V& v, M3::ShopWatchedCountData& x) {
    v("id", x.id), v("watchedCount", x.watchedCount), v("lastWatchedDate", x.lastWatchedDate);
}
template <class V>
void Describe(V& v, M3::ShopSaleData& x) {
    v("id", x.id), v("endDate", x.endDate), v("lastStartedDate", x.lastStartedDate);
}
template <class V>
void Describe(V& v, M1::ShopSaleData& x) {
    v("id", x.id), v("endDate", x.endDate);
}
template <class V>
void Describe(V& v, M3::ShopData& x) {
    v("shopWatchedCountDatas", x.shopWatchedCountDatas, kMayLack), v("shopSaleDatas", x.shopSaleDatas, kMayLack);
}
template <class V>
void Describe(V& v, M1::ShopData& x) {
    v("shopWatchedCountDatas", x.shopWatchedCountDatas, kMayLack), v("shopSaleDatas", x.shopSaleDatas, kMayLack);
}
template <class V>
void Describe(V& v, M3::AdsData& x) {
    v("isNoAdsForever", x.isNoAdsForever), v("disableAdsUntil", x.disableAdsUntil);
}
template <class V>
void Describe(V& v, M3::MapGroupOuterData& x) {
    v("id", x.id), v("isUnlocked", x.isUnlocked), v("clearCount", x.clearCount);
}
template <class V>
void Describe(V& v, M1::MapGroupOuterData& x) {
    v("id", x.id), v("starCount", x.starCount), v("clearCount", x.clearCount), v("gameOverCount", x.gameOverCount);
}
template <class V>
void Describe(V& v, M3::TutorialData& x) {
    v("oneTimeTutorialFixedIDs", x.oneTimeTutorialFixedIDs, kMayLack),
        v("oneTimeTutorialIDs", x.oneTimeTutorialIDs, kMayLack);
}
template <class V>
void Describe(V& v, M3::ResData& x) {
    v("id", x.id), v("count", x.count);
}
template <class V>
void Describe(V& v, M3::UpgradeData& x) {
    v("id", x.id), v("level", x.level), v("subLevel", x.subLevel);
}
template <class V>
void Describe(V& v, M3::PlayerEXPData& x) {
    v("level", x.level), v("exp", x.exp);
}
template <class V>
void Describe(V& v, M3::QuestData& x) {
    v("id", x.id), v("currentCount", x.currentCount), v("isRewardApplied", x.isRewardApplied);
}
template <class V>
void Describe(V& v, M3::CollectionData& x) {
    v("id", x.id), v("level", x.level), v("count", x.count), v("metaData", x.metaData);
}
template <class V>
void Describe(V& v, M3::VehicleFuelRuntimeData& x) {
    v("vehicleType", x.vehicleType), v("currentFuel", x.currentFuel), v("isIncreasing", x.isIncreasing);
}
template <class V>
void Describe(V& v, M3::VehicleFuelData& x) {
    v("fuelRuntimes", x.fuelRuntimes), v("infiniteFuelUntil", x.infiniteFuelUntil),
        v("isInfiniteFuelForever", x.isInfiniteFuelForever);
}
template <class V>
void Describe(V& v, M3::BuffRuntimeData& x) {
    v("categoryID", x.categoryID), v("until", x.until);
}
template <class V>
void Describe(V& v, M3::BuffApplierData& x) {
    v("id", x.id), v("buffRuntimes", x.buffRuntimes);
}
template <class V>
void Describe(V& v, M3::ProgressData& x) {
    v("currentProgress", x.currentProgress);
}
template <class V>
void Describe(V& v, M3::ResCountData& x) {
    v("id", x.id), v("count", x.count);
}
template <class V>
void Describe(V& v, M3::BuildingTransactorData& x) {
    v("id", x.id), v("paidPrices", x.paidPrices, kMayLack), v("isPaid", x.isPaid);
}
template <class V>
void Describe(V& v, M1::BuildingTransactorData& x) {
    v("id", x.id), v("paidPrices", x.paidPrices, kMayLack);
}
template <class V>
void Describe(V& v, M3::BuildingBuilderData& x) {
    v("id", x.id), v("ratio", x.ratio);
}
template <class V>
void Describe(V& v, M3::ResConverterData& x) {
    v("id", x.id), v("currentUnconverted", x.currentUnconverted, kMayLack),
        v("currentConverted", x.currentConverted, kMayLack),
        v("consumeCooldown", x.consumeCooldown), v("produceCooldown", x.produceCooldown);
}
template <class V>
void Describe(V& v, M3::ResConverterTreasureData& x) {
    v("id", x.id), v("unconvertedIDs", x.unconvertedIDs, kMayLack), v("cooldown", x.cooldown);
}
template <class V>
void Describe(V& v, M3::ResKeeperItemData& x) {
    v("id", x.id), v("count", x.count), v("isLocked", x.isLocked);
}
template <class V>
void Describe(V& v, M3::ResKeeperData& x) {
    v("id", x.id), v("currentItems", x.currentItems, kMayLack);
}
template <class V>
void Describe(V& v, M3::ResDropData& x) {
    v("i", x.i), v("c", x.c);
}
template <class V>
void Describe(V& v, M3::SplitObjData& x) {
    v("i", x.i), v("s", x.s);
}
template <class V>
void Describe(V& v, M3::PollutionAreaData& x) {
    v("i", x.i), v("p", x.p);
}
template <class V>
void Describe(V& v, M3::BuffDropperParkingLotData& x) {
    v("id", x.id), v("currentInitialBuffDropIndex", x.currentInitialBuffDropIndex);
}
template <class V, class G>
void DescribeMapGroup(V& v, G& x) {
    v("id", x.id), v("progress", x.progress, kMayLack), v("upgrades", x.upgrades),
        v("buildingTransactors", x.buildingTransactors),
        v("buildingBuilders", x.buildingBuilders), v("resConverters", x.resConverters),
        v("resConverterTreasures", x.resConverterTreasures), v("resKeepers", x.resKeepers), v("resDrops", x.resDrops),
        v("splitObjs", x.splitObjs), v("pollutionAreas", x.pollutionAreas),
        v("buffDropperParkingLots", x.buffDropperParkingLots);
}
template <class V>
void Describe(V& v, M3::MapGroupData& x) {
    DescribeMapGroup(v, x);
}
template <class V>
void Describe(V& v, M1::MapGroupData& x) {
    DescribeMapGroup(v, x);
}
template <class V, class R>
void DescribeRoot(V& v, R& x) {
    v("version", x.version), v("player", x.player), v("settings", x.settings), v("iap", x.iap), v("shop", x.shop),
        v("ads", x.ads), v("mapGroupsOuter", x.mapGroupsOuter, kMayLack), v("tutorial", x.tutorial),
        v("res", x.res, kMayLack), v("playerUpgrades", x.playerUpgrades, kMayLack), v("playerEXP", x.playerEXP),
        v("quests", x.quests, kMayLack), v("questsEndgame", x.questsEndgame),
        v("collections", x.collections, kMayLack), v("vehicleFuel", x.vehicleFuel),
        v("buffAppliers", x.buffAppliers, kMayLack), v("currentMapGroupID", x.currentMapGroupID),
        v("mapGroups", x.mapGroups, kMayLack);
}
template <class V>
void Describe(V& v, M3& x) {
    DescribeRoot(v, x);
}
template <class V>
void Describe(V& v, M1& x) {
    DescribeRoot(v, x);
}

// ---- writing ----

// The text being written, through a cursor into its own buffer: the string is sized ahead (its
// size is what it may hold while writing) and cut to the written length at the end. Each piece
// asks for the room it needs at most, so a piece is one capacity check and plain stores.
class Sink {
public:
    explicit Sink(std::string& out) : out_(out) {
        // Only the room past the previous text is cleared by the resize: a reused buffer pays
        // nothing for its size.
        out_.resize(std::max(out_.capacity(), kMinRoom));
        begin_ = out_.data();
        at_ = begin_;
        end_ = begin_ + out_.size();
    }
    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;
    ~Sink() { out_.resize(static_cast<std::size_t>(at_ - begin_)); }

    // Room for `n` more characters at the cursor.
    char* Need(std::size_t n) {
        if (static_cast<std::size_t>(end_ - at_) < n) [[unlikely]]
            Grow(n);
        return at_;
    }
    void Advance(char* to) { at_ = to; }
    void Put(char c) { *Need(1) = c, ++at_; }
    void Put(std::string_view text) {
        char* p = Need(text.size());
        std::memcpy(p, text.data(), text.size());
        at_ = p + text.size();
    }
    // Takes back everything written after `mark`, a length (the buffer may move in between).
    std::size_t Mark() const { return static_cast<std::size_t>(at_ - begin_); }
    void Rewind(std::size_t mark) { at_ = begin_ + mark; }
    // What was written after `mark`, valid until the next piece.
    std::string_view Since(std::size_t mark) const { return {begin_ + mark, Mark() - mark}; }

private:
    static constexpr std::size_t kMinRoom = 4096;
    void Grow(std::size_t n) {
        const std::size_t used = static_cast<std::size_t>(at_ - begin_);
        out_.resize(std::max(out_.size() * 2, used + n + kMinRoom));
        begin_ = out_.data();
        at_ = begin_ + used;
        end_ = begin_ + out_.size();
    }

    std::string& out_;
    char* begin_;
    char* at_;
    char* end_;
};

// Writes the compact text straight from the model, without building a document first: a save
// runs every few seconds on the main thread, and the document's allocations were most of its
// cost. Strings other than plain printable ASCII go through the engine's JSON writer, so their
// escaping (and the replacement of invalid UTF-8) is the engine's.
class TextWriter {
public:
    explicit TextWriter(Sink& out) : out_(out) {}

    // Keys are literals, so their length is known without a search for the end.
    template <std::size_t N, class X>
    TextWriter& operator()(const char (&key)[N], const X& x) {
        Key(key, N - 1);
        Value(out_, x);
        return *this;
    }
    template <std::size_t N, class X>
    TextWriter& operator()(const char (&key)[N], const X& x, MayLack) {
        return (*this)(key, x);
    }
    template <std::size_t N, class X>
    TextWriter& operator()(const char (&key)[N], const X& x, OmitWhenEmpty) {
        if (x.empty()) return *this;
        return (*this)(key, x);
    }
    friend TextWriter& operator,(TextWriter& a, TextWriter&) { return a; }

    template <class X>
    static void Value(Sink& out, const X& x) {
        if constexpr (std::is_same_v<X, bool>) {
            out.Put(x ? std::string_view("true") : std::string_view("false"));
        } else if constexpr (std::is_same_v<X, int> || std::is_enum_v<X>) {
            Int(out, static_cast<int>(x));
        } else if constexpr (std::is_same_v<X, float>) {
            Float(out, x);
        } else if constexpr (std::is_same_v<X, std::string>) {
            String(out, x);
        } else if constexpr (requires { x.has_value(); }) {
            // A date the model does not hold yet is written as a zero date, never as null.
            Value(out, x ? *x : SaveDataModel_v3::DateTimeRaw{});
        } else if constexpr (requires { x.begin(); x.size(); }) {
            out.Put('[');
            bool first = true;
            for (const auto& e : x) {
                if (!first) out.Put(',');
                first = false;
                Value(out, e);
            }
            out.Put(']');
        } else {
            out.Put('{');
            TextWriter w(out);
            Describe(w, const_cast<X&>(x));
            out.Put('}');
        }
    }

private:
    void Key(const char* key, std::size_t length) {
        char* p = out_.Need(length + 4);
        if (!first_) *p++ = ',';
        first_ = false;
        *p++ = '"';
        std::memcpy(p, key, length);
        p += length;
        *p++ = '"';
        *p++ = ':';
        out_.Advance(p);
    }

    static void Int(Sink& out, int v) {
        char* p = out.Need(16);
        out.Advance(std::to_chars(p, p + 16, v).ptr);
    }

    // The shortest text that reads back as the same single-precision value (a double has more
    // than 2 x 24 + 2 bits, so reading it as a double and rounding to float is exact). JSON has
    // no form for the non-finite values, and a null would make the whole file unreadable.
    static void Float(Sink& out, float f) {
        if (!std::isfinite(f)) f = 0.0f;
        char* p = out.Need(40);
        char* end = std::to_chars(p, p + 32, f).ptr;
        // "-0" would read back as the integer 0 and lose its sign; "1.0" also reads as a float.
        if (std::find_if(p, end, [](char c) { return c == '.' || c == 'e'; }) == end) *end++ = '.', *end++ = '0';
        out.Advance(end);
    }

    // Escapes as the engine's JSON writer does (the short forms, other control characters as
    // lower-case \u00xx, UTF-8 passed through), without its allocations; only a text that is not
    // valid UTF-8 goes through the writer, for its replacement of the broken bytes. Most texts
    // are identifiers of plain printable ASCII, which are copied as they are.
    static void String(Sink& out, const std::string& s) {
        const std::size_t mark = out.Mark();
        char* p = out.Need(s.size() + 2);
        *p++ = '"';
        for (const char ch : s) {
            const auto c = static_cast<unsigned char>(ch);
            if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\') [[unlikely]] {
                out.Rewind(mark);
                Escaped(out, s);
                return;
            }
            *p++ = ch;
        }
        *p++ = '"';
        out.Advance(p);
    }

    static void Escaped(Sink& out, const std::string& s) {
        if (!IsValidUtf8(s)) {
            out.Put(engine::JsonDumpCompact(Json(s)));
            return;
        }
        out.Put('"');
        std::size_t plain = 0;
        const std::string_view text(s);
        for (std::size_t i = 0; i < s.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(s[i]);
            if (c >= 0x20 && c != '"' && c != '\\') continue;
            out.Put(text.substr(plain, i - plain));
            plain = i + 1;
            switch (c) {
                case '"': out.Put("\\\""); break;
                case '\\': out.Put("\\\\"); break;
                case '\b': out.Put("\\b"); break;
                case '\f': out.Put("\\f"); break;
                case '\n': out.Put("\\n"); break;
                case '\r': out.Put("\\r"); break;
                case '\t': out.Put("\\t"); break;
                default: {
                    static constexpr char kHex[] = "0123456789abcdef";
                    const char escaped[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
                    out.Put(std::string_view(escaped, sizeof escaped));
                }
            }
        }
        out.Put(text.substr(plain));
        out.Put('"');
    }

    // Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
    static bool IsValidUtf8(const std::string& s) {
        const auto* p = reinterpret_cast<const unsigned char*>(s.data());
        const auto* end = p + s.size();
        while (p < end) {
            const unsigned char c = *p;
            if (c < 0x80) {
                ++p;
                continue;
            }
            int more;
            unsigned char low = 0x80, high = 0xBF;
            if (c >= 0xC2 && c <= 0xDF) {
                more = 1;
            } else if (c >= 0xE0 && c <= 0xEF) {
                more = 2;
                if (c == 0xE0) low = 0xA0;
                if (c == 0xED) high = 0x9F;
            } else if (c >= 0xF0 && c <= 0xF4) {
                more = 3;
                if (c == 0xF0) low = 0x90;
                if (c == 0xF4) high = 0x8F;
            } else {
                return false;
            }
            if (end - p <= more) return false;
            if (p[1] < low || p[1] > high) return false;
            for (int k = 2; k <= more; ++k)
                if (p[k] < 0x80 || p[k] > 0xBF) return false;
            p += more + 1;
        }
        return true;
    }

    Sink& out_;
    bool first_ = true;
};

// The values a part's text is written from, as bytes: each number's bits, each text and list
// with its length first. Two values with the same image are the same value bit for bit (so a
// zero keeps its sign and a NaN is never compared as a number), and their texts are the same.
// An image being taken into a buffer that only grows: its size is its room, so that taking an
// image is plain stores after the first of that size, and no room is cleared again.
class ImageSink {
public:
    explicit ImageSink(std::string& buffer) : buffer_(buffer) {}

    void Put(char c) { *Room(1) = c; }
    void Put(const void* bytes, std::size_t n) { std::memcpy(Room(n), bytes, n); }
    std::string_view View() const { return {buffer_.data(), length_}; }

private:
    char* Room(std::size_t n) {
        if (buffer_.size() - length_ < n) [[unlikely]]
            buffer_.resize(std::max(buffer_.size() * 2, length_ + n + 256));
        char* p = buffer_.data() + length_;
        length_ += n;
        return p;
    }

    std::string& buffer_;
    std::size_t length_ = 0;
};

class ImageWriter {
public:
    explicit ImageWriter(ImageSink& out) : out_(out) {}

    template <std::size_t N, class X>
    ImageWriter& operator()(const char (&)[N], const X& x) {
        Value(out_, x);
        return *this;
    }
    template <std::size_t N, class X>
    ImageWriter& operator()(const char (&key)[N], const X& x, MayLack) {
        return (*this)(key, x);
    }
    // An empty list is left out of the text, and its length (0) is in the image.
    template <std::size_t N, class X>
    ImageWriter& operator()(const char (&key)[N], const X& x, OmitWhenEmpty) {
        return (*this)(key, x);
    }
    friend ImageWriter& operator,(ImageWriter& a, ImageWriter&) { return a; }

    template <class X>
    static void Value(ImageSink& out, const X& x) {
        if constexpr (std::is_same_v<X, bool>) {
            out.Put(x ? '\1' : '\0');
        } else if constexpr (std::is_same_v<X, int> || std::is_enum_v<X> || std::is_same_v<X, float>) {
            Bits(out, x);
        } else if constexpr (std::is_same_v<X, std::string>) {
            Bits(out, x.size());
            out.Put(x.data(), x.size());
        } else if constexpr (requires { x.has_value(); }) {
            out.Put(x ? '\1' : '\0');
            if (x) Value(out, *x);
        } else if constexpr (requires { x.begin(); x.size(); }) {
            Bits(out, x.size());
            for (const auto& e : x) Value(out, e);
        } else {
            ImageWriter w(out);
            Describe(w, const_cast<X&>(x));
        }
    }

private:
    template <class T>
    static void Bits(ImageSink& out, const T& v) {
        static_assert(std::is_trivially_copyable_v<T>);
        out.Put(&v, sizeof v);
    }

    ImageSink& out_;
};

// The root as TextWriter writes it, each of its entries and each map group through the cache.
class CachedRootWriter {
public:
    using Parts = SaveJSONUtility::TextCache::Parts;

    CachedRootWriter(Sink& out, Parts& parts) : out_(out), parts_(parts.parts), scratch_(parts.scratch) {}

    template <std::size_t N, class X>
    CachedRootWriter& operator()(const char (&key)[N], const X& x) {
        Key(key, N - 1);
        if constexpr (std::is_same_v<X, std::vector<SaveDataModel_v3::MapGroupData>>) {
            out_.Put('[');
            for (std::size_t i = 0; i < x.size(); ++i) {
                if (i != 0) out_.Put(',');
                Cached(x[i]);
            }
            out_.Put(']');
        } else {
            Cached(x);
        }
        return *this;
    }
    template <std::size_t N, class X>
    CachedRootWriter& operator()(const char (&key)[N], const X& x, MayLack) {
        return (*this)(key, x);
    }
    template <std::size_t N, class X>
    CachedRootWriter& operator()(const char (&key)[N], const X& x, OmitWhenEmpty) {
        if (x.empty()) return *this;
        return (*this)(key, x);
    }
    friend CachedRootWriter& operator,(CachedRootWriter& a, CachedRootWriter&) { return a; }

private:
    void Key(const char* key, std::size_t length) {
        char* p = out_.Need(length + 4);
        if (!first_) *p++ = ',';
        first_ = false;
        *p++ = '"';
        std::memcpy(p, key, length);
        p += length;
        *p++ = '"';
        *p++ = ':';
        out_.Advance(p);
    }

    // Parts are matched by their place in the walk; a part in a new place (a map group added or
    // removed before it) just fails the image comparison and is written.
    template <class X>
    void Cached(const X& x) {
        if (next_ == parts_.size()) parts_.emplace_back();
        Parts::Part& part = parts_[next_++];
        ImageSink image(scratch_);
        ImageWriter::Value(image, x);
        if (part.written && part.image == image.View()) {
            out_.Put(std::string_view(part.text));
            return;
        }
        const std::size_t mark = out_.Mark();
        TextWriter::Value(out_, x);
        Keep(part.text, out_.Since(mark));
        Keep(part.image, image.View());
        part.written = true;
    }

    // With room to grow, so that a part that grows by a few digits between saves finds it.
    static void Keep(std::string& to, std::string_view from) {
        if (to.capacity() < from.size()) to.reserve(from.size() + from.size() / 4 + 64);
        to.assign(from);
    }

    Sink& out_;
    std::vector<Parts::Part>& parts_;
    std::string& scratch_;
    std::size_t next_ = 0;
    bool first_ = true;
};

// ---- reading ----

// The JSON path of the value being read, for the error message only.
class Path {
public:
    void Push(const char* key) { entries_.push_back({key, 0}); }
    void Push(size_t index) { entries_.push_back({nullptr, index}); }
    void Pop() { entries_.pop_back(); }
    [[noreturn]] void Fail(std::string_view expected, const Json& got) const {
        throw SaveFormatError(fmt::format("{}: expected {}, got {}", Text(), expected, got.type_name()));
    }
    [[noreturn]] void FailMissing(const char* key, bool list) const {
        throw SaveFormatError(fmt::format("{}.{}: the {} is missing", Text(), key, list ? "list" : "record"));
    }

private:
    std::string Text() const {
        std::string path = "$";
        for (const auto& e : entries_)
            path += e.key ? fmt::format(".{}", e.key) : fmt::format("[{}]", e.index);
        return path;
    }

    struct Entry {
        const char* key;
        size_t index;
    };
    std::vector<Entry> entries_;
};

template <class X>
void ReadValue(const Json& j, X& x, Path& path);

struct Reader {
    const Json::object_t* object;
    Path* path;
    // Documents written here hold the keys in the order asked for, so the next member is tried
    // first and the search is a fallback for hand-edited or older files.
    size_t next = 0;

    const Json* Find(const char* key) {
        const size_t n = object->size();
        if (next < n) {
            const auto& member = object->begin()[static_cast<std::ptrdiff_t>(next)];
            if (member.first == key) {
                ++next;
                return &member.second;
            }
        }
        for (size_t i = 0; i < n; ++i) {
            const auto& member = object->begin()[static_cast<std::ptrdiff_t>(i)];
            if (member.first == key) {
                next = i + 1;
                return &member.second;
            }
        }
        return nullptr;
    }

    template <class X>
    Reader& operator()(const char* key, X& x, MayLack) {
        if (const Json* node = Find(key)) Take(key, *node, x);
        return *this;
    }
    template <class X>
    Reader& operator()(const char* key, X& x, OmitWhenEmpty) {
        return (*this)(key, x, kMayLack);
    }
    template <class X>
    Reader& operator()(const char* key, X& x) {
        const Json* node = Find(key);
        if (node != nullptr) {
            Take(key, *node, x);
        } else {
            constexpr bool isString = std::is_same_v<X, std::string>;
            constexpr bool isList = !isString && requires { x.begin(); x.size(); };
            constexpr bool isRecord = std::is_class_v<X> && !isString && !isList && !requires { x.has_value(); };
            if constexpr (isList || isRecord) path->FailMissing(key, isList);
        }
        return *this;
    }
    template <class X>
    void Take(const char* key, const Json& node, X& x) {
        path->Push(key);
        ReadValue(node, x, *path);
        path->Pop();
    }
    friend Reader& operator,(Reader& a, Reader&) { return a; }
};

int ReadInt(const Json& j, Path& path) {
    if (j.is_number_unsigned()) {
        auto v = j.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) path.Fail("a 32-bit integer", j);
        return static_cast<int>(v);
    }
    if (j.is_number_integer()) {
        auto v = j.get<std::int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            path.Fail("a 32-bit integer", j);
        return static_cast<int>(v);
    }
    path.Fail("an integer", j);
}

template <class X>
void ReadValue(const Json& j, X& x, Path& path) {
    if constexpr (std::is_same_v<X, bool>) {
        if (!j.is_boolean()) path.Fail("a boolean", j);
        x = j.get<bool>();
    } else if constexpr (std::is_same_v<X, int>) {
        x = ReadInt(j, path);
    } else if constexpr (std::is_same_v<X, float>) {
        if (!j.is_number()) path.Fail("a number", j);
        float f = static_cast<float>(j.get<double>());
        if (!std::isfinite(f)) path.Fail("a single-precision number", j);
        x = f;
    } else if constexpr (std::is_enum_v<X>) {
        x = static_cast<X>(ReadInt(j, path));
    } else if constexpr (std::is_same_v<X, std::string>) {
        if (!j.is_string()) path.Fail("a string", j);
        x = j.get_ref<const std::string&>();
    } else if constexpr (requires { x.has_value(); }) {
        typename X::value_type value{};
        ReadValue(j, value, path);
        x = value;
    } else if constexpr (requires { x.begin(); x.size(); }) {
        if (!j.is_array()) path.Fail("an array", j);
        const auto& items = j.get_ref<const Json::array_t&>();
        x.clear();
        x.resize(items.size());
        for (size_t i = 0; i < items.size(); ++i) {
            path.Push(i);
            ReadValue(items[i], x[i], path);
            path.Pop();
        }
    } else {
        if (!j.is_object()) path.Fail("an object", j);
        Reader r{&j.get_ref<const Json::object_t&>(), &path};
        Describe(r, x);
    }
}

template <class Model>
void ReadDocument(const Json& doc, Model& model) {
    Path path;
    ReadValue(doc, model, path);
}

// Reads a text straight into a model, without a document: for a large save the document's
// nodes, each with its own allocations, and the walk over them cost most of a load. It takes only
// plain JSON as the store writes it, keys in any order: texts of ASCII with the short escapes
// (no \u), numbers that fit their fields, each known key once, a value of each field's own
// type, every list and record the document reader requires. For anything else it gives up, and
// the caller reads the text through a document as before, with that reader's messages; so every
// text gives the same model and the same error as through the document. Numbers are read as the
// document's parser reads them (correctly rounded to double, integers exact), then as the
// document reader converts them.
class StreamReader {
public:
    explicit StreamReader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    // True when the whole text was read into `model`; false when it gave up, with `model` in
    // any state.
    template <class Model>
    bool Read(Model& model) {
        try {
            Space();
            Value(model);
            Space();
            return p_ == end_;
        } catch (const GiveUp&) {
            return false;
        }
    }

private:
    struct GiveUp {};
    [[noreturn]] static void Stop() { throw GiveUp{}; }

    // Well below the document parser's limit, so that a text this reader takes is never one the
    // parser refuses for its depth.
    static constexpr int kMaxDepth = engine::kJsonMaxDepth - 10;

    // Finds a record's field by its key and reads its value. `only` limits the search to the
    // field of that place (the one the store writes next), npos searches them all.
    class FieldReader {
    public:
        FieldReader(StreamReader& in, std::string_view key, std::size_t only, std::uint32_t& seen)
            : in_(in), key_(key), only_(only), seen_(seen) {}

        template <std::size_t N, class X>
        FieldReader& operator()(const char (&name)[N], X& x) {
            const std::size_t index = next_++;
            if (found_ || (only_ != npos && index != only_)) return *this;
            if (key_.size() != N - 1 || std::memcmp(key_.data(), name, N - 1) != 0) return *this;
            found_ = true;
            at_ = index;
            // A key given twice keeps its last value in the document; not for this reader.
            if (index >= 32 || (seen_ & (std::uint32_t{1} << index)) != 0) Stop();
            seen_ |= std::uint32_t{1} << index;
            in_.Value(x);
            return *this;
        }
        template <std::size_t N, class X, class Tag>
        FieldReader& operator()(const char (&name)[N], X& x, Tag) {
            return (*this)(name, x);
        }
        friend FieldReader& operator,(FieldReader& a, FieldReader&) { return a; }

        static constexpr std::size_t npos = static_cast<std::size_t>(-1);
        bool found() const { return found_; }
        std::size_t at() const { return at_; }

    private:
        StreamReader& in_;
        std::string_view key_;
        std::size_t only_;
        std::uint32_t& seen_;
        std::size_t next_ = 0;
        std::size_t at_ = 0;
        bool found_ = false;
    };

    // Gives up when a list or record that the document reader requires is missing.
    class MissingCheck {
    public:
        explicit MissingCheck(std::uint32_t seen) : seen_(seen) {}

        template <std::size_t N, class X>
        MissingCheck& operator()(const char (&)[N], X& x) {
            const std::size_t index = next_++;
            constexpr bool isString = std::is_same_v<X, std::string>;
            constexpr bool isList = !isString && requires { x.begin(); x.size(); };
            constexpr bool isRecord = std::is_class_v<X> && !isString && !isList && !requires { x.has_value(); };
            if constexpr (isList || isRecord)
                if (index >= 32 || (seen_ & (std::uint32_t{1} << index)) == 0) Stop();
            return *this;
        }
        template <std::size_t N, class X, class Tag>
        MissingCheck& operator()(const char (&)[N], X&, Tag) {
            ++next_;
            return *this;
        }
        friend MissingCheck& operator,(MissingCheck& a, MissingCheck&) { return a; }

    private:
        std::uint32_t seen_;
        std::size_t next_ = 0;
    };

    template <class X>
    void Value(X& x) {
        if constexpr (std::is_same_v<X, bool>) {
            x = Bool();
        } else if constexpr (std::is_same_v<X, int>) {
            x = Int();
        } else if constexpr (std::is_same_v<X, float>) {
            x = Float();
        } else if constexpr (std::is_enum_v<X>) {
            x = static_cast<X>(Int());
        } else if constexpr (std::is_same_v<X, std::string>) {
            String(x);
        } else if constexpr (requires { x.has_value(); }) {
            typename X::value_type value{};
            Value(value);
            x = value;
        } else if constexpr (requires { x.begin(); x.size(); }) {
            Open('[');
            x.clear();
            if (Close(']')) return;
            do {
                Value(x.emplace_back());
            } while (More(']'));
        } else {
            Record(x);
        }
    }

    template <class X>
    void Record(X& x) {
        Open('{');
        std::uint32_t seen = 0;
        if (!Close('}')) {
            std::size_t next = 0;
            do {
                const std::string_view key = Key();
                FieldReader expected(*this, key, next, seen);
                Describe(expected, x);
                if (expected.found()) {
                    next = expected.at() + 1;
                    continue;
                }
                FieldReader any(*this, key, FieldReader::npos, seen);
                Describe(any, x);
                if (any.found())
                    next = any.at() + 1;
                else
                    Skip();
            } while (More('}'));
        }
        MissingCheck missing(seen);
        Describe(missing, x);
    }

    // The opening bracket of a list or record, one level deeper.
    void Open(char c) {
        if (p_ == end_ || *p_ != c) Stop();
        ++p_;
        if (++depth_ > kMaxDepth) Stop();
        Space();
    }
    // True (and one level up) when the list or record ends here, right after it opened.
    bool Close(char c) {
        if (p_ == end_ || *p_ != c) return false;
        ++p_;
        --depth_;
        return true;
    }
    // After a member: true when another follows (the comma taken), false when the list or record
    // ended (one level up).
    bool More(char close) {
        Space();
        if (p_ == end_) Stop();
        const char c = *p_++;
        if (c == ',') {
            Space();
            return true;
        }
        if (c != close) Stop();
        --depth_;
        return false;
    }

    void Space() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    // A key without escapes, then its colon.
    std::string_view Key() {
        if (p_ == end_ || *p_ != '"') Stop();
        const char* begin = ++p_;
        while (p_ != end_ && *p_ != '"') {
            const auto c = static_cast<unsigned char>(*p_);
            if (c < 0x20 || c >= 0x80 || c == '\\') Stop();
            ++p_;
        }
        if (p_ == end_) Stop();
        const std::string_view key(begin, static_cast<std::size_t>(p_ - begin));
        ++p_;
        Space();
        if (p_ == end_ || *p_ != ':') Stop();
        ++p_;
        Space();
        return key;
    }

    // A text into `out` (replaced), or only past it when `out` is null.
    void String(std::string* out) {
        if (p_ == end_ || *p_ != '"') Stop();
        const char* plain = ++p_;
        while (p_ != end_) {
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') break;
            if (c < 0x20 || c >= 0x80 || c == '\\') break;
            ++p_;
        }
        if (out) out->assign(plain, p_);
        while (p_ != end_) {
            const auto c = static_cast<unsigned char>(*p_++);
            if (c == '"') return;
            if (c < 0x20 || c >= 0x80) Stop();
            if (c != '\\') {
                if (out) out->push_back(static_cast<char>(c));
                continue;
            }
            if (p_ == end_) Stop();
            char e;
            switch (*p_++) {
                case '"': e = '"'; break;
                case '\\': e = '\\'; break;
                case '/': e = '/'; break;
                case 'b': e = '\b'; break;
                case 'f': e = '\f'; break;
                case 'n': e = '\n'; break;
                case 'r': e = '\r'; break;
                case 't': e = '\t'; break;
                default: Stop();
            }
            if (out) out->push_back(e);
        }
        Stop();
    }
    void String(std::string& out) { String(&out); }

    bool Literal(std::string_view word) {
        if (static_cast<std::size_t>(end_ - p_) < word.size() || std::memcmp(p_, word.data(), word.size()) != 0)
            return false;
        p_ += word.size();
        return true;
    }
    bool Bool() {
        if (Literal("true")) return true;
        if (Literal("false")) return false;
        Stop();
    }

    // A number token in JSON's grammar.
    struct Number {
        const char* begin;
        const char* end;
        bool integer;
    };
    static bool Digit(const char* p, const char* end) { return p != end && *p >= '0' && *p <= '9'; }
    Number Scan() {
        Number n{p_, p_, true};
        if (p_ != end_ && *p_ == '-') ++p_;
        if (!Digit(p_, end_)) Stop();
        if (*p_++ != '0')
            while (Digit(p_, end_)) ++p_;
        if (p_ != end_ && *p_ == '.') {
            n.integer = false;
            if (!Digit(++p_, end_)) Stop();
            while (Digit(p_, end_)) ++p_;
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            n.integer = false;
            ++p_;
            if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (!Digit(p_, end_)) Stop();
            while (Digit(p_, end_)) ++p_;
        }
        n.end = p_;
        return n;
    }
    template <class T>
    static T Parse(const Number& n) {
        T v{};
        const auto [ptr, ec] = std::from_chars(n.begin, n.end, v);
        // An integer beyond 64 bits is a double to the document's parser; a double out of range
        // is an error there, and an underflow is left to it too.
        if (ec != std::errc() || ptr != n.end) Stop();
        return v;
    }
    // The number as the document holds it, as a double.
    static double AsDouble(const Number& n) {
        if (!n.integer) {
            const double d = Parse<double>(n);
            if (!std::isfinite(d)) Stop();
            return d;
        }
        if (*n.begin == '-') return static_cast<double>(Parse<std::int64_t>(n));
        return static_cast<double>(Parse<std::uint64_t>(n));
    }
    int Int() {
        const Number n = Scan();
        if (!n.integer) Stop();
        const auto v = Parse<std::int64_t>(n);
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) Stop();
        return static_cast<int>(v);
    }
    float Float() {
        const float f = static_cast<float>(AsDouble(Scan()));
        if (!std::isfinite(f)) Stop();
        return f;
    }

    // A value of a key no field has: checked as the parser would, and dropped.
    void Skip() {
        if (p_ == end_) Stop();
        switch (*p_) {
            case '{':
                Open('{');
                if (Close('}')) return;
                do {
                    Key();
                    Skip();
                } while (More('}'));
                return;
            case '[':
                Open('[');
                if (Close(']')) return;
                do {
                    Skip();
                } while (More(']'));
                return;
            case '"':
                String(nullptr);
                return;
            case 't':
            case 'f':
                Bool();
                return;
            case 'n':
                if (!Literal("null")) Stop();
                return;
            default:
                AsDouble(Scan());
        }
    }

    const char* p_;
    const char* end_;
    int depth_ = 0;
};

template <class Model>
bool ReadStreaming(std::string_view text, Model& model) {
    StreamReader reader(text);
    return reader.Read(model);
}

Json Parse(std::string_view text) {
    Json doc;
    std::string error;
    if (!engine::JsonParse(text, doc, &error)) throw SaveFormatError(error);
    return doc;
}

// The probe on a parsed document (nullptr: the text did not parse, with `error` saying why).
int ProbeVersion(const Json* doc, const std::string& error) {
    if (doc == nullptr) {
        engine::Debug::LogWarning("SaveJSONUtility.GetVersionFromJson: " + error);
        return 0;
    }
    if (!doc->is_object()) {
        engine::Debug::LogWarning(std::string("SaveJSONUtility.GetVersionFromJson: expected an object, got ") +
                                  doc->type_name());
        return 0;
    }
    auto it = doc->find("version");
    if (it == doc->end()) return 0;
    if (it->is_number_unsigned()) {
        auto v = it->get<std::uint64_t>();
        return v > static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                                 : static_cast<int>(v);
    }
    if (it->is_number_integer()) {
        auto v = it->get<std::int64_t>();
        if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
        return static_cast<int>(v);
    }
    engine::Debug::LogWarning(std::string("SaveJSONUtility.GetVersionFromJson: \"version\" is not an integer but ") +
                              it->type_name());
    return 0;
}

std::runtime_error Failure(std::string message) { return std::runtime_error(std::move(message)); }

int Fsync(int fd) {
    int result;
    do {
        result = ::fsync(fd);
    } while (result != 0 && errno == EINTR);
    return result;
}

// Syncs a file or folder; folders that cannot be synced on this file system count as synced.
bool SyncPath(const std::filesystem::path& path, bool folder, std::string& error) {
    int fd = ::open(path.c_str(), (folder ? O_RDONLY | O_DIRECTORY : O_RDONLY) | O_CLOEXEC);
    if (fd < 0) {
        error = fmt::format("cannot open {}: {}", path.string(), std::generic_category().message(errno));
        return false;
    }
    bool ok = Fsync(fd) == 0 || (folder && (errno == EINVAL || errno == ENOTSUP));
    if (!ok) error = fmt::format("cannot sync {}: {}", path.string(), std::generic_category().message(errno));
    ::close(fd);
    return ok;
}

// Creates the file's folder and replaces the file atomically; the reason on a failure.
std::string WriteFile(std::string_view json, const std::filesystem::path& filePath) {
    std::string error;
    auto folder = filePath.parent_path();
    if ((!folder.empty() && !engine::Files::CreateDirectories(folder, &error)) ||
        !engine::Files::WriteAllTextAtomic(filePath, json, &error))
        return error.empty() ? std::string("cannot write ") + filePath.string() : error;
    return std::string();
}

engine::Routine ReportFailedWrite(engine::Task<std::string> write, SaveJSONUtility::FailureCallback onFailed) {
    // A write that finished before this routine started would otherwise report inside the call;
    // the failure always arrives in a later frame.
    co_await engine::NextFrame{};
    const std::string& error = co_await write;
    if (!error.empty() && onFailed) onFailed(Failure(error));
}

// Folder paths compared component by component without regard to case.
std::vector<std::string> FolderKey(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::path full = std::filesystem::weakly_canonical(std::filesystem::absolute(path, ec), ec);
    if (ec) full = path.lexically_normal();
    std::vector<std::string> parts;
    for (const auto& part : full) {
        std::string text = part.string();
        if (text.empty()) continue;
        for (char& c : text)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        parts.push_back(std::move(text));
    }
    return parts;
}

bool Within(const std::vector<std::string>& path, const std::vector<std::string>& folder) {
    return path.size() >= folder.size() && std::equal(folder.begin(), folder.end(), path.begin());
}

bool CopyFolderInto(const std::filesystem::path& source, const std::filesystem::path& destination,
                    const std::vector<std::string>& rootDestination, bool skipInsideDestination,
                    std::vector<engine::LogEntry>& lines) {
    namespace fs = std::filesystem;
    auto failed = [&](const fs::path& file, const std::string& reason) {
        lines.push_back({engine::LogType::Error,
                         fmt::format("SaveJSONUtility: Error copying file {}: {}", file.string(), reason)});
        return false;
    };
    std::error_code ec;
    if (!fs::is_directory(source, ec)) return failed(source, "not a folder");
    std::string error;
    if (!engine::Files::CreateDirectories(destination, &error)) return failed(source, error);
    std::vector<fs::path> files;
    std::vector<fs::path> folders;
    fs::directory_iterator it(source, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code entryError;
        const auto status = it->symlink_status(entryError);
        if (fs::is_directory(status))
            folders.push_back(it->path());
        else if (!(fs::is_symlink(status) && fs::is_directory(it->path(), entryError)))
            files.push_back(it->path());
    }
    bool ok = true;
    if (ec) ok = failed(source, ec.message());
    std::sort(files.begin(), files.end());
    std::sort(folders.begin(), folders.end());
    for (const fs::path& file : files) {
        error.clear();
        if (!engine::Files::Copy(file, destination / file.filename(), true, &error)) ok = failed(file, error);
    }
    for (const fs::path& folder : folders) {
        if (skipInsideDestination && Within(FolderKey(folder), rootDestination)) {
            lines.push_back(
                {engine::LogType::Warning, "SaveJSONUtility: Skipping recursive path: " + folder.string()});
            continue;
        }
        ok = CopyFolderInto(folder, destination / folder.filename(), rootDestination, skipInsideDestination, lines) &&
             ok;
    }
    return ok;
}

bool CopyFolderLines(const std::filesystem::path& source, const std::filesystem::path& destination,
                     std::vector<engine::LogEntry>& lines) {
    const auto sourceKey = FolderKey(source);
    const auto destinationKey = FolderKey(destination);
    // Onto itself: every file is already there.
    if (sourceKey == destinationKey) return true;
    // Only a destination inside the source can be reached again by the walk; the copy must not
    // walk into what it writes.
    const bool destinationInside = Within(destinationKey, sourceKey);
    return CopyFolderInto(source, destination, destinationKey, destinationInside, lines);
}

}  // namespace

template <class T>
void LoggedTask<T>::WriteLines(std::vector<engine::LogEntry>& lines) {
    for (const auto& line : lines) engine::Debug::Write(line.type, line.text);
    lines.clear();
}

template class LoggedTask<bool>;
template class LoggedTask<SaveDataJsonVersionProbe>;
template class LoggedTask<SaveDataModel_v1>;
template class LoggedTask<SaveDataModel_v2>;
template class LoggedTask<SaveDataModel_v3>;

int SaveJSONUtility::GetVersionFromJson(std::string_view json) {
    if (json.empty()) return 0;
    Json doc;
    std::string error;
    if (!engine::JsonParse(json, doc, &error)) return ProbeVersion(nullptr, error);
    return ProbeVersion(&doc, error);
}

template <class Model>
Model SaveJSONUtility::FromJson(std::string_view json) {
    {
        Model model;
        if (ReadStreaming(json, model)) return model;
    }
    Json doc = Parse(json);
    Model model;
    ReadDocument(doc, model);
    return model;
}

template <class Model>
std::string SaveJSONUtility::ToJson(const Model& model) {
    std::string out;
    // Saves of one game grow slowly, so the last size is a good first guess.
    static thread_local std::size_t lastSize = 4096;
    out.reserve(lastSize + lastSize / 8);
    ToJson(model, out);
    lastSize = out.size();
    return out;
}

template <class Model>
void SaveJSONUtility::ToJson(const Model& model, std::string& out) {
    Sink sink(out);
    TextWriter::Value(sink, model);
}

SaveJSONUtility::TextCache::TextCache() : parts_(std::make_unique<Parts>()) {}
SaveJSONUtility::TextCache::~TextCache() = default;

void SaveJSONUtility::ToJson(const SaveDataModel_v3& model, std::string& out, TextCache& cache) {
    Sink sink(out);
    sink.Put('{');
    CachedRootWriter w(sink, *cache.parts_);
    DescribeRoot(w, const_cast<SaveDataModel_v3&>(model));
    sink.Put('}');
}

template SaveDataJsonVersionProbe SaveJSONUtility::FromJson<SaveDataJsonVersionProbe>(std::string_view);
template SaveDataModel_v1 SaveJSONUtility::FromJson<SaveDataModel_v1>(std::string_view);
template SaveDataModel_v2 SaveJSONUtility::FromJson<SaveDataModel_v2>(std::string_view);
template SaveDataModel_v3 SaveJSONUtility::FromJson<SaveDataModel_v3>(std::string_view);
template std::string SaveJSONUtility::ToJson<SaveDataModel_v1>(const SaveDataModel_v1&);
template std::string SaveJSONUtility::ToJson<SaveDataModel_v2>(const SaveDataModel_v2&);
template std::string SaveJSONUtility::ToJson<SaveDataModel_v3>(const SaveDataModel_v3&);
template void SaveJSONUtility::ToJson<SaveDataModel_v3>(const SaveDataModel_v3&, std::string&);

void SaveJSONUtility::ReadSave(std::string_view json, SaveData& saveData, SaveDataModel_v3& saveDataModel,
                               int& version) {
    // The files the store writes are of the current version and read without a document.
    SaveDataModel_v3 model;
    // A document without "version" is of version 1, so the model's own 3 must not stand in.
    model.version = 0;
    if (ReadStreaming(json, model) && model.version == 3) {
        version = 3;
        SaveDataModel_v3_Converter::ConvertTo(model, saveData);
        saveDataModel = std::move(model);
        return;
    }
    ReadSaveThroughDocument(json, saveData, saveDataModel, version);
}

void SaveJSONUtility::ReadSaveThroughDocument(std::string_view json, SaveData& saveData,
                                              SaveDataModel_v3& saveDataModel, int& version) {
    // Parsed once for both the probe and the model.
    Json doc;
    std::string error;
    bool parsed = !json.empty() && engine::JsonParse(json, doc, &error);
    version = json.empty() ? 0 : ProbeVersion(parsed ? &doc : nullptr, error);
    if (version == 0) version = 1;
    if (!parsed) throw SaveFormatError(json.empty() ? std::string("the file is empty") : error);
    switch (version) {
        case 1: {
            SaveDataModel_v1 model;
            ReadDocument(doc, model);
            SaveDataModel_v1_Converter::ConvertTo(model, saveData);
            SaveDataModel_v3_Converter::ConvertTo(saveData, saveDataModel);
            return;
        }
        case 2: {
            SaveDataModel_v2 model;
            ReadDocument(doc, static_cast<SaveDataModel_v3&>(model));
            SaveDataModel_v2_Converter::ConvertTo(model, saveData);
            SaveDataModel_v3_Converter::ConvertTo(saveData, saveDataModel);
            return;
        }
        case 3: {
            SaveDataModel_v3 model;
            ReadDocument(doc, model);
            SaveDataModel_v3_Converter::ConvertTo(model, saveData);
            saveDataModel = std::move(model);
            return;
        }
        default:
            throw SaveFormatError(fmt::format("unsupported version {}", version));
    }
}

bool SaveJSONUtility::TrySaveJSONToFile(std::string_view json, const std::filesystem::path& filePath,
                                        const FailureCallback& onFailed) {
    if (json.empty()) {
        if (onFailed) onFailed(Failure("SaveJSONUtility: Json string is null or empty. " + filePath.string()));
        return false;
    }
    const std::string error = WriteFile(json, filePath);
    if (!error.empty()) {
        if (onFailed) onFailed(Failure(error));
        return false;
    }
    return true;
}

bool SaveJSONUtility::TrySaveJSONToFileAsync(std::string_view json, const std::filesystem::path& filePath,
                                             const FailureCallback& onFailed) {
    if (json.empty()) {
        if (onFailed) onFailed(Failure("SaveJSONUtility: Json string is null or empty. " + filePath.string()));
        return false;
    }
    std::string text(json);
    if (engine::Runtime::exists()) {
        // The routine belongs to nobody, so the failure still arrives after its caller is gone.
        auto write = engine::Task<std::string>::Run(
            [text = std::move(text), filePath] { return WriteFile(text, filePath); });
        engine::Routines::Start(ReportFailedWrite(std::move(write), onFailed));
        return true;
    }
    engine::Workers::detail::Started();
    try {
        std::thread([text = std::move(text), filePath] {
            const std::string error = WriteFile(text, filePath);
            if (!error.empty()) engine::Debug::LogError("[TrySaveJSONToFileAsync] Failed: MainContext is null: " + error);
            engine::Workers::detail::Finished();
        }).detach();
    } catch (...) {
        engine::Workers::detail::Finished();
        throw;
    }
    return true;
}

template <class Model>
bool SaveJSONUtility::TrySaveToFile(const Model& model, const std::filesystem::path& filePath,
                                    const FailureCallback& onFailed) {
    const std::string json = ToJson(model);
    if (json.empty()) {
        if (onFailed) onFailed(Failure("SaveJSONUtility: Json string is null or empty."));
        return false;
    }
    return TrySaveJSONToFile(json, filePath, onFailed);
}

template <class Model>
LoggedTask<Model> SaveJSONUtility::LoadFromFile(const std::filesystem::path& filePath) {
    using Done = typename LoggedTask<Model>::Done;
    return LoggedTask<Model>(engine::Task<Done>::Run([filePath] {
        Done done;
        std::string text;
        std::string error;
        const auto status = engine::Files::ReadRegularFile(filePath, kMaxFileBytes, text, &error);
        if (status == engine::Files::ReadStatus::Missing) return done;
        try {
            if (status != engine::Files::ReadStatus::Read) throw Failure(error);
            done.value = FromJson<Model>(text);
        } catch (const std::exception& e) {
            done.value = Model{};
            done.lines.push_back({engine::LogType::Error,
                                  fmt::format("SaveJSONUtility: Failed to load file: {}\n{}", filePath.string(),
                                              e.what())});
        }
        return done;
    }));
}

template bool SaveJSONUtility::TrySaveToFile<SaveDataModel_v1>(const SaveDataModel_v1&, const std::filesystem::path&,
                                                               const FailureCallback&);
template bool SaveJSONUtility::TrySaveToFile<SaveDataModel_v2>(const SaveDataModel_v2&, const std::filesystem::path&,
                                                               const FailureCallback&);
template bool SaveJSONUtility::TrySaveToFile<SaveDataModel_v3>(const SaveDataModel_v3&, const std::filesystem::path&,
                                                               const FailureCallback&);
template LoggedTask<SaveDataJsonVersionProbe> SaveJSONUtility::LoadFromFile<SaveDataJsonVersionProbe>(
    const std::filesystem::path&);
template LoggedTask<SaveDataModel_v1> SaveJSONUtility::LoadFromFile<SaveDataModel_v1>(const std::filesystem::path&);
template LoggedTask<SaveDataModel_v2> SaveJSONUtility::LoadFromFile<SaveDataModel_v2>(const std::filesystem::path&);
template LoggedTask<SaveDataModel_v3> SaveJSONUtility::LoadFromFile<SaveDataModel_v3>(const std::filesystem::path&);

bool SaveJSONUtility::CopyFolder(const std::filesystem::path& sourceFolder,
                                 const std::filesystem::path& destinationFolder) {
    std::vector<engine::LogEntry> lines;
    const bool ok = CopyFolderLines(sourceFolder, destinationFolder, lines);
    for (const auto& line : lines) engine::Debug::Write(line.type, line.text);
    return ok;
}

LoggedTask<bool> SaveJSONUtility::CopyFolderAsync(const std::filesystem::path& sourceFolder,
                                                  const std::filesystem::path& destinationFolder) {
    using Done = LoggedTask<bool>::Done;
    return LoggedTask<bool>(engine::Task<Done>::Run([sourceFolder, destinationFolder] {
        Done done;
        done.value = CopyFolderLines(sourceFolder, destinationFolder, done.lines);
        return done;
    }));
}

bool SaveJSONUtility::TryStageJSONToFile(std::string_view json, const std::string& filePath,
                                         engine::Files::StagedReplace& staged, const FailureCallback& onFailed) {
    if (json.empty()) {
        if (onFailed) onFailed(Failure("SaveJSONUtility: Json string is null or empty. " + filePath));
        return false;
    }
    std::string error;
    if (engine::Files::StageReplace(filePath, json, staged, &error)) return true;
    // The folder is there on every save but the first; it is made only when the write says so.
    const auto folder = std::filesystem::path(filePath).parent_path();
    if (!folder.empty() && !engine::Files::Exists(folder)) {
        error.clear();
        if (engine::Files::CreateDirectories(folder, &error) &&
            engine::Files::StageReplace(filePath, json, staged, &error))
            return true;
    }
    if (onFailed) onFailed(Failure(error));
    return false;
}

bool SaveJSONUtility::CopyFile(const std::filesystem::path& sourceFilePath,
                               const std::filesystem::path& destinationFilePath, const FailureCallback& onFailed) {
    if (!engine::Files::Exists(sourceFilePath)) return true;
    std::string error;
    auto folder = destinationFilePath.parent_path();
    if (folder.empty()) folder = ".";
    if (engine::Files::Exists(destinationFilePath)) {
        if (onFailed) onFailed(Failure(fmt::format("cannot copy {} to {}: the destination exists",
                                                   sourceFilePath.string(), destinationFilePath.string())));
        return false;
    }
    // The copy counts only once it is on disk: the store may replace the source right after. A
    // copy cut short (a full disk) is removed, so that nothing looks like a backup that is none.
    if (!engine::Files::Copy(sourceFilePath, destinationFilePath, false, &error) ||
        !SyncPath(destinationFilePath, false, error) || !SyncPath(folder, true, error)) {
        engine::Files::Delete(destinationFilePath);
        if (onFailed) onFailed(Failure(error));
        return false;
    }
    return true;
}

}  // namespace game

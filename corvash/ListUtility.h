#pragma once
#include <concepts>
#include <cstddef>
#include <random>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace corvash {

// Small operations on std::vector that the features repeat. Indexes the members do not check are
// the caller's to keep in range.
namespace ListUtility {

namespace detail {

template <class T>
concept Nullable = requires(const T& t) {
    { static_cast<bool>(t) } -> std::same_as<bool>;
    T{};
} && (std::is_pointer_v<T> || requires(const T& t) { t.get(); });

// A fresh generator per call, seeded from a per-thread source that the operating system seeds
// once, so calls in quick succession are independent.
inline std::mt19937 NewGenerator() {
    thread_local std::mt19937 seeds{std::random_device{}()};
    return std::mt19937{seeds()};
}

template <class G>
std::size_t Below(G& generator, std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(generator);
}

}  // namespace detail

template <class T>
bool HasIndex(const std::vector<T>& list, int index) {
    return index >= 0 && !list.empty() && static_cast<std::size_t>(index) < list.size();
}

template <class T>
bool HasIndex(const std::vector<T>& list, int index, T& item) {
    if (HasIndex(list, index)) {
        item = list[static_cast<std::size_t>(index)];
        return true;
    }
    item = T{};
    return false;
}

template <class T>
T GetAt(const std::vector<T>& list, int index, const T& defaultValue) {
    return HasIndex(list, index) ? list[static_cast<std::size_t>(index)] : defaultValue;
}

// The element at `index`, else the element at `defaultIndex` (which must be in range). Lists of
// numbers have only the default-value form, where an int argument could mean either.
template <class T>
    requires(!std::is_arithmetic_v<T>)
const T& GetAt(const std::vector<T>& list, int index, int defaultIndex) {
    return list[static_cast<std::size_t>(HasIndex(list, index) ? index : defaultIndex)];
}

template <class T>
const T& GetLast(const std::vector<T>& list, int indexFromLast = 0) {
    return list[list.size() - 1 - static_cast<std::size_t>(indexFromLast)];
}

template <class T>
bool Contains(const std::vector<T>& list, const T& item) {
    for (const T& e : list)
        if (e == item) return true;
    return false;
}

template <class T>
void AddIfHasnt(std::vector<T>& list, const T& itemToAdd) {
    if (!Contains(list, itemToAdd)) list.push_back(itemToAdd);
}

template <class T>
void AddIfHasnt(std::vector<T>& list, const std::vector<T>& listToAdd) {
    for (const T& e : listToAdd) AddIfHasnt(list, e);
}

template <class T>
void RemoveIfHas(std::vector<T>& list, const T& removeValue) {
    for (auto it = list.begin(); it != list.end(); ++it)
        if (*it == removeValue) {
            list.erase(it);
            return;
        }
}

template <class T>
void RemoveLast(std::vector<T>& list) {
    list.pop_back();
}

// Removes null pointers and references whose object was destroyed (an engine::Ref reads as
// empty then), walking backwards.
template <detail::Nullable T>
void RemoveNulls(std::vector<T>& list) {
    for (std::size_t i = list.size(); i-- > 0;)
        if (!static_cast<bool>(list[i])) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
}

template <class T>
bool IsEmpty(const std::vector<T>& list) {
    return list.empty();
}

// Identity: the very same object.
template <class T>
    requires std::is_pointer_v<T>
bool Has(const std::vector<T>& list, const T targetItem) {
    return Contains(list, targetItem);
}

// The first element satisfying the predicate, or T{}. For pointer-like elements the result says
// whether a non-null element was found; for others whether any element matched.
template <class T, class P>
bool TryFind(const std::vector<T>& list, P&& predicate, T& result) {
    for (const T& e : list)
        if (predicate(e)) {
            result = e;
            if constexpr (detail::Nullable<T>)
                return static_cast<bool>(result);
            else
                return true;
        }
    result = T{};
    return false;
}

template <class T, class P>
bool TryFindIndex(const std::vector<T>& list, P&& predicate, int& result) {
    result = -1;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (predicate(list[i])) {
            result = static_cast<int>(i);
            break;
        }
    return result != -1;
}

// Removes the first occurrence and inserts it at `toIndex` of the shortened list.
template <class T>
void Move(std::vector<T>& list, const T& item, int toIndex) {
    for (auto it = list.begin(); it != list.end(); ++it)
        if (*it == item) {
            T moved = std::move(*it);
            list.erase(it);
            list.insert(list.begin() + toIndex, std::move(moved));
            return;
        }
}

template <class T>
void MoveToLast(std::vector<T>& list, const T& item) {
    for (auto it = list.begin(); it != list.end(); ++it)
        if (*it == item) {
            T moved = std::move(*it);
            list.erase(it);
            list.push_back(std::move(moved));
            return;
        }
}

template <class T>
bool IsEqual(const std::vector<T>& list, const std::vector<T>& otherList) {
    if (list.size() != otherList.size()) return false;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (!(list[i] == otherList[i])) return false;
    return true;
}

// "" for an empty list, else "\n- a\n- b" (no newline at the end).
template <class T>
std::string ListToString(const std::vector<T>& list) {
    std::ostringstream out;
    for (const T& e : list) out << "\n- " << e;
    return out.str();
}

// A uniformly drawn element, or a T{} for an empty list (without drawing). The element itself,
// not a copy: a drawn line of text must not allocate.
template <class T>
const T& GetRandom(const std::vector<T>& list) {
    static const T empty{};
    if (list.empty()) return empty;
    auto g = detail::NewGenerator();
    return list[detail::Below(g, list.size())];
}

// A uniform index below the count (0 for an empty list).
template <class T>
int GetRandomIndex(const std::vector<T>& list) {
    if (list.empty()) return 0;
    auto g = detail::NewGenerator();
    return static_cast<int>(detail::Below(g, list.size()));
}

// Fisher-Yates from the end: while i > 1, draw j below i, decrease i, swap j and i.
template <class T, class G>
void Shuffle(std::vector<T>& list, G& generator) {
    for (std::size_t i = list.size(); i > 1;) {
        const std::size_t j = detail::Below(generator, i);
        --i;
        std::swap(list[j], list[i]);
    }
}

template <class T>
void Shuffle(std::vector<T>& list) {
    auto g = detail::NewGenerator();
    Shuffle(list, g);
}

}  // namespace ListUtility

namespace DictionaryUtility {

template <class Map, class K, class V>
typename Map::mapped_type Get(const Map& dictionary, const K& key, const V& defaultValue) {
    auto it = dictionary.find(key);
    return it != dictionary.end() ? it->second : static_cast<typename Map::mapped_type>(defaultValue);
}

// False (and nothing changes) when the key is present.
template <class Map, class K, class V>
bool AddIfHasnt(Map& dictionary, const K& key, V&& value) {
    return dictionary.try_emplace(key, std::forward<V>(value)).second;
}

// The sum of the values in enumeration order; integer values sum as integers.
template <class Map>
    requires std::is_arithmetic_v<typename Map::mapped_type>
typename Map::mapped_type SumValues(const Map& dictionary) {
    typename Map::mapped_type sum{};
    for (const auto& [key, value] : dictionary) sum += value;
    return sum;
}

}  // namespace DictionaryUtility

}  // namespace corvash

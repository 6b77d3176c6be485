#pragma once
// Engine-internal: the fine cells the colliders on bodies stand in, kept from step to step for
// the physics broad phase.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// Cells keyed by packed cell coordinates. Every cell holds its entries in one record (a few
// inline, the rest in a spill list of its own); an entry is an item number shifted up by
// kFlagBits, with flags of the caller's in the bits below. A cell is made when its first entry
// comes and given back when its last one goes, so the grid never holds more cells than entries
// however far its items wander, and cells and spill lists are reused: a grid whose items move
// allocates nothing once grown. The cells holding two entries or more are listed, so that a walk
// over the cells where items meet skips the others.
class BodyGrid {
public:
    static constexpr std::uint32_t kNone = ~std::uint32_t{0};
    static constexpr int kFlagBits = 3;
    static constexpr std::uint32_t kFlagMask = (1u << kFlagBits) - 1;
    // The largest item number an entry holds.
    static constexpr std::uint32_t kMaxItem = kNone >> kFlagBits;

    static constexpr std::uint32_t Entry(std::uint32_t item, std::uint32_t flags) { return item << kFlagBits | flags; }
    static constexpr std::uint32_t ItemOf(std::uint32_t entry) { return entry >> kFlagBits; }

    // Drops every cell and entry and keeps the capacity.
    void Clear() {
        if (live_ != 0) std::fill(slots_.begin(), slots_.end(), Slot{kEmpty, kNone});
        live_ = 0;
        cells_.clear();
        freeCells_.clear();
        meeting_.clear();
        freeSpills_.clear();
        for (std::uint32_t s = 0; s < spills_.size(); ++s) {
            spills_[s].clear();
            freeSpills_.push_back(s);
        }
    }

    // Enters the entry in the cell of `key` and tells the cell's record, which stays the cell's
    // while the entry is in it.
    std::uint32_t Insert(std::uint64_t key, std::uint32_t entry) {
        if ((live_ + 1) * 2 > slots_.size()) Grow();
        const std::size_t h = Find(key);
        std::uint32_t c;
        if (slots_[h].key == kEmpty) {
            c = NewCell(key);
            slots_[h] = Slot{key, c};
            ++live_;
        } else {
            c = slots_[h].cell;
        }
        Cell& cell = cells_[c];
        const std::uint32_t n = cell.count;
        if (n < kInline) {
            cell.entries[n] = entry;
        } else {
            if (n == kInline) cell.spill = TakeSpill();
            spills_[cell.spill].push_back(entry);
        }
        cell.count = n + 1;
        if (n + 1 == 2) {
            cell.listedAt = static_cast<std::uint32_t>(meeting_.size());
            meeting_.push_back(c);
        }
        return c;
    }

    // The record of the cell of `key`, or kNone when the cell holds nothing.
    std::uint32_t CellOf(std::uint64_t key) const {
        if (live_ == 0) return kNone;
        const Slot& slot = slots_[Find(key)];
        return slot.key == kEmpty ? kNone : slot.cell;
    }

    // Takes the entry out of the cell record `c` that holds it, without a lookup of the key.
    void EraseFrom(std::uint32_t c, std::uint32_t entry) {
        Cell& cell = cells_[c];
        for (std::uint32_t k = 0; k < cell.count; ++k)
            if (At(cell, k) == entry) {
                RemoveAt(c, k);
                if (cells_[c].count == 0) {
                    EraseSlot(Find(cells_[c].key));
                    FreeCell(c);
                }
                return;
            }
    }

    // Puts `to` in the place of `from` in the cell record `c`.
    void Replace(std::uint32_t c, std::uint32_t from, std::uint32_t to) {
        Cell& cell = cells_[c];
        for (std::uint32_t k = 0; k < cell.count; ++k)
            if (std::uint32_t& e = Ref(cell, k); e == from) {
                e = to;
                return;
            }
    }

    // Takes the entry out of the cell; nothing when the cell does not hold it.
    void Erase(std::uint64_t key, std::uint32_t entry) {
        if (live_ == 0) return;
        const std::size_t h = Find(key);
        if (slots_[h].key != kEmpty) EraseFrom(slots_[h].cell, entry);
    }

    // Renumbers every entry's item through `remap`, keeping its flags; items mapped to kNone
    // (or beyond the map) leave the grid.
    void Remap(std::span<const std::uint32_t> remap) {
        for (std::uint32_t c = 0; c < cells_.size(); ++c) {
            if (cells_[c].count == 0) continue;
            for (std::uint32_t k = 0; k < cells_[c].count;) {
                std::uint32_t& e = Ref(cells_[c], k);
                const std::uint32_t item = ItemOf(e);
                const std::uint32_t to = item < remap.size() ? remap[item] : kNone;
                if (to == kNone) {
                    RemoveAt(c, k);  // the last entry comes here, and is looked at next
                } else {
                    e = Entry(to, e & kFlagMask);
                    ++k;
                }
            }
            if (cells_[c].count == 0) {
                EraseSlot(Find(cells_[c].key));
                FreeCell(c);
            }
        }
    }

    // f(entries) for every cell holding two entries or more, as a span valid during the call.
    template <class F>
    void ForEachMeeting(F&& f) {
        // The cells lie apart in memory, in the order they were made: asked for a few ahead.
        constexpr std::size_t kAhead = 8;
        const std::size_t count = meeting_.size();
        for (std::size_t m = 0; m < count; ++m) {
            if (m + kAhead < count) __builtin_prefetch(&cells_[meeting_[m + kAhead]]);
            const Cell& cell = cells_[meeting_[m]];
            if (cell.count <= kInline) {
                f(std::span<const std::uint32_t>(cell.entries, cell.count));
            } else {
                gathered_.assign(cell.entries, cell.entries + kInline);
                const std::vector<std::uint32_t>& spill = spills_[cell.spill];
                gathered_.insert(gathered_.end(), spill.begin(), spill.end());
                f(std::span<const std::uint32_t>(gathered_));
            }
        }
    }

    std::size_t cellsHeld() const { return live_; }
    // Cell records made, live or kept for reuse.
    std::size_t cellRecords() const { return cells_.size(); }

private:
    static constexpr std::uint64_t kEmpty = ~std::uint64_t{0};
    static constexpr std::uint32_t kInline = 11;
    struct Slot {
        std::uint64_t key;
        std::uint32_t cell;
    };
    // One cache line per cell.
    struct alignas(64) Cell {
        std::uint64_t key;
        std::uint32_t count;
        std::uint32_t listedAt;  // in meeting_ while the count is 2 or more
        std::uint32_t spill;  // in spills_ while the count is above kInline
        std::uint32_t entries[kInline];
    };

    std::uint32_t At(const Cell& cell, std::uint32_t k) const {
        return k < kInline ? cell.entries[k] : spills_[cell.spill][k - kInline];
    }
    std::uint32_t& Ref(Cell& cell, std::uint32_t k) {
        return k < kInline ? cell.entries[k] : spills_[cell.spill][k - kInline];
    }

    std::size_t Home(std::uint64_t key) const {
        // Fibonacci hashing: the top bits of the product depend on every bit of the key.
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    std::size_t Find(std::uint64_t key) const {
        const std::size_t mask = slots_.size() - 1;
        std::size_t h = Home(key);
        while (slots_[h].key != kEmpty && slots_[h].key != key) h = (h + 1) & mask;
        return h;
    }
    // Empties a slot and moves later slots of its probe run back into it, so that no lookup runs
    // past an empty slot before reaching its key.
    void EraseSlot(std::size_t i) {
        const std::size_t mask = slots_.size() - 1;
        std::size_t j = i;
        for (;;) {
            slots_[i].key = kEmpty;
            for (;;) {
                j = (j + 1) & mask;
                if (slots_[j].key == kEmpty) {
                    --live_;
                    return;
                }
                // A slot may fill the hole unless its home lies cyclically within (i, j].
                const std::size_t home = Home(slots_[j].key);
                const bool stays = i <= j ? (home > i && home <= j) : (home > i || home <= j);
                if (!stays) break;
            }
            slots_[i] = slots_[j];
            i = j;
        }
    }

    // Moves the cell's last entry into place k and drops the last place.
    void RemoveAt(std::uint32_t c, std::uint32_t k) {
        Cell& cell = cells_[c];
        const std::uint32_t last = cell.count - 1;
        if (k != last) Ref(cell, k) = Ref(cell, last);
        if (last >= kInline) {
            spills_[cell.spill].pop_back();
            if (last == kInline) {
                freeSpills_.push_back(cell.spill);
                cell.spill = kNone;
            }
        }
        cell.count = last;
        if (last == 1) {
            // Out of the meeting list, with the list's last cell moved into its place.
            const std::uint32_t at = cell.listedAt;
            const std::uint32_t moved = meeting_.back();
            meeting_[at] = moved;
            cells_[moved].listedAt = at;
            meeting_.pop_back();
            cell.listedAt = kNone;
        }
    }

    std::uint32_t NewCell(std::uint64_t key) {
        std::uint32_t c;
        if (!freeCells_.empty()) {
            c = freeCells_.back();
            freeCells_.pop_back();
        } else {
            c = static_cast<std::uint32_t>(cells_.size());
            cells_.emplace_back();
            // The lists of cells can hold every cell there is room for, so that cells emptied
            // and made again as items move allocate nothing.
            if (freeCells_.capacity() < cells_.capacity()) {
                freeCells_.reserve(cells_.capacity());
                meeting_.reserve(cells_.capacity());
            }
        }
        Cell& cell = cells_[c];
        cell.key = key;
        cell.count = 0;
        cell.listedAt = kNone;
        cell.spill = kNone;
        return c;
    }
    void FreeCell(std::uint32_t c) { freeCells_.push_back(c); }

    std::uint32_t TakeSpill() {
        if (!freeSpills_.empty()) {
            const std::uint32_t s = freeSpills_.back();
            freeSpills_.pop_back();
            return s;
        }
        spills_.emplace_back();
        if (freeSpills_.capacity() < spills_.capacity()) freeSpills_.reserve(spills_.capacity());
        return static_cast<std::uint32_t>(spills_.size() - 1);
    }

    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        const std::size_t size = std::max<std::size_t>(64, old.size() * 2);
        slots_.assign(size, Slot{kEmpty, kNone});
        shift_ = 64 - std::countr_zero(size);
        for (const Slot& s : old)
            if (s.key != kEmpty) slots_[Find(s.key)] = s;
    }

    std::vector<Slot> slots_;
    std::size_t live_ = 0;  // slots in use, one per cell holding entries
    int shift_ = 58;
    std::vector<Cell> cells_;
    std::vector<std::uint32_t> freeCells_;
    std::vector<std::uint32_t> meeting_;
    std::vector<std::vector<std::uint32_t>> spills_;
    std::vector<std::uint32_t> freeSpills_;
    std::vector<std::uint32_t> gathered_;
};

}  // namespace engine

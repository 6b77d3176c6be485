#pragma once
// Engine-internal: a hash grid of cells holding item numbers, for the physics broad phase.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// Cells are keyed by packed cell coordinates; every cell heads a list of entries. Cells stay in
// the table once made (an emptied cell costs a slot until Clear), so a grid whose items move
// little keeps its layout and allocates nothing once grown.
class CellGrid {
public:
    static constexpr std::uint32_t kNone = ~std::uint32_t{0};

    // Drops every cell and entry and keeps the capacity.
    void Clear() {
        if (used_ != 0) std::fill(cells_.begin(), cells_.end(), Cell{kEmpty, kNone});
        used_ = 0;
        entries_.clear();
        free_ = kNone;
        live_ = 0;
    }

    void Insert(std::uint64_t key, std::uint32_t item) {
        if ((used_ + 1) * 2 > cells_.size()) Grow();
        Cell& cell = Find(key);
        if (cell.key == kEmpty) {
            cell = Cell{key, kNone};
            ++used_;
        }
        std::uint32_t e;
        if (free_ != kNone) {
            e = free_;
            free_ = entries_[e].next;
            entries_[e] = Entry{item, cell.head};
        } else {
            e = static_cast<std::uint32_t>(entries_.size());
            entries_.push_back(Entry{item, cell.head});
        }
        cell.head = e;
        ++live_;
    }

    void Erase(std::uint64_t key, std::uint32_t item) {
        if (cells_.empty()) return;
        Cell& cell = Find(key);
        if (cell.key == kEmpty) return;
        for (std::uint32_t* link = &cell.head; *link != kNone; link = &entries_[*link].next) {
            std::uint32_t e = *link;
            if (entries_[e].item != item) continue;
            *link = entries_[e].next;
            entries_[e].next = free_;
            free_ = e;
            --live_;
            return;
        }
    }

    // First entry of the cell, or kNone.
    std::uint32_t Head(std::uint64_t key) const {
        if (cells_.empty()) return kNone;
        const Cell& cell = const_cast<CellGrid*>(this)->Find(key);
        return cell.key == kEmpty ? kNone : cell.head;
    }
    std::uint32_t Next(std::uint32_t entry) const { return entries_[entry].next; }
    std::uint32_t Item(std::uint32_t entry) const { return entries_[entry].item; }

    // f(key, head) for every cell that holds entries, in table order.
    template <class F>
    void ForEachCell(F&& f) const {
        for (const Cell& c : cells_)
            if (c.key != kEmpty && c.head != kNone) f(c.key, c.head);
    }

    // Renumbers every item through `remap`; items mapped to kNone leave the grid.
    void Remap(std::span<const std::uint32_t> remap) {
        for (Cell& c : cells_) {
            if (c.key == kEmpty) continue;
            for (std::uint32_t* link = &c.head; *link != kNone;) {
                std::uint32_t e = *link;
                std::uint32_t to = entries_[e].item < remap.size() ? remap[entries_[e].item] : kNone;
                if (to == kNone) {
                    *link = entries_[e].next;
                    entries_[e].next = free_;
                    free_ = e;
                    --live_;
                } else {
                    entries_[e].item = to;
                    link = &entries_[e].next;
                }
            }
        }
    }

    // Cells made since the last Clear against entries held: a grid mostly of emptied cells is
    // worth rebuilding.
    std::size_t cellsUsed() const { return used_; }
    std::size_t entriesHeld() const { return live_; }

private:
    static constexpr std::uint64_t kEmpty = ~std::uint64_t{0};
    struct Cell {
        std::uint64_t key;
        std::uint32_t head;
    };
    struct Entry {
        std::uint32_t item;
        std::uint32_t next;
    };

    Cell& Find(std::uint64_t key) {
        // Fibonacci hashing: the top bits of the product depend on every bit of the key.
        const std::size_t mask = cells_.size() - 1;
        std::size_t h = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
        while (cells_[h].key != kEmpty && cells_[h].key != key) h = (h + 1) & mask;
        return cells_[h];
    }

    void Grow() {
        std::vector<Cell> old = std::move(cells_);
        const std::size_t size = std::max<std::size_t>(64, old.size() * 2);
        cells_.assign(size, Cell{kEmpty, kNone});
        shift_ = 64 - std::countr_zero(size);
        used_ = 0;
        for (const Cell& c : old) {
            if (c.key == kEmpty || c.head == kNone) continue;  // emptied cells are dropped here
            Find(c.key) = c;
            ++used_;
        }
    }

    std::vector<Cell> cells_;
    std::vector<Entry> entries_;
    std::uint32_t free_ = kNone;
    std::size_t used_ = 0;
    std::size_t live_ = 0;
    int shift_ = 58;
};

}  // namespace engine

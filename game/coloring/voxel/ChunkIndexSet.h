#pragma once

#include <array>
#include <bit>
#include <cstdint>

/// The chunk indices (0..255) an operation touched: constant-time insertion, ascending iteration.
class ChunkIndexSet {
public:
    void Clear() { bits_.fill(0); }
    /// Indices outside 0..255 are ignored.
    void Add(int index) {
        if (index >= 0 && index < 256)
            bits_[static_cast<std::size_t>(index) >> 6] |= std::uint64_t{1} << (index & 63);
    }

    template <class F>
    void ForEach(F&& visit) const {
        for (std::size_t word = 0; word < bits_.size(); ++word) {
            for (std::uint64_t w = bits_[word]; w; w &= w - 1)
                visit(static_cast<int>(word * 64 + std::countr_zero(w)));
        }
    }

private:
    std::array<std::uint64_t, 4> bits_{};
};

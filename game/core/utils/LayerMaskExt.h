#pragma once

/// Layer-mask helpers.
class LayerMaskExt {
public:
    /// Whether the mask has the bit of `layer` (taken mod 32, as a shift count) set.
    static bool ContainsLayer(int layers, int layer) {
        unsigned mask = static_cast<unsigned>(layers);
        unsigned bit = 1u << (static_cast<unsigned>(layer) & 31u);
        return (mask | bit) == mask;
    }
};

#pragma once

#include <cmath>

/// Float helpers.
class MathfExt {
public:
    /// The distance between (x1, y1) and (x2, y2).
    static float Distance(float x1, float y1, float x2, float y2) {
        float dx = x2 - x1;
        float dy = y2 - y1;
        return std::sqrt(dx * dx + dy * dy);
    }
};

#include "game/core/utils/MathUtils.h"

#include <cmath>

float MathUtils::CalcNearestAngle(float curAngle, float destAngle) {
    // The remainder keeps the destination's sign, as the short-way rule for a tie depends on it.
    double a = std::fmod(static_cast<double>(destAngle), 360.0);
    double cur = curAngle;
    double turns = std::round((cur - a) / 360.0);
    double candidate = a + 360.0 * turns;
    double offset = candidate - cur;
    if (std::fabs(offset) == 180.0) {
        bool up = a >= 0.0;
        if (up && offset < 0.0)
            candidate += 360.0;
        if (!up && offset > 0.0)
            candidate -= 360.0;
    }
    return static_cast<float>(candidate);
}

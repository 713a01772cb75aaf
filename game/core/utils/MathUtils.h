#pragma once

/// Angle helpers of the camera tweens.
class MathUtils {
public:
    /// The angle congruent to `destAngle` (mod 360) that lies nearest `curAngle`, in degrees, so that a
    /// turn from `curAngle` to it goes the short way whatever turns `curAngle` has made. When two are
    /// equally near (half a turn away), the turn goes up for a destination whose remainder is 0 or more and
    /// down for one below 0.
    static float CalcNearestAngle(float curAngle, float destAngle);
};

#pragma once

#include <vector>

namespace Engine {
class FieldReader;
}

namespace Tween {

/// One key of an ease curve: the value at a time, with the slopes arriving at and leaving the key.
struct EaseKey {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

/// A designer-drawn ease: keys joined by cubic Hermite pieces. Before the first key and after the last the
/// curve holds their values; a curve without keys is linear.
class EaseCurve {
public:
    EaseCurve() = default;
    explicit EaseCurve(std::vector<EaseKey> keys);

    float Evaluate(float t) const;
    bool Empty() const { return keys_.empty(); }
    const std::vector<EaseKey>& Keys() const { return keys_; }

    /// Reads a field that lists keys as {"time", "value", "inTangent", "outTangent"} objects (tangents may be
    /// left out: 0). Keys are sorted by time. A key of the wrong shape is an error line and is skipped.
    static void Read(Engine::FieldReader& fields, const char* name, EaseCurve& out);

private:
    std::vector<EaseKey> keys_;
};

}  // namespace Tween

/*
 * Evaluates an ease drawn as keys and reads such a curve from a JSON field. The constructor sorts
 * the keys by time, and Evaluate relies on that order for its binary search. Read passes its keys
 * through the same constructor, so they may be listed in any order.
 */
#include "platform/tween/EaseCurve.h"

#include <algorithm>
#include <string>

#include "platform/engine/FieldReader.h"

namespace Tween {

EaseCurve::EaseCurve(std::vector<EaseKey> keys) : keys_(std::move(keys)) {
    // The stable sort keeps keys of equal time in their given order, which allows a step: between
    // outer keys, values 0.2 then 0.8 at time 0.5 make the curve arrive at 0.2 and give 0.8 from
    // 0.5 on.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const EaseKey& a, const EaseKey& b) { return a.time < b.time; });
}

float EaseCurve::Evaluate(float t) const {
    if (keys_.empty())
        return t;
    if (t <= keys_.front().time)
        return keys_.front().value;
    if (t >= keys_.back().time)
        return keys_.back().value;
    // The checks above leave t between the first and last key, so there is a key on either side of
    // it.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                                 [](float time, const EaseKey& key) { return time < key.time; });
    const EaseKey& b = *next;
    const EaseKey& a = *(next - 1);
    const float span = b.time - a.time;
    if (span <= 0.0f)
        return b.value;
    // Keys (0, 0) and (1, 1) with flat tangents give about 0.156 at t = 0.25.
    const float u = (t - a.time) / span;
    const float u2 = u * u;
    const float u3 = u2 * u;
    // Cubic Hermite basis; the tangents are slopes per unit of time, so they scale with the span.
    return (2.0f * u3 - 3.0f * u2 + 1.0f) * a.value + (u3 - 2.0f * u2 + u) * span * a.outTangent +
           (-2.0f * u3 + 3.0f * u2) * b.value + (u3 - u2) * span * b.inTangent;
}

void EaseCurve::Read(Engine::FieldReader& fields, const char* name, EaseCurve& out) {
    const nlohmann::json* raw = fields.Raw(name);
    // A missing or null field leaves the caller's curve as it was.
    if (!raw || raw->is_null())
        return;
    if (!raw->is_array()) {
        fields.Error(name, "expected an array of keys");
        return;
    }
    std::vector<EaseKey> keys;
    for (std::size_t i = 0; i < raw->size(); ++i) {
        const nlohmann::json& k = (*raw)[i];
        auto number = [&k](const char* field, float fallback) {
            return k.contains(field) && k[field].is_number() ? k[field].get<float>() : fallback;
        };
        if (!k.is_object() || !k.contains("time") || !k["time"].is_number() || !k.contains("value") ||
            !k["value"].is_number()) {
            fields.Error(std::string(name) + "[" + std::to_string(i) + "]", "expected {\"time\", \"value\"}");
            continue;
        }
        keys.push_back(EaseKey{number("time", 0.0f), number("value", 0.0f), number("inTangent", 0.0f),
                               number("outTangent", 0.0f)});
    }
    // An empty array, or one whose keys were all skipped, still replaces the curve, which then is
    // linear.
    out = EaseCurve(std::move(keys));
}

}  // namespace Tween
